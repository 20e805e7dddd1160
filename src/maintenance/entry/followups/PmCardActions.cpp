/*
 * Removes the PM card or just its photo, working on the shared cursors nxPMcard and fftUdrzbyAll.
 * Both methods do nothing when the card's dataset is closed or empty.
 */
#include "maintenance/entry/followups/PmCardActions.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

PmCardActions::PmCardActions(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

bool PmCardActions::remove()
{
    core::data::TableDataset &card = m_modules.get<core::modules::TDMdiag>().nxPMcard;
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!card.isActive() || card.isEmpty())
        return false;
    if (!m_prompt.confirm(tr("Chcete odstranit PM kartu?"))
        || !m_prompt.confirm(tr("Opravdu odstranit?")))
        return false;
    // Unposted changes to the card are dropped first, as the row is about to go anyway.
    if (card.isEditing())
        card.cancel();
    // The card's removal and the cleared BoolSAP share this scope, so the flag cannot end up
    // claiming a card that is gone.
    core::db::SaveScope scope(m_modules.context().connection,
                              core::data::rereadCursors({&card, &record}));
    card.remove();
    if (!record.isEditing())
        record.edit();
    record[u"BoolSAP"_s] = false;
    record.post();
    scope.commit();
    // Closed only after the commit; PmCardCreation::tabVisited() opens the dataset again when it
    // finds it inactive.
    card.close();
    return true;
}

void PmCardActions::clearPhoto()
{
    core::data::TableDataset &card = m_modules.get<core::modules::TDMdiag>().nxPMcard;
    if (!card.isActive() || card.isEmpty() || card[u"Foto"_s].isNull())
        return;
    if (!card.isEditing())
        card.edit();
    card[u"Foto"_s].clear();
    card.post();
}

} // namespace maintenance::entry::followups
