#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace corvane {

class DataRoot;

// No bank file is anywhere near this; a larger one is refused rather than read into memory.
inline constexpr std::size_t kMaxBankFileBytes = 16u * 1024u * 1024u;

// Every byte of a file, nothing translated. Throws BankError naming windowsPath when the file
// is missing, unreadable, not a regular file or larger than kMaxBankFileBytes.
std::string ReadWholeFile(const DataRoot& root, const std::string& windowsPath);
std::string ReadWholeNativeFile(const std::filesystem::path& path, const std::string& shownPath);

} // namespace corvane
