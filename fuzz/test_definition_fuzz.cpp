// libFuzzer target: a test's definition, TestSets\A\TSet\TestData.txt.
//
// Input: the bytes of that file. It is read into the test parameters as the composer reads it;
// a failure must leave the parameters as they were.
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/selection/selection_tables.h"
#include "core/selection/test_definition.h"
#include "fuzz_bank.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    fuzz::FuzzBank& bank = fuzz::FuzzBank::Fresh();
    bank.Write(bank_paths::TestDataFile("A", "T"),
               std::string_view(reinterpret_cast<const char*>(data), size));

    TestParameters test;
    test.TestLabel = "before";
    test.PassMark = 1;
    try {
        ReadTestDefinition(test, bank.root(), "A", "T");
        if (test.TestMinutes != TestMinutesFor(test.DurationCode) ||
            test.PointBudget != test.TestMinutes / 2) {
            fuzz::Fail("the minutes or the point budget do not follow the duration code");
        }
    } catch (const BankError&) {
        if (test.TestLabel != "before" || test.PassMark != 1) {
            fuzz::Fail("a failed reading changed the test parameters");
        }
    }
    bank.CheckUnchanged();
    return 0;
}
