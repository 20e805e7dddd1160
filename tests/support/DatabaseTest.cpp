/*
 * Gives each test a database of its own on SQLite or PostgreSQL and removes it afterwards. SetUp
 * or SetUpFrom leads to open, which builds a TestDatabase and then connects to it with its
 * parameters. A requested template is looked up by key, made under a temporary name if missing,
 * and published by a rename, so test processes running side by side can share it. PostgreSQL
 * databases are created, renamed and dropped through short-lived administrative connections.
 */
#include "DatabaseTest.h"

#include <QDir>
#include <QFile>
#include "core/db/Dialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace testsupport {

namespace {

// Reads the space-separated pairs, so "host=localhost port=5433 user=ci" fills three fields; other
// keys are ignored. The database name is left for the caller to set.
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

// Runs an administrative statement on the server's maintenance database and
// answers its first value.
QVariant runOnServer(const QString &sql, const QVariantList &values = {})
{
    const QString name = QStringLiteral("admin-") + QUuid::createUuid().toString(QUuid::Id128);
    core::db::Connection admin(name);
    core::db::ConnectionParams params = postgresServer();
    // PostgreSQL cannot drop or rename the database a session is connected to, so these statements
    // run from a different one.
    params.database = QStringLiteral("postgres");
    admin.open(params);
    QSqlQuery query = admin.exec(sql, values);
    // A statement without rows gives a null QVariant, which the template lookups read as "no such
    // database".
    return query.next() ? query.value(0) : QVariant();
}

// Id128 gives 32 hex digits without braces or dashes, so a name such as vt_ plus the digits can
// stand unquoted in CREATE DATABASE.
QString uniqueName(const QString &prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::Id128);
}

// Makes a template under a name of its own and runs prepare on it; the
// connection is gone before the template is copied.
void prepareTemplate(const core::db::ConnectionParams &params, const DatabaseTemplate &from)
{
    core::db::Connection connection(uniqueName(QStringLiteral("template-")));
    connection.open(params);
    from.prepare(connection);
    // Moves what is still in the write-ahead log into the main file, the only one that is renamed
    // and copied.
    if (params.backend == core::db::Backend::Sqlite)
        connection.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// The SQLite template's file, made by the first test process that needs it;
// a process that loses the race to publish it uses the winner's.
QString sqliteTemplate(const DatabaseTemplate &from)
{
    const QDir folder(QDir::temp().filePath(QStringLiteral("velmaris-test-templates")));
    folder.mkpath(QStringLiteral("."));
    const QString file = folder.filePath(from.key + QStringLiteral(".sqlite"));
    // The file gets this name only after prepare has finished, so one that exists is complete.
    if (QFile::exists(file))
        return file;
    core::db::ConnectionParams params;
    params.backend = core::db::Backend::Sqlite;
    params.database = folder.filePath(uniqueName(QStringLiteral("making-")));
    params.busyTimeoutMs = 0;
    prepareTemplate(params, from);
    // QFile::rename does not overwrite, so when another process has published first, this one
    // drops its own file.
    if (!QFile::rename(params.database, file))
        QFile::remove(params.database);
    QFile::remove(params.database + QStringLiteral("-wal"));
    QFile::remove(params.database + QStringLiteral("-shm"));
    return file;
}

// The PostgreSQL template's database, made as the SQLite one is.
QString postgresTemplate(const DatabaseTemplate &from)
{
    // The key goes unquoted into ALTER DATABASE, where PostgreSQL folds it to lower case, while
    // the lookup compares exactly: use lower-case letters, digits and underscores. The prefix
    // takes 12 of the 63 bytes a name may have, leaving 51 for the key.
    const QString name = QStringLiteral("vt_template_") + from.key;
    if (!runOnServer(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name})
             .isNull())
        return name;
    core::db::ConnectionParams params = postgresServer();
    params.database = uniqueName(QStringLiteral("vt_making_"));
    runOnServer(QStringLiteral("CREATE DATABASE %1").arg(params.database));
    try {
        prepareTemplate(params, from);
        runOnServer(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(params.database, name));
    } catch (...) {
        // Covers a failed prepare as well as a rename refused because the name is taken. The
        // half-made database is dropped, and the error counts only if no other process has
        // published the template meanwhile.
        runOnServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(params.database));
        if (runOnServer(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name})
                .isNull())
            throw;
    }
    return name;
}

} // namespace

