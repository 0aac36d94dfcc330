/*
 * Tests ChooseDataRoot, which picks the bank folder from the --data-root option,
 * CORVANE_DATA_ROOT, ~/Corvane, the user's copy and the installed sample bank, in that order, or
 * gives a refusal text. Each choice case builds the five places with Make in a scratch tree and
 * fills a DataRootPlaces with their paths. It then checks the source, the root and the refusal;
 * Spelled puts the real paths into the refusal's place-holder words. The copy tests build a small
 * bank in SetUp and run CopyBank against a read-only source, old scratch folders, an existing
 * copy, a blocking file and a missing source, then look at what is left beside the copy.
 */
#include "core/bank/data_root_choice.h"
#include "core/bank/read_whole_file.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_bank.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// What stands at one of the places the start looks at: a bank's source is a folder with
// bank.yaml and sets/, built when a bank stands beside them.
enum class Given { Nothing, Folder, File, Source, BuiltSource };

// One row: what stands at each place, whether the option and variable name a path at all, and the
// source and refusal expected.
struct ChoiceCase {
    const char* name;
    Given option;       // Nothing: no --data-root
    Given environment;  // Nothing: CORVANE_DATA_ROOT unset
    Given usualRoot;    // ~/Corvane
    Given userCopy;     // <data folder>/sample-bank
    Given installed;    // the installed sample bank
    // Separates "not given" from "given but nothing there". The choice refuses the second outright
    // instead of passing on to later places.
    bool optionGiven;   // --data-root names a path, even one where nothing is
    bool variableGiven; // CORVANE_DATA_ROOT names a path, even one where nothing is
    DataRootSource source;
    const char* refusal; // with OPTION, VARIABLE, USUAL and INSTALLED standing for the paths
};

// One-letter aliases keep the case table in columns; BuiltSource is spelled out where it is used.
constexpr Given N = Given::Nothing;
constexpr Given D = Given::Folder;
constexpr Given F = Given::File;
constexpr Given S = Given::Source;

class DataRootChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
protected:
    // Parent folders are made even for Nothing, so a Nothing place is missing while its folder
    // exists. BuiltSource is a Source plus a TestSets/Categories/Primary.txt beside it, which the
    // last case shows is enough for the folder to be taken.
    void Make(const fs::path& path, Given given) {
        fs::create_directories(path.parent_path());
        if (given == Given::Folder) {
            fs::create_directory(path);
        } else if (given == Given::File) {
            // A temporary stream, written and closed by the end of the statement, so the file is
            // complete before the choice runs.
            std::ofstream(path) << "not a folder";
        } else if (given == Given::Source || given == Given::BuiltSource) {
            fs::create_directories(path / "sets");
            std::ofstream(path / "bank.yaml") << "areas: []\n";
            if (given == Given::BuiltSource) {
                fs::create_directories(path / "TestSets/Categories");
                std::ofstream(path / "TestSets/Categories/Primary.txt") << "\"Met\"\r\n";
            }
        }
    }

    // Replaces each place-holder word with its path. A place that was not given counts as an empty
    // path.
    std::string Spelled(std::string text, const DataRootPlaces& places) {
        const std::pair<std::string, fs::path> names[] = {
            {"OPTION", places.option.value_or(fs::path())},
            {"VARIABLE", places.environment.value_or(fs::path())},
            {"USUAL", places.usualRoot},
            {"INSTALLED", places.installedBank}};
        for (const auto& [name, path] : names) {
            for (auto at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + path.string().size())) {
                text.replace(at, name.size(), path.string());
            }
        }
        return text;
    }

    test::TempBank scratch; // only its fresh folder
    fs::path Under(const std::string& name) const { return scratch.root().native() / name; }
};

