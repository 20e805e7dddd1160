/*
 * Reads and writes the work rows of UdrzbyPrac, where a row with a start and no end is open work.
 * open() inserts such a row; close() has split() cut the stretch at each midnight, updates the
 * open row with the first piece and inserts the others. A start relies on the caller's order:
 * lockWorker(), then the reads that decide, then the writes, all in one transaction. Start times
 * are matched by equality, so the times passed in should come from now().
 */
#include "maintenance/workpanel/WorkRows.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

namespace {

constexpr int secondsPerDay = 24 * 60 * 60;

// Uses the alias r, so it fits only a query that names UdrzbyPrac r.
const QString openCondition = u"r.CasOd IS NOT NULL AND r.CasDo IS NULL"_s;

// The one stored row of a stretch: its record, worker, profession, day and start.
const QString rowKey = u"IDstroje = ? AND IDprof = ? AND ProfPC = ? AND KodProfs = ? AND "
                       "OsobniCislo = ? AND Datum >= ? AND Datum < ? AND CasOd = ?"_s;

// The values must follow the placeholders of rowKey in order. Datum is matched as a half-open
// range, so a stored date with a time part is still found: 5 March means from 5 March 00:00 up to,
// but not including, 6 March 00:00.
QVariantList rowKeyValues(const WorkRows::OpenRow &row)
{
    return row.record.values()
        + QVariantList{row.profession, row.worker, row.day.startOfDay(),
                       row.day.addDays(1).startOfDay(), row.from};
}

bool isMidnight(QTime time)
{
    return time == QTime(0, 0);
}

} // namespace

// Both times are taken as lying on one day, with midnight as an end counting as second 86400. From
// 22:00 to 00:00 is 86400 - 79200 = 7200 seconds, so 2 hours and 120 minutes.
StretchHours stretchHours(QTime from, std::optional<QTime> to)
{
    const int start = from.msecsSinceStartOfDay() / 1000;
    const int end = !to || !to->isValid() || isMidnight(*to) ? secondsPerDay
                                                             : to->msecsSinceStartOfDay() / 1000;
    // The division can leave a fraction that is not exact: 20 minutes is 0.333... hours, and
    // rounding the product with 60 brings back the whole 20.
    const double hours = (end - start) / 3600.0;
    // Halves to even: the default rounding mode of the floating-point unit.
    return {hours, int(std::nearbyint(hours * 60))};
}

WorkRows::WorkRows(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

QDateTime WorkRows::now() const
{
    // The clock is read once, so the date and the time cannot come from different sides of
    // midnight.
    const QDateTime now = m_clock.now();
    const QTime time = now.time();
    return QDateTime(now.date(), QTime(time.hour(), time.minute()));
}

// From 22:00 on the 1st to 06:00 on the 3rd gives three rows: 22:00 to 00:00 (2 hours), a full day
// 00:00 to 00:00 (24 hours) and 00:00 to 06:00 (6 hours). The result holds at least the start
// day's row, which close() takes with front().
std::vector<Stretch> WorkRows::split(QDate day, QTime from, const QDateTime &now)
{
    const QTime at = now.time();
    const qint64 days = day.daysTo(now.date());
    // An end at exactly the next midnight still belongs to the start day, so 22:00 to 00:00 stays
    // one row.
    if (days <= 0 || (days == 1 && isMidnight(at)))
        return {{day, from, at, stretchHours(from, at)}};
    // An end at midnight adds no row for the day it begins, since stretchHours() would count that
    // row as 24 hours. From 22:00 on the 1st to 00:00 on the 3rd, days is 2 and last is 1, which
    // gives two rows.
    const qint64 last = isMidnight(at) ? days - 1 : days;
    std::vector<Stretch> rows;
    rows.push_back({day, from, QTime(0, 0), stretchHours(from, QTime(0, 0))});
    for (qint64 i = 1; i < last; ++i)
        rows.push_back(
            {day.addDays(i), QTime(0, 0), QTime(0, 0), stretchHours(QTime(0, 0), QTime(0, 0))});
    rows.push_back({day.addDays(last), QTime(0, 0), at, stretchHours(QTime(0, 0), at)});
    return rows;
}

// The condition goes into the SQL as it stands, so it must be fixed text using the alias r, with
// its values bound. The left join keeps a row whose machine is not in Stroje, with an empty name.
std::vector<WorkRows::OpenRow> WorkRows::read(const QString &condition,
                                              const QVariantList &values) const
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT r.IDstroje, r.IDprof, r.ProfPC, r.OsobniCislo, r.KodProfs, r.Datum, r.CasOd, "
        "s.Nazev FROM UdrzbyPrac r LEFT JOIN Stroje s ON s.EvidCislo = r.IDstroje WHERE "_s
            + openCondition + u" AND "_s + condition
            + u" ORDER BY r.Datum, r.CasOd, r.OsobniCislo"_s,
        values);
    std::vector<OpenRow> found;
    while (rows.next())
        found.push_back(
            {{rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toUInt()},
             rows.value(3).toUInt(),
             rows.value(4).toString(),
             rows.value(5).toDateTime().date(),
             rows.value(6).toTime(),
             rows.value(7).toString()});
    return found;
}

