/*
 * Covers the Summon page from unlocking it through the About box to binding its keys and laying
 * out its texts. Tests either unlock the page by a double click on the program icon or call
 * startUnlocked(), which stores the unlock flag and puts the summon control file in place before
 * the window starts. The panels come from that control file, and the keys they show come from the
 * voice map of the current pack. Binding tests click the real buttons with queued dialog answers,
 * then compare three places: the panel, the working copy of the user file and the pack's .MAP
 * file.
 */
#include "MainWindowFixture.h"
#include "config/StringList.h"
#include "ui/PhrasePanelClass.h"
#include "ui/SummonPanel.h"
#include "ui/TfrmAbout.h"
#include "voice/TVoicePackClass.h"
#include "voice/unitControlFileGenerator.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Compared word for word with the message shown, including its "\n\r" sequences, so their order
// must stay as it is.
const QString kEasterEggFound = QStringLiteral(
    "Easter Egg Found!\n\r\n\rYou now have access to the SUMMON Binding Page.\n\r\n\rView the \"Easter.Egg\" "
    "text file for more information.");

// A pack's map file is named after its voice with ".MAP" added, the same rule that the loop over
// VoicePackList uses below.
const std::string kMaleOneMap = "BotPack.VoiceMaleOne.MAP";

// Ends each entry with CRLF, so lines({"[Items]", "count=7"}) gives "[Items]\r\ncount=7\r\n".
std::string lines(std::initializer_list<const char*> list)
{
    std::string text;
    for (const char* line : list)
        text += std::string(line) + "\r\n";
    return text;
}

} // namespace

// The sample User.ini with the standard voice packs; MaleOne is the player's
// voice. The sample binds no summon command and leaves Y, U and Z free.
class SummonPageTest : public MainWindowTest
{
protected:
    // Opens the file anew on each call, so a test sees what is on disk at that moment. A key
    // without a binding reads as an empty string, and the tests compare with that for "not bound".
    static std::string binding(const std::string& path, const std::string& key)
    {
        return IniFile(path).ReadString("Engine.Input", key, "");
    }
    std::string working(const std::string& key) const { return binding(workingCopyPath(), key); }
    std::string map(const std::string& key, const std::string& name = kMaleOneMap) const
    {
        return binding(programDir.file(name), key);
    }

    // A run after the page was unlocked, on the generated summon control file
    // or on the one given.
    TfrmMain& startUnlocked(const std::string& summonFile = {})
    {
        // The flag and the control file must both be there before the window starts, as the start
        // builds the page from them.
        IniFile(settingsPath()).WriteString("Tessavox", "EasterEggFound", "1");
        if (summonFile.empty())
            EXPECT_TRUE(WriteSummonFile(programDir.path()));
        else
            writeBytes(programDir.file("Easter.egg"), summonFile);
        return startWithSample();
    }

    // Opens the About box and double-clicks its program icon; true when the
    // box closed with OK.
    bool doubleClickProgramIcon()
    {
        TfrmAbout about(window.get());
        // The box calls this action for the double click and the window does the unlocking. The
        // lambda uses window, which must exist while the box is open.
        about.setProgramIconAction([this](QObject* icon) { return window->programIconDoubleClicked(icon); });
        about.show();
        // The box is shown without a modal loop, so the test goes on after the click and can read
        // the result directly.
        QTest::mouseDClick(about.findChild<QLabel*>(QStringLiteral("ProgramIcon")), Qt::LeftButton);
        return about.result() == QDialog::Accepted;
    }

    // The order is hostile, non-hostile, bot players, weapons, items. The expected {25, 8, 6, 32,
    // 1} therefore means 25 hostile creatures and a single item.
    std::array<qsizetype, 5> panelCounts() const
    {
        return {window->HostileCreaturePanels.size(), window->NonHostileCreaturePanels.size(),
                window->BotPlayerPanels.size(), window->WeaponPanels.size(), window->ItemPanels.size()};
    }

    // The lists hold the base type. The cast gives access to DescriptionPanel and yields null if a
    // panel is of another class.
    TSummonPanel* summon(const QList<TBinderPanel*>& list, int index) const
    {
        return qobject_cast<TSummonPanel*>(list.at(index));
    }

