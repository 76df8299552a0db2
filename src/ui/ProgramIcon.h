#pragma once

#include <QIcon>

// The program's own icon in every size it ships (16 to 256 pixels), for the
// application, its windows and the about box.
QIcon programIcon();
