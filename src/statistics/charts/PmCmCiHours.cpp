/*
 * Reads the hours written on maintenance records and reshapes them into rows for charts by worker,
 * profession and department. One call of read gives the detailed list, and the static folds work
 * on that list without the database, so a single read can serve them all. The enum order of
 * HoursCategory is also the index into each hours array, through indexOf. Apart from this,
 * fillEmptyCategories writes categories to the repair types; as read counts just the types with a
 * category, a fill changes what later reads return.
 */
#include "statistics/charts/PmCmCiHours.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QHash>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace statistics::charts {

namespace {

std::size_t indexOf(HoursCategory category)
{
    return std::size_t(category);
}

} // namespace

double CategoryRow::share(HoursCategory category) const
{
    // With 6, 3 and 1 hours the PM share is 6 / 10 * 100 = 60. The test avoids a division by zero.
    const double all = total();
    return all > 0 ? hours[indexOf(category)] / all * 100 : 0;
}

PmCmCiHours::PmCmCiHours(const core::db::Connection &connection)
    : m_connection(connection)
{
}

QString PmCmCiHours::categoryText(HoursCategory category)
{
    switch (category) {
    case HoursCategory::PM: return u"PM"_s;
    case HoursCategory::CM: return u"CM"_s;
    case HoursCategory::CI: return u"CI"_s;
    }
    return {};
}

std::vector<CategoryHours> PmCmCiHours::read(QDate from, QDate to) const
{
    std::vector<CategoryHours> rows;
    if (!from.isValid() || !to.isValid() || from > to)
        return rows;
    // Both joins are inner: a time row without a matching record, or whose record has no known
    // repair type, adds no hours. The upper bound is midnight after the to-date, so times during
    // that day count.
    auto result = m_connection.select(
        u"SELECT p.OsobniCislo, p.KodProfs, t.Druh, SUM(COALESCE(p.Hodiny, 0)) "
        u"FROM UdrzbyPrac p JOIN Udrzby u ON u.EvidCisloStroje = p.IDstroje "
        u"AND u.DruhUdrzby = p.IDprof AND u.ProfPC = p.ProfPC "
        u"JOIN TypOpr1 t ON t.Typ1 = u.TypOpr1 "
        u"WHERE p.Datum >= ? AND p.Datum < ? AND t.Druh IN ('PM', 'CM', 'CI') "
        u"GROUP BY p.OsobniCislo, p.KodProfs, t.Druh ORDER BY p.OsobniCislo, p.KodProfs, t.Druh"_s,
        {from.startOfDay(), to.addDays(1).startOfDay()});
    QStringList professionCodes;
    while (result->next()) {
        const QString druh = result->value(2).toString();
        // The last branch can take CI without a test because the WHERE clause admits just the
        // three categories.
        const HoursCategory category = druh == u"PM"_s ? HoursCategory::PM
            : druh == u"CM"_s                          ? HoursCategory::CM
                                                       : HoursCategory::CI;
        CategoryHours row;
        row.worker = result->value(0).toLongLong();
        row.profession = result->value(1).toString(); // the code until named below
        row.category = category;
        row.hours = result->value(3).toDouble();
        rows.push_back(row);
    }
    if (rows.empty())
        return rows;
    QHash<QString, QString> professions;
    // MIN with the grouping gives one name per code, even if a code is listed more than once.
    auto names =
        m_connection.select(u"SELECT KodProfs, MIN(NazevProfs) FROM Profese GROUP BY KodProfs"_s);
    while (names->next())
        professions.insert(names->value(0).toString(), names->value(1).toString());
    QHash<qint64, std::pair<QString, QString>> workers;
    auto people = m_connection.select(
        u"SELECT OsobniCislo, Prijmeni || ' ' || Jmeno, KodProfs FROM Pracovnici"_s);
    while (people->next())
        workers.insert(people->value(0).toLongLong(),
                       {people->value(1).toString(), people->value(2).toString()});
    for (CategoryHours &row : rows) {
        // The code is overwritten by its name here, so this loop must run once per row. A code or
        // worker not found in the lookups leaves an empty text, while the hours stay counted.
        row.profession = professions.value(row.profession);
        const auto worker = workers.value(row.worker);
        row.name = worker.first;
        row.currentProfession = professions.value(worker.second);
    }
    return rows;
}

std::vector<CategoryRow> PmCmCiHours::perWorker(const std::vector<CategoryHours> &hours)
{
    std::map<qint64, CategoryRow> rows;
    for (const CategoryHours &h : hours) {
        // The texts come from the worker's first row, which in the order of read is the one with
        // the lowest profession code. Hours of all professions are added up: 4 PM hours under one
        // and 2 CM hours under another give one row with 4, 2, 0.
        auto [at, added] = rows.try_emplace(h.worker);
        CategoryRow &row = at->second;
        if (added) {
            row.worker = h.worker;
            row.name = h.name;
            row.profession = h.profession;
            row.currentProfession = h.currentProfession;
        }
        row.hours[indexOf(h.category)] += h.hours;
    }
    std::vector<CategoryRow> list;
    for (auto &[worker, row] : rows)
        list.push_back(std::move(row));
    return list;
}

