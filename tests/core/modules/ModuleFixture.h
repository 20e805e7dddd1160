#pragma once

#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/log/VypisLog.h"

#include <QStringList>

#include <memory>

namespace modulestest {

// A database with the named tables of the schema, created by the schema
// engine, and the data modules over it.
class ModuleTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void createTables(const QStringList &tables);
    // Inserts a row with the given columns through plain SQL.
    void insertRow(const QString &table, const QVariantMap &values);
    // A column name as the schema stores it (some are reserved words).
    QString column(const QString &name) const;
    QVariant scalar(const QString &sql, const QVariantList &values = {});

    core::ScriptedPrompt prompt;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    core::ShellValues shellValues;
    core::log::VypisLog listing;
    std::unique_ptr<core::data::DataModules> modules;

private:
    core::db::Backend m_backend = core::db::Backend::Sqlite;
};

} // namespace modulestest
