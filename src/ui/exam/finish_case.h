#pragma once

namespace corvane {

// The two questions Finish may ask before the paper is marked. One window class,
// FinishConfirmation, asks either, from the layout table of its case; the session keeps one
// window of each case, FinishWithTimeLeft and FinishWithTags (finish_confirmation.h).
enum class FinishCase {
    TimeLeft, // time is left: "Get Result" or back to the paper
    Tagged,   // questions are tagged: "Cancel all Tags" or back to the paper
};

template <FinishCase Case> class FinishConfirmationOf;
using FinishWithTimeLeft = FinishConfirmationOf<FinishCase::TimeLeft>;
using FinishWithTags = FinishConfirmationOf<FinishCase::Tagged>;

} // namespace corvane
