#include "tests/ui/exam/exam_fixture.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/figures/backdrop.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace corvane::test {
namespace {

// The backdrop never keeps the focus: activated (a click, a window manager's cycling) it hands
// it back to the window in use. The real window managers are in tests/x11.
class BackdropTest : public ExamFixture {
protected:
    static bool Activate(QWidget& window) {
        window.activateWindow();
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }
};

TEST_F(BackdropTest, ActivatedItHandsTheFocusBackToTheWindowInUse) {
    WritePaper(3);
    ExamWindow& form = OpenAndStart();
    Backdrop& backdrop = *session.Get<Backdrop>();
    ASSERT_TRUE(Activate(form));
    EXPECT_EQ(backdrop.WindowInUse(), form.windowHandle());

    backdrop.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
    EXPECT_TRUE(backdrop.isVisible());
}

TEST_F(BackdropTest, TheWindowInUseIsTheLastActiveThatIsStillShown) {
    WritePaper(3);
    ExamWindow& form = OpenAndStart();
    Backdrop& backdrop = *session.Get<Backdrop>();
    ASSERT_TRUE(Activate(form));
    form.OnFinishClicked(); // Finish with time left: FinishWithTimeLeft
    FinishWithTimeLeft& confirmation = *session.Get<FinishWithTimeLeft>();
    ASSERT_TRUE(Activate(confirmation));
    EXPECT_EQ(backdrop.WindowInUse(), confirmation.windowHandle());

    backdrop.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &confirmation; }));

    confirmation.OnRevertClicked(); // hidden: the exam window is in use again
    EXPECT_EQ(backdrop.WindowInUse(), form.windowHandle());
    backdrop.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
}

TEST_F(BackdropTest, WithNoOtherWindowShownItKeepsTheFocus) {
    Backdrop& backdrop = session.Load<Backdrop>();
    backdrop.show();
    EXPECT_EQ(backdrop.WindowInUse(), nullptr);
    EXPECT_TRUE(Activate(backdrop));
}

} // namespace
} // namespace corvane::test
