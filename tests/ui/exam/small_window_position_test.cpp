#include "exam_fixture.h"
#include "tests/support/case_name.h"
#include "ui/exam/dialog1.h"
#include "ui/exam/dialog2.h"
#include "ui/exam/dialog4.h"

namespace corvane::test {
namespace {

enum class Small { Dialog1, Dialog2, Dialog4 };

struct SmallCase {
    const char* name;
    Small window;
};

// The confirmations and the five-minute warning open centred on the exam window wherever it
// stands, not at the screen's corner over the number list.
class SmallWindowPositionTest : public ExamFixture,
                                public ::testing::WithParamInterface<SmallCase> {
protected:
    QWidget& Provoke(Form1& form, Small window) {
        switch (window) {
        case Small::Dialog1:
            form.Label17_Click(); // Finish with time left
            return *session.dialog1();
        case Small::Dialog2:
            if (exam().TagState[0] != 9) {
                form.Label22_Click(); // question 1 tagged, then Finish
            }
            form.Label17_Click();
            return *session.dialog2();
        case Small::Dialog4:
            form.Timer1_Timer(); // four minutes: the warning at the first tick
            return *session.dialog4();
        }
        throw std::logic_error("no such window");
    }
};

TEST_P(SmallWindowPositionTest, OpensCentredOnTheExamWindow) {
    WritePaper(2); // two points: four minutes
    Form1& form = OpenAndStart();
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

INSTANTIATE_TEST_SUITE_P(Windows, SmallWindowPositionTest,
                         ::testing::Values(SmallCase{"Dialog1", Small::Dialog1},
                                           SmallCase{"Dialog2", Small::Dialog2},
                                           SmallCase{"Dialog4", Small::Dialog4}),
                         CaseName{});

} // namespace
} // namespace corvane::test
