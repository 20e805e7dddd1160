/*
 * Fills in what is shown beside a maintenance kind and ties the documents dataset to the current
 * kind by name. Two values are plain lookups; the captions are gathered whenever the kind's
 * calculated fields are worked out, from a cursor that m_sources hands out.
 */
#include "core/modules/tdm/MaintenanceKindFields.h"

#include "core/modules/TDM.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;

namespace {

constexpr int requiredFieldsSize = 255;

} // namespace

MaintenanceKindFields::MaintenanceKindFields(TDM &dm)
    : m_sources(dm.context())
{
    data::TableDataset &kinds = dm.fftStupneUdrzby;
    m_sources.addLookup(kinds,
                        {u"PrijmeniZodOsobyLookUp"_s, FieldType::String, 20, u"Pracovnici"_s,
                         u"byOsobniCislo"_s, u"ZodOsoba"_s, u"Prijmeni"_s});
    m_sources.addLookup(kinds,
                        {u"PartnerNazevCalc"_s, FieldType::String, 80, u"Partneri"_s, u"byKod"_s,
                         u"Partner"_s, u"Nazev"_s});
    kinds.addCalculatedField(u"ReguiredFields"_s, FieldType::String, requiredFieldsSize);
    kinds.events.onCalcFields += [this](Dataset &kind) {
        kind[u"ReguiredFields"_s] = requiredFields(kind[u"Nazev"_s].value());
    };

    dm.nxDokumentyUdr.setIndexName(u"byDruhUdr"_s);
    dm.nxDokumentyUdr.setMaster(&kinds, u"Nazev"_s);
    dm.nxDokumentyUdr.setIdentificationFields(u"DruhUdrzby;FileName"_s);
    dm.nxDokumentyUdrAll.setIndexName(u"byDruhUdr"_s);
    dm.tblUISparamOsOpr.setIndexName(u"byDefault"_s);
}

QString MaintenanceKindFields::requiredFields(const QVariant &kind)
{
    if (kind.isNull())
        return {};
    data::TableDataset &rows = m_sources.cursor(u"PovUdajeDrUdr"_s, u"byDefault"_s);
    if (!rows.isActive())
        rows.open();
    // The range narrows the cursor to this one kind. It is cancelled after the loop, so the
    // restriction does not outlast the call.
    rows.setRange({kind}, {kind});
    QString captions;
    for (rows.first(); !rows.eof(); rows.next())
        captions += rows[u"Caption"_s].asString() + u';';
    rows.cancelRange();
    // Cut to the size the calculated field was added with; a longer list loses its end, possibly
    // in the middle of a caption.
    return captions.left(requiredFieldsSize);
}

} // namespace core::modules::tdm
