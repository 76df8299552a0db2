#pragma once

#include <QDialog>

class Dialogs;
class QLabel;
class TfrmMain;

// The about box: the program icon, what the utility is and who makes it.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    TfrmAbout(Dialogs& dialogs, QWidget* parent = nullptr);

    // The window whose summon page the program icon unlocks.
    void setMainWindow(TfrmMain* window) { m_mainWindow = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dialogs& m_dialogs;
    TfrmMain* m_mainWindow = nullptr;
    QLabel* m_programIcon = nullptr;
};
