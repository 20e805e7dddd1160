#include "purchasing/requests/RequestLineRegister.h"

#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

namespace {

#define T(text) QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", text)

std::vector<ui::kit::ListColumn> lineColumns()
{
    return {{u"CisPozad"_s, T("č."), 8},
            {u"Por"_s, T("Poř."), 4},
            {u"KodMat"_s, T("Kód materiálu"), 14},
            {u"NazevMat"_s, T("Název"), 30},
            {u"Mnozstvi"_s, T("Množství"), 10},
            {u"Jednotka"_s, T("MJ"), 5},
            {u"Termin"_s, T("Termín"), 10},
            {u"JeNeskl"_s, T("Je neskladová"), 4},
            {u"POBJvystaveno"_s, T("POBJvystaveno?"), 4},
            {u"POBJvystavenoDate"_s, T("POBJvystaveno"), 10},
            {u"Objednano"_s, T("Objednáno?"), 4},
            {u"ObjednanoDate"_s, T("Objednáno"), 10},
            {u"JeUkonceno"_s, T("Ukončeno?"), 4},
            {u"UkoncenoDate"_s, T("Ukončeno"), 10},
            {u"PredpokladTermin"_s, T("Předpokládaný termín"), 10}};
}

} // namespace

ui::kit::RegisterDeclaration RequestLineRegister::declaration(core::modules::TDMobj &dm)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidPozadR"_s;
    d.master = &dm.fftPozadRAll;
    d.keyField = u"CisPozad"_s;
    d.tabs = {ui::kit::RegisterTab{.name = listTab, .caption = T(" Řádky požadavků")}};
    d.context = "purchasing::TfrmEvidPozadR";
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = lineColumns(),
        .designReadOnly = true,
        .locateField = u"CisPozad"_s,
        .locateTitle = T("č."),
        .cellsMoveLocate = true,
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"fftPozadRAll"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace purchasing::requests
