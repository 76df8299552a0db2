// The main window's speech pages: building them from the voice pack, putting
// the voice map's and the working copy's speech bindings on them, and
// propagating bindings to every voice pack.

#include "config/Error.h"
#include "config/HiddenPasswords.h"
#include "config/Propagation.h"
#include "config/SpeechBindings.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/VoiceMapFiles.h"
#include "config/unitGlobals.h"
#include "ui/Latin1.h"
#include "ui/PhrasePanelClass.h"
#include "ui/TfrmMain.h"
#include "voice/SpeechPageEntries.h"
#include "voice/TVoicePackClass.h"

#include <QAction>
#include <QComboBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Adds a panel at the end of a page: panels stack from the top in the order
// they were made.
void addToPage(QScrollArea* page, TBinderPanel* panel)
{
    // The panel goes in before the layout's last item, which therefore stays at the bottom of the
    // page.
    auto* layout = static_cast<QVBoxLayout*>(page->widget()->layout());
    layout->insertWidget(layout->count() - 1, panel);
}

} // namespace

// Maps a speech group number to its panel list. The order must match the pages array in
// ensureSpeechPageBuilt, or panels would be listed under one group and shown under another. Other
// numbers give null, which callers must test unless they have checked the range themselves.
QList<TBinderPanel*>* TfrmMain::speechPanels(int group)
{
    switch (group) {
    case 0:
        return &AcknowledgePanels;
    case 1:
        return &FriendlyFirePanels;
    case 2:
        return &OrdersPanels;
    case 3:
        return &TauntsPanels;
    case 4:
        return &MiscPanels;
    default:
        return nullptr;
    }
}

void TfrmMain::BuildSpeechPages()
{
    const int index = cbVoicePacks->currentIndex();
    // The index is -1 when nothing is selected. The same number picks the pack from VoicePackList,
    // so the combo box and that list must keep the same order.
    if (index < 0 || index >= static_cast<int>(VoicePackList.size()))
        return;
    // The switch ends on the Acknowledge page: it is built now, the other
    // pages when they are first shown, which keeps a switch and start-up quick.
    m_speechPack = index;
    // Marks every page as unbuilt, so each is made from the new pack when it is next asked for.
    // Panels already on the pages are not removed here, and building appends to what a page holds.
    m_speechPageBuilt.fill(false);
    ensureSpeechPageBuilt(0);
}

// Reads the voice map from disk into a list of its own and passes it to the free function of the
// same name. The leading :: on that call is needed, because inside the class the plain name finds
// this member instead.
void TfrmMain::CheckVoiceMapSpeechBindings(const TVoiceBaseClass& pack)
{
    StringList lines;
    lines.LoadFromFile(m_programDirectory + m_voiceMapName);
    ::CheckVoiceMapSpeechBindings(pack, lines);
}

// Builds one speech page on demand, then puts on it the bindings recorded so far. A repeated call
// for a built page does nothing. The working copy and voice map must be loaded before a page is
// built, as both are dereferenced.
void TfrmMain::ensureSpeechPageBuilt(int group)
{
    // The range test comes before the flag is read, as the group is an index into both the flags
    // and the pages. A negative m_speechPack means no pack has been chosen.
    if (m_speechPack < 0 || group < 0 || group >= kSpeechGroupCount ||
        m_speechPageBuilt[static_cast<size_t>(group)])
        return;
    const TVoicePackClass& pack = *VoicePackList[static_cast<size_t>(m_speechPack)];
    // Same order as the groups in speechPanels: 0 is Acknowledge and 4 is Misc.
    QScrollArea* const pages[] = {sbAcknowledge, sbFriendlyFire, sbOrders, sbTaunts, sbMisc};
    QScrollArea* page = pages[group];
    QList<TBinderPanel*>& panels = *speechPanels(group);
    IniFile& workingCopy = *m_workingCopy.iniFile();
    IniFile& voiceMap = *m_voiceMapIni;
    QWidget* content = page->widget();

    // The page is built from the entries that decode; the player is told
    // which were left out.
    const SpeechPageEntries entries = ReadSpeechPageEntries(pack, group);
    for (const SpeechPageEntry& entry : entries.entries) {
        // Entries with a recipient need the panel type that has SetRecipient; the cast a few lines
        // down relies on this same test.
        TPhrasePanel* panel = entry.withRecipient
                                  ? new TOrdersPhrasePanel(*this, workingCopy, voiceMap, content)
                                  : new TPhrasePanel(*this, workingCopy, voiceMap, content);
        panel->SetPhraseText(entry.phrase);
        if (entry.withRecipient)
            static_cast<TOrdersPhrasePanel*>(panel)->SetRecipient(entry.recipient);
        panel->SetMapping(entry.command);
        panels.append(panel);
        addToPage(page, panel);
    }
    // Set before the bindings are applied, because an error may be thrown at the end. Were the
    // flag still false then, the next visit would add a second set of panels.
    m_speechPageBuilt[static_cast<size_t>(group)] = true;
    orderPanelFocus(pcMain->tabBar(), content);

    // Every binding is put on the page before any error is told, so that one
    // the page cannot show does not leave the others' keys unshown.
    std::string firstError;
    // The record holds the bindings of all groups, including those applied while this page was not
    // yet built; this is where they reach it.
    for (const SpeechBinding& binding : m_speechBindingsShown) {
        if (binding.group != group)
            continue;
        try {
            applySpeechBindingTo(panels, binding);
        } catch (const std::exception& e) {
            // Later errors are dropped, so the player sees one message instead of one for each
            // binding.
            if (firstError.empty())
                firstError = e.what();
        }
    }
    if (!entries.leftOut.empty()) {
        // Told, not raised: the page stands, and a switch that built it goes on.
        const size_t control = static_cast<size_t>(m_speechPack);
        // The control file is named when the pack's index has an entry in ControlFileList;
        // otherwise an empty name is passed.
        m_dialogs.showMessage(Dialogs::MessageKind::Error,
                              q(LeftOutEntriesMessage(entries.leftOut, control < ControlFileList.size()
                                                                           ? ControlFileList[control]
                                                                           : std::string())));
    }
    // Thrown last, when the page stands complete and the left-out entries have been told.
    if (!firstError.empty())
        throw Error(firstError);
}

