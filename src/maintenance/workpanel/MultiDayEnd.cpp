/*
 * Ends a multi-day maintenance record in two phases. run() first checks the record, asks the user
 * and collects what the end needs in a Run; write() then carries out the steps in one transaction,
 * in the order of the Step values. The steps share TDM::fftUdrzbyAll, which has to stand on the
 * record, and it is located anew whenever the tables were reopened or refreshed. A Variant swaps
 * texts and checks and adds work inside the transaction or after it. Before the commit an
 * exception gives Outcome::Stopped; after it, errors of the issue's follow-up are only shown.
 */
#include "maintenance/workpanel/MultiDayEnd.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/MachineStopFlags.h"
#include "maintenance/entry/save/SeriesUpdate.h"
#include "maintenance/workpanel/EndChecks.h"
#include "maintenance/workpanel/PanelIssue.h"

#include <QSqlQuery>

#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

namespace {

const QString lineBreak = u"\r\n"_s;
// Udrzby and its row tables name the same key differently: EvidCisloStroje and DruhUdrzby here are
// IDstroje and IDprof there. All three strings keep one order of the parts, because
// record.values() fills them by position.
const QString recordKeyFields = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
const QString recordWhere = u"EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s;
const QString rowsWhere = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
// The work type of a stretch somebody else's end closed.
const QString closedByOther = u"AUP"_s;

} // namespace

// What run() settles before the transaction and the steps then share. The single now dates the
// closed rows, the record's end and the report's resolution, so the three agree to the second.
struct MultiDayEnd::Run
{
    RecordKey key;
    quint32 worker = 0;
    QDateTime now;
    std::vector<WorkRows::OpenRow> open;
    std::unique_ptr<PanelIssue> issue;
    // The record's PorHlas; 0 or less means no report, and both report steps then do nothing.
    qint64 report = 0;
};

MultiDayEnd::MultiDayEnd(core::AppContext &context, bool installationA, Variant variant)
    : m_context(context)
    , m_installationA(installationA)
    , m_variant(std::move(variant))
{
}

// Leaves finished and the three callbacks empty, so run() uses the installation's own checks and
// builds the closing message itself.
MultiDayEnd::Variant MultiDayEnd::multiDay()
{
    Variant texts;
    texts.notFound = tr("Údržba nenalezena!");
    texts.notWorker = tr("Na údržbě nejste přihlášen jako pracovník!") + lineBreak
        + tr("Opravdu chcete ukončit tuto údržbu?");
    texts.endQuestion = tr("Opravdu chcete ukončit tuto údržbu?");
    texts.othersLine = tr("Na údržbě jsou přihlášeni další pracovníci:");
    return texts;
}

// Rounds by way of text: 08:00 to 09:20 is 4800 s, or 1.3333 hours, and gives 1.33.
double MultiDayEnd::duration(const QDateTime &start, const QDateTime &end)
{
    return QString::number(start.secsTo(end) / 3600.0, 'f', 2).toDouble();
}

// Each call stands inside write()'s try, so an exception from the hook takes the same way out as a
// failing step.
void MultiDayEnd::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

// False when the record is not found. Later reads of PorHlas and Poznamka take whatever row the
// cursor stands on, so they rely on this call.
bool MultiDayEnd::locate(const RecordKey &record)
{
    core::data::TableDataset &records = m_context.modules->get<core::modules::TDM>().fftUdrzbyAll;
    if (!records.isActive())
        records.open();
    return records.locate(recordKeyFields, record.values());
}

