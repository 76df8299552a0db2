/*
 * Starts the main window on files prepared in temporary folders and checks what the player would
 * see and what ends up on disk. A test first queues the answers for the dialogs it expects, in the
 * order in which they come up, and writes the settings or game files that the start will read.
 * Then it calls start() or startWithSample() and looks at the widgets, the record in
 * dialogs.shown() and the settings file. Tests about a later run destroy the window with
 * window.reset() and start again on the same folders, so what carries over has to come from those
 * files. The wheel, hint and tab tests send Qt events straight to the widgets.
 */
#include "MainWindowFixture.h"
#include "ScopedEnv.h"
#include "config/StringList.h"
#include "voice/unitControlFileGenerator.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Expected word for word as the last dialog of a cancelled first run. Several tests share it, so a
// change of wording in the program is followed here once.
const QString kFirstRunCancelled = QStringLiteral(
    "All functionality is disabled until the Unreal Tournament user configuration file is selected.");

} // namespace

using StartupTest = MainWindowTest;

TEST_F(StartupTest, FirstRunCancelledLeavesEverythingButFileToolsAndHelpDisabled)
{
    // An empty optional stands for a file dialog closed without a pick. The start then raises
    // three dialogs: welcome, file choice, warning.
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning, kFirstRunCancelled);
    start();

    // Entry 0 of the record is the welcome, so the file dialog is entry 1.
    const Dialogs::FileRequest& request = dialogs.shown()[1].file;
    EXPECT_EQ(request.title, "Please locate your Unreal Tournament user configuration file.");
    EXPECT_EQ(request.fileName, "User.ini");
    EXPECT_EQ(request.defaultExtension, "ini");

    EXPECT_EQ(window->windowTitle(), "Tessavox");
    EXPECT_EQ(window->editUserName->text(), "No Name Found");
    // In a QComboBox, index -1 means that nothing is selected, which differs from showing the
    // first team.
    EXPECT_EQ(window->cbTeamSelection->currentIndex(), -1);
    // The widgets have different classes, and a braced list in a range-for needs one element type,
    // hence the casts to QWidget*. The object name in the output tells which widget failed.
    for (QWidget* w :
         {static_cast<QWidget*>(window->editUserName), static_cast<QWidget*>(window->cbTeamSelection),
          static_cast<QWidget*>(window->cbVoicePacks), static_cast<QWidget*>(window->ckbLaunchUT),
          static_cast<QWidget*>(window->btnSaveChanges)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // A menu is disabled through its menuAction(), the entry that stands in the menu bar.
    EXPECT_FALSE(window->menuOptions->menuAction()->isEnabled());
    EXPECT_FALSE(window->menuPrint->isEnabled());
    EXPECT_TRUE(window->menuFile->menuAction()->isEnabled());
    EXPECT_TRUE(window->menuTools->menuAction()->isEnabled());
    EXPECT_TRUE(window->menuHelp->menuAction()->isEnabled());
    EXPECT_TRUE(window->miOpenUserINI->isEnabled());
    // A missing section and an empty folder value both count as nothing remembered. The check
    // fails only when the section exists and holds a folder.
    EXPECT_FALSE(settingsFile().SectionExists("Tessavox") &&
                 !settingsFile().ReadString("Tessavox", "UTSystemDir", "").empty());

    // The next start is a first run again.
    window.reset();
    // The same three dialogs are queued again, because the cancelled run left no file choice
    // behind that could spare the player the welcome.
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning, kFirstRunCancelled);
    start();
}

