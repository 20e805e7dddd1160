/*
 * Stores a maintenance record and the data that depends on it in one database transaction. run()
 * first settles what needs an answer or cannot be rolled back: refusals, the material questions
 * and the ERP document. Within the transaction the steps write through shared datasets, and the
 * header must be posted before its values are read for the series and job updates. An exception
 * leaves the transaction first and is then turned into a message and a false result; mail waits
 * until after the commit.
 */
#include "maintenance/entry/save/EntrySave.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/save/JobRowsUpdate.h"
#include "maintenance/entry/save/RecordIssue.h"
#include "maintenance/entry/save/SaveRecord.h"
#include "core/schema/upgrade/ParamRow.h"
#include "shell/PlanRecalculation.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

EntrySave::EntrySave(core::data::DataModules &modules, core::Prompt &prompt,
                     shell::PlanRecalculation *recalculation)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_recalculation(recalculation)
{
}

void EntrySave::enter(Step step)
{
    // The hook is optional. Called within run()'s try block, an exception from it is handled like
    // a failure of the step itself.
    if (m_stepHook)
        m_stepHook(step);
}

bool EntrySave::run(const EntryState &state)
{
    core::db::Connection &connection = m_modules.context().connection;
    // Both refusals come before the user is asked anything and before anything is written.
    if (core::db::SaveScope::refusesRunning(connection, m_prompt))
        return false;
    // A total recalculation of the plan holds the plan tables.
    if (m_recalculation && m_recalculation->JeSpustenPrepocetPlanu())
        return false;
    // Lives outside the try block because it posts the issue inside the transaction and sends its
    // mail after it. The plan filled by prepare() also decides whether an ERP document is wanted.
    RecordIssue issue(m_modules, m_prompt);
    RecordIssue::Plan plan;
    if (!issue.prepare(plan))
        return false;
    // The ERP has no part in our transaction: its document comes first, and
    // a save that fails after it says so, so that it is cancelled there.
    QString sapDocument;
    if (wantsSapIssue(plan)) {
        // No value, also when no callback is set, ends the save here. An empty string goes on, but
        // leaves SklDoklSAP untouched and gives no warning later.
        const std::optional<QString> document = m_sapIssue ? m_sapIssue() : std::nullopt;
        if (!document)
            return false;
        sapDocument = *document;
    }
    // Runs on every way out until dismissed, the returns in the handlers included, so its warning
    // follows the rollback and the error message. With no document it does nothing.
    auto unsaved = qScopeGuard([this, &sapDocument] { tellUnsavedSapIssue(sapDocument); });

    // Cleared so that seriesResult() cannot answer with the outcome of an earlier save when this
    // one fails.
    m_series = {};
    try {
        // Undone writes leave the cursors before the handlers below speak.
        auto &dm = m_modules.get<core::modules::TDM>();
        auto &jobs = m_modules.get<core::modules::TDMzak>();
        // A rollback changes rows beneath open cursors, so these are reread to show the stored
        // state. A dataset newly written inside this transaction belongs in the list too.
        core::db::SaveScope scope(
            connection,
            core::data::rereadCursors({&dm.fftUdrzbyAll, &dm.fftPlanDetail,
                                       &m_modules.get<core::modules::TDM2>().fftUdrzbyMat,
                                       &dm.fftStroje, &jobs.fftZakOp, &jobs.fftZakVyk}));
        enter(LoginMark);
        markLogin();
        enter(Issue);
        const qint64 number = issue.post(plan);
        enter(Header);
        completeHeader(number, sapDocument);
        enter(Series);
        // Read only after completeHeader() has posted, so the updates below work from the finished
        // header.
        const SaveRecord record = SaveRecord::read(dm.fftUdrzbyAll);
        m_series = SeriesUpdate(connection).run(record);
        const core::data::TableDataset &worker = m_modules.get<core::modules::TDM2>().fftUdrzbyPrac;
        // The dataset is not opened for this: closed or empty, it leaves the worker's times and
        // hours at their defaults.
        JobRowsUpdate::Worker current;
        if (worker.isActive() && !worker.isEmpty())
            current = {worker[u"CasOd"_s].value(), worker[u"CasDo"_s].value(),
                       worker[u"Hodiny"_s].value()};
        JobRowsUpdate(m_modules, state.job()).run(record, current);
        if (state.isRepair())
            markReportRepaired();
        enter(PlanRow);
        // A maintenance that is no repair always gives up its plan row; a repair does so only when
        // the series update reports its kind missing or its repair row deleted.
        if (!state.isRepair() || m_series.kindMissing || m_series.repairRowDeleted)
            removePlanRow();
        enter(Commit);
        scope.commit();
        // Comes after commit() has returned, so a commit that throws still warns about the ERP
        // document.
        unsaved.dismiss();
    } catch (const SaveAbandoned &abandoned) {
        // An empty text means the save is given up without a message. This handler and the next
        // stand before the general one, so a deliberate stop is not shown as a write error.
        if (!abandoned.text().isEmpty())
            m_prompt.warning(abandoned.text());
        return false;
    } catch (const core::data::Abort &) {
        // A rule refused and said why.
        return false;
    } catch (const std::exception &) {
        m_prompt.error(tr("Chyba zápisu údržby!", "IDS_40"));
        // Kept as a pointer so that it can be thrown again inside runShowingErrors(); what that
        // lets through is caught below and shown as plain text.
        const std::exception_ptr failure = std::current_exception();
        try {
            core::data::runShowingErrors(&m_prompt, [failure] { std::rethrow_exception(failure); });
        } catch (const std::exception &other) {
            m_prompt.message(QString::fromUtf8(other.what()), core::Prompt::Icon::None);
        }
        return false;
    }
    // The record stands whatever the mail does.
    core::data::runShowingErrors(&m_prompt, [&issue] { issue.mailUnderLimit(); });
    return true;
}

