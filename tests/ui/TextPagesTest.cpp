/*
 * Drives the main window's text pages: the ini page, which shows either the whole user
 * configuration or an extract of its bindings, and the Read Me and FAQs pages. A test first puts
 * files and settings on disk, then starts the window, acts through menus or tabs, and reads the
 * outcome from page text, check marks and the settings file. That order matters because stored
 * modes are taken up at start-up, so a test that needs other settings destroys the window and
 * starts again. Several tests also hold that what follows an adminlogin command does not reach the
 * page.
 */
#include "MainWindowFixture.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The bindings are picked to fall into different extracts. F2 is a Say command with the word
// speech in it, so it belongs to two of them. F5 and F7 differ in letter case, and Empty and F8
// have no value. F6 fits no extract, so finding F6=Jump tells the whole file from the extract.
const std::string kUserIni = "[DefaultPlayer]\r\n"
                             "Name=Ann\r\n"
                             "team=1\r\n"
                             "Empty=\r\n"
                             "voice=BotPack.VoiceMaleOne\r\n"
                             "[Engine.Input]\r\n"
                             "F1=speech 0 1 0   ;Got it\r\n"
                             "F2=Say great speech\r\n"
                             "F3=TeamSay Cover me\r\n"
                             "F4=summon unreali.titan\r\n"
                             "F5=adminlogin s3cret\r\n"
                             "F6=Jump\r\n"
                             "F7=AdminLogin other-s3cret\r\n"
                             "F8=\r\n";

} // namespace

// Adds a start with the ini page turned on and two short readers. The readers use the window
// pointer directly, so they may be called only between start() and window.reset().
class TextPagesTest : public MainWindowTest
{
protected:
    // The settings argument holds raw key=value lines without a section header. They are appended
    // to the file, so they count for whichever section stands last there, which has to be
    // Tessavox.
    void startWith(const std::string& settings)
    {
        writeBytes(userIni(), kUserIni);
        // An existing backup is kept, even an empty one. Start-up therefore makes none and shows
        // no message that the test would have to expect.
        writeBytes(gameDir.file("backup-User.ini"), "");
        rememberUserIni(userIni());
        IniFile ini(settingsPath());
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"ShowIniViewingPage", "1"}})
            ini.WriteString("Tessavox", key, value);
        // The file is read back while ini is still in scope, so this relies on WriteString having
        // put its value on disk already.
        if (!settings.empty())
            writeBytes(settingsPath(), readBytes(settingsPath()) + settings);
        start();
    }
    bool tabShown(QWidget* page) const { return window->isPageVisible(page); }
    // QPlainTextEdit joins its lines with a bare line feed, so searches in this text use \n
    // although the file has \r\n. The tests make the ini page active before they read it.
    std::string pageText() const { return window->memoUserINI->toPlainText().toStdString(); }
};

TEST_F(TextPagesTest, TheExtractListsEachKindAndNeverThePassword)
{
    startWith({});
    // Empty= is dropped because it has no value, while the other keys keep their order and
    // spelling.
    EXPECT_EQ(window->PlayerSectionText(),
              "[DefaultPlayer]\r\nName=Ann\r\nteam=1\r\nvoice=BotPack.VoiceMaleOne\r\n\r\n\r\n");
    // The F1 line is rebuilt, not copied: speech gains its capital and the three spaces before the
    // semicolon become four. F2 is listed as it stands, because its text contains the word speech.
    EXPECT_EQ(window->SpeechBindingsText(),
              "[Engine.Input]\r\nF1=Speech 0 1 0    ;Got it\r\nF2=Say great speech\r\n");
    // F2 appears here a second time, so one binding may stand in two lists. These lists open with
    // a line holding one space instead of a section header.
    EXPECT_EQ(window->MessageBindingsText(), " \r\nF2=Say great speech\r\nF3=TeamSay Cover me\r\n");
    EXPECT_EQ(window->SummonBindingsText(), " \r\nF4=summon unreali.titan\r\n");
    EXPECT_EQ(window->AdminLoginText(), " \r\nF5=adminlogin\r\nF7=AdminLogin\r\n");
    // Two keys are bound to the command, F5 and F7, and the menu entry names the later one.
    EXPECT_EQ(withoutAccessKey(window->menuAdminLoginWizard->text()), "Admin Login (F7)");
}

