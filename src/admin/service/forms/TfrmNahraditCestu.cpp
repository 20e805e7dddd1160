/*
 * Asks for a text to find in the document paths and its replacement, and closes as accepted only
 * after the user has confirmed. It changes no document itself and only offers the two texts
 * through findText() and replaceText().
 */
#include "admin/service/forms/TfrmNahraditCestu.h"

#include "core/app/Prompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::service {

TfrmNahraditCestu::TfrmNahraditCestu(core::Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_find(new QLineEdit(this))
    , m_replace(new QLineEdit(this))
{
    setObjectName(u"ReplaceDialog1"_s);
    setWindowTitle(tr("Nahradit"));
    m_find->setObjectName(u"FindText"_s);
    m_replace->setObjectName(u"ReplaceText"_s);
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    fields->addRow(tr("Najít:"), m_find);
    fields->addRow(tr("Nahradit čím:"), m_replace);
    layout->addLayout(fields);
    auto *buttons = new QDialogButtonBox(this);
    m_replaceButton = buttons->addButton(tr("Nahradit vše"), QDialogButtonBox::AcceptRole);
    m_replaceButton->setObjectName(u"btnReplace"_s);
    buttons->addButton(QDialogButtonBox::Cancel);
    // The box's accepted signal stays unconnected: tied to accept(), it would close the dialog
    // without the question. The button's own click leads to replaceClicked instead.
    connect(m_replaceButton, &QPushButton::clicked, this, &TfrmNahraditCestu::replaceClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, sizeHint().height());
}

QString TfrmNahraditCestu::findText() const
{
    return m_find->text();
}

QString TfrmNahraditCestu::replaceText() const
{
    return m_replace->text();
}

void TfrmNahraditCestu::replaceClicked()
{
    // The text is not trimmed, so a single space counts as something to find. An empty replacement
    // is let through, and the question then shows nothing after its last label.
    if (findText().isEmpty()) {
        m_prompt.warning(tr("Zadejte hledaný řetězec."));
        return;
    }
    // The message's line breaks are LF CR, as the other service questions'.
    if (m_prompt.confirm(
            tr("Chcete opravdu nahradit u všech dokumentů řetězec v cestě k dokumentu?") + u"\n\r"_s
            + tr("najít : ") + findText() + u"\n\r"_s + tr("nahradit : ") + replaceText()))
        accept();
}

} // namespace admin::service
