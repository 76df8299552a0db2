// The admin login wizard: binds a key to the game server's administrator
// login, and the Tools entry that names that key.

#include "config/AdminLoginBindings.h"
#include "config/BindingFiles.h"
#include "config/FileIo.h"
#include "config/IniSyntax.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/VoiceMapFiles.h"
#include "config/unitGlobals.h"
#include "ui/Latin1.h"
#include "ui/TfrmMain.h"

#include <QAction>

namespace {

// What the removal of other keys bound alike looks for: any admin login.
const std::string kAdminLoginMapping = AdminLoginCommand("");

// Trimmed as the program trims every text: characters 0 to 32 at both ends.
QString trimmedPassword(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].unicode() <= 32)
        ++from;
    while (to > from && text[to - 1].unicode() <= 32)
        --to;
    return text.mid(from, to - from);
}

// The files are single-byte text: a character beyond it would come back
// as "?".
bool survivesTheFiles(const QString& password)
{
    return fitsLatin1(password) && PasswordSurvivesTheFiles(latin1(password));
}

// The password step: asked, checked and asked a second time without being
// shown; nothing when either entry is cancelled.
std::optional<std::string> askPassword(Dialogs& dialogs, const QString& remembered)
{
    const QString caption = QStringLiteral("Tessavox - Capture Password");
    const QString label = QStringLiteral("Game Server Password:");
    for (;;) {
        const std::optional<QString> entry = dialogs.inputPassword(caption, label, remembered);
        if (!entry)
            return std::nullopt;
        const QString password = trimmedPassword(*entry);
        if (password.isEmpty()) {
            dialogs.showMessage(Dialogs::MessageKind::Error,
                                QStringLiteral("The password can not be blank!"));
            continue;
        }
        if (!survivesTheFiles(password)) {
            dialogs.showMessage(
                Dialogs::MessageKind::Error,
                QStringLiteral("The password can not contain \";\", \"|\", a double quote, a control "
                               "character or a character outside the Western European (Latin-1) set: "
                               "the game's configuration file could not keep it.\n\r\n\rPlease enter "
                               "another password."));
            continue;
        }
        const std::optional<QString> again = dialogs.inputPassword(caption, label, QString());
        if (!again)
            return std::nullopt;
        if (trimmedPassword(*again) != password) {
            dialogs.showMessage(
                Dialogs::MessageKind::Error,
                QStringLiteral("The two passwords you entered do not match.\n\r\n\rPlease enter the "
                               "password again."));
            continue;
        }
        return latin1(password);
    }
}

} // namespace

void TfrmMain::menuAdminLoginWizardClick()
{
    // The entry is disabled while no file is loaded; with nothing to write
    // the wizard has nothing to do.
    if (!m_workingCopy.isLoaded() || !m_voiceMapIni)
        return;
    if (!m_dialogs.confirm(QStringLiteral("This wizard will bind the UT Admin Login command to a "
                                          "keypress.\n\r\n\rDo you want to continue?")))
        return;
    const std::optional<std::string> password = askPassword(m_dialogs, q(m_settings->readPassword()));
    if (!password)
        return;

    IniFile& workingCopy = *m_workingCopy.iniFile();
    std::string key;
    std::string previous;
    for (;;) {
        m_dialogs.showMessage(
            Dialogs::MessageKind::Information,
            QStringLiteral("You need to provide the keypress you want bound to the Admin Login."));
        const std::optional<QString> captured = m_dialogs.captureKey();
        if (!captured)
            return;
        key = latin1(*captured);
        previous = workingCopy.ReadString(kInputSectionName, key, "");
        if (previous.empty() || confirmKeyInUse(key, previous))
            break;
    }

    const std::string command = AdminLoginCommand(*password);
    BindingFiles files(workingCopy, *m_voiceMapIni);
    files.RemoveMapping(key, kAdminLoginMapping);
    files.Bind(key, command);
    m_settings->writePassword(*password);
    // The working copy changed like after any binding: the update button and
    // the close question must know, or the login never reaches the game.
    SetModified(true);
    // A key taken from another binding refreshes every page in the same
    // order as a panel's key press, which ends with the caption.
    if (!previous.empty())
        RefreshAfterKeyTaken();
    else
        RefreshAdminLoginCaption();
    m_dialogs.showMessage(Dialogs::MessageKind::Information,
                          q("The keypress \"" + key + "\" was successfully bound to \"adminlogin\"."));
}

void TfrmMain::RefreshAdminLoginCaption()
{
    menuAdminLoginWizard->setText(QStringLiteral("Admin Login (not mapped)"));
    if (!m_workingCopy.isLoaded() || !m_voiceMapIni)
        return;
    // A pack's map file that was never written holds no admin login.
    TakeBindingsFromVoiceMap(
        m_workingCopy, m_programDirectory + m_voiceMapName, kAdminLoginKindText,
        [this](const StringList& lines, BindingValues& values) {
            ForEachAdminLoginBinding(lines, [&](const AdminLoginBinding& binding) {
                menuAdminLoginWizard->setText(QStringLiteral("Admin Login (") + q(binding.key) +
                                              QStringLiteral(")"));
                values.emplace_back(binding.key, binding.command);
            });
        },
        true);
}
