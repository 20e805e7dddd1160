/*
 * Turns alarm rows from another database into finished failure reports, each with a maintenance
 * record, its professions, workers, materials and costs. run() reads the look-ups once, then gives
 * each alarm its own transaction: employees, report, repair, commit. The look-ups are shared by
 * all the steps and are updated as rows are inserted, so they must be dropped whenever a
 * transaction fails. An alarm counts as done when its number stands in Hlaseni.IDalarmu, which
 * makes a repeated run skip it.
 */
#include "failures/imports/AlarmDatabaseImport.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCostBatch.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/schema/SqlNames.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "core/services/Money.h"
#include "failures/sync/OutsideReport.h"

#include <QSqlQuery>
#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::imports {

namespace {

// The characters are dropped without a blank in their place: "a\r\nb" becomes "ab".
QString withoutLineEnds(QString value)
{
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}

QString shown(const QDateTime &when)
{
    return when.isValid() ? when.toString(u"dd.MM.yyyy HH:mm:ss"_s) : QString();
}

// Whole seconds as hours: 08:00 to 09:30 gives 1.5. The result is negative when the end lies
// before the start, and 0 when either time is invalid, as secsTo returns 0 then.
double hoursBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.secsTo(to)) / 3600.0;
}

QVariant orNull(qint64 value)
{
    return value != 0 ? QVariant(value) : QVariant();
}

} // namespace

// Only stores its arguments; the database is first asked by missingMachines() or run(). The time
// is fixed here, so all repairs written by this object carry the same entry stamp.
AlarmDatabaseImport::AlarmDatabaseImport(core::db::Connection &connection,
                                         core::data::DataModules &modules, QString repairKind,
                                         QString login, QDateTime now)
    : m_connection(connection)
    , m_modules(modules)
    , m_kind(std::move(repairKind))
    , m_login(std::move(login))
    , m_now(std::move(now))
{
}

// Compares without outer blanks and letter case, but returns the name as the list spells it: the
// setting " alarmy " finds "ALARMY". Empty when nothing matches.
QString AlarmDatabaseImport::matchingTable(const QStringList &tables, const QString &setting)
{
    const QString wanted = setting.trimmed().toUpper();
    for (const QString &table : tables)
        if (table.trimmed().toUpper() == wanted)
            return table;
    return {};
}

// Writes nothing, so it can be asked before run(). A machine missing from several rows is named
// once for each of them. The answers stay in the machine look-up and run() uses them again.
QStringList AlarmDatabaseImport::missingMachines(const QList<AlarmDatabaseRow> &rows) const
{
    QStringList problems;
    for (const AlarmDatabaseRow &row : rows)
        if (machine(row.bnu).isEmpty())
            problems.append(u"Stroj neexistuje - "_s + row.bnu);
    return problems;
}

// A failure stops the run and reaches the caller, but the alarms committed before it stay. The
// outcome is lost with the exception, so its counts are known only for a run that ends normally.
AlarmDatabaseImport::Outcome
AlarmDatabaseImport::run(const QList<AlarmDatabaseRow> &rows,
                         const std::function<void(const AlarmDatabaseRow &)> &afterEach)
{
    readLookups();
    Outcome outcome;
    for (const AlarmDatabaseRow &row : rows) {
        // Holds the alarms found in the database and those imported in this run, so a number
        // occurring twice in rows is written once and then counted as skipped.
        if (m_lookups.reported.contains(row.id)) {
            ++outcome.skipped;
            continue;
        }
        try {
            core::db::SaveScope scope(m_connection);
            // Comes before the repair, whose worker rows take the hourly rate from Pracovnici.
            addEmployee(row.zamestnanecId, row.zamestnanecFn, row.zamestnanecLn);
            addEmployee(row.kymUkonId, row.kymUkonFn, row.kymUkonLn);
            // The report goes first because the repair stores its key in PorHlas.
            const qint64 report = writeReport(row);
            if (beforeRepair)
                beforeRepair(row);
            writeRepair(scope, row, report);
            scope.commit();
        } catch (...) {
            // What the alarm added went with its transaction: a further run
            // reads the look-ups again.
            m_lookups.read = false;
            throw;
        }
        // Noted only after the commit, so a rolled back alarm is never taken for an imported one.
        m_lookups.reported.insert(row.id);
        ++outcome.imported;
        // Runs outside the try block: an exception from it ends the run, but this alarm is already
        // committed and the look-ups still match the database.
        if (afterEach)
            afterEach(row);
    }
    return outcome;
}

