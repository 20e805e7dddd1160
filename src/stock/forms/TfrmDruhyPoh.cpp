/*
 * Maintains the movement kinds in a code list with a description box, a grid of accounts and a
 * print button below it. It works directly on the shared fftDruhyPoh and fftDrPohUct datasets of
 * TDMsklad, so any range left on the kinds is dropped before the base list is built. The grid
 * buttons for three of the dimensions run the dimension code list and post the choice into the
 * current kind at once. Printing needs the reporting services, which the caller may leave out.
 */
#include "stock/forms/TfrmDruhyPoh.h"

#include "stock/forms/ColumnPickers.h"
#include "stock/forms/TfrmCisDimenze.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Both the base-class argument and the later methods fetch the shared module through this, so they
// all work on the same datasets.
core::modules::TDMsklad &stockModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>();
}

// The code list shows every kind, whatever range a picker left.
core::data::TableDataset &allKinds(core::AppContext &context)
{
    core::data::TableDataset &kinds = stockModule(context).fftDruhyPoh;
    kinds.cancelRange();
    return kinds;
}

} // namespace

// The field named after the caption is the list's key, here the kind's code DrP. The captions are
// marked with the same context string that opens the definition, which the translation lookup
// depends on.
const ui::forms::CodeListDialog::Definition TfrmDruhyPoh::definition{
    "stock::TfrmDruhyPoh",
    QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Číselník druhů pohybů"),
    u"DrP"_s,
    {{u"Zn"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Zn"), 3},
     {u"DrP"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Kód"), 8},
     {u"NazevDrP"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Název"), 30},
     {u"Dim1"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Dimenze1"), 10},
     {u"Dim2"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Dimenze2"), 12},
     {u"NaklStred"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Nakl.středisko"), 10},
     {u"Dim4"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Dimenze4"), 10}},
};

// allKinds runs while the base class is being constructed, so the range is gone before the list
// first reads the kinds. It is not put back on closing.
TfrmDruhyPoh::TfrmDruhyPoh(core::AppContext &context, reporting::ReportingServices *prints,
                           bool fromMenu, QWidget *owner)
    : CodeListDialog(allKinds(context), definition, context.prompt, owner)
    , m_context(context)
    , m_prints(prints)
{
    setOpenedFromMenu(fromMenu);
    core::modules::TDMsklad &stock = stockModule(context);
    // The sign column offers just the values P, V and M. The delegate belongs to the grid and is
    // deleted with it.
    grid()->setItemDelegateForColumn(grid()->columnOf(u"Zn"_s),
                                     new ui::forms::PickListDelegate(stock.fftDruhyPoh[u"Zn"_s],
                                                                     {u"P"_s, u"V"_s, u"M"_s},
                                                                     grid()));
    // NaklStred gets no picker here and is typed in its column.
    addColumnPickers(*grid(),
                     {{u"Dim1"_s, [this] { chooseDimension(u"Dim1"_s); }},
                      {u"Dim2"_s, [this] { chooseDimension(u"Dim2"_s); }},
                      {u"Dim4"_s, [this] { chooseDimension(u"Dim4"_s); }}});

    // The description is not a grid column; this editor is bound to the field of the same dataset
    // and so shows the kind the list stands on.
    auto *description =
        new ui::forms::FieldEditor(stock.fftDruhyPoh[u"Popis"_s], context.prompt, this);
    description->setObjectName(u"DBMemo1"_s);
    body()->addWidget(new QLabel(tr("Popis"), this));
    body()->addWidget(description);

    // The accounts are opened only when nobody has opened them yet, because the dataset is shared.
    // An opening error is shown, and the dialog is still built.
    core::data::runShowingErrors(&context.prompt, [&stock] {
        if (!stock.fftDrPohUct.isActive())
            stock.fftDrPohUct.open();
    });
    body()->addWidget(new QLabel(tr("Účty"), this));
    auto *accountsNavigator =
        new ui::forms::DatasetNavigator(stock.fftDrPohUct, context.prompt, this);
    accountsNavigator->setObjectName(u"DBNavigator2"_s);
    body()->addWidget(accountsNavigator);
    m_accounts = new ui::forms::DatasetGrid(stock.fftDrPohUct, context.prompt, this);
    m_accounts->setObjectName(u"SMDBGrid2"_s);
    m_accounts->setColumns(
        {{u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Skl.účet"), 10},
         {u"Ucet"_s, QT_TRANSLATE_NOOP("stock::TfrmDruhyPoh", "Protiúčet"), 10}},
        "stock::TfrmDruhyPoh");
    body()->addWidget(m_accounts);

    auto *print = new QPushButton(tr("Tisk"), this);
    print->setObjectName(u"btnTisk"_s);
    auto *row = new QHBoxLayout;
    row->addWidget(print);
    row->addStretch();
    body()->addLayout(row);
    connect(print, &QPushButton::clicked, this, &TfrmDruhyPoh::print);
    resize(820, 560);
}

TfrmDruhyPoh::~TfrmDruhyPoh() = default;

// Runs the dimension list on top of this dialog and writes the chosen code into the given field,
// so one method serves Dim1, Dim2 and Dim4. Any result other than Accepted leaves the kind
// unchanged.
void TfrmDruhyPoh::chooseDimension(const QString &field)
{
    auto &diag = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    core::data::TableDataset &kinds = stockModule(m_context).fftDruhyPoh;
    TfrmCisDimenze dimensions(diag, m_context.prompt, false, this);
    dimensions.positionOn({});
    if (dimensions.exec() != QDialog::Accepted)
        return;
    const QString chosen = dimensions.chosenDimension();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An empty list has no row to take the value, unless one is just being inserted. Without
        // this test, edit would be called with no current row.
        if (kinds.isEmpty() && !kinds.isEditing())
            return;
        if (!kinds.isEditing())
            kinds.edit();
        kinds[field] = chosen;
        // Posts the whole row, so other columns already typed in it are stored too, and a row
        // still missing required values can be refused here.
        kinds.post();
    });
}

void TfrmDruhyPoh::print()
{
    // Without reporting services the button stays visible but does nothing.
    if (!m_prints)
        return;
    core::data::TableDataset &kinds = stockModule(m_context).fftDruhyPoh;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The print has its own column widths and order, separate from the grid definition: a
        // column added there must be added here as well to appear on paper.
        m_prints->printList(kinds, u"DruhyPoh"_s, tr("Druhy pohybů"),
                            {{u"Zn"_s, tr("Zn"), 8, {}},
                             {u"DrP"_s, tr("Kód"), 16, {}},
                             {u"NazevDrP"_s, tr("Název"), 50, {}},
                             {u"Dim1"_s, tr("Dimenze1"), 20, {}},
                             {u"Dim2"_s, tr("Dimenze2"), 24, {}},
                             {u"Dim4"_s, tr("Dimenze4"), 20, {}},
                             {u"NaklStred"_s, tr("Nakl.střed."), 22, {}}},
                            {QPageLayout::Landscape, false, false});
    });
}

} // namespace stock