// Takes the keys and dances off the panels and forgets the recorded bindings. Without emptying the
// record, a page built later would show keys from before the clearing.
void TfrmMain::ClearSpeechPanels()
{
    m_speechBindingsShown.clear();
    for (int group = 0; group < kSpeechGroupCount; ++group) {
        for (TBinderPanel* panel : *speechPanels(group)) {
            auto* phrasePanel = static_cast<TPhrasePanel*>(panel);
            phrasePanel->SetKey("");
            phrasePanel->SetVictoryDance(-1);
        }
    }
}

// Records a binding and shows it at once on the panels that exist. For a page not yet built, the
// record is what carries the binding until ensureSpeechPageBuilt replays it.
void TfrmMain::ApplySpeechBindingToPanels(int group, int phrase, int member, const std::string& key,
                                          int dance)
{
    QList<TBinderPanel*>* panels = speechPanels(group);
    // An unknown group is dropped before it is recorded.
    if (!panels)
        return;
    SpeechBinding binding;
    binding.key = key;
    binding.group = group;
    binding.phrase = phrase;
    binding.member = member;
    binding.dance = dance;
    // Recorded before it is applied, so the binding is kept even if a panel throws.
    m_speechBindingsShown.push_back(binding);
    applySpeechBindingTo(*panels, binding);
}

// Puts the key on every panel whose phrase number matches; the loop does not stop at the first. A
// phrase found on no panel changes nothing.
void TfrmMain::applySpeechBindingTo(QList<TBinderPanel*>& panels, const SpeechBinding& binding)
{
    for (TBinderPanel* panel : panels) {
        auto* phrasePanel = static_cast<TPhrasePanel*>(panel);
        if (phrasePanel->PhraseIndicator != binding.phrase)
            continue;
        // Null for a plain phrase panel, which has no recipient to set.
        auto* orders = qobject_cast<TOrdersPhrasePanel*>(phrasePanel);
        phrasePanel->SetKey(binding.key);
        // For orders the recipient is set before the dance, for the Misc group after it. In the
        // other groups the member number is not used.
        if (binding.group == kOrdersGroup) {
            if (orders)
                orders->SetRecipient(binding.member);
            phrasePanel->SetVictoryDance(binding.dance);
        } else {
            phrasePanel->SetVictoryDance(binding.dance);
            if (binding.group == kMiscGroup && orders)
                orders->SetRecipient(binding.member);
        }
    }
}

void TfrmMain::ApplyVoiceMapSpeechBindings()
{
    // The panels and the record are emptied first, so that what they hold afterwards comes from
    // the voice map alone.
    ClearSpeechPanels();
    // Removing the working copy's speech bindings (after start-up) and
    // writing the map's is one rewrite of the file.
    TakeBindingsFromVoiceMap(m_workingCopy, m_programDirectory + m_voiceMapName, kSpeechKindText,
                             [this](const StringList& lines, BindingValues& values) {
                                 // One pass over the map feeds both sides: the panels get the
                                 // binding's numbers, and the working copy gets the command text
                                 // made from them. Bindings for pages not yet built are written as
                                 // well.
                                 ForEachSpeechBinding(lines, [&](const SpeechBinding& binding) {
                                     ApplySpeechBindingToPanels(binding.group, binding.phrase, binding.member,
                                                                binding.key, binding.dance);
                                     values.emplace_back(binding.key, VoiceMapBindingValue(binding));
                                 });
                             });
}

// Brings the panels in line with the working copy and writes nothing, unlike
// ApplyVoiceMapSpeechBindings, which takes the voice map as its source and rewrites the working
// copy.
void TfrmMain::RefreshSpeechPanelKeys()
{
    ReloadLines();
    ClearSpeechPanels();
    ForEachSpeechBinding(m_workingCopy.lines(), [this](const SpeechBinding& binding) {
        ApplySpeechBindingToPanels(binding.group, binding.phrase, binding.member, binding.key, binding.dance);
    });
}