void AlarmDatabaseImport::readLookups()
{
    if (m_lookups.read)
        return;
    core::db::Connection &db = m_connection;
    // Filled aside and moved in at the end, so a query failing halfway leaves the look-ups marked
    // as unread.
    RunLookups lookups;
    lookups.read = true;
    // Machines are carried over from an earlier read, since no statement here writes Stroje.
    lookups.machines = std::move(m_lookups.machines);
    QSqlQuery reported = db.exec(u"SELECT IDalarmu FROM Hlaseni WHERE IDalarmu IS NOT NULL"_s);
    while (reported.next())
        lookups.reported.insert(reported.value(0).toLongLong());
    QSqlQuery employees = db.exec(u"SELECT OsobniCislo FROM Pracovnici"_s);
    while (employees.next())
        lookups.employees.insert(employees.value(0).toLongLong());
    lookups.alarmType =
        db.scalar(u"SELECT COUNT(*) FROM TypHlas WHERE UPPER(Typ) = 'A'"_s).toInt() > 0;
    // TO is an SQL keyword, so that column's name goes through the dialect.
    QSqlQuery kind =
        db.exec(u"SELECT TypUdr, Interval, Te, %1, RidU, ZodOsoba, ZodProfese FROM "
                u"StupneUdrzby WHERE Nazev = ?"_s.arg(db.dialect().identifier(u"To"_s)),
                {m_kind});
    // Without a row, kind stays empty and writeRepair() writes nothing. Otherwise the seven values
    // keep the order of the SELECT, and writeRepair() picks them by position.
    if (kind.next()) {
        for (int i = 0; i < 7; ++i)
            lookups.kind.append(kind.value(i));
        QSqlQuery professions = db.exec(u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE "
                                        u"IDprof = ? ORDER BY KodProfs"_s,
                                        {m_kind});
        while (professions.next())
            lookups.professions.append({professions.value(0).toString(), professions.value(1), {}});
        // A profession without preset workers stays in the list with none; it still gets its own
        // row, and possibly the finisher.
        for (Profession &profession : lookups.professions) {
            QSqlQuery workers = db.exec(u"SELECT OsobniCislo, Popis, TypPrace FROM "
                                        u"StupneUdrzbyPrac WHERE IDprof = ? AND KodProfs = ?"_s,
                                        {m_kind, profession.code});
            while (workers.next())
                profession.workers.append(
                    {workers.value(0).toLongLong(), workers.value(1), workers.value(2)});
        }
    }
    m_lookups = std::move(lookups);
}

// Reads a machine once and remembers the answer, found or not. An empty list means there is no
// such machine; otherwise there are 13 values in the order of the SELECT, which the callers use by
// number, such as 1 for the cost centre and 4 for CenaProstoje. Changing the SELECT means changing
// those numbers and the loop bound.
const QVariantList &AlarmDatabaseImport::machine(const QString &number) const
{
    auto found = m_lookups.machines.constFind(number);
    if (found != m_lookups.machines.cend())
        return *found;
    QVariantList fields;
    QSqlQuery row = m_connection.exec(
        u"SELECT Nazev, NaklStredisko, BodOdstavky, Umisteni, CenaProstoje, JeNastroj, SkMod, "
        u"Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj FROM Stroje WHERE EvidCislo = ?"_s,
        {number});
    if (row.next())
        for (int i = 0; i < 13; ++i)
            fields.append(row.value(i));
    return *m_lookups.machines.insert(number, fields);
}

