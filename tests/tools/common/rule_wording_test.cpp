/*
 * Checks the wording helpers that name the bank's levels, answer letters, ranges and ordinals in
 * messages.
 */
#include "tools/corvane-bank/common/rule_wording.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

TEST(RuleWording, NamesTheBanksLevelsLettersAndRanges) {
    EXPECT_EQ(LevelChoices(), "High, Medium or Low");
    EXPECT_EQ(AnswerLetterChoices(), "a, b, c, d");
    EXPECT_EQ(Range(1, 5), "1 to 5");
}

// The suffix follows the last two digits: 112 ends in 12 and takes th, while 101 ends in 01 and
// takes st.
TEST(RuleWording, OrdinalsTakeTheSuffixOfTheirLastDigitsTeensTakeTh) {
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},
        {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {101, "101st"},
        {111, "111th"}, {112, "112th"}, {501, "501st"}, {512, "512th"}, {1000, "1000th"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Ordinal(number), text);
    }
}

} // namespace
} // namespace corvane::test
