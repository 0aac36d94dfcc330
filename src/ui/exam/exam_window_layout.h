#pragma once

#include "core/exam/exam_tables.h"
#include "core/figures/fill_figure_list.h"
#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The exam window as designed (twips; client area 12000 x 9000).
namespace corvane::exam_window_layout {

// The designed 9000 twips high, and room for Cancel, which reaches 9135.
inline constexpr WindowRow kWindow{"ExamWindow", "Form1", "Corvane", 12000, 9255, {}};

// The looks that several controls share.
inline constexpr ControlRow kHeading{.font = {12, true}};
// The controls a click acts on take the focus from Tab (not from a click, so that the mouse
// leaves no focus frame behind), in the order of this table.
inline constexpr ControlRow kClickableHeading{
    .font = {12, true}, .pointer = true, .focus = Qt::TabFocus};
inline constexpr ControlRow kBullet{.font = {8}};
inline constexpr ControlRow kTutorialText{
    .font = {7.5}, .back = kWindowBackground, .wordWrap = true};
// The question is read at its pane; the answers at their buttons, which a screen reader is
// given their texts.
inline constexpr ControlRow kQuestionPane{
    .font = {12}, .back = kWhite, .fore = kButtonText, .focus = Qt::TabFocus};
inline constexpr ControlRow kAnswerPane{
    .font = {12}, .back = kWhite, .fore = kButtonText, .focus = Qt::NoFocus};
inline constexpr ControlRow kAnswerButton{.font = {12, true}, .focus = Qt::TabFocus};
inline constexpr ControlRow kMinutes{.font = {9, true}, .fore = kBrown};
// The coloured bars and squares, and the parts of Start and Finish below their captions.
inline constexpr ControlRow kNavyBlock{.back = kNavy};
inline constexpr ControlRow kGreenBlock{.back = kStartGreen};
inline constexpr ControlRow kOrangeBlock{.back = kOrange};
inline constexpr ControlRow kStartPart{.back = kStartGreen, .pointer = true};
inline constexpr ControlRow kFinishPart{.back = kDarkRed, .pointer = true};

// In the order the window creates them: the bars, squares and small pictures first, the
// question-number list (kNumberBoxes) last.
inline constexpr std::array kControls = std::to_array<ControlRow>({
    Styled(kNavyBlock, "topBar", "Label6", {0, 0, 12000, 300}),
    Styled(kNavyBlock, "countdownRule", "Label9", {120, 8580, 11775, 45}),
    Styled(kGreenBlock, "testNameSquare", "Label11", {1680, 570, 150, 150}),
    Styled(kNavyBlock, "questionSquare", "Label12", {1680, 1290, 150, 150}),
    Styled(kNavyBlock, "answersSquare", "Label13", {1680, 3300, 150, 150}),
    Styled(kOrangeBlock, "navigationSquare", "Label14", {1680, 7740, 150, 150}),
    Styled(kNavyBlock, "cancelSquare", "Label15", {960, 8932, 150, 150}),
    Styled(kBullet, "answerTipBullet", "Picture1", {9195, 3660, 135, 135}),
    Styled(kBullet, "moveTipBullet", "Picture2", {9195, 4140, 135, 135}),
    Styled(kBullet, "figureTipBullet", "Picture3", {9195, 5100, 135, 135}),
    Styled(kBullet, "tagTipBullet", "Picture4", {9195, 5580, 135, 135}),
    Styled(kBullet, "startTipBullet", "Picture5", {9195, 6060, 135, 135}),
    Styled(kBullet, "tutorialBullet", "Picture6", {9195, 3300, 135, 135}),
    Styled(kBullet, "figureListBullet", "Picture7", {9195, 6960, 135, 135}),
    Styled(kBullet, "startBullet", "Picture8", {9195, 7620, 135, 135}),

    {.role = "testNameBox",
     .designed = "Text2",
     .rect = {1920, 480, 9855, 480},
     .font = {14, true},
     .back = kWindowBackground,
     .align = Qt::AlignCenter,
     .wordWrap = true},
    Styled(kHeading, "questionNumberHeading", "Label3", {2040, 960, 2175, 375}, "Question Number:"),
    Styled(kHeading, "questionNumberLabel", "Label4", {4200, 960, 1455, 375}),
    {.role = "pointsHeading",
     .designed = "Label7",
     .rect = {5640, 960, 5295, 375},
     .caption = "Points for this Question:",
     .font = kHeading.font,
     .align = Qt::AlignRight | Qt::AlignTop},
    Styled(kHeading, "pointsLabel", "Label8", {11160, 960, 615, 375}, "1"),
    Styled(kHeading, "answersHeading", "Label10", {1920, 3240, 7215, 375},
           "Select the correct answer from those below"),
    Styled(kHeading, "tutorialHeading", "Label1", {9360, 3240, 2415, 375}, "Tutorial"),
    Styled(kTutorialText, "answerTip", "Text1", {9360, 3600, 2415, 495}),
    Styled(kTutorialText, "moveTip", "Text4", {9360, 4080, 2415, 975}),
    Styled(kTutorialText, "figureTip", "Text5", {9360, 5040, 2415, 495}),
    Styled(kTutorialText, "tagTip", "Text6", {9360, 5520, 2415, 495}),
    Styled(kTutorialText, "startTip", "Text3", {9360, 6000, 2415, 495}),

    Styled(kQuestionPane, "questionPane", "RichTextBox1", {1920, 1200, 9855, 1695}),
    Styled(kAnswerPane, "answerPaneA", "RichTextBox2", {1920, 3600, 6615, 975}),
    Styled(kAnswerPane, "answerPaneB", "RichTextBox3", {1920, 4560, 6615, 975}),
    Styled(kAnswerPane, "answerPaneC", "RichTextBox4", {1920, 5520, 6615, 975}),
    Styled(kAnswerPane, "answerPaneD", "RichTextBox5", {1920, 6480, 6615, 975}),
    Styled(kAnswerButton, "answerButtonA", "Command1", {8520, 3600, 615, 975}, "a)"),
    Styled(kAnswerButton, "answerButtonB", "Command2", {8520, 4560, 615, 975}, "b)"),
    Styled(kAnswerButton, "answerButtonC", "Command3", {8520, 5520, 615, 975}, "c)"),
    Styled(kAnswerButton, "answerButtonD", "Command4", {8520, 6480, 615, 975}, "d)"),
    {.role = "figureList",
     .designed = "Combo1",
     .rect = {9360, 6840, 2415, 390},
     .caption = kExamFigureCaption,
     .font = {9.75, true},
     .back = kBlue,
     .fore = kWhite,
     .focus = Qt::StrongFocus},

    {.role = "startButton",
     .designed = "Label16",
     .rect = {9360, 7440, 1095, 495},
     .caption = " Start",
     .font = {14, true},
     .back = kStartGreen,
     .pointer = true,
     .focus = Qt::TabFocus},
    Styled(kStartPart, "startLowerPart", "Label18", {9360, 7800, 1095, 255}),
    {.role = "finishButton",
     .designed = "Label17",
     .rect = {10440, 7440, 1335, 375},
     .caption = "Finish",
     .font = {12, true},
     .back = kDarkRed,
     .fore = kWhite,
     .pointer = true,
     .focus = Qt::TabFocus},
    Styled(kFinishPart, "finishLowerPart", "Label19", {10440, 7800, 1095, 255}),
    {.role = "finishFlag",
     .designed = "Picture9",
     .rect = {11520, 7800, 255, 255},
     .font = {8},
     .pointer = true},
    Styled(kClickableHeading, "previousButton", "Label20", {1920, 7680, 3015, 375},
           "<< Previous Question"),
    {.role = "nextButton",
     .designed = "Label21",
     .rect = {4920, 7680, 2895, 375},
     .caption = "Next Question >>",
     .font = {12, true},
     .align = Qt::AlignRight | Qt::AlignTop,
     .pointer = true,
     .focus = Qt::TabFocus},
    {.role = "tagButton",
     .designed = "Label22",
     .rect = {7800, 7680, 1335, 375},
     .caption = "Tag / Clear",
     .font = {10, true},
     .back = kOrange,
     .fore = kBlack,
     .align = Qt::AlignCenter,
     .pointer = true,
     .focus = Qt::TabFocus},

    {.role = "countdownBar", .designed = "ProgressBar1", .rect = {120, 8280, 9135, 195}},
    Styled(kMinutes, "minutesLabel", "Label5", {9360, 8280, 615, 255}),
    Styled(kMinutes, "minutesLegend", "Label2", {9960, 8280, 1935, 255}, "Minutes Remaining"),
    {.role = "cancelButton",
     .designed = "Command5",
     .rect = {120, 8880, 735, 255},
     .caption = "Cancel",
     .font = {7.5},
     .focus = Qt::TabFocus},
});

consteval const ControlRow& Row(std::string_view role) {
    return RowOfRole(kControls, role);
}

// The surfaces whose click does nothing of its own: it only keeps the figure window and
// FinishWithTimeLeft in front (ExamWindow::BringToFront), as a click on the window's
// background does. Every control without a handler of its own is here, the fifth tutorial
// box (Text3) too. Listed by their designed names; kFrontOnlySurfaces holds their roles.
inline constexpr auto kFrontOnlyDesigned = std::to_array<std::string_view>({
    "Label1",       "Label2",       "Label3",       "Label4",       "Label5",       "Label6",
    "Label7",       "Label8",       "Label9",       "Label10",      "Label11",      "Label12",
    "Label13",      "Label14",      "Label15",      "Picture1",     "Picture2",     "Picture3",
    "Picture4",     "Picture5",     "Picture6",     "Picture7",     "Picture8",     "RichTextBox1",
    "RichTextBox2", "RichTextBox3", "RichTextBox4", "RichTextBox5", "Text1",        "Text2",
    "Text3",        "Text4",        "Text5",        "Text6",        "ProgressBar1",
});
inline constexpr auto kFrontOnlySurfaces = RolesOfDesigned(kControls, kFrontOnlyDesigned);

// The question-number list: three columns of 32 boxes; the rows overlap a little, as designed.
// Box 0 is designed white, the others in the window's colour; boxes past the 75th stay blank.
inline constexpr ControlArray kNumberBoxes{.first = {.role = "numberBox",
                                                     .designed = "Text7",
                                                     .rect = {480, 360, 375, 285},
                                                     .font = {8},
                                                     .back = kWindowBackground,
                                                     .fore = kBlack,
                                                     .align = Qt::AlignCenter,
                                                     .focus = Qt::TabFocus},
                                           .count = kNumberBoxCount,
                                           .perColumn = 32,
                                           .columnStep = 360,
                                           .rowStep = 240};
inline constexpr uint32_t kFirstNumberBoxBack = kWhite;

// The answer panes a to c and their buttons in the two layouts. Pane d and "d)" keep their
// rows and are hidden for a question with three answers.
struct AnswerLayout {
    std::array<DesignedRect, 3> panes;
    std::array<DesignedRect, 3> buttons;
};
inline constexpr AnswerLayout kFourAnswers{
    {Row("answerPaneA").rect, Row("answerPaneB").rect, Row("answerPaneC").rect},
    {Row("answerButtonA").rect, Row("answerButtonB").rect, Row("answerButtonC").rect}};
inline constexpr AnswerLayout kThreeAnswers{
    {{{1920, 3600, 6615, 1335}, {1920, 4900, 6615, 1300}, {1920, 6200, 6615, 1300}}},
    {{{8520, 3600, 615, 1300}, {8520, 4900, 615, 1300}, {8520, 6200, 615, 1300}}}};

// The colours the handlers paint.
struct PaneColours {
    uint32_t fore;
    uint32_t back;
};
inline constexpr PaneColours kSelectedAnswer{kBlue, kGreen};
inline constexpr PaneColours kOtherAnswer{kButtonText, kWhite};
inline constexpr uint32_t kAnsweredBox = kGreen;
inline constexpr uint32_t kUnansweredBox = kWindowBackground;
inline constexpr uint32_t kCurrentBox = kCyan;
inline constexpr uint32_t kTaggedNumber = kDarkRed;
inline constexpr uint32_t kUntaggedNumber = kBlack;
inline constexpr uint32_t kStartSteady = kStartGreen;
inline constexpr uint32_t kStartBright = kGreen;
// The small pictures: an orange diamond, and a chequered flag on dark red beside Finish.
inline constexpr uint32_t kBulletColour = kOrange;
inline constexpr uint32_t kFlagGround = kDarkRed;

} // namespace corvane::exam_window_layout
