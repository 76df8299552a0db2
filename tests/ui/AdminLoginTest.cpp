/*
 * Runs the Admin Login wizard from the main window's menu and answers its dialogs from a script
 * queued beforehand. A test prepares User.ini and the packs' MAP files, starts the window, queues
 * the answers in the order the wizard asks, and then chooses the menu entry. The outcome is read
 * back from disk (working copy, MAP file, settings) and from the caption of the menu entry, which
 * names the bound key. The list of shown dialogs grows over the runs of one test, so later runs
 * are found at later indexes. The last test leaves the script aside and operates the real password
 * dialog.
 */
#include "MainWindowFixture.h"
#include "ui/PasswordDialog.h"
#include "ui/PhrasePanelClass.h"
#include "ui/QtDialogs.h"
#include "voice/TVoicePackClass.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The line breaks are a line feed followed by a carriage return, the reverse of the \r\n that the
// INI files in these tests use. The dialog texts have to match the program's strings in this too.
const QString kIntro = QStringLiteral(
    "This wizard will bind the UT Admin Login command to a keypress.\n\r\n\rDo you want to continue?");
const QString kLabel = QStringLiteral("Game Server Password:");
// The second entry, which confirms the first.
const QString kAgain = QStringLiteral("Type the password again:");
const QString kKeyPrompt =
    QStringLiteral("You need to provide the keypress you want bound to the Admin Login.");
const QString kBlank = QStringLiteral("The password can not be blank!");

QString boundMessage(const std::string& key)
{
    return qs("The keypress \"" + key + "\" was successfully bound to \"adminlogin\".");
}

QString inUseQuestion(const std::string& key, const std::string& previous)
{
    return qs("The \"" + key + "\" key is currently used for the following:\n\r" + previous +
              "\n\r\n\rDo you still want use the \"" + key + "\" key?");
}

// Counts occurrences of the word over the whole file, in whatever case and under whatever key. A
// login left behind on an old key therefore shows up as a count of 2, which reading the new key
// alone would not reveal.
size_t adminLoginLines(const std::string& path)
{
    const QString text = qs(readBytes(path));
    return static_cast<size_t>(text.count(QStringLiteral("adminlogin"), Qt::CaseInsensitive));
}

// The map of a voice pack is named after the pack's class with ".MAP" added: the pack chosen with
// switchTo("MultiMesh.CowVoice") has its bindings in MultiMesh.CowVoice.MAP.
const std::string kMaleOneMap = "BotPack.VoiceMaleOne.MAP";
const std::string kCowMap = "MultiMesh.CowVoice.MAP";

} // namespace

// The sample User.ini (F7, F8 and B free, F1 shows the scores) with the
// standard voice packs; MaleOne is the player's voice.
class AdminLoginTest : public MainWindowTest
{
protected:
    std::string mapPath(const std::string& name = kMaleOneMap) const { return programDir.file(name); }
    // The file is opened anew for each call, so the value is the one on disk at that moment. A key
    // that is absent and a key with an empty value both come back as "", and the tests take either
    // as unbound.
    static std::string binding(const std::string& path, const std::string& key)
    {
        return IniFile(path).ReadString("Engine.Input", key, "");
    }
    std::string working(const std::string& key) const { return binding(workingCopyPath(), key); }
    QString caption() const { return withoutAccessKey(window->menuAdminLoginWizard->text()); }

    // True means that the menu entry could be chosen, not that a key was bound: runs that end in
    // Cancel or No return true as well. It is false while there is no user configuration file.
    bool runWizard() { return chooseFromMenu(window->menuTools, window->menuAdminLoginWizard); }

    // The whole wizard for a free key: both password entries agree.
    void bindWizard(const QString& typed, const std::string& key)
    {
        // The answers must be queued before the menu entry is chosen, because the wizard goes
        // through its dialogs inside runWizard(). Another order of steps in the wizard needs the
        // same change here.
        dialogs.confirm(kIntro, true)
            .password(kLabel, typed)
            .password(kAgain, typed)
            .message(Dialogs::MessageKind::Information, kKeyPrompt)
            .key(qs(key))
            .message(Dialogs::MessageKind::Information, boundMessage(key));
        EXPECT_TRUE(runWizard());
    }