std::vector<WorkRows::OpenRow> WorkRows::openRows(quint32 worker) const
{
    return read(u"r.OsobniCislo = ?"_s, {worker});
}

std::vector<WorkRows::OpenRow> WorkRows::openRowsOn(const RecordKey &record) const
{
    return read(u"r.IDstroje = ? AND r.IDprof = ? AND r.ProfPC = ?"_s, record.values());
}

void WorkRows::close(const OpenRow &row, const QDateTime &now, Closing closing,
                     const QString &workType)
{
    const std::vector<Stretch> stretches = split(row.day, row.from, now);
    const Stretch &first = stretches.front();
    const QString marked = workType.isEmpty() ? QString() : u", TypPrace = ?"_s;
    QVariantList values{first.to, first.hours.hours, first.hours.minutes};
    if (!workType.isEmpty())
        values << workType;
    // The bound values follow the text: end, hours, minutes, the optional work type, then the row
    // key. The check on CasDo keeps an end already stored from being overwritten.
    m_connection.exec(u"UPDATE UdrzbyPrac SET CasDo = ?, Hodiny = ?, Minuty = ?"_s + marked
                          + u" WHERE "_s + rowKey + u" AND CasDo IS NULL"_s,
                      values + rowKeyValues(row));
    if (stretches.size() == 1)
        return;

    // The day rows copy the stretch's cost data; interrupt and end add the
    // record's repair classification.
    const bool classified = closing != Closing::Start;
    // The row is found by its key without a check on CasDo, because the update above has just
    // filled it. The key's columns get the alias r here, as Udrzby has a ProfPC too.
    QSqlQuery source = m_connection.exec(
        u"SELECT r.HodSazba, r.NaklStredisko, r.Utvar, r.Pripl, r.Smena, r.DPH, u.TypOpr1, "
        "u.TypOpr2, u.TypOpr3, u.TypOpr4, u.TypOpr5, u.TypOpr6 FROM UdrzbyPrac r LEFT JOIN Udrzby "
        "u ON u.EvidCisloStroje = r.IDstroje AND u.DruhUdrzby = r.IDprof AND u.ProfPC = r.ProfPC "
        "WHERE r."_s
            + QString(rowKey).replace(u" AND "_s, u" AND r."_s),
        rowKeyValues(row));
    if (!source.next())
        return;
    // The loops below pick the select's columns by position: 0 to 3 are copied as they are, 4 and
    // 5 are Smena and DPH, 6 to 11 are TypOpr1 to TypOpr6. A change to the select list must keep
    // these places.
    QVariantList copied;
    for (int i = 0; i < 4; ++i)
        copied << source.value(i);
    for (int i = 4; i < 6; ++i)
        copied << (classified || !source.value(i).isNull() ? source.value(i) : QVariant(0));
    // On a start the six types are bound as string NULLs, so the insert keeps the same number of
    // values in both cases.
    QVariantList types;
    for (int i = 6; i < 12; ++i)
        types << (classified ? source.value(i) : QVariant(QMetaType::fromType<QString>()));
    // Piece 0 is the row already updated, so the inserts begin with the second day.
    for (size_t i = 1; i < stretches.size(); ++i) {
        const Stretch &s = stretches[i];
        // Here the worker comes before the profession, the reverse of rowKeyValues(); the values
        // must match this column list.
        m_connection.exec(
            u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, HodSazba, "
            "NaklStredisko, Utvar, Pripl, Smena, DPH, TypOpr1, TypOpr2, TypOpr3, TypOpr4, "
            "TypOpr5, TypOpr6, TypPrace, Datum, CasOd, CasDo, Hodiny, Minuty) VALUES (?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            row.record.values() + QVariantList{row.worker, row.profession} + copied + types
                + QVariantList{workType.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                  : QVariant(workType),
                               s.day.startOfDay(), s.from, s.to, s.hours.hours, s.hours.minutes});
    }
}

