#include "DatabaseTest.h"

#include "core/db/Dialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace testsupport {

namespace {

core::db::ConnectionParams postgresServer()
{
    core::db::ConnectionParams params;
    params.backend = core::db::Backend::Postgres;
    const QString spec = qEnvironmentVariable("VELMARIS_TEST_PG");
    for (const QString &pair : spec.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0);
        const QString value = pair.section(u'=', 1);
        if (key == u"host")
            params.host = value;
        else if (key == u"port")
            params.port = value.toInt();
        else if (key == u"user")
            params.user = value;
    }
    return params;
}

// Runs administrative statements on the server's maintenance database.
void runOnServer(const QString &sql)
{
    const QString name = QStringLiteral("admin-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        core::db::Connection admin(name);
        core::db::ConnectionParams params = postgresServer();
        params.database = QStringLiteral("postgres");
        admin.open(params);
        admin.exec(sql);
    }
}

} // namespace

TestDatabase::TestDatabase(core::db::Backend backend)
    : m_backend(backend)
{
    if (backend == core::db::Backend::Sqlite) {
        m_params.backend = backend;
        m_params.database = m_dir.filePath(QStringLiteral("test.sqlite"));
        m_params.busyTimeoutMs = 0;
        m_available = true;
        return;
    }
    if (qEnvironmentVariableIsEmpty("VELMARIS_TEST_PG"))
        return;
    m_params = postgresServer();
    m_params.database = QStringLiteral("vt_") + QUuid::createUuid().toString(QUuid::Id128);
    runOnServer(QStringLiteral("CREATE DATABASE %1").arg(m_params.database));
    m_available = true;
}

TestDatabase::~TestDatabase()
{
    if (m_available && m_backend == core::db::Backend::Postgres) {
        try {
            runOnServer(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_params.database));
        } catch (const core::db::DbError &) {
        }
    }
}

void DatabaseTest::SetUp()
{
    m_database = std::make_unique<TestDatabase>(GetParam());
    if (!m_database->available())
        GTEST_SKIP() << "VELMARIS_TEST_PG is not set: no PostgreSQL server for this test";
    m_connection = std::make_unique<core::db::Connection>(
        QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::Id128));
    m_connection->open(m_database->params());
}

void DatabaseTest::TearDown()
{
    m_connection.reset();
    m_database.reset();
}

std::unique_ptr<core::db::Connection> DatabaseTest::openSecond(int busyTimeoutMs) const
{
    auto second = std::make_unique<core::db::Connection>(
        QStringLiteral("second-") + QUuid::createUuid().toString(QUuid::Id128));
    core::db::ConnectionParams params = m_database->params();
    params.busyTimeoutMs = busyTimeoutMs;
    second->open(params);
    return second;
}

std::string backendName(const ::testing::TestParamInfo<core::db::Backend> &info)
{
    return info.param == core::db::Backend::Sqlite ? "Sqlite" : "Postgres";
}

void DatabaseTest::insertRow(const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    for (const QString &name : values.keys()) {
        columns.append(db().dialect().identifier(name));
        marks.append(QStringLiteral("?"));
    }
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, columns.join(u','), marks.join(u',')),
              values.values());
}

} // namespace testsupport
