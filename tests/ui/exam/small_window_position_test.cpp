#include "exam_fixture.h"
#include "tests/support/case_name.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/exam/five_minute_warning.h"

namespace corvane::test {
namespace {

enum class Small { FinishWithTimeLeft, FinishWithTags, FiveMinuteWarning };

struct SmallCase {
    const char* name;
    Small window;
};

// The confirmations and the five-minute warning open centred on the exam window wherever it
// stands, not at the screen's corner over the number list.
class SmallWindowPositionTest : public ExamFixture,
                                public ::testing::WithParamInterface<SmallCase> {
protected:
    QWidget& Provoke(ExamWindow& form, Small window) {
        switch (window) {
        case Small::FinishWithTimeLeft:
            form.OnFinishClicked(); // Finish with time left
            return *session.Get<FinishWithTimeLeft>();
        case Small::FinishWithTags:
            if (exam().TagState[0] != 9) {
                form.OnTagClicked(); // question 1 tagged, then Finish
            }
            form.OnFinishClicked();
            return *session.Get<FinishWithTags>();
        case Small::FiveMinuteWarning:
            form.OnCountdownTick(); // four minutes: the warning at the first tick
            return *session.Get<FiveMinuteWarning>();
        }
        throw std::logic_error("no such window");
    }
};

TEST_P(SmallWindowPositionTest, OpensCentredOnTheExamWindow) {
    WritePaper(2); // two points: four minutes
    ExamWindow& form = OpenAndStart();
    for (const QPoint at : {QPoint(40, 30), QPoint(10, 120)}) {
        form.move(at);
        QWidget& window = Provoke(form, GetParam().window);
        ASSERT_TRUE(window.isVisible());
        const QPoint offset = window.frameGeometry().center() - form.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "exam window at " << at.x() << "," << at.y();
        window.hide();
        exam().WarningShown = 0; // the warning may come again
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SmallWindowPositionTest,
    ::testing::Values(SmallCase{"FinishWithTimeLeft", Small::FinishWithTimeLeft},
                      SmallCase{"FinishWithTags", Small::FinishWithTags},
                      SmallCase{"FiveMinuteWarning", Small::FiveMinuteWarning}),
    CaseName{});

} // namespace
} // namespace corvane::test
