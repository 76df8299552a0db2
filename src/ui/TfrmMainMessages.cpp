// The main window's Custom Messages page: message panels built from the
// voice map, kept in step with the working copy, and added by the player.

#include "config/BindingFiles.h"
#include "config/MessageBindings.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/VoiceMapFiles.h"
#include "config/unitGlobals.h"
#include "ui/Latin1.h"
#include "ui/MessagePanel.h"
#include "ui/TfrmMain.h"

#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

TMessagePanel* TfrmMain::newMessagePanel(const std::string& message, const std::string& key, bool teamOnly)
{
    auto* panel = new TMessagePanel(*this, *m_workingCopy.iniFile(), *m_voiceMapIni, sbMessages->widget(),
                                    ++m_messageCounter, &MessagePanels);
    MessagePanels.append(panel);
    auto* layout = static_cast<QVBoxLayout*>(sbMessages->widget()->layout());
    layout->insertWidget(layout->count() - 1, panel);
    // With no key yet the team box writes nothing.
    panel->SetTeamOnly(teamOnly);
    panel->SetMessageText(message);
    panel->SetMapping("");
    panel->SetKey(key);
    return panel;
}

TMessagePanel* TfrmMain::AddMessagePanel(const std::string& message, const std::string& key, bool teamOnly)
{
    // A panel added goes after the ones the page has to show.
    ensureMessagePanelsBuilt();
    TMessagePanel* panel = newMessagePanel(message, key, teamOnly);
    orderPanelFocus(btnAddNewUTMessage, sbMessages->widget());
    panel->focusMessage();
    return panel;
}

void TfrmMain::ensureMessagePanelsBuilt()
{
    if (m_messagePanelsBuilt)
        return;
    m_messagePanelsBuilt = true;
    const std::vector<MessageShown> shown = std::exchange(m_messagesShown, {});
    for (const MessageShown& message : shown)
        newMessagePanel(message.message, message.key, message.teamOnly);
    // Once for the whole page: each panel's controls join in the order made.
    if (!shown.empty())
        orderPanelFocus(btnAddNewUTMessage, sbMessages->widget());
}

void TfrmMain::btnAddNewUTMessageClick()
{
    if (!m_workingCopy.isLoaded() || !m_voiceMapIni)
        return;
    ensureMessagePanelsBuilt();
    auto* last = MessagePanels.isEmpty() ? nullptr : static_cast<TMessagePanel*>(MessagePanels.last());
    if (last && last->BoundKey.empty() && last->GetMessageText().empty()) {
        m_dialogs.showMessage(Dialogs::MessageKind::Information,
                              QStringLiteral("Please use the empty custom message panel first."));
        return;
    }
    AddMessagePanel("", "", false);
}

void TfrmMain::LoadMessagePanels()
{
    for (qsizetype i = MessagePanels.size(); i-- > 0;)
        static_cast<TMessagePanel*>(MessagePanels[i])->ResetPanel();
    for (MessageShown& message : m_messagesShown)
        message = {};
    // The voice map's messages replace the working copy's in one rewrite.
    TakeBindingsFromVoiceMap(
        m_workingCopy, m_programDirectory + m_voiceMapName, kMessageKindText,
        [this](const StringList& lines, BindingValues& values) {
            ForEachMessageBinding(lines, [&](const MessageBinding& binding) {
                if (!binding.compound.empty()) {
                    values.emplace_back(binding.key, binding.compound);
                    return;
                }
                // Kept for the page to build when it is first shown: a
                // switch or start-up builds nothing for a page that does
                // not show.
                if (m_messagePanelsBuilt)
                    AddMessagePanel(binding.message, binding.key, binding.teamOnly);
                else
                    m_messagesShown.push_back({binding.message, binding.key, binding.teamOnly});
                values.emplace_back(binding.key, (binding.teamOnly ? "TeamSay " : "Say ") + binding.message);
            });
            // Team messages go too, last before the rewrite, as the map's
            // TeamSay lines come back with it.
            if (!m_workingCopy.isLoading())
                m_workingCopy.RemoveBindingsOfKind(kTeamMessageKindText);
        });
    // No change of tab shows the page when it is already the one shown.
    if (activePage() == tsUTMessage)
        ensureMessagePanelsBuilt();
}

void TfrmMain::RefreshMessagePanels()
{
    ReloadLines();
    for (qsizetype i = MessagePanels.size(); i-- > 0;)
        MessagePanels[i]->SetKey("");
    for (MessageShown& message : m_messagesShown)
        message.key.clear();
    ForEachMessageBinding(m_workingCopy.lines(), [this](const MessageBinding& binding) {
        if (binding.compound.empty())
            AssignMessageBinding(binding.key, binding.message, binding.teamOnly);
    });
}

void TfrmMain::AssignMessageBinding(const std::string& key, const std::string& message, bool teamOnly)
{
    if (!m_messagePanelsBuilt) {
        // As below, on the messages of panels still to be built.
        for (MessageShown& shown : m_messagesShown) {
            const std::string text = text::trim(shown.message);
            if ((text::equalsIgnoreCase(text, message) && shown.key.empty()) || text.empty()) {
                shown.key = key;
                shown.message = message;
                if (shown.teamOnly != teamOnly) {
                    shown.teamOnly = teamOnly;
                    // A panel's team box writes its binding when it changes.
                    if (!key.empty())
                        WriteMessageBinding(*this, BindingFiles(*m_workingCopy.iniFile(), *m_voiceMapIni),
                                            key, q(message),
                                            (teamOnly ? "TeamSay " : "Say ") + text::trim(message));
                }
                return;
            }
        }
        return;
    }
    for (TBinderPanel* candidate : MessagePanels) {
        auto* panel = static_cast<TMessagePanel*>(candidate);
        const std::string text = panel->GetMessageText();
        if ((text::equalsIgnoreCase(text, message) && panel->BoundKey.empty()) || text.empty()) {
            panel->SetKey(key);
            panel->SetMessageText(message);
            panel->SetTeamOnly(teamOnly);
            return;
        }
    }
}

void TfrmMain::menuShowCustomMessagesPageClick()
{
    // The entry has checked or unchecked itself already.
    const bool shown = menuShowCustomMessagesPage->isChecked();
    m_settings->writeBool(settings::ShowCustomMessagePage, shown);
    setPageVisible(tsUTMessage, shown);
    if (shown)
        setActivePage(tsUTMessage);
    ReloadLines();
}
