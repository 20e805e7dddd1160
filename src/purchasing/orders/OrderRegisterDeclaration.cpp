#include "purchasing/orders/OrderRegisterDeclaration.h"

#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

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

} // namespace

ui::kit::RegisterDeclaration orderRegisterDeclaration(core::modules::TDMobj &dm)
{
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmObjednavky"_s;
    d.context = "purchasing::TfrmObjednavky";
    d.master = &dm.fftObjH;
    d.keyField = u"CisObj"_s;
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
    };
    d.askedOnClose = {&dm.fftObjR};
    d.list = {
        .page = OrderTabs::List,
        .grid = u"SMDBGrid1"_s,
        .columns = listColumns,
        .locateField = u"CisObj"_s,
        .locateTitle = QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Objednávka č."),
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace purchasing::orders
