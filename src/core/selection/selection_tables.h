#pragma once

#include "core/bank/bank_rules.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvane {

inline constexpr std::size_t kPoolCapacity = 501; // 0..500
inline constexpr std::size_t kPickCapacity = 101; // 0..100
static_assert(kPoolCapacity >= kPooledLinks, "every pooled link must fit its pool");

// What the test-selection dialog reads and remembers.
struct SelectionTables {
    std::array<std::string, kCategoryCapacity> AreaList{};
    std::array<std::string, kCategoryCapacity> TestList{};
    std::string SelectedArea;
};

// The test parameters, from the test's TestData.txt.
struct TestParameters {
    std::string TestLabel;
    std::string HighPercent;
    std::string MediumPercent;
    std::string LowPercent;
    std::string DurationCode;
    int16_t PassMark = 0;
    int16_t TestMinutes = 0;
    int16_t PointBudget = 0;
};

struct PoolEntry {
    std::string Level;
    std::string Points;
    std::string SetName;
    int16_t BankNo = 0;
};

struct QuestionPool {
    std::array<PoolEntry, kPoolCapacity> entries{};
    int count = 0;
};

// One level's draw: picks are pool indexes in draw order.
struct LevelDraw {
    std::array<int16_t, kPickCapacity> Picks{};
    double DrawnPoints = 0;
    double DrawnCount = 0;
    double Overshoot = 0;
    int16_t RepeatCount = 0;
};

// The composer's links, pools and working values.
struct ComposerTables {
    std::array<int16_t, kLinkCapacity> LinkUnused1{};
    std::array<std::string, kLinkCapacity> LinkSetName{};
    std::array<int16_t, kLinkCapacity> LinkBankNo{};
    std::array<int16_t, kLinkCapacity> LinkUnused2{};
    std::array<std::string, kLinkLevelCapacity> LinkLevel{};
    std::array<std::string, kLinkLevelCapacity> LinkPoints{};

    int16_t HighAvailable = 0;
    int16_t MediumAvailable = 0;
    int16_t LowAvailable = 0;

    std::array<int16_t, kDisabledCapacity> DisabledBankNo{};
    std::array<std::string, kDisabledCapacity> DisabledSetName{};

    QuestionPool HighPool;
    QuestionPool MediumPool;
    QuestionPool LowPool;

    double HighTarget = 0;
    double MediumTarget = 0;
    double LowTarget = 0;
    int16_t ShiftedPoints = 0;

    LevelDraw High;
    LevelDraw Medium;
    LevelDraw Low;

    int16_t LowFirstHalf = 0; // Int(Low drawn count / 2): Low picks laid out before High
    int16_t PaperEnd = 0;     // last occupied paper position during the correction
    double RemovedCount = 0;  // questions removed by the current correction step
};

// The pool of one level.
inline QuestionPool& PoolOf(ComposerTables& composer, Level level) {
    return OfLevel(level, composer.HighPool, composer.MediumPool, composer.LowPool);
}

inline const QuestionPool& PoolOf(const ComposerTables& composer, Level level) {
    return OfLevel(level, composer.HighPool, composer.MediumPool, composer.LowPool);
}

} // namespace corvane
