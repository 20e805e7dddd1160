#include "DatabaseTest.h"

#include "core/login/PasswordHash.h"
#include "core/schema/tables/SchemaTables.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::db::Backend;

namespace {

const QString administrator = u"spravce"_s;
const QString password = u"Heslo.2024x"_s;

// `velmaris --create-administrator` run as an installation script runs it:
// its own settings folder, the database named on the command line.
class FirstStart
{
public:
    FirstStart(const testsupport::TestDatabase &database, const QString &home)
        : m_home(home)
    {
        const core::db::ConnectionParams &params = database.params();
        QSettings settings(m_home + u"/config/Velmaris/Velmaris.conf"_s, QSettings::IniFormat);
        if (params.backend == Backend::Sqlite) {
            const QFileInfo file(params.database);
            settings.setValue(u"DataFolder"_s, file.absolutePath());
            m_database =
                u"[ServerName=;AliasName=%1;Port=0;Protocol=2]"_s.arg(file.completeBaseName());
        } else {
            settings.setValue(u"DbUser"_s, params.user);
            m_database = u"[ServerName=%1;AliasName=%2;Port=%3;Protocol=0]"_s
                             .arg(params.host, params.database)
                             .arg(params.port);
        }
    }

    void start(QProcess &process) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, m_home);
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home + u"/config"_s);
        environment.insert(u"XDG_DATA_HOME"_s, m_home + u"/data"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(m_home);
        process.start(QStringLiteral(VELMARIS_BINARY),
                      {u"--create-administrator"_s, administrator, m_database});
        process.write((password + u'\n' + password + u'\n').toUtf8());
        process.closeWriteChannel();
    }

    // Runs to the end; the output when it failed.
    QString run() const
    {
        QProcess process;
        start(process);
        process.waitForFinished(120000);
        return process.exitCode() == 0 ? QString() : QString::fromUtf8(process.readAll());
    }

private:
    QString m_home;
    QString m_database;
};

class FirstStartKillTest : public ::testing::TestWithParam<Backend>
{
protected:
    // Every defined table stored, the version stamped, and the administrator
    // able to log in with every right.
    static void expectUsable(const testsupport::TestDatabase &database)
    {
        core::db::Connection connection(u"kill-check"_s);
        connection.open(database.params());
        const QStringList stored = connection.tableNames();
        for (const auto &table : core::schema::allTables())
            EXPECT_TRUE(stored.contains(table.name, Qt::CaseInsensitive))
                << table.name.toStdString();
        EXPECT_FALSE(connection.scalar(u"SELECT Verze FROM Param"_s).toString().isEmpty());
        const QVariant hash =
            connection.scalar(u"SELECT HESLO FROM Uis WHERE JMENOUIS = ?"_s, {administrator});
        EXPECT_TRUE(core::login::PasswordHash::verify(password, hash.toString()));
        EXPECT_EQ(connection.scalar(u"SELECT COUNT(*) FROM Rights WHERE TYPUIS = 1"_s).toInt(), 1);
    }
};

TEST_P(FirstStartKillTest, AFirstStartKilledAtAnyMomentEndsWithTheFullSchemaAtTheNextStart)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QElapsedTimer whole;
    qint64 fullRunMs = 0;
    {
        testsupport::TestDatabase database(GetParam());
        if (!database.available())
            GTEST_SKIP() << "VELMARIS_TEST_PG is not set";
        const FirstStart start(database, home.path());
        const QString log =
            QFileInfo(QStringLiteral(VELMARIS_BINARY)).dir().filePath(u"Gridy/Upgrade.log"_s);
        const qint64 logSize = QFileInfo(log).size();
        whole.start();
        ASSERT_EQ(start.run(), QString());
        fullRunMs = whole.elapsed();
        expectUsable(database);
        // The log of the creation goes with the program's working files, not
        // into whatever folder the script ran in.
        EXPECT_GT(QFileInfo(log).size(), logSize);
        EXPECT_FALSE(QFile::exists(home.filePath(u"Gridy/Upgrade.log"_s)));
    }

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    constexpr int trials = 10;
    for (int trial = 0; trial < trials; ++trial) {
        // Spread over the whole run, from the first statement to the last.
        const qint64 delayMs = random.bounded(fullRunMs + 1);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", kill after " << delayMs << " ms");
        testsupport::TestDatabase database(GetParam());
        const FirstStart start(database, home.path());
        {
            QProcess process;
            start.start(process);
            ASSERT_TRUE(process.waitForStarted());
            QThread::msleep(quint64(delayMs));
            process.kill();
            process.waitForFinished();
        }
        const QString failure = start.run();
        // Killed after the administrator was committed, the second run finds him.
        if (!failure.isEmpty()) {
            EXPECT_TRUE(failure.contains(u"již má uživatele"_s)) << failure.toStdString();
        }
        expectUsable(database);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(FirstStartKillTest);

} // namespace
