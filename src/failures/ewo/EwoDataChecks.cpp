/*
 * Repairs EWO sheets in bulk from the maintenance records in Udrzby and from the sheets' own
 * times. Each run reads its rows into memory, then walk asks the progress callback and applies a
 * fix row by row inside a SaveScope. The date and minute runs ask for confirmation first, the
 * module run does not. Sheets are found again by machine, kind and number, so those three columns
 * must be in each select. The minute run works from phase times, which the date run may have
 * filled.
 */
#include "failures/ewo/EwoDataChecks.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace failures::ewo {

namespace {

// Stands for "no date": filled treats it as empty, and phase puts it in place of a missing time.
const QDate zeroDate(1899, 12, 30);
// Begins with a space because it is appended directly to the SET list.
const QString sheetKey = u" WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s;
// The LEFT JOIN keeps sheets without a maintenance record. Their u columns are null, which is why
// the fixes test RecordMachine before using the record's values.
const QString recordJoin = u" LEFT JOIN Udrzby u ON u.EvidCisloStroje = e.EvidCisloStroje AND "
                           "u.DruhUdrzby = e.DruhUdrzby AND u.ProfPC = e.ProfPC"_s;
const QString withMachine = u" WHERE e.EvidCisloStroje IS NOT NULL AND e.EvidCisloStroje <> ''"_s;

// A date that holds a real day (not empty, not the zero date).
bool filled(const QDateTime &value)
{
    return value.isValid() && value.date() != zeroDate;
}

QDateTime dayAndTime(const QDateTime &day, const QVariant &time)
{
    // The time is added to whatever time the day already carries. A day at 00:00 with 14:30 gives
    // 14:30 of that day; a missing time leaves the day unchanged.
    return day.addMSecs(time.toTime().isValid() ? time.toTime().msecsSinceStartOfDay() : 0);
}

// A phase time as a day count: empty counts as the zero date.
QDateTime phase(const QVariant &value)
{
    const QDateTime time = value.toDateTime();
    return time.isValid() ? time : QDateTime(zeroDate, QTime(0, 0));
}

QList<QSqlRecord> readAll(const core::db::Connection &db, const QString &sql)
{
    // The rows are collected before any update starts, so the fixes cannot disturb a running
    // select, and walk knows the count for its percentage.
    QList<QSqlRecord> rows;
    QSqlQuery query = db.exec(sql);
    while (query.next())
        rows.append(query.record());
    return rows;
}

QVariantList keyOf(const QSqlRecord &row)
{
    return {row.value(u"EvidCisloStroje"_s), row.value(u"DruhUdrzby"_s), row.value(u"ProfPC"_s)};
}

void updateSheet(const core::db::Connection &db, const QString &assignments, QVariantList values,
                 const QSqlRecord &row)
{
    // Values bind by position: those for the assignments first, then the three key values in the
    // order of sheetKey.
    values.append(keyOf(row));
    db.exec(u"UPDATE EWO SET "_s + assignments + sheetKey, values);
}

QString quoted(const QString &code)
{
    return u'"' + code + u'"';
}

} // namespace

EwoDataChecks::EwoDataChecks(core::db::Connection &db, core::Prompt &prompt, Progress progress)
    : m_db(db)
    , m_prompt(prompt)
    , m_progress(std::move(progress))
{
}

QString EwoDataChecks::summary(int corrected)
{
    return tr("Celkem opraveno položek : ") + QString::number(corrected);
}

qint64 EwoDataChecks::minutesBetween(const QDateTime &a, const QDateTime &b)
{
    // Negative when b lies before a. Halves round away from zero, so 90 seconds give 2 and -90
    // seconds give -2.
    return std::llround(double(a.msecsTo(b)) / 60000.0);
}

QDateTime EwoDataChecks::toMinute(const QDateTime &value)
{
    const QTime time = value.time();
    return QDateTime(value.date(), QTime(time.hour(), time.minute()));
}

int EwoDataChecks::walk(const QList<QSqlRecord> &rows,
                        const std::function<bool(const QSqlRecord &)> &fix)
{
    int corrected = 0;
    const auto count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        // The percentage counts the row about to be done: with four rows, 25 is reported before
        // the first is fixed and 100 before the last. Stopping returns -1 instead of the count so
        // far.
        if (m_progress && !m_progress(int(std::lround(100.0 * (i + 1) / count))))
            return -1;
        if (fix(rows.at(i)))
            ++corrected;
    }
    return corrected;
}

bool EwoDataChecks::confirmed()
{
    return m_prompt.confirm(tr("Chcete opravdu spustit?"));
}

