#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

class DataRoot;
struct TestParameters;

// Reads the six fields of the test's TestData.txt into the test parameters, then sets
// TestMinutes and PointBudget from the duration code. Throws BankError when the file is missing,
// holds fewer than six fields or its pass mark is not a 16-bit number; the parameters are then
// left as they were.
void ReadTestDefinition(TestParameters& test, const DataRoot& root, std::string_view area,
                        std::string_view testName);

// Minutes for a duration code, compared as text: "1" to "5" have their own, anything else 40.
int16_t TestMinutesFor(std::string_view durationCode);

} // namespace corvane
