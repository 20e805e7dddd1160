/*
 * Turns maintenance records into StrSledPro rows by two separate paths. The first reads records,
 * lets transfer split the chosen ones with rowsOf, and updates or inserts each row. The second,
 * writeNew, splits one record with piecesOf and only inserts what is absent. Both identify a row
 * by machine, day and start time, and both write inside a SaveScope that is committed after the
 * last row. The two splitters treat midnight and missing end times differently, so they are not
 * interchangeable.
 */
#include "machines/mtbf/DowntimeFromMaintenance.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/modules/tdmdiag/DowntimeRules.h"
#include "core/services/DayFraction.h"
#include "core/text/StoredText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace machines::mtbf {

namespace {

// A day up to and including 30 December 1899 counts as not entered, even though it is a valid
// date.
bool isSet(const QDateTime &day)
{
    return day.isValid() && day.date() > QDate(1899, 12, 30);
}

// Zero means no number in a Record, so it is stored as NULL.
QVariant orNull(quint32 value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

} // namespace

DowntimeFromMaintenance::DowntimeFromMaintenance(core::db::Connection &connection)
    : m_connection(connection)
{
}

// The values are read by position, so the column list and the indexes below must change together.
// The person and failure members are not read and keep their defaults, which makes transfer take
// the failure flag from the downtime type.
std::vector<DowntimeFromMaintenance::Record>
DowntimeFromMaintenance::records(const QString &machine) const
{
    std::vector<Record> found;
    auto rows = m_connection.select(
        u"SELECT DruhUdrzby, ProfPC, Datum, DatZacatekP, ZacatekP, DatKonecP, KonecP, Prostoj, "
        "TypProstoje, Poznamka, PorHlas FROM Udrzby WHERE "_s
            + core::schema::keyColumn(u"Udrzby"_s, u"byEvidCisloStroje"_s)
            + u" = ? AND Prostoj IS NOT NULL AND Prostoj <> 0 ORDER BY Datum, DruhUdrzby, ProfPC"_s,
        {machine});
    while (rows->next()) {
        Record r;
        r.kind = rows->value(0).toString();
        r.step = rows->value(1).toUInt();
        r.date = rows->value(2).toDateTime();
        r.startDay = rows->value(3).toDateTime();
        r.start = rows->value(4).toTime();
        r.endDay = rows->value(5).toDateTime();
        r.end = rows->value(6).toTime();
        r.hours = rows->value(7).toDouble();
        r.type = rows->value(8).toString();
        r.note = rows->value(9).toString();
        r.report = rows->value(10).toUInt();
        found.push_back(std::move(r));
    }
    return found;
}

std::vector<DowntimeFromMaintenance::Row> DowntimeFromMaintenance::rowsOf(const Record &record)
{
    const QDate first = record.startDay.date();
    // If either day is not entered the difference is 0 and the record yields a single row. A
    // negative difference, an end day before the start day, yields none.
    const qint64 days =
        isSet(record.startDay) && isSet(record.endDay) ? first.daysTo(record.endDay.date()) : 0;
    std::vector<Row> rows;
    if (days < 0 || !first.isValid())
        return rows;
    const QTime start = record.start.isValid() ? record.start : QTime(0, 0);
    const bool noEnd = !record.end.isValid() || record.end == QTime(0, 0);
    // Used only without an end time: a start at 08:00 with 2.5 hours gives 10:30, and every row of
    // the record gets that same end.
    const QTime fromHours = core::services::timeOfFraction(
        core::services::fractionOfDay(start) + core::services::hoursToFraction(record.hours));
    // From 1 March 22:00 to 2 March 06:00 this gives 22:00 to 23:59:59 on the first day and 00:00
    // to 06:00 on the second.
    for (qint64 i = 0; i <= days; ++i) {
        Row row{first.addDays(i), i == 0 ? start : QTime(0, 0), {}};
        if (noEnd)
            row.end = fromHours;
        else
            row.end = i < days ? QTime(23, 59, 59) : record.end;
        rows.push_back(row);
    }
    return rows;
}

bool DowntimeFromMaintenance::hasRow(const QString &machine, const QDate &day,
                                     const QTime &start) const
{
    return m_connection
               .scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE "_s
                           + core::schema::keyColumn(u"StrSledPro"_s, u"byVyrDat"_s)
                           + u" = ? AND VyrDat = ? AND CasProstOd = ?"_s,
                       {machine, day, start})
               .toInt()
        > 0;
}

