#include "tests/support/case_name.h"
#include "tests/ui/sample_bank_fixture.h"
#include "ui/figures/backdrop.h"
#include "ui/figures/figure_window.h"
#include "x11_windows.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <array>

namespace corvane::test {
namespace {

// Counts the events of one type that reach a window (button releases, paint events).
class EventCounter : public QObject {
public:
    EventCounter(QWidget& window, QEvent::Type type) : type_(type) {
        window.installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
};

// A point of the screen that only the backdrop covers.
std::optional<QPoint> BackdropOnly(const std::vector<QWidget*>& windows) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry().adjusted(4, 4, -4, -4);
    for (const QPoint corner :
         {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()}) {
        if (std::none_of(windows.begin(), windows.end(), [&](const QWidget* window) {
                return window->frameGeometry().contains(corner);
            })) {
            return corner;
        }
    }
    return std::nullopt;
}

enum class Scene { TestSelection, ExamWindow, FigureWindow, ResultWindow };

struct StackingCase {
    const char* name;
    Scene scene;
};

// Under a real window manager (the run names it) a click on the blue backdrop leaves the
// program's windows above it: every shown window stays above the backdrop, and the window in
// use is on top and active again.
class BackdropStackingTest : public SampleBankFixture,
                             public ::testing::WithParamInterface<StackingCase> {
protected:
    // Opens the scene's windows; the window in use comes last.
    std::vector<QWidget*> OpenScene(Scene scene) {
        if (scene == Scene::TestSelection) {
            return {&session.Load<TestSelection>()};
        }
        ExamWindow& form =
            Choose(QStringLiteral("PPL Aeroplane"), QStringLiteral("PPL Full Theory Paper"));
        if (scene == Scene::ExamWindow) {
            return {&form};
        }
        form.OnStartClicked();
        if (scene == Scene::ResultWindow) {
            return {&form, &FinishAndGetResult(form)};
        }
        // The first question with figures, and its first figure.
        for (int i = 0; i < PaperLength(exam()) && form.figureList->count() == 0; ++i) {
            form.OnNumberBoxClicked(i);
        }
        form.figureList->setCurrentIndex(0);
        form.OnFigureChosen();
        if (!session.Get<FigureWindow>()) {
            throw std::runtime_error("no figure window");
        }
        return {&form, session.Get<FigureWindow>()};
    }

    // Where each window stands in the stacking order, bottom first; -1 when it is not managed.
    static std::vector<long> Places(const std::vector<WId>& stacking,
                                    const std::vector<QWidget*>& windows) {
        std::vector<long> places;
        for (const QWidget* window : windows) {
            const auto found = std::find(stacking.begin(), stacking.end(), window->winId());
            places.push_back(found == stacking.end() ? -1 : found - stacking.begin());
        }
        return places;
    }
};

TEST_P(BackdropStackingTest, AClickOnTheBackdropLeavesTheWindowInUseOnTop) {
    const std::vector<QWidget*> shown = OpenScene(GetParam().scene);
    Backdrop* backdrop = session.Get<Backdrop>();
    ASSERT_NE(backdrop, nullptr);
    QWidget& inUse = *shown.back();
    std::vector<QWidget*> all = shown;
    all.insert(all.begin(), backdrop);
    for (QWidget* window : all) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << window->objectName().toStdString();
    }
    // The window manager manages every window (they are in its stacking list), and the window
    // in use has the focus, as when a candidate works in it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const std::vector<long> places = Places(ClientStacking(), all);
        return std::find(places.begin(), places.end(), -1) == places.end();
    })) << "the window manager does not manage the program's windows";
    inUse.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == inUse.winId(); }))
        << "the window in use never became active";

    const std::optional<QPoint> point = BackdropOnly(shown);
    ASSERT_TRUE(point) << "the program's windows cover every corner of the screen";
    EventCounter releases(*backdrop, QEvent::MouseButtonRelease);
    ASSERT_TRUE(ClickOnScreen(*point)) << "xdotool could not click";
    ASSERT_TRUE(QTest::qWaitFor([&] { return releases.count > 0; }))
        << "the click never reached the backdrop";

    // Whatever the window manager did with the click, the end is the same: the backdrop lowest,
    // the window in use on top and active.
    std::vector<long> places;
    const bool settled = QTest::qWaitFor([&] {
        places = Places(ClientStacking(), all);
        const long backdropPlace = places.front();
        const long inUsePlace = places.back();
        return std::all_of(places.begin() + 1, places.end(),
                           [&](long place) { return place > backdropPlace; }) &&
               std::all_of(places.begin(), places.end(),
                           [&](long place) { return place <= inUsePlace; }) &&
               ActiveWindow() == inUse.winId();
    });
    std::string order;
    for (std::size_t k = 0; k < all.size(); ++k) {
        order += " " + all[k]->objectName().toStdString() + "@" + std::to_string(places[k]);
    }
    EXPECT_TRUE(settled) << "stacking (0 is the bottom):" << order;
    EXPECT_TRUE(backdrop->isVisible());
}

// On X11 the X server fills the backdrop with its blue: the screen shows it, and the program
// paints none of it (so it keeps no image as large as the screen). The dialog, shown first,
// keeps the focus.
class BackdropPaintTest : public SampleBankFixture {};

TEST_F(BackdropPaintTest, TheXServerPaintsTheBackdropBlue) {
    const std::vector<QWidget*> shown = {&session.Load<TestSelection>()};
    Backdrop* backdrop = session.Get<Backdrop>();
    ASSERT_NE(backdrop, nullptr);
    EventCounter paints(*backdrop, QEvent::Paint);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.back()));
    // The dialog, shown before the backdrop, is the window in use from the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == shown.back()->winId(); }))
        << "the dialog is not the active window";
    const std::optional<QPoint> point = BackdropOnly(shown);
    ASSERT_TRUE(point);
    backdrop->hide();
    backdrop->show(); // exposed once more, all of it
    ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop));
    QColor seen;
    const bool blue = QTest::qWaitFor([&] {
        seen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(*point);
        return seen == QColor(0, 0, 255);
    });
    EXPECT_TRUE(blue) << "the screen shows " << seen.name().toStdString();
    EXPECT_EQ(paints.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackdropStackingTest,
                         ::testing::Values(StackingCase{"TestSelection", Scene::TestSelection},
                                           StackingCase{"ExamWindow", Scene::ExamWindow},
                                           StackingCase{"FigureWindow", Scene::FigureWindow},
                                           StackingCase{"ResultWindow", Scene::ResultWindow}),
                         CaseName{});

} // namespace
} // namespace corvane::test
