/*
 * Shows the program's dialogs as modal Qt windows: a call returns once its dialog has closed, and
 * an optional result is empty when the player cancelled.
 */
#pragma once

#include "ui/Dialogs.h"

// The real dialogs.
class QtDialogs final : public Dialogs
{
public:
    void showMessage(MessageKind kind, const QString& text) override;
    using Dialogs::confirm;
    // No is the default button, so Enter on an untouched box answers false.
    bool confirm(const QString& text, MessageKind kind) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> inputText(const InputRequest& request) override;
    std::optional<QString> inputPassword(const QString& caption, const QString& label,
                                         const QString& preset) override;
    void showWelcome(const QString& foundFile) override;
    void showAbout(const std::function<bool(QObject* icon)>& programIconAction) override;
    using Dialogs::captureKey;
    std::optional<QString> captureKey(const QString& bindingName) override;
};
