/*
 * Takes the user from a row of some register to the maintenance record it belongs to. run() checks
 * the right, then the row, then looks the record up in the shared maintenance list, and opens the
 * register screen just when the record was found. Each failed step returns false and leaves the
 * screen unopened.
 */
#include "maintenance/registers/MaintenanceRecordJump.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/history/MaintenanceRight.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

// The field names are read by position as machine, kind and number, so the list needs at least
// three entries in that order. Context and screens are held by reference and must outlive this
// object.
MaintenanceRecordJump::MaintenanceRecordJump(core::AppContext &context,
                                             const core::ScreenRegistry &screens,
                                             QStringList recordFields)
    : m_context(context)
    , m_screens(screens)
    , m_recordFields(std::move(recordFields))
{
}

bool MaintenanceRecordJump::run(const core::data::Dataset &row) const
{
    if (!machines::history::mayOpenMaintenance(m_context))
        return false;
    // Without a current row there is no key to read; the jump ends without a message of its own.
    if (!row.isActive() || row.isEmpty())
        return false;
    core::data::TableDataset &list = m_context.modules->get<core::modules::TDM>().fftUdrzbyAll;
    const QVariantList key{row[m_recordFields[0]].value(), row[m_recordFields[1]].value(),
                           row[m_recordFields[2]].value()};
    // Separates two failures: an error while opening or searching is shown by runShowingErrors and
    // ends the jump, while a clean search without a hit leads to the warning about the filter.
    bool found = false;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            // The list is opened on first use and stays open, along with whatever filter it has.
            if (!list.isActive())
                list.open();
            found = list.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, key,
                                core::data::LocateOptions{true, false});
        }))
        return false;
    if (!found) {
        m_context.prompt.warning(
            QCoreApplication::translate("maintenance::registers::MaintenanceRecordJump",
                                        "Na provedených údržbách je aplikován filtr.")
            + u"\n\r"_s
            + QCoreApplication::translate("maintenance::registers::MaintenanceRecordJump",
                                          "Požadovaná údržba není v tomto filtru zahrnuta!"));
        return false;
    }
    // The register stands on the record the list found, its detail shown.
    return core::data::runShowingErrors(&m_context.prompt, [&] {
        // The record is passed as its three key parts joined by tabs, in the order used for the
        // search.
        m_screens.open(u"TfrmUdrzby"_s,
                       key[0].toString() + u'\t' + key[1].toString() + u'\t' + key[2].toString());
    });
}

} // namespace maintenance::registers
