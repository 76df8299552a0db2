// What the window tells a player without being asked: the hints of the key
// buttons and of the names beside them, the placeholders of empty controls,
// the status bar after an update or a voice pack switch, and the page a
// menu entry or the unlock brings up.

#include "MainWindowFixture.h"
#include "ui/KeyButton.h"
#include "ui/MessagePanel.h"
#include "ui/PhrasePanelClass.h"
#include "ui/SummonPanel.h"
#include "ui/TfrmAbout.h"
#include "voice/TVoicePackClass.h"
#include "voice/unitControlFileGenerator.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

QString unboundHint(const QString& name)
{
    return QStringLiteral("Click, then press the key to bind to '") + name + QStringLiteral("'");
}

QString boundHint(const QString& key)
{
    return key + QStringLiteral(": click to bind another key");
}

// Pixels of the key button drawn in colour, which stands out from any
// button face.
int pixelsOf(QWidget* widget, QColor colour)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                qAbs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

bool showsHint(QWidget* widget)
{
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible();
}

} // namespace

// The sample User.ini (F7 and F8 are free), MaleOne the player's voice, the
// Summon page unlocked.
class HintsAndStatusTest : public MainWindowTest
{
protected:
    void startUnlocked()
    {
        IniFile(settingsPath()).WriteString("Tessavox", "EasterEggFound", "1");
        EXPECT_TRUE(WriteSummonFile(programDir.path()));
        startWithSample();
    }

    TBinderPanel* firstPanelOf(QWidget* page, const QList<TBinderPanel*>& panels)
    {
        window->setActivePage(page);
        return panels.first();
    }

    // The key button's click through the name beside it.
    void bindByName(QWidget* name, const char* key)
    {
        dialogs.key(QString::fromLatin1(key));
        QTest::mouseClick(name, Qt::LeftButton);
    }

    // Whether the current tab of tabs lies whole in the part of its bar
    // that the scroll arrows leave free.
    static bool currentTabInView(QTabWidget* tabs)
    {
        QTabBar* bar = tabs->tabBar();
        QRect free = bar->rect();
        for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
            if (arrow->isVisible())
                free =
                    free.intersected(arrow->x() > bar->width() / 2 ? QRect(0, 0, arrow->x(), bar->height())
                                                                   : QRect(arrow->geometry().right() + 1, 0,
                                                                           bar->width(), bar->height()));
        }
        return free.contains(bar->tabRect(tabs->currentIndex()));
    }
};

// Every key button says what a click does and, once bound, which key it
// has; the phrase or description beside it says the same and starts the
// same capture.
TEST_F(HintsAndStatusTest, KeyButtonsAndTheirNamesSayWhatAClickDoes)
{
    startUnlocked();
    struct Case
    {
        QWidget* page;
        TBinderPanel* panel;
        QLabel* name;
        const char* key;
    };
    auto* ack = static_cast<TPhrasePanel*>(firstPanelOf(window->tsAcknowledge, window->AcknowledgePanels));
    auto* order = static_cast<TPhrasePanel*>(firstPanelOf(window->tsOrders, window->OrdersPanels));
    auto* titan = static_cast<TSummonPanel*>(firstPanelOf(window->tsSummon, window->HostileCreaturePanels));
    window->PageControlEasterEgg->setCurrentWidget(window->tsHostileCreatures);
    ASSERT_NE(qobject_cast<TOrdersPhrasePanel*>(order), nullptr);
    const Case cases[] = {{window->tsAcknowledge, ack, ack->pnlPhrase, "F7"},
                          {window->tsOrders, order, order->pnlPhrase, "F8"},
                          {window->tsSummon, titan, titan->DescriptionPanel, "Y"}};
    for (const Case& c : cases) {
        window->setActivePage(c.page);
        const QString name = c.name->text();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(c.panel->btnKeypress->toolTip(), unboundHint(name));
        EXPECT_EQ(c.name->toolTip(), unboundHint(name));

        bindByName(c.name, c.key);
        EXPECT_EQ(c.panel->BoundKey, c.key);
        EXPECT_EQ(c.panel->btnKeypress->text(), c.key) << "the button's text is the key alone";
        EXPECT_EQ(c.panel->btnKeypress->toolTip(), boundHint(c.key));
        EXPECT_EQ(c.name->toolTip(), boundHint(c.key));

        dialogs.confirm({}, true);
        QTest::mouseClick(c.panel->btnClearMapping, Qt::LeftButton);
        EXPECT_EQ(c.panel->btnKeypress->text(), "");
        EXPECT_EQ(c.panel->btnKeypress->toolTip(), unboundHint(name));
    }
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("Engine.Input", "Y", ""), "");

    // A key taken away by another panel's binding changes the hint too.
    bindByName(ack->pnlPhrase, "F7");
    window->setActivePage(window->tsOrders);
    dialogs.key(QStringLiteral("F7")).confirm({}, true);
    QTest::mouseClick(order->btnKeypress, Qt::LeftButton);
    EXPECT_EQ(ack->btnKeypress->toolTip(), unboundHint(ack->pnlPhrase->text()));
    EXPECT_EQ(order->btnKeypress->toolTip(), boundHint("F7"));
}

