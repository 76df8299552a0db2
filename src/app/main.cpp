#include "platform/DataProtection.h"
#include "platform/Paths.h"
#include "platform/ProgramLauncher.h"
#include "ui/QtDialogs.h"
#include "ui/TfrmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavox"));
    QtDialogs dialogs;
    const auto protection = platform::createUserDataProtection();
    const auto launcher = platform::createSystemLauncher();
    TfrmMain window(dialogs, *protection, *launcher, platform::executablePath());
    window.show();
    return app.exec();
}
