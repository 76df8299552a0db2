#pragma once

#include <QFont>

// The design gives some captions a size of their own in pixels of its small
// desktop font (8 points, 11 pixels). Such a caption keeps that proportion
// to the desktop's font, so it grows with it rather than staying small.
QFont designFont(QFont desktopFont, int designPixels, bool bold = false);
