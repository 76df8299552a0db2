/*
 * Drives the real main window for tests by laying out files in temporary folders, building the
 * window and operating it with simulated mouse clicks. Settings and scripted dialogs must be in
 * place before start(), because constructing the window already runs start-up. The menu, voice and
 * tab helpers work through the window that start() leaves behind, so they need it to have run.
 */
#include "MainWindowFixture.h"

#include "voice/TVoicePackClass.h"

#include <QAbstractItemView>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

const QString MainWindowTest::kBackupMessage =
    QStringLiteral("Your current Unreal Tournament user configuration file has been backed-up as:\n\r");

QString withoutAccessKey(const QString& caption)
{
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A pair is consumed whole, so its second "&" is not taken for a marker: "A && &B" becomes
        // "A && B".
        const bool doubled =
            caption[i] == QLatin1Char('&') && i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&');
        if (doubled) {
            result += QLatin1String("&&");
            ++i;
        } else if (caption[i] != QLatin1Char('&')) {
            result += caption[i];
        }
    }
    return result;
}

std::string MainWindowTest::installSampleUserIni(const std::string& name) const
{
    const std::string path = gameDir.file(name);
    writeBytes(path, readBytes(sampleUserIniPath()));
    return path;
}

void MainWindowTest::rememberUserIni(const std::string& path) const
{
    // The path must contain a slash: "/tmp/g/User.ini" is stored as "/tmp/g" and "User.ini".
    const size_t slash = path.rfind('/');
    IniFile settings(settingsPath());
    settings.WriteString("Tessavox", "UTSystemDir", path.substr(0, slash));
    settings.WriteString("Tessavox", "UserIniFilePath", path.substr(0, slash));
    settings.WriteString("Tessavox", "UserIniFileName", path.substr(slash + 1));
}

TfrmMain& MainWindowTest::start()
{
    window = std::make_unique<TfrmMain>(dialogs, protection, launcher, executable());
    // The game is never taken for running because of a process on the
    // machine the tests run on; a test says when it runs.
    window->setGameRunningCheck([this] { return gameRunning; });
    window->show();
    return *window;
}

TfrmMain& MainWindowTest::startWithSample()
{
    rememberUserIni(installSampleUserIni());
    // Queued before start(), as the message appears while the window is being built.
    dialogs.message(Dialogs::MessageKind::Information,
                    kBackupMessage + QString::fromStdString(gameDir.file("backup-User.ini")));
    return start();
}

bool MainWindowTest::chooseFromMenu(QMenu* menu, QAction* entry)
{
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!menu->isVisible())
        return false;
    bool chosen = false;
    const QMetaObject::Connection connection =
        QObject::connect(entry, &QAction::triggered, [&chosen] { chosen = true; });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    // The lambda refers to a local variable, so the connection must not outlive this call.
    QObject::disconnect(connection);
    if (menu->isVisible())
        menu->close();
    return chosen;
}

void MainWindowTest::chooseFromList(QComboBox* box, int index)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(index, 0)).center());
}

void MainWindowTest::switchTo(const std::string& voice)
{
    for (size_t i = 0; i < window->VoicePackList.size(); ++i) {
        // The position in VoicePackList serves as the row in the drop-down, so both must keep the
        // same order.
        if (window->VoicePackList[i]->Voice == voice) {
            chooseFromList(window->cbVoicePacks, static_cast<int>(i));
            return;
        }
    }
    ADD_FAILURE() << "no voice pack " << voice;
}

void MainWindowTest::clickTab(QWidget* page)
{
    QTabBar* bar = window->pcMain->tabBar();
    const int index = window->pcMain->indexOf(page);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_GE(index, 0) << "the page has no tab";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    EXPECT_EQ(window->activePage(), page);
    QApplication::processEvents();
}
