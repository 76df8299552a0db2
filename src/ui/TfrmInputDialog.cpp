#include "ui/TfrmInputDialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The design's size, made for a small font: the dialog never gets smaller.
constexpr QSize kDesignSize(289, 103);
// A host name of 253 characters, ":" and a five-digit port.
constexpr int kMaxInputLength = 259;
// Characters the edit box shows at once, enough for a typical host and port.
constexpr int kVisibleCharacters = 36;

} // namespace

TfrmInputDialog::TfrmInputDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInputDialog"));
    setWindowTitle(QStringLiteral("Input Dialog"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    m_promptLabel = new QLabel(this);
    m_promptLabel->setObjectName(QStringLiteral("lblPrompt"));
    m_promptLabel->setWordWrap(true);
    m_promptLabel->setTextFormat(Qt::PlainText);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("editInput"));
    m_edit->setMaxLength(kMaxInputLength);
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * kVisibleCharacters);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addWidget(m_promptLabel, 1);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setPrompt(QStringLiteral("Dialog Caption goes here"));
}

void TfrmInputDialog::setPrompt(const QString& prompt)
{
    if (prompt == m_prompt)
        return;
    m_prompt = prompt;
    QString shown = prompt;
    m_promptLabel->setText(shown.replace(QLatin1String("&&"), QLatin1String("&")));
    fitToContents();
}

void TfrmInputDialog::fitToContents()
{
    // Fixed size as designed, but grown where the desktop's font needs more
    // room for the whole prompt and a usable edit box.
    QLayout* box = layout();
    box->activate();
    const int width = std::max(kDesignSize.width(), box->minimumSize().width());
    const int height = std::max(kDesignSize.height(), box->totalHeightForWidth(width));
    setFixedSize(width, height);
}

QString TfrmInputDialog::InputText() const
{
    return m_edit->text();
}

void TfrmInputDialog::setInputText(const QString& text)
{
    if (text != m_edit->text())
        m_edit->setText(text);
}
