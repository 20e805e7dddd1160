/*
 * Runs the planning for all machines, a filtered list or a single one, and reports the end as an
 * Outcome. run() chooses the path: runAll() does its work in one save scope, while runFiltered()
 * calls runOne() per machine, each call with a scope of its own. Both workers run inside
 * guarded(), which turns exceptions into results. The fftStroje cursor must stand on the machine
 * before the engine is called, and the non-fixed trades, workers and material are cleared before
 * planning and filled in after it. Log lines are gathered once the scope has committed.
 */
#include "maintenance/planning/PlanningRun.h"

#include "core/data/Abort.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/data/WalkPace.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDMplan.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/planning/MachinePlanRun.h"
#include "maintenance/planning/PlanMarker.h"
#include "maintenance/planning/PlanPasses.h"
#include "maintenance/planning/ShutdownPlan.h"

#include <QElapsedTimer>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

const QString separator = u"==================================="_s;

} // namespace

// Hands the passes' progress on as signals, a row at most every 100 ms.
class PlanningRun::Pacer final : public PlanProgress
{
public:
    explicit Pacer(PlanningRun &run)
        : m_run(run)
    {
    }
    void status(const QString &text) override { Q_EMIT m_run.statusChanged(text); }
    void counting(const QString &caption) override { Q_EMIT m_run.countingChanged(caption); }
    void machine(const QString &number, const QString &name) override
    {
        Q_EMIT m_run.machineChanged(number, name);
    }
    // The last row passes whatever the pace, so a finished walk ends on 100 percent. Rounding goes
    // to the nearest whole number, 2 of 3 giving 67, and a total of 0 gives 0 instead of a
    // division by zero.
    void row(qint64 i, qint64 total) override
    {
        if (!m_pace.due() && i != total)
            return;
        const int percent = total > 0 ? int(std::nearbyint(double(i) / double(total) * 100.0)) : 0;
        Q_EMIT m_run.progressChanged(i, total, percent);
    }
    bool cancelled() const override { return m_run.isCancelled(); }
    // run() calls this first, so a new run doesn't inherit the pace of the one before.
    void restart() { m_pace = core::data::WalkPace(); }

private:
    PlanningRun &m_run;
    core::data::WalkPace m_pace;
};

// The values here hold when the Param table has no row.
struct PlanningRun::Params
{
    int horizon = 365;
    bool lapsing = false;
    bool specialTolerance = false;
};

PlanningRun::PlanningRun(core::data::DataModules &modules, QObject *parent)
    : QObject(parent)
    , m_modules(modules)
    , m_pacer(std::make_unique<Pacer>(*this))
{
}

PlanningRun::~PlanningRun() = default;

QString PlanningRun::failureText()
{
    return QCoreApplication::translate("TfrmDialogPlan", "Chyba plánování! Zkuste znovu.",
                                       "IDS_37");
}

QString PlanningRun::cancelledText()
{
    return QCoreApplication::translate("TfrmDialogPlan", "Plánování přerušeno", "IDS_4");
}

QString PlanningRun::doneText()
{
    return QCoreApplication::translate("TfrmDialogPlan", "Výpočet plánu úspěšně dokončen!",
                                       "IDS_34");
}

QString PlanningRun::notFoundText()
{
    return QCoreApplication::translate("TfrmDialogPlan", "Stroj nenalezen!", "IDS_75");
}

QString PlanningRun::mailSubject()
{
    return u"Výpis chyb plánování"_s;
}

// The statistics hang on the information lines: without any, the counts are left out even if
// machines lack maintenance. With 3 of 40 machines the last line reads 7.50 %, and 0 machines give
// 0.00 % without dividing. Only Mode::All looks its captions up in the translations; the other
// modes use the Czech text as written.
QStringList PlanningRun::Outcome::listing(Mode mode) const
{
    QStringList lines = messages;
    if (!information.isEmpty()) {
        lines << QString() << separator << information;
        if (withoutMaintenance > 0) {
            const double percent = machines > 0 ? 100.0 * withoutMaintenance / machines : 0.0;
            const bool all = mode == Mode::All;
            lines << QString() << separator
                  << (all ? QCoreApplication::translate("TfrmDialogPlan",
                                                        "Celkem plánovaných strojů", "IDS_50")
                          : u"Celkem plánovaných strojů"_s)
                    + u" : "_s + QString::number(machines)
                  << (all ? QCoreApplication::translate("TfrmDialogPlan",
                                                        "Celkem strojů bez údržby", "IDS_51")
                          : u"Celkem strojů bez údržby"_s)
                    + u" : "_s + QString::number(withoutMaintenance)
                  << (all ? QCoreApplication::translate("TfrmDialogPlan",
                                                        "Procento strojů bez údržby", "IDS_52")
                          : u"Procento strojů bez údržby"_s)
                    + u" : "_s + QString::number(percent, 'f', 2) + u" %"_s;
        }
    }
    return lines;
}

