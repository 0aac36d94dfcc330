/*
 * Shared helpers for the exchange readers: they word where a question stands, choose which
 * answer's feedback a bank keeps, note the rest as dropped, and build the format error that
 * carries its line.
 */
#include "tools/corvane-bank/exchange/exchange_question.h"

#include <algorithm>

namespace corvane::tool {

std::string Described(const std::string& file, const ExchangePlace& place) {
    std::string text =
        file + ":" + std::to_string(place.line) + ": question " + std::to_string(place.number);
    if (!place.name.isEmpty()) {
        text += " (" + place.name.toStdString() + ")";
    }
    return text;
}

const ExchangeAnswer* CommentAnswer(const ExchangeQuestion& question) {
    // General feedback comes first: with it, no answer's feedback is kept.
    if (!question.feedback.isEmpty()) {
        return nullptr;
    }
    const ExchangeAnswer* right = nullptr;
    for (const ExchangeAnswer& answer : question.answers) {
        if (answer.credit == Credit::Right) {
            if (right != nullptr) {
                return nullptr; // no single right answer: the question is refused anyway
            }
            right = &answer;
        }
    }
    // A single right answer with empty feedback text also gives nullptr.
    return right != nullptr && !right->feedback.isEmpty() ? right : nullptr;
}

void NoteDroppedAnswerFeedback(ExchangeFile& file) {
    int questions = 0;
    for (const ExchangeQuestion& question : file.questions) {
        const ExchangeAnswer* kept = CommentAnswer(question);
        // hasFeedback is tested rather than the feedback text, since that text is read only for
        // the kept answer. Each question counts once: feedback on its right answer and on one
        // wrong answer adds 1.
        questions += std::any_of(question.answers.begin(), question.answers.end(),
                                 [&](const ExchangeAnswer& answer) {
                                     return answer.hasFeedback && &answer != kept;
                                 })
                         ? 1
                         : 0;
    }
    // Nothing is added when no answer's feedback is lost.
    if (questions > 0) {
        file.dropped.push_back("the feedback of single answers, given in " +
                               std::to_string(questions) + " question" +
                               (questions == 1 ? "" : "s"));
    }
}

ExchangeFormatError::ExchangeFormatError(int line, const std::string& message)
    : std::runtime_error(message), line_(line) {}

} // namespace corvane::tool
