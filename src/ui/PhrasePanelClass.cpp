/*
 * Builds the rows that bind a command or spoken phrase to a key, and carries the player's clicks
 * on them into the configuration files. The base panel holds the shared state, BoundKey and
 * Mapping, and runs the capture and clear flows; the phrase panels decode a command in SetMapping
 * and compose the value to store in WriteBinding. Setters change only the panel and its widgets,
 * while clicks go through the window's guard to handlers that may write. In the phrase panels a
 * choice made while no key is bound is just remembered, and goes out with the first key.
 */
#include "ui/PhrasePanelClass.h"

#include "config/BindingFiles.h"
#include "config/Error.h"
#include "config/HiddenPasswords.h"
#include "config/IniFile.h"
#include "config/IniSyntax.h"
#include "config/SpeechBindings.h"
#include "config/Text.h"
#include "config/unitGlobals.h"
#include "ui/Dialogs.h"
#include "ui/KeyButton.h"
#include "ui/Latin1.h"
#include "ui/PanelHost.h"
#include "ui/SquareButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The design's figures, kept as minimums so a larger desktop font gets room.
constexpr int kKeyButtonWidth = 125;
constexpr int kControlHeight = 21;
constexpr int kPhraseWidth = 175;
constexpr int kRecipientWidth = 150;
constexpr int kClearButtonSize = 17;
constexpr int kVictoryDanceStripHeight = 25;

const QString kVictoryDanceHint = QStringLiteral(
    "Selecting a victory dance will make your player perform the dance while saying the phrase.");

} // namespace

// ---------------------------------------------------------------------------
// TBinderPanel

TBinderPanel::TBinderPanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni,
                           QWidget* parent)
    : QFrame(parent), WorkingCopyIni(&workingCopyIni), VoiceMapIni(&voiceMapIni), MainWindow(&mainWindow)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    m_top = top;
    top->setContentsMargins(10, 4, 4, 4);
    top->setSpacing(12);
    m_row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(m_row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(12);
    top->addWidget(m_row);

    btnKeypress = new KeyButton(this);
    btnKeypress->setObjectName(QStringLiteral("btnKeypress"));
    btnKeypress->setMinimumSize(kKeyButtonWidth, kControlHeight);
    top->addWidget(btnKeypress, 0, Qt::AlignVCenter);
    top->addStretch(1);

    btnClearMapping = new SquareButton(QStringLiteral("x"), kClearButtonSize, this);
    btnClearMapping->setObjectName(QStringLiteral("btnClearMapping"));
    btnClearMapping->setToolTip(QStringLiteral("Clears current binding."));
    top->addWidget(btnClearMapping, 0, Qt::AlignTop);
    layout->addLayout(top);
    btnKeypress->installEventFilter(this);

    // Both handlers are virtual, so a click reaches the derived panel's version. The guard keeps
    // an error they throw from crossing the signal connection.
    connect(btnKeypress, &QPushButton::clicked, this,
            [this] { MainWindow->guarded([this] { onBtnKeypress(); }); });
    connect(btnClearMapping, &QPushButton::clicked, this,
            [this] { MainWindow->guarded([this] { onBtnClearMapping(); }); });
    updateKeyHint();
}

TBinderPanel::~TBinderPanel() = default;

