// The main window's text pages: View INI File with the bindings extract,
// Read Me and FAQs, and the about box.

#include "config/FileIo.h"
#include "config/StringList.h"
#include "config/Text.h"
#include "config/unitGlobals.h"
#include "ui/Latin1.h"
#include "ui/TfrmMain.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

constexpr const char* kCrLf = "\r\n";

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + kCrLf;
    return text;
}

// The page shows lines; the texts it is built from end them with CR LF.
QString pageText(const std::string& text)
{
    QString shown = q(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

// An admin login line shown up to its command word: the password after it
// never reaches the screen.
std::string withoutPassword(const std::string& line, size_t commandWordAt)
{
    return line.substr(0, commandWordAt + std::string_view("ADMINLOGIN").size());
}

} // namespace

void TfrmMain::loadHelpPage(const char* fileName, QPlainTextEdit* memo)
{
    std::vector<std::string> found;
    FindFilesRecursive(found, m_programDirectory, fileName);
    const std::string path = m_programDirectory + fileName;
    if (found.empty()) {
        // Creates the file with the page's present text, empty at start-up.
        StringList lines;
        if (!memo->toPlainText().isEmpty()) {
            for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
                lines.append(latin1(line));
        }
        lines.SaveToFile(path);
    } else if (fileio::fileExists(path)) {
        StringList lines;
        lines.LoadFromFile(path);
        memo->clear();
        memo->setPlainText(pageText(lines.text()));
    }
}

void TfrmMain::LoadReadMe()
{
    loadHelpPage("readme.txt", memoReadme);
}

void TfrmMain::LoadFaqs()
{
    loadHelpPage("FAQS.txt", memoFAQs);
}

void TfrmMain::menuShowReadMeClick()
{
    const bool shown = menuShowReadMe->isChecked();
    pcMain->setTabVisible(pcMain->indexOf(tsReadme), shown);
    if (shown)
        setActivePage(tsReadme);
}

void TfrmMain::menuShowFAQsClick()
{
    const bool shown = menuShowFAQs->isChecked();
    pcMain->setTabVisible(pcMain->indexOf(tsFAQs), shown);
    if (shown)
        setActivePage(tsFAQs);
}

void TfrmMain::menuAboutClick()
{
    m_dialogs.showAbout(*this);
}

// ---------------------------------------------------------------------------
// View INI File

void TfrmMain::menuShowUserINIPageClick()
{
    const bool shown = menuShowUserINIPage->isChecked();
    menuOnlyShowKeyMappings->setEnabled(shown);
    menuShowEntireINIFile->setEnabled(shown);
    m_settings->writeBool(settings::ShowIniViewingPage, shown);
    QWidget* active = activePage();
    pcMain->setTabVisible(pcMain->indexOf(tsViewINIFile), shown);
    if (active != tsViewINIFile)
        setActivePage(active);
}

void TfrmMain::menuOnlyShowKeyMappingsClick()
{
    // The action has toggled itself; the other entry shows the opposite.
    menuShowEntireINIFile->setChecked(!menuOnlyShowKeyMappings->isChecked());
    m_settings->writeBool(settings::ShowSpeechBindingsOnly, menuOnlyShowKeyMappings->isChecked());
    m_settings->writeBool(settings::ShowEntireINIFile, menuShowEntireINIFile->isChecked());
    RefreshIniPage();
}

void TfrmMain::menuShowEntireINIFileClick()
{
    menuOnlyShowKeyMappings->setChecked(!menuShowEntireINIFile->isChecked());
    m_settings->writeBool(settings::ShowEntireINIFile, menuShowEntireINIFile->isChecked());
    m_settings->writeBool(settings::ShowSpeechBindingsOnly, menuOnlyShowKeyMappings->isChecked());
    RefreshIniPage();
}

void TfrmMain::tsViewINIFileShow()
{
    if (m_shown)
        RefreshIniPage();
}

void TfrmMain::RefreshIniPage()
{
    memoUserINI->clear();
    if (!m_workingCopy.isLoaded())
        return;
    std::string text;
    if (menuOnlyShowKeyMappings->isChecked()) {
        text = PlayerSectionText() + SpeechBindingsText() + MessageBindingsText() + SummonBindingsText() +
               AdminLoginText();
    } else {
        for (const std::string& line : m_workingCopy.lines()) {
            if (IsBindingOfKind(line, MappingKind::AdminLogin)) {
                const size_t mapping = line.find('=') + 1;
                text +=
                    withoutPassword(line, mapping + text::upperCase(line.substr(mapping)).find("ADMINLOGIN"));
            } else {
                text += line;
            }
            text += kCrLf;
        }
    }
    memoUserINI->setPlainText(pageText(text));
}

std::string TfrmMain::PlayerSectionText()
{
    StringList entries;
    if (m_workingCopy.isLoaded())
        m_workingCopy.iniFile()->ReadSectionValues("DefaultPlayer", entries);
    std::vector<std::string> lines{"[DefaultPlayer]"};
    lines.insert(lines.end(), entries.begin(), entries.end());
    lines.emplace_back();
    lines.emplace_back();
    return joinLines(lines);
}

// The [Engine.Input] entries holding word, after the first line given.
static std::vector<std::string> inputEntriesHolding(WorkingCopy& copy, const std::string& firstLine,
                                                    std::string_view word)
{
    std::vector<std::string> lines{firstLine};
    if (!copy.isLoaded())
        return lines;
    StringList entries;
    copy.iniFile()->ReadSectionValues("Engine.Input", entries);
    for (const std::string& entry : entries) {
        if (!entry.empty() && entry.front() != ';' && text::upperCase(entry).find(word) != std::string::npos)
            lines.push_back(entry);
    }
    return lines;
}

std::string TfrmMain::SpeechBindingsText()
{
    return joinLines(inputEntriesHolding(m_workingCopy, "[Engine.Input]", "SPEECH"));
}

std::string TfrmMain::MessageBindingsText()
{
    return joinLines(inputEntriesHolding(m_workingCopy, " ", "SAY "));
}

std::string TfrmMain::SummonBindingsText()
{
    return joinLines(inputEntriesHolding(m_workingCopy, " ", "SUMMON"));
}

std::string TfrmMain::AdminLoginText()
{
    std::vector<std::string> lines = inputEntriesHolding(m_workingCopy, " ", "ADMINLOGIN ");
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string& entry = lines[i];
        const std::string key = entry.substr(0, entry.find('='));
        entry = withoutPassword(entry, text::upperCase(entry).find("ADMINLOGIN "));
        menuAdminLoginWizard->setText(QStringLiteral("Admin Login (") + q(key) + QStringLiteral(")"));
    }
    return joinLines(lines);
}
