// The Keyboard page drawn again after one bind, against the bind itself: a
// phrase panel binding a key in the working copy and the voice map, with
// propagation to every pack. The redraw reads the working copy's lines
// again, builds the picture and paints the page at a desktop size.

#include "BenchSupport.h"
#include "Installation.h"
#include "WindowDoubles.h"
#include "ui/KeyboardPage.h"
#include "ui/PhrasePanelClass.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

// Which part of the redraw: 0 all, 1 the picture from the working copy, 2 the painting.
void redrawAfterOneBind(benchmark::State& state, int part)
{
    Installation installation("BotPack.VoiceMaleOne");
    SilentDialogs dialogs;
    NoProtection protection;
    NoLauncher launcher;
    TfrmMain window(dialogs, protection, launcher, installation.executable());
    window.show();
    window.setActivePage(window.tsKeyboard);
    QApplication::processEvents();
    window.setActivePage(window.tsAcknowledge);
    QApplication::processEvents();
    KeyboardPage* page = window.keyboardView;
    page->resize(1100, 420);
    QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
    TBinderPanel* panel = window.AcknowledgePanels.first();
    int turn = 0;

    runAgainstBaseline(
        state,
        [&] {
            panel->SetKey(++turn % 2 ? "F7" : "F8");
            panel->WriteBinding();
        },
        [&] {
            if (part != 2)
                window.RefreshKeyboardPage();
            if (part != 1)
                page->render(&image);
        });
    state.counters["keys"] = static_cast<double>(page->picture().keys.size());
}

void RedrawKeyboardPageAfterOneBind(benchmark::State& state)
{
    redrawAfterOneBind(state, 0);
}

void RebuildKeyboardPictureAfterOneBind(benchmark::State& state)
{
    redrawAfterOneBind(state, 1);
}

void PaintKeyboardPage(benchmark::State& state)
{
    redrawAfterOneBind(state, 2);
}

} // namespace

BENCHMARK(RedrawKeyboardPageAfterOneBind)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildKeyboardPictureAfterOneBind)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PaintKeyboardPage)->UseManualTime()->Unit(benchmark::kMillisecond);
