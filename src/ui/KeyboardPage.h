#pragma once

#include "config/KeyboardPicture.h"
#include "ui/KeyboardPicturePainter.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// The Keyboard page's drawing: the cheat sheet's keyboard and mouse picture
// of the working copy, painted from the model it is given. A key's hint
// tells its whole binding; a click on a key, or Enter on the current one
// (the arrow keys move between keys), hands the key to the page's owner.
class KeyboardPage : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardPage(QWidget* parent = nullptr);

    void setPicture(KeyboardPicture picture);
    const KeyboardPicture& picture() const { return m_picture; }

    // What a click or Enter on a key does.
    void setActivation(std::function<void(const PictureKey&)> activation)
    {
        m_activation = std::move(activation);
    }

    // The key the arrow keys start from, an index into picture().keys.
    int currentKey() const { return m_current; }
    // Where a key is drawn, in the widget's coordinates; empty before the
    // first paint.
    QRectF keyRect(int index) const;

    // A key's name and every binding it has (passwords hidden), and whether
    // the game keeps it; its hint adds what a click does.
    static QString bindingText(const PictureKey& key);
    static QString hintOf(const PictureKey& key);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Lays the picture out in the widget without painting, for hit tests
    // before the first paint.
    void layOut();
    int keyAt(QPointF point) const;
    // The nearest key from the current one in a direction (dx, dy); -1 when none.
    int keyToward(int dx, int dy) const;
    void setCurrentKey(int index);
    void activate(int index);
    PictureOptions options() const;
    // Where the picture goes in a widget of that width, and where it ends up.
    QRectF area(int width) const;
    QRectF layoutAt(int width) const;
    // The width at which a standard key holds a few characters of its label.
    int comfortableWidth() const;

    KeyboardPicture m_picture;
    QRectF m_used;
    int m_current = 0;
    std::function<void(const PictureKey&)> m_activation;
    mutable PictureTextCache m_textCache;
    mutable QStringList m_notes;            // of the last layout
    mutable std::vector<int> m_noteNumbers; // of each key, in the last layout
    QImage m_drawing;                       // the picture as last painted
    QStringList m_drawnNotes;               // its notes ...
    std::vector<int> m_drawnNoteNumbers;    // ... and the note numbers its keys show
    QRegion m_stale;                        // what of it no longer shows the picture
    mutable QHash<int, int> m_heights;      // by width
};
