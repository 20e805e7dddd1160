/*
 * Reads the plan items that touch the queried days, by one of two routes. When the list can state
 * its filter as SQL, the rows come from a query on Plan that adds the day range and the worker;
 * otherwise the list itself is walked row by row. Both routes pass their dates through finishItem,
 * so an item gets its start and finish by the same rules. The caption functions build text from
 * values already read and do not touch the database.
 */
#include "maintenance/planview/calendar/CalendarItems.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/filter/SqlCondition.h"
#include "maintenance/planview/calendar/StoredDay.h"

#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planview::calendar {

namespace {

// The columns are qualified with Plan, so the condition works only where that table is queried
// without an alias, as in the inner SELECT of read. All three keys must match in the same PlanPrac
// row.
const QString workerCondition =
    QStringLiteral("EXISTS (SELECT 1 FROM PlanPrac W WHERE W.IDstroje = Plan.EvidCisloStroje "
                   "AND W.IDprof = Plan.DruhUdrzby AND W.ProfPC = Plan.PC AND W.OsobniCislo = ?)");

// Needs item.planned to be set first, as it replaces a missing start. A finish that is missing or
// earlier than the start becomes the start, so the item's span never runs backwards.
void finishItem(CalendarItem &item, const QDateTime &start, const QDateTime &finish)
{
    item.start = start.isValid() ? start : item.planned.startOfDay();
    item.finish = finish.isValid() && finish >= item.start ? finish : item.start;
}

} // namespace

// The hours are rounded to the nearest minute: 1.5 gives 90min, 0.33 gives 19.8 and so 20min.
QString CalendarItems::parentCaption(const QString &parent, const QString &machine,
                                     const QString &kind, double hours)
{
    return u'(' + parent + u") "_s + machine + u" ("_s + kind + u") "_s
        + QString::number(qint64(std::llround(hours * 60))) + u"min"_s;
}

QString CalendarItems::reportCaption(const QString &head, const QString &kind, bool withReport,
                                     bool reportFound, const QString &abbreviation)
{
    if (!withReport)
        return head + u" ("_s + kind + u')';
    if (!reportFound)
        return {};
    return head + u" ("_s + kind + u") "_s + abbreviation;
}

std::vector<CalendarItem> CalendarItems::read(core::data::TableDataset &list, const Query &query)
{
    std::vector<CalendarItem> items;
    // An empty result means the filter cannot be put into SQL. A result with empty SQL text is
    // different: it adds no condition.
    const auto shown = list.shownCondition();
    if (!shown) {
        // A record filter decides in memory: the rows as the list holds them,
        // the list put back on its row afterwards.
        const core::data::Bookmark at = list.bookmark();
        // The guard puts the list back on every way out of the block, also when reading a field
        // throws.
        const auto back = qScopeGuard([&list, &at] { list.gotoBookmark(at); });
        for (list.first(); !list.eof(); list.next()) {
            CalendarItem item;
            item.id = list[u"ID"_s].value().toLongLong();
            item.planned = storedDay(list[u"DatumP"_s].value());
            finishItem(item, storedTime(list[u"DatumStart"_s].value()),
                       storedTime(list[u"DatumFinish"_s].value()));
            // An item is left out only if it ends before the first day or starts after the last,
            // so one reaching into the range from outside is kept.
            if (item.finish.date() < query.first || item.start.date() > query.last)
                continue;
            item.machine = list[u"EvidCisloStroje"_s].asString();
            item.kind = list[u"DruhUdrzby"_s].asString();
            item.pc = list[u"PC"_s].asInt();
            item.type = list[u"TypUdr"_s].asString();
            item.caption = list[u"Caption"_s].asString();
            item.labelColour = qint32(list[u"LabelColor"_s].value().toLongLong());
            item.message = list[u"Message"_s].asString();
            items.push_back(item);
        }
        return items;
    }
    QStringList where;
    QVariantList values;
    // The brackets keep an OR inside the list's condition from taking in the day and worker
    // conditions joined to it by AND.
    if (!shown->sql.isEmpty()) {
        where << u'(' + shown->sql + u')';
        values << shown->values;
    }
    where << u"COALESCE(DatumStart, DatumP) < ?"_s
          << u"COALESCE(DatumFinish, DatumStart, DatumP) >= ?"_s;
    // The values must follow the order of the placeholders: the list's own, the end of the range,
    // its start, then the worker. For 1 to 7 March an item must start before 8 March 00:00 and
    // finish at or after 1 March 00:00.
    values << query.last.addDays(1).startOfDay() << query.first.startOfDay();
    if (query.worker) {
        where << workerCondition;
        values << *query.worker;
    }
    // The filter runs inside the subquery, where Plan stands alone, so an unqualified name such as
    // ID is not ambiguous with the columns of Stroje. The constants 0 and NULL fill the places of
    // the two report columns, which keeps the column positions the same for each caption kind.
    const auto rows = list.connection().select(
        u"SELECT P.ID, P.DatumStart, P.DatumFinish, P.DatumP, P.EvidCisloStroje, P.DruhUdrzby, "
        "P.PC, P.TypUdr, P.Caption, P.LabelColor, P.Message, P.ImplHodin, R.EvidCislo, "
        "P.PorHlas, P.Nazev, "_s
            + (query.captions == Captions::Report
                   ? u"(SELECT COUNT(*) FROM Hlaseni H WHERE H.PorHlas = P.PorHlas), "
                     "(SELECT MIN(H.ZkratkaHlas) FROM Hlaseni H WHERE H.PorHlas = P.PorHlas) "_s
                   : u"0, NULL "_s)
            + u"FROM (SELECT * FROM Plan WHERE "_s + where.join(u" AND "_s)
            + u") P LEFT JOIN Stroje S ON S.EvidCislo = P.EvidCisloStroje "
              "LEFT JOIN Stroje R ON R.ID = S.ParentID AND S.ParentID > 0 "
              "ORDER BY P.DatumP, P.ID"_s,
        values);
    while (rows->next()) {
        CalendarItem item;
        item.id = rows->value(0).toLongLong();
        item.planned = storedDay(rows->value(3));
        finishItem(item, storedTime(rows->value(1)), storedTime(rows->value(2)));
        item.machine = rows->value(4).toString();
        item.kind = rows->value(5).toString();
        item.pc = rows->value(6).toInt();
        item.type = rows->value(7).toString();
        item.labelColour = qint32(rows->value(9).toLongLong());
        item.message = rows->value(10).toString();
        switch (query.captions) {
        case Captions::ParentMachine:
            item.caption = parentCaption(rows->value(12).toString(), item.machine, item.kind,
                                         rows->value(11).toDouble());
            break;
        case Captions::Report: {
            const qint64 report = rows->value(13).toLongLong();
            item.caption = reportCaption(
                query.withName ? rows->value(14).toString().left(38) : item.machine, item.kind,
                report != 0, rows->value(15).toInt() > 0, rows->value(16).toString());
            break;
        }
        case Captions::Stored: item.caption = rows->value(8).toString(); break;
        }
        items.push_back(item);
    }
    return items;
}

} // namespace maintenance::planview::calendar
