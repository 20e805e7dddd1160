/*
 * Checks the partner entered on a supplier row against the partner register and fills the
 * partner's name into new evaluation rows. Both handlers use the same register dataset of TDM2.
 */
#include "core/modules/tdmobj/SupplierPriceRules.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdmobj/FreshReads.h"

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

SupplierPriceRules::SupplierPriceRules(TDMobj &dm)
    : m_dm(dm)
{
    dm.fftMatDod[u"Partner"_s].onChange += [this](data::Field &f) { partnerChosen(f); };
    // The name comes from the row the register stands on at that moment; if it is closed or empty,
    // the field is left alone.
    dm.nxPartHod.events.onNewRecord += [this](data::Dataset &evaluation) {
        const data::TableDataset &partners = m_dm.modules().get<TDM2>().fftPartneri;
        if (partners.isActive() && !partners.isEmpty())
            evaluation[u"NazevPartnera"_s] = partners[u"Nazev"_s].value();
    };
}

void SupplierPriceRules::partnerChosen(data::Field &partner)
{
    // Also lets the clear() below pass without a second warning.
    if (partner.isNull() || partner.asString().isEmpty())
        return;
    data::TableDataset &partners = m_dm.modules().get<TDM2>().fftPartneri;
    openFresh(partners);
    if (partners.locate(u"Kod"_s, {partner.value()}))
        return;
    m_dm.context().prompt.warning(tr("Není v číselníku!"));
    data::Dataset &row = partner.dataset();
    // A new row loses only the partner and keeps its other entries; an existing row drops all its
    // pending changes and the action is aborted.
    if (row.state() == data::Dataset::State::Insert) {
        partner.clear();
        return;
    }
    row.cancel();
    throw data::Abort();
}

} // namespace core::modules::tdmobj
