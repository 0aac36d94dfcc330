#pragma once

#include "tests/tools/tool_fixture.h"
#include "tools/corvane-bank/exchange/import_mapping.h"

#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace corvane::test {

// A file of the exchange formats' fixtures (tests/tools/exchange/fixtures).
inline std::filesystem::path ExchangeFixture(const std::string& name) {
    return std::filesystem::path(CORVANE_EXCHANGE_FIXTURES) / name;
}

// One format's fixture of 20 questions, one of which a bank cannot hold.
struct FormatCase {
    const char* format;
    const char* fixture;
    const char* refused; // the refusal line after the file's name
    QStringList options;
    int figures;
};

inline const FormatCase kFormats[] = {
    {"moodle-xml",
     "moodle_20.xml",
     ":363: question 7 (Night VFR): refused: a true/false question",
     {},
     1},
    {"gift",
     "meteorology_20.gift",
     ":54: question 8 (True or false): refused: a true/false question",
     {},
     0},
    {"aiken",
     "navigation_20.txt",
     ":33: question 6: refused: 5 answers, where a bank question has three or four",
     {QStringLiteral("--area"), QStringLiteral("Navigation"), QStringLiteral("--comment"),
      QStringLiteral("See the navigation manual.")},
     0},
};

// corvane-bank import of the format's fixture into set of source, with the case's options
// and more.
inline ToolRun Import(const FormatCase& c, const std::filesystem::path& source, const QString& set,
                      const QStringList& more = {}) {
    return RunTool(QStringList{QStringLiteral("import"), QString::fromLatin1(c.format),
                               Arg(ExchangeFixture(c.fixture)), Arg(source),
                               QStringLiteral("--set"), set} +
                   c.options + more);
}

// Why the question cannot become a bank question; empty when it can.
inline std::string RefusalReason(const tool::ExchangeQuestion& question,
                                 const tool::ImportChoices& choices = {}) {
    const auto mapped = tool::MapQuestion(question, choices);
    return std::holds_alternative<tool::Refusal>(mapped) ? std::get<tool::Refusal>(mapped).reason
                                                         : "";
}

// The bank question the question becomes; the test fails when it is refused.
inline tool::SourceQuestion Mapped(const tool::ExchangeQuestion& question,
                                   const tool::ImportChoices& choices = {}) {
    const auto mapped = tool::MapQuestion(question, choices);
    EXPECT_TRUE(std::holds_alternative<tool::ImportedQuestion>(mapped))
        << RefusalReason(question, choices);
    return std::holds_alternative<tool::ImportedQuestion>(mapped)
               ? std::get<tool::ImportedQuestion>(mapped).question
               : tool::SourceQuestion{};
}

} // namespace corvane::test
