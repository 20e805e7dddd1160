/*
 * Describes the machine register as data: master dataset, tabs, list page and detail bar.
 * machineListColumns supplies the columns and MachineFind the search key and fields, while the
 * datasets come from three data modules. The parts refer to each other by name: the list's page is
 * a tab name, and its sort, locate and find fields are names of list columns. A renamed field or
 * index therefore has to be changed in each place that spells it.
 */
#include "machines/MachineRegisterDeclaration.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "machines/MachineFind.h"
#include "machines/MachineListColumns.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Fields the filter builder does not offer.
const QString hiddenFromFilter = QStringLiteral(
    "Utvar;DatZapMotoHod;DatOdecetMotoHod;SumaNakladu;IntNaklady;ExtNaklady;MatNaklady;"
    "DatumUdrzba1;DatumUdrzba2;DatumUdrzba3;DatumUdrzba4;DatumUdrzba5;PCUdrzba1;PCUdrzba2;"
    "PCUdrzba3;PCUdrzba4;PCUdrzba5;Interval1;Interval2;Interval3;Interval4;Interval5;Poznamka;"
    "Foto;KodBlokuOdstavky;T1e;T1o;T2e;T2o;T3e;T3o;T4e;T4o;T5e;T5o;JeOK;PoslPlan;PCsam1;PCsam2;"
    "PCsam3;PCsam4;PCsam5;MinInter1;MinInter2;MinInter3;MinInter4;MinInter5;DatumPlan;JePravo");

} // namespace

