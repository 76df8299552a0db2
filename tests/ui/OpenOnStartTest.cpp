// A User.ini named on the command line: loaded at start-up in place of the
// remembered file or the first start's dialogs, and remembered for the next.

#include "MainWindowFixture.h"

#include <QLineEdit>

class OpenOnStartTest : public MainWindowTest
{
protected:
    TfrmMain& startWith(const std::string& userIni)
    {
        window =
            std::make_unique<TfrmMain>(dialogs, protection, launcher, executable(), std::string(), userIni);
        window->setGameRunningCheck([] { return false; });
        window->show();
        return *window;
    }
};

TEST_F(OpenOnStartTest, TheFileGivenIsLoadedWithoutTheFirstStartDialogsAndRemembered)
{
    const std::string path = installSampleUserIni("Player2.ini");
    // No file remembered: a first start, which would show the welcome.
    dialogs.message(Dialogs::MessageKind::Information,
                    kBackupMessage + QString::fromStdString(gameDir.file("backup-Player2.ini")));
    startWith(path);
    EXPECT_EQ(window->windowTitle().toStdString(), "Tessavox - " + path);
    EXPECT_TRUE(window->editUserName->isEnabled());
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UserIniFileName", ""), "Player2.ini");
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UserIniFilePath", ""), path.substr(0, path.rfind('/')));
}

TEST_F(OpenOnStartTest, AFileGivenThatIsNotThereLeavesTheUsualStart)
{
    // The remembered file is loaded as on any later start.
    const std::string remembered = installSampleUserIni();
    rememberUserIni(remembered);
    dialogs.message(Dialogs::MessageKind::Information,
                    kBackupMessage + QString::fromStdString(gameDir.file("backup-User.ini")));
    startWith(gameDir.file("Missing.ini"));
    EXPECT_EQ(window->windowTitle().toStdString(), "Tessavox - " + remembered);
}
