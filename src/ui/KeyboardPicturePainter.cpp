#include "ui/KeyboardPicturePainter.h"

#include "ui/Latin1.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Sizes in key units. A key unit comes to about 10 mm on a landscape A4 or
// Letter page; no text is set smaller than the options' least size in
// points (6 by default), whatever these say.
constexpr double kKeyGap = 0.05;           // around each key
constexpr double kCorner = 0.08;           // corner radius of a key
constexpr double kPadding = 0.03;          // text to the key's edge
constexpr double kCaptionSize = 0.26;      // caption of a free key, the largest
constexpr double kSmallCaptionSize = 0.16; // caption in the corner of a bound or refused key
constexpr double kLabelSize = 0.22;        // a binding's label, the largest ...
constexpr double kMinLabelSize = 0.14;     // ... and the smallest before it is elided
constexpr double kMarkSize = 0.13;         // "refused" on a refused key
constexpr double kLegendGap = 0.3;
constexpr double kLegendHeight = 0.4;
constexpr double kLegendTextSize = 0.22;
constexpr double kListGap = 0.15;
constexpr double kListLineHeight = 0.3;
constexpr double kListTextSize = 0.2;
constexpr int kListColumns = 4;
constexpr int kListMaxRows = 8;
constexpr int kNoteColumns = 3;
constexpr int kNoteMaxRows = 20;
// Lines of a key's text stand this close: a little of the font's descent
// is shared with the next line.
constexpr double kLineSpacing = 0.9;
constexpr double kBadgeSize = 0.24; // the conflict mark in a key's top right corner
constexpr double kTessavoxCorner = 0.2;

// Outline widths in key units. They differ along with the fill, so the uses can be told apart
// without colour.
constexpr double kFreeOutline = 0.015;
constexpr double kBoundOutline = 0.035;
constexpr double kRefusedOutline = 0.025;
constexpr double kHatchSpacing = 0.12;

const QColor kBoundFill(255, 232, 140);    // light yellow: a light grey in black and white
const QColor kTessavoxFill(176, 214, 255); // light blue: a darker grey than the yellow
const QColor kCaptionColor(70, 70, 70);
const QColor kFreeOutlineColor(110, 110, 110);
const QColor kHatchColor(175, 175, 175);

// Maps key units onto the device.
class Scale
{
public:
    Scale(QPainter& painter, QPointF origin, double unit, const PictureOptions& options)
        : m_painter(painter), m_origin(origin), m_unit(unit), m_keyHeight(options.keyHeight)
    {
        const double leastPoints = options.leastTextPoints;
        const int dpi = std::max(1, m_painter.device()->logicalDpiY());
        m_least = leastPoints * dpi / 72.0 / std::max(1e-9, unit);
    }

    double length(double units) const { return units * m_unit; }
    QRectF rect(double x, double y, double width, double height) const
    {
        return QRectF(m_origin.x() + x * m_unit, m_origin.y() + y * m_unit, width * m_unit, height * m_unit);
    }
    // base's family at a height given in key units, whatever the device's
    // resolution, and never below the least size.
    QFont font(const QFont& base, double units) const
    {
        QFont f(base);
        const int dpi = std::max(1, m_painter.device()->logicalDpiY());
        f.setPointSizeF(std::max(0.1, length(least(units)) * 72.0 / dpi));
        return f;
    }
    double least(double units) const { return std::max(units, m_least); }
    double unit() const { return m_unit; }
    int dpi() const { return m_painter.device()->logicalDpiY(); }
    // The rows of keys stand keyHeight apart, a key is keyHeight high.
    double keyHeight() const { return m_keyHeight; }
    QFontMetricsF metrics(const QFont& f) const { return QFontMetricsF(f, m_painter.device()); }

private:
    QPainter& m_painter;
    QPointF m_origin;
    double m_unit;
    double m_keyHeight = 1;
    double m_least = 0;
};

