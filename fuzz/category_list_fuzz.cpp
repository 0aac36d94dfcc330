// libFuzzer target: the category lists of the test-selection dialog.
//
// Input: the bytes of TestSets\Categories\Primary.txt, then a separator line "\n====\n" and the
// bytes of TestSets\Categories\A.txt, the tests of area "A" (without the separator that file is
// missing). Primary.txt is read into the area list as the dialog reads it; then the test list of
// each of the first three areas it shows (seeds list "A" first; other names find no file).
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/selection/category_list.h"
#include "core/selection/choose_test.h"
#include "fuzz_bank.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr std::size_t kAreasOpened = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    const auto sections = fuzz::SplitSections(data, size);
    fuzz::FuzzBank& bank = fuzz::FuzzBank::Fresh();
    bank.Write(bank_paths::PrimaryList(), sections[0]);
    if (const auto* tests = fuzz::Section(sections, 1)) {
        bank.Write(bank_paths::CategoryFile("A"), *tests);
    }

    auto selection = std::make_unique<SelectionTables>();
    try {
        ReadCategoryFile(selection->AreaList, bank.root(), bank_paths::PrimaryList());
    } catch (const BankError&) {
        // The dialog says the list could not be read; the entries read so far stay.
    }
    const std::vector<std::string> areas = ShownEntries(selection->AreaList);
    for (std::size_t i = 0; i < areas.size() && i < kAreasOpened; ++i) {
        try {
            ReadTestList(*selection, bank.root(), areas[i]);
        } catch (const BankError&) {
            // "no tests" for this area.
        }
        ShownEntries(selection->TestList);
    }
    bank.CheckUnchanged();
    return 0;
}
