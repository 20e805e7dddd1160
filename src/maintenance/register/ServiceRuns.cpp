/*
 * Runs bulk updates over the maintenance records, partly with one statement per chunk and partly
 * with one per row. Some runs take their rows from listedRows(), others select their own; write()
 * cuts them into chunks, deals with transactions, locks, progress and stopping, and hands each
 * chunk to a lambda that executes the SQL. Each row handed to write() carries its record's
 * identity as its last value, which is how the updates find the record. After the writing,
 * finish() announces the tables and refreshes the list. compareWithCopy() bypasses write() and
 * works through one joined select in its own transaction.
 */
#include "maintenance/register/ServiceRuns.h"

#include "core/app/Prompt.h"
#include "core/data/DatasetError.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Guards.h"
#include "core/data/RowLock.h"
#include "core/data/SqlValue.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"
#include "core/modules/TDM.h"
#include "core/schema/SqlNames.h"
#include "core/services/Money.h"
#include "shell/TextServices.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

using MachineData = ServiceRuns::MachineData;

// The records a statement writes at once; the progress and the Esc key are
// looked at between chunks.
constexpr qsizetype chunkSize = 500;

const QString records = u"Udrzby"_s;

// One tickable item: the text noted for the confirmation and the pairs of columns to copy. Types
// is the item with several pairs, so one tick there sets four columns.
struct MachineCopy
{
    MachineData item;
    const char *action;
    // Record field := machine field.
    std::vector<std::pair<QString, QString>> fields;
};

const std::vector<MachineCopy> &machineCopies()
{
    static const std::vector<MachineCopy> copies = {
        {MachineData::Name, "frmUdrzby.Nazev,", {{u"NazevStroje"_s, u"Nazev"_s}}},
        {MachineData::CostCentre, "frmUdrzby.NS,", {{u"NaklStredisko"_s, u"NaklStredisko"_s}}},
        {MachineData::ShutdownPoint, "frmUdrzby.BO,", {{u"BodOdstavky"_s, u"BodOdstavky"_s}}},
        {MachineData::Location, "frmUdrzby.Umist,", {{u"Umisteni"_s, u"Umisteni"_s}}},
        {MachineData::Types,
         "frmUdrzby.Typ,",
         {{u"Typ1S"_s, u"Typ1"_s},
          {u"Typ2S"_s, u"Typ2"_s},
          {u"Typ3S"_s, u"Typ3"_s},
          {u"Typ4S"_s, u"Typ4"_s}}},
        {MachineData::Risk, "frmUdrzby.Riziko,", {{u"RizikoS"_s, u"Riziko"_s}}},
        {MachineData::Unit, "frmUdrzby.Utvar,", {{u"Utvar"_s, u"Utvar"_s}}},
        {MachineData::ResponsiblePerson,
         "frmUdrzby.ZodOsobaStroj,",
         {{u"ZodOsobaStroj"_s, u"ZodOsobaStroj"_s}}},
    };
    return copies;
}

bool ticked(const std::vector<MachineData> &items, MachineData item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Placeholders for an IN list: count marks and count - 1 commas, so 3 gives "?,?,?", five
// characters with the marks at 0, 2 and 4. The count must match the identities bound to the
// statement; write() passes on no empty chunk, so it is at least 1 there.
QString marks(qsizetype count)
{
    QString text(count * 2 - 1, u',');
    for (qsizetype i = 0; i < count; ++i)
        text[i * 2] = u'?';
    return text;
}

// Relies on the identity being the last value of a row, whatever fields stand before it.
QVariantList identities(const QList<QVariantList> &rows)
{
    QVariantList ids;
    ids.reserve(rows.size());
    for (const QVariantList &row : rows)
        ids.append(row.last());
    return ids;
}

} // namespace

ServiceRuns::ServiceRuns(core::modules::TDM &dm)
    : m_dm(dm)
{
}

