/*
 * Describes the partner register as data: its master dataset and key, its tabs, the detail page
 * and the list with sorting, searching and filtering. Nothing is opened or shown here; the
 * function only fills a declaration and returns it to the caller. Field, index and control names
 * are plain strings, so a misspelt one is not noticed when compiling. The declaration points into
 * the data modules and does not own their datasets, so the modules must outlive it.
 */
#include "purchasing/partners/PartnerRegisterDeclaration.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/partners/PartnerListFilter.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::partners {

namespace {

// Each entry starts with the partner's field and its caption. QT_TRANSLATE_NOOP only marks the
// caption for the translation tools and leaves the Czech source text in place, so the translation
// has to be looked up later under the same context. Fax, www and Popis100 carry no caption of
// their own here. The detail page has its own captions for many of the same fields, for instance
// "V evidenci od" for DatumZalozeni, which is "Datum založení" in this list; a changed wording may
// therefore be needed in both places.
const std::vector<ui::kit::ListColumn> listColumns{
    {u"Kod"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Kód"), 6},
    {u"KodABRA"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Vlastní kód"), 10},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Název"), 35},
    {u"ICO"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "IČO"), 10},
    {u"DIC"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "DIČ"), 12},
    {u"Ulice"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Ulice"), 20},
    {u"Mesto"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Město"), 15},
    {u"Zeme"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Země"), 10},
    {u"PSC"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "PSČ"), 7},
    {u"Tel"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Tel."), 12},
    {u"Fax"_s, nullptr, 12},
    {u"Mobil"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Mobil"), 12},
    {u"Mail"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "E-mail"), 20},
    {u"www"_s, nullptr, 20},
    {u"KontOsoba"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Kont. osoba"), 15},
    {u"Zkratka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Zkratka"), 10},
    {u"Pozn"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Pozn"), 20},
    {u"Popis100"_s, nullptr, 25},
    {u"DatumZal"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Datum spolupráce"), 10},
    {u"Smlouva"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Smlouva"), 10},
    {u"Sleva"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Sleva"), 8},
    {u"Podminky"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Obchodní podmínky"), 20},
    {u"DatumZalozeni"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Datum založení"), 16},
    {u"KdoZalozil"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Kdo založil"), 10},
    {u"DatumPoslHodn"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Datum posl.hodnocení"), 16},
    {u"PrumZnamka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Prům.známka"), 8},
    {u"JeNeaktivni"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "neaktivní? (nezobrazovat)"),
     0},
    {u"Skupina"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Skupina"), 7},
    {u"DnuFakturaPoDodavce"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Fakturace (dny)"), 8},
};

} // namespace

ui::kit::RegisterDeclaration partnerRegisterDeclaration(core::data::DataModules &modules)
{
    // References, not copies: the addresses taken below must be those of the modules' own
    // datasets. This one supplies the partner list and the documents.
    auto &dm2 = modules.get<core::modules::TDM2>();
    // Supplies the evaluation rows and their archive, which the evaluation tab names in
    // whileShown.
    auto &obj = modules.get<core::modules::TDMobj>();
    using Tab = ui::kit::RegisterTab;
    // Filled member by member. The nested parts use designated initialisers, which C++ accepts
    // only in the order the members are declared; a member left out keeps its default, as with the
    // material, orders and kinds tabs, which give just a name and a caption.
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPartneri"_s;
    d.master = &dm2.fftPartneri;
    // The same field by which PartnerListFilter::afterClose finds the chosen partner again.
    d.keyField = u"Kod"_s;
    // The tabs' own cursors (machines, material, orders, kinds) join them
    // when the register makes them.
    d.tabs = {
        Tab{.name = PartnerTabs::Detail,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Detail"),
            .resets = true},
        Tab{.name = PartnerTabs::List,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Seznam"),
            .resets = true},
        Tab{.name = PartnerTabs::Documents,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Dokumenty"),
            .whileShown = {&dm2.nxDokumentyPar},
            .holdsInsert = true},
        Tab{.name = PartnerTabs::Machines,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Stroje"),
            .holdsInsert = true},
        Tab{.name = PartnerTabs::Material,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Materiál")},
        Tab{.name = PartnerTabs::Orders,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Objednávky")},
        Tab{.name = PartnerTabs::Evaluation,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Hodnocení"),
            .whileShown = {&obj.nxPartHod, &obj.nxPartHodArch},
            .holdsInsert = true},
        Tab{.name = PartnerTabs::Kinds,
            .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Druhy údržby")},
    };
    d.firstTab = 1;
    // Has to equal the context written in the QT_TRANSLATE_NOOP marks of this file. A text marked
    // under one context is not found under another and would stay in Czech.
    d.context = "purchasing::TfrmPartneri";
    using DetailButton = ui::kit::NavigatorActions::Button;
    // The page name is the same constant as the name of the detail tab above, which ties the two
    // together. The fields stand in three captioned groups with the note and the description below
    // them. DatumZalozeni and KdoZalozil appear twice on purpose: once in the group of business
    // terms, so that they are shown, and once in actionOnly. A further field that the program
    // fills by itself needs both entries too.
    d.detail = {
        .page = PartnerTabs::Detail,
        .groups =
            {{.caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Adresa"),
              .fields = {{u"Ulice"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Ulice")},
                         {u"Mesto"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Město")},
                         {u"PSC"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "PSČ")},
                         {u"Zeme"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Země")},
                         {u"Mail"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "E-mail")}}},
             {.caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Kontakt"),
              .fields = {{u"KontOsoba"_s,
                          QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Kont.osoba")},
                         {u"Tel"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Tel.")},
                         {u"Fax"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Fax")},
                         {u"DIC"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "DIČ")},
                         {u"www"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "www")},
                         {u"Mobil"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Mobil")}}},
             {.caption = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Obchodní podmínky"),
              .fields =
                  {{u"DatumZal"_s,
                    QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Datum spolupráce")},
                   {u"Smlouva"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Smlouva")},
                   {u"Sleva"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Sleva")},
                   {u"Podminky"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Obch.podmínky")},
                   {u"DatumZalozeni"_s,
                    QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "V evidenci od")},
                   {u"KdoZalozil"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Založil")},
                   {u"Skupina"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Skupina")},
                   {u"DnuFakturaPoDodavce"_s,
                    QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Fakturace (dny)")}}}},
        .below = {.fields = {{u"Pozn"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Poznámka")},
                             {u"Popis100"_s,
                              QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Popis")}}},
        // Who entered the partner and when are written by the program.
        .actionOnly = {u"DatumZalozeni"_s, u"KdoZalozil"_s},
        .navigator = u"DBNavigator1"_s,
        .buttons = {DetailButton::First, DetailButton::Prior, DetailButton::Next,
                    DetailButton::Last, DetailButton::Insert, DetailButton::Delete,
                    DetailButton::Edit, DetailButton::Post, DetailButton::Cancel},
    };
    // Sorting pairs a field with the name of an index, so a new sortable column needs an index of
    // that name on the partner dataset. Locating works on the name alone, while the find button
    // searches five fields, all of which are also columns of the list. The filter gets the base
    // condition twice: as base, and inside recordFilter through PartnerListFilter::joined; both
    // come from the one constant, so they cannot drift apart.
    d.list = {
        .page = PartnerTabs::List,
        .grid = u"SMDBGrid1"_s,
        .columns = listColumns,
        .designReadOnly = true,
        .sort = {{u"Nazev"_s, u"byNazev"_s},
                 {u"Kod"_s, u"byKod"_s},
                 {u"KodABRA"_s, u"byKodABRA"_s},
                 {u"Zkratka"_s, u"byZkratka"_s}},
        .locateField = u"Nazev"_s,
        .locateTitle = QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Název"),
        .cellsMoveLocate = true,
        .findButton = u"btnNajit"_s,
        .findKey = u"Nazev"_s,
        .findFields = {u"Nazev"_s, u"Zkratka"_s, u"KodABRA"_s, u"Mesto"_s, u"ICO"_s},
        // The list shows active partners; "Zobrazit i neaktivní" lifts it.
        .filter = {.lamp = u"btnFiltr"_s,
                   .recordFilter =
                       [&partners = dm2.fftPartneri](const QString &text) {
                           // The capture binds to the module's dataset itself and not to the local
                           // dm2, so the function stays usable after this one has returned, as
                           // long as the module lives. A text of Mesto='Brno' sets (Mesto='Brno')
                           // and (JeNeaktivni=false); an empty text sets the base condition alone,
                           // so clearing the user's filter hides the inactive partners again.
                           partners.setFilterText(PartnerListFilter::joined(text));
                       },
                   .base = PartnerListFilter::base},
    };
    return d;
}

} // namespace purchasing::partners
