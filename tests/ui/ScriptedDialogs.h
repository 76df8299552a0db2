#pragma once

#include "ui/Dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

// Shows QStrings as text in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A Dialogs double for window tests: each dialog the window opens must match
// the next step of the script, which also gives the answer. Every dialog is
// recorded; one the script did not expect fails the test and is answered
// with No or Cancel.
class ScriptedDialogs final : public Dialogs
{
public:
    enum class Type
    {
        Message,
        Confirm,
        OpenFile,
        SaveFile,
        Input,
        Welcome,
        About,
        KeyCapture,
        Password
    };

    struct Shown
    {
        Type type;
        MessageKind kind = MessageKind::Plain;
        QString text;
        FileRequest file;
        // The password dialog's caption and preset are input.prompt and
        // input.text.
        InputRequest input;
    };

    // Script steps. An empty expected text accepts any text.
    ScriptedDialogs& message(MessageKind kind, const QString& text = {});
    ScriptedDialogs& confirm(const QString& text, bool yes);
    ScriptedDialogs& openFile(const std::optional<QString>& answer);
    ScriptedDialogs& saveFile(const std::optional<QString>& answer);
    ScriptedDialogs& input(const std::optional<QString>& answer);
    ScriptedDialogs& welcome();
    ScriptedDialogs& about();
    // The key capture; answers with answer (nothing: closed without a key).
    ScriptedDialogs& key(const std::optional<QString>& answer);
    // The key capture as the player meets it: the keys pressed, by their
    // names, go through the capture's own checks with the reserved keys
    // set now. Each refused key shows its refusal (a message step of its
    // own); the first key the checks accept is the answer, and without one
    // the capture is closed without a key.
    ScriptedDialogs& keys(const QStringList& presses);
    // The masked password entry with that label; answers with answer.
    ScriptedDialogs& password(const QString& label, const std::optional<QString>& answer);

    bool done() const { return m_script.empty(); }
    std::string pending() const;
    const std::vector<Shown>& shown() const { return m_shown; }
    const Shown& last() const { return m_shown.back(); }

    void showMessage(MessageKind kind, const QString& text) override;
    using Dialogs::confirm;
    bool confirm(const QString& text, MessageKind kind) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> inputText(const InputRequest& request) override;
    void showWelcome(const QString& foundFile) override;
    void showAbout(const std::function<bool(QObject* icon)>& programIconAction) override;
    using Dialogs::captureKey;
    // The binding name the capture was to say is recorded as its text.
    std::optional<QString> captureKey(const QString& bindingName) override;
    std::optional<QString> inputPassword(const QString& caption, const QString& label,
                                         const QString& preset) override;

private:
    struct Step
    {
        Type type;
        MessageKind kind = MessageKind::Plain;
        QString text;
        bool yes = false;
        std::optional<QString> answer;
        QStringList presses;
    };

    // The next step when it is of that type; otherwise reports the surprise.
    const Step* take(Type type, const QString& text, MessageKind kind = MessageKind::Plain);

    std::deque<Step> m_script;
    Step m_current;
    std::vector<Shown> m_shown;
};