bool TBinderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // These keys count only while the key button has the focus. Returning true consumes the press,
    // so the button does not handle it as well.
    if (watched == btnKeypress && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            // The clear button's own click, question and all.
            btnClearMapping->click();
            return true;
        }
    }
    // m_clickableName is null until bindOnClick is called, and no watched object equals null, so
    // panels without a clickable name skip this.
    if (watched == m_clickableName && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the name: pressing there and dragging away cancels, as on a
        // real button.
        if (mouse->button() == Qt::LeftButton &&
            m_clickableName->rect().contains(mouse->position().toPoint())) {
            btnKeypress->click();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Handed to the key capture dialog by captureKeyToBind; panels with a text of their own override
// it.
QString TBinderPanel::bindingName() const
{
    return {};
}

void TBinderPanel::addAfterKeyButton(QWidget* control)
{
    // Each control goes directly after the key button, so of two added this way the later one
    // stands nearer to the button.
    m_top->insertWidget(m_top->indexOf(btnKeypress) + 1, control);
}

void TBinderPanel::giveRowTheSpareWidth()
{
    // The row alone stretches, and the spacer set up in the constructor gives up its share. A
    // spacer's widget() is null, so it never matches the row.
    for (int i = 0; i < m_top->count(); ++i)
        m_top->setStretch(i, m_top->itemAt(i)->widget() == m_row ? 1 : 0);
}

void TBinderPanel::SetKey(const std::string& key)
{
    // An empty key marks the panel as unbound. No file is touched here; callers write separately.
    BoundKey = key;
    btnKeypress->setText(q(key));
    updateKeyHint();
}

void TBinderPanel::setBindingName(const QString& name)
{
    m_bindingName = name;
    updateKeyHint();
}

void TBinderPanel::updateKeyHint()
{
    // A bound key takes precedence over the name, and the name over the plain text. The stored
    // m_bindingName is read because the constructor calls this too, when a virtual bindingName()
    // would still reach only the base version.
    QString hint;
    if (!BoundKey.empty())
        hint = q(BoundKey) + QStringLiteral(": click to bind another key");
    else if (!m_bindingName.isEmpty())
        hint = QStringLiteral("Click, then press the key to bind to '") + m_bindingName + QStringLiteral("'");
    else
        hint = QStringLiteral("Click, then press the key to bind");
    btnKeypress->setToolTip(hint);
    if (m_clickableName)
        m_clickableName->setToolTip(hint);
}

void TBinderPanel::bindOnClick(QWidget* name)
{
    m_clickableName = name;
    name->setCursor(Qt::PointingHandCursor);
    name->installEventFilter(this);
    updateKeyHint();
}

int TBinderPanel::rowIndent() const
{
    // The distance from the panel's left edge to the row: 2 for the frame, 2 for the outer layout
    // and 10 for the top layout make 14. A panel with a frame 1 wide gets 13.
    return frameWidth() + layout()->contentsMargins().left() + m_top->contentsMargins().left();
}

int TBinderPanel::keyButtonXHint() const
{
    // Where the button would stand with the row at its preferred width: a row of 175 in a panel
    // with indent 14 and spacing 12 gives 201.
    return rowIndent() + m_row->layout()->sizeHint().width() + m_top->spacing();
}

void TBinderPanel::setKeyButtonX(int x)
{
    // The reverse of keyButtonXHint: 201 gives a row of 175 again. Subtracting each panel's own
    // indent lets panels with different frames line up their key buttons at the same x.
    m_row->setMinimumWidth(x - rowIndent() - m_top->spacing());
}

void TBinderPanel::SetMapping(const std::string& command)
{
    Mapping = command;
}

void TBinderPanel::WriteBinding() {}

BindingFiles TBinderPanel::bindingFiles() const
{
    return {*WorkingCopyIni, *VoiceMapIni};
}

std::optional<TBinderPanel::KeyToBind> TBinderPanel::captureKeyToBind()
{
    // An empty result means the player cancelled or refused to take the key; callers must then
    // leave everything as it is. Nothing is written in this method.
    const std::optional<QString> captured = MainWindow->dialogs().captureKey(bindingName());
    if (!captured)
        return std::nullopt;
    KeyToBind toBind{latin1(*captured), {}};
    // Only the working copy decides whether the key is in use, and an empty value counts as free.
    // Any other value goes to confirmKeyInUse, this panel's own included.
    toBind.previousUse = WorkingCopyIni->ReadString(kInputSectionName, toBind.key, "");
    if (!toBind.previousUse.empty() && !MainWindow->confirmKeyInUse(toBind.key, toBind.previousUse))
        return std::nullopt;
    return toBind;
}

void TBinderPanel::onBtnKeypress()
{
    const std::optional<KeyToBind> toBind = captureKeyToBind();
    if (!toBind)
        return;
    // A command is bound to one key at most: the key this panel had goes too.
    bindingFiles().RemoveMapping(toBind->key, Mapping);
    // The key is set first because WriteBinding writes under BoundKey: the other way round, the
    // command would go to the old key, or nowhere on an unbound panel.
    SetKey(toBind->key);
    WriteBinding();
    // Other pages may still show the key with its former meaning, so they are refreshed once the
    // new binding is written.
    if (!toBind->previousUse.empty())
        MainWindow->RefreshAfterKeyTaken();
}

void TBinderPanel::onBtnClearMapping()
{
    if (BoundKey.empty())
        return;
    // The question quotes the stored value, which can hold more than Mapping, such as a victory
    // dance, with admin login passwords hidden.
    const std::string value = WorkingCopyIni->ReadString(kInputSectionName, BoundKey, "");
    if (!MainWindow->dialogs().confirm(q("This will clear the current binding!!!\n\r\n\rRemoving \"" +
                                         BoundKey + "=" + HideAdminLoginPasswords(value) + "\"" + "\n\r\n\r" +
                                         "Are you sure you want to do this?")))
        return;
    // Mapping itself is kept, so the panel can be bound to a key again. The refresh comes last,
    // when both the files and this panel show the binding as gone.
    bindingFiles().RemoveMapping("", Mapping);
    SetKey("");
    // The working copy changed: the update button and the close question
    // must know, or the cleared binding never reaches the game.
    MainWindow->SetModified(true);
    MainWindow->RefreshAfterKeyCleared();
}

// ---------------------------------------------------------------------------
// TPhrasePanel

TPhrasePanel::TPhrasePanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni,
                           QWidget* parent)
    : TBinderPanel(mainWindow, workingCopyIni, voiceMapIni, parent)
{
    pnlPhrase = new QLabel(QStringLiteral("No Phrase Set"), row());
    pnlPhrase->setObjectName(QStringLiteral("pnlPhrase"));
    pnlPhrase->setTextFormat(Qt::PlainText);
    pnlPhrase->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlPhrase->setLineWidth(2);
    pnlPhrase->setMinimumSize(kPhraseWidth, kControlHeight);
    row()->layout()->addWidget(pnlPhrase);
    bindOnClick(pnlPhrase);

    pnlVictoryDance = new QFrame(this);
    pnlVictoryDance->setObjectName(QStringLiteral("pnlVictoryDance"));
    pnlVictoryDance->setMinimumHeight(kVictoryDanceStripHeight);
    pnlVictoryDance->setToolTip(kVictoryDanceHint);
    auto* strip = new QHBoxLayout(pnlVictoryDance);
    strip->setContentsMargins(0, 0, 4, 2);
    strip->setSpacing(0);
    strip->addWidget(new QLabel(QStringLiteral("  Victory Dance: "), pnlVictoryDance));
    checkVictoryDance = new QWidget(pnlVictoryDance);
    checkVictoryDance->setObjectName(QStringLiteral("checkVictoryDance"));
    checkVictoryDance->setToolTip(kVictoryDanceHint);
    auto* boxes = new QHBoxLayout(checkVictoryDance);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(12);
    // The position in this list is the dance's number, used by VictoryDance and the handler alike:
    // 0 is Victory, 3 is Wave, and -1 stands for no dance.
    const char* const names[] = {"Victory", "Thrust", "Taunt", "Wave"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QLatin1String(names[i]), checkVictoryDance);
        box->setToolTip(kVictoryDanceHint);
        boxes->addWidget(box);
        victoryDanceBoxes[static_cast<size_t>(i)] = box;
        // clicked comes from the player only: the program's own changes never
        // run the handler.
        connect(box, &QCheckBox::clicked, this,
                [this, i] { MainWindow->guarded([this, i] { onClickCheckVictoryDance(i); }); });
    }
    strip->addWidget(checkVictoryDance);
    strip->addStretch(1);
    // The cast relies on the base constructor having installed a QVBoxLayout; changing the
    // layout's type there would make it invalid.
    static_cast<QVBoxLayout*>(layout())->addWidget(pnlVictoryDance);
}

