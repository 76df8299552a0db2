/*
 * Places two boxes in a band, side by side or stacked, and works out the height either form needs.
 * One width test decides the form for both the height calculation and the placing, so the height
 * reported to the surrounding layout matches what arrange() then does. Placing runs again on each
 * resize and on each layout request from the boxes.
 */
#include "ui/InfoBand.h"

#include <QEvent>
#include <algorithm>

namespace {

constexpr int kSpacing = 6;

// A box that wraps may report less than its minimum height at a large width, so the minimum hint
// is the floor.
int heightAt(const QWidget* box, int width)
{
    return box->hasHeightForWidth() ? std::max(box->heightForWidth(width), box->minimumSizeHint().height())
                                    : box->sizeHint().height();
}

} // namespace

InfoBand::InfoBand(QWidget* left, int leftDesignWidth, QWidget* right, QWidget* parent)
    : QWidget(parent), m_left(left), m_right(right), m_leftDesignWidth(leftDesignWidth)
{
    // Reparenting hands both boxes to the band, which deletes them with itself.
    m_left->setParent(this);
    m_right->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int InfoBand::leftWidth() const
{
    return std::max(m_leftDesignWidth, m_left->sizeHint().width());
}

bool InfoBand::sideBySide(int width) const
{
    // With a left width of 200 and a right minimum of 250, the boxes stand side by side from 456
    // pixels on.
    return width >= leftWidth() + kSpacing + m_right->minimumSizeHint().width();
}

int InfoBand::heightForWidth(int width) const
{
    if (sideBySide(width))
        return std::max(heightAt(m_left, leftWidth()), heightAt(m_right, width - leftWidth() - kSpacing));
    return heightAt(m_left, width) + kSpacing + heightAt(m_right, width);
}

QSize InfoBand::sizeHint() const
{
    const int width = leftWidth() + kSpacing + m_right->sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize InfoBand::minimumSizeHint() const
{
    const int width = std::max(m_left->minimumSizeHint().width(), m_right->minimumSizeHint().width());
    return {width, heightForWidth(width)};
}

bool InfoBand::event(QEvent* event)
{
    // A box's content changed (a longer voice pack name, another folder):
    // the band may need another height, or to stack its boxes.
    if (event->type() == QEvent::LayoutRequest) {
        // The parent layout hears of the new height first; arrange() still has to follow, as no
        // resize event comes when the band's size stays the same.
        updateGeometry();
        arrange();
    }
    return QWidget::event(event);
}

void InfoBand::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void InfoBand::arrange()
{
    const int width = this->width();
    if (sideBySide(width)) {
        const int left = leftWidth();
        m_left->setGeometry(0, 0, left, height());
        m_right->setGeometry(left + kSpacing, 0, width - left - kSpacing, height());
    } else {
        const int top = heightAt(m_left, width);
        m_left->setGeometry(0, 0, width, top);
        // The band can be given less height than it asks for; the right box then shrinks to
        // nothing rather than to a negative height.
        m_right->setGeometry(0, top + kSpacing, width, std::max(0, height() - top - kSpacing));
    }
}