// Whether anything drawn in rect can show: a widget that paints only what
// changed clips to it, and whatever lies outside costs nothing.
bool showsIn(const QPainter& painter, const QRectF& rect)
{
    return !painter.hasClipping() || painter.clipBoundingRect().intersects(rect.adjusted(-2, -2, 2, 2));
}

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
    QList<Piece> pieces;
    bool blank = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        // A number stays whole: "Speed=+300.0" never breaks inside.
        const bool softBreak = i > 0 && !blank && !c.isDigit() &&
                               ((text[i - 1].isLower() && c.isUpper()) || isWordEnd(text[i - 1]));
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

// Wrapped text ready to draw, with the font it was measured in; lineHeight is in device units, not
// key units.
struct TextBlock
{
    QFont font;
    QStringList lines;
    double lineHeight = 0;
};

// The text wrapped into the box in the largest font from largest down to
// smallest in which it fits whole, or nothing when it fits at none.
std::optional<TextBlock> fitText(const Scale& scale, const QFont& base, const QString& text,
                                 const QRectF& box, double largest, double smallest)
{
    TextBlock block;
    const QList<Piece> pieces = breakablePieces(text);
    smallest = scale.least(smallest);
    for (double size = std::max(largest, smallest);; size *= 0.92) {
        size = std::max(size, smallest);
        block.font = scale.font(base, size);
        const QFontMetricsF metrics = scale.metrics(block.font);
        bool fits = false;
        block.lines = wrapPieces(pieces, metrics, box.width(), fits);
        block.lineHeight = metrics.height() * kLineSpacing;
        if (fits && block.lines.size() * block.lineHeight <= box.height())
            return block;
        if (size <= smallest + 1e-9)
            return std::nullopt;
    }
}

// The text that does not fit, shortened at the smallest size: as many of
// its lines as the box holds, the last cut off and ending in the number of
// its note ("Speed=+3\u2026[1]").
TextBlock shortenedText(const Scale& scale, const QFont& base, const QString& text, const QRectF& box,
                        double smallest, int note)
{
    TextBlock block;
    block.font = scale.font(base, smallest);
    const QFontMetricsF metrics = scale.metrics(block.font);
    block.lineHeight = metrics.height() * kLineSpacing;
    bool fits = false;
    QStringList lines = wrapPieces(breakablePieces(text), metrics, box.width(), fits);
    const qsizetype room = std::max<qsizetype>(1, static_cast<qsizetype>(box.height() / block.lineHeight));
    lines = lines.mid(0, room);
    // On a key too narrow for the whole tail the number stays, first without
    // the ellipsis, then without its brackets: it leads to the note.
    QString tail;
    for (const QString& form : {QChar(0x2026) + QStringLiteral("[%1]").arg(note),
                                QStringLiteral("[%1]").arg(note), QString::number(note)}) {
        tail = form;
        if (metrics.horizontalAdvance(tail) <= box.width())
            break;
    }
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, box.width());
    QString last;
    if (tail.startsWith(QChar(0x2026))) {
        last =
            metrics.elidedText(lines.last(), Qt::ElideRight, box.width() - metrics.horizontalAdvance(tail));
        if (last.endsWith(QChar(0x2026)))
            last.chop(1);
    }
    lines.last() = last + tail;
    block.lines = lines;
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

// How a key looks: free, bound by the game's own commands, bound by one of
// Tessavox's kinds, or refused.
enum class Ground
{
    Free,
    Game,
    Tessavox,
    Refused
};

Ground groundOf(const PictureKey& key)
{
    switch (key.use) {
    case KeyUse::Free:
        return Ground::Free;
    case KeyUse::Bound:
        return IsTessavoxKind(key.kind) ? Ground::Tessavox : Ground::Game;
    case KeyUse::Refused:
        return Ground::Refused;
    }
    return Ground::Free;
}

