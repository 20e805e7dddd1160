/*
 * Records that a repaired tool is back from repair but not yet checked. PohybNastrojePoOprave
 * takes the tool and the reading from the current row of fftUdrzbyAll, gets the movement's code
 * from afterRepairCode() and lets ReportToolMovement write the movement. The open lists are read
 * again after the commit.
 */
#include "failures/aftersave/ToolAfterRepair.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/entry/ReportToolMovement.h"

using namespace Qt::StringLiterals;

namespace failures::aftersave {

namespace {
const QString afterRepair = u"Po oprave"_s;
}

ToolAfterRepair::ToolAfterRepair(core::data::DataModules &modules)
    : m_modules(modules)
{
}

QString ToolAfterRepair::afterRepairCode()
{
    core::db::Connection &connection = m_modules.context().connection;
    const QVariant code =
        connection.scalar(u"SELECT KodStav FROM CisDrPnastr WHERE Stav = ?"_s, {afterRepair});
    // An existing kind keeps whatever code the list gives it; POPK is used only when the kind has
    // no row or no code.
    if (code.isValid() && !code.isNull())
        return code.toString();
    connection.exec(u"INSERT INTO CisDrPnastr (Stav, KodStav, Nazev) VALUES (?, ?, ?)"_s,
                    {afterRepair, u"POPK"_s, tr("Po opravě, před kontrolou", "IDS_52")});
    return u"POPK"_s;
}

void ToolAfterRepair::PohybNastrojePoOprave()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    const QString tool = record[u"EvidCisloStroje"_s].asString();
    const QVariant reading = record[u"StavDg"_s].value();
    core::db::Connection &connection = m_modules.context().connection;
    const QDateTime now = m_modules.context().now();
    {
        // Opened before afterRepairCode() is called, so a kind inserted there is committed or
        // rolled back together with the movement.
        core::db::SaveScope scope(connection);
        failures::entry::ReportToolMovement::moveTo(
            connection, tool, afterRepairCode(),
            tr("Navozen zápisem hotové opravy vyvolané R pohybem nástroje", "IDS_3"), now, now,
            dm.loggedUserName(),
            // A record without a reading gives the movement none, not the tool's.
            reading.isNull() ? QVariant(QMetaType::fromType<double>()) : reading);
        scope.commit();
    }
    // Only after the commit, so the lists read the stored state; a list that is not open is left
    // closed.
    for (core::data::TableDataset *rows :
         {&dm.fftStroje, &m_modules.get<core::modules::TDMdiag>().fftPohNastrAll,
          &m_modules.get<core::modules::TDMdiag>().fftCisDrPnastr})
        if (rows->isActive())
            rows->refresh();
}

} // namespace failures::aftersave
