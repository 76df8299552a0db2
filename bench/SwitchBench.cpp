// A voice pack switch through the real window, against building and
// destroying the same widgets bare.

#include "BenchSupport.h"
#include "Installation.h"
#include "WindowDoubles.h"
#include "ui/PhrasePanelClass.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <vector>

namespace {

const QString kLargestPack = QStringLiteral("Female Voice Two (Commando & Soldier)");
const QString kOtherPack = QStringLiteral("Female Voice One (Commando & Soldier)");

// How many panels of each kind a page holds.
struct PageShape
{
    int phrases = 0;
    int orders = 0;
};

// The widgets of one phrase panel, with their captions and layouts, and
// nothing of the program: no names, hints, connections or files.
QFrame* barePanel(QWidget* parent, bool withRecipient)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QVBoxLayout(panel);
    auto* top = new QHBoxLayout;
    auto* row = new QWidget(panel);
    auto* rowLayout = new QHBoxLayout(row);
    top->addWidget(row);
    top->addWidget(new QPushButton(QStringLiteral("NumPad0"), panel));
    top->addStretch(1);
    top->addWidget(new QPushButton(QStringLiteral("x"), panel));
    layout->addLayout(top);
    rowLayout->addWidget(new QLabel(QStringLiteral("Defend the base"), row));
    if (withRecipient) {
        auto* combo = new QComboBox(row);
        QStringList entries{QStringLiteral("All Team Members"), QStringLiteral("Team Lead")};
        for (int member = 2; member <= 32; ++member)
            entries.append(QStringLiteral("Team Member %1").arg(member));
        combo->addItems(entries);
        rowLayout->addWidget(combo);
    }
    auto* strip = new QFrame(panel);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->addWidget(new QLabel(QStringLiteral("  Victory Dance: "), strip));
    auto* boxes = new QWidget(strip);
    auto* boxesLayout = new QHBoxLayout(boxes);
    for (const char* name : {"Victory", "Thrust", "Taunt", "Wave"})
        boxesLayout->addWidget(new QCheckBox(QLatin1String(name), boxes));
    stripLayout->addWidget(boxes);
    stripLayout->addStretch(1);
    layout->addWidget(strip);
    return panel;
}

// The widgets of one summon panel: a description, a key button and the
// clear button.
QFrame* bareSummonPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("Skaarj Berserker"), panel));
    layout->addWidget(new QPushButton(QStringLiteral("NumPad0"), panel));
    layout->addStretch(1);
    layout->addWidget(new QPushButton(QStringLiteral("x"), panel));
    return panel;
}

// A window of five scrolling pages, the first one showing, that gets the
// same panels as the real window's speech pages.
class BareWindow
{
public:
    explicit BareWindow(const std::array<PageShape, 5>& shapes, int summonPanels = 0)
        : m_shapes(shapes), m_summonPanels(summonPanels)
    {
        auto* tabs = new QTabWidget(&m_window);
        m_tabs = tabs;
        for (QWidget*& content : m_contents) {
            auto* page = new QScrollArea(tabs);
            page->setWidgetResizable(true);
            content = new QWidget(page);
            auto* layout = new QVBoxLayout(content);
            layout->addStretch(1);
            page->setWidget(content);
            tabs->addTab(page, QStringLiteral("Page"));
        }
        m_window.setCentralWidget(tabs);
        m_window.resize(631, 660);
        m_window.show();
    }

    void rebuild()
    {
        qDeleteAll(m_panels);
        m_panels.clear();
        for (size_t i = 0; i < m_contents.size(); ++i) {
            auto* layout = static_cast<QVBoxLayout*>(m_contents[i]->layout());
            for (int n = 0; n < m_shapes[i].phrases + m_shapes[i].orders; ++n) {
                QFrame* panel = barePanel(m_contents[i], n >= m_shapes[i].phrases);
                layout->insertWidget(layout->count() - 1, panel);
                m_panels.push_back(panel);
            }
        }
        // Summon panels go on a page that is not shown, as in the real window.
        for (int n = 0; n < m_summonPanels; ++n) {
            QFrame* panel = bareSummonPanel(&m_hiddenPage);
            m_panels.push_back(panel);
        }
        // Every page shown once, as the real window's pages are.
        for (int page : {1, 2, 3, 4, 0}) {
            m_tabs->setCurrentIndex(page);
            QApplication::processEvents();
        }
    }

private:
    std::array<PageShape, 5> m_shapes;
    int m_summonPanels = 0;
    QWidget m_hiddenPage;
    QMainWindow m_window;
    QTabWidget* m_tabs = nullptr;
    std::array<QWidget*, 5> m_contents{};
    std::vector<QFrame*> m_panels;
};