// A key's ground and outline, which tell its use.
void drawGround(QPainter& painter, const Scale& scale, const QPainterPath& shape, Ground ground)
{
    switch (ground) {
    case Ground::Free:
        painter.fillPath(shape, Qt::white);
        painter.strokePath(shape, QPen(kFreeOutlineColor, scale.length(kFreeOutline)));
        break;
    case Ground::Game:
        painter.fillPath(shape, kBoundFill);
        painter.strokePath(shape, QPen(Qt::black, scale.length(kBoundOutline)));
        break;
    case Ground::Tessavox: {
        painter.fillPath(shape, kTessavoxFill);
        // A dark corner at the bottom right, which tells these keys apart in
        // black and white too.
        const QRectF r = shape.boundingRect();
        const double corner = scale.length(kTessavoxCorner);
        QPainterPath tab;
        tab.moveTo(r.right(), r.bottom() - corner);
        tab.lineTo(r.right(), r.bottom());
        tab.lineTo(r.right() - corner, r.bottom());
        tab.closeSubpath();
        painter.fillPath(tab.intersected(shape), Qt::black);
        painter.strokePath(shape, QPen(Qt::black, scale.length(kBoundOutline)));
        break;
    }
    case Ground::Refused: {
        painter.fillPath(shape, Qt::white);
        hatch(painter, scale, shape);
        QPen pen(Qt::black, scale.length(kRefusedOutline));
        pen.setStyle(Qt::DashLine);
        painter.strokePath(shape, pen);
        break;
    }
    }
}

// The conflict mark: a black disc with a white "!" at the box's top right.
QRectF badgeBox(const Scale& scale, const QRectF& box)
{
    const double size = scale.length(kBadgeSize);
    return QRectF(box.right() - size, box.top(), size, size);
}

void drawBadge(QPainter& painter, const Scale& scale, const QFont& base, const QRectF& box)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(box);
    QFont font = scale.font(base, kBadgeSize * 0.8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("!"));
    painter.restore();
}

// Where a key's parts go.
struct KeyBoxes
{
    QRectF box;     // the key's outline
    QRectF inner;   // inside the padding
    QRectF caption; // the caption of a bound or refused key
    QRectF mark;    // "game only" on a refused key
    QRectF label;
};

KeyBoxes keyBoxes(const Scale& scale, const QFont& base, const PictureKey& key)
{
    const KeyCap& cap = key.cap;
    KeyBoxes b;
    const double k = scale.keyHeight();
    b.box = scale.rect(cap.x + kKeyGap, cap.y * k + kKeyGap, cap.width - 2 * kKeyGap,
                       cap.height * k - 2 * kKeyGap);
    const double pad = scale.length(kPadding);
    b.inner = b.box.adjusted(pad, pad, -pad, -pad);
    if (key.use == KeyUse::Free) {
        b.label = b.inner;
        return b;
    }
    const double captionHeight = scale.metrics(scale.font(base, kSmallCaptionSize)).height() * kLineSpacing;
    b.caption = QRectF(b.inner.left(), b.inner.top(), b.inner.width(), captionHeight);
    b.label = b.inner.adjusted(0, captionHeight, 0, 0);
    if (key.use == KeyUse::Refused) {
        const double markHeight = scale.metrics(scale.font(base, kMarkSize)).height();
        b.mark = QRectF(b.inner.left(), b.inner.bottom() - markHeight, b.inner.width(), markHeight);
        b.label.setBottom(b.mark.top());
    }
    return b;
}

// The text a key shows in its middle: a free key's caption, a bound key's
// label; shortened with a note number when it does not fit at the least size.
struct KeyText
{
    std::optional<TextBlock> block;
    QString note; // the full text, when shortened
    int noteNumber = 0;
};

KeyText fitKeyText(const Scale& scale, const QFont& base, const PictureKey& key, int nextNote)
{
    const KeyBoxes boxes = keyBoxes(scale, base, key);
    KeyText result;
    if (key.use == KeyUse::Free) {
        // A caption is the program's own and short: cut off rather than noted.
        const QString caption = q(key.cap.caption);
        result.block = fitText(scale, base, caption, boxes.label, kCaptionSize, kMinLabelSize);
        if (!result.block) {
            TextBlock block;
            block.font = scale.font(base, kMinLabelSize);
            const QFontMetricsF metrics = scale.metrics(block.font);
            block.lineHeight = metrics.height() * kLineSpacing;
            block.lines = {metrics.elidedText(caption, Qt::ElideRight, boxes.label.width())};
            result.block = block;
        }
        return result;
    }
    if (key.label.empty() || boxes.label.height() <= 0)
        return result;
    const QString label = q(key.label);
    result.block = fitText(scale, base, label, boxes.label, kLabelSize, kMinLabelSize);
    if (!result.block) {
        result.block = shortenedText(scale, base, label, boxes.label, kMinLabelSize, nextNote);
        result.note = label;
        result.noteNumber = nextNote;
    }
    return result;
}

} // namespace

