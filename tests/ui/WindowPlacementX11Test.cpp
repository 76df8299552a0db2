// Where the main window comes up on a real X display with a window manager,
// which the offscreen platform cannot show: the window manager's title bar
// and frame, and where it puts a window it is asked to place. Run by
// run-on-xvfb.sh, which starts Xvfb and openbox, on a laptop's or a full HD
// screen and with the scale the test run sets.

#include "MainWindowFixture.h"
#include "X11Support.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <string>

namespace {

std::string show(const QRect& rect)
{
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height());
}

} // namespace

class WindowPlacementX11Test : public MainWindowTest
{
protected:
    // Waits until the window manager has framed the window and the frame has
    // stayed put for a moment, the window fitted to it.
    void waitForFrame()
    {
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return window->frameGeometry() != window->geometry(); }, kX11WaitMs))
            << "no frame came";
        QRect last;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QRect now = window->frameGeometry();
                const bool still = now == last;
                last = now;
                QTest::qWait(200);
                return still && window->frameGeometry() == now;
            },
            kX11WaitMs))
            << "the frame kept moving";
    }

    void expectOnScreen(const std::string& when)
    {
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << when << ": frame " << show(frame) << " on " << show(area);
        // The title bar is the frame's top, above the client area.
        EXPECT_GE(frame.top(), area.top()) << when;
        EXPECT_LT(frame.top(), window->geometry().top()) << when << ": no title bar above the window";
        const QRect button(window->btnSaveChanges->mapToGlobal(QPoint()), window->btnSaveChanges->size());
        EXPECT_TRUE(area.contains(button)) << when << ": update button " << show(button);
    }
};

TEST_F(WindowPlacementX11Test, TheFirstStartIsCentredWithItsTitleBarOnTheScreen)
{
    startWithSample();
    waitForFrame();
    expectOnScreen("first start");
    const QRect area = window->screen()->availableGeometry();
    const QPoint offset = window->frameGeometry().center() - area.center();
    EXPECT_LE(std::abs(offset.x()), 2) << show(window->frameGeometry()) << " on " << show(area);
    EXPECT_LE(std::abs(offset.y()), 2) << show(window->frameGeometry()) << " on " << show(area);
}

TEST_F(WindowPlacementX11Test, StoredPlacesKeepTheWholeWindowOnTheScreen)
{
    const struct
    {
        int left, top;
    } cases[] = {{10, 10}, {-40, -60}, {3000, 2000}, {-3000, 300}};
    for (const auto& c : cases) {
        {
            IniFile settings(settingsPath());
            settings.WriteInteger("Tessavox_MAIN_FORM", "FormLeft", c.left);
            settings.WriteInteger("Tessavox_MAIN_FORM", "FormTop", c.top);
        }
        if (!exists(gameDir.file("backup-User.ini")))
            startWithSample();
        else
            start();
        waitForFrame();
        const std::string stored = std::to_string(c.left) + "," + std::to_string(c.top);
        expectOnScreen("stored " + stored);
        // A place where the whole frame fits is kept as it was stored.
        const QRect area = window->screen()->availableGeometry();
        if (area.contains(QRect(QPoint(c.left, c.top), window->frameGeometry().size()))) {
            EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(c.left, c.top)) << stored;
        }
        window->close();
        window.reset();
    }
}

int main(int argc, char** argv)
{
    return runX11Tests(argc, argv);
}
