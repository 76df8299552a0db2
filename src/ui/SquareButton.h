#pragma once

#include <QPushButton>

// A small square push button for a one-character caption ("x", "v"). It is
// as large as its design size and, with a larger font, as large as its
// caption needs, so the caption is never cut.
class SquareButton final : public QPushButton
{
    Q_OBJECT

public:
    SquareButton(const QString& caption, int designSide, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_designSide;
};