// Locks the worker's row in Pracovnici, which works even when he has no open row yet. It holds
// back only transactions that want the same row, so each start has to call it before reading.
void WorkRows::lockWorker(quint32 worker)
{
    m_connection.exec(u"SELECT OsobniCislo FROM Pracovnici WHERE OsobniCislo = ?"_s
                          + m_connection.dialect().lockRowsSql(),
                      {worker});
}

// Looks at closed rows as well as open ones. CasOd is compared exactly, so a time with seconds
// would miss a start stored to the minute.
bool WorkRows::hasRowAt(const RecordKey &record, quint32 worker, const QDateTime &now) const
{
    return m_connection
        .exec(u"SELECT 1 FROM UdrzbyPrac WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ? AND "
              "OsobniCislo = ? AND Datum >= ? AND Datum < ? AND CasOd = ?"_s,
              record.values()
                  + QVariantList{worker, now.date().startOfDay(),
                                 now.date().addDays(1).startOfDay(), now.time()})
        .next();
}

// An empty code adds nothing, and neither does a record that is not in Udrzby.
void WorkRows::ensureProfession(const RecordKey &record, const QString &profession)
{
    if (profession.isEmpty()
        || m_connection
               .exec(u"SELECT 1 FROM UdrzbyProfs WHERE IDstroje = ? AND IDprof = ? AND "
                     "ProfPC = ? AND KodProfs = ?"_s,
                     record.values() << profession)
               .next())
        return;
    QSqlQuery header = m_connection.exec(u"SELECT Trvani, Datum FROM Udrzby WHERE "
                                         "EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s,
                                         record.values());
    if (!header.next())
        return;
    m_connection.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, "
                      "PocPrac, Datum) VALUES (?, ?, ?, ?, ?, 1, ?)"_s,
                      record.values() + QVariantList{profession, header.value(0), header.value(1)});
}

void WorkRows::open(const RecordKey &record, quint32 worker, const QString &profession,
                    const QDateTime &now)
{
    const StretchHours hours = stretchHours(now.time(), std::nullopt);
    m_connection.exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, "
                      "Datum, CasOd, Hodiny, Minuty) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      record.values()
                          + QVariantList{worker, profession, now.date().startOfDay(), now.time(),
                                         hours.hours, hours.minutes});
}

QString WorkRows::rowLines(const OpenRow &row)
{
    return tr("Stroj: ") + row.record.machine + u' ' + row.machineName + u"\r\n"_s + tr("Údržba:")
        + u' ' + row.record.kind + u'/' + QString::number(row.record.pc) + u"\r\n"_s
        + tr("Začátek práce:") + u' ' + row.day.toString(u"dd.MM.yyyy"_s) + u' '
        + row.from.toString(u"hh:mm"_s);
}

} // namespace maintenance::workpanel
