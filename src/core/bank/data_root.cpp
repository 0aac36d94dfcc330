/*
 * Maps the bank's Windows-form paths onto a native root folder.
 */
#include "data_root.h"

#include <cstdlib>

namespace corvane {

DataRoot DataRoot::Default() {
#ifdef _WIN32
    return DataRoot(std::filesystem::path("C:\\Corvane\\"));
#else
    // Without HOME the root falls back to ./Corvane, relative to the working folder.
    const char* home = std::getenv("HOME");
    return DataRoot(std::filesystem::path(home ? home : ".") / "Corvane");
#endif
}

std::filesystem::path DataRoot::Native(std::string_view windowsPath) const {
    std::string_view rest = windowsPath;
    // The prefix must match exactly, case included; a path without it is joined to the root
    // unchanged.
    if (rest.substr(0, kWindowsPrefix.size()) == kWindowsPrefix) {
        rest.remove_prefix(kWindowsPrefix.size());
    }
    std::string relative(rest);
#ifndef _WIN32
    for (char& c : relative) {
        if (c == '\\') {
            c = '/';
        }
    }
#endif
    return root_ / relative;
}

} // namespace corvane
