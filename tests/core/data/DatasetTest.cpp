/*
 * Gives each test freshly created tables, rows and data modules, and releases the modules before
 * the base class tears down the database they work on.
 */
#include "DatasetTest.h"

#include "core/data/Dataset.h"

namespace datatest {

DatasetTest::DatasetTest(std::initializer_list<const core::schema::TableDef *> tables,
                         QStringList rows)
    : m_tables(tables)
    , m_rows(std::move(rows))
{
}

void DatasetTest::SetUp()
{
    DatabaseTest::SetUp();
    // A skip raised in the base SetUp() only returns from that function, so this one must stop by
    // itself.
    if (IsSkipped())
        return;
    createTables(db(), m_tables);
    for (const QString &sql : m_rows)
        db().exec(sql);
    modules = std::make_unique<core::data::DataModules>(
        core::data::DataContext{db(), prompt, {}, catalogue()});
}

void DatasetTest::TearDown()
{
    modules.reset();
    DatabaseTest::TearDown();
}

QStringList column(core::data::Dataset &dataset, const QString &field)
{
    QStringList values;
    for (dataset.first(); !dataset.eof(); dataset.next())
        values.append(dataset[field].asString());
    return values;
}

} // namespace datatest
