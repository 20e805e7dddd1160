/*
 * Carries a performed maintenance over to the machine's schedule: the last dates, the counters and
 * the real interval since the previous time. run() reads two switches into members and takes one
 * of four paths by the record's control and level, writing to the level columns of a machine or
 * series, or to the StrojeProf row of the kind. Remarks gather in the Result, while a missing
 * series row throws SaveAbandoned. No transaction is opened here, so undoing the statements
 * together is up to the caller.
 */
#include "maintenance/entry/save/SeriesUpdate.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/entry/save/SaveRecord.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// Day zero of the OLE date count, 30 December 1899, stands for an empty date and counts as unset,
// as does anything earlier.
bool isSet(const QDateTime &day)
{
    return day.isValid() && day.date() > QDate(1899, 12, 30);
}

// Replaces the clock part of the day; an invalid time becomes midnight.
QDateTime withTime(const QDateTime &day, const QTime &time)
{
    return QDateTime(day.date(), time.isValid() ? time : QTime(0, 0));
}

// "counter = counter - by", never below 0 (the counters are unsigned).
QString lowered(const QString &counter, int by)
{
    // Lowering by 2 turns 5 into 3, and 2, 1 or NULL into 0.
    return u"%1 = CASE WHEN COALESCE(%1, 0) > %2 THEN %1 - %2 ELSE 0 END"_s.arg(counter).arg(by);
}

QString raised(const QString &counter, int by)
{
    // A NULL counter starts from 0; without COALESCE the sum would stay NULL.
    return u"%1 = COALESCE(%1, 0) + %2"_s.arg(counter).arg(by);
}

} // namespace

SeriesUpdate::SeriesUpdate(core::db::Connection &connection)
    : m_connection(connection)
{
}

QDateTime SeriesUpdate::moment(const SaveRecord &record, bool planDleCip, bool fixedDates)
{
    // This switch wins over the fixed dates. The end of the downtime comes first, then the end of
    // the maintenance, then its start: a downtime ending at 14:00 beats work that ended at 12:00.
    if (planDleCip) {
        if (record.downtimeEnd.isValid() && isSet(record.downtimeEndDay))
            return withTime(record.downtimeEndDay, record.downtimeEnd);
        if (isSet(record.endDay))
            return withTime(record.endDay, record.end);
        return withTime(record.date, record.start);
    }
    // With fixed dates a maintenance planned for 1 March and done on 4 March is entered as 1
    // March. Without a planned date the real one is used.
    if (fixedDates && isSet(record.planned))
        return record.planned;
    return record.date;
}

int SeriesUpdate::elapsedDays(const QDateTime &date, const QDateTime &previous, bool *negative)
{
    if (negative)
        *negative = false;
    // No earlier performance means no interval, and 0 is returned without the negative mark.
    if (!isSet(previous))
        return 0;
    const double days = double(previous.msecsTo(date)) / 86400000.0;
    const double rounded = std::nearbyint(days); // the default rounding: half to even
    // Tested after rounding, so a record a few hours earlier than the previous one gives 0 without
    // being marked as negative.
    if (rounded < 0) {
        if (negative)
            *negative = true;
        return 0;
    }
    // Capped at 65535, the largest unsigned 16-bit value.
    return int(std::min(rounded, 65535.0));
}

SeriesUpdate::Result SeriesUpdate::run(const SaveRecord &record)
{
    Result result;
    // Both switches are read anew for each run, before the paths that pass them to moment().
    m_planDleCip = m_connection.scalar(u"SELECT JePlanDleCIP FROM Param"_s).toBool();
    m_fixedDates = m_connection
                       .scalar(u"SELECT JeFixDatum FROM StupneUdrzby WHERE "_s
                                   + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s),
                               {record.kind})
                       .toBool();
    // Calendar-driven records use levels 1 to 5, the others 1 to 3; a level outside its range,
    // such as 0, leads to the row of the kind.
    if (record.isCalendarDriven()) {
        if (record.level >= 1 && record.level <= 5)
            steppedLevels(record, result);
        else
            calendarKind(record, result);
    } else if (record.level >= 1 && record.level <= 3) {
        diagnosticLevels(record);
    } else {
        diagnosticsKind(record, result);
    }
    return result;
}

