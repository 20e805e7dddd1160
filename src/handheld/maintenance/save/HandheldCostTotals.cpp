/*
 * Recomputes a maintenance record's stored totals from its own database rows. PrepoctiNaklady
 * reads the worker rows of one profession after another, writes each profession's sums back and
 * gathers the same workers into one list, then passes that list and the material rows to totals.
 * The result goes into the Udrzby row, so the professions, workers and material have to be in the
 * database before it runs.
 */
#include "handheld/maintenance/save/HandheldCostTotals.h"

#include "core/data/SqlRow.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace handheld::maintenance {

namespace {

const QString rowKey = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;

} // namespace

HandheldCostTotals::HandheldCostTotals(core::db::Connection &connection)
    : m_connection(connection)
{
}

// Works on the passed lists alone, without the database. Cost comes from the hours and the hourly
// rate; the minutes take no part. A worker with 1.5 hours at a rate of 200 adds 300 to intNaklady
// and 1.5 to sumaClovHod.
HandheldCostTotals::Totals HandheldCostTotals::totals(const QList<Worker> &workers,
                                                      const QList<Material> &material,
                                                      bool autoVydej, bool matJenCenaMJ)
{
    Totals t;
    for (const Worker &worker : workers) {
        t.intNaklady += Money::product(worker.hodiny, worker.hodSazba);
        t.sumaClovHod += worker.hodiny;
    }
    // With both settings off matNaklady stays zero, and that zero is then written over the
    // record's MatNaklady.
    if (autoVydej || matJenCenaMJ) {
        for (const Material &row : material)
            t.matNaklady += Money::product(row.mnozstvi, row.cenaMJ);
    }
    return t;
}

void HandheldCostTotals::PrepoctiNaklady(const RecordKey &key)
{
    QList<Worker> all;
    QSqlQuery professions =
        m_connection.exec(u"SELECT KodProfs FROM UdrzbyProfs WHERE "_s + rowKey, key.values());
    // The codes are collected first because the loop below updates the same UdrzbyProfs rows.
    // Worker rows count only through a code found here, so one whose KodProfs has no profession
    // row adds nothing to the totals.
    QStringList codes;
    while (professions.next())
        codes << professions.value(0).toString();
    for (const QString &code : std::as_const(codes)) {
        QSqlQuery rows =
            m_connection.exec(u"SELECT Hodiny, Minuty, HodSazba FROM UdrzbyPrac WHERE "_s + rowKey
                                  + u" AND KodProfs = ?"_s,
                              key.values() << code);
        double hodiny = 0;
        int minuty = 0;
        int count = 0;
        while (rows.next()) {
            const Worker worker{rows.value(0).toDouble(), rows.value(1).toInt(),
                                Money::fromSqlValue(rows.value(2))};
            hodiny += worker.hodiny;
            minuty += worker.minuty;
            ++count;
            all << worker;
        }
        // The count of workers is capped at 255, while the hours and minutes still sum over all
        // the rows: 300 rows store 255.
        core::data::SqlRow(u"UdrzbyProfs"_s)
            .set(u"Hodiny"_s, hodiny)
            .set(u"Minuty"_s, minuty)
            .set(u"PocPrac"_s, std::min(count, 255))
            .key(u"IDstroje"_s, key.machine)
            .key(u"IDprof"_s, key.kind)
            .key(u"ProfPC"_s, key.profPC)
            .key(u"KodProfs"_s, code)
            .update(m_connection);
    }
    QList<Material> material;
    QSqlQuery rows = m_connection.exec(u"SELECT Mnozstvi, CenaMJ FROM UdrzbyMat WHERE "_s + rowKey,
                                       key.values());
    while (rows.next())
        material << Material{rows.value(0).toDouble(), Money::fromSqlValue(rows.value(1))};
    // Without a Param row both settings count as off.
    QSqlQuery param = m_connection.exec(u"SELECT AutoVydej, UdrzbyMatJenCenaMJ FROM Param"_s);
    const bool hasParam = param.next();
    const Totals t = totals(all, material, hasParam && param.value(0).toBool(),
                            hasParam && param.value(1).toBool());

    QSqlQuery record = m_connection.exec(
        u"SELECT Prostoj, CenaProstoje FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
        "AND ProfPC = ?"_s,
        key.values());
    core::data::SqlRow write(u"Udrzby"_s);
    write.set(u"IntNaklady"_s, t.intNaklady)
        .set(u"MatNaklady"_s, t.matNaklady)
        .set(u"SumaClovHod"_s, t.sumaClovHod);
    // The downtime cost is written only for a downtime above zero; otherwise the column is not
    // part of the update and keeps its value.
    if (record.next() && record.value(0).toDouble() > 0)
        write.set(u"ProstojNaklady"_s,
                  Money::product(record.value(0).toDouble(), Money::fromSqlValue(record.value(1))));
    write.key(u"EvidCisloStroje"_s, key.machine)
        .key(u"DruhUdrzby"_s, key.kind)
        .key(u"ProfPC"_s, key.profPC)
        .update(m_connection);
}

} // namespace handheld::maintenance
