/*
 * Checks the personal plan window: whose plan it shows, which items it lists and how it colours
 * them, and where it leads from an unfinished record. The fixture plans five items around the
 * program's clock, and the tests reach the window through the menu or through the start-up call
 * with a personal number. The window is looked up among the visible top-level widgets, so a test
 * that closes it also runs the deferred deletion before it checks that the window is gone. The
 * last test covers the day and colour rules without any window.
 */
#include "PeopleFixture.h"

#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "people/PersonalPlanQuery.h"
#include "people/forms/TfrmOsobniPlan.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using people::PersonalPlanQuery;
using people::TfrmOsobniPlan;

namespace {

class PersonalPlanTest : public peopletest::PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The clock stands on 3 January 2025, 8:00; warnings three days ahead.
        planItem(u"M1"_s, 1, QDateTime(QDate(2025, 1, 2), QTime(9, 0)), {10});
        // Worker 10 is entered twice on this item, which gives him two rows of the same machine in
        // his list.
        planItem(u"M2"_s, 1, QDateTime(QDate(2025, 1, 3), QTime(14, 0)), {10, 10});
        planItem(u"M3"_s, 1, QDateTime(QDate(2025, 1, 5), QTime(6, 0)), {10, 20});
        planItem(u"M4"_s, 1, QDateTime(QDate(2025, 1, 20), QTime(6, 0)), {10});
        planItem(u"M5"_s, 1, QDateTime(QDate(2025, 1, 3), QTime(6, 0)), {20});
    }

    // Writes one Plan row and a PlanPrac row for each entry of workers. The start moves by an hour
    // per entry, so a worker named twice gets rows at 6:00 and 7:00 that differ; more than 18
    // entries would run past 23:00 into an invalid time.
    void planItem(const QString &machine, int number, const QDateTime &planned,
                  const QList<int> &workers)
    {
        insertRow(u"Plan"_s, {{u"EvidCisloStroje"_s, machine},
                              {u"Nazev"_s, QString(u"Stroj "_s + machine)},
                              {u"DruhUdrzby"_s, u"Prohlidka"_s},
                              {u"PC"_s, number},
                              {u"DatumP"_s, planned},
                              {u"JeVynech"_s, false}});
        int slot = 0;
        for (int worker : workers)
            insertRow(u"PlanPrac"_s, {{u"IDstroje"_s, machine},
                                      {u"IDprof"_s, u"Prohlidka"_s},
                                      {u"ProfPC"_s, number},
                                      {u"OsobniCislo"_s, worker},
                                      {u"KodProfs"_s, u"ZAM"_s},
                                      {u"Datum"_s, planned},
                                      {u"CasOd"_s, QTime(6 + slot++, 0)}});
    }

    static TfrmOsobniPlan *shownPlan()
    {
        // Hidden windows are passed over, so a closed plan that still waits for its deletion is
        // not returned.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *plan = qobject_cast<TfrmOsobniPlan *>(top); plan && plan->isVisible())
                return plan;
        return nullptr;
    }
    static QStringList machines(TfrmOsobniPlan &plan)
    {
        QStringList shown;
        core::data::QueryDataset &rows = plan.plan();
        // Walks the rows in the order the window lists them and leaves the dataset behind its last
        // row, so a test that needs a current row has to position it again.
        for (rows.first(); !rows.eof(); rows.next())
            shown.append(rows.field(u"EvidCisloStroje"_s).asString());
        return shown;
    }
};

TEST_P(PersonalPlanTest, TheMenuShowsTheAdministratorTheFirstWorkersPlan)
{
    ASSERT_TRUE(window->menuAction(u"Osobnpln1"_s)->isEnabled());
    window->menuAction(u"Osobnpln1"_s)->trigger();
    TfrmOsobniPlan *plan = shownPlan();
    ASSERT_TRUE(plan) << "an administrator without a number gets the first worker";
    EXPECT_EQ(plan->osobniPlanOsCis(), 10u);
    EXPECT_EQ(plan->windowTitle(), u"Osobní plán (Adam Petr)"_s);
    EXPECT_EQ(machines(*plan), (QStringList{u"M1"_s, u"M2"_s, u"M2"_s, u"M3"_s, u"M4"_s}))
        << "planned twice, listed twice";
    EXPECT_EQ(plan->tabs()->tabText(0), u"Plán (5)"_s);

    // Colour pairs: overdue and due today, within the warning days, later.
    ui::forms::DatasetGrid &grid = *plan->planGrid();
    const auto background = [&](int row) {
        return grid.model()->index(row, 0).data(Qt::BackgroundRole);
    };
    // Seen from 3 January, M1 is one day overdue (-1) and M2 is due the same day (0), so both take
    // the due pair. M3 on the 5th is 2 days off and within the 3 warning days; M4 on the 20th is
    // 17 days off and gets no colour.
    const QVariant due = background(0);
    EXPECT_TRUE(due.isValid());
    EXPECT_EQ(background(1), due) << "later today is due today";
    EXPECT_TRUE(background(3).isValid());
    EXPECT_NE(background(3), due) << "in two days: the warning pair";
    EXPECT_FALSE(background(4).isValid()) << "later items keep the grid's colours";

    plan->todayButton()->click();
    // The overdue M1 drops out as well: the button keeps the items of the current day, not
    // everything that is due.
    EXPECT_EQ(machines(*plan), (QStringList{u"M2"_s, u"M2"_s}));
    EXPECT_EQ(plan->todayButton()->text(), u"Vše"_s);
    plan->todayButton()->click();
    EXPECT_EQ(machines(*plan).size(), 5);
    EXPECT_EQ(plan->todayButton()->text(), u"Aktuální den"_s);

    EXPECT_EQ(plan->workerBox()->currentData(Qt::UserRole).toInt(), 10);
    const int beran = plan->workerBox()->findData(20, Qt::UserRole);
    // findData returns -1 for a missing entry. Index 0 is ruled out too, since the choice below
    // has to move away from the first worker.
    ASSERT_GT(beran, 0);
    // Qt emits activated only when a user picks an entry, so the test emits it itself;
    // setCurrentIndex alone would not.
    Q_EMIT plan->workerBox()->activated(beran);
    // M5 was added last but comes first, because the 3rd precedes the 5th: the list follows the
    // planned time and not the order of insertion.
    EXPECT_EQ(machines(*plan), (QStringList{u"M5"_s, u"M3"_s}));
    EXPECT_EQ(plan->windowTitle(), u"Osobní plán (Beran Jan)"_s);
    EXPECT_EQ(plan->tabs()->tabText(0), u"Plán (2)"_s);
    plan->close();
    // Closing only schedules the deletion. Naming the event type makes Qt carry it out now, before
    // the next look for the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownPlan());
}