void EntrySave::markLogin()
{
    // A login row without its Od value is left unmarked.
    writeCurrentLogin(m_modules, [](core::data::TableDataset &log) {
        if (!log[u"Od"_s].isNull())
            log[u"Udrzba"_s] = true;
    });
}

// True only when the setting is on, the record has material rows and a storage location is known.
// An ImplSkladSAP of blanks counts as empty; then a single run with a documentStore is enough.
bool EntrySave::wantsSapIssue(const RecordIssue::Plan &plan)
{
    const core::schema::ParamRow param(m_modules.context().connection);
    if (!param.value(u"JeVydejSAP"_s).toBool())
        return false;
    // The slip shows the record's rows as stored.
    core::data::TableDataset &lines = m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
    core::modules::tdm2::showStored(lines);
    if (!lines.isActive() || lines.isEmpty())
        return false;
    // The ERP needs a storage location: the installation's or the store chosen.
    if (!param.value(u"ImplSkladSAP"_s).toString().trimmed().isEmpty())
        return true;
    return std::any_of(plan.runs.begin(), plan.runs.end(),
                       [](const RecordIssue::Run &run) { return !run.documentStore.isEmpty(); });
}

void EntrySave::tellUnsavedSapIssue(const QString &document)
{
    if (document.isEmpty())
        return;
    // Also logged, so the document number can still be found after the warning is closed.
    qWarning("ERP goods issue %s created for a maintenance record that was not saved",
             qPrintable(document));
    m_prompt.warning(tr("Výdejka SAP č. %1 byla vytvořena, ale údržba se nezapsala. "
                        "Stornujte výdejku v SAPu!")
                         .arg(document));
}

void EntrySave::completeHeader(qint64 issueNumber, const QString &sapDocument)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    // The form may have left the record in edit already; its pending values are then posted
    // together with these.
    if (!record.isEditing())
        record.edit();
    record[u"Zapsal"_s] = dm.loggedUserName();
    record[u"DatumZapisu"_s] = writtenAt(dm, m_modules.context().now());
    record[u"SklDokl"_s] = issueNumber;
    if (!sapDocument.isEmpty())
        record[u"SklDoklSAP"_s] = sapDocument;
    // Taken last, from the row still in edit, so that the reference can draw on the fields set
    // above.
    record[u"CisPracPri"_s] = SaveRecord::read(record).reference();
    record.post();
}

QDateTime EntrySave::writtenAt(core::modules::TDM &dm, const QDateTime &now)
{
    // Either rule is enough to drop the time: 14:25 becomes 00:00 of the same day.
    const bool dayOnly = core::modules::tdm2::installationRule(dm, u"EntrySaveS21Installation"_s)
        || core::modules::tdm2::installationRule(dm, u"EntrySaveS22Installation"_s);
    return dayOnly ? QDateTime(now.date(), QTime(0, 0)) : now;
}

// "Opraveno?" of the linked report follows its repair records, with the
// record that makes it true, so the report list shows it as soon as the save
// commits; one installation leaves the flag to its own users.
void EntrySave::markReportRepaired()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const int report = dm.fftUdrzbyAll[u"PorHlas"_s].asInt();
    // 0 stands for no linked report.
    if (report == 0 || core::modules::tdm2::installationRule(dm, u"EntrySaveS26Installation"_s))
        return;
    const core::db::Connection &db = m_modules.context().connection;
    // The number may match no stored report, and then there is nothing to update.
    if (!db.exec(u"SELECT 1 FROM Hlaseni WHERE PorHlas = ?"_s, {report}).next())
        return;
    // Runs on the connection of the open transaction, so a repair posted a moment ago is counted.
    const bool repaired =
        db.exec(u"SELECT 1 FROM Udrzby WHERE PorHlas = ? AND TypUdr = ?"_s, {report, u"Oprava"_s})
            .next();
    // A flag that already has the right value is not written again. The null test is needed
    // because in SQL a comparison with NULL is not true, and a flag never set would be missed.
    db.exec(u"UPDATE Hlaseni SET JeOpr = ? WHERE PorHlas = ? AND (JeOpr IS NULL OR JeOpr <> ?)"_s,
            {repaired, report, repaired});
}

// The plan row of the record, with its resources (the plan's delete rule).
void EntrySave::removePlanRow()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &plan = dm.fftPlanDetail;
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    if (!plan.isActive())
        plan.open();
    // Machine, kind and number must all match; when no row does, the plan stays as it is and the
    // save goes on.
    if (plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s,
                    {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                     record[u"ProfPC"_s].value()}))
        plan.remove();
}

} // namespace maintenance::entry