MultiDayEnd::Outcome MultiDayEnd::run(const RecordKey &record, quint32 worker)
{
    if (record.machine.isEmpty())
        return Outcome::Stopped;
    core::db::Connection &db = m_context.connection;
    core::Prompt &prompt = m_context.prompt;
    core::data::DataModules &modules = *m_context.modules;
    WorkRows rows(db, m_context.clock);

    // Any row of the worker on the record counts here, a closed one too; the question comes only
    // when there is none.
    if (m_installationA
        && !db.exec(u"SELECT 1 FROM UdrzbyPrac WHERE "_s + rowsWhere + u" AND OsobniCislo = ?"_s,
                    record.values() << worker)
                .next()
        && !prompt.confirm(m_variant.notWorker))
        return Outcome::Stopped;
    if (!locate(record)) {
        prompt.warning(m_variant.notFound);
        return Outcome::Stopped;
    }
    // A variant's checks replace the installation's entirely, the note question included. An empty
    // result means go on; any other is returned as the run's outcome.
    if (m_variant.checks) {
        if (const std::optional<Outcome> stop = m_variant.checks(record))
            return *stop;
    } else if (m_installationA) {
        // Works on the record located above. The task check depends on the PovUkony parameter, the
        // required fields are checked regardless.
        EndChecks checks(modules, prompt, m_context.clock);
        if (db.scalar(u"SELECT PovUkony FROM Param"_s).toBool() && !checks.tasks(record))
            return Outcome::TasksMissing;
        if (!checks.requiredFields())
            return Outcome::FieldsMissing;
    } else if (prompt.confirm(tr("Přidat poznámku?"))) {
        return Outcome::NoteWanted;
    }

    Run run;
    run.key = record;
    run.worker = worker;
    // The names shown in the question and the rows closed later come from this one list, so the
    // user agrees to exactly the rows that will be closed.
    run.open = rows.openRowsOn(record);
    std::optional<WorkRows::OpenRow> mine;
    QStringList others;
    for (const WorkRows::OpenRow &row : run.open) {
        if (row.worker == worker) {
            if (!mine)
                mine = row;
            continue;
        }
        // A worker not found in Pracovnici is shown by number, so nobody on the record is left out
        // of the question.
        QSqlQuery name = db.exec(u"SELECT Jmeno, Prijmeni FROM Pracovnici WHERE OsobniCislo = ?"_s,
                                 {row.worker});
        others << (name.next() ? name.value(0).toString() + u' ' + name.value(1).toString()
                               : QString::number(row.worker));
    }
    if (!others.isEmpty()) {
        // Yes ends the record for everybody. No closes just the caller's stretch, or nothing at
        // all if the caller has none open, and the record itself stays unfinished.
        if (!prompt.confirm(m_variant.endQuestion + lineBreak + m_variant.othersLine
                            + others.join(u';') + lineBreak
                            + tr("Pokud odpovíte NE, bude ukončena pouze příp. vaše započatá "
                                 "práce."))) {
            if (!mine)
                return Outcome::Stopped;
            if (core::db::SaveScope::refusesRunning(db, prompt))
                return Outcome::Stopped;
            // The scope lives inside the guarded call: if close() throws, the commit is skipped,
            // the error is shown and the result is false.
            const bool closed = core::data::runShowingErrors(&prompt, [&] {
                core::db::SaveScope scope(db);
                rows.close(*mine, rows.now(), WorkRows::Closing::End);
                scope.commit();
            });
            return closed ? Outcome::OwnRowClosed : Outcome::Stopped;
        }
    } else if (mine && !prompt.confirm(m_variant.endQuestion)) {
        return Outcome::Stopped;
    }
    // "Transakce je již jednou spuštěna! Zkuste znovu."
    if (core::db::SaveScope::refusesRunning(db, prompt))
        return Outcome::Stopped;

    Outcome outcome = Outcome::Stopped;
    {
        // Lifting the read-only mode opens the tables again: the record is found anew.
        const core::data::ReadOnlyLift lift(m_context.readOnly);
        if (!locate(record)) {
            prompt.warning(m_variant.notFound);
            return Outcome::Stopped;
        }
        // Taken once, after the questions above, and used by all steps.
        run.now = rows.now();
        // Has to follow the second locate(), since lifting the read-only mode moved the cursor off
        // the record.
        run.report = modules.get<core::modules::TDM>().fftUdrzbyAll[u"PorHlas"_s].asInt();
        run.issue = std::make_unique<PanelIssue>(modules, prompt);
        const bool hasMaterial =
            db.exec(u"SELECT 1 FROM UdrzbyMat WHERE "_s + rowsWhere, record.values()).next();
        // Only a record with material needs preparing, but the issue object is made in any case
        // because write() calls post() on it without asking.
        if (hasMaterial) {
            // The issue numbers the record's rows through the shared material cursor.
            core::data::TableDataset &material = modules.get<core::modules::TDM2>().fftUdrzbyMat;
            if (!material.isActive())
                material.open();
            // Nothing is written yet, so a refusal here only has to leave the block, which ends
            // the lift as well.
            if (!run.issue->prepare())
                return Outcome::Stopped;
        }
        outcome = write(run);
    }
    // Setting read-only again reopened the tables.
    core::data::runShowingErrors(&prompt, [&] { locate(record); });
    if (outcome != Outcome::Finished)
        return outcome;
    // The end is committed by now, so a failure here is shown but no longer changes the outcome.
    core::data::runShowingErrors(&prompt, [&] { run.issue->afterCommit(); });
    if (m_variant.afterCommit)
        m_variant.afterCommit(record);
    // A variant's own closing text takes the place of the message with the report's number.
    if (!m_variant.finished.isEmpty()) {
        prompt.message(m_variant.finished, core::Prompt::Icon::Information);
        return Outcome::Finished;
    }
    prompt.message(run.report > 0 ? tr("Údržba ukončena a hlášení č.") + QString::number(run.report)
                           + tr(" vyřízeno.")
                                  : tr("Údržba ukončena."),
                   core::Prompt::Icon::Information);
    return Outcome::Finished;
}