TEST_F(StartupTest, FirstStartWritesItsOwnFilesIntoAnEmptyProgramFolder)
{
    // The file choice is cancelled on purpose: the files checked below have to appear even when no
    // user configuration is loaded.
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning, kFirstRunCancelled);
    start();
    for (const char* name : {"readme.txt", "FAQS.txt", "tessavox.INI"})
        EXPECT_TRUE(exists(programDir.file(name))) << name;
    // Only the program was here: the texts it carries are written out and shown.
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowReadMe));
    // Both pages are opened before the loop, which then compares each memo with its text.
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowFAQs));
    // The first pair names its type and so fixes the element type of the list. The second can then
    // be a plain brace list.
    for (const auto& [name, memo] :
         {std::pair{"readme.txt", window->memoReadme}, {"FAQS.txt", window->memoFAQs}}) {
        // The text compiled in as a Qt resource is the reference for both the file on disk and the
        // memo.
        QFile builtIn(QStringLiteral(":/help/") + QLatin1String(name));
        ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly)) << name;
        const QString text = QString::fromLatin1(builtIn.readAll());
        // Guards the comparisons below: with an empty resource, an empty file would match and the
        // test would prove nothing.
        ASSERT_GT(text.size(), 1000) << name;
        // The resource has bare line feeds, while the file is written with carriage returns added:
        // "a\nb\n" becomes "a\r\nb\r\n".
        EXPECT_EQ(QString::fromLatin1(readBytes(programDir.file(name))), QString(text).replace("\n", "\r\n"));
        // The memo does not show the final line break, so one character is cut from the expected
        // text: "a\nb\n" is shown as "a\nb".
        EXPECT_EQ(memo->toPlainText(), text.chopped(1)) << name;
    }
    EXPECT_FALSE(settingsFile().ReadString("Tessavox", "LastRunDate", "").empty());
    // The eight standard packs are listed even without a user file. The combo box and the pack
    // list have to agree in number.
    EXPECT_EQ(window->cbVoicePacks->count(), 8);
    EXPECT_EQ(window->VoicePackList.size(), 8u);
}

// An install the player cannot write to: the program folder is the data
// folder, the executable's folder is only read.
TEST_F(StartupTest, ProgramFolderApartFromTheExecutableTakesEveryFileAndReadsCustomPacksBesideIt)
{
    // Mimics an installed program: bin holds the executable's side with one custom pack,
    // share/tessavox the shipped texts. The data folder stays programDir, as in the other tests.
    TempDir install;
    fs::create_directories(install.file("bin"));
    fs::create_directories(install.file("share/tessavox"));
    const std::string custom = "[voicePack]\r\nvoice=BotPack.VoiceBartSimpson\r\ndisplayName=Bart\r\n";
    writeBytes(install.file("bin/Bart.vc"), custom);
    // These texts differ from the built-in ones and have bare line feeds, so the copy in the data
    // folder shows both where it came from and that its line ends were converted.
    writeBytes(install.file("share/tessavox/readme.txt"), "Shipped read me\nsecond line\n");
    writeBytes(install.file("share/tessavox/FAQS.txt"), "Shipped FAQs\n");
    // Builds the window directly, because here the executable path and the data folder must point
    // to different places. Each call queues its own three dialogs, so the second start below can
    // use it unchanged.
    const auto startInstalled = [this, &install] {
        dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning, kFirstRunCancelled);
        window = std::make_unique<TfrmMain>(dialogs, protection, launcher, install.file("bin/tessavox"),
                                            programDir.path());
        window->show();
    };

    startInstalled();
    for (const char* name : {"tessavox.INI", "MaleVoiceOne.VC", "CowVoice.VC"})
        EXPECT_TRUE(exists(programDir.file(name))) << name;
    // The shipped text takes precedence over the built-in one and gets CRLF line ends on the way.
    EXPECT_EQ(readBytes(programDir.file("readme.txt")), "Shipped read me\r\nsecond line\r\n");
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowReadMe));
    EXPECT_EQ(window->memoReadme->toPlainText(), "Shipped read me\nsecond line");
    EXPECT_EQ(readBytes(programDir.file("FAQS.txt")), "Shipped FAQs\r\n");
    // Eight standard packs plus Bart make nine. The custom pack comes last, at index 8, under its
    // displayName.
    EXPECT_EQ(window->VoicePackList.size(), 9u);
    EXPECT_EQ(window->cbVoicePacks->itemText(8), "Bart");
    // Lists the whole bin folder instead of looking for certain names, so a stray file of any name
    // written beside the executable makes the comparison fail.
    std::vector<std::string> besideProgram;
    for (const auto& entry : fs::directory_iterator(install.file("bin")))
        besideProgram.push_back(entry.path().filename().string());
    EXPECT_EQ(besideProgram, std::vector<std::string>{"Bart.vc"});
    EXPECT_EQ(readBytes(install.file("bin/Bart.vc")), custom);

    // The player's own copy of a text is kept at the next start.
    window.reset();
    // The content differs from the shipped text, so a start that copied the text again would show
    // up in the memo.
    writeBytes(programDir.file("readme.txt"), "My notes\r\n");
    startInstalled();
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowReadMe));
    EXPECT_EQ(window->memoReadme->toPlainText(), "My notes");
}