TEST_F(TextPagesTest, DisplayModesSwitchAndAreRemembered)
{
    // No mode is stored here, so the checks below show the defaults: the whole file is chosen and
    // the extract is not.
    startWith({});
    EXPECT_TRUE(tabShown(window->tsViewINIFile));
    EXPECT_TRUE(window->menuShowUserINIPage->isChecked());
    EXPECT_TRUE(window->menuShowEntireINIFile->isEnabled());
    EXPECT_TRUE(window->menuShowEntireINIFile->isChecked());
    EXPECT_FALSE(window->menuOnlyShowKeyMappings->isChecked());

    window->setActivePage(window->tsViewINIFile);
    EXPECT_NE(pageText().find("F6=Jump"), std::string::npos);
    // The line feed right after the command proves that the password is cut off, with not even a
    // trailing space left behind.
    EXPECT_NE(pageText().find("F5=adminlogin\n"), std::string::npos);
    EXPECT_EQ(pageText().find("s3cret"), std::string::npos);

    // Clicking the checked entry switches to the extract.
    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowEntireINIFile));
    EXPECT_TRUE(window->menuOnlyShowKeyMappings->isChecked());
    EXPECT_FALSE(window->menuShowEntireINIFile->isChecked());
    // The mode lives in two keys that are written together with opposite values, so both are
    // checked after each switch.
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowEntireINIFile", ""), "0");
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowSpeechBindingsOnly", ""), "1");
    EXPECT_EQ(pageText().find("F6=Jump"), std::string::npos);
    EXPECT_NE(pageText().find("F4=summon unreali.titan"), std::string::npos);
    EXPECT_EQ(pageText().find("s3cret"), std::string::npos);

    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuOnlyShowKeyMappings));
    EXPECT_TRUE(window->menuShowEntireINIFile->isChecked());
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowEntireINIFile", ""), "1");
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowSpeechBindingsOnly", ""), "0");
    EXPECT_NE(pageText().find("F6=Jump"), std::string::npos);
}

TEST_F(TextPagesTest, StoredModesDecideWhichEntryIsChecked)
{
    const struct
    {
        const char* settings;
        // The expected check marks. Two zeros leave both entries unchecked, and two ones let the
        // entire file win.
        bool only, entire;
    } cases[] = {
        {"ShowEntireINIFile=0\r\nShowSpeechBindingsOnly=0\r\n", false, false},
        {"ShowEntireINIFile=0\r\nShowSpeechBindingsOnly=1\r\n", true, false},
        {"ShowEntireINIFile=1\r\nShowSpeechBindingsOnly=1\r\n", false, true},
    };
    for (const auto& c : cases) {
        // startWith appends to the settings file, so the keys of the previous round would still be
        // in it without this. On the first round there may be nothing to remove, which fs::remove
        // accepts.
        fs::remove(settingsPath());
        startWith(c.settings);
        EXPECT_EQ(window->menuOnlyShowKeyMappings->isChecked(), c.only) << c.settings;
        EXPECT_EQ(window->menuShowEntireINIFile->isChecked(), c.entire) << c.settings;
        window->setActivePage(window->tsViewINIFile);
        // The extract shows exactly when its entry is checked. With both modes stored as 0 neither
        // entry is checked, yet the page shows the whole file.
        EXPECT_EQ(pageText().find("F6=Jump") == std::string::npos, c.only) << c.settings;
        window.reset();
    }
}

