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

double hoursBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.secsTo(to)) / 3600.0;
}

QVariant orNull(qint64 value)
{
    return value != 0 ? QVariant(value) : QVariant();
}

} // namespace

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

QString AlarmDatabaseImport::matchingTable(const QStringList &tables, const QString &setting)
{
    const QString wanted = setting.trimmed().toUpper();
    for (const QString &table : tables)
        if (table.trimmed().toUpper() == wanted)
            return table;
    return {};
}

QStringList AlarmDatabaseImport::missingMachines(const QList<AlarmDatabaseRow> &rows) const
{
    QStringList problems;
    for (const AlarmDatabaseRow &row : rows)
        if (m_connection.scalar(u"SELECT COUNT(*) FROM Stroje WHERE EvidCislo = ?"_s, {row.bnu})
                .toInt()
            == 0)
            problems.append(u"Stroj neexistuje - "_s + row.bnu);
    return problems;
}

AlarmDatabaseImport::Outcome
AlarmDatabaseImport::run(const QList<AlarmDatabaseRow> &rows,
                         const std::function<void(const AlarmDatabaseRow &)> &afterEach)
{
    Outcome outcome;
    for (const AlarmDatabaseRow &row : rows) {
        if (m_connection.scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu = ?"_s, {row.id})
                .toInt()
            > 0) {
            ++outcome.skipped;
            continue;
        }
        core::db::SaveScope scope(m_connection);
        addEmployee(row.zamestnanecId, row.zamestnanecFn, row.zamestnanecLn);
        addEmployee(row.kymUkonId, row.kymUkonFn, row.kymUkonLn);
        const qint64 report = writeReport(row);
        if (beforeRepair)
            beforeRepair(row);
        writeRepair(scope, row, report);
        scope.commit();
        ++outcome.imported;
        if (afterEach)
            afterEach(row);
    }
    return outcome;
}

void AlarmDatabaseImport::addEmployee(const QVariant &number, const QString &first,
                                      const QString &last)
{
    if (number.isNull() || number.toString().trimmed().isEmpty())
        return;
    if (m_connection
            .scalar(u"SELECT COUNT(*) FROM Pracovnici WHERE OsobniCislo = ?"_s,
                    {number.toLongLong()})
            .toInt()
        > 0)
        return;
    m_connection.exec(
        u"INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni) VALUES (?, ?, ?)"_s,
        {number.toLongLong(), QString(u""_s + first.left(15)), QString(u""_s + last.left(25))});
}

