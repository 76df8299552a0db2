#include "platform/DataProtection.h"
#include "platform/Paths.h"
#include "ui/QtDialogs.h"
#include "ui/TfrmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavox"));
    QtDialogs dialogs;
    const auto protection = platform::createUserDataProtection();
    TfrmMain window(dialogs, *protection, platform::executablePath());
    window.show();
    return app.exec();
}
