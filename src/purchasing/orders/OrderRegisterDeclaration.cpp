/*
 * Describes the order register as plain data: two constant tables hold the list's columns and the
 * detail's editors, and one function joins them with the datasets of the module it is given.
 * Nothing is opened, queried or drawn here. The tables know fields only by name, so they serve any
 * module instance, while the datasets go in by address. Tabs, list page and detail page are tied
 * together by the OrderTabs names, and captions travel as untranslated source texts.
 */
#include "purchasing/orders/OrderRegisterDeclaration.h"

#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

using Field = ui::kit::DetailField;

// QT_TRANSLATE_NOOP only marks a caption for translation and yields the literal unchanged, so
// whoever shows it must translate it then. Since the source text is the key of its translation,
// rewording a caption here drops the existing translation until the catalogue follows. Several
// fields stand in the detail as well, some worded differently: PorHlas is "Hlášení" here and
// "Hlášení:" there, which makes two entries to translate. A misspelt field name is not noticed by
// the compiler, as the names are plain strings.
const std::vector<ui::kit::ListColumn> listColumns{
    {u"CisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Objednávka č."), 8},
    {u"PCisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Podnik.č.obj."), 14},
    {u"IDradyObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Řada"), 5},
    {u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vystaveno"), 10},
    {u"KdoVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vystavil"), 16},
    {u"Partner"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Partner"), 7},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Název"), 24},
    {u"Zkratka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zkratka popisu"), 20},
    {u"KcNab"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "nab. cen"), 10},
    {u"KcFakt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Fakturováno Kč"), 10},
    {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Termín"), 10},
    {u"JeSchvRizeni"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Ve schv."), 5},
    {u"JeSchvaleno"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Schváleno"), 5},
    {u"JeZamitnuto"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zamítnuto"), 5},
    {u"JeOdeslano"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Odeslána"), 5},
    {u"JeKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Ukončena"), 5},
    {u"JeStorno"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Storno"), 5},
    {u"NaklStred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Středisko"), 8},
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Stroj"), 12},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Hlášení"), 8},
};

// The header's editors: numbers and partner, who issued and when, terms and
// references, the totals, and the texts' column the window fills.
const std::vector<ui::kit::DetailGroup> detailGroups{
    {.fields =
         {Field{u"CisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Objednávka č.")},
          Field{u"PCisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Podnik.č.obj.")},
          Field{u"CisPopt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Poptávka č."),
                u"RxDBComboEdit3"_s},
          Field{u"CisPozad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Požadavek č.")},
          Field{u"CisZadanky"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Žádanka č.")},
          Field{u"DatZadanky"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Datum žádanky")},
          Field{u"SklDokH"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Č.příjemky")},
          Field{u"Smlouva"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Č.smlouvy z nab.")},
          Field{u"Partner"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "č."),
                u"RxDBComboEdit4"_s},
          Field{u"Nazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Název")},
          Field{u"Ulice"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Ulice")},
          Field{u"Mesto"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Město")},
          Field{u"PSC"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "PSČ")},
          Field{u"Zeme"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Země")},
          Field{u"ICO"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "IČO")},
          Field{u"Tel"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel.")},
          Field{u"Mail"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "E-mail")},
          Field{u"KontOsoba"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kont.osoba")}}},
    {.fields =
         {Field{u"KdoVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vystavil")},
          Field{u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vystaveno")},
          Field{u"telVyst1"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel1 vyst.")},
          Field{u"telVyst2"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel2 vyst.")},
          Field{u"KdoPrezkum"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Přezkoumal")},
          Field{u"KdyPrezkum"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kdy přezkum")},
          Field{u"tePrezkum1"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel1 přezk.")},
          Field{u"tePrezkum2"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel2 přezk.")},
          Field{u"Zapsal"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zapsal:")},
          Field{u"SchvalitDo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Schválit do")},
          Field{u"DatOdesl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Odeslána")},
          Field{u"FormOdesl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Forma odeslání")},
          Field{u"PlnitOd"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Plnit od")},
          Field{u"PlnitDo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Plnit do")},
          Field{u"DatKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Ukončena")},
          Field{u"Termin"_s,
                QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Termín pro řádky obj.")},
          Field{u"PlanDatumDodani"_s,
                QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Plán.dodání")},
          Field{u"KdyDleVzoru"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vzor?")}}},
    {.fields =
         {Field{u"PlatebPodm"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Plat.podmínky")},
          Field{u"TypObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Typ objednávky"),
                u"RxDBComboEdit2"_s},
          Field{u"JeCenaCM"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Je přednost.CM")},
          Field{u"Mena"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Měna")},
          Field{u"NabKurz"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Nabídkový kurz")},
          Field{u"Doprava"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Způsob dopravy"),
                u"JvDBComboEdit2"_s},
          Field{u"DopravaLookUp"_s, nullptr},
          Field{u"PorHlas"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Hlášení:"),
                u"RxDBComboEdit1"_s},
          Field{u"EvidCislo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Stroj:"),
                u"JvDBComboEdit1"_s},
          Field{u"NaklStred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Středisko:"),
                u"JvDBComboEdit5"_s},
          Field{u"PorPoh"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Pohyb nástroje:"),
                u"RxDBComboEdit5"_s},
          Field{u"TypOperace"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Typ operace"),
                u"JvDBComboEdit3"_s},
          Field{u"FazeReseniObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Fáze řešení"),
                u"JvDBComboEdit4"_s},
          Field{u"ICF"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "ICF"),
                u"JvDBComboEdit6"_s},
          Field{u"Priorita"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Priorita"),
                u"JvDBComboEdit7"_s},
          Field{u"Skupina"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Skupina"),
                u"JvDBComboEdit8"_s},
          Field{u"Projekt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Projekt"),
                u"JvDBComboEdit9"_s},
          Field{u"PCisZak"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zakázka"),
                u"JvDBComboEdit10"_s},
          Field{u"Zkratka"_s,
                QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zkratka popisu :")}}},
    {.caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Suma"),
     .fields = {Field{u"KcNab"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "nab. cen")},
                Field{u"KcPrum"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "prům.cen")},
                Field{u"KcPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "z příjemek")},
                Field{u"CMnab"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "CM")},
                Field{u"KcFakt"_s,
                      QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Fakturováno Kč")},
                Field{u"ZbyvaFaktCalc"_s,
                      QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "ZbyvaFakt")},
                Field{u"KcDohad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Dohad Kč")}},
     .name = u"GroupBoxSuma"_s},
    {.name = u"PanelTexty"_s},
};

} // namespace

// Each call builds a fresh declaration with its own copies of the two tables, so a caller may
// change what it gets without touching another's. The datasets are not copied: the result points
// into dm, which therefore has to outlive every use of the declaration.
ui::kit::RegisterDeclaration orderRegisterDeclaration(core::modules::TDMobj &dm)
{
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmObjednavky"_s;
    // The same context under which every caption in this file is marked. Qt finds a translation by
    // context and source text together and falls back to the source text, so changing the context
    // in one place alone would leave the captions in Czech without any error.
    d.context = "purchasing::TfrmObjednavky";
    // The header dataset leads the register; the approval records and the order rows are attached
    // separately below, each by its own address.
    d.master = &dm.fftObjH;
    // The order number identifies one header; the statements that reopen an order or add to its
    // note select their ObjH row by the same field.
    d.keyField = u"CisObj"_s;
    // The sequence here is not that of the numbers in the names: TabSheet6 and TabSheet7 come
    // before TabSheet5, which stands last. Code that needs a tab should therefore go by the
    // OrderTabs constant and never work out a position from the number. Approval is the only tab
    // that names a dataset of its own; the others leave the list empty.
    d.tabs = {
        Tab{.name = OrderTabs::Detail,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Detail")},
        Tab{.name = OrderTabs::List,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Seznam")},
        Tab{.name = OrderTabs::Documents,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Dokumenty")},
        Tab{.name = OrderTabs::Approval,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Schvalování"),
            .datasets = {&dm.fftSchvalObjF}},
        Tab{.name = OrderTabs::Note,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Poznámka")},
        Tab{.name = OrderTabs::Invoices,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Faktury")},
        Tab{.name = OrderTabs::Rows,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Řádky")},
    };
    // The order rows are a dataset beside the master, so they have to be named here themselves.
    // The approval dataset of the tab above is not in this list.
    d.askedOnClose = {&dm.fftObjR};
    // The page has to be the name of a tab declared above, which the shared constant ensures.
    // Locating goes by the key field, so a number typed there stands for one order, and its title
    // repeats the caption of the first column. For the filter only the lamp's name is given; no
    // condition is set here, so a change to the series filter does not belong in this place.
    d.list = {
        .page = OrderTabs::List,
        .grid = u"SMDBGrid1"_s,
        .columns = listColumns,
        .locateField = u"CisObj"_s,
        .locateTitle = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Objednávka č."),
        .filter = {.lamp = u"btnFiltr"_s},
    };
    // A field's optional third value names its editor, as "RxDBComboEdit3" for CisPopt; the window
    // can find the editor by that name, so it must stay the same on both sides. DopravaLookUp has
    // a null caption, so code reading the captions has to allow for one. The first three groups
    // have neither caption nor name, the sums have both, and PanelTexty has a name but no fields,
    // because its content comes from the window.
    d.detail = {.page = OrderTabs::Detail, .groups = detailGroups, .scrolls = true};
    return d;
}

} // namespace purchasing::orders
