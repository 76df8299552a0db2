#include "ui/QtDialogs.h"

#include "ui/DialogPlacement.h"
#include "ui/PasswordDialog.h"
#include "ui/TfrmAbout.h"
#include "ui/TfrmInputDialog.h"
#include "ui/TfrmKeypressCapture.h"
#include "ui/TfrmOpeningDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

QString titleFor(Dialogs::MessageKind kind)
{
    switch (kind) {
    case Dialogs::MessageKind::Warning:
        return QStringLiteral("Warning");
    case Dialogs::MessageKind::Error:
        return QStringLiteral("Error");
    case Dialogs::MessageKind::Information:
        return QStringLiteral("Information");
    case Dialogs::MessageKind::Confirmation:
        return QStringLiteral("Confirm");
    case Dialogs::MessageKind::Plain:
        break;
    }
    return QApplication::applicationName();
}

QMessageBox::Icon iconFor(Dialogs::MessageKind kind)
{
    switch (kind) {
    case Dialogs::MessageKind::Warning:
        return QMessageBox::Warning;
    case Dialogs::MessageKind::Error:
        return QMessageBox::Critical;
    case Dialogs::MessageKind::Information:
        return QMessageBox::Information;
    case Dialogs::MessageKind::Confirmation:
        return QMessageBox::Question;
    case Dialogs::MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

// What the available area of the screen holds beside window, less a frame
// like the window's own (or room for one while it has none yet).
QSize roomBeside(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize frame(8, 48);
    if (window && window->frameGeometry() != window->geometry())
        frame = window->frameGeometry().size() - window->size();
    return screen->availableGeometry().size() - frame;
}

// The program's texts break lines with LF CR; show them as plain line breaks.
QString displayText(QString text)
{
    return text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
}

} // namespace

void QtDialogs::showMessage(MessageKind kind, const QString& text)
{
    QMessageBox box(iconFor(kind), titleFor(kind), displayText(text), QMessageBox::Ok, parentWindow());
    centreWhenShown(box);
    box.exec();
}

bool QtDialogs::confirm(const QString& text, MessageKind kind)
{
    QMessageBox box(kind == MessageKind::Confirmation ? QMessageBox::Question : iconFor(kind), titleFor(kind),
                    displayText(text), QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.setDefaultButton(QMessageBox::No);
    centreWhenShown(box);
    return box.exec() == QMessageBox::Yes;
}

// The system's file dialog, opening or saving as told.
static std::optional<QString> runFileDialog(QWidget* parent, const Dialogs::FileRequest& request,
                                            QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.initialDirectory);
    centreWhenShown(dialog);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(
        {QStringLiteral("%1 (%2)").arg(request.filterName, request.filter), QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Qt's size for it is taller than a small or scaled screen.
    dialog.resize(dialog.sizeHint().boundedTo(roomBeside(parent ? parent->window() : nullptr)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtDialogs::openFile(const FileRequest& request)
{
    return runFileDialog(parentWindow(), request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(const FileRequest& request)
{
    return runFileDialog(parentWindow(), request, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::inputText(const InputRequest& request)
{
    TfrmInputDialog dialog(parentWindow());
    centreWhenShown(dialog);
    dialog.setPrompt(request.prompt);
    dialog.setInputText(request.text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.InputText();
}

std::optional<QString> QtDialogs::inputPassword(const QString& caption, const QString& label,
                                                const QString& preset)
{
    PasswordDialog dialog(caption, label, parentWindow());
    centreWhenShown(dialog);
    dialog.setPassword(preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}

void QtDialogs::showWelcome(const QString& foundFile)
{
    TfrmOpeningDialog dialog(foundFile, parentWindow());
    centreWhenShown(dialog);
    dialog.exec();
}

void QtDialogs::showAbout(const std::function<bool(QObject* icon)>& programIconAction)
{
    // Over the window, which it stays above; what the program icon's action
    // shows (the unlock message) comes over the box in turn.
    TfrmAbout about(parentWindow());
    centreWhenShown(about);
    about.setWindowModality(Qt::ApplicationModal);
    about.setProgramIconAction(programIconAction);
    QWidget* const window = parentWindow();
    setParentWindow(&about);
    about.exec();
    setParentWindow(window);
    // The box and the message over it may close at once, and a window
    // manager then gives the keyboard to neither: the window takes it back.
    if (window && window->isVisible())
        window->activateWindow();
}

std::optional<QString> QtDialogs::captureKey(const QString& bindingName)
{
    TfrmKeypressCapture dialog(*this, parentWindow());
    dialog.setBindingName(bindingName);
    // Refusals are shown over the capture dialog, which waits beneath them.
    QWidget* const window = parentWindow();
    setParentWindow(&dialog);
    const bool captured = dialog.exec() == QDialog::Accepted;
    setParentWindow(window);
    if (!captured)
        return std::nullopt;
    return dialog.CapturedKey();
}
