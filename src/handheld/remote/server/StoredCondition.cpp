/*
 * Turns a stored filter text into an SQL condition: date macros become the clock's day, the text
 * is parsed against a table's field catalogue, and the result is emitted for the connection's
 * dialect. fieldsOf() supplies the kind of catalogue compile() takes. Catalogues are built on
 * first use and shared between threads, while conditions are compiled anew on each call.
 */
#include "handheld/remote/server/StoredCondition.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/filter/Filter.h"
#include "core/filter/SqlEmitter.h"
#include "core/filter/TodayMacros.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/tables/SchemaTables.h"

#include <QHash>
#include <QMutex>

#include <memory>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

core::filter::FieldType filterTypeOf(core::schema::FieldType type)
{
    using core::schema::FieldType;
    // Integer types are settled first because the switch does not list them and its default would
    // make them Text.
    if (core::schema::isIntegerType(type))
        return core::filter::FieldType::Integer;
    switch (type) {
    case FieldType::Boolean: return core::filter::FieldType::Boolean;
    case FieldType::Float: return core::filter::FieldType::Float;
    case FieldType::Currency: return core::filter::FieldType::Money;
    case FieldType::Date: return core::filter::FieldType::Date;
    case FieldType::Time: return core::filter::FieldType::Time;
    case FieldType::DateTime: return core::filter::FieldType::DateTime;
    default: return core::filter::FieldType::Text;
    }
}

core::filter::FieldCatalogue catalogueOf(const QString &table, const QString &prefix)
{
    core::filter::FieldCatalogue catalogue;
    // The table must be one the schema knows, since the lookup's result is used directly.
    for (const auto &field : core::schema::findTable(table)->fields) {
        if (field.type == core::schema::FieldType::Blob
            || field.type == core::schema::FieldType::GraphicBlob
            || field.type == core::schema::FieldType::Memo)
            continue;
        catalogue.add({field.name, prefix + field.name, filterTypeOf(field.type)});
    }
    return catalogue;
}

} // namespace

const core::filter::FieldCatalogue &StoredCondition::fieldsOf(const QString &table,
                                                              const QString &prefix)
{
    // Sessions run on threads of their own: the catalogues are made once, under a lock.
    static QMutex mutex;
    // Holds pointers because the returned reference outlives the lock: a rehash may move the
    // entries but not the catalogues behind them. For the same reason an entry must not be removed
    // or replaced once handed out.
    static QHash<QString, std::shared_ptr<const core::filter::FieldCatalogue>> catalogues;
    const QMutexLocker lock(&mutex);
    auto &entry = catalogues[prefix + table];
    if (!entry)
        entry = std::make_shared<const core::filter::FieldCatalogue>(catalogueOf(table, prefix));
    return *entry;
}

core::filter::SqlCondition StoredCondition::compile(const QString &text,
                                                    const core::filter::FilterOptions &options,
                                                    const core::filter::FieldCatalogue &fields,
                                                    core::db::Connection &connection,
                                                    const core::Clock &clock)
{
    if (text.trimmed().isEmpty())
        return {};
    // Macros are replaced before parsing, with the day read on each call. A condition compiled
    // from such a text keeps that day, so one held past midnight would still compare with the day
    // before.
    const QString resolved = core::filter::TodayMacros::contains(text)
        ? core::filter::TodayMacros::resolve(text, clock.today())
        : text;
    const auto filter = core::filter::Filter::parse(resolved, fields, options);
    return core::filter::SqlEmitter(connection.dialect(), clock).emit(filter);
}

} // namespace handheld::remote
