#include "ui/SquareButton.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

SquareButton::SquareButton(const QString& caption, int designSide, QWidget* parent)
    : QPushButton(caption, parent), m_designSide(designSide)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SquareButton::sizeHint() const
{
    // The style's frame and margins around the caption, measured on a large
    // button: the style's own size hint would make a text button wide.
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.rect = QRect(0, 0, 100, 100);
    const QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const int side = std::max({m_designSide, caption.width() + option.rect.width() - inside.width(),
                               caption.height() + option.rect.height() - inside.height()});
    return {side, side};
}

QSize SquareButton::minimumSizeHint() const
{
    return sizeHint();
}
