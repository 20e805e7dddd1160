/*
 * Sets up the database that MTBF tests start from: five tables, two machines, and two downtime
 * types of which P counts as a failure and S does not. A test then adds day and downtime rows,
 * runs the code it checks, and reads the results back by SQL. The rows come from shared builders,
 * so tests that go through the screen store the same columns.
 */
#include "MtbfFixture.h"

#include "MtbfRows.h"

using namespace Qt::StringLiterals;

namespace mtbftest {

void MtbfTest::SetUp()
{
    ModuleTest::SetUp();
    // A skip in the base SetUp returns from that function only, so it is checked again before any
    // table is created.
    if (IsSkipped())
        return;
    createTables({u"Stroje"_s, u"StrDispCas"_s, u"StrSledPro"_s, u"CisProstoj"_s, u"Udrzby"_s});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"Riziko"_s, u"A"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"S"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
}

void MtbfTest::day(const QString &machine, QDate date, QTime available)
{
    insertRow(u"StrDispCas"_s, dayRow(machine, date, available));
}

void MtbfTest::stop(const QString &machine, QDate date, QTime from, QTime to, bool failure,
                    const QString &type)
{
    insertRow(u"StrSledPro"_s, stopRow(machine, date, from, to, failure, type));
}

int MtbfTest::count(const QString &sql, const QVariantList &values)
{
    return scalar(sql, values).toInt();
}

QTime MtbfTest::failureTime(const QString &machine, QDate date)
{
    return scalar(u"SELECT CasPoruch FROM StrDispCas WHERE EvidCisStroje = ? AND VyrDat = ?"_s,
                  {machine, date})
        .toTime();
}

// A null PocPoruch also reads as 0, so this cannot tell null from a stored zero.
int MtbfTest::failureCount(const QString &machine, QDate date)
{
    return scalar(u"SELECT PocPoruch FROM StrDispCas WHERE EvidCisStroje = ? AND VyrDat = ?"_s,
                  {machine, date})
        .toInt();
}

} // namespace mtbftest
