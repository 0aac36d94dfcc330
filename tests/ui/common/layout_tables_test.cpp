#include "tests/support/case_name.h"
#include "tests/ui/exam/exam_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_table.h"
#include "ui/exam/dialog1.h"
#include "ui/exam/dialog1_layout.h"
#include "ui/exam/dialog2.h"
#include "ui/exam/dialog2_layout.h"
#include "ui/exam/dialog4.h"
#include "ui/exam/dialog4_layout.h"
#include "ui/exam/form1_layout.h"
#include "ui/figures/form4.h"
#include "ui/figures/form4_layout.h"
#include "ui/figures/form5.h"
#include "ui/figures/form5_layout.h"
#include "ui/results/form2.h"
#include "ui/results/form2_layout.h"
#include "ui/results/form3.h"
#include "ui/results/form3_layout.h"
#include "ui/selection/dialog.h"
#include "ui/selection/dialog_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <span>

namespace corvane::test {
namespace {

enum class Window { Form1, Dialog1, Dialog2, Dialog4, Dialog, Form2, Form3, Form4, Form5 };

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
        case Window::Form1:
            return Open();
        case Window::Dialog1:
            return session.LoadDialog1();
        case Window::Dialog2:
            return session.LoadDialog2();
        case Window::Dialog4:
            return session.LoadDialog4();
        case Window::Dialog:
            return session.LoadDialog();
        case Window::Form2:
            return session.LoadForm2();
        case Window::Form3:
            // The lists show their captions when the reviewed question has index files.
            bank.writer().WriteQuestionRefs(kSet, 1, {});
            return session.LoadForm3("1");
        case Window::Form4:
            return session.LoadForm4();
        case Window::Form5:
            return session.LoadForm5();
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
    EXPECT_EQ(window.objectName(),
              QString::fromLatin1(c.row.name.data(), static_cast<qsizetype>(c.row.name.size())));
    if (!c.row.caption.empty()) {
        EXPECT_EQ(window.windowTitle().toStdString(), c.row.caption);
    }
    for (const ControlRow& row : c.controls) {
        ExpectBuiltFrom(
            window, row,
            QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutTableTest,
    ::testing::Values(
        WindowCase{"Form1", Window::Form1, form1_layout::kWindow, form1_layout::kControls},
        WindowCase{"Dialog1", Window::Dialog1, dialog1_layout::kWindow, dialog1_layout::kControls},
        WindowCase{"Dialog2", Window::Dialog2, dialog2_layout::kWindow, dialog2_layout::kControls},
        WindowCase{"Dialog4", Window::Dialog4, dialog4_layout::kWindow, dialog4_layout::kControls},
        WindowCase{"Dialog", Window::Dialog, dialog_layout::kWindow, dialog_layout::kControls},
        WindowCase{"Form2", Window::Form2, form2_layout::kWindow, form2_layout::kControls},
        WindowCase{"Form3", Window::Form3, form3_layout::kWindow, form3_layout::kControls},
        WindowCase{"Form4", Window::Form4, form4_layout::kWindow, form4_layout::kControls},
        WindowCase{"Form5", Window::Form5, form5_layout::kWindow, form5_layout::kControls}),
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
            controls.emplace_back(QStringLiteral("%1(%2)")
                                      .arg(QString::fromLatin1(array.first.name))
                                      .arg(array.firstIndex + k),
                                  array.Element(k).rect);
        }
    };
    for (const ControlRow& row : c.controls) {
        controls.emplace_back(
            QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())),
            row.rect);
    }
    if (c.window == Window::Form1) {
        add(form1_layout::kNumberBoxes);
    }
    if (c.window == Window::Form2) {
        add(form2_layout::kNumberCells);
        add(form2_layout::kAreaCells);
        for (const ControlArray& column : form2_layout::kText3Columns) {
            add(column);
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
    Form1& form = Open();
    const ControlArray& boxes = form1_layout::kNumberBoxes;
    ASSERT_EQ(boxes.count, form.Text7.size());
    for (std::size_t k = 0; k < boxes.count; ++k) {
        const auto* box = form.findChild<QWidget*>(QStringLiteral("Text7(%1)").arg(k));
        ASSERT_EQ(box, static_cast<const QWidget*>(form.Text7[k])) << k;
        EXPECT_EQ(box->geometry(), TwipsRect(boxes.Element(k).rect)) << k;
    }
}

class ResultGridLayoutTest : public ExamFixture {};

TEST_F(ResultGridLayoutTest, EveryCellOfTheGridStandsWhereItsElementRowSays) {
    const Form2& form = session.LoadForm2();
    const auto expect = [&](const ControlArray& column, const auto& cells, std::size_t first) {
        for (std::size_t r = 0; r < column.count; ++r) {
            const QString name =
                QStringLiteral("%1(%2)").arg(QString::fromLatin1(column.first.name)).arg(first + r);
            const auto* cell = form.findChild<QWidget*>(name);
            ASSERT_EQ(cell, static_cast<const QWidget*>(cells[first + r])) << name.toStdString();
            EXPECT_EQ(cell->geometry(), TwipsRect(column.Element(r).rect)) << name.toStdString();
        }
    };
    expect(form2_layout::kNumberCells, form.Text2, 0);
    expect(form2_layout::kAreaCells, form.Text1, 0);
    for (const ControlArray& column : form2_layout::kText3Columns) {
        expect(column, form.Text3, column.firstIndex);
    }
    EXPECT_EQ(form.Text2[0]->text(), "    1");
    EXPECT_EQ(form.Text2[26]->text(), "    27");
}

} // namespace
} // namespace corvane::test
