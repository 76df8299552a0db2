// The Keyboard page: every key of the keyboard and mouse with what the
// working copy binds to it, and the way to clear Tessavox's own bindings
// from there.

#include "config/AdminLoginBindings.h"
#include "config/BindingFiles.h"
#include "config/HiddenPasswords.h"
#include "config/IniSyntax.h"
#include "config/KeyboardPicture.h"
#include "config/Text.h"
#include "ui/KeyboardPage.h"
#include "ui/Latin1.h"
#include "ui/MessagePanel.h"
#include "ui/PhrasePanelClass.h"
#include "ui/TfrmMain.h"

#include <QAction>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

void TfrmMain::addKeyboardPage()
{
    // Only the tab exists until the page is first shown.
    tsKeyboard = new QWidget;
    tsKeyboard->setObjectName(QStringLiteral("tsKeyboard"));
    m_mainPages->addPage(tsKeyboard, QStringLiteral("Keyboard"));
    // With this page the tabs overflow a window of the design's width. The
    // tab bar's scroll arrows take no Tab stop of their own: Ctrl+Tab and
    // the arrow keys on the bar reach every page.
    for (QToolButton* arrow : pcMain->tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
}

void TfrmMain::restoreKeyboardPage()
{
    menuShowKeyboardPage->setChecked(m_settings->readBool(settings::ShowKeyboardPage));
    setPageVisible(tsKeyboard, menuShowKeyboardPage->isChecked());
}

void TfrmMain::menuShowKeyboardPageClick()
{
    // The entry has checked or unchecked itself already.
    const bool shown = menuShowKeyboardPage->isChecked();
    m_settings->writeBool(settings::ShowKeyboardPage, shown);
    QWidget* active = activePage();
    setPageVisible(tsKeyboard, shown);
    if (shown)
        setActivePage(tsKeyboard);
    else if (active != tsKeyboard)
        setActivePage(active);
}

void TfrmMain::ensureKeyboardPageBuilt()
{
    if (keyboardView)
        return;
    auto* layout = new QVBoxLayout(tsKeyboard);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tsKeyboard);
    scroll->setObjectName(QStringLiteral("sbKeyboard"));
    scroll->setWidgetResizable(true);
    // The drawing takes the page's width; only its notes may need scrolling down.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    keyboardView = new KeyboardPage;
    keyboardView->setActivation(
        [this](const PictureKey& key) { guarded([this, &key] { keyboardKeyActivated(key); }); });
    scroll->setWidget(keyboardView);
    layout->addWidget(scroll);
    tsKeyboard->setFocusProxy(keyboardView);
}

void TfrmMain::keyboardPageChanged()
{
    m_keyboardStale = true;
    if (keyboardView && activePage() == tsKeyboard)
        RefreshKeyboardPage();
}

void TfrmMain::RefreshKeyboardPage()
{
    ensureKeyboardPageBuilt();
    if (!m_keyboardStale)
        return;
    m_keyboardStale = false;
    if (!m_workingCopy.isLoaded()) {
        keyboardView->setPicture(BuildKeyboardPicture({}, {}, reservedKeys()));
        return;
    }
    // Writes through the INI view reach the line list only when it is read again.
    ReloadLines();
    keyboardView->setPicture(BuildKeyboardPicture(m_workingCopy.lines(), {}, reservedKeys()));
}

namespace {

TBinderPanel* panelBoundTo(const QList<TBinderPanel*>& panels, const std::string& key)
{
    for (TBinderPanel* panel : panels) {
        if (!panel->BoundKey.empty() && text::equalsIgnoreCase(panel->BoundKey, key))
            return panel;
    }
    return nullptr;
}

} // namespace

void TfrmMain::keyboardKeyActivated(const PictureKey& key)
{
    const std::string& name = key.boundName;
    TBinderPanel* panel = nullptr;
    switch (key.use == KeyUse::Bound ? key.kind : BindingKind::None) {
    case BindingKind::Speech:
        for (int group = 0; group < 5 && !panel; ++group) {
            ensureSpeechPageBuilt(group);
            panel = panelBoundTo(*speechPanels(group), name);
        }
        break;
    case BindingKind::Message:
        // The panel's own clear flow, also while its page was never shown.
        ensureMessagePanelsBuilt();
        panel = panelBoundTo(MessagePanels, name);
        break;
    case BindingKind::Summon:
        for (QList<TBinderPanel*>* list : summonPanelLists()) {
            if (!panel)
                panel = panelBoundTo(*list, name);
        }
        break;
    case BindingKind::AdminLogin:
        if (m_workingCopy.isLoaded() && m_voiceMapIni)
            return clearAdminLogin(name);
        break;
    case BindingKind::None:
    case BindingKind::Game:
        break;
    }
    if (panel)
        return panel->onBtnClearMapping();
    // A key of the game's, or a binding no page of this voice pack shows.
    m_dialogs.showMessage(Dialogs::MessageKind::Information, KeyboardPage::bindingText(key));
}

void TfrmMain::clearAdminLogin(const std::string& key)
{
    IniFile& workingCopy = *m_workingCopy.iniFile();
    const std::string value = workingCopy.ReadString(kInputSectionName, key, "");
    // The question of every panel's clear button.
    if (!m_dialogs.confirm(q("This will clear the current binding!!!\n\r\n\rRemoving \"" + key + "=" +
                             HideAdminLoginPasswords(value) + "\"" + "\n\r\n\r" +
                             "Are you sure you want to do this?")))
        return;
    BindingFiles(workingCopy, *m_voiceMapIni).RemoveMapping("", AdminLoginCommand(""));
    SetModified(true);
    RefreshAfterKeyCleared();
    RefreshAdminLoginCaption();
}
