/*
 * Exercises the worker dataset of TDM: what it does to a row while it is typed in, when it is
 * stored, and when stored rows are shown. SetUp seeds two users of different types and one cost
 * centre before it opens the dataset, so each test starts without workers. Two tests type rows in
 * through enterWorker; the third writes them with insertRow, past the open dataset, and then has
 * to refresh it. Results are read from the dataset's fields or, for rights, by SQL from
 * PracRights.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class WorkerRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp returns only from that function, so the derived one has to stop
        // by itself.
        if (IsSkipped())
            return;
        createTables(
            {u"Uis"_s, u"Pracovnici"_s, u"NaklStrediska"_s, u"PracRights"_s, u"Profese"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"ADMIN"_s}, {u"TypUIS"_s, 1}});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"S1"_s}, {u"Nazev"_s, u"Lisovna"_s}});
        dm = &modules->create<TDM>();
        dm->fftPracovnici.open();
    }

    void enterWorker(int number)
    {
        // The new row is left unposted: the caller decides between post and cancel.
        auto &w = dm->fftPracovnici;
        w.append();
        w[u"OsobniCislo"_s] = number;
        w[u"Prijmeni"_s] = u"Dvořák"_s;
        w[u"Jmeno"_s] = u"Petr"_s;
    }

    int rights() { return scalar(u"SELECT COUNT(*) FROM PracRights"_s).toInt(); }

    TDM *dm = nullptr;
};

TEST_P(WorkerRulesTest, CostCentreMustBeInTheCodeList)
{
    enterWorker(10);
    auto &w = dm->fftPracovnici;
    w[u"NaklStredisko"_s] = u"S1"_s;
    EXPECT_EQ(w[u"NaklStredisko"_s].asString(), u"S1"_s);
    // A refused code does not bring S1 back: the field ends up null and the prompt says why.
    w[u"NaklStredisko"_s] = u"XX"_s;
    EXPECT_EQ(prompt.lastText(), u"Není v číselníku!"_s);
    EXPECT_TRUE(w[u"NaklStredisko"_s].isNull());
    EXPECT_EQ(w[u"Zapsano"_s].asDateTime(), clock.now());
    EXPECT_EQ(w[u"CeleJmenoCalc"_s].asString(), u"Dvořák Petr"_s);
}

TEST_P(WorkerRulesTest, AnOrdinaryUserGetsTheRightToTheWorkerHeStores)
{
    struct Case
    {
        int user;
        bool store;
        int rights;
    };
    const Case cases[] = {{5, true, 1}, {5, false, 0}, {1, true, 0}};
    int number = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "user " << c.user << (c.store ? " stores" : " cancels"));
        // Rights from the previous case must not be counted again. Stored workers stay in the
        // table, so each case takes a fresh number: 11, 12, 13.
        db().exec(u"DELETE FROM PracRights"_s);
        dm->copyLoggedUser(c.user);
        enterWorker(++number);
        auto &w = dm->fftPracovnici;
        if (!c.store) {
            w.cancel();
            EXPECT_EQ(rights(), 0);
            continue;
        }
        w.post();
        // Storing the same worker a second time must add no further right: user 5 still has one
        // row, user 1 none.
        w.edit();
        w[u"Jmeno"_s] = u"Pavel"_s;
        w.post();
        EXPECT_EQ(rights(), c.rights);
        if (c.rights) {
            EXPECT_EQ(
                scalar(u"SELECT KODUIS FROM PracRights WHERE OsobniCislo = ?"_s, {number}).toInt(),
                c.user);
        }
    }
}

TEST_P(WorkerRulesTest, WorkerShowsTheNamesOfHisProfessionAndCostCentre)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"EL"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    struct Case
    {
        int number;
        QVariant profession;
        QVariant costCentre;
        QVariant professionName;
        QVariant costCentreName;
    };
    // Worker 11 has a profession code without an entry in Profese and no cost centre at all;
    // either way the name is expected to be an empty QVariant.
    const Case cases[] = {
        {10, u"EL"_s, u"S1"_s, u"Elektrikář"_s, u"Lisovna"_s},
        {11, u"XX"_s, QVariant(), QVariant(), QVariant()},
    };
    for (const Case &c : cases)
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, c.number},
                   {u"Prijmeni"_s, u"Dvořák"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"KodProfs"_s, c.profession},
                   {u"NaklStredisko"_s, c.costCentre}});
    auto &w = dm->fftPracovnici;
    w.refresh();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        // Asserted, because after a failed search the fields below would not be those of this
        // worker.
        ASSERT_TRUE(w.findKey({c.number}));
        EXPECT_EQ(w[u"ProfsNazevLookUp"_s].value(), c.professionName);
        EXPECT_EQ(w[u"NaklStrediskoCalc"_s].value(), c.costCentreName);
        EXPECT_EQ(w[u"CeleJmenoCalc"_s].asString(), u"Dvořák Petr"_s);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(WorkerRulesTest);

} // namespace
