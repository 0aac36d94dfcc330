// The readers of the exchange formats and what their questions become in a bank source, on
// fixtures written from the formats' published descriptions.
#include "tests/tools/exchange_fixture.h"
#include "tools/corvane-bank/exchange/moodle_xml_reader.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

TEST(MoodleXml, ReadsThePlatformsExportWithItsPictureAndRefusesTheTrueFalseQuestion) {
    const ExchangeFile file = ReadMoodleXml(Bytes(ExchangeFixture("moodle_20.xml")));
    ASSERT_EQ(file.questions.size(), 20u);
    EXPECT_EQ(file.categories,
              std::vector<QString>{QStringLiteral("$course$/top/Air Law/Rules of the air")});
    ASSERT_EQ(file.dropped.size(), 1u);
    EXPECT_EQ(file.dropped[0], "the feedback of single answers, given in 19 questions");

    const ExchangeQuestion& trueFalse = file.questions[6];
    EXPECT_EQ(RefusalLine("f", {trueFalse.place, RefusalReason(trueFalse)}),
              "f:363: question 7 (Night VFR): refused: a true/false question");

    const SourceQuestion first = Mapped(file.questions[0]);
    EXPECT_EQ(first.texts.level, "High");
    EXPECT_EQ(first.texts.points, "1");
    EXPECT_EQ(first.texts.question, "Two power-driven aeroplanes converge at about the same "
                                    "level. Which one gives way?");
    EXPECT_EQ(first.texts.answerA, "The one that has the other on its right");
    EXPECT_EQ(first.texts.answerD, "The higher one");
    EXPECT_EQ(first.texts.correct, "a");
    EXPECT_EQ(first.refs.area, "Right of way 1");
    EXPECT_EQ(first.refs.comments, "The aeroplane that has the other on its right gives way.");

    // CDATA with <p>, <strong>, &nbsp; and a line end; a wrong answer that costs marks.
    const SourceQuestion light = Mapped(file.questions[3]);
    EXPECT_EQ(light.texts.question,
              "A pilot sees the light signal steady red from the tower while airborne.\nWhat "
              "does it mean?");
    EXPECT_EQ(light.refs.area, "Light signals \x96 tower");
    EXPECT_EQ(light.texts.level, "Medium");
    EXPECT_EQ(light.texts.correct, "b");

    const auto chart = std::get<ImportedQuestion>(MapQuestion(file.questions[11], {}));
    EXPECT_EQ(chart.question.texts.question,
              "Which airspace class is shown shaded on the chart extract?");
    EXPECT_EQ(chart.question.texts.points, "2");
    ASSERT_EQ(chart.figures.size(), 1u);
    EXPECT_EQ(chart.figures[0].name, QStringLiteral("chart extract.png"));
    EXPECT_EQ(chart.figures[0].bytes.substr(0, 4), "\x89PNG");

    // A grade of 3 is points; 2.5 is not, so the command line's points stand.
    EXPECT_EQ(Mapped(file.questions[8]).texts.points, "3");
    ImportChoices choices;
    choices.points = 4;
    choices.level = "Low";
    EXPECT_EQ(Mapped(file.questions[9], choices).texts.points, "4");
    // Without a tag naming a level the command line's level stands.
    EXPECT_EQ(Mapped(file.questions[8], choices).texts.level, "Low");

    // A file embedded beside a text that does not show it has no place; it is listed.
    const ExchangeFile unshown = ReadMoodleXml(
        "<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text>Q</text>"
        "<file name=\"x.png\" encoding=\"base64\">AAAA</file></questiontext></question></quiz>");
    EXPECT_EQ(unshown.dropped, std::vector<std::string>{"1 embedded file that no text shows"});
}

} // namespace
} // namespace corvane::test
