#include "DatasetTest.h"

#include "core/data/BoundWrite.h"
#include "core/data/DataModules.h"
#include "core/data/ReadOnce.h"
#include "core/data/TableDataset.h"

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

class ReadOnceTest : public datatest::DatasetTest
{
protected:
    ReadOnceTest()
        : DatasetTest({&datatest::strojTable()},
                      {u"INSERT INTO Stroj (Kod, Nazev) VALUES ('S1', 'Lis'), ('S2', 'Vrtačka')"_s})
    {
    }
    // Written as another workstation writes: nothing on this connection hears.
    void elsewhere(const QString &name)
    {
        db().exec(u"UPDATE Stroj SET Nazev = ? WHERE Kod = 'S1'"_s, {name});
    }
};

// While an action reads a cursor once, its refreshes keep what it read; a
// write of this connection to the table reads it again, and the next action
// sees what was written elsewhere meanwhile.
TEST_P(ReadOnceTest, RefreshesKeepWhatWasReadUntilThisConnectionWritesTheTable)
{
    TableDataset machines(db(), datatest::strojTable());
    machines.open();
    {
        const ReadOnce once({&machines, &machines});
        machines.refresh();
        elsewhere(u"Lis 2"_s);
        machines.refresh();
        EXPECT_EQ(machines[u"Nazev"_s].asString(), u"Lis"_s) << "read once for the action";

        boundWrite(db(), u"Stroj"_s, u"UPDATE {Stroj} SET {Nazev} = 'Lis 3' WHERE {Kod} = 'S1'"_s,
                   {});
        machines.refresh();
        EXPECT_EQ(machines[u"Nazev"_s].asString(), u"Lis 3"_s) << "its own write is read";
        elsewhere(u"Lis 4"_s);
        machines.refresh();
        EXPECT_EQ(machines[u"Nazev"_s].asString(), u"Lis 3"_s) << "and then kept again";

        TableDataset other(db(), datatest::strojTable());
        other.open();
        ASSERT_TRUE(other.locate(u"Kod"_s, {u"S2"_s}));
        other.edit();
        other[u"Nazev"_s] = u"Soustruh"_s;
        other.post();
        machines.refresh();
        ASSERT_TRUE(machines.locate(u"Kod"_s, {u"S2"_s}));
        EXPECT_EQ(machines[u"Nazev"_s].asString(), u"Soustruh"_s) << "another cursor's post too";
    }
    machines.refresh();
    ASSERT_TRUE(machines.locate(u"Kod"_s, {u"S1"_s}));
    EXPECT_EQ(machines[u"Nazev"_s].asString(), u"Lis 4"_s) << "the next action reads anew";
}

VELMARIS_INSTANTIATE_BACKENDS(ReadOnceTest);

} // namespace
