/*
 * Writes worker rows in bulk, either by spreading a stored pattern of times over the workers of
 * the current profession or by rebuilding the signed-in user's own rows from the record. Both
 * paths first post pending edits of the worker and profession datasets, then write inside a
 * SaveScope that counts only once commit is reached. They work on the shared TDM and TDM2 cursors,
 * so the current record and profession decide what is filled, and both leave the worker cursor
 * moved. New and overwritten rows take rate, cost centre, department and profession through one
 * helper.
 */
#include "maintenance/entry/detail/WorkerPatterns.h"

#include "maintenance/entry/checks/StartDateCheck.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/detail/EntryEdit.h"
#include "maintenance/entry/workers/PersonHourSums.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;
using core::data::TableDataset;

// What a new worker row takes from the record and its profession.
void fromRecord(Dataset &worker, const Dataset &record, const Dataset &profession)
{
    // The rate is read from the worker row itself, so the person has to be set before this runs.
    // Both callers do that: the pattern fill sets OsobniCislo on an appended row and keeps it on
    // an existing one.
    worker[u"HodSazba"_s].setValue(worker[u"HodSazbaLookUp"_s].asMoney());
    worker[u"NaklStredisko"_s] = record[u"NaklStredisko"_s].value();
    worker[u"Utvar"_s] = record[u"Utvar"_s].value();
    worker[u"KodProfs"_s] = profession[u"KodProfs"_s].value();
}

} // namespace

WorkerPatterns::WorkerPatterns(core::data::DataModules &modules, core::Prompt &prompt,
                               EntryWorkers &workers)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_workers(workers)
{
}

bool WorkerPatterns::fillFromPattern()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    TableDataset &pattern = dm2.nxUdrzbyPracVzor;
    TableDataset &existing = dm2.tblUdrzbyPracFind;
    if (!professions.isActive() || professions.isEmpty())
        return false;
    // Pending edits go to the database first, because the duplicate search below reads through a
    // separate dataset.
    for (TableDataset *rows : {&workers, &professions})
        if (rows->isEditing())
            rows->post();
    // Closes both helper datasets on every way out, including the early returns.
    const auto closeBoth = qScopeGuard([&] {
        pattern.close();
        existing.close();
    });
    pattern.isActive() ? pattern.refresh() : pattern.open();
    existing.isActive() ? existing.refresh() : existing.open();
    struct Time
    {
        QVariant day, from, to, kind, shift, surcharge, locked;
    };
    // The pattern is copied into memory once, since its rows are walked again for each worker.
    std::vector<Time> times;
    for (pattern.first(); !pattern.eof(); pattern.next())
        times.push_back({pattern[u"Datum"_s].value(), pattern[u"CasOd"_s].value(),
                         pattern[u"CasDo"_s].value(), pattern[u"TypPrace"_s].value(),
                         pattern[u"Smena"_s].value(), pattern[u"Pripl"_s].value(),
                         pattern[u"JeFix"_s].value()});
    if (times.empty() || workers.isEmpty())
        return false;
    const Dataset &record = dm.fftUdrzbyAll;
    const auto write = [&](const Time &time) {
        workers[u"Datum"_s] = time.day;
        workers[u"CasOd"_s] = time.from;
        workers[u"CasDo"_s] = time.to;
        workers[u"TypPrace"_s] = time.kind;
        // A pattern row without a shift leaves the shift the worker row already has.
        if (time.shift.toInt() > 0)
            workers[u"Smena"_s] = time.shift;
        workers[u"Pripl"_s] = time.surcharge;
        workers[u"JeFix"_s] = time.locked;
        fromRecord(workers, record, professions);
        workers.post();
    };
    // Refreshes before each search so that rows written earlier in this same fill are found too. A
    // person with two rows in the list therefore doesn't get the same day and start twice.
    const auto held = [&](const QVariant &person, const Time &time) {
        existing.refresh();
        return existing.locate(u"OsobniCislo;Datum;CasOd"_s, {person, time.day, time.from});
    };
    // The rows before the fill; rows it adds would only meet their duplicates.
    QList<core::data::Bookmark> rows;
    for (workers.first(); !workers.eof(); workers.next())
        rows.append(workers.bookmark());
    {
        core::db::SaveScope scope(m_modules.context().connection,
                                  core::data::rereadCursors({&workers}));
        for (const core::data::Bookmark &row : std::as_const(rows)) {
            // A locked row is passed over as a starting point, and so is one whose bookmark can no
            // longer be reached.
            if (!workers.gotoBookmark(row) || workers[u"JeFix"_s].asBool())
                continue;
            const QVariant person = workers[u"OsobniCislo"_s].value();
            // Read before the loop, because the first pattern row may overwrite these very fields.
            const bool unfinished = workers[u"Datum"_s].isNull() || workers[u"CasOd"_s].isNull()
                || workers[u"CasDo"_s].isNull();
            for (size_t i = 0; i < times.size(); ++i) {
                const Time &time = times[i];
                if (held(person, time))
                    continue;
                // The first pattern row never adds a row, it only fills the existing one. With a
                // pattern of Monday and Tuesday, a row without an end time becomes Monday and
                // Tuesday is appended; a complete Wednesday row stays as it is and just Tuesday is
                // appended.
                if (i == 0) {
                    if (!unfinished && workers[u"Datum"_s].value() != time.day)
                        continue;
                    workers.gotoBookmark(row);
                    workers.edit();
                } else {
                    workers.append();
                    workers[u"OsobniCislo"_s] = person;
                }
                write(time);
            }
        }
        scope.commit();
    }
    // Reached also when every pattern row was already held, so true means the fill ran, not that
    // rows changed.
    m_prompt.message(tr("OK"));
    return true;
}

