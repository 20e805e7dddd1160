/*
 * Tallies maintenance records per machine with one grouped SELECT and does everything after that
 * in memory. read() returns the rows in key order, ranked() sorts them by the figure that
 * figureOf() picks and numbers them, and pieList() and perType() start from such a ranked list.
 * pieList() relies on the order it is given, because it cuts by position; perType() sums by type
 * and ranks its own result again. Rows are copied or moved between the steps, so a caller can rank
 * one tally repeatedly by different criteria.
 */
#include "statistics/topten/TopTenTally.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/Money.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics::topten {

namespace {

// Adds the figures alone; rank, key, name and the register fields of the target stay, so a
// collecting row keeps its own identity.
void add(MachineFigures &into, const MachineFigures &row)
{
    into.repairs += row.repairs;
    into.others += row.others;
    into.costs += row.costs;
    into.duration += row.duration;
    into.downtime += row.downtime;
    into.durationMinutes += row.durationMinutes;
    into.downtimeMinutes += row.downtimeMinutes;
}

void numbered(std::vector<MachineFigures> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].rank = QString::number(i + 1) + u'.';
}

// The sort is stable, so rows with equal figures stay in the order they came in. That is why
// read() hands over its rows sorted by key.
void sortDescending(std::vector<MachineFigures> &rows, const Ranking &ranking)
{
    std::stable_sort(
        rows.begin(), rows.end(), [&ranking](const MachineFigures &a, const MachineFigures &b) {
            return TopTenTally::figureOf(a, ranking) > TopTenTally::figureOf(b, ranking);
        });
}

} // namespace

