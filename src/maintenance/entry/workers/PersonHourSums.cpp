/*
 * Adds up worker hours and writes the results into the profession rows and the maintenance record.
 * The sums first post rows still being edited, then do their work in a transaction and write
 * Trvani from the result. What sum1 and sum2 put there differs: the plain total of the worker
 * rows, or SumaClovHod2 as it stands after the merge. Recalculation leaves the costs to
 * MaintenanceCosts and ends with the record in editing.
 */
#include "maintenance/entry/workers/PersonHourSums.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/detail/EntryEdit.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

using core::data::TableDataset;

PersonHourSums::PersonHourSums(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

// The inner loop relies on fftUdrzbyPrac showing the rows of the profession the outer cursor
// stands on. With worker rows of 3 h and 4.5 h under one profession and 2 h under another, the
// first gets 7.5 and 2, the second 2 and 1, and the result is 9.5. A profession without workers
// gets 0 in both fields.
double PersonHourSums::professionTotals()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    double total = 0;
    // The walk moves the profession cursor, so its place is kept here and taken again before the
    // merge.
    const core::data::Bookmark current = professions.bookmark();
    for (professions.first(); !professions.eof(); professions.next()) {
        double hours = 0;
        int count = 0;
        for (workers.first(); !workers.eof(); workers.next()) {
            hours += workers[u"Hodiny"_s].asFloat();
            ++count;
        }
        professions.edit();
        professions[u"Hodiny"_s] = hours;
        professions[u"PocPrac"_s] = count;
        professions.post();
        total += hours;
    }
    professions.gotoBookmark(current);
    core::modules::MaintenanceCosts(m_modules).MergeUdrzbyPracTimes();
    return total;
}

bool PersonHourSums::sum1(bool ask)
{
    if (ask && m_prompt.ask(tr("Chcete sumarizovat?", "IDS_45")) != core::Prompt::Answer::Yes)
        return false;
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // Rows still in editing are posted before the sums walk the cursors, so that the values just
    // typed are counted. isActive is asked first, as a dataset may not be open.
    for (TableDataset *rows : {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyPrac2, &dm2.fftUdrzbyProfs})
        if (rows->isActive() && rows->isEditing())
            rows->post();
    // The record's own pending changes are posted before the transaction opens, so they are not
    // part of it.
    postKeepingEdit(record);
    {
        core::db::SaveScope scope(m_modules.context().connection,
                                  core::data::rereadCursors({&dm2.fftUdrzbyProfs, &record}));
        const double total = professionTotals();
        // The record is put into editing only after professionTotals has run, and both fields then
        // get the same number, 9.5 in the example there.
        editing(record);
        record[u"Trvani"_s] = total;
        record[u"SumaClovHod"_s] = total;
        postKeepingEdit(record);
        scope.commit();
    }
    return true;
}

// Unlike sum1 this has no way round the question, and it leaves Hodiny and PocPrac of the
// profession rows as they are.
bool PersonHourSums::sum2()
{
    if (m_prompt.ask(tr("Chcete sumarizovat?", "IDS_45")) != core::Prompt::Answer::Yes)
        return false;
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    for (TableDataset *rows : {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyPrac2})
        if (rows->isActive() && rows->isEditing())
            rows->post();
    postKeepingEdit(record);
    {
        core::db::SaveScope scope(m_modules.context().connection,
                                  core::data::rereadCursors({&record}));
        // The merge has to run before SumaClovHod2 is read below; in the other order Trvani would
        // take the value of an earlier merge.
        core::modules::MaintenanceCosts(m_modules).MergeUdrzbyPracTimes();
        editing(record);
        record[u"Trvani"_s] = record[u"SumaClovHod2"_s].asFloat();
        postKeepingEdit(record);
        scope.commit();
    }
    return true;
}

// Asks nothing and opens no transaction of its own.
void PersonHourSums::recalculate()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    for (TableDataset *rows : {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyPrac2, &dm2.fftUdrzbyProfs})
        if (rows->isActive() && rows->isEditing())
            rows->post();
    core::modules::MaintenanceCosts(m_modules).PrepocetNakladuUdrzby();
    editing(m_modules.get<core::modules::TDM>().fftUdrzbyAll);
}

} // namespace maintenance::entry