    // The answer is queued first, because the key capture opens while the click is still being
    // handled.
    void clickKeyButton(TBinderPanel* panel, const std::string& key)
    {
        dialogs.key(qs(key));
        QTest::mouseClick(panel->btnKeypress, Qt::LeftButton);
    }

    // A sub-tab taken out of the bar still exists as a widget, so the test asks the tab control
    // for its index, which is -1 when it is absent.
    bool subTabInBar(QWidget* subTab) const { return window->PageControlEasterEgg->indexOf(subTab) >= 0; }
};

TEST_F(SummonPageTest, ProgramIconUnlocksThePageForThisAndEveryLaterRun)
{
    startWithSample();
    EXPECT_FALSE(window->isPageVisible(window->tsSummon));
    EXPECT_EQ(window->PageControlEasterEgg, nullptr)
        << "a locked page's contents are made when it is unlocked";

    dialogs.message(Dialogs::MessageKind::Information, kEasterEggFound);
    EXPECT_TRUE(doubleClickProgramIcon());
    EXPECT_TRUE(window->isPageVisible(window->tsSummon));
    EXPECT_EQ(window->PageControlEasterEgg->currentWidget(), window->tsBotPlayers);
    EXPECT_TRUE(fs::exists(programDir.file("Easter.egg"))) << "written without a question";
    EXPECT_EQ(panelCounts(), (std::array<qsizetype, 5>{25, 8, 6, 32, 1}));
    EXPECT_EQ(summon(window->HostileCreaturePanels, 0)->DescriptionPanel->text(), "Titan");
    EXPECT_EQ(summon(window->HostileCreaturePanels, 0)->Mapping, "summon unreali.titan");

    // The file is of this generation now: nothing is asked, and the page holds
    // one panel per entry, not two.
    dialogs.message(Dialogs::MessageKind::Information, kEasterEggFound);
    EXPECT_TRUE(doubleClickProgramIcon());
    EXPECT_EQ(panelCounts(), (std::array<qsizetype, 5>{25, 8, 6, 32, 1}));

    // No dialog is queued for this second run: the stored flag opens the page without the message
    // being shown again.
    window.reset();
    start();
    EXPECT_TRUE(window->isPageVisible(window->tsSummon));
    EXPECT_EQ(panelCounts(), (std::array<qsizetype, 5>{25, 8, 6, 32, 1}));
    EXPECT_EQ(window->PageControlEasterEgg->currentWidget(), window->tsBotPlayers) << "active on first show";
}

TEST_F(SummonPageTest, UnlockingWithNoFileLoadedShowsTheTabAndBuildsThePanelsOnceAFileIsLoaded)
{
    // Without a user file the page can be unlocked but has nothing to bind to, so its tab appears
    // while the panel lists stay empty.
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning);
    start();
    dialogs.message(Dialogs::MessageKind::Information, kEasterEggFound);
    EXPECT_TRUE(doubleClickProgramIcon());
    EXPECT_TRUE(window->isPageVisible(window->tsSummon));
    EXPECT_EQ(panelCounts(), (std::array<qsizetype, 5>{0, 0, 0, 0, 0}));

    const std::string path = installSampleUserIni();
    // Loading the file later has to build the panels without a second unlock or a new start.
    dialogs.openFile(qs(path)).message(Dialogs::MessageKind::Information,
                                       kBackupMessage + qs(gameDir.file("backup-User.ini")));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->miOpenUserINI));
    EXPECT_EQ(panelCounts(), (std::array<qsizetype, 5>{25, 8, 6, 32, 1}));
}

TEST_F(SummonPageTest, MissingSummonFileIsReportedAndLeavesThePageEmpty)
{
    // Sets the flag without writing Easter.egg, a state that startUnlocked() does not produce.
    IniFile(settingsPath()).WriteString("Tessavox", "EasterEggFound", "1");
    rememberUserIni(installSampleUserIni());
    // The order matters: the user file is backed up first, and only then does building the page
    // find the control file missing.
    dialogs.message(Dialogs::MessageKind::Information, kBackupMessage + qs(gameDir.file("backup-User.ini")))
        .message(Dialogs::MessageKind::Error, qs("File Not Found: " + programDir.file("Easter.egg")));
    start();
    // The page stays unlocked. The missing file costs it only its panels.
    EXPECT_TRUE(window->isPageVisible(window->tsSummon));
    EXPECT_EQ(panelCounts(), (std::array<qsizetype, 5>{0, 0, 0, 0, 0}));
}

