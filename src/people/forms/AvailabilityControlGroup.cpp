#include "people/forms/AvailabilityControlGroup.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"
#include "ui/forms/ScreenServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace people {

AvailabilityControlGroup::AvailabilityControlGroup(core::AppContext &context, QWidget *parent)
    : QGroupBox(tr("Kontrolní výpočet"), parent)
    , m_context(context)
{
    setObjectName(u"GroupBox1"_s);
    auto *row = new QHBoxLayout(this);
    const auto dateEditor = [&](const QString &name, const QString &caption) {
        row->addWidget(new QLabel(caption, this));
        auto *editor = new QDateEdit(context.clock.today(), this);
        editor->setObjectName(name);
        editor->setCalendarPopup(true);
        row->addWidget(editor);
        return editor;
    };
    m_from = dateEditor(u"dtOd"_s, tr("od"));
    m_to = dateEditor(u"dtDo"_s, tr("do"));
    m_plan = new QCheckBox(tr("Plán"), this);
    m_plan->setObjectName(u"chkPlan"_s);
    row->addWidget(m_plan);
    auto *maintenance = new QCheckBox(tr("Údržby"), this);
    maintenance->setObjectName(u"chkUdrzby"_s);
    maintenance->setChecked(true);
    maintenance->setEnabled(false);
    row->addWidget(maintenance);
    auto *start = new QPushButton(tr("Výpočet"), this);
    start->setObjectName(u"btnVypocet"_s);
    connect(start, &QPushButton::clicked, this, &AvailabilityControlGroup::runRequested);
    row->addWidget(start);
}

availability::AvailabilityControl::Request
AvailabilityControlGroup::request(QList<quint32> workers) const
{
    return {m_from->date(), m_to->date(), m_plan->isChecked(), std::move(workers)};
}

availability::AvailabilityControl::Outcome
AvailabilityControlGroup::run(const availability::AvailabilityControl::Request &request,
                              bool translated)
{
    availability::AvailabilityControl::Outcome outcome;
    {
        core::services::WaitCursor wait;
        outcome = availability::AvailabilityControl(m_context.connection)
                      .run(request, translated, [](int, int) {
                          QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                      });
    }
    core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing;
    if (!listing)
        return outcome;
    for (const QString &line : std::as_const(outcome.log))
        listing->append(line);
    if (!listing->isEmpty())
        listing->showModal();
    return outcome;
}

} // namespace people