MultiDayEnd::Outcome MultiDayEnd::write(Run &run)
{
    core::db::Connection &db = m_context.connection;
    core::Prompt &prompt = m_context.prompt;
    core::data::DataModules &modules = *m_context.modules;
    auto &dm = modules.get<core::modules::TDM>();
    try {
        core::db::SaveScope scope(
            db,
            core::data::rereadCursors(
                {&dm.fftUdrzbyAll, &modules.get<core::modules::TDM2>().fftUdrzbyMat}));
        enter(Rows);
        closeRows(run);
        // Posted before the record is completed, because completeRecord() stores the issue's
        // number in it.
        enter(Issue);
        const qint64 number = run.issue->post();
        enter(Record);
        completeRecord(run, number);
        // Runs inside the transaction with the record already completed; an exception from the
        // variant undoes the whole end.
        if (m_variant.completing)
            m_variant.completing(run.key);
        enter(ReportMaterial);
        reportMaterial(run);
        enter(Report);
        resolveReport(run);
        enter(Costs);
        // The steps above wrote by SQL, past the cursor. The cost calculation is given no key,
        // only the modules, so the cursor has to be refreshed and put back on the record first.
        dm.fftUdrzbyAll.refresh();
        if (locate(run.key))
            core::modules::MaintenanceCosts(modules).PrepocetNakladuUdrzby();
        enter(Commit);
        scope.commit();
    } catch (const entry::SaveAbandoned &abandoned) {
        // A save can be abandoned without a text, and then the run stops with no message.
        if (!abandoned.text().isEmpty())
            prompt.warning(abandoned.text());
        return Outcome::Stopped;
    } catch (const core::data::Abort &) {
        // A rule refused and said why.
        return Outcome::Stopped;
    } catch (const std::exception &) {
        // The data layer's errors with their own texts, anything else as it says.
        const std::exception_ptr failure = std::current_exception();
        // The failure is thrown again inside runShowingErrors(); whatever that lets through is
        // caught here and shown with its own text, so no std::exception leaves write().
        try {
            core::data::runShowingErrors(&prompt, [failure] { std::rethrow_exception(failure); });
        } catch (const std::exception &other) {
            prompt.error(QString::fromUtf8(other.what()));
        }
        return Outcome::Stopped;
    }
    return Outcome::Finished;
}

// Rows of other workers get "AUP" as their work type, the caller's an empty one. When worker is 0,
// the rows of all numbered workers count as somebody else's.
void MultiDayEnd::closeRows(Run &run)
{
    WorkRows rows(m_context.connection, m_context.clock);
    for (const WorkRows::OpenRow &row : run.open)
        rows.close(row, run.now, WorkRows::Closing::End,
                   row.worker == run.worker ? QString() : closedByOther);
}

void MultiDayEnd::completeRecord(Run &run, qint64 issueNumber)
{
    core::db::Connection &db = m_context.connection;
    // The first work on the record, whoever's it was.
    std::optional<QDateTime> earliest;
    QSqlQuery starts =
        db.exec(u"SELECT Datum, CasOd FROM UdrzbyPrac WHERE "_s + rowsWhere, run.key.values());
    while (starts.next()) {
        // A row without a valid date says nothing about the start and is skipped.
        const QDate day = starts.value(0).toDateTime().date();
        if (!day.isValid())
            continue;
        // A missing time counts as midnight: with one row on 3 May without a time and another at
        // 07:30 that day, the record starts on 3 May at 00:00.
        const QTime time = starts.value(1).isNull() ? QTime(0, 0) : starts.value(1).toTime();
        const QDateTime start(day, time);
        if (!earliest || start < *earliest)
            earliest = start;
    }
    QSqlQuery header = db.exec(u"SELECT Datum, Zacatek, SklDokl FROM Udrzby WHERE "_s + recordWhere,
                               run.key.values());
    // The record can have been deleted since it was located. The exception reaches write(), which
    // shows the text and drops the rows and the issue done so far.
    if (!header.next())
        throw core::data::DatasetError(m_variant.notFound);
    // The record's own start is kept only when no work row has a date. Otherwise the earliest row
    // replaces it, even if that is later than the start entered.
    QDateTime start(header.value(0).toDateTime().date(),
                    header.value(1).isNull() ? QTime(0, 0) : header.value(1).toTime());
    if (earliest)
        start = *earliest;
    // A document already on the record wins: 120 stays 120 when the new issue is 131, while null
    // or 0 becomes 131. With no issue number the old value is written back.
    QVariant document = header.value(2);
    if (document.toLongLong() < 1 && issueNumber > 0)
        document = issueNumber;
    // Trvani is the time elapsed, not the work added up: Monday 08:00 to Wednesday 10:30 gives
    // 50.5 hours, nights included. TypOpr6 gets "AUP" whoever ends the record.
    db.exec(u"UPDATE Udrzby SET Datum = ?, Zacatek = ?, DatKonec = ?, Konec = ?, Trvani = ?, "
            "JeNP = ?, TypOpr6 = ?, SklDokl = ? WHERE "_s
                + recordWhere,
            QVariantList{start.date().startOfDay(), start.time(), run.now.date().startOfDay(),
                         run.now.time(), duration(start, run.now), false, closedByOther, document}
                + run.key.values());
}

