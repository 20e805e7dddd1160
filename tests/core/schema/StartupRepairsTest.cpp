/*
 * Runs the numbered startup repairs on prepared rows and checks both the rows and the number kept
 * in the UpgProc field of Param. A run starts after the stored number and stops at the highest
 * number given, so a test reaches repair n alone with setDone(n - 1) and run(n). The number moves
 * on when a repair succeeds and stays when it throws.
 */
#include "RealTablesTest.h"

#include "core/schema/upgrade/ParamRow.h"
#include "core/schema/upgrade/StartupRepairs.h"

#include <QTime>

using namespace core::schema;
using namespace Qt::StringLiterals;

namespace {

class StartupRepairsTest : public RealTablesTest
{
protected:
    void SetUp() override
    {
        RealTablesTest::SetUp();
        // A skip in the base SetUp ends just that function, so it has to be asked for here before
        // any table is made.
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"UisParam"_s, u"UISposition"_s, u"UISgroupR"_s, u"TeamDispCas"_s,
                      u"Udrzby"_s, u"UdrzbyPrac"_s, u"UdrzbyPracA"_s, u"FormEditor"_s,
                      u"FiltrPager"_s, u"FiltrDenikDg"_s, u"SznPager"_s});
        // The job rows still have the structure from before the duplicate check.
        createOlder(u"ZakR"_s, [](TableDef &t) {
            std::erase_if(t.indices, [](const IndexDef &i) { return i.name == u"byCisZak"_s; });
        });
        // UpgProc needs a row to live in. Left without a value it reads as 0, so a test without
        // setDone starts at repair 1.
        add(u"Param"_s, {});
    }
    void setDone(int number) { ParamRow(db()).setValue(u"UpgProc"_s, number); }
    int done() { return ParamRow(db()).value(u"UpgProc"_s).toInt(); }
    void run(int highest = 7) { StartupRepairs(db(), m_schema, m_log, m_prompt).run(highest); }
};

TEST_P(StartupRepairsTest, OnlyTheRepairsAfterTheLastDoneRun)
{
    add(u"FormEditor"_s, {{u"Form"_s, u"frmA"_s}});
    // No rule has the number 9, so repair 6 would delete this row; its survival shows that nothing
    // ran.
    add(u"SznPager"_s, {{u"CisPager"_s, u"A"_s}, {u"PorFP"_s, 9}});
    setDone(7);
    run();
    EXPECT_EQ(count(u"SznPager"_s), 1);

    setDone(5);
    run();
    EXPECT_EQ(done(), 7);
    EXPECT_EQ(count(u"SznPager"_s), 0);   // repair 6 ran
    EXPECT_EQ(count(u"FormEditor"_s), 1); // repair 5 did not
}

TEST_P(StartupRepairsTest, PositionsAndGroupsTakeTheUsersMail)
{
    add(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"Mail"_s, u"novak@firma.cz"_s}});
    add(u"UISposition"_s,
        {{u"Pozice"_s, u"Mistr"_s}, {u"KodUIS"_s, 5}, {u"Mail"_s, u"stary@firma.cz"_s}});
    add(u"UISposition"_s,
        {{u"Pozice"_s, u"Mistr"_s}, {u"KodUIS"_s, 6}, {u"Mail"_s, u"stary@firma.cz"_s}});
    add(u"UISgroupR"_s, {{u"UISgr"_s, u"Údržba"_s}, {u"KodUIS"_s, 5}});
    run(1);
    // User 5 has a mail in UisParam and both tables take it. User 6 has no row there, so the old
    // address is emptied, not kept.
    EXPECT_EQ(column(u"UISposition"_s, u"Mail"_s), (QVariantList{u"novak@firma.cz"_s, QString()}));
    EXPECT_EQ(column(u"UISgroupR"_s, u"Mail"_s), (QVariantList{u"novak@firma.cz"_s}));
    EXPECT_EQ(done(), 1);
}

