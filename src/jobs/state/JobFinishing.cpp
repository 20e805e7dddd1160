/*
 * Switches the current job between finished and open. toggle() saves a pending edit and then goes
 * by the job's JeKon flag to reopen() or finish(). Finishing runs its checks and questions first
 * and starts writing only when all are answered, so a refusal leaves the job as it was after that
 * first save. writeFinished() then updates the sub-assemblies, their material and the header in
 * one transaction, with the header last because its roll-up builds on the rows.
 */
#include "jobs/state/JobFinishing.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DisplayFormat.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmzak/JobRollUps.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// A date field counts only when it holds a day.
bool hasDate(const core::data::Field &date)
{
    return !date.isNull() && date.asDate().isValid();
}

} // namespace

JobFinishing::JobFinishing(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

bool JobFinishing::toggle()
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    if (!jobs.isActive() || jobs.isEmpty())
        return false;
    // A pending edit (the end date just typed) is the user's own save.
    if (jobs.isEditing())
        jobs.post();
    // The flag is read after the post, so the direction follows the saved record.
    return jobs[u"JeKon"_s].asBool() ? reopen() : finish();
}

// Clears only the finished flag here; the end date stays in the record.
bool JobFinishing::reopen()
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    // The periods are compared as text, so their format has to sort in time order. An empty end is
    // never greater and skips the question, while an empty closed period makes any filled end ask.
    const QString end = jobs[u"UcoEnd"_s].asString();
    const QString closed = m_dm.context()
                               .connection
                               .scalar(core::db::quotedSql(m_dm.context().connection,
                                                           u"SELECT {ZakUco} FROM {Param}"_s))
                               .toString();
    // A job of a closed period is refused by the module's guard on edit.
    if (end > closed
        && !m_prompt.confirm(tr("Zakázka je již ukončena! Opravdu změnit?"),
                             core::Prompt::Icon::Warning))
        return false;
    jobs.edit();
    jobs[u"JeKon"_s] = false;
    jobs.post();
    return true;
}

// Returns false at the first obstacle, in a fixed order: no end date, a sub-assembly ending later,
// the user's refusal, a report still in the plan. Answering no to the last question does not stop
// the finishing; it only leaves the dates of the rows and material alone.
bool JobFinishing::finish()
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    if (!hasDate(jobs[u"DatKon"_s])) {
        m_prompt.message(tr("Vyplňte datum konce."));
        return false;
    }
    if (const QString late = lateRowMessage(); !late.isEmpty()) {
        m_prompt.message(late);
        return false;
    }
    if (!m_prompt.confirm(tr("Opravdu ukončit zakázku?")))
        return false;
    // Only jobs flagged JeDoPlanu are checked against the planned reports; others skip the query.
    if (jobs[u"JeDoPlanu"_s].asBool() && reportStillPlanned()) {
        m_prompt.warning(tr("Zakázku nelze ukončit!") + u"\n\r"_s
                         + tr("Ve výkazech jsou položky, které jsou stále neodepsané v plánu "
                              "údržeb.")
                         + u"\n\r"_s + tr("Zapište údržbu nebo odstraňte výkaz."));
        return false;
    }
    // Asked before the writes start: no question waits inside the transaction.
    const bool datesIntoRows =
        m_prompt.confirm(tr("Zapsat datum ukončení do neukončených podsestav a materiálu?"),
                         core::Prompt::Icon::Information);
    writeFinished(datesIntoRows);
    return true;
}

// Names the first sub-assembly, by Por, that ends after the job, or returns an empty string when
// none does. The same day is allowed, and a row without a date is passed over because it may still
// receive the job's date.
QString JobFinishing::lateRowMessage() const
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    const QDate end = jobs[u"DatKon"_s].asDate();
    core::db::Connection &connection = m_dm.context().connection;
    QSqlQuery rows = connection.exec(
        core::db::quotedSql(
            connection, u"SELECT {Por}, {DatKon} FROM {ZakR} WHERE {CisZak} = ? ORDER BY {Por}"_s),
        {jobs[u"CisZak"_s].value()});
    while (rows.next()) {
        const QDate rowEnd = rows.value(1).toDate();
        if (!rowEnd.isValid() || rowEnd <= end)
            continue;
        return tr("Podsestava pořadí ") + rows.value(0).toString() + u' ' + tr("má datum ukončení")
            + u' ' + core::data::formatDate(rowEnd) + u' '
            + tr(", což přesahuje zadaný termín ukončení celé zakázky: ")
            + core::data::formatDate(end) + u"\r\n"_s + tr("NELZE!");
    }
    return {};
}

bool JobFinishing::reportStillPlanned() const
{
    core::db::Connection &connection = m_dm.context().connection;
    return connection
               .scalar(core::db::quotedSql(
                           connection,
                           u"SELECT COUNT(*) FROM {ZakVyk} WHERE {CisZak} = ? AND {JePlan} = ?"_s),
                       {m_dm.fftZakH[u"CisZak"_s].value(), true})
               .toInt()
        > 0;
}

void JobFinishing::writeFinished(bool datesIntoRows)
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    core::data::TableDataset &rows = m_dm.fftZakR;
    core::data::TableDataset &material = m_dm.nxZakMat;
    // Lists the datasets that the edits and roll-ups below may leave out of step with the
    // database, so that the scope can have them reread.
    core::db::SaveScope scope(
        m_dm.context().connection,
        core::data::rereadCursors({&jobs, &rows, &m_dm.fftZakOp, &material, &m_dm.fftZakVyk}));
    // The result is kept in a variable so that it lasts until the function returns; unnamed, it
    // would be gone before the first edit.
    const auto internal = m_dm.rollUpRunning();
    const QDate end = jobs[u"DatKon"_s].asDate();
    for (core::data::TableDataset *dataset : {&rows, &material})
        if (!dataset->isActive())
            dataset->open();
    // Rows that already have an end date keep it, and so does the material. The row is posted
    // before its material is walked, and its roll-up comes after both.
    for (rows.first(); !rows.eof(); rows.next()) {
        if (datesIntoRows) {
            if (!hasDate(rows[u"DatKon"_s])) {
                rows.edit();
                rows[u"DatKon"_s] = QDateTime(end, QTime(0, 0));
                rows.post();
            }
            for (material.first(); !material.eof(); material.next()) {
                // Finished material is left alone, even when it has no date. Unfinished material
                // gets the flag in any case, and the date only where none was entered.
                if (material[u"JeKon"_s].asBool())
                    continue;
                material.edit();
                material[u"JeKon"_s] = true;
                if (!hasDate(material[u"Datkon"_s]))
                    material[u"Datkon"_s] = QDateTime(end, QTime(0, 0));
                material.post();
            }
        }
        // Runs for each row even when the user declined the dates, so the rows' sums are fresh
        // before the header is computed.
        m_dm.PrepocetDoRadku();
    }
    // The header's roll-up of a finished job stamps the end period, takes the
    // start of work from the earliest report (else the end, where no start
    // period is set) and finishes every operation.
    jobs.edit();
    jobs[u"JeKon"_s] = true;
    jobs[u"UcoEnd"_s] = core::modules::tdmzak::JobRollUps::period(end);
    // Has to stand between edit() and post(): the roll-up finds the job already marked as
    // finished, and its results are saved together with the flag and the period.
    m_dm.PrepocetDoHlavicky();
    jobs.post();
    scope.commit();
}

} // namespace jobs
