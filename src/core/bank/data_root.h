#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// The bank addresses every file in the Windows form "C:\Corvane\...". DataRoot maps that
// form onto the configured native folder: the prefix becomes the root and, on systems other
// than Windows, every backslash a slash.
class DataRoot {
public:
    static constexpr std::string_view kWindowsPrefix = "C:\\Corvane\\";

    explicit DataRoot(std::filesystem::path nativeRoot) : root_(std::move(nativeRoot)) {}

    // The root used when no --data-root is given: C:\Corvane\ on Windows, ~/Corvane elsewhere.
    static DataRoot Default();

    const std::filesystem::path& native() const { return root_; }

    // Maps a Windows-form bank path onto the native file system.
    std::filesystem::path Native(std::string_view windowsPath) const;

private:
    std::filesystem::path root_;
};

} // namespace corvane
