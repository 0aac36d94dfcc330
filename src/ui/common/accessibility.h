#pragma once

class QWidget;

// What assistive technology (a screen reader, through AT-SPI on Linux) is told about the
// program's own controls; Qt's controls describe themselves. Names that carry a state
// ("Question 12, answered, tagged") are set by the windows as accessible names.
namespace corvane {

// Registers the program's accessible interfaces with Qt; once, before the first of its
// controls is made (ClickableLabel's constructor calls it).
//  - A ClickableLabel that acts as a button is a button with a "Press" action; one with a
//    value range offers its number as a value (AT-SPI Value).
//  - A window class that declares Q_CLASSINFO("AccessibleRole", "Window") is a window (a
//    frame to AT-SPI) rather than a pane; one that declares "Alert" is an alert, named by the
//    texts of its labels.
void InstallAccessibility();

// Tells assistive technology that `window`, just shown, is an alert (QAccessible::Alert).
void AnnounceAlert(QWidget* window);

} // namespace corvane
