#include "maintenance/planprints/AnnualPlan.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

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
    return text.trimmed().toCaseFolded();
}

// Names compare as the keys do: without regard to case.
std::optional<QSet<QString>> folded(const std::optional<QStringList> &names)
{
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
    QString months;
    QVariantList values;
    for (int month = 1; month <= 12; ++month) {
        months += u", MAX(CASE WHEN p.DatumP >= ? AND p.DatumP < ? THEN 1 ELSE 0 END)"_s;
        values << monthStart(selection.year, month) << monthStart(selection.year, month + 1);
    }
    values << false << monthStart(selection.year, 1) << monthStart(selection.year + 1, 1)
           << shortestInterval;
    QString diagnostics;
    if (selection.diagnostics) {
        diagnostics = u" OR p.RidU IN (?, ?)"_s;
        values << u"DG"_s << u"DGK"_s;
    }
    const auto rows = connection.select(
        u"SELECT p.EvidCisloStroje, p.DruhUdrzby, MAX(p.BodOdstavky), MAX(k.Popis40),"
        " MAX(p.Nazev), MAX(b.Nazev), MAX(p.TypUdr), MAX(p.RidU), MAX(k.ImplHodin)"_s
            + months
            + u" FROM Plan p LEFT JOIN StupneUdrzby k ON k.Nazev = p.DruhUdrzby"
              " LEFT JOIN BodyOdstavky b ON b.Kod = p.BodOdstavky"
              " WHERE p.JeVynech = ? AND p.DatumP >= ? AND p.DatumP < ?"
              " AND (COALESCE(k.Interval, 0) >= ?"_s
            + diagnostics + u") GROUP BY p.EvidCisloStroje, p.DruhUdrzby"_s,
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
