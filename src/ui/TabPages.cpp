/*
 * Remembers every added page in order, while the tab widget itself tells which ones are visible.
 */
#include "ui/TabPages.h"

#include <QTabWidget>

void TabPages::addPage(QWidget* page, const QString& caption)
{
    m_pages.push_back({page, caption});
    m_tabs->addTab(page, caption);
}

bool TabPages::isPageVisible(QWidget* page) const
{
    return m_tabs->indexOf(page) >= 0;
}

void TabPages::setPageVisible(QWidget* page, bool visible)
{
    const int index = m_tabs->indexOf(page);
    if (!visible) {
        // removeTab does not delete the page widget, so it can be inserted again later.
        if (index >= 0)
            m_tabs->removeTab(index);
        return;
    }
    if (index >= 0)
        return;
    // The tab goes after every visible page that comes before it in the fixed order.
    int position = 0;
    // With A, B and C added and B hidden, showing C counts only A and inserts at 1.
    for (const Page& entry : m_pages) {
        if (entry.widget == page) {
            m_tabs->insertTab(position, page, entry.caption);
            return;
        }
        if (m_tabs->indexOf(entry.widget) >= 0)
            ++position;
    }
}