TEST_P(DataRootChoiceTest, TakesTheFirstPlaceInOrder) {
    const ChoiceCase& c = GetParam();
    DataRootPlaces places;
    // Every place lies under the scratch folder, so the test never touches the real home or
    // installed bank.
    places.usualRoot = Under("home/Corvane");
    places.userData = Under("home/.local/share/Corvane");
    places.installedBank = Under("usr/share/corvane/sample-bank");
    // The option path is set only when the row gives one. Make still runs at "given", but
    // ChooseDataRoot has no path pointing there.
    if (c.optionGiven) {
        places.option = Under("given");
    }
    if (c.variableGiven) {
        places.environment = Under("from-environment");
    }
    Make(Under("given"), c.option);
    Make(Under("from-environment"), c.environment);
    Make(places.usualRoot, c.usualRoot);
    Make(UserBankCopy(places.userData), c.userCopy);
    Make(places.installedBank, c.installed);

    const DataRootChoice choice = ChooseDataRoot(places);

    EXPECT_EQ(choice.source, c.source);
    EXPECT_EQ(choice.refusal, Spelled(c.refusal, places));
    // UserCopy and NewUserCopy both give the copy's path; NewUserCopy means it is not there yet. A
    // refusal gives an empty path.
    switch (c.source) {
    case DataRootSource::Option:
        EXPECT_EQ(choice.root, *places.option);
        break;
    case DataRootSource::Environment:
        EXPECT_EQ(choice.root, *places.environment);
        break;
    case DataRootSource::UsualRoot:
        EXPECT_EQ(choice.root, places.usualRoot);
        break;
    case DataRootSource::UserCopy:
    case DataRootSource::NewUserCopy:
        EXPECT_EQ(choice.root, Under("home/.local/share/Corvane/sample-bank"));
        break;
    case DataRootSource::Refused:
        EXPECT_EQ(choice.root, fs::path());
        break;
    }
    // Choosing makes nothing: the copy is the caller's next step.
    EXPECT_EQ(fs::exists(UserBankCopy(places.userData)), c.userCopy != Given::Nothing);
}

// Refusal texts, with OPTION, VARIABLE, USUAL and INSTALLED put in by Spelled before comparing.
constexpr const char* kOptionRefused = "the data root OPTION does not exist or is not a folder";
constexpr const char* kVariableRefused =
    "the data root VARIABLE (from CORVANE_DATA_ROOT) does not exist or is not a folder";
// A source refusal quotes the build command with the place's own path, so the user can run it as
// shown.
constexpr const char* kOptionIsASource =
    "the data root OPTION holds the source of a bank (bank.yaml and sets/), not a bank; build "
    "the bank with \"corvane-bank build OPTION BANK\" and name BANK with --data-root";
constexpr const char* kVariableIsASource =
    "the data root VARIABLE (from CORVANE_DATA_ROOT) holds the source of a bank (bank.yaml and "
    "sets/), not a bank; build the bank with \"corvane-bank build VARIABLE BANK\" and name BANK "
    "with --data-root";
constexpr const char* kUsualRootIsASource =
    "the data root USUAL holds the source of a bank (bank.yaml and sets/), not a bank; build the "
    "bank with \"corvane-bank build USUAL BANK\" and name BANK with --data-root";
constexpr const char* kNoBank = "no question bank: USUAL does not exist and no sample bank is "
                                "installed in INSTALLED; name one with --data-root DIR";

