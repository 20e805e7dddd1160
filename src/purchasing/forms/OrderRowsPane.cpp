/*
 * Builds the widget stack shown under the order form's tabs and fills in row cells from pickers.
 * The constructor creates the order navigators first and the row grid second, because both go into
 * the same vertical layout and the insert callback is wired in between. Navigators and grids share
 * two datasets of the TDMobj module, fftObjH for orders and fftObjR for their rows, so moving or
 * editing through one widget shows in the others. A click on a cell's ellipsis button goes through
 * pickRowCell, which asks the rowsEditable callback, opens a picker and writes the choice into the
 * current row. Dataset work started by these clicks runs inside runShowingErrors, so a failure is
 * reported to the user.
 */
#include "purchasing/forms/OrderRowsPane.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/forms/MaterialPicker.h"
#include "purchasing/forms/StockRowPicker.h"
#include "purchasing/orders/RowPlannedPrice.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/kit/FieldEditorSpec.h"
#include "ui/kit/ListColumn.h"
#include "ui/widgets/TAngleLabel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

using ui::kit::ListColumn;
using Button = ui::forms::DatasetNavigator::Button;

// Field name, caption and width of each column, in display order. QT_TRANSLATE_NOOP just marks a
// caption for translation; the lookup happens later with the context name that rowsGrid passes to
// setColumns, so the two names have to stay the same. Code below finds columns by field name, so
// reordering this list is harmless, while renaming a field here silently drops its button,
// delegate or read-only setting.
const std::vector<ListColumn> rowColumns{
    {u"Por"_s, nullptr, 4},
    {u"KodMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kód materiálu"), 14},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Název"), 24},
    {u"DodKod"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Dod.kód"), 12},
    {u"DodNazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Dod.název"), 20},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Množství"), 8},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "MJ"), 5},
    {u"NabCenaKc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Nab.cena Kč"), 10},
    {u"SumCenaKcCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Celkem Kč"), 10},
    {u"NabCenaCM"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Nab.cena CM"), 10},
    {u"SumCenaCMCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Celkem CM"), 10},
    {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Termín"), 10},
    {u"JeNeskl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Je neskladová"), 5},
    {u"MnozPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Přij.množství"), 8},
    {u"KcPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Příjem Kč"), 10},
    {u"CMPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Příjem CM"), 10},
    {u"DatPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Datum příjmu"), 10},
    {u"CDokl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Č.příjemky"), 8},
    {u"Popis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Popis"), 20},
    {u"Ucet"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Účet"), 10},
};

// Units offered by the unit column besides its picker.
const QStringList unitChoices{u"balení"_s, u"cm"_s, u"g"_s, u"kg"_s,  u"krabice"_s,
                              u"ks"_s,     u"l"_s,  u"m"_s, u"pár"_s, u"t"_s};

} // namespace

// The pane object is a QObject child of owner and is deleted with it, as is the widget it builds.
// The references to context, screens and dm are kept, so those objects have to outlive it.
OrderRowsPane::OrderRowsPane(QWidget &owner, core::AppContext &context,
                             core::ScreenRegistry &screens, core::modules::TDMobj &dm,
                             std::function<void()> inserted, std::function<bool()> rowsEditable)
    : QObject(&owner)
    , m_context(context)
    , m_screens(screens)
    , m_dm(dm)
    , m_rowsEditable(std::move(rowsEditable))
{
    // The layout has to exist before buildRows runs, since that method fetches it back from the
    // widget instead of receiving it.
    m_pane = new QWidget(&owner);
    auto *column = new QVBoxLayout(m_pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildNavigators(m_pane));
    // Runs after buildNavigators has set both pointers. Each connection stores its own copy of the
    // callback, and a navigator without an Insert button is skipped.
    for (ui::forms::DatasetNavigator *navigator : {m_full, m_reduced})
        if (QToolButton *insert = navigator->button(Button::Insert))
            connect(insert, &QToolButton::clicked, this, inserted);
    buildRows(m_pane);
}

