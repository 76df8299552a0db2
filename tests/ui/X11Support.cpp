/*
 * Drives a real X display for the UI tests through short-lived child processes, and supplies the
 * main that checks the display first. Each helper blocks until its child exits or the wait runs
 * out, and reports success as a bool.
 */
#include "X11Support.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // waitForFinished is also false when xdotool cannot start; the exit code means something only
    // after a normal exit, so that is checked first.
    const bool ran = process.waitForFinished(kX11WaitMs) && process.exitStatus() == QProcess::NormalExit &&
                     process.exitCode() == 0;
    EXPECT_TRUE(ran) << "xdotool " << arguments.join(' ').toStdString() << ": "
                     << process.readAllStandardError().toStdString();
    return ran;
}

bool runProgram(const QString& program, const QStringList& arguments)
{
    // Adds no test failure, so the caller must check the result.
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kX11WaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool waitForKeyboard(QWidget& widget)
{
    // winId creates the native window if needed. The id is decimal text, as xdotool prints it;
    // trimmed drops the newline, so "4194311\n" matches 4194311.
    const QByteArray id = QByteArray::number(widget.winId());
    const bool focused = QTest::qWaitFor(
        [&] {
            QProcess process;
            process.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
            return process.waitForFinished(kX11WaitMs) && process.readAllStandardOutput().trimmed() == id;
        },
        kX11WaitMs);
    EXPECT_TRUE(focused) << widget.windowTitle().toStdString() << " has no keyboard focus";
    return focused;
}

int runX11Tests(int argc, char** argv)
{
    // The platform name is known only once the application exists. Qt also takes its own options
    // out of argv here, leaving the rest for GoogleTest.
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs the xcb platform on an X display, not %s\n",
                     qPrintable(app.platformName()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
