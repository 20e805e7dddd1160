/*
 * Supplies the data and the description of the register that lists the tool movement journal.
 * rows() opens the journal's dataset and adds the names looked up for its codes; declaration()
 * then describes tabs, list, sorting and printing over that dataset. Both sides meet in field
 * names given as plain text, so a field renamed in one has to be renamed in the other. The
 * declaration keeps a pointer to the dataset, which the caller owns and must keep alive as long as
 * the declaration is used.
 */
#include "machines/tools/MovementRegister.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/tdmdiag/ToolMovementFields.h"
#include "ui/kit/FrameRegister.h"

using namespace Qt::StringLiterals;

namespace machines::tools {

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP calls. Those only mark a text and return
// it untranslated, so the later translation finds it by this context.
constexpr const char *texts = "machines::TfrmEvidDenikPoh";
using Column = ui::kit::ListColumn;

// The five name columns, such as NazevLookUp and NazevStrPripojenK, exist only because rows() adds
// them as lookup fields. A column with nullptr brings no caption of its own.
std::vector<Column> columns()
{
    // clang-format off
    return {
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Evid.č."), 12},
        {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Název"), 25},
        {u"DatPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Datum"), 10},
        {u"PorPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Poř."), 6},
        {u"CasPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Čas"), 6},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Zapsáno"), 14},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Zapsal"), 10},
        {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "StavDiag."), 8},
        {u"KodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "KódStav"), 5},
        {u"Stav"_s, nullptr, 9},
        {u"KodStavNazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Stav název"), 20},
        {u"MinKodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Minul.KódStav"), 5},
        {u"MinStav"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Minul.Stav"), 9},
        {u"MinKodStavNazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Minul.stav název"), 20},
        {u"PripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "PřipojenK"), 12},
        {u"MinPripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Minul.PřipojenK"), 12},
        {u"KdoPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "KdoPohyb"), 15},
        {u"CDoklPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Č.dokladu"), 8},
        {u"DruhOpravy"_s, nullptr, 15},
        {u"PorHlas"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Hlášení"), 7},
        {u"ZkratkaPopisu"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Popis"), 30},
        {u"NazevStrPripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Název PřipojenK"), 20},
        {u"NazevStrMinPripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Název Minul.PřipojenK"), 20},
        {u"MinDatCasPoh"_s, nullptr, 14},
        {u"Trvani"_s, nullptr, 8},
        {u"Popis"_s, nullptr, 30, {}, false},
        {u"CisObj"_s, nullptr, 8},
        {u"JeExt"_s, nullptr, 5},
        {u"Partner"_s, nullptr, 8},
    };
    // clang-format on
}

} // namespace

std::unique_ptr<core::data::TableDataset> MovementRegister::rows(core::AppContext &context)
{
    // Starts in the order of byDefault, the index that the list below pairs with EvidCislo.
    auto rows =
        ui::kit::FrameRegister::rows(context, u"PohNastr"_s, u"fftEvidDenikPoh"_s, u"byDefault"_s);
    auto &lookUps = context.modules->get<core::modules::TDMLookUp>();
    core::modules::tdmdiag::ToolMovementFields::addShortNote(*rows);
    // Each name is looked up only when its key is filled.
    const struct
    {
        const char16_t *name;
        // A reference, because the lookup datasets belong to the module and are shared. Three
        // entries read the same tool dataset, each by a different key of the movement.
        core::data::Dataset &source;
        const char16_t *key;
        int size;
    } names[] = {{u"NazevLookUp", lookUps.fftStrojeLU, u"EvidCislo", 50},
                 {u"NazevStrPripojenK", lookUps.fftStrojeLU, u"PripojenK", 50},
                 {u"NazevStrMinPripojenK", lookUps.fftStrojeLU, u"MinPripojenK", 50},
                 {u"KodStavNazevLookUp", lookUps.nxCisDrPnastrLU, u"KodStav", 40},
                 {u"MinKodStavNazevLookUp", lookUps.nxCisDrPnastrLU, u"MinKodStav", 40}};
    // Every entry fetches Nazev and differs in source, key and size. For KodStavNazevLookUp, the
    // movement's KodStav finds the row in the code list, and its Nazev becomes the field's value
    // with a size of 40.
    for (const auto &name : names)
        rows->addLookupField(QString::fromUtf16(name.name), core::data::FieldType::String,
                             name.size, name.source, QString::fromUtf16(name.key), u"Nazev"_s);
    return rows;
}

// Stores the address of rows twice, as the master and as the tab's dataset, so both show the same
// current record.
ui::kit::RegisterDeclaration MovementRegister::declaration(core::data::TableDataset &rows)
{
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &rows;
    d.keyField = u"EvidCislo"_s;
    d.context = texts;
    // The tab's name is also the page of the list below; the two have to stay the same for the
    // grid to land on this tab.
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Deník pohybů"),
        .datasets = {&rows}}};
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new entry has to go in its proper place to compile. Each sort pair names a column and its
    // index, so the index has to exist on the dataset.
    d.list = ui::kit::FrameRegister::withBar({
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = columns(),
        .designReadOnly = true,
        .sort = {{u"EvidCislo"_s, u"byDefault"_s},
                 {u"PorPoh"_s, u"byPorPoh"_s},
                 {u"PripojenK"_s, u"byPripojenK"_s},
                 {u"DatPoh"_s, u"byDatum"_s}},
        .locateField = u"EvidCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Evid.č."),
        .okInPicker = false,
    });
    // The print is limited by a period on DatPoh and has its own, shorter set of four columns, so
    // a change to columns() does not reach it. Its heading "Poř" lacks the full stop of the list's
    // "Poř." and is therefore a separate text to translate.
    d.frame = {
        .reportKey = reportKey,
        .printTitle = QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Evidence Deníku pohybů"),
        .print = ui::kit::FramePrint::ForPeriod,
        .printPeriodField = u"DatPoh"_s,
        .printColumns =
            {{u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Evid.č."), 30},
             {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Název"), 80},
             {u"DatPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Datum"), 25},
             {u"PorPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmEvidDenikPoh", "Poř"), 20}},
        .columnFind = true,
        .exports = true,
        .closeButton = true,
    };
    return d;
}

} // namespace machines::tools
