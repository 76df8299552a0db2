#pragma once

#include <QIcon>

// The program's own icon in every size it ships (16 to 256 pixels), for the
// application, its windows and the about box.
QIcon programIcon();

// The sizes a window's title bar and task switcher use, without the large
// pictures that cost most to decode at start-up.
QIcon programWindowIcon();
