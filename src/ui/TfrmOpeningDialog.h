#pragma once

#include <QDialog>

// The welcome shown on the first run, before the player locates User.ini.
// It names the User.ini that was found, or else shows where one usually is.
class TfrmOpeningDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmOpeningDialog(const QString& foundFile = {}, QWidget* parent = nullptr);
};
