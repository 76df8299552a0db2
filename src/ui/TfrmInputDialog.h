#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// A one-line input dialog: a prompt, an edit box long enough for a full host
// name and port, Save and Cancel.
class TfrmInputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmInputDialog(QWidget* parent = nullptr);

    // The prompt as a caption: "&&" shows one "&".
    QString Prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    QString InputText() const;
    void setInputText(const QString& text);

private:
    void fitToContents();

    QString m_prompt;
    QLabel* m_promptLabel = nullptr;
    QLineEdit* m_edit = nullptr;
};