bool TfrmMain::confirmKeyInUse(const std::string& key, const std::string& previousUse)
{
    // The previous use may be an admin login, so it goes through HideAdminLoginPasswords before it
    // reaches the screen.
    return m_dialogs.confirm(q("The \"" + key + "\" key is currently used for the following:" + "\n\r" +
                               HideAdminLoginPasswords(previousUse) + "\n\r\n\r" +
                               "Do you still want use the \"" + key + "\" key?"));
}

// A key taken over may have belonged to any kind of binding, so all the panels and the admin login
// caption are brought up to date. The speech and message panels read the working copy again, while
// the summon panels go through the voice map.
void TfrmMain::RefreshAfterKeyTaken()
{
    RefreshSpeechPanelKeys();
    RefreshSummonBindings();
    RefreshMessagePanels();
    RefreshAdminLoginCaption();
}

// The same refresh as after a key is taken, but the admin login caption is left as it is.
void TfrmMain::RefreshAfterKeyCleared()
{
    RefreshSpeechPanelKeys();
    RefreshSummonBindings();
    RefreshMessagePanels();
}

// ---------------------------------------------------------------------------
// Propagation

std::vector<std::string> TfrmMain::voiceMapFiles() const
{
    // Worked out anew at each call from the voices of the loaded packs, so a changed pack list
    // needs no separate update.
    return ExistingVoiceMapFiles(m_programDirectory, packVoices());
}

std::vector<std::string> TfrmMain::packVoices() const
{
    std::vector<std::string> voices;
    voices.reserve(VoicePackList.size());
    for (const auto& pack : VoicePackList)
        voices.push_back(pack->Voice);
    return voices;
}

void TfrmMain::PropagateCTFBinding(const std::string& key, const std::string& mapping)
{
    // Nothing is propagated while the switch is off or for a blank key: "" and "  " both count as
    // blank. The trimming is for the test alone; the key is passed on as given.
    if (menuSyncCTFCommands->isChecked() && !text::trimmed(key).empty())
        PropagateBinding(voiceMapFiles(), key, mapping);
}

void TfrmMain::PropagateMessageBinding(const std::string& key, const std::string& mapping)
{
    if (menuSyncMessageCommands->isChecked() && !text::trimmed(key).empty())
        PropagateBinding(voiceMapFiles(), key, mapping);
}

void TfrmMain::PropagateMessageRemoval(const std::string& key, const std::string& mapping)
{
    // Follows the same switch as adding a message, so with it off a removal stays out of the other
    // voice maps too.
    if (menuSyncMessageCommands->isChecked() && !text::trimmed(key).empty())
        PropagateRemoval(voiceMapFiles(), key, mapping);
}

void TfrmMain::menuSyncCTFCommandsClick()
{
    // The entry has checked or unchecked itself already.
    if (!menuSyncCTFCommands->isChecked() &&
        !m_dialogs.confirm(
            QStringLiteral(
                "Warning:\n\r\n\rYou are turning OFF propagation of CTF bindings. This will stop the "
                "Tessavox "
                "from "
                "synchronizing your CTF Key Bindings across all voice packs!\n\r\n\rAny CTF bindings made "
                "while "
                "this option is OFF, will NOT be made in the other voice packs!\n\r\n\rDo you want to "
                "continue?"),
            Dialogs::MessageKind::Warning)) {
        // Declining puts the check mark back and returns before the setting is written. Turning
        // the option on asks nothing.
        menuSyncCTFCommands->setChecked(true);
        return;
    }
    m_settings->writeBool(settings::SyncCTFCommands, menuSyncCTFCommands->isChecked());
}

void TfrmMain::menuSyncMessageCommandsClick()
{
    // This option asks in both directions, so the new state is kept to choose the question and to
    // undo the click.
    const bool turningOn = menuSyncMessageCommands->isChecked();
    const QString question =
        turningOn
            ? QStringLiteral(
                  "Information:\n\r\n\rYou are turning ON propagation of Custom Message bindings. This will "
                  "allow the Tessavox to synchronize your Custom Message Key Bindings across all voice "
                  "packs!\n\r\n\rAny Custom Message bindings made while this option is ON, WILL BE MADE in "
                  "ALL other voice packs!\n\r\n\rDo you want to continue?")
            : QStringLiteral(
                  "Information:\n\r\n\rYou are turning OFF propagation of Custom Message bindings. This "
                  "will stop the Tessavox from synchronizing your Custom Message Key Bindings across all "
                  "voice packs!\n\r\n\rAny Custom Message bindings made while this option is OFF, will NOT "
                  "be made in the other voice packs!\n\r\n\rDo you want to continue?");
    if (!m_dialogs.confirm(question, Dialogs::MessageKind::Information)) {
        // Restores the state before the click: with turningOn true the entry is unchecked again,
        // and the stored setting is left alone.
        menuSyncMessageCommands->setChecked(!turningOn);
        return;
    }
    m_settings->writeBool(settings::SyncCustomMessageCommands, turningOn);
}