TEST_F(StartupTest, FirstRunWelcomeNamesTheUserIniFoundAndTheFileDialogOpensOnIt)
{
    // The folder is declared before the variable that points to it. Locals are destroyed in
    // reverse order, so the folder outlives homeVariable.
    TempDir home;
    ScopedEnv homeVariable("HOME", home.path());
    fs::create_directories(home.file(".utpg/System"));
    writeBytes(home.file(".utpg/System/User.ini"), readBytes(sampleUserIniPath()));
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning, kFirstRunCancelled);
    start();

    // The welcome names the full path, while the file dialog receives the same location split into
    // folder and file name.
    EXPECT_EQ(dialogs.shown()[0].text.toStdString(), home.file(".utpg/System/User.ini"));
    EXPECT_EQ(dialogs.shown()[1].file.initialDirectory.toStdString(), home.file(".utpg/System"));
    EXPECT_EQ(dialogs.shown()[1].file.fileName, "User.ini");

    // Nothing found: the welcome shows its example and the dialog opens at home.
    window.reset();
    // Only the file is removed and its folder stays. The dialog must still fall back to the home
    // folder, so an existing System folder alone does not count as a find.
    fs::remove(home.file(".utpg/System/User.ini"));
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning, kFirstRunCancelled);
    start();
    // The record keeps growing over both starts. With three dialogs per start, entries 0 to 2
    // belong to the first run, 3 is the second welcome and 4 the second file dialog.
    EXPECT_EQ(dialogs.shown()[3].text, "");
    EXPECT_EQ(dialogs.shown()[4].file.initialDirectory.toStdString(), home.path());
}

TEST_F(StartupTest, SettingsFileThatCannotBeWrittenStillLetsThePlayerChooseUserIni)
{
    // The file must have its content before the permission is taken away, since the test could not
    // write it afterwards.
    writeBytes(settingsPath(), "[Tessavox]\r\n");
    fs::permissions(settingsPath(), fs::perms::owner_read);
    const std::string path = installSampleUserIni();
    // The same error is expected twice: once before the welcome, when the start first tries to
    // write, and once after the pick. No backup message is queued, because no user file gets
    // loaded.
    const QString unwritable = QString::fromStdString("Unable to write to " + settingsPath());
    // The pick cannot be remembered either; that is said, and nothing loads.
    dialogs.message(Dialogs::MessageKind::Error, unwritable)
        .welcome()
        .openFile(QString::fromStdString(path))
        .message(Dialogs::MessageKind::Error, unwritable);
    start();
}

