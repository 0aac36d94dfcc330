#pragma once

#include "geometry.h"

#include <QRect>
#include <QSize>
#include <QtCore/qnamespace.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// A window's designed form as data: one layout header per window (exam_window_layout.h ...)
// holds a WindowRow for the window and a constexpr array of ControlRows, one per control, in
// the order the window creates them (a later control stands in front of an earlier one).
// Each row pairs the control's role, the name the code knows it by, with its designed name,
// the name it has in the designed form; the designed name appears nowhere else, so that a
// control named in a designed form is found with one search. The window looks its rows up by
// role and builds each control with the Make... helpers of layout_builders.h, which also give
// the widget its role as objectName, so that a test can walk the table and find every control
// with findChild.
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
    std::string_view role = {};     // the code's name, and the widget's objectName ("startButton")
    std::string_view designed = {}; // the name in the designed form
    DesignedRect rect = {}; // twips; no width and height: the control takes its content's size
    std::string_view caption = {}; // designed caption or text (Windows-1252)
    DesignedFont font = {};
    std::optional<uint32_t> back = {}; // 0x00BBGGRR (palette.h); none: the control's own
    std::optional<uint32_t> fore = {};
    Qt::Alignment align = {}; // none: top left for labels and text boxes, the widget's own else
    bool wordWrap = false;
    bool pointer = false;                      // the program's pointer over it
    std::optional<Qt::FocusPolicy> focus = {}; // none: the widget's own
};

// A row in the look of `style` (font, colours, alignment ...) with its own names, rectangle
// and caption: the controls of a window that share a look share one style row.
constexpr ControlRow Styled(const ControlRow& style, std::string_view role,
                            std::string_view designed, DesignedRect rect,
                            std::string_view caption = {}) {
    ControlRow row = style;
    row.role = role;
    row.designed = designed;
    row.rect = rect;
    row.caption = caption;
    return row;
}

// The window itself, written in the order of its fields (role, designed form, caption, client
// width and height, colour).
struct WindowRow {
    std::string_view role;     // the window's class, and its objectName ("ExamWindow")
    std::string_view designed; // the name of the designed form it draws
    std::string_view caption;  // title bar
    int width = 0;             // designed client area in twips; 0: sized by the window's code
    int height = 0;
    std::optional<uint32_t> back = {};
};

// A control array: element k of `count` stands `k / perColumn` columns and `k % perColumn`
// rows away from element 0; each element's objectName is "role(k)" ("numberBox(0)"). In the
// designed form it is element firstIndex + k of the array first.designed; a designed
// array of several unlike columns is one ControlArray, with a role of its own, a column.
struct ControlArray {
    ControlRow first;
    std::size_t count = 0;
    std::size_t perColumn = 0;
    int columnStep = 0; // twips
    int rowStep = 0;
    std::size_t firstIndex = 0; // the designed index of element 0

    constexpr ControlRow Element(std::size_t k) const {
        ControlRow row = first;
        row.rect.left += columnStep * static_cast<int>(k / perColumn);
        row.rect.top += rowStep * static_cast<int>(k % perColumn);
        return row;
    }
};

// The row whose name of the kind `name` (&ControlRow::role or &ControlRow::designed) is
// `value`. Found while compiling, a name the table lacks does not compile.
template <std::size_t N>
constexpr const ControlRow& RowNamed(const std::array<ControlRow, N>& table,
                                     std::string_view ControlRow::*name, std::string_view value) {
    for (const ControlRow& row : table) {
        if (row.*name == value) {
            return row;
        }
    }
    throw std::out_of_range("no control of that name in the table");
}

// The row of `role` in a window's table (the layouts' Row).
template <std::size_t N>
constexpr const ControlRow& RowOfRole(const std::array<ControlRow, N>& table,
                                      std::string_view role) {
    return RowNamed(table, &ControlRow::role, role);
}

// The roles of controls that a list names by their designed names, for a rule that applies to
// a list of controls; a name the table lacks does not compile.
template <std::size_t N, std::size_t M>
consteval std::array<std::string_view, M>
RolesOfDesigned(const std::array<ControlRow, N>& table,
                const std::array<std::string_view, M>& designed) {
    std::array<std::string_view, M> roles{};
    for (std::size_t k = 0; k < M; ++k) {
        roles[k] = RowNamed(table, &ControlRow::designed, designed[k]).role;
    }
    return roles;
}

inline QRect TwipsRect(const DesignedRect& rect) {
    return TwipsRect(rect.left, rect.top, rect.width, rect.height);
}

inline QSize ClientSize(const WindowRow& window) {
    return {Twips(window.width), Twips(window.height)};
}

} // namespace corvane