// Mails only after automatic runs with a recipient and a mail function. A failed run sends the
// failure text as both subject and body and leaves its messages out; any other result sends the
// messages, one per line, and nothing when there are none.
void PlanningRun::mailErrors(
    const Outcome &outcome, const QString &recipients,
    const std::function<bool(const QString &, const QString &, const QString &)> &mail)
{
    if (!outcome.automatic || recipients.trimmed().isEmpty() || !mail)
        return;
    if (outcome.result == Result::Failed)
        mail(recipients, failureText(), failureText());
    else if (!outcome.messages.isEmpty())
        mail(recipients, mailSubject(), outcome.messages.join(u"\r\n"_s));
}

PlanningRun::Params PlanningRun::params()
{
    Params p;
    const auto rows = m_modules.context().connection.select(
        u"SELECT PlanovatDnu, JePropad, PlanSpecTolerance FROM Param"_s);
    if (rows->next()) {
        p.horizon = rows->value(0).toInt();
        p.lapsing = rows->value(1).toBool();
        p.specialTolerance = rows->value(2).toBool();
    }
    return p;
}

// Called only from work running under guarded(), which catches Cancelled. The throw leaves the
// save scope before its commit(), so a place for this call must lie ahead of the commit.
void PlanningRun::checkCancel() const
{
    if (m_cancelled)
        throw Cancelled{};
}

void PlanningRun::collectLog(Outcome &outcome, qsizetype from) const
{
    const core::log::VypisLog *listing = m_modules.context().listing;
    if (!listing)
        return;
    const QStringList &lines = listing->lines();
    for (qsizetype i = from; i < lines.size(); ++i)
        if (!outcome.information.contains(lines[i]))
            outcome.messages << lines[i];
}

// Rereads the cursors that are open and leaves closed ones closed. guarded() calls it after a
// broken-off run, when rows read during the work may no longer match the tables.
void PlanningRun::refreshCursors()
{
    auto &plan = m_modules.get<core::modules::TDMplan>();
    for (core::data::TableDataset *cursor :
         {&plan.fftStroje, &plan.fftPlan, &plan.RVplan, &plan.fftPlanDetail, &plan.fftZarazky,
          &plan.fftStrojeProf})
        if (cursor->isActive())
            cursor->refresh();
}

PlanningRun::Outcome PlanningRun::run(const Request &request)
{
    m_pacer->restart();
    QElapsedTimer clock;
    clock.start();
    Outcome outcome;
    switch (request.mode) {
    case Mode::All: outcome = runAll(request); break;
    case Mode::Filtered: outcome = runFiltered(request); break;
    case Mode::One:
        // Mode::One plans the first machine of the request and ignores the rest; an empty list
        // counts as not found.
        if (request.machines.isEmpty())
            outcome.result = Result::NotFound;
        else
            outcome = runOne(request, request.machines.constFirst(), false);
        break;
    }
    // Set after the switch, because each path returns a whole new Outcome that would overwrite it.
    outcome.automatic = request.automatic;
    outcome.elapsedMs = clock.elapsed();
    if (outcome.result == Result::Cancelled)
        Q_EMIT statusChanged(cancelledText());
    else if (outcome.result == Result::Done)
        Q_EMIT statusChanged(doneText());
    return outcome;
}

PlanningRun::Outcome PlanningRun::refused()
{
    Outcome outcome;
    outcome.result = Result::Refused;
    outcome.error = PlanMarker::heldText();
    return outcome;
}

