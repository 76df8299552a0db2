#include "ui/MessagePanel.h"

#include "config/BindingFiles.h"
#include "config/Error.h"
#include "config/IniFile.h"
#include "config/Text.h"
#include "ui/Dialogs.h"
#include "ui/Latin1.h"
#include "ui/PanelHost.h"
#include "ui/SingleLineValidator.h"

#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kMessageWidth = 175;
constexpr int kControlHeight = 21;

// The game runs what follows a "|" in a binding as a command of its own.
const std::string kSplitMessage =
    "A message cannot hold \"|\": Unreal Tournament would run the text after it "
    "as a command of its own.\n\r\n\rThe message was not changed.";

bool splitsIntoCommands(const std::string& message)
{
    return message.find('|') != std::string::npos;
}

// The game's configuration file is single-byte: anything else would be
// written as "?" while the panel went on showing the original.
const std::string kBeyondLatin1 =
    "A message can only hold characters of the Western European (Latin-1) set: the game's "
    "configuration file could not keep the others.\n\r\n\rThe message was not changed.";

// Why the message cannot be bound as it stands; empty when it can.
std::string refusalOf(const QString& message)
{
    if (!fitsLatin1(message))
        return kBeyondLatin1;
    if (splitsIntoCommands(latin1(message)))
        return kSplitMessage;
    return {};
}

} // namespace

TMessagePanel::TMessagePanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni,
                             QWidget* parent, int panelID, QList<TBinderPanel*>* panelList)
    : TBinderPanel(mainWindow, workingCopyIni, voiceMapIni, parent), PanelID(panelID), PanelList(panelList)
{
    if (panelID < 1)
        throw Error("Error: Invalid Message Panel ID on TMessagePanel create.\n\rValue = " +
                    text::toString(panelID));
    if (!panelList)
        throw Error(
            "Error Creating Message Panel. TMessagePanel create must have a PanelList TObjectList.\n\r"
            "PanelList is nill!");

    editMessage = new QLineEdit(row());
    editMessage->setObjectName(QStringLiteral("editMessage"));
    editMessage->setMinimumSize(kMessageWidth, kControlHeight);
    editMessage->setPlaceholderText(QStringLiteral("Type the message, then bind a key"));
    editMessage->setValidator(new SingleLineValidator(editMessage));
    editMessage->installEventFilter(this);
    row()->layout()->addWidget(editMessage);
    // A message reads whole in a box as wide as the panel allows.
    giveRowTheSpareWidth();
    connect(editMessage, &QLineEdit::textChanged, this,
            [this](const QString& text) { setBindingName(text.trimmed()); });

    ckbTeamOnly = new QCheckBox(QStringLiteral("Send to Team Members Only"), this);
    ckbTeamOnly->setObjectName(QStringLiteral("ckbTeamOnly"));
    addAfterKeyButton(ckbTeamOnly);
    connect(ckbTeamOnly, &QCheckBox::clicked, this,
            [this] { MainWindow->guarded([this] { onClickTeamOnly(); }); });
    // Reading order: the message, the key, the team box, the clear button.
    QWidget::setTabOrder(editMessage, btnKeypress);
    QWidget::setTabOrder(btnKeypress, ckbTeamOnly);
    QWidget::setTabOrder(ckbTeamOnly, btnClearMapping);

    editMessage->setText(QStringLiteral("No Message Set"));
    Mapping = "Say No Message Set";
}

TMessagePanel::~TMessagePanel()
{
    // The box loses the focus while the panel goes: that is no edit.
    editMessage->removeEventFilter(this);
}

bool TMessagePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editMessage) {
        if (event->type() == QEvent::FocusIn)
            MainWindow->guarded([this] { onMessageEnter(); });
        else if (event->type() == QEvent::FocusOut)
            MainWindow->guarded([this] { onMessageChanged(); });
    }
    return TBinderPanel::eventFilter(watched, event);
}

bool TMessagePanel::IsTeamOnly() const
{
    return ckbTeamOnly->isChecked();
}

void TMessagePanel::SetTeamOnly(bool teamOnly)
{
    if (ckbTeamOnly->isChecked() == teamOnly)
        return;
    ckbTeamOnly->setChecked(teamOnly);
    onClickTeamOnly();
}

