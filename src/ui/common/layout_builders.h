#pragma once

#include "layout_table.h"

#include <cstddef>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPixmap;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// The controls of a window, each made from its row of the window's layout table: objectName
// (the row's role), rectangle, caption, font, alignment, pointer, focus and colours as the row
// gives them.
namespace corvane {

class ClickableLabel;

// The window's objectName (its role) and title.
void NameWindow(QWidget* window, const WindowRow& row);
// The window maximised, or at its designed client size.
void SizeWindow(QWidget* window, const WindowRow& row, bool maximised);
// Places the window's centre on the centre of `over` when that window is shown, else on the
// centre of the primary screen's work area.
void CentreWindow(QWidget* window, const QWidget* over = nullptr);

// A label.
QLabel* MakeLabel(QWidget* parent, const ControlRow& row);
// A label that answers clicks (bars, squares and the labels that act as buttons).
ClickableLabel* MakeClickableLabel(QWidget* parent, const ControlRow& row);
// A text box that only shows its text: a framed label that answers clicks.
ClickableLabel* MakeTextBox(QWidget* parent, const ControlRow& row);
// Element k of a text-box array, named "role(k)"; its caption is the window's to set.
ClickableLabel* MakeTextBox(QWidget* parent, const ControlArray& array, std::size_t k);
// A small picture that answers clicks, at the row's rectangle.
ClickableLabel* MakePicture(QWidget* parent, const ControlRow& row, const QPixmap& picture);
// A picture box; a row without width and height places it and leaves its size to its picture.
QLabel* MakeImage(QWidget* parent, const ControlRow& row);
// A single-line text box that cannot be edited.
QLineEdit* MakeLineEdit(QWidget* parent, const ControlRow& row);
// A rich-text box that cannot be edited: plain text, line breaks kept, text can be selected.
QPlainTextEdit* MakeRichTextBox(QWidget* parent, const ControlRow& row);
// A rich-text box that only shows: no selection, the arrow pointer (the exam's question and
// answers).
QPlainTextEdit* MakeAnswerPane(QWidget* parent, const ControlRow& row);
QPushButton* MakeButton(QWidget* parent, const ControlRow& row);
// An editable combo box whose typed text never inserts nor chooses an item; the caption is
// its text.
QComboBox* MakeComboBox(QWidget* parent, const ControlRow& row);
// A list box of single selection.
QListWidget* MakeListBox(QWidget* parent, const ControlRow& row);
// A progress bar from 0 to 100 without a text.
QProgressBar* MakeProgressBar(QWidget* parent, const ControlRow& row);

} // namespace corvane
