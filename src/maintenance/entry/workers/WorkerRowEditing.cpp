/*
 * Puts chosen workers, work types and codes into worker rows and works out the rate that goes with
 * a worker. Taking one worker leaves an open row for the user to finish, while taking several
 * posts a finished row for each in one transaction. Both ways first see to it that the worker's
 * profession is among the record's professions, since the worker row belongs under it. The smaller
 * methods put the row into editing and leave the posting to others.
 */
#include "maintenance/entry/workers/WorkerRowEditing.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/detail/EntryEdit.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

using core::data::TableDataset;
using core::services::Money;

WorkerRowEditing::WorkerRowEditing(core::data::DataModules &modules)
    : m_modules(modules)
{
}

// An unknown worker gets a zero rate, and a surcharge code that isn't found leaves the plain rate.
// ProcNavic is a percentage on top: a rate of 200 with 10 gives 1.1 × 200 = 220.
Money WorkerRowEditing::rateFor(quint32 worker, const QString &surcharge) const
{
    const auto list = ownCursor(m_modules, u"Pracovnici"_s, u"byOsobniCislo"_s);
    const Money rate = list->findKey({worker}) ? (*list)[u"HodSazba"_s].asMoney() : Money();
    if (surcharge.isEmpty())
        return rate;
    const auto surcharges = ownCursor(m_modules, u"PracPriplatky"_s);
    if (!surcharges->findKey({surcharge}))
        return rate;
    return Money::product(1 + (*surcharges)[u"ProcNavic"_s].asFloat() / 100, rate);
}

void WorkerRowEditing::takeWorkers(TableDataset &rows, const QList<quint32> &workers)
{
    if (workers.isEmpty())
        return;
    TableDataset &professions = m_modules.get<core::modules::TDM2>().fftUdrzbyProfs;
    const auto list = ownCursor(m_modules, u"Pracovnici"_s, u"byOsobniCislo"_s);
    const auto professionOf = [&](quint32 worker) {
        return list->findKey({worker}) ? (*list)[u"KodProfs"_s].value() : QVariant();
    };
    // Besides adding a missing profession, this leaves the profession cursor on the code, because
    // locate moves it there or the new row is current. It therefore has to run before the worker
    // row is appended. A null code adds nothing and leaves the cursor alone.
    const auto ensureProfession = [&](const QVariant &code) {
        if (code.isNull() || professions.locate(u"KodProfs"_s, {code}))
            return;
        professions.append();
        professions[u"KodProfs"_s] = code;
        professions.post();
    };
    const auto fill = [&](quint32 worker, const QVariant &code) {
        rows[u"OsobniCislo"_s] = worker;
        rows[u"KodProfs"_s] = code;
        // The surcharge is read from the row itself, so one already entered in an open new row
        // counts in its rate.
        rows[u"HodSazba"_s].setValue(rateFor(worker, rows[u"Pripl"_s].asString()));
    };
    // An open profession row is posted first, as locate below moves that cursor.
    if (professions.isEditing())
        professions.post();
    if (workers.size() == 1) {
        const QVariant code = professionOf(workers.first());
        const bool missing = !code.isNull() && !professions.locate(u"KodProfs"_s, {code});
        // A row the user inserted before his profession was the record's is
        // inserted again under it, so it is the record's row of that profession.
        if (rows.state() == core::data::Dataset::State::Insert && missing)
            rows.cancel();
        // A new row whose profession is already there skips this and is filled as it stands.
        // Otherwise, also after the cancel above, a fresh row is appended; an existing row being
        // edited is posted and keeps its worker.
        if (rows.state() != core::data::Dataset::State::Insert) {
            if (rows.isEditing())
                rows.post();
            ensureProfession(code);
            rows.append();
        }
        // Not posted, so the user can go on filling the row in.
        fill(workers.first(), code);
        return;
    }
    if (rows.isEditing())
        rows.post();
    core::db::SaveScope scope(m_modules.context().connection,
                              core::data::rereadCursors({&rows, &professions}));
    // The profession is settled anew for each worker, since neighbours in the list may have
    // different ones and each append must fall under the right one.
    for (quint32 worker : workers) {
        const QVariant code = professionOf(worker);
        ensureProfession(code);
        rows.append();
        fill(worker, code);
        rows.post();
    }
    scope.commit();
}

void WorkerRowEditing::takeWorkType(TableDataset &rows, const core::data::Dataset &type)
{
    editing(rows);
    rows[u"TypPrace"_s] = type[u"Typ"_s].value();
    // A type with no rate, or a zero one, keeps the rate the row has. A positive rate replaces it
    // as it is, without the row's surcharge.
    if (const Money rate = type[u"HodSazba"_s].asMoney(); rate > Money())
        rows[u"HodSazba"_s].setValue(rate);
}

void WorkerRowEditing::takeCode(TableDataset &rows, const QString &field, const QVariant &code)
{
    editing(rows);
    rows[field] = code;
}

void WorkerRowEditing::hoursFromMinutes(core::data::Dataset &rows)
{
    editing(rows);
    // 90 minutes give 1.5 hours; asFloat keeps the division from cutting off the fraction.
    rows[u"Hodiny"_s] = rows[u"Minuty"_s].asFloat() / 60;
}

// The result is empty when the user has no filter on Pracovnici marked JeVstupni, which is
// different from a filter whose text is empty.
std::optional<WorkerRowEditing::WorkerFilter> WorkerRowEditing::inputFilter(int user) const
{
    const auto filters = ownCursor(m_modules, u"UISFiltr"_s, u"byReport"_s);
    if (!filters->locate(u"User;File;JeVstupni"_s, {user, u"Pracovnici"_s, true}))
        return std::nullopt;
    WorkerFilter filter;
    filter.text = (*filters)[u"Filter"_s].asString();
    filter.options.caseInsensitive = (*filters)[u"CaseInsensitive"_s].asBool();
    filter.options.noPartialCompare = (*filters)[u"NoPartialCompare"_s].asBool();
    filter.options.sqlWhere = (*filters)[u"SqlWhere"_s].asBool();
    return filter;
}

} // namespace maintenance::entry
