/*
 * Turns one question read from an exchange file into a bank source question, or into a refusal
 * with one reason. Map checks in a fixed order: the reader's own refusal, the answer count, the
 * credit, then each text, the area, the comment and the picture counts. It throws Refused at the
 * first failure, so a question carries only the first reason found, and MapQuestion pairs that
 * reason with the question's place. Values the file does not give come from ImportChoices, and
 * each value mended on the way leaves a line in ImportedQuestion::notes.
 */
#include "tools/corvane-bank/exchange/import_mapping.h"

#include "core/bank/bank_rules.h"
#include "core/bank/code_page.h"
#include "tools/corvane-bank/source/source_validation.h"

#include <array>
#include <cmath>

namespace corvane::tool {

namespace {

// Refuses a question with the first reason found.
struct Refused {
    std::string reason;
};

// A text as bank text.
std::string BankText(const QString& text, const std::string& what) {
    // The limit is measured as QString::size() of the text before conversion, so an over-long text
    // is refused without being converted.
    if (text.size() > kMostImportedTextLength) {
        throw Refused{what + " is " + std::to_string(text.size()) + " characters long, more than " +
                      std::to_string(kMostImportedTextLength)};
    }
    // A non-empty problem from the code-page conversion refuses the question, naming the text and
    // the problem.
    BankTextConversion converted = Utf8ToBankText(text.toStdString());
    if (!converted.problem.empty()) {
        throw Refused{what + ": " + converted.problem + ", the bank's code page"};
    }
    return converted.text;
}

// A text that the bank keeps as the field of a file (Area.txt, Comments.txt), where a double
// quote would end a quoted field.
std::string FieldText(const QString& text, const std::string& what, const std::string& file) {
    std::string field = BankText(text, what);
    // The quote test runs on the converted text, so it sees exactly what would be written into the
    // file.
    if (field.find('"') != std::string::npos) {
        throw Refused{what + " holds a double quote, which the bank's " + file + " cannot hold"};
    }
    return field;
}

// Tags are tried in order, and each tag against every level; the first tag equal to some level's
// LowerCaseLevelName, in any letter case, decides, and the level comes back as LevelName spells
// it.
std::string LevelOf(const ExchangeQuestion& question, const ImportChoices& choices) {
    for (const QString& tag : question.tags) {
        for (const Level level : kLevels) {
            if (tag.compare(QString::fromStdString(LowerCaseLevelName(level)),
                            Qt::CaseInsensitive) == 0) {
                return std::string(LevelName(level));
            }
        }
    }
    return choices.level;
}

// The points of a default grade that is a whole number of points, else the command line's,
// with a note saying so.
int PointsOf(const ExchangeQuestion& question, const ImportChoices& choices,
             std::vector<std::string>& notes) {
    if (!question.grade) {
        return choices.points;
    }
    // Only a whole value that IsCorrectablePoints accepts is used as is; 3.5, or a whole number
    // that function rejects, falls back to --points with a note, while a missing grade falls back
    // silently.
    if (std::floor(*question.grade) == *question.grade && IsCorrectablePoints(*question.grade)) {
        return static_cast<int>(*question.grade);
    }
    notes.push_back("default grade " +
                    NotWholeInRange(QString::number(*question.grade).toStdString(), kFewestPoints,
                                    kMostPoints) +
                    "; imported with " + std::to_string(choices.points) + " point" +
                    (choices.points == 1 ? "" : "s") + " (--points)");
    return choices.points;
}

ImportedQuestion Map(const ExchangeQuestion& question, const ImportChoices& choices) {
    if (!question.refusal.empty()) {
        throw Refused{question.refusal};
    }
    const std::size_t count = question.answers.size();
    // Both bounds are inclusive, and the count is checked before any answer is looked at.
    if (count < kFewestAnswers || count > kAnswerBoxCount) {
        throw Refused{std::to_string(count) + " answer" + (count == 1 ? "" : "s") +
                      ", where a bank question has three or four"};
    }
    // Any partial credit refuses at once; otherwise right ends as the index of the last right
    // answer, which is the only one once rights is known to be 1.
    int rights = 0;
    std::size_t right = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (question.answers[i].credit == Credit::Partial) {
            throw Refused{"answer " + std::string(AnswerLetter(i)) +
                          " gives partial credit, where a bank question has one right answer"};
        }
        if (question.answers[i].credit == Credit::Right) {
            ++rights;
            right = i;
        }
    }
    if (rights != 1) {
        throw Refused{rights == 0 ? "no answer is right"
                                  : std::to_string(rights) +
                                        " answers are right, where a bank question has one"};
    }

