/*
 * Books repairs inside the caller's transaction: the maintenance record, its profession rows and
 * its worker rows. write() inserts a record or takes over one booked by an earlier import, and
 * addWorker() then fills it. Worker rows, changed spans and profession totals are held in memory
 * and reach the database through writePending(), which also runs before searches that depend on
 * them. rollUpCosts() must be called before the scope commits, because it writes out what is still
 * held and then computes the costs of the new records.
 */
#include "failures/terminal/TerminalRepair.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCostBatch.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "core/services/Money.h"
#include "failures/terminal/FirstRow.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::terminal {

namespace {

// Dates are stored as midnight of the day, and the searches for earlier records and worker rows
// compare with equality, so both sides must go through here.
QDateTime dayOf(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

// Drops the seconds: 07:42:35 becomes 07:42:00. write() stores the start this way and
// bookedBefore() searches for it this way; they would not match otherwise.
QTime toMinute(const QTime &time)
{
    return QTime(time.hour(), time.minute());
}

// Worker rows a statement: 960 values, within any backend's limit.
constexpr qsizetype workerBatch = 80;
// Must equal the columns and placeholders in writeWorkerRows() and the values addWorker() appends
// for a row.
constexpr qsizetype workerColumns = 12;

// Zero stands for no reference and is stored as NULL; bookedBefore() turns a NULL report back into
// 0 to compare it.
QVariant orNull(qint64 value)
{
    return value != 0 ? QVariant(value) : QVariant();
}

} // namespace

// Machine M7, kind K and number 4 give M7/K/4. The text is stored in CisPracPri and also keys the
// pending spans and profession totals, so the number must be set before it is used.
QString TerminalRepair::Record::key() const
{
    return u"%1/%2/%3"_s.arg(machine, kind).arg(number);
}

TerminalRepair::TerminalRepair(core::db::SaveScope &scope, QString writer, QDateTime now)
    : m_scope(scope)
    , m_writer(std::move(writer))
    , m_now(std::move(now))
{
}

// Dividing the seconds by 36 gives hundredths of an hour, which are rounded and scaled back: 100
// minutes are 6000 s, or 166.67 hundredths, rounded to 167, so 1.67 h.
double TerminalRepair::hours(const QDateTime &start, const QDateTime &end)
{
    return std::round(double(start.secsTo(end)) / 36.0) / 100.0;
}

QList<TerminalRepair::WorkerRow> TerminalRepair::workerRows(const QDateTime &start,
                                                            const QDateTime &end)
{
    return core::services::splitByDay(start, end);
}

// An unknown number yields an empty profession and a null rate, and that answer is kept too. The
// reference points into the cache, so finish with it before looking up another worker, as
// addWorker() does.
const TerminalRepair::Worker &TerminalRepair::worker(qint64 number)
{
    auto found = m_workers.find(number);
    if (found != m_workers.end())
        return *found;
    QSqlQuery person = m_scope.connection().exec(
        u"SELECT KodProfs, HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {number});
    Worker known;
    if (person.next())
        known = {person.value(0).toString().trimmed(), person.value(1)};
    return *m_workers.insert(number, known);
}

// Writes the database row only; the caller has to add the profession to the record as well, or
// addWorker() will not find it.
void TerminalRepair::insertProfession(const Record &record, const QString &code, double hours,
                                      const QVariant &count)
{
    m_scope.connection().exec(
        u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, Datum) "
        u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
        {record.machine, record.kind, record.number, code, hours, count, dayOf(record.startDay)});
}

TerminalRepair::Profession &TerminalRepair::professionRow(Record &record, const QString &code,
                                                          double hours, int count)
{
    insertProfession(record, code, hours, count);
    // The record counts from zero although the row was inserted with planned figures;
    // recountProfessions() later replaces those with what the workers really booked. The returned
    // reference holds only until the list grows again.
    record.professions.push_back({code, 0, 0});
    return record.professions.back();
}

// Returns a record with at least one profession, or throws when the kind, the machine or any
// usable profession is lacking. A repair already booked is returned with its earlier flag set and
// nothing is inserted.
TerminalRepair::Record TerminalRepair::write(const QString &kind, qint64 report,
                                             const QDateTime &start, const QDateTime &end,
                                             qint64 workerNumber, const QString &machineCode)
{
    core::db::Connection &db = m_scope.connection();
    const QString toColumn = db.dialect().identifier(u"To"_s);
    const QVariantList kindRow =
        cachedRow(m_kinds,
                  u"SELECT Nazev, TypUdr, Interval, Te, %1, RidU, ZodOsoba, ZodProfese FROM "
                  u"StupneUdrzby WHERE Nazev = ?"_s.arg(toColumn),
                  kind);
    if (kindRow.isEmpty())
        throw core::data::DatasetError(tr("Druh opravy \"%1\" neexistuje.").arg(kind));
    // The values are used below by position, so a column added to or moved within this list or the
    // one above shifts the indexes in the insert.
    const QVariantList machine = cachedRow(
        m_machines,
        u"SELECT EvidCislo, Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, "
        u"JeNastroj, Riziko, Typ1, Typ2, Typ3, Typ4, SkMod, ZodOsobaStroj FROM Stroje WHERE "_s
            + core::schema::keyEquals(u"Stroje"_s, u"byJineEvidCislo"_s),
        machineCode);
    if (machine.isEmpty())
        throw core::data::DatasetError(
            tr("Stroj v QVX neexistuje. JineEvidCislo = %1").arg(machineCode));

    Record record;
    record.machine = machine[0].toString();
    // The name is taken from the table and not from the argument, so the record carries the
    // spelling that StupneUdrzby holds.
    record.kind = kindRow[0].toString();
    record.duration = hours(start, end);
    record.costCentre = machine[2].toString();
    record.unit = machine[5].toString();
    record.startDay = start.date();
    // Noted before the early return below and under EvidCislo, not the terminal code, since
    // rollUpCosts() passes the prices on by that number.
    m_downtimePrices.insert(record.machine, machine[6]);
    if (bookedBefore(record, start, report))
        return record;
    // Taken only after the search for an earlier record, so a repair that is already booked uses
    // up no number.
    record.number = nextNumber(record);

    // The Poznamka text is how bookedBefore() recognises automatic records, so the text here and
    // in its two queries must stay the same.
    record.identity = firstValue(
        db,
        u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, Datum, DatKonec, Zacatek, Konec, "
        u"DruhUdrzby, TypUdr, Interval, Te, %1, RidU, ZodOsoba, ZodProfese, ProfPC, "
        u"NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, JeNastroj, RizikoS, Typ1S, "
        u"Typ2S, Typ3S, Typ4S, SkMod, ZodOsobaStroj, Stupen, Trvani, PorHlas, Poznamka, Zapsal, "
        u"CisPracPri, DatumZapisu) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        u"?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING %2"_s.arg(
            toColumn, core::schema::sqlnames::rowId),
        {record.machine,
         machine[1],
         dayOf(start.date()),
         dayOf(end.date()),
         toMinute(start.time()),
         toMinute(end.time()),
         record.kind,
         kindRow[1],
         kindRow[2],
         kindRow[3],
         kindRow[4],
         kindRow[5],
         kindRow[6],
         kindRow[7],
         record.number,
         machine[2],
         machine[3],
         machine[4],
         machine[5],
         machine[6],
         machine[7],
         machine[8],
         machine[9],
         machine[10],
         machine[11],
         machine[12],
         machine[13],
         orNull(machine[14].toLongLong()),
         0,
         record.duration,
         orNull(report),
         tr("Automatický zápis opravy při importu"),
         m_writer,
         record.key(),
         m_now});
    // Only records inserted here are listed, so rollUpCosts() leaves out those taken over from an
    // earlier import.
    m_written.append(record.identity);

