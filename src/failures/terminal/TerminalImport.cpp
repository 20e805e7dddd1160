/*
 * Turns the open rows of ImpTerminal into failure reports, repair records and downtime. run()
 * checks the repair kinds, refuses to start inside another transaction, validates the events and
 * only then builds a Run, whose scope covers the writes of importAll(). The steps share the events
 * held in memory: they set flags that later steps read, and the events are written back once near
 * the end, so the order of the steps matters. An exception leaves importAll() before its commit,
 * and destroying the Run then undoes the work.
 */
#include "failures/terminal/TerminalImport.h"

#include "core/app/Prompt.h"
#include "core/data/DatasetError.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"
#include "core/services/BusyScope.h"
#include "failures/terminal/DowntimeWindows.h"
#include "failures/terminal/FirstRow.h"
#include "failures/terminal/RepairsWithoutDowntime.h"
#include "failures/terminal/TerminalMachines.h"
#include "failures/terminal/TerminalRepair.h"

#include <QSet>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::terminal {

namespace {

const QString oldSuffix = u"X00"_s;
const QString newSuffix = u"X01"_s;

} // namespace

// The state of one import. Members are destroyed in reverse order, so the repairs, which refer to
// the scope, go before it, and the events outlive both. Keep the scope declared before the
// repairs.
struct TerminalImport::Run
{
    Run(core::db::Connection &connection, const Settings &settings)
        : machines(connection)
        , scope(connection)
        , repairs(scope, settings.writer, settings.now)
    {
    }

    TerminalEvents events;
    TerminalMachines machines;
    core::db::SaveScope scope;
    TerminalRepair repairs;
    ImportLines lines;
    qsizetype count = 0; // N: the open events at the start
    qsizetype counter = 0;
    // The last percentage told, so that tick() calls progress only when the rounded number
    // changes. The stage lambda sets it to 0 because it has just told 0 itself.
    int shown = -1;
    // Points into the events and is null until the first tick; a failure before that gives a
    // message with empty fields.
    const TerminalEvent *current = nullptr;
};

TerminalImport::TerminalImport(core::db::Connection &connection, core::data::DataModules &modules,
                               core::Prompt &prompt, core::log::VypisLog &listing)
    : m_connection(connection)
    , m_modules(modules)
    , m_prompt(prompt)
    , m_listing(listing)
{
}

// Both names are tested for blankness before either is looked up, so a blank one costs no query.
// Trimming serves that test alone: the lookup takes the name as given.
std::optional<QString> TerminalImport::kindProblem(const Settings &settings) const
{
    for (const QString &kind : {settings.withDowntime, settings.withoutDowntime})
        if (kind.trimmed().isEmpty())
            return tr("Vyplňte druh opravy!");
    for (const QString &kind : {settings.withDowntime, settings.withoutDowntime})
        if (m_connection.scalar(u"SELECT COUNT(*) FROM StupneUdrzby WHERE Nazev = ?"_s, {kind})
                .toInt()
            == 0)
            return tr("Druh opravy \"%1\" neexistuje.").arg(kind);
    return std::nullopt;
}

