#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The rules a bank's files must meet for the program: the one place that spells them. The
// program's readers and composer, the bank tool's check and its source reader all use these.
namespace corvane {

// Levels: the first field of a question's Level file, compared exactly (case and blanks count).
enum class Level { High, Medium, Low };
inline constexpr std::array<Level, 3> kLevels = {Level::High, Level::Medium, Level::Low};

std::string_view LevelName(Level level);
// The level a text names exactly; nothing for any other text ("high", "Low ", "").
std::optional<Level> LevelNamed(std::string_view text);
// The name in lower case ("low"), as some messages and the bank source's keys write it.
std::string LowerCaseLevelName(Level level);

// The one of three things kept per level (a pool, a sum, a percentage) that belongs to level.
template <class Kept> Kept& OfLevel(Level level, Kept& high, Kept& medium, Kept& low) {
    return level == Level::High ? high : level == Level::Medium ? medium : low;
}

// Answers: the boxes a to d. A question has answers a to c and may have d; its Correct file
// holds exactly one of the letters.
inline constexpr std::array<std::string_view, 4> kAnswerLetters = {"a", "b", "c", "d"};
inline constexpr std::size_t kAnswerBoxCount = kAnswerLetters.size();
inline constexpr std::size_t kFewestAnswers = 3; // answer d empty: a three-answer question

// 0 to 3 for "a" to "d"; -1 for any other text.
int AnswerBoxIndex(std::string_view letter);
// "a" to "d" for boxes 0 to 3.
std::string_view AnswerLetter(std::size_t box);

// Points: the composer's overshoot correction takes out questions of 1, 2, ... 5 points, one
// step per whole number; other values stay on a paper whatever its excess.
inline constexpr int kFewestPoints = 1;
inline constexpr int kMostPoints = 5;
bool IsCorrectablePoints(double points);

// Bank numbers count a set's questions from 1 and are read as 16-bit numbers.
inline constexpr int kFirstBankNo = 1;
inline constexpr int kLastBankNo = std::numeric_limits<int16_t>::max();

// Limits of the tables the program reads a bank into.
inline constexpr std::size_t kCategoryCapacity = 201;   // areas of Primary.txt, tests of an area
inline constexpr std::size_t kLinkCapacity = 2001;      // records of a QuestionLink.txt
inline constexpr std::size_t kLinkLevelCapacity = 1501; // levels and points of the links
// The availability sums need an empty level behind the last link.
inline constexpr std::size_t kMostComposedLinks = kLinkLevelCapacity - 1;
inline constexpr std::size_t kPooledLinks = 501;       // only links 0..500 can enter a pool
inline constexpr std::size_t kDisabledCapacity = 1501; // records of Disabled.txt read
inline constexpr std::size_t kConsultedDisabled = 501; // disabled entries 0..500 are consulted
inline constexpr int kDisabledListEnd = 0;    // a disabled record of this bank number ends the list
inline constexpr int kFigureIndexFields = 11; // entries 0..10, listed as Fig.1 .. Fig.11

// Names read from the bank that become part of a path (areas, tests, sets, figures) each name
// one file or folder: not empty, and without "/", a backslash, ":", "..", NUL or another
// control character, any of which could lead out of the bank or cut a path short. A name that is
// not plain stands for a file that is not there.
bool IsPlainName(std::string_view name);

} // namespace corvane
