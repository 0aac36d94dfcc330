/*
 * Builds each control of a window from its ControlRow. A helper first creates the widget under its
 * parent, gives it the row's role as objectName and places it in twips. Each Make function then
 * sets the control's own properties, and SetRowLook applies font, focus and colours as the last
 * step. Labels and text boxes share NewLabel for caption, alignment and wrap, and the clickable
 * kinds also decide whether they act as buttons. The window functions name, size and centre the
 * top-level widget; CentreWindow uses the window's current frame size, so sizing comes before
 * centring.
 */
#include "layout_builders.h"

#include "bank_text.h"
#include "clickable_label.h"
#include "palette.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace corvane {

namespace {

// Used when a row gives no alignment, because a zero Qt::Alignment counts as none in NewLabel.
constexpr Qt::Alignment kLabelAlignment = Qt::AlignLeft | Qt::AlignTop;

// Roles are string_views into the table and need not end in a null, so the length is passed
// explicitly; Latin-1 keeps each byte as one character.
QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void Place(QWidget* widget, const ControlRow& row) {
    widget->setObjectName(Name(row.role));
    // Only when both width and height are zero does the widget merely move and keep its own size;
    // a row with just one of them zero still goes through setGeometry.
    if (row.rect.width == 0 && row.rect.height == 0) {
        widget->move(Twips(row.rect.left), Twips(row.rect.top));
    } else {
        widget->setGeometry(TwipsRect(row.rect));
    }
}

// Every non-label control starts here; the parent owns the new widget through Qt's parent-child
// tree.
template <class Widget> Widget* NewPlaced(QWidget* parent, const ControlRow& row) {
    auto* widget = new Widget(parent);
    Place(widget, row);
    return widget;
}

// Font, focus and colours, the last steps of every control.
void SetRowLook(QWidget* widget, const ControlRow& row) {
    // Zero (the default) or a negative size leaves the inherited font in place.
    if (row.font.points > 0) {
        widget->setFont(ArialFont(row.font.points, row.font.bold));
    }
    if (row.focus) {
        widget->setFocusPolicy(*row.focus);
    }
    // With both colours given, a single SetColors call sets them; either one alone leaves the
    // other as the widget already has it.
    if (row.back && row.fore) {
        SetColors(widget, *row.fore, *row.back);
    } else if (row.back) {
        SetBackColor(widget, *row.back);
    } else if (row.fore) {
        SetForeColor(widget, *row.fore);
    }
}

// A label of the row: placed, aligned, wrapped; its look is the caller's last step.
template <class Label> Label* NewLabel(QWidget* parent, const ControlRow& row) {
    // The caption passes through FromBankText before it becomes the label's text.
    auto* label = new Label(FromBankText(row.caption), parent);
    Place(label, row);
    // A zero alignment in the row means top left, so a row cannot ask for Qt's own default label
    // alignment.
    label->setAlignment(row.align ? row.align : kLabelAlignment);
    if (row.wordWrap) {
        label->setWordWrap(true);
    }
    return label;
}

// A label with the program's pointer, or one that Tab reaches, acts as a button.
ClickableLabel* NewClickableLabel(QWidget* parent, const ControlRow& row) {
    auto* label = NewLabel<ClickableLabel>(parent, row);
    // A row without the program's pointer drops any cursor the label carries, so the label shows
    // its parent's pointer.
    if (!row.pointer) {
        label->unsetCursor();
    }
    // Example: a row without a pointer but with focus Qt::StrongFocus, which contains the TabFocus
    // bit, acts as a button; Qt::ClickFocus alone does not.
    label->setActsAsButton(row.pointer || (row.focus && (*row.focus & Qt::TabFocus)));
    return label;
}

} // namespace

void NameWindow(QWidget* window, const WindowRow& row) {
    window->setObjectName(Name(row.role));
    if (!row.caption.empty()) {
        window->setWindowTitle(FromBankText(row.caption));
    }
}

void SizeWindow(QWidget* window, const WindowRow& row, bool maximised) {
    // Maximised ignores the designed size; otherwise ClientSize turns twips into logical pixels,
    // e.g. 7200 by 4320 twips is 480 by 288 at 96 DPI.
    if (maximised) {
        window->setWindowState(Qt::WindowMaximized);
    } else {
        window->resize(ClientSize(row));
    }
}