void SeriesUpdate::writeInterval(const SaveRecord &record, const QDateTime &previous,
                                 Result &result)
{
    bool negative = false;
    // The previous date has to be read before the schedule is updated, as both callers do;
    // afterwards it would already be this record's own. A negative interval is logged and stored
    // as 0, and the save goes on.
    const int days = elapsedDays(record.date, previous, &negative);
    if (negative)
        result.log.append(tr("Zápis %1 je datován před předchozím provedením (%2); "
                             "skutečný interval je 0.")
                              .arg(record.reference(), previous.toString(u"d.M.yyyy"_s)));
    m_connection.exec(u"UPDATE Udrzby SET IntervalReal = ? WHERE "_s
                          + core::schema::keyCondition(u"Udrzby"_s, u"byMDplan"_s),
                      {days, record.machine, record.kind, record.pc});
}

void SeriesUpdate::steppedLevels(const SaveRecord &record, Result &result)
{
    QString table = u"Stroje"_s;
    QString where = core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s);
    QVariantList key{record.machine};
    // Series 0 keeps its levels in the machine's own row; any other series has a row in
    // StrojeRadyStup, and its number joins the key.
    if (record.series != 0) {
        table = u"StrojeRadyStup"_s;
        where = u"EvidCislo = ? AND Rada = ?"_s;
        key.append(record.series);
    }
    QStringList columns;
    for (int k = 1; k <= 5; ++k)
        columns << u"NazevUdrzba%1"_s.arg(k) << u"DatumUdrzba%1"_s.arg(k);
    QSqlQuery levels = m_connection.exec(
        u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + table + u" WHERE "_s + where, key);
    // A missing series row abandons the save, while a missing machine row just leaves nothing to
    // update.
    if (!levels.next()) {
        if (record.series != 0)
            throw SaveAbandoned(tr("Řada další stup.údržby nenalezena!", "IDS_105"));
        return;
    }
    const QDateTime at = moment(record, m_planDleCip, m_fixedDates);
    for (int k = 1; k <= 5; ++k) {
        // The columns come in pairs of name and date: level 3 has its name at index 4 and its date
        // at 5.
        if (levels.value(2 * (k - 1)).toString() != record.kind)
            continue;
        writeInterval(record, levels.value(2 * (k - 1) + 1).toDateTime(), result);
        QStringList sets;
        QVariantList values;
        // A performed level covers the ones below it: level 3 sets the date and raises the counter
        // of levels 1, 2 and 3.
        for (int j = 1; j <= k; ++j) {
            sets << u"DatumUdrzba%1 = ?"_s.arg(j) << raised(u"PCUdrzba%1"_s.arg(j), 1);
            values << at;
        }
        // The bound values follow the text of the statement: the dates of the SET part first, then
        // the key.
        m_connection.exec(u"UPDATE "_s + table + u" SET "_s + sets.join(u", "_s) + u" WHERE "_s
                              + where,
                          values + key);
    }
}

void SeriesUpdate::calendarKind(const SaveRecord &record, Result &result)
{
    // Job and deployment records come from openers of their own.
    if (record.type == u"Zakazka"_s || record.type == u"Nasazovani"_s)
        return;
    const QString machineKey = core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0);
    // Letter case aside, as the kind's index compares.
    const QString kindKey = core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 1);
    QSqlQuery kind =
        m_connection.exec(u"SELECT Interval, TypUdr, PoslUdrzba FROM StrojeProf "
                          "WHERE "_s
                              + machineKey + u" AND "_s + kindKey + u" ORDER BY PoslUdrzba"_s,
                          {record.machine, record.kind});
    // A missing kind does not stop the save; the Result carries the flag and notes with the number
    // of kinds the machine does have.
    if (!kind.next()) {
        const int rows =
            m_connection
                .scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE "_s + machineKey, {record.machine})
                .toInt();
        result.kindMissing = true;
        result.notes = {tr("Pozor nenašel se druh údržby ", "IDS_35") + record.kind,
                        tr("Počet vět StrojeProf ", "IDS_36") + QString::number(rows),
                        u"StrojeProf "_s + record.machine + u' ' + record.kind};
        return;
    }
    const int interval = kind.value(0).toInt();
    const QString type = kind.value(1).toString();
    // A repair or a kind with interval 0 has no next time, so its row is deleted instead of dated.
    // The deletion runs for both, but the flag is set for a repair alone.
    if (interval == 0 || type == u"Oprava"_s) {
        result.repairRowDeleted = deleteOneOff(record) && type == u"Oprava"_s;
        return;
    }
    if (type != u"Nestupnovita"_s)
        return;
    // Uses the PoslUdrzba read above, so it has to stay ahead of the update that overwrites it.
    writeInterval(record, kind.value(2).toDateTime(), result);
    // The lock (Zamek) guards the kind against edits by hand; the statement
    // leaves it as it is.
    m_connection.exec(u"UPDATE StrojeProf SET PoslUdrzba = ?, "_s + raised(u"PoslPC"_s, 1)
                          + u" WHERE "_s + machineKey + u" AND "_s + kindKey,
                      {moment(record, m_planDleCip, m_fixedDates), record.machine, record.kind});
}

