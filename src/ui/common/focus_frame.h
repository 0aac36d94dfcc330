#pragma once

class QWidget;

namespace corvane {

// Draws the keyboard focus as a dotted frame, black on white so that it shows on every
// colour, along the edge of whichever control of `window` has it, over the control's own
// look. Nothing is drawn while the window itself has the focus (as it has when it opens) or
// the window is not active, so a window used with the mouse looks as designed.
void ShowFocusFrame(QWidget* window);

} // namespace corvane
