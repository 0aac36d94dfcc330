/*
 * Exercises MapQuestion and RefusalReason on exchange questions built in memory. Good returns one
 * the bank accepts, and each case changes a single thing to check one refusal rule, where the
 * comment is taken from, or how a grade becomes points. Reasons and notes are compared as whole
 * sentences, so any change of wording fails these tests.
 */
#include "tests/tools/exchange_fixture.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

// Answers are wrong unless a credit is given.
ExchangeAnswer Answer(const QString& text, Credit credit = Credit::Wrong) {
    ExchangeAnswer answer;
    answer.text = text;
    answer.credit = credit;
    return answer;
}

// Three answers with the second right, and a general feedback, so the question maps without any
// import choices.
ExchangeQuestion Good() {
    ExchangeQuestion question;
    question.place = {3, 1, QStringLiteral("Area")};
    question.text = QStringLiteral("Question?");
    question.feedback = QStringLiteral("Because.");
    for (const char* answer : {"one", "two", "three"}) {
        question.answers.push_back(Answer(QString::fromUtf8(answer)));
    }
    question.answers[1].credit = Credit::Right;
    return question;
}

TEST(ImportMapping, RefusesWhatABankQuestionCannotBeWithTheReasonInWords) {
    // Each case pairs one change to a fresh Good question with the exact reason expected for it.
    const std::pair<std::function<void(ExchangeQuestion&)>, const char*> cases[] = {
        {[](ExchangeQuestion& q) { q.answers.pop_back(); },
         "2 answers, where a bank question has three or four"},
        {[](ExchangeQuestion& q) { q.answers.resize(5, Answer(QStringLiteral("x"))); },
         "5 answers, where a bank question has three or four"},
        {[](ExchangeQuestion& q) { q.answers[1].credit = Credit::Wrong; }, "no answer is right"},
        {[](ExchangeQuestion& q) { q.answers[0].credit = Credit::Right; },
         "2 answers are right, where a bank question has one"},
        {[](ExchangeQuestion& q) { q.answers[2].credit = Credit::Partial; },
         "answer c gives partial credit, where a bank question has one right answer"},
        {[](ExchangeQuestion& q) { q.text = QStringLiteral("Pay in \u20AC or \u20BD?"); },
         "the question text: character \xE2\x82\xBD (U+20BD) is not in Windows-1252, the bank's "
         "code page"},
        {[](ExchangeQuestion& q) { q.place.name = QStringLiteral("The \"right\" way"); },
         "the area of knowledge holds a double quote, which the bank's Area.txt cannot hold"},
        {[](ExchangeQuestion& q) { q.feedback = QStringLiteral("Say \"no\"."); },
         "the general feedback holds a double quote, which the bank's Comments.txt cannot hold"},
        {[](ExchangeQuestion& q) { q.answers[0].text = QString(9000, QLatin1Char('x')); },
         "answer a is 9000 characters long, more than 8000"},
        {[](ExchangeQuestion& q) { q.answers[2].text.clear(); }, "answer c is empty"},
        {[](ExchangeQuestion& q) {
             // An empty text that is marked as a picture gets its own reason, not the "answer c is
             // empty" one.
             q.answers[0].text.clear();
             q.answers[0].picture = true;
         },
         "answer a is a picture only, where a bank answer is text (a picture can be a figure of "
         "the question)"},
        {[](ExchangeQuestion& q) { q.feedback.clear(); },
         "no general feedback, nor feedback of the right answer, to become the background "
         "comment (give the question either in the platform, or --comment TEXT for every such "
         "question)"},
        {[](ExchangeQuestion& q) {
             // With the general feedback gone, the right answer's feedback becomes the comment.
             // Its recorded refusal then refuses the whole question, word for word.
             q.feedback.clear();
             q.answers[1].feedback = QStringLiteral("Why");
             q.answers[1].feedbackRefusal = "a picture of the text (x.png) is not embedded";
         },
         "a picture of the text (x.png) is not embedded"},
        {[](ExchangeQuestion& q) {
             // The same path applies the double-quote rule of Comments.txt to the right answer's
             // feedback.
             q.feedback.clear();
             q.answers[1].feedback = QStringLiteral("Say \"no\".");
         },
         "the right answer's feedback holds a double quote, which the bank's Comments.txt cannot "
         "hold"},
        {[](ExchangeQuestion& q) { q.figures.resize(12); },
         "more than eleven pictures in the question or in its feedback"},
    };
    for (const auto& [change, reason] : cases) {
        // A fresh copy for each case, so the changes never add up.
        ExchangeQuestion question = Good();
        change(question);
        EXPECT_EQ(RefusalReason(question), reason);
    }
    // A double quote in the question or an answer text is whole-file text: it stays.
    ExchangeQuestion quoted = Good();
    // Unlike the area and the feedback, a quote in the question text is accepted and kept as it
    // is.
    quoted.text = QStringLiteral("What does \"QNH\" mean?");
    EXPECT_EQ(Mapped(quoted).texts.question, "What does \"QNH\" mean?");
}

