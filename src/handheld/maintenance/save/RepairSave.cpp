#include "handheld/maintenance/save/RepairSave.h"

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/maintenance/save/HandheldCostTotals.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/SqlRow.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "maintenance/kinds/KindDescription.h"

#include <QBuffer>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;
using core::services::Money;
using handheld::remote::RemoteError;
using handheld::remote::SqlRow;

namespace handheld::maintenance {

namespace {

const QTime midnight(0, 0);

QDateTime moment(const QDate &date, const QTime &time)
{
    return QDateTime(date, time.isValid() ? time : midnight);
}

QVariant orNull(const QString &text, QMetaType type = QMetaType::fromType<QString>())
{
    return text.isEmpty() ? QVariant(type) : QVariant(text);
}

} // namespace

RepairSave::RepairSave(core::db::Connection &connection, User user, QDateTime now)
    : m_connection(connection)
    , m_user(std::move(user))
    , m_now(std::move(now))
{
}

QString RepairSave::code(const QString &item)
{
    const qsizetype open = item.indexOf(u'[');
    const qsizetype close = item.indexOf(u']', open + 1);
    if (open < 0 || close < 0)
        return item.trimmed();
    return item.mid(open + 1, close - open - 1).trimmed();
}

double RepairSave::hours(const QDateTime &from, const QDateTime &to)
{
    return std::round(double(from.secsTo(to)) / 36.0) / 100.0;
}

qint64 RepairSave::nextProfPC(core::db::Connection &connection, const QString &machine,
                              const QString &kind)
{
    const qint64 plan = connection
                            .scalar(u"SELECT MAX(PC) FROM Plan WHERE EvidCisloStroje = ? AND "
                                    "DruhUdrzby = ? AND JeVynech = ?"_s,
                                    {machine, kind, false})
                            .toLongLong();
    const qint64 records = connection
                               .scalar(u"SELECT MAX(ProfPC) FROM Udrzby WHERE EvidCisloStroje = ? "
                                       "AND DruhUdrzby = ?"_s,
                                       {machine, kind})
                               .toLongLong();
    return 1 + std::max(plan, records);
}

QList<RepairSave::WorkerDay> RepairSave::workerDays(const QDateTime &start, const QDateTime &end,
                                                    double trvani, int trvaniMin)
{
    const qint64 days = start.date().daysTo(end.date());
    const bool endsAtMidnight = end.time() == midnight;
    if (days < 2 && (days != 1 || endsAtMidnight))
        return {{start.date(), start.time(), end.time(), trvani, trvaniMin}};
    const qint64 n = endsAtMidnight ? days - 1 : days;
    QList<WorkerDay> rows;
    for (qint64 i = 0; i <= n; ++i) {
        WorkerDay day;
        day.datum = start.date().addDays(i);
        if (i == 0) {
            day.casOd = start.time();
            day.casDo = midnight;
            day.hodiny = (86400 - start.time().msecsSinceStartOfDay() / 1000) / 3600.0;
        } else if (i < n) {
            day.casOd = day.casDo = midnight;
            day.hodiny = 24;
        } else {
            day.casOd = midnight;
            day.casDo = end.time();
            day.hodiny = endsAtMidnight ? 24 : end.time().msecsSinceStartOfDay() / 3'600'000.0;
        }
        day.minuty = int(std::lround(day.hodiny * 60));
        rows << day;
    }
    return rows;
}

QString RepairSave::kindOf(const EntryState &entry) const
{
    if (!entry.druhOpravy.isEmpty()
        && m_connection
                .scalar(u"SELECT COUNT(*) FROM StrojeOpr WHERE EvidCislostroje = ? AND "
                        "IDstupneU = ?"_s,
                        {entry.evidCislo, entry.druhOpravy})
                .toInt()
            > 0)
        return entry.druhOpravy;
    return m_connection
        .scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {m_user.kodUis})
        .toString()
        .trimmed();
}

