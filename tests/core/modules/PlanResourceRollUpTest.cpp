/*
 * Tests how TDMplan sums up, converts, selects and deletes the resources of plan rows. SetUp
 * stores plan rows and workers directly and creates the modules afterwards; the tests then run the
 * module's queries and cursors and read the tables back. rollUps() condenses the stored totals
 * into one string per plan row, so a whole run can be compared with a short list.
 */
#include "ModuleFixture.h"

#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMplan.h"
#include "core/modules/plan/RangeDeletion.h"

#include <QDateTime>

#include <vector>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// The four plan rows differ in what the queries have to tell apart: an ordinary row, a second PC
// with JeFixObs set, a row with JeVynech set and no workers, and a row of another machine.
class PlanResourceRollUpTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"Hlaseni"_s, u"Plan"_s,
                      u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s});
        insertRow(u"Param"_s, {{u"JePlanDleCIP"_s, false}});
        plan(u"L-01"_s, u"Mazání"_s, 1);
        plan(u"L-01"_s, u"Mazání"_s, 2, {{u"JeFixObs"_s, true}});
        plan(u"L-01"_s, u"Revize"_s, 1, {{u"JeVynech"_s, true}});
        plan(u"L-02"_s, u"Mazání"_s, 1);
        worker(u"L-01"_s, u"Mazání"_s, 1, 10, 1.5);
        worker(u"L-01"_s, u"Mazání"_s, 1, 11, 2.0);
        worker(u"L-01"_s, u"Mazání"_s, 2, 12, 7.0); // another PC of the same kind
        worker(u"L-02"_s, u"Mazání"_s, 1, 13, 4.0);
        modules->create<TDM>();
        modules->create<TDMLookUp>();
        planModule = &modules->create<TDMplan>();
    }

    // The entries of more go in last and win over the defaults, which is how single rows get their
    // JeFixObs or JeVynech flag.
    void plan(const QString &machine, const QString &kind, int pc, const QVariantMap &more = {})
    {
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"Nazev"_s, u"Lis"_s},
                        {u"DruhUdrzby"_s, kind},
                        {u"PC"_s, pc},
                        {u"DatumP"_s, QDateTime(QDate(2024, 5, 10), QTime())}};
        row.insert(more);
        insertRow(u"Plan"_s, row);
    }

    void worker(const QString &machine, const QString &kind, int pc, int number, double hours)
    {
        insertRow(u"PlanPrac"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, pc},
                   {u"KodProfs"_s, u"EL"_s},
                   {u"OsobniCislo"_s, number},
                   {u"Hodiny"_s, hours}});
    }

    // "hours/workers" of every plan row, "-" where nothing was written.
    QStringList rollUps()
    {
        QStringList result;
        auto query =
            db().exec(u"SELECT %1, %2 FROM Plan ORDER BY EvidCisloStroje, DruhUdrzby, PC"_s.arg(
                column(u"SumaClovHod"_s), column(u"PocPrac"_s)));
        while (query.next())
            result.append(
                query.value(0).isNull()
                    ? u"-"_s
                    : u"%1/%2"_s.arg(query.value(0).toDouble()).arg(query.value(1).toInt()));
        return result;
    }

    TDMplan *planModule = nullptr;
};