// Adds a person not yet in Pracovnici and leaves a known one untouched, even when the names
// differ. A null or blank number means the alarm names nobody. The names are cut to 15 and 25
// characters.
void AlarmDatabaseImport::addEmployee(const QVariant &number, const QString &first,
                                      const QString &last)
{
    if (number.isNull() || number.toString().trimmed().isEmpty())
        return;
    const qint64 personal = number.toLongLong();
    if (m_lookups.employees.contains(personal))
        return;
    m_connection.exec(u"INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni) VALUES (?, ?, ?)"_s,
                      {personal, QString(u""_s + first.left(15)), QString(u""_s + last.left(25))});
    m_lookups.employees.insert(personal);
}

// Writes the alarm as a report already settled and returns its key. Example: created 08:00,
// confirmed 08:15 and ended 09:30 give ReDoba 1.5 and DobaStart 0.25.
qint64 AlarmDatabaseImport::writeReport(const AlarmDatabaseRow &row)
{
    QString type = row.chyba.isNull() ? QString() : row.chyba.toString();
    // An alarm without an error code gets type A, which is created on first need. The flag spares
    // later alarms the insert; after a rollback it is read from the database again.
    if (type.isEmpty()) {
        type = u"A"_s;
        if (!m_lookups.alarmType) {
            m_connection.exec(u"INSERT INTO TypHlas (Typ, Nazev) VALUES ('A', 'Alarm')"_s);
            m_lookups.alarmType = true;
        }
    }
    QVariantMap fields;
    fields.insert(u"IDalarmu"_s, row.id);
    fields.insert(u"Kdy"_s, row.vytvoreno);
    fields.insert(u"Kdo"_s, row.zamestnanec().left(15));
    fields.insert(u"TypHlas"_s, type.left(7));
    fields.insert(u"Vyrizeno"_s, true);
    fields.insert(u"Odsunuto"_s, false);
    fields.insert(u"KdyVyr"_s, row.ukonceno);
    fields.insert(u"KdoVyr"_s, row.kymUkon().left(15));
    if (!row.popisReseni.isNull())
        fields.insert(u"ZkratkaHlas"_s, withoutLineEnds(row.popisReseni.toString()).left(30));
    fields.insert(u"ReDoba"_s, hoursBetween(row.vytvoreno, row.ukonceno));
    // An unconfirmed alarm leaves both reaction fields out of the insert.
    if (row.potvrzeno.isValid()) {
        fields.insert(u"Dat1Reakce"_s, row.potvrzeno);
        fields.insert(u"DobaStart"_s, hoursBetween(row.vytvoreno, row.potvrzeno));
    }
    const QString zamestnanec = row.zamestnanec();
    // The text before the first blank is what the description shows below: "4711 X" gives "4711",
    // and a text without a blank gives an empty value.
    const qsizetype blank = zamestnanec.indexOf(u' ');
    QStringList lines;
    if (!row.popisHlaseni.isNull())
        lines.append(row.popisHlaseni.toString());
    lines.append(u"--- řešení ---"_s);
    if (!row.popisReseni.isNull())
        lines.append(row.popisReseni.toString());
    lines.append(QString(62, u'.'));
    lines.append(u"ID: "_s + QString::number(row.id));
    lines.append(u"Vytvořeno: "_s + shown(row.vytvoreno));
    lines.append(u"Typ alarmu: "_s + row.typAlarmu);
    lines.append(u"Zaměstnanec: "_s + (blank < 0 ? QString() : zamestnanec.left(blank)));
    lines.append(u"BNU: "_s + row.bnu);
    lines.append(u"Chyba: "_s + row.chyba.toString());
    lines.append(u"Potvrzeno: "_s + shown(row.potvrzeno));
    lines.append(u"Kým: "_s + row.kymPotvr);
    lines.append(u"Ukončeno: "_s + shown(row.ukonceno));
    lines.append(u"Kým: "_s + row.kymUkon());
    lines.append(u"Upraveno: "_s + shown(row.upraveno));
    lines.append(u"Kým: "_s + row.kymUprav);
    fields.insert(u"Popis"_s, lines.join(u"\r\n"_s));
    return sync::insertOutsideReport(m_connection, row.bnu, fields);
}

