#pragma once

#include <QHash>
#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDMLookUp;
}

namespace ui::grid {

class GridFilterBar;
struct GridColumn;

// What the filter box offers when it opens over a column.
struct FilterBoxList
{
    enum class Kind {
        Hidden,   // calculated and look-up columns take no condition
        Edit,     // a plain edit showing the column's condition
        DropDown, // a list, the condition selected when it is in it
    };
    Kind kind = Kind::Edit;
    QStringList items;
};

// The filter box's value lists: a Boolean column offers True and False; a text
// column whose footer text names "Table/Field" offers that field's values
// (logins of blocked users left out), or, while other columns hold conditions,
// the values still present in the rows the filters let through; a screen may
// give fixed lists by field. The rows read are those the form's filter and the
// user's rights let through, never more.
class FilterBoxValues
{
public:
    FilterBoxValues(core::modules::TDMLookUp *lookUp, QHash<QString, QStringList> fixedLists);

    // Fills column.filterList as it goes. Throws the dataset's errors.
    FilterBoxList open(GridColumn &column, core::data::Dataset &dataset, GridFilterBar &bar) const;

private:
    QStringList codeListValues(const QString &table, const QString &field) const;
    QStringList filteredValues(const QString &field, core::data::Dataset &dataset,
                               GridFilterBar &bar) const;

    core::modules::TDMLookUp *m_lookUp;
    QHash<QString, QStringList> m_fixedLists; // upper-cased field name -> values
};

} // namespace ui::grid
