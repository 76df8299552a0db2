#include "MainWindowFixture.h"

const QString MainWindowTest::kBackupMessage =
    QStringLiteral("Your current Unreal Tournament user configuration file has been backed-up as:\n\r");

std::string MainWindowTest::installSampleUserIni(const std::string& name) const
{
    const std::string path = gameDir.file(name);
    writeBytes(path, readBytes(sampleUserIniPath()));
    return path;
}

void MainWindowTest::rememberUserIni(const std::string& path) const
{
    const size_t slash = path.rfind('/');
    IniFile settings(settingsPath());
    settings.WriteString("Tessavox", "UTSystemDir", path.substr(0, slash));
    settings.WriteString("Tessavox", "UserIniFilePath", path.substr(0, slash));
    settings.WriteString("Tessavox", "UserIniFileName", path.substr(slash + 1));
}

TfrmMain& MainWindowTest::start()
{
    window = std::make_unique<TfrmMain>(dialogs, protection, launcher, executable());
    window->show();
    return *window;
}

TfrmMain& MainWindowTest::startWithSample()
{
    rememberUserIni(installSampleUserIni());
    dialogs.message(Dialogs::MessageKind::Information,
                    kBackupMessage + QString::fromStdString(gameDir.file("backup-User.ini")));
    return start();
}
