/*
 * Decides what the filter box offers as it opens over a column. open tries the cases in order and
 * the first that fits returns: no usable field, a fixed list, a Boolean, then a value source named
 * in the footer text. For that last case the values come from the code list or from a filtered
 * copy of the grid's table, both reached through the look-up module, which may be null.
 */
#include "ui/grid/FilterBoxValues.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/CascadePlan.h"
#include "ui/grid/GridFilterBar.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace ui::grid {

FilterBoxValues::FilterBoxValues(core::modules::TDMLookUp *lookUp,
                                 QHash<QString, QStringList> fixedLists)
    : m_lookUp(lookUp)
{
    // Keys are upper-cased to match the upper-cased field name that open looks up.
    for (auto it = fixedLists.cbegin(); it != fixedLists.cend(); ++it)
        m_fixedLists.insert(it.key().toUpper(), it.value());
}

QStringList FilterBoxValues::codeListValues(const QString &table, const QString &field) const
{
    core::data::TableDataset &codes = m_lookUp->setFilterBarTable(table);
    // Set before the table is opened, so it is closed also when opening or reading throws.
    const auto closeAfter = qScopeGuard([&codes] { codes.close(); });
    codes.open();
    // Taken once before the loop, which relies on the field giving the value of the row the cursor
    // stands on.
    const core::data::Field &value = codes.field(field);
    // Logins of blocked users are no values to offer.
    const core::data::Field *blocked =
        table.compare(u"UIS"_s, Qt::CaseInsensitive) == 0 ? codes.findField(u"Blokace"_s) : nullptr;
    QStringList values;
    for (codes.first(); !codes.eof(); codes.next()) {
        if (value.isNull() || value.asString().isEmpty())
            continue;
        if (blocked && blocked->asBool())
            continue;
        values.append(value.asString());
    }
    return values;
}

QStringList FilterBoxValues::filteredValues(const QString &field, core::data::Dataset &dataset,
                                            GridFilterBar &bar) const
{
    // A dataset that is no table has no copy to filter; the empty list makes open fall back to the
    // plain edit.
    auto *table = qobject_cast<core::data::TableDataset *>(&dataset);
    if (!table)
        return {};
    core::data::TableDataset &copy = m_lookUp->setFilterBarCopyFilterTable(table->table().name);
    // The same rows as the grid: the form's filter under the list's own
    // compiler (its rights), and the bar's conditions.
    copy.setFilterCompiler(dataset.filterCompiler());
    copy.setFilterText(dataset.filterText());
    copy.setFilterOptions(dataset.filterOptions());
    copy.setAddedFilter(bar.compiledFor(copy));
    // The bar's conditions must narrow the copy even when the list's own filter is off.
    copy.setFiltered(dataset.isFiltered() || copy.addedFilter() != nullptr);
    m_lookUp->CopyToMem(field);
    QStringList values;
    core::data::Dataset &mem = m_lookUp->MemFilterBar();
    const core::data::Field &value = mem.field(field);
    for (mem.first(); !mem.eof(); mem.next()) {
        // Values are compared as displayed, so two that look alike are offered once.
        const QString text = value.displayText();
        if (!values.contains(text))
            values.append(text);
    }
    return values;
}

FilterBoxList FilterBoxValues::open(GridColumn &column, core::data::Dataset &dataset,
                                    GridFilterBar &bar) const
{
    FilterBoxList list;
    const core::data::Field *field = dataset.findField(column.fieldName);
    if (!field || field->isCalculated()) {
        list.kind = FilterBoxList::Kind::Hidden;
        return list;
    }
    const auto fixed = m_fixedLists.constFind(column.fieldName.toUpper());
    if (fixed != m_fixedLists.cend()) {
        list.kind = FilterBoxList::Kind::DropDown;
        list.items = *fixed;
        return list;
    }
    if (field->type() == core::data::FieldType::Boolean) {
        list.kind = FilterBoxList::Kind::DropDown;
        list.items = {u"True"_s, u"False"_s};
        return list;
    }
    // The text is split at its first slash. Without a slash, a text field or a look-up module the
    // box stays a plain edit.
    const qsizetype slash = column.footerText.indexOf(u'/');
    if (!core::schema::isTextType(field->type()) || slash < 0 || !m_lookUp)
        return list;

    column.filterList =
        codeListValues(column.footerText.left(slash), column.footerText.mid(slash + 1));
    // A column that already has a condition offers the full list, since its own condition would
    // otherwise leave little else to choose.
    const QStringList items = !column.filterValue.isEmpty() || bar.FilterIsEmpty()
        ? column.filterList
        : filteredValues(column.fieldName, dataset, bar);
    if (items.isEmpty())
        return list;
    list.kind = FilterBoxList::Kind::DropDown;
    list.items = items;
    list.items.sort(Qt::CaseInsensitive);
    // Added after the sort so that the blank entry stands first.
    list.items.prepend(QString());
    return list;
}

} // namespace ui::grid
