/*
 * Fills cells of the downtime row from selection forms. A click on a cell's button is routed by
 * the column's field name to a chooser, which offers the current value as the starting point and
 * gets the new one back. The choosers then go through writeRow, which puts the table into an
 * editing state and posts. When nothing is chosen, the row stays as it was.
 */
#include "machines/forms/DowntimeRowPickers.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/forms/DowntimeTypePicker.h"
#include "machines/forms/ReportPicker.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

using namespace Qt::StringLiterals;

namespace machines {

DowntimeRowPickers::DowntimeRowPickers(core::AppContext &context, shell::Shell &shell,
                                       ui::forms::DatasetGrid &grid, core::data::TableDataset &rows,
                                       std::function<QString()> machine, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_shell(shell)
    , m_grid(grid)
    , m_rows(rows)
    , m_machine(std::move(machine))
{
    // Only columns the grid has at this moment get a button, so its columns must be set before
    // this object is created. A field without a column gives a negative index and is skipped.
    for (const QString &field : {u"TypProstoje"_s, u"OsCis"_s, u"PorHlas"_s})
        if (const int column = grid.columns().indexOfField(field); column >= 0)
            grid.columns()[column].ellipsisButton = true;
    connect(&grid, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &DowntimeRowPickers::editButtonClicked);
}

// The state of the table decides what is written to: an empty one gets a new row, a browsed one
// has its current row put into editing, and one already editing keeps that edit. In the last case
// the post also saves whatever the user had typed before picking. An error is shown, not thrown to
// the caller.
void DowntimeRowPickers::writeRow(const std::function<void(core::data::TableDataset &)> &write)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_rows.isEmpty() && !m_rows.isEditing())
            m_rows.append();
        else if (!m_rows.isEditing())
            m_rows.edit();
        write(m_rows);
        m_rows.post();
    });
}

void DowntimeRowPickers::editButtonClicked(int position)
{
    const ui::grid::GridColumn *column = m_grid.columnAt(position);
    // A position without a column, or a closed table, leaves nothing to pick for.
    if (!column || !m_rows.isActive())
        return;
    if (column->fieldName.compare(u"PorHlas"_s, Qt::CaseInsensitive) == 0)
        choosePorHlas();
    else if (column->fieldName.compare(u"OsCis"_s, Qt::CaseInsensitive) == 0)
        chooseOsCis();
    else if (column->fieldName.compare(u"TypProstoje"_s, Qt::CaseInsensitive) == 0)
        chooseTypProstoje();
}

void DowntimeRowPickers::choosePorHlas()
{
    // The row's present report is handed over so the picker can start from it; an empty table has
    // none, and a null value goes instead.
    const QVariant chosen =
        machines::pickMachineReport(m_context, m_shell, m_machine(),
                                    m_rows.isEmpty() ? QVariant() : m_rows[u"PorHlas"_s].value());
    if (chosen.isNull())
        return;
    writeRow([&](core::data::TableDataset &row) { row[u"PorHlas"_s] = chosen; });
}

void DowntimeRowPickers::chooseOsCis()
{
    // The form may not be registered, in which case the button does nothing.
    if (!m_shell.screens.contains(u"TfrmCisPrac"_s))
        return;
    core::data::TableDataset &workers =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftPracovnici;
    // The workers' cursor is placed before the form opens, on the row's present worker. If there
    // is none, or the number is not found, it goes to the first worker.
    const bool ready = core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!workers.isActive())
            workers.open();
        const QVariant current = m_rows.isEmpty() ? QVariant() : m_rows[u"OsCis"_s].value();
        if (current.isNull() || !workers.locate(u"OsobniCislo"_s, {current}))
            workers.first();
    });
    // The form returns no value itself: the choice is the row that is current in the shared
    // workers table once it closes. A false result from opening, or an empty table, writes
    // nothing.
    if (!ready || !m_shell.screens.open(u"TfrmCisPrac"_s) || workers.isEmpty())
        return;
    const QVariant chosen = workers[u"OsobniCislo"_s].value();
    writeRow([&](core::data::TableDataset &row) { row[u"OsCis"_s] = chosen; });
}

void DowntimeRowPickers::chooseTypProstoje()
{
    const QVariant current = m_rows.isEmpty() ? QVariant() : m_rows[u"TypProstoje"_s].value();
    // A null dataset means no type was picked; otherwise its current row is the chosen type.
    core::data::Dataset *types = machines::pickDowntimeType(m_context, &m_shell.screens, current);
    if (!types)
        return;
    const QVariant type = types->field(u"Typ"_s).value();
    const bool failure = types->field(u"JePorucha"_s).asBool();
    // The failure flag is copied along with the type in one post, so the row does not keep the
    // flag of its earlier type.
    writeRow([&](core::data::TableDataset &row) {
        row[u"TypProstoje"_s] = type;
        row[u"JePorucha"_s] = failure;
    });
}

} // namespace machines
