/*
 * Checks how the main window starts the game: the caption and state of its button, the launcher
 * call and the address passed along. Each test writes settings into its own program folder before
 * the window is created, because start-up reads them. Dialog answers are queued ahead of the step
 * that shows them, and the launcher records starts instead of running a program. Results are read
 * from the widgets, the settings file and those records.
 */
#include "MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kAddressPrompt =
    QStringLiteral("Please enter the IP Address && Port to your game server. (example: 192.0.2.10:7777)");

} // namespace

class LaunchTest : public MainWindowTest
{
protected:
    void startWithOptions(bool launch, const std::string& address, bool autoConnect)
    {
        // These keys must be stored before startWithSample creates the window. That call also
        // queues the backup message, so in these tests it is the first dialog shown, at index 0.
        IniFile settings(settingsPath());
        settings.WriteString("Tessavox", "LaunchUT", launch ? "1" : "0");
        settings.WriteString("Tessavox", "UTGameServerIP", address);
        settings.WriteString("Tessavox", "AutoConnectToGameServer", autoConnect ? "1" : "0");
        startWithSample();
    }
    // Cuts at the last slash, so /tmp/g/User.ini gives /tmp/g, with no slash at the end.
    std::string gameFolder() const { return userIni().substr(0, userIni().rfind('/')); }
};

TEST_F(LaunchTest, ButtonCaptionFollowsLaunchOptionAndChanges)
{
    // The caption depends on the launch option and the modified flag. Off and unmodified gives the
    // update caption, disabled; on and unmodified gives Launch; on and modified gives both words;
    // off and modified gives the update caption, enabled.
    startWithOptions(false, "", false);
    QPushButton* button = window->btnSaveChanges;
    EXPECT_EQ(withoutAccessKey(button->text()), "Update User Configuration");
    EXPECT_FALSE(button->isEnabled());

    window->ckbLaunchUT->click();
    EXPECT_EQ(withoutAccessKey(button->text()), "Launch");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "LaunchUT", ""), "1");

    window->SetModified(true);
    EXPECT_EQ(withoutAccessKey(button->text()), "Update && Launch");
    window->ckbLaunchUT->click();
    EXPECT_EQ(withoutAccessKey(button->text()), "Update User Configuration");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "LaunchUT", ""), "0");
    window->SetModified(false);
}

TEST_F(LaunchTest, StoredLaunchOptionWithoutAFileStaysUnavailable)
{
    // Calling start directly leaves no game file path in the settings, so the script has to answer
    // the welcome dialog, cancel the file choice and accept a warning. The box still shows the
    // stored option, but cannot be changed.
    settingsFile().WriteString("Tessavox", "LaunchUT", "1");
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning);
    start();
    EXPECT_TRUE(window->ckbLaunchUT->isChecked());
    EXPECT_FALSE(window->ckbLaunchUT->isEnabled());
    EXPECT_FALSE(window->btnSaveChanges->isEnabled());
    EXPECT_EQ(withoutAccessKey(window->btnSaveChanges->text()), "Launch");
}

TEST_F(LaunchTest, LaunchWritesBackWithoutAskingStartsTheGameAndCloses)
{
    startWithOptions(true, "10.0.0.5:7777", true);
    EXPECT_EQ(withoutAccessKey(window->ckbAutoConnectToServer->text()), "Auto Connect to 10.0.0.5:7777");
    EXPECT_EQ(withoutAccessKey(window->miAutoConnectIP->text()), "Auto Connect Server IP: 10.0.0.5:7777");
    EXPECT_TRUE(window->ckbAutoConnectToServer->isChecked());
    // The edit gives the click something to save. The new name is looked for in User.ini
    // afterwards, and no dialog is queued for the save.
    window->editUserName->setText("Renamed");

    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].programFile, "UnrealTournament.exe");
    EXPECT_EQ(launcher.starts[0].serverAddress, "10.0.0.5:7777");
    EXPECT_EQ(launcher.starts[0].directory, gameFolder());
    EXPECT_TRUE(launcher.starts[0].maximized);
    EXPECT_EQ(IniFile(userIni()).ReadString("DefaultPlayer", "Name", ""), "Renamed");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LaunchTest, FailedStartsKeepTheWindowOpenAndNameTheFile)
{
    startWithOptions(true, "10.0.0.5:7777", true);
    const QString target = QString::fromStdString(gameFolder()) + QStringLiteral("/UnrealTournament.exe");

    // A launcher that looks in one folder only (Windows) gives the bare text;
    // one that searched lists every place it looked, one per line.
    launcher.result = platform::ProgramLauncher::Result::FileNotFound;
    dialogs.message(Dialogs::MessageKind::Error, QStringLiteral("Could not find file: ") + target);
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    launcher.searched = {"/games/ut/System/ut-bin", "/games/ut/System/UnrealTournament.exe"};
    // With searched filled, the same result must add the heading and both paths, each on a line of
    // its own.
    dialogs.message(Dialogs::MessageKind::Error,
                    QStringLiteral("Could not find file: ") + target +
                        QStringLiteral("\n\rLooked for:\n\r/games/ut/System/ut-bin"
                                       "\n\r/games/ut/System/UnrealTournament.exe"));
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());

    // Without auto-connect the next try passes no address.
    window->ckbAutoConnectToServer->click();
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "AutoConnectToGameServer", ""), "0");
    // searched still holds the two paths, yet the expected text has no list: that goes with
    // FileNotFound, not with Failed.
    launcher.result = platform::ProgramLauncher::Result::Failed;
    dialogs.message(Dialogs::MessageKind::Error, QStringLiteral("Unknown Error Accessing: ") + target);
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    // Failed starts are recorded too, so this third try is starts[2].
    ASSERT_EQ(launcher.starts.size(), 3u);
    EXPECT_EQ(launcher.starts[2].serverAddress, "");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(LaunchTest, WithoutAStoredAddressAutoConnectIsUnavailable)
{
    // Auto-connect is stored as 1, but without an address the box must come up unchecked and
    // disabled.
    startWithOptions(false, "", true);
    EXPECT_EQ(withoutAccessKey(window->ckbAutoConnectToServer->text()), "Auto Connect to ");
    EXPECT_EQ(withoutAccessKey(window->miAutoConnectIP->text()), "Auto Connect Server IP (not set)");
    EXPECT_FALSE(window->ckbAutoConnectToServer->isEnabled());
    EXPECT_FALSE(window->ckbAutoConnectToServer->isChecked());
}

