#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

namespace core::data {
class Dataset;
}
namespace core::schema {
struct TableDef;
}

namespace ui::filters {

// A field the filter dialog offers.
struct OfferedField
{
    QString name;
    QString caption;
    QString quote;    // "'" or empty
    QString typeName; // the engine's display name of the type
};

// Column titles of a grid, as (field name, title), first column first.
using GridTitles = QList<QPair<QString, QString>>;

// The fields of a table the filter dialog offers, in the table's order:
// BLOBs and the excluded fields left out, each with its caption (the grid's
// column title, else the field's label, else the schema's description, else
// the name).
class FilterFieldList
{
public:
    FilterFieldList() = default;
    // excluded: names one after another; a field is left out when its name
    // occurs anywhere in the text (case counts), as the lists write them.
    FilterFieldList(const core::data::Dataset &table, const core::schema::TableDef *definition,
                    const GridTitles &titles, const QString &excluded);

    const std::vector<OfferedField> &fields() const { return m_fields; }
    // The field of a caption: the first in the table's order.
    const OfferedField *byCaption(const QString &caption) const;
    // Captions of the user page's field choice, sorted.
    QStringList sortedCaptions() const;
    // Lines of the advanced list, "caption  (name)  type", sorted.
    QStringList advancedLines() const;
    // The field name of an advanced line: between its last "(" and last ")".
    static QString nameOfAdvancedLine(const QString &line);

private:
    std::vector<OfferedField> m_fields;
};

} // namespace ui::filters