// "UsualRootThatIsAFileIsPassedOver" shows that ~/Corvane as a file is skipped, not refused,
// unlike a bad option or variable. "InstalledBankThatIsAFileIsRefused" gives the same text as
// having no bank at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataRootChoiceTest,
    ::testing::Values(
        // name, option, variable, ~/Corvane, copy, installed, option given, variable given
        ChoiceCase{"OptionBeforeEverything", D, D, D, D, D, true, true, DataRootSource::Option, ""},
        ChoiceCase{"MissingOptionIsRefusedWhateverElseThereIs", N, D, D, D, D, true, true,
                   DataRootSource::Refused, kOptionRefused},
        ChoiceCase{"OptionNamingAFileIsRefused", F, N, D, N, D, true, false,
                   DataRootSource::Refused, kOptionRefused},
        ChoiceCase{"VariableBeforeTheUsualRoot", N, D, D, D, D, false, true,
                   DataRootSource::Environment, ""},
        ChoiceCase{"MissingVariableIsRefusedWhateverElseThereIs", N, N, D, D, D, false, true,
                   DataRootSource::Refused, kVariableRefused},
        ChoiceCase{"UsualRootBeforeTheCopy", N, N, D, D, D, false, false, DataRootSource::UsualRoot,
                   ""},
        ChoiceCase{"UsualRootThatIsAFileIsPassedOver", N, N, F, N, D, false, false,
                   DataRootSource::NewUserCopy, ""},
        ChoiceCase{"FirstStartCopiesTheInstalledBank", N, N, N, N, D, false, false,
                   DataRootSource::NewUserCopy, ""},
        ChoiceCase{"LaterStartReusesTheCopy", N, N, N, D, D, false, false, DataRootSource::UserCopy,
                   ""},
        ChoiceCase{"CopyOutlivesTheInstalledBank", N, N, N, D, N, false, false,
                   DataRootSource::UserCopy, ""},
        ChoiceCase{"NothingToUseIsRefused", N, N, N, N, N, false, false, DataRootSource::Refused,
                   kNoBank},
        ChoiceCase{"InstalledBankThatIsAFileIsRefused", N, N, N, N, F, false, false,
                   DataRootSource::Refused, kNoBank},
        // A bank's source is no bank: the refusal says how to make one of it.
        ChoiceCase{"OptionHoldingASourceIsRefused", S, D, D, D, D, true, true,
                   DataRootSource::Refused, kOptionIsASource},
        ChoiceCase{"VariableHoldingASourceIsRefused", N, S, D, D, D, false, true,
                   DataRootSource::Refused, kVariableIsASource},
        ChoiceCase{"UsualRootHoldingASourceIsRefused", N, N, S, D, D, false, false,
                   DataRootSource::Refused, kUsualRootIsASource},
        ChoiceCase{"SourceWithItsBankBuiltBesideIsTaken", Given::BuiltSource, N, N, N, N, true,
                   false, DataRootSource::Option, ""}),
    test::CaseName{});

// A bank folder with nested folders and files, as `corvane-bank build` writes one.
class CopyBankTest : public ::testing::Test {
protected:
    // Writes in binary so the \r\n and the NUL byte land in the files exactly as given.
    void SetUp() override {
        for (const auto& [file, text] : files) {
            fs::create_directories((installed / file).parent_path());
            std::ofstream(installed / file, std::ios::binary) << text;
        }
    }

    // Every folder and file of the installed tree read-only, as a package installs it for a
    // user; undone for the fixture's clean-up.
    void MakeInstalledTreeReadOnly(bool readOnly) {
        // Folders also need the execute bits to be entered; files get read bits only.
        const auto readable =
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        const auto enterable =
            readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        // The root is put in by hand because recursive_directory_iterator does not list it. The
        // whole tree is listed before any mode changes.
        std::vector<fs::path> all{installed};
        for (const auto& entry : fs::recursive_directory_iterator(installed)) {
            all.push_back(entry.path());
        }
        for (const fs::path& path : all) {
            const auto mode = fs::is_directory(path) ? enterable : readable;
            // With readOnly false, owner_write is put back so TempBank's clean-up can delete the
            // tree.
            fs::permissions(path, readOnly ? mode : mode | fs::perms::owner_write);
        }
    }

    static std::string Read(const fs::path& path) {
        // The native path string is also the name any reading failure reports.
        return ReadWholeNativeFile(path, path.string());
    }

    void ExpectCompleteWritableCopy() {
        for (const auto& [file, text] : files) {
            EXPECT_EQ(Read(copy / file), text) << file;
            // Each copied file must be writable by its owner, although its source was read-only.
            const fs::perms mode = fs::status(copy / file).permissions();
            EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none) << file;
        }
        // History holds only an empty .keep file, yet the folder must still exist in the copy.
        EXPECT_TRUE(fs::is_directory(copy / "History"));
    }

    // The names in the folder of the copy: the copy, and any scratch folder left beside it.
    std::set<std::string> Beside() const {
        std::set<std::string> names;
        if (fs::exists(copy.parent_path())) {
            for (const auto& entry : fs::directory_iterator(copy.parent_path())) {
                names.insert(entry.path().filename().string());
            }
        }
        return names;
    }

    // A scratch folder as a copy interrupted hoursAgo left it.
    void LeaveScratch(const std::string& name, int hoursAgo) {
        const fs::path left = copy.parent_path() / name;
        fs::create_directories(left / "TestSets");
        std::ofstream(left / "TestSets/half-written") << "x";
        // The time is set after the file is written, because writing inside the folder would renew
        // its time.
        fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }

    test::TempBank scratch; // only its fresh folder
    const fs::path installed = scratch.root().native() / "usr/share/corvane/sample-bank";
    const fs::path copy = scratch.root().native() / "home/.local/share/Corvane/sample-bank";
    // Four bytes including a NUL need the length-taking constructor; .keep is empty on purpose.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"TestSets/Categories/Primary.txt", "PPL Aeroplane\r\n"},
        {"QuestionSet/AirLaw/1/Ques", std::string("\x01\x02\x00\xff", 4)},
        {"FigFiles/altimeter.jpg", "aaaa picture"},
        {"History/.keep", ""}};
};

