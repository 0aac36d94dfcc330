#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane {

// Everything the program's start consults to find its bank.
struct DataRootPlaces {
    std::optional<std::filesystem::path> option;      // --data-root DIR
    std::optional<std::filesystem::path> environment; // CORVANE_DATA_ROOT, when set and not empty
    std::filesystem::path usualRoot;                  // ~/Corvane (C:\Corvane\ on Windows)
    std::filesystem::path userData;                   // the program's folder of the user's data
    std::filesystem::path installedBank;              // the sample bank installed with the program
};

enum class DataRootSource {
    Option,      // the folder given with --data-root
    Environment, // the folder in CORVANE_DATA_ROOT
    UsualRoot,   // ~/Corvane
    UserCopy,    // the copy of the installed sample bank, made on an earlier start
    NewUserCopy, // that copy, still to be made from the installed sample bank
    Refused,
};

struct DataRootChoice {
    DataRootSource source = DataRootSource::Refused;
    std::filesystem::path root; // the bank's folder; for NewUserCopy where the copy goes
    std::string refusal;        // one line, when Refused
};

// The first of: the option, the environment variable, the usual root when it is a folder,
// the user's copy of the installed sample bank when it is a folder, a new copy when the
// installed sample bank is a folder. An option or a variable naming no folder is refused, and
// so is a start that finds none of the others. So is a folder of the first three that holds a
// bank's source (bank.yaml and sets/) and no bank: the refusal says to build it.
DataRootChoice ChooseDataRoot(const DataRootPlaces& places);

// Where the user's copy of the installed sample bank lives.
std::filesystem::path UserBankCopy(const std::filesystem::path& userData);

// Copies the bank `from` to `to`, which should not exist yet: into a scratch folder of this
// call's own beside it first (a random name, so two starts at once never share one), which is
// renamed to `to` when complete, so an interrupted copy is never taken for a bank. When `to`
// is a folder by then (another start's copy was put in place first), that copy is kept as it
// is and this one removed. Scratch folders an interrupted copy left are removed a day later.
// Every file and folder of the copy is writable by its owner (showing a figure writes to its
// file), whatever the installed tree's modes. Returns what failed, or nothing.
std::optional<std::string> CopyBank(const std::filesystem::path& from,
                                    const std::filesystem::path& to);

} // namespace corvane