// The fitted texts of the keys at one scale, by key shape and text; a
// shortened label is made again, as its note number may have changed.
struct PictureTextCache::Data
{
    struct Scaled
    {
        double unit, least, keyHeight;
        int dpi;
        QString font;
        bool operator==(const Scaled&) const = default;
    };
    std::optional<Scaled> scaled;
    QHash<QString, KeyText> texts;
};

PictureTextCache::PictureTextCache() : m_data(std::make_unique<Data>()) {}
PictureTextCache::~PictureTextCache() = default;

namespace {

KeyText keyText(const Scale& scale, const QFont& base, const PictureKey& key, int nextNote,
                PictureTextCache::Data* cache)
{
    if (!cache)
        return fitKeyText(scale, base, key, nextNote);
    const PictureTextCache::Data::Scaled scaled{scale.unit(), scale.least(0), scale.keyHeight(), scale.dpi(),
                                                base.key()};
    if (cache->scaled != scaled) {
        cache->texts.clear();
        cache->scaled = scaled;
    }
    const QString id = QStringLiteral("%1|%2|%3|%4|")
                           .arg(static_cast<int>(key.use))
                           .arg(key.cap.width)
                           .arg(key.cap.height)
                           .arg(q(key.cap.caption)) +
                       q(key.label);
    const auto it = cache->texts.constFind(id);
    if (it != cache->texts.cend() && (it->note.isEmpty() || it->noteNumber == nextNote))
        return *it;
    KeyText text = fitKeyText(scale, base, key, nextNote);
    cache->texts.insert(id, text);
    return text;
}

void drawKeyText(QPainter& painter, const Scale& scale, const QFont& base, const PictureKey& key,
                 const KeyText& text, const KeyBoxes& boxes)
{
    if (key.conflict)
        drawBadge(painter, scale, base, badgeBox(scale, boxes.box));
    if (key.use == KeyUse::Free) {
        painter.setPen(kCaptionColor);
        if (text.block)
            drawBlock(painter, scale, *text.block, boxes.label, false);
        return;
    }

    const bool refused = key.use == KeyUse::Refused;

    // The caption in the top left corner, the refusal along the bottom, the
    // label in between.
    const QFont captionFont = scale.font(base, kSmallCaptionSize);
    painter.setFont(captionFont);
    painter.setPen(refused ? Qt::black : kCaptionColor);
    const double captionWidth =
        boxes.caption.width() -
        (key.conflict ? scale.length(kBadgeSize + kPadding) - scale.length(kPadding) : 0);
    const QString caption =
        scale.metrics(captionFont).elidedText(q(key.cap.caption), Qt::ElideRight, captionWidth);
    if (refused) {
        const double w = scale.metrics(captionFont).horizontalAdvance(caption) + scale.length(0.04);
        painter.fillRect(QRectF(boxes.caption.left(), boxes.caption.top(), w, boxes.caption.height()),
                         Qt::white);
    }
    painter.drawText(boxes.caption, Qt::AlignLeft | Qt::AlignTop, caption);

    if (refused) {
        QFont markFont = scale.font(base, kMarkSize);
        markFont.setItalic(true);
        const QFontMetricsF markMetrics = scale.metrics(markFont);
        // The short form where the long one does not fit at the least size.
        QString mark = QStringLiteral("game only");
        if (markMetrics.horizontalAdvance(mark) > boxes.mark.width())
            mark = markMetrics.elidedText(QStringLiteral("game"), Qt::ElideRight, boxes.mark.width());
        const double w = markMetrics.horizontalAdvance(mark) + scale.length(0.04);
        painter.fillRect(QRectF(boxes.mark.right() - w, boxes.mark.top(), w, boxes.mark.height()), Qt::white);
        painter.setFont(markFont);
        painter.drawText(boxes.mark, Qt::AlignRight | Qt::AlignBottom, mark);
    }
    if (!text.block)
        return;
    painter.setPen(Qt::black);
    drawBlock(painter, scale, *text.block, boxes.label, refused);
}

void drawKey(QPainter& painter, const Scale& scale, const QFont& base, const PictureKey& key,
             const KeyText& text)
{
    const KeyBoxes boxes = keyBoxes(scale, base, key);
    if (!showsIn(painter, boxes.box))
        return;
    drawGround(painter, scale, keyShape(scale, boxes.box), groundOf(key));
    // Text at the least size on a key drawn very small stays on its key.
    painter.save();
    painter.setClipRect(boxes.box, Qt::IntersectClip);
    drawKeyText(painter, scale, base, key, text, boxes);
    painter.restore();
}

// A sample key and its meaning.
struct LegendEntry
{
    Ground ground;
    QString meaning;
    bool badge = false;
};

const std::vector<LegendEntry>& legendEntries()
{
    static const std::vector<LegendEntry> entries = {
        {Ground::Game, QStringLiteral("Bound: what the key does")},
        {Ground::Tessavox, QStringLiteral("Tessavox's: speech, messages, summon, login")},
        {Ground::Free, QStringLiteral("Free")},
        {Ground::Refused, QStringLiteral("Refused by the game")},
        {Ground::Free, QStringLiteral("Bound on more than one line"), true},
    };
    return entries;
}

// Where each legend entry goes, in key units from the legend's top left:
// entries side by side, on as many rows as the picture's width needs.
std::vector<QPointF> legendPlaces(const Scale& scale, const QFont& font, double width, double rowHeight,
                                  int& rows)
{
    const QFontMetricsF metrics = scale.metrics(font);
    std::vector<QPointF> places;
    double x = 0;
    rows = 1;
    for (const LegendEntry& entry : legendEntries()) {
        const double entryWidth = 0.75 + metrics.horizontalAdvance(entry.meaning) / scale.length(1);
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            ++rows;
        }
        places.emplace_back(x, (rows - 1) * (rowHeight + kListGap));
        x += entryWidth + 0.5;
    }
    return places;
}

