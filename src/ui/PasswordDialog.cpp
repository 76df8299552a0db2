#include "ui/PasswordDialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The size of the program's one-line input dialogs, made for a small font:
// the dialog never gets smaller, and grows where the desktop's font needs it.
constexpr QSize kDesignSize(289, 103);
// Characters the edit box shows at once.
constexpr int kVisibleCharacters = 32;
// What a title bar holds beside the title (the window's icon, up to three
// buttons, the gaps and the label's padding), in heights of the title's font:
// openbox elides "Tessavox - Capture Password" below seven.
constexpr int kTitleBarButtons = 8;

// The width a title bar needs for the whole title. The window manager draws
// it in a font of its own, often bold: the desktop's font in bold stands in.
int titleBarWidth(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) + kTitleBarButtons * metrics.height();
}

} // namespace

PasswordDialog::PasswordDialog(const QString& caption, const QString& label, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPasswordDialog"));
    setWindowTitle(caption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    m_label = new QLabel(label, this);
    m_label->setObjectName(QStringLiteral("lblPassword"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("editPassword"));
    // Masked, and kept out of the clipboard and of input method memories.
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * kVisibleCharacters);
    m_label->setBuddy(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(m_label, 1);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fitToContents();
}

QString PasswordDialog::password() const
{
    return m_edit->text();
}

void PasswordDialog::setPassword(const QString& password)
{
    m_edit->setText(password);
    m_edit->selectAll();
}

void PasswordDialog::fitToContents()
{
    QLayout* box = layout();
    box->activate();
    const int width = std::max({kDesignSize.width(), box->minimumSize().width(), titleBarWidth(*this)});
    const int height = std::max(kDesignSize.height(), box->totalHeightForWidth(width));
    setFixedSize(width, height);
}
