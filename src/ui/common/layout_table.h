#pragma once

#include "geometry.h"

#include <QRect>
#include <QSize>
#include <QtCore/qnamespace.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A window's designed form as data: one layout header per window (form1_layout.h ...) holds
// a WindowRow for the window and a constexpr array of ControlRows, one per control, in the
// order the window creates them (a later control stands in front of an earlier one). The
// window builds each control from its row with the Make... helpers of layout_builders.h,
// which also give the widget the row's name as objectName, so that a test can walk the
// table and find every control with findChild.
namespace corvane {

// A rectangle as designed, in twips.
struct DesignedRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Arial of `points`, bold or not; 0 points keeps the font the control inherits.
struct DesignedFont {
    double points = 0;
    bool bold = false;
};

// One control as designed.
struct ControlRow {
    std::string_view name = {}; // designed name, and the widget's objectName ("Label16")
    DesignedRect rect = {};     // twips; no width and height: the control takes its content's size
    std::string_view caption = {}; // designed caption or text (Windows-1252)
    DesignedFont font = {};
    std::optional<uint32_t> back = {}; // 0x00BBGGRR (palette.h); none: the control's own
    std::optional<uint32_t> fore = {};
    Qt::Alignment align = {}; // none: top left for labels and text boxes, the widget's own else
    bool wordWrap = false;
    bool pointer = false;                      // the program's pointer over it
    std::optional<Qt::FocusPolicy> focus = {}; // none: the widget's own
};

// A row in the look of `style` (font, colours, alignment ...) with its own name, rectangle
// and caption: the controls of a window that share a look share one style row.
constexpr ControlRow Styled(const ControlRow& style, std::string_view name, DesignedRect rect,
                            std::string_view caption = {}) {
    ControlRow row = style;
    row.name = name;
    row.rect = rect;
    row.caption = caption;
    return row;
}

// The window itself.
struct WindowRow {
    std::string_view name;    // designed name, and the window's objectName ("Form1")
    std::string_view caption; // title bar
    int width = 0;            // designed client area in twips; 0: sized by the window's code
    int height = 0;
    std::optional<uint32_t> back = {};
};

// A control array: element k of `count` stands `k / perColumn` columns and `k % perColumn`
// rows away from element 0; each element's objectName is "Name(firstIndex + k)" (an array
// laid out in several unlike columns is one ControlArray a column).
struct ControlArray {
    ControlRow first;
    std::size_t count = 0;
    std::size_t perColumn = 0;
    int columnStep = 0; // twips
    int rowStep = 0;
    std::size_t firstIndex = 0;

    constexpr ControlRow Element(std::size_t k) const {
        ControlRow row = first;
        row.rect.left += columnStep * static_cast<int>(k / perColumn);
        row.rect.top += rowStep * static_cast<int>(k % perColumn);
        return row;
    }
};

// The row of `name` in a window's table, found while compiling: a name the table lacks does
// not compile.
template <std::size_t N>
consteval const ControlRow& RowNamed(const std::array<ControlRow, N>& table,
                                     std::string_view name) {
    for (const ControlRow& row : table) {
        if (row.name == name) {
            return row;
        }
    }
    throw "no control of that name in the table";
}

// True when every name is a row of the table; a name the table lacks does not compile.
template <std::size_t N, std::size_t M>
consteval bool AllNamed(const std::array<ControlRow, N>& table,
                        const std::array<std::string_view, M>& names) {
    for (std::string_view name : names) {
        (void)RowNamed(table, name);
    }
    return true;
}

inline QRect TwipsRect(const DesignedRect& rect) {
    return TwipsRect(rect.left, rect.top, rect.width, rect.height);
}

inline QSize ClientSize(const WindowRow& window) {
    return {Twips(window.width), Twips(window.height)};
}

} // namespace corvane
