// On a fixture written from the format's published description.
#include "tests/tools/exchange_fixture.h"
#include "tools/corvane-bank/exchange/aiken_reader.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

// Aiken marks answers "A)" or "A." and ends each question with its "ANSWER:" line.
TEST(Aiken, ReadsBothAnswerMarksAndALowerCaseAnswerLine) {
    const ImportChoices choices{.level = "Low",
                                .points = 2,
                                .area = QStringLiteral("Navigation"),
                                .comment = QStringLiteral("See the navigation manual.")};
    const ExchangeFile file = ReadAiken(Bytes(ExchangeFixture("navigation_20.txt")));
    ASSERT_EQ(file.questions.size(), 20u);
    const SourceQuestion first = Mapped(file.questions[0], choices);
    EXPECT_EQ(first.texts.answerB, "095\xB0");
    EXPECT_EQ(first.texts.correct, "b");
    EXPECT_EQ(first.refs.area, "Navigation");
    EXPECT_EQ(first.refs.comments, "See the navigation manual.");
    EXPECT_EQ(first.texts.level, "Low");
    EXPECT_EQ(first.texts.points, "2");
    EXPECT_EQ(Mapped(file.questions[1], choices).texts.answerB, "60"); // "B." marks
    EXPECT_EQ(Mapped(file.questions[2], choices).texts.correct, "a");  // "answer:"
    EXPECT_EQ(Mapped(file.questions[4], choices).texts.correct, "a");  // no blank line before
    EXPECT_EQ(
        RefusalLine("f", {file.questions[5].place, RefusalReason(file.questions[5], choices)}),
        "f:33: question 6: refused: 5 answers, where a bank question has three or four");
    // Aiken names neither area nor comment: without --area and --comment there is none.
    EXPECT_EQ(RefusalReason(file.questions[0]),
              "no name or title to become the area of knowledge (--area gives one)");
}

} // namespace
} // namespace corvane::test