std::string TMessagePanel::GetMessageText() const
{
    // The scans of the files read a message trimmed; so must every command
    // built from the box, or the panel loses track of its own binding.
    return text::trim(latin1(editMessage->text()));
}

void TMessagePanel::SetMessageText(const std::string& message)
{
    editMessage->setText(q(message));
    SetMapping("");
}

void TMessagePanel::SetMapping(const std::string&)
{
    Mapping = (IsTeamOnly() ? "TeamSay " : "Say ") + GetMessageText();
}

void TMessagePanel::WriteBinding()
{
    if (BoundKey.empty())
        return;
    WriteMessageBinding(*MainWindow, bindingFiles(), BoundKey, editMessage->text(), Mapping);
}

void WriteMessageBinding(PanelHost& host, BindingFiles files, const std::string& key, const QString& message,
                         const std::string& mapping)
{
    if (const std::string refusal = refusalOf(message); !refusal.empty())
        throw Error(refusal);
    files.Bind(key, mapping);
    host.PropagateMessageBinding(key, mapping);
    host.SetModified(true);
}

void TMessagePanel::ResetPanel()
{
    ckbTeamOnly->setChecked(false);
    editMessage->clear();
    SetKey("");
    Mapping.clear();
}

void TMessagePanel::focusMessage()
{
    // A panel just added to a page that shows is shown by its layout only
    // later: show it now, so the player can type at once.
    if (parentWidget() && parentWidget()->isVisible()) {
        show();
        editMessage->setFocus();
    }
}

QString TMessagePanel::bindingName() const
{
    return q(GetMessageText());
}

void TMessagePanel::onClickTeamOnly()
{
    SetMapping("");
    if (!BoundKey.empty())
        WriteBinding();
}

void TMessagePanel::onMessageEnter()
{
    EnteredText = GetMessageText();
    m_enteredBoxText = editMessage->text();
}

void TMessagePanel::onMessageChanged()
{
    if (const std::string refusal = refusalOf(editMessage->text()); !refusal.empty()) {
        // Nothing is written: the box goes back to the text it had.
        editMessage->setText(m_enteredBoxText);
        SetMapping("");
        MainWindow->dialogs().showMessage(Dialogs::MessageKind::Error, q(refusal));
        return;
    }
    const std::string message = GetMessageText();
    SetMapping("");
    m_enteredBoxText = editMessage->text();
    if (message == EnteredText)
        return;
    EnteredText = message;
    if (!BoundKey.empty())
        WriteBinding();
}

void TMessagePanel::onBtnKeypress()
{
    SetMapping("");
    if (const std::string refusal = refusalOf(editMessage->text()); !refusal.empty())
        throw Error(refusal);
    const std::optional<KeyToBind> toBind = captureKeyToBind();
    if (!toBind)
        return;
    // Other keys bound to the same message stay: a message may have several.
    if (!BoundKey.empty() && BoundKey != toBind->key)
        unbind(BoundKey);
    SetKey(toBind->key);
    WriteBinding();
    if (!toBind->previousUse.empty())
        MainWindow->RefreshAfterKeyTaken();
}

void TMessagePanel::onBtnClearMapping()
{
    const QString question =
        BoundKey.empty()
            ? QStringLiteral("This will remove the Message Panel!!!\n\r\n\rAre you sure you want to do this?")
            : q("This will remove the current binding!!!\n\r\n\rRemoving \"" + BoundKey + "=" + Mapping +
                "\"" + "\n\r\n\r" + "Are you sure you want to do this?");
    if (!MainWindow->dialogs().confirm(question))
        return;
    if (!BoundKey.empty()) {
        unbind(BoundKey);
        // The working copy changed: the removal must reach the game too.
        MainWindow->SetModified(true);
    }
    ResetPanel();
    RemoveMessagePanel(PanelID, *PanelList);
}

void TMessagePanel::unbind(const std::string& key)
{
    bindingFiles().Unbind(key);
    MainWindow->PropagateMessageRemoval(key, Mapping);
}

void RemoveMessagePanel(int panelID, QList<TBinderPanel*>& list)
{
    for (qsizetype i = list.size(); i-- > 0;) {
        auto* panel = qobject_cast<TMessagePanel*>(list[i]);
        if (panel && panel->PanelID == panelID) {
            list.removeAt(i);
            panel->hide();
            panel->deleteLater();
            return;
        }
    }
}
