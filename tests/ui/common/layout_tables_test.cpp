#include "tests/support/case_name.h"
#include "tests/ui/exam/exam_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_table.h"
#include "ui/exam/exam_window_layout.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/exam/finish_confirmation_layout.h"
#include "ui/exam/five_minute_warning.h"
#include "ui/exam/five_minute_warning_layout.h"
#include "ui/figures/backdrop.h"
#include "ui/figures/backdrop_layout.h"
#include "ui/figures/figure_window.h"
#include "ui/figures/figure_window_layout.h"
#include "ui/results/references_window.h"
#include "ui/results/references_window_layout.h"
#include "ui/results/result_window.h"
#include "ui/results/result_window_layout.h"
#include "ui/selection/test_selection.h"
#include "ui/selection/test_selection_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <set>
#include <span>

namespace corvane::test {
namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

enum class Window {
    ExamWindow,
    FinishWithTimeLeft,
    FinishWithTags,
    FiveMinuteWarning,
    TestSelection,
    ResultWindow,
    ReferencesWindow,
    FigureWindow,
    Backdrop
};

struct WindowCase {
    const char* name;
    Window window;
    const WindowRow& row;
    std::span<const ControlRow> controls;
};

// The text a control shows, for the kinds that show their caption.
std::optional<QString> ShownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        return box->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        return combo->currentText();
    }
    return std::nullopt;
}

// Every window as it is first shown: each row of its layout table names a control of the
// window that stands at the row's rectangle in the row's font, colours and caption.
class LayoutTableTest : public ExamFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    QWidget& OpenWindow(Window window) {
        switch (window) {
        case Window::ExamWindow:
            return Open();
        case Window::FinishWithTimeLeft:
            return session.Load<FinishWithTimeLeft>();
        case Window::FinishWithTags:
            return session.Load<FinishWithTags>();
        case Window::FiveMinuteWarning:
            return session.Load<FiveMinuteWarning>();
        case Window::TestSelection:
            return session.Load<TestSelection>();
        case Window::ResultWindow:
            return session.Load<ResultWindow>();
        case Window::ReferencesWindow:
            // The lists show their captions when the reviewed question has index files.
            bank.writer().WriteQuestionRefs(kSet, 1, {});
            return session.Load<ReferencesWindow>("1");
        case Window::FigureWindow:
            return session.Load<FigureWindow>();
        case Window::Backdrop:
            return session.Load<Backdrop>();
        }
        throw std::logic_error("no such window");
    }

    static void ExpectBuiltFrom(const QWidget& window, const ControlRow& row, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        const auto* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        if (row.rect.width == 0 && row.rect.height == 0) {
            EXPECT_EQ(control->pos(), TwipsRect(row.rect).topLeft());
        } else {
            EXPECT_EQ(control->geometry(), TwipsRect(row.rect));
        }
        if (row.font.points > 0) {
            EXPECT_EQ(control->font().pointSizeF(), row.font.points);
            EXPECT_EQ(control->font().bold(), row.font.bold);
        }
        EXPECT_EQ(ForeColorOf(control), row.fore);
        if (row.back) {
            EXPECT_EQ(BackColorOf(control), row.back);
        }
        if (!row.caption.empty()) {
            EXPECT_EQ(ShownText(control),
                      QString::fromLatin1(row.caption.data(),
                                          static_cast<qsizetype>(row.caption.size())));
        }
    }
};

TEST_P(LayoutTableTest, EveryRowNamesAControlAsDesigned) {
    WritePaper(3);
    const WindowCase& c = GetParam();
    QWidget& window = OpenWindow(c.window);
    EXPECT_EQ(window.objectName(), Latin1(c.row.role));
    if (!c.row.caption.empty()) {
        EXPECT_EQ(window.windowTitle().toStdString(), c.row.caption);
    }
    for (const ControlRow& row : c.controls) {
        ExpectBuiltFrom(window, row, Latin1(row.role));
    }
}