    // Every password dialog shown, as (caption, preset).
    std::vector<std::pair<QString, QString>> passwordDialogs() const
    {
        std::vector<std::pair<QString, QString>> found;
        for (const ScriptedDialogs::Shown& shown : dialogs.shown()) {
            // For a password dialog, input.prompt holds the window caption and input.text the
            // preset, the text the entry opens with.
            if (shown.type == ScriptedDialogs::Type::Password)
                found.emplace_back(shown.input.prompt, shown.input.text);
        }
        return found;
    }

    // No dialog text, caption or page shows the password.
    void expectNowhereShown(const QString& password) const
    {
        // Looks at the message texts and leaves input.text out on purpose: the preset of a second
        // run does hold the remembered password, and the entry masks it.
        for (const ScriptedDialogs::Shown& shown : dialogs.shown())
            EXPECT_FALSE(shown.text.contains(password)) << "a dialog showed the password";
        EXPECT_FALSE(caption().contains(password));
        EXPECT_FALSE(window->windowTitle().contains(password));
    }
};

TEST_F(AdminLoginTest, BindsTheTrimmedPasswordInBothFilesAndRemembersItProtected)
{
    startWithSample();
    EXPECT_EQ(caption(), "Admin Login (not mapped)");
    EXPECT_FALSE(window->IsModified());

    // The outer blanks are dropped and the inner one is kept: "  s3cret x  " becomes "s3cret x" in
    // both files and in the settings.
    bindWizard(QStringLiteral("  s3cret x  "), "F7");
    EXPECT_EQ(working("F7"), "adminlogin s3cret x");
    EXPECT_EQ(binding(mapPath(), "F7"), "adminlogin s3cret x");
    // The settings do not hold the bare password: the stored value has "P:" in front of it, while
    // the bindings above carry the password as the game needs it.
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "GameServerPW", ""), "P:s3cret x");
    EXPECT_EQ(caption(), "Admin Login (F7)");
    EXPECT_TRUE(window->IsModified());
    // The capture sits in the middle of the script, so it is searched for by type. The assertion
    // after the search must come before capture is dereferenced, since a failed search gives the
    // end iterator.
    const auto capture = std::find_if(dialogs.shown().begin(), dialogs.shown().end(), [](const auto& shown) {
        return shown.type == ScriptedDialogs::Type::KeyCapture;
    });
    ASSERT_NE(capture, dialogs.shown().end());
    EXPECT_EQ(capture->text, "Admin Login") << "the key capture says what the key is for";
    const auto asked = passwordDialogs();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(QStringLiteral("Tessavox - Capture Password"), QString()));
    EXPECT_EQ(asked[1], std::make_pair(QStringLiteral("Tessavox - Capture Password"), QString()))
        << "the confirming entry starts empty";

    // A second run offers the remembered password and moves the login.
    bindWizard(QStringLiteral("s3cret x"), "F8");
    // The first run left entries 0 and 1, so the second run's first entry is number 2 and its
    // confirming entry number 3.
    EXPECT_EQ(passwordDialogs()[2].second, "s3cret x");
    EXPECT_EQ(passwordDialogs()[3].second, "") << "the confirming entry starts empty";
    EXPECT_EQ(working("F7"), "");
    EXPECT_EQ(binding(mapPath(), "F7"), "");
    EXPECT_EQ(working("F8"), "adminlogin s3cret x");
    // One login in the file means that the old binding on F7 was removed and not merely joined by
    // the one on F8.
    EXPECT_EQ(adminLoginLines(workingCopyPath()), 1u);
    EXPECT_EQ(adminLoginLines(mapPath()), 1u);
    EXPECT_EQ(caption(), "Admin Login (F8)");
    EXPECT_EQ(adminLoginLines(mapPath(kCowMap)), 0u) << "the login is not propagated";
    expectNowhereShown(QStringLiteral("s3cret"));

