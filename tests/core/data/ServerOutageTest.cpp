/*
 * Stops a real PostgreSQL server under an open connection and checks what the connection does
 * during and after the outage. The fixture's cluster is built before SetUp, which then creates the
 * database the tests connect to. Each test opens a connection, sets by its name how long it may
 * wait for the server, and only then stops the cluster. In one the server returns within the wait,
 * in the other it does not.
 */
#include "core/data/RowLock.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/LinkRestore.h"
#include "core/db/SaveScope.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A PostgreSQL cluster of the test's own, made as the test script makes the
// run's one, so that stopping and starting it touches no other test.
class PrivateCluster
{
public:
    // Any step that fails leaves m_ready false, and the fixture then skips its tests.
    PrivateCluster()
    {
        const QStringList versions =
            QDir(u"/usr/lib/postgresql"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        if (versions.isEmpty())
            return;
        m_bin = u"/usr/lib/postgresql/%1/bin/"_s.arg(versions.last());
        // initdb refuses to run as root, so under root the server programs run as the postgres
        // user, who must own the directory they write to. The chown itself has to stay with root,
        // hence the false.
        if (::geteuid() == 0) {
            m_asPostgres = {u"-u"_s, u"postgres"_s, u"--"_s};
            run(u"chown"_s, {u"postgres"_s, m_dir.path()}, false);
        }
        // Listening without a port number lets the system pick a free one. The probe is closed
        // before the server starts, as both cannot hold the port; the number is kept, so a
        // restarted server is found at the same address.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        m_port = probe.serverPort();
        probe.close();
        m_ready = run(m_bin + u"initdb"_s,
                      {u"-D"_s, data(), u"-A"_s, u"trust"_s, u"-U"_s, u"postgres"_s, u"-E"_s,
                       u"UTF8"_s, u"--locale=C.UTF-8"_s})
            && start();
    }
    // Runs before m_dir is destroyed, so the server is ended before its files are removed.
    // Immediate mode skips the orderly shutdown, which data about to be deleted does not need.
    ~PrivateCluster()
    {
        if (m_ready)
            run(m_bin + u"pg_ctl"_s, {u"-D"_s, data(), u"-m"_s, u"immediate"_s, u"stop"_s});
    }

    bool ready() const { return m_ready; }
    bool start()
    {
        // With -w the call returns only when the server accepts connections or the start has
        // failed. The socket lies in the cluster's own directory, and fsync is off because the
        // data need not survive a crash.
        return run(m_bin + u"pg_ctl"_s,
                   {u"-D"_s, data(), u"-l"_s, m_dir.filePath(u"server.log"_s), u"-w"_s, u"-o"_s,
                    u"-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off"_s.arg(m_port).arg(
                        m_dir.path()),
                    u"start"_s});
    }
    // As an administrator stops the server: every session is ended.
    bool stop()
    {
        // The default of waiting for clients to leave would not do in smart mode: the test's own
        // open connection would hold up the stop. Fast mode disconnects it.
        return run(m_bin + u"pg_ctl"_s, {u"-D"_s, data(), u"-m"_s, u"fast"_s, u"-w"_s, u"stop"_s});
    }

    core::db::ConnectionParams params(const QString &database) const
    {
        auto params = core::db::ConnectionParams::postgresDatabase(database);
        params.host = u"127.0.0.1"_s;
        params.port = m_port;
        params.user = u"postgres"_s;
        params.connectTimeoutSeconds = 2;
        return params;
    }

private:
    QString data() const { return m_dir.filePath(u"data"_s); }
    bool run(const QString &program, const QStringList &arguments, bool asPostgres = true)
    {
        QProcess process;
        // The "--" in m_asPostgres ends runuser's own options, so that those of the program, such
        // as -D, reach the program.
        if (asPostgres && !m_asPostgres.isEmpty())
            process.start(u"runuser"_s, m_asPostgres + QStringList{program} + arguments);
        else
            process.start(program, arguments);
        // A program that cannot be started also ends up false here, since waitForFinished then
        // fails.
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    QStringList m_asPostgres;
    int m_port = 0;
    bool m_ready = false;
};

class ServerOutageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running. A cluster that could not be
        // initialised or started skips as well.
        if (!cluster.ready())
            GTEST_SKIP() << "no PostgreSQL server programs to make a cluster with";
        // A database has to be created from a session on another one, here the postgres database
        // that initdb makes. The connection is local and does not last into the test.
        core::db::Connection admin(u"outage-admin"_s);
        admin.open(cluster.params(u"postgres"_s));
        admin.exec(u"CREATE DATABASE plant"_s);
    }

