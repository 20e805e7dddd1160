/*
 * Resolves a list of reports in the given order, each by one of two routes. Those that pass the
 * bulk checks wait in a pending list and are stored together; the others are located in the
 * register's dataset, checked and stored singly. Queries for the whole list run before the loop,
 * so that resolved reports and reports without required maintenance can be passed over without a
 * query each. Counts and log lines gather in m_result, which the lambdas share.
 */
#include "failures/resolve/BulkResolve.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/KeyedSelect.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "failures/entry/ReportEntryMarks.h"
#include "failures/entry/ResolveChanges.h"
#include "failures/resolve/ResolutionSave.h"
#include "failures/resolve/ResolveChecks.h"

#include <QHash>
#include <QScopedValueRollback>
#include <QSet>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace failures::resolve {

BulkResolve::BulkResolve(core::AppContext &context, ResolveInstallations installations,
                         core::modules::tdmdiag::FailureReportRightChecks &rights)
    : m_context(context)
    , m_installations(std::move(installations))
    , m_rights(rights)
{
}

// The values in first are bound ahead of the keys, so their placeholders must stand before the IN
// list, as Vyrizeno does.
QList<int> BulkResolve::matching(const QString &sql, const QVariantList &first,
                                 const QList<int> &reports) const
{
    QList<int> found;
    core::db::selectByKeys(
        m_context.connection, sql, first, QVariantList(reports.begin(), reports.end()),
        [&found](const core::db::ResultRows &row) { found << row.value(0).toInt(); }, batch);
    return found;
}

BulkResolve::Result BulkResolve::run(const QList<int> &reports)
{
    // A member, so it is reset here; otherwise a second run would add to the first one's counts.
    m_result = {};
    core::data::TableDataset &list = m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
    const QList<int> resolvedList = matching(
        u"SELECT PorHlas FROM Hlaseni WHERE Vyrizeno = ? AND PorHlas IN (%1)"_s, {true}, reports);
    const QSet<int> resolved(resolvedList.begin(), resolvedList.end());
    const bool maintenanceBound =
        ResolutionSave::isInstallation(m_context, m_installations.maintenanceBound);
    QSet<int> withMaintenance;
    if (maintenanceBound) {
        const QList<int> rows =
            matching(u"SELECT DISTINCT PorHlas FROM Udrzby WHERE PorHlas IN (%1)"_s, {}, reports);
        withMaintenance = QSet<int>(rows.begin(), rows.end());
    }

    // Put back on every way out of the function, an exception included.
    const QScopedValueRollback silenced(m_rights.silenceResolve, true);
    const core::data::ViewHold hold({&list});
    entry::ReportEntryMarks marks;
    ResolveChecks checks(m_context.connection, m_context.prompt, marks, m_installations);
    // One save for the run, which is one action: its settings read once.
    ResolutionSave save(m_context, m_installations);
    const auto tell = [&save] {
        if (save.notify(true))
            save.followUps({});
    };
    const auto resolveOne = [&](int porHlas) {
        // A report the dataset cannot locate is neither counted nor logged.
        if (!list.locate(u"PorHlas"_s, {porHlas}))
            return;
        entry::ResolveChanges changes;
        changes.opened(list);
        if (!checks.check(list, Outcome::Resolved, {}, true)) {
            // A refused report must not leave the shared dataset in edit when the next one is
            // located.
            if (list.isEditing())
                list.cancel();
            return;
        }
        save.store(Outcome::Resolved, {}, changes, true);
        ++m_result.resolved;
        tell();
    };

    // The reports no rule needs one by one are stored together, each run of
    // them in the ticked order, before the next report that is.
    const std::optional<QSet<int>> allowed = m_rights.allowedReports(reports);
    // Without values the hash is empty and every report takes the single route.
    const QHash<int, ReportValues> values =
        ReportValues::read(list, reports).value_or(QHash<int, ReportValues>());
    QList<ReportValues> pending;
    // A number given twice is queued once; its second occurrence goes the single way, after the
    // first has been stored.
    QSet<int> queued;
    const auto storePending = [&] {
        if (pending.isEmpty())
            return;
        // Emptied before storing, so the next run of reports starts from a clean list.
        const QList<ReportValues> run = std::exchange(pending, {});
        const std::optional<QList<ResolutionSave::Stored>> stored = save.storeAtOnce(run);
        if (!stored) {
            // With nothing returned from the joint store, the same reports are resolved singly in
            // the same order.
            for (const ReportValues &report : run)
                resolveOne(report.porHlas);
            return;
        }
        m_result.resolved += int(stored->size());
        // What the channels tell of each report they read on the cursor.
        list.refresh();
        for (const ResolutionSave::Stored &resolution : *stored) {
            // Has to precede tell, which names no report and works from what save holds.
            save.recall(resolution);
            tell();
        }
    };
    for (int porHlas : reports) {
        // Set before the checks, so a report that is passed over counts as handled too.
        m_result.lastHandled = porHlas;
        // With no set of allowed reports, the right is asked for each report separately.
        if (resolved.contains(porHlas)
            || !(allowed ? allowed->contains(porHlas) : m_rights.KontrolaPravaHlaseni(porHlas)))
            continue;
        if (maintenanceBound && !withMaintenance.contains(porHlas)) {
            m_result.log << tr("Hlášení č. ") + QString::number(porHlas) + u' '
                    + tr("Nevyřízeno! (Nemá zapsanou údržbu)");
            continue;
        }
        const auto known = values.constFind(porHlas);
        if (known != values.cend() && !queued.contains(porHlas) && checks.passesInBulk(*known)
            && save.writesAtOnce(*known)) {
            pending << *known;
            queued.insert(porHlas);
            continue;
        }
        // Keeps the order: of 5, 6, 7 and 8 with only 7 needing the single route, 5 and 6 are
        // stored first, then 7, and 8 by the call after the loop.
        storePending();
        resolveOne(porHlas);
    }
    storePending();
    return m_result;
}

} // namespace failures::resolve