// An empty list lets run() go on. A correction adds a line too, so an import whose only findings
// are correctable codes still stops, and the next one starts from the stored codes.
QStringList TerminalImport::validate()
{
    struct Event
    {
        QVariant rowId;
        qint64 worker;
        QString machine;
    };
    // The rows are read into memory first, so that the lookups and updates below run with no
    // result set of this query open on the connection.
    std::vector<Event> open;
    QSqlQuery rows = m_connection.exec(
        u"SELECT %1, IDzamestnance, JineEvidCislo FROM ImpTerminal WHERE JeHotovo = ? OR "
        u"JeHotovo IS NULL ORDER BY IDtrans"_s.arg(core::schema::sqlnames::rowId),
        {false});
    while (rows.next())
        open.push_back({rows.value(0), rows.value(1).toLongLong(), rows.value(2).toString()});
    rows.finish();

    // Answers are kept whether found or not, so many events of one worker or machine cost a single
    // query.
    QHash<qint64, bool> workers;
    QHash<QString, bool> machines;
    const auto knownWorker = [&](qint64 number) {
        auto found = workers.find(number);
        if (found == workers.end())
            found = workers.insert(
                number,
                m_connection
                        .scalar(u"SELECT COUNT(*) FROM Pracovnici WHERE OsobniCislo = ?"_s,
                                {number})
                        .toInt()
                    > 0);
        return *found;
    };
    const auto knownMachine = [&](const QString &code) {
        auto found = machines.find(code);
        if (found == machines.end())
            found = machines.insert(
                code,
                m_connection
                        .scalar(u"SELECT COUNT(*) FROM Stroje WHERE "_s
                                    + core::schema::keyEquals(u"Stroje"_s, u"byJineEvidCislo"_s),
                                {code})
                        .toInt()
                    > 0);
        return *found;
    };
    QStringList lines;
    std::vector<std::pair<QVariant, QString>> corrections;
    for (Event &event : open) {
        if (!knownWorker(event.worker))
            lines.append(tr("Pracovník v QVX neexistuje. IDzamestnance = %1").arg(event.worker));
        // The suffix is changed only when the new code exists: 123X00 becomes 123X01 if Stroje
        // holds 123X01; otherwise the code stays and is checked as it is.
        if (event.machine.endsWith(oldSuffix)) {
            const QString corrected = event.machine.chopped(oldSuffix.size()) + newSuffix;
            if (knownMachine(corrected)) {
                lines.append(tr("změna JineEvidCislo z %1 na %2").arg(event.machine, corrected));
                corrections.emplace_back(event.rowId, corrected);
                // The check below must see the new code, or a corrected event could be listed as
                // an unknown machine as well.
                event.machine = corrected;
            }
        }
        if (!knownMachine(event.machine))
            lines.append(tr("Stroj v QVX neexistuje. JineEvidCislo = %1").arg(event.machine));
    }
    if (!corrections.empty()) {
        // The transaction is opened only when there is something to correct, and the table is
        // announced after the commit, when the new codes are stored.
        core::db::SaveScope scope(m_connection);
        for (const auto &[rowId, code] : corrections)
            m_connection.exec(u"UPDATE ImpTerminal SET JineEvidCislo = ? WHERE %1 = ?"_s.arg(
                                  core::schema::sqlnames::rowId),
                              {code, rowId});
        scope.commit();
        core::data::TableWrites::of(m_connection, u"ImpTerminal"_s).announce(nullptr);
    }
    return lines;
}

TerminalImport::Result TerminalImport::run(const Settings &settings)
{
    if (const std::optional<QString> problem = kindProblem(settings)) {
        m_prompt.message(*problem, core::Prompt::Icon::Warning);
        return Result::NoKind;
    }
    // The code corrections are a transaction of their own, as the run is.
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return Result::Refused;
    const QStringList problems = validate();
    if (!problems.isEmpty()) {
        for (const QString &line : problems)
            m_listing.append(line);
        m_listing.showModal();
        return Result::Invalid;
    }
    // Every way out below gives the controls and timers back.
    const std::shared_ptr<void> held = hold ? hold() : nullptr;
    // Declared outside the try block so that the handler can still read the current event and then
    // choose the moment at which the Run is destroyed.
    std::optional<Run> run;
    try {
        // Lives only as long as the try block, on success and on exception alike, so the messages
        // and the log window below come after it has ended.
        const core::services::BusyScope busyRun(busy);
        run.emplace(m_connection, settings);
        importAll(settings, *run);
    } catch (const std::exception &error) {
        // The event the run stood on, copied: the rollback below frees the
        // run's events before the message names it.
        const std::optional<TerminalEvent> current =
            run && run->current ? std::optional<TerminalEvent>(*run->current) : std::nullopt;
        run.reset(); // rolled back
        m_listing.clear();
        m_trace.clear();
        m_prompt.message(
            tr("Chyba!") + u"\n"_s + tr("JineEvidCislo : ")
                + (current ? current->machine : QString()) + u"\n"_s + tr("IDzamestnance : ")
                + (current ? QString::number(current->worker) : QString()) + u"\n"_s
                + tr("IDtrans : ") + (current ? QString::number(current->id) : QString()),
            core::Prompt::Icon::Warning);
        m_prompt.message(tr("Chyba importu! Zkuste znovu.") + u"\n"_s
                             + QString::fromUtf8(error.what()),
                         core::Prompt::Icon::Warning);
        return Result::Failed;
    }
    // Reached only when importAll() has committed, so the tables are announced with their final
    // rows.
    for (const QString &table : {u"ImpTerminal"_s, u"Hlaseni"_s, u"Udrzby"_s, u"UdrzbyProfs"_s,
                                 u"UdrzbyPrac"_s, u"StrSledPro"_s})
        core::data::TableWrites::of(m_connection, table).announce(nullptr);
    // Copied out because the Run and its lines end with this function.
    m_trace = run->lines.trace;
    for (const QString &line : std::as_const(run->lines.listing))
        m_listing.append(line);
    m_listing.showModal();
    return Result::Imported;
}

