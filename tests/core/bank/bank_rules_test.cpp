/*
 * Checks the bank's small text and range rules. LevelNamed, LevelName and LowerCaseLevelName turn
 * levels into text and back. OfLevel picks one of three values kept per level. AnswerBoxIndex and
 * AnswerLetter map letters to answer boxes. IsCorrectablePoints bounds the points the overshoot
 * correction may take. IsPlainName vets names that become part of a path. Most checks are
 * parameterised gtest suites, one row per input, each named through test::CaseName, with nullopt,
 * -1 or false marking a refusal.
 */
#include "core/bank/bank_rules.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace corvane {
namespace {

// Level files are compared exactly: case, blanks and line breaks all count.
struct LevelCase {
    const char* name;
    const char* text;
    // std::nullopt where LevelNamed must refuse the text; a refusal must not fall back to some
    // default level.
    std::optional<Level> level;
};

class LevelRule : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelRule, NamesALevelOnlyExactly) {
    // The optional is compared whole, so a wrong level and a missing one both fail the row.
    EXPECT_EQ(LevelNamed(GetParam().text), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(BankRules, LevelRule,
                         ::testing::Values(LevelCase{"High", "High", Level::High},
                                           LevelCase{"Medium", "Medium", Level::Medium},
                                           LevelCase{"Low", "Low", Level::Low},
                                           LevelCase{"LowerCase", "high", std::nullopt},
                                           LevelCase{"UpperCase", "LOW", std::nullopt},
                                           LevelCase{"TrailingBlank", "High ", std::nullopt},
                                           LevelCase{"LeadingBlank", " Medium", std::nullopt},
                                           LevelCase{"LineBreak", "Low\r\n", std::nullopt},
                                           LevelCase{"Empty", "", std::nullopt}),
                         test::CaseName{});

TEST(BankRules, EveryLevelReadsBackFromItsNameButNotFromItsLowerCaseName) {
    const std::pair<Level, const char*> lowerCase[] = {
        {Level::High, "high"}, {Level::Medium, "medium"}, {Level::Low, "low"}};
    // Keeps the table in step with kLevels: a level added without a row here stops the test
    // instead of going unchecked.
    ASSERT_EQ(std::size(lowerCase), kLevels.size());
    for (const auto& [level, lower] : lowerCase) {
        // Each level's own name must read back as that level; the lower-case spelling is streamed
        // only to label a failing row.
        EXPECT_EQ(LevelNamed(LevelName(level)), level) << lower;
        EXPECT_EQ(LowerCaseLevelName(level), lower);
        // The lower-case name that LowerCaseLevelName gives is still refused by LevelNamed, which
        // keeps the exact-match rule.
        EXPECT_EQ(LevelNamed(lower), std::nullopt) << lower;
    }
}

TEST(BankRules, OfLevelPicksWhatIsKeptForTheLevel) {
    // All three start at 0, so their values cannot tell them apart; the test compares addresses,
    // which only passes if OfLevel returns a reference to the argument it chose.
    int high = 0;
    int medium = 0;
    int low = 0;
    const std::pair<Level, const int*> kept[] = {
        {Level::High, &high}, {Level::Medium, &medium}, {Level::Low, &low}};
    for (const auto& [level, expected] : kept) {
        EXPECT_EQ(&OfLevel(level, high, medium, low), expected) << LevelName(level);
    }
}

// A Correct file holds exactly one of the letters a to d.
struct LetterCase {
    const char* name;
    const char* text;
    // Zero-based box index, or -1 where AnswerBoxIndex must refuse the text.
    int box;
};

class AnswerLetterRule : public ::testing::TestWithParam<LetterCase> {};

TEST_P(AnswerLetterRule, GivesTheBoxOfAnExactLetter) {
    const LetterCase& c = GetParam();
    EXPECT_EQ(AnswerBoxIndex(c.text), c.box);
    // Only a box that was found is turned back into its letter, since -1 has no letter; for
    // example "b" gives box 1 and box 1 gives "b".
    if (c.box >= 0) {
        EXPECT_EQ(AnswerLetter(static_cast<std::size_t>(c.box)), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BankRules, AnswerLetterRule,
    ::testing::Values(LetterCase{"A", "a", 0}, LetterCase{"B", "b", 1}, LetterCase{"C", "c", 2},
                      LetterCase{"D", "d", 3}, LetterCase{"UpperCase", "B", -1},
                      LetterCase{"PastD", "e", -1}, LetterCase{"TwoLetters", "ab", -1},
                      LetterCase{"LineBreak", "b\r\n", -1}, LetterCase{"Empty", "", -1}),
    test::CaseName{});

TEST(BankRules, AThreeAnswerQuestionLacksOnlyTheLastBox) {
    // The fewest answers is one short of the box count, so such a question lacks only the last
    // box. AnswerLetter(kFewestAnswers) is that last box's letter, and it must still read back to
    // its index. With the four boxes a to d seen above, that is box 3, "d".
    EXPECT_EQ(kFewestAnswers + 1, kAnswerBoxCount);
    EXPECT_EQ(AnswerBoxIndex(AnswerLetter(kFewestAnswers)), static_cast<int>(kFewestAnswers));
}

// Points the overshoot correction can take out: whole numbers within the range.
struct PointsCase {
    const char* name;
    // A double, so values that are not whole, such as 2.5, can be offered.
    double points;
    bool correctable;
};

class PointsRule : public ::testing::TestWithParam<PointsCase> {};

TEST_P(PointsRule, TakesWholeNumbersWithinTheRange) {
    EXPECT_EQ(IsCorrectablePoints(GetParam().points), GetParam().correctable);
}

INSTANTIATE_TEST_SUITE_P(BankRules, PointsRule,
                         ::testing::Values(PointsCase{"Fewest", kFewestPoints, true},
                                           PointsCase{"Three", 3, true},
                                           PointsCase{"Most", kMostPoints, true},
                                           PointsCase{"BelowTheFewest", kFewestPoints - 1, false},
                                           PointsCase{"AboveTheMost", kMostPoints + 1, false},
                                           PointsCase{"Half", 2.5, false},
                                           PointsCase{"Negative", -1, false}),
                         test::CaseName{});

// Names read from the bank that become part of a path name one file or folder.
struct NameCase {
    const char* name;
    // A string_view, not const char*, so a row can hold an embedded NUL. The "Nul" text is built
    // with the sv literal; as a C string it would stop after "Air" and pass.
    std::string_view text;
    bool plain;
};

class PlainNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainNameRule, AcceptsOnlyANameThatStaysInItsFolder) {
    // Accepted rows show that blanks, single dots between characters and bytes above 127 are
    // allowed.
    EXPECT_EQ(IsPlainName(GetParam().text), GetParam().plain);
}

using std::string_view_literals::operator""sv;

// Refused rows cover the empty name, both slashes, a drive colon, "..", two dots anywhere inside a
// name, control characters and the delete byte. The split literal in the Windows1252 row stops the
// hex escape from swallowing the following 'c', which is itself a hex digit.
INSTANTIATE_TEST_SUITE_P(
    BankRules, PlainNameRule,
    ::testing::Values(NameCase{"Word", "AirLaw", true}, NameCase{"Blanks", "PPL Aeroplane ", true},
                      NameCase{"DotsApart", "Met.Office.2", true},
                      NameCase{"Windows1252",
                               "Fl\xE4"
                               "che \x96 Teil",
                               true},
                      NameCase{"Empty", "", false}, NameCase{"Slash", "a/b", false},
                      NameCase{"Backslash", "a\\b", false}, NameCase{"Colon", "C:x", false},
                      NameCase{"Parent", "..", false},
                      NameCase{"ClimbsOut", "../../etc/passwd", false},
                      NameCase{"TwoDotsInside", "a..b", false},
                      NameCase{"Nul", "Air\0/../x"sv, false}, NameCase{"Tab", "Air\tLaw", false},
                      NameCase{"LineBreak", "AirLaw\r\n", false},
                      NameCase{"Delete", "Air\x7FLaw", false}),
    test::CaseName{});

} // namespace
} // namespace corvane
