/*
 * Records every entry below a folder by its slash-separated relative path: files with their full
 * bytes, so two snapshots compare as plain maps.
 */
#include "tests/support/bank_snapshot.h"

#include <fstream>
#include <iterator>

namespace corvane::test {

BankSnapshot SnapshotOf(const std::filesystem::path& root) {
    BankSnapshot snapshot;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        if (entry.is_directory()) {
            // The trailing slash keeps a folder apart from a file of the same name, and an empty
            // folder still shows up in the snapshot.
            snapshot[name + "/"] = "";
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        snapshot[name] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return snapshot;
}

} // namespace corvane::test
