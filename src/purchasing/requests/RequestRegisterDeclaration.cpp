#include "purchasing/requests/RequestRegisterDeclaration.h"

#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

#define T(text) QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", text)

ui::kit::RegisterDeclaration requestRegisterDeclaration(core::modules::TDMobj &dm)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPozadavky"_s;
    d.master = &dm.fftPozadH;
    d.keyField = u"CisPozad"_s;
    d.tabs = {ui::kit::RegisterTab{.name = requestTabs.detail, .caption = T("Detail")},
              ui::kit::RegisterTab{.name = requestTabs.list, .caption = T("Seznam")},
              ui::kit::RegisterTab{.name = requestTabs.documents,
                                   .caption = T("Dokumenty"),
                                   .whileShown = {&dm.nxDokumentyPozad},
                                   .holdsInsert = true}};
    d.context = "purchasing::TfrmPozadavky";
    d.askedOnClose = {&dm.fftPozadR};
    d.list = {
        .page = requestTabs.list,
        .grid = u"SMDBGrid1"_s,
        .columns = {{u"CisPozad"_s, T("č."), 8},
                    {u"Zkratka"_s, T("Zkratka popisu :"), 30},
                    {u"KdoVyst"_s, T("vystavil"), 16},
                    {u"DatVyst"_s, T("dne"), 10},
                    {u"TypObj"_s, T("typ obj."), 6},
                    {u"EvidCislo"_s, T("Stroj"), 12},
                    {u"NaklStred"_s, T("Středisko"), 8},
                    {u"Termin"_s, T("termín do"), 10},
                    {u"Zpracovano"_s, T("Zpracováno?"), 4},
                    {u"POBJvystaveno"_s, T("POBJvystaveno?"), 4},
                    {u"Objednano"_s, T("Objednáno?"), 4},
                    {u"JeUkonceno"_s, T("Ukončeno?"), 4},
                    {u"PredpokladTermin"_s, T("Předpokládaný termín"), 10}},
        .designReadOnly = true,
        .locateField = u"CisPozad"_s,
        .locateTitle = T("č."),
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

#undef T
#define T(text) QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", text)

ui::kit::RegisterDeclaration enquiryRegisterDeclaration(core::modules::TDMobj &dm)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPoptavky"_s;
    d.master = &dm.fftPoptH;
    d.keyField = u"CisPopt"_s;
    d.tabs = {ui::kit::RegisterTab{.name = enquiryTabs.detail, .caption = T("Detail")},
              ui::kit::RegisterTab{.name = enquiryTabs.list, .caption = T("Seznam")},
              ui::kit::RegisterTab{.name = enquiryTabs.documents,
                                   .caption = T("Dokumenty"),
                                   .whileShown = {&dm.nxDokumentyPopt},
                                   .holdsInsert = true}};
    d.context = "purchasing::TfrmPoptavky";
    d.askedOnClose = {&dm.fftPoptR};
    d.list = {
        .page = enquiryTabs.list,
        .grid = u"SMDBGrid1"_s,
        .columns = {{u"CisPopt"_s, T("č."), 8},
                    {u"Zkratka"_s, T("Zkratka"), 20},
                    {u"Partner"_s, T("Partner"), 8},
                    {u"CisPozad"_s, T("Požadavek č."), 8},
                    {u"KdoVyst"_s, T("vystavil"), 16},
                    {u"DatVyst"_s, T("dne"), 10},
                    {u"NaklStred"_s, T("Středisko"), 8},
                    {u"KcNab"_s, T("nabídkových cen"), 12},
                    {u"JeKon"_s, T("Ukončena"), 4},
                    {u"CisObj"_s, T("Objednávka č."), 8}},
        .designReadOnly = true,
        .locateField = u"CisPopt"_s,
        .locateTitle = T("č."),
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
