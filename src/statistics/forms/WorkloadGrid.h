#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

namespace core {
struct AppContext;
}

namespace statistics {

// The read-only result grids of the work statistics: whole rows selected,
// texts as the figures show them, exported through the program's wizard.
namespace workloadgrid {

QTableWidget *make(QWidget *parent, const QString &name, const QStringList &titles);
// Replaces the rows; numbers right-aligned.
void fill(QTableWidget &grid, const QList<QStringList> &rows);
// "0.00", blank for an empty value.
QString number(double value, int decimals = 2);
// The grid's rows and titles through the export wizard.
void exportRows(core::AppContext &context, const QTableWidget &grid, QWidget *owner);

} // namespace workloadgrid

} // namespace statistics
