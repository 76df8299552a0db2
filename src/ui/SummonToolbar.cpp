/*
 * Builds a framed strip whose notes slide in and out below a warning line. The text sits in an
 * inner widget that is laid out at its full height even while the frame is shorter, so the frame's
 * lower edge cuts the notes off. A resize lays that widget out for the new width and then corrects
 * the frame's own height; toggleNotes moves between the two heights and holds that correction back
 * until the slide ends.
 */
#include "ui/SummonToolbar.h"

#include "ui/DesignFont.h"
#include "ui/SquareButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The design's heights of the tool strip with the notes hidden and shown;
// the strip takes more where the desktop's font needs it.
constexpr int kToolbarCollapsed = 48;
constexpr int kToolbarExpanded = 94;
constexpr int kNotesLeft = 18;
constexpr int kNotesButtonSize = 17;

// Word wrap makes a label's height depend on its width, which is why resizeEvent asks the layout
// for its height at a given width.
QLabel* plainLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

SummonToolbar::SummonToolbar(QWidget* parent) : QFrame(parent), m_content(new QWidget(this))
{
    setObjectName(QStringLiteral("pnlSummonToolbar"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);

    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(4, 2, 4, 0);
    layout->setSpacing(0);

    auto* title = plainLabel(
        QStringLiteral("This page allows you to bind \"summon\" commands for creating UT Creatures & Bots."),
        "lblSummonTitle", m_content);
    title->setFont(designFont(title->font(), 13));
    title->setStyleSheet(QStringLiteral("color: navy;"));
    layout->addWidget(title);
    layout->addSpacing(3);

    auto* strip = new QWidget(m_content);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    auto* important = plainLabel(
        QStringLiteral(
            "  Important Note: For these commands to work you must comply with the following rules."),
        "lblSummonImportant", strip);
    important->setFont(designFont(important->font(), 13));
    important->setStyleSheet(QStringLiteral("color: red;"));
    stripLayout->addWidget(important, 1);
    m_button = new SquareButton(QStringLiteral("v"), kNotesButtonSize, strip);
    m_button->setObjectName(QStringLiteral("btnShowHideSummonNotes"));
    stripLayout->addWidget(m_button, 0, Qt::AlignTop);
    layout->addWidget(strip);

    auto* notes = plainLabel(
        QStringLiteral(
            "1. Game type must be CTF. (FYI: The \"XMaps\" mutator can load DM maps in CTF game type)\n"
            "2. The game server must not have the \"summon\" command disabled. (No Anti-Cheat mods "
            "running)\n"
            "3. You must be logged in as the game server administrator. (Local game just type "
            "\"BeMyGuest\")"),
        "memoSummonNotes", m_content);
    notes->setFont(designFont(notes->font(), 12));
    notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The layout's left margin already gives 4 of the 18 pixels, so the label adds the other 14.
    notes->setContentsMargins(kNotesLeft - 4, 0, 0, 0);
    layout->addWidget(notes);
    layout->addStretch(1);
    m_notes = notes;

    setFixedHeight(kToolbarCollapsed);
}

// The notes' top within the content, shifted down by the frame: the strip ends where the notes
// begin. The layout must be up to date for this to be right.
int SummonToolbar::collapsedHeight() const
{
    return m_notes->y() + frameWidth();
}

// With a frame of 1, content 80 high needs 82 and the strip gets 94; content 110 high gets 112.
int SummonToolbar::expandedHeight() const
{
    return std::max(kToolbarExpanded, m_content->height() + 2 * frameWidth());
}

void SummonToolbar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int frame = frameWidth();
    const int width = std::max(0, this->width() - 2 * frame);
    QLayout* layout = m_content->layout();
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    m_content->setGeometry(frame, frame, width, height);
    // Places the labels now, because collapsedHeight reads the notes' position right afterwards.
    layout->activate();
    if (!m_sliding)
        keepHeight();
}

void SummonToolbar::keepHeight()
{
    const int wanted = m_open ? expandedHeight() : collapsedHeight();
    // setFixedHeight can bring on another resizeEvent; leaving a fitting height alone ends that
    // round.
    if (maximumHeight() != wanted)
        setFixedHeight(wanted);
}

void SummonToolbar::toggleNotes(const std::function<void()>& repaint)
{
    const bool grow = !m_open;
    const int target = grow ? expandedHeight() : collapsedHeight();
    // A fixed height is also the maximum, so the slide starts from here: 50 to 94 takes 44 steps,
    // each calling repaint, which must hold a callable.
    int height = maximumHeight();
    const int step = target > height ? 1 : -1;
    // One pixel at a time with a repaint after each: the notes slide open.
    m_sliding = true;
    while (height != target) {
        height += step;
        setFixedHeight(height);
        repaint();
    }
    m_sliding = false;
    // Changed before keepHeight, which chooses the height by it.
    m_open = grow;
    // The page may have changed width while the notes slid (a scroll bar
    // came or went), and the notes with it.
    keepHeight();
    m_button->setText(grow ? QStringLiteral("^") : QStringLiteral("v"));
}
