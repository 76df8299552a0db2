#include "ui/TfrmKeypressCapture.h"

#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"
#include "ui/KeyNames.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace {

// The design's size, made for a small font: the dialog never gets smaller.
constexpr QSize kDesignSize(261, 199);
constexpr int kInfoMargin = 12;
constexpr int kBottomLeftMargin = 8;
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

// "Disallowed Keys: " and every key the capture refuses, a lone punctuation
// mark in quotes so that it is not taken for part of the sentence.
QString disallowedKeysText(const gamekeys::ReservedKeys& reserved)
{
    QStringList shown;
    for (const QString& label : refusedKeyLabels(reserved)) {
        const bool mark = label.size() == 1 && !label.front().isLetterOrNumber();
        shown.append(mark ? QLatin1Char('"') + label + QLatin1Char('"') : label);
    }
    return QStringLiteral("Disallowed Keys: ") + shown.join(QStringLiteral(", "));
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
    m_bindingName = new QLabel(this);
    m_bindingName->setObjectName(QStringLiteral("lblBindingName"));
    m_bindingName->setFont(pointSized(m_bindingName->font(), 10, false));
    // Shortened to the dialog's width: a long message must not widen it.
    m_bindingName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_bindingName->hide();
    m_disallowedKeys = new QLabel(disallowedKeysText(dialogs.reservedKeys()), this);
    m_disallowedKeys->setObjectName(QStringLiteral("lblDisallowedKeys"));
    m_disallowedKeys->setFont(pointSized(m_disallowedKeys->font(), 10, false));
    for (QLabel* label : {m_captureInfo, m_bindingName, m_disallowedKeys}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(label != m_bindingName);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Mouse only: the button never takes the focus, so no key (Enter and
    // Space included) can press it; every key stays a key to bind.
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setFocusPolicy(Qt::NoFocus);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 3);
    layout->setSpacing(0);
    auto* infoRow = new QHBoxLayout;
    infoRow->setContentsMargins(kInfoMargin, 0, kInfoMargin, 0);
    infoRow->addWidget(m_captureInfo);
    layout->addLayout(infoRow);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(kInfoMargin, 6, kInfoMargin, 0);
    nameRow->addWidget(m_bindingName);
    layout->addLayout(nameRow);
    layout->addStretch(1); // the space to click in
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(kBottomLeftMargin, 0, kDisallowedRightMargin, 0);
    bottomRow->setSpacing(12);
    bottomRow->addWidget(m_cancel, 0, Qt::AlignBottom);
    bottomRow->addStretch(1);
    bottomRow->addWidget(m_disallowedKeys, 0, Qt::AlignBottom);
    layout->addLayout(bottomRow);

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
                             static_cast<QObject*>(m_bindingName), static_cast<QObject*>(m_disallowedKeys),
                             static_cast<QObject*>(m_withFocus), static_cast<QObject*>(m_withoutFocus),
                             static_cast<QObject*>(m_cancel)})
        watched->installEventFilter(this);

    fitToContents();
}

void TfrmKeypressCapture::setBindingName(const QString& name)
{
    m_bindingNameText = name.isEmpty() ? QString() : QStringLiteral("Binding: ") + name;
    m_bindingName->setVisible(!name.isEmpty());
    m_bindingName->setToolTip(m_bindingNameText);
    fitToContents();
}

