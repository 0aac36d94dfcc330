#include "tests/tools/exchange_fixture.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

ExchangeQuestion Good() {
    ExchangeQuestion question;
    question.place = {3, 1, QStringLiteral("Area")};
    question.text = QStringLiteral("Question?");
    question.feedback = QStringLiteral("Because.");
    for (const char* answer : {"one", "two", "three"}) {
        question.answers.push_back({QString::fromUtf8(answer), Credit::Wrong});
    }
    question.answers[1].credit = Credit::Right;
    return question;
}

TEST(ImportMapping, RefusesWhatABankQuestionCannotBeWithTheReasonInWords) {
    const std::pair<std::function<void(ExchangeQuestion&)>, const char*> cases[] = {
        {[](ExchangeQuestion& q) { q.answers.pop_back(); },
         "2 answers, where a bank question has three or four"},
        {[](ExchangeQuestion& q) {
             q.answers.resize(5, {QStringLiteral("x"), Credit::Wrong});
         },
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
        {[](ExchangeQuestion& q) { q.feedback.clear(); },
         "no general feedback to become the background comment (--comment gives one)"},
        {[](ExchangeQuestion& q) { q.figures.resize(12); },
         "more than eleven pictures in the question or in its feedback"},
    };
    for (const auto& [change, reason] : cases) {
        ExchangeQuestion question = Good();
        change(question);
        EXPECT_EQ(RefusalReason(question), reason);
    }
    // A double quote in the question or an answer text is whole-file text: it stays.
    ExchangeQuestion quoted = Good();
    quoted.text = QStringLiteral("What does \"QNH\" mean?");
    EXPECT_EQ(Mapped(quoted).texts.question, "What does \"QNH\" mean?");
}

} // namespace
} // namespace corvane::test
