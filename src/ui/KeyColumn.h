#pragma once

#include <QObject>

class QWidget;

// Lines up the key buttons of the binder panels on one page: each panel gets
// as much room left of its key button as the widest needs, so the buttons
// stand in one column whatever stands before them (a long phrase, a
// recipient list). It watches the page's content and lines the panels up
// again whenever one comes, goes or changes.
class KeyColumn final : public QObject
{
public:
    explicit KeyColumn(QWidget* content);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lineUp();

    QWidget* m_content;
};
