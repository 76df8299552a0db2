#include "ui/TfrmMain.h"

#include "config/FileIo.h"
#include "config/IniSyntax.h"
#include "config/Text.h"
#include "platform/Paths.h"
#include "ui/DesignFont.h"
#include "ui/InfoBand.h"
#include "ui/KeyColumn.h"
#include "ui/Latin1.h"
#include "ui/PathLabel.h"
#include "ui/PhrasePanelClass.h"
#include "ui/ProgramIcon.h"
#include "ui/SingleLineValidator.h"
#include "voice/TVoicePackClass.h"
#include "voice/unitControlFileGenerator.h"
#include "voice/unitVoiceClasses.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <ctime>

namespace {

constexpr int kHintMilliseconds = 7000;
constexpr int kStatusMilliseconds = 6000;
constexpr int kSpeechScrollStep = 63;
constexpr int kSummonScrollStep = 43;
constexpr int kMessageScrollStep = 46;
// The window's design size and its smallest size, where the screen has room.
constexpr QSize kDesignSize(631, 660);
constexpr QSize kSmallestSize(572, 400);
// Room for a window manager's frame while the frame is not known yet, and
// how long to wait for it: 60 looks 50 milliseconds apart.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);
constexpr int kFrameWaits = 60;
constexpr int kFrameWaitMilliseconds = 50;

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

// A button that turns bold to call for attention, and changes its caption,
// keeps the width of its widest caption in bold: nothing beside it moves.
void reserveBoldCaptionWidth(QPushButton* button, const QStringList& captions)
{
    constexpr int kDesignWidth = 170;
    const QFont font = button->font();
    const QString caption = button->text();
    int widest = kDesignWidth;
    button->setFont(boldFont(font));
    for (const QString& text : captions) {
        button->setText(text);
        widest = std::max(widest, button->sizeHint().width());
    }
    button->setFont(font);
    button->setText(caption);
    button->setMinimumWidth(widest);
}

// The scrolling content of a page: the page scrolls rather than squeeze its
// panels below the height they ask for.
class PageContent final : public QWidget
{
public:
    QSize minimumSizeHint() const override
    {
        return {QWidget::minimumSizeHint().width(), sizeHint().height()};
    }
};

// A page's scroll box scrolls up and down only: it is at least as wide as
// its panels, so no panel hides its end; the window grows to hold it as far
// as the screen has room.
class PageScrollArea final : public QScrollArea
{
public:
    explicit PageScrollArea(QWidget* parent) : QScrollArea(parent) {}