TopTenTally::TopTenTally(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString TopTenTally::othersName()
{
    return tr("Ostatní");
}

std::optional<std::vector<MachineFigures>>
TopTenTally::read(const core::filter::SqlCondition &where,
                  const std::function<bool(int done)> &keepGoing) const
{
    // A blank condition leaves out the WHERE clause altogether, so every record is counted; an
    // empty pair of parentheses would not be valid SQL.
    const QString condition =
        where.sql.trimmed().isEmpty() ? QString() : u" WHERE ("_s + where.sql + u')';
    // The costs are the four cost columns as stored (units of 1/10,000).
    auto rows = m_connection.select(
        u"SELECT g.EvidCisloStroje, g.Nazev, g.Opravy, g.Ostatni, g.Naklady, g.Trvani, "
        u"g.Prostoj, g.TrvaniMin, g.ProstojMin, s.BodOdstavky, s.NaklStredisko FROM ("
        u"SELECT EvidCisloStroje, MAX(NazevStroje) AS Nazev, "
        u"SUM(CASE WHEN COALESCE(TypUdr, '') = 'Oprava' THEN 1 ELSE 0 END) AS Opravy, "
        u"SUM(CASE WHEN COALESCE(TypUdr, '') = 'Oprava' THEN 0 ELSE 1 END) AS Ostatni, "
        u"SUM(COALESCE(IntNaklady, 0) + COALESCE(ExtNaklady, 0) + COALESCE(MatNaklady, 0) "
        u"+ COALESCE(ProstojNaklady, 0)) AS Naklady, SUM(COALESCE(Trvani, 0)) AS Trvani, "
        u"SUM(COALESCE(Prostoj, 0)) AS Prostoj, SUM(COALESCE(TrvaniMin, 0)) AS TrvaniMin, "
        u"SUM(COALESCE(ProstojMin, 0)) AS ProstojMin FROM Udrzby"_s
            + condition
            + u" GROUP BY EvidCisloStroje) g LEFT JOIN Stroje s ON s.EvidCislo = "
              u"g.EvidCisloStroje"_s,
        where.values);
    std::vector<MachineFigures> tally;
    while (rows->next()) {
        MachineFigures row;
        row.key = rows->value(0).toString();
        row.name = rows->value(1).toString();
        row.repairs = rows->value(2).toLongLong();
        row.others = rows->value(3).toLongLong();
        // Converted once per machine after the server has summed whole units: a stored 12,345,000
        // becomes 1234.5.
        row.costs =
            double(rows->value(4).toLongLong()) / double(core::services::Money::unitsPerWhole);
        row.duration = rows->value(5).toDouble();
        row.downtime = rows->value(6).toDouble();
        row.durationMinutes = rows->value(7).toLongLong();
        row.downtimeMinutes = rows->value(8).toLongLong();
        // Both stay empty for a machine number that the register lacks, since the left join keeps
        // its records all the same.
        row.shutdownPoint = rows->value(9).toString();
        row.costCentre = rows->value(10).toString();
        tally.push_back(std::move(row));
        // Asked after the row is stored, so the first call gets 1. A stop discards what was read
        // so far; without a callback the loop runs to the end.
        if (keepGoing && !keepGoing(int(tally.size())))
            return std::nullopt;
    }
    // Machine order alike on both backends, whatever their text order.
    std::sort(tally.begin(), tally.end(),
              [](const MachineFigures &a, const MachineFigures &b) { return a.key < b.key; });
    return tally;
}

double TopTenTally::figureOf(const MachineFigures &row, const Ranking &ranking)
{
    // The minutes switch matters to duration and downtime alone; the other criteria ignore it.
    switch (ranking.criterion) {
    case Criterion::Repairs: return double(row.repairs);
    case Criterion::Others: return double(row.others);
    case Criterion::Costs: return row.costs;
    case Criterion::Duration: return ranking.minutes ? double(row.durationMinutes) : row.duration;
    case Criterion::Downtime: return ranking.minutes ? double(row.downtimeMinutes) : row.downtime;
    }
    return 0;
}

std::vector<MachineFigures> TopTenTally::ranked(std::vector<MachineFigures> tally,
                                                const Ranking &ranking)
{
    sortDescending(tally, ranking);
    numbered(tally);
    return tally;
}

std::vector<MachineFigures> TopTenTally::pieList(const std::vector<MachineFigures> &ranked)
{
    std::vector<MachineFigures> pie;
    MachineFigures others;
    // The collecting row carries its label as key too, so it has no machine number to look up.
    others.key = others.name = othersName();
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (i < 10) {
            MachineFigures row = ranked[i];
            // The rank is cleared in the copy; the caller's ranked list keeps its numbers.
            row.rank.clear();
            pie.push_back(std::move(row));
        } else {
            add(others, ranked[i]);
        }
    }
    // Nine rows give nine slices, twelve give ten plus the sum of the last two, and exactly ten
    // give ten plus a collecting row of zeros.
    if (ranked.size() >= 10)
        pie.push_back(std::move(others));
    return pie;
}

std::vector<MachineFigures> TopTenTally::perType(const std::vector<MachineFigures> &ranked,
                                                 const Ranking &ranking) const
{
    QHash<QString, QString> typeOfMachine;
    {
        auto rows = m_connection.select(u"SELECT EvidCislo, Typ3 FROM Stroje"_s);
        while (rows->next())
            typeOfMachine.insert(rows->value(0).toString(), rows->value(1).toString());
    }
    std::vector<MachineFigures> types;
    QHash<QString, std::size_t> rowOfType;
    {
        auto rows = m_connection.select(u"SELECT Typ3, Nazev FROM Typ3 ORDER BY Typ3"_s);
        while (rows->next()) {
            MachineFigures type;
            type.key = rows->value(0).toString();
            type.name = rows->value(1).toString();
            // Stores the position, not a pointer, because the vector may move its rows while it
            // grows.
            rowOfType.insert(type.key, types.size());
            types.push_back(std::move(type));
        }
    }
    for (const MachineFigures &row : ranked) {
        // A machine missing from the register yields an empty type here. The second test keeps it
        // out even if the type list has an entry with an empty code.
        const auto type = rowOfType.constFind(typeOfMachine.value(row.key));
        if (type != rowOfType.cend() && !typeOfMachine.value(row.key).isEmpty())
            add(types[*type], row);
    }
    // Qualified because the parameter of the same name hides the method. Types with equal figures
    // keep the order of the type query.
    return TopTenTally::ranked(std::move(types), ranking);
}

} // namespace statistics::topten
