// The window and the dialogs on the screen this run was given (see
// ScreenFitMain.cpp): each lies within the screen's available area, shows
// every text in full, and the key buttons of a page stand in one column.
#include "MainWindowFixture.h"
#include "ui/PasswordDialog.h"
#include "ui/PhrasePanelClass.h"
#include "ui/QtDialogs.h"
#include "ui/TfrmAbout.h"
#include "ui/TfrmInputDialog.h"
#include "ui/TfrmKeypressCapture.h"
#include "ui/TfrmOpeningDialog.h"
#include "voice/TVoicePackClass.h"
#include "voice/unitControlFileGenerator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <sstream>

namespace {

// Describes a widget for a failure message by its class, its object name if it has one, and its
// text. A label's text is cut to 40 characters to keep the message short.
std::string name(const QWidget* w)
{
    std::string text = w->metaObject()->className();
    if (!w->objectName().isEmpty())
        text += " " + w->objectName().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text += " \"" + label->text().left(40).toStdString() + "\"";
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text += " \"" + button->text().toStdString() + "\"";
    return text;
}

std::string show(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// Position first, then size: a rectangle at 10,20 reads as "10,20 300x200".
std::string show(const QRect& rect)
{
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + show(rect.size());
}

// What a widget needs to show its text and has not got; empty when it shows
// it all. Texts in boxes the player types into scroll and are not counted.
std::string cutText(const QWidget* w)
{
    const QSize size = w->size();
    // Being short in either direction is enough. An empty string means the widget is large enough,
    // which the callers rely on.
    auto lacks = [&](QSize needed) {
        return needed.width() > size.width() || needed.height() > size.height()
                   ? show(size) + " holds no " + show(needed)
                   : std::string();
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        // A label that wraps needs more height the narrower it is, so its height is asked for at
        // the width it really has. One that does not wrap has a single smallest size.
        if (!label->hasHeightForWidth())
            return lacks(label->minimumSizeHint());
        return lacks({label->minimumSizeHint().width(), label->heightForWidth(size.width())});
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty())
            return {};
        // The style says how much room is left inside the button's frame. The button's outer size
        // would hide a caption that runs into the border.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // Measured in the button's present font, so bold type counts at its real width, and
        // without the ampersand that marks a shortcut.
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (text.width() > contents.width() || text.height() > contents.height())
            return "its text " + show(text) + " is wider or taller than its inside " + show(contents.size());
        return {};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QGroupBox*>(w)) {
        if (w->hasHeightForWidth())
            return lacks({w->minimumSizeHint().width(), w->heightForWidth(size.width())});
        return lacks(w->minimumSizeHint());
    }
    // Only the height is checked, since the text scrolls sideways. The edit field inside a combo
    // box is left out because the combo box is measured as a whole.
    if (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()))
        return lacks({0, w->minimumSizeHint().height()});
    if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        // A tab bar that may shorten captions is reported whatever its present width, as it could
        // do so without any tab looking too narrow.
        if (tabs->elideMode() != Qt::ElideNone)
            return "its captions may be shortened";
        for (int i = 0; i < tabs->count(); ++i) {
            const int text = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
            if (tabs->isTabVisible(i) && tabs->tabRect(i).width() < text)
                return "tab \"" + tabs->tabText(i).toStdString() + "\" is narrower than its caption";
        }
    }
    return {};
}

// Picks the widgets for which being clipped by a parent counts as lost text. Labels and buttons
// count only when they have some; the other kinds listed count even when empty.
bool showsText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QLineEdit*>(w);
}

// How much of a widget its parents let through: all of it, a part, or nothing.
enum class Sight
{
    Whole,
    Cut,
    Hidden
};

// Whether the widgets a widget lies in show it whole, up to the window or
// to the page that scrolls it into sight.
Sight sight(const QWidget* w)
{
    // The rectangle is carried into each parent's coordinates on the way up. A widget 100 wide at
    // x 250 in a parent 300 wide ends at 350 and is Cut; at x 400 it would be Hidden. The first
    // parent that cuts or hides it settles the answer.
    QRect rect = w->rect();
    for (const QWidget* child = w; !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const auto* scrolling = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        // The walk ends at a scrolling viewport, because scrolling can bring the rest into view.
        // Whatever lies between the widget and the scrolled page has been checked by then.
        if (scrolling && scrolling->viewport() == parent)
            return Sight::Whole;
        rect.translate(child->pos());
        if (!rect.intersects(parent->rect()))
            return Sight::Hidden;
        if (!parent->rect().contains(rect))
            return Sight::Cut;
    }
    return Sight::Whole;
}

