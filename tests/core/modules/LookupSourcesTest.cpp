/*
 * Checks that answers read through one LookupSources stay true to the database while rows change
 * under them. Each test reads a value first, so that there is an answer to keep, changes the table
 * by some route and reads again through the same object. The set-up seeds a separate machine for
 * each renaming case, so no case finds its row already renamed by an earlier one.
 */
#include "ModuleFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/schema/tables/SchemaTables.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using core::data::TableDataset;
using core::modules::tdm::LookupSources;

namespace {

// The answers LookupSources keeps between reads must give way to every
// change of their table: this connection's writes at once, whatever made
// them, and other connections' commits at the latest once the event loop
// ran again.
class LookupSourcesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base set-up does not end this function, so it has to return by
        // itself.
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"MatCis"_s, u"Soucasti"_s});
        for (const char *machine : {"L-1", "L-2", "L-3", "L-4", "L-5"})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, QString::fromLatin1(machine)}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"A1"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, u"L-1"_s},
                   {u"EvidCislo"_s, u"A1"_s},
                   {u"Nazev"_s, u"Ložisko"_s}});
        sources = std::make_unique<LookupSources>(modules->context());
    }
    void TearDown() override
    {
        // Dropped before the base class tears down, because it was built on the context of the
        // fixture's modules. After a skipped set-up the pointer is empty and the reset does
        // nothing.
        sources.reset();
        ModuleTest::TearDown();
    }

    QVariant machineName(const QString &machine)
    {
        return sources->value(u"Stroje"_s, u"byEvidCisloAsc"_s, {machine}, u"Nazev"_s);
    }
    // Reads the one part through its material code A1; the answer turns null once that part is
    // gone.
    QVariant partName()
    {
        return sources->value(u"Soucasti"_s, u"byKodMat"_s, {u"A1"_s}, u"Nazev"_s);
    }
    static QString renaming(const QString &machine)
    {
        // The number goes into the SQL text as it stands, so it must hold no quote. The new name
        // is the one the tests look for afterwards.
        return u"UPDATE Stroje SET Nazev = 'Lis nový' WHERE EvidCislo = '%1'"_s.arg(machine);
    }

    std::unique_ptr<LookupSources> sources;
};

TEST_P(LookupSourcesTest, AKeptAnswerGivesWayToEachChangeOfItsTable)
{
    struct Case
    {
        const char *change;
        QString machine; // empty: the part, deleted with its material
        std::function<void(const QString &machine)> make;
        // Whether the change shows only once the event loop ran again.
        bool afterEvents;
    };
    const Case cases[] = {
        {"another workstation commits", u"L-1"_s,
         [this](const QString &machine) { openSecond()->exec(renaming(machine)); }, true},
        {"plain SQL of this connection", u"L-2"_s,
         [this](const QString &machine) { db().exec(renaming(machine)); }, false},
        {"plain SQL in a transaction not yet committed", u"L-3"_s,
         [this](const QString &machine) {
             // Left open on purpose: the read that follows runs inside the transaction, and the
             // loop commits it at the end of the case.
             db().beginTransaction();
             db().exec(renaming(machine));
         },
         false},
        {"a write inside WITH", u"L-4"_s,
         [this](const QString &machine) {
             // The statement begins with WITH, so its first word does not tell that it writes.
             db().exec(u"WITH renamed AS (SELECT 'Lis nový' AS n) UPDATE Stroje SET Nazev = "
                       "(SELECT n FROM renamed) WHERE EvidCislo = '%1'"_s.arg(machine));
         },
         false},
        {"a table writer's post", u"L-5"_s,
         [this](const QString &machine) {
             TableDataset machines(db(), *core::schema::findTable(u"Stroje"_s), u"stroje"_s);
             // The index is chosen before opening because findKey looks the machine up by the
             // current index's field.
             machines.setIndexName(u"byEvidCisloAsc"_s);
             machines.open();
             ASSERT_TRUE(machines.findKey({machine}));
             machines.edit();
             machines[u"Nazev"_s] = u"Lis nový"_s;
             machines.post();
         },
         false},
        {"the owner's delete cascading into the table", QString(),
         [this](const QString &) { db().exec(u"DELETE FROM MatCis WHERE KodMat = 'A1'"_s); },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        const auto read = [&] { return c.machine.isEmpty() ? partName() : machineName(c.machine); };
        const QVariant before = read();
        // Without a value here the last case, which expects null after the delete, would prove
        // nothing.
        ASSERT_FALSE(before.isNull());
        // Read again unchanged: answered from what was kept.
        EXPECT_EQ(read(), before);
        c.make(c.machine);
        // Events run only for the case that needs them; the others must show their change without
        // any.
        if (c.afterEvents)
            QCoreApplication::processEvents();
        if (c.machine.isEmpty())
            EXPECT_TRUE(read().isNull());
        else
            EXPECT_EQ(read().toString(), u"Lis nový"_s);
        // Ends the transaction one case leaves open, so that the next case starts outside it.
        if (db().inTransaction())
            db().commit();
    }
}

TEST_P(LookupSourcesTest, ARolledBackWriteLeavesTheAnswerItUndid)
{
    // This read leaves an answer to keep before the write. The name then has to go from Lis to Lis
    // nový and back, so the answer read inside the transaction must not outlive the rollback.
    ASSERT_EQ(machineName(u"L-1"_s).toString(), u"Lis"_s);
    db().beginTransaction();
    db().exec(renaming(u"L-1"_s));
    EXPECT_EQ(machineName(u"L-1"_s).toString(), u"Lis nový"_s);
    db().rollback();
    EXPECT_EQ(machineName(u"L-1"_s).toString(), u"Lis"_s);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(LookupSourcesTest);
