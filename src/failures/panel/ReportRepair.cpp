/*
 * Turns a failure report into a maintenance record and answers questions about the repairs a
 * report already has or has planned. The main path is create, which reads report and kind, then in
 * one transaction locks the numbering, inserts the record, its professions, the worker's row and
 * the material, and recalculates costs. Later steps read rows written by earlier ones, so their
 * order matters. removeFromPlan is a separate transaction that clears a planned repair; create
 * does not call it.
 */
#include "failures/panel/ReportRepair.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using maintenance::workpanel::RecordKey;

namespace failures::panel {

namespace {

// Both conditions take the same three key values in the same order; the detail tables merely name
// the columns differently. That is why one RecordKey::values() list serves either of them.
const QString recordWhere = u"EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s;
const QString detailWhere = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
// The profession of a worker row when neither the worker nor the kind has one.
const QString noProfession = u"XXX"_s;

// Gives a typed null string for a null or empty value, so that optional columns store NULL rather
// than an empty text. Other values pass through unchanged.
QVariant nullIfEmpty(const QVariant &value)
{
    return value.isNull() || value.toString().isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                        : value;
}

} // namespace

ReportRepair::ReportRepair(core::data::DataModules &modules, bool installationA)
    : m_modules(modules)
    , m_connection(modules.context().connection)
    , m_installationA(installationA)
{
}

QString ReportRepair::unknownKindText()
{
    return tr("Druh údržby nenalezen");
}

// The kind set for the logged user in UisParam, trimmed. It is empty when the user has no row or
// no kind there, so the caller has to expect an empty name.
QString ReportRepair::personalKind() const
{
    return m_connection
        .scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s,
                {m_modules.get<core::modules::TDM>().loggedUserCode()})
        .toString()
        .trimmed();
}

// The join keeps a plan row only while its machine is still the report's machine. A JeVynech of
// NULL counts as not skipped, which a plain comparison with false would miss. The result is
// ordered by date, with ID settling equal dates.
std::vector<PlannedRepair> ReportRepair::plannedRepairs(qint64 report) const
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT p.ID, p.DruhUdrzby, p.PC, p.DatumP, p.EvidCisloStroje, p.Nazev FROM Plan p "
        "JOIN Hlaseni h ON h.EvidCislo = p.EvidCisloStroje WHERE h.PorHlas = ? AND p.PorHlas = ? "
        "AND p.TypUdr = ? AND (p.JeVynech IS NULL OR p.JeVynech = ?) ORDER BY p.Datum, p.ID"_s,
        {report, report, u"Oprava"_s, false});
    std::vector<PlannedRepair> found;
    while (rows.next())
        found.push_back({rows.value(0).toLongLong(), rows.value(1).toString(),
                         rows.value(2).toUInt(), rows.value(3).toDateTime(),
                         rows.value(4).toString(), rows.value(5).toString()});
    return found;
}

// Finds records by JeNP, the flag insertRecord sets, so a repair made by create is found here
// while the flag stays set. With several, the earliest by date, start and number wins.
std::optional<RecordKey> ReportRepair::unfinishedRepair(qint64 report) const
{
    // The order of the report form's list of records: by date.
    QSqlQuery first = m_connection.exec(
        u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC FROM Udrzby WHERE PorHlas = ? AND JeNP = ? "
        "ORDER BY Datum, Zacatek, ProfPC"_s,
        {report, true});
    if (!first.next())
        return std::nullopt;
    return RecordKey{first.value(0).toString(), first.value(1).toString(), first.value(2).toUInt()};
}

bool ReportRepair::hasRecords(qint64 report) const
{
    return m_connection.exec(u"SELECT 1 FROM Udrzby WHERE PorHlas = ?"_s, {report}).next();
}