// Runs the work and turns what it throws into a result. By the time a handler runs, the work's
// locals, its save scope among them, are already destroyed, so the cursors are refreshed after the
// scope has ended and not inside it.
PlanningRun::Outcome PlanningRun::guarded(const std::function<void(Outcome &)> &work)
{
    Outcome outcome;
    try {
        work(outcome);
    } catch (const Cancelled &) {
        refreshCursors();
        // Starting afresh drops the counts and messages gathered so far, which describe work that
        // was not committed.
        outcome = {};
        outcome.result = Result::Cancelled;
    } catch (const core::data::Abort &) {
        // A rule refused and told its prompt why; the text is the prompt's.
        refreshCursors();
        outcome = {};
        outcome.result = Result::Failed;
    } catch (const std::exception &error) {
        refreshCursors();
        outcome = {};
        outcome.result = Result::Failed;
        outcome.error = QString::fromUtf8(error.what());
        // For a database error the text meant for the user replaces the one from what().
        if (const auto *db = dynamic_cast<const core::db::DbError *>(&error))
            outcome.error = db->userText();
    }
    return outcome;
}

PlanningRun::Outcome PlanningRun::runAll(const Request &request)
{
    core::db::Connection &connection = m_modules.context().connection;
    const core::data::DataContext &context = m_modules.context();
    const qsizetype logFrom = context.listing ? context.listing->lines().size() : 0;
    PlanMarker marker(connection, request.markOwnerConnected);
    // The refusal test stands first, so the marker is not claimed when a run is refused on that
    // ground.
    if (core::db::SaveScope::runningRefusal(connection)
        || !marker.claim(request.user, context.now()))
        return refused();
    // Made straight after the claim, so the marker is released on every way out from here,
    // cancelled and failed runs included.
    const auto release = qScopeGuard([&marker] { marker.release(); });
    const Params p = params();
    PlanPasses passes(connection, {context.now().date(), p.horizon, request.logDuplicates},
                      m_pacer.get());
    auto &plan = m_modules.get<core::modules::TDMplan>();
    return guarded([&](Outcome &outcome) {
        // Everything down to commit() belongs to this one scope: a cancel or error at the last
        // machine also leaves the earlier ones uncommitted.
        core::db::SaveScope scope(connection);
        if (request.consistencyCheck) {
            m_pacer->status(QCoreApplication::translate(
                "TfrmDialogPlan", "Kontrola konzistence před přepočtem plánu", "IDS_58"));
            passes.KontrolaKonzistencePlanu();
        }
        m_pacer->counting(QCoreApplication::translate("TfrmDialogPlan", "Věta", "IDS_26"));
        m_pacer->status(QCoreApplication::translate(
            "TfrmDialogPlan", "Vymazávají se nefix. Profese, Pracovníci, Materiál", "IDS_27"));
        passes.SmazNefixObsazeni();

        struct Machine
        {
            QString number, name;
            bool outOfService;
        };
        // The list is read in full and the result set closed at the end of the block, before
        // planning starts to write.
        std::vector<Machine> machines;
        {
            const auto rows = connection.select(
                u"SELECT EvidCislo, Nazev, JeMimoProvoz FROM Stroje ORDER BY EvidCislo"_s);
            while (rows->next())
                machines.push_back({rows->value(0).toString(), rows->value(1).toString(),
                                    rows->value(2).toBool()});
        }
        // Counts the machines out of service too, although the loop below passes over them.
        outcome.machines = int(machines.size());
        m_pacer->status(
            QCoreApplication::translate("TfrmDialogPlan", "Probíhá plánování ...", "IDS_28"));
        m_pacer->counting(QCoreApplication::translate("TfrmDialogPlan", "Stroj", "IDS_29"));
        MachinePlanRun engine(m_modules);
        engine.setWorkerRollUpFollows(); // NaplnProfPracMat below
        // The engine counts machines without maintenance across the whole loop; PocetBezUdrzby()
        // reads that count afterwards, so one engine must serve all machines.
        engine.steps().resetCount();
        core::data::TableDataset &cursor = plan.fftStroje;
        if (cursor.isActive())
            cursor.refresh();
        else
            cursor.open();
        core::data::WalkPace shown;
        qint64 i = 0;
        for (const Machine &m : machines) {
            ++i;
            checkCancel();
            if (shown.due())
                m_pacer->machine(m.number, m.name);
            // Reported before the skips below, so that i reaches the total even when the last
            // machine is out of service.
            m_pacer->row(i, qint64(machines.size()));
            if (m.outOfService)
                continue;
            // The engine calls below take no machine number and work from the cursor's position; a
            // machine that can't be located must be skipped, or they would run on another row.
            if (!cursor.locate(u"EvidCislo"_s, {m.number}))
                continue;
            const MachinePlanCheck::Verdict verdict = engine.steps().KontrStrojNew();
            if (!verdict.information.isEmpty())
                outcome.information << verdict.information;
            // When there is a listing, collectLog() takes the messages from it, so the verdict's
            // own text is added only without one.
            if (!context.listing && !verdict.message.isEmpty())
                outcome.messages << verdict.message;
            if (verdict.ok)
                engine.PlanujStrojNew();
        }
        // The last direct cancel check of this path; the passes that follow hold the pacer,
        // through which cancelled() can be asked.
        checkCancel();
        outcome.withoutMaintenance = engine.steps().PocetBezUdrzby();
        m_pacer->machine({}, {});
        m_pacer->counting(QCoreApplication::translate("TfrmDialogPlan", "Věta", "IDS_26"));
        m_pacer->status(QCoreApplication::translate(
            "TfrmDialogPlan", "Naplňují se Profese, Pracovníci, Materiál", "IDS_32"));
        passes.NaplnProfPracMat();
        m_pacer->status(u"FixDat"_s);
        // Kept aside and added after collectLog(), so these lines come last in the messages.
        const QStringList fixLines = passes.FixDat();
        m_pacer->status(QCoreApplication::translate(
            "TfrmDialogPlan", "Probíhá výpočet plánu odstávek ...", "IDS_33"));
        ShutdownPlan::PlanujOdstavky(connection, m_pacer.get());
        if (p.lapsing) {
            m_pacer->status(u"Probíhá výpočet propadlých strojů ..."_s);
            passes.VypocetPropadlychStroju();
        }
        if (p.specialTolerance) {
            m_pacer->status(u"Spec.tolerance pro zápisy"_s);
            passes.SpecToleranceZapisu();
        }
        // Stamped within the scope, so the plan date changes only together with the plan it
        // belongs to.
        connection.exec(u"UPDATE Param SET DatumPlan = ?"_s, {context.now()});
        core::data::TableWrites::of(connection, u"Param"_s).announce(nullptr);
        scope.commit();
        collectLog(outcome, logFrom);
        outcome.messages << fixLines;
    });
}

