/*
 * Turns rows per cost centre into rows per machine and merges them into the table. run() first
 * calls spread(), which looks the machines up through a cache, and opens the transaction only when
 * something is left to write. It then loads the stored rows of the years concerned into a hash and
 * compares in memory. Changed rows are updated one by one, new ones are collected and inserted in
 * batches at the end, and the commit comes last.
 */
#include "statistics/comparative/ComparativeDowntimeImport.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace statistics::comparative {

namespace {

// A machine and month.
struct Key
{
    QString machine;
    int year = 0;
    int month = 0;

    bool operator==(const Key &) const = default;
    // Must use the same three fields as the comparison above, since equal keys have to give equal
    // hashes for QHash to find them.
    friend size_t qHash(const Key &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.machine, key.year, key.month);
    }
};

Key keyOf(const ComparativeDowntimeRow &row)
{
    return {row.code, row.year, row.month};
}

// Rows per INSERT: seven values each, well below both backends' limits.
constexpr int insertBatch = 200;

void insertRows(core::db::Connection &connection, const std::vector<ComparativeDowntimeRow> &rows)
{
    // With 450 rows the batches are 200, 200 and 50, and a full one binds 1400 values. An empty
    // list runs no statement.
    for (size_t first = 0; first < rows.size(); first += insertBatch) {
        const size_t count = std::min<size_t>(insertBatch, rows.size() - first);
        QString sql = u"INSERT INTO SrovProstoj (EvidCislo, Rok, Mesic, SrovProstojMin, "
                      u"VyrobniCasMin, SrovProstojHod, VyrobniCasHod) VALUES "_s;
        QVariantList values;
        values.reserve(int(count) * 7);
        for (size_t i = 0; i < count; ++i) {
            const ComparativeDowntimeRow &row = rows[first + i];
            sql += i == 0 ? u"(?, ?, ?, ?, ?, ?, ?)"_s : u", (?, ?, ?, ?, ?, ?, ?)"_s;
            // The order has to follow the column list of the INSERT, as the marks are bound by
            // position.
            values << row.code << row.year << row.month << row.downtimeMinutes
                   << row.productionMinutes << row.downtimeHours << row.productionHours;
        }
        connection.exec(sql, values);
    }
}

} // namespace

ComparativeDowntimeImport::ComparativeDowntimeImport(core::db::Connection &connection)
    : m_connection(connection)
{
}

QStringList ComparativeDowntimeImport::machinesOf(const QString &costCentre)
{
    // An empty list is cached as well, so an unknown code repeated over many months costs one
    // query. The cache lives as long as this object and does not notice later changes to the
    // machines.
    if (const auto it = m_machines.constFind(costCentre); it != m_machines.constEnd())
        return *it;
    QStringList machines;
    auto rows = m_connection.select(
        u"SELECT s.EvidCislo FROM Stroje s WHERE s.NaklStredisko = ? "
        u"AND EXISTS (SELECT 1 FROM NaklStrediska n WHERE n.Kod = s.NaklStredisko) "
        u"ORDER BY s.EvidCislo"_s,
        {costCentre});
    while (rows->next())
        machines << rows->value(0).toString();
    m_machines.insert(costCentre, machines);
    return machines;
}

std::vector<ComparativeDowntimeRow>
ComparativeDowntimeImport::spread(const std::vector<ComparativeDowntimeRow> &fileRows)
{
    std::vector<ComparativeDowntimeRow> result;
    for (const ComparativeDowntimeRow &fileRow : fileRows) {
        ComparativeDowntimeRow row = fileRow;
        // 90 minutes with 0 hours become 1.5 hours. Hours given in the file are kept even when
        // they disagree with the minutes.
        if (row.downtimeMinutes > 0 && row.downtimeHours == 0)
            row.downtimeHours = double(row.downtimeMinutes) / 60;
        if (row.productionMinutes > 0 && row.productionHours == 0)
            row.productionHours = double(row.productionMinutes) / 60;
        // The lookup uses fileRow.code because row.code is overwritten for each machine. Every
        // machine gets the full values of the centre, not a share of them.
        for (const QString &machine : machinesOf(fileRow.code)) {
            row.code = machine;
            result.push_back(row);
        }
    }
    return result;
}

ComparativeDowntimeImport::Outcome
ComparativeDowntimeImport::run(const std::vector<ComparativeDowntimeRow> &fileRows)
{
    Outcome outcome;
    const std::vector<ComparativeDowntimeRow> rows = spread(fileRows);
    // Besides saving a transaction, this guards rows.front() below, which needs at least one row.
    if (rows.empty())
        return outcome;

    // The last row of a machine and month wins.
    QHash<Key, size_t> last;
    int firstYear = rows.front().year;
    int lastYear = firstYear;
    for (size_t i = 0; i < rows.size(); ++i) {
        // insert() replaces the index stored for an equal key, which leaves the highest one: rows
        // 3 and 8 of one machine and month end as 8.
        last.insert(keyOf(rows[i]), i);
        firstYear = std::min(firstYear, rows[i].year);
        lastYear = std::max(lastYear, rows[i].year);
    }

    core::db::SaveScope scope(m_connection);
    // One read over the span of years replaces a query per row. Years between are loaded too: a
    // file with 2023 and 2025 also fetches 2024. The inner block destroys the result set before
    // the writes start on the same connection.
    QHash<Key, ComparativeDowntimeRow> stored;
    {
        auto existing = m_connection.select(
            u"SELECT EvidCislo, Rok, Mesic, SrovProstojMin, VyrobniCasMin, SrovProstojHod, "
            u"VyrobniCasHod FROM SrovProstoj WHERE Rok >= ? AND Rok <= ?"_s,
            {firstYear, lastYear});
        while (existing->next()) {
            ComparativeDowntimeRow row{
                existing->value(0).toString(),   existing->value(1).toInt(),
                existing->value(2).toInt(),      existing->value(3).toLongLong(),
                existing->value(4).toLongLong(), existing->value(5).toDouble(),
                existing->value(6).toDouble()};
            stored.insert(keyOf(row), row);
        }
    }

    std::vector<ComparativeDowntimeRow> inserts;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ComparativeDowntimeRow &row = rows[i];
        const Key key = keyOf(row);
        // An earlier duplicate is passed over and enters none of the counts. Without this, a new
        // key could be put in the insert list twice.
        if (last.value(key) != i)
            continue;
        const auto found = stored.constFind(key);
        if (found == stored.constEnd()) {
            inserts.push_back(row);
            continue;
        }
        // The comparison is exact, hours included, so the smallest difference in a stored value
        // leads to an update.
        if (*found == row) {
            ++outcome.unchanged;
            continue;
        }
        m_connection.exec(
            u"UPDATE SrovProstoj SET SrovProstojMin = ?, VyrobniCasMin = ?, SrovProstojHod = ?, "
            u"VyrobniCasHod = ? WHERE EvidCislo = ? AND Rok = ? AND Mesic = ?"_s,
            {row.downtimeMinutes, row.productionMinutes, row.downtimeHours, row.productionHours,
             row.code, row.year, row.month});
        ++outcome.updated;
    }
    insertRows(m_connection, inserts);
    // Counted after the statements have run; an exception before the commit leaves run() without
    // an outcome.
    outcome.inserted = int(inserts.size());
    scope.commit();
    return outcome;
}

} // namespace statistics::comparative
