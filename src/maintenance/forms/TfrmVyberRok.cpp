#include "maintenance/forms/TfrmVyberRok.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

using ui::kit::PeriodChoice;

TfrmVyberRok *TfrmVyberRok::forLoggedUser(core::AppContext &context, QWidget *owner)
{
    core::data::Dataset &user = ui::forms::dataModules(context).get<core::modules::TDM>().fftUISall;
    const QString name =
        user.isActive() && user.recNo() >= 0 ? user.field(u"CELEJMENO"_s).asString() : QString();
    return new TfrmVyberRok(context.clock.now().date(), name, owner);
}

TfrmVyberRok::TfrmVyberRok(const QDate &today, const QString &issuer, QWidget *owner)
    : QDialog(owner)
    , m_initial(today, issuer)
{
    setObjectName(u"TfrmVyberRok"_s);
    setWindowTitle(tr("Výběr období"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_year = new QSpinBox(this);
    m_year->setRange(PeriodChoice::firstYear, PeriodChoice::lastYear);
    m_year->setValue(m_initial.year);
    form->addRow(tr("rok"), m_year);
    m_issuer = new QLineEdit(m_initial.issuer, this);
    form->addRow(tr("vydal "), m_issuer);
    m_date = new QDateEdit(m_initial.date, this);
    m_date->setCalendarPopup(true);
    form->addRow(tr("dne"), m_date);
    layout->addLayout(form);

    m_panel = new QWidget(this);
    auto *panelLayout = new QVBoxLayout(m_panel);
    m_choice = new QButtonGroup(this);
    const char *choices[] = {QT_TR_NOOP("neměnit datum"), QT_TR_NOOP("aktuální datum"),
                             QT_TR_NOOP("jiné datum")};
    for (int id = PeriodChoice::KeepDate; id <= PeriodChoice::OtherDate; ++id) {
        auto *button = new QRadioButton(tr(choices[id]), m_panel);
        m_choice->addButton(button, id);
        panelLayout->addWidget(button);
    }
    m_choice->button(PeriodChoice::KeepDate)->setChecked(true);
    m_otherDate = new QDateEdit(m_initial.otherDate, m_panel);
    m_otherDate->setCalendarPopup(true);
    panelLayout->addWidget(m_otherDate);
    m_panel->hide();
    layout->addWidget(m_panel);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmVyberRok::showDateOfEntry()
{
    setWindowTitle(tr("Zadejte datum zápisu"));
    m_panel->show();
}

PeriodChoice TfrmVyberRok::choice() const
{
    PeriodChoice choice = m_initial;
    choice.year = m_year->value();
    choice.issuer = m_issuer->text();
    choice.date = m_date->date();
    choice.dateOfEntry = PeriodChoice::DateOfEntry(m_choice->checkedId());
    choice.otherDate = m_otherDate->date();
    return choice;
}

} // namespace maintenance
