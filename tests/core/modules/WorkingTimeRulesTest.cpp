/*
 * Checks how TDM2 counts working hours from two times, names the week day of an exceptional day
 * and guards the line shutdown plan by the user's right. The same pairs of times go through a
 * worker's row and a team pattern, which differ in whether the end may lie on the next day. The
 * right is looked up for the user last set through TDM::copyLoggedUser, so the two modules work on
 * shared login data. SetUp creates the tables and seeds the rights and one shutdown before
 * creating either module.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/data/DatasetError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

#include <QLocale>

#include <optional>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class WorkingTimeRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Rights"_s, u"PracDispCas"_s, u"TeamDispCasVzory"_s, u"KalVyj"_s,
                      u"PlanOdstavLin"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"SPRAVCE"_s}, {u"TypUIS"_s, 1}});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        // A user reaches his rights through his type: user 1 has type 1, which may change the
        // plan, and user 2 has type 2, which may only read it.
        insertRow(u"Rights"_s,
                  {{u"TYPUIS"_s, 1}, {u"Nazev"_s, u"Admin"_s}, {u"PlanOdstavek"_s, true}});
        insertRow(u"Rights"_s,
                  {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Mistr"_s}, {u"PlanOdstavek"_s, false}});
        insertRow(u"PlanOdstavLin"_s, {{u"BodOdstavky"_s, u"L1"_s}, {u"Pozn"_s, u"celozávodní"_s}});
        dm = &modules->create<TDM>();
        dm2 = &modules->create<TDM2>();
    }

    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

TEST_P(WorkingTimeRulesTest, AWorkersRowHoldsOneDayAndAPatternMayRunOverMidnight)
{
    struct Case
    {
        QTime from;
        QTime to;
        std::optional<double> rowHours; // none: the row is refused
        std::optional<double> patternHours;
    };
    // An end of 0:00 means the end of the day, so 14:00 to 0:00 gives 24 - 14 = 10 hours. A
    // missing start counts as 0:00 and a missing end as 24:00: 18:00 to nothing gives 6, and two
    // empty bounds give 24. Equal bounds give 0, not a whole day. From 22:00 to 6:00 only the
    // pattern has a result, 2 + 6 = 8.
    const Case cases[] = {
        {QTime(22, 0), QTime(6, 0), std::nullopt, 8.0}, {QTime(6, 0), QTime(14, 0), 8.0, 8.0},
        {QTime(14, 0), QTime(0, 0), 10.0, 10.0},        {QTime(6, 0), QTime(6, 0), 0.0, 0.0},
        {QTime(), QTime(), 24.0, std::nullopt},         {QTime(22, 0), QTime(0, 0), 2.0, 2.0},
        {QTime(6, 30), QTime(7, 15), 0.75, 0.75},       {QTime(18, 0), QTime(), 6.0, std::nullopt},
    };
    auto &workers = dm2->nxPracDispCas;
    workers.open();
    auto &patterns = dm2->nxTeamDispCasVzory;
    patterns.open();
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.from.toString() + u"-"_s + c.to.toString()).toStdString());
        ++n;
        workers.append();
        workers[u"OsobniCislo"_s] = n;
        workers[u"Datum"_s] = QDate(2024, 3, 26);
        // The end is entered before the start, so the hours must come out right although the first
        // bound set is the later one. The pattern below is filled the other way round.
        workers[u"CasDo"_s] = c.to.isValid() ? QVariant(c.to) : QVariant();
        workers[u"CasOd"_s] = c.from.isValid() ? QVariant(c.from) : QVariant();
        if (c.rowHours) {
            workers.post();
            EXPECT_DOUBLE_EQ(
                scalar(u"SELECT DispCas FROM PracDispCas WHERE OsobniCislo = ?"_s, {n}).toDouble(),
                *c.rowHours);
        } else {
            // The refusal shows in two steps: the hours are already null while the row is edited,
            // and post then throws. The row stays pending after that, so it is cancelled before
            // the next case appends.
            EXPECT_TRUE(workers[u"DispCas"_s].value().isNull());
            EXPECT_THROW(workers.post(), core::data::DatasetError);
            workers.cancel();
            EXPECT_EQ(
                scalar(u"SELECT COUNT(*) FROM PracDispCas WHERE OsobniCislo = ?"_s, {n}).toInt(),
                0);
        }

        if (!c.patternHours)
            continue; // a pattern always has both bounds
        patterns.append();
        patterns[u"NazevVzoru"_s] = u"V%1"_s.arg(n);
        patterns[u"CasOd"_s] = c.from;
        patterns[u"CasDo"_s] = c.to;
        patterns.post();
        EXPECT_DOUBLE_EQ(patterns[u"HodinyCalc"_s].asFloat(), *c.patternHours);
    }
}

TEST_P(WorkingTimeRulesTest, ExceptionalDaysShowTheirWeekDay)
{
    // An invalid QTime with a valid date makes QDateTime use midnight.
    insertRow(
        u"KalVyj"_s,
        {{u"Datum"_s, QDateTime(QDate(2024, 12, 24), QTime())}, {u"Popis"_s, u"Štědrý den"_s}});
    auto &days = dm2->fftKalVyj;
    days.open();
    // The expected name comes from the default locale, so the test does not depend on the language
    // it runs under.
    EXPECT_EQ(days[u"calcDen"_s].asString(), QLocale().toString(QDate(2024, 12, 24), u"ddd"_s));
}

TEST_P(WorkingTimeRulesTest, WithoutTheRightTheShutdownPlanIsReadOnly)
{
    struct Case
    {
        int user;
        bool allowed;
    };
    // The refused user goes first, because the allowed one deletes the only row.
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.user);
        ASSERT_TRUE(dm->copyLoggedUser(c.user));
        prompt.clear();
        auto &plan = dm2->nxPlanOdstavLin;
        // The dataset stays open when the user changes, so the right has to be judged at each
        // change and not once at opening.
        if (!plan.isActive())
            plan.open();
        plan.refresh();
        plan.first();
        EXPECT_EQ(plan[u"Pozn"_s].asString(), u"celozávodní"_s); // reading is always allowed

        // Removal stands last, as the other two changes need nothing deleted before them and edit
        // needs a row to work on.
        const std::function<void()> changes[] = {
            [&] { plan.append(); },
            [&] { plan.edit(); },
            [&] { plan.remove(); },
        };
        for (const auto &change : changes) {
            plan.first();
            if (c.allowed) {
                change();
                // Drops the appended or edited row. After remove it restores nothing, as the final
                // count of 0 shows.
                plan.cancel();
                continue;
            }
            // The refusal must come before the dataset leaves Browse, otherwise a half-begun
            // change would be left behind.
            EXPECT_THROW(change(), core::data::Abort);
            EXPECT_EQ(plan.state(), core::data::Dataset::State::Browse);
        }
        if (!c.allowed) {
            // One message for each of the three refused changes; the clear above keeps the other
            // user's texts out of this count.
            EXPECT_EQ(prompt.texts().size(), 3);
            EXPECT_EQ(prompt.lastText(),
                      u"Nemáte přiděleno právo : Změna plánu odstávek linek\n"
                      u"Požádejte správce programu o přidělení práva."_s);
            EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanOdstavLin"_s).toInt(), 1);
        }
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanOdstavLin"_s).toInt(),
              0); // the administrator deleted it
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(WorkingTimeRulesTest);
