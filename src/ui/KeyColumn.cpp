/*
 * Gives the key buttons of a page's panels one common x position, recomputed from the panels'
 * hints on each layout request.
 */
#include "ui/KeyColumn.h"

#include "ui/PhrasePanelClass.h"

#include <QEvent>
#include <QList>
#include <algorithm>

KeyColumn::KeyColumn(QWidget* content) : QObject(content), m_content(content)
{
    content->installEventFilter(this);
}

bool KeyColumn::eventFilter(QObject* watched, QEvent* event)
{
    // A panel added, taken away or grown asks its page to lay out again.
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        lineUp();
    return QObject::eventFilter(watched, event);
}

void KeyColumn::lineUp()
{
    QList<TBinderPanel*> panels;
    for (QObject* child : m_content->children()) {
        auto* panel = qobject_cast<TBinderPanel*>(child);
        // isHidden() is true only for panels hidden themselves, so those on a page not on screen
        // still count.
        if (panel && !panel->isHidden())
            panels.append(panel);
    }
    int column = 0;
    // Hints of 120 at x 0 and 130 at x 10 give column 140; the panels then receive 140 and 130,
    // each in its own coordinates.
    for (const TBinderPanel* panel : panels)
        column = std::max(column, panel->keyButtonXHint() + panel->x());
    for (TBinderPanel* panel : panels)
        panel->setKeyButtonX(column - panel->x());
}