TEST_P(PlanResourceRollUpTest, WorkerHoursRollUpIntoTheirOwnPlanRows)
{
    // Rows: L-01/Mazání/1, L-01/Mazání/2, L-01/Revize/1, L-02/Mazání/1.
    struct Case
    {
        const char *name;
        std::function<void(TDMplan &)> run;
        QStringList expect;
    };
    // L-01/Mazání/1 has 1.5 and 2.0 hours, thus "3.5/2"; the 7 hours of PC 2 must not leak into
    // it. The query for one machine leaves L-02 at "-", the one for every row gives it "4/1".
    // Fixed and skipped rows are summed up as well.
    const Case cases[] = {
        {"one machine",
         [](TDMplan &m) { m.qStrojPocPrac.exec({u"L-01"_s}); },
         {u"3.5/2"_s, u"7/1"_s, u"0/0"_s, u"-"_s}},
        {"every row",
         [](TDMplan &m) { m.qPocPrac.exec(); },
         {u"3.5/2"_s, u"7/1"_s, u"0/0"_s, u"4/1"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The totals are emptied before each case, or the second would pass on values left by the
        // first.
        db().exec(u"UPDATE Plan SET SumaClovHod = NULL, PocPrac = NULL"_s);
        c.run(*planModule);
        EXPECT_EQ(rollUps(), c.expect);
    }
}

TEST_P(PlanResourceRollUpTest, HoursGiveWholeMinutesHalvesToEven)
{
    // 1.0125 hours are 60.75 minutes and give 61. The halves tell the rounding apart: 0.025 hours
    // are 1.5 minutes and give 2, while 0.075 hours are 4.5 minutes and give 4, where rounding
    // halves up would give 5.
    const std::pair<double, int> cases[] = {
        {0.5, 30}, {2.25, 135}, {1.0125, 61}, {0.025, 2}, {0.075, 4}, {0.0, 0},
    };
    for (core::data::TableDataset *rows :
         {&planModule->fftPlanProfsAll, &planModule->fftPlanPracAll}) {
        rows->open();
        rows->first();
        for (const auto &[hours, minutes] : cases) {
            SCOPED_TRACE(testing::Message() << rows->name().toStdString() << " " << hours);
            // PlanProfs starts empty, so its first case appends a row with its key fields and the
            // later ones edit that row. PlanPrac has workers from SetUp, so there the first row is
            // edited from the start.
            if (rows->isEmpty()) {
                rows->append();
                (*rows)[u"IDstroje"_s] = u"L-01"_s;
                (*rows)[u"IDprof"_s] = u"Mazání"_s;
                (*rows)[u"ProfPC"_s] = 1;
                (*rows)[u"KodProfs"_s] = u"EL"_s;
            } else {
                rows->edit();
            }
            (*rows)[u"Hodiny"_s] = hours;
            rows->post();
            EXPECT_EQ((*rows)[u"Minuty"_s].asInt(), minutes);
        }
    }
}

TEST_P(PlanResourceRollUpTest, TheLiveQueriesFollowTheMachinesOpenPlanRows)
{
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"L-01"_s},
               {u"IDprof"_s, u"Mazání"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"EL"_s},
               {u"Hodiny"_s, 3.5}});
    auto &rows = planModule->qPlan;
    // The machine is set before the query is opened. Of the three rows of L-01 just Mazání/1
    // remains, because PC 2 is fixed and Revize is skipped.
    rows.setParam(u"vEvidCislo"_s, u"L-01"_s);
    rows.open();
    ASSERT_EQ(rows.recordCount(), 1) << "fixed and skipped rows stay out";
    auto &professions = planModule->qPlanProfs;
    professions.open();
    ASSERT_EQ(professions.recordCount(), 1);
    // The edit goes through the query's own record and must reach the PlanProfs table, which the
    // last check reads directly.
    professions.edit();
    professions[u"Hodiny"_s] = 4.0;
    professions.post();
    EXPECT_DOUBLE_EQ(scalar(u"SELECT Hodiny FROM PlanProfs"_s).toDouble(), 4.0);
}

TEST_P(PlanResourceRollUpTest, TheDeletionCursorsClearTheirRangeInOneCall)
{
    const auto profession = [this](const QString &machine, int pc, bool fixed) {
        insertRow(u"PlanProfs"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"Mazání"_s},
                   {u"ProfPC"_s, pc},
                   {u"KodProfs"_s, u"EL"_s},
                   {u"JeFixObs"_s, fixed}});
    };
    // L-01 gets one free and one fixed profession, L-02 a free one that neither deletion may
    // touch.
    profession(u"L-01"_s, 1, false);
    profession(u"L-01"_s, 2, true);
    profession(u"L-02"_s, 1, false);
    for (const QString &machine : {u"L-01"_s, u"L-02"_s})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}});
    auto &machines = planModule->fftStroje;
    machines.open();
    // The deletion cursors are given no machine of their own in this test; L-01 is named only by
    // making it the current machine here, before they are used.
    ASSERT_TRUE(machines.findKey({u"L-01"_s}));

    // Takes the free profession of L-01 and leaves two of the three rows: the fixed one and that
    // of L-02.
    plan::deleteAllRecords(planModule->tblPlanProfsDel2, db());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanProfs"_s).toInt(), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanProfs WHERE IDstroje = 'L-01'"_s).toInt(), 1)
        << "the fixed one stays";

    // This cursor takes fixed rows as well, so L-01 has none left and the one remaining row is
    // that of L-02.
    plan::deleteAllRecords(planModule->tblPlanProfsDelAll, db());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanProfs"_s).toInt(), 1);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PlanResourceRollUpTest);
