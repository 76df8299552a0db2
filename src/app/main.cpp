#include "platform/DataProtection.h"
#include "platform/PathConversion.h"
#include "platform/Paths.h"
#include "platform/ProgramLauncher.h"
#include "ui/QtDialogs.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <cstdio>

namespace {

// For the test of an installed program: with TESSAVOX_DISMISS_DIALOGS set,
// every modal dialog is reported on standard error (its texts, or a file
// dialog's folder) and closed as if cancelled, and the program quits once
// its window is up. Nothing else changes, so the start-up seen is the real one.
void dismissDialogsForTest(QObject& owner)
{
    auto* timer = new QTimer(&owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QString report = dialog->objectName().isEmpty() ? QLatin1String(dialog->metaObject()->className())
                                                        : dialog->objectName();
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            report += QStringLiteral(" folder=") + files->directory().absolutePath();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            report += QStringLiteral(" | ") + label->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::fprintf(stderr, "dialog: %s\n", qPrintable(report));
        dialog->reject();
    });
    timer->start(50);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavox"));
    QtDialogs dialogs;
    const auto protection = platform::createUserDataProtection();
    const auto launcher = platform::createSystemLauncher();
    const std::string executable = platform::executablePath();
    const std::string programFolder = platform::chooseProgramFolder(
        platform::fromPath(platform::toPath(executable).parent_path()), platform::userDataFolder());
    const bool dismissDialogs = qEnvironmentVariableIsSet("TESSAVOX_DISMISS_DIALOGS");
    if (dismissDialogs)
        dismissDialogsForTest(app);
    TfrmMain window(dialogs, *protection, *launcher, executable, programFolder);
    window.show();
    if (dismissDialogs)
        QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    return app.exec();
}
