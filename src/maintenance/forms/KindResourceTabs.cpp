#include "maintenance/forms/KindResourceTabs.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "maintenance/forms/KindListTab.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

#define KIND_TAB(text) QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", text)

core::modules::TDM2 &resources(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

} // namespace

KindListTab *professionsTab(core::AppContext &context, QWidget *parent)
{
    core::modules::TDM2 &dm = resources(context);
    return new KindListTab(
        context, u"tsProfese"_s,
        {{KIND_TAB(" Profese"),
          &dm.fftStupneUdrzbyProfs,
          {{u"KodProfs"_s, KIND_TAB("Kód profese"), 10},
           {u"ProfsNazevLookUp"_s, KIND_TAB("Název"), 25},
           {u"PocPrac"_s, KIND_TAB("Poč.prac."), 0},
           {u"Hodiny"_s, KIND_TAB("ČlovHodin celkem"), 0},
           {u"Minuty"_s, KIND_TAB("<=> Minuty celkem"), 0},
           {u"ZodProfese"_s, KIND_TAB("ZodProfese"), 0}}},
         {KIND_TAB(" Pracovníci pod profesí"),
          &dm.fftStupneUdrzbyPrac,
          {{u"OsobniCislo"_s, KIND_TAB("Osobní_č."), 10},
           {u"PrijmeniLookUp"_s, KIND_TAB("Příjmení"), 20},
           {u"JmenoLookUp"_s, KIND_TAB("Jméno"), 15},
           {u"Hodiny"_s, KIND_TAB("ČlovHodin"), 0},
           {u"Minuty"_s, KIND_TAB("<=> Minuty"), 0},
           {u"NazevProfsLookUp"_s, KIND_TAB("Profese"), 20},
           {u"ZodOsoba"_s, KIND_TAB("Zod.osoba"), 0},
           {u"TypPrace"_s, KIND_TAB("Typ práce"), 10}}}},
        parent);
}

KindListTab *materialTab(core::AppContext &context, QWidget *parent)
{
    return new KindListTab(context, u"tsMaterial"_s,
                           {{KIND_TAB(" Materiál"),
                             &resources(context).fftStupneUdrzbyMat,
                             {{u"KodMat"_s, KIND_TAB("Kód materiálu"), 20},
                              {u"NazevLookUp"_s, KIND_TAB("Název"), 40},
                              {u"Mnozstvi"_s, KIND_TAB("Množství"), 0},
                              {u"KodModul"_s, KIND_TAB("Modul"), 15}}}},
                           parent);
}

KindListTab *tasksTab(core::AppContext &context, QWidget *parent)
{
    return new KindListTab(context, u"tsUkony"_s,
                           {{nullptr,
                             &resources(context).nxUkonyDrUdr,
                             {{u"KodUkon"_s, KIND_TAB("Úkon"), 10},
                              {u"NazevUkon"_s, KIND_TAB("Název"), 40},
                              {u"Format"_s, KIND_TAB("Format"), 0},
                              {u"hNum"_s, KIND_TAB("hNum"), 0},
                              {u"hBool"_s, KIND_TAB("hBool"), 0},
                              {u"hDate"_s, KIND_TAB("hDate"), 0},
                              {u"hStr40"_s, KIND_TAB("hStr40"), 0},
                              {u"hMemo"_s, KIND_TAB("hMemo"), 0},
                              {u"FotoCalc"_s, KIND_TAB("Foto"), 0}},
                             true}},
                           parent);
}

} // namespace maintenance::forms
