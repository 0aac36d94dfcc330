#include "exam_fixture.h"
#include "tests/support/comma_locale.h"
#include "ui/common/clickable_label.h"
#include "ui/exam/finish_confirmation.h"

#include <QLocale>
#include <QPlainTextEdit>

namespace corvane::test {
namespace {

// A German desktop: the C library's numbers and Qt's default locale write a decimal comma.
class ExamWindowLocaleTest : public ExamFixture {
protected:
    ExamWindowLocaleTest() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~ExamWindowLocaleTest() override { QLocale::setDefault(saved_); }

    const CommaLocale german_;

private:
    const QLocale saved_;
};

TEST_F(ExamWindowLocaleTest, TheRemainingMinutesAreWrittenWithAPoint) {
    ASSERT_EQ(german_.failure(), "");
    WritePaper(15, "2"); // 30 points: 60 minutes
    ExamWindow& form = OpenAndStart();
    form.OnCountdownTick();
    EXPECT_EQ(form.minutesLabel->text(), "59.9");
    form.OnCountdownTick();
    form.OnCountdownTick();
    EXPECT_EQ(form.minutesLabel->text(), "59.6");

    form.OnFinishClicked(); // Finish with time left
    ASSERT_NE(session.Get<FinishWithTimeLeft>(), nullptr);
    EXPECT_TRUE(session.Get<FinishWithTimeLeft>()->messageBox->toPlainText().startsWith(
        QStringLiteral("You Still have 59.6 minutes of your alotted time to go.")));
}

} // namespace
} // namespace corvane::test
