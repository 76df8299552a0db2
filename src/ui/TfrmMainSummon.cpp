// The main window's Summon page: unlocking it, building its panels from the
// summon control file, putting the voice map's summon bindings on them and
// into the working copy, and its notes and focus rules.

#include "config/StringList.h"
#include "config/SummonBindings.h"
#include "config/Text.h"
#include "config/VoiceMapFiles.h"
#include "config/unitGlobals.h"
#include "ui/Latin1.h"
#include "ui/SummonPanel.h"
#include "ui/TfrmMain.h"
#include "voice/unitControlFileGenerator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The design's heights of the tool strip with the notes hidden and shown;
// the strip takes more where the desktop's font needs it.
constexpr int kToolbarCollapsed = 48;
constexpr int kToolbarExpanded = 94;
constexpr int kNotesLeft = 18;
constexpr int kNotesWidth = 580;
constexpr int kWarningHeight = 31;

QFont pixelFont(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The tool strip shows its content from the top and cuts off what does not
// fit, so growing it uncovers the notes below the caption strip line by line.
// Its two heights follow the content at the strip's width, since the
// captions wrap on a narrow window.
class SummonToolbar final : public QFrame
{
public:
    SummonToolbar(QWidget* parent, QWidget* content, QWidget* notes)
        : QFrame(parent), m_content(content), m_notes(notes)
    {
        m_content->setParent(this);
    }

    // Heights that show everything above the notes, and the notes too.
    // The design's 48 pixels end where the notes begin; with a larger font
    // the notes begin lower, and the strip must still hide them.
    int collapsedHeight() const { return m_notes->y() + frameWidth(); }
    int expandedHeight() const { return std::max(kToolbarExpanded, m_content->height() + 2 * frameWidth()); }

    bool open = false;
    bool sliding = false;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        const int frame = frameWidth();
        const int width = std::max(0, this->width() - 2 * frame);
        QLayout* layout = m_content->layout();
        const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                       : layout->totalSizeHint().height();
        m_content->setGeometry(frame, frame, width, height);
        layout->activate();
        if (!sliding) {
            const int wanted = open ? expandedHeight() : collapsedHeight();
            if (maximumHeight() != wanted)
                setFixedHeight(wanted);
        }
    }

private:
    QWidget* m_content;
    QWidget* m_notes;
};

} // namespace

// ---------------------------------------------------------------------------
// Layout