    // Each profession planned for the kind starts with the full duration and the planned head
    // count.
    for (const auto &[code, count] : kindProfessions(record.kind)) {
        insertProfession(record, code, record.duration, count);
        record.professions.push_back({code, 0, 0});
    }
    // Without planned professions the worker's own is used, then the lowest code in Profese; if
    // that is empty too, the throw undoes the run. addWorker() takes the first profession without
    // a check and depends on this.
    if (record.professions.empty()) {
        QString code = worker(workerNumber).profession;
        if (code.isEmpty())
            code = db.scalar(u"SELECT MIN(KodProfs) FROM Profese"_s).toString();
        if (code.isEmpty())
            throw core::data::DatasetError(
                tr("Oprava %1 nemá profesi: číselník profesí je prázdný.").arg(record.key()));
        professionRow(record, code, record.duration, 1);
    }
    return record;
}

// A missing row gives an empty list, which is cached like any other, so callers must test for it
// before indexing. The SQL is not part of the cache key, hence each query needs a cache of its
// own.
QVariantList TerminalRepair::cachedRow(QHash<QString, QVariantList> &cache, const QString &sql,
                                       const QString &key) const
{
    auto found = cache.find(key);
    if (found != cache.end())
        return *found;
    QSqlQuery row = m_scope.connection().exec(sql, {key});
    QVariantList values;
    if (row.next())
        for (int i = 0; i < row.record().count(); ++i)
            values.append(row.value(i));
    return *cache.insert(key, values);
}

