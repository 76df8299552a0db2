#pragma once

#include "FakeProtection.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "config/IniFile.h"
#include "platform/DataProtection.h"
#include "platform/ProgramLauncher.h"
#include "ui/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

// Records each start of the game and answers as told.
class RecordingLauncher : public platform::ProgramLauncher
{
public:
    struct Start
    {
        std::string programFile, serverAddress, directory;
        bool maximized;
    };
    Outcome StartProgram(const std::string& programFile, const std::string& serverAddress,
                         const std::string& directory, bool maximized) override
    {
        starts.push_back({programFile, serverAddress, directory, maximized});
        return {result, searched};
    }
    std::vector<Start> starts;
    Result result = Result::Started;
    std::vector<std::string> searched;
};

// A caption without the "&" that marks its access key; "&&", one shown "&",
// stays as the captions are written.
QString withoutAccessKey(const QString& caption);

// A program folder and a game folder of their own for each test, the real
// window on the offscreen platform, and a script for every dialog.
class MainWindowTest : public ::testing::Test
{
protected:
    static const QString kBackupMessage;

    void TearDown() override
    {
        window.reset();
        EXPECT_TRUE(dialogs.done()) << "dialogs not shown: " << dialogs.pending();
        QApplication::processEvents();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window leaked";
    }

    std::string executable() const { return programDir.file("tessavox"); }
    std::string settingsPath() const { return programDir.file("tessavox.INI"); }
    std::string workingCopyPath() const { return programDir.file("tempUser.ini"); }
    std::string userIni() const { return gameDir.file("User.ini"); }

    // Copies the sample User.ini into the game folder under that name.
    std::string installSampleUserIni(const std::string& name = "User.ini") const;
    // Settings of a later run that loads the file at path.
    void rememberUserIni(const std::string& path) const;
    IniFile settingsFile() const { return IniFile(settingsPath()); }

    // Creates the window (start-up runs) and shows it (the show step runs).
    TfrmMain& start();
    // A later run on the sample User.ini, with its backup message answered.
    TfrmMain& startWithSample();

    // Opens menu from the menu bar and clicks entry, as a player does with
    // the mouse; false when the entry could not be chosen (a disabled menu
    // or entry, or a menu that did not open).
    bool chooseFromMenu(QMenu* menu, QAction* entry);
    // Opens a drop-down and clicks one of its entries, as a player does.
    static void chooseFromList(QComboBox* box, int index);
    // Picks the voice pack of that voice in the Voice Pack drop-down.
    void switchTo(const std::string& voice);
    // Makes page the current one by a click on its tab, as a player does,
    // and lets a page built just now show its panels.
    void clickTab(QWidget* page);

    template <typename T> T* find(const char* name) const
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TempDir programDir;
    TempDir gameDir;
    FakeProtection protection;
    RecordingLauncher launcher;
    ScriptedDialogs dialogs;
    // What the window's check for a running game answers.
    bool gameRunning = false;
    std::unique_ptr<TfrmMain> window;
};