void CentreWindow(QWidget* window, const QWidget* over) {
    QRect area;
    // Only a visible `over` counts; otherwise the primary screen's work area is used, and with no
    // screen at all the window stays where it is.
    if (over && over->isVisible()) {
        area = over->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    // Only the frame's size is used: a 400 by 300 frame centred on an area whose centre is (960,
    // 540) gets its top left at (760, 390).
    QRect frame(QPoint(), window->frameGeometry().size());
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

QLabel* MakeLabel(QWidget* parent, const ControlRow& row) {
    QLabel* label = NewLabel<QLabel>(parent, row);
    SetRowLook(label, row);
    return label;
}

ClickableLabel* MakeClickableLabel(QWidget* parent, const ControlRow& row) {
    ClickableLabel* label = NewClickableLabel(parent, row);
    SetRowLook(label, row);
    return label;
}

ClickableLabel* MakeTextBox(QWidget* parent, const ControlRow& row) {
    ClickableLabel* box = NewClickableLabel(parent, row);
    box->setFrameShape(QFrame::Box);
    // The frame colour is fixed to kTextBoxFrame, whatever fore colour the row gives.
    box->setFrameColour(VbColor(kTextBoxFrame));
    box->setMargin(1);
    SetRowLook(box, row);
    return box;
}

ClickableLabel* MakeTextBox(QWidget* parent, const ControlArray& array, std::size_t k) {
    // Element k's row is offset from first and keeps first's caption; the objectName that Place
    // set from the role is then replaced, e.g. role numberBox with k 3 gives numberBox(3).
    ClickableLabel* box = MakeTextBox(parent, array.Element(k));
    box->setObjectName(QStringLiteral("%1(%2)").arg(Name(array.first.role)).arg(k));
    return box;
}

ClickableLabel* MakePicture(QWidget* parent, const ControlRow& row, const QPixmap& picture) {
    ClickableLabel* label = MakeClickableLabel(parent, row);
    // The pixmap is set after the look and takes the place of any caption text the label had.
    label->setPixmap(picture);
    return label;
}

QLabel* MakeImage(QWidget* parent, const ControlRow& row) {
    // Only the row's name and place are applied; its caption, alignment, font and colours are not.
    return NewPlaced<QLabel>(parent, row);
}

QLineEdit* MakeLineEdit(QWidget* parent, const ControlRow& row) {
    auto* box = NewPlaced<QLineEdit>(parent, row);
    box->setText(FromBankText(row.caption));
    // The alignment is applied only when the row gives one, so the line edit otherwise keeps its
    // own default; it is always read-only.
    if (row.align) {
        box->setAlignment(row.align);
    }
    box->setReadOnly(true);
    SetRowLook(box, row);
    return box;
}

QPlainTextEdit* MakeRichTextBox(QWidget* parent, const ControlRow& row) {
    auto* box = NewPlaced<QPlainTextEdit>(parent, row);
    box->setReadOnly(true);
    // Lines wrap at the box's width: there is never anything to scroll sideways to.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetRowLook(box, row);
    return box;
}

QPlainTextEdit* MakeAnswerPane(QWidget* parent, const ControlRow& row) {
    QPlainTextEdit* pane = MakeRichTextBox(parent, row);
    // Built on MakeRichTextBox and then stripped of all text interaction, so clicks neither select
    // text nor place a caret; the cursor goes on the viewport because that is the area under the
    // mouse.
    pane->setTextInteractionFlags(Qt::NoTextInteraction);
    pane->viewport()->setCursor(Qt::ArrowCursor);
    return pane;
}

QPushButton* MakeButton(QWidget* parent, const ControlRow& row) {
    auto* button = NewPlaced<QPushButton>(parent, row);
    button->setText(FromBankText(row.caption));
    SetRowLook(button, row);
    return button;
}

QComboBox* MakeComboBox(QWidget* parent, const ControlRow& row) {
    auto* combo = NewPlaced<QComboBox>(parent, row);
    combo->setEditable(true);
    // With NoInsert, Return never adds the typed text to the list as an item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Typing only edits the text: nothing is completed, and Return or leaving the field does
    // not choose the item that the text names (QComboBox would, and emit activated).
    combo->setCompleter(nullptr);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    SetRowLook(combo, row);
    // The caption becomes the edit text, not an item, so the list starts empty.
    combo->setEditText(FromBankText(row.caption));
    return combo;
}

QListWidget* MakeListBox(QWidget* parent, const ControlRow& row) {
    auto* list = NewPlaced<QListWidget>(parent, row);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    SetRowLook(list, row);
    return list;
}

QProgressBar* MakeProgressBar(QWidget* parent, const ControlRow& row) {
    auto* bar = NewPlaced<QProgressBar>(parent, row);
    // The range is fixed at 0 to 100, so callers pass a percentage; the bar starts empty.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    SetRowLook(bar, row);
    return bar;
}

} // namespace corvane
