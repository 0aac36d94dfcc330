// The readers of the exchange formats and what their questions become in a bank source, on
// fixtures written from the formats' published descriptions.
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/exchange/aiken_reader.h"
#include "tools/corvane-bank/exchange/exchange_text.h"
#include "tools/corvane-bank/exchange/exchange_writers.h"
#include "tools/corvane-bank/exchange/gift_reader.h"
#include "tools/corvane-bank/exchange/import_mapping.h"
#include "tools/corvane-bank/exchange/moodle_xml_reader.h"
#include "tools/corvane-bank/source/source_question_sets.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;
namespace fs = std::filesystem;

// Reads a fixture whole from the folder named by CORVANE_EXCHANGE_FIXTURES, passing the name for
// any error it reports.
std::string Fixture(const std::string& name) {
    const fs::path file = fs::path(CORVANE_EXCHANGE_FIXTURES) / name;
    return ReadWholeNativeFile(file, name);
}

// Returns the refusal reason, or an empty string when the question maps, so an expected reason can
// be compared directly.
std::string Reason(const ExchangeQuestion& question, const ImportChoices& choices = {}) {
    const auto mapped = MapQuestion(question, choices);
    return std::holds_alternative<Refusal>(mapped) ? std::get<Refusal>(mapped).reason : "";
}

// A refused question records a failure with its reason and yields an empty SourceQuestion, so the
// test can go on to its other checks.
SourceQuestion Mapped(const ExchangeQuestion& question, const ImportChoices& choices = {}) {
    const auto mapped = MapQuestion(question, choices);
    EXPECT_TRUE(std::holds_alternative<ImportedQuestion>(mapped)) << Reason(question, choices);
    return std::holds_alternative<ImportedQuestion>(mapped)
               ? std::get<ImportedQuestion>(mapped).question
               : SourceQuestion{};
}

// Paragraphs and breaks become line ends, entities are decoded and runs of white space fold to one
// blank. Inline tags and images drop out of the text.
TEST(ExchangeText, HtmlBecomesTheTextThePlatformShows) {
    const std::pair<const char*, const char*> cases[] = {
        {"<p>One</p><p>Two</p>", "One\nTwo"},
        {"<p dir=\"ltr\">line<br>break</p>", "line\nbreak"},
        {"a&nbsp;&nbsp;b &amp; c &lt;d&gt; &quot;e&quot; &eacute;", "a  b & c <d> \"e\" \xC3\xA9"},
        {"  spaced\n   out  ", "spaced out"},
        {"<strong>bold</strong> <em>and</em> <span style=\"x\">plain</span>", "bold and plain"},
        {"text<img src=\"@@PLUGINFILE@@/a.png\">", "text"},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(ReadHtml(QString::fromUtf8(html)).text.toStdString(), text) << html;
    }
    // Only an image from the export's own embedded files yields a name, with its percent escape
    // decoded; an outside address gives an empty name.
    const HtmlText pictures = ReadHtml(QStringLiteral(
        "<p>x<img src=\"@@PLUGINFILE@@/chart%201.png\"><img src=\"http://x/y.jpg\"></p>"));
    ASSERT_EQ(pictures.pictures.size(), 2u);
    EXPECT_EQ(EmbeddedFileName(pictures.pictures[0]), QStringLiteral("chart 1.png"));
    EXPECT_EQ(EmbeddedFileName(pictures.pictures[1]), QString());
}

// Plain text turned into HTML and read back keeps its own spaces and line ends, with CRLF becoming
// LF and only the outer blanks trimmed. Markup characters come back as text.
TEST(ExchangeText, PlainTextSurvivesTheWayThroughHtml) {
    for (const char* text : {"two  blanks", " leading and trailing ", "lines\nand\r\nmore",
                             "<b>not bold</b> & \"quoted\"", "a\n\nblank line"}) {
        const QString plain = QString::fromUtf8(text);
        QString expected = plain;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(ReadHtml(PlainTextToHtml(plain)).text, expected.trimmed()) << text;
    }
}