// Both navigators drive the same order dataset and sit side by side in one bar. The reduced one
// and the state label start hidden; code that holds the accessors decides when they appear.
QWidget *OrderRowsPane::buildNavigators(QWidget *lower)
{
    core::modules::TDMobj &obj = m_dm;
    auto *bar = new QWidget(lower);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_full = new ui::forms::DatasetNavigator(obj.fftObjH, m_context.prompt, bar);
    m_full->setObjectName(u"DBNavigatorFull"_s);
    m_reduced = new ui::forms::DatasetNavigator(obj.fftObjH, m_context.prompt, bar);
    m_reduced->setObjectName(u"DBNavigatorRed"_s);
    m_reduced->hide();
    row->addWidget(m_full);
    row->addWidget(m_reduced);
    m_stateLabel = new ui::widgets::TAngleLabel(bar);
    m_stateLabel->setObjectName(u"lblStav"_s);
    // The label's own font is enlarged, so the size follows the application font: 9 points become
    // 13, in bold.
    QFont big = m_stateLabel->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    m_stateLabel->setFont(big);
    m_stateLabel->hide();
    row->addWidget(m_stateLabel);
    row->addStretch();
    // Moving to another order shows its last row.
    for (ui::forms::DatasetNavigator *navigator : {m_full, m_reduced})
        for (const Button move : {Button::First, Button::Prior, Button::Next, Button::Last})
            if (QToolButton *b = navigator->button(move))
                connect(b, &QToolButton::clicked, this, [this, &obj] {
                    // The rows dataset can still be closed when an order is chosen, and then there
                    // is no last row to go to, hence the isActive test.
                    core::data::runShowingErrors(&m_context.prompt, [&obj] {
                        if (obj.fftObjR.isActive())
                            obj.fftObjR.last();
                    });
                });
    return bar;
}

// Each grid made here is another view of the same rows dataset, so the current row and a pending
// edit are shared between them. The delegates and the button handler are set up per grid.
ui::forms::DatasetGrid *OrderRowsPane::rowsGrid(QWidget *parent, const QString &name)
{
    core::modules::TDMobj &obj = m_dm;
    auto *grid = new ui::forms::DatasetGrid(obj.fftObjR, m_context.prompt, parent);
    grid->setObjectName(name);
    grid->setColumns(rowColumns, "purchasing::TfrmObjednavky");
    ui::grid::GridColumns &columns = grid->columns();
    for (const QString &field : {u"KodMat"_s, u"Jednotka"_s})
        if (const int index = columns.indexOfField(field); index >= 0)
            columns[index].ellipsisButton = true;
    // These columns cannot be typed into. The flag belongs to the grid column, so code can still
    // assign the fields through the dataset.
    for (const QString &field : {u"SumCenaKcCalc"_s, u"SumCenaCMCalc"_s, u"MnozPrij"_s, u"KcPrij"_s,
                                 u"CMPrij"_s, u"DatPrij"_s, u"CDokl"_s})
        if (const int index = columns.indexOfField(field); index >= 0)
            columns[index].readOnly = true;
    // Both grids have the same columns, so a position means the same field.
    connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this, &OrderRowsPane::pickRowCell);
    // The accounts of the current series' cost centre.
    if (const int account = grid->columnOf(u"Ucet"_s); account >= 0) {
        // The grid is given as parent because setItemDelegateForColumn does not take ownership;
        // the delegate is then deleted together with the grid.
        auto *accounts =
            new ui::forms::LookupDelegate(ui::kit::FieldEditorSpec::of(obj.fftObjR[u"Ucet"_s]),
                                          obj.nxObjUctyRady, u"Ucet"_s, u"Nazev"_s, grid);
        accounts->setObjectName(u"DBLookupComboBox1"_s);
        grid->setItemDelegateForColumn(account, accounts);
    }
    // The unit is picked from its list or from the usual units.
    if (const int unit = grid->columnOf(u"Jednotka"_s); unit >= 0)
        grid->setItemDelegateForColumn(
            unit, new ui::forms::PickListDelegate(obj.fftObjR[u"Jednotka"_s], unitChoices, grid));
    return grid;
}

