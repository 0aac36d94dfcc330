/*
 * Routes a window's key presses through a KeyMap. WindowKeyFilter sits on the window and on the
 * controls that belong to that same window, and it hands each key press to the map once, at the
 * focused control, unless that control takes typed text. Keys the map does not use go on to the
 * control, except Return or Enter on a push button, which clicks it. Press clicks buttons and
 * labels that act as buttons and opens combo popups, and PressControlOfKey uses it for a table
 * that maps keys to controls.
 */
#include "window_keys.h"

#include "clickable_label.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace corvane {

namespace {

class WindowKeyFilter : public QObject {
public:
    // The filter is parented to the window, so Qt deletes it along with the window.
    WindowKeyFilter(QWidget* window, KeyMap keys) : QObject(window), keys_(std::move(keys)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        // A key goes to the focused control (or the window) first and, unused, on to each
        // control around it; the key map sees it once, on its first stop.
        if (watched != FirstStop(static_cast<QWidget*>(watched))) {
            return false;
        }
        auto* control = static_cast<QWidget*>(watched);
        // Keys in an editable field reach it untouched, so letters the map uses can still be typed
        // there.
        if (IsTextField(control)) {
            return false;
        }
        const auto& key = *static_cast<QKeyEvent*>(event);
        // A key that the map takes is consumed.
        if (keys_(key)) {
            return true;
        }
        // A push button takes Space but lets Enter go by outside dialogs.
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
               qobject_cast<QAbstractButton*>(control) && Press(control);
    }

private:
    // Without a focused control, the window itself is the first stop.
    static QWidget* FirstStop(QWidget* watched) {
        QWidget* focus = watched->window()->focusWidget();
        return focus ? focus : watched->window();
    }

    KeyMap keys_;
};

} // namespace

void WatchControls(QWidget* window, QObject* filter) {
    window->installEventFilter(filter);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Controls of child windows parented here are left out, and controls added after this call
        // are not watched.
        if (control->window() == window) {
            control->installEventFilter(filter);
        }
    }
}

void InstallWindowKeys(QWidget* window, KeyMap keys) {
    WatchControls(window, new WindowKeyFilter(window, std::move(keys)));
}

bool IsTextField(const QWidget* control) {
    // An editable list keeps the focus itself and hands the keys to its edit field.
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        return list->isEditable() && list->lineEdit() && !list->lineEdit()->isReadOnly();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) {
        return !line->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
        return !text->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(control)) {
        return !text->isReadOnly();
    }
    // Every spin box counts as a text field, read-only or not.
    return qobject_cast<const QAbstractSpinBox*>(control) != nullptr;
}

bool Press(QWidget* control) {
    // Hidden or disabled controls are not pressed; isHidden checks only the widget's own hidden
    // flag, not its parents'.
    if (!control || !control->isEnabled() || control->isHidden()) {
        return false;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return true;
    }
    if (auto* label = qobject_cast<ClickableLabel*>(control); label && label->actsAsButton()) {
        label->click();
        return true;
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->showPopup();
        return true;
    }
    return false;
}

bool PressControlOfKey(int key, std::initializer_list<KeyOfControl> map) {
    for (const KeyOfControl& entry : map) {
        // The first entry with the key wins, and the key counts as used even when Press does
        // nothing.
        if (entry.key == key) {
            Press(entry.control);
            return true;
        }
    }
    return false;
}

bool IsPlainKey(const QKeyEvent& event) {
    // Shift and keypad modifiers still count as plain, so shifted letters pass.
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
           Qt::NoModifier;
}

} // namespace corvane
