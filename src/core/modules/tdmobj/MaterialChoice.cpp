/*
 * Fills a document row from the material catalogue and then from the supplier's price list. The
 * catalogue step comes first and its result tells the caller whether the supplier step makes
 * sense. Both read their source again before searching it.
 */
#include "core/modules/tdmobj/MaterialChoice.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"

#include <cmath>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

MaterialChoice::MaterialChoice(TDMobj &dm)
    : m_dm(dm)
{
}

std::optional<double> MaterialChoice::fillUpQuantity(double maximum, double minimum, double stock)
{
    // Maximum 100, minimum 20 and stock 30 give 70. A stock of 100 or more gives no value, and
    // neither do limits that are both 0.
    if (maximum > minimum && maximum > stock)
        return maximum - stock;
    return std::nullopt;
}

bool MaterialChoice::choose(data::Field &code, bool roundQuantity, bool withNonStock)
{
    if (code.isNull() || code.asString().startsWith(u"TXT"_s))
        return false;
    data::Dataset &row = code.dataset();
    data::TableDataset &materials = m_dm.modules().get<TDM2>().fftMatCis;
    materials.isActive() ? materials.refresh() : materials.open();
    if (!materials.findKey({code.value()})) {
        // The row's change is dropped before the message appears, and the abort then stops the
        // assignment that led here.
        row.cancel();
        m_dm.context().prompt.warning(tr("Kód materiálu není v číselníku."));
        throw data::Abort();
    }
    if (!row.isEditing())
        row.edit();
    row[u"NazevMat"_s] = materials[u"NazevMat"_s].value();
    row[u"Jednotka"_s] = materials[u"Jednotka"_s].value();
    if (withNonStock)
        row[u"JeNeskl"_s] = materials[u"JeNeskl"_s].value();
    // Without a fill-up value the row keeps its quantity; otherwise the preset replaces it.
    // Rounding 0.03125 goes over 312.5 to the even 312 and gives 0.0312.
    if (const auto fill =
            fillUpQuantity(materials[u"MaxLimit"_s].asFloat(), materials[u"MinLimit"_s].asFloat(),
                           materials[u"Mnozstvi"_s].asFloat())) {
        // Enquiries and orders keep four decimals, halves to the even digit.
        row[u"Mnozstvi"_s] = roundQuantity ? std::nearbyint(*fill * 10000) / 10000 : *fill;
    }
    return true;
}

void MaterialChoice::takeSupplier(data::Dataset &row, const QVariant &partner, bool withNote)
{
    data::TableDataset &suppliers = m_dm.fftMatDodAll;
    suppliers.isActive() ? suppliers.refresh() : suppliers.open();
    // Needs KodMat already set on the row. A null partner, or one with no entry for this material,
    // leaves the row's supplier fields and prices unchanged.
    if (partner.isNull()
        || !suppliers.locate(u"KodMat;Partner"_s, {row[u"KodMat"_s].value(), partner}))
        return;
    row[u"DodKod"_s] = suppliers[u"DodKod"_s].value();
    row[u"DodNazev"_s] = suppliers[u"DodNazev"_s].value();
    row[u"NabCenaKc"_s] = suppliers[u"NabCenaKc"_s].value();
    row[u"NabCenaCM"_s] = suppliers[u"NabCenaCM"_s].value();
    if (withNote)
        row[u"Popis"_s] = suppliers[u"Pozn"_s].value();
}

} // namespace core::modules::tdmobj
