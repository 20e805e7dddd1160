#include "RealTablesTest.h"

#include "core/schema/tables/SchemaTables.h"

#include <QDateTime>

using namespace core::schema;
using namespace Qt::StringLiterals;

void RealTablesTest::createTables(const QStringList &names)
{
    m_schema = allTables();
    for (const QString &name : names)
        designer(*findTable(name)).makeTable();
}

void RealTablesTest::createOlder(const QString &name, const std::function<void(TableDef &)> &change)
{
    TableDef older = *findTable(name);
    change(older);
    TableDesigner(db(), older, m_schema, m_log).makeTable();
}

void RealTablesTest::add(const QString &table, const QVariantMap &values)
{
    const TableDef *definition = findTable(table);
    ASSERT_NE(definition, nullptr) << table.toStdString();
    QStringList fields = values.keys();
    QVariantList bound = values.values();
    for (const FieldDef &field : definition->fields) {
        if (!field.required || !field.defaultValue.isNull() || values.contains(field.name))
            continue;
        const int n = ++m_filler;
        QVariant filler;
        switch (field.type) {
        case FieldType::String:
        case FieldType::WideString:
        case FieldType::NullString:
        case FieldType::Memo:
            filler = QString(u"r"_s + QString::number(n)).left(field.size > 0 ? field.size : 10);
            break;
        case FieldType::Boolean: filler = false; break;
        case FieldType::Date: filler = QDate(2024, 1, 1).addDays(n); break;
        case FieldType::Time: filler = QTime(0, 0).addSecs(n); break;
        case FieldType::DateTime:
            filler = QDateTime(QDate(2024, 1, 1).addDays(n), QTime(0, 0));
            break;
        default: filler = n % 100; break;
        }
        fields.append(field.name);
        bound.append(filler);
    }
    insert(table, fields, bound);
}
