/*
 * Creates a scratch folder beside a bank root and removes it on destruction. It tracks the trap
 * files in that folder and sets their access time back to kLongAgo, so a later read shows up.
 * TrapsRecordReading first probes whether this file system updates access times at all, which
 * tells whether TrapsUntouched can be relied on.
 */
#include "outside_folder.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace corvane::test {

namespace {

// A day after 1970: older than any file's modification, so even a relatime mount records the
// next read.
constexpr time_t kLongAgo = 86400;

time_t AccessTime(const std::filesystem::path& file) {
    struct stat info {};
    // A failed stat gives -1, which never equals kLongAgo, so a trap that has vanished counts as
    // touched.
    return ::stat(file.c_str(), &info) == 0 ? info.st_atim.tv_sec : -1;
}

} // namespace

// The path is the root's own path with -outside appended, making it a sibling of the root;
// anything left from an earlier run is removed first.
OutsideFolder::OutsideFolder(const DataRoot& root) : path_(root.native().string() + "-outside") {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

OutsideFolder::~OutsideFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void OutsideFolder::WriteTrap(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    SetTrap(file);
}

void OutsideFolder::SetTraps(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            SetTrap(entry.path());
        }
    }
}

void OutsideFolder::SetTrap(const std::filesystem::path& file) {
    // The first entry sets the access time to kLongAgo; UTIME_OMIT in the second leaves the
    // modification time as it is.
    const timespec times[2] = {{kLongAgo, 0}, {0, UTIME_OMIT}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    traps_.push_back(file);
}

bool OutsideFolder::TrapsUntouched() const {
    for (const auto& trap : traps_) {
        if (AccessTime(trap) != kLongAgo) {
            return false;
        }
    }
    return true;
}

bool OutsideFolder::TrapsRecordReading() const {
    const std::filesystem::path probe = path_ / ".probe";
    std::ofstream(probe) << "probe";
    const timespec times[2] = {{kLongAgo, 0}, {0, UTIME_OMIT}};
    ::utimensat(AT_FDCWD, probe.c_str(), times, 0);
    std::string read;
    std::ifstream(probe) >> read;
    const bool recorded = AccessTime(probe) != kLongAgo;
    std::filesystem::remove(probe);
    return recorded;
}

} // namespace corvane::test
