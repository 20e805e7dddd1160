/*
 * Builds the description of the EWO register: its dataset, key, tabs, list columns, sorting,
 * searching and navigator buttons. It only fills a structure and returns it; reading data and
 * building the window are not done here. The columns come from the dataset's fields at the time of
 * the call, so the fields must exist by then.
 */
#include "failures/ewo/EwoRegisterDeclaration.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

#include <QCoreApplication>
#include <QHash>

using namespace Qt::StringLiterals;

namespace failures::ewo {

namespace {

// Must stay equal to the context written in the QT_TRANSLATE_NOOP calls. Those only mark the texts
// and hand back the source string, so a later look-up under another context would miss the
// translations.
const char *const ewoContext = "failures::TfrmEvidUdrEWO";

// The list shows the sheet's fields in their stored order; these carry a
// title of their own, the others the field's label.
std::vector<ui::kit::ListColumn> listColumns(const core::data::Dataset &sheets)
{
    // Keyed by exact field name. An entry whose field the dataset lacks has no effect, and the
    // order here does not matter, as the columns follow the dataset.
    const QHash<QString, const char *> titles{
        {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Evid.č.")},
        {u"NazevStroje"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Název")},
        {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Umístění")},
        {u"Operace"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Typ")},
        {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Nákl.středisko")},
        {u"ZacPoruchy"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Začátek poruchy")},
        {u"PrevPoruchy"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Převzetí poruchy")},
        {u"ZacDiag"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Začátek diagnostiky")},
        {u"Demontaz"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Demontáž")},
        {u"Vyskladnen"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Vyskladněn")},
        {u"Montaz"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Montáž")},
        {u"StartStroje"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Ukončení opravy")},
        {u"StartVyr"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Start výroby")},
        {u"StavHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Stav hlášení (N-O-V-P)")},
        {u"TrvaniCalc"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Trvání údržby")},
    };
    std::vector<ui::kit::ListColumn> columns;
    for (int i = 0; i < sheets.fieldCount(); ++i) {
        const QString &name = sheets.fieldAt(i).name();
        // For a field without an entry, value returns a null pointer, which marks the column as
        // having no title of its own.
        columns.push_back({.field = name, .title = titles.value(name)});
    }
    return columns;
}

} // namespace

ui::kit::RegisterDeclaration ewoRegisterDeclaration(core::data::Dataset &sheets)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidUdrEWO"_s;
    // A pointer is stored, not a copy, so the dataset must outlive the declaration.
    d.master = &sheets;
    // The machine number alone does not identify a sheet; the kind and the number complete the
    // key. The list's findKey below repeats the same three fields and has to change with it.
    d.keyField = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    d.context = ewoContext;
    // The list and the detail set resets; the TBF tab leaves it at its default.
    d.tabs = {
        ui::kit::RegisterTab{.name = EwoRegisterTabs::list,
                             .caption = QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Seznam"),
                             .resets = true},
        ui::kit::RegisterTab{.name = EwoRegisterTabs::detail,
                             .caption = QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Detail"),
                             .resets = true},
        ui::kit::RegisterTab{.name = EwoRegisterTabs::tbf,
                             .caption = QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "TBF")},
    };
    // The sort entries pair a field with the name of its order, and the two need not match in
    // spelling, as Ana4 and byANA4 show. Sorting is declared for these seven fields, while the
    // text search covers the four in findFields. Designated initializers must keep the order in
    // which the members are declared, so a new setting cannot be put in just anywhere.
    d.list = {
        .page = EwoRegisterTabs::list,
        .grid = u"SMDBGrid1"_s,
        .columns = listColumns(sheets),
        .designReadOnly = true,
        .sort = {{u"EvidCisloStroje"_s, u"byEvidCisloStroje"_s},
                 {u"NazevStroje"_s, u"byNazevStroje"_s},
                 {u"Datum"_s, u"byDatum"_s},
                 {u"DatKonec"_s, u"byDatKonec"_s},
                 {u"PorHlas"_s, u"byPorHlas"_s},
                 {u"Ana4"_s, u"byANA4"_s},
                 {u"NaklStredisko"_s, u"byNaklStredisko"_s}},
        .locateField = u"EvidCisloStroje"_s,
        .locateTitle = QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Evid.č."),
        .findButton = u"LMDButton15"_s,
        // A machine has many sheets: the record's whole key orders the finds.
        .findKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s,
        .findFields = {u"EvidCisloStroje"_s, u"NazevStroje"_s, u"PopisPoruchy"_s, u"PopisZasahu"_s},
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post,
                    Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"tblEWO"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace failures::ewo
