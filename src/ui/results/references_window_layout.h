/*
 * Describes the references window as a table of control rows. Each row gives a role, the designed
 * name, a rectangle of left, top, width and height in twips, a style and, for some, a caption.
 * Shared style rows set the fonts and colours. Row finds a row by role for the window's
 * constructor.
 */
#pragma once

#include "core/figures/fill_figure_list.h"
#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The references window as designed (twips; client area 15405 x 9060, all fonts Arial).
namespace corvane::references_window_layout {

// The window row holds the designed name Form3 beside the role name ReferencesWindow, just as each
// control row carries both.
inline constexpr WindowRow kWindow{"ReferencesWindow", "Form3", "References", 15405, 9060, {}};

inline constexpr ControlRow kHeading{.font = {12, true}};
inline constexpr ControlRow kLetter{.font = {14.25, true}};
inline constexpr ControlRow kAnswer{.font = {12}, .back = kPaleOrange};
inline constexpr ControlRow kAnswerLine{.font = {11.25, true}};
// Both figure lists share this style, and their captions are the same constants Load passes to
// ShowFigureListing.
inline constexpr ControlRow kFigureList{.font = {11.25, true}, .back = kBlue, .fore = kWhite};

// Each letter sits inside the height of its pane: pane a) spans tops 3120 to 4335 (3120 + 1215),
// and its letter starts at 3600.
inline constexpr std::array kControls = std::to_array<ControlRow>({
    Styled(kHeading, "questionHeading", "Label3", {240, 0, 4575, 375}, "Question"),
    {.role = "questionPane",
     .designed = "RichTextBox3",
     .rect = {240, 360, 6615, 2055},
     .font = {12},
     .back = kPaleYellow},
    Styled(kFigureList, "questionFigureList", "Combo1", {3720, 2520, 3135, 390},
           kQuestionGraphicsCaption),
    Styled(kLetter, "answerLetterA", "Label5", {240, 3600, 255, 375}, "a)"),
    Styled(kLetter, "answerLetterB", "Label6", {240, 4920, 255, 375}, "b)"),
    Styled(kLetter, "answerLetterC", "Label7", {240, 6120, 255, 375}, "c)"),
    Styled(kLetter, "answerLetterD", "Label8", {240, 7440, 255, 375}, "d)"),
    Styled(kAnswer, "answerPaneA", "RichTextBox4", {600, 3120, 6255, 1215}),
    Styled(kAnswer, "answerPaneB", "RichTextBox5", {600, 4440, 6255, 1215}),
    Styled(kAnswer, "answerPaneC", "RichTextBox6", {600, 5760, 6255, 1215}),
    Styled(kAnswer, "answerPaneD", "RichTextBox7", {600, 7080, 6255, 1215}),
    Styled(kHeading, "backgroundHeading", "Label2", {7080, 120, 4575, 255},
           "Background information "),
    {.role = "backgroundPane",
     .designed = "RichTextBox2",
     .rect = {7080, 480, 8055, 7815},
     .font = {12},
     .back = kPaleCyan},
    Styled(kHeading, "referencesHeading", "Label1", {8280, 8160, 4575, 255}, "References"),
    Styled(kAnswerLine, "yourAnswerBox", "Text1", {240, 8520, 3735, 390}),
    Styled(kAnswerLine, "correctAnswerBox", "Text2", {4080, 8520, 2775, 375}),
    Styled(kHeading, "closeButton", "Command1", {7920, 8520, 2775, 435}, "Close"),
    Styled(kFigureList, "answerFigureList", "Combo2", {11280, 8520, 3855, 390},
           kAnswerGraphicsCaption),
});

// Being consteval, every lookup is done at compile time, so each role passed in must be a constant
// string.
consteval const ControlRow& Row(std::string_view role) {
    return RowOfRole(kControls, role);
}

} // namespace corvane::references_window_layout