QWidget* TfrmMain::buildSummonToolbar(QWidget* parent)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 2, 4, 0);
    layout->setSpacing(0);

    auto* title = new QLabel(
        QStringLiteral("This page allows you to bind \"summon\" commands for creating UT Creatures & Bots."),
        content);
    title->setObjectName(QStringLiteral("lblSummonTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(pixelFont(title->font(), 13));
    title->setStyleSheet(QStringLiteral("color: navy;"));
    title->setWordWrap(true);
    layout->addWidget(title);
    layout->addSpacing(3);

    auto* strip = new QWidget(content);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    auto* important = new QLabel(
        QStringLiteral(
            "  Important Note: For these commands to work you must comply with the following rules."),
        strip);
    important->setObjectName(QStringLiteral("lblSummonImportant"));
    important->setTextFormat(Qt::PlainText);
    important->setFont(pixelFont(important->font(), 13));
    important->setStyleSheet(QStringLiteral("color: red;"));
    important->setWordWrap(true);
    stripLayout->addWidget(important, 1);
    btnShowHideSummonNotes = new QPushButton(QStringLiteral("v"), strip);
    btnShowHideSummonNotes->setObjectName(QStringLiteral("btnShowHideSummonNotes"));
    btnShowHideSummonNotes->setFixedSize(17, 17);
    stripLayout->addWidget(btnShowHideSummonNotes, 0, Qt::AlignTop);
    layout->addWidget(strip);

    auto* notes = new QLabel(
        QStringLiteral(
            "1. Game type must be CTF. (FYI: The \"XMaps\" mutator can load DM maps in CTF game type)\n"
            "2. The game server must not have the \"summon\" command disabled. (No Anti-Cheat mods "
            "running)\n"
            "3. You must be logged in as the game server administrator. (Local game just type "
            "\"BeMyGuest\")"),
        content);
    notes->setObjectName(QStringLiteral("memoSummonNotes"));
    notes->setTextFormat(Qt::PlainText);
    notes->setFont(pixelFont(notes->font(), 12));
    notes->setWordWrap(true);
    notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes->setMinimumWidth(kNotesWidth);
    notes->setContentsMargins(kNotesLeft - 4, 0, 0, 0);
    layout->addWidget(notes);
    layout->addStretch(1);

    auto* toolbar = new SummonToolbar(parent, content, notes);
    toolbar->setObjectName(QStringLiteral("pnlSummonToolbar"));
    toolbar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    toolbar->setLineWidth(1);
    pnlSummonToolbar = toolbar;
    toolbar->setFixedHeight(kToolbarCollapsed);
    connect(btnShowHideSummonNotes, &QPushButton::clicked, this,
            [this] { guarded([this] { btnShowHideSummonNotesClick(); }); });
    return toolbar;
}

void TfrmMain::finishSummonPage()
{
    tsHostileCreatures = sbHostileCreatures->parentWidget();
    tsNonHostileCreatures = sbNonHostileCreatures->parentWidget();
    tsBotPlayers = sbBOTPlayers->parentWidget();
    tsWeapons = sbWeapons->parentWidget();
    tsItems = sbItems->parentWidget();

    auto* warning = new QLabel(tsBotPlayers);
    warning->setObjectName(QStringLiteral("lblBotPlayersWarning"));
    warning->setTextFormat(Qt::RichText);
    warning->setWordWrap(true);
    warning->setMinimumHeight(kWarningHeight);
    warning->setFont(pixelFont(warning->font(), 13, true));
    warning->setContentsMargins(4, 2, 4, 2);
    warning->setText(QStringLiteral("<span style=\"color:red\">WARNING:</span> <span style=\"color:black\">"
                                    "All summoned bots will play at God Like skill level, no matter what you "
                                    "have the game server bot skill set too.</span>"));
    static_cast<QVBoxLayout*>(tsBotPlayers->layout())->insertWidget(0, warning);

    connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
        if (pcMain->widget(index) == tsSummon)
            guarded([this] { tsSummonShow(); });
    });
    // As designed, only the Hostile Creatures sub-tab moves the focus when it
    // is shown; the others leave it on the tab bar.
    connect(PageControlEasterEgg, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* subTab = PageControlEasterEgg->widget(index);
        if (subTab && subTab == tsHostileCreatures && activePage() == tsSummon)
            guarded([this, subTab] { tsHostileCreaturesShow(subTab); });
    });
}

QWidget* TfrmMain::summonSubTab(int category) const
{
    QWidget* const subTabs[] = {tsHostileCreatures, tsNonHostileCreatures, tsBotPlayers, tsWeapons, tsItems};
    return subTabs[category];
}

std::array<QList<TBinderPanel*>*, 5> TfrmMain::summonPanelLists()
{
    return {&HostileCreaturePanels, &NonHostileCreaturePanels, &BotPlayerPanels, &WeaponPanels, &ItemPanels};
}

// ---------------------------------------------------------------------------
// Operations

void TfrmMain::UnlockSummonPage(QObject* trigger)
{
    m_settings->writeBool(settings::EasterEggFound, true);
    setPageVisible(tsSummon, true);
    if (trigger && qobject_cast<QLabel*>(trigger) && trigger->objectName() == QLatin1String("ProgramIcon"))
        EnsureSummonFile(m_programDirectory, m_controlFileDialogs);
    if (trigger) {
        LoadSummonPage();
        RefreshSummonBindings();
    }
}

