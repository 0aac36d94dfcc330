#pragma once

#include "core/bank/data_root.h"
#include "tools/corvane-bank/source/bank_source.h"

#include <map>
#include <string>
#include <vector>

// A bank on disk read back into its readable source, through the program's own readers, so
// that the source holds what the program sees.
namespace corvane::tool {

struct ExtractedBank {
    BankSource source; // figures left empty: their pictures are below
    // Figure name -> the JPEG the stored figure holds (unmasked).
    std::map<std::string, std::string> figures;
    // What the source cannot say, one line a finding: "FILE: what; what became of it", FILE
    // relative to the bank's root, in UTF-8.
    std::vector<std::string> notes;
};

// Reads every area and test the program lists, the questions their links reach and every other
// question found in a set's folder, the disabled list and every figure an index names or
// FigFiles holds. What the source's rules refuse is left out with a note, never silently.
// Throws BankError when Primary.txt does not read: without it there is nothing to extract.
ExtractedBank ExtractBank(const DataRoot& root);

} // namespace corvane::tool