qint64 AlarmDatabaseImport::writeReport(const AlarmDatabaseRow &row)
{
    QString type = row.chyba.isNull() ? QString() : row.chyba.toString();
    if (type.isEmpty()) {
        type = u"A"_s;
        if (m_connection.scalar(u"SELECT COUNT(*) FROM TypHlas WHERE UPPER(Typ) = 'A'"_s).toInt()
            == 0)
            m_connection.exec(u"INSERT INTO TypHlas (Typ, Nazev) VALUES ('A', 'Alarm')"_s);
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
    if (row.potvrzeno.isValid()) {
        fields.insert(u"Dat1Reakce"_s, row.potvrzeno);
        fields.insert(u"DobaStart"_s, hoursBetween(row.vytvoreno, row.potvrzeno));
    }
    const QString zamestnanec = row.zamestnanec();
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

void AlarmDatabaseImport::writeRepair(core::db::SaveScope &scope, const AlarmDatabaseRow &row,
                                      qint64 report)
{
    core::db::Connection &db = m_connection;
    const QString toColumn = db.dialect().identifier(u"To"_s);
    QSqlQuery kind = db.exec(u"SELECT Nazev, TypUdr, Interval, Te, %1, RidU, ZodOsoba, "
                             u"ZodProfese FROM StupneUdrzby WHERE Nazev = ?"_s.arg(toColumn),
                             {m_kind});
    if (!kind.next())
        return; // the kind was deleted: reports without repairs
    QSqlQuery machine = db.exec(
        u"SELECT Nazev, NaklStredisko, BodOdstavky, Umisteni, CenaProstoje, JeNastroj, SkMod, "
        u"Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj FROM Stroje WHERE EvidCislo = ?"_s,
        {row.bnu});
    if (!machine.next())
        throw core::data::DatasetError(tr("Stroj č. %1 v Velmarisu neexistuje.").arg(row.bnu));
    const QDateTime day(row.ukonceno.date(), QTime(0, 0));
    const qint64 pc = core::services::MaintenanceRecordNumber(scope).next(row.bnu, m_kind);
    QVariant hours;
    if (row.potvrzeno.isValid())
        hours = std::round(hoursBetween(row.potvrzeno, row.ukonceno) * 100.0) / 100.0;
    QVariant failureType;
    if (!row.chyba.isNull() && !row.chyba.toString().isEmpty()) {
        failureType = row.chyba.toString();
        if (db.scalar(u"SELECT COUNT(*) FROM TypOpr1 WHERE Typ1 = ?"_s, {failureType}).toInt() == 0)
            db.exec(u"INSERT INTO TypOpr1 (Typ1, Nazev) VALUES (?, ?)"_s,
                    {failureType, QString(row.typAlarmu + u" - "_s + failureType.toString())});
    }
    const QString costCentre = machine.value(1).toString();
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
         kind.value(1),
         kind.value(2),
         kind.value(3),
         kind.value(4),
         kind.value(5),
         kind.value(6),
         kind.value(7),
         row.bnu,
         pc,
         machine.value(0),
         costCentre,
         machine.value(2),
         machine.value(3),
         machine.value(4),
         machine.value(5),
         machine.value(6).toString().isEmpty() ? QVariant() : machine.value(6),
         machine.value(7),
         machine.value(8),
         machine.value(9),
         machine.value(10),
         machine.value(11),
         orNull(machine.value(12).toLongLong()),
         hours,
         report,
         QString(u"Automatický zápis opravy při importu ALARMU č. "_s + QString::number(row.id)),
         row.popisReseni.isNull() ? QVariant()
                                  : QVariant(withoutLineEnds(row.popisReseni.toString()).left(40)),
         m_login.left(15),
         m_now,
         u"%1/%2/%3"_s.arg(row.bnu, m_kind).arg(pc),
         failureType});
    record.next();
    const QVariant identity = record.value(0);
    record.finish();
    const QVariant trvani =
        db.scalar(u"SELECT Trvani FROM Udrzby WHERE "_s + core::schema::sqlnames::rowId + u" = ?"_s,
                  {identity});

    // The kind's professions with their workers; the one who finished the
    // alarm is booked once, in the first profession.
    const qint64 finisher = row.kymUkonId.toLongLong();
    bool finisherBooked = false;
    QSqlQuery professions = db.exec(
        u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
        {m_kind});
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
    while (professions.next()) {
        const QString profession = professions.value(0).toString();
        db.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
                u"Datum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {row.bnu, m_kind, pc, profession, trvani, professions.value(1), day});
        QSqlQuery workers = db.exec(u"SELECT OsobniCislo, Popis, TypPrace FROM StupneUdrzbyPrac "
                                    u"WHERE IDprof = ? AND KodProfs = ?"_s,
                                    {m_kind, profession});
        while (workers.next())
            addWorker(profession, workers.value(0).toLongLong(), workers.value(1),
                      workers.value(2));
        if (!finisherBooked && finisher != 0)
            addWorker(profession, finisher, QVariant(), QVariant());
    }
    db.exec(u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi, Datum, CenaMJ, "
            u"KodModul, SkMod) SELECT ?, ?, ?, m.KodMat, m.Mnozstvi, ?, (SELECT Cena FROM MatCis "
            u"WHERE MatCis.KodMat = m.KodMat), m.KodModul, m.SkMod FROM StupneUdrzbyMat m WHERE "
            u"m.IDprof = ?"_s,
            {row.bnu, m_kind, pc, day, m_kind});

    core::modules::MaintenanceCosts costs(m_modules);
    core::modules::MaintenanceCostBatch(m_modules, costs)
        .run({identity}, {{row.bnu, core::services::Money::fromSqlValue(machine.value(4))}});
}

} // namespace failures::imports
