// The real dialogs on a real X display with a window manager: where they
// open and which window stays above which, as the player sees the frames.
// Run by run-on-xvfb.sh, which starts Xvfb and openbox.

#include "X11Support.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = kX11WaitMs;

// The client windows from the bottom of the stack to the top, as the window
// manager keeps them.
QList<WId> stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(kWaitMs))
        return {};
    const QString output = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> order;
    for (const QString& id : output.mid(output.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const WId window = id.trimmed().toULongLong(&ok, 16);
        if (ok)
            order.append(window);
    }
    return order;
}

// What a program prints, or nothing when it failed.
QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kWaitMs) || process.exitCode() != 0)
        return {};
    return QString::fromLatin1(process.readAllStandardOutput());
}

// The frame's centre as the X server has it, once the window manager has
// framed the window: the client's place and size grown by the frame extents
// the window manager announces.
std::optional<QPoint> framedCentre(const QWidget& window)
{
    const QString id = QString::number(window.winId());
    QList<int> extents;
    const bool framed = QTest::qWaitFor(
        [&] {
            const QString text = output(QStringLiteral("xprop"),
                                        {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
            extents.clear();
            for (const QString& part : text.mid(text.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(',')))
                extents.append(part.trimmed().toInt());
            return text.contains(QLatin1Char('=')) && extents.size() == 4;
        },
        kWaitMs);
    if (!framed)
        return std::nullopt;
    QTest::qWait(100); // the window manager's last move
    QHash<QString, int> shell;
    for (const QString& line : output(QStringLiteral("xdotool"),
                                      {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                                   .split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            shell.insert(line.left(equals), line.mid(equals + 1).toInt());
    }
    const QRect client(shell.value(QStringLiteral("X")), shell.value(QStringLiteral("Y")),
                       shell.value(QStringLiteral("WIDTH")), shell.value(QStringLiteral("HEIGHT")));
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    return client.adjusted(-extents[0], -extents[2], extents[1], extents[3]).center();
}

// A main window off the screen's centre, and the real dialogs over it.
class DialogsX11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setWindowTitle(QStringLiteral("Tessavox"));
        window.setGeometry(120, 90, 700, 560);
        dialogs.setParentWindow(&window);
    }

    void showWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(waitForKeyboard(window));
    }

    // Runs a dialog through the real dialogs; look gets the dialog once it is
    // framed and on the screen, and then it is closed.
    void whenShown(const std::function<void()>& run, const std::function<void(QWidget&)>& look)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (seen || !modal || !modal->isVisible() || modal == &window)
                return;
            seen = true;
            poll.stop();
            look(*modal);
            modal->close();
        });
        poll.start();
        run();
        EXPECT_TRUE(seen) << "no dialog came";
    }

    QWidget window;
    QtDialogs dialogs;
};

// Each dialog opens with its frame centred on the main window's frame.
TEST_F(DialogsX11Test, DialogsOpenCentredOnTheMainWindow)
{
    showWindow();
    const std::optional<QPoint> centre = framedCentre(window);
    ASSERT_TRUE(centre);
    const struct
    {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"about box", [this] { dialogs.showAbout([](QObject*) { return false; }); }},
        {"file dialog",
         [this] {
             dialogs.openFile({QStringLiteral("Open UT User.INI file"), {}, {}, {}, "*.ini"});
         }},
        {"welcome", [this] { dialogs.showWelcome({}); }},
        {"input dialog",
         [this] {
             dialogs.inputText({QStringLiteral("Please enter the address"), {}});
         }},
        {"password dialog",
         [this] {
             dialogs.inputPassword(QStringLiteral("Tessavox - Capture Password"),
                                   QStringLiteral("Game Server Password:"), {});
         }},
        {"message",
         [this] { dialogs.showMessage(Dialogs::MessageKind::Information, QStringLiteral("Done.")); }},
        {"key capture", [this] { dialogs.captureKey(QStringLiteral("Got it")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        whenShown(c.run, [&](QWidget& dialog) {
            const std::optional<QPoint> dialogCentre = framedCentre(dialog);
            ASSERT_TRUE(dialogCentre);
            // Frames may differ by the resize handle a fixed-size dialog lacks.
            EXPECT_LE(std::abs(dialogCentre->x() - centre->x()), 3) << dialog.frameGeometry().x();
            EXPECT_LE(std::abs(dialogCentre->y() - centre->y()), 3) << dialog.frameGeometry().y();
        });
    }
}

// Before the main window is on the screen (the first run's welcome and file
// dialog), a dialog opens in the middle of the screen, where the window
// will come.
TEST_F(DialogsX11Test, BeforeTheWindowIsShownDialogsOpenInTheMiddleOfTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    whenShown([this] { dialogs.showWelcome({}); },
              [&](QWidget& dialog) {
                  const std::optional<QPoint> dialogCentre = framedCentre(dialog);
                  ASSERT_TRUE(dialogCentre);
                  // Within a title bar's height: the window has no frame yet
                  // to measure the dialog's by.
                  EXPECT_LE(std::abs(dialogCentre->x() - available.center().x()), 3);
                  EXPECT_LE(std::abs(dialogCentre->y() - available.center().y()), 30);
              });
}

// A double click on the about box's program icon shows a message: the about
// box stays above the main window beneath it, and once both have closed the
// main window has the keyboard again.
TEST_F(DialogsX11Test, TheAboutBoxStaysAboveTheWindowWhileTheUnlockMessageShows)
{
    showWindow();
    QList<WId> whileShown;
    WId aboutId = 0;
    WId messageId = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->isActiveWindow())
            return;
        if (aboutId == 0 && modal->objectName() == QLatin1String("frmAbout")) {
            aboutId = modal->winId();
            const QWidget* icon = modal->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
            const QPoint at = icon->mapTo(modal, icon->rect().center());
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(modal->winId()),
                     QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                     QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                     QStringLiteral("80"), QStringLiteral("1")});
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && messageId == 0) {
            messageId = box->winId();
            QTest::qWait(300); // the window manager's restacking
            whileShown = stackingOrder();
            box->accept();
        }
    });
    poll.start();
    dialogs.showAbout([this](QObject*) {
        dialogs.showMessage(Dialogs::MessageKind::Information, QStringLiteral("Easter Egg Found!"));
        return true;
    });
    poll.stop();

    ASSERT_NE(aboutId, 0u);
    ASSERT_NE(messageId, 0u) << "the double click showed no message";
    const qsizetype windowAt = whileShown.indexOf(window.winId());
    const qsizetype aboutAt = whileShown.indexOf(aboutId);
    const qsizetype messageAt = whileShown.indexOf(messageId);
    ASSERT_GE(windowAt, 0);
    EXPECT_GT(aboutAt, windowAt) << "the main window came above the about box";
    EXPECT_GT(messageAt, aboutAt);
    EXPECT_TRUE(waitForKeyboard(window));
}

} // namespace

int main(int argc, char** argv)
{
    return runX11Tests(argc, argv);
}
