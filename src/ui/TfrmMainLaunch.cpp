// The update button and starting the game.

#include "config/Text.h"
#include "config/unitGlobals.h"
#include "platform/ProgramLauncher.h"
#include "ui/Captions.h"
#include "ui/Latin1.h"
#include "ui/TfrmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace {

// The launcher gets this name and the folder separately; the path joined from the two serves the
// error messages.
const QString kGameExecutable = QStringLiteral("UnrealTournament.exe");
constexpr int kLongestShownAddress = 260; // pixels

// Where a launcher searched beyond the one folder (the native builds, the
// community install), the player needs the list to see what is missing.
QString searchedList(const std::vector<std::string>& searched)
{
    // With nothing listed the result is empty, so the error message ends with the target path.
    if (searched.empty())
        return {};
    QString text = QStringLiteral("\n\rLooked for:");
    for (const std::string& path : searched)
        text += QStringLiteral("\n\r") + qPath(path);
    return text;
}

} // namespace

// Works out the button's caption and state from the launch box and the modified flag. With launch
// ticked and nothing changed it reads "Launch" and stays enabled, as starting the game needs no
// changes; with launch off and nothing changed it is disabled. U is the shortcut letter in all
// three captions, and the doubled ampersand shows as one.
void TfrmMain::UpdateSaveButton()
{
    const bool launch = ckbLaunchUT->isChecked();
    if (launch)
        btnSaveChanges->setText(IsModified() ? QStringLiteral("&Update && Launch")
                                             : QStringLiteral("La&unch"));
    else
        btnSaveChanges->setText(QStringLiteral("&Update User Configuration"));
    btnSaveChanges->setEnabled(m_workingCopy.isLoaded() && (launch || IsModified()));
}

// The update is the first operand of the test, so it runs whether or not a launch is wanted, and a
// launch follows the write-back.
void TfrmMain::btnSaveChangesClick()
{
    // A declined question (the game runs, the file changed on disk) or a
    // User.ini that went away starts nothing either.
    if (!UpdateUserConfiguration() || !ckbLaunchUT->isChecked())
        return;
    const std::string folder = m_settings->readString(settings::UTSystemDir, "");
    // With the box unticked the launcher gets an empty address, while the stored one stays in the
    // settings for later.
    const std::string address = ckbAutoConnectToServer->isChecked()
                                    ? m_settings->readString(settings::UTGameServerIP, "")
                                    : std::string();
    const QString target = qPath(folder) + QLatin1Char(kPathSeparator) + kGameExecutable;
    const platform::ProgramLauncher::Outcome outcome =
        m_launcher.StartProgram(latin1(kGameExecutable), address, folder, true);
    switch (outcome.result) {
    case platform::ProgramLauncher::Result::Started:
        // Closing goes through closeEvent like any other close. After a failed start the window
        // stays open, so the player can try again.
        close();
        break;
    case platform::ProgramLauncher::Result::FileNotFound:
        m_dialogs.showMessage(Dialogs::MessageKind::Error, QStringLiteral("Could not find file: ") + target +
                                                               searchedList(outcome.searched));
        break;
    case platform::ProgramLauncher::Result::Failed:
        m_dialogs.showMessage(Dialogs::MessageKind::Error,
                              QStringLiteral("Unknown Error Accessing: ") + target);
        break;
    }
}

void TfrmMain::ckbLaunchUTClick()
{
    UpdateSaveButton();
    m_settings->writeBool(settings::LaunchUT, ckbLaunchUT->isChecked());
}

void TfrmMain::ckbAutoConnectToServerClick()
{
    m_settings->writeBool(settings::AutoConnectToGameServer, ckbAutoConnectToServer->isChecked());
}

// Shows the address without storing it, and leaves the tick to the caller. The address is
// shortened before literalInCaption, so the width is measured on the plain text.
void TfrmMain::setAutoConnectAddress(const QString& address)
{
    if (address.isEmpty()) {
        miAutoConnectIP->setText(QStringLiteral("Auto &Connect Server IP (not set)"));
        ckbAutoConnectToServer->setText(QStringLiteral("Auto &Connect to "));
        ckbAutoConnectToServer->setEnabled(false);
    } else {
        // A full host name can be far wider than the window: the middle of
        // an address too long to show gives way, so its start and port stay.
        const QString shown = literalInCaption(
            ckbAutoConnectToServer->fontMetrics().elidedText(address, Qt::ElideMiddle, kLongestShownAddress));
        miAutoConnectIP->setText(QStringLiteral("Auto &Connect Server IP: ") + shown);
        ckbAutoConnectToServer->setText(QStringLiteral("Auto &Connect to ") + shown);
        ckbAutoConnectToServer->setEnabled(true);
    }
}

void TfrmMain::miAutoConnectIPClick()
{
    const std::optional<QString> entered = m_dialogs.inputText(
        {QStringLiteral(
             "Please enter the IP Address && Port to your game server. (example: 192.0.2.10:7777)"),
         q(m_settings->readString(settings::UTGameServerIP, ""))});
    // No value means the question was cancelled and the old address stays. An emptied field is an
    // answer, and goes on to replace it.
    if (!entered)
        return;
    m_settings->writeString(settings::UTGameServerIP, latin1(*entered));
    // An entry of spaces alone counts as blank too, so the captions then say "not set".
    const bool blank = text::trimmed(latin1(*entered)).empty();
    m_dialogs.showMessage(Dialogs::MessageKind::Plain,
                          blank ? QStringLiteral("No Auto Connect Game Server IP Provided")
                                : QStringLiteral("Auto Connect Game Server IP: ") + *entered);
    setAutoConnectAddress(blank ? QString() : *entered);
    // A new address ticks auto connect only when launching is ticked as well; a blank one always
    // unticks it.
    ckbAutoConnectToServer->setChecked(!blank && ckbLaunchUT->isChecked());
}
