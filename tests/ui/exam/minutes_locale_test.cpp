#include "exam_fixture.h"
#include "tests/support/comma_locale.h"
#include "ui/common/clickable_label.h"
#include "ui/exam/dialog1.h"

#include <QLocale>
#include <QPlainTextEdit>

namespace corvane::test {
namespace {

// A German desktop: the C library's numbers and Qt's default locale write a decimal comma.
class MinutesUnderACommaLocale : public ExamFixture {
protected:
    MinutesUnderACommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~MinutesUnderACommaLocale() override { QLocale::setDefault(saved_); }

    const CommaLocale german_;

private:
    const QLocale saved_;
};

TEST_F(MinutesUnderACommaLocale, TheRemainingMinutesAreWrittenWithAPoint) {
    ASSERT_EQ(german_.failure(), "");
    WritePaper(15, "2"); // 30 points: 60 minutes
    Form1& form = OpenAndStart();
    form.Timer1_Timer();
    EXPECT_EQ(form.Label5->text(), "59.9");
    form.Timer1_Timer();
    form.Timer1_Timer();
    EXPECT_EQ(form.Label5->text(), "59.6");

    form.Label17_Click(); // Finish with time left
    ASSERT_NE(session.dialog1(), nullptr);
    EXPECT_TRUE(session.dialog1()->Text1->toPlainText().startsWith(
        QStringLiteral("You Still have 59.6 minutes of your alotted time to go.")));
}

} // namespace
} // namespace corvane::test
