/*
 * Describes a read-only list of purchase request lines as plain data for the register kit.
 * declaration() fills one RegisterDeclaration with the dataset, the key, the single tab and the
 * list, and takes the columns from lineColumns(). Nothing is queried here: the result holds a
 * pointer to a dataset inside the caller's TDMobj, which therefore has to outlive it.
 */
#include "purchasing/requests/RequestLineRegister.h"

#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

namespace {

std::vector<ui::kit::ListColumn> lineColumns()
{
    // Each entry is a field name, a caption and a width. QT_TRANSLATE_NOOP only marks the caption
    // for extraction and yields the untranslated literal, so translating is left to the code that
    // shows it. Three states come as a flag followed by its date; "Objednáno?" heads the flag and
    // "Objednáno" the date.
    return {{u"CisPozad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "č."), 8},
            {u"Por"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Poř."), 4},
            {u"KodMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Kód materiálu"), 14},
            {u"NazevMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Název"), 30},
            {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Množství"), 10},
            {u"Jednotka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "MJ"), 5},
            {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Termín"), 10},
            {u"JeNeskl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Je neskladová"), 4},
            {u"POBJvystaveno"_s,
             QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Vystaveno objednávek?"), 4},
            {u"POBJvystavenoDate"_s,
             QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "POBJvystaveno"), 10},
            {u"Objednano"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Objednáno?"), 4},
            {u"ObjednanoDate"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Objednáno"), 10},
            {u"JeUkonceno"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Ukončeno?"), 4},
            {u"UkoncenoDate"_s, QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Ukončeno"), 10},
            {u"PredpokladTermin"_s,
             QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "Předpokládaný termín"), 10}};
}

} // namespace

ui::kit::RegisterDeclaration RequestLineRegister::declaration(core::modules::TDMobj &dm)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidPozadR"_s;
    d.master = &dm.fftPozadRAll;
    d.keyField = u"CisPozad"_s;
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", " Řádky požadavků")}};
    // Repeats the context given in the macros. Qt finds a translation by context and source text
    // together, so the two have to change together.
    d.context = "purchasing::TfrmEvidPozadR";
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = lineColumns(),
        .designReadOnly = true,
        .locateField = u"CisPozad"_s,
        .locateTitle = QT_TRANSLATE_NOOP("purchasing::TfrmEvidPozadR", "č."),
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
