#include "machines/forms/TfrmVyberDatum.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

TfrmVyberDatum::TfrmVyberDatum(const QString &label, const QDate &today, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(u"TfrmVyberDatum"_s);
    setWindowTitle(tr("Výběr data"));
    auto *column = new QVBoxLayout(this);
    m_label = new QLabel(label, this);
    m_label->setObjectName(u"Label1"_s);
    column->addWidget(m_label);
    m_date = new QDateEdit(today, this);
    m_date->setObjectName(u"DateEdit1"_s);
    m_date->setCalendarPopup(true);
    m_label->setBuddy(m_date);
    column->addWidget(m_date);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QDate TfrmVyberDatum::date() const
{
    return m_date->date();
}

void TfrmVyberDatum::setDate(const QDate &date)
{
    m_date->setDate(date);
}

} // namespace machines