// The list is taken by value so that sorting leaves the caller's order alone. Order matters: when
// two records share a day and start, the later one updates the row the earlier one wrote, and the
// stable sort keeps the given order within one date. Such a row counts twice in the result.
int DowntimeFromMaintenance::transfer(const QString &machine, std::vector<Record> chosen)
{
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Record &a, const Record &b) { return a.date < b.date; });
    core::db::SaveScope scope(m_connection);
    const QString stops = core::schema::keyColumn(u"StrSledPro"_s, u"byVyrDat"_s);
    const QVariant risk = m_connection.scalar(
        u"SELECT Riziko FROM Stroje WHERE "_s
            + core::schema::keyColumn(u"Stroje"_s, u"byEvidCisloAsc"_s) + u" = ?"_s,
        {machine});
    int written = 0;
    for (const Record &record : chosen) {
        // An explicit flag on the record wins over the type. With neither a flag nor a type the
        // downtime is not a failure.
        bool failure = record.failure.value_or(false);
        if (!record.failure && !record.type.isEmpty())
            failure = m_connection
                          .scalar(u"SELECT JePorucha FROM CisProstoj WHERE "_s
                                      + core::schema::keyColumn(u"CisProstoj"_s, u"byDefault"_s)
                                      + u" = ?"_s,
                                  {record.type})
                          .toBool();
        const QString note = core::text::plainTextOf(record.note);
        const QVariant type = record.type.isEmpty() ? QVariant() : QVariant(record.type);
        for (const Row &row : rowsOf(record)) {
            const QTime length =
                core::modules::tdmdiag::DowntimeRules::stopLength(row.start, row.end);
            // The update leaves the row's Riziko, Smena and OsCis as they were; the insert below
            // sets the first two itself.
            if (hasRow(machine, row.day, row.start)) {
                // A record without a type or a report keeps the row's own.
                QString sets = u"CasProstDo = ?, DelkaProstoje = ?, Popis = ?, JePorucha = ?, "
                               "IDprof = ?, ProfPC = ?"_s;
                QVariantList values{row.end, length, note, failure, record.kind, record.step};
                if (!record.type.isEmpty()) {
                    sets += u", TypProstoje = ?"_s;
                    values.append(record.type);
                }
                if (record.report != 0) {
                    sets += u", PorHlas = ?"_s;
                    values.append(record.report);
                }
                // The key values must be appended last, because the placeholders of the WHERE
                // clause follow the optional assignments.
                values.append({machine, row.day, row.start});
                m_connection.exec(u"UPDATE StrSledPro SET "_s + sets + u" WHERE "_s + stops
                                      + u" = ? AND VyrDat = ? AND CasProstOd = ?"_s,
                                  values);
            } else {
                m_connection.exec(
                    u"INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, CasProstDo, "
                    "DelkaProstoje, Popis, TypProstoje, JePorucha, IDprof, ProfPC, PorHlas, "
                    "Riziko, Smena) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"_s,
                    {machine, row.day, row.start, row.end, length, note, type, failure, record.kind,
                     record.step, orNull(record.report), risk});
            }
            ++written;
        }
    }
    scope.commit();
    return written;
}

namespace {

int secondsOf(QTime time)
{
    return time.isValid() ? QTime(0, 0).secsTo(time) : 0;
}

// Clamping is needed because QTime wraps at midnight: 86400 seconds would become 00:00:00, while
// here it becomes 23:59:59.
QTime timeOfSeconds(qint64 seconds)
{
    seconds = std::clamp<qint64>(seconds, 0, 86399);
    return QTime(0, 0).addSecs(int(seconds));
}

} // namespace

