/*
 * Turns one shop-floor repair into rows of Udrzby and the tables that hang on it. Two private
 * steps carry the work: insertHead writes the Udrzby row and hands back its identity, and
 * resources reads that row again and adds professions, workers, downtime and costs. A started
 * repair takes the first step only, a repair arriving finished takes both, and finishing a started
 * one updates the row and then takes the second. The steps meet through the stored row, so its end
 * and length must be written before resources runs.
 */
#include "failures/sync/ShopFloorRepairWriter.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCostBatch.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/DaySplit.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "core/services/Money.h"
#include "failures/sync/RepairSources.h"
#include "failures/terminal/FirstRow.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"

#include <QSqlQuery>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;
using failures::terminal::firstRow;
using failures::terminal::firstValue;

namespace failures::sync {

namespace {

// The rows of one record in a table keyed by machine, kind and number first,
// compared as the key compares them so that its index serves.
QString ofRecord(const QString &table)
{
    using core::schema::keyEquals;
    // The three conditions follow the order of the key, so each query built on them must bind
    // machine, kind and record number in that order.
    return keyEquals(table, u"byDefault"_s, 0) + u" AND "_s + keyEquals(table, u"byDefault"_s, 1)
        + u" AND "_s + keyEquals(table, u"byDefault"_s, 2);
}

// The statements' texts, made once: the schema does not change while the
// program runs.
const QString &professionsOfRecord()
{
    static const QString sql =
        u"SELECT KodProfs FROM UdrzbyProfs WHERE "_s + ofRecord(u"UdrzbyProfs"_s);
    return sql;
}

const QString &workersOfRecord()
{
    static const QString sql =
        u"SELECT OsobniCislo FROM UdrzbyPrac WHERE "_s + ofRecord(u"UdrzbyPrac"_s);
    return sql;
}

QTime minuteOf(const QDateTime &at)
{
    // Drops the seconds, so the time columns hold whole minutes while lengths are still counted
    // from the full times.
    return QTime(at.time().hour(), at.time().minute());
}

QDateTime toMinute(const QDateTime &at)
{
    return QDateTime(at.date(), minuteOf(at));
}

QDateTime dayOf(const QDate &day)
{
    // Date columns take midnight of the day and the time goes in a column of its own. An invalid
    // date, as read from a NULL column, gives an invalid result.
    return QDateTime(day, QTime(0, 0));
}

} // namespace

// Both references are kept, not copied, so the scope and the modules must outlive the writer.
ShopFloorRepairWriter::ShopFloorRepairWriter(core::db::SaveScope &scope,
                                             core::data::DataModules &modules)
    : m_scope(scope)
    , m_modules(modules)
{
}

bool ShopFloorRepairWriter::stopsMachine(const QString &repairType)
{
    // Compares the exact text with a point: "3,1" would not count as stopping, so the type must be
    // converted before it gets here.
    return repairType == u"3.1"_s || repairType == u"3.2"_s || repairType == u"3.3"_s;
}

double ShopFloorRepairWriter::hours(const QDateTime &from, const QDateTime &to)
{
    // Dividing seconds by 36 gives hundredths of an hour, which are rounded and then scaled back:
    // 5000 s is 138.89, rounds to 139 and returns 1.39. The result is negative when the end lies
    // before the start, which is why callers check the order first.
    return std::round(double(from.secsTo(to)) / 36.0) / 100.0;
}

void ShopFloorRepairWriter::start(const Repair &repair) const
{
    // Neither the end time nor the two workers are used here; they come into play when the repair
    // is finished.
    insertHead(repair, repairKind(m_scope.connection(), repair.kind), false);
}

void ShopFloorRepairWriter::complete(const Repair &repair) const
{
    const RepairKind kind = repairKind(m_scope.connection(), repair.kind);
    resources(insertHead(repair, kind, true), repair, kind);
}

void ShopFloorRepairWriter::finish(const QVariant &identity, const Repair &repair) const
{
    // The checks stand before the first UPDATE, so a refused repair leaves its head unchanged.
    const RepairKind kind = repairKind(m_scope.connection(), repair.kind);
    if (!repair.repairTo.isValid())
        throw core::data::DatasetError(tr("Konec opravy chybí."));
    if (repair.repairTo < repair.repairFrom)
        throw core::data::DatasetError(tr("Konec opravy je před jejím začátkem."));
    core::db::Connection &db = m_scope.connection();
    // Only a stopping type has its downtime counted from the failure's start, so only then must
    // the end not lie before that start.
    const bool stops = stopsMachine(repair.repairType);
    if (stops && repair.repairTo < repair.failedFrom)
        throw core::data::DatasetError(tr("Konec opravy je před začátkem poruchy."));
    const QString rowId = core::schema::sqlnames::rowId;
    // The start columns Datum and Zacatek are not updated, yet Trvani is counted from repairFrom,
    // so the caller must pass the start the head already holds. Seconds count in the length:
    // 10:00:50 to 10:30:10 is 1760 s and gives 0.49, though the stored minutes lie half an hour
    // apart.
    db.exec(u"UPDATE Udrzby SET DatKonec = ?, Konec = ?, TypOpr1 = ?, DatZacatekP = ?, "
            u"ZacatekP = ?, Trvani = ? WHERE "_s
                + rowId + u" = ?"_s,
            {dayOf(repair.repairTo.date()), minuteOf(repair.repairTo), repair.repairType,
             dayOf(repair.failedFrom.date()), minuteOf(repair.failedFrom),
             hours(repair.repairFrom, repair.repairTo), identity});
    if (stops)
        db.exec(u"UPDATE Udrzby SET DatKonecP = ?, KonecP = ?, TypProstoje = ?, Prostoj = ? "
                u"WHERE "_s
                    + rowId + u" = ?"_s,
                {dayOf(repair.repairTo.date()), minuteOf(repair.repairTo), kind.downtimeType,
                 hours(repair.failedFrom, repair.repairTo), identity});
    // Fills an empty note only; a text already entered on the record stays.
    if (!repair.description.isEmpty())
        db.exec(u"UPDATE Udrzby SET Poznamka = ? WHERE "_s + rowId
                    + u" = ? AND (Poznamka IS NULL OR Poznamka = '')"_s,
                {repair.description, identity});
    // Must follow the updates, because the length and the downtime are taken from the stored row.
    resources(identity, repair, kind);
}

QVariant ShopFloorRepairWriter::insertHead(const Repair &repair, const RepairKind &kind,
                                           bool finished) const
{
    core::db::Connection &db = m_scope.connection();
    if (finished) {
        if (!repair.repairTo.isValid())
            throw core::data::DatasetError(tr("Konec opravy chybí."));
        if (repair.repairTo < repair.repairFrom)
            throw core::data::DatasetError(tr("Konec opravy je před jejím začátkem."));
    }
    // False for every started repair, whatever its type, since there is no end to measure the
    // downtime to.
    const bool stops = finished && stopsMachine(repair.repairType);
    if (stops && repair.repairTo < repair.failedFrom)
        throw core::data::DatasetError(tr("Konec opravy je před začátkem poruchy."));
    const RepairMachine machine = repairMachine(db, repair.machine);
    // The number completes the record's key with machine and kind, and also ends the text in
    // CisPracPri: machine M1, kind K and number 7 give "M1/K/7".
    const qint64 pc =
        core::services::MaintenanceRecordNumber(m_scope).next(repair.machine, repair.kind);
    // Who wrote it: the reporter's user, else the reporter's surname.
    const QString writer = recordWriter(db, repair.reporter.toLongLong());

    QVariantMap fields{
        {u"EvidCisloStroje"_s, repair.machine},
        {u"Datum"_s, dayOf(repair.repairFrom.date())},
        {u"Zacatek"_s, minuteOf(repair.repairFrom)},
        {u"DruhUdrzby"_s, kind.name},
        {u"Stupen"_s, 0},
        {u"ZodOsoba"_s, kind.responsible},
        {u"ZodProfese"_s, kind.profession},
        {u"RidU"_s, kind.ridU},
        {u"TypUdr"_s, kind.type},
        {u"Interval"_s, kind.interval},
        {u"Te"_s, kind.te},
        {u"To"_s, kind.to},
        {u"NazevStroje"_s, machine.name},
        {u"NaklStredisko"_s, machine.costCentre},
        {u"BodOdstavky"_s, machine.stopPoint},
        {u"Umisteni"_s, machine.location},
        {u"Utvar"_s, machine.unit},
        {u"CenaProstoje"_s, machine.downtimeCost},
        {u"JeNastroj"_s, machine.isTool},
        {u"SkMod"_s, machine.module},
        {u"RizikoS"_s, machine.risk},
        {u"Typ1S"_s, machine.types[0]},
        {u"Typ2S"_s, machine.types[1]},
        {u"Typ3S"_s, machine.types[2]},
        {u"Typ4S"_s, machine.types[3]},
        {u"TypOpr1"_s, repair.repairType},
        {u"DatZacatekP"_s, dayOf(repair.failedFrom.date())},
        {u"ZacatekP"_s, minuteOf(repair.failedFrom)},
        {u"ProfPC"_s, pc},
        {u"Zapsal"_s, writer},
        {u"CisPracPri"_s, u"%1/%2/%3"_s.arg(repair.machine, kind.name).arg(pc)},
        {u"DatumZapisu"_s, repair.written},
    };
    // Zero means nobody is named; the column is then left out of the INSERT instead of storing 0.
    // The report number below is treated the same way.
    if (machine.safetyPerson != 0)
        fields.insert(u"ZodOsobaStroj"_s, machine.safetyPerson);
    if (repair.report > 0)
        fields.insert(u"PorHlas"_s, repair.report);
    if (finished) {
        fields.insert(u"DatKonec"_s, dayOf(repair.repairTo.date()));
        fields.insert(u"Konec"_s, minuteOf(repair.repairTo));
        fields.insert(u"Trvani"_s, hours(repair.repairFrom, repair.repairTo));
        if (!repair.description.isEmpty())
            fields.insert(u"Poznamka"_s, QString(u"\n\r"_s + repair.description));
    } else {
        fields.insert(u"JeNP"_s, true);
        if (!repair.description.isEmpty())
            fields.insert(u"Poznamka"_s, repair.description);
    }
    if (stops) {
        fields.insert(u"DatKonecP"_s, dayOf(repair.repairTo.date()));
        fields.insert(u"KonecP"_s, minuteOf(repair.repairTo));
        fields.insert(u"TypProstoje"_s, kind.downtimeType);
        fields.insert(u"Prostoj"_s, hours(repair.failedFrom, repair.repairTo));
    }
    QStringList columns;
    QStringList marks;
    // QVariantMap returns keys and values in the same sorted order, so each column meets its own
    // value. Names pass through the dialect because some, such as To, are also SQL keywords.
    for (const QString &column : fields.keys()) {
        columns.append(db.dialect().identifier(column));
        marks.append(u"?"_s);
    }
    // RETURNING delivers the new row's identity from the INSERT itself, so no second lookup is
    // needed.
    return firstValue(
        db,
        u"INSERT INTO Udrzby (%1) VALUES (%2) RETURNING %3"_s.arg(
            columns.join(u", "_s), marks.join(u", "_s), core::schema::sqlnames::rowId),
        fields.values());
}

void ShopFloorRepairWriter::resources(const QVariant &identity, const Repair &repair,
                                      const RepairKind &kind) const
{
    core::db::Connection &db = m_scope.connection();
    // The indexes into head below follow the order of this column list, and 12 is its length; a
    // column added or moved here must be changed in all three places.
    const QVariantList head =
        firstRow(db,
                 u"SELECT ProfPC, Trvani, Datum, TypOpr1, DatZacatekP, ZacatekP, DatKonecP, "
                 u"KonecP, Prostoj, TypProstoje, CenaProstoje, PorHlas FROM Udrzby WHERE "_s
                     + core::schema::sqlnames::rowId + u" = ?"_s,
                 {identity}, 12);
    if (head.isEmpty())
        throw core::data::DatasetError(tr("Oprava nebyla nalezena."));
    const qint64 pc = head[0].toLongLong();
    const double duration = head[1].toDouble();
    const QDateTime startDay = dayOf(head[2].toDate());
    const QString repairType = head[3].toString();
    const QVariant costOfDowntime = head[10];
    // NULL columns turn into invalid dates, zero hours or an empty type. A record without downtime
    // therefore arrives here with an empty type and is passed over further down.
    machines::mtbf::DowntimeFromMaintenance::Record downtime;
    downtime.kind = kind.name;
    downtime.step = quint32(pc);
    downtime.date = startDay;
    downtime.startDay = dayOf(head[4].toDate());
    downtime.start = head[5].toTime();
    downtime.endDay = dayOf(head[6].toDate());
    downtime.end = head[7].toTime();
    downtime.hours = head[8].toDouble();
    downtime.type = head[9].toString();
    downtime.report = quint32(head[11].toLongLong());

    // The kind's professions the head lacks.
    QStringList present;
    const std::unique_ptr<core::db::ResultRows> own =
        db.select(professionsOfRecord(), {repair.machine, kind.name, pc});
    while (own->next())
        present.append(own->value(0).toString().toUpper());
    // The template rows are read out in full before the first insert.
    QList<std::pair<QString, QVariant>> templates;
    const std::unique_ptr<core::db::ResultRows> kindRows = db.select(
        u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
        {kind.name});
    while (kindRows->next())
        templates.append({kindRows->value(0).toString(), kindRows->value(1)});
    // Codes are compared in capitals and each inserted one is noted, so "el" already on the record
    // keeps "EL" out, and two templates differing only in case add one row.
    for (const auto &[code, count] : templates) {
        if (present.contains(code.toUpper()))
            continue;
        db.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
                u"Datum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {repair.machine, kind.name, pc, code, duration, count, startDay});
        present.append(code.toUpper());
    }

    const auto professionOf = [&db](qint64 worker) {
        return firstValue(db, u"SELECT KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker})
            .toString()
            .trimmed();
    };
    // The variable carries over from starter to ender. With "A" proposed, a starter registered
    // under "B" and an ender without a code, both are written under "B".
    QString profession = repair.profession;
    if (repair.starter != 0) {
        if (const QString code = professionOf(repair.starter); !code.isEmpty())
            profession = code;
        workerRows(repair, pc, repair.starter, profession, duration);
    }
    // One person who both started and ended the repair gets a single set of rows.
    if (repair.ender != 0 && repair.ender != repair.starter) {
        if (const QString code = professionOf(repair.ender); !code.isEmpty())
            profession = code;
        workerRows(repair, pc, repair.ender, profession, duration);
    }

    // The journal requires a downtime type: a kind without one has no
    // downtime rows.
    if (stopsMachine(repairType) && !downtime.type.isEmpty()) {
        // A type not found in CisProstoj counts as no failure.
        const bool failure =
            firstValue(db, u"SELECT JePorucha FROM CisProstoj WHERE Typ = ?"_s, {downtime.type})
                .toBool();
        machines::mtbf::DowntimeFromMaintenance(db).writeNew(repair.machine, downtime, failure);
    }

    // Runs last, when the profession, worker and downtime rows are in place.
    core::modules::MaintenanceCosts costs(m_modules);
    core::modules::MaintenanceCostBatch(m_modules, costs)
        .run({identity}, {{repair.machine, core::services::Money::fromSqlValue(costOfDowntime)}});
}

void ShopFloorRepairWriter::workerRows(const Repair &repair, qint64 pc, qint64 worker,
                                       QString profession, double duration) const
{
    core::db::Connection &db = m_scope.connection();
    const QVariantList key{repair.machine, repair.kind, pc};
    // Read by the record's key: a filter on the worker lets SQLite choose the
    // worker's index and read all his rows of every record.
    {
        // A worker already on the record is left alone, under whatever profession his rows stand,
        // so his hours are not entered twice. The inner block closes the result before anything is
        // written.
        const std::unique_ptr<core::db::ResultRows> present = db.select(workersOfRecord(), key);
        while (present->next())
            if (present->value(0).toLongLong() == worker)
                return;
    }
    QStringList codes;
    {
        const std::unique_ptr<core::db::ResultRows> rows =
            db.select(professionsOfRecord() + u" ORDER BY KodProfs"_s, key);
        while (rows->next())
            codes.append(rows->value(0).toString());
    }
    const QDateTime startDay = dayOf(repair.repairFrom.date());
    // Without a profession the worker goes under the record's first code in sort order.
    if (profession.isEmpty()) {
        if (codes.isEmpty())
            return; // no profession row to belong to
        profession = codes.first();
    } else {
        // Takes the spelling stored on the record: "el" becomes "EL" if that is what its
        // profession row holds. A code the record lacks gets its own row first, for one worker and
        // the whole length.
        const auto found = std::find_if(codes.begin(), codes.end(), [&](const QString &code) {
            return code.compare(profession, Qt::CaseInsensitive) == 0;
        });
        if (found != codes.end())
            profession = *found;
        else
            db.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, "
                    u"PocPrac, Datum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                    key + QVariantList{profession, duration, 1, startDay});
    }
    const QVariant rate =
        firstValue(db, u"SELECT HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker});
    const QVariantList place = firstRow(
        db, u"SELECT NaklStredisko, Utvar FROM Stroje WHERE EvidCislo = ?"_s, {repair.machine}, 2);
    // value() yields an empty QVariant when the machine was not found, where indexing an empty
    // list would be out of range.
    const QVariant costCentre = place.value(0);
    const QVariant unit = place.value(1);
    const QList<core::services::DaySpan> spans =
        core::services::splitByDay(toMinute(repair.repairFrom), toMinute(repair.repairTo));
    // A repair within one day takes its hours from the full times, as the head's Trvani does. One
    // that crosses midnight, say 22:30 to 01:15, gets a row per day with the hours of that span,
    // and only these rows carry the unit.
    for (const core::services::DaySpan &span : spans) {
        const double rowHours = spans.size() == 1
            ? hours(repair.repairFrom, repair.repairTo)
            : core::modules::MaintenanceCosts::spanHours(span.from, span.to);
        db.exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
                u"Datum, CasOd, CasDo, Hodiny, HodSazba, NaklStredisko, Utvar) VALUES (?, ?, ?, "
                u"?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                key
                    + QVariantList{profession, worker, dayOf(span.day), span.from, span.to,
                                   rowHours, rate, costCentre,
                                   spans.size() == 1 ? QVariant() : unit});
    }
}

} // namespace failures::sync
