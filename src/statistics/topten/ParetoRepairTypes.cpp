/*
 * Builds one row per machine with its repair downtime split over the repair types, and ranks the
 * types within each machine. read works in four steps that depend on each other: the type list
 * fixes the buckets, the grouped repairs fill them, the comparative times of the month join the
 * machines found, and the ranking comes last because it needs the final sums. ParetoMonth::of
 * checks the entered texts before a month is used for dates or a title.
 */
#include "statistics/topten/ParetoRepairTypes.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace statistics::topten {

// Relies on the ranks set by read. These are distinct within a row, so the order is unambiguous;
// the buckets themselves keep their list order, and copies are returned.
std::vector<TypeBucket> ParetoRow::ranked() const
{
    std::vector<TypeBucket> shown;
    for (const TypeBucket &bucket : buckets)
        if (bucket.hours > 0)
            shown.push_back(bucket);
    std::sort(shown.begin(), shown.end(),
              [](const TypeBucket &a, const TypeBucket &b) { return a.rank < b.rank; });
    return shown;
}

std::optional<ParetoMonth> ParetoMonth::of(const QString &year, const QString &month)
{
    bool yearRead = false;
    bool monthRead = false;
    const int y = year.trimmed().toInt(&yearRead);
    const int m = month.trimmed().toInt(&monthRead);
    // The limits ensure that first() and last() are real dates. Spaces around the digits are
    // accepted, while month 13 or a text such as "5a" is refused.
    if (!yearRead || !monthRead || m < 1 || m > 12 || y < 1900 || y > 9999)
        return std::nullopt;
    return ParetoMonth{y, m};
}

QString ParetoMonth::refusal()
{
    return QCoreApplication::translate("statistics::TfrmTopTen",
                                       "Zadejte rok a měsíc (1 až 12) číslem!");
}

