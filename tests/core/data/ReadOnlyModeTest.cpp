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

VELMARIS_INSTANTIATE_BACKENDS(ReadOnlyModeTest);

} // namespace