// The number is unique within machine and kind. MAX over no rows is NULL and reads as 0, so the
// first unplanned repair gets 1. A planned number is kept while it lies above those used: plan 9
// with highest 4 gives 9, but plan 3 with highest 4 gives 5. Call it under the numbering lock,
// otherwise two stations can read the same maximum.
quint32 ReportRepair::number(const QString &machine, const QString &kind,
                             const std::optional<PlannedRepair> &plan) const
{
    const quint32 highest =
        m_connection
            .scalar(
                u"SELECT MAX(ProfPC) FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ?"_s,
                {machine, kind})
            .toUInt();
    if (!plan)
        return highest + 1;
    return highest > plan->pc ? highest + 1 : plan->pc;
}

// Announces a step before its work begins; without a hook it does nothing. An exception from the
// hook inside create leaves before the commit, like an error in the step itself.
void ReportRepair::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

// The single now is passed to every step, so the record, its professions and the worker's row
// agree on day and time even when the clock passes midnight during the save.
RecordKey ReportRepair::create(qint64 report, const QString &kind,
                               const std::optional<PlannedRepair> &plan, const Worker &worker,
                               const QDateTime &now)
{
    // Read before the transaction opens: an unknown report or kind throws here, with no lock taken
    // and nothing written.
    const QVariantList source = readReport(report);
    const QVariantList kindRow = readKind(kind);
    const QString machine = source.at(0).toString();

    // Held until the transaction ends: a second workstation numbering this
    // machine waits, then finds the repair this one made.
    core::db::SaveScope scope(m_connection);
    enter(LockNumber);
    core::services::MaintenanceRecordNumber(scope).lock(machine);
    // The name as StupneUdrzby stores it goes into the key, not the caller's spelling, which may
    // differ where the database compares without regard to case.
    const QString kindName = kindRow.at(0).toString();
    const RecordKey key{machine, kindName, number(machine, kindName, plan)};
    enter(Record);
    insertRecord(key, report, source, kindRow, now);
    enter(Professions);
    // Needs the record to exist, because addProfession reads its duration, and has to come before
    // the worker's row, which may fall back on one of these professions.
    addKindProfessions(key, now.date());
    enter(WorkerRow);
    openWorkerRow(key, worker, now, source.at(2).toString());
    enter(Material);
    copyReportMaterial(key, report);
    enter(Costs);
    // Runs after the worker and material rows are in, so that they are there for the cost
    // calculation, and before the commit, so that record and costs are stored together.
    recompute(key);
    enter(Commit);
    scope.commit();
    return key;
}

// Returns the columns by position, and insertRecord and create use those positions: 0 is the
// machine, 2 the cost centre, 12 the order, 16 the description. A new column belongs at the end,
// with the loop bound raised to match.
QVariantList ReportRepair::readReport(qint64 report) const
{
    QSqlQuery source = m_connection.exec(
        // A report without the machine's name takes the machine's own.
        u"SELECT h.EvidCislo, COALESCE(NULLIF(h.Nazev, ''), s.Nazev), h.NaklStredisko, "
        "h.BodOdstavky, h.Umisteni, h.Utvar, h.JeNastroj, h.Riziko, h.Typ1, h.Typ2, h.Typ3, "
        "h.Typ4, h.Objednavka, h.ZodOsobaStroj, h.SkMod, h.RozbTyp1, h.Popis FROM Hlaseni h "
        "LEFT JOIN Stroje s ON s.EvidCislo = h.EvidCislo WHERE h.PorHlas = ?"_s,
        {report});
    if (!source.next())
        throw core::data::DatasetError(tr("Hlášení č. %1 nenalezeno!").arg(report));
    QVariantList r;
    for (int i = 0; i < 17; ++i)
        r << source.value(i);
    return r;
}

