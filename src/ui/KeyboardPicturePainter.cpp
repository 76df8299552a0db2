/*
 * Paints a keyboard picture into a given area: the keys, a legend below them and, if needed, a
 * list of bindings that have no key on the drawing. paintKeyboardPicture() adds up the height in
 * key units, derives from it the one scale at which everything fits, and passes that Scale to each
 * drawing helper. Text in keys is split into pieces, wrapped, shrunk until it fits and only then
 * drawn. The helpers leave their font and pen set on the painter, so each sets what it needs, and
 * the outer save and restore shields the caller.
 */
#include "ui/KeyboardPicturePainter.h"

#include "ui/Latin1.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Sizes in key units. A key unit comes to about 10 mm on a landscape A4 or
// Letter page, so the smallest label (0.14) is about 4 points high.
constexpr double kKeyGap = 0.05;           // around each key
constexpr double kCorner = 0.08;           // corner radius of a key
constexpr double kPadding = 0.05;          // text to the key's edge
constexpr double kCaptionSize = 0.26;      // caption of a free key, the largest
constexpr double kSmallCaptionSize = 0.16; // caption in the corner of a bound or refused key
constexpr double kLabelSize = 0.22;        // a binding's label, the largest ...
// Also the lower limit for the caption of a free key.
constexpr double kMinLabelSize = 0.14;     // ... and the smallest before it is elided
constexpr double kMarkSize = 0.13;         // "refused" on a refused key
constexpr double kLegendGap = 0.3;
constexpr double kLegendHeight = 0.4;
constexpr double kLegendTextSize = 0.22;
constexpr double kListGap = 0.15;
constexpr double kListLineHeight = 0.3;
constexpr double kListTextSize = 0.2;
// Four columns of at most eight rows make room for 32 entries; listRows() and drawElsewhere() both
// rely on these two limits.
constexpr int kListColumns = 4;
constexpr int kListMaxRows = 8;

// Outline widths in key units. They differ along with the fill, so the uses can be told apart
// without colour.
constexpr double kFreeOutline = 0.015;
constexpr double kBoundOutline = 0.035;
constexpr double kRefusedOutline = 0.025;
constexpr double kHatchSpacing = 0.12;

const QColor kBoundFill(255, 232, 140); // light yellow: a light grey in black and white
const QColor kCaptionColor(70, 70, 70);
const QColor kFreeOutlineColor(110, 110, 110);
const QColor kHatchColor(175, 175, 175);

// Maps key units onto the device.
class Scale
{
public:
    // Keeps a reference to the painter, which must outlive the Scale. With origin (100, 50) and
    // unit 40, rect(2, 1, 1, 1) becomes a 40 by 40 square at (180, 90).
    Scale(QPainter& painter, QPointF origin, double unit) : m_painter(painter), m_origin(origin), m_unit(unit)
    {}

    double length(double units) const { return units * m_unit; }
    QRectF rect(double x, double y, double width, double height) const
    {
        return QRectF(m_origin.x() + x * m_unit, m_origin.y() + y * m_unit, width * m_unit, height * m_unit);
    }
    // base's family at a height given in key units, whatever the device's resolution.
    QFont font(const QFont& base, double units) const
    {
        QFont f(base);
        const int dpi = std::max(1, m_painter.device()->logicalDpiY());
        // A point is 1/72 inch, so the height in device pixels is converted by the device's
        // resolution: 0.22 units at unit 40 are 8.8 pixels, or 6.6 points at 96 dpi. The lower
        // bound keeps the size positive, as Qt accepts no other.
        f.setPointSizeF(std::max(0.1, length(units) * 72.0 / dpi));
        return f;
    }
    // Measured for the painter's device, so that widths agree with what is drawn there, on a
    // printer as on a screen.
    QFontMetricsF metrics(const QFont& f) const { return QFontMetricsF(f, m_painter.device()); }

private:
    QPainter& m_painter;
    QPointF m_origin;
    double m_unit;
};

// Characters after which a word may break; the character itself stays at the end of the upper
// line.
bool isWordEnd(QChar c)
{
    return c == u'.' || c == u'_' || c == u'|' || c == u'/' || c == u'-' || c == u',' || c == u':';
}

