#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>

class QTextLayout;

// A label for a folder or file name: its text breaks where it meets the
// label's edge, inside a name too, so that a long path is read whole on a
// narrow window rather than cut off. The text is plain.
class PathLabel final : public QLabel
{
    Q_OBJECT

public:
    PathLabel(const QString& text, QWidget* parent);

    // The whole text on one line.
    QSize sizeHint() const override;
    // A few characters wide; heightForWidth says how tall.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMargins padding() const;
    // Breaks the text into lines of at most width pixels; their height.
    int layOut(QTextLayout& layout, int width) const;

    // Layouts ask the height for the same few widths again and again; the
    // answers hold while the text and the font do.
    mutable QHash<int, int> m_heights;
    mutable QString m_heightsText;
    mutable QFont m_heightsFont;
};