TEST_F(StartupTest, FirstRunWithAPickedFileLoadsItAndRemembersIt)
{
    const std::string path = installSampleUserIni();
    // The backup message belongs to loading: it names the copy made beside the picked file, in the
    // game folder.
    dialogs.welcome()
        .openFile(QString::fromStdString(path))
        .message(Dialogs::MessageKind::Information,
                 kBackupMessage + QString::fromStdString(gameDir.file("backup-User.ini")));
    start();

    // Cuts the path at its last slash, so "/a/b/User.ini" gives "/a/b". The settings keep the
    // folder without a trailing slash and the file name under a key of its own.
    const std::string folder = path.substr(0, path.rfind('/'));
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UTSystemDir", ""), folder);
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UserIniFilePath", ""), folder);
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "UserIniFileName", ""), "User.ini");
    EXPECT_EQ(window->windowTitle().toStdString(), "Tessavox - " + path);
    EXPECT_EQ(window->editUserName->text(), "Player");
    EXPECT_TRUE(window->editUserName->isEnabled());
    EXPECT_TRUE(window->menuOptions->menuAction()->isEnabled());
}

TEST_F(StartupTest, InvalidFileIsRejectedButRememberedAsPicked)
{
    const std::string path = gameDir.file("User.ini");
    writeBytes(path, "[DefaultPlayer]\r\n[Engine.Input]\r\nF1=Jump\r\n");
    // Only the kind of this warning is given. No backup message follows, since a rejected file is
    // not taken into use.
    dialogs.welcome().openFile(QString::fromStdString(path)).message(Dialogs::MessageKind::Warning);
    start();
    // The folder is stored before or despite the rejection, so remembering a pick does not depend
    // on the file being valid. The missing working copy shows that loading went no further.
    EXPECT_FALSE(settingsFile().ReadString("Tessavox", "UTSystemDir", "").empty());
    EXPECT_FALSE(exists(workingCopyPath()));
}

TEST_F(StartupTest, SettingsAreAppliedToMenusAndWindowBounds)
{
    {
        // The inner block ends the life of settings before the window starts and opens the same
        // file.
        IniFile settings(settingsPath());
        settings.WriteString("Tessavox", "SyncCTFCommands", "0");
        settings.WriteString("Tessavox", "ShowCustomMessagePage", "0");
        settings.WriteString("Tessavox", "AllowPrintOfSummonBindings", "0");
        settings.WriteString("Tessavox", "EasterEggFound", "1");
        // An unlocked Summon page is built from its control file at once.
        EXPECT_TRUE(WriteSummonFile(programDir.path()));
        // One usable and one unusable measure: the width is to be taken over, while a height of 0
        // must be replaced. Storing both in one run shows that each is judged on its own.
        settings.WriteString("Tessavox_MAIN_FORM", "FormWidth", "700");
        settings.WriteString("Tessavox_MAIN_FORM", "FormHeight", "0");
    }
    startWithSample();
    EXPECT_FALSE(window->menuSyncCTFCommands->isChecked());
    EXPECT_FALSE(window->menuSyncMessageCommands->isChecked());
    // This one setting has two visible effects: the menu item is unchecked and the page loses its
    // tab.
    EXPECT_FALSE(window->menuShowCustomMessagesPage->isChecked());
    EXPECT_FALSE(window->isPageVisible(window->tsUTMessage));
    EXPECT_TRUE(window->isPageVisible(window->tsSummon));
    // Only the summon key was set to "0", so the speech item must stay checked. The two print
    // options are independent.
    EXPECT_FALSE(window->miAllowSummonBindingsToPrint->isChecked());
    EXPECT_TRUE(window->miAllowSpeechBindingsToPrint->isChecked());
    EXPECT_EQ(window->width(), 700);
    // The stored 0 gives way to the design height of 660 instead of producing a window without
    // height.
    EXPECT_EQ(window->height(), 660);
}