TestDatabase::TestDatabase(core::db::Backend backend, const DatabaseTemplate *from)
    : m_backend(backend)
{
    if (backend == core::db::Backend::Sqlite) {
        m_params.backend = backend;
        m_params.database = m_dir.filePath(QStringLiteral("test.sqlite"));
        m_params.busyTimeoutMs = 0;
        if (from && !QFile::copy(sqliteTemplate(*from), m_params.database))
            throw std::runtime_error("The template database could not be copied");
        m_available = true;
        return;
    }
    if (qEnvironmentVariableIsEmpty("VELMARIS_TEST_PG"))
        return;
    m_params = postgresServer();
    m_params.database = uniqueName(QStringLiteral("vt_"));
    // postgresTemplate runs while the statement is being built, so the template exists before it
    // is sent. PostgreSQL refuses to copy a template that has other sessions connected.
    runOnServer(from ? QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                           .arg(m_params.database, postgresTemplate(*from))
                     : QStringLiteral("CREATE DATABASE %1").arg(m_params.database));
    m_available = true;
}

// FORCE ends sessions a test left open, which would otherwise block the drop. A DbError is
// swallowed because an exception leaving a destructor ends the program; the SQLite file goes with
// m_dir.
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
    open(nullptr);
}

void DatabaseTest::SetUpFrom(const DatabaseTemplate &from)
{
    open(&from);
}

void DatabaseTest::open(const DatabaseTemplate *from)
{
    m_database = std::make_unique<TestDatabase>(GetParam(), from);
    // GTEST_SKIP returns from open only, leaving m_connection null; a SetUp that continues after
    // SetUpFrom must check IsSkipped() before using db().
    if (!m_database->available())
        GTEST_SKIP() << "VELMARIS_TEST_PG is not set: no PostgreSQL server for this test";
    m_connection = std::make_unique<core::db::Connection>(
        QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::Id128));
    m_connection->open(m_database->params());
}

void DatabaseTest::TearDown()
{
    // The connection goes first, so that its database is no longer in use here when it is removed.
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

// GoogleTest accepts only letters, digits and underscores in these names.
std::string backendName(const ::testing::TestParamInfo<core::db::Backend> &info)
{
    return info.param == core::db::Backend::Sqlite ? "Sqlite" : "Postgres";
}

void DatabaseTest::insertRow(const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    // keys() and values() both follow the map's key order, so {B: 2, A: 1} gives columns A, B with
    // 1, 2 bound. The map needs at least one entry.
    for (const QString &name : values.keys()) {
        columns.append(db().dialect().identifier(name));
        marks.append(QStringLiteral("?"));
    }
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, columns.join(u','), marks.join(u',')),
              values.values());
}

int DatabaseTest::addReportRule(const QString &event, const QString &filter,
                                const QVariantMap &rule)
{
    insertRow(QStringLiteral("UISFiltr"),
              {{QStringLiteral("User"), 1},
               {QStringLiteral("File"), QStringLiteral("Hlaseni")},
               {QStringLiteral("Filter"), filter},
               {QStringLiteral("JePokroc"), true},
               {QStringLiteral("CaseInsensitive"), true}});
    // Takes the highest Cis as that of the filter just inserted, which relies on the column
    // growing with each insert.
    const int cis = db().scalar(QStringLiteral("SELECT MAX(Cis) FROM UISFiltr")).toInt();
    const int number = db().scalar(QStringLiteral("SELECT COUNT(*) FROM FiltrPager")).toInt() + 1;
    QVariantMap values = rule;
    // These four replace whatever the caller passed under the same names, whereas JeAkt is only a
    // default. With two rules present, the new one gets number 3.
    values.insert(QStringLiteral("PorFP"), number);
    values.insert(QStringLiteral("Nazev"), QStringLiteral("Pravidlo %1").arg(number));
    values.insert(QStringLiteral("FiltrHlas"), cis);
    values.insert(QStringLiteral("Podnet"), event);
    if (!values.contains(QStringLiteral("JeAkt")))
        values.insert(QStringLiteral("JeAkt"), true);
    insertRow(QStringLiteral("FiltrPager"), values);
    return number;
}

} // namespace testsupport