// The pieces a label may be broken into: at blanks (which a break swallows),
// inside a word between a small and a capital letter ("Move|Forward") and
// after a dot, a bar and the like ("Botpack.|Redeemer").
struct Piece
{
    // afterBlank tells wrapPieces() to put a blank back when the piece joins the line before it; a
    // piece split off inside a word joins without one.
    QString text;
    bool afterBlank = false;
};

QList<Piece> breakablePieces(const QString& text)
{
    // "Say MoveForward" gives "Say", "Move" (after a blank) and "Forward". A run of blanks counts
    // as one, and blanks at either end vanish; text of blanks alone gives no pieces.
    QList<Piece> pieces;
    bool blank = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        const bool softBreak =
            i > 0 && !blank && ((text[i - 1].isLower() && c.isUpper()) || isWordEnd(text[i - 1]));
        if (pieces.isEmpty() || blank || softBreak)
            pieces.append(Piece{QString(), blank && !pieces.isEmpty()});
        pieces.last().text += c;
        blank = false;
    }
    return pieces;
}

// Fills lines greedily; tells whether every piece fitted the width.
QStringList wrapPieces(const QList<Piece>& pieces, const QFontMetricsF& metrics, double width, bool& fits)
{
    QStringList lines;
    fits = true;
    for (const Piece& piece : pieces) {
        if (!lines.isEmpty()) {
            const QString joined =
                lines.last() + (piece.afterBlank ? QStringLiteral(" ") : QString()) + piece.text;
            if (metrics.horizontalAdvance(joined) <= width) {
                lines.last() = joined;
                continue;
            }
        }
        // The piece starts a new line. If it is too wide even alone it is kept all the same, and
        // fits tells the caller to try a smaller font or to break it up.
        fits = fits && metrics.horizontalAdvance(piece.text) <= width;
        lines.append(piece.text);
    }
    return lines;
}

// Breaks a piece too wide for any line between its characters.
QList<Piece> characterPieces(const QList<Piece>& pieces, const QFontMetricsF& metrics, double width)
{
    QList<Piece> result;
    for (const Piece& piece : pieces) {
        if (metrics.horizontalAdvance(piece.text) <= width) {
            result.append(piece);
            continue;
        }
        // Only the first part inherits the blank; the parts after it continue the same word.
        Piece part{QString(), piece.afterBlank};
        for (const QChar c : piece.text) {
            // A part takes its first character without a width test, so a box narrower than one
            // character still yields no empty parts.
            if (!part.text.isEmpty() && metrics.horizontalAdvance(part.text + c) > width) {
                result.append(part);
                part = Piece{};
            }
            part.text += c;
        }
        result.append(part);
    }
    return result;
}

// Wrapped text ready to draw, with the font it was measured in; lineHeight is in device units, not
// key units.
struct TextBlock
{
    QFont font;
    QStringList lines;
    double lineHeight = 0;
};

// The text wrapped into the box in the largest font from largest down to
// smallest in which it fits whole; at the smallest, broken anywhere and cut
// off with an ellipsis where the box ends.
TextBlock fitText(const Scale& scale, const QFont& base, const QString& text, const QRectF& box,
                  double largest, double smallest)
{
    TextBlock block;
    const QList<Piece> pieces = breakablePieces(text);
    // Each try is 8 percent smaller. From 0.22 down to 0.14 the sizes are 0.22, 0.202, 0.186,
    // 0.171, 0.158 and 0.145; the next falls below the limit, so the smallest size itself is used
    // after the loop. The tiny tolerance lets a size equal to the limit pass despite rounding.
    for (double size = largest; size >= smallest - 1e-9; size *= 0.92) {
        block.font = scale.font(base, size);
        const QFontMetricsF metrics = scale.metrics(block.font);
        bool fits = false;
        block.lines = wrapPieces(pieces, metrics, box.width(), fits);
        block.lineHeight = metrics.height();
        if (fits && block.lines.size() * block.lineHeight <= box.height())
            return block;
    }
    block.font = scale.font(base, smallest);
    const QFontMetricsF metrics = scale.metrics(block.font);
    block.lineHeight = metrics.height();
    bool fits = false;
    block.lines = wrapPieces(characterPieces(pieces, metrics, box.width()), metrics, box.width(), fits);
    // At least one line is kept, even in a box lower than a line, so room - 1 below cannot go
    // negative.
    const qsizetype room = std::max<qsizetype>(1, static_cast<qsizetype>(box.height() / block.lineHeight));
    if (block.lines.size() > room) {
        // With room for three of five lines, the first two stay and the last three are joined into
        // one. The added ellipsis shows that text is missing even where the joined line would have
        // fitted.
        const QString rest = block.lines.mid(room - 1).join(QStringLiteral(" "));
        block.lines = block.lines.mid(0, room - 1);
        block.lines.append(metrics.elidedText(rest + QChar(0x2026), Qt::ElideRight, box.width()));
    }
    return block;
}