void drawLegendEntry(QPainter& painter, const Scale& scale, const QFont& font, QPointF at, double height,
                     const LegendEntry& entry)
{
    const QRectF sample = scale.rect(at.x() + kKeyGap, at.y(), 0.6, height);
    if (!showsIn(painter, scale.rect(at.x(), at.y(), 1000, height)))
        return;
    drawGround(painter, scale, keyShape(scale, sample), entry.ground);
    if (entry.badge)
        drawBadge(painter, scale, font, badgeBox(scale, sample));
    const QFontMetricsF metrics = scale.metrics(font);
    const QRectF textBox = scale.rect(at.x() + 0.75, at.y(), 0, height);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(textBox.left(), textBox.top(), metrics.horizontalAdvance(entry.meaning) + 1, textBox.height()),
        Qt::AlignLeft | Qt::AlignVCenter, entry.meaning);
}

int listRows(const KeyboardPicture& picture)
{
    const int n = static_cast<int>(picture.elsewhere.size());
    // Rounds up to whole rows: 5 entries need 2 rows, 40 would need 10 but get 8, and none give 0,
    // which means no list at all.
    return std::min(kListMaxRows, (n + kListColumns - 1) / kListColumns);
}

int noteRows(qsizetype notes)
{
    return std::min(kNoteMaxRows, static_cast<int>((notes + kNoteColumns - 1) / kNoteColumns));
}