    PrivateCluster cluster;
};

// A restart of the server during an edit: the save made after it waits for
// the server, goes through on a new session, and the row stays held for the
// one editing it.
TEST_F(ServerOutageTest, SaveAfterAFiveSecondOutageGoesThroughAndTheRowStaysHeld)
{
    core::db::Connection workstation(u"outage-workstation"_s);
    workstation.open(cluster.params(u"plant"_s));
    // Thirty seconds leave room for the five of the outage and for the server's start.
    core::db::linkrestore::setWait(workstation.name(), 30);
    workstation.exec(u"CREATE TABLE stroje (kod TEXT PRIMARY KEY, nazev TEXT)"_s);
    workstation.exec(u"INSERT INTO stroje VALUES ('L1', 'Lis')"_s);
    QList<core::db::linkrestore::State> notices;
    core::db::linkrestore::setNotice(workstation.name(),
                                     [&](core::db::linkrestore::State state) { notices << state; });

    // Taken before the stop. The server's locks end with their session, so the row can be held at
    // the end only if the lock was taken again on the new session.
    core::data::RowLock edit(workstation);
    edit.acquire(u"stroje"_s, {u"L1"_s});

    ASSERT_TRUE(cluster.stop());
    // The restart needs a thread of its own, because the save below blocks this one until the
    // server is back.
    std::thread restart([this] {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        cluster.start();
    });
    {
        core::db::SaveScope save(workstation);
        workstation.exec(u"UPDATE stroje SET nazev = ? WHERE kod = ?"_s,
                         {u"Lis hydraulický"_s, u"L1"_s});
        save.commit();
    }
    // The thread uses the fixture's cluster and must end before it; a std::thread destroyed
    // without a join ends the program.
    restart.join();
    // One outage gives exactly one notice of each kind, however many attempts the wait took.
    EXPECT_EQ(
        notices,
        (QList{core::db::linkrestore::State::Waiting, core::db::linkrestore::State::Restored}));
    // The notice writes into a local list that is destroyed before the connection, so it is taken
    // off first.
    core::db::linkrestore::setNotice(workstation.name(), {});

    // A separate session sees only what was committed, and meets the lock as another workstation
    // would.
    core::db::Connection other(u"outage-other"_s);
    other.open(cluster.params(u"plant"_s));
    EXPECT_EQ(other.scalar(u"SELECT nazev FROM stroje WHERE kod = 'L1'"_s).toString(),
              u"Lis hydraulický"_s);
    core::data::RowLock second(other);
    try {
        second.acquire(u"stroje"_s, {u"L1"_s});
        ADD_FAILURE() << "the row edited on the first workstation was free";
    } catch (const core::db::DbError &error) {
        EXPECT_EQ(error.kind(), core::db::DbError::Kind::RecordLocked);
    }
}

// A server that stays away longer than the wait: the statement fails once
// with the reason in Czech, and the connection is closed, so that what
// follows fails at once instead of waiting again.
TEST_F(ServerOutageTest, ServerThatStaysAwayFailsOnceAfterTheWait)
{
    core::db::Connection workstation(u"outage-lost"_s);
    workstation.open(cluster.params(u"plant"_s));
    // Nothing restarts the server in this test before the checks, so the two seconds run out.
    core::db::linkrestore::setWait(workstation.name(), 2);
    ASSERT_TRUE(cluster.stop());
    try {
        workstation.exec(u"SELECT 1"_s);
        ADD_FAILURE() << "a statement ran without its server";
    } catch (const core::db::DbError &error) {
        EXPECT_EQ(error.kind(), core::db::DbError::Kind::ConnectionFailed);
        EXPECT_TRUE(
            error.serverText().startsWith(u"Spojení s databázovým serverem bylo přerušeno."_s))
            << error.serverText().toStdString();
    }
    EXPECT_FALSE(workstation.isOpen());
    ASSERT_TRUE(cluster.start());
}

} // namespace
