#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// The walk-through of docs/authoring.md from an empty folder to a sitting, run as it stands: its
// files are written as the page gives them, its commands run in order in a folder of their own,
// and each prints exactly what the page shows beneath it. A change of the tool's output or of
// the composer that makes the page untrue fails here.
constexpr const char* kSection = "## A first bank from scratch";

struct Block {
    std::string info;               // the word after the opening fence
    std::vector<std::string> lines; // between the fences
};

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The fenced blocks of the section, in page order.
std::vector<Block> SectionBlocks(const std::vector<std::string>& page) {
    std::vector<Block> blocks;
    bool inSection = false;
    Block* open = nullptr;
    for (const std::string& line : page) {
        if (open == nullptr && line.starts_with("## ")) {
            inSection = line == kSection;
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (line.starts_with("```")) {
            if (open == nullptr) {
                open = &blocks.emplace_back(Block{line.substr(3), {}});
            } else {
                open = nullptr;
            }
        } else if (open != nullptr) {
            open->lines.push_back(line);
        }
    }
    return blocks;
}

// The file a block gives whole, named on its first line: "# mybank/bank.yaml" in YAML,
// "<!-- mybank/figures/x.svg -->" in XML. Empty for any other block.
std::string NamedFile(const Block& block) {
    if (block.lines.empty()) {
        return {};
    }
    const std::string& first = block.lines.front();
    if (block.info == "yaml" && first.starts_with("# mybank/")) {
        return first.substr(2);
    }
    if (block.info == "xml" && first.starts_with("<!-- mybank/") && first.ends_with(" -->")) {
        return first.substr(5, first.size() - 9);
    }
    return {};
}

// A command line split into words as a shell would split these: blanks, and double quotes
// around a word with blanks.
std::vector<std::string> Words(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool any = false;
    for (const char c : command) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) {
                words.push_back(word);
            }
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) {
        words.push_back(word);
    }
    return words;
}

struct Ran {
    int exitCode = -1;
    std::string output; // standard output, then standard error
};

Ran RunBankTool(const std::vector<std::string>& words, const fs::path& folder) {
    QStringList arguments;
    for (std::size_t i = 1; i < words.size(); ++i) {
        arguments << QString::fromStdString(words[i]);
    }
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    process.start(QStringLiteral(CORVANE_BANK_EXE), arguments);
    if (!process.waitForFinished(60000)) {
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString() +
                process.readAllStandardError().toStdString()};
}

TEST(AuthoringWalkthrough, BuildsChecksAndComposesExactlyAsThePageShows) {
    const std::vector<Block> blocks = SectionBlocks(Lines(fs::path(CORVANE_DOCS) / "authoring.md"));
    ASSERT_FALSE(blocks.empty()) << "no section \"" << kSection << "\" with blocks";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path folder = dir.path().toStdString();

    std::vector<std::string> written;
    std::vector<std::string> tools;      // the bank tool's commands run
    std::vector<std::string> lastRun;    // the words of the last corvane-bank build
    std::vector<std::string> sitting;    // the words that start the program
    std::map<std::string, int> lastExit; // exit code of the last run of each tool command
    for (const Block& block : blocks) {
        if (const std::string file = NamedFile(block); !file.empty()) {
            fs::create_directories((folder / file).parent_path());
            std::ofstream out(folder / file, std::ios::binary);
            for (const std::string& line : block.lines) {
                out << line << "\n";
            }
            written.push_back(file);
            continue;
        }
        ASSERT_EQ(block.info, "console")
            << "a block of the walk-through is neither a named file nor commands: "
            << (block.lines.empty() ? "" : block.lines.front());
        // Each "$ " line is a command, the lines up to the next one what it prints.
        std::vector<std::pair<std::string, std::string>> commands;
        for (const std::string& line : block.lines) {
            if (line.starts_with("$ ")) {
                commands.emplace_back(line.substr(2), "");
            } else {
                ASSERT_FALSE(commands.empty()) << "output before a command: " << line;
                commands.back().second += line + "\n";
            }
        }
        for (const auto& [command, shown] : commands) {
            const std::vector<std::string> words = Words(command);
            ASSERT_FALSE(words.empty());
            if (words[0] == "mkdir") {
                ASSERT_GE(words.size(), 3u);
                ASSERT_EQ(words[1], "-p");
                for (std::size_t i = 2; i < words.size(); ++i) {
                    fs::create_directories(folder / words[i]);
                }
                EXPECT_EQ(shown, "") << command;
            } else if (words[0] == "corvane-bank") {
                ASSERT_GE(words.size(), 2u) << command;
                const Ran ran = RunBankTool(words, folder);
                EXPECT_EQ(ran.output, shown) << "$ " << command;
                tools.push_back(words[1]);
                lastExit[words[1]] = ran.exitCode;
                if (words[1] == "build") {
                    lastRun = words;
                }
            } else if (words[0] == "corvane") {
                sitting = words; // the program's windows: not run here
                EXPECT_EQ(shown, "") << command;
            } else {
                FAIL() << "the walk-through runs a command this test does not know: " << command;
            }
        }
    }

    // From nothing: a bank, a question set and a figure, built, checked without a problem and
    // composed every time; then the program started on what was built.
    const auto wrote = [&written](const std::string& prefix) {
        return std::any_of(written.begin(), written.end(),
                           [&prefix](const std::string& file) { return file.starts_with(prefix); });
    };
    EXPECT_TRUE(wrote("mybank/bank.yaml"));
    EXPECT_TRUE(wrote("mybank/sets/"));
    EXPECT_TRUE(wrote("mybank/figures/"));
    EXPECT_EQ(lastExit["build"], 0);
    EXPECT_EQ(lastExit["check"], 0);
    EXPECT_EQ(lastExit["compose"], 0);
    EXPECT_TRUE(lastExit.contains("check") && lastExit.contains("compose"));
    ASSERT_EQ(lastRun.size(), 4u);
    EXPECT_EQ(sitting, (std::vector<std::string>{"corvane", "--data-root", lastRun[3]}));
}

} // namespace
} // namespace corvane::test
