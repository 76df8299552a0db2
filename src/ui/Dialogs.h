#pragma once

#include "config/GameKeys.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QObject;
class QWidget;

// Every modal interaction of the program goes through this interface: the
// window receives one, the application gives it real dialogs and the tests a
// scripted double that records each text and answers as told.
class Dialogs
{
public:
    enum class MessageKind
    {
        Warning,
        Error,
        Information,
        Confirmation,
        Plain
    };

    struct FileRequest
    {
        QString title;
        QString initialDirectory;
        QString fileName;
        QString defaultExtension;
        QString filter;
        QString filterName = QStringLiteral("INI files");
    };

    struct InputRequest
    {
        QString prompt;
        QString text;
    };

    virtual ~Dialogs() = default;

    // A message box with an OK button.
    virtual void showMessage(MessageKind kind, const QString& text) = 0;
    // A question with Yes and No, in a box of the given kind (a warning or
    // an information box may ask too); true only for Yes.
    virtual bool confirm(const QString& text, MessageKind kind) = 0;
    bool confirm(const QString& text) { return confirm(text, MessageKind::Confirmation); }
    // The file-open dialog; nothing when cancelled.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    // The file-save dialog, which asks before it lets an existing file be
    // replaced; nothing when cancelled.
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    // The one-line input dialog; nothing when cancelled.
    virtual std::optional<QString> inputText(const InputRequest& request) = 0;
    // A one-line entry whose text is masked as it is typed, for a password;
    // nothing when cancelled. The preset is never shown in clear.
    virtual std::optional<QString> inputPassword(const QString& caption, const QString& label,
                                                 const QString& preset) = 0;
    // The first-run welcome dialog; returns when it is closed. foundFile is
    // the player's User.ini that was found, or empty.
    virtual void showWelcome(const QString& foundFile) = 0;
    // The about box. A double click on its program icon runs
    // programIconAction with the icon; the box closes when that returns true.
    virtual void showAbout(const std::function<bool(QObject* icon)>& programIconAction) = 0;
    // The key capture dialog: the game's name of the key, mouse button or
    // wheel turn the player gave; nothing when it was closed without one.
    // bindingName says what the key is for (a phrase, a message, a summon
    // entry, the admin login); nothing is said when it is empty.
    virtual std::optional<QString> captureKey(const QString& bindingName) = 0;
    std::optional<QString> captureKey() { return captureKey(QString()); }

    // The window that modal dialogs are centred on.
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    // The keys the player's game keeps for itself, which key capture refuses.
    void setReservedKeys(gamekeys::ReservedKeys keys) { m_reservedKeys = std::move(keys); }
    const gamekeys::ReservedKeys& reservedKeys() const { return m_reservedKeys; }

protected:
    QWidget* parentWindow() const { return m_parent; }

private:
    QWidget* m_parent = nullptr;
    gamekeys::ReservedKeys m_reservedKeys;
};
