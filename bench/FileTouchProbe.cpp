// Run by bench/count-file-touches under strace: the real window started
// offscreen on a bench installation whose files a first start wrote, then
// one bind of a free key, one bind of a key in use and one voice pack
// switch, each step between two markers (an access() of a path under
// /tessavox-probe/) so that the trace can be cut into the steps.

#include "Installation.h"
#include "WindowDoubles.h"
#include "ui/PhrasePanelClass.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <string>
#include <unistd.h>

namespace {

void mark(const char* step)
{
    ::access((std::string("/tessavox-probe/") + step).c_str(), F_OK);
}

// Binds to the key it is told and takes a key in use when asked.
class BindingDialogs final : public SilentDialogs
{
public:
    using SilentDialogs::confirm;
    bool confirm(const QString&, MessageKind) override { return true; }
    using SilentDialogs::captureKey;
    std::optional<QString> captureKey(const QString&) override { return key; }

    QString key;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Installation installation("BotPack.VoiceFemaleTwo");
    BindingDialogs dialogs;
    NoProtection protection;
    NoLauncher launcher;
    {
        // The first start writes the control and voice map files.
        TfrmMain first(dialogs, protection, launcher, installation.executable());
        first.show();
        QApplication::processEvents();
    }
    mark("start-up");
    TfrmMain window(dialogs, protection, launcher, installation.executable());
    window.show();
    QApplication::processEvents();
    mark("idle");

    // In the sample User.ini Comma is free and Semicolon throws the weapon.
    TBinderPanel* panel = window.AcknowledgePanels.first();
    dialogs.key = QStringLiteral("Comma");
    mark("bind-free-key");
    panel->btnKeypress->click();
    mark("idle");
    dialogs.key = QStringLiteral("Semicolon");
    mark("bind-key-in-use");
    panel->btnKeypress->click();
    mark("idle");

    const int other = window.cbVoicePacks->currentIndex() == 0 ? 1 : 0;
    mark("switch");
    window.cbVoicePacks->setCurrentIndex(other);
    emit window.cbVoicePacks->activated(other);
    QApplication::processEvents();
    mark("idle");
    return 0;
}