// The order follows machineCopies(), not the order of ticking: Risk and Name ticked in that order
// still give "frmUdrzby.Nazev,frmUdrzby.Riziko,". Each part brings its own trailing comma.
QString ServiceRuns::machineDataAction(const std::vector<MachineData> &items)
{
    QString action;
    for (const MachineCopy &copy : machineCopies())
        if (ticked(items, copy.item))
            action += QLatin1StringView(copy.action);
    return action;
}

QString ServiceRuns::durationsAction(bool fromTimes, bool downtime)
{
    return (fromTimes ? u"frmUdrzby.Proc1,"_s : QString())
        + (downtime ? u"frmUdrzby.Proc2"_s : QString());
}

// Takes the difference of the clock times and adds 24 hours for each day between the dates. From
// 22:00 to 06:00 on the next day is -16 + 24 = 8 hours. An end day that is null, invalid or not
// later than the first day adds nothing, so the result is then the plain difference of the times.
std::optional<double> ServiceRuns::durationHours(const QVariant &day, const QVariant &endDay,
                                                 const QVariant &start, const QVariant &end)
{
    const QTime from = start.toTime();
    const QTime to = end.toTime();
    if (start.isNull() || end.isNull() || !from.isValid() || !to.isValid())
        return std::nullopt;
    double hours = (to.msecsSinceStartOfDay() - from.msecsSinceStartOfDay()) / 3600000.0;
    const QDateTime first = day.toDateTime();
    const QDateTime last = endDay.toDateTime();
    // Rounding to whole days absorbs a clock change: a local day of 23 hours is 0.958 of 24 and
    // still counts as one day.
    if (!endDay.isNull() && last.isValid() && first.isValid() && last > first)
        hours += std::nearbyint(first.msecsTo(last) / 86400000.0) * 24;
    // Two decimals, as the duration is shown and typed.
    return QString::number(hours, 'f', 2).toDouble();
}

QString ServiceRuns::id(const QString &name) const
{
    return m_dm.context().connection.dialect().identifier(name);
}

// Gives the fields named in the semicolon list in that order, followed by the identity, so callers
// address the values by position. The list is opened when needed, and a failure to read it throws
// before any chunk is written.
ServiceRuns::Rows ServiceRuns::listedRows(const QString &fields)
{
    core::data::TableDataset &list = m_dm.fftUdrzbyAll;
    if (!list.isActive())
        list.open();
    // A pending edit is stored first, so the rows read below and the updates that follow start
    // from the saved record.
    if (list.isEditing())
        list.post();
    std::optional<Rows> rows = list.shownRows(fields);
    if (!rows)
        throw core::data::DatasetError(tr("Seznam údržeb nelze projít."));
    return std::move(*rows);
}

