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

// "export": the export wizard over the rows, its columns titled as the grid
// shows them, proposing "Export" in the user's home folder and opening the
// file afterwards.
void exportRows(core::AppContext &context, core::data::MemDataset &rows, const QTableWidget &grid,
                QWidget *owner);

} // namespace statistics
