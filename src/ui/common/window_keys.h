#pragma once

#include <functional>
#include <initializer_list>

class QKeyEvent;
class QObject;
class QWidget;

// The keys of a window. A window's key map sees each key pressed in it before the control that
// has the focus does (an answer button would take the arrows to move the focus), but never
// while a text field has the focus: there the keys type.
namespace corvane {

// Says whether it used the key; an unused key goes on to the focused control.
using KeyMap = std::function<bool(const QKeyEvent&)>;

// Installs `keys` on the window and on every control of it made so far (not on its popups).
// Beyond them, Enter presses a focused push button, as Space does.
void InstallWindowKeys(QWidget* window, KeyMap keys);

// Installs an event filter on the window and on every control of it made so far, not on the
// windows it holds (popups of its lists).
void WatchControls(QWidget* window, QObject* filter);

// True for a control that takes typed text: an editable line or text box, list or spin box.
bool IsTextField(const QWidget* control);

// Presses a control as a click does, when a click could reach it (enabled and not hidden): a
// button, or a label that acts as one; a drop-down list opens, without taking the focus (its
// own keys choose an entry, and after it closes the window's keys work again). True when it
// was pressed.
bool Press(QWidget* control);

// A key of a window's map and the control it presses.
struct KeyOfControl {
    int key;
    QWidget* control;
};

// When `key` is one of the map's keys, presses its control and returns true (whether or not
// the control could be pressed: the key is the window's).
bool PressControlOfKey(int key, std::initializer_list<KeyOfControl> map);

// True when neither Control, Alt nor Meta is held (Shift and the keypad may be): the keys of
// the key maps are plain keys, and the combinations stay with the system and the controls.
bool IsPlainKey(const QKeyEvent& event);

} // namespace corvane
