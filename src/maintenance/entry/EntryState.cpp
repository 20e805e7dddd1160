/*
 * Copies the plan row under the cursor of fftPlanDetail into a value object and adds two answers
 * from the database: whether PlanMat has rows for it, and the switch kept in Param.
 * planRowCurrent() tells whether there is a row to copy, so it belongs before
 * fromCurrentPlanRow(), which reads the fields without checking. A state once built keeps its own
 * values when the plan cursor moves on.
 */
#include "maintenance/entry/EntryState.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// A null field comes back as an invalid QDateTime, so isValid() is enough to tell a missing date.
QDateTime dateTimeOf(const core::data::Field &field)
{
    return field.isNull() ? QDateTime() : field.asDateTime();
}

} // namespace

EntryState::EntryState(PlanRow row, Flags flags, bool requisitionsOnly)
    : m_row(std::move(row))
    , m_flags(std::move(flags))
    , m_requisitionsOnly(requisitionsOnly)
{
}

bool EntryState::planRowCurrent(core::data::DataModules &modules)
{
    const core::data::TableDataset &plan = modules.get<core::modules::TDM>().fftPlanDetail;
    // A filled table may still stand past its last row, hence eof() besides isEmpty().
    return plan.isActive() && !plan.isEmpty() && !plan.eof();
}

EntryState EntryState::fromCurrentPlanRow(core::data::DataModules &modules, Flags flags)
{
    auto &dm = modules.get<core::modules::TDM>();
    const core::data::TableDataset &plan = dm.fftPlanDetail;
    PlanRow row;
    row.machine = plan[u"EvidCisloStroje"_s].asString();
    row.kind = plan[u"DruhUdrzby"_s].asString();
    row.pc = plan[u"PC"_s].asInt();
    row.type = plan[u"TypUdr"_s].asString();
    row.control = plan[u"RidU"_s].asString();
    row.planned = dateTimeOf(plan[u"DatumP"_s]);
    row.firstPlanned = dateTimeOf(plan[u"DatumPuv"_s]);
    row.start = dateTimeOf(plan[u"DatumStart"_s]);
    row.finish = dateTimeOf(plan[u"DatumFinish"_s]);
    row.options = plan[u"Options"_s].asInt();
    row.implicitHours = plan[u"ImplHodin"_s].asFloat();
    row.report = plan[u"PorHlas"_s].asInt();
    row.toolMovement = plan[u"PorPoh"_s].asInt();

    core::db::Connection &db = modules.context().connection;
    // The values follow the order of the placeholders below: IDstroje, IDprof, ProfPC.
    const QVariantList key{row.machine, row.kind, row.pc};
    row.hasMaterial =
        db.scalar(
              u"SELECT COUNT(*) FROM PlanMat WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
              key)
            .toInt()
        > 0;
    const bool requisitionsOnly = db.scalar(u"SELECT UdrzbyMatJenZadankami FROM Param"_s).toBool();
    // The flag is only raised here: one already set by the opener stays set for a user who is not
    // read-only.
    flags.readOnlyLifted = flags.readOnlyLifted || dm.loggedUserReadOnly();
    return EntryState(std::move(row), std::move(flags), requisitionsOnly);
}

} // namespace maintenance::entry
