#pragma once

#include <QSet>
#include <QStringList>

#include <optional>

class QDateEdit;
class QListWidget;
class QTableWidget;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
}

namespace statistics {

// The pieces both statistics dialogs are built of.

// A date edit with a calendar, showing "dd.MM.yyyy", on today.
QDateEdit *dateEdit(QWidget *parent);
// A list of the machines ("number  name"; every machine, or those of only)
// with a check box each, unticked; a read that fails is shown to the user
// and leaves the list empty.
QListWidget *machineChecklist(core::AppContext &context, QWidget *parent,
                              const std::optional<QSet<QString>> &only = std::nullopt);
// The same list filled again, every machine unticked.
void fillMachineChecklist(core::AppContext &context, QListWidget &list,
                          const std::optional<QSet<QString>> &only = std::nullopt);
// The registration numbers of the ticked machines, in list order.
QStringList checkedMachines(const QListWidget &list);
// The export wizard over a grid's rows, the columns titled as the grid's;
// its errors are shown to the user.
void exportGridRows(core::AppContext &context, core::data::MemDataset &rows,
                    const QTableWidget &grid, QWidget *screen);

} // namespace statistics