const std::vector<std::pair<QString, QVariant>> &
TerminalRepair::kindProfessions(const QString &kind)
{
    auto found = m_kindProfessions.find(kind);
    if (found != m_kindProfessions.end())
        return *found;
    std::vector<std::pair<QString, QVariant>> rows;
    QSqlQuery templates = m_scope.connection().exec(
        u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
        {kind});
    while (templates.next())
        rows.emplace_back(templates.value(0).toString(), templates.value(1));
    return *m_kindProfessions.insert(kind, rows);
}

// If the numbering offers 8, then 7 is stored and the increment returns 8; the next record of the
// same machine and kind gets 9 without a query. The line break in the key keeps machine 1 with
// kind 23 apart from machine 12 with kind 3.
qint64 TerminalRepair::nextNumber(const Record &record)
{
    // The first number of a machine's kind takes the lock its numbering holds
    // until the run commits; the run's later records follow on from it.
    const QString key = record.machine + u'\n' + record.kind;
    auto last = m_numbers.find(key);
    if (last == m_numbers.end())
        last = m_numbers.insert(
            key,
            core::services::MaintenanceRecordNumber(m_scope).next(record.machine, record.kind) - 1);
    return ++*last;
}

// Recognises a repair that an earlier import has booked, so that importing its events again does
// not double it. On success the record gets its identity, number and stored professions; otherwise
// it is left unchanged.
bool TerminalRepair::bookedBefore(Record &record, const QDateTime &start, qint64 report)
{
    core::db::Connection &db = m_scope.connection();
    // Only a machine's kind that holds automatic records can hold this one.
    const QString key = record.machine + u'\n' + record.kind;
    // Asked once for a machine and kind; a negative answer spares the flush and the search below.
    auto automatic = m_automatic.find(key);
    if (automatic == m_automatic.end())
        automatic = m_automatic.insert(
            key,
            db.scalar(u"SELECT COUNT(*) FROM Udrzby WHERE "_s
                          + core::schema::keyEquals(u"Udrzby"_s, u"byMDplanDes"_s, 0) + u" AND "_s
                          + core::schema::keyEquals(u"Udrzby"_s, u"byMDplanDes"_s, 1)
                          + u" AND Poznamka = ?"_s,
                      {record.machine, record.kind, tr("Automatický zápis opravy při importu")})
                    .toInt()
                > 0);
    if (!*automatic)
        return false;
    // This run's records are looked for as they stand.
    writePending();
    // A match needs the same day, machine, kind, start minute and report. The flush above matters
    // because a held span may still change Zacatek. If several records match, the lowest number
    // wins.
    QSqlQuery earlier =
        db.exec(u"SELECT %1, ProfPC FROM Udrzby WHERE Datum = ? AND %2 AND DruhUdrzby = ? AND "
                u"Zacatek = ? AND COALESCE(PorHlas, 0) = ? AND Poznamka = ? ORDER BY ProfPC"_s.arg(
                    core::schema::sqlnames::rowId,
                    core::schema::keyEquals(u"Udrzby"_s, u"byDatum&EC"_s, 1)),
                {dayOf(start.date()), record.machine, record.kind, toMinute(start.time()), report,
                 tr("Automatický zápis opravy při importu")});
    if (!earlier.next())
        return false;
    record.identity = earlier.value(0);
    record.number = earlier.value(1).toLongLong();
    // Tells addWorker() to look for each worker row before adding it.
    record.earlier = true;
    earlier.finish();
    // The worker rows of a profession row, through their key.
    const QString own =
        u"%1 = p.IDstroje AND %2 = p.IDprof AND w.ProfPC = p.ProfPC AND %3 = "
        u"p.KodProfs"_s.arg(core::schema::keyColumn(u"UdrzbyPrac"_s, u"byDefault"_s, 0, u"w"_s),
                            core::schema::keyColumn(u"UdrzbyPrac"_s, u"byDefault"_s, 1, u"w"_s),
                            core::schema::keyColumn(u"UdrzbyPrac"_s, u"byDefault"_s, 3, u"w"_s));
    // The stored hours and row counts are the starting point, so that a recount extends them: two
    // rows with 3.0 h and a new one of 0.5 h make 3.5 h and three rows, not 0.5 h and one.
    QSqlQuery professions = db.exec(
        u"SELECT p.KodProfs, (SELECT COALESCE(SUM(w.Hodiny), 0) FROM UdrzbyPrac w WHERE %1), "
        u"(SELECT COUNT(*) FROM UdrzbyPrac w WHERE %1) FROM UdrzbyProfs p WHERE %2 AND %3 AND "
        u"p.ProfPC = ? ORDER BY p.KodProfs"_s.arg(
            own, core::schema::keyEquals(u"UdrzbyProfs"_s, u"byDefault"_s, 0, u"p"_s),
            core::schema::keyEquals(u"UdrzbyProfs"_s, u"byDefault"_s, 1, u"p"_s)),
        {record.machine, record.kind, record.number});
    while (professions.next())
        record.professions.push_back({professions.value(0).toString(),
                                      professions.value(1).toDouble(),
                                      professions.value(2).toInt()});
    if (record.professions.empty())
        throw core::data::DatasetError(
            tr("Oprava %1 nemá profesi: číselník profesí je prázdný.").arg(record.key()));
    return true;
}