TEST_F(LaunchTest, AddressDialogSavedBlankAndCancelled)
{
    startWithOptions(true, "", false);

    dialogs.input(QStringLiteral("1.2.3.4:7777"))
        .message(Dialogs::MessageKind::Plain, QStringLiteral("Auto Connect Game Server IP: 1.2.3.4:7777"));
    ASSERT_TRUE(chooseFromMenu(window->menuTools, window->miAutoConnectIP));
    // Index 0 is the backup message from start-up, so the address dialog is at 1.
    EXPECT_EQ(dialogs.shown()[1].input.prompt, kAddressPrompt);
    EXPECT_EQ(dialogs.shown()[1].input.text, "");
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UTGameServerIP", ""), "1.2.3.4:7777");
    EXPECT_EQ(withoutAccessKey(window->miAutoConnectIP->text()), "Auto Connect Server IP: 1.2.3.4:7777");
    EXPECT_TRUE(window->ckbAutoConnectToServer->isEnabled());
    EXPECT_TRUE(window->ckbAutoConnectToServer->isChecked()); // follows the launch option
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "AutoConnectToGameServer", ""), "1");

    // An empty optional stands for a cancelled dialog. It opens with the stored address, and both
    // the address and the check box must stay as they were.
    dialogs.input(std::nullopt);
    ASSERT_TRUE(chooseFromMenu(window->menuTools, window->miAutoConnectIP));
    EXPECT_EQ(dialogs.last().input.text, "1.2.3.4:7777");
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UTGameServerIP", ""), "1.2.3.4:7777");
    EXPECT_TRUE(window->ckbAutoConnectToServer->isChecked());

    // Blanks count as no address: three spaces are stored as an empty string, and auto-connect
    // goes back to 0.
    dialogs.input(QStringLiteral("   "))
        .message(Dialogs::MessageKind::Plain, QStringLiteral("No Auto Connect Game Server IP Provided"));
    ASSERT_TRUE(chooseFromMenu(window->menuTools, window->miAutoConnectIP));
    // The fallback is x, so an empty result shows that the key was stored empty and is not merely
    // absent.
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UTGameServerIP", "x"), "");
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "AutoConnectToGameServer", ""), "0");
    EXPECT_FALSE(window->ckbAutoConnectToServer->isEnabled());
    EXPECT_FALSE(window->ckbAutoConnectToServer->isChecked());
    EXPECT_EQ(withoutAccessKey(window->miAutoConnectIP->text()), "Auto Connect Server IP (not set)");
    EXPECT_EQ(withoutAccessKey(window->ckbAutoConnectToServer->text()), "Auto Connect to ");
}

TEST_F(LaunchTest, AddressSavedWhileTheLaunchOptionIsOffLeavesAutoConnectOff)
{
    // With the launch option off, a new address makes the box usable but must not check it.
    startWithOptions(false, "", false);
    dialogs.input(QStringLiteral("1.2.3.4:7777")).message(Dialogs::MessageKind::Plain);
    ASSERT_TRUE(chooseFromMenu(window->menuTools, window->miAutoConnectIP));
    EXPECT_TRUE(window->ckbAutoConnectToServer->isEnabled());
    EXPECT_FALSE(window->ckbAutoConnectToServer->isChecked());
}

TEST_F(LaunchTest, ALongHostNameKeepsTheWindowNarrow)
{
    startWithOptions(true, "", false);
    // 240 letters and the 17 characters after them make an address of 257 characters.
    const QString address = QString(240, QLatin1Char('a')) + QStringLiteral(".example.net:7777");
    dialogs.input(address).message(Dialogs::MessageKind::Plain);
    ASSERT_TRUE(chooseFromMenu(window->menuTools, window->miAutoConnectIP));
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UTGameServerIP", ""), address.toStdString());
    const QString caption = withoutAccessKey(window->ckbAutoConnectToServer->text());
    // Checking just the two ends lets the caption shorten the middle, while the settings file must
    // hold the full address.
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Auto Connect to aaa"))) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral(":7777"))) << caption.toStdString();
    EXPECT_LE(window->minimumSizeHint().width(), 700);

    // The game still gets the whole address.
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].serverAddress, address.toStdString());
}
