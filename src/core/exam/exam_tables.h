#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace corvane {

inline constexpr std::size_t kPaperCapacity = 101;       // paper tables: positions 0..100
inline constexpr std::size_t kTextCapacity = 1501;       // text tables: 0..1500
inline constexpr std::size_t kShownLetterCapacity = 501; // ShownCorrectLetter: 0..500
inline constexpr std::size_t kTagCapacity = 76;          // TagState: 0..75
inline constexpr std::size_t kNumberBoxCount = 96;       // question-number boxes: 0..95
inline constexpr int kMaxPaperQuestions = 75;            // numbered boxes and tags end here

inline constexpr int16_t kTagged = 9;
inline constexpr int16_t kUntagged = 8;

// One paper being sat, indexed by 0-based paper position. The paper ends at the first empty
// QuestionLevel (composer side) or QuestionText (text side).
struct ExamTables {
    std::array<std::string, kPaperCapacity> QuestionLevel{};
    std::array<std::string, kPaperCapacity> QuestionPoints{};
    std::array<int16_t, kPaperCapacity> QuestionBankNo{};
    std::array<std::string, kPaperCapacity> QuestionSetName{};

    std::array<std::string, kTextCapacity> QuestionText{};
    std::array<std::string, kTextCapacity> AnswerTextA{};
    std::array<std::string, kTextCapacity> AnswerTextB{};
    std::array<std::string, kTextCapacity> AnswerTextC{};
    std::array<std::string, kTextCapacity> AnswerTextD{};
    std::array<std::string, kTextCapacity> CorrectLetter{};

    std::array<std::string, kShownLetterCapacity> ShownCorrectLetter{};

    std::array<std::string, kPaperCapacity> CandidateAnswer{};
    std::array<int16_t, kTagCapacity> TagState{};

    int16_t CurrentQuestion = 0;
    int16_t LastShownQuestion = 0;
    int32_t TotalPoints = 0;
    int32_t WorkAreaWidth = 0;
    int16_t TestStarted = 0;
    int16_t StartFlashOn = 0;

    // The countdown of the running examination.
    double ElapsedMinutes = 0;
    int16_t TimeOver = 0;
    int16_t WarningShown = 0;
};

// The number of questions of the paper: the positions before the first empty QuestionLevel.
inline int PaperLength(const ExamTables& exam) {
    int length = 0;
    while (length < static_cast<int>(kPaperCapacity) &&
           !exam.QuestionLevel[static_cast<std::size_t>(length)].empty()) {
        ++length;
    }
    return length;
}

} // namespace corvane