TEST_F(CopyBankTest, ReadOnlyInstalledTreeGivesACompleteCopyTheUserCanWrite) {
    // Permissions are restored before the ASSERT, so a failing copy still leaves a tree the
    // clean-up can remove.
    MakeInstalledTreeReadOnly(true);
    const auto failure = CopyBank(installed, copy);
    MakeInstalledTreeReadOnly(false);
    ASSERT_EQ(failure, std::nullopt);
    ExpectCompleteWritableCopy();
    EXPECT_EQ(Beside(), std::set<std::string>{"sample-bank"});
}

// An interrupted copy's scratch folder is never taken for the bank; after a day it is removed,
// while a younger one may belong to a start that is copying still.
TEST_F(CopyBankTest, ScratchAnInterruptedCopyLeftIsRemovedADayLater) {
    // Both old sample-bank scratch folders go, with or without a suffix. The one-hour-old one
    // stays, and so does the other bank's scratch, however old.
    LeaveScratch("sample-bank.partial", 25);
    LeaveScratch("sample-bank.partial-00c0ffee00c0ffee", 48);
    LeaveScratch("sample-bank.partial-0123456789abcdef", 1);
    LeaveScratch("other.partial-0123456789abcdef", 48);
    ASSERT_EQ(CopyBank(installed, copy), std::nullopt);
    ExpectCompleteWritableCopy();
    // The half-written file is absent, so no scratch folder was taken for the bank.
    EXPECT_FALSE(fs::exists(copy / "TestSets/half-written"));
    EXPECT_EQ(Beside(), (std::set<std::string>{"other.partial-0123456789abcdef", "sample-bank",
                                               "sample-bank.partial-0123456789abcdef"}));
}

// Another start's copy came first: it is used as it is, and this start's own copy removed.
TEST_F(CopyBankTest, ACopyAlreadyInPlaceIsKeptAsItIs) {
    // Another start's copy, marked by a file of its own.
    fs::create_directories(copy / "TestSets");
    std::ofstream(copy / "TestSets/mine.txt") << "my own";
    ASSERT_EQ(CopyBank(installed, copy), std::nullopt);
    EXPECT_EQ(Read(copy / "TestSets/mine.txt"), "my own");
    // Nothing from the installed bank is merged into the copy that was already there.
    EXPECT_FALSE(fs::exists(copy / "TestSets/Categories"));
    EXPECT_EQ(Beside(), std::set<std::string>{"sample-bank"});
}

TEST_F(CopyBankTest, AFileWhereTheCopyGoesIsAFailure) {
    fs::create_directories(copy.parent_path());
    std::ofstream(copy) << "not a bank";
    const auto failure = CopyBank(installed, copy);
    ASSERT_TRUE(failure.has_value());
    // rfind from 0 returning 0 is a prefix test: the message must begin with this text, and the
    // reason after the colon may be anything.
    EXPECT_EQ(failure->rfind("cannot copy the sample bank " + installed.string() + " to " +
                                 copy.string() + ": ",
                             0),
              0u)
        << *failure;
    // The blocking file is left as it was, and no scratch folder stays beside it.
    EXPECT_EQ(Read(copy), "not a bank");
    EXPECT_EQ(Beside(), std::set<std::string>{"sample-bank"});
}

TEST_F(CopyBankTest, AMissingInstalledBankLeavesNothingBehind) {
    const auto failure = CopyBank(installed / "gone", copy);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("gone"), std::string::npos) << *failure;
    // No copy and no scratch folder are left beside where the copy would go.
    EXPECT_EQ(Beside(), std::set<std::string>{});
}

} // namespace
} // namespace corvane