    QSize minimumSizeHint() const override
    {
        QSize least = QScrollArea::minimumSizeHint();
        if (widget())
            least.setWidth(std::max(least.width(), widget()->minimumSizeHint().width() + 2 * frameWidth() +
                                                       verticalScrollBar()->sizeHint().width()));
        return least;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Panels added or grown: the page asks for its new width.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

TfrmMain::TfrmMain(Dialogs& dialogs, const platform::DataProtection& protection,
                   platform::ProgramLauncher& launcher, const std::string& executablePath,
                   const std::string& programDirectory, const std::string& userIniToOpen, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_controlFileDialogs(dialogs), m_protection(protection),
      m_launcher(launcher),
      m_programDirectory(programDirectory.empty() ? ProgramDirectory(executablePath) : programDirectory),
      m_executableDirectory(ProgramDirectory(executablePath)),
      m_shippedTextFolder(platform::shippedTextFolder(executablePath)),
      m_baseName(ProgramBaseName(executablePath)), m_userIniToOpen(userIniToOpen),
      m_workingCopy(m_programDirectory)
{
    m_dialogs.setParentWindow(this);
    m_workingCopy.setEventPump([this] { pumpEvents(); });
    buildWindow();
    qApp->installEventFilter(this);
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    qApp->removeEventFilter(this);
    FormDestroy();
    m_dialogs.setParentWindow(nullptr);
}

void TfrmMain::ControlFileDialogsAdapter::showError(const std::string& text)
{
    m_dialogs.showMessage(Dialogs::MessageKind::Error, q(text));
}

bool TfrmMain::ControlFileDialogsAdapter::confirm(const std::string& text)
{
    return m_dialogs.confirm(q(text));
}

void TfrmMain::guarded(const std::function<void()>& action)
{
    // Each of the program's own files is read once and written once in a
    // step, however many of its parts touch the file; what the step changed
    // before an error is written all the same.
    fileio::FileHold hold([this](const std::string& path) { return isHeldDuringStep(path, false); });
    try {
        action();
    } catch (const std::exception& e) {
        m_dialogs.showMessage(Dialogs::MessageKind::Error, q(e.what()));
    }
    try {
        hold.commit();
    } catch (const std::exception& e) {
        m_dialogs.showMessage(Dialogs::MessageKind::Error, q(e.what()));
    }
}

bool TfrmMain::isHeldDuringStep(const std::string& path, bool startingUp) const
{
    // Start-up writes nothing of the player's that must be on disk before it
    // ends: it reads each file once (User.ini, the control files, the
    // settings) and writes each once.
    if (startingUp)
        return true;
    if (path.size() <= m_programDirectory.size() ||
        path.compare(0, m_programDirectory.size(), m_programDirectory) != 0)
        return false;
    const std::string_view name = std::string_view(path).substr(m_programDirectory.size());
    if (name.find_first_of("/\\") != std::string_view::npos)
        return false;
    return name == "tempUser.ini" ||
           (name.size() > 4 && text::equalsIgnoreCase(name.substr(name.size() - 4), ".MAP"));
}

void TfrmMain::pumpEvents()
{
    // Repaint and finish queued work, but let no click land in a half-done edit.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmMain::showWarning(const QString& text)
{
    m_dialogs.showMessage(Dialogs::MessageKind::Warning, text);
}

void TfrmMain::showStatus(const QString& text)
{
    statusBar()->showMessage(text, kStatusMilliseconds);
}

// ---------------------------------------------------------------------------
// Layout

QScrollArea* TfrmMain::addScrollPage(TabPages& pages, const char* pageName, const QString& caption,
                                     const char* scrollName)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(pageName));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* scroll = new PageScrollArea(page);
    scroll->setObjectName(QLatin1String(scrollName));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No focus stop of its own, which would show nothing: Tab goes to the
    // panels, and the page scrolls to the one that has the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new PageContent;
    content->setObjectName(QLatin1String(scrollName) + QLatin1String("Content"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addStretch(1);
    new KeyColumn(content);
    scroll->setWidget(content);
    layout->addWidget(scroll);
    pages.addPage(page, caption);
    return scroll;
}

void TfrmMain::buildWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessavox"));
    resize(kDesignSize);
    setMinimumSize(kSmallestSize);
    m_wantedSize = kDesignSize;

    auto* central = new QWidget(this);
    auto* mainLayout = new QVBoxLayout(central);
    mainLayout->setContentsMargins(4, 4, 4, 4);
    mainLayout->setSpacing(4);

    // Top band: player and file information.
    // The design's pixel figures are minimums: with a larger desktop font the
    // bands grow so that every caption and voice pack name is read in full.
    auto* player = new QGroupBox(QStringLiteral("Player Information: "), central);
    player->setObjectName(QStringLiteral("gbPlayerInformation"));
    auto* form = new QFormLayout(player);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setContentsMargins(6, 2, 6, 2);
    form->setVerticalSpacing(2);
    editUserName = new QLineEdit(player);
    editUserName->setObjectName(QStringLiteral("editUserName"));
    cbTeamSelection = new QComboBox(player);
    cbTeamSelection->setObjectName(QStringLiteral("cbTeamSelection"));
    cbTeamSelection->addItems({QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Green"),
                               QStringLiteral("Gold"), QStringLiteral("NONE")});
    cbTeamSelection->setCurrentIndex(-1);
    lblVoicePack = new QLabel(QStringLiteral("Voice P&ack: "), player);
    lblVoicePack->setObjectName(QStringLiteral("lblVoicePack"));
    cbVoicePacks = new QComboBox(player);
    cbVoicePacks->setObjectName(QStringLiteral("cbVoicePacks"));
    // A list, not a box to type in: what it shows is always the pack whose
    // bindings the pages hold.
    cbVoicePacks->setEditable(false);
    cbVoicePacks->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbVoicePacks->view()->setTextElideMode(Qt::ElideNone);
    editUserName->setValidator(new SingleLineValidator(editUserName));
    // Alt and the marked letter of a label take the keyboard to its field.
    form->addRow(QStringLiteral("&Player Name: "), editUserName);
    form->addRow(QStringLiteral("T&eam: "), cbTeamSelection);
    lblVoicePack->setBuddy(cbVoicePacks);
    form->addRow(lblVoicePack, cbVoicePacks);
    for (QWidget* w : {static_cast<QWidget*>(editUserName), static_cast<QWidget*>(cbTeamSelection),
                       static_cast<QWidget*>(cbVoicePacks)})
        w->setEnabled(false);

    auto* fileInfo = new QGroupBox(QStringLiteral(" File Information: "), central);
    fileInfo->setObjectName(QStringLiteral("gbFileInformation"));
    auto* fileLayout = new QVBoxLayout(fileInfo);
    fileLayout->setContentsMargins(6, 2, 6, 2);
    fileLayout->setSpacing(2);
    // Folder and file names break onto more lines rather than being cut off.
    lblFileDirectory = new PathLabel(QStringLiteral("Directory: "), fileInfo);
    lblFileDirectory->setObjectName(QStringLiteral("lblFileDirectory"));
    lblOpenUserINIFile = new PathLabel(QStringLiteral("File Name: "), fileInfo);
    lblOpenUserINIFile->setObjectName(QStringLiteral("lblOpenUserINIFile"));
    lblModified = new QLabel(QStringLiteral("Modified: False"), fileInfo);
    lblModified->setObjectName(QStringLiteral("lblModified"));
    for (QLabel* label : {lblFileDirectory, lblOpenUserINIFile, lblModified}) {
        label->setTextFormat(Qt::PlainText);
        fileLayout->addWidget(label);
    }
    // As tall as the boxes need at the window's width (a long folder name
    // takes more lines on a narrow window); the pages take the rest.
    auto* top = new InfoBand(player, 304, fileInfo, central);
    top->setMinimumHeight(99);
    mainLayout->addWidget(top);

    // Page area. The Loading page never has a tab: it covers the tabs while
    // a voice pack is being switched.
    m_pageStack = new QStackedWidget(central);
    pcMain = new QTabWidget(m_pageStack);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setUsesScrollButtons(true);
    pcMain->tabBar()->setExpanding(false);
    // Tabs that do not fit scroll; their captions are never shortened.
    pcMain->tabBar()->setElideMode(Qt::ElideNone);
    m_mainPages = std::make_unique<TabPages>(pcMain);

    tsLoadingConfiguration = new QWidget(m_pageStack);
    tsLoadingConfiguration->setObjectName(QStringLiteral("tsLoadingConfiguration"));
    {
        auto* layout = new QVBoxLayout(tsLoadingConfiguration);
        auto* panel = new QLabel(QStringLiteral("Loading Configuration Data"), tsLoadingConfiguration);
        panel->setObjectName(QStringLiteral("pnlLoadingMessage"));
        pnlLoadingMessage = panel;
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setStyleSheet(QStringLiteral("color: red;"));
        panel->setFont(designFont(panel->font(), 24, true));
        layout->addWidget(panel);
    }

    sbAcknowledge =
        addScrollPage(*m_mainPages, "tsAcknowledge", QStringLiteral("Acknowledge"), "sbAcknowledge");
    sbFriendlyFire =
        addScrollPage(*m_mainPages, "tsFriendlyFire", QStringLiteral("Friendly Fire"), "sbFriendlyFire");
    sbOrders = addScrollPage(*m_mainPages, "tsOrders", QStringLiteral("Orders"), "sbOrders");
    sbTaunts = addScrollPage(*m_mainPages, "tsTaunts", QStringLiteral("Taunts"), "sbTaunts");
    sbMisc = addScrollPage(*m_mainPages, "tsMisc", QStringLiteral("Misc / Other CTF"), "sbMisc");
    sbMessages = addScrollPage(*m_mainPages, "tsUTMessage", QStringLiteral("Custom Messages"), "sbMessages");
    tsAcknowledge = pcMain->widget(0);
    tsFriendlyFire = pcMain->widget(1);
    tsOrders = pcMain->widget(2);
    tsTaunts = pcMain->widget(3);
    tsMisc = pcMain->widget(4);
    tsUTMessage = pcMain->widget(5);
    addKeyboardPage();
    {
        // The text wraps beside its button where the page is narrow; the
        // strip grows to hold it.
        auto* strip = new QWidget(tsUTMessage);
        strip->setMinimumHeight(28);
        auto* stripLayout = new QHBoxLayout(strip);
        stripLayout->setContentsMargins(4, 0, 4, 0);
        auto* intro = new QLabel(QStringLiteral("This page allows you to bind text messages."), strip);
        intro->setObjectName(QStringLiteral("lblMessagesIntro"));
        intro->setWordWrap(true);
        stripLayout->addWidget(intro, 1);
        btnAddNewUTMessage = new QPushButton(QStringLiteral("Add New Message Binding"), strip);
        btnAddNewUTMessage->setObjectName(QStringLiteral("btnAddNewUTMessage"));
        stripLayout->addWidget(btnAddNewUTMessage);
        static_cast<QVBoxLayout*>(tsUTMessage->layout())->insertWidget(0, strip);
    }

    // The Summon page stays hidden until the player unlocks it; its
    // contents are made then (ensureSummonPageBuilt).
    tsSummon = new QWidget;
    tsSummon->setObjectName(QStringLiteral("tsSummon"));
    new QVBoxLayout(tsSummon);
    tsSummon->layout()->setContentsMargins(0, 0, 0, 0);
    m_mainPages->addPage(tsSummon, QStringLiteral("Summon"));

    // The text pages are hidden at first; their views are made when they are
    // first shown or filled (ensureTextPageBuilt).
    auto addTextPage = [this](const char* pageName, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(pageName));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        m_mainPages->addPage(page, caption);
        m_mainPages->setPageVisible(page, false);
        return page;
    };
    tsViewINIFile = addTextPage("tsViewINIFile", QStringLiteral("View INI File"));
    tsReadme = addTextPage("tsReadme", QStringLiteral("Read Me"));
    tsFAQs = addTextPage("tsFAQs", QStringLiteral("FAQs"));

    m_pageStack->addWidget(pcMain);
    m_pageStack->addWidget(tsLoadingConfiguration);
    m_pageStack->setCurrentWidget(pcMain);
    pcMain->setCurrentWidget(tsAcknowledge);
    mainLayout->addWidget(m_pageStack, 1);

    // Bottom band: launch options and the update button.
    auto* bottom = new QWidget(central);
    bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    auto* checks = new QVBoxLayout;
    checks->setSpacing(0);
    ckbLaunchUT = new QCheckBox(QStringLiteral("&Launch Unreal Tournament."), bottom);
    ckbLaunchUT->setObjectName(QStringLiteral("ckbLaunchUT"));
    ckbAutoConnectToServer = new QCheckBox(QStringLiteral("Auto &Connect to "), bottom);
    ckbAutoConnectToServer->setObjectName(QStringLiteral("ckbAutoConnectToServer"));
    for (QCheckBox* box : {ckbLaunchUT, ckbAutoConnectToServer}) {
        box->setFont(boldFont(box->font()));
        box->setEnabled(false);
        checks->addWidget(box);
    }
    btnSaveChanges = new QPushButton(QStringLiteral("&Update User Configuration"), bottom);
    btnSaveChanges->setObjectName(QStringLiteral("btnSaveChanges"));
    btnSaveChanges->setEnabled(false);
    reserveBoldCaptionWidth(btnSaveChanges, {QStringLiteral("Update User Configuration"),
                                             QStringLiteral("Update && Launch"), QStringLiteral("Launch")});
    bottomLayout->addStretch(1);
    bottomLayout->addLayout(checks);
    bottomLayout->addSpacing(12);
    bottomLayout->addWidget(btnSaveChanges);
    // The design's height, or what the desktop's font needs.
    bottom->setMinimumHeight(std::max(42, bottomLayout->sizeHint().height()));
    mainLayout->addWidget(bottom);

    setCentralWidget(central);
    buildMenus();

    connect(editUserName, &QLineEdit::textChanged, this,
            [this] { guarded([this] { editUserNameChange(); }); });
    connect(cbTeamSelection, &QComboBox::activated, this,
            [this] { guarded([this] { cbTeamSelectionChange(); }); });
    // A switch replaces bindings in the working copy: only a change of the
    // selection runs it, not the pack already shown chosen again.
    connect(cbVoicePacks, &QComboBox::activated, this, [this](int index) {
        if (index != m_switchedVoicePack)
            guarded([this] { cbVoicePacksChange(); });
    });
    connect(btnSaveChanges, &QPushButton::clicked, this,
            [this] { guarded([this] { btnSaveChangesClick(); }); });
    connect(btnAddNewUTMessage, &QPushButton::clicked, this,
            [this] { guarded([this] { btnAddNewUTMessageClick(); }); });
    connect(ckbLaunchUT, &QCheckBox::toggled, this, [this] { guarded([this] { ckbLaunchUTClick(); }); });
    connect(ckbAutoConnectToServer, &QCheckBox::toggled, this,
            [this] { guarded([this] { ckbAutoConnectToServerClick(); }); });
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* page = pcMain->widget(index);
        ensureTextPageBuilt(page);
        if (page == tsViewINIFile)
            guarded([this] { tsViewINIFileShow(); });
        if (page == tsKeyboard)
            guarded([this] { RefreshKeyboardPage(); });
        if (page == tsUTMessage)
            guarded([this] { ensureMessagePanelsBuilt(); });
        const QWidget* speechPages[] = {tsAcknowledge, tsFriendlyFire, tsOrders, tsTaunts, tsMisc};
        for (int group = 0; group < 5; ++group) {
            if (page == speechPages[group])
                guarded([this, group] { ensureSpeechPageBuilt(group); });
        }
    });
    // Below the bottom band: what the last action did, said without a box.
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(status);
}

void TfrmMain::buildMenus()
{
    auto action = [this](QMenu* menu, const char* name, const QString& caption, bool checkable = false) {
        auto* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(checkable);
        return a;
    };
    auto onTriggered = [this](QAction* a, void (TfrmMain::*handler)()) {
        connect(a, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };

    menuFile = menuBar()->addMenu(QStringLiteral("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    miOpenUserINI = action(menuFile, "miOpenUserINI", QStringLiteral("&Open User INI File"));
    setStandardShortcut(miOpenUserINI, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    menuFile->addSeparator();
    menuPrint = action(menuFile, "menuPrint", QStringLiteral("Print Key Binding Cheat Sheet"));
    menuPrint->setEnabled(false);
    setStandardShortcut(menuPrint, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    menuSaveCheatSheetAsPdf =
        action(menuFile, "menuSaveCheatSheetAsPdf", QStringLiteral("Save Cheat Sheet as &PDF..."));
    menuSaveCheatSheetAsPdf->setEnabled(false);
    miAllowSpeechBindingsToPrint = action(menuFile, "miAllowSpeechBindingsToPrint",
                                          QStringLiteral("     Allow Speech Bindings to print "), true);
    miAllowSummonBindingsToPrint = action(menuFile, "miAllowSummonBindingsToPrint",
                                          QStringLiteral("     Allow Summon Bindings to print"), true);
    miAllowCustomMessageBindingsToPrint =
        action(menuFile, "miAllowCustomMessageBindingsToPrint",
               QStringLiteral("     Allow Custom Message Bindings to print"), true);
    miAllowGenericBindingsToPrint = action(menuFile, "miAllowGenericBindingsToPrint",
                                           QStringLiteral("     Allow Generic Bindings to print"), true);
    miAllowKeyboardPictureToPrint = action(menuFile, "miAllowKeyboardPictureToPrint",
                                           QStringLiteral("     Allow Keyboard Picture to print"), true);
    for (QAction* a :
         {miAllowSpeechBindingsToPrint, miAllowSummonBindingsToPrint, miAllowCustomMessageBindingsToPrint,
          miAllowGenericBindingsToPrint, miAllowKeyboardPictureToPrint})
        a->setChecked(true);
    menuFile->addSeparator();
    miExit = action(menuFile, "miExit", QStringLiteral("E&xit"));
    // Not every desktop has a standard key to quit; Ctrl+Q is the common one.
    setStandardShortcut(miExit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    menuView = menuBar()->addMenu(QStringLiteral("&View"));
    menuView->setObjectName(QStringLiteral("menuView"));
    menuShowUserINIPage =
        action(menuView, "menuShowUserINIPage", QStringLiteral("Show &INI Viewing Page"), true);
    menuOnlyShowKeyMappings = action(menuView, "menuOnlyShowKeyMappings",
                                     QStringLiteral("     Display &Only Tessavox Key Bindings"), true);
    menuOnlyShowKeyMappings->setToolTip(
        QStringLiteral("When checked (ON) the INI Viewing page displays only speech bindings."));
    menuShowEntireINIFile =
        action(menuView, "menuShowEntireINIFile", QStringLiteral("     Display &Entire INI File"), true);
    auto* displayMode = new QActionGroup(this);
    displayMode->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    displayMode->addAction(menuOnlyShowKeyMappings);
    displayMode->addAction(menuShowEntireINIFile);
    menuOnlyShowKeyMappings->setEnabled(false);
    menuShowEntireINIFile->setEnabled(false);
    menuView->addSeparator();
    menuShowCustomMessagesPage =
        action(menuView, "menuShowCustomMessagesPage", QStringLiteral("Show &Custom Messages Page"), true);
    menuShowKeyboardPage =
        action(menuView, "menuShowKeyboardPage", QStringLiteral("Show &Keyboard Page"), true);

    menuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    menuOptions->setObjectName(QStringLiteral("menuOptions"));
    menuAllowBossSkinUT =
        action(menuOptions, "menuAllowBossSkinUT", QStringLiteral("Allow &Boss Skin in UT"), true);
    menuAllowBossSkinUT->setToolTip(QStringLiteral("To gain access to the Boss skin you must finish the "
                                                   "single player game; or you can turn on this option and "
                                                   "the Tessavox will add the required section to your "
                                                   "User.ini file so the Boss skin is made available."));
    menuAutoWeaponSwitching =
        action(menuOptions, "menuAutoWeaponSwitching", QStringLiteral("Auto &Weapon Switching"), true);
    menuAutoWeaponSwitching->setToolTip(
        QStringLiteral("When this option is checked (ON) UT will automatically switch to a better weapon "
                       "when you pick it up. When "
                       "this option is unchecked (OFF) UT will not automatically switch weapons."));
    menuOptions->addSeparator();
    menuSyncCTFCommands = action(menuOptions, "menuSyncCTFCommands",
                                 QStringLiteral("Propagate C&TF bindings to ALL voice packs"), true);
    menuSyncCTFCommands->setToolTip(QStringLiteral(
        "When checked (ON) the utility will propagate the key  bindings to all available voice packs. "
        "This keeps your CTF bindings the same for all voice packs."));
    menuSyncMessageCommands =
        action(menuOptions, "menuSyncMessageCommands",
               QStringLiteral("Propagate Custom &Message bindings to ALL voice packs "), true);
    menuSyncMessageCommands->setToolTip(QStringLiteral(
        "When checked (ON) the utility will propagate the key  bindings to all available voice packs. "
        "This keeps your Custom Message bindings the same for all voice packs."));
    menuOptions->setEnabled(false);

    menuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    menuTools->setObjectName(QStringLiteral("menuTools"));
    menuAdminLoginWizard =
        action(menuTools, "menuAdminLoginWizard", QStringLiteral("&Admin Login (not mapped)"));
    // Available while a user configuration file is loaded: before that there
    // is no working copy and no voice map file to bind the login in.
    menuAdminLoginWizard->setEnabled(false);
    miAutoConnectIP =
        action(menuTools, "miAutoConnectIP", QStringLiteral("Auto &Connect Server IP (not set)"));

    menuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    menuAbout = action(menuHelp, "menuAbout", QStringLiteral("&About"));
    menuHelp->addSeparator();
    menuShowReadMe = action(menuHelp, "menuShowReadMe", QStringLiteral("Show Read Me"), true);
    menuShowFAQs = action(menuHelp, "menuShowFAQs", QStringLiteral("Show FAQs"), true);

    for (QMenu* menu : {menuFile, menuView, menuOptions, menuTools, menuHelp})
        menu->setToolTipsVisible(true);

    onTriggered(miOpenUserINI, &TfrmMain::miOpenUserINIClick);
    onTriggered(miExit, &TfrmMain::miExitClick);
    onTriggered(menuPrint, &TfrmMain::menuPrintClick);
    onTriggered(menuSaveCheatSheetAsPdf, &TfrmMain::menuSaveCheatSheetAsPdfClick);
    onTriggered(miAllowSpeechBindingsToPrint, &TfrmMain::miAllowSpeechBindingsToPrintClick);
    onTriggered(miAllowSummonBindingsToPrint, &TfrmMain::miAllowSummonBindingsToPrintClick);
    onTriggered(miAllowCustomMessageBindingsToPrint, &TfrmMain::miAllowCustomMessageBindingsToPrintClick);
    onTriggered(miAllowGenericBindingsToPrint, &TfrmMain::miAllowGenericBindingsToPrintClick);
    onTriggered(miAllowKeyboardPictureToPrint, &TfrmMain::miAllowKeyboardPictureToPrintClick);
    onTriggered(menuAllowBossSkinUT, &TfrmMain::menuAllowBossSkinUTClick);
    onTriggered(menuAutoWeaponSwitching, &TfrmMain::menuAutoWeaponSwitchingClick);
    onTriggered(menuShowUserINIPage, &TfrmMain::menuShowUserINIPageClick);
    onTriggered(menuOnlyShowKeyMappings, &TfrmMain::menuOnlyShowKeyMappingsClick);
    onTriggered(menuShowEntireINIFile, &TfrmMain::menuShowEntireINIFileClick);
    onTriggered(menuShowReadMe, &TfrmMain::menuShowReadMeClick);
    onTriggered(menuShowFAQs, &TfrmMain::menuShowFAQsClick);
    onTriggered(menuAbout, &TfrmMain::menuAboutClick);
    onTriggered(miAutoConnectIP, &TfrmMain::miAutoConnectIPClick);
    onTriggered(menuSyncCTFCommands, &TfrmMain::menuSyncCTFCommandsClick);
    onTriggered(menuShowCustomMessagesPage, &TfrmMain::menuShowCustomMessagesPageClick);
    onTriggered(menuShowKeyboardPage, &TfrmMain::menuShowKeyboardPageClick);
    onTriggered(menuSyncMessageCommands, &TfrmMain::menuSyncMessageCommandsClick);
    onTriggered(menuAdminLoginWizard, &TfrmMain::menuAdminLoginWizardClick);
}

void TfrmMain::ensureSummonPageBuilt()
{
    if (PageControlEasterEgg)
        return;
    // A page too short for the notes and the sub-tabs scrolls as a whole;
    // otherwise only the panels of a sub-tab scroll.
    auto* pageLayout = static_cast<QVBoxLayout*>(tsSummon->layout());
    auto* whole = new PageScrollArea(tsSummon);
    whole->setObjectName(QStringLiteral("sbSummonPage"));
    whole->setWidgetResizable(true);
    whole->setFrameShape(QFrame::NoFrame);
    // No stop of its own for the Tab key: the controls inside have theirs.
    whole->setFocusPolicy(Qt::NoFocus);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildSummonToolbar(body));
    PageControlEasterEgg = new QTabWidget(body);
    PageControlEasterEgg->setObjectName(QStringLiteral("PageControlEasterEgg"));
    PageControlEasterEgg->setUsesScrollButtons(true);
    PageControlEasterEgg->tabBar()->setElideMode(Qt::ElideNone);
    m_summonPages = std::make_unique<TabPages>(PageControlEasterEgg);
    sbHostileCreatures = addScrollPage(*m_summonPages, "tsHostileCreatures",
                                       QStringLiteral("Hostile Creatures"), "sbHostileCreatures");
    sbNonHostileCreatures = addScrollPage(*m_summonPages, "tsNonHostileCreatures",
                                          QStringLiteral("Non-Hostile Creatures"), "sbNonHostileCreatures");
    sbBOTPlayers =
        addScrollPage(*m_summonPages, "tsBotPlayers", QStringLiteral("BOT Players"), "sbBOTPlayers");
    sbWeapons = addScrollPage(*m_summonPages, "tsWeapons", QStringLiteral("Weapons"), "sbWeapons");
    sbItems = addScrollPage(*m_summonPages, "tsItems", QStringLiteral("Items"), "sbItems");
    PageControlEasterEgg->setCurrentIndex(2);
    layout->addWidget(PageControlEasterEgg);
    whole->setWidget(body);
    pageLayout->addWidget(whole);
    finishSummonPage();
    for (QScrollArea* box : {sbHostileCreatures, sbNonHostileCreatures, sbBOTPlayers, sbWeapons, sbItems})
        box->verticalScrollBar()->setSingleStep(kSummonScrollStep);
}

void TfrmMain::setStandardShortcut(QAction* action, QKeySequence::StandardKey key,
                                   const QKeySequence& fallback)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    action->setShortcuts(keys.isEmpty() ? QList<QKeySequence>{fallback} : keys);
}

void TfrmMain::setActivePage(QWidget* page)
{
    if (page == tsLoadingConfiguration) {
        m_pageStack->setCurrentWidget(tsLoadingConfiguration);
    } else {
        m_pageStack->setCurrentWidget(pcMain);
        pcMain->setCurrentWidget(page);
    }
    if (isVisible())
        activePage()->setFocus();
}

void TfrmMain::setPageVisible(QWidget* page, bool visible)
{
    m_mainPages->setPageVisible(page, visible);
}

bool TfrmMain::isPageVisible(QWidget* page) const
{
    return m_mainPages->isPageVisible(page);
}

QWidget* TfrmMain::activePage() const
{
    return m_pageStack->currentWidget() == tsLoadingConfiguration ? tsLoadingConfiguration
                                                                  : pcMain->currentWidget();
}

// ---------------------------------------------------------------------------
// Start-up and shut-down

void TfrmMain::FormCreate()
{
    // Start-up is one step: its settings writes (the last-run date, a first
    // start's choice of file) and the working copy's go to disk once each.
    fileio::FileHold hold([this](const std::string& path) { return isHeldDuringStep(path, true); });
    formCreateSteps();
    guarded([&hold] { hold.commit(); });
}

void TfrmMain::formCreateSteps()
{
    m_workingCopy.setLoading(true);
    m_workingCopy.setModifiedFlag(false);
    m_messageCounter = 0;
    m_settings = std::make_unique<SettingsFile>(m_programDirectory + m_baseName + ".INI", m_protection);

    // Each step reports its own failure (an unwritable program folder, say)
    // and the window still comes up with everything the other steps did.
    guarded([this] { LoadReadMe(); });
    guarded([this] { LoadFaqs(); });
    guarded([this] {
        EnsureStandardVoiceFiles(m_programDirectory, m_controlFileDialogs);
        // Custom packs installed beside the program are read where they are.
        VoicePackCatalogue catalogue =
            LoadVoicePackCatalogue(m_programDirectory, m_controlFileDialogs, m_executableDirectory);
        ControlFileList = std::move(catalogue.ControlFileList);
        VoicePackList = std::move(catalogue.VoicePackList);
        for (const std::string& item : catalogue.voicePackItems)
            cbVoicePacks->addItem(q(item));
        cbVoicePacks->setCurrentIndex(-1);
    });
    // A settings file that cannot be written must not keep the player from
    // choosing User.ini: the error box is shown and start-up goes on.
    guarded([this] { m_settings->writeDateTime(settings::LastRunDate, std::time(nullptr)); });
    guarded([this] { chooseUserConfigurationAtStartup(); });
    guarded([this] { ReadSettings(); });
    SetScrollSteps();
    SetControlHints();
    if (m_settings->readBool(settings::EasterEggFound))
        guarded([this] { UnlockSummonPage(nullptr); });
    else
        setPageVisible(tsSummon, false);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // Fitted now with the frame as far as it is known (also when the
        // stored bounds could not be read), and again once it is framed.
        fitToScreen();
        fitWhenFramed(kFrameWaits);
        // The first show is one step for the files, as start-up is.
        fileio::FileHold hold([this](const std::string& path) { return isHeldDuringStep(path, true); });
        guarded([this] { FormShow(); });
        // Start-up ends here even when one of its steps failed: from now on
        // edits count and the line list follows the working copy.
        m_workingCopy.setLoading(false);
        guarded([this] { ReloadLines(); });
        guarded([&hold] { hold.commit(); });
    }
}

void TfrmMain::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // The icon's pictures are decoded once the window has been painted.
    if (!m_iconSet) {
        m_iconSet = true;
        QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(programWindowIcon()); });
    }
}

void TfrmMain::FormShow()
{
    const int index = FindVoicePackIndex();
    cbVoicePacks->setCurrentIndex(index);
    const std::string name = ReadPlayerName();
    cbVoicePacksChange();
    setNameBoxText(q(name));
    if (m_voiceMapIni)
        m_voiceMapIni->WriteString(kDefaultPlayerSection, "Name", latin1(editUserName->text()));
    const int team = ReadTeamIndex();
    cbTeamSelection->setCurrentIndex(team >= 0 && team <= 4 ? team : -1);
    m_workingCopy.setLoading(false);
    AdminLoginText();
}

bool TfrmMain::FormCloseQuery()
{
    if (!IsModified())
        return true;
    return m_dialogs.confirm(QStringLiteral(
        "Your changes have NOT been applied to your Unreal Tournament user configuration!\n\r\n\rIf you "
        "continue your "
        "new configuration will be kept in the Tessavox database, but will NOT be available within Unreal "
        "Tournament.\n\r\n\r\n\rDo you wish to continue?"));
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    guarded([&] { canClose = FormCloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    guarded([this] { FormClose(); });
    event->accept();
}

void TfrmMain::FormClose()
{
    SaveWindowBounds();
}

void TfrmMain::FormDestroy()
{
    try {
        if (m_settings)
            m_settings->UpdateFile();
    } catch (const std::exception&) {
        // Nothing is pending: every settings write is on disk when it returns.
    }
    m_settings.reset();
    m_workingCopy.close();
    m_voiceMapIni.reset();
    ClearSpeechAndMessagePanels();
    ClearSummonPanels();
    VoicePackList.clear();
    ControlFileList.clear();
}

void TfrmMain::miExitClick()
{
    close();
}

// ---------------------------------------------------------------------------
// Settings, window bounds, hints and scrolling

void TfrmMain::ReadSettings()
{
    m_showHints = m_settings->readBool(settings::showhints);
    menuSyncCTFCommands->setChecked(m_settings->readBool(settings::SyncCTFCommands));
    menuSyncMessageCommands->setChecked(m_settings->readBool(settings::SyncCustomMessageCommands));
    menuShowCustomMessagesPage->setChecked(m_settings->readBool(settings::ShowCustomMessagePage));
    setPageVisible(tsUTMessage, menuShowCustomMessagesPage->isChecked());
    restoreKeyboardPage();
    miAllowSpeechBindingsToPrint->setChecked(m_settings->readBool(settings::AllowPrintOfSpeechBindings));
    miAllowSummonBindingsToPrint->setChecked(m_settings->readBool(settings::AllowPrintOfSummonBindings));
    miAllowCustomMessageBindingsToPrint->setChecked(
        m_settings->readBool(settings::AllowPrintOfCustomMessageBindings));
    miAllowGenericBindingsToPrint->setChecked(m_settings->readBool(settings::AllowPrintOfGenericBindings));
    miAllowKeyboardPictureToPrint->setChecked(m_settings->readBool(settings::AllowPrintOfKeyboardPicture));

    ckbLaunchUT->setChecked(m_settings->readBool(settings::LaunchUT));
    const QString address = q(m_settings->readString(settings::UTGameServerIP));
    if (!address.isEmpty()) {
        setAutoConnectAddress(address);
        ckbAutoConnectToServer->setChecked(m_settings->readBool(settings::AutoConnectToGameServer));
    }
    RestoreWindowBounds();
}

void TfrmMain::RestoreWindowBounds()
{
    const int width = m_settings->readInteger(settings::FormWidth);
    const int height = m_settings->readInteger(settings::FormHeight);
    m_wantedSize = QSize(width > 0 ? width : kDesignSize.width(), height > 0 ? height : kDesignSize.height());
    // The stored place is the frame's, title bar included. A first start has
    // none: the window goes in the middle of the screen.
    if (m_settings->readString(settings::FormTop, "").empty() ||
        m_settings->readString(settings::FormLeft, "").empty())
        m_framePosition.reset();
    else
        m_framePosition =
            QPoint(m_settings->readInteger(settings::FormLeft), m_settings->readInteger(settings::FormTop));
    fitToScreen();
}

QMargins TfrmMain::windowFrameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    if (frame == client)
        return kFrameAllowance;
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QScreen* TfrmMain::screenUnderTitleBar(QPoint framePosition, QSize frameSize)
{
    // The middle of the title bar's left part, where a player grabs it.
    constexpr int kGrip = 100;
    const QPoint grip = framePosition + QPoint(qMin(frameSize.width(), kGrip * 2) / 2, kGrip / 10);
    if (QScreen* screen = QGuiApplication::screenAt(grip))
        return screen;
    return QGuiApplication::primaryScreen();
}

void TfrmMain::fitToScreen()
{
    if (isMaximized() || isFullScreen())
        return;
    const QMargins frame = windowFrameMargins();
    QScreen* screen = m_framePosition ? screenUnderTitleBar(*m_framePosition, m_wantedSize.grownBy(frame))
                                      : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The design size is the smallest only where the screen has room for it.
    const QRect area = screen->availableGeometry();
    const QSize room = area.size().shrunkBy(frame);
    m_room = room;
    keepLeastSize();
    resize(m_wantedSize.boundedTo(room));
    // move() places the frame: all of it on the screen, title bar included.
    QRect placed(m_framePosition.value_or(area.topLeft()), size().grownBy(frame));
    if (!m_framePosition)
        placed.moveCenter(area.center());
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    move(placed.topLeft());
}

void TfrmMain::keepLeastSize()
{
    if (!m_room.isValid())
        return;
    // Larger where the desktop's font or the pages' panels need more; the
    // top band is the taller the narrower the window.
    QSize least = kSmallestSize.expandedTo(layout()->totalMinimumSize());
    least.setHeight(
        std::max(least.height(), menuBar()->sizeHint().height() +
                                     centralWidget()->layout()->totalMinimumHeightForWidth(least.width())));
    least = least.boundedTo(m_room);
    if (least != minimumSize())
        setMinimumSize(least);
}

bool TfrmMain::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // A page that grew wider (a custom message added, a page built) may make
    // the window's least size larger.
    if (event->type() == QEvent::LayoutRequest)
        keepLeastSize();
    return handled;
}

void TfrmMain::fitWhenFramed(int waits)
{
    // Fitted again with the window manager's real frame rather than the
    // allowance made for it, once the frame is there. A window manager that
    // puts the window where it was asked sends no move: look again shortly.
    if (m_frameFitted)
        return;
    if (frameGeometry() != geometry()) {
        m_frameFitted = true;
        fitToScreen();
    } else if (waits > 0) {
        QTimer::singleShot(kFrameWaitMilliseconds, this, [this, waits] { fitWhenFramed(waits - 1); });
    }
}

void TfrmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (m_shown)
        fitWhenFramed(0);
}

void TfrmMain::SaveWindowBounds()
{
    // A maximized window stores its maximized bounds; the state itself is not kept.
    const QRect frame = frameGeometry();
    m_settings->writeInteger(settings::FormTop, frame.top());
    m_settings->writeInteger(settings::FormLeft, frame.left());
    m_settings->writeInteger(settings::FormWidth, width());
    m_settings->writeInteger(settings::FormHeight, height());
}

void TfrmMain::SetScrollSteps()
{
    for (QScrollArea* box : {sbAcknowledge, sbFriendlyFire, sbOrders, sbTaunts, sbMisc})
        box->verticalScrollBar()->setSingleStep(kSpeechScrollStep);
    sbMessages->verticalScrollBar()->setSingleStep(kMessageScrollStep);
}

void TfrmMain::SetControlHints()
{
    const QString voicePack =
        QStringLiteral("Selecting a Voice Pack will load your custom mappings for the selected voice pack.");
    lblVoicePack->setToolTip(voicePack);
    cbVoicePacks->setToolTip(voicePack);
    lblFileDirectory->setToolTip(QStringLiteral("Location of the UT User configuration file."));
    lblOpenUserINIFile->setToolTip(QStringLiteral("Name of the UT User configuration file."));
    lblModified->setToolTip(QStringLiteral(
        "The \"Modified\" indicator shows TRUE until changes are saved to the User configuration file."));
    ckbLaunchUT->setToolTip(
        QStringLiteral("Checking this option will run Unreal Tournament when you click the update button."));
    for (QWidget* w : findChildren<QWidget*>())
        w->setToolTipDuration(kHintMilliseconds);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            if (QScrollArea* box = scrollBoxAround(watched))
                box->ensureWidgetVisible(static_cast<QWidget*>(watched));
        }
    }
    if (event->type() == QEvent::ToolTip) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget->window() == this || qobject_cast<QMenu*>(widget))) {
            if (!m_showHints)
                return true;
            // Panels made after start-up keep their hints up as long as the rest.
            if (widget->toolTipDuration() < 0)
                widget->setToolTipDuration(kHintMilliseconds);
        }
    }
    if (event->type() == QEvent::Wheel) {
        if (QScrollArea* box = scrollBoxAround(watched)) {
            if (scrollByWheel(box, static_cast<QWheelEvent*>(event)))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QScrollArea* TfrmMain::scrollBoxAround(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return nullptr;
    for (QScrollArea* box : {sbAcknowledge, sbFriendlyFire, sbOrders, sbTaunts, sbMisc, sbMessages,
                             sbHostileCreatures, sbNonHostileCreatures, sbBOTPlayers, sbWeapons, sbItems}) {
        if (box && (box == widget || box->isAncestorOf(widget)))
            return box;
    }
    return nullptr;
}

void TfrmMain::orderPanelFocus(QWidget* after, const QWidget* content)
{
    // Panels join the focus chain at its end, behind the update button; their
    // controls keep their order among themselves.
    std::vector<QWidget*> controls;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && content->isAncestorOf(w))
            controls.push_back(w);
    }
    for (QWidget* control : controls) {
        QWidget::setTabOrder(after, control);
        after = control;
    }
}