bool SeriesUpdate::deleteOneOff(const SaveRecord &record)
{
    // The row goes only while its counter stands just before this record: number 4 deletes a row
    // with PoslPC 3 and leaves one that has moved on.
    return m_connection
               .exec(u"DELETE FROM StrojeProf WHERE "_s
                         + core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0)
                         + u" AND IDstupneU = ? AND PoslPC = ?"_s,
                     {record.machine, record.kind, record.pc - 1})
               .numRowsAffected()
        > 0;
}

void SeriesUpdate::diagnosticsKind(const SaveRecord &record, Result &result)
{
    const QString where =
        core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0) + u" AND IDstupneU = ?"_s;
    QSqlQuery kind = m_connection.exec(u"SELECT TypUdr FROM StrojeProf WHERE "_s + where
                                           + u" ORDER BY PoslUdrzba"_s,
                                       {record.machine, record.kind});
    // Unlike calendarKind(), a missing kind is passed over without notes.
    if (!kind.next())
        return;
    if (kind.value(0).toString() == u"Oprava"_s) {
        result.repairRowDeleted = deleteOneOff(record);
        return;
    }
    const bool limit =
        m_connection
            .scalar(u"SELECT JeLimit FROM StupneUdrzby WHERE "_s
                        + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s),
                    {record.kind})
            .toBool();
    // The performance raises the done count and takes one off the planned count, which stops at 0.
    QString sets =
        u"PoslUdrzba = ?, "_s + raised(u"PoslPC"_s, 1) + u", "_s + lowered(u"PocPlan"_s, 1);
    // The record's own date is used; the switches behind moment() have no part in the diagnostic
    // paths.
    QVariantList values{record.date};
    // A kind with JeLimit keeps its stored diagnostic state. The value is appended here so that it
    // stays in step with its placeholder.
    if (!limit) {
        sets += u", PoslStavDg = ?"_s;
        values.append(record.diagnostics);
    }
    m_connection.exec(u"UPDATE StrojeProf SET "_s + sets + u" WHERE "_s + where,
                      values + QVariantList{record.machine, record.kind});
}

void SeriesUpdate::diagnosticLevels(const SaveRecord &record, bool fromPlan)
{
    const QString where = core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s);
    QSqlQuery levels = m_connection.exec(
        u"SELECT UdrDg1, UdrDg2, UdrDg3 FROM Stroje WHERE "_s + where, {record.machine});
    if (!levels.next())
        return;
    // A level performed counts for the levels below it; each level's
    // planned count goes down only for its own match.
    int performed[4] = {0, 0, 0, 0};
    // Index 0 is unused, so the subscript is the level. With the kind in levels 2 and 3, performed
    // becomes 2, 2, 1 for levels 1 to 3 and planned 0, 1, 1.
    int planned[4] = {0, 0, 0, 0};
    for (int level = 1; level <= 3; ++level) {
        if (levels.value(level - 1).toString() != record.kind)
            continue;
        for (int j = 1; j <= level; ++j)
            ++performed[j];
        ++planned[level];
    }
    QStringList sets;
    QVariantList values;
    for (int j = 1; j <= 3; ++j) {
        if (performed[j] == 0)
            continue;
        sets << u"DatDg%1 = ?"_s.arg(j) << u"PoslDg%1 = ?"_s.arg(j)
             << raised(u"PoslPCdg%1"_s.arg(j), performed[j]);
        values << record.date << record.diagnostics;
        // The planned counts go down only when the caller says that the record came from the plan.
        if (fromPlan && planned[j] > 0)
            sets << lowered(u"PocPla%1"_s.arg(j), planned[j]);
    }
    // When no level names the kind there is nothing to set, and an UPDATE with an empty SET list
    // would be invalid SQL.
    if (sets.isEmpty())
        return;
    // The machine is bound last, since its placeholder stands in the WHERE part.
    values.append(record.machine);
    m_connection.exec(u"UPDATE Stroje SET "_s + sets.join(u", "_s) + u" WHERE "_s + where, values);
}

} // namespace maintenance::entry
