#pragma once

#include "config/KeyboardPicture.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

// Draws the picture scaled into area (aspect kept, top-aligned, centred
// horizontally), with a legend line below it and, when some bound keys are
// not on the drawing, a list of those below the legend; keys' captions and
// labels are set in font's family. Every length and font size follows from the
// scale, so the result looks the same on a printer, a PDF file or an image.
// Returns the rectangle actually used.
QRectF paintKeyboardPicture(QPainter& painter, const QRectF& area, const KeyboardPicture& picture,
                            const QFont& font);
