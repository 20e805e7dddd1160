/*
 * Turns connection settings into the place of a database: the protocol picks the backend, and the
 * names give the file, host and database. One locator serves several calls in a row, because it
 * remembers the transport between them.
 */
#include "core/connection/DatabaseLocator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using core::connection::ConnectionSettings;
using core::connection::DatabaseLocator;
using core::db::Backend;

TEST(DatabaseLocator, ProtocolChoosesBackendAndPlace)
{
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    store.setValue(QStringLiteral("DataFolder"), dir.path());
    DatabaseLocator locator(store);

    // The file is the data folder, the alias and the ending .sqlite; the server name and port play
    // no part in it.
    const auto embedded =
        locator.locate({2, QStringLiteral("local server"), QStringLiteral("Velmaris"), 16000, 0});
    EXPECT_EQ(embedded.backend, Backend::Sqlite);
    EXPECT_EQ(embedded.database, dir.filePath(QStringLiteral("Velmaris.sqlite")));

    // By TCP/IP the host is the part after the at sign; for the socket below it is the part
    // before.
    const auto tcp =
        locator.locate({0, QStringLiteral("NXSERVER@10.1.2.3"), QStringLiteral("Vyroba"), 5432, 0});
    EXPECT_EQ(tcp.backend, Backend::Postgres);
    EXPECT_EQ(tcp.host, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(tcp.port, 5432);
    EXPECT_EQ(tcp.database, QStringLiteral("Vyroba"));
    EXPECT_TRUE(tcp.password.isEmpty());

    const auto socket =
        locator.locate({1, QStringLiteral("/run/pg@host"), QStringLiteral("Vyroba"), 5432, 0});
    EXPECT_EQ(socket.host, QStringLiteral("/run/pg"));

    // An unknown protocol keeps the transport of the attempt before.
    const auto unknownAfterEmbedded = [&] {
        locator.locate({2, {}, QStringLiteral("A"), 16000, 0});
        return locator.locate({5, {}, QStringLiteral("A"), 16000, 0});
    }();
    EXPECT_EQ(unknownAfterEmbedded.backend, Backend::Sqlite);
    // With no earlier attempt to follow, an unknown protocol goes to PostgreSQL.
    DatabaseLocator fresh(store);
    EXPECT_EQ(fresh.locate({5, QStringLiteral("/run/pg"), QStringLiteral("A"), 16000, 0}).backend,
              Backend::Postgres);
}
