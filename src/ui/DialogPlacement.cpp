#include "ui/DialogPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Some dialogs (the message box) take their size only in their own show
// event, after this one: they are centred again for each size they take
// until they are on the screen.
class CentreWhenShown final : public QObject
{
public:
    explicit CentreWhenShown(QWidget& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous() && !dialog->testAttribute(Qt::WA_Moved)) {
            m_placing = true;
            centreOnParentWindow(*dialog);
        } else if (event->type() == QEvent::Resize && m_placing) {
            const QWindow* window = dialog->windowHandle();
            if (window && window->isExposed())
                m_placing = false;
            else
                centreOnParentWindow(*dialog);
        }
        return false;
    }

private:
    bool m_placing = false;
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
