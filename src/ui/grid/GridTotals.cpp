/*
 * Computes the footer values of the grid's columns by walking the dataset once, over all records
 * or only the selected ones. CalculateTotals() resets the footers, pairs each column with its
 * field, lets accumulate() add record after record and divides the averages at the end. The start
 * value it gives a sum also decides how accumulate() adds.
 */
#include "ui/grid/GridTotals.h"

#include "core/data/Dataset.h"
#include "core/schema/CascadePlan.h"
#include "ui/grid/GridSelection.h"

#include <QPartialOrdering>

namespace ui::grid {

namespace {

bool isNumeric(core::data::FieldType type)
{
    return core::schema::isIntegerType(type) || type == core::data::FieldType::Float
        || type == core::data::FieldType::Currency;
}

// Custom footers are left alone throughout, their value included.
bool hasTotal(const GridColumn &column)
{
    return column.footerType != FooterType::Custom;
}

// Numeric fields are compared as doubles whatever their type; other fields keep their own value.
QVariant comparable(const core::data::Field &field)
{
    return isNumeric(field.type()) ? QVariant(field.asFloat()) : field.value();
}

void accumulate(GridColumn &column, const core::data::Field &field)
{
    switch (column.footerType) {
    case FooterType::Sum:
    // The type of the running value picks the branch. Only the sum of a Currency field starts as
    // Money; averages start at 0.0 and add as doubles.
    case FooterType::Average:
        // Money adds exactly.
        if (column.footerValue.metaType() == QMetaType::fromType<core::services::Money>()) {
            if (!field.isNull())
                column.footerValue = QVariant::fromValue(
                    column.footerValue.value<core::services::Money>() + field.asMoney());
        } else if (isNumeric(field.type()) && !field.isNull())
            column.footerValue = column.footerValue.toDouble() + field.asFloat();
        // A null record adds nothing to the sum but is counted: 10, null and 20 average to 30 / 3
        // = 10.
        if (column.footerType == FooterType::Average)
            ++column.footerCount;
        break;
    // Counts records, whether or not the field is null.
    case FooterType::Count: column.footerValue = column.footerValue.toInt() + 1; break;
    case FooterType::Min:
    case FooterType::Max: {
        if (field.isNull())
            break;
        const QVariant value = comparable(field);
        // The first value that is not null becomes the one to beat.
        if (column.footerValue.isNull()) {
            column.footerValue = value;
            break;
        }
        // Values that cannot be ordered match neither test, so the earlier one stays.
        const QPartialOrdering order = QVariant::compare(column.footerValue, value);
        if ((column.footerType == FooterType::Min && order == QPartialOrdering::Greater)
            || (column.footerType == FooterType::Max && order == QPartialOrdering::Less))
            column.footerValue = value;
        break;
    }
    case FooterType::Custom: break;
    }
}

} // namespace

// The result tells whether some column has a total, not whether records were read. Without records
// a count shows 0 and the other totals stay null.
bool CalculateTotals(GridColumns &columns, core::data::Dataset &dataset,
                     const GridSelection *onlySelected)
{
    bool any = false;
    for (GridColumn &column : columns) {
        if (!hasTotal(column))
            continue;
        any = true;
        column.footerValue = column.footerType == FooterType::Count ? QVariant(0) : QVariant();
        column.footerCount = 0;
    }
    if (!any || !dataset.isActive() || dataset.isEmpty())
        return any;
    // Holds pointers into columns, which must therefore not grow or shrink during the walk.
    std::vector<std::pair<GridColumn *, core::data::Field *>> totals;
    for (GridColumn &column : columns) {
        if (!hasTotal(column))
            continue;
        core::data::Field *field = dataset.findField(column.fieldName);
        if (column.footerType == FooterType::Sum)
            column.footerValue = field && field->type() == core::data::FieldType::Currency
                ? QVariant::fromValue(core::services::Money())
                : QVariant(0.0);
        else if (column.footerType == FooterType::Average)
            column.footerValue = 0.0;
        // A column without a field keeps its start value: 0 for a sum, average or count, null for
        // a minimum or maximum.
        if (field)
            totals.emplace_back(&column, field);
    }
    const auto record = [&] {
        for (auto &[column, field] : totals)
            accumulate(*column, *field);
    };
    // Both walks move the dataset, so its position is saved here and restored afterwards.
    const core::data::Bookmark mark = dataset.bookmark();
    if (onlySelected) {
        for (const core::data::Bookmark &row : onlySelected->bookmarks()) {
            // A selected row that can no longer be reached is left out of the totals.
            if (dataset.gotoBookmark(row))
                record();
        }
    } else {
        for (dataset.first(); !dataset.eof(); dataset.next())
            record();
    }
    dataset.gotoBookmark(mark);
    for (auto &[column, field] : totals) {
        // Until here the footer holds the plain sum; with no record counted it stays 0.0 and
        // nothing is divided by zero.
        if (column->footerType == FooterType::Average && column->footerCount > 0)
            column->footerValue = column->footerValue.toDouble() / column->footerCount;
    }
    return true;
}

} // namespace ui::grid