void MultiDayEnd::reportMaterial(const Run &run)
{
    core::db::Connection &db = m_context.connection;
    // Only a report that already has material lines is brought up to date; one without any gets
    // none from here.
    if (run.report <= 0
        || !db.exec(u"SELECT 1 FROM HlaseniMat WHERE PorHlas = ?"_s, {run.report}).next())
        return;
    // The left join keeps material that is not in MatCis; its JinyKodMat is then null.
    QSqlQuery lines =
        db.exec(u"SELECT m.KodMat, m.Mnozstvi, c.JinyKodMat FROM UdrzbyMat m LEFT JOIN MatCis c ON "
                "c.KodMat = m.KodMat WHERE m.IDstroje = ? AND m.IDprof = ? AND m.ProfPC = ?"_s,
                run.key.values());
    std::vector<QVariantList> used;
    while (lines.next())
        used.push_back({lines.value(0), lines.value(1), lines.value(2)});
    // If the report lists A and B and the record used 2 of B and 1 of C, then B gets 2, C is added
    // with 1 and A stays as it was.
    for (const QVariantList &line : used) {
        if (db.exec(u"SELECT 1 FROM HlaseniMat WHERE PorHlas = ? AND KodMat = ?"_s,
                    {run.report, line.at(0)})
                .next())
            db.exec(u"UPDATE HlaseniMat SET RealMnozstvi = ? WHERE PorHlas = ? AND KodMat = ?"_s,
                    {line.at(1), run.report, line.at(0)});
        else
            db.exec(u"INSERT INTO HlaseniMat (PorHlas, KodMat, JinyKodMat, RealMnozstvi) VALUES "
                    "(?, ?, ?, ?)"_s,
                    {run.report, line.at(0), line.at(2), line.at(1)});
    }
}

void MultiDayEnd::resolveReport(Run &run)
{
    if (run.report <= 0)
        return;
    core::db::Connection &db = m_context.connection;
    QSqlQuery report = db.exec(
        u"SELECT Vyrizeno, Kdy, JeStop, JeVystraha, Popis, EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s,
        {run.report});
    // A report that is gone or already resolved is left alone, so the first resolution keeps its
    // time, its user and its journal. The end itself still succeeds.
    if (!report.next() || report.value(0).toBool())
        return;
    const QDateTime created = report.value(1).toDateTime();
    const bool stop = report.value(2).toBool();
    const bool warning = report.value(3).toBool();
    QString text = report.value(4).toString();
    const QString machine = report.value(5).toString();
    report.finish();

    auto &dm = m_context.modules->get<core::modules::TDM>();
    // The machine's flags count this report as still unresolved.
    if (m_variant.refreshesMachine)
        core::modules::tdmdiag::MachineStopFlags(m_context.modules->get<core::modules::TDMdiag>())
            .RefreshStavuStroje(machine, stop, warning, false, false);
    const QString fullName =
        db.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    // The closing line is added behind the existing Popis, so the report's earlier journal is
    // kept.
    text += u'\n' + u"------------------- "_s + core::data::formatDateTime(m_context.clock.now())
        + u", "_s + dm.loggedUserName() + u'(' + fullName + u") -------------------"_s + u'\n'
        + tr("Hlášení vyřízeno ukončením vícedenní údržby");
    // Comes from the cursor, which run() left standing on this record.
    if (m_installationA)
        text += u'\n' + dm.fftUdrzbyAll[u"Poznamka"_s].asString();
    const QDateTime resolved = run.now;
    // Created at 06:00 and ended at 18:30 the same day gives 12.5, unrounded, unlike duration(). A
    // report without a valid creation time gets 0.
    const double hours = created.isValid() ? created.secsTo(resolved) / 3600.0 : 0.0;
    // Has to stay behind RefreshStavuStroje(), which relies on the report still being open. The
    // end counts as the first reaction too, so both times and both durations are equal.
    db.exec(u"UPDATE Hlaseni SET Vyrizeno = ?, Odsunuto = ?, KdyVyr = ?, KdoVyr = ?, "
            "Dat1Reakce = ?, ReDoba = ?, DobaStart = ?, Popis = ? WHERE PorHlas = ?"_s,
            {true, false, resolved, dm.loggedUserName(), resolved, hours, hours, text, run.report});
}

} // namespace maintenance::workpanel