#ifndef _WIN32
    // The files that hold the password in clear are the player's alone;
    // User.ini keeps the rights it has when the update writes it.
    namespace fs = std::filesystem;
    // Masking keeps the permission bits, which are then compared for equality, so one extra right
    // for the group or for others fails the test.
    const auto perms = [](const std::string& path) {
        return fs::status(path).permissions() & fs::perms::mask;
    };
    constexpr fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(perms(workingCopyPath()), ownerOnly);
    EXPECT_EQ(perms(mapPath()), ownerOnly);
    EXPECT_EQ(perms(mapPath(kCowMap)), ownerOnly);
    constexpr fs::perms shared = ownerOnly | fs::perms::group_read | fs::perms::others_read;
    // User.ini gets rights that differ from the working copy's (0644 against 0600). A save that
    // put a copy of the private file in its place would then be noticed.
    fs::permissions(userIni(), shared, fs::perm_options::replace);
    dialogs.confirm({}, true);
    QTest::mouseClick(window->btnSaveChanges, Qt::LeftButton);
    // Shows that the save really wrote the file; without this the unchanged rights below would
    // prove nothing.
    EXPECT_NE(readBytes(userIni()).find("F8=adminlogin s3cret x"), std::string::npos);
    EXPECT_EQ(perms(userIni()), shared);
#endif
}

TEST_F(AdminLoginTest, APasswordStepThatFailsAsksAgainAndCancelWritesNothing)
{
    startWithSample();
    const QString refused = QStringLiteral(
        "The password can not contain \";\", \"|\", a double quote, a control character or a character "
        "outside the Western European (Latin-1) set: the game's configuration file could not keep it.\n\r\n\r"
        "Please enter another password.");
    const QString mismatch =
        QStringLiteral("The two passwords you entered do not match.\n\r\n\rPlease enter the password again.");
    // An empty confirmed means that the first entry is already turned down, so the second is not
    // asked for. " \t " is blank once trimmed, while the tab inside "pa\tss" survives trimming and
    // counts as a control character. U+20AC, the euro sign, is not in Latin-1. The last pair
    // differs in the case of one letter.
    const struct
    {
        QString typed, confirmed, error;
    } cases[] = {
        {QStringLiteral(" \t "), {}, kBlank},
        {QStringLiteral("pass;word"), {}, refused},
        {QStringLiteral("pass|say hi"), {}, refused},
        {QStringLiteral("pa\"ss"), {}, refused},
        {QStringLiteral("pa\tss"), {}, refused},
        {QStringLiteral("pa\u20acss"), {}, refused},
        {QStringLiteral("secret"), QStringLiteral("secreT"), mismatch},
    };
    for (const auto& c : cases) {
        dialogs.confirm(kIntro, true).password(kLabel, c.typed);
        if (!c.confirmed.isEmpty())
            dialogs.password(kAgain, c.confirmed);
        // The step starts again with the same preset, and Cancel ends it.
        dialogs.message(Dialogs::MessageKind::Error, c.error).password(kLabel, std::nullopt);
        EXPECT_TRUE(runWizard()) << c.error.toStdString();
        // The last password dialog is the repeated first entry. Its empty preset shows that the
        // rejected text is not offered again.
        EXPECT_EQ(passwordDialogs().back().second, "");
    }
    // Cancel in the confirming entry ends the wizard too.
    dialogs.confirm(kIntro, true).password(kLabel, QStringLiteral("secret")).password(kAgain, std::nullopt);
    EXPECT_TRUE(runWizard());
    // No at the start asks nothing else.
    dialogs.confirm(kIntro, false);
    EXPECT_TRUE(runWizard());

    // Checked once after the seven cases, the cancelled confirmation and the refused start, so a
    // trace left by one of these runs is caught here.
    EXPECT_EQ(adminLoginLines(workingCopyPath()), 0u);
    EXPECT_EQ(adminLoginLines(mapPath()), 0u);
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "GameServerPW", ""), "");
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(caption(), "Admin Login (not mapped)");
}

