#pragma once

#include <QList>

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
//    texts of its labels. Such a window's controls reach a reader as its children in the
//    order they were made, except as the two functions below say.
void InstallAccessibility();

// Leaves a control of a window out of what a reader is told: a part of a control that a reader
// meets already (the lower half of Start, a legend read as the name of its value). It still
// takes clicks.
void HideFromScreenReaders(QWidget* control);

// A reader meets these controls of `window` in this order, at the place of the first of them;
// for controls made in another order than they are read (rows made from the bottom up, so that
// each stands in front of the one below).
void SetReadingOrder(QWidget* window, const QList<QWidget*>& controls);

// Tells assistive technology that `window`, just shown, is an alert (QAccessible::Alert).
void AnnounceAlert(QWidget* window);

} // namespace corvane