// A heading and lines in columns, column by column so that the order reads
// downwards; the last place says how many more there are when not all fit.
void drawColumns(QPainter& painter, const Scale& scale, const QFont& base, double width, double top,
                 double lineHeight, const QString& heading, const QStringList& lines, int columns, int rows)
{
    QFont headingFont = scale.font(base, kListTextSize);
    headingFont.setBold(true);
    painter.setFont(headingFont);
    painter.setPen(Qt::black);
    painter.drawText(scale.rect(kKeyGap, top, width - kKeyGap, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     heading);

    const QFont font = scale.font(base, kListTextSize);
    const QFontMetricsF metrics = scale.metrics(font);
    painter.setFont(font);
    const int places = rows * columns;
    const int n = static_cast<int>(lines.size());
    const double columnWidth = width / columns;
    for (int i = 0; i < std::min(n, places); ++i) {
        QString line = lines[i];
        if (n > places && i == places - 1)
            line = QStringLiteral("... and %1 more").arg(n - places + 1);
        const QRectF box = scale.rect(kKeyGap + (i / rows) * columnWidth, top + (1 + i % rows) * lineHeight,
                                      columnWidth - 0.25, lineHeight);
        if (!showsIn(painter, box))
            continue;
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(line, Qt::ElideRight, box.width()));
    }
}

// The picture's extent in key units: keys, legend, the notes of shortened
// labels and the list of keys off the drawing.
struct Extent
{
    double legendTop, notesTop, listTop, height;
    double legendLine, listLine; // a legend row's and a list line's height
};

// A row of the legend and a line of the lists, at least as high as their
// text, which the least size may make larger than the nominal sizes.
struct LineHeights
{
    double legend = kLegendHeight;
    double list = kListLineHeight;
    bool operator==(const LineHeights&) const = default;
};

LineHeights lineHeightsAt(const Scale& scale)
{
    return {std::max(kLegendHeight, scale.least(kLegendTextSize) * 1.5),
            std::max(kListLineHeight, scale.least(kListTextSize) * 1.3)};
}

Extent extentOf(const KeyboardPicture& picture, double keyHeight, const LineHeights& lines, int legendRows,
                int notes, int list)
{
    Extent e{};
    e.legendLine = lines.legend;
    e.listLine = lines.list;
    e.legendTop = picture.height * keyHeight + kLegendGap;
    double y = e.legendTop + legendRows * lines.legend + (legendRows - 1) * kListGap;
    e.notesTop = y + kListGap;
    if (notes > 0)
        y = e.notesTop + (1 + notes) * lines.list;
    e.listTop = y + kListGap;
    if (list > 0)
        y = e.listTop + (1 + list) * lines.list;
    e.height = y;
    return e;
}

} // namespace

