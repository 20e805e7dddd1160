#pragma once

#include <QObject>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// The buttons of a downtime grid's failure report, operator and downtime
// type cells: each picker stands on the row's value and writes the choice
// into the row (a new one on an empty list), posted at once; the type brings
// its "Je porucha?" with it. The report picker offers the machine's reports.
class DowntimeRowPickers : public QObject
{
    Q_OBJECT

public:
    DowntimeRowPickers(core::AppContext &context, shell::Shell &shell, ui::forms::DatasetGrid &grid,
                       core::data::TableDataset &rows, std::function<QString()> machine,
                       QObject *parent);

    // The ellipsis of a column of the grid.
    void editButtonClicked(int position);
    void choosePorHlas();
    void chooseOsCis();
    void chooseTypProstoje();

private:
    // Edits the current row (a new one on an empty list), lets write fill it
    // and posts; a refusal is shown and the row stays in edit.
    void writeRow(const std::function<void(core::data::TableDataset &)> &write);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    ui::forms::DatasetGrid &m_grid;
    core::data::TableDataset &m_rows;
    std::function<QString()> m_machine;
};

} // namespace machines