QJsonObject RepairSave::save(const EntryState &entry, const Issue &issue)
{
    const QString kind = kindOf(entry);
    if (kind.isEmpty())
        throw RemoteError(u"Osobní kód opravy není v uživ.parametrech zadán!!!"_s);
    if (!entry.odDate.isValid() || !entry.doDate.isValid())
        throw RemoteError(u"Zápis nemá datum začátku a konce."_s);
    m_start = moment(entry.odDate, entry.odTime);
    m_end = moment(entry.doDate, entry.doTime);
    m_trvani = hours(m_start, m_end);
    m_trvaniMin = int(std::lround(m_trvani * 60));

    core::db::SaveScope scope(m_connection);
    const RecordKey key{entry.evidCislo, kind, nextProfPC(m_connection, entry.evidCislo, kind)};
    QJsonObject answer{{u"ProfPC"_s, key.profPC}};
    insertRecord(entry, key);
    insertMaterial(entry, key);
    insertWorkers(entry, key);
    insertTasks(entry, key);
    insertSignature(entry, key);
    HandheldCostTotals(m_connection).PrepoctiNaklady(key);

    LinkedReportAndDowntime linked(m_connection, {m_user.loginName, m_user.fullName}, m_now);
    const qint64 porHlas = entry.porHlas.toLongLong();
    if (porHlas > 0) {
        const auto outcome = linked.report(
            porHlas, entry.reportAction == EntryState::ReportAction::Postpone, entry.note);
        answer.insert(u"PorHlas"_s, porHlas);
        answer.insert(u"reportUpdated"_s, outcome.updated);
        answer.insert(u"postponed"_s, outcome.updated && !outcome.resolved);
    }
    if (m_prostoj > 0
        && m_connection.scalar(u"SELECT JePorucha FROM CisProstoj WHERE Typ = ?"_s, {m_typProstoje})
               .toBool()) {
        LinkedReportAndDowntime::Downtime downtime;
        downtime.type = m_typProstoje;
        downtime.startDay = entry.prostojOd;
        downtime.start = entry.prostojCasOd;
        downtime.endDay = entry.prostojDo;
        downtime.end = entry.prostojCasDo;
        downtime.hours = m_prostoj;
        const QString error = linked.writeDowntime(key, porHlas, downtime);
        if (!error.isEmpty())
            answer.insert(u"mtbfError"_s, error);
    }
    issueMaterial(entry, key, issue, answer);
    scope.commit();
    return answer;
}

void RepairSave::insertRecord(const EntryState &entry, const RecordKey &key)
{
    QSqlQuery kind = m_connection.exec(
        u"SELECT TypUdr, Interval, Te, %1, ZodOsoba, ZodProfese, RidU FROM StupneUdrzby "
        "WHERE Nazev = ?"_s.arg(m_connection.dialect().identifier(u"To"_s)),
        {key.kind});
    if (!kind.next())
        throw RemoteError(u"Druh údržby [%1] nebyl nalezen."_s.arg(key.kind));
    const QVariantList kindRow{kind.value(0), kind.value(1), kind.value(2), kind.value(3),
                               kind.value(4), kind.value(5), kind.value(6)};
    if (kind.next())
        throw RemoteError(u"Druh údržby [%1] není jednoznačný."_s.arg(key.kind));

    QSqlQuery machine = m_connection.exec(
        u"SELECT Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, JeNastroj, "
        "Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj, SkMod FROM Stroje WHERE EvidCislo = ?"_s,
        {key.machine});
    if (!machine.next())
        throw RemoteError(u"Stroj [%1] nebyl nalezen."_s.arg(key.machine));
    m_naklStredisko = machine.value(1).toString();

    SqlRow write(u"Udrzby"_s);
    write.set(u"EvidCisloStroje"_s, key.machine)
        .set(u"DruhUdrzby"_s, key.kind)
        .set(u"ProfPC"_s, key.profPC)
        .set(u"NazevStroje"_s, machine.value(0).toString().left(50))
        .set(u"Datum"_s, m_start.date().startOfDay())
        .set(u"DatKonec"_s, m_end.date().startOfDay())
        .set(u"Zacatek"_s, m_start.time())
        .set(u"Konec"_s, m_end.time())
        .set(u"Stupen"_s, 0)
        .set(u"Trvani"_s, m_trvani)
        .set(u"TrvaniMin"_s, m_trvaniMin)
        .set(u"Zapsal"_s, m_user.loginName.left(15))
        .set(u"CisPracPri"_s,
             QString(key.machine + u'/' + key.kind + u'/' + QString::number(key.profPC)).left(45))
        .set(u"DatumZapisu"_s, m_now)
        .set(u"JeNP"_s, entry.multiDay);
    const QStringList kindColumns{u"TypUdr"_s,   u"Interval"_s,   u"Te"_s,  u"To"_s,
                                  u"ZodOsoba"_s, u"ZodProfese"_s, u"RidU"_s};
    for (int i = 0; i < kindColumns.size(); ++i)
        write.set(kindColumns[i], kindRow[i]);
    const QStringList machineColumns{
        u"NaklStredisko"_s, u"BodOdstavky"_s,   u"Umisteni"_s, u"Utvar"_s, u"CenaProstoje"_s,
        u"JeNastroj"_s,     u"RizikoS"_s,       u"Typ1S"_s,    u"Typ2S"_s, u"Typ3S"_s,
        u"Typ4S"_s,         u"ZodOsobaStroj"_s, u"SkMod"_s};
    for (int i = 0; i < machineColumns.size(); ++i)
        write.set(machineColumns[i], machine.value(i + 1));
    for (int i = 0; i < int(entry.repairTypes.size()); ++i) {
        const QString type = code(entry.repairTypes[size_t(i)]);
        if (!type.isEmpty())
            write.set(u"TypOpr%1"_s.arg(i + 1), type.left(10));
    }
    if (const qint64 porHlas = entry.porHlas.toLongLong(); porHlas > 0) {
        write.set(u"PorHlas"_s, porHlas);
        const QDateTime kdy =
            m_connection.scalar(u"SELECT Kdy FROM Hlaseni WHERE PorHlas = ?"_s, {porHlas})
                .toDateTime();
        if (kdy.isValid())
            write.set(u"ReDoba"_s, double(kdy.msecsTo(m_start)) / 3'600'000.0);
    }
    if (!entry.note.trimmed().isEmpty())
        write.set(u"Poznamka"_s, entry.note)
            .set(u"Popis40"_s, ::maintenance::kinds::KindDescription::popis40(entry.note));
    // The downtime only when it is whole.
    const QString type = code(entry.typProstoje);
    if (!type.isEmpty() && entry.prostojOd.isValid() && entry.prostojCasOd.isValid()
        && entry.prostojDo.isValid() && entry.prostojCasDo.isValid()) {
        const double prostoj = hours(QDateTime(entry.prostojOd, entry.prostojCasOd),
                                     QDateTime(entry.prostojDo, entry.prostojCasDo));
        write.set(u"TypProstoje"_s, type.left(5))
            .set(u"DatZacatekP"_s, entry.prostojOd.startOfDay())
            .set(u"ZacatekP"_s, entry.prostojCasOd)
            .set(u"DatKonecP"_s, entry.prostojDo.startOfDay())
            .set(u"KonecP"_s, entry.prostojCasDo)
            .set(u"Prostoj"_s, prostoj)
            .set(u"ProstojMin"_s, int(std::lround(prostoj * 60)));
        m_typProstoje = type;
        m_prostoj = prostoj;
    }
    write.insert(m_connection);
}

