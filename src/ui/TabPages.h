#pragma once

#include <QString>
#include <vector>

class QTabWidget;
class QWidget;

// Shows and hides the pages of a tab widget while keeping their fixed order.
// A hidden page is taken out of the tab bar altogether rather than merely
// hidden, so neither Ctrl+Tab, the scroll arrows nor a click can reach it,
// and the tab bar measures only the tabs the player can see.
class TabPages
{
public:
    explicit TabPages(QTabWidget* tabs) : m_tabs(tabs) {}

    // Adds a page at the end of the fixed order, visible.
    void addPage(QWidget* page, const QString& caption);

    void setPageVisible(QWidget* page, bool visible);
    bool isPageVisible(QWidget* page) const;

private:
    struct Page
    {
        QWidget* widget;
        QString caption;
    };

    QTabWidget* m_tabs;
    std::vector<Page> m_pages;
};
