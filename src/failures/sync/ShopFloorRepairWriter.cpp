#include "failures/sync/ShopFloorRepairWriter.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCostBatch.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/schema/SqlNames.h"
#include "core/services/DaySplit.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "core/services/Money.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"

#include <QSqlQuery>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::sync {

namespace {

QTime minuteOf(const QDateTime &at)
{
    return QTime(at.time().hour(), at.time().minute());
}

QDateTime toMinute(const QDateTime &at)
{
    return QDateTime(at.date(), minuteOf(at));
}

QDateTime dayOf(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

struct ShopFloorRepairWriter::Kind
{
    QString name;
    QVariant type, interval, te, to, downtimeType, ridU, responsible, profession;
};

ShopFloorRepairWriter::ShopFloorRepairWriter(core::db::SaveScope &scope,
                                             core::data::DataModules &modules)
    : m_scope(scope)
    , m_modules(modules)
{
}

bool ShopFloorRepairWriter::stopsMachine(const QString &repairType)
{
    return repairType == u"3.1"_s || repairType == u"3.2"_s || repairType == u"3.3"_s;
}

double ShopFloorRepairWriter::hours(const QDateTime &from, const QDateTime &to)
{
    return std::round(double(from.secsTo(to)) / 36.0) / 100.0;
}

ShopFloorRepairWriter::Kind ShopFloorRepairWriter::kindOf(const Repair &repair) const
{
    core::db::Connection &db = m_scope.connection();
    QSqlQuery kind = db.exec(u"SELECT Nazev, TypUdr, Interval, Te, %1, TypProstoje, RidU, "
                             u"ZodOsoba, ZodProfese FROM StupneUdrzby WHERE Nazev = ?"_s.arg(
                                 db.dialect().identifier(u"To"_s)),
                             {repair.kind});
    if (!kind.next())
        throw core::data::DatasetError(
            tr("Druh údržby \"%1\" v Velmarisu neexistuje.").arg(repair.kind));
    return {kind.value(0).toString(),
            kind.value(1),
            kind.value(2),
            kind.value(3),
            kind.value(4),
            kind.value(5),
            kind.value(6),
            kind.value(7),
            kind.value(8)};
}

void ShopFloorRepairWriter::start(const Repair &repair) const
{
    insertHead(repair, kindOf(repair), false);
}

void ShopFloorRepairWriter::complete(const Repair &repair) const
{
    const Kind kind = kindOf(repair);
    resources(insertHead(repair, kind, true), repair, kind);
}

void ShopFloorRepairWriter::finish(const QVariant &identity, const Repair &repair) const
{
    const Kind kind = kindOf(repair);
    if (!repair.repairTo.isValid())
        throw core::data::DatasetError(tr("Konec opravy chybí."));
    if (repair.repairTo < repair.repairFrom)
        throw core::data::DatasetError(tr("Konec opravy je před jejím začátkem."));
    core::db::Connection &db = m_scope.connection();
    const bool stops = stopsMachine(repair.repairType);
    if (stops && repair.repairTo < repair.failedFrom)
        throw core::data::DatasetError(tr("Konec opravy je před začátkem poruchy."));
    const QString rowId = core::schema::sqlnames::rowId;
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
    if (!repair.description.isEmpty())
        db.exec(u"UPDATE Udrzby SET Poznamka = ? WHERE "_s + rowId
                    + u" = ? AND (Poznamka IS NULL OR Poznamka = '')"_s,
                {repair.description, identity});
    resources(identity, repair, kind);
}

QVariant ShopFloorRepairWriter::insertHead(const Repair &repair, const Kind &kind,
                                           bool finished) const
{
    core::db::Connection &db = m_scope.connection();
    if (finished) {
        if (!repair.repairTo.isValid())
            throw core::data::DatasetError(tr("Konec opravy chybí."));
        if (repair.repairTo < repair.repairFrom)
            throw core::data::DatasetError(tr("Konec opravy je před jejím začátkem."));
    }
    const bool stops = finished && stopsMachine(repair.repairType);
    if (stops && repair.repairTo < repair.failedFrom)
        throw core::data::DatasetError(tr("Konec opravy je před začátkem poruchy."));
    QSqlQuery machine = db.exec(
        u"SELECT Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, JeNastroj, "
        u"SkMod, Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj FROM Stroje WHERE EvidCislo = ?"_s,
        {repair.machine});
    if (!machine.next())
        throw core::data::DatasetError(
            tr("Stroj č. %1 v Velmarisu neexistuje.").arg(repair.machine));
    const qint64 pc =
        core::services::MaintenanceRecordNumber(m_scope).next(repair.machine, repair.kind);

    // Who wrote it: the reporter's user, else the reporter's surname.
    QString writer =
        db.scalar(u"SELECT JMENOUIS FROM Uis WHERE OsCis = ?"_s, {repair.reporter.toLongLong()})
            .toString();
    if (writer.isEmpty())
        writer = db.scalar(u"SELECT Prijmeni FROM Pracovnici WHERE OsobniCislo = ?"_s,
                           {repair.reporter.toLongLong()})
                     .toString();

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
        {u"NazevStroje"_s, machine.value(0)},
        {u"NaklStredisko"_s, machine.value(1)},
        {u"BodOdstavky"_s, machine.value(2)},
        {u"Umisteni"_s, machine.value(3)},
        {u"Utvar"_s, machine.value(4)},
        {u"CenaProstoje"_s, machine.value(5)},
        {u"JeNastroj"_s, machine.value(6)},
        {u"SkMod"_s, machine.value(7)},
        {u"RizikoS"_s, machine.value(8)},
        {u"Typ1S"_s, machine.value(9)},
        {u"Typ2S"_s, machine.value(10)},
        {u"Typ3S"_s, machine.value(11)},
        {u"Typ4S"_s, machine.value(12)},
        {u"TypOpr1"_s, repair.repairType},
        {u"DatZacatekP"_s, dayOf(repair.failedFrom.date())},
        {u"ZacatekP"_s, minuteOf(repair.failedFrom)},
        {u"ProfPC"_s, pc},
        {u"Zapsal"_s, writer},
        {u"CisPracPri"_s, u"%1/%2/%3"_s.arg(repair.machine, kind.name).arg(pc)},
        {u"DatumZapisu"_s, repair.written},
    };
    if (const qint64 safety = machine.value(13).toLongLong(); safety != 0)
        fields.insert(u"ZodOsobaStroj"_s, safety);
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
    for (const QString &column : fields.keys()) {
        columns.append(db.dialect().identifier(column));
        marks.append(u"?"_s);
    }
    QSqlQuery inserted =
        db.exec(u"INSERT INTO Udrzby (%1) VALUES (%2) RETURNING %3"_s.arg(
                    columns.join(u", "_s), marks.join(u", "_s), core::schema::sqlnames::rowId),
                fields.values());
    inserted.next();
    const QVariant identity = inserted.value(0);
    inserted.finish();
    return identity;
}

void ShopFloorRepairWriter::resources(const QVariant &identity, const Repair &repair,
                                      const Kind &kind) const
{
    core::db::Connection &db = m_scope.connection();
    QSqlQuery head =
        db.exec(u"SELECT ProfPC, Trvani, Datum, TypOpr1, DatZacatekP, ZacatekP, DatKonecP, "
                u"KonecP, Prostoj, TypProstoje, CenaProstoje, PorHlas FROM Udrzby WHERE "_s
                    + core::schema::sqlnames::rowId + u" = ?"_s,
                {identity});
    if (!head.next())
        throw core::data::DatasetError(tr("Oprava nebyla nalezena."));
    const qint64 pc = head.value(0).toLongLong();
    const double duration = head.value(1).toDouble();
    const QDateTime startDay = dayOf(head.value(2).toDate());
    const QString repairType = head.value(3).toString();
    const QVariant costOfDowntime = head.value(10);
    machines::mtbf::DowntimeFromMaintenance::Record downtime;
    downtime.kind = kind.name;
    downtime.step = quint32(pc);
    downtime.date = startDay;
    downtime.startDay = dayOf(head.value(4).toDate());
    downtime.start = head.value(5).toTime();
    downtime.endDay = dayOf(head.value(6).toDate());
    downtime.end = head.value(7).toTime();
    downtime.hours = head.value(8).toDouble();
    downtime.type = head.value(9).toString();
    downtime.report = quint32(head.value(11).toLongLong());
    head.finish();

    // The kind's professions the head lacks.
    QStringList present;
    QSqlQuery own = db.exec(
        u"SELECT KodProfs FROM UdrzbyProfs WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
        {repair.machine, kind.name, pc});
    while (own.next())
        present.append(own.value(0).toString().toUpper());
    QSqlQuery templates = db.exec(
        u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
        {kind.name});
    while (templates.next()) {
        const QString code = templates.value(0).toString();
        if (present.contains(code.toUpper()))
            continue;
        db.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
                u"Datum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {repair.machine, kind.name, pc, code, duration, templates.value(1), startDay});
        present.append(code.toUpper());
    }

    const auto professionOf = [&db](qint64 worker) {
        return db.scalar(u"SELECT KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker})
            .toString()
            .trimmed();
    };
    QString profession = repair.profession;
    if (repair.starter != 0) {
        if (const QString code = professionOf(repair.starter); !code.isEmpty())
            profession = code;
        workerRows(repair, pc, repair.starter, profession, duration);
    }
    if (repair.ender != 0 && repair.ender != repair.starter) {
        if (const QString code = professionOf(repair.ender); !code.isEmpty())
            profession = code;
        workerRows(repair, pc, repair.ender, profession, duration);
    }

    // The journal requires a downtime type: a kind without one has no
    // downtime rows.
    if (stopsMachine(repairType) && !downtime.type.isEmpty()) {
        const bool failure =
            db.scalar(u"SELECT JePorucha FROM CisProstoj WHERE Typ = ?"_s, {downtime.type})
                .toBool();
        machines::mtbf::DowntimeFromMaintenance(db).writeNew(repair.machine, downtime, failure);
    }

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
    QSqlQuery present = db.exec(
        u"SELECT OsobniCislo FROM UdrzbyPrac WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
        key);
    while (present.next())
        if (present.value(0).toLongLong() == worker)
            return;
    present.finish();
    QSqlQuery rows = db.exec(u"SELECT KodProfs FROM UdrzbyProfs WHERE IDstroje = ? AND IDprof = ? "
                             u"AND ProfPC = ? ORDER BY KodProfs"_s,
                             key);
    QStringList codes;
    while (rows.next())
        codes.append(rows.value(0).toString());
    const QDateTime startDay = dayOf(repair.repairFrom.date());
    if (profession.isEmpty()) {
        if (codes.isEmpty())
            return; // no profession row to belong to
        profession = codes.first();
    } else {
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
    QSqlQuery person =
        db.exec(u"SELECT HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker});
    const QVariant rate = person.next() ? person.value(0) : QVariant();
    person.finish();
    const QVariant costCentre =
        db.scalar(u"SELECT NaklStredisko FROM Stroje WHERE EvidCislo = ?"_s, {repair.machine});
    const QVariant unit =
        db.scalar(u"SELECT Utvar FROM Stroje WHERE EvidCislo = ?"_s, {repair.machine});
    const QList<core::services::DaySpan> spans =
        core::services::splitByDay(toMinute(repair.repairFrom), toMinute(repair.repairTo));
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