void RepairSave::insertMaterial(const EntryState &entry, const RecordKey &key)
{
    for (const EntryMaterialRow &row : entry.material)
        SqlRow(u"UdrzbyMat"_s)
            .set(u"IDstroje"_s, key.machine)
            .set(u"IDprof"_s, key.kind)
            .set(u"ProfPC"_s, key.profPC)
            .set(u"KodMat"_s, row.kodMat.left(40))
            .set(u"Mnozstvi"_s, row.mnozstvi)
            .set(u"CenaMJ"_s, row.cenaMJ)
            .set(u"Datum"_s, m_start.date().startOfDay())
            .insert(m_connection);
}

void RepairSave::insertWorkers(const EntryState &entry, const RecordKey &key)
{
    QStringList professions;
    for (const EntryWorker &worker : entry.workers) {
        const qint64 osobniCislo = code(worker.item).toLongLong();
        if (osobniCislo <= 0)
            continue;
        // Profession, team and rate as the worker register holds them.
        QSqlQuery register_ = m_connection.exec(
            u"SELECT KodProfs, AktTeam, HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s,
            {osobniCislo});
        if (!register_.next())
            throw RemoteError(u"Pracovník [%1] nebyl nalezen."_s.arg(osobniCislo));
        const QString kodProfs = register_.value(0).toString().trimmed();
        const QString aktTeam = register_.value(1).toString().trimmed();
        const Money rate = Money::fromSqlValue(register_.value(2));
        if (kodProfs.isEmpty())
            continue;
        if (!professions.contains(kodProfs)) {
            professions << kodProfs;
            SqlRow(u"UdrzbyProfs"_s)
                .set(u"IDstroje"_s, key.machine)
                .set(u"IDprof"_s, key.kind)
                .set(u"ProfPC"_s, key.profPC)
                .set(u"KodProfs"_s, kodProfs)
                .set(u"PocPrac"_s, 1)
                .set(u"Datum"_s, m_start.date().startOfDay())
                .set(u"Hodiny"_s, m_trvani)
                .set(u"Minuty"_s, m_trvaniMin)
                .insert(m_connection);
        }
        for (const WorkerDay &day : workerDays(m_start, m_end, m_trvani, m_trvaniMin)) {
            SqlRow row(u"UdrzbyPrac"_s);
            row.set(u"IDstroje"_s, key.machine)
                .set(u"IDprof"_s, key.kind)
                .set(u"ProfPC"_s, key.profPC)
                .set(u"KodProfs"_s, kodProfs)
                .set(u"OsobniCislo"_s, osobniCislo)
                .set(u"Datum"_s, day.datum.startOfDay())
                .set(u"CasOd"_s, day.casOd)
                .set(u"CasDo"_s, day.casDo)
                .set(u"Hodiny"_s, day.hodiny)
                .set(u"Minuty"_s, day.minuty)
                .set(u"NaklStredisko"_s, orNull(m_naklStredisko));
            if (rate > Money())
                row.set(u"HodSazba"_s, rate);
            if (!aktTeam.isEmpty())
                row.set(u"AktTeam"_s, aktTeam);
            row.insert(m_connection);
        }
    }
}

