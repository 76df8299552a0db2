#pragma once

#include <QStringList>

class QWidget;

// What the tests on a real X display share. They run under run-on-xvfb.sh,
// which starts Xvfb and openbox.

// How long a test waits for the window manager, the X server or xdotool.
inline constexpr int kX11WaitMs = 5000;

// Runs xdotool with the arguments; a failure fails the test too.
bool xdotool(const QStringList& arguments);

// Runs a program with the arguments; true when it ran and exited with 0.
bool runProgram(const QString& program, const QStringList& arguments);

// Waits until the X server gives the keyboard to widget's window. Qt may call
// a window active a moment before the window manager has moved the focus
// there, and a key sent in that moment goes to the window below.
bool waitForKeyboard(QWidget& widget);

// The tests' main: refuses to run anywhere but on an X display.
int runX11Tests(int argc, char** argv);
