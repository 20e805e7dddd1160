/*
 * Edits the stored combinations of two filters and turns the current one into a filter for the
 * machine register. The ellipsis buttons in the grid lead to pickStored(), which borrows the
 * shared list of stored filters, narrows it for the picker and writes the chosen number into the
 * combination. applyCombination() first marks machines by the extended values, then builds the
 * machine filter, and only then calls the register's callback. The combinations are the dialog's
 * own dataset, while the stored filters are shared, so their previous filter has to be put back.
 */
#include "machines/forms/TfrmFiltExtStr.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"
#include "machines/extras/ExtendedDataFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TfrmUISfiltr.h"
#include "ui/grid/GridColumn.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

TfrmFiltExtStr::TfrmFiltExtStr(core::AppContext &context, ApplyFilter applyToRegister,
                               QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_apply(std::move(applyToRegister))
{
    setObjectName(u"TfrmFiltExtStr"_s);
    setWindowTitle(tr("Filtr dle rozšiřujících údajů  StrExUd"));
    resize(640, 420);
    m_combinations = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(u"FiltExtStr"_s), u"tblFiltExtStr"_s);
    m_combinations->setIndexName(u"byDefault"_s);
    // A failed open is shown to the user and the dialog is still built, over a closed dataset.
    core::data::runShowingErrors(&context.prompt, [this] { m_combinations->open(); });

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(*m_combinations, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns({{u"Cis"_s, QT_TRANSLATE_NOOP("machines::TfrmFiltExtStr", "Cis"), 6},
                        {u"Popis"_s, QT_TRANSLATE_NOOP("machines::TfrmFiltExtStr", "Popis"), 40},
                        {u"FilterExt"_s, nullptr, 10},
                        {u"FilterStr"_s, nullptr, 10}},
                       "machines::TfrmFiltExtStr");
    for (ui::grid::GridColumn &column : m_grid->columns()) {
        // Cis is the one column closed to typing; the two columns whose names start with Filter
        // get the button that opens the picker.
        column.readOnly = column.fieldName.compare(u"Cis"_s, Qt::CaseInsensitive) == 0;
        column.ellipsisButton = column.fieldName.startsWith(u"Filter"_s, Qt::CaseInsensitive);
    }
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *column = m_grid->columnAt(position);
        if (!column)
            return;
        if (column->fieldName.compare(u"FilterExt"_s, Qt::CaseInsensitive) == 0)
            pickStored(u"FilterExt"_s, u"StrExUd"_s);
        else if (column->fieldName.compare(u"FilterStr"_s, Qt::CaseInsensitive) == 0)
            pickStored(u"FilterStr"_s, u"Stroje"_s);
    });
    layout->addWidget(m_grid, 1);

    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(*m_combinations, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    navigator->setVisibleButtons(
        {Button::Insert, Button::Delete, Button::Edit, Button::Post, Button::Cancel});
    auto *buttons = new QHBoxLayout;
    QPushButton *apply = ui::forms::FilterButtons::applyButton(this);
    apply->setObjectName(u"btnFiltr"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    buttons->addWidget(navigator);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, &TfrmFiltExtStr::applyCombination);
    connect(back, &QPushButton::clicked, this, &TfrmFiltExtStr::reject);
}

TfrmFiltExtStr::~TfrmFiltExtStr() = default;

// Lets the user pick a stored filter of the given list and saves its Cis in the given field of the
// current combination. With nothing stored for that user and list it returns without opening the
// picker.
void TfrmFiltExtStr::pickStored(const QString &field, const QString &list)
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::Dataset &stored = dm.fftUISfiltr;
        if (!stored.isActive())
            stored.open();
        stored.checkBrowseMode();
        // The dataset is shared with the rest of the program, so its filter is remembered here and
        // restored once the picker is done.
        const QString previousText = stored.filterText();
        const bool previouslyFiltered = stored.isFiltered();
        // The user's code and the list name are the program's own values.
        stored.setFilterText(u"User = %1 and File = '%2'"_s.arg(dm.loggedUserCode()).arg(list));
        stored.setFiltered(true);
        stored.refresh();
        const auto restore = [&] {
            stored.setFilterText(previousText);
            stored.setFiltered(previouslyFiltered);
        };
        if (stored.isEmpty()) {
            restore();
            return;
        }
        // The picker opens on the filter already in the combination. A combination holding 12
        // stands on the row with Cis 12; zero, or a number no longer among the user's filters,
        // falls back to the first row.
        const int chosen = m_combinations->isEmpty() ? 0 : m_combinations->field(field).asInt();
        if (chosen <= 0 || !stored.locate(u"Cis"_s, {chosen}))
            stored.first();
        int picked = 0;
        {
            // The block destroys the picker before the filter is restored, and the number is read
            // while the list still stands on the chosen row, since restoring the filter may move
            // it.
            ui::forms::TfrmUISfiltr picker(m_context, false, this);
            if (picker.exec() == QDialog::Accepted && !stored.isEmpty())
                picked = stored.field(u"Cis"_s).asInt();
        }
        restore();
        // Zero means the picker was cancelled or its list ended up empty; the combination then
        // stays untouched.
        if (picked <= 0)
            return;
        // An edit or insert already begun in the grid is continued. Otherwise an empty table gets
        // a new row and a filled one has its current row edited.
        if (!m_combinations->isEditing())
            m_combinations->isEmpty() ? m_combinations->append() : m_combinations->edit();
        m_combinations->field(field) = picked;
        m_combinations->post();
    });
}

// Posts a pending edit, sets the marks and passes the machine filter on. An error in these steps
// leaves the dialog open; an error from the register's callback is shown, but the dialog closes
// all the same.
void TfrmFiltExtStr::applyCombination()
{
    core::services::WaitCursor wait;
    // Stays empty when marking gives no result, in which case the register's filter is left alone.
    std::optional<ui::filters::FilterResult> machineFilter;
    const bool done = core::data::runShowingErrors(&m_context.prompt, [&] {
        // Posted first, so that the filters used below are those the user sees in the row.
        if (m_combinations->isEditing())
            m_combinations->post();
        extras::ExtendedDataFilter filter(m_context.connection, m_context.clock);
        const bool none = m_combinations->isEmpty();
        // Marking precedes the machine filter because that filter is joined to the marks. An empty
        // table passes 0 for both numbers.
        const std::optional<int> marked =
            filter.mark(none ? 0 : m_combinations->field(u"FilterExt"_s).asInt());
        // With no combination the register shows the marks, now none.
        if (!none && !marked)
            return;
        const extras::ExtendedDataFilter::MachineFilter machines = filter.machineFilter(
            none ? 0 : m_combinations->field(u"FilterStr"_s).asInt());
        machineFilter = ui::filters::FilterResult{machines.text, machines.options, true, machines.options.sqlWhere};
    });
    // The cursor is given back before the register's callback runs and may show an error.
    wait.restore();
    if (!done)
        return;
    if (machineFilter && m_apply)
        core::data::runShowingErrors(&m_context.prompt, [&] { m_apply(*machineFilter); });
    accept();
}

} // namespace machines
