#include "ui/DialogPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

class CentreWhenShown final : public QObject
{
public:
    explicit CentreWhenShown(QWidget& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous() && !dialog->testAttribute(Qt::WA_Moved))
            centreOnParentWindow(*dialog);
        return false;
    }
};

} // namespace

// Qt centres a dialog's client area on the parent's, which leaves the frame a
// title bar's height too high. Centred here frame on frame; the dialog has no
// frame yet when it is first shown, so the parent's frame margins stand in
// for its own.
void centreOnParentWindow(QWidget& dialog)
{
    if (!dialog.parentWidget())
        return;
    const QWidget& parentWindow = *dialog.parentWidget()->window();
    const QRect parentFrame = parentWindow.frameGeometry();
    const QRect parentClient = parentWindow.geometry();
    const QMargins margins(parentClient.left() - parentFrame.left(), parentClient.top() - parentFrame.top(),
                           parentFrame.right() - parentClient.right(),
                           parentFrame.bottom() - parentClient.bottom());
    const QScreen* screen = parentWindow.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect frame(QPoint(), dialog.size().grownBy(margins));
    frame.moveCenter(parentWindow.isVisible() || available.isEmpty() ? parentFrame.center()
                                                                     : available.center());
    if (!available.isEmpty()) {
        frame.moveLeft(
            std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
        frame.moveTop(
            std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    }
    // Placed explicitly, so Qt's own placement leaves it there.
    dialog.setGeometry(frame.marginsRemoved(margins));
}

void centreWhenShown(QWidget& dialog)
{
    new CentreWhenShown(dialog);
}
