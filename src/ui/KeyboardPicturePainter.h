#pragma once

#include "config/KeyboardPicture.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

// What a widget that paints the picture again and again keeps between
// paints: the fitted text of each key, so that a paint after one edit fits
// only the keys whose text changed.
class PictureTextCache
{
public:
    PictureTextCache();
    ~PictureTextCache();
    PictureTextCache(const PictureTextCache&) = delete;
    PictureTextCache& operator=(const PictureTextCache&) = delete;

    struct Data;
    std::unique_ptr<Data> m_data;
};

struct PictureOptions
{
    // No text of the picture is set smaller, on paper or on screen; a label
    // that does not fit its key at this size is shortened and given a
    // numbered note below the drawing with its full text.
    double leastTextPoints = 6;
    // A key's height to its width, 1 for square keys: a screen, narrower
    // than a page, has room below the drawing for taller keys.
    double keyHeight = 1;
    PictureTextCache* cache = nullptr;
    // When given, receives the numbered notes of the shortened labels.
    QStringList* notes = nullptr;
    // When given, receives each key's note number, in the picture's order of
    // keys: 0 for a key whose text is shown whole.
    std::vector<int>* noteNumbers = nullptr;
};

// Draws the picture scaled into area (aspect kept, top-aligned, centred
// horizontally), with a legend line below it, the notes of shortened labels
// and, when some bound keys are not on the drawing, a list of those below;
// keys' captions and labels are set in font's family. Every length and font
// size follows from the scale, so the result looks the same on a printer, a
// PDF file or an image. Returns the rectangle actually used.
QRectF paintKeyboardPicture(QPainter& painter, const QRectF& area, const KeyboardPicture& picture,
                            const QFont& font, const PictureOptions& options = {});

// Where paintKeyboardPicture drew a key, from the rectangle it returned.
QRectF keyRectOnPicture(const QRectF& used, const KeyboardPicture& picture, const PictureKey& key,
                        const PictureOptions& options = {});