    ImportedQuestion imported;
    imported.place = question.place;
    QuestionSource& texts = imported.question.texts;
    QuestionRefs& refs = imported.question.refs;
    texts.level = LevelOf(question, choices);
    // The points go in as decimal text, so a grade of 2.0 gives "2".
    texts.points = std::to_string(PointsOf(question, choices, imported.notes));
    texts.question = BankText(question.text, "the question text");
    if (texts.question.empty()) {
        throw Refused{"the question text is empty"};
    }
    // Answer i lands in box A, B, C or D by position; boxes past count keep their default strings.
    const std::array<std::string*, kAnswerBoxCount> answers = {&texts.answerA, &texts.answerB,
                                                               &texts.answerC, &texts.answerD};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string what = "answer " + std::string(AnswerLetter(i));
        *answers[i] = BankText(question.answers[i].text, what);
        // The message tells an answer the reader flagged as showing a picture apart from one that
        // is plainly empty.
        if (answers[i]->empty()) {
            throw Refused{question.answers[i].picture
                              ? what + " is a picture only, where a bank answer is text (a "
                                       "picture can be a figure of the question)"
                              : what + " is empty"};
        }
    }
    texts.correct = std::string(AnswerLetter(right));
    // The question's name wins; --area is used only for a question without one.
    const QString area = question.place.name.isEmpty() ? choices.area : question.place.name;
    refs.area = FieldText(area, "the area of knowledge", "Area.txt");
    if (refs.area.empty()) {
        throw Refused{"no name or title to become the area of knowledge (--area gives one)"};
    }
    // The general feedback first, then the right answer's own feedback, then --comment.
    const ExchangeAnswer* commentAnswer = CommentAnswer(question);
    // A refusal raised while reading the right answer's feedback refuses the question before any
    // comment is chosen.
    if (commentAnswer != nullptr && !commentAnswer->feedbackRefusal.empty()) {
        throw Refused{commentAnswer->feedbackRefusal};
    }
    const QString comment = !question.feedback.isEmpty() ? question.feedback
                            : commentAnswer != nullptr   ? commentAnswer->feedback
                                                         : choices.comment;
    refs.comments = FieldText(
        comment, commentAnswer != nullptr ? "the right answer's feedback" : "the general feedback",
        "Comments.txt");
    if (refs.comments.empty()) {
        throw Refused{"no general feedback, nor feedback of the right answer, to become the "
                      "background comment (give the question either in the platform, or "
                      "--comment TEXT for every such question)"};
    }
    // The answer figures follow the same source as the comment candidate: the right answer's
    // feedback figures when CommentAnswer gives an answer, else the general feedback's.
    const std::vector<EmbeddedFile>& commentFigures =
        commentAnswer != nullptr ? commentAnswer->feedbackFigures : question.feedbackFigures;
    // Each of the two lists is held to kFigureIndexFields on its own.
    if (question.figures.size() > static_cast<std::size_t>(kFigureIndexFields) ||
        commentFigures.size() > static_cast<std::size_t>(kFigureIndexFields)) {
        throw Refused{"more than eleven pictures in the question or in its feedback"};
    }
    imported.figures = question.figures;
    imported.answerFigures = commentFigures;
    return imported;
}

} // namespace

// Described formats the file and the place; the reason follows "refused:".
std::string RefusalLine(const std::string& file, const Refusal& refusal) {
    return Described(file, refusal.place) + ": refused: " + refusal.reason;
}

std::variant<ImportedQuestion, Refusal> MapQuestion(const ExchangeQuestion& question,
                                                    const ImportChoices& choices) {
    // Only Refused becomes a Refusal; any other exception leaves MapQuestion to its caller.
    try {
        return Map(question, choices);
    } catch (const Refused& refused) {
        return Refusal{question.place, refused.reason};
    }
}

} // namespace corvane::tool
