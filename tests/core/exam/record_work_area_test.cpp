/*
 * Checks that RecordWorkAreaWidth stores the width it is given in WorkAreaWidth and chooses the
 * exam window size from that width.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/record_work_area.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace corvane {
namespace {

struct WorkAreaCase {
    const char* name;
    // width is nullopt when no width could be read; recorded is what WorkAreaWidth must hold
    // afterwards.
    std::optional<int> width;
    int32_t recorded;
    ExamWindowSize size;
};

class RecordWorkAreaTest : public ::testing::TestWithParam<WorkAreaCase> {};

TEST_P(RecordWorkAreaTest, KeepsTheWidthAndMaximisesOnlyAtExactlyTwelveThousandTwips) {
    const WorkAreaCase& c = GetParam();
    auto exam = std::make_unique<ExamTables>();
    // A prior 4321 shows that every case overwrites the field, the unreadable one with 0.
    exam->WorkAreaWidth = 4321;
    EXPECT_EQ(RecordWorkAreaWidth(*exam, c.width), c.size);
    EXPECT_EQ(exam->WorkAreaWidth, c.recorded);
}

// Only exactly 12000 maximises. 15 twips either side, or a much larger width, keeps the designed
// size.
INSTANTIATE_TEST_SUITE_P(
    Widths, RecordWorkAreaTest,
    ::testing::Values(WorkAreaCase{"Exactly12000", 12000, 12000, ExamWindowSize::Maximised},
                      WorkAreaCase{"Narrower", 11985, 11985, ExamWindowSize::Designed},
                      WorkAreaCase{"Wider", 12015, 12015, ExamWindowSize::Designed},
                      WorkAreaCase{"Large", 28800, 28800, ExamWindowSize::Designed},
                      WorkAreaCase{"Unreadable", std::nullopt, 0, ExamWindowSize::Designed}),
    test::CaseName{});

} // namespace
} // namespace corvane
