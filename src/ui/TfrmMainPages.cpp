// The main window's text pages: View INI File with the bindings extract,
// Read Me and FAQs, and the about box.

#include "config/HelpFiles.h"
#include "config/IniExtract.h"
#include "config/Text.h"
#include "ui/DesignFont.h"
#include "ui/Latin1.h"
#include "ui/TfrmMain.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iterator>

namespace {

// The page shows lines; the texts it is built from end them with CR LF.
QString pageText(const std::string& text)
{
    QString shown = q(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // One line end is removed, so that the text's closing CR LF does not show as an empty last
    // line: "a\r\nb\r\n" becomes "a\nb". Further blank lines at the end stay.
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

} // namespace

QPlainTextEdit* TfrmMain::ensureTextPageBuilt(QWidget* page)
{
    QPlainTextEdit** const memos[] = {&memoUserINI, &memoReadme, &memoFAQs};
    QWidget* const pages[] = {tsViewINIFile, tsReadme, tsFAQs};
    const char* const names[] = {"memoUserINI", "memoReadme", "memoFAQs"};
    for (size_t i = 0; i < std::size(pages); ++i) {
        if (page != pages[i])
            continue;
        QPlainTextEdit*& memo = *memos[i];
        if (memo)
            return memo;
        memo = new QPlainTextEdit(page);
        memo->setObjectName(QLatin1String(names[i]));
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        page->layout()->addWidget(memo);
        if (page == tsViewINIFile) {
            memo->setTabChangesFocus(false);
        } else {
            memo->setFont(designFont(memo->font(), 16));
            memo->setPlainText(page == tsReadme ? m_readmeText : m_faqsText);
        }
        return memo;
    }
    return nullptr;
}

void TfrmMain::loadHelpPage(const char* fileName, QString& shown, QWidget* page)
{
    // The shipped texts are built into the program too, for a program copied
    // somewhere on its own.
    QFile builtIn(QStringLiteral(":/help/") + QLatin1String(fileName));
    std::string builtInText;
    if (builtIn.open(QIODevice::ReadOnly))
        builtInText = builtIn.readAll().toStdString();
    const std::optional<std::string> text =
        helpfiles::ReadHelpFile(m_shippedTextFolder, m_programDirectory, fileName, builtInText);
    if (!text)
        return;
    shown = pageText(*text);
    if (QPlainTextEdit* memo = page == tsReadme ? memoReadme : memoFAQs) {
        memo->clear();
        memo->setPlainText(shown);
    }
}

void TfrmMain::LoadReadMe()
{
    loadHelpPage("readme.txt", m_readmeText, tsReadme);
}

void TfrmMain::LoadFaqs()
{
    loadHelpPage("FAQS.txt", m_faqsText, tsFAQs);
}

void TfrmMain::menuShowReadMeClick()
{
    // The check mark already holds the new state here. Showing the page also brings it to the
    // front; unlike the INI page's switch, this one is not written to the settings.
    const bool shown = menuShowReadMe->isChecked();
    setPageVisible(tsReadme, shown);
    if (shown)
        setActivePage(tsReadme);
}

void TfrmMain::menuShowFAQsClick()
{
    const bool shown = menuShowFAQs->isChecked();
    setPageVisible(tsFAQs, shown);
    if (shown)
        setActivePage(tsFAQs);
}

void TfrmMain::menuAboutClick()
{
    // The dialog calls back with the icon that was double-clicked and gets told whether the unlock
    // went through.
    m_dialogs.showAbout([this](QObject* icon) { return programIconDoubleClicked(icon); });
}

// The icon is passed on as the trigger, which makes UnlockSummonPage load and open the page as
// well as reveal it.
bool TfrmMain::programIconDoubleClicked(QObject* icon)
{
    bool unlocked = false;
    guarded([&] {
        UnlockSummonPage(icon);
        m_dialogs.showMessage(Dialogs::MessageKind::Information,
                              QStringLiteral("Easter Egg Found!\n\r\n\rYou now have access to the SUMMON "
                                             "Binding Page.\n\r\n\rView the \"Easter.Egg\" text file for "
                                             "more information."));
        // Set as the last step inside guarded, so true is returned only when both the unlock and
        // the message were completed.
        unlocked = true;
    });
    return unlocked;
}

// ---------------------------------------------------------------------------
// View INI File

void TfrmMain::menuShowUserINIPageClick()
{
    const bool shown = menuShowUserINIPage->isChecked();
    // The two view choices matter only for this page, so they can be picked only while it is
    // shown.
    menuOnlyShowKeyMappings->setEnabled(shown);
    menuShowEntireINIFile->setEnabled(shown);
    m_settings->writeBool(settings::ShowIniViewingPage, shown);
    // Read before the page is hidden, because removing a tab can change which one is current. The
    // player then stays on the page they were on, unless it was the one just hidden.
    QWidget* active = activePage();
    setPageVisible(tsViewINIFile, shown);
    if (shown)
        setActivePage(tsViewINIFile);
    else if (active != tsViewINIFile)
        setActivePage(active);
}

void TfrmMain::menuOnlyShowKeyMappingsClick()
{
    // The action has toggled itself; the other entry shows the opposite.
    menuShowEntireINIFile->setChecked(!menuOnlyShowKeyMappings->isChecked());
    // Both settings are written on either click, so the stored pair stays opposite just as the two
    // menu entries do.
    m_settings->writeBool(settings::ShowSpeechBindingsOnly, menuOnlyShowKeyMappings->isChecked());
    m_settings->writeBool(settings::ShowEntireINIFile, menuShowEntireINIFile->isChecked());
    RefreshIniPage();
}

void TfrmMain::menuShowEntireINIFileClick()
{
    // The mirror of the handler above: checking this entry unchecks the other, and unchecking it
    // checks the other.
    menuOnlyShowKeyMappings->setChecked(!menuShowEntireINIFile->isChecked());
    m_settings->writeBool(settings::ShowEntireINIFile, menuShowEntireINIFile->isChecked());
    m_settings->writeBool(settings::ShowSpeechBindingsOnly, menuOnlyShowKeyMappings->isChecked());
    RefreshIniPage();
}

void TfrmMain::tsViewINIFileShow()
{
    // Nothing is built for a show event that comes while m_shown is still false.
    if (m_shown)
        RefreshIniPage();
}

void TfrmMain::RefreshIniPage()
{
    ensureTextPageBuilt(tsViewINIFile);
    memoUserINI->clear();
    if (!m_workingCopy.isLoaded())
        return;
    // The page shows the working copy as it is on disk, also after writes
    // that did not reload the line list.
    ReloadLines();
    std::string text;
    if (menuOnlyShowKeyMappings->isChecked()) {
        text = PlayerSectionText() + SpeechBindingsText() + MessageBindingsText() + SummonBindingsText() +
               AdminLoginText();
    } else {
        text = iniextract::WholeFileText(m_workingCopy.lines());
    }
    memoUserINI->setPlainText(pageText(text));
}

std::string TfrmMain::PlayerSectionText()
{
    // With nothing loaded the caller still gets the section header, followed by two empty lines.
    if (!m_workingCopy.isLoaded())
        return iniextract::JoinLines({"[DefaultPlayer]", "", ""});
    return iniextract::PlayerSectionText(*m_workingCopy.iniFile());
}

std::string TfrmMain::SpeechBindingsText()
{
    if (!m_workingCopy.isLoaded())
        return iniextract::JoinLines({"[Engine.Input]"});
    return iniextract::SpeechBindingsText(*m_workingCopy.iniFile());
}

std::string TfrmMain::MessageBindingsText()
{
    if (!m_workingCopy.isLoaded())
        return iniextract::JoinLines({" "});
    return iniextract::MessageBindingsText(*m_workingCopy.iniFile());
}

std::string TfrmMain::SummonBindingsText()
{
    if (!m_workingCopy.isLoaded())
        return iniextract::JoinLines({" "});
    return iniextract::SummonBindingsText(*m_workingCopy.iniFile());
}

// Besides returning text, this updates the admin login caption, so building the extract has a
// visible side effect. The whole-file view does not come through here.
std::string TfrmMain::AdminLoginText()
{
    const std::vector<std::string> lines = m_workingCopy.isLoaded()
                                               ? iniextract::AdminLoginLines(*m_workingCopy.iniFile())
                                               : std::vector<std::string>{" "};
    // Starts at 1 because the first line is not treated as an entry. For "F7=..." the caption gets
    // "F7"; a line without '=' is passed whole. With several entries the last one sets the final
    // caption, and with nothing loaded the loop does not run.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& entry = lines[i];
        const std::string key = entry.substr(0, entry.find('='));
        setAdminLoginCaption(q(key));
    }
    return iniextract::JoinLines(lines);
}