TEST_F(StartupTest, WindowBoundsAreStoredOnCloseAndRestored)
{
    startWithSample();
    window->setGeometry(40, 50, 600, 500);
    // The bounds are stored during close(), so the file can be read while the window object still
    // exists.
    window->close();
    EXPECT_EQ(settingsFile().ReadInteger("Tessavox_MAIN_FORM", "FormWidth", 0), 600);
    EXPECT_EQ(settingsFile().ReadInteger("Tessavox_MAIN_FORM", "FormHeight", 0), 500);
    // The position is read back instead of compared with 40 and 50, because setGeometry() places
    // the client area while FormTop and FormLeft describe the frame. The distance between them
    // depends on the platform. Width and height, in contrast, are stored without the frame.
    const int top = settingsFile().ReadInteger("Tessavox_MAIN_FORM", "FormTop", -1);
    const int left = settingsFile().ReadInteger("Tessavox_MAIN_FORM", "FormLeft", -1);

    window.reset();
    start();
    EXPECT_EQ(window->size(), QSize(600, 500));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(left, top));
}

TEST_F(StartupTest, OneWheelNotchScrollsOnePanel)
{
    // The Summon page's boxes are there once the page was unlocked.
    IniFile(settingsPath()).WriteString("Tessavox", "EasterEggFound", "1");
    ASSERT_TRUE(WriteSummonFile(programDir.path()));
    startWithSample();
    // Each box steps by the height that belongs to its own panels, so one notch gives a different
    // distance on each page.
    const struct
    {
        QScrollArea* box;
        int step;
    } cases[] = {{window->sbAcknowledge, 63}, {window->sbMessages, 46}, {window->sbItems, 43}};
    for (const auto& c : cases) {
        // The content is made much taller than the box, and the range is then fixed at 0 to 100.
        // The steps 63, 46 and 43 all fit into it, so none is cut off at the end.
        c.box->widget()->setMinimumHeight(2000);
        c.box->resize(300, 300);
        QScrollBar* bar = c.box->verticalScrollBar();
        bar->setRange(0, 100);
        bar->setValue(0);
        // Qt counts 120 units of angle for one ordinary wheel notch. A negative value turns the
        // wheel towards the user and scrolls down.
        auto wheel = [&](int delta) {
            QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(c.box->viewport(), &event);
        };
        wheel(-120);
        EXPECT_EQ(bar->value(), c.step) << c.box->objectName().toStdString();
        wheel(120);
        EXPECT_EQ(bar->value(), 0);
        // A further notch at the top must leave the bar at 0.
        wheel(120);
        EXPECT_EQ(bar->value(), 0);
    }
}

TEST_F(StartupTest, HintsFollowTheSetting)
{
    settingsFile().WriteString("Tessavox", "showhints", "0");
    startWithSample();
    // The hint text is set even while hints are off. The setting decides only whether a hint is
    // shown, which hover() tests.
    EXPECT_EQ(window->ckbLaunchUT->toolTip(),
              "Checking this option will run Unreal Tournament when you click the update button.");
    EXPECT_EQ(window->ckbLaunchUT->toolTipDuration(), 7000);
    // Sends the tool tip event directly, so no waiting for the hover delay is needed. The result
    // tells whether a tip is on screen afterwards.
    auto hover = [&](QWidget* w) {
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(w, &event);
        return QToolTip::isVisible();
    };
    EXPECT_FALSE(hover(window->ckbLaunchUT));
    // A start must not overwrite the player's choice with a default.
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "showhints", ""), "0");

    window.reset();
    settingsFile().WriteString("Tessavox", "showhints", "1");
    start();
    EXPECT_TRUE(hover(window->lblModified));
    EXPECT_EQ(QToolTip::text(), window->lblModified->toolTip());
    // QToolTip is shared by the whole application. A tip left open would make isVisible() true for
    // a later check.
    QToolTip::hideText();
}

