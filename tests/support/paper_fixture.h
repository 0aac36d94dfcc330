#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace corvane {
struct ExamTables;
}

namespace corvane::test {

// Seats a sat paper in the examination tables: one question per character of `answers`, set
// name "Set" + (position / 10) (so rows differ), bank number position + 1, one point each
// unless `points` says otherwise, the correct answer shown in box "a". The candidate's answer
// per character: 'r' right ("a"), 'w' wrong ("b"), '-' unanswered.
void SeatPaper(ExamTables& exam, std::string_view answers, std::string_view points = "1");

// A paper of count unanswered questions, seated as SeatPaper does, on the heap.
std::unique_ptr<ExamTables> UnansweredPaper(std::size_t count);

// "rrr...": n answers of one kind.
std::string Answers(int n, char kind);

} // namespace corvane::test
