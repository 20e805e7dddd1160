/*
 * Carries a machine's restart into its maintenance records: the end time and the downtime in hours
 * go into Udrzby, and the stretch from the last recorded downtime to the restart goes into
 * StrSledPro as start-up downtime. closeRecords() does just the first part, for all records of the
 * report; ZapisProstojeMTBF() does it for the first record and then adds the rows. Neither opens a
 * transaction, so the caller's save scope has to hold the writes together.
 */
#include "failures/takeover/StartUpDowntime.h"

#include "core/db/Connection.h"
#include "core/modules/tdmdiag/DowntimeRules.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::takeover {

namespace {

struct MaintenanceRecord
{
    QVariantList key; // EvidCisloStroje, DruhUdrzby, ProfPC
    QDateTime startDay;
    QTime start;
};

// The order decides which record ZapisProstojeMTBF() works on: it takes the first.
std::vector<MaintenanceRecord> recordsOf(core::db::Connection &db, int porHlas)
{
    QSqlQuery rows = db.exec(u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC, DatZacatekP, ZacatekP "
                             "FROM Udrzby WHERE PorHlas = ? ORDER BY Datum, ProfPC"_s,
                             {porHlas});
    std::vector<MaintenanceRecord> found;
    while (rows.next())
        found.push_back({{rows.value(0), rows.value(1), rows.value(2)},
                         rows.value(3).toDateTime(),
                         rows.value(4).toTime()});
    return found;
}

// Drops the milliseconds, so the end times written rest on whole seconds.
QTime toSeconds(const QTime &time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

} // namespace

StartUpDowntime::StartUpDowntime(core::db::Connection &connection)
    : m_connection(connection)
{
}

double StartUpDowntime::hours(const QDateTime &startDay, const QTime &start,
                              const QDateTime &endDay, const QTime &end)
{
    // The clock difference may be negative over midnight and the days make up for it: 22:00 to
    // 6:30 the next day is -15.5 + 24 = 8.5. When a day is invalid, only the clock difference
    // counts. The result has two decimals, 20 minutes giving 0.33.
    double hours = start.secsTo(end) / 3600.0;
    if (startDay.isValid() && endDay.isValid() && startDay.date() < endDay.date())
        hours += 24.0 * startDay.date().daysTo(endDay.date());
    return std::round(hours * 100.0) / 100.0;
}

void StartUpDowntime::close(const QVariantList &key, const QDateTime &start, const QTime &startTime,
                            const QDateTime &rozjezd)
{
    const QTime end = toSeconds(rozjezd.time());
    const QDateTime endDay(rozjezd.date(), QTime(0, 0));
    m_connection.exec(u"UPDATE Udrzby SET KonecP = ?, DatKonecP = ?, Prostoj = ? WHERE "
                      "EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s,
                      {end, endDay, hours(start, startTime, endDay, end), key[0], key[1], key[2]});
}

void StartUpDowntime::closeRecords(int porHlas, const QDateTime &rozjezd)
{
    for (const MaintenanceRecord &record : recordsOf(m_connection, porHlas))
        close(record.key, record.startDay, record.start, rozjezd);
}

void StartUpDowntime::ZapisProstojeMTBF(int porHlas, const QString &machine,
                                        const QDateTime &rozjezd, const QString &typProstoj)
{
    m_message.clear();
    m_written = 0;
    m_noRecord = false;
    const std::vector<MaintenanceRecord> records = recordsOf(m_connection, porHlas);
    if (records.empty()) {
        m_noRecord = true;
        m_message = tr("Není zapsaná údržba!");
        return;
    }
    const MaintenanceRecord &record = records.front();
    close(record.key, record.startDay, record.start, rozjezd);

    const QString machineKey = core::schema::keyColumn(u"StrSledPro"_s, u"byVyrDat"_s);
    // A recorded downtime belongs to the maintenance record by machine, kind and ProfPC; the
    // machine is the one passed in.
    const QString ofRecord = machineKey + u" = ? AND IDprof = ? AND ProfPC = ?"_s;
    const QVariantList recordValues{machine, record.key[1], record.key[2]};
    const bool ownRows =
        m_connection.scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE "_s + ofRecord, recordValues)
            .toInt()
        > 0;
    // m_message stays empty on this path, so there is nothing to show, but the maintenance record
    // stays closed.
    if (!ownRows)
        return; // no recorded downtime to extend
    // Start-up rows of an earlier run have to go before the last row is looked up, or the new span
    // would begin at their end instead of the end of the record's own downtime.
    QVariantList earlier = recordValues;
    earlier.append(typProstoj);
    m_connection.exec(u"DELETE FROM StrSledPro WHERE "_s + ofRecord + u" AND TypProstoje = ?"_s,
                      earlier);

    // The start-up downtime follows the record's own last row.
    QSqlQuery last = m_connection.exec(u"SELECT VyrDat, CasProstDo FROM StrSledPro WHERE "_s
                                           + ofRecord + u" ORDER BY VyrDat DESC, CasProstOd DESC"_s,
                                       recordValues);
    if (!last.next())
        return; // only start-up rows were there
    // The span runs from the end of that last row to the restart: 14:00 on 5 March to 7:30 on 6
    // March gives -6.5 + 24 = 17.5 hours.
    machines::mtbf::DowntimeFromMaintenance::Record span;
    span.startDay = QDateTime(last.value(0).toDate(), QTime(0, 0));
    span.start = last.value(1).toTime();
    span.endDay = QDateTime(rozjezd.date(), QTime(0, 0));
    span.end = toSeconds(rozjezd.time());
    span.hours = hours(span.startDay, span.start, span.endDay, span.end);
    // Releases the result set before further statements run on the connection; span holds copies
    // of the values.
    last = QSqlQuery();

    const bool failure =
        m_connection
            .scalar(u"SELECT JePorucha FROM CisProstoj WHERE "_s
                        + core::schema::keyColumn(u"CisProstoj"_s, u"byDefault"_s) + u" = ?"_s,
                    {typProstoj})
            .toBool();
    const QVariant risk = m_connection.scalar(
        u"SELECT Riziko FROM Stroje WHERE "_s
            + core::schema::keyColumn(u"Stroje"_s, u"byEvidCisloAsc"_s) + u" = ?"_s,
        {machine});
    for (const auto &row : machines::mtbf::DowntimeFromMaintenance::rowsOf(span)) {
        // A row already there with the same machine, day and start is kept, and the new one is
        // left out and not counted.
        if (m_connection
                .scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE "_s + machineKey
                            + u" = ? AND VyrDat = ? AND CasProstOd = ?"_s,
                        {machine, row.day, row.start})
                .toInt()
            > 0)
            continue;
        // The rows carry the record's kind and ProfPC and the downtime type, by which a later run
        // finds and deletes them.
        m_connection.exec(
            u"INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, CasProstDo, "
            "DelkaProstoje, TypProstoje, JePorucha, IDprof, ProfPC, PorHlas, Riziko, Smena) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"_s,
            {machine, row.day, row.start, row.end,
             core::modules::tdmdiag::DowntimeRules::stopLength(row.start, row.end), typProstoj,
             failure, record.key[1], record.key[2], porHlas, risk});
        ++m_written;
    }
    m_message = tr("Byl zapsán prostoj stroje.");
}

} // namespace failures::takeover
