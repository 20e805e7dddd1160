/*
 * Configures the detail cursors of the data module once, at construction, and writes no data.
 * Several of them are linked to fftStroje by EvidCislo, so they show the rows of the current
 * machine and follow it when it moves. The names beside their codes come from look-up fields whose
 * cursors belong to m_sources, so this object has to last as long as those fields are read.
 */
#include "core/modules/tdm/MachineDetails.h"

#include "core/modules/TDM.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;

namespace {

// The safety sheet's description is shown up to this length.
constexpr int sheetTextLength = 1000;
// The slots are numbered from 1, and the number is part of the field names, as in NazevUdrzba1 to
// NazevUdrzba5.
constexpr int steppedSlots = 5;

} // namespace

MachineDetails::MachineDetails(TDM &dm)
    : m_sources(dm.context())
{
    // The grid gets no master link: it runs over the machines on its own, with a filter that
    // ignores case and allows partial matches.
    dm.fftStrojeGrid.setIndexName(u"byEvidCisloAsc"_s);
    dm.fftStrojeGrid.setFilterOptions({.caseInsensitive = true, .noPartialCompare = false});
    dm.fftDokumenty.setIndexName(u"byEvidCisloStroje"_s);
    dm.fftDokumenty.setMaster(&dm.fftStroje, u"EvidCislo"_s);
    dm.fftDokumenty.setIdentificationFields(u"EvidCisloStroje;FileName"_s);
    setUpSpareParts(dm);
    setUpSafetySheets(dm);
    setUpRepairKinds(dm);
    setUpSeries(dm);
    setUpChecks(dm);
}

void MachineDetails::setUpSpareParts(TDM &dm)
{
    data::TableDataset &parts = dm.fftSoucasti;
    parts.setIndexName(u"byEvidCisloStroje"_s);
    parts.setMaster(&dm.fftStroje, u"EvidCislo"_s);
    // Inactive parts are filtered out, so code that walks this cursor does not meet them while the
    // filter is on.
    parts.setFilterText(u"[JeNeaktivni] = false"_s);
    parts.setFiltered(true);
    parts.setIdentificationFields(u"EvidCislo;Nazev"_s);
    // The part's material (EvidCislo is its code) from the catalogue.
    struct FromMaterial
    {
        QString name;
        FieldType type;
        int size;
        QString field;
    };
    // One row per shown field: its name, type and size, then the column of MatCis it reads. Only
    // the String fields give a length; the others have 0.
    const FromMaterial fields[] = {
        {u"MnozstviMatLookUp"_s, FieldType::Float, 0, u"Mnozstvi"_s},
        {u"PopisMatLookUp"_s, FieldType::Memo, 0, u"Popis"_s},
        {u"SkupMatLookUp"_s, FieldType::String, 20, u"ArtGrp"_s},
        {u"CenaMatLookUp"_s, FieldType::Currency, 0, u"Cena"_s},
        {u"SpecifikaceCalc"_s, FieldType::String, 50, u"Specifikace"_s},
        {u"MinLimitCalc"_s, FieldType::Float, 0, u"MinLimit"_s},
        {u"MaxLimitCalc"_s, FieldType::Float, 0, u"MaxLimit"_s},
        {u"ObjDobaCalc"_s, FieldType::Integer, 0, u"ObjDoba"_s},
        {u"CenaPlanCalc"_s, FieldType::Currency, 0, u"CenaPlan"_s},
        {u"UmisteniCalc"_s, FieldType::String, 25, u"Umisteni"_s},
        {u"JinyKodMatCalc"_s, FieldType::String, 40, u"JinyKodMat"_s},
        {u"NazevMat2Calc"_s, FieldType::String, 100, u"NazevMat2"_s},
    };
    // Table, index and key are the same for all these fields, so they share one cursor over
    // MatCis.
    for (const FromMaterial &f : fields)
        m_sources.addLookup(
            parts, {f.name, f.type, f.size, u"MatCis"_s, u"byKodMat"_s, u"EvidCislo"_s, f.field});
    // Two fields form this key, and their order has to match the columns of the index.
    m_sources.addLookup(parts,
                        {u"NazevModulLookUp"_s, FieldType::String, 40, u"Moduly"_s, u"byDefault"_s,
                         u"KodModul;SkMod"_s, u"NazevModul"_s});
}

