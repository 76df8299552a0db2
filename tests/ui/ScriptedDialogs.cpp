/*
 * Stands in for the user: a test queues the dialogs it expects together with their answers, and
 * the program under test then consumes them in that order. The chaining methods append steps to
 * m_script, while the methods the program calls record the dialog in m_shown and match it against
 * the front step through take(). A dialog that is unscripted or differs from the front step fails
 * the test and is answered as if cancelled or declined. Steps left over can be listed with
 * pending().
 */
#include "ScriptedDialogs.h"

#include "ui/KeyNames.h"

#include <gtest/gtest.h>

namespace {

const char* typeName(ScriptedDialogs::Type type)
{
    switch (type) {
    case ScriptedDialogs::Type::Message:
        return "message";
    case ScriptedDialogs::Type::Confirm:
        return "confirmation";
    case ScriptedDialogs::Type::OpenFile:
        return "file dialog";
    case ScriptedDialogs::Type::SaveFile:
        return "save dialog";
    case ScriptedDialogs::Type::Input:
        return "input dialog";
    case ScriptedDialogs::Type::Welcome:
        return "welcome dialog";
    case ScriptedDialogs::Type::About:
        return "about box";
    case ScriptedDialogs::Type::KeyCapture:
        return "key capture";
    case ScriptedDialogs::Type::Password:
        return "password dialog";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

} // namespace

// The kind must match exactly, but an empty text accepts any message of that kind.
ScriptedDialogs& ScriptedDialogs::message(MessageKind kind, const QString& text)
{
    m_script.push_back({Type::Message, kind, text, false, std::nullopt, {}});
    return *this;
}

// Told apart from the confirm() that the program calls by its second argument, a bool here and a
// MessageKind there.
ScriptedDialogs& ScriptedDialogs::confirm(const QString& text, bool yes)
{
    m_script.push_back({Type::Confirm, MessageKind::Confirmation, text, yes, std::nullopt, {}});
    return *this;
}

// The step holds no text, so a dialog with any title takes it; std::nullopt plays a cancelled
// dialog.
ScriptedDialogs& ScriptedDialogs::openFile(const std::optional<QString>& answer)
{
    m_script.push_back({Type::OpenFile, MessageKind::Plain, {}, false, answer, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::saveFile(const std::optional<QString>& answer)
{
    m_script.push_back({Type::SaveFile, MessageKind::Plain, {}, false, answer, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::input(const std::optional<QString>& answer)
{
    m_script.push_back({Type::Input, MessageKind::Plain, {}, false, answer, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::welcome()
{
    m_script.push_back({Type::Welcome, MessageKind::Plain, {}, false, std::nullopt, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::about()
{
    m_script.push_back({Type::About, MessageKind::Plain, {}, false, std::nullopt, {}});
    return *this;
}

// The answer is handed back as it stands, without the checks that keys() puts its presses through.
ScriptedDialogs& ScriptedDialogs::key(const std::optional<QString>& answer)
{
    m_script.push_back({Type::KeyCapture, MessageKind::Plain, {}, false, answer, {}});
    return *this;
}

// Each refused press shows a message, so the messages expected must be queued right after this
// step.
ScriptedDialogs& ScriptedDialogs::keys(const QStringList& presses)
{
    m_script.push_back({Type::KeyCapture, MessageKind::Plain, {}, false, std::nullopt, presses});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::password(const QString& label, const std::optional<QString>& answer)
{
    m_script.push_back({Type::Password, MessageKind::Plain, label, false, answer, {}});
    return *this;
}

std::string ScriptedDialogs::pending() const
{
    std::string result;
    for (const Step& step : m_script)
        result += std::string(typeName(step.type)) + " \"" + step.text.toStdString() + "\"; ";
    return result;
}

// Matches a dialog against the front step and removes that step. The result is null after a
// failure; otherwise it points to m_current and holds only until the next successful take().
const ScriptedDialogs::Step* ScriptedDialogs::take(Type type, const QString& text, MessageKind kind)
{
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected " << typeName(type) << ": \"" << text.toStdString() << "\"";
        return nullptr;
    }
    const Step& next = m_script.front();
    // The kind counts for messages alone, and a step without text matches whatever text is shown.
    if (next.type != type || (type == Type::Message && next.kind != kind) ||
        (!next.text.isEmpty() && next.text != text)) {
        ADD_FAILURE() << "expected " << typeName(next.type) << " \"" << next.text.toStdString() << "\" (kind "
                      << static_cast<int>(next.kind) << "), got " << typeName(type) << " \""
                      << text.toStdString() << "\" (kind " << static_cast<int>(kind) << ")";
        // The rest of the script is dropped, so every later dialog is reported as unexpected. This
        // comes after the report, which still reads the front step through a reference.
        m_script.clear();
        return nullptr;
    }
    // Copied before the pop, which destroys the element that next refers to.
    m_current = next;
    m_script.pop_front();
    return &m_current;
}

void ScriptedDialogs::showMessage(MessageKind kind, const QString& text)
{
    // Recorded before matching, so m_shown also holds dialogs the script did not expect.
    m_shown.push_back({Type::Message, kind, text, {}, {}});
    take(Type::Message, text, kind);
}

bool ScriptedDialogs::confirm(const QString& text, MessageKind kind)
{
    m_shown.push_back({Type::Confirm, kind, text, {}, {}});
    const Step* step = take(Type::Confirm, text);
    // Without a matching step the answer is no.
    return step && step->yes;
}

std::optional<QString> ScriptedDialogs::openFile(const FileRequest& request)
{
    m_shown.push_back({Type::OpenFile, MessageKind::Plain, request.title, request, {}});
    // The title serves as the text to match, and a failed match looks like a cancelled dialog to
    // the caller.
    const Step* step = take(Type::OpenFile, request.title);
    return step ? step->answer : std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFile(const FileRequest& request)
{
    m_shown.push_back({Type::SaveFile, MessageKind::Plain, request.title, request, {}});
    const Step* step = take(Type::SaveFile, request.title);
    return step ? step->answer : std::nullopt;
}

std::optional<QString> ScriptedDialogs::inputText(const InputRequest& request)
{
    m_shown.push_back({Type::Input, MessageKind::Plain, request.prompt, {}, request});
    const Step* step = take(Type::Input, request.prompt);
    return step ? step->answer : std::nullopt;
}

void ScriptedDialogs::showWelcome(const QString& foundFile)
{
    m_shown.push_back({Type::Welcome, MessageKind::Plain, foundFile, {}, {}});
    // The file found is not matched, only recorded above for a test to check.
    take(Type::Welcome, {});
}

void ScriptedDialogs::showAbout(const std::function<bool(QObject* icon)>&)
{
    m_shown.push_back({Type::About, MessageKind::Plain, {}, {}, {}});
    take(Type::About, {});
}

// Plays the presses of a keys() step in order until one names a key, or returns the ready answer
// of a key() step, which has no presses. With a refused press followed by an accepted one, the
// refusal message is shown first and then the accepted name is returned.
std::optional<QString> ScriptedDialogs::captureKey(const QString& bindingName)
{
    m_shown.push_back({Type::KeyCapture, MessageKind::Plain, bindingName, {}, {}});
    const Step* step = take(Type::KeyCapture, {});
    if (step == nullptr)
        return std::nullopt;
    // take() may reuse the step's storage for a message step below.
    const QStringList presses = step->presses;
    const std::optional<QString> answer = step->answer;
    for (const QString& press : presses) {
        const KeyVerdict verdict = nameVerdict(press, reservedKeys());
        if (verdict.kind == KeyVerdict::Kind::Name)
            return verdict.name;
        // A verdict of Nothing passes silently; any other refusal goes through showMessage() and
        // uses up the next scripted step.
        if (verdict.kind != KeyVerdict::Kind::Nothing)
            showMessage(MessageKind::Information, refusalMessage(verdict));
    }
    // Reached when no press gave a name: std::nullopt for keys(), the scripted answer for key().
    return answer;
}

std::optional<QString> ScriptedDialogs::inputPassword(const QString& caption, const QString& label,
                                                      const QString& preset)
{
    // Recorded for the test to check; take() reports the label only, so a
    // failure never prints a password.
    m_shown.push_back({Type::Password, MessageKind::Plain, label, {}, {caption, preset}});
    // Caption and preset take no part in the match; they were recorded in the place where
    // inputText() keeps its request.
    const Step* step = take(Type::Password, label);
    return step ? step->answer : std::nullopt;
}
