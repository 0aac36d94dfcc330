#pragma once

#include "authoring/bank_writer.h"
#include "core/bank/data_root.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: one input split into several files, and the small bank in a
// temporary folder that a target writes them into before it calls a reader.
namespace corvane {
struct ProgramState;
}

namespace corvane::fuzz {

// The line that separates the files of one input: "\n====\n". A file's own last line end, if
// any, stays with the file before it.
inline constexpr std::string_view kSectionSeparator = "\n====\n";

// Ends the run as a finding, saying which rule the code under test broke.
[[noreturn]] void Fail(const char* why);

// The parts of an input between separators, in order; an input without a separator is one part.
std::vector<std::string_view> SplitSections(const uint8_t* data, std::size_t size);

// Part `index` of `sections`, or nothing when the input has fewer parts.
const std::string_view* Section(const std::vector<std::string_view>& sections, std::size_t index);

// The program's tables as they are when it starts: one ProgramState for the process, built anew
// in the same memory for every input (fresh pages for its 800 KB each time would cost more than
// most readings under test).
ProgramState& FreshState();

// The bank of this process: one temporary folder, created on first use, emptied for every
// input and removed when the process ends. It remembers what was written, so that a target can
// check that the code under test changed no file of the bank.
class FuzzBank {
public:
    // The process's bank, emptied.
    static FuzzBank& Fresh();

    const DataRoot& root() const { return writer_.root(); }
    std::filesystem::path Native(const std::string& windowsPath) const {
        return root().Native(windowsPath);
    }

    // A bank file, by its Windows-form path.
    void Write(const std::string& windowsPath, std::string_view bytes);
    // A file by its path relative to the folder, for sources that are not a bank.
    void WriteRelative(const std::filesystem::path& relative, std::string_view bytes);

    // Aborts when a file under the folder is not exactly as it was written, or is new.
    void CheckUnchanged() const;

    ~FuzzBank();
    FuzzBank(const FuzzBank&) = delete;
    FuzzBank& operator=(const FuzzBank&) = delete;

private:
    FuzzBank();
    void Empty();

    BankWriter writer_;
    std::map<std::filesystem::path, std::string> written_;
};

} // namespace corvane::fuzz