void MachineDetails::setUpSafetySheets(TDM &dm)
{
    data::TableDataset &sheets = dm.nxBOZP;
    sheets.setIndexName(u"byDefault"_s);
    sheets.setMaster(&dm.fftStroje, u"EvidCislo"_s);
    for (const auto &[name, size] : {std::pair{u"Nazev"_s, 200}, std::pair{u"Skupina"_s, 10}})
        m_sources.addLookup(sheets,
                            {name, FieldType::String, size, u"CisBezpList"_s, u"byDefault"_s,
                             u"KodBezpListu"_s, name});
    m_sources.addLookup(sheets,
                        {u"Popis"_s, FieldType::String, sheetTextLength, u"CisBezpList"_s,
                         u"byDefault"_s, u"KodBezpListu"_s, u"Popis"_s});
    sheets.events.onCalcFields += [](Dataset &sheet) {
        // A text of 1500 characters is cut to its first 1000. A null is left alone, as the
        // assignment would turn it into an empty text.
        data::Field &text = sheet[u"Popis"_s];
        if (!text.isNull())
            text = text.asString().left(sheetTextLength);
    };
}

void MachineDetails::setUpRepairKinds(TDM &dm)
{
    data::TableDataset &kinds = dm.nxStrojeOpr;
    kinds.setIndexName(u"byDefault"_s);
    kinds.setMaster(&dm.fftStroje, u"EvidCislo"_s);
    kinds.setIdentificationFields(u"EvidCislostroje;IDstupneU"_s);
    m_sources.addLookup(kinds,
                        {u"Popis40LookUp"_s, FieldType::String, 40, u"StupneUdrzby"_s,
                         u"byNazevAsc"_s, u"IDstupneU"_s, u"Popis40"_s});
    // The record with the highest number comes first in this order.
    m_sources.addLookup(kinds,
                        {u"DatumPoslLookUp"_s, FieldType::DateTime, 0, u"Udrzby"_s,
                         u"byMDplanDes"_s, u"EvidCislostroje;IDstupneU"_s, u"Datum"_s});
}

void MachineDetails::setUpSeries(TDM &dm)
{
    dm.tblStrojeRadyStupFind.setIndexName(u"byDefault"_s);
    dm.tblStrojeRadyStupFind.setMaster(&dm.fftStroje, u"EvidCislo"_s);
    // Its master, the plan module's machine, is linked when that module is
    // created.
    data::TableDataset &series = dm.nxStrojeRadyStup;
    series.setIndexFieldNames(u"EvidCislo"_s);
    // For n = 2 the value in NazevUdrzba2 is searched in StupneUdrzby, and the NapocHod found
    // there is shown as NapocHod2LookUp.
    for (int n = 1; n <= steppedSlots; ++n)
        m_sources.addLookup(series,
                            {u"NapocHod%1LookUp"_s.arg(n), FieldType::Time, 0, u"StupneUdrzby"_s,
                             u"byNazevAsc"_s, u"NazevUdrzba%1"_s.arg(n), u"NapocHod"_s});
}

void MachineDetails::setUpChecks(TDM &dm)
{
    // These two cursors get no master and range over all machines; tblPlanKontr below follows the
    // current one and leaves out rows marked JeVynech.
    dm.tblStrojeKontr.setIndexName(u"byEvidCisloAsc"_s);
    dm.nxPlanKontr.setIndexName(u"byDatumAsc"_s);
    data::TableDataset &plan = dm.tblPlanKontr;
    plan.setIndexName(u"byEvidCislo&Datum"_s);
    plan.setMaster(&dm.fftStroje, u"EvidCislo"_s);
    plan.setFilterText(u"[JeVynech] = false"_s);
    plan.setFiltered(true);
}

} // namespace core::modules::tdm