// The background comment: the general feedback first, then the right answer's own feedback with
// its pictures, then --comment.
TEST(ImportMapping, TheCommentIsTheGeneralFeedbackThenTheRightAnswersThenTheCommandLines) {
    ImportChoices choices;
    choices.comment = QStringLiteral("See the manual.");
    ExchangeQuestion question = Good();
    // With a general feedback present it is the comment, and both answer feedbacks are ignored.
    question.answers[1].feedback = QStringLiteral("Right, because.");
    question.answers[1].feedbackFigures.push_back({QStringLiteral("f.png"), "bytes"});
    question.answers[0].feedback = QStringLiteral("A wrong answer's feedback is never kept.");
    EXPECT_EQ(Mapped(question, choices).refs.comments, "Because.");
    // Clearing the general feedback makes the right answer's feedback the comment, and its picture
    // comes along as an answer figure.
    question.feedback.clear();
    const auto fromAnswer = std::get<ImportedQuestion>(MapQuestion(question, choices));
    EXPECT_EQ(fromAnswer.question.refs.comments, "Right, because.");
    ASSERT_EQ(fromAnswer.answerFigures.size(), 1u);
    EXPECT_EQ(fromAnswer.answerFigures[0].name, QStringLiteral("f.png"));
    // With neither feedback left, choices.comment is used.
    question.answers[1].feedback.clear();
    EXPECT_EQ(Mapped(question, choices).refs.comments, "See the manual.");
}

// A default grade that is a whole number of points gives them; any other is noted with the
// points used instead.
TEST(ImportMapping, AGradeThatIsNoPointsIsNotedWithThePointsUsed) {
    // choices.points is the fallback. A grade is used only when it is a whole number from 1 to 5.
    // No grade falls back silently, while 3.5, 0 and 10 fall back to 2 with a note.
    ImportChoices choices;
    choices.points = 2;
    const struct {
        std::optional<double> grade;
        const char* points;
        const char* note;
    } cases[] = {
        {std::nullopt, "2", nullptr},
        {4.0, "4", nullptr},
        {3.5, "2",
         "default grade \"3.5\" is not a whole number from 1 to 5; imported with 2 points "
         "(--points)"},
        {0.0, "2",
         "default grade \"0\" is not a whole number from 1 to 5; imported with 2 points "
         "(--points)"},
        {10.0, "2",
         "default grade \"10\" is not a whole number from 1 to 5; imported with 2 points "
         "(--points)"},
    };
    for (const auto& c : cases) {
        ExchangeQuestion question = Good();
        question.grade = c.grade;
        const auto imported = std::get<ImportedQuestion>(MapQuestion(question, choices));
        EXPECT_EQ(imported.question.texts.points, c.points);
        // A case with a null note expects no notes at all.
        EXPECT_EQ(imported.notes, c.note == nullptr ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.note});
    }
}

} // namespace
} // namespace corvane::test