// The rows are taken by value, so the set of records is fixed before the first write. With inOne a
// single transaction spans the loop and a stop, a locked record or an exception leaves it
// uncommitted; otherwise each chunk commits by itself and earlier chunks stay saved. done counts
// the rows handed to chunkWrite, even those the lambda decides to leave unchanged.
RunOutcome ServiceRuns::write(Rows rows, bool inOne, const RunPace &pace,
                              const std::function<void(const Rows &chunk)> &chunkWrite)
{
    core::db::Connection &connection = m_dm.context().connection;
    RunOutcome outcome;
    std::optional<core::db::Transaction> whole;
    if (inOne)
        whole.emplace(connection);
    const qsizetype count = rows.size();
    for (qsizetype from = 0; from < count; from += chunkSize) {
        // Reported before the chunk is written, from its first row: with 1200 rows the calls give
        // 0, 42 and 83 percent. The division is never reached with a count of zero, because the
        // loop does not run then.
        if (pace.progress)
            pace.progress(int(std::lround(100.0 * double(from + 1) / double(count))));
        // The stop is looked at before a chunk's own transaction begins, so a chunk is either
        // written whole or not started.
        if (pace.stopped && pace.stopped()) {
            outcome.stopped = true;
            // Leaving without a commit discards the earlier chunks too, so none of them may be
            // counted as done.
            if (inOne)
                outcome.done = 0;
            return outcome;
        }
        Rows chunk = rows.mid(from, chunkSize);
        std::optional<core::db::Transaction> own;
        if (!inOne)
            own.emplace(connection);
        // The lock check runs inside the transaction that will write the chunk and returns
        // positions within the chunk, not identities.
        const QList<qsizetype> held =
            core::data::RowLock::heldElsewhere(connection, records, identities(chunk));
        if (!held.isEmpty()) {
            // One transaction must reach every record; chunks saved one by
            // one pass over a record another user is editing.
            if (inOne)
                throw core::db::DbError(core::db::DbError::Kind::RecordLocked, QString());
            // Removal goes from the last position back, because removing an earlier row would
            // shift the later ones: for positions 2 and 5, taking out 2 first would leave the
            // second locked row at 4.
            for (auto at = held.crbegin(); at != held.crend(); ++at)
                chunk.removeAt(*at);
        }
        // All rows of a chunk may have been locked elsewhere; an empty chunk would produce an IN
        // list without marks.
        if (!chunk.isEmpty())
            chunkWrite(chunk);
        if (own)
            own->commit();
        outcome.done += int(chunk.size());
    }
    if (whole)
        whole->commit();
    return outcome;
}

// Executes one UPDATE per row, for values that differ from record to record. The callback must
// return its values in the order of fields and at least as many of them, since they are paired by
// position. The fields must belong to fftUdrzbyAll, whose definitions decide how each value is
// converted for the database.
void ServiceRuns::updateRows(const Rows &chunk, const QStringList &fields,
                             const std::function<QVariantList(const QVariantList &row)> &values)
{
    const core::data::TableDataset &list = m_dm.fftUdrzbyAll;
    QStringList sets;
    for (const QString &field : fields)
        sets.append(id(field) + u" = ?"_s);
    const QString sql = u"UPDATE %1 SET %2 WHERE %3 = ?"_s.arg(id(records), sets.join(u", "_s),
                                                               core::schema::sqlnames::rowId);
    for (const QVariantList &row : chunk) {
        const QVariantList written = values(row);
        QVariantList bound;
        bound.reserve(written.size() + 1);
        for (qsizetype at = 0; at < fields.size(); ++at)
            bound.append(core::data::toSqlValue(list.field(fields[at]), written[at]));
        // The identity is bound last, matching the WHERE that follows the SET list.
        bound.append(row.last());
        m_dm.context().connection.exec(sql, bound);
    }
}

// Called after the transactions are closed, so that whoever is told of the change, and the list
// refreshed here, read committed data. It also runs after a stopped write(), where separately
// saved chunks may already have changed records.
void ServiceRuns::finish(const QStringList &tables)
{
    core::db::Connection &connection = m_dm.context().connection;
    for (const QString &table : tables)
        core::data::TableWrites::of(connection, table).announce(this);
    if (m_dm.fftUdrzbyAll.isActive())
        m_dm.fftUdrzbyAll.refresh();
}

