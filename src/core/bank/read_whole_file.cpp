#include "bank/read_whole_file.h"

#include "bank/bank_error.h"
#include "bank/data_root.h"

#include <cstdio>
#include <memory>

namespace corvane {

std::string ReadWholeFile(const DataRoot& root, const std::string& windowsPath) {
    return ReadWholeNativeFile(root.Native(windowsPath), windowsPath);
}

std::string ReadWholeNativeFile(const std::filesystem::path& path, const std::string& shownPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw BankError("file not found", shownPath);
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        throw BankError("file cannot be read", shownPath);
    }
    if (size > kMaxBankFileBytes) {
        throw BankError("file is too large", shownPath);
    }
    // stdio rather than iostreams: a bank is thousands of tiny files and this is the hot path.
#ifdef _WIN32
    std::FILE* raw = _wfopen(path.c_str(), L"rb");
#else
    std::FILE* raw = std::fopen(path.c_str(), "rb");
#endif
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(raw, &std::fclose);
    if (!file) {
        throw BankError("file cannot be opened", shownPath);
    }
    std::string content(static_cast<std::size_t>(size), '\0');
    const std::size_t got = std::fread(content.data(), 1, content.size(), file.get());
    if (got != content.size() || std::ferror(file.get())) {
        throw BankError("file cannot be read", shownPath);
    }
    return content;
}

} // namespace corvane
