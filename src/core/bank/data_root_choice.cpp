#include "data_root_choice.h"

#include "bank_paths.h"
#include "data_root.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>

namespace corvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScratchSuffix = ".partial";
constexpr std::chrono::hours kStaleScratchAge{24};

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// What `corvane-bank build` reads: a bank.yaml and a sets folder, and no bank beside them.
bool HoldsSourceNotBank(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "bank.yaml", ignored) && IsFolder(folder / "sets") &&
           !fs::exists(DataRoot(folder).Native(bank_paths::PrimaryList()), ignored);
}

// A folder found as a bank: taken, unless it holds a bank's source, which the program cannot read.
DataRootChoice Taken(const fs::path& folder, DataRootSource source, const std::string& namedBy) {
    if (HoldsSourceNotBank(folder)) {
        return {DataRootSource::Refused,
                {},
                "the data root " + folder.string() + namedBy +
                    " holds the source of a bank (bank.yaml and sets/), not a bank; build the "
                    "bank with \"corvane-bank build " +
                    folder.string() + " BANK\" and name BANK with --data-root"};
    }
    return {source, folder, {}};
}

// A folder the user named: taken when it is one, refused otherwise.
DataRootChoice Named(const fs::path& folder, DataRootSource source, const std::string& namedBy) {
    if (IsFolder(folder)) {
        return Taken(folder, source, namedBy);
    }
    return {DataRootSource::Refused,
            {},
            "the data root " + folder.string() + namedBy + " does not exist or is not a folder"};
}

// Copies every folder and file below `from` into the existing folder `to`. Folders are made
// with the process's usual modes, so a read-only installed tree still takes its files.
void CopyTree(const fs::path& from, const fs::path& to, std::error_code& error) {
    for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path target = to / entry->path().lexically_relative(from);
        if (entry->is_directory(error)) {
            fs::create_directory(target, error);
        } else if (!error && entry->is_regular_file(error)) {
            fs::copy_file(entry->path(), target, error);
            if (!error) {
                fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                                fs::perm_options::add, error);
            }
        }
    }
}

// The scratch folders of copies of `copy`: "<copy>.partial-<random>", and the "<copy>.partial"
// of older versions.
bool IsScratchOf(const fs::path& name, const fs::path& copy) {
    return name.string().starts_with(copy.string() + std::string(kScratchSuffix));
}

// A start's own scratch folder beside the copy: a random name, so that starts at the same time
// never share one.
fs::path ScratchName(const fs::path& copy) {
    std::random_device device;
    std::uniform_int_distribution<uint32_t> word;
    const uint64_t random =
        (uint64_t{word(device)} << 32) ^ word(device) ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(random));
    return copy.string() + std::string(kScratchSuffix) + "-" + text;
}

// What an interrupted copy left: scratch folders untouched for a day. A younger one may be the
// copy of a start still running.
void RemoveStaleScratch(const fs::path& folder, const fs::path& copy) {
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!IsScratchOf(entry->path().filename(), copy)) {
            continue;
        }
        std::error_code ignored;
        const auto written = entry->last_write_time(ignored);
        if (!ignored && written < now - kStaleScratchAge) {
            fs::remove_all(entry->path(), ignored);
        }
    }
}

} // namespace

DataRootChoice ChooseDataRoot(const DataRootPlaces& places) {
    if (places.option) {
        return Named(*places.option, DataRootSource::Option, "");
    }
    if (places.environment) {
        return Named(*places.environment, DataRootSource::Environment, " (from CORVANE_DATA_ROOT)");
    }
    if (IsFolder(places.usualRoot)) {
        return Taken(places.usualRoot, DataRootSource::UsualRoot, "");
    }
    const fs::path copy = UserBankCopy(places.userData);
    if (IsFolder(copy)) {
        return {DataRootSource::UserCopy, copy, {}};
    }
    if (IsFolder(places.installedBank)) {
        return {DataRootSource::NewUserCopy, copy, {}};
    }
    return {DataRootSource::Refused,
            {},
            "no question bank: " + places.usualRoot.string() +
                " does not exist and no sample bank is installed in " +
                places.installedBank.string() + "; name one with --data-root DIR"};
}

fs::path UserBankCopy(const fs::path& userData) {
    return userData / "sample-bank";
}

std::optional<std::string> CopyBank(const fs::path& from, const fs::path& to) {
    const fs::path folder = to.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) {
        RemoveStaleScratch(folder, to.filename());
    }
    const fs::path scratch = folder / ScratchName(to.filename());
    if (!error) {
        fs::create_directory(scratch, error);
    }
    if (!error) {
        CopyTree(from, scratch, error);
    }
    if (!error) {
        fs::rename(scratch, to, error);
        // Another start put its copy in place first: that one is as whole as this one.
        if (error && IsFolder(to)) {
            error.clear();
        }
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    if (!error) {
        return std::nullopt;
    }
    return "cannot copy the sample bank " + from.string() + " to " + to.string() + ": " +
           error.message();
}

} // namespace corvane