TPhrasePanel::~TPhrasePanel() = default;

void TPhrasePanel::SetMapping(const std::string& command)
{
    // The indicators are decoded along with the mapping because writeSpeechBinding later uses them
    // to tell whether the binding is a capture the flag one.
    TBinderPanel::SetMapping(command);
    PhraseIndicator = DecodePhraseIndicator(command);
    GroupIndicator = DecodeGroupIndicator(command);
}

void TPhrasePanel::SetPhraseText(const std::string& phrase)
{
    // The phrase is kept in its own right, since it becomes part of the value written; the label
    // and the hint only display it.
    m_phraseText = phrase;
    pnlPhrase->setText(q(phrase));
    setBindingName(q(phrase));
}

QString TPhrasePanel::bindingName() const
{
    return q(m_phraseText);
}

void TPhrasePanel::SetVictoryDance(int dance)
{
    if (dance < -1 || dance > 3)
        throw Error("Error: Invalid Victory Dance Selection. Value=" + text::toString(dance));
    // Ticking boxes from code does not emit clicked, so nothing is written. A dance of 2 ticks
    // Taunt and clears the rest; -1 equals no index and clears all four.
    VictoryDance = dance;
    for (int i = 0; i < 4; ++i)
        victoryDanceBoxes[static_cast<size_t>(i)]->setChecked(i == dance);
}

void TPhrasePanel::WriteBinding()
{
    // Mapping stays the bare command; the dance and the phrase are joined to it only in the value
    // that is written.
    if (!BoundKey.empty())
        writeSpeechBinding(PhraseBindingValue(Mapping, VictoryDance, m_phraseText));
}