TEST_F(SummonPageTest, BindingWritesTheCommandToThisPacksFilesOnly)
{
    startUnlocked();
    TBinderPanel* titan = window->HostileCreaturePanels.at(0);
    clickKeyButton(titan, "Y");

    EXPECT_EQ(titan->btnKeypress->text(), "Y");
    EXPECT_EQ(dialogs.last().text, "Titan") << "the key capture says what the key is for";
    // One click updates both files at once: the working copy for the game and the map that keeps
    // the binding for this pack.
    EXPECT_EQ(working("Y"), "summon unreali.titan");
    EXPECT_EQ(map("Y"), "summon unreali.titan");
    EXPECT_TRUE(window->IsModified());
    // The other packs' maps must not receive Y. A map without the key reads as an empty string and
    // passes.
    for (const auto& pack : window->VoicePackList) {
        if (pack->Voice + ".MAP" != kMaleOneMap) {
            EXPECT_EQ(map("Y", pack->Voice + ".MAP"), "") << pack->Voice;
        }
    }

    // Another pack has its own summon bindings; coming back restores these.
    switchTo("BotPack.VoiceFemaleOne");
    // The panel is fetched from the list again after each switch instead of through titan, so the
    // check does not rely on the panel objects surviving a change of pack.
    EXPECT_EQ(window->HostileCreaturePanels.at(0)->BoundKey, "");
    // The switch also removes Y from the working copy, or the game would keep a binding that
    // belongs to the other pack. On the way back it is restored from MaleOne's map.
    EXPECT_EQ(working("Y"), "");
    switchTo("BotPack.VoiceMaleOne");
    EXPECT_EQ(window->HostileCreaturePanels.at(0)->BoundKey, "Y");
    EXPECT_EQ(working("Y"), "summon unreali.titan");
}

TEST_F(SummonPageTest, KeysTakenAndClearedElsewhereLeaveThePanels)
{
    startUnlocked();
    TBinderPanel* titan = window->HostileCreaturePanels.at(0);
    clickKeyButton(titan, "Y");

    // A speech phrase takes Y: the Titan panel no longer shows it.
    TBinderPanel* phrase = window->AcknowledgePanels.at(0);
    // Y is in use, so the capture is followed by a question that quotes the present command.
    // Answering yes lets the phrase take the key over.
    dialogs.key(QStringLiteral("Y"))
        .confirm(QStringLiteral("The \"Y\" key is currently used for the following:\n\rsummon unreali.titan"
                                "\n\r\n\rDo you still want use the \"Y\" key?"),
                 true);
    QTest::mouseClick(phrase->btnKeypress, Qt::LeftButton);
    EXPECT_EQ(titan->BoundKey, "");
    // Searching backwards from position 0 can match only at the start, so the result is 0 exactly
    // when the command begins with "speech".
    EXPECT_EQ(map("Y").rfind("speech", 0), 0u) << map("Y");

    // The Queen's clear button unbinds it in both files.
    TBinderPanel* queen = window->HostileCreaturePanels.at(1);
    clickKeyButton(queen, "U");
    // The question quotes the whole line about to go, key and command. Only a yes clears it.
    dialogs.confirm(QStringLiteral("This will clear the current binding!!!\n\r\n\rRemoving \"U=summon "
                                   "unreali.queen\"\n\r\n\rAre you sure you want to do this?"),
                    true);
    QTest::mouseClick(queen->btnClearMapping, Qt::LeftButton);
    EXPECT_EQ(queen->BoundKey, "");
    EXPECT_EQ(working("U"), "");
    EXPECT_EQ(map("U"), "");
}

