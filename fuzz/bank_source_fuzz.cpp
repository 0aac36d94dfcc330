// libFuzzer target: the bank tool's reader of a bank's YAML source.
//
// Input: parts separated by lines "\n====\n": part 0 is bank.yaml, parts 1 to 4 are
// sets/s1.yaml to sets/s4.yaml (further parts are ignored); a part the input lacks is a missing
// file. The source also has two figures, figures/F.svg and figures/G.svg, that questions may
// name. The whole source is read and checked as `corvane-bank build` reads it: every mistake
// must come back as an error line.
#include "fuzz_bank.h"
#include "tools/corvane-bank/source/bank_source.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::size_t kMostSets = 4;
constexpr std::string_view kFigure =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    const auto sections = fuzz::SplitSections(data, size);
    fuzz::FuzzBank& bank = fuzz::FuzzBank::Fresh();
    bank.WriteRelative("bank.yaml", sections[0]);
    for (std::size_t i = 1; i <= kMostSets; ++i) {
        if (const auto* set = fuzz::Section(sections, i)) {
            bank.WriteRelative("sets/s" + std::to_string(i) + ".yaml", *set);
        }
    }
    bank.WriteRelative("figures/F.svg", kFigure);
    bank.WriteRelative("figures/G.svg", kFigure);

    try {
        tool::ReadBankSource(bank.root().native());
    } catch (const tool::SourceErrors&) {
        // Every mistake, one line each.
    }
    bank.CheckUnchanged();
    return 0;
}
