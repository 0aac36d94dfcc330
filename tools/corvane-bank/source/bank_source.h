#pragma once

#include "authoring/bank_writer.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// The readable source of a bank, as authors write it:
//   bank.yaml          areas, their tests (label, percentages, duration, pass mark, links) and
//                      the disabled questions
//   sets/<name>.yaml   one question set: its questions with level, points, area, texts,
//                      correct letter, comment and figure names
//   figures/<name>.jpg, .jpeg, .png or .svg
//                      the figures, named without folder and extension
// Texts are UTF-8 there; everything below is already bank text (Windows-1252).
namespace corvane::tool {

struct SourceQuestion {
    int number = 0;
    QuestionSource texts;
    QuestionRefs refs;

    bool operator==(const SourceQuestion&) const = default;
};

struct SourceSet {
    std::string name;
    std::vector<SourceQuestion> questions; // by bank number

    bool operator==(const SourceSet&) const = default;
};

struct SourceTest {
    std::string name;
    TestDefinition definition;
    std::vector<QuestionLink> links; // resolved, in the order of the link file

    bool operator==(const SourceTest&) const = default;
};

struct SourceArea {
    std::string name;
    std::vector<SourceTest> tests;

    bool operator==(const SourceArea&) const = default;
};

struct BankSource {
    std::vector<SourceArea> areas;
    std::vector<SourceSet> sets; // by name
    std::vector<DisabledQuestion> disabled;
    std::map<std::string, std::filesystem::path> figures;  // figure name -> its file
    std::map<std::string, std::filesystem::path> setFiles; // set name -> the file that holds it
};

// Every mistake found in a source, one line each, such as
// "sets/AirLaw.yaml:12: set AirLaw, question 3, comment: a field cannot hold a double quote".
class SourceErrors : public std::runtime_error {
public:
    explicit SourceErrors(std::vector<std::string> lines);
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Reads and checks the whole source; throws SourceErrors listing every mistake.
BankSource ReadBankSource(const std::filesystem::path& folder);

} // namespace corvane::tool
