#include "platform/DataProtection.h"
#include "platform/ProgramLauncher.h"
#include "ui/Dialogs.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QMainWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Start-up needs no dialog once a backup exists; any that comes is answered No.
class SilentDialogs final : public Dialogs
{
public:
    void showMessage(MessageKind, const QString& text) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    }
    using Dialogs::confirm;
    bool confirm(const QString&, MessageKind) override { return false; }
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> inputText(const InputRequest&) override { return std::nullopt; }
    void showWelcome() override {}
    void showAbout(TfrmMain&) override {}
    std::optional<QString> captureKey() override { return std::nullopt; }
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

// A program folder and a game folder holding the sample User.ini (610 lines)
// and its backup, remembered by the settings file as a later run's.
struct Installation
{
    Installation()
    {
        root = fs::temp_directory_path() / ("tessavox-startup-bench-" + std::to_string(::getpid()));
        fs::create_directories(root / "prog");
        fs::create_directories(root / "game");
        fs::copy_file(std::string(TESSAVOX_TESTDATA_DIR) + "/User-469-default.ini",
                      root / "game" / "User.ini");
        fs::copy_file(root / "game" / "User.ini", root / "game" / "backup-User.ini");
        const std::string game = (root / "game").string();
        std::ofstream(root / "prog" / "tessavox.INI", std::ios::binary)
            << "[Tessavox]\r\nUTSystemDir=" << game << "\r\nUserIniFilePath=" << game
            << "\r\nUserIniFileName=User.ini\r\nBackupFileName=backup-User.ini\r\n";
    }
    ~Installation() { fs::remove_all(root); }
    std::string executable() const { return (root / "prog" / "tessavox").string(); }
    fs::path root;
};

void StartMainWindow(benchmark::State& state)
{
    Installation installation;
    SilentDialogs dialogs;
    NoProtection protection;
    NoLauncher launcher;
    for (auto _ : state) {
        TfrmMain window(dialogs, protection, launcher, installation.executable());
        window.show();
        QApplication::processEvents();
    }
}

void StartBareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(631, 660);
        window.show();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(StartBareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StartMainWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