// Builds the SQL texts once, then executes them for each chunk with that chunk's identities. The
// copying is done inside the database by subselects on the machine card, so the listed rows are
// needed just for their identities and no machine data passes through the program.
RunOutcome ServiceRuns::fillFromMachines(const std::vector<MachineData> &items, const RunPace &pace)
{
    if (items.empty())
        return {};
    const QString machine = id(u"Stroje"_s);
    const QString updated = id(records);
    // Gives an assignment such as Nazev's: NazevStroje = (SELECT s.Nazev FROM Stroje s WHERE
    // s.EvidCislo = numberOf). numberOf is the qualified column of the row being updated, which
    // ties the subselect to that row.
    const auto fromMachine = [&](const QString &field, const QString &machineField,
                                 const QString &numberOf) -> QString {
        return id(field) + u" = (SELECT s."_s + id(machineField) + u" FROM "_s + machine
            + u" s WHERE s."_s + id(u"EvidCislo"_s) + u" = "_s + numberOf + u")"_s;
    };
    const QString recordMachine = updated + u'.' + id(u"EvidCisloStroje"_s);
    QStringList sets;
    for (const MachineCopy &copy : machineCopies())
        if (ticked(items, copy.item))
            for (const auto &[field, machineField] : copy.fields)
                sets.append(fromMachine(field, machineField, recordMachine));

    // The job number follows the cost centre when the installation numbers
    // jobs by it: the fixed prefix, the record's second repair type and the
    // cost centre's number in the outside system.
    QVariantList prefix;
    if (ticked(items, MachineData::CostCentre)) {
        core::data::TableDataset &param = m_dm.fftParam;
        if (!param.isActive())
            param.open();
        // The refresh makes an already open parameter table show the prefix as it stands in the
        // database now.
        param.refresh();
        const QString fixed =
            param.isEmpty() ? QString() : param[u"PevnePredcisliZakUdrzby"_s].asString();
        if (!fixed.isEmpty()) {
            // The cost centre is looked up through the machine card, not through the record's
            // NaklStredisko: assignments in one UPDATE see the old column values, so the record's
            // own column would still give the previous centre. COALESCE keeps one null part from
            // making the whole text null. With prefix "12", TypOpr2 "3" and ABRA_ID "450" the
            // number is "123450"; anything beyond 15 characters is cut off.
            sets.append(id(u"CisZak"_s) + u" = SUBSTR(CAST(? AS VARCHAR(40)) || COALESCE("_s
                        + updated + u'.' + id(u"TypOpr2"_s) + u", '') || COALESCE((SELECT n."_s
                        + id(u"ABRA_ID"_s) + u" FROM "_s + id(u"NaklStrediska"_s) + u" n, "_s
                        + machine + u" s WHERE s."_s + id(u"EvidCislo"_s) + u" = "_s + recordMachine
                        + u" AND n."_s + id(u"Kod"_s) + u" = s."_s + id(u"NaklStredisko"_s)
                        + u"), ''), 1, 15)"_s);
            prefix.append(fixed);
        }
    }
    // Without this condition a record whose machine card is gone would get null from every
    // subselect and lose the data it has.
    const QString hasMachine =
        u"EXISTS (SELECT 1 FROM "_s + machine + u" s WHERE s."_s + id(u"EvidCislo"_s) + u" = %1)"_s;
    // The literal "%1" put in place of %4 survives this multi-argument call, which does not scan
    // the inserted texts again. It is filled later with the marks of each chunk, whose size can
    // differ for the last one.
    const QString recordsSql = u"UPDATE %1 SET %2 WHERE %3 IN (%4) AND %5"_s.arg(
        updated, sets.join(u", "_s), core::schema::sqlnames::rowId, u"%1"_s,
        hasMachine.arg(recordMachine));

    // The rows of the records in the chunk, with the machine's data.
    const auto rowsSql = [&](const QString &table, const QStringList &rowSets) {
        const QString rowMachine = id(table) + u'.' + id(u"IDstroje"_s);
        QStringList assigned;
        for (const QString &pair : rowSets) {
            const QStringList names = pair.split(u'=');
            assigned.append(fromMachine(names[0], names[1], rowMachine));
        }
        return u"UPDATE %1 SET %2 WHERE EXISTS (SELECT 1 FROM %3 u WHERE u.%4 IN (%5) AND "
               u"u.%6 = %7 AND u.%8 = %1.%9 AND u.%10 = %1.%10) AND %11"_s.arg(
                   id(table), assigned.join(u", "_s), updated, core::schema::sqlnames::rowId,
                   u"%1"_s, id(u"EvidCisloStroje"_s), rowMachine, id(u"DruhUdrzby"_s),
                   id(u"IDprof"_s), id(u"ProfPC"_s), hasMachine.arg(rowMachine));
    };
    // The same machine risk goes to RizikoS in the worker rows but to Riziko in the material rows.
    // An SQL text left empty means that the table is not touched by this run.
    QStringList workerSets;
    if (ticked(items, MachineData::CostCentre))
        workerSets.append(u"NaklStredisko=NaklStredisko"_s);
    if (ticked(items, MachineData::Risk))
        workerSets.append(u"RizikoS=Riziko"_s);
    const QString workersSql =
        workerSets.isEmpty() ? QString() : rowsSql(u"UdrzbyPrac"_s, workerSets);
    const QString materialSql = ticked(items, MachineData::Risk)
        ? rowsSql(u"UdrzbyMat"_s, {u"Riziko=Riziko"_s})
        : QString();

    core::db::Connection &connection = m_dm.context().connection;
    // listedRows() is evaluated before write() is entered, so posting a pending edit and reading
    // the list happen outside the single transaction.
    const RunOutcome outcome = write(listedRows(u"ProfPC"_s), true, pace, [&](const Rows &chunk) {
        const QVariantList ids = identities(chunk);
        const QString in = marks(ids.size());
        // The prefix, if there is one, must be bound before the identities, because its mark
        // stands in the SET part ahead of the IN list. The other two statements have no such mark.
        connection.exec(recordsSql.arg(in), prefix + ids);
        if (!workersSql.isEmpty())
            connection.exec(workersSql.arg(in), ids);
        if (!materialSql.isEmpty())
            connection.exec(materialSql.arg(in), ids);
    });
    finish({records, u"UdrzbyPrac"_s, u"UdrzbyMat"_s});
    return outcome;
}

