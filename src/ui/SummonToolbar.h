#pragma once

#include <QFrame>
#include <functional>

class QPushButton;

// The Summon page's tool strip: its title, the important note with the
// button that shows the rules, and the rules themselves. The strip shows its
// content from the top and cuts off what does not fit, so growing it uncovers
// the rules below the caption line by line. Its two heights follow the
// content at the strip's width, since the captions wrap on a narrow window.
class SummonToolbar final : public QFrame
{
public:
    explicit SummonToolbar(QWidget* parent);

    QPushButton* notesButton() const { return m_button; }

    // Slides the rules open or shut one pixel at a time, calling repaint
    // after each step, and turns the button's arrow.
    void toggleNotes(const std::function<void()>& repaint);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Heights that show everything above the notes, and the notes too. The
    // design's 48 pixels end where the notes begin; with a larger font the
    // notes begin lower, and the strip must still hide them.
    int collapsedHeight() const;
    int expandedHeight() const;
    // Takes the height for the notes' state at the strip's width.
    void keepHeight();

    QWidget* m_content;
    QWidget* m_notes = nullptr;
    QPushButton* m_button = nullptr;
    bool m_open = false;
    bool m_sliding = false;
};
