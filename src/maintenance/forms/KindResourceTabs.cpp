/*
 * Builds the two resource tabs of a maintenance kind as KindListTab widgets described by data: a
 * caption, a dataset and a set of columns per list. The datasets belong to the shared TDM2 module,
 * so the tabs hold pointers into it and no data of their own. The professions tab is completed
 * after construction with delegates for its hours, because those need the grids that KindListTab
 * has made by then.
 */
#include "maintenance/forms/KindResourceTabs.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "maintenance/forms/KindListTab.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/HoursDelegate.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// Asks the context for the module at every call and keeps nothing here. The tabs take addresses of
// its datasets, so the module has to outlive them.
core::modules::TDM2 &resources(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

} // namespace

// Two lists in a fixed order: professions at index 0, the workers under a profession at index 1.
// Both have an Hodiny column, and the loop at the end reaches the grids by these indices.
KindListTab *professionsTab(core::AppContext &context, QWidget *parent)
{
    core::modules::TDM2 &dm = resources(context);
    auto *tab = new KindListTab(
        context, u"tsProfese"_s,
        {{QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", " Profese"),
          &dm.fftStupneUdrzbyProfs,
          {{u"KodProfs"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Kód profese"), 10},
           {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Název"),
            25},
           {u"PocPrac"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Poč.prac."), 0},
           {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "ČlovHodin celkem"),
            0},
           {u"Minuty"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "<=> Minuty celkem"),
            0},
           {u"ZodProfese"_s,
            QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Odpovědná profese"), 0}}},
         {QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", " Pracovníci pod profesí"),
          &dm.fftStupneUdrzbyPrac,
          {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Osobní č."),
            10},
           {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Příjmení"),
            20},
           {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Jméno"), 15},
           {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "ČlovHodin"), 0},
           {u"Minuty"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "<=> Minuty"), 0},
           {u"NazevProfsLookUp"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Profese"),
            20},
           {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Zod.osoba"), 0},
           {u"TypPrace"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Typ práce"), 10}},
          false,
          u"Popis"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Popis")}},
        parent);
    // Hours up to a day as a time, above it as a number; the minutes with
    // them, posted when left.
    for (int list = 0; list < 2; ++list) {
        ui::forms::DatasetGrid *grid = tab->grid(list);
        // The column is found by field name, so the definitions above can be reordered freely; a
        // negative position means there is no such column and no delegate is set. The grid is the
        // delegate's parent and deletes it.
        if (const int hours = grid->columnOf(u"Hodiny"_s); hours >= 0)
            grid->setItemDelegateForColumn(
                hours,
                new ui::forms::HoursDelegate(grid->dataset()[u"Hodiny"_s], context.prompt,
                                             ui::forms::HoursDelegate::Minutes::Written, grid));
    }
    return tab;
}

// A single list without an Hodiny column, so the tab is returned as constructed, with no delegate
// to add.
KindListTab *materialTab(core::AppContext &context, QWidget *parent)
{
    return new KindListTab(
        context, u"tsMaterial"_s,
        {{QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", " Materiál"),
          &resources(context).fftStupneUdrzbyMat,
          {{u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Kód materiálu"), 20},
           {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Název"), 40},
           {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Množství"), 0},
           {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Modul"), 15}}}},
        parent);
}

} // namespace maintenance::forms