// Books one worker's time on a record from write(). The rows are only held in memory here, and the
// profession totals reach the database after recountProfessions() and writePending().
void TerminalRepair::addWorker(Record &record, qint64 workerNumber, const QDateTime &start,
                               const QDateTime &end, ImportLines &lines)
{
    const Worker &person = worker(workerNumber);
    // A worker without a profession is booked on the record's first one.
    Profession *profession = &record.professions.front();
    if (!person.profession.isEmpty()) {
        profession = nullptr;
        for (Profession &row : record.professions)
            if (row.code.compare(person.profession, Qt::CaseInsensitive) == 0)
                profession = &row;
        // A profession the record lacks gets a row of its own, so the worker's hours are not
        // booked under a foreign code.
        if (!profession)
            profession = &professionRow(record, person.profession, record.duration, 1);
    }
    const QList<WorkerRow> rows = workerRows(start, end);
    if (record.earlier)
        writePending(); // its rows are looked for as they stand
    for (const WorkerRow &row : rows) {
        // A row already stored for this worker, day and start is skipped. Its hours are in the
        // sums that bookedBefore() read, so adding them again would count them twice.
        if (record.earlier
            && firstValue(m_scope.connection(),
                          u"SELECT COUNT(*) FROM UdrzbyPrac WHERE "_s
                              + core::schema::keyEquals(u"UdrzbyPrac"_s, u"byDefault"_s, 0)
                              + u" AND "_s
                              + core::schema::keyEquals(u"UdrzbyPrac"_s, u"byDefault"_s, 1)
                              + u" AND ProfPC = ? AND OsobniCislo = ? AND Datum = ? AND "
                                u"CasOd = ?"_s,
                          {record.machine, record.kind, record.number, workerNumber, dayOf(row.day),
                           row.from})
                    .toInt()
                > 0)
            continue;
        // An undivided span takes its hours from the full timestamps and leaves Utvar null; when
        // the span is divided, each part is measured from its own times and carries the record's
        // unit.
        const bool single = rows.size() == 1;
        const double rowHours = single
            ? hours(start, end)
            : core::modules::MaintenanceCosts::spanHours(row.from, row.to);
        // Twelve values in the column order of the insert in writeWorkerRows(); the two must
        // change together.
        m_workerRows << record.machine << record.kind << record.number << profession->code
                     << workerNumber << dayOf(row.day) << row.from << row.to << rowHours
                     << person.rate << record.costCentre
                     << (single ? QVariant() : QVariant(record.unit));
        // Full at 960 values, that is 80 rows; tested after each whole row, so a statement never
        // gets part of one.
        if (m_workerRows.size() >= workerBatch * workerColumns)
            writeWorkerRows();
        profession->hours += rowHours;
        // Counts rows and not persons, as the COUNT in bookedBefore() does, so a span divided into
        // two rows adds two.
        ++profession->workers;
    }
    lines.trace.append(tr("2.běh založena věta UdrzbyPrac pod %1").arg(record.key()));
    lines.listing.append(
        tr("2.běh založena věta UdrzbyPrac (%1) pod %2").arg(workerNumber).arg(record.key()));
}