// Voice map lines and what the page and the working copy make of them.
TEST_F(SummonPageTest, VoiceMapLinesRestoreAsTheyShouldBeRead)
{
    // One row for each way a line can be written: other letter case, spaces with a trailing
    // comment, and a creature that no panel offers.
    struct Case
    {
        const char* line;
        const char* key;
        int hostilePanel; // -1: no panel shows the key
        const char* working;
    } const cases[] = {
        {"Y=SUMMON UNREALI.TITAN", "Y", 0, "SUMMON UNREALI.TITAN"},
        {"U=  summon unreali.queen   ; the queen", "U", 1, "summon unreali.queen"},
        {"Z=summon nosuch.creature", "Z", -1, "summon nosuch.creature"},
    };
    // X contains the word "summon" inside a Say message. It must not be taken for a summon command
    // just because the word occurs.
    std::string mapText = "[Engine.Input]\r\nX=say please summon help\r\n";
    for (const Case& c : cases)
        mapText += std::string(c.line) + "\r\n";
    // Written before the start, so that the window restores these lines as an existing map.
    writeBytes(programDir.file(kMaleOneMap), mapText);
    startUnlocked();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The command keeps its letter case but loses the outer spaces and the comment: "  summon
        // unreali.queen   ; the queen" becomes "summon unreali.queen". The unknown creature is
        // passed on unchanged.
        EXPECT_EQ(working(c.key), c.working);
        // Compares two truth values, so the panel at hostilePanel must show the key and the others
        // must not. With -1 the right side is false for each i, and no panel may show it. Titan is
        // found although the line is in capitals.
        for (int i = 0; i < window->HostileCreaturePanels.size(); ++i)
            EXPECT_EQ(window->HostileCreaturePanels.at(i)->BoundKey == c.key, i == c.hostilePanel) << i;
    }
    for (const QList<TBinderPanel*>* list :
         {&window->HostileCreaturePanels, &window->NonHostileCreaturePanels, &window->BotPlayerPanels,
          &window->WeaponPanels, &window->ItemPanels}) {
        for (TBinderPanel* panel : *list)
            EXPECT_NE(panel->BoundKey, "X") << "a Say message is no summon binding";
    }
}

// An edited summon control file: a command in two categories, a count of 0,
// a count above the entries written, and seven items.
TEST_F(SummonPageTest, EditedSummonFileDecidesSubTabsAndPanels)
{
    // Binds Y to the command that the control file below lists under two categories.
    writeBytes(programDir.file(kMaleOneMap), "[Engine.Input]\r\nY=summon unreali.titan\r\n");
    startUnlocked(lines({"[versioning]",
                         "version=12",
                         "[Hostile Creatures]",
                         "count=1",
                         "Description0=Titan",
                         "KeyWord0=summon unreali.titan",
                         "[Non-Hostile Creatures]",
                         "count=0",
                         "Description0=Nali",
                         "KeyWord0=summon unreali.nali",
                         "[Bot Players]",
                         "count=1",
                         "Description0=Titan again",
                         "KeyWord0=SUMMON unreali.titan",
                         "[Weapons]",
                         "count=2",
                         "Description0 = Redeemer",
                         "KeyWord0=summon warheadlauncher",
                         "[Items]",
                         "count=7",
                         "KeyWord6=summon ut_jumpboots"}));

    // The count entry decides, not the entries present. Nali is listed under a count of 0 and gets
    // no panel, while seven items are made from a single KeyWord line.
    EXPECT_EQ(panelCounts(), (std::array<qsizetype, 5>{1, 0, 1, 2, 7}));
    EXPECT_EQ(window->HostileCreaturePanels.at(0)->BoundKey, "Y");
    EXPECT_EQ(window->BotPlayerPanels.at(0)->BoundKey, "") << "only the earlier sub-tab shows the key";
    EXPECT_FALSE(subTabInBar(window->tsNonHostileCreatures)) << "no tab a key could reach";
    EXPECT_TRUE(subTabInBar(window->tsItems));
    // The spaces around the equals sign in "Description0 = Redeemer" belong to neither the key nor
    // the text.
    EXPECT_EQ(summon(window->WeaponPanels, 0)->DescriptionPanel->text(), "Redeemer");
    // The count asks for a second weapon that has no entries. Its panel is still made, with
    // "blank" as description and "missing" as command.
    EXPECT_EQ(summon(window->WeaponPanels, 1)->DescriptionPanel->text(), "blank");
    EXPECT_EQ(window->WeaponPanels.at(1)->Mapping, "missing");
    // Panel 6 reads KeyWord6, so the absent numbers 0 to 5 leave their places and do not shift the
    // entry.
    EXPECT_EQ(window->ItemPanels.at(6)->Mapping, "summon ut_jumpboots");
}