// Call it before working on an event, so that an error names that event. With 40 open events and
// three passes the total is 120: the first tick gives 0.83, told as 1, and the second 1.67, told
// as 2. A total of zero returns before the division.
void TerminalImport::tick(Run &run, const TerminalEvent &row, qsizetype of)
{
    run.current = &row;
    ++run.counter;
    if (!progress || of <= 0)
        return;
    const int percent = int(std::lround(100.0 * double(run.counter) / double(of)));
    if (percent != run.shown) {
        run.shown = percent;
        progress(percent, {});
    }
}

void TerminalImport::importAll(const Settings &settings, Run &run)
{
    // Starting a step through this lambda resets the counter. The steps after the reports call
    // beforeStep directly instead, since their ticks must go on counting from those of
    // createReports().
    const auto stage = [&](Step step, const QString &label) {
        if (beforeStep)
            beforeStep(step);
        run.counter = 0;
        run.shown = 0;
        if (progress && !label.isEmpty())
            progress(0, label);
    };
    if (progress)
        progress(0, u"1/5"_s);
    // The Run has opened its scope by now, so this read and the writes that follow belong to one
    // transaction.
    run.events.read(m_connection);
    run.count = run.events.openCount();
    run.lines.both(tr("Zahájení importu. Počet vět : %1").arg(run.count));

    stage(Step::CleanUp, u"3/5"_s);
    cleanUpRequests(run);
    // closeDiscarded() looks for events that are processed and bear the discarded mark, so it runs
    // after the step that discards requests.
    stage(Step::Discarded, u"4/5"_s);
    closeDiscarded(run);
    stage(Step::Reports, u"5/5"_s);
    createReports(run);

    // From the reports on, the progress runs over three passes.
    const qsizetype passes = 3 * run.count;
    if (beforeStep)
        beforeStep(Step::Windows);
    DowntimeWindows windows(m_connection, run.events, run.machines, run.repairs, run.lines,
                            settings.withDowntime);
    windows.step = [&](const TerminalEvent &row) { tick(run, row, passes); };
    windows.run();
    if (beforeStep)
        beforeStep(Step::WithoutDowntime);
    RepairsWithoutDowntime without(run.events, run.repairs, run.lines, settings.withoutDowntime);
    without.step = [&](const TerminalEvent &row) { tick(run, row, passes); };
    without.run();

    if (beforeStep)
        beforeStep(Step::Marking);
    // The marking depends on flags set by the steps above. The events are written before the
    // commit so that they and the repairs are stored or undone together, and rollUpCosts() must
    // run before it too, because it writes out the rows the repairs still hold in memory.
    markFinished(run);
    run.events.write(m_connection);
    run.repairs.rollUpCosts(m_modules);
    if (beforeStep)
        beforeStep(Step::Commit);
    run.scope.commit();
    run.lines.both(tr("Konec importu."));
}

