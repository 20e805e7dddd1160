#pragma once

#include "core/db/Connection.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testsupport {

// A database made once and copied for every test that starts from it:
// SQLite copies its file, PostgreSQL creates the test's database with it as
// template. `key` names it and must change with what `prepare` makes (a digest
// of the table definitions, say): a template of that key is reused as it is.
// The PostgreSQL templates live on the server scripts/test.sh starts for one
// run; the SQLite ones in the temporary folder, reused while the key holds.
struct DatabaseTemplate
{
    QString key;
    std::function<void(core::db::Connection &)> prepare;
};

// A fresh database for each test, on the backend the test is instantiated
// for: empty, or a copy of a template. PostgreSQL tests need VELMARIS_TEST_PG
// (a libpq connection string of a server where the user may create databases,
// set by scripts/test.sh); without it they are skipped.
class TestDatabase
{
public:
    explicit TestDatabase(core::db::Backend backend, const DatabaseTemplate *from = nullptr);
    ~TestDatabase();

    bool available() const { return m_available; }
    // Parameters of the database, for a second connection to it.
    const core::db::ConnectionParams &params() const { return m_params; }

private:
    core::db::Backend m_backend;
    bool m_available = false;
    QTemporaryDir m_dir;
    core::db::ConnectionParams m_params;
};

class DatabaseTest : public ::testing::TestWithParam<core::db::Backend>
{
protected:
    void SetUp() override;
    void TearDown() override;
    // SetUp with a copy of the template instead of an empty database.
    void SetUpFrom(const DatabaseTemplate &from);

    core::db::Connection &db() { return *m_connection; }
    const TestDatabase &testDatabase() const { return *m_database; }
    // Inserts one row, the values bound by column.
    void insertRow(const QString &table, const QVariantMap &values);
    // A failure-report notification rule (FiltrPager) of the event over a
    // new stored report filter; `rule` adds or overrides its columns.
    // Answers the rule's number.
    int addReportRule(const QString &event, const QString &filter, const QVariantMap &rule = {});
    // Opens another connection to the same database (another "workstation").
    std::unique_ptr<core::db::Connection> openSecond(int busyTimeoutMs = 0) const;

private:
    void open(const DatabaseTemplate *from);

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<core::db::Connection> m_connection;
};

std::string backendName(const ::testing::TestParamInfo<core::db::Backend> &info);

} // namespace testsupport

namespace core::db {
inline void PrintTo(Backend backend, std::ostream *os)
{
    *os << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}
} // namespace core::db

// Runs every TEST_P of a DatabaseTest suite on SQLite and on PostgreSQL; the
// instantiation names are what the build uses to label the PostgreSQL cases.
#define VELMARIS_INSTANTIATE_BACKENDS(Suite)                                                       \
    INSTANTIATE_TEST_SUITE_P(Sqlite, Suite, ::testing::Values(core::db::Backend::Sqlite),          \
                             ::testsupport::backendName);                                          \
    INSTANTIATE_TEST_SUITE_P(Postgres, Suite, ::testing::Values(core::db::Backend::Postgres),      \
                             ::testsupport::backendName)
