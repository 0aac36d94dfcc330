#include "comma_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace corvane::test {

namespace {

constexpr const char* kName = "de_DE.UTF-8";

// The folder of the compiled locale, built on first use and removed when the process ends;
// empty with `failure` set when it could not be built.
class CompiledLocale {
public:
    CompiledLocale() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-locale-XXXXXX");
        if (!mkdtemp(pattern.data())) {
            failure = "no temporary folder for the locale";
            return;
        }
        folder = pattern;
        // Only the numbers' category is needed: the decimal comma of German.
        const std::filesystem::path source = folder / "comma.src";
        std::ofstream(source) << "LC_NUMERIC\ncopy \"de_DE\"\nEND LC_NUMERIC\n";
        // -c: the other categories are missing on purpose; localedef warns and still writes.
        const std::string command = "localedef -c -i '" + source.string() + "' -f UTF-8 '" +
                                    (folder / kName).string() + "' >/dev/null 2>&1";
        std::system(command.c_str());
        if (!std::filesystem::exists(folder / kName / "LC_NUMERIC")) {
            failure = "localedef could not build a German locale (is the locales package "
                      "installed?)";
        }
    }
    ~CompiledLocale() {
        std::error_code ignored;
        if (!folder.empty()) {
            std::filesystem::remove_all(folder, ignored);
        }
    }
    CompiledLocale(const CompiledLocale&) = delete;
    CompiledLocale& operator=(const CompiledLocale&) = delete;

    std::filesystem::path folder;
    std::string failure;
};

const CompiledLocale& Compiled() {
    static const CompiledLocale compiled;
    return compiled;
}

} // namespace

CommaLocale::CommaLocale() {
    const CompiledLocale& compiled = Compiled();
    if (!compiled.failure.empty()) {
        failure_ = compiled.failure;
        return;
    }
    if (const char* path = std::getenv("LOCPATH")) {
        hadLocPath_ = true;
        savedLocPath_ = path;
    }
    savedNumeric_ = std::setlocale(LC_NUMERIC, nullptr);
    setenv("LOCPATH", compiled.folder.c_str(), 1);
    char text[16];
    if (!std::setlocale(LC_NUMERIC, kName) || std::snprintf(text, sizeof text, "%.1f", 59.9) < 0 ||
        std::string(text) != "59,9") {
        failure_ = "the German locale does not write a decimal comma";
    }
}

CommaLocale::~CommaLocale() {
    std::setlocale(LC_NUMERIC, savedNumeric_.empty() ? "C" : savedNumeric_.c_str());
    if (hadLocPath_) {
        setenv("LOCPATH", savedLocPath_.c_str(), 1);
    } else {
        unsetenv("LOCPATH");
    }
}

} // namespace corvane::test