int EwoDataChecks::modules(core::log::VypisLog &log)
{
    const QList<QSqlRecord> rows =
        readAll(m_db,
                u"SELECT e.EvidCisloStroje, e.DruhUdrzby, e.ProfPC, e.PorHlas, "
                "e.KodModul, u.KodModul AS RecordModule, u.NazevModul AS "
                "RecordModuleName, u.NaklStredisko AS RecordCentre, "
                "u.EvidCisloStroje AS RecordMachine FROM EWO e"_s
                    + recordJoin + withMachine);
    core::db::SaveScope scope(m_db);
    int changed = 0; // the log's numbering
    const int corrected = walk(rows, [&](const QSqlRecord &row) {
        // No maintenance record means there is nothing to copy from, and the sheet keeps its
        // module and cost centre.
        if (row.value(u"RecordMachine"_s).isNull())
            return false;
        const QString from = row.value(u"KodModul"_s).toString();
        const QString to = row.value(u"RecordModule"_s).toString();
        const QVariant name = row.value(u"RecordModuleName"_s);
        const QVariant report = row.value(u"PorHlas"_s);
        if (from != to) {
            updateSheet(m_db, u"KodModul = ?, NazevModul = ?"_s, {to, name}, row);
            ++changed;
            log.append(QString::number(changed) + u". PorHlas="_s + report.toString()
                       + u" změna (EWO) KodModul z "_s + quoted(from) + u" na "_s + quoted(to));
            // The report is looked at when its sheet's module differed. Its log line repeats the
            // sheet's number, since both belong to one correction.
            QSqlQuery reported =
                m_db.exec(u"SELECT KodModul FROM Hlaseni WHERE PorHlas = ?"_s, {report});
            if (reported.next() && reported.value(0).toString() != to) {
                const QString old = reported.value(0).toString();
                m_db.exec(u"UPDATE Hlaseni SET KodModul = ?, NazevModul = ? WHERE PorHlas = ?"_s,
                          {to, name, report});
                log.append(QString::number(changed) + u". PorHlas="_s + report.toString()
                           + u" změna (HLASENI) KodModul z "_s + quoted(old) + u" na "_s
                           + quoted(to));
            }
        }
        // The cost centre is written even when the module already agreed, but such a sheet is not
        // counted as corrected.
        updateSheet(m_db, u"NaklStredisko = ?"_s, {row.value(u"RecordCentre"_s)}, row);
        return from != to;
    });
    // Reached after a stopped run as well, which is how the rows done before the stop are kept.
    scope.commit();
    return corrected;
}

void EwoDataChecks::removeWithoutMachine()
{
    QSqlQuery orphans = m_db.exec(
        u"SELECT PorHlas FROM EWO WHERE EvidCisloStroje IS NULL OR EvidCisloStroje = ''"_s);
    QStringList reports;
    while (orphans.next())
        reports.append(orphans.value(0).toString());
    if (reports.isEmpty())
        return;
    const QString question = tr("EWO listů bez evidenčního čísla stroje: %1 (č.dokl. %2).")
                                 .arg(reports.size())
                                 .arg(reports.join(u", "_s))
        + u'\n' + tr("Chcete je odstranit?");
    // Uses the same condition as the select above. If the user declines, the sheets stay, and
    // withMachine keeps them out of the run.
    if (m_prompt.confirm(question))
        m_db.exec(u"DELETE FROM EWO WHERE EvidCisloStroje IS NULL OR EvidCisloStroje = ''"_s);
}

int EwoDataChecks::dates()
{
    if (!confirmed())
        return -1;
    core::db::SaveScope scope(m_db);
    removeWithoutMachine();
    const QList<QSqlRecord> rows =
        readAll(m_db,
                u"SELECT e.EvidCisloStroje, e.DruhUdrzby, e.ProfPC, e.PorHlas, e.ProstojMin, "
                "e.ZacPoruchy, e.ZavolaniCas, e.Datum, e.ZacZasahu, u.EvidCisloStroje AS "
                "RecordMachine, u.PorHlas AS RecordReport, u.Datum AS RecordDate, u.ProstojMin AS "
                "RecordDowntime, u.DatZacatekP, u.ZacatekP, u.TrvaniMin, u.Zacatek AS RecordStart "
                "FROM EWO e"_s
                    + recordJoin + withMachine);
    const int corrected = walk(rows, [this](const QSqlRecord &row) { return fillTimes(row); });
    scope.commit();
    return corrected;
}

