/*
 * Checks the rules that hang on the current machine: counter readings of its operations, names of
 * users with rights to it, and cost sums from its diary. The tests write rows straight into
 * tables, open the module datasets, move the machine cursor and read what the dependent datasets
 * then show. Order matters: the machine has to be current before an operation is appended or the
 * costs are read, because the dependent rows take their key from it. A second fixture registers
 * the modules together and checks that rights follow a different module's machine list.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMrep.h"
#include "core/services/Money.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

class MachineOperationRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp returns from that function only, so the derived one has
        // to stop by itself before it touches tables or modules.
        if (IsSkipped())
            return;
        createTables(
            {u"Stroje"_s, u"StrojeUkony"_s, u"StrojeDenikU"_s, u"StrojeRights"_s, u"Uis"_s});
        dm = &modules->create<TDM>();
        dm2 = &modules->create<TDM2>();
    }

    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

TEST_P(MachineOperationRulesTest, NextRunFollowsLastAndPeriodAndRemainingFollowsTheCounter)
{
    struct Case
    {
        int counter;
        int period;
        int next;
        QVariant remaining;
    };
    // The last run is at 1200. A period of 250 gives the next at 1450, which leaves 50 at counter
    // 1400 and -50 at 1500, so an overdue operation goes negative. A period of 0 leaves the next
    // run at 1200 and the remainder null, not 0.
    const Case cases[] = {
        {1400, 250, 1450, 50},
        {1500, 250, 1450, -50},
        {1400, 0, 1200, QVariant()},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        const QString machine = u"S%1"_s.arg(++n);
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}, {u"MotoHodiny"_s, c.counter}});
        auto &machines = dm->fftStroje;
        if (!machines.isActive())
            machines.open();
        // The machine was inserted past the dataset, so an already open cursor needs this before
        // it can locate the new row.
        machines.refresh();
        ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {machine}));
        auto &operations = dm2->fftStrojeUkony;
        if (!operations.isActive())
            operations.open();
        // No machine number is assigned here; the query below finds the row by it, so the appended
        // operation took it from the current machine.
        operations.append();
        operations[u"Ukon"_s] = u"MAZ"_s;
        operations[u"MotoHodPeriod"_s] = c.period;
        operations[u"MotoHodPosl"_s] = 1200;
        operations.post();
        EXPECT_EQ(
            scalar(u"SELECT MotoHodDalsi FROM StrojeUkony WHERE EvidCislostroje = ?"_s, {machine})
                .toInt(),
            c.next);
        EXPECT_EQ(operations[u"MotoHodZbyvaCalc"_s].value(), c.remaining);
        EXPECT_EQ(operations[u"NazevSLookUp"_s].asString(), u"Lis"_s);
    }
}

TEST_P(MachineOperationRulesTest, MachineRightsNameTheirUsers)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"CELEJMENO"_s, u"Jan Novák"_s}});
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"S1"_s}, {u"KODUIS"_s, 5}});
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"S1"_s}, {u"KODUIS"_s, 9}});
    auto &rights = dm2->fftStrojeRights;
    rights.open();
    // A right whose user has no row in Uis still shows up, with both lookups empty.
    const std::tuple<int, QString, QString> cases[] = {
        {5, u"NOVAK"_s, u"Jan Novák"_s}, {9, QString(), QString()}, // a user no longer there
    };
    for (const auto &[user, login, fullName] : cases) {
        SCOPED_TRACE(user);
        ASSERT_TRUE(rights.locate(u"KODUIS"_s, {user}));
        EXPECT_EQ(rights[u"JmenoLookUp"_s].asString(), login);
        EXPECT_EQ(rights[u"CeleJmenoLookUp"_s].asString(), fullName);
    }
}

TEST_P(MachineOperationRulesTest, CostsSumTheDiaryOfTheCurrentOperationOnly)
{
    const QString odd = u"S'1"_s; // a quote in a key is a value, not SQL
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, odd}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"StrojeUkony"_s, {{u"EvidCislostroje"_s, odd}, {u"Ukon"_s, u"MAZ"_s}});
    insertRow(u"StrojeUkony"_s, {{u"EvidCislostroje"_s, odd}, {u"Ukon"_s, u"FIL"_s}});
    // MAZ sums to 100 + 50 = 150 and, at 1 per diary row, to 2 for material. The 7 of FIL belongs
    // to the same machine and would give 157 if the operation were left out of the condition.
    for (const auto &[operation, cost] : {std::pair{u"MAZ"_s, 100}, {u"MAZ"_s, 50}, {u"FIL"_s, 7}})
        insertRow(u"StrojeDenikU"_s,
                  {{u"EvidCislostroje"_s, odd},
                   {u"Ukon"_s, operation},
                   {u"IntNaklady"_s, Money::fromWhole(cost).toSqlValue()},
                   {u"MatNaklady"_s, Money::fromWhole(1).toSqlValue()}});
    dm->fftStroje.open();
    ASSERT_TRUE(dm->fftStroje.locate(u"EvidCislo"_s, {odd}));
    dm2->fftStrojeUkony.open();
    ASSERT_TRUE(dm2->fftStrojeUkony.locate(u"Ukon"_s, {u"MAZ"_s}));
    auto &costs = dm2->ffqUkonyNaklady;
    costs.open();
    EXPECT_EQ(costs[u"IntNaklady"_s].asMoney(), Money::fromWhole(150));
    EXPECT_EQ(costs[u"MatNaklady"_s].asMoney(), Money::fromWhole(2));
    // The diary dataset is narrowed by the same operation, so two of the three rows are listed.
    dm2->fftStrojeDenikU.open();
    int rows = 0;
    for (dm2->fftStrojeDenikU.first(); !dm2->fftStrojeDenikU.eof(); dm2->fftStrojeDenikU.next())
        ++rows;
    EXPECT_EQ(rows, 2);
}

// The modules as the program creates them.
class ProgramMachineRightsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"StrojeRights"_s, u"Uis"_s, u"Dokumenty"_s});
        core::modules::registerCoreModules(*modules);
    }
};

TEST_P(ProgramMachineRightsTest, MachineRightsFollowTheReportModulesMachine)
{
    for (const QString &machine : {u"S1"_s, u"S2"_s})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"S1"_s}, {u"KODUIS"_s, 5}});
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"S2"_s}, {u"KODUIS"_s, 6}});
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"S2"_s}, {u"KODUIS"_s, 7}});
    auto &machines = modules->get<TDMrep>().fftStrojeAll;
    auto &rights = modules->get<TDM2>().fftStrojeRights;
    machines.open();
    rights.open();
    for (const auto &[machine, users] : {std::pair{u"S1"_s, 1}, {u"S2"_s, 2}}) {
        SCOPED_TRACE(machine.toStdString());
        // Moving the cursor is enough: rights is not reopened or refreshed between the two
        // machines, yet its count goes from 1 to 2.
        ASSERT_TRUE(machines.findKey({machine}));
        EXPECT_EQ(rights.recordCount(), users);
        EXPECT_EQ(rights[u"EvidCisloStroje"_s].asString(), machine);
    }
}

} // namespace

// A parameterised suite runs only when it is instantiated, so a new fixture needs its own line
// here.
VELMARIS_INSTANTIATE_BACKENDS(MachineOperationRulesTest);
VELMARIS_INSTANTIATE_BACKENDS(ProgramMachineRightsTest);