QRectF paintKeyboardPicture(QPainter& painter, const QRectF& area, const KeyboardPicture& picture,
                            const QFont& font, const PictureOptions& options)
{
    if (picture.width <= 0 || picture.height <= 0 || area.isEmpty())
        return QRectF(area.topLeft(), QSizeF(0, 0));
    // The notes take room, which makes the keys smaller and may shorten
    // more labels, and so does a legend that needs a second row: a few
    // rounds settle it, keeping the larger room; the last round is laid out
    // in the room found, whatever it needs. Keys come first: in an area too
    // low for everything, the lists below get no more than a third of it,
    // and say how many lines they leave out.
    const int wantedListRows = listRows(picture);
    int rows = wantedListRows;
    int notesRows = 0;
    int legendRows = 1;
    LineHeights lines;
    double unit = 0;
    std::vector<KeyText> texts;
    QStringList notes;
    std::vector<QPointF> legend;
    const auto keysHeight = [&] {
        return picture.height * options.keyHeight + kLegendGap + legendRows * lines.legend +
               (legendRows - 1) * kListGap;
    };
    int wantedNotesRows = 0;
    bool squeezed = false;
    for (int round = 0; round < 5; ++round) {
        const double widthUnit = area.width() / picture.width;
        const double keysUnit = std::min(widthUnit, area.height() / keysHeight());
        rows = wantedListRows;
        notesRows = wantedNotesRows;
        unit = std::min(widthUnit,
                        area.height() /
                            extentOf(picture, options.keyHeight, lines, legendRows, notesRows, rows).height);
        squeezed = unit < keysUnit * 2 / 3;
        if (squeezed) {
            unit = keysUnit * 2 / 3;
            // Lines left below the keys, each list's heading counted.
            int room = static_cast<int>((area.height() / unit - keysHeight() - 2 * kListGap) / lines.list);
            notesRows = std::clamp(room - 1, 0, notesRows);
            room -= notesRows > 0 ? notesRows + 1 : 0;
            rows = std::clamp(room - 1, 0, rows);
        }
        const Scale scale(painter, QPointF(), unit, options);
        int neededLegendRows = 1;
        legend = legendPlaces(scale, scale.font(font, kLegendTextSize), picture.width, lines.legend,
                              neededLegendRows);
        const LineHeights neededLines = lineHeightsAt(scale);
        texts.clear();
        notes.clear();
        for (const PictureKey& key : picture.keys) {
            texts.push_back(keyText(scale, font, key, static_cast<int>(notes.size()) + 1,
                                    options.cache ? options.cache->m_data.get() : nullptr));
            if (!texts.back().note.isEmpty())
                notes.append(
                    QStringLiteral("[%1] %2: %3")
                        .arg(notes.size() + 1)
                        .arg(q(key.boundName.empty() ? key.cap.caption : key.boundName), texts.back().note));
        }
        const int needed = noteRows(notes.size());
        if ((needed <= wantedNotesRows && neededLegendRows <= legendRows &&
             neededLines.legend <= lines.legend && neededLines.list <= lines.list) ||
            round == 4)
            break;
        wantedNotesRows = std::max(wantedNotesRows, needed);
        legendRows = std::max(legendRows, neededLegendRows);
        lines = {std::max(lines.legend, neededLines.legend), std::max(lines.list, neededLines.list)};
    }
    const Extent extent = extentOf(picture, options.keyHeight, lines, legendRows, notesRows, rows);
    if (options.notes)
        *options.notes = notes;
    if (options.noteNumbers) {
        options.noteNumbers->clear();
        for (const KeyText& text : texts)
            options.noteNumbers->push_back(text.note.isEmpty() ? 0 : text.noteNumber);
    }
    // Squeezed, the lists end with a whole line: the rest of the area stays blank.
    const QRectF used(area.left() + (area.width() - picture.width * unit) / 2, area.top(),
                      picture.width * unit, squeezed ? area.height() : extent.height * unit);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Nothing bleeds out of the rectangle the caller is told of, however
    // small the drawing comes out: not even a pixel it covers in part.
    painter.setClipRect(QRectF(QPointF(std::ceil(used.left()), std::ceil(used.top())),
                               QPointF(std::floor(used.right()), std::floor(used.bottom()))),
                        Qt::IntersectClip);
    const Scale scale(painter, used.topLeft(), unit, options);
    for (size_t i = 0; i < picture.keys.size(); ++i)
        drawKey(painter, scale, font, picture.keys[i], texts[i]);

    const QFont legendFont = scale.font(font, kLegendTextSize);
    for (size_t i = 0; i < legend.size(); ++i)
        drawLegendEntry(painter, scale, legendFont, legend[i] + QPointF(0, extent.legendTop),
                        extent.legendLine, legendEntries()[i]);
    if (notesRows > 0)
        drawColumns(painter, scale, font, picture.width, extent.notesTop, extent.listLine,
                    QStringLiteral("Shortened labels:"), notes, kNoteColumns, notesRows);
    if (rows > 0) {
        QStringList elsewhere;
        for (const std::string& line : picture.elsewhere)
            elsewhere.append(q(line));
        drawColumns(painter, scale, font, picture.width, extent.listTop, extent.listLine,
                    QStringLiteral("Bound, but not on the drawing:"), elsewhere, kListColumns, rows);
    }
    painter.restore();
    return used;
}

QRectF keyRectOnPicture(const QRectF& used, const KeyboardPicture& picture, const PictureKey& key,
                        const PictureOptions& options)
{
    const double unit = picture.width > 0 ? used.width() / picture.width : 0;
    const double k = options.keyHeight;
    const KeyCap& cap = key.cap;
    return QRectF(used.left() + cap.x * unit, used.top() + cap.y * k * unit, cap.width * unit,
                  cap.height * k * unit);
}
