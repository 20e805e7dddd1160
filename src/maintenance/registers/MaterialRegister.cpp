/*
 * Supplies the register of material used in maintenance with its two halves: the dataset and the
 * description of its screen. rows() builds the dataset, picks its opening order and adds the
 * looked-up and calculated fields. declaration() then refers to those fields by name in its
 * columns, so it expects a dataset made by rows(), and a field renamed in one has to be renamed in
 * the other.
 */
#include "maintenance/registers/MaterialRegister.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "ui/kit/FrameRegister.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

// The caller owns the dataset returned. The lookup sources belong to the shared TDMLookUp module,
// so the fields added here copy no tables.
std::unique_ptr<core::data::TableDataset> MaterialRegister::rows(core::AppContext &context)
{
    using core::data::FieldType;
    auto &lookUp = context.modules->get<core::modules::TDMLookUp>();
    auto rows = ui::kit::FrameRegister::rows(context, u"UdrzbyMat"_s, u"tblUdrzbyMatAll"_s,
                                             u"byKodMat&Datum"_s);
    // Two installations open on the newest rows first.
    auto &main = context.modules->get<core::modules::TDM>();
    // The first rule wins if both hold. It switches to the index by material and descending date,
    // the second to the one by date alone; with neither, the index chosen above stays.
    if (core::modules::tdm2::installationRule(main, newestPerMaterialInstallation))
        rows->setIndexName(u"byKodMat&DatumDesc"_s);
    else if (core::modules::tdm2::installationRule(main, newestFirstInstallation))
        rows->setIndexName(u"byDatumDes"_s);
    // Four fields come from the machine, found by the row's IDstroje.
    core::data::TableDataset &machines = lookUp.fftStrojeLU;
    rows->addLookupField(u"NazevStrojeLookUp"_s, FieldType::String, 50, machines, u"IDstroje"_s,
                         u"Nazev"_s);
    rows->addLookupField(u"Str05calc"_s, FieldType::String, 40, machines, u"IDstroje"_s,
                         u"Str05"_s);
    rows->addLookupField(u"Str01calc"_s, FieldType::String, 40, machines, u"IDstroje"_s,
                         u"Str01"_s);
    rows->addLookupField(u"JineEvidCisloCalc"_s, FieldType::String, 15, machines, u"IDstroje"_s,
                         u"JineEvidCislo"_s);
    core::data::TableDataset &records = lookUp.fftUdrzbyLU;
    // A maintenance record is identified by all three fields together; the row's names for them
    // are given here.
    const QString record = u"IDstroje;IDprof;ProfPC"_s;
    // Also serves as part of the key for the store document fields further down.
    rows->addLookupField(u"SklDokLookUp"_s, FieldType::Integer, 0, records, record, u"SklDokl"_s);
    // One of three similar fields: NaklStred comes from the maintenance record, NaklStredLookUp
    // from the store document, and NaklStredisko is the row's own.
    rows->addLookupField(u"NaklStred"_s, FieldType::String, 10, records, record,
                         u"NaklStredisko"_s);
    rows->addLookupField(u"ZodProfeseCalc"_s, FieldType::String, 5, records, record,
                         u"ZodProfese"_s);
    core::data::TableDataset &materials = lookUp.fftMatCisLU;
    // These fields differ just in name, size and source column; all are found by KodMat. The first
    // entry spells out std::tuple so that the type of the whole list can be deduced.
    for (const auto &[field, size, source] : {std::tuple{u"JednotkaLookUp"_s, 10, u"Jednotka"_s},
                                              {u"NazevMatLookUp"_s, 100, u"NazevMat"_s},
                                              {u"SpecifikaceCalc"_s, 50, u"Specifikace"_s},
                                              {u"JinyKodMatCalc"_s, 40, u"JinyKodMat"_s},
                                              {u"StrM01Calc"_s, 40, u"StrM01"_s},
                                              {u"StrM02Calc"_s, 40, u"StrM02"_s},
                                              {u"StrM03Calc"_s, 40, u"StrM03"_s}})
        rows->addLookupField(field, FieldType::String, size, materials, u"KodMat"_s, source);
    rows->addLookupField(u"TypOpr1NazevLookUp"_s, FieldType::String, 100, lookUp.nxTypOpr1,
                         u"TypOpr1"_s, u"Nazev"_s);
    // The label is set on the field itself, as declaration() has no column for it that could carry
    // a caption.
    rows->addLookupField(u"Typ3SNazevLookUp"_s, FieldType::String, 100, lookUp.nxTyp3, u"Typ3S"_s,
                         u"Nazev"_s)
        .setDisplayLabel(
            QCoreApplication::translate("maintenance::registers::MaterialRegister", "Název Typ3"));
    // The key mixes a looked-up field with a stored one: SklDokLookUp first comes from the
    // maintenance record, then finds the document line together with KodMat. It therefore depends
    // on the lookup added above.
    for (const auto &[field, size, source] : {std::tuple{u"Dim1LookUp"_s, 10, u"Dim1"_s},
                                              {u"Dim2LookUp"_s, 15, u"Dim2"_s},
                                              {u"Dim4LookUp"_s, 10, u"Dim4"_s},
                                              {u"NaklStredLookUp"_s, 10, u"NaklStred"_s}})
        rows->addLookupField(field, FieldType::String, size, lookUp.nxSklDokRLU,
                             u"SklDokLookUp;KodMat"_s, source);
    // Goes by the row's own CisVyd, not by the document number of the maintenance record.
    rows->addLookupField(u"UcoCalc"_s, FieldType::String, 6, lookUp.nxSklDokHLU, u"CisVyd"_s,
                         u"Uco"_s);
    // Names the centre stored in the row's NaklStredisko, not the one looked up as NaklStred.
    rows->addLookupField(u"NaklStediskoNazevCalc"_s, FieldType::String, 100,
                         lookUp.fftNaklStrediskaLU, u"NaklStredisko"_s, u"Nazev"_s)
        .setDisplayLabel(QCoreApplication::translate("maintenance::registers::MaterialRegister",
                                                     "Název střediska"));
    // The field has to exist before the handler below assigns to it.
    rows->addCalculatedField(u"MatNaklCalc"_s, FieldType::Currency);
    // Added beside any handlers already attached. The function captures nothing and works just on
    // the row it is given. A quantity of 3 at a unit price of 12.50 gives 37.50.
    rows->events.onCalcFields += [](core::data::Dataset &row) {
        // The plain product, no VAT or conversion.
        row[u"MatNaklCalc"_s].setValue(row[u"Mnozstvi"_s].asFloat() * row[u"CenaMJ"_s].asMoney());
    };
    return rows;
}

