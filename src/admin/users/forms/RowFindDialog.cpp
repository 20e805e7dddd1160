/*
 * Builds a small modal-style form with a search text and a choice of two starting points, and lets
 * the caller read both back. It does no searching itself: the caller runs it, checks that it was
 * accepted and then asks text() and fromLast().
 */
#include "admin/users/forms/RowFindDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

RowFindDialog::RowFindDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"SMDBFindDialog1"_s);
    setWindowTitle(tr("Hledat"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_text = new QLineEdit(this);
    m_text->setObjectName(u"FindText"_s);
    form->addRow(tr("Hledaný text:"), m_text);
    layout->addLayout(form);
    // Not kept as a member: radio buttons under one parent exclude each other, so the state of
    // m_fromLast alone tells which one is chosen.
    auto *fromFirst = new QRadioButton(tr("Od prvního řádku"), this);
    fromFirst->setObjectName(u"FromFirst"_s);
    fromFirst->setChecked(true);
    m_fromLast = new QRadioButton(tr("Od posledního řádku"), this);
    m_fromLast->setObjectName(u"FromLast"_s);
    layout->addWidget(fromFirst);
    layout->addWidget(m_fromLast);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Najít"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zpět"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString RowFindDialog::text() const
{
    // Returned as typed, untrimmed and possibly empty.
    return m_text->text();
}

bool RowFindDialog::fromLast() const
{
    return m_fromLast->isChecked();
}

} // namespace admin::users
