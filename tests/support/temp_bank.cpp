#include "temp_bank.h"

#include <atomic>
#include <unistd.h>

namespace corvane::test {

namespace {

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("corvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TempBank::TempBank() : writer_(DataRoot(FreshFolder())) {}

void TempBank::CopyFrom(const std::filesystem::path& bank) const {
    std::filesystem::copy(bank, root().native(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

TempBank::~TempBank() {
    std::error_code ignored;
    std::filesystem::remove_all(root().native(), ignored);
}

} // namespace corvane::test
