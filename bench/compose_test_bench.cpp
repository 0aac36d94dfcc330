#include "core/bank/bank_paths.h"
#include "core/platform/random_source.h"
#include "core/program_state.h"
#include "core/selection/compose_test.h"
#include "floor_ratio.h"
#include "tests/support/selection_fixture.h"
#include "tests/support/temp_bank.h"

#include <benchmark/benchmark.h>
#include <memory>

// The composer's pools are largest for a link list of 1500: the link tables hold 2001 entries,
// but the level list needs an empty entry behind the last link, so a list of 1501 to 2001 links
// is refused after its level files have been read. What is measured is therefore the largest
// composition there is: the pools of 1500 links built from their 3000 level and points files,
// and a 75-point paper drawn from them. The floor reads the same files once each with plain
// reads: the link file, the 3000 question files, the definition and the disabled list.
namespace corvane::bench {
namespace {

constexpr int kLinks = 1500;
constexpr const char* kArea = "Navigation";
constexpr const char* kTest = "Largest";

struct LargestTestSet {
    LargestTestSet() {
        using bank_paths::QuestionFile;
        const char* const levels[] = {"High", "Medium", "Low"};
        std::vector<test::Link> links;
        for (int i = 0; i < kLinks; ++i) {
            const std::string set = i % 2 ? "Radio Navigation" : "General Navigation";
            const int bankNo = i / 2 + 1;
            links.push_back(
                {set, bankNo, levels[i % 3], std::to_string(1 + i % 3 / 2 + i % 5 / 4)});
            files.push_back(
                bank.Native(bank_paths::QuestionFilePath(QuestionFile::Level, set, bankNo)));
            files.push_back(
                bank.Native(bank_paths::QuestionFilePath(QuestionFile::Points, set, bankNo)));
        }
        test::WriteLinks(bank.writer(), kArea, kTest, links);
        test::WriteTestData(bank.writer(), kArea, kTest, {"Largest", "30", "40", "30", "5", "75"});
        std::string disabled;
        for (int n = 1; n <= 40; n += 2) {
            disabled += std::to_string(n) + ",Radio Navigation\r\n";
        }
        bank.writer().WriteFile(bank_paths::DisabledList(), disabled);
        for (const std::string& path :
             {bank_paths::QuestionLinkFile(kArea, kTest), bank_paths::TestDataFile(kArea, kTest),
              bank_paths::DisabledList()}) {
            files.push_back(bank.Native(path));
        }
    }

    test::TempBank bank;
    std::vector<std::filesystem::path> files;
};

LargestTestSet& TestSet() {
    static LargestTestSet testSet;
    return testSet;
}

void ComposeLargest(benchmark::State& state) {
    LargestTestSet& testSet = TestSet();
    auto program = std::make_unique<ProgramState>();
    RandomSource random(2024);
    for (auto _ : state) {
        const ComposeOutcome outcome =
            ComposeTest({program->test, program->composer, program->exam}, testSet.bank.root(),
                        random, kArea, kTest);
        if (outcome.kind != ComposeOutcome::Kind::Paper) {
            state.SkipWithError(("no paper: " + outcome.detail).c_str());
            break;
        }
        benchmark::DoNotOptimize(program->exam.QuestionLevel[0].data());
    }
}

void ComposeLargestFloor(benchmark::State& state) {
    LargestTestSet& testSet = TestSet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFilesOnce(testSet.files));
    }
}

BENCHMARK(ComposeLargest)->Name("ComposeTest/1500links")->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeLargestFloor)->Name("ComposeTest/1500links/floor")->Unit(benchmark::kMillisecond);
const bool registered = (AddFloorRatio("ComposeTest/1500links", 1.5), true);

} // namespace
} // namespace corvane::bench
