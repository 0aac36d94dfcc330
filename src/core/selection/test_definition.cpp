/*
 * Loads a test's definition fields from its data file and derives the test's minutes and point
 * budget from the duration code.
 */
#include "test_definition.h"

#include "core/bank/bank_paths.h"
#include "core/bank/field_reader.h"
#include "selection_tables.h"

#include <array>
#include <utility>

namespace corvane {

// A linear lookup over five exact text codes, so " 1" or "01" fall through to the default.
int16_t TestMinutesFor(std::string_view durationCode) {
    static constexpr std::array<std::pair<std::string_view, int16_t>, 5> kMinutes = {
        {{"1", 60}, {"2", 90}, {"3", 120}, {"4", 30}, {"5", 150}}};
    for (const auto& [code, minutes] : kMinutes) {
        if (durationCode == code) {
            return minutes;
        }
    }
    return 40;
}

void ReadTestDefinition(TestParameters& test, const DataRoot& root, std::string_view area,
                        std::string_view testName) {
    FieldReader reader = FieldReader::Open(root, bank_paths::TestDataFile(area, testName));
    // The fields are read into a copy, so a read that throws leaves the caller's parameters
    // unchanged.
    TestParameters read = test;
    read.TestLabel = reader.ReadText();
    read.HighPercent = reader.ReadText();
    read.MediumPercent = reader.ReadText();
    read.LowPercent = reader.ReadText();
    read.DurationCode = reader.ReadText();
    read.PassMark = reader.ReadInt16();
    read.TestMinutes = TestMinutesFor(read.DurationCode);
    // One point per two minutes: code "2" gives 90 minutes and 45 points, and an unknown code
    // gives 40 minutes and 20 points.
    read.PointBudget = static_cast<int16_t>(read.TestMinutes / 2);
    test = std::move(read);
}

} // namespace corvane
