#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace corvane {
class BankError;
}

namespace corvane::tool {

// A command-line argument as a path of this machine.
std::filesystem::path NativePath(const QString& argument);
// The text of a path for messages, in UTF-8.
std::string ShownPath(const std::filesystem::path& path);

// A bank path (Windows form, bank bytes) as a path relative to the data root, in UTF-8 for
// the terminal: "QuestionSet/AirLaw/Level/Level0.txt".
std::string ShownBankPath(const std::string& windowsPath);

// "1 area", "3 areas".
std::string Count(std::size_t count, const std::string& singular, const std::string& plural);

// What a reading failure says, without the path it names.
std::string Reason(const BankError& error);
// "QuestionSet/AirLaw/Ques/Question0.txt: file not found", in UTF-8.
std::string FailureLine(const BankError& error);

} // namespace corvane::tool
