/*
 * Sets up the schema tables and data modules that the module tests run on, with SQL helpers that
 * go around the datasets. SetUp has to run first, because it stores the backend by which column
 * names are quoted.
 */
#include "ModuleFixture.h"

#include "core/data/DatasetFilter.h"
#include "core/db/Dialect.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

namespace modulestest {

void ModuleTest::SetUp()
{
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    m_backend = db().backend();
    // The modules keep pointers to the fixture's clock, shell values and listing, so a test can
    // change or read these at any time.
    modules = std::make_unique<core::data::DataModules>(core::data::DataContext{
        db(), prompt, core::data::DatasetFilter::compiler(db().dialect(), clock),
        core::schema::findTable, &clock, &shellValues, &listing});
}

void ModuleTest::TearDown()
{
    // The modules work on the database, so they go while it still exists.
    modules.reset();
    DatabaseTest::TearDown();
}

void ModuleTest::createTables(const QStringList &tables)
{
    core::log::VypisLog log;
    for (const QString &name : tables) {
        const core::schema::TableDef *def = core::schema::findTable(name);
        // A failed ASSERT leaves only this function; the caller carries on.
        ASSERT_NE(def, nullptr) << name.toStdString();
        core::schema::TableDesigner(db(), *def, core::schema::allTables(), log).makeTable();
    }
}

void ModuleTest::insertRow(const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    // QMap returns keys and values in the same key order, so each mark meets its own value.
    for (const QString &name : values.keys()) {
        columns.append(column(name));
        marks.append(QStringLiteral("?"));
    }
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, columns.join(u','), marks.join(u',')),
              values.values());
}

QString ModuleTest::column(const QString &name) const
{
    return core::db::Dialect::of(m_backend).identifier(name);
}

QVariant ModuleTest::scalar(const QString &sql, const QVariantList &values)
{
    return db().scalar(sql, values);
}

} // namespace modulestest
