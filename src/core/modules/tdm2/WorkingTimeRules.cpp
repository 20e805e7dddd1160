#include "core/modules/tdm2/WorkingTimeRules.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/WeekDayField.h"
#include "core/services/DayFraction.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

WorkingTimeRules::WorkingTimeRules(TDM2 &dm)
    : m_dm(dm)
{
    data::TableDataset &workers = dm.nxPracDispCas;
    for (const QString &bound : {u"CasOd"_s, u"CasDo"_s}) {
        workers[bound].onChange += [](Field &field) {
            Dataset &slice = field.dataset();
            slice[u"DispCas"_s] = sliceHours(slice[u"CasOd"_s].value(), slice[u"CasDo"_s].value());
        };
    }

    data::TableDataset &patterns = dm.nxTeamDispCasVzory;
    patterns.addCalculatedField(u"HodinyCalc"_s, data::FieldType::Float);
    patterns.events.onCalcFields += [](Dataset &pattern) {
        pattern[u"HodinyCalc"_s] =
            sliceHours(pattern[u"CasOd"_s].value(), pattern[u"CasDo"_s].value());
    };

    addWeekDayField(dm.fftKalVyj);

    // Deleting a row changes the plan as much as editing one, so the right
    // guards it too.
    data::TableDataset &plan = dm.nxPlanOdstavLin;
    plan.events.beforeInsert += [this](Dataset &) { requirePlanRight(); };
    plan.events.beforeEdit += [this](Dataset &) { requirePlanRight(); };
    plan.events.beforeDelete += [this](Dataset &) { requirePlanRight(); };
}

double WorkingTimeRules::sliceHours(const QVariant &from, const QVariant &to)
{
    return services::hoursBetween(from.toTime(), to.toTime());
}

void WorkingTimeRules::requirePlanRight()
{
    const auto rights = login::RoleRights::load(m_dm.context().connection,
                                                m_dm.modules().get<TDM>().loggedUserRole());
    if (!rights.right(u"PlanOdstavek"_s))
        data::refuse(m_dm.context().prompt,
                     TDM2::tr("Nemáte přiděleno právo : Změna plánu odstávek linek") + u'\n'
                         + TDM2::tr("Požádejte správce programu o přidělení práva."));
}

} // namespace core::modules::tdm2
