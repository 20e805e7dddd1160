/*
 * Builds one SQL statement from generated pieces, runs it and turns each result line into a Row.
 * The inner query groups the year's items by machine, kind and month, the middle one folds the
 * months into twelve 0/1 columns, and the outer one joins the texts of the first stored item. The
 * bound values must be collected in the order in which their question marks appear in the finished
 * text. The machine and kind filters and the sorting are applied afterwards, in memory.
 */
#include "maintenance/planprints/AnnualPlan.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

QDateTime monthStart(int year, int month)
{
    return QDateTime(QDate(year, 1, 1).addMonths(month - 1), QTime(0, 0));
}

QString lowered(const QString &text)
{
    // Register names and plan names both pass through here, so stray spaces and case do not part
    // them.
    return text.trimmed().toCaseFolded();
}

// Names compare as the keys do: without regard to case.
std::optional<QSet<QString>> folded(const std::optional<QStringList> &names)
{
    // No list and an empty list differ: without a list everything passes, while an empty one gives
    // an empty set that lets no row through.
    if (!names)
        return std::nullopt;
    QSet<QString> set;
    for (const QString &name : *names)
        set.insert(lowered(name));
    return set;
}

} // namespace

std::vector<AnnualPlan::Row> AnnualPlan::compute(core::db::Connection &connection,
                                                 const Selection &selection)
{
    // One pass over the year's items gives each machine, kind and month (the
    // month found by one comparison per month boundary) with an item of each
    // (the first stored); the months become the row's marks, and the texts
    // are read only for the rows found.
    const QString rowId = core::schema::sqlnames::rowId;
    QString month = u"CASE"_s;
    QVariantList values;
    // Eleven boundaries are enough, since the first one that lies after the date decides. For 15
    // March the tests against 1 February and 1 March fail, the one against 1 April holds and gives
    // 3; December falls to the ELSE.
    for (int m = 1; m <= 11; ++m) {
        month += u" WHEN p.DatumP < ? THEN %1"_s.arg(m);
        values << monthStart(selection.year, m + 1);
    }
    month += u" ELSE 12 END"_s;
    QString marks;
    QString marked;
    for (int m = 1; m <= 12; ++m) {
        // arg() replaces both %1 in the text, so the month tested and the column name stay in
        // step.
        marks += u", MAX(CASE WHEN g.Mesic = %1 THEN 1 ELSE 0 END) AS m%1"_s.arg(m);
        marked += u", t.m%1"_s.arg(m);
    }
    // These follow the eleven month boundaries because the WHERE clause comes after the CASE. The
    // year is a half-open range, so an item at any hour of 31 December still belongs to it.
    values << false << monthStart(selection.year, 1) << monthStart(selection.year + 1, 1)
           << shortestInterval;
    QString diagnostics;
    if (selection.diagnostics) {
        diagnostics = u" OR p.RidU IN (?, ?)"_s;
        values << u"DG"_s << u"DGK"_s;
    }
    // A kind without an entry in StupneUdrzby counts as interval 0 and fails the 30-day test, but
    // can still come in through the diagnostic condition.
    const QString items = u"SELECT p.EvidCisloStroje, p.DruhUdrzby, "_s + month
        + u" AS Mesic, MIN(p."_s + rowId
        + u") AS Prvni FROM Plan p LEFT JOIN StupneUdrzby k ON k.Nazev = p.DruhUdrzby"
          " WHERE p.JeVynech = ? AND p.DatumP >= ? AND p.DatumP < ?"
          " AND (COALESCE(k.Interval, 0) >= ?"_s
        + diagnostics + u") GROUP BY p.EvidCisloStroje, p.DruhUdrzby, Mesic"_s;
    const QString machineKinds = u"SELECT g.EvidCisloStroje, g.DruhUdrzby, MIN(g.Prvni) AS Prvni"_s
        + marks + u" FROM ("_s + items + u") g GROUP BY g.EvidCisloStroje, g.DruhUdrzby"_s;
    const auto rows = connection.select(
        u"SELECT t.EvidCisloStroje, t.DruhUdrzby, r.BodOdstavky, k.Popis40, r.Nazev, b.Nazev,"
        " r.TypUdr, r.RidU, k.ImplHodin"_s
            + marked + u" FROM ("_s + machineKinds + u") t JOIN Plan r ON r."_s + rowId
            + u" = t.Prvni LEFT JOIN StupneUdrzby k ON k.Nazev = t.DruhUdrzby"
              " LEFT JOIN BodyOdstavky b ON b.Kod = r.BodOdstavky"_s,
        values);
    const auto machines = folded(selection.machines);
    const auto kinds = folded(selection.kinds);
    std::vector<Row> result;
    while (rows->next()) {
        Row row;
        row.machine = rows->value(0).toString();
        row.kind = rows->value(1).toString();
        if (machines && !machines->contains(lowered(row.machine)))
            continue;
        if (kinds && !kinds->contains(lowered(row.kind)))
            continue;
        row.shutdownPoint = rows->value(2).toString();
        row.description = rows->value(3).toString();
        row.machineName = rows->value(4).toString();
        row.shutdownPointName = rows->value(5).toString();
        row.type = rows->value(6).toString();
        row.control = rows->value(7).toString();
        row.duration = rows->value(8).toDouble();
        // The marks start at column 9, after the nine texts and values selected before them.
        for (int month = 0; month < 12; ++month)
            row.months[std::size_t(month)] = rows->value(9 + month).toInt() != 0;
        result.push_back(std::move(row));
    }
    std::sort(result.begin(), result.end(), [](const Row &a, const Row &b) {
        for (const auto &[x, y] : {std::pair{&a.shutdownPoint, &b.shutdownPoint},
                                   std::pair{&a.machine, &b.machine}, std::pair{&a.kind, &b.kind}})
            if (const int order = x->compare(*y, Qt::CaseInsensitive); order != 0)
                return order < 0;
        return false;
    });
    return result;
}

} // namespace maintenance::planprints
