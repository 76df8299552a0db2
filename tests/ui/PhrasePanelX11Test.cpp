// A phrase bound the way a player binds it: the real window on a real X
// display with a window manager, its key button clicked, and a key pressed
// through the X server into the real capture dialog. Run by run-on-xvfb.sh.

#include "FakeProtection.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "X11Support.h"
#include "config/IniFile.h"
#include "platform/ProgramLauncher.h"
#include "ui/PhrasePanelClass.h"
#include "ui/QtDialogs.h"
#include "ui/TfrmKeypressCapture.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The XKB key code of F7; xdotool is given codes so it adds no other keys.
const QString kF7 = QStringLiteral("73");

// The real key capture; every other dialog follows the test's script.
class RealKeyCapture final : public Dialogs
{
public:
    explicit RealKeyCapture(ScriptedDialogs& script) : m_script(script) {}

    void showMessage(MessageKind kind, const QString& text) override { m_script.showMessage(kind, text); }
    using Dialogs::confirm;
    bool confirm(const QString& text, MessageKind kind) override { return m_script.confirm(text, kind); }
    std::optional<QString> openFile(const FileRequest& request) override
    {
        return m_script.openFile(request);
    }
    std::optional<QString> saveFile(const FileRequest& request) override
    {
        return m_script.saveFile(request);
    }
    std::optional<QString> inputText(const InputRequest& request) override
    {
        return m_script.inputText(request);
    }
    std::optional<QString> inputPassword(const QString& caption, const QString& label,
                                         const QString& preset) override
    {
        return m_script.inputPassword(caption, label, preset);
    }
    void showWelcome(const QString& foundFile) override { m_script.showWelcome(foundFile); }
    void showAbout(const std::function<bool(QObject* icon)>& programIconAction) override
    {
        m_script.showAbout(programIconAction);
    }
    using Dialogs::captureKey;
    std::optional<QString> captureKey(const QString& bindingName) override
    {
        m_real.setParentWindow(parentWindow());
        return m_real.captureKey(bindingName);
    }

private:
    ScriptedDialogs& m_script;
    QtDialogs m_real;
};

class NoLauncher final : public platform::ProgramLauncher
{
public:
    Outcome StartProgram(const std::string&, const std::string&, const std::string&, bool) override
    {
        return {Result::Failed, {}};
    }
};

} // namespace

TEST(PhrasePanelX11Test, ARealKeyPressBindsTheClickedPhrase)
{
    TempDir programDir, gameDir;
    writeBytes(gameDir.file("User.ini"), readBytes(sampleUserIniPath()));
    writeBytes(gameDir.file("backup-User.ini"), "");
    {
        IniFile settings(programDir.file("tessavox.INI"));
        const std::string folder = gameDir.path().substr(0, gameDir.path().size() - 1);
        settings.WriteString("Tessavox", "UTSystemDir", folder);
        settings.WriteString("Tessavox", "UserIniFilePath", folder);
        settings.WriteString("Tessavox", "UserIniFileName", "User.ini");
    }
    ScriptedDialogs script;
    RealKeyCapture dialogs(script);
    FakeProtection protection;
    NoLauncher launcher;
    auto window = std::make_unique<TfrmMain>(dialogs, protection, launcher, programDir.file("tessavox"));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    TPhrasePanel* roger = nullptr;
    for (TBinderPanel* panel : window->AcknowledgePanels) {
        auto* phrase = qobject_cast<TPhrasePanel*>(panel);
        if (phrase && phrase->GetPhraseText() == "Roger that")
            roger = phrase;
    }
    ASSERT_NE(roger, nullptr);

    // Once the capture dialog is up and has the keyboard, F7 is pressed on
    // the keyboard; the click below returns when the dialog has closed.
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        QWidget* capture = nullptr;
        const bool up = QTest::qWaitFor(
            [&] {
                capture = qobject_cast<TfrmKeypressCapture*>(QApplication::activeModalWidget());
                return capture && capture->isActiveWindow();
            },
            kX11WaitMs);
        pressed = up && waitForKeyboard(*capture) && xdotool({QStringLiteral("key"), kF7});
        if (!pressed && capture)
            capture->close();
    });
    QTest::mouseClick(roger->btnKeypress, Qt::LeftButton);

    EXPECT_TRUE(pressed) << "the capture dialog never had the keyboard";
    EXPECT_EQ(roger->btnKeypress->text(), "F7");
    EXPECT_EQ(IniFile(programDir.file("tempUser.ini")).ReadString("Engine.Input", "F7", ""),
              "speech 0 1 0   ;Roger that");
    EXPECT_EQ(IniFile(programDir.file("BotPack.VoiceMaleOne.MAP")).ReadString("Engine.Input", "F7", ""),
              "speech 0 1 0   ;Roger that");
    window->SetModified(false);
    window.reset();
    EXPECT_TRUE(script.done()) << script.pending();
}

int main(int argc, char** argv)
{
    return runX11Tests(argc, argv);
}
