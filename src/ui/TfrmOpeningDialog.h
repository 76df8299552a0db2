#pragma once

#include <QDialog>

// The welcome shown on the first run, before the player locates User.ini.
class TfrmOpeningDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmOpeningDialog(QWidget* parent = nullptr);
};
