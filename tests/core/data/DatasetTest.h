#pragma once

#include "DatabaseTest.h"
#include "FixtureTables.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace core::data {
class Dataset;
}

namespace datatest {

// A fresh database holding the given fixture tables, filled by the given
// statements, and the data modules over it (their catalogue: the fixture
// tables). A suite creates its modules in its own SetUp after this one.
class DatasetTest : public testsupport::DatabaseTest
{
protected:
    DatasetTest(std::initializer_list<const core::schema::TableDef *> tables,
                QStringList rows = {});
    void SetUp() override;
    void TearDown() override;

    core::ScriptedPrompt prompt;
    std::unique_ptr<core::data::DataModules> modules;

private:
    std::vector<const core::schema::TableDef *> m_tables;
    QStringList m_rows;
};

// The values of a field over every record, walked from the first.
QStringList column(core::data::Dataset &dataset, const QString &field);

} // namespace datatest
