/*
 * Assembles the description of the maintenance register's form: its tabs, list columns, sort
 * indexes, search fields and filter. maintenanceRegisterDeclaration() is the entry and fills one
 * structure from the constant tables here, the data module's dataset and the caller's wiring.
 * Hiding the costs acts in two places, on the list's columns and on the summary tab. Fields and
 * indexes are tied to the dataset by name only, so a renamed one has to be changed here too.
 */
#include "maintenance/register/MaintenanceRegisterDeclaration.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

// The captions are stored untranslated, and this context travels with them in the declaration. It
// has to equal the context in the QT_TRANSLATE_NOOP marks, or a lookup finds no translation.
constexpr const char *trContext = "maintenance::TfrmUdrzby";

// Fields the filter dialog does not offer.
const QString hiddenFromFilter =
    QStringLiteral("Interval;Te;To;Naklady;KodPoruchy;Poznamka;DoPlanu;MotoHodiny");

// The list's columns in their design order; the user's layout may reorder,
// hide and resize them.
const std::vector<ui::kit::ListColumn> listColumns = {
    {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Evidenční č."), 12},
    {u"NazevStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název"), 30},
    {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Druh údržby"), 20},
    {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "PC"), 6},
    {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ údržby"), 10},
    {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Datum"), 12},
    {u"DenCalc"_s, nullptr, 4},
    {u"Zacatek"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Začátek"), 6},
    {u"Konec"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Konec"), 6},
    {u"Trvani"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Trvání"), 8},
    {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj"), 8},
    {u"IntNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Int.náklady"), 10},
    {u"ExtNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Ext.náklady"), 10},
    {u"MatNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Mat.náklady"), 10},
    {u"ProstojNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "ProstojNáklady"), 10},
    {u"CelkNakladyCalc"_s, nullptr, 10},
    {u"DatumPlan"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Plán.datum"), 12},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Nákl.středisko"), 10},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Umístění"), 10},
    {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Popis40(z prov.údržby)"), 30},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Hlášení"), 8},
    {u"CisZak"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "č.zakázky"), 12},
    {u"JeNP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Vícedenní (nedokončená) ?"), 0},
    {u"JeNeprov"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Neprovedená?"), 0},
    {u"Zamek"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "zámek"), 0},
    {u"Zapsal"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Zapsal"), 10},
    {u"DatumZapisu"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Datum_zápisu"), 16},
};

} // namespace

// The columns left out when costs are hidden. Prostoj stays visible because it is not in the list,
// and a new cost column has to be added here to be hidden with the others.
const QStringList &costFields()
{
    static const QStringList fields = {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
                                       u"ProstojNaklady"_s, u"CelkNakladyCalc"_s};
    return fields;
}

// The index names follow the pattern that MaintenanceListOrder::indexAfterClick() builds: by, the
// field, then Asc or Des for a turning column and nothing for the others. A name changed in one
// place has to change in the other.
std::vector<ui::kit::SortColumn> maintenanceListSort()
{
    // Four columns turn between ascending and descending, four only ascend.
    return {{u"Datum"_s, u"byDatumAsc"_s, u"byDatumDes"_s},
            {u"DruhUdrzby"_s, u"byDruhUdrzbyAsc"_s, u"byDruhUdrzbyDes"_s},
            {u"EvidCisloStroje"_s, u"byEvidCisloStrojeAsc"_s, u"byEvidCisloStrojeDes"_s},
            {u"NazevStroje"_s, u"byNazevStrojeAsc"_s, u"byNazevStrojeDes"_s},
            {u"DatumZapisu"_s, u"byDatumZapisu"_s},
            {u"NaklStredisko"_s, u"byNaklStredisko"_s},
            {u"Umisteni"_s, u"byUmisteni"_s},
            {u"CisZak"_s, u"byCisZak"_s}};
}

std::vector<ui::kit::ListColumn> maintenanceListColumns(const core::data::Dataset &list,
                                                        bool costsHidden)
{
    std::vector<ui::kit::ListColumn> columns;
    // A column whose field the dataset lacks is skipped, and the rest keep their design order. If
    // the dataset has all 27 fields, hidden costs leave 22 columns.
    for (const ui::kit::ListColumn &column : listColumns)
        if (list.findField(column.field) && !(costsHidden && costFields().contains(column.field)))
            columns.push_back(column);
    return columns;
}

// Takes the wiring by value because its parts are moved into the declaration, each of them once;
// the flag for hidden costs is only read, so it can be used between the moves.
ui::kit::RegisterDeclaration maintenanceRegisterDeclaration(core::modules::TDM &dm,
                                                            MaintenanceListWiring wiring)
{
    using Tab = ui::kit::RegisterTab;
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmUdrzby"_s;
    // This points at the data module's own dataset, so dm has to outlive the declaration.
    d.master = &dm.fftUdrzbyAll;
    d.keyField = u"ProfPC"_s;
    d.tabs = {
        Tab{.name = MaintenanceTabs::List,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Seznam"),
            .resets = true},
        Tab{.name = MaintenanceTabs::Detail,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Detail"),
            .datasets = std::move(wiring.detailRows),
            .resets = true},
    };
    // The summary tab is added last, so the list and the detail keep positions 0 and 1 whether or
    // not it is there.
    if (!wiring.costsHidden)
        d.tabs.push_back(
            Tab{.name = MaintenanceTabs::CostSummary,
                .caption = QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náklady - sumáře"),
                .resets = true});
    d.firstTab = 0;
    d.context = trContext;
    // The columns are picked from the same dataset as the master, so its fields have to exist when
    // this runs; a field added later brings no column. Finding also looks in CisPracPri, which has
    // no column in the list.
    d.list = {
        .page = MaintenanceTabs::List,
        .grid = u"SMDBGrid2"_s,
        .columns = maintenanceListColumns(dm.fftUdrzbyAll, wiring.costsHidden),
        .sort = maintenanceListSort(),
        .locateField = u"EvidCisloStroje"_s,
        .locateTitle = QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Evidenční č."),
        .cellsMoveLocate = true,
        .findButton = u"LMDButton6"_s,
        .findKey = u"EvidCisloStroje"_s,
        .findFields = {u"EvidCisloStroje"_s, u"NazevStroje"_s, u"DruhUdrzby"_s, u"Popis40"_s,
                       u"CisPracPri"_s, u"CisZak"_s},
        .navigator = u"DBNavigator3"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Edit,
                    Button::Post, Button::Cancel, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"DM.fftUdrzbyAll"_s,
        .filter = {.lamp = u"btnFiltr"_s,
                   .recordFilter = std::move(wiring.recordFilter),
                   .storedName = std::move(wiring.storedName),
                   .excludedFields = hiddenFromFilter},
    };
    return d;
}

} // namespace maintenance::performed