TEST_F(AdminLoginTest, AKeyCaptureClosedWithoutAKeyWritesNothing)
{
    startWithSample();
    // Both entries agree here, so the password has been accepted by the time the capture is
    // closed. That makes the empty GameServerPW below meaningful: the password is kept with the
    // binding and not before it.
    dialogs.confirm(kIntro, true)
        .password(kLabel, QStringLiteral("secret"))
        .password(kAgain, QStringLiteral("secret"))
        .message(Dialogs::MessageKind::Information, kKeyPrompt)
        .key(std::nullopt);
    EXPECT_TRUE(runWizard());
    EXPECT_EQ(adminLoginLines(workingCopyPath()), 0u);
    EXPECT_EQ(adminLoginLines(mapPath()), 0u);
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "GameServerPW", ""), "") << "nothing bound, nothing kept";
    EXPECT_FALSE(window->IsModified());
}

TEST_F(AdminLoginTest, AKeyInUseIsAskedForAndNoGoesBackToTheKeyStep)
{
    // User.ini is written by hand so that F7 belongs to a phrase of the player's own voice. The
    // file has to be remembered before start(), which then opens it without the welcome and file
    // dialogs.
    writeBytes(userIni(), "[DefaultPlayer]\r\nName=Ann\r\nvoice=BotPack.VoiceMaleOne\r\n[Engine.Input]\r\n"
                          "F7=speech 0 1 0   ;Roger that\r\nF9=Jump\r\n");
    writeBytes(gameDir.file("backup-User.ini"), "");
    rememberUserIni(userIni());
    start();
    window->setActivePage(window->tsAcknowledge);
    TPhrasePanel* roger = nullptr;
    // The cast gives null for panels of another kind, and these are passed over.
    for (TBinderPanel* panel : window->AcknowledgePanels) {
        auto* phrase = qobject_cast<TPhrasePanel*>(panel);
        if (phrase && phrase->PhraseIndicator == 1)
            roger = phrase;
    }
    ASSERT_NE(roger, nullptr);
    // Makes sure the phrase holds F7 beforehand, so that its empty BoundKey later on is the
    // wizard's doing.
    ASSERT_EQ(roger->BoundKey, "F7");

    // No leads back to the key prompt, not to the password, so the password is scripted once and
    // the prompt twice. The question shows the command in the program's own form: "speech 0 1 0
    // ;Roger that" in the file is asked about as "Speech 0 1 0    ;Roger that".
    dialogs.confirm(kIntro, true)
        .password(kLabel, QStringLiteral("secret"))
        .password(kAgain, QStringLiteral("secret"))
        .message(Dialogs::MessageKind::Information, kKeyPrompt)
        .key(QStringLiteral("F7"))
        .confirm(inUseQuestion("F7", "Speech 0 1 0    ;Roger that"), false)
        .message(Dialogs::MessageKind::Information, kKeyPrompt)
        .key(QStringLiteral("F7"))
        .confirm(inUseQuestion("F7", "Speech 0 1 0    ;Roger that"), true)
        .message(Dialogs::MessageKind::Information, boundMessage("F7"));
    EXPECT_TRUE(runWizard());
    EXPECT_EQ(working("F7"), "adminlogin secret");
    EXPECT_EQ(binding(mapPath(), "F7"), "adminlogin secret");
    EXPECT_EQ(roger->BoundKey, "") << "the phrase lost its key in the refresh";
    EXPECT_EQ(roger->btnKeypress->text(), "");
    EXPECT_EQ(caption(), "Admin Login (F7)");

    // Taking the login's own key again asks without showing the password.
    dialogs.confirm(kIntro, true)
        .password(kLabel, QStringLiteral("other"))
        .password(kAgain, QStringLiteral("other"))
        .message(Dialogs::MessageKind::Information, kKeyPrompt)
        .key(QStringLiteral("F7"))
        .confirm(inUseQuestion("F7", "adminlogin"), true)
        .message(Dialogs::MessageKind::Information, boundMessage("F7"));
    EXPECT_TRUE(runWizard());
    EXPECT_EQ(working("F7"), "adminlogin other");
    expectNowhereShown(QStringLiteral("secret"));
}

