/*
 * Clears the STOP and warning flags of one machine when no other unresolved report needs them, and
 * at some installations gives the machine its right back. The reports are counted first, then the
 * machine's row is changed through a separate cursor inside a save scope. The register's own
 * cursor is refreshed last, after the commit, so that it shows the new flags.
 */
#include "core/modules/tdmdiag/MachineStopFlags.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::modules::tdmdiag {

MachineStopFlags::MachineStopFlags(TDMdiag &dm)
    : m_dm(dm)
{
}

int MachineStopFlags::flaggedReports(const QString &evidCislo, const QString &flag) const
{
    // The flag name is one of two fixed columns; the values are bound.
    QSqlQuery count = m_dm.context().connection.exec(
        u"SELECT COUNT(*) FROM Hlaseni WHERE EvidCislo = ? AND %1 = ? AND Vyrizeno = ?"_s.arg(flag),
        {evidCislo, true, false});
    return count.next() ? count.value(0).toInt() : 0;
}

void MachineStopFlags::RefreshStavuStroje(const QString &evidCislo, bool stop, bool vystraha,
                                          bool zmenaTypHlas_Stop, bool zmenaTypHlas_Vystraha)
{
    const data::DataContext &context = m_dm.context();
    // With the report still stored under the flag, a count of 1 means it is the last one and the
    // flag goes, while 2 means another report keeps it. With the type already changed the report
    // is no longer counted, so the flag goes at 0.
    const bool clearStop = stop && flaggedReports(evidCislo, u"JeStop"_s) == (zmenaTypHlas_Stop ? 0 : 1);
    const bool clearWarning =
        vystraha && flaggedReports(evidCislo, u"JeVystraha"_s) == (zmenaTypHlas_Vystraha ? 0 : 1);
    const bool giveRight = m_dm.isInstallation(m_dm.installations().machineRightWhenFlagsClear);

    core::db::SaveScope scope(context.connection);
    data::TableDataset machines(context.connection, context.table(u"Stroje"_s));
    machines.setIndexName(u"byEvidCisloAsc"_s);
    machines.open();
    if (machines.locate(u"EvidCislo"_s, {evidCislo})) {
        // Editing starts with the first flag that has to go, so both flags share one post and an
        // unchanged row is not posted.
        const auto clear = [&](const QString &field) {
            if (!machines.isEditing())
                machines.edit();
            machines[field] = false;
        };
        if (clearStop)
            clear(u"JeStop"_s);
        // A machine that has been shut down keeps its warning.
        if (clearWarning && machines[u"DatumOdstaveni"_s].isNull())
            clear(u"JeVystraha"_s);
        if (machines.isEditing())
            machines.post();
        // This looks at the row as it now stands, so the right is also given when this call
        // cleared nothing but both flags are already off.
        if (giveRight && !machines[u"JeVystraha"_s].asBool() && !machines[u"JeStop"_s].asBool()
            && !machines[u"JePravo"_s].asBool()) {
            machines.edit();
            machines[u"JePravo"_s] = true;
            machines.post();
        }
    }
    machines.close();
    scope.commit();

    data::TableDataset &registerRows = m_dm.modules().get<TDM>().fftStroje;
    if (registerRows.isActive())
        registerRows.refresh();
}

} // namespace core::modules::tdmdiag