void TfrmKeypressCapture::fitToContents()
{
    // Fixed size as designed, but grown where the desktop's font needs more
    // room: the disallowed keys stay on one line beside the Cancel button,
    // and the dialog grows taller for the wrapped text.
    m_disallowedKeys->setMinimumWidth(
        QFontMetrics(m_disallowedKeys->font()).horizontalAdvance(m_disallowedKeys->text()) + 2);
    m_bindingName->setText(m_bindingNameText);
    layout()->invalidate();
    layout()->activate();
    const int width = std::max(kDesignSize.width(), layout()->minimumSize().width());
    m_bindingName->setText(QFontMetrics(m_bindingName->font())
                               .elidedText(m_bindingNameText, Qt::ElideRight, width - 2 * kInfoMargin));
    const int height = std::max(kDesignSize.height(), layout()->totalHeightForWidth(width));
    setFixedSize(width, height);

    const int below = std::max(0, height - kDesignSize.height());
    m_withFocus->setGeometry(kWithFocusGeometry.translated(0, below));
    m_withoutFocus->setGeometry(kWithoutFocusGeometry.translated(0, below));
}

void TfrmKeypressCapture::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved))
        centreOnParentWindow(*this);
    QDialog::showEvent(event);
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
        finishHeldCapture();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click while a captured modifier is held ends the capture; it
        // neither cancels nor is a button to bind.
        if (!m_capturedKey.isEmpty()) {
            finishHeldCapture();
            return true;
        }
        // The Cancel button takes its left click; no button pressed on it
        // is a button to bind.
        if (watched == m_cancel)
            return static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton;
        if (watched == this || watched == m_captureInfo || watched == m_bindingName ||
            watched == m_disallowedKeys)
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
        {event.key(), event.modifiers(), event.text(), event.nativeScanCode(), event.nativeVirtualKey()},
        m_dialogs.reservedKeys());
    // A modifier is captured on its own, but the dialog stays until it is
    // let go: the key pressed with it (F4 with Alt, which the window manager
    // takes to close the active window) must not reach the window beneath,
    // nor a question that the captured key brings up.
    const int key = event.key();
    const bool modifier =
        key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr;
    take(verdict, modifier);
}

void TfrmKeypressCapture::FormMouseDown(const QMouseEvent& event)
{
    take(nameVerdict(mouseButtonName(event.button()), m_dialogs.reservedKeys()));
}

void TfrmKeypressCapture::FormMouseWheel(const QWheelEvent& event)
{
    take(nameVerdict(wheelName(event.angleDelta(), event.pixelDelta(), event.inverted()),
                     m_dialogs.reservedKeys()));
}

void TfrmKeypressCapture::btnControlWithFocusExit(const QFocusEvent& event)
{
    if (event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason)
        take(nameVerdict(QStringLiteral("Tab"), m_dialogs.reservedKeys()));
}

void TfrmKeypressCapture::take(const KeyVerdict& verdict, bool modifier)
{
    if (!m_capturedKey.isEmpty())
        return;
    switch (verdict.kind) {
    case KeyVerdict::Kind::Name:
        m_modifierHeld = modifier;
        capture(verdict.name);
        break;
    case KeyVerdict::Kind::Refused:
    case KeyVerdict::Kind::Unknown:
        m_dialogs.showMessage(Dialogs::MessageKind::Information, refusalMessage(verdict));
        break;
    case KeyVerdict::Kind::Nothing:
        break;
    }
}

// The first name wins; an empty one is no name.
void TfrmKeypressCapture::capture(const QString& name)
{
    if (name.isEmpty() || !m_capturedKey.isEmpty())
        return;
    m_capturedKey = name;
    if (!m_modifierHeld)
        accept();
}

void TfrmKeypressCapture::finishHeldCapture()
{
    if (m_modifierHeld && !m_capturedKey.isEmpty()) {
        m_modifierHeld = false;
        accept();
    }
}

// Closed by the window manager (Alt+F4) once a key was captured: the key
// stands.
void TfrmKeypressCapture::closeEvent(QCloseEvent* event)
{
    if (!m_capturedKey.isEmpty()) {
        m_modifierHeld = false;
        accept();
        event->accept();
        return;
    }
    QDialog::closeEvent(event);
}

// Another window took the keyboard before the modifier was let go: the
// release will never come here.
void TfrmKeypressCapture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        finishHeldCapture();
    QDialog::changeEvent(event);
}
