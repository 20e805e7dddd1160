/*
 * Picks the rows of a machine's plan that are to be recorded next and sets JeKzapisu on them. Both
 * OznacJeKzapisu overloads gather the same three inputs, one from cursors and one by SQL: the plan
 * rows, the further series numbers and the non-stepped kinds. They hand these to mark, which asks
 * chosen for the rows and updates them by key. The cursor overload also announces a change of
 * Plan.
 */
#include "maintenance/planning/NextRowMarking.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMplan.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/planning/PlanSnapshots.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

using core::modules::tdm2::ensureOpen;

// Each search stops at its first match, so the result is the earliest row only if rows come in
// plan order. Say rows 0 to 3 are series 2, the own stepped KAL row, kind "Oil" and kind "OIL".
// With series {2} and kinds {"oil"} the result is 1, 0, 2, in the order of the rules and not of
// the rows.
std::vector<size_t> NextRowMarking::chosen(const std::vector<PlanItem> &rows,
                                           const std::vector<int> &furtherSeries,
                                           const QStringList &nonSteppedKinds)
{
    std::vector<size_t> marked;
    const auto mark = [&](auto &&accepts) {
        const auto found = std::find_if(rows.begin(), rows.end(), accepts);
        if (found == rows.end())
            return;
        const size_t index = size_t(found - rows.begin());
        // One row can meet two rules, such as a row of a further series whose kind is also listed.
        // The second hit adds nothing and does not move on to a later row.
        if (std::find(marked.begin(), marked.end(), index) == marked.end())
            marked.push_back(index);
    };
    // Diagnostic-slot rows take the table's default type too: the series and
    // the calendar control tell the stepped rows apart.
    mark([](const PlanItem &row) {
        return row.series == 0 && row.kindType == u"Stupnovita"_s && row.control == u"KAL"_s;
    });
    for (int series : furtherSeries)
        mark([series](const PlanItem &row) { return row.series == series; });
    for (const QString &kind : nonSteppedKinds)
        mark([&kind](const PlanItem &row) {
            return row.kind.compare(kind, Qt::CaseInsensitive) == 0;
        });
    return marked;
}

void NextRowMarking::OznacJeKzapisu(core::data::DataModules &modules, const QString &machine)
{
    auto &plan = modules.get<core::modules::TDMplan>();
    core::data::TableDataset &machines = plan.fftStroje;
    ensureOpen(machines);
    // The cursor moves only when it stands elsewhere. The number is compared again after locate,
    // so only an exact match goes on, whatever locate accepted as equal.
    if (machines.isEmpty() || machines[u"EvidCislo"_s].asString() != machine) {
        if (!machines.locate(u"EvidCislo"_s, {machine})
            || machines[u"EvidCislo"_s].asString() != machine)
            return;
    }
    core::data::TableDataset &rows = plan.fftPlanDetail;
    // An open cursor is refreshed, so the choice rests on the current rows and not on an earlier
    // read.
    if (rows.isActive())
        rows.refresh();
    else
        rows.open();
    const std::vector<PlanItem> items = PlanSnapshots::items(rows);

    std::vector<int> further;
    core::data::TableDataset &series = modules.get<core::modules::TDM>().nxStrojeRadyStup;
    ensureOpen(series);
    for (series.first(); !series.eof(); series.next())
        further.push_back(series[u"Rada"_s].asInt());
    QStringList kinds;
    core::data::TableDataset &nonStepped = plan.nxStrojeProf;
    ensureOpen(nonStepped);
    for (nonStepped.first(); !nonStepped.eof(); nonStepped.next())
        kinds.append(nonStepped[u"IDstupneU"_s].asString());

    // A repeated run that finds the marks already set changes no row and so announces nothing.
    if (mark(modules.context().connection, items, further, kinds))
        core::data::TableWrites::of(modules.context().connection, u"Plan"_s).announce(nullptr);
}

void NextRowMarking::OznacJeKzapisu(const core::db::Connection &connection, const QString &machine)
{
    std::vector<PlanItem> items;
    // The ORDER BY is needed because chosen does no sorting; PC decides between rows of the same
    // day.
    QSqlQuery rows =
        connection.exec(u"SELECT EvidCisloStroje, DruhUdrzby, PC, TypUdr, RadaStup, RidU FROM Plan "
                        "WHERE EvidCisloStroje = ? AND JeVynech = ? ORDER BY DatumP, PC"_s,
                        {machine, false});
    while (rows.next()) {
        // Only the fields that chosen and mark read are filled; the others keep their defaults.
        PlanItem item;
        item.machine = rows.value(0).toString();
        item.kind = rows.value(1).toString();
        item.number = rows.value(2).toUInt();
        item.kindType = rows.value(3).toString();
        item.series = rows.value(4).toInt();
        item.control = rows.value(5).toString();
        items.push_back(item);
    }
    std::vector<int> further;
    QSqlQuery series = connection.exec(
        u"SELECT Rada FROM StrojeRadyStup WHERE EvidCislo = ? ORDER BY Rada"_s, {machine});
    while (series.next())
        further.push_back(series.value(0).toInt());
    // The machine's non-stepped kinds, as the desktop's cursor of them
    // filters its kinds: a repair kind's first row is not marked.
    QStringList kinds;
    QSqlQuery nonStepped =
        connection.exec(u"SELECT IDstupneU FROM StrojeProf WHERE "_s
                            + core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0)
                            + u" AND TypUdr = ? ORDER BY IDstupneU"_s,
                        {machine, u"Nestupnovita"_s});
    while (nonStepped.next())
        kinds.append(nonStepped.value(0).toString());
    mark(connection, items, further, kinds);
}

bool NextRowMarking::mark(const core::db::Connection &connection,
                          const std::vector<PlanItem> &items, const std::vector<int> &further,
                          const QStringList &kinds)
{
    // No rule follows the flag, so the chosen rows are marked by their key
    // directly; the collated key finds them through the plan's index, the
    // plain comparison keeps the kind exact as the cursor compared it.
    const core::db::Dialect &dialect = connection.dialect();
    const QString flag = dialect.identifier(u"JeKzapisu"_s);
    // The bound values follow the placeholders: the new flag, the key (machine, kind, number), the
    // kind again, not skipped, not yet marked. The last condition leaves a marked row alone, so it
    // does not count as a change.
    const QString statement =
        u"UPDATE %1 SET %2 = ? WHERE %3 AND %4 = ? AND %5 = ? AND %2 = ?"_s.arg(
            dialect.identifier(u"Plan"_s), flag,
            core::schema::keyCondition(u"Plan"_s, u"byEC&IDprof&PC"_s),
            dialect.identifier(u"DruhUdrzby"_s), dialect.identifier(u"JeVynech"_s));
    bool marked = false;
    for (size_t index : chosen(items, further, kinds)) {
        const PlanItem &item = items[index];
        // The |= does not short-circuit, so the update runs for every chosen row even after one
        // has reported a change.
        marked |=
            connection
                .exec(statement,
                      {true, item.machine, item.kind, qint64(item.number), item.kind, false, false})
                .numRowsAffected()
            > 0;
    }
    return marked;
}

} // namespace maintenance::planning
