/*
 * Builds the declarations of two registers, purchase requests and enquiries, as plain data for the
 * register kit. Both have the same shape: a header dataset as master, three tabs, a row dataset
 * asked about on close, and a read-only list on the second tab. They differ in datasets, key
 * field, translation context and columns, and only the enquiries declare sort indices. The
 * datasets are held by pointer, so the TDMobj passed in has to outlive the result.
 */
#include "purchasing/requests/RequestRegisterDeclaration.h"

#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

// Fills the declaration from top to bottom without touching the data, so it works whether or not
// the datasets are open. The tab names come from requestTabs, because the list below has to name
// its page exactly as the tab is named here.
ui::kit::RegisterDeclaration requestRegisterDeclaration(core::modules::TDMobj &dm)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPozadavky"_s;
    d.master = &dm.fftPozadH;
    d.keyField = u"CisPozad"_s;
    // Only the documents tab names a dataset in whileShown and sets holdsInsert; the other two
    // tabs keep the kit's defaults for both.
    d.tabs = {
        ui::kit::RegisterTab{.name = requestTabs.detail,
                             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Detail")},
        ui::kit::RegisterTab{.name = requestTabs.list,
                             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Seznam")},
        ui::kit::RegisterTab{.name = requestTabs.documents,
                             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Dokumenty"),
                             .whileShown = {&dm.nxDokumentyPozad},
                             .holdsInsert = true}};
    // Has to stay equal to the context in the macros of this function, since a translation is
    // looked up by context and source text together.
    d.context = "purchasing::TfrmPozadavky";
    // The request's rows are a dataset of their own, apart from the master, so they have to be
    // named here separately.
    d.askedOnClose = {&dm.fftPozadR};
    // The columns mix the header's own data with its state flags, which get a width of 4. Of the
    // dates that belong to the states none is listed; "termín do" and "Předpokládaný termín" are
    // the requested and the expected date.
    d.list = {
        .page = requestTabs.list,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"CisPozad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "č."), 8},
             {u"Zkratka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Zkratka popisu :"), 30},
             {u"KdoVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "vystavil"), 16},
             {u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "dne"), 10},
             {u"TypObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "typ obj."), 6},
             {u"EvidCislo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Stroj"), 12},
             {u"NaklStred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Středisko"), 8},
             {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "termín do"), 10},
             {u"Zpracovano"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Zpracováno?"), 4},
             {u"POBJvystaveno"_s,
              QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Vystaveno objednávek?"), 4},
             {u"Objednano"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Objednáno?"), 4},
             {u"JeUkonceno"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Ukončeno?"), 4},
             {u"PredpokladTermin"_s,
              QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Předpokládaný termín"), 10}},
        .designReadOnly = true,
        .locateField = u"CisPozad"_s,
        .locateTitle = QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "č."),
        .cellsMoveLocate = true,
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"fftPozadH"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace purchasing::requests

namespace purchasing::requests {

// The enquiry counterpart of requestRegisterDeclaration(), keyed by CisPopt instead of CisPozad.
// CisPozad appears here as an ordinary column, holding the request an enquiry was made from or
// linked to.
ui::kit::RegisterDeclaration enquiryRegisterDeclaration(core::modules::TDMobj &dm)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPoptavky"_s;
    d.master = &dm.fftPoptH;
    d.keyField = u"CisPopt"_s;
    // The names come from enquiryTabs, whose documents tab is named differently from the one in
    // requestTabs, so the two sets cannot be swapped.
    d.tabs = {
        ui::kit::RegisterTab{.name = enquiryTabs.detail,
                             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Detail")},
        ui::kit::RegisterTab{.name = enquiryTabs.list,
                             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Seznam")},
        ui::kit::RegisterTab{.name = enquiryTabs.documents,
                             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Dokumenty"),
                             .whileShown = {&dm.nxDokumentyPopt},
                             .holdsInsert = true}};
    d.context = "purchasing::TfrmPoptavky";
    d.askedOnClose = {&dm.fftPoptR};
    // The page has to be the name of one of the tabs above. The grid, navigator, count label and
    // filter lamp carry the same names as in the request register; countName and the column fields
    // are the enquiries' own.
    d.list = {
        .page = enquiryTabs.list,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"CisPopt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "č."), 8},
             {u"Zkratka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Zkratka"), 20},
             {u"Partner"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Partner"), 8},
             {u"CisPozad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Požadavek č."), 8},
             {u"KdoVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "vystavil"), 16},
             {u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "dne"), 10},
             {u"NaklStred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Středisko"), 8},
             {u"KcNab"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "nabídkových cen"), 12},
             {u"JeKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Ukončena"), 4},
             {u"CisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Objednávka č."), 8}},
        .designReadOnly = true,
        // Through the enquiries' indices, ascending only.
        .sort = {{u"CisPopt"_s, u"byDefault"_s},
                 {u"CisPozad"_s, u"byCisPozad"_s},
                 {u"Projekt"_s, u"byProjekt"_s}},
        .locateField = u"CisPopt"_s,
        .locateTitle = QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "č."),
        .cellsMoveLocate = true,
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"fftPoptH"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace purchasing::requests
