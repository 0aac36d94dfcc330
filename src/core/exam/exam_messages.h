/*
 * Holds the fixed texts the exam window shows when it refuses a click or asks for confirmation.
 * They are string_view constants, so they need no allocation. Leading and trailing blanks belong
 * to the texts and must stay.
 */
#pragma once

#include <string_view>

// The fixed texts of the exam window's refusals and confirmations, blanks included.
namespace corvane::exam_messages {

inline constexpr std::string_view kPleaseStart = "Please click 'Start' to proceed.";
inline constexpr std::string_view kAlreadyStarted = "The exam has already started ";
inline constexpr std::string_view kStartBeforeFinish =
    " Click Start and answer questions before clicking Finish.";
inline constexpr std::string_view kTimeOver =
    "Your alotted time is ended, please press 'Finish' to see your result";
inline constexpr std::string_view kTaggedQuestions =
    "There is one or more 'tagged' questions still in the list. To continue with the test, "
    "click 'Revert to Test'. To remove all tags, click 'Cancel all Tags'.";

} // namespace corvane::exam_messages
