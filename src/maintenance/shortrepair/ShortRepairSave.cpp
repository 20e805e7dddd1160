/*
 * Stores a short repair as a full maintenance record in one transaction. The order of the steps
 * matters, because later ones read back what earlier ones wrote: the workers take the cost centre
 * from the new record, the material takes its module from it, and the totals sum the worker and
 * material rows. The linked report is settled last before the commit, and the follow-up it may
 * hand back runs only after it. The material issue, the report's outcome and a failed follow-up
 * are kept in members for the caller to read after the save.
 */
#include "maintenance/shortrepair/ShortRepairSave.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"
#include "maintenance/entry/save/MtbfDowntime.h"
#include "maintenance/shortrepair/ShortRepairChecks.h"
#include "maintenance/shortrepair/ShortRepairIssue.h"
#include "maintenance/shortrepair/WorkPerDay.h"

#include <QSqlQuery>
#include <QStringList>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace maintenance::shortrepair {

namespace {

// 0.375 hours are 22.5 minutes and give 22, while 0.625 hours are 37.5 and give 38.
int minutesOf(double hours)
{
    // Halves to even: the default rounding mode of the floating-point unit.
    return int(std::nearbyint(hours * 60));
}

QVariant nullIfEmpty(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// The record by its key, as its index compares it (so the index is used).
QString recordIs()
{
    return core::schema::keyCondition(u"Udrzby"_s, u"byMDplan"_s);
}

// The record's number as people read it, kept in CisPracPri.
QString readableKeyOf(const workpanel::RecordKey &key)
{
    return key.machine + u'/' + key.kind + u'/' + QString::number(key.pc);
}

// A cost summed in hundred-millionths (hours × a rate in ten-thousandths, by
// ten thousand) as a money column holds it: whole ten-thousandths, bound as
// an integer (a double bound to PostgreSQL's BIGINT is refused once it
// prints with a fraction or an exponent).
QVariant tenThousandths(qint64 hundredMillionths)
{
    // The division undoes the factor of 10,000 that writeTotals() puts on each product:
    // 37,500,000,000 becomes 3,750,000. A half is rounded away from zero.
    return qlonglong(std::llround(double(hundredMillionths) / 10'000));
}

} // namespace

// The clock and the login name are built from the members, because the parameters have been moved
// from by then. Members are initialised in the order of their declaration, so m_user and m_now
// have to be declared ahead of them.
ShortRepairSave::ShortRepairSave(core::db::Connection &connection, QString user, QDateTime now)
    : m_connection(connection)
    , m_user(std::move(user))
    , m_now(std::move(now))
    , m_clock(m_now)
    , m_loginName(m_user)
{
}

// Line ends are first reduced to a bare \n so that an existing \r\n is not doubled. One trailing
// break is dropped and one is always added: "a\nb" and "a\r\nb\r\n" both become "a\r\nb\r\n". An
// empty description gives a single line break.
QString ShortRepairSave::note(const QString &description)
{
    QString text = description;
    text.replace(u"\r\n"_s, u"\n"_s);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n').join(u"\r\n"_s) + u"\r\n"_s;
}

// Breaks are removed without putting a space in their place, so "oil\nleak" becomes "oilleak"
// before the cut to 40 characters.
QString ShortRepairSave::shortText(const QString &description)
{
    QString text = description;
    text.remove(u'\r').remove(u'\n');
    return text.left(40);
}

workpanel::RecordKey ShortRepairSave::save(const ShortRepairEntry &entry)
{
    // Cleared first, so a save that throws before the issue does not leave the previous save's
    // document behind.
    m_issued = {};
    core::db::SaveScope scope(m_connection);
    const core::services::MaintenanceRecordNumber numbers(scope);
    // The number is drawn inside the scope, and the key built from it is what every later step
    // uses to find the record's rows.
    const workpanel::RecordKey key{entry.machine, entry.kind,
                                   quint32(numbers.next(entry.machine, entry.kind))};
    writeRecord(key, entry);
    writeWorkers(key, entry);
    writeMaterial(key, entry);
    // Has to follow the workers and the material, whose rows it sums.
    writeTotals(key);
    const std::function<void()> afterCommit = resolveReport(key, entry);
    scope.commit();
    if (afterCommit) {
        // The record is already committed here, so a failing follow-up must not look like a failed
        // save: its text is kept in m_afterCommitError and the key is still returned.
        try {
            afterCommit();
        } catch (const std::exception &error) {
            m_afterCommitError = QString::fromStdString(error.what());
        }
    }
    return key;
}

// A break is added only when the description does not end in one, so the marker always starts its
// own line. An empty description gives the marker line alone.
QString ShortRepairSave::resolutionLines(const QString &description, const QString &readableKey)
{
    QString lines = description;
    if (!lines.isEmpty() && !lines.endsWith(u'\n'))
        lines += u'\n';
    return lines + tr("--- Hlášení vyřízeno zkráceným zápisem údržby :") + readableKey;
}

// Returns an empty function when there is nothing left to do after the commit, which save() tests
// before calling it. Both outcome members are reset ahead of the early returns, so an entry
// without a report does not show an earlier result.
std::function<void()> ShortRepairSave::resolveReport(const workpanel::RecordKey &key,
                                                     const ShortRepairEntry &entry)
{
    m_resolved = false;
    m_afterCommitError.clear();
    if (entry.report == 0 || entry.completeOnly || !m_resolver)
        return {};
    const QVariant resolved =
        m_connection.scalar(u"SELECT Vyrizeno FROM Hlaseni WHERE PorHlas = ?"_s, {entry.report});
    // A report resolved meanwhile keeps its resolution; the record still links it.
    if (!resolved.isValid() || resolved.toBool())
        return {};
    std::function<void()> afterCommit =
        m_resolver(entry.report, resolutionLines(entry.description, readableKeyOf(key)));
    m_connection.exec(u"UPDATE Hlaseni SET JeOpr = ? WHERE PorHlas = ?"_s, {true, entry.report});
    // Set last, so it stays false when the resolver or the update throws.
    m_resolved = true;
    return afterCommit;
}

// Builds the INSERT from two parallel lists, columns and values. Each optional part has to append
// to both in the same order, because the statement pairs them by position alone.
void ShortRepairSave::writeRecord(const workpanel::RecordKey &key, const ShortRepairEntry &entry)
{
    QSqlQuery machine = m_connection.exec(
        u"SELECT Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, JeNastroj, "
        "Riziko, Typ1, Typ2, Typ3, Typ4 FROM Stroje WHERE EvidCislo = ?"_s,
        {entry.machine});
    if (!machine.next())
        throw std::runtime_error(
            tr("Stroj %1 již v evidenci není.").arg(entry.machine).toStdString());
    // To and Interval clash with SQL keywords, so the dialect quotes them. Their places matter: %2
    // puts Interval second and %1 puts To fourth, matching the column list below.
    QSqlQuery kind = m_connection.exec(
        u"SELECT TypUdr, %2, Te, %1, ZodOsoba, ZodProfese, RidU, SkMod, TrvaniMin, "
        "TypProstoje FROM StupneUdrzby WHERE Nazev = ?"_s.arg(
            m_connection.dialect().identifier(u"To"_s),
            m_connection.dialect().identifier(u"Interval"_s)),
        {entry.kind});
    if (!kind.next())
        throw std::runtime_error(
            tr("Druh údržby %1 již v číselníku není.").arg(entry.kind).toStdString());

    const double hours = ShortRepairChecks::hours(entry.start, entry.end);
    // Rebuilt from hour, minute and second to drop the milliseconds.
    const QTime start(entry.start.time().hour(), entry.start.time().minute(),
                      entry.start.time().second());
    const QTime end(entry.end.time().hour(), entry.end.time().minute(), entry.end.time().second());
    const QVariant day = entry.start.date().startOfDay();
    const QString readableKey = readableKeyOf(key);
    // Stays false unless the repair has downtime and downtimeType() takes the type from the first
    // repair type's row.
    bool feedsMtbf = false;
    machines::mtbf::DowntimeFromMaintenance::Record mtbf;

    QStringList columns{u"EvidCisloStroje"_s, u"DruhUdrzby"_s,  u"ProfPC"_s,   u"NazevStroje"_s,
                        u"NaklStredisko"_s,   u"BodOdstavky"_s, u"Umisteni"_s, u"Utvar"_s,
                        u"CenaProstoje"_s,    u"JeNastroj"_s,   u"RizikoS"_s,  u"Typ1S"_s,
                        u"Typ2S"_s,           u"Typ3S"_s,       u"Typ4S"_s,    u"TypUdr"_s,
                        u"Interval"_s,        u"Te"_s,          u"To"_s,       u"ZodOsoba"_s,
                        u"ZodProfese"_s,      u"RidU"_s,        u"SkMod"_s};
    QVariantList values = key.values();
    // The key fills the first three columns, these twelve machine values NazevStroje to Typ4S, and
    // the eight kind values TypUdr to SkMod. A change to either SELECT's column order has to be
    // made in the column list too.
    for (int i = 0; i < 12; ++i)
        values << machine.value(i);
    for (int i = 0; i < 8; ++i)
        values << kind.value(i);
    // Without a positive planned duration the column is left out of the INSERT altogether.
    if (kind.value(8).toDouble() > 0) {
        columns << u"TrvaniMinPlan"_s;
        values << kind.value(8);
    }
    columns << u"Stupen"_s << u"Datum"_s << u"DatumPlan"_s << u"DatumPuvPlan"_s << u"Zacatek"_s
            << u"DatKonec"_s << u"Konec"_s << u"Trvani"_s << u"TrvaniMin"_s << u"TypOpr1"_s
            << u"TypOpr2"_s << u"TypOpr3"_s << u"TypOpr4"_s << u"Poznamka"_s << u"Popis40"_s
            << u"Zapsal"_s << u"DatumZapisu"_s << u"CisPracPri"_s;
    // The planned and originally planned dates are both the day the repair started.
    values << 0 << day << day << day << start << entry.end.date().startOfDay() << end << hours
           << minutesOf(hours);
    // Has to add exactly four values, one for each of TypOpr1 to TypOpr4, or everything after them
    // shifts.
    for (const QString &type : entry.repairTypes)
        values << nullIfEmpty(type);
    values << note(entry.description) << shortText(entry.description) << m_user << m_now
           << readableKey;
    if (entry.report != 0) {
        columns << u"PorHlas"_s;
        values << entry.report;
        QSqlQuery report = m_connection.exec(
            u"SELECT Kdy, SkMod, KodModul FROM Hlaseni WHERE PorHlas = ?"_s, {entry.report});
        // A report at 08:00 and a start at 09:30 give 5400 seconds, stored as 1.5 hours; a start
        // before the report gives a negative figure. SkMod is already in the list from the kind,
        // so its value is replaced in place, while KodModul is a new column.
        if (report.next()) {
            // The reaction time: from the report to the repair's start.
            if (const QDateTime reported = report.value(0).toDateTime(); reported.isValid()) {
                columns << u"ReDoba"_s;
                values << double(reported.secsTo(entry.start)) / 3600;
            }
            // The report's module group replaces the kind's; its module is the record's.
            if (!report.value(1).toString().isEmpty())
                values[columns.indexOf(u"SkMod"_s)] = report.value(1);
            if (!report.value(2).toString().isEmpty()) {
                columns << u"KodModul"_s;
                values << report.value(2);
            }
        }
    }
    if (entry.downtime) {
        // The machine stood from the report's downtime start, else for the
        // whole repair.
        QDateTime stood = entry.start;
        if (entry.report != 0) {
            const QVariant from = m_connection.scalar(
                u"SELECT ProstojOd FROM Hlaseni WHERE PorHlas = ?"_s, {entry.report});
            if (!from.isNull() && from.toDateTime().isValid())
                stood = from.toDateTime();
        }
        // With downtime reported from 06:00 and a repair from 08:00 to 10:00, the downtime is
        // counted from 06:00 while Trvani still covers the repair alone.
        const double stoodHours = ShortRepairChecks::hours(stood, entry.end);
        const QTime stoodFrom(stood.time().hour(), stood.time().minute(), stood.time().second());
        // Only the first of the four repair types is consulted for the downtime's type.
        const QVariant type =
            downtimeType(kind.value(9).toString(), entry.repairTypes[0], feedsMtbf);
        columns << u"Prostoj"_s << u"ProstojMin"_s << u"DatZacatekP"_s << u"ZacatekP"_s
                << u"DatKonecP"_s << u"KonecP"_s << u"TypProstoje"_s;
        values << stoodHours << minutesOf(stoodHours) << stood.date().startOfDay() << stoodFrom
               << entry.end.date().startOfDay() << end << type;
        // Filled with the same figures as the record's downtime columns, but used only if
        // feedsMtbf was set just above.
        mtbf.kind = key.kind;
        mtbf.step = key.pc;
        mtbf.date = day.toDateTime();
        mtbf.startDay = stood.date().startOfDay();
        mtbf.start = stoodFrom;
        mtbf.endDay = entry.end.date().startOfDay();
        mtbf.end = end;
        mtbf.hours = stoodHours;
        mtbf.type = type.toString();
        mtbf.note = note(entry.description);
        mtbf.report = entry.report;
    }
    // Every name is quoted by the dialect, as the list contains Interval and To. The placeholders
    // are counted from the columns, so a missing value would make the statement fail.
    QStringList quoted;
    for (const QString &column : columns)
        quoted << m_connection.dialect().identifier(column);
    m_connection.exec(u"INSERT INTO Udrzby ("_s + quoted.join(u", "_s) + u") VALUES ("_s
                          + QStringList(columns.size(), u"?"_s).join(u", "_s) + u')',
                      values);
    if (feedsMtbf)
        writeMtbfDowntime(key, mtbf);
}

// The downtime's day rows in the machine's journal, which the failure
// figures read, by the entry's own rule; a failure stops the save with it.
void ShortRepairSave::writeMtbfDowntime(
    const workpanel::RecordKey &key, const machines::mtbf::DowntimeFromMaintenance::Record &record)
{
    try {
        entry::MtbfDowntime::writeRows(m_connection, key.machine, record);
    } catch (const std::exception &error) {
        throw std::runtime_error(
            tr("Chyba zápisu do MTBF! Zápis proveďte ručně", "IDS_21").toStdString() + "\n"
            + error.what());
    }
}

// The kind's own downtime type wins, and then no journal rows are written whatever TypOpr1 says.
// Otherwise the first repair type's row gives both the type and the flag; the flag can be set even
// when that row's type is empty and NULL is stored.
QVariant ShortRepairSave::downtimeType(const QString &kindType, const QString &firstRepairType,
                                       bool &feedsMtbf)
{
    feedsMtbf = false;
    if (!kindType.isEmpty())
        return kindType;
    QSqlQuery row = m_connection.exec(
        u"SELECT TypProstoje, NaplnitMTBF FROM TypOpr1 WHERE Typ1 = ?"_s, {firstRepairType});
    if (!row.next())
        return QVariant(QMetaType::fromType<QString>());
    feedsMtbf = row.value(1).toBool();
    return row.value(0).toString().isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                             : row.value(0);
}

void ShortRepairSave::writeWorkers(const workpanel::RecordKey &key, const ShortRepairEntry &entry)
{
    const double hours = ShortRepairChecks::hours(entry.start, entry.end);
    // The repair is split into days once, and every worker gets the same set of day rows.
    const std::vector<WorkerDay> days = WorkPerDay::days(
        {entry.start.date(), entry.start.time(), entry.end.date(), entry.end.time(), hours});
    const QVariant day = entry.start.date().startOfDay();
    // Read back from the record just inserted, so the worker rows carry the same cost centre as
    // the record.
    const QVariant costCentre = m_connection.scalar(
        u"SELECT NaklStredisko FROM Udrzby WHERE "_s + recordIs(), key.values());
    // A profession already on the record is left as it is, so a planned one keeps its responsible
    // flag when a worker is entered for it as well. The hours and the head count written here are
    // provisional; writeTotals() replaces both.
    const auto addProfession = [&](const QString &code, const QVariant &count,
                                   const QVariant &responsible) {
        const QVariantList profession = key.values() << code;
        if (m_connection
                .exec(u"SELECT 1 FROM UdrzbyProfs WHERE IDstroje = ? AND IDprof = ? AND "
                      "ProfPC = ? AND KodProfs = ?"_s,
                      profession)
                .next())
            return;
        m_connection.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, "
                          "Hodiny, PocPrac, ZodProfese, Datum) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          profession + QVariantList{hours, count, responsible, day});
    };
    const QVariant none(QMetaType::fromType<QString>());
    // A Saturday's or Sunday's row takes the first weekend surcharge.
    QVariant weekendSurcharge = m_connection.scalar(
        u"SELECT Pripl FROM PracPriplatky WHERE JeVikend = ? ORDER BY Pripl"_s, {true});
    // A missing surcharge is turned into a typed NULL that can be bound like the weekday rows'
    // value.
    if (!weekendSurcharge.isValid())
        weekendSurcharge = none;
    // A worker gets one row per day the repair ran, once per profession.
    const auto addWorker = [&](const QString &code, quint32 person, const QVariantList &planned) {
        const QVariantList profession = key.values() << code;
        // Guards against doubling a person who is both planned and entered under the same
        // profession. The same person under two professions gets rows under both, and those hours
        // count in each.
        if (m_connection
                .exec(u"SELECT 1 FROM UdrzbyPrac WHERE IDstroje = ? AND IDprof = ? AND "
                      "ProfPC = ? AND KodProfs = ? AND OsobniCislo = ?"_s,
                      profession + QVariantList{person})
                .next())
            return;
        QSqlQuery who = m_connection.exec(
            u"SELECT HodSazba, AktTeam, KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s,
            {person});
        // A person not found keeps three NULLs here. Without a rate such rows still add to the
        // hours in writeTotals() but cost nothing.
        QVariantList current{none, none, none};
        if (who.next())
            current = {who.value(0), who.value(1), who.value(2)};
        who.finish();
        // The rate, team and own profession are copied into each row, so it keeps the values from
        // the time of the save. Qt numbers Saturday 6 and Sunday 7, hence one comparison covers
        // both. The caller's planned list has to hold three values: ZodOsoba, TypPrace and Popis.
        for (const WorkerDay &row : days)
            m_connection.exec(
                u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
                "Datum, CasOd, CasDo, Hodiny, Minuty, HodSazba, AktTeam, KodProfsPrac, "
                "NaklStredisko, Pripl, ZodOsoba, TypPrace, Popis) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                profession
                    + QVariantList{person, row.day.startOfDay(), row.from, row.to, row.hours,
                                   row.minutes}
                    + current
                    + QVariantList{costCentre,
                                   row.day.dayOfWeek() >= Qt::Saturday ? weekendSurcharge : none}
                    + planned);
    };
    const QVariant noFlag(QMetaType::fromType<bool>());

    // The kind's planned professions and their named workers come first.
    QSqlQuery planned = m_connection.exec(
        u"SELECT KodProfs, PocPrac, ZodProfese FROM StupneUdrzbyProfs WHERE IDprof = ? "
        "ORDER BY KodProfs"_s,
        {key.kind});
    // The rows are gathered before the loop runs further statements on the same connection.
    std::vector<QVariantList> professions;
    while (planned.next())
        professions.push_back({planned.value(0), planned.value(1), planned.value(2)});
    for (const QVariantList &profession : professions) {
        const QString code = profession[0].toString();
        addProfession(code, profession[1], profession[2]);
        // A planned row with person number 0 names nobody and is skipped; its profession row has
        // been written all the same.
        QSqlQuery workers = m_connection.exec(
            u"SELECT OsobniCislo, ZodOsoba, TypPrace, Popis FROM StupneUdrzbyPrac WHERE "
            "IDprof = ? AND KodProfs = ? AND OsobniCislo <> 0 ORDER BY OsobniCislo"_s,
            {key.kind, code});
        std::vector<QVariantList> rows;
        while (workers.next())
            rows.push_back(
                {workers.value(0), workers.value(1), workers.value(2), workers.value(3)});
        for (const QVariantList &worker : rows)
            addWorker(code, worker[0].toUInt(), {worker[1], worker[2], worker[3]});
    }
    for (const ShortRepairEntry::Worker &worker : entry.workers) {
        // A line needs both a person and a profession; one that is only half filled is passed over
        // without an error.
        if (worker.person == 0 || worker.profession.isEmpty())
            continue;
        // The count of 0 is only a placeholder until the totals are written.
        addProfession(worker.profession, 0, noFlag);
        addWorker(worker.profession, worker.person, {noFlag, none, none});
    }
}

void ShortRepairSave::writeMaterial(const workpanel::RecordKey &key, const ShortRepairEntry &entry)
{
    // A repair of a report takes the record's module for lines naming none.
    QVariant module(QMetaType::fromType<QString>());
    QVariant moduleGroup(QMetaType::fromType<QString>());
    if (entry.report != 0) {
        // SkMod here is the value writeRecord() settled on: the report's group, or the kind's when
        // the report had none. The record therefore has to be inserted before this runs.
        QSqlQuery record = m_connection.exec(
            u"SELECT KodModul, SkMod FROM Udrzby WHERE "_s + recordIs(), key.values());
        if (record.next()) {
            if (!record.value(0).toString().isEmpty())
                module = record.value(0);
            if (!record.value(1).toString().isEmpty())
                moduleGroup = record.value(1);
        }
    }
    const std::array<QString, 4> newCodes =
        ShortRepairMaterial(m_connection)
            .write(key, entry.start.date(), entry.existing, entry.fresh, module, moduleGroup);
    // Runs after write(), since it issues the rows just stored; newCodes tells it which codes were
    // created in this save.
    m_issued = ShortRepairIssue(m_connection, m_clock)
                   .file(key, entry.store, m_userCode, m_loginName, newCodes);
    const qint64 document = m_issued.number;
    // Number 0 means that nothing was issued, and SklDokl is then left untouched.
    if (document > 0)
        m_connection.exec(u"UPDATE Udrzby SET SklDokl = ? WHERE "_s + recordIs(),
                          QVariantList{document} + key.values());
}

// Works from the stored rows and not from the entry, so planned and entered workers are counted
// alike and the material is costed at the prices the issue stamped on it.
void ShortRepairSave::writeTotals(const workpanel::RecordKey &key)
{
    // Each profession row sums its worker rows; the record sums the hours and
    // their cost at each row's rate, in hundredths of a currency unit.
    QSqlQuery professions = m_connection.exec(
        u"SELECT KodProfs FROM UdrzbyProfs WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
        key.values());
    QStringList codes;
    while (professions.next())
        codes << professions.value(0).toString();
    double allHours = 0;
    qint64 labourCost = 0; // in hundred-millionths (a rate in ten-thousandths × 10,000)
    for (const QString &code : codes) {
        QSqlQuery rows = m_connection.exec(
            u"SELECT Hodiny, HodSazba FROM UdrzbyPrac WHERE IDstroje = ? AND IDprof = ? AND "
            "ProfPC = ? AND KodProfs = ?"_s,
            key.values() << code);
        std::vector<double> rowHours;
        while (rows.next()) {
            const double hours = rows.value(0).toDouble();
            rowHours.push_back(hours);
            // Each row is rounded to a whole number before it is added, so the sum itself is
            // exact. 1.5 hours at a stored rate of 2,500,000 add 37,500,000,000, which is saved as
            // 3,750,000. A row with no rate or a zero one adds its hours only.
            if (rows.value(1).toDouble() > 0)
                labourCost += std::llround(hours * rows.value(1).toDouble() * 10'000);
        }
        const WorkPerDay::Totals totals = WorkPerDay::totals(rowHours);
        allHours += totals.hours;
        // Overwrites the provisional hours and count from addProfession(): the whole repair's
        // length gives way to the sum over the profession's worker rows.
        m_connection.exec(u"UPDATE UdrzbyProfs SET Hodiny = ?, PocPrac = ? WHERE IDstroje = ? "
                          "AND IDprof = ? AND ProfPC = ? AND KodProfs = ?"_s,
                          QVariantList{totals.hours, totals.workers} + key.values() << code);
    }
    // The downtime costs the machine's downtime price per hour.
    QSqlQuery stood = m_connection.exec(
        u"SELECT Prostoj, CenaProstoje FROM Udrzby WHERE "_s + recordIs(), key.values());
    qint64 downtimeCost = 0; // in hundred-millionths, as the labour
    // A record without downtime has NULL in Prostoj, which reads as 0 and gives no cost.
    if (stood.next())
        downtimeCost = std::llround(stood.value(0).toDouble() * stood.value(1).toDouble() * 10'000);
    // The cursor on the record is closed before the same row is updated.
    stood.finish();
    // The labour and downtime costs are bound as integers through tenThousandths(), the material
    // cost in Money's own form. The key's values come last, because the condition follows the four
    // assignments.
    m_connection.exec(
        u"UPDATE Udrzby SET IntNaklady = ?, SumaClovHod = ?, ProstojNaklady = ?, MatNaklady = ? "
        "WHERE "_s
            + recordIs(),
        QVariantList{tenThousandths(labourCost), allHours, tenThousandths(downtimeCost),
                     ShortRepairMaterial(m_connection).cost(key).toSqlValue()}
            + key.values());
}

} // namespace maintenance::shortrepair
