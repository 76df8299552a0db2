// A phrase panel on a host of its own, without the main window: what the
// panel does to both files and what it asks of its host.

#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "config/IniFile.h"
#include "ui/PanelHost.h"
#include "ui/PhrasePanelClass.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Records what the panel asks of its window and answers as told.
class FakeHost final : public PanelHost
{
public:
    // Runs the action at once and keeps the text of a std::exception it throws, so a test can tell
    // a refused bind from one that went through. Anything else thrown passes on to the test.
    void guarded(const std::function<void()>& action) override
    {
        try {
            action();
        } catch (const std::exception& e) {
            errors.emplace_back(e.what());
        }
    }
    Dialogs& dialogs() override { return script; }
    // The question and its details are recorded before the answer set in takeKeysInUse is given,
    // so refused questions count too.
    bool confirmKeyInUse(const std::string& key, const std::string& previousUse) override
    {
        asked.emplace_back(key, previousUse);
        return takeKeysInUse;
    }
    void SetModified(bool value) override { modified = value; }
    bool isLoading() const override { return false; }
    void PropagateCTFBinding(const std::string& key, const std::string& mapping) override
    {
        propagated.emplace_back(key, mapping);
    }
    void PropagateMessageBinding(const std::string&, const std::string&) override {}
    void PropagateMessageRemoval(const std::string&, const std::string&) override {}
    void RefreshAfterKeyTaken() override { ++refreshesAfterTaking; }
    void RefreshAfterKeyCleared() override { ++refreshesAfterClearing; }

    ScriptedDialogs script;
    bool takeKeysInUse = true;
    bool modified = false;
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> asked;
    std::vector<std::pair<std::string, std::string>> propagated;
    int refreshesAfterTaking = 0;
    int refreshesAfterClearing = 0;
};

class PanelAloneTest : public ::testing::Test
{
protected:
    // Leaves F1 taken in the working copy alone and F7 free in both files, so the tests can choose
    // either case by the key they press.
    PanelAloneTest()
    {
        writeBytes(dir.file("tempUser.ini"), "[Engine.Input]\r\nF1=Jump\r\n");
        writeBytes(dir.file("voice.MAP"), "[Engine.Input]\r\n");
        panel.SetPhraseText("Roger that");
        panel.SetMapping("speech 0 1 0");
    }

    void TearDown() override
    {
        // An answer scripted but never asked for fails the test, so a bind that skips the key
        // capture is noticed.
        EXPECT_TRUE(host.script.done()) << host.script.pending();
    }

    // Opens the file anew for each look, so the result does not come from the objects the panel
    // holds. A missing key reads as an empty string.
    std::string value(const char* file, const char* key) const
    {
        return IniFile(dir.file(file)).ReadString("Engine.Input", key, "");
    }

    void pressKey(const char* key)
    {
        // The answer has to be queued before the click, because the capture asks for it while the
        // click is being handled.
        host.script.key(QString::fromLatin1(key));
        QTest::mouseClick(panel.btnKeypress, Qt::LeftButton);
    }

    // Built from top to bottom: the folder before the files named in it, and the host and files
    // before the panel that is given them. They are destroyed the other way round. The file
    // objects already exist when the constructor's body writes the contents.
    TempDir dir;
    IniFile workingCopy{dir.file("tempUser.ini")};
    IniFile voiceMap{dir.file("voice.MAP")};
    FakeHost host;
    TPhrasePanel panel{host, workingCopy, voiceMap, nullptr};
};

TEST_F(PanelAloneTest, ABindReachesBothFilesPropagatesAndMarksTheChange)
{
    // The value expected is the mapping, three spaces, a semicolon and the phrase's text.
    pressKey("F7");
    for (const char* file : {"tempUser.ini", "voice.MAP"})
        EXPECT_EQ(value(file, "F7"), "speech 0 1 0   ;Roger that") << file;
    EXPECT_TRUE(host.modified);
    EXPECT_EQ(host.propagated, (std::vector<std::pair<std::string, std::string>>{
                                   {"F7", "speech 0 1 0   ;Roger that"}}));
    EXPECT_EQ(host.refreshesAfterTaking, 0) << "a free key refreshes nothing";
    EXPECT_TRUE(host.asked.empty());
}

TEST_F(PanelAloneTest, AKeyInUseIsTakenOnlyWhenTheHostSaysSo)
{
    host.takeKeysInUse = false;
    pressKey("F1");
    EXPECT_EQ(value("tempUser.ini", "F1"), "Jump");
    host.takeKeysInUse = true;
    pressKey("F1");
    EXPECT_EQ(value("tempUser.ini", "F1"), "speech 0 1 0   ;Roger that");
    // Both presses ask, but only the second takes the key, so two questions stand against one
    // refresh.
    EXPECT_EQ(host.asked.size(), 2U);
    EXPECT_EQ(host.asked.back(), (std::pair<std::string, std::string>{"F1", "Jump"}));
    EXPECT_EQ(host.refreshesAfterTaking, 1);
}

// A command the file scans could not read back is refused in the host's
// guard before anything is written.
TEST_F(PanelAloneTest, AValueThatDoesNotDecodeIsNeverWritten)
{
    // Two numbers follow the word where the usual mapping has three. The missing one is the empty
    // value quoted in the error.
    panel.Mapping = "speech 3 1";
    pressKey("F7");
    EXPECT_EQ(host.errors, std::vector<std::string>{"Error: Invalid Team Member Indicator Value: \"\""});
    for (const char* file : {"tempUser.ini", "voice.MAP"})
        EXPECT_EQ(value(file, "F7"), "") << file;
    EXPECT_TRUE(host.propagated.empty());
    EXPECT_FALSE(host.modified);
}

} // namespace