// Plans the machines one by one and adds up their outcomes. As each runOne() commits for itself,
// machines finished before a cancel or failure keep their new plan.
PlanningRun::Outcome PlanningRun::runFiltered(const Request &request)
{
    Outcome total;
    core::db::Connection &connection = m_modules.context().connection;
    int withoutMaintenance = 0;
    for (const QString &machine : request.machines) {
        if (m_cancelled) {
            total.result = Result::Cancelled;
            break;
        }
        const QVariant outOfService =
            connection.scalar(u"SELECT JeMimoProvoz FROM Stroje WHERE EvidCislo = ?"_s, {machine});
        if (outOfService.toBool())
            continue;
        Outcome one = runOne(request, machine, true);
        ++total.machines;
        total.messages << one.messages;
        total.information << one.information;
        withoutMaintenance += one.withoutMaintenance;
        // These three results end the loop and become the total's. A machine not found or failing
        // its check doesn't stop the others and leaves the total's result as it was, though its
        // messages are still added.
        if (one.result == Result::Failed || one.result == Result::Refused
            || one.result == Result::Cancelled) {
            total.result = one.result;
            total.error = one.error;
            break;
        }
    }
    total.machines = int(request.machines.size());
    total.withoutMaintenance = withoutMaintenance;
    return total;
}

