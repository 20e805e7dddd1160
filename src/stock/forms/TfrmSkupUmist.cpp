/*
 * Edits the table that gives a material group its default store and location, as a code list over
 * a dataset owned by the stock module. The base dialog supplies the grid and the editing; this
 * class adds picker buttons to three columns and writes the picked values into the current row.
 * Both pickers follow the same path: position the chooser on the row's present value, run it, read
 * the chosen values, then put the row into edit and assign them. The dataset outlives the dialog,
 * so the destructor leaves it closed and without a pending edit.
 */
#include "stock/forms/TfrmSkupUmist.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "stock/forms/ColumnPickers.h"
#include "stock/forms/TfrmCisSklUmist.h"
#include "stock/forms/TfrmCisSkupMat.h"
#include "ui/forms/ScreenServices.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace stock {

// Captions are only marked for translation here, so their context has to stay equal to the class
// name given first.
const ui::forms::CodeListDialog::Definition TfrmSkupUmist::definition{
    "stock::TfrmSkupUmist",
    QT_TRANSLATE_NOOP("stock::TfrmSkupUmist", "Číselník skupina - umístění"),
    u"ArtGrp"_s,
    {{u"ArtGrp"_s, QT_TRANSLATE_NOOP("stock::TfrmSkupUmist", "Skupina"), 9},
     {u"NazevArtGrpLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmSkupUmist", "Název skupiny"), 30},
     {u"VzorecLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmSkupUmist", "Vzorec"), 20},
     {u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmSkupUmist", "Sklad"), 10},
     {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmSkupUmist", "Umístění"), 10},
     {u"NazevUmisteniLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmSkupUmist", "Název umístění"), 30}},
    {},
    {{u"ArtGrp"_s, u"byDefault"_s}, {u"Umisteni"_s, u"byUmisteni"_s}},
};

namespace {

// A free function, because the base class needs the dataset before any member of the dialog
// exists.
core::data::TableDataset &defaultsOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>().nxSkupUmist;
}

// A chosen value goes into the current row, or a new one on an empty list.
void editRow(core::data::Dataset &row)
{
    // A row already being edited is left as it is, so values typed into its other columns survive
    // the pick.
    if (row.isEmpty())
        row.append();
    else if (!row.isEditing())
        row.edit();
}

} // namespace

TfrmSkupUmist::TfrmSkupUmist(core::AppContext &context, bool fromMenu, QWidget *owner)
    : CodeListDialog(defaultsOf(context), definition, context.prompt, owner)
    , m_context(context)
{
    setOpenedFromMenu(fromMenu);
    addColumnPickers(*grid(),
                     {{u"ArtGrp"_s, [this] { chooseGroup(); }},
                      {u"Sklad"_s, [this] { chooseLocation(true); }},
                      {u"Umisteni"_s, [this] { chooseLocation(false); }}});
}

TfrmSkupUmist::~TfrmSkupUmist()
{
    core::data::Dataset &defaults = dataset();
    // A half-entered row is dropped, not stored, when the dialog goes away.
    if (defaults.isEditing())
        defaults.cancel();
    defaults.close();
}

void TfrmSkupUmist::chooseGroup()
{
    core::data::Dataset &row = dataset();
    TfrmCisSkupMat groups(m_context, false, this);
    groups.positionOn(row.isEmpty() ? QVariant() : row[u"ArtGrp"_s].value());
    // Cancelling, or accepting an empty list, returns before editRow(), so no blank row is
    // appended.
    if (groups.exec() != QDialog::Accepted || groups.dataset().isEmpty())
        return;
    const QVariant group = groups.dataset()[u"Skupina"_s].value();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        editRow(row);
        row[u"ArtGrp"_s] = group;
    });
}

void TfrmSkupUmist::chooseLocation(bool byStore)
{
    core::data::Dataset &row = dataset();
    // With store 10 and location A1 in the row, the location button tries 10/A1, then the first
    // entry of 10, then the first of all. The store button skips the first step and starts at 10.
    // A row without a store goes straight to the first entry.
    const QString store = row.isEmpty() ? QString() : row[u"Sklad"_s].asString();
    const QString location = row.isEmpty() ? QString() : row[u"Umisteni"_s].asString();
    std::unique_ptr<TfrmCisSklUmist> locations(TfrmCisSklUmist::picker(m_context, {}, {}, this));
    core::data::Dataset &list = locations->dataset();
    // The row's store and location, else the store's first location, else the first.
    if (store.isEmpty() || byStore || location.isEmpty()
        || !list.locate(u"Sklad;Kod"_s, {store, location}))
        if (store.isEmpty() || !list.locate(u"Sklad"_s, {store}))
            list.first();
    if (locations->exec() != QDialog::Accepted || list.isEmpty())
        return;
    // Store and code are taken from the same picked entry whichever button was used, so the row
    // never combines a location with another store.
    const QVariant chosenStore = list[u"Sklad"_s].value();
    const QVariant chosenCode = list[u"Kod"_s].value();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        editRow(row);
        row[u"Sklad"_s] = chosenStore;
        row[u"Umisteni"_s] = chosenCode;
    });
}

} // namespace stock
