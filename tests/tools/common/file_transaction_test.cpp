// The FileTransaction on its own: what is in place before and after a commit, what a
// transaction without a commit leaves, and a commit that fails half-way.
#include "tests/support/bank_snapshot.h"
#include "tests/tools/tool_fixture.h"
#include "tools/corvane-bank/common/file_transaction.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using tool::FileTransaction;
using tool::WriteError;

// What a snapshot of root shows without the hidden files and folders a transaction writes.
BankSnapshot Unhidden(const fs::path& root) {
    BankSnapshot shown = SnapshotOf(root);
    std::erase_if(shown, [](const auto& entry) {
        return entry.first.starts_with(".") || entry.first.find("/.") != std::string::npos;
    });
    return shown;
}

class FileTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Put("sets/AirLaw.yaml", "old set");
        Put("bank/TestSets/Primary.txt", "old list");
        Put("bank/QuestionSet/Old/Question0.txt", "old question");
        Put("bank/History/Disabled.txt", "old disabled");
        Put("notes.txt", "the author's own");
        before = SnapshotOf(root());
    }

    fs::path root() const { return fs::path(dir.path().toStdString()); }

    void Put(const std::string& relative, const std::string& bytes) const {
        fs::create_directories((root() / relative).parent_path());
        std::ofstream(root() / relative, std::ios::binary) << bytes;
    }

    QTemporaryDir dir;
    BankSnapshot before;
};

TEST_F(FileTransactionTest, NothingIsInPlaceBeforeTheCommitAndEverythingAfter) {
    fs::permissions(root() / "sets/AirLaw.yaml",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    FileTransaction transaction;
    transaction.Write(root() / "sets/AirLaw.yaml", "new set");
    transaction.Write(root() / "figures/deep/chart.png", "new figure");
    transaction.ReplaceFolder(root() / "bank/TestSets");
    transaction.ReplaceFolder(root() / "bank/QuestionSet");
    transaction.ReplaceFolder(root() / "bank/History"); // nothing written: removed
    transaction.Write(root() / "bank/TestSets/Primary.txt", "new list");
    transaction.Write(root() / "bank/QuestionSet/New/Question0.txt", "new question");
    transaction.Write(root() / "figures/deep/chart.png", "the figure written again");

    // Only the hidden files and folders beside their places, and the folders made for them, are
    // new so far.
    auto staged = Unhidden(root());
    staged.erase("figures/");
    staged.erase("figures/deep/");
    EXPECT_EQ(staged, before);

    transaction.Commit();
    const BankSnapshot expected = {
        {"bank/", ""},
        {"bank/QuestionSet/", ""},
        {"bank/QuestionSet/New/", ""},
        {"bank/QuestionSet/New/Question0.txt", "new question"},
        {"bank/TestSets/", ""},
        {"bank/TestSets/Primary.txt", "new list"},
        {"figures/", ""},
        {"figures/deep/", ""},
        {"figures/deep/chart.png", "the figure written again"},
        {"notes.txt", "the author's own"},
        {"sets/", ""},
        {"sets/AirLaw.yaml", "new set"},
    };
    EXPECT_EQ(SnapshotOf(root()), expected);
    EXPECT_EQ(fs::status(root() / "sets/AirLaw.yaml").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileTransactionTest, WithoutACommitEverythingWrittenAndEveryFolderMadeIsRemoved) {
    {
        FileTransaction transaction;
        transaction.Write(root() / "sets/AirLaw.yaml", "new set");
        transaction.Write(root() / "new/figures/chart.png", "new figure");
        transaction.ReplaceFolder(root() / "bank/TestSets");
        transaction.Write(root() / "bank/TestSets/Primary.txt", "new list");
        transaction.ReplaceFolder(root() / "fresh/bank/FigFiles");
        transaction.Write(root() / "fresh/bank/FigFiles/wind.jpg", "new figure");
    }
    EXPECT_EQ(SnapshotOf(root()), before);
}

// The third file cannot take its place (a folder holds it): the two before it go back, the
// replaced folder comes back whole, and the message names the file with the system's reason.
TEST_F(FileTransactionTest, ACommitThatFailsHalfWayPutsBackWhatItHadPutInPlace) {
    Put("taken/by/a/folder.txt", "in the way");
    before = SnapshotOf(root());
    {
        FileTransaction transaction;
        transaction.Write(root() / "sets/AirLaw.yaml", "new set");
        transaction.Write(root() / "sets/Met.yaml", "a new file");
        transaction.ReplaceFolder(root() / "bank/QuestionSet");
        transaction.Write(root() / "bank/QuestionSet/New/Question0.txt", "new question");
        transaction.Write(root() / "taken/by", "a file where a folder is");
        try {
            transaction.Commit();
            ADD_FAILURE() << "the commit went through";
        } catch (const WriteError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "cannot write " + (root() / "taken/by").string() + ": Is a directory");
        }
        EXPECT_EQ(Unhidden(root()), before);
        EXPECT_NE(SnapshotOf(root()), before) << "the written files wait beside their places";
    }
    EXPECT_EQ(SnapshotOf(root()), before);
}

// A new source folder goes into the place of an empty one, never over one that holds a file.
TEST_F(FileTransactionTest, AFolderThatMustBeEmptyIsOnlyReplacedWhileItIs) {
    fs::create_directory(root() / "empty");
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled meanwhile" : "empty");
        FileTransaction transaction;
        transaction.ReplaceFolder(root() / "empty", FileTransaction::OldFolder::MustBeEmpty);
        transaction.Write(root() / "empty/bank.yaml", "areas:");
        if (filled) {
            Put("empty/mine.txt", "mine");
            EXPECT_THROW(transaction.Commit(), WriteError);
            EXPECT_EQ(SnapshotOf(root() / "empty"), (BankSnapshot{{"mine.txt", "mine"}}));
            fs::remove(root() / "empty/mine.txt");
        } else {
            transaction.Commit();
            EXPECT_EQ(SnapshotOf(root() / "empty"), (BankSnapshot{{"bank.yaml", "areas:"}}));
        }
    }
}

TEST_F(FileTransactionTest, AFileReachedThroughALinkIsReplacedWhereItIsAndTheLinkStays) {
    fs::create_symlink("sets/AirLaw.yaml", root() / "linked.yaml");
    FileTransaction transaction;
    transaction.Write(root() / "linked.yaml", "through the link");
    transaction.Commit();
    EXPECT_TRUE(fs::is_symlink(root() / "linked.yaml"));
    EXPECT_EQ(Bytes(root() / "sets/AirLaw.yaml"), "through the link");
}

} // namespace
} // namespace corvane::test