TEST_P(StartupRepairsTest, TeamTimeIsCountedFromTheShift)
{
    // A shift that ends at midnight runs to the end of the day: 22:00 to 0:00 is 2 hours. Seconds
    // count too: 7:30:00 to 7:45:36 is 936 s, and 936 / 3600 = 0.26. With both times null the
    // result is the whole day, 24.
    const struct
    {
        QTime from;
        QTime to;
        double hours;
    } cases[] = {{QTime(6, 0), QTime(14, 0), 8.0},
                 {QTime(22, 0), QTime(0, 0), 2.0},
                 {QTime(7, 30), QTime(7, 45, 36), 0.26},
                 {QTime(), QTime(), 24.0}};
    for (const auto &c : cases)
        add(u"TeamDispCas"_s, {{u"Team"_s, u"A"_s}, {u"CasOd"_s, c.from}, {u"CasDo"_s, c.to}});
    setDone(1);
    run(2);
    const QVariantList hours = column(u"TeamDispCas"_s, u"DispCas"_s);
    // The loop below indexes by case, so a wrong row count has to stop the test here.
    ASSERT_EQ(hours.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(hours[qsizetype(i)].toDouble(), cases[i].hours) << i;
}

TEST_P(StartupRepairsTest, WorkerRowsOfArchivedRecordsMoveToTheArchive)
{
    // Just record 1 is live. Each of the records 1 and 2 gets worker 1 in the archive and worker 2
    // in the live table, so the repair has to move one row, that of record 2, next to an archive
    // row already there.
    add(u"Udrzby"_s,
        {{u"EvidCisloStroje"_s, u"L12"_s}, {u"DruhUdrzby"_s, u"Mazání"_s}, {u"ProfPC"_s, 1}});
    for (int pc : {1, 2}) {
        add(u"UdrzbyPracA"_s,
            {{u"IDstroje"_s, u"L12"_s},
             {u"IDprof"_s, u"Mazání"_s},
             {u"ProfPC"_s, pc},
             {u"KodProfs"_s, u"ELE"_s},
             {u"OsobniCislo"_s, 1}});
        add(u"UdrzbyPrac"_s,
            {{u"IDstroje"_s, u"L12"_s},
             {u"IDprof"_s, u"Mazání"_s},
             {u"ProfPC"_s, pc},
             {u"KodProfs"_s, u"ELE"_s},
             {u"OsobniCislo"_s, 2},
             {u"Hodiny"_s, 1.5}});
    }
    setDone(2);
    run(3);
    EXPECT_EQ(column(u"UdrzbyPrac"_s, u"ProfPC"_s).size(), 1); // its record is live
    EXPECT_EQ(count(u"UdrzbyPracA"_s, u"ProfPC = 2"_s), 2);    // moved with its values
    EXPECT_DOUBLE_EQ(value(u"SELECT Hodiny FROM UdrzbyPracA WHERE OsobniCislo = 2"_s).toDouble(),
                     1.5);
    EXPECT_EQ(done(), 3);
}

TEST_P(StartupRepairsTest, DuplicateDrawingNumbersOfAJobGetEndings)
{
    // Exactly 30 characters, the length at which an ending no longer fits behind the number: the
    // last two characters give way, and 28 + "_1" is 30 again.
    const QString thirty = u"123456789012345678901234567890"_s;
    for (int por = 1; por <= 3; ++por)
        add(u"ZakR"_s, {{u"CisZak"_s, 10}, {u"Por"_s, por}, {u"CisVykres"_s, u"V-100"_s}});
    add(u"ZakR"_s, {{u"CisZak"_s, 11}, {u"Por"_s, 1}, {u"CisVykres"_s, u"V-100"_s}});
    add(u"ZakR"_s, {{u"CisZak"_s, 12}, {u"Por"_s, 1}, {u"CisVykres"_s, thirty}});
    // Case and accents make no other number.
    add(u"ZakR"_s, {{u"CisZak"_s, 11}, {u"Por"_s, 2}, {u"CisVykres"_s, u"v-100"_s}});
    add(u"ZakR"_s, {{u"CisZak"_s, 12}, {u"Por"_s, 2}, {u"CisVykres"_s, thirty}});
    int shown = 0;
    QObject::connect(&m_log, &core::log::VypisLog::showRequested, [&shown] { ++shown; });
    setDone(3);
    run(4);
    // Endings are given per job from its last row backwards: in job 10 row 3 becomes V-100_1, row
    // 2 V-100_2, and row 1 keeps its number. The list is in insertion order, so the second rows of
    // jobs 11 and 12 come last.
    EXPECT_EQ(column(u"ZakR"_s, u"CisVykres"_s),
              (QVariantList{u"V-100"_s, u"V-100_2"_s, u"V-100_1"_s, u"V-100"_s, thirty,
                            u"v-100_1"_s, QString(thirty.left(28) + u"_1"_s)}));
    EXPECT_EQ(
        m_log.lines().value(0),
        u"Věta ZakR CisZak: 10 Por: 3 má změněný CisVykr z: V-100 na: V-100_1 kvůli nyní hlídané duplicitě."_s);
    // One line for each changed row: two in job 10, one each in jobs 11 and 12. The log still asks
    // to be shown just once.
    EXPECT_EQ(m_log.lines().size(), 4);
    EXPECT_EQ(shown, 1);
}

TEST_P(StartupRepairsTest, RecipientsOfEitherRuleKindStay)
{
    add(u"FiltrPager"_s, {{u"PorFP"_s, 1}});
    add(u"FiltrDenikDg"_s, {{u"Por"_s, 2}});
    // Rule 1 is in FiltrPager, rule 2 in FiltrDenikDg and rule 3 in neither, so just the last row
    // goes. The repeated 1 stays, as the repair looks for missing rules, not for duplicates.
    for (int rule : {1, 1, 2, 3})
        add(u"SznPager"_s, {{u"PorFP"_s, rule}});
    setDone(5);
    run(6);
    QList<int> rules;
    for (const QVariant &v : column(u"SznPager"_s, u"PorFP"_s))
        rules.append(v.toInt());
    EXPECT_EQ(rules, (QList<int>{1, 1, 2}));
}

TEST_P(StartupRepairsTest, FailedRepairLeavesItsDataAndNumber)
{
    add(u"UISposition"_s,
        {{u"Pozice"_s, u"Mistr"_s}, {u"KodUIS"_s, 5}, {u"Mail"_s, u"stary@firma.cz"_s}});
    db().exec(u"DROP TABLE UISgroupR"_s);
    db().exec(u"DROP TABLE UisParam"_s); // the users' mail cannot be read
    EXPECT_ANY_THROW(run(1));
    EXPECT_EQ(done(), 0);
    EXPECT_EQ(column(u"UISposition"_s, u"Mail"_s), (QVariantList{u"stary@firma.cz"_s}));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(StartupRepairsTest);
