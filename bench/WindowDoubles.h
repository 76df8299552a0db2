#pragma once

#include "platform/DataProtection.h"
#include "platform/ProgramLauncher.h"
#include "ui/Dialogs.h"

// Doubles for the platform parts of the real window in benchmarks.

// Start-up needs no dialog once a backup exists; any that comes is answered
// No, and a message is reported on the error output.
class SilentDialogs : public Dialogs
{
public:
    void showMessage(MessageKind kind, const QString& text) override;
    using Dialogs::confirm;
    bool confirm(const QString&, MessageKind) override { return false; }
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> inputText(const InputRequest&) override { return std::nullopt; }
    std::optional<QString> inputPassword(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    void showWelcome(const QString&) override {}
    void showAbout(const std::function<bool(QObject*)>&) override {}
    using Dialogs::captureKey;
    std::optional<QString> captureKey(const QString&) override { return std::nullopt; }
};

class NoLauncher final : public platform::ProgramLauncher
{
public:
    Outcome StartProgram(const std::string&, const std::string&, const std::string&, bool) override
    {
        return {Result::Failed, {}};
    }
};

class NoProtection final : public platform::DataProtection
{
public:
    std::string protect(const std::string& secret) const override { return secret; }
    std::optional<std::string> unprotect(const std::string&) const override { return std::nullopt; }
};