// Also read by position: 0 is the name, 1 the type, 2 to 4 are Interval, Te and To, 5 to 7
// ZodOsoba, ZodProfese and RidU. Interval and To go through the dialect because they can clash
// with SQL keywords.
QVariantList ReportRepair::readKind(const QString &kind) const
{
    const core::db::Dialect &sql = m_connection.dialect();
    QSqlQuery kindRow = m_connection.exec(
        u"SELECT Nazev, TypUdr, %1, Te, %2, ZodOsoba, ZodProfese, RidU FROM StupneUdrzby "
        "WHERE Nazev = ?"_s.arg(sql.identifier(u"Interval"_s), sql.identifier(u"To"_s)),
        {kind});
    if (!kindRow.next())
        throw core::data::DatasetError(unknownKindText());
    QVariantList k;
    for (int i = 0; i < 8; ++i)
        k << kindRow.value(i);
    return k;
}

// Columns and values are two parallel lists, matched by position alone. Each optional column must
// therefore be appended together with its value, and a change in the middle of one list needs the
// same change in the other.
void ReportRepair::insertRecord(const RecordKey &key, qint64 report, const QVariantList &r,
                                const QVariantList &k, const QDateTime &now)
{
    const core::db::Dialect &sql = m_connection.dialect();
    const QDate day = now.date();
    // Cuts the start to the whole minute: 10:42:37 is stored as 10:42:00. DatumZapisu below keeps
    // the seconds. openWorkerRow cuts its time the same way, so both starts are equal.
    const QTime time(now.time().hour(), now.time().minute());
    auto &dm = m_modules.get<core::modules::TDM>();
    const QString costCentre = r.at(2).toString();
    QStringList columns{u"EvidCisloStroje"_s,
                        u"DruhUdrzby"_s,
                        u"ProfPC"_s,
                        u"Datum"_s,
                        u"Zacatek"_s,
                        u"TypUdr"_s,
                        u"Interval"_s,
                        u"Te"_s,
                        u"To"_s,
                        u"Stupen"_s,
                        u"ZodOsoba"_s,
                        u"ZodProfese"_s,
                        u"RidU"_s,
                        u"NazevStroje"_s,
                        u"NaklStredisko"_s,
                        u"BodOdstavky"_s,
                        u"Umisteni"_s,
                        u"Utvar"_s,
                        u"JeNastroj"_s,
                        u"PorHlas"_s,
                        u"RizikoS"_s,
                        u"Typ1S"_s,
                        u"Typ2S"_s,
                        u"Typ3S"_s,
                        u"Typ4S"_s,
                        u"Zapsal"_s,
                        u"CisZak"_s,
                        u"CisPracPri"_s,
                        u"SkMod"_s,
                        u"DatumZapisu"_s,
                        u"JeNP"_s};
    // The key supplies the first three values, which is why the three key columns must head the
    // list. CisZak falls back to the cost centre when the report has no order, and CisPracPri
    // joins the key, for example "M1/Oprava/4".
    QVariantList values = key.values();
    values << day.startOfDay() << time << k.at(1) << k.at(2) << k.at(3) << k.at(4) << 0 << k.at(5)
           << k.at(6) << k.at(7) << r.at(1) << r.at(2) << r.at(3) << r.at(4) << r.at(5) << r.at(6)
           << report << r.at(7) << r.at(8) << r.at(9) << r.at(10) << r.at(11) << dm.loggedUserName()
           << (r.at(12).toString().isEmpty() ? QVariant(costCentre) : r.at(12))
           << QString(key.machine + u'/' + key.kind + u'/' + QString::number(key.pc)) << r.at(14)
           << QDateTime(day, QTime(now.time().hour(), now.time().minute(), now.time().second()))
           << true;
    // Zero or NULL means no responsible person; the column is then left out of the INSERT and
    // takes its database default.
    if (r.at(13).toUInt() != 0) {
        columns << u"ZodOsobaStroj"_s;
        values << r.at(13);
    }
    // These columns are filled for one kind of installation. Within it, TypOpr4 and TypOpr1 are
    // set for the type "Oprava" alone, and TypOpr1 is left out when the machine has no group.
    if (m_installationA) {
        columns << u"TypOpr5"_s;
        values << u"OPR"_s;
        if (k.at(1).toString() == u"Oprava"_s) {
            columns << u"TypOpr4"_s;
            values << nullIfEmpty(r.at(15));
            const QString group =
                m_connection
                    .scalar(u"SELECT SkupUdaju FROM Stroje WHERE EvidCislo = ?"_s, {key.machine})
                    .toString();
            if (!group.isEmpty()) {
                columns << u"TypOpr1"_s;
                values << group;
            }
        }
    }
    if (m_connection.scalar(u"SELECT KopieDoPozn FROM Param"_s).toBool()) {
        columns << u"Poznamka"_s;
        values << r.at(16);
    }
    QStringList quoted;
    for (const QString &column : columns)
        quoted << sql.identifier(column);
    // The placeholders are counted from the column list, so the optional columns above need no
    // change here.
    m_connection.exec(u"INSERT INTO Udrzby ("_s + quoted.join(u", "_s) + u") VALUES ("_s
                          + QStringList(columns.size(), u"?"_s).join(u", "_s) + u')',
                      values);
}

