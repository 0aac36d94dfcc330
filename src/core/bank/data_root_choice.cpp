#include "data_root_choice.h"

#include <system_error>

namespace corvane {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// A folder the user named: taken when it is one, refused otherwise.
DataRootChoice Named(const fs::path& folder, DataRootSource source, const std::string& namedBy) {
    if (IsFolder(folder)) {
        return {source, folder, {}};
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

} // namespace

DataRootChoice ChooseDataRoot(const DataRootPlaces& places) {
    if (places.option) {
        return Named(*places.option, DataRootSource::Option, "");
    }
    if (places.environment) {
        return Named(*places.environment, DataRootSource::Environment, " (from CORVANE_DATA_ROOT)");
    }
    if (IsFolder(places.usualRoot)) {
        return {DataRootSource::UsualRoot, places.usualRoot, {}};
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
    fs::path partial = to;
    partial += ".partial";
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    if (!error) {
        // What an interrupted copy left behind.
        fs::remove_all(partial, error);
    }
    if (!error) {
        fs::create_directory(partial, error);
    }
    if (!error) {
        CopyTree(from, partial, error);
    }
    if (!error) {
        fs::rename(partial, to, error);
    }
    if (!error) {
        return std::nullopt;
    }
    std::error_code ignored;
    fs::remove_all(partial, ignored);
    return "cannot copy the sample bank " + from.string() + " to " + to.string() + ": " +
           error.message();
}

} // namespace corvane