TEST(MoodleXml, ReadsThePlatformsExportWithItsPictureAndRefusesTheTrueFalseQuestion) {
    const ExchangeFile file = ReadMoodleXml(Fixture("moodle_20.xml"));
    ASSERT_EQ(file.questions.size(), 20u);
    EXPECT_EQ(file.categories,
              std::vector<QString>{QStringLiteral("$course$/top/Air Law/Rules of the air")});
    // Per-answer feedback cannot be kept, so it is reported once in dropped, with how many
    // questions gave it.
    ASSERT_EQ(file.dropped.size(), 1u);
    EXPECT_EQ(file.dropped[0], "the feedback of single answers, given in 19 questions");

    // The seventh question is true/false. Its refusal line gives the file, the line the question
    // starts on, its number counted from 1 and its name.
    const ExchangeQuestion& trueFalse = file.questions[6];
    EXPECT_EQ(RefusalLine("f", {trueFalse.place, Reason(trueFalse)}),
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

    // std::get throws if the question was refused, so this line also requires it to map. The
    // embedded picture comes with it as a figure.
    const auto chart = std::get<ImportedQuestion>(MapQuestion(file.questions[11], {}));
    EXPECT_EQ(chart.question.texts.question,
              "Which airspace class is shown shaded on the chart extract?");
    EXPECT_EQ(chart.question.texts.points, "2");
    ASSERT_EQ(chart.figures.size(), 1u);
    EXPECT_EQ(chart.figures[0].name, QStringLiteral("chart extract.png"));
    // The first bytes are the PNG signature, so the base64 content was decoded, not copied as
    // text.
    EXPECT_EQ(chart.figures[0].bytes.substr(0, 4), "\x89PNG");

    // A grade of 3 is points; 2.5 is not, so the command line's points stand.
    EXPECT_EQ(Mapped(file.questions[8]).texts.points, "3");
    // These choices are defaults; they stand only where the question itself supplies nothing
    // usable.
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
    // The file is in no figure list, so it is counted in dropped instead.
    EXPECT_EQ(unshown.dropped, std::vector<std::string>{"1 embedded file that no text shows"});
}

// Reads the GIFT fixture, which holds a category line, comments, titles, escapes and text formats.
TEST(Gift, ReadsCommentsTitlesEscapesAndFormatsAndRefusesTheTrueFalseQuestion) {
    const ExchangeFile file = ReadGift(Fixture("meteorology_20.gift"));
    ASSERT_EQ(file.questions.size(), 20u);
    EXPECT_EQ(file.categories, std::vector<QString>{QStringLiteral("$course$/top/Meteorology")});
    EXPECT_EQ(file.dropped,
              std::vector<std::string>{"the feedback of single answers, given in 1 question"});
    EXPECT_EQ(RefusalLine("f", {file.questions[7].place, Reason(file.questions[7])}),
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
    // This question has three answers, so answer d stays empty; the right answer is the third, so
    // the letter is c.
    EXPECT_EQ(dew.texts.answerD, "");
    EXPECT_EQ(dew.texts.correct, "c");
    EXPECT_EQ(Mapped(file.questions[2]).texts.answerB, "10 \xB0"
                                                       "C"); // answers on one line
    // The question written in HTML format comes out as plain text, as in Moodle XML.
    const SourceQuestion html = Mapped(file.questions[3]);
    EXPECT_EQ(html.texts.question,
              "What is the standard temperature lapse rate in the troposphere?");
    EXPECT_EQ(html.texts.answerA, "2 \xB0"
                                  "C per 1000 ft");
    EXPECT_EQ(Mapped(file.questions[5]).texts.level, "Medium");
    EXPECT_EQ(Mapped(file.questions[5]).texts.question, "In a METAR, the group 24015G25KT means:");
    // Escaped GIFT special characters come back as plain characters in the question, the answer
    // and the feedback.
    const SourceQuestion escapes = Mapped(file.questions[18]);
    EXPECT_EQ(escapes.texts.question,
              "Which symbol marks a right answer in the GIFT format: ~, = or #?");
    EXPECT_EQ(escapes.texts.answerB, "=");
    EXPECT_EQ(escapes.refs.comments, "The equals sign {=} marks the right answer.");
}

TEST(Aiken, ReadsBothAnswerMarksAndALowerCaseAnswerLine) {
    const ExchangeFile file = ReadAiken(Fixture("navigation_20.txt"));
    ASSERT_EQ(file.questions.size(), 20u);
    const ImportChoices choices{.level = "Low",
                                .points = 2,
                                .area = QStringLiteral("Navigation"),
                                .comment = QStringLiteral("See the navigation manual.")};
    // The command-line choices fill level, points, area and comment, none of which Aiken carries.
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
    // The sixth question has five answers, and it is refused even with choices given.
    EXPECT_EQ(RefusalLine("f", {file.questions[5].place, Reason(file.questions[5], choices)}),
              "f:33: question 6: refused: 5 answers, where a bank question has three or four");
    // Aiken names neither area nor comment: without --area and --comment there is none.
    EXPECT_EQ(Reason(file.questions[0]),
              "no name or title to become the area of knowledge (--area gives one)");
}

// Builds a question that maps: three answers with the second right, so its correct letter is b.
// Each case below changes one thing in it.
ExchangeQuestion Good() {
    ExchangeQuestion question;
    question.place = {3, 1, QStringLiteral("Area")};
    question.text = QStringLiteral("Question?");
    question.feedback = QStringLiteral("Because.");
    for (const char* answer : {"one", "two", "three"}) {
        question.answers.push_back({QString::fromUtf8(answer), Credit::Wrong});
    }
    question.answers[1].credit = Credit::Right;
    return question;
}

TEST(ImportMapping, RefusesWhatABankQuestionCannotBeWithTheReasonInWords) {
    // Each pair changes one field of Good and names the single reason expected. The cases cover
    // answer count, credit, code page, double quotes in area and feedback, length, empty texts,
    // missing feedback and the figure count.
    const std::pair<std::function<void(ExchangeQuestion&)>, const char*> cases[] = {
        {[](ExchangeQuestion& q) { q.answers.pop_back(); },
         "2 answers, where a bank question has three or four"},
        {[](ExchangeQuestion& q) {
             // The question grows to five answers, all wrong, so only the count is at fault.
             q.answers.resize(5, {QStringLiteral("x"), Credit::Wrong});
         },
         "5 answers, where a bank question has three or four"},
        {[](ExchangeQuestion& q) { q.answers[1].credit = Credit::Wrong; }, "no answer is right"},
        {[](ExchangeQuestion& q) { q.answers[0].credit = Credit::Right; },
         "2 answers are right, where a bank question has one"},
        {[](ExchangeQuestion& q) { q.answers[2].credit = Credit::Partial; },
         "answer c gives partial credit, where a bank question has one right answer"},
        {[](ExchangeQuestion& q) { q.text = QStringLiteral("Pay in \u20AC or \u20BD?"); },
         "the question text: character \xE2\x82\xBD (U+20BD) is not in Windows-1252, the bank's "
         "code page"},
        {[](ExchangeQuestion& q) { q.place.name = QStringLiteral("The \"right\" way"); },
         "the area of knowledge holds a double quote, which the bank's Area.txt cannot hold"},
        {[](ExchangeQuestion& q) { q.feedback = QStringLiteral("Say \"no\"."); },
         "the general feedback holds a double quote, which the bank's Comments.txt cannot hold"},
        {[](ExchangeQuestion& q) { q.answers[0].text = QString(9000, QLatin1Char('x')); },
         "answer a is 9000 characters long, more than 8000"},
        {[](ExchangeQuestion& q) { q.answers[2].text.clear(); }, "answer c is empty"},
        {[](ExchangeQuestion& q) { q.feedback.clear(); },
         "no general feedback to become the background comment (--comment gives one)"},
        {[](ExchangeQuestion& q) { q.figures.resize(12); },
         "more than eleven pictures in the question or in its feedback"},
    };
    // Each case starts from a fresh Good question, so changes do not pile up between cases.
    for (const auto& [change, reason] : cases) {
        ExchangeQuestion question = Good();
        change(question);
        EXPECT_EQ(Reason(question), reason);
    }
    // A double quote in the question or an answer text is whole-file text: it stays.
    ExchangeQuestion quoted = Good();
    quoted.text = QStringLiteral("What does \"QNH\" mean?");
    EXPECT_EQ(Mapped(quoted).texts.question, "What does \"QNH\" mean?");
}

// What a source question keeps through a format and back.
struct Kept {
    // The fields compared after a round trip, held as plain strings.
    std::string level, points, question, a, b, c, d, correct, area, comment;
    // KeptOf leaves these empty; figures are compared by their bytes in the test instead.
    std::vector<std::string> figures, answerFigures;
    bool operator==(const Kept&) const = default;
};

// With points false the points are blanked, so a format that does not carry them still compares
// equal.
Kept KeptOf(const SourceQuestion& q, bool points) {
    return {q.texts.level,
            points ? q.texts.points : "",
            q.texts.question,
            q.texts.answerA,
            q.texts.answerB,
            q.texts.answerC,
            q.texts.answerD,
            q.texts.correct,
            q.refs.area,
            q.refs.comments,
            {},
            {}};
}

// Export of the sample bank's source and import of the result give back every question field
// the format holds: all of them in Moodle XML, all but the points and figures in GIFT.
TEST(ExchangeFormats, ExportThenImportGivesBackTheSampleBanksQuestions) {
    BankSource bank;
    std::vector<std::string> errors;
    const fs::path source(CORVANE_SAMPLE_SOURCE);
    ReadFigureFiles(source, errors, bank);
    ReadQuestionSets(source, errors, bank);
    // The streamed errors.front() is evaluated only when the assertion fails, and errors is not
    // empty then.
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::vector<const SourceSet*> sets;
    std::vector<Kept> expected;
    // Filled by the figure lookup while the Moodle XML is written, so the imported bytes can be
    // checked against what was embedded.
    std::map<std::string, std::string> pictures; // figure name -> bytes
    for (const SourceSet& set : bank.sets) {
        sets.push_back(&set);
        for (const SourceQuestion& question : set.questions) {
            expected.push_back(KeptOf(question, true));
        }
    }
    // Gives each named figure as an embedded file whose name carries the file's extension. at
    // throws for a name the bank does not list.
    const FigureLookup figure = [&](const std::string& name) {
        const fs::path file = bank.figures.at(name);
        EmbeddedFile embedded{QString::fromStdString(name + file.extension().string()),
                              ReadWholeNativeFile(file, name)};
        pictures[name] = embedded.bytes;
        return embedded;
    };

    // Writes each format and reads it back; GIFT's writer returns a result whose text field is
    // read.
    const ExchangeFile moodle = ReadMoodleXml(WriteMoodleXml(sets, figure));
    const ExchangeFile gift = ReadGift(WriteGift(sets).text);
    // Equal counts in both formats mean no question was lost on the way back.
    ASSERT_EQ(moodle.questions.size(), expected.size());
    ASSERT_EQ(gift.questions.size(), expected.size());
    std::size_t withFigures = 0;
    std::size_t i = 0;
    // i walks the sets in the same order expected was filled in, so each read question meets its
    // source.
    for (const SourceSet& set : bank.sets) {
        for (const SourceQuestion& question : set.questions) {
            const auto fromMoodle =
                std::get<ImportedQuestion>(MapQuestion(moodle.questions[i], {}));
            EXPECT_EQ(KeptOf(fromMoodle.question, true), expected[i])
                << set.name << " " << question.number;
            // These asserts stop the test before indexing past the shorter figure list.
            ASSERT_EQ(fromMoodle.figures.size(), question.refs.figures.size());
            ASSERT_EQ(fromMoodle.answerFigures.size(), question.refs.answerFigures.size());
            for (std::size_t f = 0; f < question.refs.figures.size(); ++f) {
                EXPECT_EQ(fromMoodle.figures[f].bytes, pictures.at(question.refs.figures[f]));
                ++withFigures;
            }
            for (std::size_t f = 0; f < question.refs.answerFigures.size(); ++f) {
                EXPECT_EQ(fromMoodle.answerFigures[f].bytes,
                          pictures.at(question.refs.answerFigures[f]));
            }
            const SourceQuestion fromGift =
                std::get<ImportedQuestion>(MapQuestion(gift.questions[i], {})).question;
            // GIFT carries no points, so they are blanked on both sides.
            Kept withoutPoints = expected[i];
            withoutPoints.points.clear();
            EXPECT_EQ(KeptOf(fromGift, false), withoutPoints) << set.name << " " << question.number;
            ++i;
        }
    }
    // Requires the sample bank to have at least one question figure, so the byte comparison
    // actually ran.
    EXPECT_GT(withFigures, 0u);
}

} // namespace
} // namespace corvane::test