TEST_F(TextPagesTest, ShowingTheIniPageSwitchesToItAndEnablesTheEntries)
{
    startWithSample();
    EXPECT_FALSE(tabShown(window->tsViewINIFile));
    EXPECT_FALSE(window->menuOnlyShowKeyMappings->isEnabled());
    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowUserINIPage));
    EXPECT_TRUE(tabShown(window->tsViewINIFile));
    EXPECT_EQ(window->activePage(), window->tsViewINIFile);
    EXPECT_TRUE(window->menuOnlyShowKeyMappings->isEnabled());
    EXPECT_TRUE(window->menuShowEntireINIFile->isEnabled());
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowIniViewingPage", ""), "1");

    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowUserINIPage));
    EXPECT_FALSE(tabShown(window->tsViewINIFile));
    EXPECT_FALSE(window->menuShowEntireINIFile->isEnabled());
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "ShowIniViewingPage", ""), "0");
}

TEST_F(TextPagesTest, HelpPagesShowTheirFilesAndToggle)
{
    writeBytes(programDir.file("readme.txt"), "Read me first\r\nSecond line\r\n");
    fs::create_directory(programDir.file("docs"));
    // A file of the right name one folder down must not be taken, so the FAQs page below opens
    // empty.
    writeBytes(programDir.file("docs/FAQS.txt"), "Not this one\r\n");
    startWithSample();
    EXPECT_FALSE(exists(programDir.file("FAQS.txt")));
    EXPECT_FALSE(tabShown(window->tsReadme));
    EXPECT_EQ(window->memoReadme, nullptr) << "a hidden page's view is made when the page is first shown";

    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowReadMe));
    EXPECT_TRUE(tabShown(window->tsReadme));
    EXPECT_EQ(window->activePage(), window->tsReadme);
    // The file ends with a line break, but the page text has none at its end.
    EXPECT_EQ(window->memoReadme->toPlainText(), "Read me first\nSecond line");
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowFAQs));
    EXPECT_EQ(window->activePage(), window->tsFAQs);
    EXPECT_EQ(window->memoFAQs->toPlainText(), "");
    // The FAQs page is in front at this point, yet the choice hides the Read Me: the entry goes by
    // whether its page is shown, not by whether it is active.
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowReadMe));
    EXPECT_FALSE(tabShown(window->tsReadme));

    // The FAQs page is still shown when the window goes, so the restart proves that shown help
    // pages are not remembered.
    window.reset();
    start();
    EXPECT_FALSE(tabShown(window->tsReadme));
    EXPECT_FALSE(tabShown(window->tsFAQs));
}

TEST_F(TextPagesTest, AboutOpensTheAboutBox)
{
    startWithSample();
    // The expected dialog is announced first, because the menu choice opens it.
    dialogs.about();
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuAbout));
}

TEST_F(TextPagesTest, NoAdminLoginPasswordIsShownWhereverTheCommandStands)
{
    // The command stands before a pipe, after one and alone. The password speechless contains the
    // word that picks lines for the speech list, so F11 could reach the extract by a second way.
    writeBytes(userIni(), "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceMaleOne\r\n"
                          "[Engine.Input]\r\nF1=Jump\r\nF9=adminlogin s3cret | say hi\r\n"
                          "F10=say hi | adminlogin t0psecret\r\nF11=adminlogin speechless\r\n");
    writeBytes(gameDir.file("backup-User.ini"), "");
    rememberUserIni(userIni());
    settingsFile().WriteString("Tessavox", "ShowIniViewingPage", "1");
    start();
    window->setActivePage(window->tsViewINIFile);
    // The first round reads the whole file. The second clicks the checked entry, which switches to
    // the extract, and repeats the same checks.
    for (bool extract : {false, true}) {
        if (extract) {
            ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowEntireINIFile));
        }
        const std::string text = pageText();
        for (const char* secret : {"s3cret", "t0psecret", "speechless"})
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
        // What follows the command is dropped only up to the pipe: adminlogin s3cret | say hi
        // becomes adminlogin | say hi.
        EXPECT_NE(text.find("F9=adminlogin | say hi"), std::string::npos) << text;
        EXPECT_NE(text.find("F10=say hi | adminlogin"), std::string::npos) << text;
    }
    EXPECT_EQ(withoutAccessKey(window->menuAdminLoginWizard->text()), "Admin Login (F11)");
}