namespace {

// Sends one wheel event to the middle of target. angle counts in units of 120 per notch, and
// pixels stays empty for an ordinary mouse wheel. The event is handled before the function
// returns, so the scroll bar can be read at once.
void sendWheel(QWidget* target, QPoint angle, QPoint pixels = {})
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(StartupTest, WheelPartsAddUpAndANotchIsOneStepAnywhereOnThePage)
{
    startWithSample();
    QScrollArea* box = window->sbAcknowledge;
    // The button is a child of the scrolled widget, which therefore deletes it.
    auto* button = new QPushButton(QStringLiteral("on a panel"), box->widget());
    box->widget()->setMinimumHeight(3000);
    QApplication::processEvents();
    QScrollBar* bar = box->verticalScrollBar();
    // The highest position reached below is 189, so a maximum above 300 keeps the end of the page
    // out of the results.
    ASSERT_GT(bar->maximum(), 300);

    // A fine wheel: eight eighths of a notch make one step, not before.
    for (int i = 0; i < 7; ++i)
        sendWheel(box->viewport(), {0, -15});
    // Seven parts make 7 * 15 = 105 units, still below 120. The eighth completes the notch and
    // moves the page by 63.
    EXPECT_EQ(bar->value(), 0);
    sendWheel(box->viewport(), {0, -15});
    EXPECT_EQ(bar->value(), 63);

    // Two halves of 60 complete a notch, which takes the bar from 63 to 126. It starts from
    // nothing left over, as the eight parts before were used up exactly.
    sendWheel(button, {0, -60});
    sendWheel(button, {0, -60});
    EXPECT_EQ(bar->value(), 126) << "a notch over a panel's control scrolls the page";
    sendWheel(bar, {0, -120});
    EXPECT_EQ(bar->value(), 189) << "a notch over the scroll bar is one step too";
    sendWheel(box->viewport(), {0, 120});
    EXPECT_EQ(bar->value(), 126);

    // Touchpads that give only pixels move by those pixels.
    sendWheel(box->viewport(), {}, {0, -10});
    // Ten pixels take the bar from 126 to 136, with no rounding to the panel step of 63.
    EXPECT_EQ(bar->value(), 136);
}

TEST_F(StartupTest, HiddenPagesHaveNoTabAndEveryShownTabCanBeReached)
{
    {
        IniFile settings(settingsPath());
        settings.WriteString("Tessavox", "ShowIniViewingPage", "1");
        settings.WriteString("Tessavox", "EasterEggFound", "1");
        // An unlocked Summon page is built from its control file at once.
        EXPECT_TRUE(WriteSummonFile(programDir.path()));
        settings.WriteString("Tessavox", "ShowCustomMessagePage", "0");
    }
    startWithSample();
    // Opening the read me adds its tab, so tsReadme is expected last. The FAQs are not opened and
    // must stay without a tab.
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowReadMe));
    // The Keyboard page is shown by default.
    const QList<QWidget*> shown = {window->tsAcknowledge, window->tsFriendlyFire, window->tsOrders,
                                   window->tsTaunts,      window->tsMisc,         window->tsKeyboard,
                                   window->tsSummon,      window->tsViewINIFile,  window->tsReadme};
    QTabWidget* tabs = window->pcMain;
    // Stops here on a wrong count, because the loop below uses the same index for both lists.
    ASSERT_EQ(tabs->count(), shown.size());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->widget(i), shown[i]) << "tabs keep their fixed order";

    // Ctrl+Tab is pressed for two full rounds, 18 times for nine tabs, so the start tab does not
    // matter. A tab that is skipped would be missing from reached.
    QList<QWidget*> reached;
    for (int i = 0; i < 2 * tabs->count(); ++i) {
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
        if (!reached.contains(tabs->currentWidget()))
            reached.append(tabs->currentWidget());
    }
    EXPECT_EQ(reached.size(), shown.size());
    for (QWidget* page : {window->tsUTMessage, window->tsFAQs, window->tsLoadingConfiguration})
        EXPECT_FALSE(reached.contains(page));

    // By mouse, at the design size and at the smallest: scroll the tab bar
    // with its arrows until the tab shows whole, then click it.
    QTabBar* bar = tabs->tabBar();
    for (QSize size : {QSize(631, 660), window->minimumSize()}) {
        window->resize(size);
        QApplication::processEvents();
        for (int i = 0; i < tabs->count(); ++i) {
            // The limit on tries ends the loop even if the arrows never bring the tab into view.
            // The click below then fails the test instead of hanging it.
            for (int tries = 0; tries < 2 * tabs->count(); ++tries) {
                // free shrinks to the part of the bar that no scroll arrow covers. With an arrow
                // at x 560 in the right half of a 600 wide bar, it ends at 559.
                QRect free = bar->rect();
                QToolButton* arrowTowards = nullptr;
                for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
                    if (!arrow->isVisible())
                        continue;
                    free = free.intersected(
                        arrow->x() > bar->width() / 2
                            ? QRect(0, 0, arrow->x(), bar->height())
                            : QRect(arrow->geometry().right() + 1, 0, bar->width(), bar->height()));
                    // Picks the arrow by the side on which the tab sticks out. A tab ending at 620
                    // with free ending at 559 needs the right arrow, otherwise the left one is
                    // taken.
                    const bool rightArrow = arrow->arrowType() == Qt::RightArrow;
                    if (rightArrow == (bar->tabRect(i).right() > free.right()))
                        arrowTowards = arrow;
                }
                if (free.contains(bar->tabRect(i)) || !arrowTowards)
                    break;
                // A disabled arrow while the tab is still partly covered means that the mouse
                // cannot reach this tab.
                ASSERT_TRUE(arrowTowards->isEnabled()) << "tab " << i << " at " << size.width();
                QTest::mouseClick(arrowTowards, Qt::LeftButton);
            }
            // The tab's rectangle is asked for again here, since scrolling has moved it.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            EXPECT_EQ(tabs->currentIndex(), i) << tabs->tabText(i).toStdString() << " at " << size.width();
        }
    }
}