// A request is judged by its direct neighbours in its machine's list. With ZVP, PNU, KVP the
// middle event is discarded; with ZVP, PNU, KO it is kept, because the pair does not match.
void TerminalImport::cleanUpRequests(Run &run)
{
    for (const QString &machine : run.events.machines()) {
        const std::vector<TerminalEvent *> &all = run.events.of(machine);
        // The first and last events lack a neighbour and are never candidates. The bound is
        // written as i + 1 because the size is unsigned: size - 1 would wrap to a huge number for
        // an empty list.
        for (std::size_t i = 1; i + 1 < all.size(); ++i) {
            TerminalEvent &request = *all[i];
            if (!request.is("PNU") || request.processed || request.done)
                continue;
            tick(run, request, run.count);
            const TerminalEvent &before = *all[i - 1];
            const TerminalEvent &after = *all[i + 1];
            if (before.is("ZVP") && after.is("KVP")) {
                run.lines.listing.append(
                    tr("Označena opravnou procedurou jako hotová věta PNU (ZVP-PNU-KVP) : %1")
                        .arg(request.id));
                request.discard();
            }
            if (before.is("ZO") && after.is("KO")) {
                run.lines.listing.append(
                    tr("Označena opravnou procedurou jako hotová věta PNU (ZO-PNU-KO) : %1")
                        .arg(request.id));
                request.discard();
            }
        }
    }
}

void TerminalImport::closeDiscarded(Run &run)
{
    for (TerminalEvent *event : run.events.open()) {
        tick(run, *event, run.count);
        // The processed flag alone is not enough, since a processed event without the mark may
        // still wait for its repair.
        if (event->processed && event->workerType == TerminalEvent::discardedMark()) {
            event->done = true;
            event->changed = true;
        }
    }
}

void TerminalImport::createReports(Run &run)
{
    // The ticks here are the first third of the total: with 40 open events the progress ends at 33
    // percent and the downtime windows go on from there.
    const qsizetype passes = 3 * run.count;
    for (TerminalEvent *event : run.events.open()) {
        tick(run, *event, passes);
        // A request that already carries a report number is passed over, so one left open by an
        // earlier import gets no second report.
        if (!event->is("PNU") || event->report != 0)
            continue;
        const std::optional<TerminalMachines::Machine> machine = run.machines.find(event->machine);
        // Validation has already looked this code up, so the throw covers a machine that has gone
        // since then; it undoes the whole run.
        if (!machine)
            throw core::data::DatasetError(
                tr("Stroj v QVX neexistuje. JineEvidCislo = %1").arg(event->machine));
        // A report of this request already written (the event's mark lost)
        // is taken, not written twice.
        qint64 number = firstValue(m_connection,
                                   u"SELECT MIN(PorHlas) FROM Hlaseni WHERE IDalarmu = ? AND "
                                   u"JineEvidCislo = ?"_s,
                                   {event->id, event->machine})
                            .toLongLong();
        // MIN over no rows is NULL, which reads as 0, so 0 means that no report was found.
        if (number == 0) {
            // The report's number comes from its insert trigger, after RETURNING.
            const QVariant identity = firstValue(
                m_connection,
                u"INSERT INTO Hlaseni (EvidCislo, BodOdstavky, NaklStredisko, Umisteni, IDalarmu, "
                u"JineEvidCislo, Kdy, Kdo, TypHlas, Vyrizeno, Odsunuto, ZkratkaHlas, Popis, "
                u"ProstojOd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING %1"_s.arg(
                    core::schema::sqlnames::rowId),
                {machine->number, machine->stopPoint, machine->costCentre, machine->place,
                 event->id, event->machine, event->at, QString::number(event->worker),
                 event->interruption.trimmed().isEmpty() ? u"3333"_s : event->interruption, false,
                 false, tr("Požadavek z terminálu.ID%1").arg(event->id), QString(), event->at});
            number = firstValue(m_connection,
                                u"SELECT PorHlas FROM Hlaseni WHERE %1 = ?"_s.arg(
                                    core::schema::sqlnames::rowId),
                                {identity})
                         .toLongLong();
            run.lines.both(tr("Nové hlášení č.%1").arg(number));
        }
        // Set for a found report as well as for a new one, which restores a lost mark. The
        // repaired flag is left alone, as markFinished() decides by it.
        event->processed = true;
        event->report = number;
        event->changed = true;
    }
}

// An event other than a request is done once it is processed. A request needs its repair too: with
// a report but no repair it stays open for the next import, where createReports() skips it because
// its report number is set.
void TerminalImport::markFinished(Run &run)
{
    for (TerminalEvent *event : run.events.open()) {
        if (!event->processed)
            continue;
        if (!event->is("PNU") || event->repaired) {
            event->done = true;
            event->changed = true;
        }
    }
}

} // namespace failures::terminal