void RepairSave::insertTasks(const EntryState &entry, const RecordKey &key)
{
    for (const EntryTask &task : entry.tasks) {
        SqlRow row(u"UkonyUdrzby"_s);
        row.set(u"IDstroje"_s, key.machine)
            .set(u"IDprof"_s, key.kind)
            .set(u"ProfPC"_s, key.profPC)
            .set(u"KodUkon"_s, task.kodUkon.left(14))
            .set(u"NazevUkon"_s, task.nazevUkon.left(255))
            .set(u"Format"_s, task.format.left(8))
            .setOptional(u"hNum"_s, task.hNum)
            .set(u"hBool"_s, task.hBool)
            .set(u"hDate"_s,
                 task.hDate.isValid() ? QVariant(task.hDate)
                                      : QVariant(QMetaType::fromType<QDate>()))
            .set(u"hStr40"_s, task.hStr40.left(40))
            .set(u"hMemo"_s, task.hMemo)
            .set(u"Pozn"_s, task.pozn)
            .set(u"Datum"_s, m_start.date());
        if (task.realMin && *task.realMin > 0)
            row.set(u"RealMin"_s, *task.realMin);
        row.insert(m_connection);
    }
}

void RepairSave::insertSignature(const EntryState &entry, const RecordKey &key)
{
    if (entry.signatureFile.isEmpty() || entry.signature.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    entry.signature.save(&buffer, "PNG");
    const QString folder = u"\\UDR\\STROJ_"_s + key.machine + u'\\' + key.kind + u'_'
        + QString::number(key.profPC) + u'\\';
    SqlRow(u"DokProvUdr"_s)
        .set(u"IDstroje"_s, key.machine)
        .set(u"IDprof"_s, key.kind)
        .set(u"ProfPC"_s, key.profPC)
        .set(u"FileName"_s, entry.signatureFile.left(25))
        .set(u"FilePath"_s, QString(folder + entry.signatureFile).left(255))
        .set(u"FilePopis"_s, u"3_Pocketa"_s)
        .insert(m_connection);
    SqlRow(u"Pocketa"_s)
        .set(u"IDstroje"_s, key.machine)
        .set(u"IDprof"_s, key.kind)
        .set(u"ProfPC"_s, key.profPC)
        .set(u"Foto"_s, png)
        .set(u"PorHlas"_s, 3)
        .insert(m_connection);
}

void RepairSave::issueMaterial(const EntryState &entry, const RecordKey &key, const Issue &issue,
                               QJsonObject &answer)
{
    if (entry.material.isEmpty() || entry.sklad.isEmpty() || entry.druhPohybuVydej.isEmpty()
        || !m_connection.scalar(u"SELECT AutoVydej FROM Param"_s).toBool())
        return;
    remote::StockDocument document;
    remote::DocumentHeader &header = document.header;
    header.zn = u"V"_s;
    header.drP = entry.druhPohybuVydej;
    header.datumPoh = m_now.date();
    header.sklad = entry.sklad;
    header.idStroje = key.machine;
    header.idProf = key.kind;
    header.profPC = key.profPC;
    for (const EntryMaterialRow &row : entry.material) {
        remote::DocumentRow line;
        line.kodPol = row.kodMat;
        line.nazevMat = row.nazevMat;
        line.quantity = row.mnozstvi;
        document.rows << line;
    }
    QJsonObject issued = issue(document);
    const qint64 number = issued.value(u"cDokl"_s).toInteger();
    // Only the rows of this save carry its issue.
    m_connection.exec(
        u"UPDATE UdrzbyMat SET CisVyd = ? WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
        QVariantList{number} + key.values());
    for (auto it = issued.constBegin(); it != issued.constEnd(); ++it)
        answer.insert(it.key(), it.value());
}

} // namespace handheld::maintenance