// Writes the maintenance record first, then the rows hanging on it by machine, kind and running
// number, and the costs last. It works inside the transaction opened by run() and leaves the
// commit to it.
void AlarmDatabaseImport::writeRepair(core::db::SaveScope &scope, const AlarmDatabaseRow &row,
                                      qint64 report)
{
    core::db::Connection &db = m_connection;
    const QString toColumn = db.dialect().identifier(u"To"_s);
    const QVariantList &kind = m_lookups.kind;
    if (kind.isEmpty())
        return; // the kind was deleted: reports without repairs
    const QVariantList &machine = this->machine(row.bnu);
    // The exception undoes the whole alarm, its report and new employees included. It is not
    // reached when the kind is gone, as the method has returned by then.
    if (machine.isEmpty())
        throw core::data::DatasetError(tr("Stroj č. %1 v Velmarisu neexistuje.").arg(row.bnu));
    // Datum takes midnight of the day the alarm ended, DatKonec the exact time.
    const QDateTime day(row.ukonceno.date(), QTime(0, 0));
    // Drawn through the open scope, so the number belongs to the same transaction as the record
    // using it.
    const qint64 pc = core::services::MaintenanceRecordNumber(scope).next(row.bnu, m_kind);
    // Counted from the confirmation, to two decimals: 08:15 to 08:35 is 0.333 and becomes 0.33. It
    // stays NULL for an unconfirmed alarm.
    QVariant hours;
    if (row.potvrzeno.isValid())
        hours = std::round(hoursBetween(row.potvrzeno, row.ukonceno) * 100.0) / 100.0;
    QVariant failureType;
    if (!row.chyba.isNull() && !row.chyba.toString().isEmpty()) {
        failureType = row.chyba.toString();
        const QString code = failureType.toString();
        // Each code is checked against TypOpr1 once per read of the look-ups; the set spares
        // further alarms with the same code the query.
        if (!m_lookups.failureTypes.contains(code)) {
            // Compared by the database, which may not tell letter case apart.
            if (db.scalar(u"SELECT COUNT(*) FROM TypOpr1 WHERE Typ1 = ?"_s, {failureType}).toInt()
                == 0)
                db.exec(u"INSERT INTO TypOpr1 (Typ1, Nazev) VALUES (?, ?)"_s,
                        {failureType, QString(row.typAlarmu + u" - "_s + code)});
            m_lookups.failureTypes.insert(code);
        }
    }
    const QString costCentre = machine.at(1).toString();
    // Values are bound by position, so columns, placeholders and values must stay in step; Stupen
    // has a literal 0 and no value. A blank SkMod and a zero responsible person become NULL.
    // CisPracPri joins machine, kind and number: M12, P1 and 7 give "M12/P1/7".
    QSqlQuery record = db.exec(
        u"INSERT INTO Udrzby (Datum, DatKonec, DruhUdrzby, TypUdr, Interval, Te, %1, RidU, "
        u"ZodOsoba, ZodProfese, EvidCisloStroje, ProfPC, Stupen, NazevStroje, NaklStredisko, "
        u"BodOdstavky, Umisteni, CenaProstoje, JeNastroj, SkMod, RizikoS, Typ1S, Typ2S, Typ3S, "
        u"Typ4S, ZodOsobaStroj, Trvani, PorHlas, Poznamka, Popis40, Zapsal, DatumZapisu, "
        u"CisPracPri, TypOpr1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, "
        u"?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING %2"_s.arg(
            toColumn, core::schema::sqlnames::rowId),
        {day,
         row.ukonceno,
         m_kind,
         kind.at(0),
         kind.at(1),
         kind.at(2),
         kind.at(3),
         kind.at(4),
         kind.at(5),
         kind.at(6),
         row.bnu,
         pc,
         machine.at(0),
         costCentre,
         machine.at(2),
         machine.at(3),
         machine.at(4),
         machine.at(5),
         machine.at(6).toString().isEmpty() ? QVariant() : machine.at(6),
         machine.at(7),
         machine.at(8),
         machine.at(9),
         machine.at(10),
         machine.at(11),
         orNull(machine.at(12).toLongLong()),
         hours,
         report,
         QString(u"Automatický zápis opravy při importu ALARMU č. "_s + QString::number(row.id)),
         row.popisReseni.isNull() ? QVariant()
                                  : QVariant(withoutLineEnds(row.popisReseni.toString()).left(40)),
         m_login.left(15),
         dayOnlyStamp ? QDateTime(m_now.date(), QTime(0, 0)) : m_now,
         u"%1/%2/%3"_s.arg(row.bnu, m_kind).arg(pc),
         failureType});
    record.next();
    const QVariant identity = record.value(0);
    // Ends the INSERT's result set before further statements run; the identity has been copied out
    // already.
    record.finish();
    // Read back so that the professions and workers below get the duration as the record holds it.
    const QVariant trvani =
        db.scalar(u"SELECT Trvani FROM Udrzby WHERE "_s + core::schema::sqlnames::rowId + u" = ?"_s,
                  {identity});

    // The kind's professions with their workers; the one who finished the
    // alarm is booked once, in the first profession.
    const qint64 finisher = row.kymUkonId.toLongLong();
    // A missing finisher reads as 0, which the loop below tests before booking.
    bool finisherBooked = false;
    // Books one worker with the record's duration and the rate found in Pracovnici; a number
    // unknown there gets a NULL rate. It also notes when a preset worker is the finisher.
    const auto addWorker = [&](const QString &profession, qint64 worker, const QVariant &describe,
                               const QVariant &workType) {
        db.exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Datum, "
                u"Hodiny, HodSazba, NaklStredisko, Popis, TypPrace) VALUES (?, ?, ?, ?, ?, ?, ?, "
                u"(SELECT HodSazba FROM Pracovnici WHERE OsobniCislo = ?), ?, ?, ?)"_s,
                {row.bnu, m_kind, pc, profession, worker, day, trvani, worker, costCentre, describe,
                 workType});
        if (worker == finisher)
            finisherBooked = true;
    };
    for (const Profession &profession : std::as_const(m_lookups.professions)) {
        db.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
                u"Datum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {row.bnu, m_kind, pc, profession.code, trvani, profession.count, day});
        for (const Worker &worker : profession.workers)
            addWorker(profession.code, worker.number, worker.describe, worker.workType);
        // With finisher 20 and preset workers 10 and 20, the flag is already set and nothing is
        // added; with 10 and 30, worker 20 gets an extra row without description or work type. A
        // kind without professions books nobody.
        if (!finisherBooked && finisher != 0)
            addWorker(profession.code, finisher, QVariant(), QVariant());
    }
    // Copies the kind's planned materials in one statement, each with its present price from
    // MatCis, or NULL when the material is not listed there.
    db.exec(u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi, Datum, CenaMJ, "
            u"KodModul, SkMod) SELECT ?, ?, ?, m.KodMat, m.Mnozstvi, ?, (SELECT Cena FROM MatCis "
            u"WHERE MatCis.KodMat = m.KodMat), m.KodModul, m.SkMod FROM StupneUdrzbyMat m WHERE "
            u"m.IDprof = ?"_s,
            {row.bnu, m_kind, pc, day, m_kind});

    // Comes after the worker and material rows are in. The batch gets this one record and the
    // machine's CenaProstoje.
    core::modules::MaintenanceCosts costs(m_modules);
    core::modules::MaintenanceCostBatch(m_modules, costs)
        .run({identity}, {{row.bnu, core::services::Money::fromSqlValue(machine.at(4))}});
}

} // namespace failures::imports
