#pragma once

#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The questions of a learning platform's exchange file (Moodle XML, GIFT, Aiken) as its reader
// finds them, before the bank's rules are applied: texts already plain, every answer with its
// credit, whatever the format says of the question's kind.
namespace corvane::tool {

// Where a question stands in its file, for messages: the line it begins on, its place among the
// file's questions (from 1) and its name or title when it has one.
struct ExchangePlace {
    int line = 0;
    int number = 0;
    QString name;
};

// "meteo.gift:12: question 3 (Holding pattern)".
std::string Described(const std::string& file, const ExchangePlace& place);

enum class Credit { Wrong, Right, Partial };

// A picture embedded in the file, as its bytes and the file name it was given there.
struct EmbeddedFile {
    QString name;
    std::string bytes;
};

struct ExchangeAnswer {
    QString text;
    Credit credit = Credit::Wrong;
    bool picture = false;     // the answer shows a picture (it comes along as a question figure)
    bool hasFeedback = false; // the answer has feedback of its own
    // That feedback as shown, with its pictures, where a bank can keep it (see CommentAnswer):
    // read for a right answer in a question without general feedback only.
    QString feedback;
    std::vector<EmbeddedFile> feedbackFigures;
    std::string feedbackRefusal; // why that feedback cannot come along, in words
};

struct ExchangeQuestion {
    ExchangePlace place;
    // Why the reader already refuses the question, in words ("a true/false question"); empty
    // when the bank's rules decide.
    std::string refusal;
    QString text;
    QString feedback; // the general feedback, for all answers alike
    std::vector<ExchangeAnswer> answers;
    std::optional<double> grade; // the question's default grade, where the format has one
    std::vector<QString> tags;
    bool hidden = false; // hidden in the platform: deleted there, but kept for attempts that use it
    std::vector<EmbeddedFile> figures;         // pictures the question and its answers show
    std::vector<EmbeddedFile> feedbackFigures; // pictures the general feedback shows
};

struct ExchangeFile {
    std::vector<ExchangeQuestion> questions;
    std::vector<QString> categories; // categories the file names, in file order, once each
    // What the file holds that a bank has no place for, one line each ("per-answer feedback
    // of 3 questions").
    std::vector<std::string> dropped;
};

// The answer whose own feedback becomes the background comment of a question that has no general
// feedback: its right answer, when that has feedback; nullptr for any other question.
const ExchangeAnswer* CommentAnswer(const ExchangeQuestion& question);

// Adds to file.dropped the line naming the questions whose answers have feedback that a bank
// does not keep (all but that of CommentAnswer), when there are any.
void NoteDroppedAnswerFeedback(ExchangeFile& file);

// A file that cannot be read as its format at all; nothing of it is imported.
class ExchangeFormatError : public std::runtime_error {
public:
    ExchangeFormatError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

} // namespace corvane::tool