void TfrmMain::LoadSummonPage()
{
    if (!m_settings->readBool(settings::EasterEggFound))
        return;
    ClearSummonPanels();
    // Panels need the working copy and a voice map to write to: with no user
    // configuration file loaded the page stays empty until one is.
    if (!m_workingCopy.isLoaded() || !m_voiceMapIni)
        return;
    const std::optional<std::vector<SummonCategory>> categories =
        ReadSummonControlFile(m_programDirectory, m_controlFileDialogs);
    if (!categories)
        return;
    const auto lists = summonPanelLists();
    QScrollArea* boxes[] = {sbHostileCreatures, sbNonHostileCreatures, sbBOTPlayers, sbWeapons, sbItems};
    for (size_t c = 0; c < lists.size() && c < categories->size(); ++c) {
        const SummonCategory& category = (*categories)[c];
        m_summonPages->setPageVisible(summonSubTab(static_cast<int>(c)), !category.entries.empty());
        QWidget* content = boxes[c]->widget();
        auto* layout = static_cast<QVBoxLayout*>(content->layout());
        for (const SummonCategory::Entry& entry : category.entries) {
            auto* panel = new TSummonPanel(*this, *m_workingCopy.iniFile(), *m_voiceMapIni, content);
            lists[c]->append(panel);
            // Panels stack from the top in the order they were made.
            layout->insertWidget(layout->count() - 1, panel);
            panel->SetDescription(entry.description);
            panel->SetMapping(entry.command);
        }
    }
}

void TfrmMain::RefreshSummonBindings()
{
    if (!m_settings->readBool(settings::EasterEggFound))
        return;
    ClearSummonKeys();
    if (!m_workingCopy.isLoaded() || !m_voiceMapIni)
        return;
    TakeBindingsFromVoiceMap(m_workingCopy, m_programDirectory + m_voiceMapName, kSummonKindText,
                             [this](const StringList& lines, BindingValues& values) {
                                 ForEachSummonBinding(lines, [&](const SummonBinding& binding) {
                                     AssignSummonKey(binding.key, binding.command);
                                     // Written whether or not a panel shows it: the
                                     // binding stays the pack's.
                                     values.emplace_back(binding.key, binding.command);
                                 });
                             });
}

void TfrmMain::ClearSummonKeys()
{
    for (QList<TBinderPanel*>* list : summonPanelLists()) {
        for (TBinderPanel* panel : *list)
            panel->SetKey("");
    }
}

void TfrmMain::AssignSummonKey(const std::string& key, const std::string& command)
{
    const std::string wanted = text::upperCase(command);
    for (QList<TBinderPanel*>* list : summonPanelLists()) {
        for (TBinderPanel* panel : *list) {
            if (text::upperCase(panel->Mapping) == wanted) {
                panel->SetKey(key);
                return;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Event handlers

void TfrmMain::tsSummonShow()
{
    // The sub-tab on show is the active one; a hidden sub-tab is never active.
    if (QWidget* current = PageControlEasterEgg->currentWidget())
        tsHostileCreaturesShow(current);
}

void TfrmMain::tsHostileCreaturesShow(QWidget* subTab)
{
    const auto lists = summonPanelLists();
    for (int category = 0; category < 5; ++category) {
        if (subTab == summonSubTab(category) && !lists[static_cast<size_t>(category)]->isEmpty()) {
            lists[static_cast<size_t>(category)]->first()->btnKeypress->setFocus();
            return;
        }
    }
}

void TfrmMain::btnShowHideSummonNotesClick()
{
    auto* toolbar = static_cast<SummonToolbar*>(pnlSummonToolbar);
    const bool grow = btnShowHideSummonNotes->text() == QLatin1String("v");
    const int target = grow ? toolbar->expandedHeight() : toolbar->collapsedHeight();
    int height = toolbar->maximumHeight();
    const int step = target > height ? 1 : -1;
    // One pixel at a time with a repaint after each: the notes slide open.
    toolbar->sliding = true;
    while (height != target) {
        height += step;
        toolbar->setFixedHeight(height);
        pumpEvents();
    }
    toolbar->sliding = false;
    toolbar->open = grow;
    btnShowHideSummonNotes->setText(grow ? QStringLiteral("^") : QStringLiteral("v"));
    tsSummon->setFocus();
}
