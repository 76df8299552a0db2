#include "ui/KeyboardPage.h"

#include "ui/KeyboardPicturePainter.h"
#include "ui/Latin1.h"

#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Text of the drawing is never smaller than this share of the desktop font,
// nor than 6 points.
constexpr double kLeastTextShare = 0.7;
// Keys are taller than wide on the page, which has room below the drawing:
// a label gets two lines under the key's caption.
constexpr double kKeyHeight = 1.3;
// A standard key holds this many characters of the least text at the
// page's preferred width; it is never narrower than kLeastKeyWidth pixels.
constexpr double kComfortableKeyCharacters = 6;
constexpr int kLeastKeyWidth = 10;
constexpr int kMargin = 4;

double leastTextPoints(const QFont& font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    return std::max(6.0, points * kLeastTextShare);
}

QString kindName(BindingKind kind)
{
    switch (kind) {
    case BindingKind::Speech:
        return QStringLiteral("speech");
    case BindingKind::Message:
        return QStringLiteral("message");
    case BindingKind::Summon:
        return QStringLiteral("summon");
    case BindingKind::AdminLogin:
        return QStringLiteral("admin login");
    case BindingKind::None:
    case BindingKind::Game:
        break;
    }
    return {};
}

} // namespace

KeyboardPage::KeyboardPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keyboardView"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

PictureOptions KeyboardPage::options() const
{
    return PictureOptions{leastTextPoints(font()), kKeyHeight, &m_textCache, &m_notes, &m_noteNumbers};
}

QRectF KeyboardPage::area(int width) const
{
    // As high as the drawing needs at that width: the page scrolls.
    return QRectF(kMargin, kMargin, std::max(1, width - 2 * kMargin), 1e6);
}

QRectF KeyboardPage::layoutAt(int width) const
{
    if (m_picture.keys.empty())
        return {};
    // The picture is laid out as it is painted; a small image stands in for
    // the widget, at the widget's resolution.
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    scratch.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    QPainter painter(&scratch);
    painter.setClipRect(QRect(0, 0, 0, 0));
    return paintKeyboardPicture(painter, area(width), m_picture, font(), options());
}

bool KeyboardPage::hasHeightForWidth() const
{
    return true;
}

int KeyboardPage::heightForWidth(int width) const
{
    // The layout asks for a few widths in turn: each is laid out once.
    const auto it = m_heights.constFind(width);
    if (it != m_heights.cend())
        return *it;
    const int height = static_cast<int>(std::ceil(layoutAt(width).bottom())) + kMargin;
    m_heights.insert(width, height);
    return height;
}

void KeyboardPage::setPicture(KeyboardPicture picture)
{
    // After an edit most keys are as they were: only the keys that changed
    // are painted again over the last drawing, and what is below the keys
    // only when its notes or list changed.
    const bool sameKeys = !m_drawing.isNull() && !m_used.isEmpty() &&
                          picture.keys.size() == m_picture.keys.size() && picture.width == m_picture.width &&
                          picture.height == m_picture.height;
    QRegion changed;
    if (sameKeys) {
        for (size_t i = 0; i < picture.keys.size(); ++i) {
            const PictureKey& now = picture.keys[i];
            const PictureKey& was = m_picture.keys[i];
            if (now.use != was.use || now.label != was.label || now.kind != was.kind ||
                now.conflict != was.conflict)
                changed += keyRect(static_cast<int>(i)).toAlignedRect().adjusted(-2, -2, 2, 2);
        }
    }
    const bool sameList = picture.elsewhere == m_picture.elsewhere;
    const QRectF usedBefore = m_used;
    m_picture = std::move(picture);
    m_current = std::clamp(m_current, 0, std::max(0, static_cast<int>(m_picture.keys.size()) - 1));
    m_heights.clear();
    updateGeometry();
    if (sameKeys && layoutAt(width()) == usedBefore) {
        // A label shortened or shown whole again moves the note numbers of
        // the keys after it: those keys show their new numbers.
        for (size_t i = 0; i < m_noteNumbers.size() && i < m_drawnNoteNumbers.size(); ++i) {
            if (m_noteNumbers[i] != m_drawnNoteNumbers[i])
                changed += keyRect(static_cast<int>(i)).toAlignedRect().adjusted(-2, -2, 2, 2);
        }
        if (!sameList || m_notes != m_drawnNotes) {
            const double below =
                keyRect(0).top() + m_picture.height * keyRect(0).height() / m_picture.keys[0].cap.height;
            changed += QRect(0, static_cast<int>(below), width(), height());
        }
        m_stale += changed;
        update(changed);
    } else {
        m_drawing = QImage();
        m_used = QRectF();
        update();
    }
}

int KeyboardPage::comfortableWidth() const
{
    QFont least = font();
    least.setPointSizeF(leastTextPoints(font()));
    const double unit = QFontMetricsF(least).averageCharWidth() * kComfortableKeyCharacters / 0.84;
    const double width = m_picture.width > 0 ? m_picture.width : 27.25;
    return static_cast<int>(std::ceil(width * unit)) + 2 * kMargin;
}

QSize KeyboardPage::minimumSizeHint() const
{
    // The page takes the window's width, never more: a label that does not
    // fit a narrow key is shortened and given in full in the notes and in
    // the key's hint.
    const int width = kLeastKeyWidth * 28 + 2 * kMargin;
    return QSize(width, heightForWidth(width));
}

QSize KeyboardPage::sizeHint() const
{
    const int width = comfortableWidth();
    return QSize(width, heightForWidth(width));
}

QRectF KeyboardPage::keyRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_picture.keys.size()) || m_used.isEmpty())
        return {};
    return keyRectOnPicture(m_used, m_picture, m_picture.keys[static_cast<size_t>(index)], options());
}

