/*
 * Searches the program's schema description, not the database itself, for text fields that may
 * hold a store number and lists them in a dataset in memory. The caller declares the fields, opens
 * the list and then has fill() write the rows.
 */
#include "admin/renumbering/StoreNumberFields.h"

#include "core/data/Field.h"
#include "core/schema/tables/SchemaTables.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

void StoreNumberFields::declare(core::data::MemDataset &list)
{
    using core::data::FieldType;
    list.declareField(u"Por"_s, FieldType::Integer);
    list.declareField(u"TableName"_s, FieldType::String, 100)
        .setDisplayLabel(
            QCoreApplication::translate("admin::renumbering::StoreNumberFields", "Soubor"));
    list.declareField(u"FieldName"_s, FieldType::String, 100)
        .setDisplayLabel(
            QCoreApplication::translate("admin::renumbering::StoreNumberFields", "Údaj"));
}

int StoreNumberFields::fill(core::data::MemDataset &list)
{
    using core::schema::FieldType;
    list.emptyTable();
    int tables = 0;
    for (const core::schema::TableDef &table : core::schema::allTables()) {
        bool first = true;
        for (const core::schema::FieldDef &field : table.fields) {
            const bool text = field.type == FieldType::String || field.type == FieldType::WideString
                || field.type == FieldType::NullString;
            const QString name = field.name.toUpper();
            // SklDoklSAP would pass the SKL test by its name, so it needs an exclusion of its own.
            if (!text || field.size != 10 || !(name.contains(u"CISLO"_s) || name.contains(u"SKL"_s))
                || field.name.compare(u"SklDoklSAP"_s, Qt::CaseInsensitive) == 0)
                continue;
            list.append();
            if (first) {
                // The number is given on a table's first matching field, so tables without a match
                // are not counted: three hits in one table give one numbered row and two without a
                // number.
                list[u"Por"_s].setValue(++tables);
                first = false;
            }
            list[u"TableName"_s].setValue(table.name);
            list[u"FieldName"_s].setValue(field.name);
            list.post();
        }
    }
    list.first();
    return tables;
}

} // namespace admin::renumbering