std::vector<CategoryRow> PmCmCiHours::perProfession(const std::vector<CategoryHours> &hours)
{
    std::map<QString, CategoryRow> rows;
    for (const CategoryHours &h : hours) {
        // Rows are keyed by name, not code, so professions with the same name share one row, as do
        // those without a name.
        CategoryRow &row = rows[h.profession];
        row.profession = h.profession;
        row.hours[indexOf(h.category)] += h.hours;
    }
    std::vector<CategoryRow> list;
    for (auto &[profession, row] : rows)
        list.push_back(std::move(row));
    return list;
}

std::vector<CategoryRow> PmCmCiHours::allWorkers(const std::vector<CategoryHours> &hours)
{
    std::vector<CategoryRow> rows = perWorker(hours);
    // The current profession from the register decides the order, not the profession the hours
    // were written under; workers without one come first.
    std::stable_sort(rows.begin(), rows.end(), [](const CategoryRow &a, const CategoryRow &b) {
        return a.currentProfession != b.currentProfession
            ? a.currentProfession < b.currentProfession
            : a.worker < b.worker;
    });
    return rows;
}

std::vector<CategorySlice> PmCmCiHours::department(const std::vector<CategoryHours> &hours)
{
    std::array<double, 3> sums{};
    // Presence is tracked apart from the sum, so a category whose rows add up to 0 still gets a
    // slice. With 30 PM and 10 CM hours the slices are 75 and 25 per cent, and CI has none.
    bool present[3] = {false, false, false};
    double all = 0;
    for (const CategoryHours &h : hours) {
        sums[indexOf(h.category)] += h.hours;
        present[indexOf(h.category)] = true;
        all += h.hours;
    }
    std::vector<CategorySlice> slices;
    for (HoursCategory category : {HoursCategory::PM, HoursCategory::CM, HoursCategory::CI}) {
        const std::size_t i = indexOf(category);
        if (present[i])
            slices.push_back({category, sums[i], all > 0 ? sums[i] / all * 100 : 0});
    }
    return slices;
}

QString PmCmCiHours::categoryOfCode(const QString &code)
{
    static const QHash<QString, QString> categories = {
        {u"02"_s, u"PM"_s}, {u"01"_s, u"CM"_s}, {u"05"_s, u"CM"_s},
        {u"06"_s, u"CM"_s}, {u"07"_s, u"CM"_s}, {u"03"_s, u"CI"_s},
        {u"10"_s, u"PM"_s}, {u"20"_s, u"CM"_s}, {u"30"_s, u"CI"_s}};
    // Blanks around the code are ignored. An unknown code gives an empty text, which the fill
    // takes as nothing to set.
    return categories.value(code.trimmed());
}

std::vector<CategoryFill> PmCmCiHours::fillEmptyCategories(core::db::Connection &connection)
{
    std::vector<CategoryFill> filled;
    auto first = connection.select(u"SELECT Druh FROM TypOpr1 ORDER BY Typ1"_s);
    // The first repair type by code decides for the whole table: if it has a category, or there
    // are no types, nothing is filled even where later ones are empty.
    if (!first->next() || !first->value(0).toString().trimmed().isEmpty())
        return filled;
    std::vector<CategoryFill> wanted;
    auto codes = connection.select(
        u"SELECT Typ1 FROM TypOpr1 WHERE Druh IS NULL OR Druh = '' ORDER BY Typ1"_s);
    while (codes->next()) {
        const QString code = codes->value(0).toString();
        const QString category = categoryOfCode(code);
        // The code is kept as stored, not trimmed, because the update finds its row by it.
        if (!category.isEmpty())
            wanted.push_back({code, category});
    }
    if (wanted.empty())
        return filled;
    // The scope is opened only once there is something to write, and the commit after the loop
    // must be reached for the updates to be kept.
    core::db::SaveScope scope(connection);
    for (const CategoryFill &fill : wanted) {
        // Only a value still empty is set: one written meanwhile stays.
        const QSqlQuery done = connection.exec(
            u"UPDATE TypOpr1 SET Druh = ? WHERE Typ1 = ? AND (Druh IS NULL OR Druh = '')"_s,
            {fill.category, fill.code});
        // An update that hit no row is left out, so the result lists what was really set.
        if (done.numRowsAffected() > 0)
            filled.push_back(fill);
    }
    scope.commit();
    return filled;
}

} // namespace statistics::charts
