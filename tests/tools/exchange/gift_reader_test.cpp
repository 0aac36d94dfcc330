// On a fixture written from the format's published description.
#include "tests/tools/exchange_fixture.h"
#include "tools/corvane-bank/exchange/gift_reader.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

// GIFT: comments, "::title::", escaped characters, [html] and other formats, answers in braces.
TEST(Gift, ReadsCommentsTitlesEscapesAndFormatsAndRefusesTheTrueFalseQuestion) {
    // The fixture holds 20 questions in one category. dropped names each feature that was lost,
    // with the number of questions that had it.
    const std::string gift = Bytes(ExchangeFixture("meteorology_20.gift"));
    const ExchangeFile file = ReadGift(gift);
    ASSERT_EQ(file.questions.size(), 20u);
    EXPECT_EQ(file.categories, std::vector<QString>{QStringLiteral("$course$/top/Meteorology")});
    EXPECT_EQ(file.dropped,
              std::vector<std::string>{"the feedback of single answers, given in 1 question"});
    EXPECT_EQ(RefusalLine("f", {file.questions[7].place, RefusalReason(file.questions[7])}),
              "f:54: question 8 (True or false): refused: a true/false question");

    const SourceQuestion cold = Mapped(file.questions[0]);
    EXPECT_EQ(cold.texts.level, "High");
    EXPECT_EQ(cold.refs.area, "Cold front");
    EXPECT_EQ(cold.texts.answerA, "Steady rain and low stratus for many hours");
    EXPECT_EQ(cold.texts.correct, "b");
    EXPECT_EQ(cold.refs.comments,
              "Cumulonimbus and showers along the front, then a veer and clearing.");
    const SourceQuestion dew = Mapped(file.questions[1]);
    // The expected texts are bytes of the bank's code page, not UTF-8. Each literal is split after
    // the escape because "\xB0C" would otherwise be read as one longer hex escape.
    EXPECT_EQ(dew.texts.question, "The temperature is 15 \xB0"
                                  "C and the dew point 15 \xB0"
                                  "C. The relative humidity is");
    // This question has three answers, so the fourth stays empty.
    EXPECT_EQ(dew.texts.answerD, "");
    EXPECT_EQ(dew.texts.correct, "c");
    EXPECT_EQ(Mapped(file.questions[2]).texts.answerB, "10 \xB0"
                                                       "C"); // answers on one line
    const SourceQuestion html = Mapped(file.questions[3]);
    EXPECT_EQ(html.texts.question,
              "What is the standard temperature lapse rate in the troposphere?");
    EXPECT_EQ(html.texts.answerA, "2 \xB0"
                                  "C per 1000 ft");
    EXPECT_EQ(Mapped(file.questions[5]).texts.level, "Medium");
    EXPECT_EQ(Mapped(file.questions[5]).texts.question, "In a METAR, the group 24015G25KT means:");
    // The fixture escapes GIFT's special characters, and they come back as plain characters,
    // braces in the feedback included.
    const SourceQuestion escapes = Mapped(file.questions[18]);
    EXPECT_EQ(escapes.texts.question,
              "Which symbol marks a right answer in the GIFT format: ~, = or #?");
    EXPECT_EQ(escapes.texts.answerB, "=");
    EXPECT_EQ(escapes.refs.comments, "The equals sign {=} marks the right answer.");
}

// Each part may name its own format, as Moodle's own GIFT export writes where a part's format
// differs from the question's; a part that names none has the question text's.
TEST(Gift, ReadsEachPartInItsOwnFormat) {
    // The title becomes the area. '=' marks the right answer, '~' a wrong one, '%0%' a weight, '#'
    // an answer's feedback and '####' the general feedback. The last wrong answer names no format
    // and so is read as Markdown like the question text.
    const ExchangeFile file =
        ReadGift("::Altimeter::[markdown]Which setting shows **height** above the aerodrome?\n"
                 "- on the ground: zero\n"
                 "{\n"
                 "=[html]<p>QFE</p>#[html]<p>Right: <b>QFE</b> reads zero on the ground.</p>\n"
                 "~[plain]<QNH>#Not quite.\n"
                 "~%0%[moodle]QNE\nstandard\n"
                 "~*QNH* of the area\n"
                 "####[html]<p>General: QFE &amp; height.</p>\n"
                 "}\n");
    ASSERT_EQ(file.questions.size(), 1u);
    // The question text, the four answers, then the comment, which comes from the general
    // feedback. The Markdown list item becomes a bullet in the bank's code page. The [moodle] part
    // keeps its line end, and the [plain] part keeps its angle brackets.
    EXPECT_EQ(QuestionTexts(Mapped(file.questions[0])),
              (std::vector<std::string>{
                  "Which setting shows height above the aerodrome?\n\x95 on the ground: zero",
                  "QFE", "<QNH>", "QNE\nstandard", "QNH of the area", "General: QFE & height."}));
    // The answers' own feedback is not kept; it is only reported, counted as one question.
    EXPECT_EQ(file.dropped,
              std::vector<std::string>{"the feedback of single answers, given in 1 question"});
}

// The gap of a missing-word question keeps the sentence's own spacing.
TEST(Gift, TheGapKeepsTheSentencesSpacing) {
    // Each missing-word question has one brace group in its text, which is replaced by five
    // underscores while the characters around it are left as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"Set the altimeter to {=QFE ~QNH ~QNE}.", "Set the altimeter to _____."},
        {"{=QFE ~QNH ~QNE} reads zero on the ground.", "_____ reads zero on the ground."},
        {"The {=QNH ~QFE ~QNE}-setting gives the elevation.",
         "The _____-setting gives the elevation."},
        {"A {\n=QFE\n~QNH\n~QNE\n} reads zero.", "A _____ reads zero."},
        {"[html]<p>Set <b>the</b> {=QFE ~QNH ~QNE}.</p>", "Set the _____."},
    };
    for (const auto& [gift, text] : cases) {
        const ExchangeFile file = ReadGift(gift);
        ASSERT_EQ(file.questions.size(), 1u) << gift;
        // Checks the read question's text itself, before any mapping to a source question.
        EXPECT_EQ(file.questions[0].text.toStdString(), text) << gift;
    }
}

// Without general feedback the right answer's own feedback is the comment; --comment is for
// questions that have neither.
TEST(Gift, TheRightAnswersFeedbackIsTheCommentWithoutGeneralFeedback) {
    // Q1 has no general feedback, so the right answer's HTML feedback, read as text, becomes its
    // comment. Q2's right answer has no feedback at all.
    const ExchangeFile file = ReadGift("::A::Q1? {=[html]<p>a</p>#[html]<p>Because <i>a</i>.</p> "
                                       "~b#No. ~c}\n\n"
                                       "::B::Q2? {=a ~b#No. ~c}\n");
    ASSERT_EQ(file.questions.size(), 2u);
    EXPECT_EQ(Mapped(file.questions[0]).refs.comments, "Because a.");
    ImportChoices choices;
    choices.comment = QStringLiteral("See the manual.");
    EXPECT_EQ(Mapped(file.questions[1], choices).refs.comments, "See the manual.");
    // Without choices naming a comment, Q2 is refused. The reason names the platform and the
    // --comment option as the two ways out.
    EXPECT_EQ(RefusalReason(file.questions[1]),
              "no general feedback, nor feedback of the right answer, to become the background "
              "comment (give the question either in the platform, or --comment TEXT for every "
              "such question)");
}

} // namespace
} // namespace corvane::test
