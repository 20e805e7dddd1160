/*
 * Moves a plan item to a new start and, where the move rules ask for it, plans its machine again.
 * The planning mark is checked before the SaveScope opens; then the dates are read, recalculated
 * and written, the planning run follows, and the commit comes last. A refusal returns before the
 * commit with its text in the outcome and moved still false.
 */
#include "maintenance/planview/calendar/CalendarMove.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "maintenance/planning/PlanMarker.h"
#include "maintenance/planning/PlanRunStart.h"
#include "maintenance/planning/PlanningRun.h"
#include "maintenance/planview/calendar/StoredDay.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview::calendar {

namespace {

// An invalid date becomes a null that still carries the QDateTime type, so the column is cleared
// instead of receiving an invalid date.
QVariant dayValue(const QDate &day)
{
    return day.isValid() ? QVariant(day.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>());
}

QVariant timeValue(const QDateTime &at)
{
    return at.isValid() ? QVariant(at) : QVariant(QMetaType::fromType<QDateTime>());
}

} // namespace

CalendarMove::CalendarMove(core::data::DataModules &modules,
                           std::function<bool()> markOwnerConnected)
    : m_modules(modules)
    , m_markOwnerConnected(std::move(markOwnerConnected))
{
}

QString CalendarMove::goneText()
{
    return tr("Údržba již není v plánu!");
}

CalendarMove::Outcome CalendarMove::apply(qint64 id, const QDateTime &newStart)
{
    using planning::PlanningRun;
    core::db::Connection &connection = m_modules.context().connection;
    Outcome outcome;
    planning::PlanMarker marker(connection, m_markOwnerConnected);
    if (marker.heldElsewhere()) {
        outcome.refusal = planning::PlanMarker::heldText();
        return outcome;
    }
    core::db::SaveScope scope(connection);
    const auto row = connection.select(
        u"SELECT P.DatumStart, P.DatumFinish, P.DatumP, P.DatumZmena, P.DatumPuv, P.DatumHlasit, "
        "P.EvidCisloStroje, K.DniPred FROM Plan P LEFT JOIN StupneUdrzby K "
        "ON K.Nazev = P.DruhUdrzby WHERE P.ID = ?"_s,
        {id});
    if (!row->next()) {
        outcome.refusal = goneText();
        return outcome;
    }
    // The initialisers follow the order of the selected columns; changing one without the other
    // would mix up the dates.
    const ItemDates before{storedTime(row->value(0)), storedTime(row->value(1)),
                           storedDay(row->value(2)),  storedDay(row->value(3)),
                           storedDay(row->value(4)),  storedDay(row->value(5))};
    const QString machine = row->value(6).toString();
    // A kind not found in StupneUdrzby gives a null here, which counts as 0 days.
    const int daysBefore = row->value(7).toInt();
    const CalendarMoveRules::Result moved = CalendarMoveRules::moved(before, newStart, daysBefore);
    const ItemDates &d = moved.dates;
    connection.exec(u"UPDATE Plan SET DatumStart = ?, DatumFinish = ?, DatumP = ?, DatumZmena = ?, "
                    "DatumPuv = ?, DatumHlasit = ? WHERE ID = ?"_s,
                    {timeValue(d.start), timeValue(d.finish), dayValue(d.planned),
                     dayValue(d.changed), dayValue(d.firstPlanned), dayValue(d.reported), id});
    // The run comes after the UPDATE, so the new dates are already written when it starts, and
    // before the commit, so a failed or cancelled run also keeps the move from being committed.
    if (moved.replan) {
        PlanningRun run(m_modules);
        PlanningRun::Request request = planning::PlanRunStart::forMachine(
            m_modules, planning::PlanRunStart::read(m_modules), machine);
        request.markOwnerConnected = m_markOwnerConnected;
        const PlanningRun::Outcome planned = run.run(request);
        switch (planned.result) {
        case PlanningRun::Result::Failed:
            outcome.refusal = PlanningRun::failureText() + u'\n' + planned.error;
            return outcome;
        case PlanningRun::Result::Refused:
        case PlanningRun::Result::Cancelled: outcome.refusal = planned.error; return outcome;
        // Results other than the three refusals let the move go on to the commit; replanned is
        // true only for Done.
        default: outcome.replanned = planned.result == PlanningRun::Result::Done; break;
        }
    }
    scope.commit();
    outcome.moved = true;
    return outcome;
}

} // namespace maintenance::planview::calendar