// Copies the kind's professions with their worker counts to the new record.
void ReportRepair::addKindProfessions(const RecordKey &key, const QDate &day)
{
    QSqlQuery professions = m_connection.exec(
        u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
        {key.kind});
    // The rows are collected first, so that the SELECT is read to its end before other statements
    // run on the same connection.
    std::vector<std::pair<QString, QVariant>> kindProfessions;
    while (professions.next())
        kindProfessions.emplace_back(professions.value(0).toString(), professions.value(1));
    for (const auto &[code, workers] : kindProfessions)
        if (!hasProfession(key, code))
            addProfession(key, code, workers, day);
}

// The worker's row, open from now.
void ReportRepair::openWorkerRow(const RecordKey &key, const Worker &worker, const QDateTime &now,
                                 const QString &costCentre)
{
    const QDate day = now.date();
    const QTime time(now.time().hour(), now.time().minute());
    // Must run before the INSERT below: it also makes sure the record has a profession row for the
    // code that the worker's row will carry.
    const QString profession = professionFor(key, worker.profession, now);
    // No end time is passed because the work has just begun; the hours and minutes stored are
    // those stretchHours gives for an open stretch.
    const maintenance::workpanel::StretchHours hours =
        maintenance::workpanel::stretchHours(time, std::nullopt);
    // The rate is copied into the row as it stands now. A worker without a row in Pracovnici gets
    // a null rate.
    const QVariant rate = m_connection.scalar(
        u"SELECT HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker.number});
    m_connection.exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, "
                      "Datum, CasOd, Hodiny, Minuty, HodSazba, NaklStredisko) VALUES (?, ?, ?, ?, "
                      "?, ?, ?, ?, ?, ?, ?)"_s,
                      key.values()
                          + QVariantList{worker.number, profession, day.startOfDay(), time,
                                         hours.hours, hours.minutes, rate,
                                         nullIfEmpty(costCentre)});
}

// Sums lines of the same material and module into one: quantities 2 and 3 become a single line of
// 5. Of several notes, the lowest in sort order is kept.
void ReportRepair::copyReportMaterial(const RecordKey &key, qint64 report)
{
    QSqlQuery material = m_connection.exec(
        u"SELECT KodMat, KodModul, SUM(Mnozstvi), MIN(Pozn) FROM HlaseniMat WHERE PorHlas = ? "
        "GROUP BY KodMat, KodModul ORDER BY KodMat, KodModul"_s,
        {report});
    std::vector<QVariantList> lines;
    while (material.next())
        lines.push_back(
            {material.value(0), material.value(1), material.value(2), material.value(3)});
    for (const QVariantList &line : lines)
        m_connection.exec(u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, KodModul, "
                          "Mnozstvi, Pozn) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                          key.values()
                              + QVariantList{line.at(0), nullIfEmpty(line.at(1)), line.at(2),
                                             nullIfEmpty(line.at(3))});
}

