#pragma once

#include "core/results/result_pages.h"
#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The result window as designed (twips; client area 12000 x 9000).
namespace corvane::form2_layout {

inline constexpr WindowRow kWindow{
    .name = "Form2", .caption = "Form2", .width = 12000, .height = 9000};

// The candidate is not known to a practice program: a fixed name stands in.
inline constexpr std::string_view kCandidateName = "Practice Candidate";

inline constexpr ControlRow kTitle{.font = {12, true}};
inline constexpr ControlRow kHeading{.font = {8.25, true}};
inline constexpr ControlRow kScore{.font = {12, true}};
// The buttons and the area cells take the focus from Tab, not from a click.
inline constexpr ControlRow kButton{.font = {9.75, true}, .focus = Qt::TabFocus};

inline constexpr std::array kControls = std::to_array<ControlRow>({
    Styled(kTitle, "Label1", {600, 120, 1695, 375}, "Candidate  -"),
    Styled(kTitle, "Label2", {2280, 120, 5535, 375}, kCandidateName),
    Styled(kTitle, "Label3", {8160, 120, 2175, 375}, "Unique Test No."),
    Styled(kTitle, "Label4", {10440, 120, 975, 375}, "10000"),
    {.name = "Label16",
     .rect = {480, 360, 11055, 375},
     .caption = "Click on an area of knowledge to gain background information on the question.",
     .font = {9.75, true},
     .fore = kBlue},
    Styled(kHeading, "Label5", {600, 720, 495, 255}, "No."),
    Styled(kHeading, "Label6", {3600, 720, 2415, 255}, "Area of Knowledge "),
    Styled(kHeading, "Label7", {8040, 720, 1215, 255}, "Topic"),
    Styled(kHeading, "Label8", {9480, 720, 855, 255}, "Result"),
    Styled(kHeading, "Label15", {10440, 720, 1335, 255}, "Ques Bank No."),

    Styled(kButton, "Command1", {7440, 7680, 1095, 495}, "&Print "),
    Styled(kButton, "Command3", {8760, 7680, 1215, 495}, "Next Page"),
    Styled(kButton, "Command4", {8760, 7680, 1215, 495}, "First Page"),
    Styled(kButton, "Command2", {10200, 7680, 1215, 480}, "&End"),

    Styled(kScore, "Label9", {600, 7800, 480, 375}),
    Styled(kScore, "Label10", {1080, 7800, 3000, 375}, "Marks out of a posible"),
    Styled(kScore, "Label11", {4080, 7800, 600, 375}),
    Styled(kScore, "Label12", {4680, 7800, 480, 375}),
    Styled(kScore, "Label14", {5160, 7800, 480, 375}, "%"),
    Styled(kScore, "Label13", {5640, 7800, 1500, 375}),
});

consteval const ControlRow& Row(std::string_view name) {
    return RowNamed(kControls, name);
}

// The grid: row r has its top at 960 + 240 r. Text3 is one array of three columns: Topic
// (elements 0..26), Result (27..53) and Ques Bank No. (54..80).
inline constexpr ControlRow kCell{
    .font = {8.25}, .back = kWindowBackground, .align = Qt::AlignLeft | Qt::AlignVCenter};
inline constexpr std::size_t kRows = kRowsPerPage;
inline constexpr int kRowStep = 240;
inline constexpr int kCellHeight = 255;

constexpr ControlArray Column(std::string_view name, int left, int width,
                              std::size_t firstIndex = 0, bool pointer = false) {
    ControlRow first = Styled(kCell, name, {left, 960, width, kCellHeight});
    first.pointer = pointer;
    if (pointer) {
        first.focus = Qt::TabFocus;
    }
    return {.first = first,
            .count = kRows,
            .perColumn = kRows,
            .rowStep = kRowStep,
            .firstIndex = firstIndex};
}

inline constexpr ControlArray kNumberCells = Column("Text2", 480, 495);
inline constexpr ControlArray kAreaCells = Column("Text1", 960, 6495, 0, true);
inline constexpr std::array kText3Columns = {Column("Text3", 7440, 1815, 0),
                                             Column("Text3", 9240, 1215, kRows),
                                             Column("Text3", 10440, 975, 2 * kRows)};

// The row numbers as the window first shows them: four blanks before the number.
inline constexpr std::string_view kFirstShownNumberPrefix = "    ";

} // namespace corvane::form2_layout
