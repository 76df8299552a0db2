/*
 * Draws a hint over a button whose text is empty, without ever setting it as the text, and keeps
 * the button large enough for that hint whether or not a key is bound.
 */
#include "ui/KeyButton.h"

#include <QPainter>
#include <QStyleOptionButton>

KeyButton::KeyButton(QWidget* parent) : QPushButton(parent) {}

QString KeyButton::placeholderText()
{
    return QStringLiteral("click to bind");
}

QSize KeyButton::placeholderSize() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = placeholderText();
    // The style adds its own frame and margins to the bare text size.
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, option.text);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
}

QSize KeyButton::sizeHint() const
{
    return QPushButton::sizeHint().expandedTo(placeholderSize());
}

QSize KeyButton::minimumSizeHint() const
{
    return QPushButton::minimumSizeHint().expandedTo(placeholderSize());
}

void KeyButton::paintEvent(QPaintEvent* event)
{
    // The base class paints first and ends its own painter; only then may a second one open on the
    // same widget.
    QPushButton::paintEvent(event);
    if (!text().isEmpty())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this), Qt::AlignCenter,
                     placeholderText());
}
