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
#include "ui/AdminLoginPassword.h"
#include "ui/Captions.h"
#include "ui/Latin1.h"
#include "ui/TfrmMain.h"

#include <QAction>

namespace {

// What the removal of other keys bound alike looks for: any admin login.
const std::string kAdminLoginMapping = AdminLoginCommand("");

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
    const std::optional<std::string> password =
        AskAdminLoginPassword(m_dialogs, q(m_settings->readPassword()));
    if (!password)
        return;

    IniFile& workingCopy = *m_workingCopy.iniFile();
    std::string key;
    std::string previous;
    for (;;) {
        m_dialogs.showMessage(
            Dialogs::MessageKind::Information,
            QStringLiteral("You need to provide the keypress you want bound to the Admin Login."));
        const std::optional<QString> captured = m_dialogs.captureKey(QStringLiteral("Admin Login"));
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
    setAdminLoginCaption({});
    if (!m_workingCopy.isLoaded() || !m_voiceMapIni)
        return;
    // A pack's map file that was never written holds no admin login.
    TakeBindingsFromVoiceMap(
        m_workingCopy, m_programDirectory + m_voiceMapName, kAdminLoginKindText,
        [this](const StringList& lines, BindingValues& values) {
            ForEachAdminLoginBinding(lines, [&](const AdminLoginBinding& binding) {
                setAdminLoginCaption(q(binding.key));
                values.emplace_back(binding.key, binding.command);
            });
        },
        true);
}

void TfrmMain::setAdminLoginCaption(const QString& key)
{
    menuAdminLoginWizard->setText(key.isEmpty() ? QStringLiteral("&Admin Login (not mapped)")
                                                : QStringLiteral("&Admin Login (") + literalInCaption(key) +
                                                      QStringLiteral(")"));
}
