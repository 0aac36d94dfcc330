/*
 * Implements the helpers the fuzz targets share: splitting one input into files, one reused
 * program state, and one temporary bank per process. A target calls FuzzBank::Fresh, writes its
 * files, runs the reader under test, then calls CheckUnchanged. Each write goes through the bank
 * writer and is also recorded by its normalized native path, which is the record CheckUnchanged
 * compares the folder against.
 */
#include "fuzz_bank.h"

#include "core/bank/read_whole_file.h"
#include "core/program_state.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace corvane::fuzz {

namespace fs = std::filesystem;

void Fail(const char* why) {
    std::fprintf(stderr, "fuzz: %s\n", why);
    std::abort();
}

// Example: "a\n====\nb" gives "a" and "b", and "a\n====\n" gives "a" and an empty part. The result
// is therefore never empty, so targets may read sections[0] without checking.
std::vector<std::string_view> SplitSections(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = input.find(kSectionSeparator, start);
        if (end == std::string_view::npos) {
            sections.push_back(input.substr(start));
            return sections;
        }
        sections.push_back(input.substr(start, end - start));
        start = end + kSectionSeparator.size();
    }
}

const std::string_view* Section(const std::vector<std::string_view>& sections, std::size_t index) {
    return index < sections.size() ? &sections[index] : nullptr;
}

ProgramState& FreshState() {
    static ProgramState* const state = new ProgramState();
    // The state is rebuilt in place, in memory allocated once and never freed.
    std::destroy_at(state);
    std::construct_at(state);
    return *state;
}

FuzzBank::FuzzBank()
    : writer_(
          DataRoot(fs::temp_directory_path() / ("corvane-fuzz-" + std::to_string(::getpid())))) {}

FuzzBank::~FuzzBank() {
    // The error code keeps the destructor, run at process exit, from throwing.
    std::error_code ignored;
    fs::remove_all(root().native(), ignored);
}

FuzzBank& FuzzBank::Fresh() {
    static FuzzBank bank;
    bank.Empty();
    return bank;
}

void FuzzBank::Empty() {
    fs::remove_all(root().native());
    fs::create_directories(root().native());
    written_.clear();
}

void FuzzBank::Write(const std::string& windowsPath, std::string_view bytes) {
    writer_.WriteFile(windowsPath, bytes);
    // The key is normalized so that it matches the normalized paths CheckUnchanged finds when it
    // walks the folder.
    written_[Native(windowsPath).lexically_normal()] = std::string(bytes);
}

void FuzzBank::WriteRelative(const fs::path& relative, std::string_view bytes) {
    const fs::path path = (root().native() / relative).lexically_normal();
    writer_.WriteFile(std::string(DataRoot::kWindowsPrefix) + relative.generic_string(), bytes);
    written_[path] = std::string(bytes);
}

void FuzzBank::CheckUnchanged() const {
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root().native())) {
        if (entry.is_directory()) {
            continue;
        }
        ++files;
        const fs::path path = entry.path().lexically_normal();
        const auto it = written_.find(path);
        if (it == written_.end()) {
            Fail(("the code under test created " + path.string()).c_str());
        }
        if (ReadWholeNativeFile(path, path.string()) != it->second) {
            Fail(("the code under test changed " + path.string()).c_str());
        }
    }
    // Every file counted was matched to a distinct record, so a lower count means a recorded file
    // is gone.
    if (files != written_.size()) {
        Fail("the code under test removed a file of the bank");
    }
}

} // namespace corvane::fuzz
