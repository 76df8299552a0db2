#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// A one-line entry for a password: a caption, a label, an edit box that masks
// what is typed, OK and Cancel.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    PasswordDialog(const QString& caption, const QString& label, QWidget* parent = nullptr);

    QString password() const;
    void setPassword(const QString& password);

private:
    void fitToContents();

    QLabel* m_label = nullptr;
    QLineEdit* m_edit = nullptr;
};