bool WorkerPatterns::fillMe(const EntryState &state, const QString &startCaption)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    Dataset &record = dm.fftUdrzbyAll;
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    const core::data::Field &start = record[u"Datum"_s];
    if (!checks::KontrolaDatumu(start, m_prompt, startCaption))
        return false;
    // 0 stands for no signed-in person, whether the user dataset is closed, empty or holds no
    // number.
    const quint32 person = dm.fftUISall.isActive() && !dm.fftUISall.isEmpty()
        ? dm.fftUISall[u"OsCis"_s].value().toUInt()
        : 0;
    const auto list = ownCursor(m_modules, u"Pracovnici"_s, u"byOsobniCislo"_s);
    const bool known = person != 0 && list->findKey({person});
    // Bulk entry silences the warning but changes nothing else. A number that isn't in the worker
    // list still gets past the next check, has the totals recomputed and ends with false.
    if (!known && !state.isBulk())
        m_prompt.warning(tr("Nejste zadaný jako pracovník!"));
    if (person == 0)
        return false;
    for (TableDataset *rows : {&workers, &professions})
        if (rows->isEditing())
            rows->post();
    {
        core::db::SaveScope scope(m_modules.context().connection,
                                  core::data::rereadCursors({&workers, &professions}));
        if (known) {
            const QVariant profession = (*list)[u"KodProfs"_s].value();
            bool responsible = false;
            // Finding the profession also makes it current, and the worker loop below walks the
            // workers under it. A profession just appended has no rows to clear, so the loop is
            // skipped.
            if (!professions.locate(u"KodProfs"_s, {profession})) {
                professions.append();
                professions[u"KodProfs"_s] = profession;
                professions[u"PocPrac"_s] = 1;
                professions.post();
            } else {
                // Steps on only when nothing was removed, because after a removal the cursor
                // already stands on the following row; an extra next would skip one. Several rows
                // of the same person all go, and a responsible flag on any of them survives.
                for (workers.first(); !workers.eof();) {
                    if (workers[u"OsobniCislo"_s].value().toUInt() == person) {
                        responsible = responsible || workers[u"ZodOsoba"_s].asBool();
                        workers.remove();
                    } else {
                        workers.next();
                    }
                }
            }
            // Appended with just the person and the start day; the times and further days come
            // from fillCurrentWorker, which needs this row posted and current.
            workers.append();
            workers[u"OsobniCislo"_s] = person;
            fromRecord(workers, record, professions);
            workers[u"Datum"_s] = dayOf(start.asDate());
            if (responsible)
                workers[u"ZodOsoba"_s] = true;
            workers.post();
            // Day 0 and the days after it, as the fill of a worker makes them.
            m_workers.fillCurrentWorker();
        }
        // Runs before the commit so that the totals and the worker rows they sum are kept or
        // dropped together.
        PersonHourSums(m_modules, m_prompt).professionTotals();
        scope.commit();
    }
    editing(record);
    return known;
}

} // namespace maintenance::entry