// The placeholder is painted, never the button's text, and only while no
// key is bound.
TEST_F(HintsAndStatusTest, AnUnboundKeyButtonShowsItsPlaceholderInTheDisabledTextColour)
{
    startWithSample();
    auto* panel = static_cast<TPhrasePanel*>(window->AcknowledgePanels.first());
    QPushButton* button = panel->btnKeypress;
    const QColor marker(255, 0, 255);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, marker);
    button->setPalette(palette);

    EXPECT_EQ(button->text(), "");
    EXPECT_GT(pixelsOf(button, marker), 20) << "placeholder not drawn";
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(KeyButton::placeholderText()))
        << "placeholder cut";

    bindByName(panel->pnlPhrase, "F7");
    EXPECT_EQ(button->text(), "F7");
    EXPECT_EQ(pixelsOf(button, marker), 0) << "placeholder drawn under the key";
}

TEST_F(HintsAndStatusTest, PanelHintsFollowTheHintsSetting)
{
    settingsFile().WriteString("Tessavox", "showhints", "0");
    startWithSample();
    QPushButton* button = window->AcknowledgePanels.first()->btnKeypress;
    EXPECT_FALSE(showsHint(button));
    EXPECT_FALSE(showsHint(static_cast<TPhrasePanel*>(window->AcknowledgePanels.first())->pnlPhrase));

    window.reset();
    settingsFile().WriteString("Tessavox", "showhints", "1");
    start();
    button = window->AcknowledgePanels.first()->btnKeypress;
    EXPECT_TRUE(showsHint(button));
    EXPECT_EQ(QToolTip::text(), button->toolTip());
    EXPECT_EQ(button->toolTipDuration(), 7000) << "as long as every other hint";
    QToolTip::hideText();
}

// A message's box says what to do with it, is as wide as the panel allows,
// and the key button's hint names the message as it is typed.
TEST_F(HintsAndStatusTest, MessageBoxesTakeThePanelsWidthAndSayWhatToDo)
{
    startWithSample();
    window->setActivePage(window->tsUTMessage);
    QTest::mouseClick(window->btnAddNewUTMessage, Qt::LeftButton);
    auto* panel = static_cast<TMessagePanel*>(window->MessagePanels.last());
    QApplication::processEvents();
    EXPECT_EQ(panel->editMessage->text(), "");
    EXPECT_EQ(panel->editMessage->placeholderText(), "Type the message, then bind a key");

    // The controls right of the box stand packed against the clear button.
    const auto gapBeforeClearButton = [&] {
        return panel->btnClearMapping->x() - panel->ckbTeamOnly->geometry().right();
    };
    const int narrow = panel->editMessage->width();
    EXPECT_LE(gapBeforeClearButton(), 24);
    window->resize(window->width() + 200, window->height());
    QApplication::processEvents();
    EXPECT_EQ(panel->editMessage->width(), narrow + 200);
    EXPECT_LE(gapBeforeClearButton(), 24);

    panel->editMessage->setFocus();
    QTest::keyClicks(panel->editMessage, QStringLiteral(" Incoming! "));
    EXPECT_EQ(panel->btnKeypress->toolTip(), unboundHint(QStringLiteral("Incoming!")));
    dialogs.key(QStringLiteral("F7"));
    QTest::mouseClick(panel->btnKeypress, Qt::LeftButton);
    EXPECT_EQ(panel->btnKeypress->toolTip(), boundHint("F7"));
    EXPECT_EQ(IniFile(workingCopyPath()).ReadString("Engine.Input", "F7", ""), "Say Incoming!");
}