TEST_F(AdminLoginTest, TheLoginFollowsTheVoiceMapFileOfThePack)
{
    // The sample is installed without starting the window, because the maps must be in place
    // before start() reads them.
    installSampleUserIni();
    writeBytes(gameDir.file("backup-User.ini"), "");
    rememberUserIni(userIni());
    // A trailing comment in the map is no part of the password; the Cow
    // pack's map has no login at all.
    writeBytes(mapPath(), "[Engine.Input]\r\nF9=adminlogin secret   ;my server\r\n");
    writeBytes(mapPath(kCowMap), "[Engine.Input]\r\nF8=speech 0 1 0\r\n");
    start();
    EXPECT_EQ(working("F9"), "adminlogin secret");
    EXPECT_EQ(caption(), "Admin Login (F9)");

    switchTo("MultiMesh.CowVoice");
    EXPECT_EQ(caption(), "Admin Login (not mapped)");
    EXPECT_EQ(adminLoginLines(workingCopyPath()), 0u);

    // The working copy has no login at this point, so the one on F9 can come back from the MaleOne
    // map alone.
    switchTo("BotPack.VoiceMaleOne");
    EXPECT_EQ(caption(), "Admin Login (F9)");
    EXPECT_EQ(working("F9"), "adminlogin secret");
    EXPECT_EQ(adminLoginLines(workingCopyPath()), 1u);
}

TEST_F(AdminLoginTest, TheWizardWaitsForAUserConfigurationFile)
{
    // With no User.ini remembered, the start shows the welcome, then the file dialog, which is
    // cancelled here, and then a warning.
    dialogs.welcome().openFile(std::nullopt).message(Dialogs::MessageKind::Warning);
    start();
    EXPECT_FALSE(runWizard()) << "nothing to bind the login in";
    EXPECT_EQ(caption(), "Admin Login (not mapped)");
}

// The real password dialog: masked, at least the design's size, every text
// in full, and OK and Cancel answered through the program's dialogs.
TEST(PasswordDialogTest, MasksTheEntryShowsItsTextsAndAnswersOkOrCancel)
{
    {
        // The inner block destroys this dialog before the second half opens the real one through
        // QtDialogs.
        PasswordDialog dialog(QStringLiteral("Tessavox - Capture Password"), kLabel);
        dialog.setPassword(QStringLiteral("s3cret"));
        dialog.show();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"));
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblPassword"));
        ASSERT_TRUE(edit && label);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(edit->displayText().contains(QStringLiteral("s3cret")));
        EXPECT_EQ(dialog.windowTitle(), "Tessavox - Capture Password");
        EXPECT_EQ(label->text(), kLabel);
        EXPECT_GE(dialog.width(), 289);
        EXPECT_GE(dialog.height(), 103);
        // Room for the whole title beside the title bar's buttons: openbox
        // draws it in a bold font and elides it with less than seven of its
        // heights to spare.
        QFont bold = dialog.font();
        bold.setBold(true);
        const QFontMetrics title(bold);
        // With a title font 15 pixels high, the dialog must be at least 105 pixels wider than its
        // title.
        EXPECT_GE(dialog.width(), title.horizontalAdvance(dialog.windowTitle()) + 7 * title.height());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(kLabel));
        for (const char* name : {"btnOK", "btnCancel"}) {
            auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << name;
        }
    }

    QtDialogs real;
    const struct
    {
        // The blanks around " typed " must come back untouched, since trimming is the wizard's
        // task and not the dialog's. Cancel gives nullopt, which differs from an empty password
        // entered with OK.
        const char* button;
        std::optional<QString> answer;
    } cases[] = {{"btnOK", QStringLiteral(" typed ")}, {"btnCancel", std::nullopt}};
    for (const auto& c : cases) {
        // inputPassword() does not return until the dialog is closed, so the clicks are queued
        // beforehand and run in the dialog's own event loop. Capturing c by reference holds
        // because the call ends within the same pass of the loop.
        QTimer::singleShot(0, [&c] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("editPassword"));
            EXPECT_EQ(edit->text(), "preset") << "the preset is offered";
            // Selecting the preset makes the typed text replace it; otherwise the two would be
            // joined.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral(" typed "));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(c.button)), Qt::LeftButton);
        });
        EXPECT_EQ(real.inputPassword(QStringLiteral("Tessavox - Capture Password"), kLabel,
                                     QStringLiteral("preset")),
                  c.answer)
            << c.button;
    }
}
