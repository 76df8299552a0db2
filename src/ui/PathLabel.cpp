/*
 * Draws a label's text broken at any character where needed, and tells Qt's layouts how tall it
 * gets at a given width. Measuring and painting share one line-breaking routine and one padding
 * calculation, so the lines painted at a width are those its height was computed for. Heights are
 * remembered per width; painting lays the text out afresh.
 */
#include "ui/PathLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Never narrower than this many characters, so the text does not become a column.
constexpr int kLeastCharacters = 12;

} // namespace

PathLabel::PathLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QMargins PathLabel::padding() const
{
    const int m = margin();
    return contentsMargins() + QMargins(m, m, m, m);
}

// The caller's layout is left holding the broken lines, ready to draw; measuring just discards it.
int PathLabel::layOut(QTextLayout& layout, int width) const
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Padding wider than the label makes width negative, hence the floor of one pixel.
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    // Rounded up so the last line keeps its fraction of a pixel: 30.2 gives 31.
    return std::max(fontMetrics().height(), static_cast<int>(std::ceil(height)));
}

QSize PathLabel::sizeHint() const
{
    const QMargins pad = padding();
    return {fontMetrics().horizontalAdvance(text()) + pad.left() + pad.right(),
            fontMetrics().height() + pad.top() + pad.bottom()};
}

QSize PathLabel::minimumSizeHint() const
{
    const QMargins pad = padding();
    // Text shorter than the limit keeps its own width: with 7-pixel characters and no padding the
    // limit is 84, but a 50-pixel name asks for 50.
    const int width = std::min(sizeHint().width(), fontMetrics().averageCharWidth() * kLeastCharacters +
                                                       pad.left() + pad.right());
    return {width, heightForWidth(width)};
}

int PathLabel::heightForWidth(int width) const
{
    // Entries are keyed by width alone, so a new text or font must empty them first.
    if (m_heightsText != text() || m_heightsFont != font()) {
        m_heights.clear();
        m_heightsText = text();
        m_heightsFont = font();
    }
    const auto known = m_heights.constFind(width);
    if (known != m_heights.constEnd())
        return *known;
    const QMargins pad = padding();
    QTextLayout layout;
    const int height = layOut(layout, width - pad.left() - pad.right()) + pad.top() + pad.bottom();
    m_heights.insert(width, height);
    return height;
}

// QLabel's own paintEvent is bypassed because it would draw the text a second time.
void PathLabel::paintEvent(QPaintEvent* event)
{
    // The frame as any frame draws it; the text in lines of the label's width.
    QFrame::paintEvent(event);
    const QRect inside = rect().marginsRemoved(padding());
    QTextLayout layout;
    const int height = layOut(layout, inside.width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // Text taller than the space starts at the top, not above it; 30 pixels in 40 start 5 down.
    const int top = alignment() & Qt::AlignVCenter ? inside.top() + std::max(0, inside.height() - height) / 2
                                                   : inside.top();
    layout.draw(&painter, QPointF(inside.left(), top));
}