bool EwoDataChecks::fillTimes(const QSqlRecord &row)
{
    const bool recorded = !row.value(u"RecordMachine"_s).isNull();
    const int report = row.value(u"PorHlas"_s).toInt();
    // A missing report number is filled before the check of ZacPoruchy, so sheets that already
    // have their times get it too. This fill alone does not count as a correction.
    if (report == 0 && recorded && row.value(u"RecordReport"_s).toInt() != 0)
        updateSheet(m_db, u"PorHlas = ?"_s, {row.value(u"RecordReport"_s)}, row);
    if (filled(row.value(u"ZacPoruchy"_s).toDateTime()))
        return false;

    const QDateTime called = row.value(u"ZavolaniCas"_s).toDateTime();
    const QDateTime day = row.value(u"Datum"_s).toDateTime();
    const QDateTime recordDay = row.value(u"RecordDate"_s).toDateTime();
    const QVariant interventionAt = row.value(u"ZacZasahu"_s);
    qint64 duration = 0;
    QDateTime start;
    QVariant newDay;
    // The duration comes from the first non-zero source: the sheet's ProstojMin, the record's
    // ProstojMin, then the record's TrvaniMin. With none of them the times stay empty. The chosen
    // source also decides where the start comes from.
    if (const qint64 own = row.value(u"ProstojMin"_s).toLongLong(); own != 0) {
        duration = own;
        if (filled(called)) {
            start = called;
        } else if (filled(day)) {
            start = dayAndTime(day, interventionAt);
        } else if (recorded) {
            start = dayAndTime(recordDay, interventionAt);
            // The sheet has no date of its own in this branch, so the record's day is stored as
            // its Datum as well.
            newDay = recordDay;
        } else {
            start = QDateTime(zeroDate, QTime(0, 0));
        }
    } else if (const qint64 downtime = row.value(u"RecordDowntime"_s).toLongLong();
               recorded && downtime != 0) {
        duration = downtime;
        const QDateTime downFrom = row.value(u"DatZacatekP"_s).toDateTime();
        // The call time wins over the record's downtime start, yet an empty Datum is still filled
        // from the record.
        start = filled(called) ? called : dayAndTime(downFrom, row.value(u"ZacatekP"_s));
        if (!filled(day))
            newDay = downFrom;
    } else if (const qint64 length = row.value(u"TrvaniMin"_s).toLongLong();
               recorded && length != 0) {
        duration = length;
        if (!filled(day))
            newDay = recordDay;
        start = dayAndTime(recordDay, row.value(u"RecordStart"_s));
    } else {
        return false;
    }
    // The step is a seventh of the duration in whole minutes, and the last interval takes the
    // remainder. For 100 minutes the step is 14: phases start at 0, 14, 28, 42, 56, 70 and 84, and
    // StartVyr falls at 100. Below 7 minutes the step is 0 and the first seven times coincide.
    const qint64 stepSecs = (duration / 7) * 60;
    QVariantList times{start};
    for (int n = 1; n <= 6; ++n)
        times.append(start.addSecs(stepSecs * n));
    times.append(start.addSecs(duration * 60));
    QString assignments = u"ZacPoruchy = ?, PrevPoruchy = ?, ZacDiag = ?, Demontaz = ?, "
                          "Vyskladnen = ?, Montaz = ?, StartStroje = ?, StartVyr = ?, "
                          "ProstojMin = ?"_s;
    // The order of the list must follow the placeholders: eight times, the duration, then Datum if
    // it is added.
    times.append(duration);
    if (newDay.isValid()) {
        assignments += u", Datum = ?"_s;
        times.append(newDay);
    }
    updateSheet(m_db, assignments, times, row);
    return true;
}

int EwoDataChecks::minutes()
{
    if (!confirmed())
        return -1;
    // A sheet that fillMinutes cannot fill keeps its null ZacDiagMin and comes up again in the
    // next run.
    const QList<QSqlRecord> rows = readAll(m_db,
                                           u"SELECT e.EvidCisloStroje, e.DruhUdrzby, e.ProfPC, "
                                           "e.PrevPoruchy, e.Demontaz, e.Vyskladnen, e.Montaz, "
                                           "e.StartStroje FROM EWO e WHERE e.ZacDiagMin IS NULL"_s);
    core::db::SaveScope scope(m_db);
    const int corrected = walk(rows, [this](const QSqlRecord &row) { return fillMinutes(row); });
    scope.commit();
    return corrected;
}

bool EwoDataChecks::fillMinutes(const QSqlRecord &row)
{
    // Only the first time is cut to the minute. PrevPoruchy 10:00:50 with Demontaz 10:05:10 gives
    // 5 minutes, where the uncut times would give 4.
    const QDateTime times[] = {toMinute(phase(row.value(u"PrevPoruchy"_s))),
                               phase(row.value(u"Demontaz"_s)), phase(row.value(u"Vyskladnen"_s)),
                               phase(row.value(u"Montaz"_s)), phase(row.value(u"StartStroje"_s))};
    QVariantList minutes;
    for (int n = 0; n < 4; ++n) {
        const qint64 value = minutesBetween(times[n], times[n + 1]);
        // A phase that runs backwards or exceeds 65535 minutes ends the loop. A single missing
        // time usually does this, as it counts as the zero date; five missing times give four
        // zeros, which are stored.
        if (value < 0 || value > std::numeric_limits<quint16>::max())
            break;
        minutes.append(value);
    }
    // All four minutes are written or none.
    if (minutes.size() < 4)
        return false;
    updateSheet(m_db, u"ZacDiagMin = ?, DemontazMin = ?, VyskladnenMin = ?, MontazMin = ?"_s,
                minutes, row);
    return true;
}

} // namespace failures::ewo
