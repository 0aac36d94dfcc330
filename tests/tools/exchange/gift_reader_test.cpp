// On a fixture written from the format's published description.
#include "tests/tools/exchange_fixture.h"
#include "tools/corvane-bank/exchange/gift_reader.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

// GIFT: comments, "::title::", escaped characters, [html] and other formats, answers in braces.
TEST(Gift, ReadsCommentsTitlesEscapesAndFormatsAndRefusesTheTrueFalseQuestion) {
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
    EXPECT_EQ(dew.texts.question, "The temperature is 15 \xB0"
                                  "C and the dew point 15 \xB0"
                                  "C. The relative humidity is");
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
    const SourceQuestion escapes = Mapped(file.questions[18]);
    EXPECT_EQ(escapes.texts.question,
              "Which symbol marks a right answer in the GIFT format: ~, = or #?");
    EXPECT_EQ(escapes.texts.answerB, "=");
    EXPECT_EQ(escapes.refs.comments, "The equals sign {=} marks the right answer.");
}

} // namespace
} // namespace corvane::test