// A window's code knows each control by its role and the designed form by its designed name:
// within a table each names one control, so that a search for either finds one row.
TEST_P(LayoutTableTest, EveryRowHasARoleAndADesignedNameOfItsOwn) {
    const WindowCase& c = GetParam();
    EXPECT_FALSE(c.row.role.empty());
    EXPECT_FALSE(c.row.designed.empty());
    std::set<std::string_view> roles;
    std::set<std::string_view> designed;
    for (const ControlRow& row : c.controls) {
        EXPECT_FALSE(row.role.empty()) << row.designed;
        EXPECT_FALSE(row.designed.empty()) << row.role;
        EXPECT_TRUE(roles.insert(row.role).second) << row.role;
        EXPECT_TRUE(designed.insert(row.designed).second) << row.designed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutTableTest,
    ::testing::Values(WindowCase{"ExamWindow", Window::ExamWindow, exam_window_layout::kWindow,
                                 exam_window_layout::kControls},
                      WindowCase{"FinishWithTimeLeft", Window::FinishWithTimeLeft,
                                 finish_confirmation_layout::kTimeLeftWindow,
                                 finish_confirmation_layout::kTimeLeftControls},
                      WindowCase{"FinishWithTags", Window::FinishWithTags,
                                 finish_confirmation_layout::kTagsWindow,
                                 finish_confirmation_layout::kTagsControls},
                      WindowCase{"FiveMinuteWarning", Window::FiveMinuteWarning,
                                 five_minute_warning_layout::kWindow,
                                 five_minute_warning_layout::kControls},
                      WindowCase{"TestSelection", Window::TestSelection,
                                 test_selection_layout::kWindow, test_selection_layout::kControls},
                      WindowCase{"ResultWindow", Window::ResultWindow,
                                 result_window_layout::kWindow, result_window_layout::kControls},
                      WindowCase{"ReferencesWindow", Window::ReferencesWindow,
                                 references_window_layout::kWindow,
                                 references_window_layout::kControls},
                      WindowCase{"FigureWindow", Window::FigureWindow,
                                 figure_window_layout::kWindow, figure_window_layout::kControls},
                      WindowCase{"Backdrop", Window::Backdrop, backdrop_layout::kWindow,
                                 backdrop_layout::kControls}),
    CaseName{});

// The scale the run expects of the screen: CORVANE_EXPECTED_SCALE, which the ctest entries that
// run these tests at 1.5x, 2x and on a 192 DPI X screen set; 1 otherwise.
double ExpectedScale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("CORVANE_EXPECTED_SCALE").toDouble(&ok);
    return ok ? scale : 1.0;
}

// A designed rectangle in device pixels at a scale: 15 twips a pixel at 1x (96 DPI).
QRectF DeviceRect(const DesignedRect& rect, double scale) {
    const double pixels = scale * 96.0 / 1440.0;
    return {rect.left * pixels, rect.top * pixels, rect.width * pixels, rect.height * pixels};
}

// Every control of the window with its designed rectangle: the rows of its table and the
// elements of its control arrays.
std::vector<std::pair<QString, DesignedRect>> DesignedControls(const WindowCase& c) {
    std::vector<std::pair<QString, DesignedRect>> controls;
    const auto add = [&](const ControlArray& array) {
        for (std::size_t k = 0; k < array.count; ++k) {
            controls.emplace_back(QStringLiteral("%1(%2)").arg(Latin1(array.first.role)).arg(k),
                                  array.Element(k).rect);
        }
    };
    for (const ControlRow& row : c.controls) {
        controls.emplace_back(Latin1(row.role), row.rect);
    }
    if (c.window == Window::ExamWindow) {
        add(exam_window_layout::kNumberBoxes);
    }
    if (c.window == Window::ResultWindow) {
        for (const ControlArray* column :
             {&result_window_layout::kNumberCells, &result_window_layout::kAreaCells,
              &result_window_layout::kTopicCells, &result_window_layout::kResultCells,
              &result_window_layout::kBankNoCells}) {
            add(*column);
        }
    }
    return controls;
}

// The text a label or button shows in one line is not cut: its ink fits the width and the
// height it is given (within a pixel: the font's bounding box is rounded outwards).
void ExpectTextFits(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    const QString text = label ? label->text() : button ? button->text() : QString();
    if (text.isEmpty() || (label && label->wordWrap())) {
        return;
    }
    const QRect room = label ? label->contentsRect().adjusted(label->margin(), label->margin(),
                                                              -label->margin(), -label->margin())
                             : button->rect();
    const QRect ink = control.fontMetrics().boundingRect(text);
    EXPECT_LE(ink.width(), room.width() + 1) << text.toStdString();
    EXPECT_LE(control.fontMetrics().height(), room.height() + 2) << text.toStdString();
}

// A picture the program draws (bullets, flag, banner) has a device pixel for each of the
// screen's: drawn at the screen's scale, not drawn small and magnified.
void ExpectSharpPicture(const QWidget& control, double scale) {
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label && !label->pixmap().isNull()) {
        EXPECT_DOUBLE_EQ(label->pixmap().devicePixelRatio(), scale);
        EXPECT_NEAR(label->pixmap().width(),
                    label->pixmap().deviceIndependentSize().width() * scale, 1.0);
    }
}

