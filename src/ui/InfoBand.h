#pragma once

#include <QWidget>

// The window's top band: the player information beside the file
// information, or above it where the window is too narrow for both side by
// side (a large desktop font on a small screen). The left box is at least
// its design width and never narrower than its content; the right one takes
// the rest. As tall as the boxes need at the band's width.
class InfoBand final : public QWidget
{
public:
    InfoBand(QWidget* left, int leftDesignWidth, QWidget* right, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    bool sideBySide() const { return sideBySide(width()); }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int leftWidth() const;
    bool sideBySide(int width) const;
    void arrange();

    QWidget* m_left;
    QWidget* m_right;
    int m_leftDesignWidth;
};