// The record is a copy because its times may be blanked below. First n, the index of the last day,
// is worked out, from the two days or from the hours; then one piece is built for each day from 0
// to n.
std::vector<DowntimeFromMaintenance::Piece> DowntimeFromMaintenance::piecesOf(Record record,
                                                                              bool *clearTimes)
{
    const QTime midnight(0, 0);
    const bool bothDays = isSet(record.startDay) && isSet(record.endDay);
    const bool cleared = bothDays && record.start == midnight && record.end == midnight
        && record.startDay.date() == record.endDay.date();
    if (clearTimes)
        *clearTimes = cleared;
    // Blanking both times sends the record down the branch that uses its hours instead of an empty
    // interval.
    if (cleared)
        record.start = record.end = QTime();
    const bool noEnd = !record.end.isValid();
    const double startFraction = secondsOf(record.start) / 86400.0;
    qint64 n = 0;
    if (bothDays) {
        // An end at midnight belongs to the day before, so 1 March 20:00 to 2 March 00:00 has n =
        // 0. Without an end time this value is replaced below.
        n = qint64(std::nearbyint(record.startDay.msecsTo(record.endDay) / 86400000.0));
        if (noEnd || record.end == midnight)
            --n;
    }
    if (noEnd) {
        if (!record.start.isValid()) {
            n = qint64(std::nearbyint(record.hours)) / 24;
        } else {
            // Taking one minute off keeps a downtime that ends exactly at midnight on its starting
            // day: 20:00 plus 4 hours gives just under 1, so n is 0.
            const double endMoment = startFraction + record.hours / 24.0 - 1.0 / 1440.0;
            n = qint64(std::floor(endMoment));
        }
    }
    std::vector<Piece> pieces;
    // A negative n means no day is covered, for instance an end at midnight of the start day with
    // a later start.
    if (n < 0 || !record.startDay.isValid())
        return pieces;
    const qint64 lastSecond = 86399;
    for (qint64 i = 0; i <= n; ++i) {
        Piece piece;
        piece.day = record.startDay.date().addDays(i);
        piece.start = i == 0 && record.start.isValid() ? record.start : midnight;
        qint64 end = 0;
        if (n > 0 && i < n)
            end = lastSecond;
        else if (!noEnd)
            end = secondsOf(record.end);
        else if (n == 0)
            end = qint64(std::llround((startFraction + record.hours / 24.0) * 86400.0));
        else
            end = qint64(std::llround(
                (record.hours - 24.0 * double(n - 1) - 24.0 * (1.0 - startFraction)) * 3600.0));
        piece.end = timeOfSeconds(end);
        qint64 length = end - secondsOf(piece.start);
        // An end at midnight is second 0 and would make the length negative, so it is counted up
        // to 23:59:59. A start at 20:00 gives 03:59:59, while the piece's end stays 00:00:00.
        if (!noEnd && record.end == midnight && i == n)
            length = n == 0 ? lastSecond - secondsOf(piece.start) : lastSecond;
        piece.length = timeOfSeconds(length);
        pieces.push_back(piece);
    }
    return pieces;
}

// The failure argument alone decides the stored flag; the record's own failure member is not
// consulted here.
int DowntimeFromMaintenance::writeNew(const QString &machine, const Record &record, bool failure)
{
    const QVariant risk = m_connection.scalar(
        u"SELECT Riziko FROM Stroje WHERE "_s
            + core::schema::keyColumn(u"Stroje"_s, u"byEvidCisloAsc"_s) + u" = ?"_s,
        {machine});
    const QString note = core::text::plainTextOf(record.note);
    // The day key is checked by the insert itself, so a second run over the
    // same downtime adds nothing.
    const QString insert =
        u"INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, CasProstDo, "
        "DelkaProstoje, Popis, TypProstoje, JePorucha, IDprof, ProfPC, PorHlas, "
        "OsCis, Riziko, Smena) SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1 "
        "WHERE NOT EXISTS (SELECT 1 FROM StrSledPro WHERE "_s
        + core::schema::keyColumn(u"StrSledPro"_s, u"byVyrDat"_s)
        + u" = ? AND VyrDat = ? AND CasProstOd = ?)"_s;
    core::db::SaveScope scope(m_connection);
    int written = 0;
    for (const Piece &piece : piecesOf(record)) {
        // The journal requires the type.
        if (record.type.isEmpty() && !hasRow(machine, piece.day, piece.start))
            throw std::runtime_error("downtime without a type");
        // The key values are bound twice, first as inserted columns and again for the NOT EXISTS
        // test. The affected row count is 1 for an added piece and 0 for one already there.
        written += m_connection
                       .exec(insert,
                             {machine, piece.day, piece.start, piece.end, piece.length, note,
                              record.type, failure, record.kind, record.step, orNull(record.report),
                              orNull(record.person), risk, machine, piece.day, piece.start})
                       .numRowsAffected();
    }
    scope.commit();
    return written;
}

} // namespace machines::mtbf
