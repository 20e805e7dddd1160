#include "failures/resolve/BulkResolve.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "failures/entry/ReportEntryMarks.h"
#include "failures/entry/ResolveChanges.h"
#include "failures/resolve/ResolutionSave.h"
#include "failures/resolve/ResolveChecks.h"

#include <QScopedValueRollback>
#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::resolve {

BulkResolve::BulkResolve(core::AppContext &context, ResolveInstallations installations,
                         core::modules::tdmdiag::FailureReportRightChecks &rights)
    : m_context(context)
    , m_installations(std::move(installations))
    , m_rights(rights)
{
}

QList<int> BulkResolve::matching(const QString &sql, const QVariantList &first,
                                 const QList<int> &reports) const
{
    QList<int> found;
    for (qsizetype at = 0; at < reports.size(); at += batch) {
        const QList<int> part = reports.mid(at, batch);
        QVariantList values = first;
        for (int porHlas : part)
            values << porHlas;
        QSqlQuery rows = m_context.connection.exec(
            sql.arg(QStringList(part.size(), u"?"_s).join(u", "_s)), values);
        while (rows.next())
            found << rows.value(0).toInt();
    }
    return found;
}

BulkResolve::Result BulkResolve::run(const QList<int> &reports)
{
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

    const QScopedValueRollback silenced(m_rights.silenceResolve, true);
    const core::data::ViewHold hold({&list});
    entry::ReportEntryMarks marks;
    ResolveChecks checks(m_context.connection, m_context.prompt, marks, m_installations);
    // One save for the run, which is one action: its settings read once.
    ResolutionSave save(m_context, m_installations);
    for (int porHlas : reports) {
        m_result.lastHandled = porHlas;
        if (resolved.contains(porHlas) || !m_rights.KontrolaPravaHlaseni(porHlas))
            continue;
        if (maintenanceBound && !withMaintenance.contains(porHlas)) {
            m_result.log << tr("Hlášení č. ") + QString::number(porHlas) + u' '
                    + tr("Nevyřízeno! (Nemá zapsanou údržbu)");
            continue;
        }
        if (!list.locate(u"PorHlas"_s, {porHlas}))
            continue;
        entry::ResolveChanges changes;
        changes.opened(list);
        if (!checks.check(list, Outcome::Resolved, {}, true)) {
            if (list.isEditing())
                list.cancel();
            continue;
        }
        save.store(Outcome::Resolved, {}, changes, true);
        ++m_result.resolved;
        if (save.notify(true))
            save.followUps({});
    }
    return m_result;
}

} // namespace failures::resolve
