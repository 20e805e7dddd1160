/*
 * Gives each handheld test a seeded database, a running server process on it and clients that talk
 * to that process over HTTPS. SetUp seeds first and starts the server second, with settings taken
 * from the fixture's virtual hooks. client() and loggedIn() then build devices from the server's
 * address and the test certificate, so they need a completed SetUp. The free functions build write
 * requests, turn remote errors into comparable text and make the database itself fail on demand.
 */
#include "HandheldServiceFixture.h"

#include "handheld/remote/RemoteError.h"

#include <QFile>
#include <QJsonArray>

#include <iostream>

using namespace Qt::StringLiterals;

namespace handheldtest {

QString errorOf(const std::function<void()> &call)
{
    // Other exception types pass through and fail the test, so an empty result means that the call
    // returned normally.
    try {
        call();
    } catch (const handheld::remote::RemoteError &error) {
        return error.text();
    }
    return {};
}

QJsonObject machineState(const QString &machine, const QString &state)
{
    return {{u"op"_s, u"update"_s},
            {u"table"_s, u"Stroje"_s},
            {u"key"_s, u"EvidCislo"_s},
            {u"fields"_s, QJsonArray{QJsonObject{{u"name"_s, u"Stav"_s}, {u"value"_s, state}}}},
            {u"keyValues"_s, QJsonObject{{u"EvidCislo"_s, machine}}}};
}

void forceFailure(core::db::Connection &c, core::db::Backend backend, const QString &table,
                  const QString &operation)
{
    const QString name = c.dialect().identifier(table);
    // SQLite's trigger holds the failing statement itself; PostgreSQL's has to call a function,
    // which must exist before the trigger.
    if (backend == core::db::Backend::Sqlite) {
        c.exec(u"CREATE TRIGGER forced_failure BEFORE %1 ON %2 "
               "BEGIN SELECT RAISE(ABORT, 'forced failure'); END"_s.arg(operation, name));
        return;
    }
    // OR REPLACE lets this run again after allowAgain(), which drops the trigger but leaves the
    // function in place.
    c.exec(u"CREATE OR REPLACE FUNCTION forced_failure() RETURNS trigger AS $$ BEGIN "
           "RAISE EXCEPTION 'forced failure'; END $$ LANGUAGE plpgsql"_s);
    c.exec(u"CREATE TRIGGER forced_failure BEFORE %1 ON %2 FOR EACH ROW "
           "EXECUTE FUNCTION forced_failure()"_s.arg(operation, name));
}

void allowAgain(core::db::Connection &c, core::db::Backend backend, const QString &table)
{
    // SQLite finds a trigger by its name alone, while PostgreSQL's trigger names belong to a table
    // and need it named.
    if (backend == core::db::Backend::Sqlite)
        c.exec(u"DROP TRIGGER forced_failure"_s);
    else
        c.exec(u"DROP TRIGGER forced_failure ON "_s + c.dialect().identifier(table));
}

void HandheldServiceFixture::SetUp()
{
    DatabaseTest::SetUp();
    // A skip in the base's SetUp returns from that method only, so without this check the seeding
    // would still run.
    if (IsSkipped())
        return;
    seedHandheldDatabase(db());
    // The hooks are virtual and read here, not in a constructor, so the overrides of a derived
    // fixture take effect.
    server = std::make_unique<HandheldServer>(testDatabase().params(), idleTransactionMs(),
                                              lockWaitMs(), idleConnectionMs(), serviceSettings());
    server->setDescriptorLimit(descriptorLimit());
    ASSERT_TRUE(server->start()) << server->log().toStdString();
}

// The server is still null when SetUp ended early, for example on a skip.
void HandheldServiceFixture::TearDown()
{
    // What the server said is the first thing to read when a test fails.
    if (HasFailure() && server)
        std::cerr << server->log().toStdString() << std::endl;
    DatabaseTest::TearDown();
}

std::unique_ptr<handheld::remote::RemoteDatabase> HandheldServiceFixture::client() const
{
    auto database = std::make_unique<handheld::remote::RemoteDatabase>();
    database->setAddress(server->address());
    database->setCaFile(certificate().certificateFile);
    return database;
}

std::unique_ptr<handheld::remote::RemoteDatabase>
HandheldServiceFixture::loggedIn(const QString &name, const QString &password) const
{
    auto database = client();
    database->connectService();
    const auto reply = database->login(name, password, {});
    // A refusal comes back in the reply, not as an exception. EXPECT is used because a fatal
    // assertion cannot stand in a function that returns a value.
    EXPECT_TRUE(reply.refused.isEmpty()) << reply.refused.toStdString();
    return database;
}

void HandheldServiceFixture::writeDeviceSettings(const QString &extraLines) const
{
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // The extra lines follow directly in the group Main unless they open a group of their own.
    file.write((u"[Main]\nURL="_s + server->address() + u"\nCA_FILE="_s
                + certificate().certificateFile + u'\n' + extraLines)
                   .toUtf8());
}

} // namespace handheldtest
