#pragma once

class QWidget;

// Puts a dialog that is about to be shown where the player looks: its frame
// centred on its parent window's frame, or on the screen while that window is
// not shown yet (it will open there), and kept inside the screen's available
// area. A dialog without a parent is left where it is.
void centreOnParentWindow(QWidget& dialog);

// Does the same each time dialog is shown, unless it has been moved: for the
// dialogs whose show event the program does not handle itself.
void centreWhenShown(QWidget& dialog);
