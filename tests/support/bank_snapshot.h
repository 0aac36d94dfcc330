#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace corvane::test {

// Every file below a folder with its bytes: two snapshots compare equal when no file of the
// bank was added, removed or changed.
using BankSnapshot = std::map<std::string, std::string>;
BankSnapshot SnapshotOf(const std::filesystem::path& root);

} // namespace corvane::test
