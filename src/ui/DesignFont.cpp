/*
 * Scales a font by designPixels over 11, so 22 doubles its size.
 */
#include "ui/DesignFont.h"

namespace {

constexpr double kDesignFontPixels = 11.0;

} // namespace

QFont designFont(QFont desktopFont, int designPixels, bool bold)
{
    const double scale = designPixels / kDesignFontPixels;
    // A font sized in pixels reports a point size of -1.
    if (desktopFont.pointSizeF() > 0)
        desktopFont.setPointSizeF(desktopFont.pointSizeF() * scale);
    else
        desktopFont.setPixelSize(qRound(desktopFont.pixelSize() * scale));
    desktopFont.setBold(bold);
    return desktopFont;
}