TEST_F(TextPagesTest, TheEntireFileIsShownAsItIsOnDisk)
{
    // The sample has no voice: start-up writes one into the working copy.
    settingsFile().WriteString("Tessavox", "ShowIniViewingPage", "1");
    startWithSample();
    QTabBar* tabs = window->pcMain->tabBar();
    // A click on the tab changes the page through the tab bar, the way a user does it, and the
    // text has to be there then too.
    QTest::mouseClick(tabs, Qt::LeftButton, {},
                      tabs->tabRect(window->pcMain->indexOf(window->tsViewINIFile)).center());
    ASSERT_EQ(window->activePage(), window->tsViewINIFile);
    EXPECT_NE(pageText().find("voice=BotPack.VoiceMaleOne"), std::string::npos);

    // A game option is written without a reload of the line list.
    ASSERT_TRUE(chooseFromMenu(window->menuOptions, window->menuAllowBossSkinUT));
    // The first choice goes to the extract and the second back to the whole file, so the text is
    // built anew after the option was written.
    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowEntireINIFile));
    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowEntireINIFile));
    EXPECT_NE(pageText().find("HasBeatenGame=True"), std::string::npos);
}

TEST_F(TextPagesTest, HelpFilesAreFoundInAnyLetterCase)
{
    writeBytes(programDir.file("README.TXT"), "Upper case read me\r\n");
    writeBytes(programDir.file("faqs.txt"), "Lower case answers\r\n");
    startWithSample();
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowReadMe));
    ASSERT_TRUE(chooseFromMenu(window->menuHelp, window->menuShowFAQs));
    EXPECT_EQ(window->memoReadme->toPlainText(), "Upper case read me");
    EXPECT_EQ(window->memoFAQs->toPlainText(), "Lower case answers");
    // Where file names are case-sensitive, these would be second files beside the ones found.
    EXPECT_FALSE(exists(programDir.file("readme.txt")));
    EXPECT_FALSE(exists(programDir.file("FAQS.txt")));
}

// The Read Me and FAQs are shipped as paragraphs, one a line, that the page
// wraps at its own width: no line of theirs is broken a second time, and
// none needs scrolling sideways, also in the smallest window.
TEST_F(TextPagesTest, TheHelpTextsAreParagraphsThatThePageWraps)
{
    // Lines that may follow another without a blank line between: a dash entry, a numbered entry
    // such as "  2. ", a question or an answer.
    const QRegularExpression startsAnEntry(QStringLiteral("^(  - |  \\d+\\. |Q: |A: )"));
    for (const char* name : {"readme.txt", "FAQS.txt"}) {
        QFile builtIn(QStringLiteral(":/help/") + QLatin1String(name));
        ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(builtIn.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Two filled lines in a row mean that the second must open an entry; otherwise a
            // paragraph was split by hand.
            if (!lines[i - 1].isEmpty() && !lines[i].isEmpty()) {
                EXPECT_TRUE(startsAnEntry.match(lines[i]).hasMatch())
                    << name << ": a paragraph broken before \"" << lines[i].toStdString() << "\"";
            }
        }
    }

    // No user file is remembered, so start-up welcomes the user and asks for one. The empty answer
    // stands for a cancelled file dialog, and the warning follows.
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning);
    start();
    window->resize(window->minimumSize());
    for (QAction* entry : {window->menuShowReadMe, window->menuShowFAQs}) {
        ASSERT_TRUE(chooseFromMenu(window->menuHelp, entry));
        // Lets the pending layout run, so that the scroll bar's range fits the small window.
        QApplication::processEvents();
        auto* memo = window->activePage()->findChild<QPlainTextEdit*>();
        ASSERT_NE(memo, nullptr);
        // An empty page would pass the scroll check below, so the text has to be there first.
        EXPECT_GT(memo->toPlainText().size(), 1000);
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << memo->objectName().toStdString();
    }
}
