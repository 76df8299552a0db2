// Started by startup_bench: the program as its own main() starts it, on the
// installation whose executable path is given, offscreen; ends at the first
// paint once the window is up (see FirstPaint).

#include "FirstPaint.h"
#include "WindowDoubles.h"
#include "ui/TfrmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavox"));
    SilentDialogs dialogs;
    NoProtection protection;
    NoLauncher launcher;
    TfrmMain window(dialogs, protection, launcher, argv[1]);
    window.show();
    FirstPaint firstPaint(window);
    return app.exec();
}
