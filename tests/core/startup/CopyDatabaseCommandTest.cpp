#include "DatabaseTest.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The desktop program's command that moves a plant's data: the embedded
// file an administrator created, with failure reports written into it, is
// copied into the test's database (the shared server's on PostgreSQL).
class CopyDatabaseCommandTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        const QString config = home.filePath(u"config"_s);
        QSettings store(config + u"/Velmaris/Velmaris.conf"_s, QSettings::IniFormat);
        store.setValue(u"DataFolder"_s, home.filePath(u"data"_s));
        store.setValue(u"DbUser"_s, testDatabase().params().user);
        store.sync();
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, config);
        environment.insert(u"HOME"_s, home.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    }

    // Runs the program; answers its exit code, its output in `output`.
    int velmaris(const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELMARIS_PROGRAM), arguments);
        program.write(input);
        program.closeWriteChannel();
        EXPECT_TRUE(program.waitForFinished(120000));
        output =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        return program.exitCode();
    }

    // The test's database as the program's database argument.
    QString targetArgument() const
    {
        const core::db::ConnectionParams &params = testDatabase().params();
        if (GetParam() == core::db::Backend::Sqlite)
            return u"[ServerName=local server;AliasName=Cil;Port=16000;Protocol=2]"_s;
        return u"[ServerName=%1;AliasName=%2;Port=%3;Protocol=0]"_s
            .arg(params.host, params.database)
            .arg(params.port);
    }

    core::db::Connection &target()
    {
        if (GetParam() == core::db::Backend::Postgres)
            return db();
        if (!m_sqliteTarget) {
            m_sqliteTarget = std::make_unique<core::db::Connection>(u"copy-target"_s);
            m_sqliteTarget->open(
                core::db::ConnectionParams::sqliteFile(home.filePath(u"data/Cil.sqlite"_s)));
        }
        return *m_sqliteTarget;
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    QString output;
    std::unique_ptr<core::db::Connection> m_sqliteTarget;
};

TEST_P(CopyDatabaseCommandTest, EveryRowAndCounterReachesTheEmptyTarget)
{
    ASSERT_EQ(velmaris({u"--create-administrator"_s, u"ADMIN"_s, u"--full-name"_s,
                        u"Správce závodu"_s, u"Zavod"_s},
                       "Heslo-2026\nHeslo-2026\n"),
              0)
        << output.toStdString();
    {
        core::db::Connection source(u"copy-source"_s);
        source.open(core::db::ConnectionParams::sqliteFile(home.filePath(u"data/Zavod.sqlite"_s)));
        const QDateTime when(QDate(2026, 12, 1), QTime(7, 30, 15, 250));
        for (const QString &number : {u"H1"_s, u"H2"_s, u"H3"_s})
            source.exec(
                u"INSERT INTO Hlaseni (EvidCislo, Popis, Kdy, Vyrizeno) VALUES (?, ?, ?, ?)"_s,
                {number, u"Únik oleje – čerpadlo č. 2"_s, when, number == u"H2"});
        // The counter stands above the highest number left.
        source.exec(u"DELETE FROM Hlaseni WHERE EvidCislo = 'H3'"_s);
    }

    ASSERT_EQ(velmaris({u"--copy-database"_s, u"Zavod"_s, targetArgument()}), 0)
        << output.toStdString();
    EXPECT_TRUE(output.contains(u"Hlaseni: 2"_s)) << output.toStdString();

    core::db::Connection &copied = target();
    QSqlQuery rows = copied.exec(
        u"SELECT EvidCislo, PorHlas, Popis, Kdy, Vyrizeno FROM Hlaseni ORDER BY PorHlas"_s);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toString(), u"H1"_s);
    EXPECT_EQ(rows.value(1).toLongLong(), 1);
    EXPECT_EQ(rows.value(2).toString(), u"Únik oleje – čerpadlo č. 2"_s);
    EXPECT_EQ(rows.value(3).toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(7, 30, 15, 250)));
    EXPECT_FALSE(rows.value(4).toBool());
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toString(), u"H2"_s);
    EXPECT_TRUE(rows.value(4).toBool());
    EXPECT_FALSE(rows.next());
    EXPECT_EQ(copied.scalar(u"SELECT COUNT(*) FROM UIS"_s).toInt(), 1);
    // The target has every index the schema declares, made over the rows.
    EXPECT_EQ(copied
                  .scalar(GetParam() == core::db::Backend::Postgres
                              ? u"SELECT COUNT(*) FROM pg_indexes WHERE indexname = ?"_s
                              : u"SELECT COUNT(*) FROM sqlite_master WHERE name = ?"_s,
                          {u"cisprior__bynazev"_s})
                  .toInt(),
              1);

    // The next report takes the number after the deleted one, and the
    // insertion order goes on after the copied rows.
    copied.exec(u"INSERT INTO Hlaseni (EvidCislo) VALUES ('H4')"_s);
    EXPECT_EQ(copied.scalar(u"SELECT PorHlas FROM Hlaseni WHERE EvidCislo = 'H4'"_s).toLongLong(),
              4);

    // A target holding data is refused, and keeps its data.
    EXPECT_EQ(velmaris({u"--copy-database"_s, u"Zavod"_s, targetArgument()}), 1);
    EXPECT_TRUE(output.contains(u"Cílová databáze již obsahuje data"_s)) << output.toStdString();
    EXPECT_EQ(copied.scalar(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 3);
}

// A source that is not there is not made: the command ends with the reason.
TEST_P(CopyDatabaseCommandTest, MissingSourceIsNotMade)
{
    EXPECT_EQ(velmaris({u"--copy-database"_s, u"Nikde"_s, targetArgument()}), 1);
    EXPECT_FALSE(QFileInfo::exists(home.filePath(u"data/Nikde.sqlite"_s)));
    EXPECT_TRUE(output.contains(u"does not exist"_s)) << output.toStdString();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(CopyDatabaseCommandTest);
