#pragma once

#include "core/results/result_pages.h"
#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The result window as designed (twips; client area 12000 x 9000).
namespace corvane::result_window_layout {

inline constexpr WindowRow kWindow{"ResultWindow", "Form2", "Form2", 12000, 9000, {}};

// The candidate is not known to a practice program: a fixed name stands in.
inline constexpr std::string_view kCandidateName = "Practice Candidate";

inline constexpr ControlRow kTitle{.font = {12, true}};
inline constexpr ControlRow kHeading{.font = {8.25, true}};
inline constexpr ControlRow kScore{.font = {12, true}};
// The buttons and the area cells take the focus from Tab, not from a click.
inline constexpr ControlRow kButton{.font = {9.75, true}, .focus = Qt::TabFocus};

inline constexpr std::array kControls = std::to_array<ControlRow>({
    Styled(kTitle, "candidateHeading", "Label1", {600, 120, 1695, 375}, "Candidate  -"),
    Styled(kTitle, "candidateLabel", "Label2", {2280, 120, 5535, 375}, kCandidateName),
    Styled(kTitle, "testNoHeading", "Label3", {8160, 120, 2175, 375}, "Unique Test No."),
    Styled(kTitle, "testNoLabel", "Label4", {10440, 120, 975, 375}, "10000"),
    {.role = "reviewHint",
     .designed = "Label16",
     .rect = {480, 360, 11055, 375},
     .caption = "Click on an area of knowledge to gain background information on the question.",
     .font = {9.75, true},
     .fore = kBlue},
    Styled(kHeading, "numberHeading", "Label5", {600, 720, 495, 255}, "No."),
    Styled(kHeading, "areaHeading", "Label6", {3600, 720, 2415, 255}, "Area of Knowledge "),
    Styled(kHeading, "topicHeading", "Label7", {8040, 720, 1215, 255}, "Topic"),
    Styled(kHeading, "resultHeading", "Label8", {9480, 720, 855, 255}, "Result"),
    Styled(kHeading, "bankNoHeading", "Label15", {10440, 720, 1335, 255}, "Ques Bank No."),

    Styled(kButton, "printButton", "Command1", {7440, 7680, 1095, 495}, "&Print "),
    Styled(kButton, "nextPageButton", "Command3", {8760, 7680, 1215, 495}, "Next Page"),
    Styled(kButton, "firstPageButton", "Command4", {8760, 7680, 1215, 495}, "First Page"),
    Styled(kButton, "endButton", "Command2", {10200, 7680, 1215, 480}, "&End"),

    Styled(kScore, "marksLabel", "Label9", {600, 7800, 480, 375}),
    Styled(kScore, "marksOutOfHeading", "Label10", {1080, 7800, 3000, 375},
           "Marks out of a posible"),
    Styled(kScore, "possibleMarksLabel", "Label11", {4080, 7800, 600, 375}),
    Styled(kScore, "percentageLabel", "Label12", {4680, 7800, 480, 375}),
    Styled(kScore, "percentSign", "Label14", {5160, 7800, 480, 375}, "%"),
    Styled(kScore, "verdictLabel", "Label13", {5640, 7800, 1500, 375}),
});

consteval const ControlRow& Row(std::string_view role) {
    return RowOfRole(kControls, role);
}

// The grid: row r has its top at 960 + 240 r. Its columns are control arrays; the designed
// form has the topic, result and bank number columns as one array of three columns, Text3:
// Topic (elements 0..26), Result (27..53) and Ques Bank No. (54..80).
inline constexpr ControlRow kCell{
    .font = {8.25}, .back = kWindowBackground, .align = Qt::AlignLeft | Qt::AlignVCenter};
inline constexpr std::size_t kRows = kRowsPerPage;
inline constexpr int kRowStep = 240;
inline constexpr int kCellHeight = 255;

constexpr ControlArray Column(std::string_view role, std::string_view designed, int left, int width,
                              std::size_t firstIndex = 0, bool pointer = false) {
    ControlRow first = Styled(kCell, role, designed, {left, 960, width, kCellHeight});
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

inline constexpr ControlArray kNumberCells = Column("numberCell", "Text2", 480, 495);
inline constexpr ControlArray kAreaCells = Column("areaCell", "Text1", 960, 6495, 0, true);
inline constexpr ControlArray kTopicCells = Column("topicCell", "Text3", 7440, 1815, 0);
inline constexpr ControlArray kResultCells = Column("resultCell", "Text3", 9240, 1215, kRows);
inline constexpr ControlArray kBankNoCells = Column("bankNoCell", "Text3", 10440, 975, 2 * kRows);

// The row numbers as the window first shows them: four blanks before the number.
inline constexpr std::string_view kFirstShownNumberPrefix = "    ";

} // namespace corvane::result_window_layout
