// The main window's Summon page: unlocking it, building its panels from the
// summon control file, putting the voice map's summon bindings on them and
// into the working copy, and its notes and focus rules.

#include "config/StringList.h"
#include "config/SummonBindings.h"
#include "config/Text.h"
#include "config/VoiceMapFiles.h"
#include "config/unitGlobals.h"
#include "ui/DesignFont.h"
#include "ui/Latin1.h"
#include "ui/SummonPanel.h"
#include "ui/SummonToolbar.h"
#include "ui/TfrmMain.h"
#include "voice/unitControlFileGenerator.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Builds and fills the Summon page, which stays empty until the setting for it has been unlocked.
// LoadSummonPage makes one panel per entry of the control file, and RefreshSummonBindings then
// reads the voice map's bindings and puts each key on the panel with the matching command. The two
// have to run in that order, since a key can only be shown on a panel that exists. Sub-tabs, panel
// lists and scroll boxes are tied together by a category index from 0 to 4, so their orders must
// agree.
constexpr int kWarningHeight = 31;

} // namespace

// ---------------------------------------------------------------------------
// Layout

QWidget* TfrmMain::buildSummonToolbar(QWidget* parent)
{
    // Kept as a plain widget pointer that btnShowHideSummonNotesClick casts back to SummonToolbar,
    // so no other kind of widget may be stored there.
    auto* toolbar = new SummonToolbar(parent);
    pnlSummonToolbar = toolbar;
    btnShowHideSummonNotes = toolbar->notesButton();
    connect(btnShowHideSummonNotes, &QPushButton::clicked, this,
            [this] { guarded([this] { btnShowHideSummonNotesClick(); }); });
    return toolbar;
}

// Takes the sub-tab pages from the parents of their scroll boxes, so the boxes must already sit in
// their pages. summonSubTab returns usable pages only after this has run.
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
    warning->setFont(designFont(warning->font(), 13, true));
    warning->setContentsMargins(4, 2, 4, 2);
    warning->setText(QStringLiteral("<span style=\"color:red\">WARNING:</span> <span style=\"color:black\">"
                                    "All summoned bots will play at God Like skill level, no matter what you "
                                    "have the game server bot skill set too.</span>"));
    // Index 0 places the warning above the scroll box. The cast relies on the page having a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(tsBotPlayers->layout())->insertWidget(0, warning);

    connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
        if (pcMain->widget(index) == tsSummon)
            guarded([this] { tsSummonShow(); });
    });
    // As designed, only the Hostile Creatures sub-tab moves the focus when it
    // is shown; the others leave it on the tab bar.
    connect(PageControlEasterEgg, &QTabWidget::currentChanged, this, [this](int index) {
        // The widget is null when no tab is current. The check for the active page matters because
        // hiding a sub-tab while panels are loaded can change the current one, and that must not
        // pull the focus away from another main page.
        QWidget* subTab = PageControlEasterEgg->widget(index);
        if (subTab && subTab == tsHostileCreatures && activePage() == tsSummon)
            guarded([this, subTab] { tsHostileCreaturesShow(subTab); });
    });
}

// There is no range check: category must be 0 to 4. The order matches summonPanelLists and the
// boxes in LoadSummonPage, so category 3 means tsWeapons, WeaponPanels and sbWeapons; a new
// category has to be added to all three at the same position.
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
    // Written first because LoadSummonPage and RefreshSummonBindings return at once while this
    // setting is off.
    m_settings->writeBool(settings::EasterEggFound, true);
    ensureSummonPageBuilt();
    setPageVisible(tsSummon, true);
    if (trigger && qobject_cast<QLabel*>(trigger) && trigger->objectName() == QLatin1String("ProgramIcon"))
        EnsureSummonFile(m_programDirectory, m_controlFileDialogs);
    // Without a trigger the page is only built and made visible: no panels are loaded here and the
    // active page stays as it is.
    if (trigger) {
        LoadSummonPage();
        RefreshSummonBindings();
        // The player has just found the page: show it.
        setActivePage(tsSummon);
    }
}

// Rebuilds the page from nothing. The old panels go before the later checks, so an early return
// leaves an empty page instead of panels of an earlier voice map. The new panels get their keys
// from RefreshSummonBindings, which callers run afterwards.
void TfrmMain::LoadSummonPage()
{
    if (!m_settings->readBool(settings::EasterEggFound))
        return;
    ensureSummonPageBuilt();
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
    // Stops at the shorter of the two: with three categories read, indexes 0 to 2 are filled and
    // the sub-tabs at 3 and 4 keep the visibility they had.
    for (size_t c = 0; c < lists.size() && c < categories->size(); ++c) {
        const SummonCategory& category = (*categories)[c];
        m_summonPages->setPageVisible(summonSubTab(static_cast<int>(c)), !category.entries.empty());
        QWidget* content = boxes[c]->widget();
        // Panels go in before the layout's last item, which stays at the end: with one item
        // present the first panel is inserted at 0, and the next, with two present, at 1.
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
    // Done once all panels are in place, so that the focus order covers the complete content of
    // each box.
    for (QScrollArea* box : boxes)
        orderPanelFocus(PageControlEasterEgg->tabBar(), box->widget());
}

// Clears every key first, so a panel whose command the current voice map does not bind shows none.
void TfrmMain::RefreshSummonBindings()
{
    if (!m_settings->readBool(settings::EasterEggFound))
        return;
    ClearSummonKeys();
    if (!m_workingCopy.isLoaded() || !m_voiceMapIni)
        return;
    // Directory and file name are joined as they are, so the separator must already be part of one
    // of them.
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

// Compares without regard to case, so "Summon Cow" finds a panel mapped to "SUMMON COW". Only the
// first match in list order gets the key, and a command without a panel changes nothing. When two
// keys carry the same command, the later call sets the key on the same panel again.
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

// Works for each of the five sub-tabs, not just the first: it looks up the category whose page is
// subTab and focuses the key button of its first panel. With no panels in that category the focus
// stays where it was.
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
    static_cast<SummonToolbar*>(pnlSummonToolbar)->toggleNotes([this] { pumpEvents(); });
    // Moves the focus from the notes button to the page itself.
    tsSummon->setFocus();
}
