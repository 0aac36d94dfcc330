#pragma once

#include "tools/corvane-bank/exchange/exchange_question.h"
#include "tools/corvane-bank/source/bank_source.h"

#include <variant>

// What a question of an exchange file becomes in a bank source, and why one is refused.
namespace corvane::tool {

// The longest question, answer, area or comment text imported, in bank characters: far more
// than the exam and review windows show without scrolling, and a guard against a file whose
// "text" is something else.
inline constexpr qsizetype kMostImportedTextLength = 8000;

// What the command line gives for what a file does not say.
struct ImportChoices {
    std::string level = std::string(LevelName(Level::Medium)); // without a tag naming a level
    int points = 1;  // without a default grade that is a whole number of points
    QString area;    // without a name or title
    QString comment; // without general feedback or feedback of the right answer
};

// A question as the source will hold it (its number not yet given) and the pictures that become
// its figures and answer figures (shown in the review).
struct ImportedQuestion {
    ExchangePlace place;
    SourceQuestion question;
    std::vector<EmbeddedFile> figures;
    std::vector<EmbeddedFile> answerFigures;
    // What was mended on the way in, one line each ("default grade \"3.5\" is not a whole number
    // from 1 to 5; imported with 1 point (--points)").
    std::vector<std::string> notes;
};

struct Refusal {
    ExchangePlace place;
    std::string reason;
};

// "meteo.gift:12: question 3 (Holding pattern): refused: a true/false question".
std::string RefusalLine(const std::string& file, const Refusal& refusal);

std::variant<ImportedQuestion, Refusal> MapQuestion(const ExchangeQuestion& question,
                                                    const ImportChoices& choices);

} // namespace corvane::tool