// Plans a single machine in its own scope. The filtered flag marks a call from runFiltered() and
// matters only for machines without maintenance, which are then not planned.
PlanningRun::Outcome PlanningRun::runOne(const Request &request, const QString &machine,
                                         bool filtered)
{
    core::db::Connection &connection = m_modules.context().connection;
    const core::data::DataContext &context = m_modules.context();
    const qsizetype logFrom = context.listing ? context.listing->lines().size() : 0;
    PlanMarker marker(connection, request.markOwnerConnected);
    // Only asks whether the marker is held elsewhere; unlike runAll(), this path doesn't claim it.
    if (marker.heldElsewhere())
        return refused();
    auto &plan = m_modules.get<core::modules::TDMplan>();
    core::data::TableDataset &cursor = plan.fftStroje;
    return guarded([&](Outcome &outcome) {
        if (cursor.isActive())
            cursor.refresh();
        else
            cursor.open();
        // A hit counts only if the number read back is exactly the one asked for: a row "a1" found
        // for "A1" is reported as not found.
        if (!cursor.locate(u"EvidCislo"_s, {machine})
            || cursor[u"EvidCislo"_s].asString() != machine) {
            outcome.result = Result::NotFound;
            outcome.error = notFoundText();
            return;
        }
        const Params p = params();
        PlanPasses passes(connection, {context.now().date(), p.horizon, request.logDuplicates},
                          m_pacer.get());
        core::db::SaveScope scope(connection);
        MachinePlanRun engine(m_modules);
        engine.setWorkerRollUpFollows(); // NaplnProfPracMat below
        m_pacer->machine(machine, cursor[u"Nazev"_s].asString());
        const MachinePlanCheck::Verdict verdict = engine.steps().KontrStrojNew();
        outcome.machines = 1;
        if (!verdict.information.isEmpty())
            outcome.information << verdict.information;
        if (!context.listing && !verdict.message.isEmpty())
            outcome.messages << verdict.message;
        outcome.withoutMaintenance = verdict.withoutMaintenance ? 1 : 0;
        // A machine that passes the check but has no maintenance ends here as Done when filtered,
        // yet goes on to be planned when run alone. A failed check ends here in both cases, as
        // CheckFailed.
        if (!verdict.ok || (filtered && verdict.withoutMaintenance)) {
            // The verdict (JeOK) stays; the machine is not planned.
            scope.commit();
            collectLog(outcome, logFrom);
            outcome.result = verdict.ok ? Result::Done : Result::CheckFailed;
            return;
        }
        if (request.consistencyCheck) {
            m_pacer->status(QCoreApplication::translate(
                "TfrmDialogPlan", "Kontrola konzistence před přepočtem plánu", "IDS_58"));
            passes.KontrolaKonzistencePlanu();
        }
        m_pacer->counting(QCoreApplication::translate("TfrmDialogPlan", "Věta", "IDS_26"));
        m_pacer->status(QCoreApplication::translate(
            "TfrmDialogPlan", "Vymazávají se nefix. Profese, Pracovníci, Materiál", "IDS_27"));
        // Limited to this machine, as are the fill and FixDat passes below; the others'
        // assignments are not part of this run.
        passes.SmazNefixObsazeni(machine);
        checkCancel();
        m_pacer->status(
            QCoreApplication::translate("TfrmDialogPlan", "Probíhá plánování ...", "IDS_28"));
        m_pacer->counting(QCoreApplication::translate("TfrmDialogPlan", "Stroj", "IDS_29"));
        // Row 1 of 1 is the last row, so it is shown at once, as 100 percent.
        m_pacer->row(1, 1);
        engine.PlanujStrojNew();
        checkCancel();
        m_pacer->counting(QCoreApplication::translate("TfrmDialogPlan", "Věta", "IDS_26"));
        m_pacer->status(QCoreApplication::translate(
            "TfrmDialogPlan", "Naplňují se Profese, Pracovníci, Materiál", "IDS_32"));
        passes.NaplnProfPracMat(machine);
        checkCancel();
        m_pacer->status(u"FixDat"_s);
        const QStringList fixLines = passes.FixDat(machine);
        // The shutdown plan is computed without a machine number, so a single run does it only on
        // request.
        if (request.shutdownsForOne) {
            m_pacer->status(QCoreApplication::translate(
                "TfrmDialogPlan", "Probíhá výpočet plánu odstávek ...", "IDS_33"));
            ShutdownPlan::PlanujOdstavky(connection, m_pacer.get());
        }
        if (p.lapsing)
            passes.VypocetPropadlychStroju();
        if (p.specialTolerance)
            passes.SpecToleranceZapisu(machine);
        // The values bind in the order of the question marks: the time for DatumPlan first, then
        // the machine for the key condition.
        connection.exec(u"UPDATE Stroje SET DatumPlan = ? WHERE "_s
                            + core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s),
                        {context.now(), machine});
        core::data::TableWrites::of(connection, u"Stroje"_s).announce(nullptr);
        scope.commit();
        collectLog(outcome, logFrom);
        outcome.messages << fixLines;
    });
}

} // namespace maintenance::planning
