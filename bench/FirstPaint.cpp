#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

FirstPaint::FirstPaint(QWidget& window)
{
    window.installEventFilter(this);
    // A paint is due whether or not one came while the window was shown.
    window.update();
    // A probe that never paints must not hold the benchmark up.
    QTimer::singleShot(20000, [] { std::_Exit(2); });
}

bool FirstPaint::eventFilter(QObject*, QEvent* event)
{
    // The window's own paint comes first in a pass; its children follow.
    if (event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        QTimer::singleShot(0, [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }
    return false;
}