// repairsLeft is moved into the leaving callback of the Repairs tab, so it must not be used after
// the tabs are set. A tab's right is a name of its own, separate from its caption, so changing a
// caption does not touch the right. Detail and List are the two tabs with resets, and Detail alone
// has holdsInsert and guardedFields.
ui::kit::RegisterDeclaration machineRegisterDeclaration(core::data::DataModules &modules,
                                                        std::function<void()> repairsLeft)
{
    // Bound as references because the declaration stores addresses of members of these modules.
    // The modules must therefore live at least as long as the declaration and whatever still uses
    // its pointers.
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    auto &diag = modules.get<core::modules::TDMdiag>();
    using Tab = ui::kit::RegisterTab;
    // Filled member by member and returned by value; the datasets in it are referred to by
    // pointer, so a copy of the declaration points to the same datasets.
    ui::kit::RegisterDeclaration d;
    d.formName = machineRegisterName;
    // The list and its count refer to this dataset too: countName repeats its name as text, so the
    // two have to agree.
    d.master = &dm.fftStroje;
    // The same field serves as the list's locateField and as MachineFind::key. In the tabs below,
    // fftStrojeProf stands under both Unstaged and Repairs, so those two tabs share one dataset
    // and its state. Mtbf names its datasets in whileShown instead of datasets, and Detail, List,
    // Extras and Photo name none.
    d.keyField = u"EvidCislo"_s;
    // In the order of the tabs; tabs whose contents come later still open
    // and close the data they will show.
    d.tabs = {
        Tab{.name = MachineTabs::Detail,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Detail"),
            .right = u"tsDetail"_s,
            .resets = true,
            .holdsInsert = true,
            .guardedFields = {u"Nazev"_s, u"Zkratka"_s, u"JeNastroj"_s}},
        Tab{.name = MachineTabs::List,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Seznam"),
            .right = u"tsSeznam"_s,
            .resets = true},
        Tab{.name = MachineTabs::Extras,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Doplňky"),
            .right = u"tsDoplnky"_s},
        Tab{.name = MachineTabs::Ext,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Ext"),
            .right = u"tsExt"_s,
            .datasets = {&diag.nxStrExUd}},
        Tab{.name = MachineTabs::Unstaged,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Nestupň. údržby"),
            .right = u"tsNestup"_s,
            .datasets = {&dm2.fftStrojeProf}},
        Tab{.name = MachineTabs::Repairs,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Opravy"),
            .right = u"tsOpravy"_s,
            .datasets = {&dm2.fftStrojeProf, &dm.nxStrojeOpr},
            .leaving = std::move(repairsLeft)},
        Tab{.name = MachineTabs::Diagnostics,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Diag."),
            .right = u"tsDiag"_s,
            .datasets = {&diag.fftDenikDg, &diag.fftPohNastr, &diag.nxDGoStavy,
                         &diag.nxDGoOdectyS}},
        Tab{.name = MachineTabs::Reports,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Hlášení"),
            .right = u"tsHlaseni"_s,
            .datasets = {&diag.fftHlaseni}},
        Tab{.name = MachineTabs::Plan,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Plán údržeb"),
            .right = u"tsPlan"_s,
            .datasets = {&dm.fftPlanDetail}},
        Tab{.name = MachineTabs::Performed,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Provedené údržby"),
            .right = u"tsUdrzby"_s,
            .datasets = {&dm.fftUdrzby}},
        Tab{.name = MachineTabs::Mtbf,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "MTBF"),
            .right = u"tsMTBF"_s,
            .whileShown = {&diag.fftStrDispCas, &diag.fftStrSledPro}},
        Tab{.name = MachineTabs::Parts,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Díly"),
            .right = u"tsDily"_s,
            .datasets = {&dm.fftSoucasti}},
        Tab{.name = MachineTabs::Partners,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Partneři"),
            .right = u"tsPartneri"_s,
            .datasets = {&dm2.fftStrojePartneri}},
        Tab{.name = MachineTabs::Documents,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Dokumenty"),
            .right = u"tsDokumenty"_s,
            .datasets = {&dm.fftDokumenty}},
        Tab{.name = MachineTabs::Photo,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Foto"),
            .right = u"tsFoto"_s},
        Tab{.name = MachineTabs::Safety,
            .caption = QT_TRANSLATE_NOOP("machines::TfrmStroje", "BOZP"),
            .right = u"tsBOZP"_s,
            .datasets = {&dm.nxBOZP}},
    };
    // Counts from 0 in the order of d.tabs: 0 is Detail and 1 is List. A tab inserted before List
    // shifts it, and this number must then follow.
    d.firstTab = 1; // "Seznam"
    // Must equal the context written in the QT_TRANSLATE_NOOP marks here and in
    // machineListColumns, or the lookup would not find their translations.
    d.context = "machines::TfrmStroje";
    using Button = ui::kit::NavigatorActions::Button;
    // Designated initialisers have to follow the order in which the members are declared. A sort
    // entry with three values has an ascending and a descending index; one with two values has a
    // single index. Filter exclusions are separate from columns and sorting: Utvar is not offered
    // by the filter builder, yet it is a column and sorts by byUtvar. The list's bar has Post but
    // no Insert, Delete, Edit or Cancel, which the detail bar adds.
    d.list = {
        .page = MachineTabs::List,
        .grid = u"SMDBGrid3"_s,
        .columns = machineListColumns(),
        .designReadOnly = true,
        // Number, name, shutdown point, cost centre and abbreviation turn
        // between ascending and descending.
        .sort = {{u"EvidCislo"_s, u"byEvidCisloAsc"_s, u"byEvidCisloDes"_s},
                 {u"Nazev"_s, u"byNazevAsc"_s, u"byNazevDes"_s},
                 {u"BodOdstavky"_s, u"byBodOdstavkyAsc"_s, u"byBodOdstavkyDes"_s},
                 {u"NaklStredisko"_s, u"byNaklStredAsc"_s, u"byNaklStredDes"_s},
                 {u"Zkratka"_s, u"byZkratkaAsc"_s, u"byZkratkaDes"_s},
                 {u"JineEvidCislo"_s, u"byJineEvidCislo"_s},
                 {u"Typ1"_s, u"byTyp1"_s},
                 {u"Typ2"_s, u"byTyp2"_s},
                 {u"Typ3"_s, u"byTyp3"_s},
                 {u"Typ4"_s, u"byTyp4"_s},
                 {u"PripojenK"_s, u"byPripojenK"_s},
                 {u"Utvar"_s, u"byUtvar"_s},
                 {u"Umisteni"_s, u"byUmisteni"_s},
                 {u"Riziko"_s, u"byRiziko"_s},
                 {u"ZodOsobaSafety"_s, u"byZodpOsobaSafety"_s},
                 {u"ZodOsobaStroj"_s, u"byZodpOsobaStroj"_s}},
        .locateField = u"EvidCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("machines::TfrmStroje", "Evidenční č."),
        .cellsMoveLocate = true,
        .findButton = u"LMDButton23"_s,
        .findKey = MachineFind::key,
        .findFields = MachineFind::searched,
        .navigator = u"DBNavigator13"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post,
                    Button::Refresh},
        .count = u"JvDBStatusLabel12"_s,
        .countName = u"fftStroje"_s,
        .filter = {.lamp = u"btnFiltr2"_s, .excludedFields = hiddenFromFilter},
        .quickFiltersButton = u"PopupMenuFiltrGrid"_s,
        .quickFilters = {{u"MenuItem3"_s,
                          QT_TRANSLATE_NOOP("machines::TfrmStroje", "pouze NÁSTROJE"),
                          u"JeNastroj = true"_s},
                         {u"MenuItem4"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "pouze STROJE"),
                          u"JeNastroj = false"_s}},
    };
    // The detail tab lays itself out; its bar takes these.
    d.detail = {.navigator = u"DBNavigator1"_s,
                .buttons = {Button::First, Button::Prior, Button::Next, Button::Last,
                            Button::Insert, Button::Delete, Button::Edit, Button::Post,
                            Button::Cancel, Button::Refresh},
                .lamp = u"btnFiltr"_s};
    // The declaration owns its strings and callback but not the datasets, so it must not be used
    // once the modules are gone.
    return d;
}

} // namespace machines