// On a scaled screen (QT_SCALE_FACTOR, or the DPI an X desktop announces) every window keeps its
// designed proportions: each control stands at its designed rectangle times the scale, within
// a device pixel, its text is not cut and its drawn picture is sharp.
TEST_P(LayoutTableTest, EveryControlScalesWithTheScreen) {
    WritePaper(3);
    const WindowCase& c = GetParam();
    QWidget& window = OpenWindow(c.window);
    const double scale = ExpectedScale();
    ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), scale) << "the screen is not at the run's scale";
    if (c.row.width > 0 && window.windowState() == Qt::WindowNoState) {
        const QRectF designed = DeviceRect({0, 0, c.row.width, c.row.height}, scale);
        EXPECT_NEAR(window.width() * scale, designed.width(), 1.0);
        EXPECT_NEAR(window.height() * scale, designed.height(), 1.0);
    }
    for (const auto& [name, rect] : DesignedControls(c)) {
        SCOPED_TRACE(name.toStdString());
        const auto* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        const QRectF designed = DeviceRect(rect, scale);
        EXPECT_NEAR(control->x() * scale, designed.x(), 1.0);
        EXPECT_NEAR(control->y() * scale, designed.y(), 1.0);
        if (rect.width > 0 || rect.height > 0) {
            EXPECT_NEAR(control->width() * scale, designed.width(), 1.0);
            EXPECT_NEAR(control->height() * scale, designed.height(), 1.0);
        }
        ExpectTextFits(*control);
        ExpectSharpPicture(*control, scale);
    }
}

// The program's pointer over the clickable labels is drawn at the screen's scale too, its hot
// spot at the fingertip.
TEST(ProjectCursorTest, IsDrawnAtTheScreensScale) {
    const double scale = ExpectedScale();
    const QCursor& cursor = ProjectCursor();
    EXPECT_DOUBLE_EQ(cursor.pixmap().devicePixelRatio(), scale);
    EXPECT_EQ(cursor.pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_EQ(cursor.hotSpot(), QPoint(qRound(9 * scale), qRound(1 * scale)));
}

class NumberBoxLayoutTest : public ExamFixture {};

TEST_F(NumberBoxLayoutTest, EveryBoxOfTheArrayStandsWhereItsElementRowSays) {
    WritePaper(3);
    ExamWindow& form = Open();
    const ControlArray& boxes = exam_window_layout::kNumberBoxes;
    ASSERT_EQ(boxes.count, form.numberBoxes.size());
    for (std::size_t k = 0; k < boxes.count; ++k) {
        const auto* box = form.findChild<QWidget*>(QStringLiteral("numberBox(%1)").arg(k));
        ASSERT_EQ(box, static_cast<const QWidget*>(form.numberBoxes[k])) << k;
        EXPECT_EQ(box->geometry(), TwipsRect(boxes.Element(k).rect)) << k;
    }
}

class ResultGridLayoutTest : public ExamFixture {};

TEST_F(ResultGridLayoutTest, EveryCellOfTheGridStandsWhereItsElementRowSays) {
    const ResultWindow& form = session.Load<ResultWindow>();
    const auto expect = [&](const ControlArray& column, const auto& cells) {
        ASSERT_EQ(column.count, cells.size());
        for (std::size_t r = 0; r < column.count; ++r) {
            const QString name = QStringLiteral("%1(%2)").arg(Latin1(column.first.role)).arg(r);
            const auto* cell = form.findChild<QWidget*>(name);
            ASSERT_EQ(cell, static_cast<const QWidget*>(cells[r])) << name.toStdString();
            EXPECT_EQ(cell->geometry(), TwipsRect(column.Element(r).rect)) << name.toStdString();
        }
    };
    expect(result_window_layout::kNumberCells, form.numberCells);
    expect(result_window_layout::kAreaCells, form.areaCells);
    expect(result_window_layout::kTopicCells, form.topicCells);
    expect(result_window_layout::kResultCells, form.resultCells);
    expect(result_window_layout::kBankNoCells, form.bankNoCells);
    // The designed form's Text3 holds the three last columns one after the other.
    EXPECT_EQ(result_window_layout::kResultCells.firstIndex, kRowsPerPage);
    EXPECT_EQ(result_window_layout::kBankNoCells.firstIndex, 2 * kRowsPerPage);
    EXPECT_EQ(form.numberCells[0]->text(), "    1");
    EXPECT_EQ(form.numberCells[26]->text(), "    27");
}

} // namespace
} // namespace corvane::test