// Draws the block centred in box; with a halo, each line on a white ground so
// that it stays readable over a hatching.
void drawBlock(QPainter& painter, const Scale& scale, const TextBlock& block, const QRectF& box, bool halo)
{
    // The block must be drawn in the font it was wrapped in. The pen is the caller's to set.
    painter.setFont(block.font);
    const QFontMetricsF metrics = scale.metrics(block.font);
    double y = box.center().y() - block.lines.size() * block.lineHeight / 2;
    for (const QString& line : block.lines) {
        const QRectF lineBox(box.left(), y, box.width(), block.lineHeight);
        if (halo) {
            // The ground is slightly wider than the line but never wider than the box, so it does
            // not wipe out the hatching beyond it.
            const double w = std::min(box.width(), metrics.horizontalAdvance(line) + scale.length(0.04));
            painter.fillRect(QRectF(box.center().x() - w / 2, y, w, block.lineHeight), Qt::white);
        }
        painter.drawText(lineBox, Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += block.lineHeight;
    }
}

void hatch(QPainter& painter, const Scale& scale, const QPainterPath& shape)
{
    painter.save();
    // Intersecting keeps a clip the painter already has, and the restore below removes this one
    // before the outline is stroked.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(QPen(kHatchColor, scale.length(0.012)));
    const QRectF r = shape.boundingRect();
    const double step = scale.length(kHatchSpacing);
    // The lines rise at 45 degrees, each moving right by the full height. Starting one height left
    // of the shape makes them reach its upper left corner too.
    for (double x = r.left() - r.height(); x < r.right(); x += step)
        painter.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    painter.restore();
}

QPainterPath keyShape(const Scale& scale, const QRectF& box)
{
    QPainterPath path;
    path.addRoundedRect(box, scale.length(kCorner), scale.length(kCorner));
    return path;
}

// A key's ground and outline, which tell its use.
void drawGround(QPainter& painter, const Scale& scale, const QPainterPath& shape, KeyUse use)
{
    switch (use) {
    case KeyUse::Free:
        painter.fillPath(shape, Qt::white);
        painter.strokePath(shape, QPen(kFreeOutlineColor, scale.length(kFreeOutline)));
        break;
    case KeyUse::Bound:
        painter.fillPath(shape, kBoundFill);
        painter.strokePath(shape, QPen(Qt::black, scale.length(kBoundOutline)));
        break;
    case KeyUse::Refused: {
        painter.fillPath(shape, Qt::white);
        // The hatching goes over the white fill and under the outline, which stays unbroken by it.
        hatch(painter, scale, shape);
        QPen pen(Qt::black, scale.length(kRefusedOutline));
        pen.setStyle(Qt::DashLine);
        painter.strokePath(shape, pen);
        break;
    }
    }
}

void drawKey(QPainter& painter, const Scale& scale, const QFont& base, const PictureKey& key)
{
    const KeyCap& cap = key.cap;
    // The gap is taken off all sides: a 1 by 1 key at (2, 1) is drawn 0.9 by 0.9 from (2.05,
    // 1.05), which leaves 0.1 between neighbours.
    const QRectF box =
        scale.rect(cap.x + kKeyGap, cap.y + kKeyGap, cap.width - 2 * kKeyGap, cap.height - 2 * kKeyGap);
    const QPainterPath shape = keyShape(scale, box);
    const QRectF inner = box.adjusted(scale.length(kPadding), scale.length(kPadding), -scale.length(kPadding),
                                      -scale.length(kPadding));

    drawGround(painter, scale, shape, key.use);
    // A free key has no label to make room for, so its caption may fill the whole key.
    if (key.use == KeyUse::Free) {
        painter.setPen(kCaptionColor);
        drawBlock(painter, scale, fitText(scale, base, q(cap.caption), inner, kCaptionSize, kMinLabelSize),
                  inner, false);
        return;
    }

    const bool refused = key.use == KeyUse::Refused;

    // The caption in the top left corner, the refusal along the bottom, the
    // label in between.
    const QFont captionFont = scale.font(base, kSmallCaptionSize);
    const double captionHeight = scale.metrics(captionFont).height();
    painter.setFont(captionFont);
    painter.setPen(refused ? Qt::black : kCaptionColor);
    const QString caption =
        scale.metrics(captionFont).elidedText(q(cap.caption), Qt::ElideRight, inner.width());
    if (refused) {
        // A white patch just wider than the caption keeps it readable on the hatching drawn before
        // it.
        const double w = scale.metrics(captionFont).horizontalAdvance(caption) + scale.length(0.04);
        painter.fillRect(QRectF(inner.left(), inner.top(), w, captionHeight), Qt::white);
    }
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), captionHeight),
                     Qt::AlignLeft | Qt::AlignTop, caption);
    // What the caption leaves free; a refused key gives up the bottom strip as well.
    QRectF labelBox = inner.adjusted(0, captionHeight, 0, 0);

    if (refused) {
        QFont markFont = scale.font(base, kMarkSize);
        markFont.setItalic(true);
        const QFontMetricsF markMetrics = scale.metrics(markFont);
        const QString mark =
            markMetrics.elidedText(QStringLiteral("game only"), Qt::ElideRight, inner.width());
        const QRectF markBox(inner.left(), inner.bottom() - markMetrics.height(), inner.width(),
                             markMetrics.height());
        const double w = markMetrics.horizontalAdvance(mark) + scale.length(0.04);
        // The patch sits at the right edge because the mark is right-aligned. The mark takes the
        // black pen already set for the caption.
        painter.fillRect(QRectF(markBox.right() - w, markBox.top(), w, markBox.height()), Qt::white);
        painter.setFont(markFont);
        painter.drawText(markBox, Qt::AlignRight | Qt::AlignBottom, mark);
        labelBox.setBottom(markBox.top());
    }
    // fitText() returns at least one line for any visible text, so without the height test a label
    // would be drawn over the caption or the mark when these fill the key.
    if (key.label.empty() || labelBox.height() <= 0)
        return;
    painter.setPen(Qt::black);
    drawBlock(painter, scale, fitText(scale, base, q(key.label), labelBox, kLabelSize, kMinLabelSize),
              labelBox, refused);
}

