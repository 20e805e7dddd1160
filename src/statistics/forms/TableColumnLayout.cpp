/*
 * Carries column order, widths and visibility between a QTableWidget and the GridLayout that the
 * saver reads and writes. restore() must come first, once the table has its columns; save() then
 * writes when the columns differ from the last known state. m_fields links logical columns to
 * field names, so its order must be the table's own.
 */
#include "statistics/forms/TableColumnLayout.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace statistics {

TableColumnLayout::TableColumnLayout(QTableWidget &table, const QString &formClass,
                                     ui::grid::GridLayoutFolder folder)
    : m_table(table)
    , m_saver(std::move(folder))
{
    // gridName is the table's object name, so the table has to be named before this object is
    // built.
    m_layout.formClass = formClass;
    m_layout.gridName = table.objectName();
    m_saver.setThisGrid(this);
}

void TableColumnLayout::restore(const QStringList &fields)
{
    m_fields = fields;
    captureLayout();
    try {
        m_saver.RestoreGrid();
    } catch (const std::exception &) {
        // A damaged layout file leaves the table as the screen built it.
    }
    m_restored = true;
    m_shown = shownColumns();
}

void TableColumnLayout::save()
{
    // Before restore() there are no fields, and a capture would give a layout without columns.
    if (!m_restored)
        return;
    // An unchanged layout is not written again.
    captureLayout();
    const QStringList shown = shownColumns();
    if (shown == m_shown)
        return;
    m_saver.SaveGrid();
    m_shown = shown;
}

QStringList TableColumnLayout::shownColumns() const
{
    QStringList shown;
    for (const ui::grid::GridColumn &column : m_layout.columns)
        shown << u"%1 %2 %3"_s.arg(column.fieldName).arg(column.width).arg(column.visible);
    return shown;
}

void TableColumnLayout::captureLayout()
{
    const QHeaderView &header = *m_table.horizontalHeader();
    const int count = std::min(int(m_fields.size()), m_table.columnCount());
    std::vector<int> logical(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        logical[std::size_t(i)] = i;
    // With the third column dragged to the front, logical becomes 2, 0, 1 and the layout lists the
    // fields in that order.
    std::stable_sort(logical.begin(), logical.end(), [&header](int a, int b) {
        return header.visualIndex(a) < header.visualIndex(b);
    });
    ui::grid::GridColumns columns;
    for (const int i : logical) {
        ui::grid::GridColumn &column = columns.append(m_fields[i]);
        if (const QTableWidgetItem *title = m_table.horizontalHeaderItem(i))
            column.title = title->text();
        column.visible = !header.isSectionHidden(i);
        // A hidden section answers 0; its width stays the one it had.
        column.width = column.visible ? header.sectionSize(i) : header.defaultSectionSize();
        // m_layout still holds the former state here, as it is replaced after the loop. A column
        // that was 80 wide when hidden thus keeps 80.
        const int known = m_layout.columns.indexOfField(m_fields[i]);
        if (!column.visible && known >= 0)
            column.width = m_layout.columns[known].width;
    }
    m_layout.columns = columns;
}

void TableColumnLayout::applyLayout()
{
    QHeaderView &header = *m_table.horizontalHeader();
    for (int position = 0; position < m_layout.columns.count(); ++position) {
        const ui::grid::GridColumn &column = m_layout.columns[position];
        const int logical = int(m_fields.indexOf(column.fieldName));
        if (logical < 0 || logical >= m_table.columnCount())
            continue;
        // moveSection takes visual indexes, and earlier moves shift them, so the index is looked
        // up anew each time. Turning A, B, C into C, A, B moves C from 2 to 0, after which A
        // already stands at 1.
        header.moveSection(header.visualIndex(logical), position);
        if (column.width > 0)
            header.resizeSection(logical, column.width);
        header.setSectionHidden(logical, !column.visible);
    }
}

} // namespace statistics