// Rows hold Datum, DatKonec, Zacatek, Konec, Trvani and CenaProstoje at positions 0 to 5, then the
// identity. The duration is worked out first and put into position 4, so the downtime computed
// from it uses the new value, not the one read from the list.
RunOutcome ServiceRuns::fillDurations(bool fromTimes, bool downtime, const RunPace &pace)
{
    if (!fromTimes && !downtime)
        return {};
    QStringList fields;
    if (fromTimes)
        fields << u"Trvani"_s << u"TrvaniMin"_s;
    if (downtime)
        fields << u"DatZacatekP"_s << u"DatKonecP"_s << u"ZacatekP"_s << u"KonecP"_s << u"Prostoj"_s
               << u"ProstojMin"_s << u"ProstojNaklady"_s;
    // Minutes come from the hours already rounded to two decimals: 20 minutes are 0.33 hours, and
    // 0.33 * 60 = 19.8 rounds back to 20. A null duration keeps the minutes null.
    const auto minutes = [](const QVariant &hours) {
        return hours.isNull() ? QVariant()
                              : QVariant(qint64(std::nearbyint(hours.toDouble() * 60)));
    };
    const RunOutcome outcome =
        write(listedRows(u"Datum;DatKonec;Zacatek;Konec;Trvani;CenaProstoje"_s), true, pace,
              [&](const Rows &chunk) {
                  Rows changed;
                  for (const QVariantList &row : chunk) {
                      // Without both clock times the stored duration stands. The row is then
                      // skipped when only durations were asked for, but with downtime it goes on,
                      // and its old duration is written back unchanged and used for the downtime.
                      QVariant hours = row[4];
                      std::optional<double> fromClock;
                      if (fromTimes) {
                          fromClock = durationHours(row[0], row[1], row[2], row[3]);
                          if (fromClock)
                              hours = *fromClock;
                          else if (!downtime)
                              continue;
                      }
                      QVariantList values = row;
                      values[4] = hours;
                      changed.append(values);
                  }
                  updateRows(changed, fields, [&](const QVariantList &row) {
                      // The order must mirror the one in which fields was filled above: duration
                      // columns first, then downtime. The downtime takes over the dates and times
                      // of the maintenance, and its cost is the hours times CenaProstoje, a null
                      // duration counting as 0 in that product.
                      QVariantList values;
                      if (fromTimes)
                          values << row[4] << minutes(row[4]);
                      if (downtime) {
                          const double hours = row[4].toDouble();
                          values << row[0] << row[1] << row[2] << row[3] << row[4]
                                 << minutes(row[4])
                                 << QVariant::fromValue(core::services::Money::product(
                                        hours, row[5].value<core::services::Money>()));
                      }
                      return values;
                  });
              });
    finish({records});
    return outcome;
}