TEST_F(StartupTest, VoicePackNamesAreShownInFull)
{
    startWithSample();
    QComboBox* box = window->cbVoicePacks;
    const QFontMetrics metrics(box->font());
    QStyleOptionComboBox option;
    option.initFrom(box);
    // Asks the style for the text field alone, because the frame and the drop-down arrow take part
    // of the box's width.
    const int textWidth =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    for (int i = 0; i < box->count(); ++i) {
        EXPECT_LE(metrics.horizontalAdvance(box->itemText(i)), textWidth) << box->itemText(i).toStdString();
    }
    // The open list must not shorten names with dots either.
    EXPECT_EQ(box->view()->textElideMode(), Qt::ElideNone);
}

TEST_F(StartupTest, TheTitleBarIsAlwaysOnAScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Positions just above the screen, far to the left, far beyond the lower right and far beyond
    // the upper left, so each edge is crossed at least once.
    const struct
    {
        int top, left;
    } cases[] = {{-10, 10}, {10, -5000}, {5000, 5000}, {-3000, -3000}};
    for (const auto& c : cases) {
        IniFile settings(settingsPath());
        settings.WriteInteger("Tessavox_MAIN_FORM", "FormTop", c.top);
        settings.WriteInteger("Tessavox_MAIN_FORM", "FormLeft", c.left);
        // The first pass finds no backup and installs the sample. Later passes start on the file
        // remembered from it.
        if (!exists(gameDir.file("backup-User.ini")))
            startWithSample();
        else
            start();
        const QRect frame = window->frameGeometry();
        // The title bar is at the top of the frame, so the top edge may not lie above the screen.
        // For the other edges about 50 pixels must remain within reach: a stored left of 5000 has
        // to come back to less than the right edge minus 50.
        EXPECT_GE(frame.top(), screen.top()) << c.top << "," << c.left;
        EXPECT_LT(frame.top(), screen.bottom() - 50) << c.top << "," << c.left;
        EXPECT_GE(frame.right(), screen.left() + 50) << c.top << "," << c.left;
        EXPECT_LT(frame.left(), screen.right() - 50) << c.top << "," << c.left;
        window.reset();
    }
}
