#include "handheld/remote/server/MachineRightsFilter.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/filter/FieldCatalogue.h"
#include "core/filter/Filter.h"
#include "core/filter/SqlEmitter.h"
#include "core/filter/TodayMacros.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

core::filter::FieldType filterTypeOf(core::schema::FieldType type)
{
    using core::schema::FieldType;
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

const core::filter::FieldCatalogue &machineFields()
{
    static const core::filter::FieldCatalogue fields = [] {
        core::filter::FieldCatalogue catalogue;
        for (const auto &field : core::schema::findTable(u"Stroje"_s)->fields) {
            if (field.type == core::schema::FieldType::Blob
                || field.type == core::schema::FieldType::GraphicBlob
                || field.type == core::schema::FieldType::Memo)
                continue;
            catalogue.add({field.name, field.name, filterTypeOf(field.type)});
        }
        return catalogue;
    }();
    return fields;
}

} // namespace

core::filter::SqlCondition MachineRightsFilter::condition(core::db::Connection &connection,
                                                          int kodUis, const core::Clock &clock)
{
    QSqlQuery row = connection.exec(
        u"SELECT Filtr, CaseInsensitive, NoPartialCompare FROM UiStRightFiltry WHERE KODUIS = ?"_s,
        {kodUis});
    if (!row.next())
        return {};
    const QString text = core::filter::TodayMacros::resolve(row.value(0).toString(), clock.today());
    const core::filter::FilterOptions options{core::filter::Syntax::Simple,
                                              row.value(1).isNull() || row.value(1).toBool(),
                                              row.value(2).toBool()};
    const auto filter = core::filter::Filter::parse(text, machineFields(), options);
    return core::filter::SqlEmitter(connection.dialect(), clock).emit(filter);
}

} // namespace handheld::remote
