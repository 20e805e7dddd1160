#include "maintenance/registers/DowntimeRegister.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "ui/kit/FrameRegister.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

std::unique_ptr<core::data::TableDataset> DowntimeRegister::rows(core::AppContext &context)
{
    using core::data::FieldType;
    auto &lookUp = context.modules->get<core::modules::TDMLookUp>();
    auto rows =
        ui::kit::FrameRegister::rows(context, u"StrSledPro"_s, u"tblStrSledPro"_s, u"byEvidCis"_s);
    core::data::TableDataset &machines = lookUp.fftStrojeLU;
    for (const auto &[field, size, source] : {std::tuple{u"NazevStrojeCalc"_s, 50, u"Nazev"_s},
                                              {u"JineEvidCisloCalc"_s, 15, u"JineEvidCislo"_s},
                                              {u"Str05calc"_s, 40, u"Str05"_s},
                                              {u"Str01calc"_s, 40, u"Str01"_s}})
        rows->addLookupField(field, FieldType::String, size, machines, u"EvidCisStroje"_s, source);
    rows->addLookupField(u"ZkratkaHlasCalc"_s, FieldType::String, 30, lookUp.fftHlaseniLU,
                         u"PorHlas"_s, u"ZkratkaHlas"_s);
    return rows;
}

ui::kit::RegisterDeclaration DowntimeRegister::declaration(core::data::TableDataset &rows,
                                                           std::function<void()> jump)
{
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &rows;
    d.keyField = u"EvidCisStroje"_s;
    d.context = "maintenance::registers::DowntimeRegister";
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", " Prostoje"),
        .datasets = {&rows}}};
    d.list = ui::kit::FrameRegister::withBar({
        .page = listTab,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {{u"EvidCisStroje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Evid.č."), 12},
             {u"VyrDat"_s, QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Datum"),
              10},
             {u"CasProstOd"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Čas od"), 8},
             {u"CasProstDo"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Čas do"), 8},
             {u"Smena"_s, QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Směna"),
              5},
             {u"TypProstoje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Typ prostoje"), 8},
             {u"OsCis"_s, QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Operátor"),
              8},
             {u"PorHlas"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Hlášení"), 8},
             {u"JePorucha"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Je porucha?"), 5},
             {u"DelkaProstoje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Délka prostoje"), 8},
             {u"Popis"_s, QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Popis"),
              25},
             {u"IDprof"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Druh údržby"), 15},
             {u"ProfPC"_s, nullptr, 5},
             {u"NazevStrojeCalc"_s, nullptr, 25},
             {u"ZkratkaHlasCalc"_s, nullptr, 20},
             {u"JineEvidCisloCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Jiné evid.č."), 12},
             {u"Riziko"_s, nullptr, 8},
             {u"Str01calc"_s, nullptr, 12},
             {u"Str05calc"_s, nullptr, 12}},
        .designReadOnly = true,
        .sort = {{u"EvidCisStroje"_s, u"byVyrDat"_s}, {u"VyrDat"_s, u"byDatum"_s}},
        .locateField = u"EvidCisStroje"_s,
        .locateTitle = QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Evid.č."),
        .okInPicker = false,
    });
    d.frame = {
        .periodField = u"VyrDat"_s,
        .columnFind = true,
        .exports = true,
        .closeButton = true,
        .jump = {.button = u"LMDButton1"_s,
                 .caption = QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister", "Údržby"),
                 .hint = QT_TRANSLATE_NOOP("maintenance::registers::DowntimeRegister",
                                           "Odskok na podrobný zápis provedené údržby"),
                 .run = std::move(jump)},
    };
    return d;
}

std::unique_ptr<core::data::TableDataset> PartsRegister::rows(core::AppContext &context)
{
    using core::data::FieldType;
    auto &lookUp = context.modules->get<core::modules::TDMLookUp>();
    auto rows =
        ui::kit::FrameRegister::rows(context, u"Soucasti"_s, u"tblSoucastiAll"_s, u"byKodMat"_s);
    for (const auto &[field, type, size, source] :
         {std::tuple{u"MnozstviMatLookUp"_s, FieldType::Float, 0, u"Mnozstvi"_s},
          {u"SkupMatLookUp"_s, FieldType::String, 9, u"ArtGrp"_s},
          {u"CenaMatCalc"_s, FieldType::Currency, 0, u"Cena"_s},
          {u"UmisteniCalc"_s, FieldType::String, 20, u"Umisteni"_s},
          {u"MinLimitCalc"_s, FieldType::Float, 0, u"MinLimit"_s},
          {u"MaxLimitCalc"_s, FieldType::Float, 0, u"MaxLimit"_s}})
        rows->addLookupField(field, type, size, lookUp.fftMatCisLU, u"EvidCislo"_s, source);
    rows->addLookupField(u"NazevStrojeLookUp"_s, FieldType::String, 50, lookUp.fftStrojeLU,
                         u"EvidCisloStroje"_s, u"Nazev"_s);
    return rows;
}

ui::kit::RegisterDeclaration PartsRegister::declaration(core::data::TableDataset &rows,
                                                        std::function<void()> jump)
{
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &rows;
    d.keyField = u"EvidCislo"_s;
    d.context = "maintenance::registers::PartsRegister";
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", " Materiál"),
        .datasets = {&rows}}};
    d.list = ui::kit::FrameRegister::withBar({
        .page = listTab,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {{u"EvidCisloStroje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Evid.č."), 12},
             {u"NazevStrojeLookUp"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Název stroje"), 25},
             {u"EvidCislo"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Kód mat."), 15},
             {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Název"), 30},
             {u"Potreba"_s, QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Potřeba"),
              8},
             {u"KodModul"_s, nullptr, 10},
             {u"JeKriticky"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Kritický?"), 5},
             {u"CenaMatCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Skl.cena"), 10},
             {u"MnozstviMatLookUp"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Množství"), 8},
             {u"SkupMatLookUp"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Skupina materiálu"), 10},
             {u"UmisteniCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Gen.umístění"), 12},
             {u"MinLimitCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Min.limit"), 8},
             {u"MaxLimitCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Max.limit"), 8}},
        .designReadOnly = true,
        .sort = {{u"EvidCisloStroje"_s, u"byEvidCislo"_s},
                 {u"EvidCislo"_s, u"byKodMat"_s},
                 {u"Nazev"_s, u"byNazevMat"_s}},
        .locateField = u"EvidCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Kód mat."),
        .okInPicker = false,
    });
    d.frame = {
        .reportKey = reportKey,
        .printTitle = QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Stroje - Díly"),
        .print = ui::kit::FramePrint::AsFiltered,
        .printColumns =
            {{u"EvidCisloStroje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Evid.č."), 22},
             {u"NazevStrojeLookUp"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Název"), 50},
             {u"EvidCislo"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Kód mat."), 30},
             {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Název"), 70},
             {u"Potreba"_s, QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Potřeba"),
              18},
             {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Modul"),
              25},
             {u"JeKriticky"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Kritický?"), 18}},
        .columnFind = true,
        .exports = true,
        .closeButton = true,
        .jump = {.button = u"LMDButton1"_s,
                 .caption =
                     QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister", "Karta stroje"),
                 .hint = QT_TRANSLATE_NOOP("maintenance::registers::PartsRegister",
                                           "Odskok na kartu stroje"),
                 .run = std::move(jump)},
    };
    return d;
}

} // namespace maintenance::registers
