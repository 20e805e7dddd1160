#pragma once

#include "ui/grid/GridLayout.h"
#include "ui/grid/TDBGridSaver.h"

#include <QStringList>

class QTableWidget;

namespace statistics {

// Keeps a result table's column order, widths and hidden columns per user in
// the program's grid layout files ("<form>.<grid>.grd"), through the same
// saver as the data grids. The table's titles stay the screen's: they follow
// the language and the screen's state.
class TableColumnLayout : public ui::grid::LayoutGrid
{
public:
    TableColumnLayout(QTableWidget &table, const QString &formClass,
                      ui::grid::GridLayoutFolder folder);

    // After the table got its columns, named by these fields in the
    // table's own order: the user's layout on them.
    void restore(const QStringList &fields);
    // The table's layout into the user's file; nothing before a restore.
    void save();

    ui::grid::GridLayout &layout() override { return m_layout; }
    void captureLayout() override;
    void applyLayout() override;

private:
    QStringList shownColumns() const;

    QTableWidget &m_table;
    QStringList m_fields;
    ui::grid::GridLayout m_layout;
    ui::grid::TDBGridSaver m_saver;
    bool m_restored = false;
    QStringList m_shown; // as restored or last written
};

} // namespace statistics
