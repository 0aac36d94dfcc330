#pragma once

#include "tests/tools/tool_fixture.h"
#include "tools/corvane-bank/exchange/import_mapping.h"

#include <QStringList>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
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

// Files that a text of an imported file names but that must never be opened: a style sheet and
// a picture beside the input, and a named pipe (opening it for reading would block). The
// files' access times are set two days back, so that reading one moves its access time (with
// the usual relatime mounts too).
class AccessTraps {
public:
    explicit AccessTraps(const std::filesystem::path& folder)
        : sheet_(folder / "trap.css"), picture_(folder / "trap.png"), pipe_(folder / "trap.pipe") {
        for (const auto& file : {sheet_, picture_}) {
            std::ofstream(file, std::ios::binary) << "p { color: red }\n";
            SetAccessTime(file, aged_);
        }
        EXPECT_EQ(::mkfifo(pipe_.c_str(), 0600), 0);
    }

    const std::filesystem::path& sheet() const { return sheet_; }
    const std::filesystem::path& picture() const { return picture_; }
    const std::filesystem::path& pipe() const { return pipe_; }

    // Whether this file system shows a read in the access time: a file aged like the traps is
    // read once.
    static bool ReadsShow(const std::filesystem::path& folder) {
        const std::filesystem::path control = folder / "control";
        std::ofstream(control, std::ios::binary) << "x";
        const time_t aged = ::time(nullptr) - 2 * kDay;
        SetAccessTime(control, aged);
        std::ifstream(control, std::ios::binary).get();
        return AccessTime(control) != aged;
    }

    // Whether a trap was read since it was set.
    bool Read() const { return AccessTime(sheet_) != aged_ || AccessTime(picture_) != aged_; }

private:
    static constexpr time_t kDay = 24 * 3600;

    static time_t AccessTime(const std::filesystem::path& file) {
        struct stat status {};
        EXPECT_EQ(::stat(file.c_str(), &status), 0);
        return status.st_atim.tv_sec;
    }

    // The file's modification time a day before its access time.
    static void SetAccessTime(const std::filesystem::path& file, time_t accessed) {
        const timespec times[2] = {{accessed, 0}, {accessed - kDay, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }

    std::filesystem::path sheet_;
    std::filesystem::path picture_;
    std::filesystem::path pipe_;
    time_t aged_ = ::time(nullptr) - 2 * kDay;
};

// Why the question cannot become a bank question; empty when it can.
inline std::string RefusalReason(const tool::ExchangeQuestion& question,
                                 const tool::ImportChoices& choices = {}) {
    const auto mapped = tool::MapQuestion(question, choices);
    return std::holds_alternative<tool::Refusal>(mapped) ? std::get<tool::Refusal>(mapped).reason
                                                         : "";
}

// The texts of a bank question: its question, answers a to d and comment.
inline std::vector<std::string> QuestionTexts(const tool::SourceQuestion& question) {
    return {question.texts.question, question.texts.answerA, question.texts.answerB,
            question.texts.answerC,  question.texts.answerD, question.refs.comments};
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