void KeyboardPage::layOut()
{
    if (m_used.isEmpty())
        m_used = layoutAt(width());
}

void KeyboardPage::paintEvent(QPaintEvent* event)
{
    // The drawing is kept between paints: a hint, the focus moving or the
    // page scrolling only show it again.
    const qreal ratio = devicePixelRatioF();
    if (m_drawing.isNull() || m_drawing.size() != size() * ratio) {
        m_drawing = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_drawing.setDevicePixelRatio(ratio);
        m_drawing.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
        m_drawing.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
        m_stale = QRegion(rect());
    }
    if (!m_stale.isEmpty()) {
        QPainter drawing(&m_drawing);
        drawing.setClipRegion(m_stale);
        drawing.fillRect(rect(), Qt::white);
        m_used = paintKeyboardPicture(drawing, area(width()), m_picture, font(), options());
        m_stale = QRegion();
        m_drawnNotes = m_notes;
        m_drawnNoteNumbers = m_noteNumbers;
    }
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r, m_drawing, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    if (hasFocus() && !m_picture.keys.empty()) {
        // On the edge of the key's cell: over the gap between keys and the
        // key's outline, clear of the text of the key and of its neighbours.
        const QRectF box = keyRect(m_current);
        QPen pen(palette().color(QPalette::Highlight), 3);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(box, 2, 2);
    }
}

void KeyboardPage::resizeEvent(QResizeEvent*)
{
    m_used = QRectF();
    m_drawing = QImage();
}

void KeyboardPage::changeEvent(QEvent* event)
{
    // Another font changes every size of the drawing.
    if (event->type() == QEvent::FontChange) {
        m_used = QRectF();
        m_drawing = QImage();
        m_heights.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

int KeyboardPage::keyAt(QPointF point) const
{
    for (int i = 0; i < static_cast<int>(m_picture.keys.size()); ++i) {
        if (keyRect(i).contains(point))
            return i;
    }
    return -1;
}

int KeyboardPage::keyToward(int dx, int dy) const
{
    if (m_picture.keys.empty())
        return -1;
    const KeyCap& from = m_picture.keys[static_cast<size_t>(m_current)].cap;
    const double fx = from.x + from.width / 2, fy = from.y + from.height / 2;
    int best = -1;
    double bestScore = std::numeric_limits<double>::max();
    for (int i = 0; i < static_cast<int>(m_picture.keys.size()); ++i) {
        const KeyCap& cap = m_picture.keys[static_cast<size_t>(i)].cap;
        const double along = (cap.x + cap.width / 2 - fx) * dx + (cap.y + cap.height / 2 - fy) * dy;
        const double across =
            std::abs((cap.x + cap.width / 2 - fx) * dy + (cap.y + cap.height / 2 - fy) * dx);
        if (along < 0.3)
            continue;
        // Straight on first: a key beside the line counts as much further.
        const double score = along + 3 * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

void KeyboardPage::setCurrentKey(int index)
{
    if (index < 0 || index == m_current)
        return;
    m_current = index;
    update();
}

void KeyboardPage::activate(int index)
{
    if (index < 0 || index >= static_cast<int>(m_picture.keys.size()) || !m_activation)
        return;
    // The key is copied: what the activation does may give the page a new picture.
    const PictureKey key = m_picture.keys[static_cast<size_t>(index)];
    m_activation(key);
}

void KeyboardPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    layOut();
    const int index = keyAt(event->position());
    if (index < 0)
        return;
    setCurrentKey(index);
    activate(index);
}

void KeyboardPage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentKey(keyToward(-1, 0));
        break;
    case Qt::Key_Right:
        setCurrentKey(keyToward(1, 0));
        break;
    case Qt::Key_Up:
        setCurrentKey(keyToward(0, -1));
        break;
    case Qt::Key_Down:
        setCurrentKey(keyToward(0, 1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate(m_current);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    // The hint follows the keyboard as it follows the mouse.
    layOut();
    const QRectF box = keyRect(m_current);
    if (!box.isEmpty() && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
        event->key() != Qt::Key_Space)
        QToolTip::showText(mapToGlobal(box.bottomLeft().toPoint()),
                           hintOf(m_picture.keys[static_cast<size_t>(m_current)]), this, box.toRect());
}

bool KeyboardPage::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        layOut();
        const int index = keyAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), hintOf(m_picture.keys[static_cast<size_t>(index)]), this,
                               keyRect(index).toRect());
        }
        return true;
    }
    return QWidget::event(event);
}

QString KeyboardPage::bindingText(const PictureKey& key)
{
    const QString name = q(key.boundName.empty() ? key.cap.names.front() : key.boundName);
    QStringList lines;
    if (key.bindings.empty()) {
        lines.append(name + QStringLiteral(": free"));
    } else if (key.bindings.size() == 1) {
        lines.append(name + QStringLiteral("=") + q(key.bindings.front()));
    } else {
        lines.append(
            name +
            QStringLiteral(" is bound on %1 lines; the game uses the first:").arg(key.bindings.size()));
        for (const std::string& binding : key.bindings)
            lines.append(name + QStringLiteral("=") + q(binding));
    }
    if (key.use == KeyUse::Refused)
        lines.append(QStringLiteral("The game keeps this key for itself: Tessavox does not bind it."));
    else if (key.conflict && key.bindings.size() < 2)
        lines.append(QStringLiteral("Bound on more than one line under another name."));
    return lines.join(QLatin1Char('\n'));
}

QString KeyboardPage::hintOf(const PictureKey& key)
{
    if (key.use == KeyUse::Bound && IsTessavoxKind(key.kind))
        return bindingText(key) + QStringLiteral("\nClick to clear this %1 binding.").arg(kindName(key.kind));
    return bindingText(key);
}
