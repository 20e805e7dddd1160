#include "SchemaTestBase.h"

#include "SampleTables.h"

#include "core/app/Clock.h"
#include "core/db/Transaction.h"
#include "core/schema/SchemaCheck.h"

#include <QFile>
#include <QTemporaryDir>

using namespace core::schema;
using namespace Qt::StringLiterals;
using sampletables::field;

namespace {

class SchemaCheckTest : public SchemaTestBase
{
protected:
    void SetUp() override
    {
        SchemaTestBase::SetUp();
        if (IsSkipped())
            return;
        createAll({sampletables::param(), sampletables::udrzby(), sampletables::udrzbyProfs(),
                   sampletables::udrzbyPrac(), sampletables::udrzbyMat()});
        insert(u"Param"_s, {u"Verze"_s, u"DatVer"_s},
               {u"23.05"_s, QDateTime(QDate(2023, 5, 2), QTime(0, 0))});
        connect();
    }
    void connect()
    {
        m_check =
            std::make_unique<SchemaCheck>(db(), m_schema, m_log, m_prompt, m_clock,
                                          SchemaCheckSettings{.baseFolder = m_base.path(),
                                                              .loginName = u"novak"_s,
                                                              .version = programSchemaVersion()});
        QObject::connect(&m_log, &core::log::VypisLog::showRequested, [this] { ++m_shown; });
    }
    // A database missing UdrzbyMat and holding Udrzby with a shorter kind field.
    void olderDatabase()
    {
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s},
               {u"L12"_s, u"Mazání"_s, 7});
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s},
               {u"A1"_s, u"Revize"_s, 1});
        db().exec(u"DELETE FROM Udrzby WHERE EvidCisloStroje = 'A1'"_s);
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s},
               {u"B2"_s, u"Revize"_s, 2});
        TableDef old = sampletables::udrzby();
        old.fields[1].size = 20;
        TableDesigner(db(), old, m_schema, m_log).makeTable(u"Udrzby"_s);
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"ID"_s},
               {u"L12"_s, u"Mazání"_s, 7, 1});
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"ID"_s},
               {u"B2"_s, u"Revize"_s, 2, 3});
        db().exec(u"DROP TABLE UdrzbyMat"_s);
    }
    QString upgradeLog()
    {
        QFile file(m_base.filePath(u"Gridy/Upgrade.log"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_base;
    core::FixedClock m_clock{QDateTime(QDate(2024, 4, 2), QTime(9, 5, 0))};
    std::unique_ptr<SchemaCheck> m_check;
    int m_shown = 0;
};

TEST_P(SchemaCheckTest, StartCheckReportsAndChangesNothing)
{
    olderDatabase();
    EXPECT_FALSE(m_check->checkTables(true));
    EXPECT_FALSE(db().tableExists(u"UdrzbyMat"_s));
    EXPECT_EQ(value(u"SELECT Verze FROM Param"_s).toString(), u"23.05"_s);
    EXPECT_EQ(m_log.lines(), (QStringList{u"upgrade zahájen 02.04.2024 9:05:00"_s, QString()}));
    EXPECT_TRUE(upgradeLog().isEmpty());

    // With every table present, the changed one alone still answers False.
    designer(m_schema[4]).makeTable();
    EXPECT_FALSE(m_check->checkTables(true));
    EXPECT_EQ(count(u"Udrzby"_s), 2);
}

TEST_P(SchemaCheckTest, RepairCreatesRestructuresStampsAndLogs)
{
    olderDatabase();
    ASSERT_TRUE(m_check->checkTables(false)) << m_prompt.texts().join(u'\n').toStdString();

    EXPECT_TRUE(db().tableExists(u"UdrzbyMat"_s));
    for (const auto &designer : m_check->designers())
        EXPECT_TRUE(designer->verifyStructure()) << designer->definition().name.toStdString();
    EXPECT_EQ(column(u"Udrzby"_s, u"EvidCisloStroje"_s), (QVariantList{u"L12"_s, u"B2"_s}));
    insert(u"Udrzby"_s, {u"EvidCisloStroje"_s}, {u"C3"_s});
    EXPECT_EQ(column(u"Udrzby"_s, u"ID"_s).constLast().toLongLong(), 4);

    EXPECT_EQ(value(u"SELECT Verze FROM Param"_s).toString(), u"24.01"_s);
    EXPECT_EQ(value(u"SELECT DatVer FROM Param"_s).toDateTime().date(), QDate(2024, 3, 26));
    EXPECT_EQ(count(u"Param"_s), 1);

    const QStringList expected{
        u"upgrade zahájen 02.04.2024 9:05:00"_s,
        QString(),
        u"---------- vytvořeny tabulky ----------"_s,
        u"UdrzbyMat"_s,
        QString(),
        u"---------- upgradovány tabulky ----------"_s,
        u"Udrzby"_s,
        u"_________________________"_s,
        QString(),
        u"Stará verze : 23.05 (02.05.2023)"_s,
        u"Nová verze : 24.01 (26.03.2024)"_s,
        u"_________________________"_s,
        QString(),
        QString(),
        u"upgrade úspěšně ukončen 02.04.2024 9:05:00 novak"_s,
        QString(),
    };
    ASSERT_GE(m_log.lines().size(), expected.size() + 1);
    EXPECT_EQ(m_log.lines().mid(0, expected.size()), expected);
    EXPECT_TRUE(
        m_log.lines().constLast().startsWith(u"Struktura databáze souhlasí s verzí programu ("_s))
        << m_log.lines().constLast().toStdString();
    EXPECT_EQ(m_shown, 1);

    // One block per successful check, after the earlier ones.
    EXPECT_EQ(upgradeLog(), m_log.text() + u'\n');
    m_log.clear();
    ASSERT_TRUE(m_check->checkTables(false));
    EXPECT_EQ(upgradeLog().count(u"upgrade zahájen"_s), 2);
    EXPECT_TRUE(m_check->checkTables(true));
}

TEST_P(SchemaCheckTest, TablesThatCannotBeRestructuredAreNamedAndNothingIsStamped)
{
    TableDef profs = m_schema[2];
    profs.fields[4].decimals = 1;
    TableDesigner(db(), profs, m_schema, m_log).makeTable();
    TableDef prac = m_schema[3];
    prac.fields[4].size = 5;
    TableDesigner(db(), prac, m_schema, m_log).makeTable();

    auto other = openSecond();
    core::db::Transaction holding(*other);
    other->exec(GetParam() == core::db::Backend::Sqlite
                    ? u"INSERT INTO UdrzbyMat (KodMat) VALUES ('x')"_s
                    : u"LOCK TABLE UdrzbyProfs, UdrzbyPrac IN SHARE MODE"_s);

    EXPECT_FALSE(m_check->checkTables(false));
    EXPECT_EQ(
        m_prompt.lastText(),
        u"Struktura databáze nesouhlasí. Nepodařilo se ji opravit. Zkuste znovu\n[UdrzbyProfs ,UdrzbyPrac ]"_s);
    holding.rollback();
    EXPECT_EQ(value(u"SELECT Verze FROM Param"_s).toString(), u"23.05"_s);
    EXPECT_TRUE(upgradeLog().isEmpty());
}

TEST_P(SchemaCheckTest, FailureDuringTheCheckIsReportedTwice)
{
    db().exec(u"DROP TABLE Param"_s);
    db().exec(u"CREATE TABLE Param (Verze INTEGER)"_s); // cannot carry the program's Param
    db().exec(u"INSERT INTO Param VALUES (1)"_s);
    TableDef param = sampletables::param();
    param.fields[1].required = true; // a row without Verze cannot be copied
    param.fields[1].defaultMode = DefaultMode::NotApplied;
    m_schema[0] = param;
    db().exec(u"UPDATE Param SET Verze = NULL"_s);
    connect();
    EXPECT_FALSE(m_check->checkTables(false));
    ASSERT_GE(m_prompt.shown().size(), 2);
    EXPECT_EQ(m_prompt.shown()[m_prompt.shown().size() - 2].text,
              u"Chyba upgrade! Chybné naplnění položek souboru. Kontaktujte servis."_s);
    EXPECT_EQ(count(u"Param"_s), 1);
}

TEST_P(SchemaCheckTest, PackSkipsMissingTables)
{
    db().exec(u"DROP TABLE UdrzbyPrac"_s);
    QStringList packed;
    int total = 0;
    m_check->packTables([&](const QString &table, int, int all) {
        packed.append(table);
        total = all;
    });
    EXPECT_EQ(packed, (QStringList{u"Param"_s, u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyMat"_s}));
    EXPECT_EQ(total, 5);
    EXPECT_TRUE(m_prompt.shown().isEmpty()) << m_prompt.texts().join(u'\n').toStdString();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(SchemaCheckTest);
