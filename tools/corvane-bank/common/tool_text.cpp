/*
 * Converts between command-line arguments, this machine's paths and UTF-8 message text, and words
 * bank reading failures as one line that starts with the bank path. On Windows, paths pass through
 * wide strings; elsewhere they go through Qt's file-name encoding.
 */
#include "tools/corvane-bank/common/tool_text.h"

#include "core/bank/bank_error.h"
#include "core/bank/code_page.h"
#include "core/bank/data_root.h"

#include <QFile>

namespace corvane::tool {

std::filesystem::path NativePath(const QString& argument) {
#ifdef _WIN32
    return std::filesystem::path(argument.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(argument).toStdString());
#endif
}

std::string ShownPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring()).toStdString();
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string())).toStdString();
#endif
}

std::string ShownBankPath(const std::string& windowsPath) {
    // Under an empty root, the path stays relative to the data root. It is still in bank bytes,
    // which is why it is converted.
    const std::filesystem::path relative = DataRoot(std::filesystem::path()).Native(windowsPath);
    return BankTextToUtf8(relative.string());
}

std::string Count(std::size_t count, const std::string& singular, const std::string& plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::string Reason(const BankError& error) {
    std::string what = error.what();
    const std::string suffix = ": " + error.path();
    // The path is cut only when the message ends with ": <path>". A message that names it
    // elsewhere is returned whole.
    if (!error.path().empty() && what.ends_with(suffix)) {
        what.erase(what.size() - suffix.size());
    }
    return what;
}

std::string FailureLine(const BankError& error) {
    // A failure with no path is shown as its message alone.
    if (error.path().empty()) {
        return BankTextToUtf8(error.what());
    }
    return ShownBankPath(error.path()) + ": " + BankTextToUtf8(Reason(error));
}

} // namespace corvane::tool
