#pragma once

#include <QColor>
#include <QSet>
#include <QStringList>

#include <optional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QListWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace statistics {

// The pieces both statistics dialogs are built of.

// A date edit with a calendar, showing "dd.MM.yyyy", on today.
QDateEdit *dateEdit(QWidget *parent);
// A titled box of radio buttons, numbered from 0, the first one chosen,
// added to the layout; the buttons side by side or one under another.
QButtonGroup *radioBox(QWidget *page, QVBoxLayout *into, const QString &title,
                       const QStringList &items, const QString &name, bool sideBySide);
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
// An editable list of a year or a month of a chart's period, nothing chosen.
QComboBox *periodList(QWidget *parent, const QString &name, const QStringList &items);
// The colour of the bar at index where each bar has its own.
QColor ownBarColour(int index);
// The numbers from to to, padded with zeros to width.
QStringList numberItems(int from, int to, int width = 1);
// Hides a chart tab's date edits with their labels where a month is the
// period.
void hidePeriodDates(QDateEdit &from, QDateEdit &to);
// The record navigator (first, previous, next, last) and "Najít" of a
// machine list; the find matches from the start of a value, case-insensitive,
// and asks again from the row found. Object names end with suffix.
QHBoxLayout *machineListButtons(core::AppContext &context, QWidget *parent,
                                ui::forms::DatasetGrid &grid, const QString &suffix);
// "export": the export wizard over the rows, its columns titled as the grid
// shows them, proposing "Export" in the user's home folder and opening the
// file afterwards.
void exportRows(core::AppContext &context, core::data::MemDataset &rows, const QTableWidget &grid,
                QWidget *owner);

} // namespace statistics
