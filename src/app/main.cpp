#include "platform/DataProtection.h"
#include "platform/PathConversion.h"
#include "platform/Paths.h"
#include "platform/ProgramLauncher.h"
#include "ui/Latin1.h"
#include "ui/QtDialogs.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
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

const QString kUsage = QStringLiteral(
    "Usage: tessavox [--help] [--version] [User.ini]: edits the key bindings of Unreal Tournament; "
    "opens the User.ini given, else the one opened last.");

// What the command line asks for. --help and --version are answered on
// standard output before any window (or display connection) is made; the
// rest is read once Qt has taken its own options (-platform, -style, ...).
struct CommandLine
{
    bool answered = false;
    int exitCode = 0;
    QString userIni;
};

CommandLine readCommandLine(const QStringList& arguments, bool qtOptionsTaken)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows how to start the program."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("User.ini"), QStringLiteral("the game's User.ini to open"),
                                 QStringLiteral("[User.ini]"));
    const bool parsed = parser.parse(arguments);
    CommandLine line;
    if (parser.isSet(help)) {
        std::printf("%s\n", qPrintable(kUsage));
        line.answered = true;
    } else if (parser.isSet(version)) {
        std::printf("Tessavox %s\n", TESSAVOX_VERSION);
        line.answered = true;
    } else if (qtOptionsTaken && (!parsed || parser.positionalArguments().size() > 1)) {
        const QString error = parsed ? QStringLiteral("one User.ini at most") : parser.errorText();
        std::fprintf(stderr, "tessavox: %s\n%s\n", qPrintable(error), qPrintable(kUsage));
        line.answered = true;
        line.exitCode = 2;
    } else if (qtOptionsTaken && !parser.positionalArguments().isEmpty()) {
        line.userIni = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    }
    return line;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const CommandLine early = readCommandLine(rawArguments, false); early.answered)
        return early.exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavox"));
    QApplication::setApplicationVersion(QStringLiteral(TESSAVOX_VERSION));
    // The desktop entry the window belongs to (its icon and name in a dock).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessavox.tessavox"));
    const CommandLine commandLine = readCommandLine(QApplication::arguments(), true);
    if (commandLine.answered)
        return commandLine.exitCode;
    QtDialogs dialogs;
    const auto protection = platform::createUserDataProtection();
    const auto launcher = platform::createSystemLauncher();
    const std::string executable = platform::executablePath();
    const std::string programFolder = platform::chooseProgramFolder(
        platform::fromPath(platform::toPath(executable).parent_path()), platform::userDataFolder());
    const bool dismissDialogs = qEnvironmentVariableIsSet("TESSAVOX_DISMISS_DIALOGS");
    if (dismissDialogs)
        dismissDialogsForTest(app);
    TfrmMain window(dialogs, *protection, *launcher, executable, programFolder,
                    commandLine.userIni.isEmpty() ? std::string() : localPath(commandLine.userIni));
    window.show();
    if (dismissDialogs)
        QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    return app.exec();
}