TEST_P(PersonalPlanTest, AnUnfinishedRecordOpensInTheMaintenanceRegister)
{
    // The two records differ only in number and day, so landing on number 2 proves that the jump
    // uses the whole key and not just the machine.
    for (int number : {1, 2})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Stroj M1"_s},
                   {u"DruhUdrzby"_s, u"Prohlidka"_s},
                   {u"ProfPC"_s, number},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, number), QTime(0, 0))},
                   {u"JeNP"_s, true}});
    window->menuAction(u"Osobnpln1"_s)->trigger();
    TfrmOsobniPlan *plan = shownPlan();
    ASSERT_TRUE(plan);
    ASSERT_TRUE(plan->unfinished().locate(u"ProfPC"_s, {2}));
    plan->openUnfinished();
    auto *performed = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(performed);
    EXPECT_TRUE(performed->isVisible());
    EXPECT_EQ(performed->tabs()->currentWidget()->objectName(), u"TabDetail"_s);
    core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
    EXPECT_EQ(records[u"EvidCisloStroje"_s].asString(), u"M1"_s);
    EXPECT_EQ(records[u"ProfPC"_s].asInt(), 2);
    performed->close();
    plan->close();
}

TEST_P(PersonalPlanTest, AUserWithoutPersonalNumberGetsNoWindow)
{
    // Personal number 0 stands for a user who is not linked to a worker.
    loginAsUser(0);
    window->menuAction(u"Osobnpln1"_s)->trigger();
    EXPECT_FALSE(shownPlan()) << "from the menu";
    window->shell().screens.open(u"TfrmOsobniPlan"_s, u"0"_s);
    EXPECT_FALSE(shownPlan()) << "at start-up";
}

TEST_P(PersonalPlanTest, TheStartUpShowsTheUsersOwnPlan)
{
    loginAsUser(20);
    EXPECT_TRUE(window->shell().screens.open(u"TfrmOsobniPlan"_s, u"20"_s));
    TfrmOsobniPlan *plan = shownPlan();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->osobniPlanOsCis(), 20u);
    EXPECT_FALSE(plan->workerBox()->isVisible()) << "others see only their own plan";
    // Cleared so that the text checked below comes from opening the plan item. The rights row of
    // this user names workers and maintenance but not planning, hence the refusal.
    prompt.clear();
    plan->openPlanItem();
    EXPECT_EQ(prompt.lastText(),
              u"Nemáte přiděleno právo : Plánování\n\rPožádejte správce programu o přidělení práva."_s);
    plan->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownPlan());
}

// Days are counted by calendar date, so 23:00 today is still 0 and 1:00 two days ago is -2. Zero
// or less is due, 1 up to the warning period is a warning, and beyond it there is no pair: with a
// period of 3, day 3 warns and day 4 does not, and a period of 0 gives no warnings.
TEST(PersonalPlanQueryTest, DaysAndPairs)
{
    const QDate today(2025, 1, 3);
    EXPECT_EQ(PersonalPlanQuery::daysUntil(QDateTime(today, QTime(23, 0)), today), 0);
    EXPECT_EQ(PersonalPlanQuery::daysUntil(QDateTime(today.addDays(-2), QTime(1, 0)), today), -2);
    EXPECT_EQ(PersonalPlanQuery::pairOf(-2, 3), PersonalPlanQuery::Pair::Due);
    EXPECT_EQ(PersonalPlanQuery::pairOf(0, 3), PersonalPlanQuery::Pair::Due);
    EXPECT_EQ(PersonalPlanQuery::pairOf(3, 3), PersonalPlanQuery::Pair::Warning);
    EXPECT_EQ(PersonalPlanQuery::pairOf(4, 3), PersonalPlanQuery::Pair::None);
    EXPECT_EQ(PersonalPlanQuery::pairOf(1, 0), PersonalPlanQuery::Pair::None);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PersonalPlanTest);