// Adds the grid and, beneath it, a bar with the row navigator and the picker button to the pane's
// layout. It is called once, from the constructor, after the order navigators are in place, which
// keeps them on top.
void OrderRowsPane::buildRows(QWidget *lower)
{
    core::modules::TDMobj &obj = m_dm;
    // The cast is unchecked and relies on the constructor having given this widget a QVBoxLayout.
    // Changing the layout type there means changing it here.
    auto *column = static_cast<QVBoxLayout *>(lower->layout());
    m_rows = rowsGrid(lower, u"SMDBGrid2"_s);
    // "Copy to clipboard": the current row's name, description, price and
    // total as the grid shows them, one tab-separated line.
    QAction *copy = m_rows->popupMenu()->addAction(tr("Copy to clipboard"));
    copy->setObjectName(u"Clpb1"_s);
    // With no current row the clipboard keeps its former content.
    connect(copy, &QAction::triggered, this, [&rows = obj.fftObjR] {
        if (!rows.isActive() || rows.isEmpty())
            return;
        QStringList values;
        // The values come from the dataset, not from the grid, which is why NahledPopis can be
        // copied although it is not one of the grid's columns. An empty text keeps its tab, so the
        // line has three tabs and pastes as four cells.
        for (const QString &field :
             {u"NazevMat"_s, u"NahledPopis"_s, u"NabCenaKc"_s, u"SumCenaKcCalc"_s})
            values << rows[field].displayText();
        QGuiApplication::clipboard()->setText(values.join(u'\t'));
    });
    column->addWidget(m_rows);
    m_rowsNavigator = new ui::forms::DatasetNavigator(obj.fftObjR, m_context.prompt, lower);
    m_rowsNavigator->setObjectName(u"DBNavigator2"_s);
    auto *rowBar = new QHBoxLayout;
    rowBar->addWidget(m_rowsNavigator);
    // One button carries both sets of choices: it is created with the document row pickers for an
    // order, then addStockRowPicker extends it.
    QPushButton *pickers = rowPickersButton(m_context, m_screens,
                                            requests::DocumentRowPickers::Document::Order, lower);
    addStockRowPicker(pickers, m_context, m_screens);
    rowBar->addWidget(pickers);
    rowBar->addStretch();
    column->addLayout(rowBar);
}

// The position is looked up in m_rows even when the click came from another grid made by rowsGrid.
// That works as long as the grids keep identical column order.
void OrderRowsPane::pickRowCell(int position)
{
    const ui::grid::GridColumn *column = m_rows->columnAt(position);
    if (!column || !m_rowsEditable())
        return;
    core::data::TableDataset &rows = m_dm.fftObjR;
    if (column->fieldName == u"KodMat"_s) {
        // The row's present material goes to the picker, or a null value when there is no row yet.
        // A null result leaves the row untouched.
        const QVariant chosen = pickMaterial(
            m_context, m_screens, rows.isEmpty() ? QVariant() : rows[u"KodMat"_s].value());
        if (chosen.isNull())
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // A row already being edited or inserted is continued, so its other unsaved values
            // survive. Otherwise an empty dataset gets a new row and a filled one puts its current
            // row into edit mode.
            if (!rows.isEditing())
                rows.isEmpty() ? rows.append() : rows.edit();
            rows[u"KodMat"_s] = chosen;
            // Has to follow the assignment above, because it works through the data module on the
            // row that now holds the new material.
            orders::RowPlannedPrice(m_dm).apply();
        });
    } else if (column->fieldName == u"Jednotka"_s) {
        const QVariant chosen =
            pickUnit(m_context, rows.isEmpty() ? QVariant() : rows[u"Jednotka"_s].value(), m_pane);
        if (chosen.isNull())
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // Same entry into editing as for the material, but no price is applied afterwards. The
            // row is not posted here, so the chosen unit remains a pending change.
            if (!rows.isEditing())
                rows.isEmpty() ? rows.append() : rows.edit();
            rows[u"Jednotka"_s] = chosen;
        });
    }
}
} // namespace purchasing
