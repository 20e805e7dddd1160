/*
 * Fills the worker rows of a maintenance record and carries their hours upwards, from the workers
 * to the profession and on through MergeUdrzbyPracTimes(). The methods work on the shared tables
 * of TDM and TDM2, so the rows current there decide what is changed. btnNaplPrac1Click() puts the
 * warning and the question in front of fillCurrentWorker(), which repeats the basic checks because
 * it can also be called directly. takeChosen() only sets workers and rates and leaves the hours
 * alone.
 */
#include "maintenance/entry/EntryWorkers.h"

#include "maintenance/entry/checks/StartDateCheck.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/workers/WorkDurationFill.h"
#include "maintenance/entry/workers/WorkerRowEditing.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;
using core::data::TableDataset;

} // namespace

EntryWorkers::EntryWorkers(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

bool EntryWorkers::professionCodeEditable() const
{
    return m_modules.get<core::modules::TDM2>().fftUdrzbyPrac.isEmpty();
}

bool EntryWorkers::btnNaplPrac1Click(const QString &startCaption)
{
    auto &workers = m_modules.get<core::modules::TDM2>().fftUdrzbyPrac;
    if (!workers.isActive() || workers.isEmpty())
        return false;
    // KontrolaDatumu() shows its own warning, so a missing start ends here without a further
    // message, and before the user is asked anything.
    if (!checks::KontrolaDatumu(m_modules.get<core::modules::TDM>().fftUdrzbyAll[u"Datum"_s],
                                m_prompt, startCaption))
        return false;
    if (m_prompt.ask(tr("Chcete naplnit délku práce akt.pracovníka podle délky trvání údržby?"))
        != core::Prompt::Answer::Yes)
        return false;
    return fillCurrentWorker();
}

bool EntryWorkers::fillCurrentWorker()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    Dataset &record = dm.fftUdrzbyAll;
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    if (!workers.isActive() || workers.isEmpty())
        return false;
    const QDateTime startDay = record[u"Datum"_s].asDateTime();
    // Unlike the button's path, a missing start is answered here with false and no message.
    if (record[u"Datum"_s].isNull() || !startDay.isValid())
        return false;

    // The fill and the sum share one scope, so the new rows are not committed without their total.
    // The scope is local to the try block and has ended before the handler rereads both tables;
    // the rethrow lets the caller learn of the failure.
    try {
        core::db::SaveScope scope(m_modules.context().connection);
        WorkDurationFill(m_modules, m_prompt)
            .fillRow(workers, professions[u"KodProfs"_s].value(), false);
        sumProfession();
        scope.commit();
    } catch (...) {
        reread(workers);
        reread(professions);
        throw;
    }
    return true;
}

void EntryWorkers::sumProfession()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    if (professions.isEmpty())
        return;
    // The loop walks the cursor over the workers, so the bookmark is needed to come back to the
    // row that was current. Rows of 2.5 and 1.5 hours give the profession 4.
    const core::data::Bookmark current = workers.bookmark();
    double hours = 0;
    for (workers.first(); !workers.eof(); workers.next())
        hours += workers[u"Hodiny"_s].asFloat();
    workers.gotoBookmark(current);
    professions.edit();
    professions[u"Hodiny"_s] = hours;
    professions.post();
    core::modules::MaintenanceCosts(m_modules).MergeUdrzbyPracTimes();
    // The entry keeps its record in edit.
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isEditing())
        record.edit();
}

void EntryWorkers::takeChosen(const QList<quint32> &chosen)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    if (chosen.isEmpty() || professions.isEmpty())
        return;
    // A pending edit of the profession is posted first, so the worker rows go under a stored
    // profession.
    if (professions.isEditing())
        professions.post();
    const WorkerRowEditing rates(m_modules);
    // The rate depends on the worker and on the Pripl already in the row, so the row must be
    // current and in edit or newly appended when this runs.
    const auto setWorker = [&](quint32 worker) {
        workers[u"OsobniCislo"_s] = worker;
        workers[u"HodSazba"_s].setValue(rates.rateFor(worker, workers[u"Pripl"_s].asString()));
    };
    // One chosen worker replaces the number in the current row, or starts a row in an empty list.
    // Three chosen workers append three rows and leave the existing ones as they are.
    if (chosen.size() == 1) {
        if (workers.isEmpty())
            workers.append();
        else if (!workers.isEditing())
            workers.edit();
        setWorker(chosen.first());
    } else {
        for (quint32 worker : chosen) {
            workers.append();
            setWorker(worker);
            workers.post();
        }
    }
    // A current row with ZodOsoba set also hands its worker number to the record, which is posted
    // and put back in edit.
    if (workers[u"ZodOsoba"_s].asBool()) {
        Dataset &record = dm.fftUdrzbyAll;
        if (!record.isEditing())
            record.edit();
        record[u"ZodOsoba"_s] = workers[u"OsobniCislo"_s].value();
        record.post();
        record.edit();
    }
}

} // namespace maintenance::entry
