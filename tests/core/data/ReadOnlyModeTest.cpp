#include "DatasetTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/MemDataset.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

class TDMro : public DataModule
{
public:
    explicit TDMro(DataModules &modules)
        : DataModule(modules)
    {
        fftOprava.setTag(1);
    }
    TableDataset &fftStroj = table(u"fftStroj"_s, datatest::strojTable());
    TableDataset &fftStrojAll = table(u"fftStrojAll"_s, datatest::strojTable());
    TableDataset &fftOprava = table(u"fftOprava"_s, datatest::opravaTable());
    MemDataset &memPom = memory(u"memPom"_s);
};

class ReadOnlyModeTest : public datatest::DatasetTest
{
protected:
    ReadOnlyModeTest()
        : DatasetTest({&datatest::strojTable(), &datatest::opravaTable()})
    {
    }
    void SetUp() override
    {
        DatasetTest::SetUp();
        if (IsSkipped())
            return;
        for (int i = 1; i <= 80; ++i)
            db().exec(u"INSERT INTO Stroj (Kod) VALUES (?)"_s,
                      {u"S%1"_s.arg(i, 3, 10, QChar(u'0'))});
        dm = &modules->create<TDMro>();
        dm->memPom.declareField(u"X"_s, FieldType::Integer);
        mode = std::make_unique<ReadOnlyMode>(std::vector<DataModule *>{dm});
        mode->reopenOnFirstRecord(dm->fftStrojAll);
    }
    void TearDown() override
    {
        mode.reset();
        DatasetTest::TearDown();
    }

    TDMro *dm = nullptr;
    std::unique_ptr<ReadOnlyMode> mode;
};

TEST_P(ReadOnlyModeTest, SwitchesTagZeroTablesAndReturnsToTheirRecords)
{
    dm->fftStroj.open();
    dm->fftStroj.moveTo(56); // record 57
    dm->fftStrojAll.open();
    dm->fftStrojAll.moveTo(20);
    dm->fftOprava.open();
    dm->memPom.open();

    mode->setUserReadOnly(true);
    mode->NastavReadOnly();
    EXPECT_TRUE(dm->fftStroj.isReadOnly());
    EXPECT_EQ(dm->fftStroj[u"Kod"_s].asString(), u"S057"_s);
    EXPECT_TRUE(dm->fftStrojAll.isReadOnly());
    EXPECT_EQ(dm->fftStrojAll.recNo(), 0) << "this one reopens on its first record";
    EXPECT_FALSE(dm->fftOprava.isReadOnly()) << "tag 1 stays writable";
    EXPECT_FALSE(dm->memPom.isReadOnly()) << "memory tables never switch";
    EXPECT_THROW(dm->fftStroj.edit(), DatasetError);
    dm->fftOprava.insert(); // still writable
    dm->fftOprava.cancel();

    mode->ZrusReadOnly();
    EXPECT_FALSE(dm->fftStroj.isReadOnly());
    EXPECT_EQ(dm->fftStroj[u"Kod"_s].asString(), u"S057"_s);
    dm->fftStroj.edit();
    dm->fftStroj.cancel();
}

TEST_P(ReadOnlyModeTest, DeletedRecordLeavesTheTableWhereItOpened)
{
    mode->setUserReadOnly(true);
    dm->fftStroj.open();
    dm->fftStroj.moveTo(56);
    db().exec(u"DELETE FROM Stroj WHERE Kod = 'S057'"_s);
    mode->NastavReadOnly();
    EXPECT_EQ(dm->fftStroj.recNo(), 0);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(ReadOnlyModeTest, UserWithoutTheFlagIsNotSwitched)
{
    dm->fftStroj.open();
    mode->NastavReadOnly();
    EXPECT_FALSE(dm->fftStroj.isReadOnly());
    EXPECT_FALSE(mode->ReadOnlyZrusen);
}

// A record with its repairs, the repairs' own follower, a list of the
// machine's repairs that follows the record by the machine alone, and
// another table.
class TDMrecord : public DataModule
{
public:
    explicit TDMrecord(DataModules &modules)
        : DataModule(modules)
    {
        repairs.setMaster(&record, u"Kod"_s);
        repairRows.setMaster(&repairs, u"Stroj;Por"_s);
        machineRepairs.setMaster(&record, u"Kod"_s);
    }
    TableDataset &record = table(u"record"_s, datatest::strojTable());
    TableDataset &repairs = table(u"repairs"_s, datatest::opravaTable());
    TableDataset &repairRows = table(u"repairRows"_s, datatest::opravaTable());
    TableDataset &machineRepairs = table(u"machineRepairs"_s, datatest::opravaTable());
    TableDataset &other = table(u"other"_s, datatest::strojTable());
};

TEST_P(ReadOnlyModeTest, ALiftedRecordAloneIsWritableUntilItsLiftEnds)
{
    auto &r = modules->create<TDMrecord>();
    ReadOnlyMode recordMode({&r});
    const auto readOnly = [&] {
        QStringList names;
        for (const TableDataset *d :
             {&r.record, &r.repairs, &r.repairRows, &r.machineRepairs, &r.other})
            if (d->isReadOnly())
                names << d->name();
        return names;
    };
    recordMode.liftRecord({&r.record, &r.repairs});
    EXPECT_FALSE(recordMode.recordLifted()) << "not for a user who may write";

    recordMode.setUserReadOnly(true);
    recordMode.NastavReadOnly();
    recordMode.liftRecord({&r.record, &r.repairs});
    EXPECT_EQ(readOnly(), (QStringList{u"machineRepairs"_s, u"other"_s}))
        << "the record, its repairs and their rows are writable";
    // Another screen's lift for one action, and its end, leave the record writable.
    recordMode.ZrusReadOnly();
    recordMode.NastavReadOnly();
    EXPECT_EQ(readOnly(), (QStringList{u"machineRepairs"_s, u"other"_s}));

    recordMode.endRecordLift();
    EXPECT_FALSE(recordMode.recordLifted());
    EXPECT_EQ(readOnly().size(), 5);
}

VELMARIS_INSTANTIATE_BACKENDS(ReadOnlyModeTest);

} // namespace
