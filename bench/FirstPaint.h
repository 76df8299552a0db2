#pragma once

#include <QObject>

// Watches a window started by a start-up benchmark: at its first paint from
// now on, once the whole paint pass is done, writes the monotonic clock in
// nanoseconds to the output and ends the process at once.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget& window);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_seen = false;
};