TEST_F(SummonPageTest, NotesButtonGrowsAndShrinksTheToolStrip)
{
    startUnlocked();
    // The page must be showing and laid out before its heights are measured.
    window->setActivePage(window->tsSummon);
    QApplication::processEvents();
    QFrame* toolbar = window->pnlSummonToolbar;
    QPushButton* button = window->btnShowHideSummonNotes;
    auto* notes = toolbar->findChild<QLabel*>(QStringLiteral("memoSummonNotes"));
    const int collapsed = toolbar->height();
    // mapTo() gives the top of the notes in the strip's coordinates. Notes that begin at or below
    // the inner lower edge are cut off entirely; the frame width is deducted because the border
    // covers that part.
    EXPECT_GE(notes->mapTo(toolbar, QPoint(0, 0)).y(), collapsed - toolbar->frameWidth()) << "notes hidden";
    EXPECT_EQ(button->text(), "v");

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "^");
    EXPECT_GE(toolbar->height(), 94);
    // The point at the notes' full height is their lower edge, which must now lie within the
    // strip.
    EXPECT_LE(notes->mapTo(toolbar, QPoint(0, notes->height())).y(), toolbar->height())
        << "the notes are all uncovered";

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "v");
    // The strip returns to exactly the measured height, so repeated clicks do not make it creep.
    EXPECT_EQ(toolbar->height(), collapsed);
}

TEST_F(SummonPageTest, ShowingThePageFocusesTheActiveSubTabsFirstKeyButton)
{
    startUnlocked();
    QTabBar* subTabs = window->PageControlEasterEgg->tabBar();
    window->setActivePage(window->tsSummon);
    // Weapons is made the active sub-tab and the page is then left, so that the click on the main
    // tab below really shows the page anew with a sub-tab chosen by the player.
    QTest::mouseClick(subTabs, Qt::LeftButton, {},
                      subTabs->tabRect(window->PageControlEasterEgg->indexOf(window->tsWeapons)).center());
    window->setActivePage(window->tsAcknowledge);

    QTabBar* mainTabs = window->pcMain->tabBar();
    QTest::mouseClick(mainTabs, Qt::LeftButton, {},
                      mainTabs->tabRect(window->pcMain->indexOf(window->tsSummon)).center());
    // focusWidget() of the window names the child that holds or will get the focus, so the check
    // works even if the test window is not the active one.
    EXPECT_EQ(window->focusWidget(), window->WeaponPanels.at(0)->btnKeypress);

    // Of the sub-tabs, only Hostile Creatures moves the focus when shown.
    QTest::mouseClick(
        subTabs, Qt::LeftButton, {},
        subTabs->tabRect(window->PageControlEasterEgg->indexOf(window->tsHostileCreatures)).center());
    EXPECT_EQ(window->focusWidget(), window->HostileCreaturePanels.at(0)->btnKeypress);
}

// At the design size every text of the page shows whole on each sub-tab.
TEST_F(SummonPageTest, TextsFitAtTheDesignSize)
{
    startUnlocked();
    window->resize(631, 660);
    window->setActivePage(window->tsSummon);
    // Each sub-tab is brought to the front and laid out before measuring, as sizes of hidden pages
    // are not dependable.
    for (QWidget* subTab : {window->tsHostileCreatures, window->tsNonHostileCreatures, window->tsBotPlayers,
                            window->tsWeapons, window->tsItems}) {
        window->PageControlEasterEgg->setCurrentWidget(subTab);
        QApplication::processEvents();
        for (QLabel* label : window->tsSummon->findChildren<QLabel*>()) {
            // The search also returns labels on the sub-tabs behind, which are skipped. The notes
            // are left out because the collapsed strip covers them on purpose.
            if (!label->isVisible() || label->objectName() == QLatin1String("memoSummonNotes"))
                continue;
            // The height of a wrapped text depends on the width it is given, so it is asked for at
            // the label's present width. Other labels use their size hint.
            const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                          : label->sizeHint().height();
            EXPECT_GE(label->height(), needed) << label->text().toStdString();
            // A wrapped label may be narrower than its text on one line, since the height check
            // covers it. A label on one line needs its full width.
            EXPECT_GE(label->width(), label->wordWrap() ? 0 : label->sizeHint().width())
                << label->text().toStdString();
        }
    }
}
