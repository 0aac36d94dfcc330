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

// Statements in a numbered list, a table, nested lists, Markdown and plain texts each in their
// own format, a hidden question, a grade of 3.5 and a comment on the right answer only.
TEST(MoodleXml, KeepsListsTablesAndEachPartsFormat) {
    const ExchangeFile file = ReadMoodleXml(Bytes(ExchangeFixture("moodle_statements.xml")));
    ASSERT_EQ(file.questions.size(), 5u);
    const SourceQuestion statements = Mapped(file.questions[0]);
    EXPECT_EQ(statements.texts.question, "Which of the following statements are correct?\n"
                                         "1. Radiation fog forms on clear nights with light wind.\n"
                                         "2. Advection fog needs a calm wind.\n"
                                         "3. Radiation fog usually lifts after sunrise.");
    EXPECT_EQ(statements.texts.answerA, "1 and 3");
    EXPECT_EQ(Mapped(file.questions[1]).texts.question,
              "The table gives the reports of three stations.\n"
              "Station | Cloud | Base (ft)\n"
              "A | BKN | 800\n"
              "B | OVC | 400\n"
              "Which station has the lower cloud base?");
    const auto icing = std::get<ImportedQuestion>(MapQuestion(file.questions[2], {}));
    EXPECT_EQ(icing.question.texts.question, "Before flight into known icing, a pilot checks:\n"
                                             "a. the de-icing equipment\n"
                                             "    \x96 boots\n"
                                             "    \x96 propeller heat\n"
                                             "b. the forecast freezing level\n"
                                             "What is missing?");
    EXPECT_EQ(icing.question.texts.points, "1");
    EXPECT_EQ(icing.notes, std::vector<std::string>{"default grade \"3.5\" is not a whole number "
                                                    "from 1 to 5; imported with 1 point "
                                                    "(--points)"});

    // Markdown and plain text per part; no general feedback, so the right answer's own feedback
    // is the comment, and only the wrong answer's feedback is not kept.
    EXPECT_EQ(QuestionTexts(Mapped(file.questions[3])),
              (std::vector<std::string>{"A warm front brings, in this order:\n1. cirrus\n"
                                        "2. altostratus\n3. nimbostratus\n"
                                        "Which weather follows the front?",
                                        "Warmer air and a higher cloud base",
                                        "Colder air <and> showers", "No change", "",
                                        "Behind a warm front the warm sector brings warmer air."}));
    EXPECT_EQ(file.dropped,
              std::vector<std::string>{"the feedback of single answers, given in 1 question"});

    EXPECT_FALSE(file.questions[3].hidden);
    EXPECT_TRUE(file.questions[4].hidden);
}

// An answer that is a picture only has its own reason; a picture in the right answer's feedback
// that becomes the comment comes along as an answer figure, and one not embedded refuses the
// question only where that feedback is kept.
TEST(MoodleXml, PicturesOfAnswersAndOfTheirFeedback) {
    const auto question = [](const char* general, const char* answerA, const char* feedbackA) {
        const std::string png = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAg"
                                "ABSK+kcQAAAABJRU5ErkJggg==";
        return ReadMoodleXml(
                   std::string("<quiz><question type=\"multichoice\"><name><text>N</text></name>"
                               "<questiontext format=\"html\"><text>Q?</text></questiontext>"
                               "<generalfeedback format=\"html\"><text>") +
                   general +
                   "</text></generalfeedback><answer fraction=\"100\" format=\"html\"><text>" +
                   answerA + "</text><file name=\"a.png\" encoding=\"base64\">" + png +
                   "</file><feedback format=\"html\"><text>" + feedbackA +
                   "</text><file name=\"f.png\" encoding=\"base64\">" + png +
                   "</file></feedback></answer><answer fraction=\"0\"><text>b</text></answer>"
                   "<answer fraction=\"0\"><text>c</text></answer></question></quiz>")
            .questions.front();
    };
    EXPECT_EQ(RefusalReason(question("G", "&lt;img src=\"@@PLUGINFILE@@/a.png\"&gt;", "")),
              "answer a is a picture only, where a bank answer is text (a picture can be a "
              "figure of the question)");
    const auto kept = std::get<ImportedQuestion>(
        MapQuestion(question("", "A&lt;img src=\"@@PLUGINFILE@@/a.png\"&gt;",
                             "Because&lt;img src=\"@@PLUGINFILE@@/f.png\"&gt;"),
                    {}));
    EXPECT_EQ(kept.question.refs.comments, "Because");
    ASSERT_EQ(kept.figures.size(), 1u);
    EXPECT_EQ(kept.figures[0].name, QStringLiteral("a.png"));
    ASSERT_EQ(kept.answerFigures.size(), 1u);
    EXPECT_EQ(kept.answerFigures[0].name, QStringLiteral("f.png"));
    const char* elsewhere = "Because&lt;img src=\"http://example.org/x.png\"&gt;";
    EXPECT_EQ(RefusalReason(question("", "A", elsewhere)),
              "a picture of the text (http://example.org/x.png) is not embedded in the file");
    EXPECT_EQ(RefusalReason(question("G", "A", elsewhere)), "");
}

} // namespace
} // namespace corvane::test