// Checks the right for each distinct kind before the first write, so a forbidden kind anywhere in
// the list is met before a record has been changed.
RunOutcome ServiceRuns::removeLineBreaks(const RunPace &pace)
{
    const Rows rows = listedRows(u"DruhUdrzby;Popis40"_s);
    QSet<QString> kinds;
    for (const QVariantList &row : rows)
        kinds.insert(row[0].toString());
    for (const QString &kind : std::as_const(kinds))
        if (!m_dm.kindRights.KontrolaDrUdrRights(kind))
            core::data::refuse(
                m_dm.context().prompt,
                core::modules::TDM::tr("Nemáte přiděleno právo na tento druh údržby!"));
    // Time and user are taken once, so all records of the run carry the same edit stamp.
    const QDateTime now = m_dm.context().now();
    const QString user = m_dm.loggedUserName();
    const RunOutcome outcome = write(rows, false, pace, [&](const Rows &chunk) {
        updateRows(chunk, {u"Popis40"_s, u"KdyEdit"_s, u"KdoEdit"_s},
                   [&](const QVariantList &row) -> QVariantList {
                       // A null text stays null instead of becoming an empty string, yet the
                       // record is stamped like the others.
                       if (row[1].isNull())
                           return {QVariant(), now, user};
                       return {shell::RemoveWS(row[1].toString()), now, user};
                   });
    });
    finish({records});
    return outcome;
}

// Selects the identities of the records with a non-empty KodModul itself, regardless of what the
// list shows, and lets one UPDATE per chunk fetch the names.
RunOutcome ServiceRuns::fillModuleNames(const RunPace &pace)
{
    core::db::Connection &connection = m_dm.context().connection;
    const QString module = id(u"KodModul"_s);
    Rows rows;
    {
        // The block ends the life of the select before the first chunk is written. The single
        // value in each row is the identity, so it is also the last one, as write() requires.
        const auto found = connection.select(
            u"SELECT %1 FROM %2 WHERE %3 IS NOT NULL AND %3 <> '' "
            u"ORDER BY %1"_s.arg(core::schema::sqlnames::rowId, id(records), module));
        while (found->next())
            rows.append({found->value(0)});
    }
    const QString modules = id(u"Moduly"_s);
    // When several module rows share a code, ORDER BY with LIMIT 1 takes the one with the lowest
    // identity. The EXISTS keeps the present name of a record whose code is not in the module
    // table.
    const QString sql = u"UPDATE %1 SET %2 = (SELECT m.%2 FROM %3 m WHERE m.%4 = %1.%4 ORDER BY "
                        u"m.%5 LIMIT 1) WHERE %5 IN (%6) AND EXISTS (SELECT 1 FROM %3 m WHERE "
                        u"m.%4 = %1.%4)"_s.arg(id(records), id(u"NazevModul"_s), modules, module,
                                               core::schema::sqlnames::rowId, u"%1"_s);
    const RunOutcome outcome = write(rows, false, pace, [&](const Rows &chunk) {
        const QVariantList ids = identities(chunk);
        connection.exec(sql.arg(marks(ids.size())), ids);
    });
    finish({records});
    return outcome;
}

