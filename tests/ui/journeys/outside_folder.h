#pragma once

#include "core/bank/data_root.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::test {

// A folder beside the bank, outside its root, removed with the test: where a name climbing
// out of the bank would lead. Its trap files show whether anything read them: their text must
// never appear, and their access time is set far back, so that a read moves it on (where the
// file system keeps access times at all, which TrapsRecordReading tells).
class OutsideFolder {
public:
    explicit OutsideFolder(const DataRoot& root);
    ~OutsideFolder();
    OutsideFolder(const OutsideFolder&) = delete;
    OutsideFolder& operator=(const OutsideFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder's name, for names that climb to it from the bank.
    std::string name() const { return path_.filename().string(); }

    // Writes a file below the folder (a relative path with '/') and makes it a trap.
    void WriteTrap(const std::string& relative, const std::string& bytes);
    // Makes every file below `folder` (inside this one) a trap.
    void SetTraps(const std::filesystem::path& folder);
    // True when no trap has been read since it was set, as far as access times tell.
    bool TrapsUntouched() const;
    // True when this file system moves a file's access time on when it is read.
    bool TrapsRecordReading() const;

private:
    void SetTrap(const std::filesystem::path& file);

    std::filesystem::path path_;
    std::vector<std::filesystem::path> traps_;
};

} // namespace corvane::test
