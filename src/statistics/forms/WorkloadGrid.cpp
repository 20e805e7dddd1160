/*
 * Creates, fills and exports the plain text grids of the work statistics. Figures go in as texts
 * already formatted by number, and fill recognises them again by parsing with the same default
 * locale. The export reads the texts back out of the grid, so it carries what the user sees and
 * not the underlying values. The object name given in make later names the exported dataset.
 */
#include "statistics/forms/WorkloadGrid.h"

#include "core/app/AppContext.h"
#include "core/data/MemDataset.h"
#include "statistics/forms/FormParts.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace statistics::workloadgrid {

QTableWidget *make(QWidget *parent, const QString &name, const QStringList &titles)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->setColumnCount(int(titles.size()));
    grid->setHorizontalHeaderLabels(titles);
    return grid;
}

void fill(QTableWidget &grid, const QList<QStringList> &rows)
{
    // Keeps the grid from emitting its own signals, such as itemChanged, for each cell while it is
    // rebuilt.
    const QSignalBlocker quiet(grid);
    // Going through zero rows deletes the old items; otherwise a new row shorter than the old one
    // would keep stale cells at its end.
    grid.setRowCount(0);
    grid.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < grid.columnCount(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            bool numeric = false;
            // Anything the locale reads as a number goes right, also a code made of digits. With a
            // Czech locale "7,50" goes right, while a name or an empty text goes left.
            QLocale().toDouble(rows[r][c], &numeric);
            item->setTextAlignment(numeric ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
            grid.setItem(r, c, item);
        }
}

QString number(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

void exportRows(core::AppContext &context, const QTableWidget &grid, QWidget *owner)
{
    // An empty grid ends here, before the export is started.
    if (grid.rowCount() == 0)
        return;
    core::data::MemDataset rows(grid.objectName());
    // Fields are named by position, C1 upwards, because titles need not be usable or unique as
    // names; the grid is passed along below for its titles.
    for (int c = 0; c < grid.columnCount(); ++c)
        rows.declareField(u"C"_s + QString::number(c + 1), core::data::FieldType::String, 100);
    rows.open();
    for (int r = 0; r < grid.rowCount(); ++r) {
        rows.append();
        for (int c = 0; c < grid.columnCount(); ++c)
            if (const QTableWidgetItem *item = grid.item(r, c))
                rows[u"C"_s + QString::number(c + 1)] = item->text();
        rows.post();
    }
    rows.first();
    // The qualification is needed: inside this namespace the plain name finds this function and
    // hides the outer one.
    statistics::exportRows(context, rows, grid, owner);
}

} // namespace statistics::workloadgrid
