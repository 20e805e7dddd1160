/*
 * Builds the list of failure calls for a set of module codes and measures the gap between
 * neighbours. rows() queries, drops unusable times, sorts by call time and only then fills in each
 * gap through between(), since a gap depends on the row before it. The period check works on
 * finished rows, so hiding rows leaves their gaps as they were computed over the whole selection.
 */
#include "failures/ewo/TimeBetweenFailures.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::ewo {

namespace {

// The date an empty time was stored as.
const QDate zeroDate(1899, 12, 30);

// With 2 decimals 0.125 becomes 12.5, rounds to the even 12 and comes back as 0.12.
double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(value * scale) / scale;
}

} // namespace

QString TimeBetweenFailures::unitText(Unit unit)
{
    switch (unit) {
    case Unit::Minutes: return u"(min)"_s;
    case Unit::Days: return u"(dny)"_s;
    case Unit::Hours: break;
    }
    return u"(hod)"_s;
}

QString TimeBetweenFailures::columnTitle(Unit unit)
{
    return u"TBF "_s + unitText(unit);
}

bool TimeBetweenFailures::select(QStringList &selection, const QString &code)
{
    if (code.isEmpty() || selection.contains(code))
        return false;
    selection.append(code);
    return true;
}

double TimeBetweenFailures::between(const QDateTime &previous, const QDateTime &current, Unit unit)
{
    // Ninety minutes give 90, 1.5 hours or 0.06 days (0.0625 before rounding). The result is
    // negative when current lies before previous.
    const double minutes = double(previous.msecsTo(current)) / 60000.0;
    switch (unit) {
    case Unit::Minutes: return std::nearbyint(minutes);
    case Unit::Days: return roundedTo(minutes / 1440.0, 2);
    case Unit::Hours: break;
    }
    return roundedTo(minutes / 60.0, 2);
}

std::vector<TimeBetweenFailures::Row>
TimeBetweenFailures::rows(const core::db::Connection &db, const QStringList &selection, Unit unit)
{
    std::vector<Row> result;
    // Without codes the query would end up with an empty IN list.
    if (selection.isEmpty())
        return result;
    // One mark goes in for each value, so two codes give "?, ?" and the counts agree.
    QStringList marks;
    QVariantList values;
    for (const QString &code : selection) {
        marks.append(u"?"_s);
        values.append(code);
    }
    QSqlQuery query =
        db.exec(u"SELECT PorHlas, ZavolaniCas, EvidCisloStroje, KodModul, NazevModul "
                "FROM EWO WHERE ZavolaniCas IS NOT NULL AND KodModul IN ("_s
                    + marks.join(u", "_s) + u") ORDER BY Datum, EvidCisloStroje, PorHlas"_s,
                values);
    while (query.next()) {
        const QDateTime called = query.value(1).toDateTime();
        // A row with the zero date would sort to the front and give the next one an enormous gap.
        if (!called.isValid() || called.date() == zeroDate)
            continue;
        result.push_back({.porHlas = query.value(0).toInt(),
                          .called = called,
                          .machine = query.value(2).toString(),
                          .module = query.value(3).toString(),
                          .moduleName = query.value(4).toString()});
    }
    // The query orders by Datum, which need not follow the call time. The stable sort keeps the
    // query's order for calls at the same moment.
    std::stable_sort(result.begin(), result.end(),
                     [](const Row &a, const Row &b) { return a.called < b.called; });
    // Starting from the first row's own time makes its gap 0. The gaps run across all selected
    // modules and machines together, not separately for each machine.
    QDateTime previous = result.empty() ? QDateTime() : result.front().called;
    for (Row &row : result) {
        row.tbf = between(previous, row.called, unit);
        previous = row.called;
    }
    return result;
}

bool TimeBetweenFailures::validPeriod(const QDate &from, const QDate &to)
{
    return from.isValid() && to.isValid() && from <= to;
}

bool TimeBetweenFailures::inPeriod(const Row &row, const QDate &from, const QDate &to)
{
    // A period with one date unset is not valid either, so it lets every row through.
    if (!validPeriod(from, to))
        return true;
    const QDate day = row.called.date();
    return day >= from && day <= to;
}

} // namespace failures::ewo
