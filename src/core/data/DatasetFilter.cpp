/*
 * Turns a dataset's filter into a condition that is evaluated record by record and, for a table,
 * also into SQL. Both constructors first build a catalogue of the dataset's fields, then pass a
 * parsed condition to compile(), which sets up what matches() needs. The factory at the end wraps
 * the text constructor as a FilterCompiler.
 */
#include "core/data/DatasetFilter.h"

#include "core/app/Clock.h"
#include "core/data/TableDataset.h"
#include "core/filter/Filter.h"
#include "core/filter/SqlEmitter.h"
#include "core/filter/TodayMacros.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/DdlWriter.h"

namespace core::data {

namespace {

filter::FieldType filterType(FieldType type)
{
    // Integer types are taken out first, so the default below turns only the remaining unlisted
    // types into text.
    if (schema::isIntegerType(type))
        return filter::FieldType::Integer;
    switch (type) {
    case FieldType::Boolean: return filter::FieldType::Boolean;
    case FieldType::Float: return filter::FieldType::Float;
    case FieldType::Currency: return filter::FieldType::Money;
    case FieldType::Date: return filter::FieldType::Date;
    case FieldType::Time: return filter::FieldType::Time;
    case FieldType::DateTime: return filter::FieldType::DateTime;
    default: return filter::FieldType::Text;
    }
}

bool isSqlStore(const Dataset &dataset)
{
    return dynamic_cast<const TableDataset *>(&dataset) != nullptr;
}

} // namespace

filter::FieldCatalogue DatasetFilter::fieldsOf(const Dataset &dataset)
{
    const bool sqlStore = isSqlStore(dataset);
    filter::FieldCatalogue fields;
    for (int i = 0; i < dataset.fieldCount(); ++i) {
        const Field &f = dataset.fieldAt(i);
        // Calculated fields have no column to name in SQL, so a table's filter cannot refer to
        // them. Other datasets keep them.
        if (sqlStore && f.isCalculated())
            continue;
        filter::FieldInfo info;
        info.name = f.name();
        // Only table columns reach SQL; other datasets evaluate in memory.
        info.column = sqlStore ? f.name() : QStringLiteral("f%1").arg(i);
        info.type = filterType(f.type());
        if (const auto range = schema::integerRange(f.type()))
            info.range = {range->first, range->second};
        fields.add(info);
    }
    return fields;
}

DatasetFilter::DatasetFilter(const QString &text, const Dataset &dataset,
                             const FilterOptions &options, const db::Dialect &dialect,
                             const Clock &clock)
    : m_fields(fieldsOf(dataset))
{
    filter::FilterOptions parseOptions;
    parseOptions.caseInsensitive = options.caseInsensitive;
    parseOptions.noPartialCompare = options.noPartialCompare;
    if (options.sqlWhere)
        parseOptions.syntax = filter::Syntax::SqlWhere;
    // Macros become dates here, once: a filter compiled before midnight keeps that day until it is
    // compiled again.
    const QString resolved = filter::TodayMacros::contains(text)
        ? filter::TodayMacros::resolve(text, clock.today())
        : text;
    compile(filter::Filter::parse(resolved, m_fields, parseOptions), dataset, dialect, clock);
}

// The condition must come from a catalogue laid out like fieldsOf(dataset), since matches() finds
// fields by their catalogue position.
DatasetFilter::DatasetFilter(const filter::Filter &condition, const Dataset &dataset,
                             const db::Dialect &dialect, const Clock &clock)
    : m_fields(fieldsOf(dataset))
{
    compile(condition, dataset, dialect, clock);
}

void DatasetFilter::compile(const filter::Filter &condition, const Dataset &dataset,
                            const db::Dialect &dialect, const Clock &clock)
{
    // Catalogue positions and field numbers differ once a calculated field is skipped: with fields
    // A, B (calculated), C in a table, this holds {0, 2}, so position 1 reads field 2.
    for (int i = 0; i < m_fields.size(); ++i)
        m_fieldIndex.push_back(dataset.field(m_fields.at(i).name).index());
    if (isSqlStore(dataset)) {
        const filter::SqlEmitter emitter(dialect, clock);
        m_condition = emitter.emit(condition);
        m_alternatives = filter::ValueAlternatives::of(condition, emitter);
    }
    // Keeps the SQL a valid condition that accepts every row when nothing was emitted, as for
    // datasets that are not tables.
    if (m_condition.sql.isEmpty())
        m_condition.sql = QStringLiteral("1 = 1");
    m_evaluator.emplace(condition, clock);
}

bool DatasetFilter::matches(const Dataset &record) const
{
    return m_evaluator->matches([&](const filter::FieldInfo &info) {
        return record.fieldAt(m_fieldIndex[size_t(info.index)]).value();
    });
}

FilterCompiler DatasetFilter::compiler(const db::Dialect &dialect, const Clock &clock)
{
    // Both are captured by reference, so the dialect and the clock must outlive the returned
    // compiler.
    return [&dialect, &clock](const QString &text, const Dataset &dataset,
                              const FilterOptions &options) {
        return std::make_shared<const DatasetFilter>(text, dataset, options, dialect, clock);
    };
}

} // namespace core::data