// Compares in the program and writes only records that have a time to lose: 14:35 becomes 00:00 of
// the same date, while a value already at midnight is left out of the rows.
RunOutcome ServiceRuns::stripWriteTimes(const RunPace &pace)
{
    core::db::Connection &connection = m_dm.context().connection;
    const core::data::Field &written = m_dm.fftUdrzbyAll.field(u"DatumZapisu"_s);
    Rows rows;
    {
        const auto found =
            connection.select(u"SELECT %1, %2 FROM %3 WHERE %1 IS NOT NULL ORDER BY %2"_s.arg(
                id(written.name()), core::schema::sqlnames::rowId, id(records)));
        while (found->next()) {
            const QDateTime at = core::data::fromSqlValue(written, found->value(0)).toDateTime();
            if (at.isValid() && at.time() != QTime(0, 0))
                rows.append({QDateTime(at.date(), QTime(0, 0)), found->value(1)});
        }
    }
    const RunOutcome outcome = write(rows, false, pace, [&](const Rows &chunk) {
        updateRows(chunk, {written.name()},
                   [](const QVariantList &row) -> QVariantList { return {row[0]}; });
    });
    finish({records});
    return outcome;
}

namespace {

const QString workingCopy = u"UdrzbyOld"_s;

// The fields compared with the working copy, in the order of the listing,
// with their texts; the hours and money compared to two decimals.
struct Compared
{
    // The first entry must stay Trvani: compareWithCopy() counts changed durations by index 0. The
    // texts hold accented letters and are read as UTF-8, the field names as Latin-1.
    const char *field;
    const char *text;
    bool rounded;
};
const Compared compared[] = {
    {"Trvani", " Změna Trvani z : ", true},
    {"DatZacatekP", " Změna DatZacatekP z : ", false},
    {"DatKonecP", " Změna DatKonecP z : ", false},
    {"ZacatekP", " Změna ZacatekP z : ", false},
    {"KonecP", " Změna KonecP z : ", false},
    {"Prostoj", " Změna Prostoj z : ", true},
    {"ProstojNaklady", " Změna ProstojNaklady z : ", true},
};

// Money and QDateTime get their own formats here; a plain double goes through toString() and is
// therefore not cut to two decimals.
QString shownValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<core::services::Money>())
        return QString::number(value.value<core::services::Money>().toDouble(), 'f', 2);
    if (value.typeId() == QMetaType::QDateTime)
        return core::data::formatDateTime(value.toDateTime());
    if (value.typeId() == QMetaType::QTime)
        return value.toTime().toString(u"HH:mm:ss"_s);
    return value.toString();
}

// Null equals only null, so a null and a zero count as a difference. Rounded values are compared
// as whole hundredths: 1.25 and 1.2501 both give 125 and are the same, 1.25 and 1.26 are not.
bool sameValue(const QVariant &a, const QVariant &b, bool rounded)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (!rounded)
        return a == b;
    const auto hundredths = [](const QVariant &v) {
        const double number = v.metaType() == QMetaType::fromType<core::services::Money>()
            ? v.value<core::services::Money>().toDouble()
            : v.toDouble();
        return std::llround(number * 100);
    };
    return hundredths(a) == hundredths(b);
}

} // namespace

bool ServiceRuns::hasWorkingCopy(const core::modules::TDM &dm)
{
    return dm.context().connection.tableExists(workingCopy);
}