// Callers make sure that BoundKey is not empty. If the decoding throws, neither the files nor the
// Modified flag have changed yet.
void TPhrasePanel::writeSpeechBinding(const std::string& value)
{
    // Nothing is written that the scans of the files could not read back:
    // such a value would stop every later voice pack switch.
    DecodeSpeechIndicators(value);
    bindingFiles().Bind(BoundKey, value);
    if (IsCTFBinding(GroupIndicator, PhraseIndicator))
        MainWindow->PropagateCTFBinding(BoundKey, value);
    MainWindow->SetModified(true);
}

void TPhrasePanel::onClickCheckVictoryDance(int index)
{
    // The box has already toggled when clicked arrives. Clicking an empty Taunt gives 2 and clears
    // the others; clicking it again gives -1, so the player can go back to no dance.
    const int dance = victoryDanceBoxes[static_cast<size_t>(index)]->isChecked() ? index : -1;
    for (int i = 0; i < 4; ++i) {
        if (i != index)
            victoryDanceBoxes[static_cast<size_t>(i)]->setChecked(false);
    }
    VictoryDance = dance;
    WriteBinding();
}

// ---------------------------------------------------------------------------
// TOrdersPhrasePanel

TOrdersPhrasePanel::TOrdersPhrasePanel(PanelHost& mainWindow, IniFile& workingCopyIni, IniFile& voiceMapIni,
                                       QWidget* parent)
    : TPhrasePanel(mainWindow, workingCopyIni, voiceMapIni, parent)
{
    // No outer bevel: a thinner raised edge than the other phrases'.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    comboReceipient = new QComboBox(row());
    comboReceipient->setObjectName(QStringLiteral("comboReceipient"));
    comboReceipient->setMinimumSize(kRecipientWidth, kControlHeight);
    // Only the list's own entries can be chosen; nothing can be typed.
    comboReceipient->setEditable(false);
    comboReceipient->setPlaceholderText(QStringLiteral("Select Order Recipient"));
    // An entry's index is the recipient's number plus one: All Team Members is index 0 for -1,
    // Team Lead index 1 for 0, and Team Member 32 index 32 for 31. Reordering the entries would
    // change who gets the order.
    QStringList entries{QStringLiteral("All Team Members"), QStringLiteral("Team Lead")};
    for (int member = 2; member <= 32; ++member)
        entries.append(QStringLiteral("Team Member %1").arg(member));
    comboReceipient->addItems(entries);
    // No entry is selected at first, so the placeholder shows until a recipient is set.
    comboReceipient->setCurrentIndex(-1);
    row()->layout()->addWidget(comboReceipient);
    // Reading order: the recipient, the key, the clear button, the dances.
    QWidget::setTabOrder(comboReceipient, btnKeypress);
    QWidget::setTabOrder(btnKeypress, btnClearMapping);
    QWidget* previous = btnClearMapping;
    for (QCheckBox* box : victoryDanceBoxes) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
    // activated comes from the player's choice only, so SetRecipient can move the list without
    // causing a write.
    connect(comboReceipient, &QComboBox::activated, this,
            [this](int index) { MainWindow->guarded([this, index] { onComboReceipientChange(index); }); });
}

TOrdersPhrasePanel::~TOrdersPhrasePanel() = default;

void TOrdersPhrasePanel::SetMapping(const std::string& command)
{
    TPhrasePanel::SetMapping(command);
    // Only the field changes here; the list keeps showing its old entry until SetRecipient is
    // called.
    Recipient = DecodeTeamMemberIndicator(command);
}

void TOrdersPhrasePanel::SetRecipient(int recipient)
{
    CheckRecipient(recipient);
    Recipient = recipient;
    // Recipient 0 selects index 1, Team Lead. A number below -1 that passes the check selects
    // nothing.
    comboReceipient->setCurrentIndex(recipient >= -1 ? recipient + 1 : -1);
}

void TOrdersPhrasePanel::WriteBinding()
{
    // The value is composed from the separate fields rather than from Mapping, so a recipient
    // picked in the list takes effect.
    if (!BoundKey.empty())
        writeSpeechBinding(
            OrdersBindingValue(GroupIndicator, PhraseIndicator, Recipient, VictoryDance, GetPhraseText()));
}

void TOrdersPhrasePanel::onComboReceipientChange(int index)
{
    // The entry shown chosen again is no change: nothing to rewrite.
    if (index - 1 == Recipient)
        return;
    // Stored before the write, which reads it. Without a key the choice just waits in the field.
    Recipient = index - 1;
    WriteBinding();
}
