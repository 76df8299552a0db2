#pragma once

#include <QDialog>
#include <QString>

class Dialogs;
struct KeyVerdict;
class QFocusEvent;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QWheelEvent;

// Asks the player for the key, mouse button or wheel turn to bind and closes
// with OK as soon as one has a name in the game. Keys that the game keeps
// for itself (the dialogs' reserved keys) and keys the game has no name for
// are refused with a word why, and the dialog keeps waiting.
// Every key is taken, so the way out is the Cancel button or the close box.
class TfrmKeypressCapture final : public QDialog
{
    Q_OBJECT

public:
    // Refusals are shown through dialogs.
    explicit TfrmKeypressCapture(Dialogs& dialogs, QWidget* parent = nullptr);

    // The game's name of what the player gave; empty until then.
    QString CapturedKey() const { return m_capturedKey; }

    // Says what the key is for: a phrase, a message, a summon entry. Nothing
    // is said for an empty name.
    void setBindingName(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormKeyDown(const QKeyEvent& event);
    void FormMouseDown(const QMouseEvent& event);
    void FormMouseWheel(const QWheelEvent& event);
    void btnControlWithFocusExit(const QFocusEvent& event);
    // Captures a name, or says why the key cannot be bound. modifier: the
    // key is Shift, Ctrl or Alt, held down as it is captured.
    void take(const KeyVerdict& verdict, bool modifier = false);
    void capture(const QString& name);
    // Closes with OK once a modifier captured has been let go.
    void finishHeldCapture();
    void fitToContents();

    Dialogs& m_dialogs;
    QString m_capturedKey;
    // A modifier was captured and is still held down.
    bool m_modifierHeld = false;
    QLabel* m_captureInfo = nullptr;
    QLabel* m_bindingName = nullptr;
    QString m_bindingNameText;
    QLabel* m_disallowedKeys = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_withFocus = nullptr;
    QPushButton* m_withoutFocus = nullptr;
};