// The window builds a speech page when it is first shown: show each in turn
// so that every page of the pack is built, and end on the first.
void showEverySpeechPage(TfrmMain& window)
{
    for (QWidget* page :
         {window.tsFriendlyFire, window.tsOrders, window.tsTaunts, window.tsMisc, window.tsAcknowledge})
        window.setActivePage(page);
}

std::array<PageShape, 5> pageShapes(TfrmMain& window)
{
    const QList<TBinderPanel*>* lists[] = {&window.AcknowledgePanels, &window.FriendlyFirePanels,
                                           &window.OrdersPanels, &window.TauntsPanels, &window.MiscPanels};
    std::array<PageShape, 5> shapes;
    for (size_t i = 0; i < shapes.size(); ++i) {
        for (TBinderPanel* panel : *lists[i])
            ++(qobject_cast<TOrdersPhrasePanel*>(panel) ? shapes[i].orders : shapes[i].phrases);
    }
    return shapes;
}

// The player picks the largest standard pack in the drop-down; the window
// destroys the pages' panels, builds them again for the pack, puts the
// voice map's bindings on them and in the working copy, and shows the first
// page; then every other speech page is shown once, which builds the rest. The baseline destroys and builds
// the same widgets bare, and both include the layout and painting that follow.
void switchToLargestStandardPack(benchmark::State& state, bool summonUnlocked)
{
    Installation installation("BotPack.VoiceFemaleTwo", summonUnlocked);
    SilentDialogs dialogs;
    NoProtection protection;
    NoLauncher launcher;
    TfrmMain window(dialogs, protection, launcher, installation.executable());
    window.show();
    showEverySpeechPage(window);
    QApplication::processEvents();
    auto* combo = window.findChild<QComboBox*>(QStringLiteral("cbVoicePacks"));
    const int largest = combo->findText(kLargestPack);
    const int other = combo->findText(kOtherPack);
    const std::array<PageShape, 5> shapes = pageShapes(window);
    int panels = 0;
    for (const PageShape& shape : shapes)
        panels += shape.phrases + shape.orders;
    int summonPanels = 0;
    for (const QList<TBinderPanel*>* list :
         {&window.HostileCreaturePanels, &window.NonHostileCreaturePanels, &window.BotPlayerPanels,
          &window.WeaponPanels, &window.ItemPanels})
        summonPanels += static_cast<int>(list->size());
    panels += summonPanels;
    BareWindow bare(shapes, summonPanels);

    runAgainstBaseline(
        state,
        [&] {
            bare.rebuild();
            QApplication::processEvents();
        },
        [&] {
            combo->setCurrentIndex(largest);
            Q_EMIT combo->activated(largest);
            QApplication::processEvents();
            for (QWidget* page : {window.tsFriendlyFire, window.tsOrders, window.tsTaunts, window.tsMisc,
                                  window.tsAcknowledge}) {
                window.setActivePage(page);
                QApplication::processEvents();
            }
        },
        [&] {
            // Away from the pack without a switch, so that each iteration
            // switches to it again.
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(other);
        });
    state.counters["panels"] = panels;
}

} // namespace

void SwitchToLargestStandardPack(benchmark::State& state)
{
    switchToLargestStandardPack(state, false);
}

// The same with the Summon page unlocked: its panels are built at every switch too.
void SwitchToLargestStandardPackWithSummonPage(benchmark::State& state)
{
    switchToLargestStandardPack(state, true);
}

BENCHMARK(SwitchToLargestStandardPack)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchToLargestStandardPackWithSummonPage)->UseManualTime()->Unit(benchmark::kMillisecond);
