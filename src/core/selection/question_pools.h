#pragma once

#include <string_view>

namespace corvane {

class DataRoot;
struct ComposerTables;

// The first phase of a composition: reads the test's QuestionLink.txt and the level and points
// file of every link, sums the points available per level, loads the disabled list and fills
// the High, Medium and Low pools from the first kPooledLinks links. Throws BankError when the
// link file or a level or points file is missing or unreadable, when the links do not fit their
// tables (more than kLinkCapacity records, more than kMostComposedLinks with a set name) and
// when a sum leaves the 16-bit range.
void BuildPools(ComposerTables& composer, const DataRoot& root, std::string_view area,
                std::string_view testName);

// Reads History\Disabled.txt, record by record, into the disabled tables. Never fails: a missing
// file disables nothing, and a record that cannot be read ends the list where it stands.
void LoadDisabledList(ComposerTables& composer, const DataRoot& root);

} // namespace corvane