bool ReportRepair::hasProfession(const RecordKey &record, const QString &code) const
{
    return m_connection
        .exec(u"SELECT 1 FROM UdrzbyProfs WHERE "_s + detailWhere + u" AND KodProfs = ?"_s,
              record.values() << code)
        .next();
}

// Does not look for an existing row, so callers ask hasProfession first or know that the record
// has none. The hours come from the record's own Trvani, which is why the record must be inserted
// beforehand.
void ReportRepair::addProfession(const RecordKey &record, const QString &code,
                                 const QVariant &workers, const QDate &day)
{
    const QVariant duration =
        m_connection.scalar(u"SELECT Trvani FROM Udrzby WHERE "_s + recordWhere, record.values());
    m_connection.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, "
                      "PocPrac, Datum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                      record.values() + QVariantList{code, duration, workers, day.startOfDay()});
}

// Picks the worker's own profession, else the lowest code on the record, else the placeholder
// code. On every path the record ends up with a row for the returned code; a row added here counts
// one worker.
QString ReportRepair::professionFor(const RecordKey &record, const QString &workerProfession,
                                    const QDateTime &now)
{
    if (!workerProfession.isEmpty()) {
        if (!hasProfession(record, workerProfession))
            addProfession(record, workerProfession, 1, now.date());
        return workerProfession;
    }
    const QString first =
        m_connection
            .scalar(u"SELECT MIN(KodProfs) FROM UdrzbyProfs WHERE "_s + detailWhere,
                    record.values())
            .toString();
    if (!first.isEmpty())
        return first;
    addProfession(record, noProfession, 1, now.date());
    return noProfession;
}

// The record was inserted by direct SQL, so the shared dataset has to be opened or refreshed
// before it can find the row. It is placed on the record before the recalculation, and stays
// there; if the record is not found, no recalculation runs.
void ReportRepair::recompute(const RecordKey &repair)
{
    core::data::TableDataset &records = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!records.isActive())
        records.open();
    else
        records.refresh();
    if (records.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, repair.values()))
        core::modules::MaintenanceCosts(m_modules).PrepocetNakladuUdrzby();
}

// The right to the kind is checked before the transaction starts, so a refusal deletes nothing.
void ReportRepair::removeFromPlan(const PlannedRepair &plan)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    if (!dm.kindRights.KontrolaDrUdrRights(plan.kind))
        throw core::data::DatasetError(tr("Nemáte přiděleno právo na tento druh údržby!"));
    core::db::SaveScope scope(m_connection);
    // The machine's repairs-tab row of the kind waits for the planned number.
    QSqlQuery assignment = m_connection.exec(
        u"SELECT Zamek FROM StrojeProf WHERE EvidCislostroje = ? AND IDstupneU = ? AND PoslPC = ?"_s,
        {plan.machine, plan.kind, qint64(plan.pc) - 1});
    if (assignment.next()) {
        // Ends the SELECT before the DELETE touches the same table on the same connection.
        assignment.finish();
        m_connection.exec(u"DELETE FROM StrojeProf WHERE EvidCislostroje = ? AND IDstupneU = ? "
                          "AND PoslPC = ?"_s,
                          {plan.machine, plan.kind, qint64(plan.pc) - 1});
    }
    // The detail rows go first, since they hang on the plan by machine, kind and number; the plan
    // row itself is then removed by its ID.
    for (const QString &detail : {u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s})
        m_connection.exec(u"DELETE FROM "_s + detail + u" WHERE "_s + detailWhere,
                          {plan.machine, plan.kind, plan.pc});
    m_connection.exec(u"DELETE FROM Plan WHERE ID = ?"_s, {plan.id});
    scope.commit();
}

} // namespace failures::panel