// Every widget in root that shows less than its whole text, with the reason.
std::vector<std::string> cutTexts(const QWidget* root)
{
    std::vector<std::string> found;
    // findChildren leaves out root itself, so it is put in first.
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<const QWidget*>())
        widgets.append(child);
    for (const QWidget* w : widgets) {
        // Widgets on a tab that is not selected are invisible and skipped here, so callers have to
        // select each page before they look.
        if (!w->isVisible())
            continue;
        const Sight seen = sight(w);
        if (seen == Sight::Hidden)
            continue;
        std::string why = cutText(w);
        // A widget too small for its own text keeps that reason. Clipping by a parent is added
        // only when the widget itself is large enough.
        if (why.empty() && seen == Sight::Cut && showsText(w))
            why = "cut off by what it lies in";
        if (!why.empty())
            found.push_back(name(w) + ": " + why);
    }
    return found;
}

// Each line starts on a new row of the failure message; with no lines the result is empty.
std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& line : lines)
        out << "\n  " << line;
    return out.str();
}

// Lets the layouts finish: a page built when it is shown lays its panels out
// over a few rounds of posted events.
void settle()
{
    // Delivering one layout request may post another, so a single round could measure a
    // half-arranged page.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QRect onScreen(const QWidget* w)
{
    // The widget without any window frame, in the global coordinates that the screen's area uses.
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class ScreenFitTest : public MainWindowTest
{
protected:
    void TearDown() override
    {
        // The font belongs to the application and would carry over into later tests. It is put
        // back here because a skipped or failed test gets here too.
        QApplication::setFont(m_font);
        MainWindowTest::TearDown();
    }

    // The sample User.ini with the Summon page unlocked and three custom
    // messages, one of them long.
    TfrmMain& startWithEveryPage()
    {
        // The setting and the Summon file are in place before the window is made.
        IniFile(settingsPath()).WriteString("Tessavox", "EasterEggFound", "1");
        EXPECT_TRUE(WriteSummonFile(programDir.path()));
        startWithSample();
        window->AddMessagePanel("gg", "", false);
        window->AddMessagePanel("Cover me, I am going for the flag", "", true);
        window->AddMessagePanel("", "", false);
        // These pages are made visible so that the walk over the tabs covers them too.
        for (QWidget* page : {window->tsViewINIFile, window->tsReadme, window->tsFAQs})
            window->setPageVisible(page, true);
        return *window;
    }

    // The whole window on the screen, the update button with it.
    void expectOnScreen(const std::string& when)
    {
        settle();
        const QRect area = availableArea();
        // The frame's geometry includes the title bar and borders, which must not leave the screen
        // either.
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << when << ": frame " << show(window->frameGeometry()) << " on " << show(area);
        EXPECT_TRUE(area.contains(onScreen(window->btnSaveChanges)))
            << when << ": update button " << show(onScreen(window->btnSaveChanges));
        // A button can have a place on the screen and still lie outside the window that should
        // show it, so its position is checked in window coordinates too.
        EXPECT_TRUE(window->rect().contains(
            QRect(window->btnSaveChanges->mapTo(window.get(), QPoint()), window->btnSaveChanges->size())))
            << when << ": the update button is cut by the window";
    }

    // Shows every page and sub-page in turn and collects what shows cut text.
    void expectEveryTextInFull(const std::string& when)
    {
        std::vector<std::string> cut;
        // Adds the page's name to each finding, so the one list at the end tells where it belongs.
        auto look = [&](const std::string& where) {
            settle();
            for (const std::string& line : cutTexts(window.get()))
                cut.push_back(where + ": " + line);
            // A page wider than the window hides the ends of its panels.
            for (const QScrollArea* box : window->findChildren<const QScrollArea*>()) {
                // The bar shows only when the content is too wide. The message gives the width the
                // content needs and the width it has.
                if (box->isVisible() && box->horizontalScrollBar()->isVisible())
                    cut.push_back(where + ": " + name(box) + " scrolls sideways, " +
                                  std::to_string(box->widget()->minimumSizeHint().width()) + " wide in " +
                                  std::to_string(box->viewport()->width()));
            }
        };
        QTabWidget* pages = window->pcMain;
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            const std::string page = pages->tabText(i).toStdString();
            if (pages->widget(i) != window->tsSummon) {
                look(page);
                continue;
            }
            // Goes round the sub-pages twice and clicks the notes button after each round. The
            // second round sees the notes switched over, and the second click brings back the
            // first state, so a later call starts the same way. The label assumes that notes are
            // hidden at first.
            for (int notes = 0; notes < 2; ++notes) {
                for (int sub = 0; sub < window->PageControlEasterEgg->count(); ++sub) {
                    window->PageControlEasterEgg->setCurrentIndex(sub);
                    look(page + " / " + window->PageControlEasterEgg->tabText(sub).toStdString() +
                         (notes ? " with notes" : ""));
                }
                QTest::mouseClick(window->btnShowHideSummonNotes, Qt::LeftButton);
            }
        }
        // Checked once after all pages, so one run reports everything that is cut.
        EXPECT_TRUE(cut.empty()) << when << " at " << show(window->size()) << joined(cut);
    }

    // The x of each key button within its page's scrolling content.
    static std::vector<int> keyColumn(const QList<TBinderPanel*>& panels)
    {
        // Positions are taken relative to the panel's parent, so they do not change with how far
        // the page is scrolled.
        std::vector<int> xs;
        for (const TBinderPanel* panel : panels)
            xs.push_back(panel->btnKeypress->mapTo(panel->parentWidget(), QPoint()).x());
        return xs;
    }

    // Taken when the fixture is made, before a test can change the application's font.
    QFont m_font = QApplication::font();
};

TEST_F(ScreenFitTest, TheFirstStartFitsTheScreenCentred)
{
    startWithSample();
    expectOnScreen("first start");
    const QRect area = availableArea();
    const QPoint offset = window->frameGeometry().center() - area.center();
    // One pixel is allowed because whole numbers cannot always halve the space left: 631 in 1280
    // leaves 649, or 324.5 on each side.
    EXPECT_LE(std::abs(offset.x()), 1) << show(window->frameGeometry()) << " on " << show(area);
    EXPECT_LE(std::abs(offset.y()), 1) << show(window->frameGeometry()) << " on " << show(area);
    // The design size where the screen has room for it; the smallest size
    // the design's or larger, never more than the screen holds.
    const QSize room = area.size() - (window->frameGeometry().size() - window->size());
    // expandedTo takes the larger of each dimension and boundedTo the smaller. With a minimum of
    // 572x370 and room for 640x370, 631x660 becomes 631x370.
    EXPECT_EQ(window->size(), QSize(631, 660).expandedTo(window->minimumSize()).boundedTo(room));
    // Leaving the minimum unchanged by expandedTo means it is at least the other size in both
    // directions; the same test with boundedTo below means it is at most the room.
    EXPECT_EQ(window->minimumSize().expandedTo(QSize(572, 400).boundedTo(room)), window->minimumSize());
    EXPECT_EQ(window->minimumSize().boundedTo(room), window->minimumSize());
}

TEST_F(ScreenFitTest, StoredBoundsAreFittedToTheScreen)
{
    const QRect area = availableArea();
    const struct
    {
        // In order: no stored size, off the top left, beyond the bottom right, larger than the
        // screen, hanging over the bottom right corner, and smaller than the window may be.
        int left, top, width, height;
    } cases[] = {
        {10, 10, 0, 0},
        {-500, -500, 700, 500},
        {5000, 5000, 600, 450},
        {0, 0, 5000, 5000},
        {area.right() - 100, area.bottom() - 30, 631, 660},
        {200, 100, 300, 200},
    };
    for (const auto& c : cases) {
        {
            // The inner block ends the life of this object before the window starts and reads the
            // bounds.
            IniFile settings(settingsPath());
            settings.WriteInteger("Tessavox_MAIN_FORM", "FormLeft", c.left);
            settings.WriteInteger("Tessavox_MAIN_FORM", "FormTop", c.top);
            settings.WriteInteger("Tessavox_MAIN_FORM", "FormWidth", c.width);
            settings.WriteInteger("Tessavox_MAIN_FORM", "FormHeight", c.height);
        }
        // The sample is installed while there is no backup of it. Once there is one, the window
        // starts on the files the earlier round left.
        if (!exists(gameDir.file("backup-User.ini")))
            startWithSample();
        else
            start();
        const std::string stored = std::to_string(c.left) + "," + std::to_string(c.top) + " " +
                                   std::to_string(c.width) + "x" + std::to_string(c.height);
        expectOnScreen("stored " + stored);
        // A stored place where the whole frame fits is kept.
        const QSize frame = window->frameGeometry().size() - window->size();
        // A stored size of 0 stands for the design size, and anything too small is raised to the
        // minimum: 300x200 with a minimum of 572x400 gives 572x400.
        const QSize size = QSize(c.width > 0 ? c.width : 631, c.height > 0 ? c.height : 660)
                               .expandedTo(window->minimumSize());
        const QRect wanted(QPoint(c.left, c.top), size + frame);
        // Where the wanted frame does not fit, the window has to move or shrink, and only the
        // check for being on the screen applies.
        if (area.contains(wanted)) {
            EXPECT_EQ(window->frameGeometry(), wanted) << stored;
        }
        // The window is gone before the next round stores its own bounds, so nothing written on
        // closing can replace them.
        window->close();
        window.reset();
    }
}

TEST_F(ScreenFitTest, EveryTextIsShownInFullAtTheStartAndTheSmallestSize)
{
    startWithEveryPage();
    expectEveryTextInFull("start");
    // The second look takes the size where texts are most likely to be squeezed.
    window->resize(window->minimumSize());
    expectOnScreen("smallest");
    expectEveryTextInFull("smallest");
}

// Fixed pixel sizes only show as cut text with a font they were not made
// for: the desktop's font made a quarter larger. A screen 400 pixels high
// (1280x800 at 2x) has no room for the bands and the pages at that font.
TEST_F(ScreenFitTest, EveryTextIsShownInFullWithALargerDesktopFont)
{
    if (availableArea().height() < 500)
        GTEST_SKIP() << "no room for a larger font on " << show(availableArea());
    QFont larger = m_font;
    larger.setPointSizeF(m_font.pointSizeF() * 1.25);
    // Set before the window is made, so that its sizes are worked out with the larger font from
    // the start.
    QApplication::setFont(larger);
    startWithEveryPage();
    expectOnScreen("larger font");
    expectEveryTextInFull("larger font");
    window->resize(window->minimumSize());
    expectEveryTextInFull("larger font, smallest");

    // Headings follow the desktop's font rather than keeping a size of their own.
    for (const char* heading : {"lblSummonTitle", "lblSummonImportant", "lblBotPlayersWarning"}) {
        const QLabel* label = find<QLabel>(heading);
        // QFontInfo gives the pixel size in use whether a font was set in points or in pixels, so
        // the two can be compared.
        EXPECT_GE(QFontInfo(label->font()).pixelSize(), QFontInfo(larger).pixelSize()) << heading;
    }
}

TEST_F(ScreenFitTest, KeyButtonsStandInOneColumnOnEveryPage)
{
    startWithEveryPage();
    // The first round is at the starting size, the second at the smallest.
    for (int smallest = 0; smallest < 2; ++smallest) {
        if (smallest)
            window->resize(window->minimumSize());
        for (size_t pack = 0; pack < window->VoicePackList.size(); ++pack) {
            // A switch takes away the unbound custom messages.
            if (pack > 0 || smallest) {
                // Only the very first look uses the pack as the window started. The second round
                // has to switch back even to the first pack, because the last one is still loaded.
                switchTo(window->VoicePackList[pack]->Voice);
                window->AddMessagePanel("gg", "", false);
                window->AddMessagePanel("Cover me, I am going for the flag", "", true);
            }
            const struct
            {
                QScrollArea* box;
                // Held by reference, so the table refers to the window's own lists and copies no
                // panels.
                const QList<TBinderPanel*>& panels;
            } pages[] = {{window->sbAcknowledge, window->AcknowledgePanels},
                         {window->sbFriendlyFire, window->FriendlyFirePanels},
                         {window->sbOrders, window->OrdersPanels},
                         {window->sbTaunts, window->TauntsPanels},
                         {window->sbMisc, window->MiscPanels},
                         {window->sbMessages, window->MessagePanels},
                         {window->sbHostileCreatures, window->HostileCreaturePanels},
                         {window->sbNonHostileCreatures, window->NonHostileCreaturePanels},
                         {window->sbBOTPlayers, window->BotPlayerPanels},
                         {window->sbWeapons, window->WeaponPanels},
                         {window->sbItems, window->ItemPanels}};
            for (const auto& p : pages) {
                QWidget* page = p.box->parentWidget();
                // The creature, weapon and similar pages are tabs inside the Summon page, so that
                // page has to be opened before the inner tab can show. The others are opened
                // directly.
                if (window->PageControlEasterEgg->indexOf(page) >= 0) {
                    window->setActivePage(window->tsSummon);
                    window->PageControlEasterEgg->setCurrentWidget(page);
                } else {
                    window->setActivePage(page);
                }
                settle();
                const std::string where = window->VoicePackList[pack]->Voice + " " +
                                          p.box->objectName().toStdString() + (smallest ? " smallest" : "");
                // Without this an empty page would pass, since the loop below would compare
                // nothing.
                EXPECT_FALSE(p.panels.isEmpty()) << where;
                const std::vector<int> xs = keyColumn(p.panels);
                // Comparing with the first button is enough to show that all of them stand at one
                // x.
                for (int x : xs)
                    EXPECT_EQ(x, xs.front()) << where;
            }
        }
    }
}

// The update button turns bold when there is something to write back, and
// reads differently with the launch option: it keeps one width, so nothing
// beside it moves.
TEST_F(ScreenFitTest, TheUpdateButtonKeepsItsPlace)
{
    startWithSample();
    // The places at the start are the measure for every state below.
    const QRect button = window->btnSaveChanges->geometry();
    const int launch = window->ckbLaunchUT->x();
    // The last false checks that switching the option off again also leaves everything in place.
    // The box is clicked only when its state differs, so the option changes the way a player
    // changes it.
    for (bool launchChecked : {false, true, false}) {
        if (window->ckbLaunchUT->isChecked() != launchChecked)
            QTest::mouseClick(window->ckbLaunchUT, Qt::LeftButton);
        for (bool modified : {true, false}) {
            window->SetModified(modified);
            settle();
            const std::string state =
                window->btnSaveChanges->text().toStdString() + (modified ? ", bold" : "");
            EXPECT_EQ(window->btnSaveChanges->geometry(), button) << state;
            EXPECT_EQ(window->ckbLaunchUT->x(), launch) << state;
            // An unmoved button could still be too narrow for the bold or longer caption, so its
            // text is measured in every state.
            EXPECT_EQ(cutText(window->btnSaveChanges), "") << state;
        }
    }
}

TEST_F(ScreenFitTest, EveryDialogFitsTheScreen)
{
    startWithSample();
    window->resize(window->minimumSize());
    const QRect area = availableArea();
    auto expectFits = [&](QDialog& dialog, const std::string& which) {
        // show() returns at once, unlike exec(), so the dialog can be measured here while it is
        // open.
        dialog.show();
        settle();
        EXPECT_TRUE(area.contains(dialog.frameGeometry()))
            << which << ": " << show(dialog.frameGeometry()) << " on " << show(area);
        const std::vector<std::string> cut = cutTexts(&dialog);
        EXPECT_TRUE(cut.empty()) << which << joined(cut);
        dialog.close();
    };
    {
        TfrmAbout about(window.get());
        expectFits(about, "about");
    }
    {
        TfrmKeypressCapture capture(dialogs, window.get());
        expectFits(capture, "key capture");
    }
    {
        TfrmInputDialog input(window.get());
        // A prompt this long has to wrap, which tests that the dialog grows with its text.
        input.setPrompt(QStringLiteral("Enter the IP address of the game server to connect to when Unreal "
                                       "Tournament starts (example: 192.168.1.10:7777)"));
        expectFits(input, "input");
    }
    {
        PasswordDialog password(QStringLiteral("Admin Login Wizard (Step 2 of 2)"),
                                QStringLiteral("Enter the game server's administrator password:"),
                                window.get());
        expectFits(password, "password");
    }
    {
        // A long path with few places to break is the hard case for this dialog's width.
        TfrmOpeningDialog welcome(
            QStringLiteral(
                "/home/player/.local/share/Steam/steamapps/common/Unreal Tournament/System/User.ini"),
            window.get());
        expectFits(welcome, "welcome");
    }

    // A message box and the file dialog are Qt's own: the longest question
    // the window asks, and the dialog that opens User.ini.
    QtDialogs real;
    real.setParentWindow(window.get());
    QRect shown;
    // The calls below return only when their dialog closes. The timer is set beforehand and fires
    // in the dialog's own event loop, where it notes the frame and rejects the dialog so that the
    // call can return.
    auto closeModal = [&shown] {
        QTimer::singleShot(0, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = modal->frameGeometry();
                // The cast holds because message boxes and file dialogs are both QDialogs.
                static_cast<QDialog*>(modal)->reject();
            }
        });
    };
    closeModal();
    real.confirm(QStringLiteral(
        "Your changes have NOT been applied to your Unreal Tournament user configuration!\n\r\n\rIf you "
        "continue your new configuration will be kept in the Tessavox database, but will NOT be available "
        "within Unreal Tournament.\n\r\n\r\n\rDo you wish to continue?"));
    // An empty rectangle means that no modal dialog was seen. It has to be ruled out, or the check
    // of the area would say nothing about the dialog.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(area.contains(shown)) << "message box " << show(shown) << " on " << show(area);

    // Cleared so that the message box's frame cannot pass for the file dialog's.
    shown = {};
    closeModal();
    real.openFile({QStringLiteral("Open UT User.INI file"), QString::fromStdString(gameDir.path()),
                   QStringLiteral("User.ini"), QStringLiteral("ini"), QStringLiteral("*.ini")});
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(area.contains(shown)) << "file dialog " << show(shown) << " on " << show(area);
}
