/*
 * Attaches working-time calculations to their tables and puts a rights check before changes to the
 * shutdown plan. The calculations run as rows are read, while the check runs from the plan's
 * before-events and stops the operation by an exception. Those handlers use this object, so it
 * must exist as long as the plan can be edited.
 */
#include "core/modules/tdm2/WorkingTimeRules.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/AvailableHours.h"
#include "core/modules/tdm2/WeekDayField.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;

WorkingTimeRules::WorkingTimeRules(TDM2 &dm)
    : m_dm(dm)
{
    AvailableHours::attachTo(dm.nxPracDispCas);

    data::TableDataset &patterns = dm.nxTeamDispCasVzory;
    patterns.addCalculatedField(u"HodinyCalc"_s, data::FieldType::Float);
    // The pattern stores only start and end; the hours come from the same AvailableHours class
    // that serves the workers' rows.
    patterns.events.onCalcFields += [](Dataset &pattern) {
        pattern[u"HodinyCalc"_s] = AvailableHours::ofShift(pattern[u"CasOd"_s].value().toTime(),
                                                           pattern[u"CasDo"_s].value().toTime());
    };

    addWeekDayField(dm.fftKalVyj);

    // Deleting a row changes the plan as much as editing one, so the right
    // guards it too.
    data::TableDataset &plan = dm.nxPlanOdstavLin;
    // The check comes before the row enters insert or edit state, so a user without the right
    // never gets to type a change.
    plan.events.beforeInsert += [this](Dataset &) { requirePlanRight(); };
    plan.events.beforeEdit += [this](Dataset &) { requirePlanRight(); };
    plan.events.beforeDelete += [this](Dataset &) { requirePlanRight(); };
}

void WorkingTimeRules::requirePlanRight()
{
    // The rights are loaded on each call and not kept in this object; the role is that of the user
    // logged in at that moment.
    const auto rights = login::RoleRights::load(m_dm.context().connection,
                                                m_dm.modules().get<TDM>().loggedUserRole());
    if (!rights.right(u"PlanOdstavek"_s))
        data::refuse(m_dm.context().prompt,
                     TDM2::tr("Nemáte přiděleno právo : Změna plánu odstávek linek") + u'\n'
                         + TDM2::tr("Požádejte správce programu o přidělení práva."));
}

} // namespace core::modules::tdm2
