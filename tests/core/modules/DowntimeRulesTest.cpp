/*
 * Checks what TDMdiag fills in and calculates for downtime records and for available hours. Stops
 * are appended to fftStrSledPro, which follows the current machine of TDM, and their length, risk
 * and machine are read after each assignment or post. The last test inserts rows by SQL and reads
 * the calculated fields users see. The fixture leaves both cursors open on machine L-1.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/MachineRegisterView.h"

#include <QLocale>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// A register view whose answer a test can switch between two appends; showsSubtree reads the flag
// at the time of the call, so the view need not be set again.
class SubtreeView : public tdmdiag::MachineRegisterView
{
public:
    bool showsSubtree() const override { return subtree; }
    bool subtree = false;
};

class DowntimeRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"StrSledPro"_s, u"CisProstoj"_s, u"StrDispCas"_s,
                      u"TeamDispCas"_s, u"SkMod"_s, u"NaklStrediska"_s, u"BodyOdstavky"_s,
                      u"Umisteni"_s, u"Rizika"_s, u"Typ1"_s, u"Typ2"_s, u"Typ3"_s, u"Typ4"_s,
                      u"CisDrPnastr"_s, u"Pracovnici"_s});
        // Goes in before fftStroje is opened, which makes L-1 the current machine for the stops
        // opened after it.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"L-1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"Riziko"_s, u"R2"_s}});
        dm = &modules->create<TDM>();
        diag = &modules->create<TDMdiag>();
        dm->fftStroje.open();
        diag->fftStrSledPro.open();
    }

    TDM *dm = nullptr;
    TDMdiag *diag = nullptr;
};

TEST_P(DowntimeRulesTest, TheLengthFollowsTheEndAndTheStartOnlyOnceTheEndIsAfterMidnight)
{
    struct Step
    {
        QString field;
        QTime value;
        // The length expected right after this one assignment, not at the end of the case; empty
        // means still unset.
        QVariant length;
    };
    struct Case
    {
        const char *what;
        std::vector<Step> steps;
    };
    // An end without a start is measured from midnight, so 9:30 gives 9:30, and a start of 8:00
    // entered later cuts it to 1:30. With the end at 0:00 a later start changes nothing. An end
    // before the start lies on the next day: 22:00 to 2:15 is 2:00 + 2:15 = 4:15.
    const Case cases[] = {
        {"start then end",
         {{u"CasProstOd"_s, QTime(8, 0), QVariant()},
          {u"CasProstDo"_s, QTime(9, 30), QTime(1, 30)}}},
        {"end then start",
         {{u"CasProstDo"_s, QTime(9, 30), QTime(9, 30)},
          {u"CasProstOd"_s, QTime(8, 0), QTime(1, 30)}}},
        {"start while the end is midnight",
         {{u"CasProstDo"_s, QTime(0, 0), QTime(0, 0)},
          {u"CasProstOd"_s, QTime(8, 0), QTime(0, 0)}}},
        {"a stop over midnight",
         {{u"CasProstOd"_s, QTime(22, 0), QVariant()},
          {u"CasProstDo"_s, QTime(2, 15), QTime(4, 15)}}},
    };
    auto &stops = diag->fftStrSledPro;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        stops.append();
        for (const Step &step : c.steps) {
            stops[step.field] = step.value;
            EXPECT_EQ(stops[u"DelkaProstoje"_s].value(), step.length) << step.field.toStdString();
        }
        stops.cancel();
    }
}

TEST_P(DowntimeRulesTest, ANewStopTakesTheMachinesRiskAndWithinASubtreeTheMachine)
{
    // The module is given the address of this local, so it must be set back to nullptr before the
    // test returns.
    SubtreeView view;
    diag->setMachineRegisterView(&view);
    auto &stops = diag->fftStrSledPro;
    for (bool subtree : {false, true}) {
        SCOPED_TRACE(subtree);
        view.subtree = subtree;
        stops.append();
        EXPECT_EQ(stops[u"Riziko"_s].asString(), u"R2"_s);
        stops.cancel();
    }
    // Unplugged, the register reads as showing one machine.
    diag->setMachineRegisterView(nullptr);
    stops.append();
    stops[u"VyrDat"_s] = QDate(2024, 3, 26);
    stops[u"TypProstoje"_s] = u"P"_s;
    stops[u"CasProstOd"_s] = QTime(22, 0);
    stops[u"CasProstDo"_s] = QTime(1, 0);
    stops.post();
    // The test never assigns the machine, so L-1 can only come from the module. The stops appended
    // in the loop were cancelled, which leaves a single row to read.
    EXPECT_EQ(scalar(u"SELECT EvidCisStroje FROM StrSledPro"_s).toString(), u"L-1"_s);
}

TEST_P(DowntimeRulesTest, DaysWeeksNotesAndTeamHoursAreShownAsUsersReadThem)
{
    insertRow(u"StrSledPro"_s,
              {{u"EvidCisStroje"_s, u"L-1"_s},
               {u"VyrDat"_s, QDate(2021, 1, 3)},
               {u"CasProstOd"_s, QTime(6, 0)},
               {u"CasProstDo"_s, QTime(7, 0)},
               {u"TypProstoje"_s, u"P"_s},
               {u"Popis"_s, u"řádek 1\r\nřádek 2\nkonec"_s}});
    insertRow(u"StrDispCas"_s,
              {{u"EvidCisStroje"_s, u"L-1"_s},
               {u"VyrDat"_s, QDate(2021, 1, 3)},
               {u"DispCas"_s, QTime(8, 0)}});
    auto &stops = diag->fftStrSledPro;
    // The cursor has been open since SetUp and the row was inserted behind its back, so it has to
    // be refreshed first.
    stops.refresh();
    stops.first();
    // Both kinds of line break are removed and nothing is put in their place.
    EXPECT_EQ(stops[u"MemoCalc"_s].asString(), u"řádek 1řádek 2konec"_s);
    // The expected day is built from the default locale too, so the test does not depend on the
    // language it runs in.
    EXPECT_EQ(stops[u"DenCalc"_s].asString(),
              QLocale().toString(QDate(2021, 1, 3), u"ddd"_s).left(2));
    auto &available = diag->fftStrDispCas;
    available.open();
    // 3 January 2021 is a Sunday and still belongs to ISO week 53 of 2020, while the year shown is
    // the calendar year 2021.
    EXPECT_EQ(available[u"TydenCalc"_s].asInt(), 53);
    EXPECT_EQ(available[u"RokCalc"_s].asInt(), 2021);

    struct Shift
    {
        QTime from;
        QVariant to;
        double hours;
    };
    // An end at midnight and a missing end both count as the end of the day: 22:00 gives 2 hours
    // and 14:00 gives 10.
    const Shift shifts[] = {{QTime(22, 0), QTime(0, 0), 2},
                            {QTime(6, 0), QTime(14, 0), 8},
                            {QTime(14, 0), QVariant(), 10}};
    // Rising dates, 1 to 3 March, keep the rows in the order of shifts, which the loop below steps
    // through side by side with the cursor.
    int day = 1;
    for (const Shift &shift : shifts)
        insertRow(u"TeamDispCas"_s,
                  {{u"Team"_s, u"A"_s},
                   {u"Datum"_s, QDate(2024, 3, day++)},
                   {u"CasOd"_s, shift.from},
                   {u"CasDo"_s, shift.to}});
    auto &teams = diag->tblTeamDispCas;
    teams.open();
    for (const Shift &shift : shifts) {
        SCOPED_TRACE(shift.from.toString().toStdString());
        EXPECT_NEAR(teams[u"DispCasCalc"_s].asFloat(), shift.hours, 1e-6);
        teams.next();
    }
}

} // namespace

// Supplies the backends as the parameter of the suite.
VELMARIS_INSTANTIATE_BACKENDS(DowntimeRulesTest);
