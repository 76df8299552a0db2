#pragma once

#include <QDialog>
#include <functional>

class QLabel;

// The about box: the program icon, what the utility is and who makes it.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // What a double click on the program icon does (the window unlocks its
    // summon page); the box closes when it returns true.
    void setProgramIconAction(std::function<bool(QObject* icon)> action)
    {
        m_programIconAction = std::move(action);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QObject* icon)> m_programIconAction;
    QLabel* m_programIcon = nullptr;
};