TEST_F(HintsAndStatusTest, TheStatusBarSaysWhatAnUpdateAndASwitchDid)
{
    startWithSample();
    QStatusBar* status = window->statusBar();
    EXPECT_EQ(status->currentMessage(), "") << "a start-up is no switch";
    // The status bar lies below the bottom band, whose controls keep their room.
    EXPECT_GE(status->y(), window->btnSaveChanges->mapTo(window.get(), QPoint(0, 0)).y() +
                               window->btnSaveChanges->height());

    switchTo("MultiMesh.CowVoice");
    const int cow = window->cbVoicePacks->currentIndex();
    EXPECT_EQ(status->currentMessage(),
              QStringLiteral("Showing the bindings kept for ") + window->cbVoicePacks->itemText(cow));

    window->editUserName->setText(QStringLiteral("Renamed"));
    dialogs.confirm({}, true);
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    EXPECT_EQ(status->currentMessage(),
              QStringLiteral("User.ini updated: ") + QString::fromStdString(userIni()));
    EXPECT_EQ(window->lblModified->text(), "Modified: False");

    // Declined, nothing is said.
    status->clearMessage();
    window->editUserName->setText(QStringLiteral("Again"));
    dialogs.confirm({}, false);
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    EXPECT_EQ(status->currentMessage(), "");
}

// The box lists the packs and takes no typing: what it shows is always the
// pack whose bindings the pages hold. Typing picks a pack by its first
// letters, as in any list.
TEST_F(HintsAndStatusTest, TheVoicePackBoxIsAList)
{
    startWithSample();
    QComboBox* box = window->cbVoicePacks;
    EXPECT_FALSE(box->isEditable());
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("xyz"));
    ASSERT_GE(box->currentIndex(), 0);
    EXPECT_EQ(box->currentText(), box->itemText(box->currentIndex()));
    EXPECT_EQ(window->voiceMapName(),
              window->VoicePackList[static_cast<size_t>(box->currentIndex())]->Voice + ".MAP");
}

// An entry of the View or Help menu that shows a page brings it up, with
// its tab in view also in the smallest window.
TEST_F(HintsAndStatusTest, APageShownFromAMenuBecomesTheCurrentPage)
{
    settingsFile().WriteString("Tessavox", "ShowCustomMessagePage", "0");
    startWithSample();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    const struct
    {
        QMenu* menu;
        QAction* entry;
        QWidget* page;
    } cases[] = {
        {window->menuView, window->menuShowUserINIPage, window->tsViewINIFile},
        {window->menuHelp, window->menuShowReadMe, window->tsReadme},
        {window->menuView, window->menuShowCustomMessagesPage, window->tsUTMessage},
        {window->menuHelp, window->menuShowFAQs, window->tsFAQs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry->objectName().toStdString());
        window->setActivePage(window->tsAcknowledge);
        ASSERT_TRUE(chooseFromMenu(c.menu, c.entry));
        QApplication::processEvents();
        EXPECT_EQ(window->activePage(), c.page);
        EXPECT_TRUE(currentTabInView(window->pcMain));
    }
    EXPECT_NE(window->memoUserINI->toPlainText(), "") << "the page is filled when it comes up";

    // Hidden again, the page goes and another takes its place.
    ASSERT_TRUE(chooseFromMenu(window->menuView, window->menuShowUserINIPage));
    EXPECT_FALSE(window->isPageVisible(window->tsViewINIFile));
    EXPECT_EQ(window->activePage(), window->tsFAQs);
}

TEST_F(HintsAndStatusTest, TheSummonPageComesUpWhenThePlayerUnlocksItNotAtStartUp)
{
    startWithSample();
    window->resize(window->minimumSize());
    dialogs.message(Dialogs::MessageKind::Information);
    {
        TfrmAbout about(window.get());
        about.setProgramIconAction([this](QObject* icon) { return window->programIconDoubleClicked(icon); });
        about.show();
        QTest::mouseDClick(about.findChild<QLabel*>(QStringLiteral("ProgramIcon")), Qt::LeftButton);
    }
    EXPECT_EQ(window->activePage(), window->tsSummon);
    QApplication::processEvents();
    EXPECT_TRUE(currentTabInView(window->pcMain));

    window.reset();
    start();
    EXPECT_TRUE(window->isPageVisible(window->tsSummon));
    EXPECT_EQ(window->activePage(), window->tsAcknowledge);
}
