#pragma once

#include "DatabaseTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"

#include <QVariantList>

#include <vector>

// A database test that creates tables from definitions and reads rows back.
class SchemaTestBase : public testsupport::DatabaseTest
{
protected:
    // Creates every table of `schema` (kept alive by the fixture).
    void createAll(std::vector<core::schema::TableDef> schema);
    core::schema::TableDesigner designer(const core::schema::TableDef &table);

    void insert(const QString &table, const QStringList &fields, const QVariantList &values);
    int count(const QString &table, const QString &where = {}, const QVariantList &values = {});
    // One column of a table in insertion order.
    QVariantList column(const QString &table, const QString &field, const QString &where = {});
    QVariant value(const QString &sql, const QVariantList &values = {});

    std::vector<core::schema::TableDef> m_schema;
    core::log::VypisLog m_log;
    core::ScriptedPrompt m_prompt;
};