// Held until writePending(). The values stand in the order of the placeholders in its update, with
// the identity last for the WHERE clause.
void TerminalRepair::setSpan(const Record &record, const QDate &endDay, const QTime &from,
                             const QTime &to, double duration)
{
    m_spans.insert(record.key(), {dayOf(endDay), from, to, duration, record.identity});
}

double TerminalRepair::recountProfessions(Record &record)
{
    double total = 0;
    for (const Profession &row : record.professions) {
        const double rowHours = std::round(row.hours * 100.0) / 100.0;
        m_professionCounts.insert(
            record.key() + u'\n' + row.code,
            {rowHours, row.workers, record.machine, record.kind, record.number, row.code});
        total += rowHours;
    }
    return std::round(total * 100.0) / 100.0;
}

void TerminalRepair::writeWorkerRows()
{
    // With no rows the statement would end after VALUES, which is not valid SQL.
    if (m_workerRows.isEmpty())
        return;
    // One group of placeholders for each row held: 36 values make three groups.
    const QStringList rows(m_workerRows.size() / workerColumns,
                           u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    m_scope.connection().exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, "
                              u"OsobniCislo, Datum, CasOd, CasDo, Hodiny, HodSazba, "
                              u"NaklStredisko, Utvar) VALUES "_s
                                  + rows.join(u", "_s),
                              m_workerRows);
    m_workerRows.clear();
}

// Brings the database level with what is held in memory. Each store is emptied once written, so
// repeated calls cost nothing and repeat no insert.
void TerminalRepair::writePending()
{
    writeWorkerRows();
    core::db::Connection &db = m_scope.connection();
    for (const QVariantList &span : std::as_const(m_spans))
        db.exec(u"UPDATE Udrzby SET DatKonec = ?, Zacatek = ?, Konec = ?, Trvani = ? WHERE %1 = ?"_s
                    .arg(core::schema::sqlnames::rowId),
                span);
    m_spans.clear();
    for (const QVariantList &count : std::as_const(m_professionCounts))
        db.exec(u"UPDATE UdrzbyProfs SET Hodiny = ?, PocPrac = ? WHERE "_s
                    + core::schema::keyCondition(u"UdrzbyProfs"_s, u"byDefault"_s),
                count);
    m_professionCounts.clear();
}

void TerminalRepair::rollUpCosts(core::data::DataModules &modules)
{
    // Comes before the early return because an earlier record may have gained workers although no
    // new record was written.
    writePending();
    if (m_written.isEmpty())
        return;
    QHash<QString, core::services::Money> prices;
    for (auto it = m_downtimePrices.cbegin(); it != m_downtimePrices.cend(); ++it)
        prices.insert(it.key(), core::services::Money::fromSqlValue(it.value()));
    core::modules::MaintenanceCosts rules(modules);
    core::modules::MaintenanceCostBatch(modules, rules).run(m_written, prices);
}

} // namespace failures::terminal
