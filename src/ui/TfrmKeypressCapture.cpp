#include "ui/TfrmKeypressCapture.h"

#include "ui/Dialogs.h"
#include "ui/KeyNames.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace {

// The design's size, made for a small font: the dialog never gets smaller.
constexpr QSize kDesignSize(261, 199);
constexpr int kInfoMargin = 12;
// The disallowed keys stand at the bottom right, 70 pixels in where they fit.
constexpr int kDisallowedIndent = 70;
constexpr int kDisallowedRightMargin = 4;
// The focus buttons sit below the visible client area, where no click reaches them.
constexpr QRect kWithFocusGeometry(36, 500, 125, 25);
constexpr QRect kWithoutFocusGeometry(64, 600, 145, 25);

QFont pointSized(QFont font, int points, bool bold)
{
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

TfrmKeypressCapture::TfrmKeypressCapture(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmKeypressCapture"));
    setWindowTitle(QStringLiteral("Keypress Capture"));

    m_captureInfo = new QLabel(QStringLiteral("Please click on this dialog to bind a Mouse key, otherwise "
                                              "press any key on the keyboard."),
                               this);
    m_captureInfo->setObjectName(QStringLiteral("lblCaptureInfo"));
    m_captureInfo->setFont(pointSized(m_captureInfo->font(), 10, true));
    m_disallowedKeys = new QLabel(QStringLiteral("Disallowed Keys: Esc, \"~\""), this);
    m_disallowedKeys->setObjectName(QStringLiteral("lblDisallowedKeys"));
    m_disallowedKeys->setFont(pointSized(m_disallowedKeys->font(), 10, false));
    for (QLabel* label : {m_captureInfo, m_disallowedKeys}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 3);
    layout->setSpacing(0);
    auto* infoRow = new QHBoxLayout;
    infoRow->setContentsMargins(kInfoMargin, 0, kInfoMargin, 0);
    infoRow->addWidget(m_captureInfo);
    layout->addLayout(infoRow);
    layout->addStretch(1); // the space to click in
    auto* disallowedRow = new QHBoxLayout;
    disallowedRow->addWidget(m_disallowedKeys);
    layout->addLayout(disallowedRow);

    // Out of the layout and out of sight: the one holds the focus so that no
    // visible control ever takes Enter or Space, the other gives focus
    // navigation somewhere to go.
    m_withFocus = new QPushButton(this);
    m_withFocus->setObjectName(QStringLiteral("btnControlWithFocus"));
    m_withoutFocus = new QPushButton(this);
    m_withoutFocus->setObjectName(QStringLiteral("btnControlWithoutFocus"));
    for (QPushButton* button : {m_withFocus, m_withoutFocus})
        button->setAutoDefault(false);
    setTabOrder(m_withFocus, m_withoutFocus);
    m_withFocus->setFocus();

    // The dialog sees every key, click and wheel turn before its controls do.
    for (QObject* watched : {static_cast<QObject*>(this), static_cast<QObject*>(m_captureInfo),
                             static_cast<QObject*>(m_disallowedKeys), static_cast<QObject*>(m_withFocus),
                             static_cast<QObject*>(m_withoutFocus)})
        watched->installEventFilter(this);

    fitToContents();
}

void TfrmKeypressCapture::fitToContents()
{
    // Fixed size as designed, but grown where the desktop's font needs more
    // room: the disallowed keys stay on one line, moving left before the
    // dialog widens, and the dialog grows taller for the wrapped text.
    const int disallowedWidth =
        QFontMetrics(m_disallowedKeys->font()).horizontalAdvance(m_disallowedKeys->text()) + 2;
    const int width = std::max(kDesignSize.width(), kInfoMargin + disallowedWidth + kDisallowedRightMargin);
    const int indent =
        std::clamp(width - kDisallowedRightMargin - disallowedWidth, kInfoMargin, kDisallowedIndent);
    static_cast<QBoxLayout*>(layout()->itemAt(2)->layout())
        ->setContentsMargins(indent, 0, kDisallowedRightMargin, 0);
    layout()->activate();
    const int height = std::max(kDesignSize.height(), layout()->totalHeightForWidth(width));
    setFixedSize(width, height);

    const int below = std::max(0, height - kDesignSize.height());
    m_withFocus->setGeometry(kWithFocusGeometry.translated(0, below));
    m_withoutFocus->setGeometry(kWithoutFocusGeometry.translated(0, below));
}

void TfrmKeypressCapture::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved) && parentWidget() != nullptr)
        centreOnParentWindow(*parentWidget()->window());
    QDialog::showEvent(event);
}

// Qt centres a dialog's client area on the parent's, which leaves the frame
// a title bar's height too high. Centred here frame on frame; the dialog has
// no frame yet when it is first shown, so the parent's frame margins stand
// in for its own. Kept on the parent's screen.
void TfrmKeypressCapture::centreOnParentWindow(const QWidget& parentWindow)
{
    const QRect parentFrame = parentWindow.frameGeometry();
    const QRect parentClient = parentWindow.geometry();
    const QMargins margins(parentClient.left() - parentFrame.left(), parentClient.top() - parentFrame.top(),
                           parentFrame.right() - parentClient.right(),
                           parentFrame.bottom() - parentClient.bottom());
    QRect frame(QPoint(), size().grownBy(margins));
    frame.moveCenter(parentFrame.center());
    if (const QScreen* screen = parentWindow.screen()) {
        const QRect available = screen->availableGeometry();
        frame.moveLeft(
            std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
        frame.moveTop(
            std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    }
    setGeometry(frame.marginsRemoved(margins));
}

bool TfrmKeypressCapture::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so that no shortcut of another window takes the key.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Before focus navigation and the buttons: Tab, Enter, Space, the
        // arrows and Esc are keys to bind here.
        FormKeyDown(static_cast<const QKeyEvent&>(*event));
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == this || watched == m_captureInfo || watched == m_disallowedKeys)
            FormMouseDown(static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::Wheel:
        FormMouseWheel(static_cast<const QWheelEvent&>(*event));
        return true;
    case QEvent::FocusOut:
        if (watched == m_withFocus)
            btnControlWithFocusExit(static_cast<const QFocusEvent&>(*event));
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmKeypressCapture::FormKeyDown(const QKeyEvent& event)
{
    if (!m_capturedKey.isEmpty())
        return;
    const KeyVerdict verdict = keyVerdict(
        {event.key(), event.modifiers(), event.text(), event.nativeScanCode(), event.nativeVirtualKey()});
    switch (verdict.kind) {
    case KeyVerdict::Kind::Name:
        capture(verdict.name);
        break;
    case KeyVerdict::Kind::Refused:
        m_dialogs.showMessage(Dialogs::MessageKind::Information, refusalMessage(verdict));
        break;
    case KeyVerdict::Kind::Nothing:
        break;
    }
}

void TfrmKeypressCapture::FormMouseDown(const QMouseEvent& event)
{
    capture(mouseButtonName(event.button()));
}

void TfrmKeypressCapture::FormMouseWheel(const QWheelEvent& event)
{
    capture(wheelName(event.angleDelta(), event.pixelDelta(), event.inverted()));
}

void TfrmKeypressCapture::btnControlWithFocusExit(const QFocusEvent& event)
{
    if (event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason)
        capture(QStringLiteral("Tab"));
}

// The first name wins; an empty one is no name.
void TfrmKeypressCapture::capture(const QString& name)
{
    if (name.isEmpty() || !m_capturedKey.isEmpty())
        return;
    m_capturedKey = name;
    accept();
}