// A sample key and its meaning; returns where the next one begins.
double drawLegendEntry(QPainter& painter, const Scale& scale, const QFont& font, double x, double y,
                       KeyUse use, const QString& meaning)
{
    // The sample uses the same ground as the real keys, so legend and drawing cannot drift apart.
    drawGround(painter, scale, keyShape(scale, scale.rect(x + kKeyGap, y, 0.6, kLegendHeight)), use);
    const QFontMetricsF metrics = scale.metrics(font);
    // Only the position and height of this rectangle matter; the width comes from the measured
    // text, with one device unit to spare.
    const QRectF textBox = scale.rect(x + 0.75, y, 0, kLegendHeight);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double textWidth = metrics.horizontalAdvance(meaning);
    painter.drawText(QRectF(textBox.left(), textBox.top(), textWidth + 1, textBox.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, meaning);
    // The text width is in device units and is turned back into key units: 200 pixels at unit 40
    // are 5, so the next entry starts 0.75 + 5 + 0.6 = 6.35 further right.
    return x + 0.75 + textWidth / scale.length(1) + 0.6;
}

int listRows(const KeyboardPicture& picture)
{
    const int n = static_cast<int>(picture.elsewhere.size());
    // Rounds up to whole rows: 5 entries need 2 rows, 40 would need 10 but get 8, and none give 0,
    // which means no list at all.
    return std::min(kListMaxRows, (n + kListColumns - 1) / kListColumns);
}

void drawElsewhere(QPainter& painter, const Scale& scale, const QFont& base, const KeyboardPicture& picture,
                   double top)
{
    QFont heading = scale.font(base, kListTextSize);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    painter.drawText(scale.rect(kKeyGap, top, picture.width - kKeyGap, kListLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Bound, but not on the drawing:"));

    const QFont font = scale.font(base, kListTextSize);
    const QFontMetricsF metrics = scale.metrics(font);
    painter.setFont(font);
    const int rows = listRows(picture);
    const int places = rows * kListColumns;
    const int n = static_cast<int>(picture.elsewhere.size());
    const double columnWidth = picture.width / kListColumns;
    // With 10 entries there are 3 rows, and entry 4 lands in column 4 / 3 = 1 and row 4 % 3 = 1,
    // one line further down because of the heading.
    for (int i = 0; i < std::min(n, places); ++i) {
        QString line = q(picture.elsewhere[static_cast<size_t>(i)]);
        // When entries are left over, the last place holds the count instead of an entry: of 40
        // entries 31 are listed, and the line says 9 more.
        if (n > places && i == places - 1)
            line = QStringLiteral("... and %1 more").arg(n - places + 1);
        // Column by column, so the file order reads downwards.
        const QRectF box =
            scale.rect(kKeyGap + (i / rows) * columnWidth, top + (1 + i % rows) * kListLineHeight,
                       columnWidth - 0.25, kListLineHeight);
        // Long entries are cut off at the column's width, which is 0.25 short of the next column.
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(line, Qt::ElideRight, box.width()));
    }
}

} // namespace

QRectF paintKeyboardPicture(QPainter& painter, const QRectF& area, const KeyboardPicture& picture,
                            const QFont& font)
{
    // Nothing is drawn and an empty rectangle returned; a zero size would otherwise end up as a
    // divisor below.
    if (picture.width <= 0 || picture.height <= 0 || area.isEmpty())
        return QRectF(area.topLeft(), QSizeF(0, 0));
    // From here to the unit all sizes are key units. A picture 6 high puts the legend at 6.3 and
    // the list at 6.85; two rows and the heading bring the height to 7.75, while without a list it
    // is 6.7.
    const double legendTop = picture.height + kLegendGap;
    const double listTop = legendTop + kLegendHeight + kListGap;
    const int rows = listRows(picture);
    const double height = rows > 0 ? listTop + (1 + rows) * kListLineHeight : legendTop + kLegendHeight;
    // The tighter direction decides, so nothing is distorted or cut off. For a picture 20 wide and
    // 7.75 high in all, an area of 1500 by 465 gives min(75, 60) = 60.
    const double unit = std::min(area.width() / picture.width, area.height() / height);
    // Centred across the area but kept at its top; in that example 1200 wide with 150 free on
    // either side. The caller gets this rectangle back as the space taken.
    const QRectF used(area.left() + (area.width() - picture.width * unit) / 2, area.top(),
                      picture.width * unit, height * unit);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Scale scale(painter, used.topLeft(), unit);
    for (const PictureKey& key : picture.keys)
        drawKey(painter, scale, font, key);

    const QFont legendFont = scale.font(font, kLegendTextSize);
    double x = 0;
    // Each entry returns where the next begins, so the order of these calls is the order on the
    // page.
    x = drawLegendEntry(painter, scale, legendFont, x, legendTop, KeyUse::Bound,
                        QStringLiteral("Bound: what the key does"));
    x = drawLegendEntry(painter, scale, legendFont, x, legendTop, KeyUse::Free, QStringLiteral("Free"));
    drawLegendEntry(painter, scale, legendFont, x, legendTop, KeyUse::Refused,
                    QStringLiteral("Refused by the game (Esc, ~, V): the program cannot bind it"));
    // listTop was included in the height only under this same condition.
    if (rows > 0)
        drawElsewhere(painter, scale, font, picture, listTop);
    painter.restore();
    return used;
}