// Collects all pairs first, then compares them one by one and, with restore, updates just the
// fields that differ. A stop returns the lines gathered so far without committing, so restored
// values are discarded and the closing totals are missing.
std::optional<ServiceRuns::Comparison> ServiceRuns::compareWithCopy(bool restore,
                                                                    const RunPace &pace)
{
    if (!hasWorkingCopy(m_dm))
        return std::nullopt;
    core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &list = m_dm.fftUdrzbyAll;
    if (list.isActive() && list.isEditing())
        list.post();
    QStringList current;
    QStringList copy;
    for (const Compared &c : compared) {
        current.append(u"u."_s + id(QString::fromLatin1(c.field)));
        copy.append(u"o."_s + id(QString::fromLatin1(c.field)));
    }
    const QString written = id(u"DatumZapisu"_s);
    // Two null write dates must be matched explicitly, because in SQL null = null is not true.
    // Records without a counterpart in the copy drop out of the inner join and are not reported.
    const QString sql =
        u"SELECT u.%1, u.%2, u.%3, u.%4, u.%5, %6, %7 FROM %8 u JOIN %9 o ON o.%2 = u.%2 AND "
        u"o.%3 = u.%3 AND o.%4 = u.%4 AND (o.%10 = u.%10 OR (o.%10 IS NULL AND u.%10 IS NULL)) "
        u"ORDER BY u.%2, u.%5, u.%3, u.%4"_s.arg(
            core::schema::sqlnames::rowId, id(u"EvidCisloStroje"_s), id(u"DruhUdrzby"_s),
            id(u"ProfPC"_s), id(u"Datum"_s), current.join(u", "_s), copy.join(u", "_s), id(records),
            id(workingCopy), written);
    const int fields = int(std::size(compared));
    Comparison result;
    int durations = 0;
    int changed = 0;
    core::db::Transaction whole(connection);
    Rows twins;
    {
        const auto rows = connection.select(sql);
        while (rows->next()) {
            // With the 7 compared fields a row has 19 values: identity, machine, kind, ProfPC and
            // Datum at 0 to 4, the current values at 5 to 11 and the copy's at 12 to 18.
            QVariantList row;
            for (int at = 0; at < 5 + 2 * fields; ++at)
                row.append(rows->value(at));
            twins.append(std::move(row));
        }
    }
    const core::data::Field &day = list.field(u"Datum"_s);
    const qsizetype count = twins.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (pace.progress)
            pace.progress(int(std::lround(100.0 * double(i + 1) / double(count))));
        if (pace.stopped && pace.stopped()) {
            result.stopped = true;
            return result;
        }
        const QVariantList &twin = twins[i];
        const QString where = u"Změna : "_s + twin[1].toString() + u'/' + twin[2].toString() + u'/'
            + twin[3].toString() + u'/' + shownValue(core::data::fromSqlValue(day, twin[4]));
        QStringList restored;
        QVariantList values;
        for (int f = 0; f < fields; ++f) {
            const core::data::Field &field = list.field(QString::fromLatin1(compared[f].field));
            const QVariant now = core::data::fromSqlValue(field, twin[5 + f]);
            const QVariant before = core::data::fromSqlValue(field, twin[5 + fields + f]);
            if (sameValue(now, before, compared[f].rounded))
                continue;
            if (f == 0)
                ++durations;
            result.lines.append(where + QString::fromUtf8(compared[f].text) + shownValue(now)
                                + u" na : "_s + shownValue(before));
            restored.append(id(field.name()) + u" = ?"_s);
            // A null in the copy is put back as null, so restoring can also empty a field.
            values.append(before.isNull() ? QVariant() : core::data::toSqlValue(field, before));
        }
        if (restored.isEmpty())
            continue;
        ++changed;
        result.lines.append(QString(37, u'='));
        if (restore)
            connection.exec(u"UPDATE %1 SET %2 WHERE %3 = ?"_s.arg(
                                id(records), restored.join(u", "_s), core::schema::sqlnames::rowId),
                            values + QVariantList{twin[0]});
    }
    whole.commit();
    // The first total counts differing durations, the second counts pairs with any difference, so
    // the first cannot exceed the second.
    result.lines.append(QString(37, u'=') + QString::number(durations));
    result.lines.append((restore ? u"CELKEM OPRAVENO ÚDRŽEB : "_s : u"CELKEM VYPSANO ÚDRŽEB : "_s)
                        + QString::number(changed));
    finish({records});
    return result;
}

} // namespace maintenance::performed
