/*
 * Builds the description of the failure-report register that the register piece works from. Two
 * constant tables hold every column and detail field the screen can offer; the function below
 * keeps those the master dataset really has, then adds the tabs, the sort orders and the navigator
 * around them. Captions are literals marked with QT_TRANSLATE_NOOP, which leaves them untranslated
 * here; they are looked up later under the context the declaration names. The parts refer to each
 * other by text or position: tabs by the ReportTabs names, columns and sort orders by field name,
 * the first tab by its index.
 */
#include "failures/register/ReportRegisterDeclaration.h"

#include "core/modules/TDMdiag.h"
#include "failures/register/ReportDetailData.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The list's columns in their design order; the user's layout may reorder,
// hide and resize them.
const std::vector<ui::kit::ListColumn> listColumns = {
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Poř."), 7},
    {u"Kdy"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdy zapsáno"), 16},
    {u"Kdo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdo zapsal"), 10},
    {u"KdoFullLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdo zapsal(celé jméno)"), 20},
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Evid.č."), 12},
    {u"ZkratkaHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zkratka hlášení"), 30},
    {u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Typ hlášení"), 8},
    {u"Vyrizeno"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Vyřízeno?"), 0},
    {u"Odsunuto"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Odsunuto?"), 0},
    {u"Prevzato"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Převzato?"), 0},
    {u"KdyVyr"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdy vyřízeno"), 16},
    {u"KdoVyr"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdo vyřídil"), 10},
    {u"ReDoba"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Reakční doba(hod)"), 8},
    {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Jiné evid.č."), 12},
    {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Bod odstávky"), 10},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nákl.středisko"), 10},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Umístění"), 10},
    {u"JeNastroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nástroj?"), 0},
    {u"TypRes"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Typ řešení"), 8},
    {u"VyresitDo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Vyrešit do"), 12},
    {u"KontrolaDne"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kontrola dne"), 12},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Název stroje"), 30},
    {u"NazevTypHlasLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Název typu hláš."), 20},
    {u"KdoPrevzal"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdo převzal"), 10},
    {u"KdyPrevzal"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdy převzal"), 16},
    {u"NaklStredLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nakl.stř. název"), 20},
    {u"JeMimoProvozLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Je mimo provoz"), 0},
    {u"NazevTypResLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Název typu řeš."), 20},
    {u"SMSLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "SMS?"), 0},
    {u"NumO2LookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Num02"), 8},
    {u"KodStavLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kód stavu"), 4},
    {u"RozbTyp1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Rozb.typ1"), 8},
    {u"RozbTyp2"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Rozb.typ2"), 8},
    {u"RozbTyp3"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Rozb.typ3"), 8},
    {u"RozbTyp4"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Rozb.typ4"), 8},
    {u"Dat1Reakce"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Datum 1.reakce"), 16},
    {u"DobaStart"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Doba do 1.reakce(hod)"), 8},
    {u"PripojenK"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Připojen k stroji č."), 12},
    {u"JeVystraha"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Výstraha?"), 0},
    {u"JeStop"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "STOP?"), 0},
    {u"ProstojOd"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Stroj odstaven od"), 16},
    {u"Utvar"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Útvar"), 10},
    {u"Zdroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zdroj"), 10},
    {u"Partner"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Partner"), 8},
    {u"KodModul"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Modul"), 10},
    {u"SkMod"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Skupina modulu"), 10},
    {u"Safety"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Bezpečnost"), 0},
    {u"Zakazka"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zakázka"), 10},
    {u"Objednavka"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Objednávka"), 10},
    {u"ZodOsobaStroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zod.osoba stroj"), 8},
    {u"OdhadKonecOpravy"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Odhad konce opravy"), 16},
    {u"CisPovolenky"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Č. povolenky"), 10},
    {u"JeOpr"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Opraveno?"), 0},
};

// The fields of "Detail" with their captions; the machine, the types and the
// module of a stored report change through their pickers.
const std::vector<ui::kit::DetailField> detailFields = {
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Stroj"),
     u"RxDBComboEdit7Button"_s},
    {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Jiné evid.č.")},
    {u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Typ hlášení"),
     u"RxDBComboEdit9Button"_s},
    {u"TypRes"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Typ řešení"),
     u"RxDBComboEdit14Button"_s},
    {u"KodModul"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Modul"), u"JvDBComboEdit7Button"_s},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nákl.středisko")},
    {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Bod odstávky")},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Umístění")},
    {u"ZkratkaHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zkratka hlášení")},
    {u"ProstojOd"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Stroj odstaven od")},
    {u"Zdroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zdroj")},
    {u"IDalarmu"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Číslo alarmu")},
    {u"VyresitDo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Vyřešit do")},
    {u"Safety"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Bezpečnost")},
    {u"Partner"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Partner")},
    {u"ZodOsobaSafety"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zodpovědná osoba")},
    {u"Popis"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Popis")},
};

} // namespace

// The result keeps the addresses of datasets that belong to diag and details, so both objects must
// outlive the declaration and whatever uses it. The fields of fftHlaseniAll have to exist before
// the call: they are asked for once, here, and one added afterwards does not bring its column or
// editor into a declaration already built. No dataset is opened or moved by this function.
ui::kit::RegisterDeclaration reportRegisterDeclaration(core::modules::TDMdiag &diag,
                                                       ReportDetailData &details)
{
    using Tab = ui::kit::RegisterTab;
    // Filled member by member and returned by value. The nested parts use designated initialisers,
    // which C++20 accepts only in the order the members are declared in their struct, so a new
    // member has to go in at its declared place. Members not named keep their defaults.
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmHlaseni"_s;
    // The same dataset is asked below which columns and editors exist, so changing the master
    // means changing both findField checks with it.
    d.master = &diag.fftHlaseniAll;
    // The report's number identifies a record throughout: BulkResolve also locates by it on this
    // dataset. The tabs that follow are kept in the order of the vector, and their position
    // matters to firstTab. Each whileShown list names the datasets of that tab alone; the list and
    // detail tabs have none and carry resets instead.
    d.keyField = u"PorHlas"_s;
    // The entry, resolve and take-over tabs show only while their workflow runs.
    d.tabs = {
        Tab{.name = ReportTabs::Entry,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zápis"),
            .holdsInsert = true},
        Tab{.name = ReportTabs::List,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Seznam"),
            .resets = true},
        Tab{.name = ReportTabs::Resolve,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Vyřízení")},
        Tab{.name = ReportTabs::Detail,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Detail"),
            .resets = true},
        Tab{.name = ReportTabs::TakeOver,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Převzetí")},
        Tab{.name = ReportTabs::Documents,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Dokumenty"),
            .whileShown = {&diag.nxDokumentyHla}},
        Tab{.name = ReportTabs::Maintenance,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Prov.údržby"),
            .whileShown = {&details.tblUkonyUdrzby, &details.tblUdrzby, &details.ffqNaklady}},
        Tab{.name = ReportTabs::Ewo,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "EWO"),
            .whileShown = {&details.tblEWOhlas, &details.tblEWO}},
        Tab{.name = ReportTabs::Material,
            .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Materiál"),
            .whileShown = {&diag.nxHlaseniMat}},
    };
    // Counted from zero in d.tabs: 0 is "Zápis", 1 is "Seznam". A tab put in ahead of the list, or
    // a change of their order, needs this number changed with it.
    d.firstTab = 1; // "Seznam"
    // Must match the context written in every QT_TRANSLATE_NOOP above, letter for letter. With a
    // different one Qt finds no translation and gives back the Czech source text.
    d.context = "failures::TfrmHlaseni";
    // The shared table is constant and stays whole; each call copies the entries it keeps into a
    // vector of its own.
    std::vector<ui::kit::ListColumn> columns;
    // A column whose field the dataset lacks is dropped without an error, and the rest keep their
    // order. Without KodModul, for instance, Partner would be followed directly by SkMod. The sort
    // entries below are not filtered this way, so a dropped column keeps its entry there.
    for (const ui::kit::ListColumn &column : listColumns)
        if (diag.fftHlaseniAll.findField(column.field))
            columns.push_back(column);
    // One frame, captioned by the register with the current report.
    ui::kit::DetailGroup editors{.name = u"GroupBox2"_s};
    // The editors are chosen by the same test as the columns but from their own table, since the
    // two differ: Popis, IDalarmu and ZodOsobaSafety can be edited without being list columns. A
    // field to be shown in both places therefore needs an entry in each table. The picker's button
    // name travels with the field's entry, so a dropped field takes its button along.
    for (const ui::kit::DetailField &field : detailFields)
        if (diag.fftHlaseniAll.findField(field.field))
            editors.fields.push_back(field);
    // The page has to repeat the name of the "Detail" tab above, which is why both take it from
    // ReportTabs. The group is moved from here and must not be used afterwards.
    d.detail = {.page = ReportTabs::Detail, .groups = {std::move(editors)}};
    using Button = ui::kit::NavigatorActions::Button;
    // Each sort entry pairs a field with the name of an order, and that name cannot be worked out
    // from the field: Kdy goes with byDatum, NaklStredisko with byNaklStred, EvidCislo with
    // byDefault. A new entry has to give the name exactly. The buttons only move through the
    // records and refresh them, in keeping with the read-only grid. The columns are moved in, so
    // the local vector is spent after this statement. countName spells out the master dataset as
    // text, which the compiler does not check when that member is renamed.
    d.list = {
        .page = ReportTabs::List,
        .grid = u"SMDBGrid8"_s,
        .columns = std::move(columns),
        .designReadOnly = true,
        // The estimated end of repair turns between ascending and descending.
        .sort = {{u"EvidCislo"_s, u"byDefault"_s},
                 {u"PorHlas"_s, u"byPorHlas"_s},
                 {u"TypHlas"_s, u"byTypHlas"_s},
                 {u"Kdo"_s, u"byKdo"_s},
                 {u"Vyrizeno"_s, u"byVyrizeno"_s},
                 {u"Odsunuto"_s, u"byOdsunuto"_s},
                 {u"KdyVyr"_s, u"byKdyVyr"_s},
                 {u"KdoVyr"_s, u"byKdoVyr"_s},
                 {u"BodOdstavky"_s, u"byBodOdstavky"_s},
                 {u"NaklStredisko"_s, u"byNaklStred"_s},
                 {u"Umisteni"_s, u"byUmisteni"_s},
                 {u"TypRes"_s, u"byTypRes"_s},
                 {u"VyresitDo"_s, u"byVyresitDo"_s},
                 {u"KontrolaDne"_s, u"byKontrolaDne"_s},
                 {u"Zdroj"_s, u"byZdroj"_s},
                 {u"RozbTyp1"_s, u"byRozbTyp1"_s},
                 {u"RozbTyp2"_s, u"byRozbTyp2"_s},
                 {u"RozbTyp3"_s, u"byRozbTyp3"_s},
                 {u"RozbTyp4"_s, u"byRozbTyp4"_s},
                 {u"Kdy"_s, u"byDatum"_s},
                 {u"Nazev"_s, u"byNazev"_s},
                 {u"CisPovolenky"_s, u"byCisPovolenky"_s},
                 {u"OdhadKonecOpravy"_s, u"byOdhadKonecOpravyAsc"_s, u"byOdhadKonecOpravyDes"_s}},
        .locateField = u"EvidCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Evid.č."),
        .cellsMoveLocate = true,
        .navigator = u"DBNavigator8"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"lVet"_s,
        .countName = u"DMdiag.fftHlaseniAll"_s,
        .countsAll = true,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace failures
