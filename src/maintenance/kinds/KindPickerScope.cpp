#include "maintenance/kinds/KindPickerScope.h"

#include "core/modules/TDM.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

KindPickerScope::KindPickerScope(core::modules::TDM &dm,
                                 const core::requests::KindPickerRequest &request)
    : m_dm(dm)
{
    core::data::TableDataset &kinds = dm.fftStupneUdrzby;
    if (!kinds.isActive())
        kinds.open();
    if (!request.type.isEmpty()) {
        kinds.setIndexName(u"byTypUdr"_s);
        QVariantList bounds{request.type};
        if (!request.control.isEmpty())
            bounds.append(request.control);
        kinds.setRange(bounds, bounds);
        m_ranged = true;
    } else if (!request.filter.isEmpty()) {
        kinds.setFilterText(request.filter);
        kinds.setFiltered(true);
    }
    if (request.current.isEmpty()
        || !kinds.locate(u"Nazev"_s, {request.current}, {.partialKey = request.currentPrefix}))
        kinds.first();
    dm.NovyTypUdr = request.newType;
}

KindPickerScope::~KindPickerScope()
{
    m_dm.NovyTypUdr.clear();
    if (m_dm.fftStupneUdrzby.isActive())
        restoreKinds();
    m_dm.JeZmenaIntervalu = false;
}

void KindPickerScope::restoreKinds()
{
    core::data::TableDataset &kinds = m_dm.fftStupneUdrzby;
    // The picker's or the user's filter goes.
    const bool filtered = kinds.isFiltered() || !kinds.filterText().isEmpty();
    try {
        if (filtered) {
            kinds.setFiltered(false);
            kinds.setFilterText({});
            kinds.setFilterOptions({});
        }
    } catch (const std::exception &) {
        // The kinds are re-read by their next user.
    }
    if (kinds.isEditing())
        kinds.cancel();
    // The opener reads the chosen kind after the picker is gone.
    const QString chosen = kinds.isEmpty() ? QString() : kinds[u"Nazev"_s].asString();
    // Each of these reads the kinds again; what the opening left as it was
    // (the register opened from the menu, sorted by name) is not touched.
    const bool reordered = m_ranged || kinds.indexName() != u"byNazevAsc"_s;
    if (reordered)
        kinds.setIndexName(u"byNazevAsc"_s); // drops the range too
    if ((reordered || filtered) && !chosen.isEmpty())
        kinds.locate(u"Nazev"_s, {chosen});
}

} // namespace maintenance::kinds