bool TfrmMain::scrollByWheel(QScrollArea* box, QWheelEvent* wheel)
{
    // One notch (120) moves a page by exactly one panel, wherever the pointer
    // is on it, also over a panel's controls or the scroll bar. Fine wheels
    // and touchpads send parts of a notch: they add up until a step is due.
    QScrollBar* bar = box->verticalScrollBar();
    const int angle = wheel->angleDelta().y();
    if (angle != 0) {
        int& pending = m_wheelRemainder[box];
        if ((pending < 0) != (angle < 0))
            pending = 0;
        pending += angle;
        const int notches = pending / 120;
        pending -= notches * 120;
        bar->setValue(bar->value() - notches * bar->singleStep());
    } else if (const int pixels = wheel->pixelDelta().y(); pixels != 0) {
        bar->setValue(bar->value() - pixels);
    } else {
        return false;
    }
    wheel->accept();
    return true;
}

// ---------------------------------------------------------------------------
// Panels

void TfrmMain::ClearSpeechAndMessagePanels()
{
    m_speechPack = -1;
    m_switchedVoicePack = -1;
    m_speechPageBuilt.fill(false);
    m_speechBindingsShown.clear();
    m_messagePanelsBuilt = false;
    m_messagesShown.clear();
    for (QList<TBinderPanel*>* list : {&AcknowledgePanels, &FriendlyFirePanels, &OrdersPanels, &TauntsPanels,
                                       &MiscPanels, &MessagePanels}) {
        for (qsizetype i = list->size(); i-- > 0;)
            delete list->at(i);
        list->clear();
    }
}

void TfrmMain::ClearSummonPanels()
{
    for (QList<TBinderPanel*>* list :
         {&HostileCreaturePanels, &NonHostileCreaturePanels, &BotPlayerPanels, &WeaponPanels, &ItemPanels}) {
        for (qsizetype i = list->size(); i-- > 0;)
            delete list->at(i);
        list->clear();
    }
}