// The result points to rows in several places and does not own it, so the dataset has to outlive
// the register built from this.
ui::kit::RegisterDeclaration MaterialRegister::declaration(core::data::TableDataset &rows,
                                                           std::function<void()> jump)
{
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &rows;
    d.keyField = u"KodMat"_s;
    // QT_TRANSLATE_NOOP merely marks a text for translation and leaves it as written. This context
    // has to equal the one in the macros below, or the captions would not be found when they are
    // translated.
    d.context = "maintenance::registers::MaterialRegister";
    // The register has a single tab, and its one dataset is the master itself.
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", " Materiál"),
        .datasets = {&rows}}};
    // Columns appear in the order listed, each with field, caption and width. A null caption means
    // that no heading is given here. Fields ending in LookUp or Calc, like NaklStred, Str01calc
    // and Str05calc, exist because rows() adds them; the others are expected from the table. The
    // sort entries pair a column with an index, and Datum has a second one for descending order.
    // Index names must exist on the dataset, as in rows().
    d.list = ui::kit::FrameRegister::withBar({
        .page = listTab,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {{u"KodMat"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Kód mat."), 12},
             {u"NazevMatLookUp"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Název mat."), 25},
             {u"Mnozstvi"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Množství"), 8},
             {u"CenaMJ"_s, nullptr, 8},
             {u"JednotkaLookUp"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Jednotka"), 6},
             {u"Datum"_s, nullptr, 10},
             {u"IDstroje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Evid.č."), 12},
             {u"NazevStrojeLookUp"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Název stroje"), 25},
             {u"NaklStred"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Nákl.středisko calc"),
              8},
             {u"IDprof"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Druh údržby"), 15},
             {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "PC"), 5},
             {u"SklDokLookUp"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Výdejka údržby"), 8},
             {u"Dim1LookUp"_s, nullptr, 8},
             {u"Dim2LookUp"_s, nullptr, 8},
             {u"NaklStredLookUp"_s, nullptr, 8},
             {u"Dim4LookUp"_s, nullptr, 8},
             {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Modul"),
              10},
             {u"MatNaklCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Mat.náklady"), 10},
             {u"TypOpr1"_s, nullptr, 6},
             {u"Typ3S"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Typ3 stroje"), 6},
             {u"NazevModul"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Název Modulu"), 20},
             {u"SAP"_s, nullptr, 4},
             {u"Objednat"_s, nullptr, 4},
             {u"ZbytekNaSkl"_s, nullptr, 8},
             {u"Pozn"_s, QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Poznámka"),
              20},
             {u"HybridSklad"_s, nullptr, 8},
             {u"DavkaHybrSklad"_s, nullptr, 6},
             {u"SpecifikaceCalc"_s, nullptr, 20},
             {u"JinyKodMatCalc"_s, nullptr, 12},
             {u"StrM01Calc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Text 1 mat."), 12},
             {u"StrM02Calc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Text 2 mat."), 12},
             {u"StrM03Calc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Text 3 mat."), 12},
             {u"SkMod"_s, nullptr, 8},
             {u"CisVyd"_s, nullptr, 8},
             {u"UcoCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Účetní kód"), 6},
             {u"DPH"_s, nullptr, 5},
             {u"Riziko"_s, nullptr, 8},
             {u"CisZadanky"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Žádanka"), 8},
             {u"Umisteni"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Umístění"), 10},
             {u"NaklStredisko"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Nákl.středisko"), 8},
             {u"Dim4"_s, nullptr, 8},
             {u"ZodProfeseCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Odpovědná profese"),
              6},
             {u"Str01calc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Str01"), 12},
             {u"Str05calc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Str05"), 12},
             {u"JineEvidCisloCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Jiné evid.č."), 12}},
        .designReadOnly = true,
        .sort = {{u"IDstroje"_s, u"byDefault"_s},
                 {u"KodMat"_s, u"byKodMat&Datum"_s},
                 {u"Datum"_s, u"byDatum"_s, u"byDatumDes"_s}},
        .locateField = u"KodMat"_s,
        .locateTitle = QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Kód mat."),
        .okInPicker = false,
    });
    // The period works on the row's Datum. The callback is moved into the declaration, so whatever
    // it refers to has to stay alive as long as the button can be pressed.
    d.frame = {
        .periodField = u"Datum"_s,
        .columnFind = true,
        .exports = true,
        .closeButton = true,
        .jump = {.button = u"LMDButton1"_s,
                 .caption = QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister", "Údržby"),
                 .hint = QT_TRANSLATE_NOOP("maintenance::registers::MaterialRegister",
                                           "Odskok na podrobný zápis provedené údržby"),
                 .run = std::move(jump)},
    };
    return d;
}

} // namespace maintenance::registers
