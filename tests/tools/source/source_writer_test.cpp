/*
 * Checks that a bank source written to a folder reads back the same. ReadBack writes the source
 * through a FileTransaction, commits it and reads the folder again. ExpectSameSource then compares
 * areas, sets question by question, disabled entries and figures. The first test uses the
 * workspace's fixture source, the second a set of texts with characters that YAML treats
 * specially, and the third rewrites one set file with an extra question inside an existing source.
 */
#include "tests/tools/tool_fixture.h"
#include "tools/corvane-bank/source/bank_source.h"
#include "tools/corvane-bank/source/source_writer.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using tool::BankSource;
using tool::ReadBankSource;
using tool::SourceQuestion;
using tool::SourceSet;

// A question's values one a line, so that a difference shows where it is.
std::string Described(const SourceQuestion& question) {
    const QuestionSource& t = question.texts;
    std::string lines = std::to_string(question.number);
    // Each text is put in brackets, so a leading or trailing blank or an empty text shows in a
    // difference.
    for (const std::string* text :
         {&t.level, &t.points, &t.question, &t.answerA, &t.answerB, &t.answerC, &t.answerD,
          &t.correct, &question.refs.area, &question.refs.comments}) {
        lines += "\n[" + *text + "]";
    }
    // One line per figure list, each name followed by a semicolon; an empty list gives an empty
    // line.
    for (const auto* names : {&question.refs.figures, &question.refs.answerFigures}) {
        lines += "\n";
        for (const std::string& name : *names) {
            lines += name + ";";
        }
    }
    return lines;
}

// Everything a source says, figures by name and file name.
void ExpectSameSource(const BankSource& read, const BankSource& written) {
    EXPECT_EQ(read.areas, written.areas);
    // The size assertions stop the test before the indexed loops below could run past the shorter
    // vector.
    ASSERT_EQ(read.sets.size(), written.sets.size());
    for (std::size_t s = 0; s < read.sets.size(); ++s) {
        EXPECT_EQ(read.sets[s].name, written.sets[s].name);
        ASSERT_EQ(read.sets[s].questions.size(), written.sets[s].questions.size());
        for (std::size_t q = 0; q < read.sets[s].questions.size(); ++q) {
            // Comparing the Described strings rather than the questions makes a failure print the
            // differing field on a line of its own.
            EXPECT_EQ(Described(read.sets[s].questions[q]),
                      Described(written.sets[s].questions[q]));
        }
    }
    EXPECT_EQ(read.disabled, written.disabled);
    ASSERT_EQ(read.figures.size(), written.figures.size());
    // Only the key and the file name are compared, because the two sources' figure files sit in
    // different folders.
    for (const auto& [name, file] : written.figures) {
        ASSERT_TRUE(read.figures.contains(name)) << name;
        EXPECT_EQ(read.figures.at(name).filename(), file.filename());
    }
}

BankSource ReadBack(const BankSource& bank, const fs::path& folder) {
    tool::FileTransaction transaction;
    tool::WriteBankSource(bank, folder, transaction);
    // The transaction is committed before the folder is read, so the read sees what the commit put
    // in place.
    transaction.Commit();
    try {
        return ReadBankSource(folder);
    } catch (const tool::SourceErrors& e) {
        ADD_FAILURE() << e.lines().front();
        return {};
    }
}

TEST(SourceWriter, TheFixtureSourceReadsBackTheSame) {
    ToolWorkspace workspace;
    const BankSource bank = ReadBankSource(workspace.source());
    ExpectSameSource(ReadBack(bank, workspace.Folder("written")), bank);
}

// Texts that a plain YAML value would change: every one must come back byte for byte.
TEST(SourceWriter, TextsComeBackByteForByte) {
    const std::vector<std::string> texts = {
        "plain",
        "two\nlines",
        "Windows\r\nline breaks",
        " leading blank",
        "trailing blank ",
        "line with trailing blank \nnext",
        "\n starts with a break",
        "ends with a break\n",
        "null",
        "~",
        "key: value # not a comment",
        "- a dash",
        "'single' and \"double\" quotes",
        "tab\there",
        "\x80 euro, \xE9 e acute, \x81 undefined, \x9D undefined too",
        "yes",
        "0x10",
        "[not, a, list]",
        "{not: a map}",
        "&anchor *alias !tag %directive @at `tick",
    };
    SourceSet set{"Tricky", {}};
    int number = 0;
    for (const std::string& text : texts) {
        SourceQuestion question;
        question.number = ++number;
        // The fields run level, points, question, answers a to d, correct; the text is both
        // question and answer a, and answer d is empty, which makes a three-answer question.
        question.texts = {"High", "3", text, text, "b", "c", "", "a"};
        // Fields of the reference files hold no double quote.
        std::string field = text;
        // For example "'single' and \"double\" quotes" becomes "'single' and  quotes".
        std::erase(field, '"');
        // The stripped text is both the area and the comment; both figure lists stay empty.
        question.refs = {field, field, {}, {}};
        set.questions.push_back(question);
    }
    BankSource bank;
    bank.sets.push_back(set);
    tool::SourceTest test{"Every", {"label", "40", "40", "20", "2", 75}, {}};
    for (int i = 1; i <= number; ++i) {
        // Each of the numbered questions gets a link of its own, in order.
        test.links.push_back({"Tricky", i});
    }
    // Whole set, part of it, the same question twice, the whole set again.
    test.links.push_back({"Tricky", 3});
    test.links.push_back({"Tricky", 3});
    bank.areas.push_back({"Area", {test}});
    // Question 2 of the set is marked disabled, so the disabled list is compared as well.
    bank.disabled.push_back({2, "Tricky"});

    ToolWorkspace workspace;
    // The workspace is used only for its temporary folder; its fixture source plays no part here.
    ExpectSameSource(ReadBack(bank, workspace.Folder("tricky")), bank);
}

TEST(SourceWriter, ASetFileIsReplacedWithMoreQuestions) {
    ToolWorkspace workspace;
    BankSource bank = ReadBankSource(workspace.source());
    // The assertion confirms that the last set read is Met before it is changed.
    SourceSet& met = bank.sets.back();
    ASSERT_EQ(met.name, "Met");
    SourceQuestion added = met.questions.back();
    // Met's last question in the fixture is number 1, so the copy becomes 11 and clashes with
    // neither 1 nor 3.
    added.number += 10;
    added.texts.question = "An added question";
    met.questions.push_back(added);
    tool::FileTransaction transaction;
    // Only Met's set file is rewritten, inside the existing source folder; the rest of the source
    // is left as it is.
    tool::WriteSetFile(workspace.source(), met, transaction);
    transaction.Commit();
    // The whole set read back, including the added question, must equal the changed set.
    EXPECT_EQ(ReadBankSource(workspace.source()).sets.back(), met);
}

} // namespace
} // namespace corvane::test
