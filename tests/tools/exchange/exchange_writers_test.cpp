/*
 * Sends the sample bank's source through the Moodle XML and GIFT writers, reads each result back
 * with its own reader, and maps every read question to a source question again. Kept gathers the
 * compared fields so that one equality covers a whole question. The figure lookup gives the writer
 * the picture bytes and records them by figure name, so imported figures can be compared byte for
 * byte. Questions are matched by position: the expected list, both read files and the second walk
 * over the sets all follow sets, then questions, in the same order.
 */
#include "tests/tools/exchange_fixture.h"
#include "tools/corvane-bank/exchange/exchange_writers.h"
#include "tools/corvane-bank/exchange/gift_reader.h"
#include "tools/corvane-bank/exchange/moodle_xml_reader.h"
#include "tools/corvane-bank/source/source_question_sets.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;
namespace fs = std::filesystem;

// What a source question keeps through a format and back.
struct Kept {
    // Text and reference fields of a source question, held as std::string so a failed comparison
    // prints them.
    std::string level, points, question, a, b, c, d, correct, area, comment;
    std::vector<std::string> figures, answerFigures;
    bool operator==(const Kept&) const = default;
};

// The figure vectors stay empty, since figures are compared by their bytes below. With points
// false the points field is blank, so a GIFT import, which carries no points, can equal an
// expectation whose points were cleared.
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
    // Read errors are gathered in the vector rather than thrown. The ASSERT's message reads
    // errors.front() only when the assertion fails, and then the vector is not empty.
    ReadFigureFiles(source, errors, bank);
    ReadQuestionSets(source, errors, bank);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Pointers into bank.sets. The writers read through them, so bank must outlive both writes and
    // its sets must not change in between.
    std::vector<const SourceSet*> sets;
    std::vector<Kept> expected;
    std::map<std::string, std::string> pictures; // figure name -> bytes
    for (const SourceSet& set : bank.sets) {
        sets.push_back(&set);
        for (const SourceQuestion& question : set.questions) {
            expected.push_back(KeptOf(question, true));
        }
    }
    // at() throws for a name the bank does not know. The embedded name is the figure name plus the
    // file's extension: a figure "fig1" stored as fig1.png becomes "fig1.png".
    const FigureLookup figure = [&](const std::string& name) {
        const fs::path file = bank.figures.at(name);
        EmbeddedFile embedded{QString::fromStdString(name + file.extension().string()),
                              ReadWholeNativeFile(file, name)};
        // Only figures the writer asks for are recorded. pictures.at below therefore throws if the
        // writer skipped a figure that a question refers to.
        pictures[name] = embedded.bytes;
        return embedded;
    };

    const ExchangeFile moodle = ReadMoodleXml(WriteMoodleXml(sets, figure));
    // GIFT gets no figure lookup and only the writer's text is read back, so nothing about figures
    // is checked for it.
    const ExchangeFile gift = ReadGift(WriteGift(sets).text);
    ASSERT_EQ(moodle.questions.size(), expected.size());
    ASSERT_EQ(gift.questions.size(), expected.size());
    // Counts question figures only, not answer figures, so the test fails if the sample never
    // exercises figures at all.
    std::size_t withFigures = 0;
    std::size_t i = 0;
    for (const SourceSet& set : bank.sets) {
        for (const SourceQuestion& question : set.questions) {
            // MapQuestion yields a variant. std::get throws if the question was refused, which
            // fails the test. {} gives default import choices.
            const auto fromMoodle =
                std::get<ImportedQuestion>(MapQuestion(moodle.questions[i], {}));
            EXPECT_EQ(KeptOf(fromMoodle.question, true), expected[i])
                << set.name << " " << question.number;
            // Sizes are asserted first so the indexed loops below stay in range.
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
            // GIFT loses the points, so they are blanked in a copy of the expectation.
            Kept withoutPoints = expected[i];
            withoutPoints.points.clear();
            EXPECT_EQ(KeptOf(fromGift, false), withoutPoints) << set.name << " " << question.number;
            ++i;
        }
    }
    EXPECT_GT(withFigures, 0u);
}

} // namespace
} // namespace corvane::test
