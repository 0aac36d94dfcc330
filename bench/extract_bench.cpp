/*
 * Measures the corvane-bank extract command on the largest bank a test can use and compares it
 * with the program's own readers going over the same files. LargestBank writes that bank once, on
 * first use: every question with its level, points, texts and references, each set's test and
 * links, the disabled list and the masked figures. Extract then times the command and
 * ReadAsTheProgram in pairs, alternating which runs first, and registers the ratio of their times
 * against a target of 2.0.
 */
#include "core/bank/bank_paths.h"
#include "core/bank/field_reader.h"
#include "core/bank/read_whole_file.h"
#include "core/exam/exam_tables.h"
#include "core/exam/load_question_texts.h"
#include "core/figures/figure_index.h"
#include "core/selection/question_pools.h"
#include "core/selection/selection_tables.h"
#include "core/selection/test_definition.h"
#include "floor_ratio.h"
#include "tests/support/temp_bank.h"
#include "tools/corvane-bank/commands/corvane_bank.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>

namespace corvane::bench {
namespace {

namespace fs = std::filesystem;
namespace paths = bank_paths;

// The largest bank the source allows a test to use: 8 sets of 2000 questions, one test a set
// linking the 1500 questions a test can compose from; the other 500 of each set no link reaches.
constexpr int kSets = 8;
constexpr int kQuestionsPerSet = 2000;
constexpr int kFigures = 8;
constexpr int kPaperQuestions = static_cast<int>(kPaperCapacity) - 1; // one empty level ends it
const std::string kArea = "PPL Aeroplane";

std::string SetName(int set) {
    return "Set" + std::to_string(set);
}
std::string TestName(int set) {
    return "Paper " + std::to_string(set);
}
std::string FigureName(int figure) {
    return "figure" + std::to_string(figure);
}

// A 200 by 150 JPEG of one colour whose red part varies with the seed: seed 3 gives red 90.
std::string Jpeg(int seed) {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(seed * 30 % 256, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

struct LargestBank {
    LargestBank() {
        const BankWriter& writer = bank.writer();
        std::vector<std::string> tests;
        for (int s = 0; s < kSets; ++s) {
            tests.push_back(TestName(s));
            std::vector<QuestionLink> links;
            for (int n = 1; n <= kQuestionsPerSet; ++n) {
                const std::string number = std::to_string(n);
                QuestionSource question;
                // Levels cycle with n % 3, so each level gets about a third of a set.
                question.level = std::string(LevelName(kLevels[static_cast<std::size_t>(n % 3)]));
                // Points run from 1 to 5: n = 7 gives 3.
                question.points = std::to_string(1 + n % 5);
                question.question = "Question " + number +
                                    ": which of the following is the "
                                    "standard sea-level pressure in the ISA?";
                question.answerA = "1013.25 hPa";
                question.answerB = "1012.25 hPa";
                question.answerC = "1015 hPa, at 15 degrees";
                // Every fourth question leaves answer D empty, so the bank holds both three-answer
                // and four-answer questions.
                question.answerD = n % 4 == 0 ? "" : "29.92 hPa";
                writer.WriteQuestion(SetName(s), n, question);
                QuestionRefs refs{"Meteorology, the ISA " + number,
                                  "Standard pressure is 1013.25 hPa.\r\nIt falls with height.",
                                  {},
                                  {}};
                // One question in 250 has a figure: n = 250 takes figure1, n = 1750 takes figure7,
                // and n = 2000 wraps to figure0.
                if (n % 250 == 0) {
                    refs.figures.push_back(FigureName(n / 250 % kFigures));
                }
                writer.WriteQuestionRefs(SetName(s), n, refs);
                if (n <= static_cast<int>(kMostComposedLinks)) {
                    links.push_back({SetName(s), n});
                }
            }
            writer.WriteTestDefinition(kArea, TestName(s), {"P" + std::to_string(s)});
            writer.WriteQuestionLinks(kArea, TestName(s), links);
        }
        writer.WritePrimaryList({kArea});
        writer.WriteCategoryFile(kArea, tests);
        // Two questions are disabled: number 1 of Set0 and number 7 of Set3.
        writer.WriteDisabledList({{1, SetName(0)}, {7, SetName(3)}});
        for (int f = 0; f < kFigures; ++f) {
            writer.WriteMaskedFigure(FigureName(f), Jpeg(f));
        }
    }

    test::TempBank bank;
};

// Built on the first call and kept for the whole process, so every iteration reads the same bank.
LargestBank& Bank() {
    static LargestBank bank;
    return bank;
}

// The whole command: the bank read, the source written and moved into place.
void ExtractOnce(const LargestBank& bank, const fs::path& source) {
    const QStringList arguments = {"corvane-bank", "extract",
                                   QString::fromStdString(bank.bank.root().native().string()),
                                   QString::fromStdString(source.string())};
    std::ostringstream out;
    std::ostringstream err;
    tool::ToolOutput output{out, err};
    // A non-zero status throws with the tool's error output, which Extract turns into a skipped
    // benchmark.
    if (tool::RunCorvaneBank(arguments, output) != 0) {
        throw std::runtime_error("extract failed: " + err.str());
    }
}

// What the program reads of the same bank, with its own readers: every test's definition and
// pools, the disabled list, and every question's level, points and texts (by papers of 100),
// its area, comment and figure lists, and the figures.
std::size_t ReadAsTheProgram(const DataRoot& root, ComposerTables& composer, ExamTables& exam) {
    TestParameters test;
    // Every test is read into the same tables, one after another.
    for (int s = 0; s < kSets; ++s) {
        ReadTestDefinition(test, root, kArea, TestName(s));
        BuildPools(composer, root, kArea, TestName(s));
    }
    LoadDisabledList(composer, root);
    FigureNames names{};
    std::size_t read = 0;
    for (int s = 0; s < kSets; ++s) {
        const std::string set = SetName(s);
        // Questions go through the exam tables in batches of kPaperQuestions; with batches of 100
        // the starts are 1, 101, ... 1901, and the second bound stops the last batch at 2000.
        for (int first = 1; first <= kQuestionsPerSet; first += kPaperQuestions) {
            // position counts the filled entries of the batch, and after the loop it is the index
            // of the empty level.
            std::size_t position = 0;
            for (int n = first; n < first + kPaperQuestions && n <= kQuestionsPerSet;
                 ++n, ++position) {
                using paths::QuestionFile;
                auto firstField = [&](const std::string& path) {
                    return FieldReader::Open(root, path).ReadText();
                };
                exam.QuestionLevel[position] =
                    firstField(paths::QuestionFilePath(QuestionFile::Level, set, n));
                exam.QuestionPoints[position] =
                    firstField(paths::QuestionFilePath(QuestionFile::Points, set, n));
                exam.QuestionSetName[position] = set;
                exam.QuestionBankNo[position] = static_cast<int16_t>(n);
                // The sizes of the area and comment texts and of the figures are summed into the
                // result, so those reads produce a value that is used.
                read += firstField(paths::RefsFile(set, n, "Area.txt")).size();
                read += firstField(paths::RefsFile(set, n, "Comments.txt")).size();
                // Both figure lists are read into one names table, which is reused for every
                // question.
                ReadFigureIndex(root, paths::RefsFile(set, n, "FigArray.txt"), names);
                ReadFigureIndex(root, paths::RefsFile(set, n, "AnsFigArray.txt"), names);
            }
            exam.QuestionLevel[position] = "";
            // The texts are loaded for the batch just filled, before the next batch overwrites its
            // levels.
            LoadQuestionTexts(exam, root);
        }
    }
    for (int f = 0; f < kFigures; ++f) {
        read += ReadWholeFile(root, paths::FigureFile(FigureName(f))).size();
    }
    return read;
}

// Wall time from the steady clock, which does not jump when the system clock is changed.
double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration runs extract and the program's readers back to back, in turn first, so that
// both meet the same load of a shared machine; the ratio is the median of the pairs' ratios.
void Extract(benchmark::State& state) {
    LargestBank& bank = Bank();
    // The source goes beside the bank root and is named after it with "-source" appended.
    const fs::path source = bank.bank.root().native().parent_path() /
                            (bank.bank.root().native().filename().string() + "-source");
    auto composer = std::make_unique<ComposerTables>();
    auto exam = std::make_unique<ExamTables>();
    bool extractFirst = false;
    std::vector<double> readersSeconds;
    for (auto _ : state) {
        extractFirst = !extractFirst;
        double extract = 0;
        double readers = 0;
        auto runExtract = [&] { extract = Seconds([&] { ExtractOnce(bank, source); }); };
        auto runReaders = [&] {
            readers = Seconds([&] {
                benchmark::DoNotOptimize(ReadAsTheProgram(bank.bank.root(), *composer, *exam));
            });
        };
        try {
            // The order alternates: odd iterations run extract first, and even ones run the
            // readers first.
            extractFirst ? (runExtract(), runReaders()) : (runReaders(), runExtract());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        // Removing the source each time means the next extract starts with no output in place.
        fs::remove_all(source);
        // The reported time is extract's alone; the readers' median becomes the readers_ms
        // counter.
        state.SetIterationTime(extract);
        readersSeconds.push_back(readers);
        RecordPair("Extract/8x2000", extract, readers);
    }
    state.counters["readers_ms"] = Median(readersSeconds) * 1000.0;
}

// Six fixed iterations give three pairs in each order.
BENCHMARK(Extract)
    ->Name("Extract/8x2000")
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
// Extract may take at most twice the readers' time.
const bool registered =
    (AddFloorRatio("Extract/8x2000", 2.0, "the program's readers on the same files"), true);

} // namespace
} // namespace corvane::bench