ParetoRepairTypes::ParetoRepairTypes(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString ParetoRepairTypes::title(const ParetoMonth &month, double sum)
{
    // The C locale fixes the decimal point whatever the user's settings: 12.5 is written as
    // "12.50".
    return tr("Vyhodnocení příčin prostojů dle TypOpr2 (") + QString::number(month.month) + u'/'
        + QString::number(month.year) + u")\n"_s + u"100% = "_s
        + QLocale::c().toString(sum, 'f', 2);
}

std::vector<ParetoRow> ParetoRepairTypes::read(const core::filter::SqlCondition &where,
                                               const ParetoMonth &month, bool withMonth) const
{
    struct Type
    {
        QString code;
        QString name;
        std::optional<QColor> colour;
    };
    std::vector<Type> types;
    // Position of each code in the type list; its bucket in a row sits one further, behind the
    // empty bucket.
    QHash<QString, std::size_t> typeIndex;
    {
        auto rows = m_connection.select(u"SELECT Typ2, Nazev, Color FROM TypOpr2 ORDER BY Typ2"_s);
        while (rows->next()) {
            const QString code = rows->value(0).toString();
            // An empty code is left to the bucket at index 0, and of a repeated code only the
            // first entry counts, so each code leads to exactly one bucket.
            if (code.isEmpty() || typeIndex.contains(code))
                continue;
            std::optional<QColor> colour;
            if (!rows->value(2).isNull()) {
                // Stored as 0x00BBGGRR.
                const quint32 value = quint32(rows->value(2).toLongLong());
                // Red is in the lowest byte: 0x000000FF gives pure red and 0x00FF0000 pure blue. A
                // null colour stays unset, which keeps it apart from black, stored as 0.
                colour =
                    QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
            }
            typeIndex.insert(code, types.size());
            types.push_back({code, rows->value(1).toString(), colour});
        }
    }

    // Repairs without downtime are grouped under the empty code whatever their type, so a machine
    // that has only such repairs still gets a row. The GROUP BY below has to repeat the same CASE
    // expression.
    QString sql = u"SELECT EvidCisloStroje, CASE WHEN Prostoj > 0 THEN COALESCE(TypOpr2, '') "
                  u"ELSE '' END, SUM(COALESCE(Prostoj, 0)), MAX(NazevStroje), MIN(BodOdstavky), "
                  u"MIN(NaklStredisko) FROM Udrzby WHERE TypUdr = 'Oprava'"_s;
    QVariantList values;
    // The range ends before the midnight after the last day, so repairs at any time of that day
    // are included.
    if (withMonth) {
        sql += u" AND Datum >= ? AND Datum < ?"_s;
        values << QDateTime(month.first(), QTime(0, 0))
               << QDateTime(month.last().addDays(1), QTime(0, 0));
    }
    if (!where.sql.trimmed().isEmpty()) {
        sql += u" AND ("_s + where.sql + u')';
        values += where.values;
    }
    sql += u" GROUP BY EvidCisloStroje, CASE WHEN Prostoj > 0 THEN COALESCE(TypOpr2, '') ELSE '' "
           u"END"_s;

    std::map<QString, ParetoRow> byMachine;
    auto rows = m_connection.select(sql, values);
    while (rows->next()) {
        const QString machine = rows->value(0).toString();
        ParetoRow &row = byMachine[machine];
        if (row.machine.isNull()) {
            row.machine = machine;
            row.name = rows->value(3).toString();
            row.shutdownPoint = rows->value(4).toString();
            row.costCentre = rows->value(5).toString();
            row.buckets.push_back({});
            for (const Type &type : types)
                row.buckets.push_back({type.code, type.name, type.colour});
        }
        const double hours = rows->value(2).toDouble();
        row.sum += hours;
        const auto type = typeIndex.constFind(rows->value(1).toString());
        // The third type in the list has index 2 and so fills bucket 3. A code that is empty or
        // not in the list goes to bucket 0, which keeps the buckets adding up to the machine's
        // sum.
        row.buckets[type == typeIndex.cend() ? 0 : *type + 1].hours += hours;
    }

    {
        // The month applies here even when the repairs are read without it. Machines without a row
        // from the repairs are passed over, so this step adds no rows.
        auto comparative = m_connection.select(
            u"SELECT EvidCislo, SUM(COALESCE(SrovProstojHod, 0)), SUM(COALESCE(VyrobniCasHod, 0)) "
            u"FROM SrovProstoj WHERE Rok = ? AND Mesic = ? GROUP BY EvidCislo"_s,
            {month.year, month.month});
        while (comparative->next()) {
            const auto found = byMachine.find(comparative->value(0).toString());
            if (found == byMachine.end())
                continue;
            found->second.comparative += comparative->value(1).toDouble();
            found->second.production += comparative->value(2).toDouble();
        }
    }

    std::vector<ParetoRow> table;
    for (auto &[machine, row] : byMachine) {
        // The map runs in the order of the machine codes, which makes the numbering follow it from
        // 1.
        row.order = int(table.size()) + 1;
        if (row.production > 0)
            row.comparativeShare = row.comparative / row.production * 100.0;
        std::vector<std::size_t> order(row.buckets.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Positions are sorted instead of the buckets, which stay in list order as the bucket
        // index requires. Hours of 0, 5 and 8 get the ranks 3, 2 and 1; with equal hours the
        // earlier bucket ranks first.
        std::stable_sort(order.begin(), order.end(), [&row](std::size_t a, std::size_t b) {
            return row.buckets[a].hours > row.buckets[b].hours;
        });
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
            TypeBucket &bucket = row.buckets[order[rank]];
            bucket.rank = int(rank) + 1;
            // Hours of 8 in a sum of 13 give 61.5 %. Without downtime the share stays unset.
            if (row.sum > 0)
                bucket.percent = bucket.hours / row.sum * 100.0;
        }
        table.push_back(std::move(row));
    }
    return table;
}

} // namespace statistics::topten
