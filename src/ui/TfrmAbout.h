#pragma once

#include <QDialog>

class Dialogs;
class QLabel;
class TfrmMain;

// The about box. Clicking the contact field copies it to the clipboard.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    static const QString kContact;

    TfrmAbout(Dialogs& dialogs, QWidget* parent = nullptr);

    // The window whose summon page the program icon unlocks.
    void setMainWindow(TfrmMain* window) { m_mainWindow = window; }
    void copyContactToClipboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dialogs& m_dialogs;
    TfrmMain* m_mainWindow = nullptr;
    QLabel* m_contact = nullptr;
    QLabel* m_programIcon = nullptr;
};
