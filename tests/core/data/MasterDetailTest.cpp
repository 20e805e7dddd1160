/*
 * Checks how linked datasets follow their master over two levels: what a detail reads when the
 * master moves or posts, which link values a new detail record gets, and when bound views are
 * told. Two data modules hold the cursors, the second linking its datasets to the first one's, so
 * a move of the top table reaches the lowest level through the middle one. The timing of a read
 * depends on who is looking: with no view bound a detail may wait until it is next used, with a
 * DatasetModel bound it follows at once, and a ViewHold puts that off to its end. The cases share
 * one set of seeded rows, and their expected values are read off it.
 */
#include "CountedReads.h"
#include "DatasetTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetModel.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"

#include <QSignalSpy>

using namespace core::data;
using namespace Qt::StringLiterals;
using datatest::column;

namespace {

class TDMmaster : public DataModule
{
public:
    using DataModule::DataModule;
    // The base class hands out the dataset by reference. It is constructed before this initialiser
    // runs, so table() can be called here.
    TableDataset &fftStroj = table(u"fftStroj"_s, datatest::strojTable());
};

// The details live in another module and follow the first one's master.
class TDMdetail : public DataModule
{
public:
    // The tables are declared below, yet they exist when this body runs, because member
    // initialisers come before the constructor's body. The links and the rule can therefore be
    // attached here.
    explicit TDMdetail(DataModules &modules)
        : DataModule(modules)
    {
        // Kod is named as the master's field. Its value is matched with Stroj, the first key field
        // of the detail, so machine S1 selects the repairs with Stroj = 'S1'.
        fftOprava.setMaster(&modules.get<TDMmaster>().fftStroj, u"Kod"_s);
        // The two names are fields of fftOprava and pair by position with the leading key fields
        // of Ukon, which are called IDstroje and IDpor there. A repair S1;2 thus selects the tasks
        // b and c.
        fftUkon.setMaster(&fftOprava, u"Stroj;Por"_s);
        // The text is built from the link field, so it comes out right only if Stroj is filled
        // before this rule runs. InsertingADetailFillsTheLinkFields relies on that order.
        fftOprava.events.onNewRecord +=
            [](Dataset &d) { d[u"Popis"_s] = u"Oprava " + d[u"Stroj"_s].asString(); };
    }
    TableDataset &fftOprava = table(u"fftOprava"_s, datatest::opravaTable());
    TableDataset &fftUkon = table(u"fftUkon"_s, datatest::ukonTable());
};

class MasterDetailTest : public datatest::DatasetTest
{
protected:
    // The rows are chosen so that each machine gives a different answer: S1 has two repairs, S2
    // has one and S3 none. Repair S1;2 has two tasks, which tells it apart from S1;1 and S2;1 with
    // one each.
    MasterDetailTest()
        : DatasetTest({&datatest::strojTable(), &datatest::opravaTable(), &datatest::ukonTable()},
                      {u"INSERT INTO Stroj (Kod) VALUES ('S1'), ('S2'), ('S3')"_s,
                       u"INSERT INTO Oprava (Stroj, Por) VALUES ('S1', 1), ('S1', 2), ('S2', 1)"_s,
                       u"INSERT INTO Ukon (IDstroje, IDpor, Radek, Text) VALUES ('S1', 1, 1, 'a'), "
                       "('S1', 2, 1, 'b'), ('S1', 2, 2, 'c'), ('S2', 1, 1, 'd')"_s})
    {
    }
    void SetUp() override
    {
        DatasetTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this override has to stop
        // by itself before it uses the modules.
        if (IsSkipped())
            return;
        // The order matters: the constructor of TDMdetail asks the modules for TDMmaster and takes
        // the address of its dataset.
        master = &modules->create<TDMmaster>();
        detail = &modules->create<TDMdetail>();
    }

    TDMmaster *master = nullptr;
    TDMdetail *detail = nullptr;
};

TEST_P(MasterDetailTest, ScrollingTheMasterRereadsEveryLevel)
{
    master->fftStroj.open();
    detail->fftOprava.open();
    detail->fftUkon.open();
    EXPECT_EQ(column(detail->fftOprava, u"Por"_s), (QStringList{u"1"_s, u"2"_s}));
    // Moving the middle level is a master's move for the tasks below it: they change from a, of
    // repair S1;1, to b and c, of S1;2.
    detail->fftOprava.last();
    EXPECT_EQ(column(detail->fftUkon, u"Text"_s), (QStringList{u"b"_s, u"c"_s}));

    master->fftStroj.next();
    EXPECT_EQ(column(detail->fftOprava, u"Stroj"_s), (QStringList{u"S2"_s}));
    EXPECT_EQ(column(detail->fftUkon, u"Text"_s), (QStringList{u"d"_s}));

    // S3 has no repairs. The lowest level then has no master record at all and must turn empty
    // too, not keep task d of S2.
    master->fftStroj.next();
    EXPECT_TRUE(detail->fftOprava.isEmpty());
    EXPECT_TRUE(detail->fftUkon.isEmpty());
}

TEST_P(MasterDetailTest, InsertingADetailFillsTheLinkFields)
{
    master->fftStroj.open();
    detail->fftOprava.open();
    detail->fftUkon.open();
    master->fftStroj.next(); // S2
    detail->fftOprava.insert();
    EXPECT_EQ(detail->fftOprava[u"Stroj"_s].asString(), u"S2"_s);
    EXPECT_EQ(detail->fftOprava[u"Popis"_s].asString(), u"Oprava S2"_s)
        << "links are filled before onNewRecord";
    // Por is not part of the link to the machine, so it has to be given by hand. Once posted, S2;2
    // is the current repair, and both its fields pass to the task inserted next.
    detail->fftOprava[u"Por"_s] = 2;
    detail->fftOprava.post();

    detail->fftUkon.insert();
    EXPECT_EQ(detail->fftUkon[u"IDstroje"_s].asString(), u"S2"_s);
    EXPECT_EQ(detail->fftUkon[u"IDpor"_s].asInt(), 2);
    detail->fftUkon[u"Radek"_s] = 1;
    detail->fftUkon.post();
    // Counting by a statement of its own shows that the link values reached the table and were not
    // merely displayed by the cursor.
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM Ukon WHERE IDstroje = 'S2' AND IDpor = 2"_s).toInt(), 1);

    // Leaving S2 and coming back makes the detail read again, so the list holds the seeded repair
    // 1 together with the new 2.
    master->fftStroj.first();
    master->fftStroj.next();
    EXPECT_EQ(column(detail->fftOprava, u"Por"_s), (QStringList{u"1"_s, u"2"_s}));
}

TEST_P(MasterDetailTest, PostingTheMasterRereadsTheDetail)
{
    master->fftStroj.open();
    detail->fftOprava.open();
    // The repairs are moved to S9 by a plain statement, which tells no dataset. After the master's
    // key is posted as S9, a detail still reading for S1 would find nothing.
    db().exec(u"UPDATE Oprava SET Stroj = 'S9' WHERE Stroj = 'S1'"_s);
    master->fftStroj.edit();
    master->fftStroj[u"Kod"_s] = u"S9"_s;
    master->fftStroj.post();
    EXPECT_EQ(column(detail->fftOprava, u"Por"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(detail->fftOprava[u"Stroj"_s].asString(), u"S9"_s);
}

TEST_P(MasterDetailTest, PostingTheMasterShowsDetailRowsAnotherCursorWrote)
{
    master->fftStroj.open();
    detail->fftOprava.open();
    detail->fftOprava.last();
    // Posting the master again with nothing else written keeps the detail on its row.
    master->fftStroj.edit();
    master->fftStroj[u"Nazev"_s] = u"Lis"_s;
    master->fftStroj.post();
    // The detail stood on its last row, Por 2. A reread that lost the position would leave it on
    // Por 1.
    EXPECT_EQ(detail->fftOprava[u"Por"_s].asInt(), 2);

    // This cursor has no master, so it must fill Stroj itself, and its post does not reach the
    // linked detail.
    TableDataset other(db(), datatest::opravaTable());
    other.open();
    other.append();
    other[u"Stroj"_s] = u"S1"_s;
    other[u"Por"_s] = 3;
    other.post();
    // The link value stays S1 here, so the detail cannot rely on a changed key to notice row 3;
    // the master's post itself has to bring the reread.
    master->fftStroj.edit();
    master->fftStroj[u"Nazev"_s] = u"Lis 2"_s;
    master->fftStroj.post();
    EXPECT_EQ(column(detail->fftOprava, u"Por"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    // A detail record being edited is stored with the master's.
    detail->fftOprava.first();
    detail->fftOprava.edit();
    detail->fftOprava[u"Popis"_s] = u"Vymena"_s;
    master->fftStroj.edit();
    master->fftStroj[u"Nazev"_s] = u"Lis 3"_s;
    master->fftStroj.post();
    // The edit could also have ended by being cancelled. The stored text read next shows that it
    // was posted before the detail was read again.
    EXPECT_FALSE(detail->fftOprava.isEditing());
    EXPECT_EQ(db().scalar(u"SELECT Popis FROM Oprava WHERE Stroj = 'S1' AND Por = 1"_s).toString(),
              u"Vymena"_s);
}

// A walk under a hold edits every machine: the details follow each move as
// always, while views hear nothing until the hold ends, and then once.
TEST_P(MasterDetailTest, AHoldTellsViewsOnceWhileTheDetailsFollow)
{
    TableDataset &machines = master->fftStroj;
    machines.open();
    detail->fftOprava.open();
    DatasetModel model(machines);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy moves(&machines, &Dataset::currentChanged);
    QSignalSpy detailMoves(&detail->fftOprava, &Dataset::currentChanged);
    QStringList repairsSeen;
    {
        const ViewHold hold({&machines});
        // The hold names the master alone, yet the detail linked to it is held with it.
        EXPECT_TRUE(detail->fftOprava.viewsHeld());
        for (machines.first(); !machines.eof(); machines.next()) {
            // Using the detail within the walk shows that rules still get the repairs of the
            // machine they stand on, though no signal goes out.
            repairsSeen.append(column(detail->fftOprava, u"Stroj"_s).join(u','));
            machines.edit();
            machines[u"Nazev"_s] = QString(u"Nový " + machines[u"Kod"_s].asString());
            machines.post();
        }
        EXPECT_EQ(moves.count(), 0);
        EXPECT_EQ(detailMoves.count(), 0);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(resets.count(), 0);
    }
    // The last entry is S3: joining an empty list gives an empty string, which QString compares
    // equal to a null one.
    EXPECT_EQ(repairsSeen, (QStringList{u"S1,S1"_s, u"S2"_s, QString()}));
    EXPECT_FALSE(machines.viewsHeld());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(detailMoves.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    // The edits went unannounced one by one, so the single reset at the end must be enough for the
    // model to show the last of them, in row 2.
    EXPECT_EQ(model.data(model.index(2, machines.field(u"Nazev"_s).index())).toString(),
              u"Nový S3"_s);

    // Nothing held, nothing told.
    {
        const ViewHold idle({&machines});
    }
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(moves.count(), 1);
}

// A bulk action under a hold appends and posts master records while a grid
// shows their detail: the detail reads when a rule uses it, for the master's
// record then, and once when the hold ends for the grid, which sees rows
// written after the last move.
TEST_P(MasterDetailTest, AHeldDetailOfAGridReadsWhenUsedAndOnceWhenTheHoldEnds)
{
    TableDataset &machines = master->fftStroj;
    machines.open();
    datatest::CountedReads repairs(db(), datatest::opravaTable());
    repairs.setMaster(&machines, u"Kod"_s);
    repairs.open();
    DatasetModel grid(repairs);
    QSignalSpy resets(&grid, &QAbstractItemModel::modelReset);
    int readsInHold = 0;
    {
        const ViewHold hold({&machines});
        const int before = repairs.readsFromStart;
        // Each code brings an append with its post and an edit with its post, six posts in all. A
        // detail that followed them would read several times over for machines nobody looks at.
        for (const QString &code : {u"S4"_s, u"S5"_s, u"S6"_s}) {
            machines.append();
            machines[u"Kod"_s] = code;
            machines.post();
            machines.edit();
            machines[u"Nazev"_s] = u"Nový"_s;
            machines.post();
        }
        EXPECT_EQ(repairs.readsFromStart, before) << "not read for every record passed";
        ASSERT_TRUE(machines.locate(u"Kod"_s, {u"S1"_s}));
        EXPECT_EQ(column(repairs, u"Por"_s), (QStringList{u"1"_s, u"2"_s}))
            << "a rule reads for the master's record";
        ASSERT_TRUE(machines.locate(u"Kod"_s, {u"S2"_s}));
        // The detail was last used for S1, so its read for S2 is still due. The row written now
        // can therefore appear in the grid only through the read at the end of the hold.
        db().exec(u"INSERT INTO Oprava (Stroj, Por) VALUES ('S2', 2)"_s);
        readsInHold = repairs.readsFromStart;
        EXPECT_EQ(resets.count(), 0);
    }
    EXPECT_EQ(repairs.readsFromStart, readsInHold + 1);
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(grid.rowCount(), 2);
    const int por = repairs.field(u"Por"_s).index();
    EXPECT_EQ(grid.data(grid.index(1, por)).toString(), u"2"_s);
    EXPECT_EQ(grid.data(grid.index(0, repairs.field(u"Stroj"_s).index())).toString(), u"S2"_s);
}

// A walk moves the master over records whose details nothing shows: such a
// detail reads when it is first used, for the master's record then, and each
// level of details for the one above it.
TEST_P(MasterDetailTest, ADetailNothingFollowsReadsForTheCurrentMasterWhenFirstUsed)
{
    master->fftStroj.open();
    detail->fftOprava.open();
    detail->fftUkon.open();
    master->fftStroj.next();
    // Written after the move: a detail that read on the move would not hold them.
    db().exec(u"INSERT INTO Oprava (Stroj, Por) VALUES ('S2', 2)"_s);
    db().exec(u"INSERT INTO Ukon (IDstroje, IDpor, Radek, Text) VALUES ('S2', 1, 2, 'e')"_s);
    // The lowest level is used first. To know its own link values it needs the repair of S2 read
    // before it, so one access sets off both reads, from the top down.
    EXPECT_EQ(detail->fftUkon[u"Text"_s].asString(), u"d"_s);
    EXPECT_EQ(detail->fftOprava[u"Stroj"_s].asString(), u"S2"_s);
    EXPECT_FALSE(detail->fftUkon.eof());
    EXPECT_EQ(column(detail->fftUkon, u"Text"_s), (QStringList{u"d"_s, u"e"_s}));
    EXPECT_EQ(column(detail->fftOprava, u"Por"_s), (QStringList{u"1"_s, u"2"_s}));

    // The master goes to S3, back to S2 and to S3 again with no use of the details between, so
    // what counts is the record it ends on.
    master->fftStroj.next();
    master->fftStroj.prior();
    master->fftStroj.next();
    EXPECT_TRUE(detail->fftOprava.isEmpty());
    EXPECT_TRUE(detail->fftUkon.isEmpty());
    master->fftStroj.first();
    // Position and row count are uses as well: both must make the waiting detail read for S1, or
    // they would still describe the empty S3. Positions count from zero.
    EXPECT_EQ(detail->fftOprava.recNo(), 0);
    EXPECT_EQ(detail->fftOprava.fetchedCount(), 2);
    EXPECT_EQ(detail->fftUkon[u"Text"_s].asString(), u"a"_s);
}

// A grid bound to a detail sees it follow every move of the master, also
// when it was bound while the detail waited to read, and so does a grid of
// the level below it.
TEST_P(MasterDetailTest, AGridOfADetailSeesEveryMoveOfTheMaster)
{
    master->fftStroj.open();
    detail->fftOprava.open();
    detail->fftUkon.open();
    master->fftStroj.next();
    DatasetModel repairs(detail->fftOprava);
    EXPECT_EQ(repairs.rowCount(), 1);
    QSignalSpy resets(&repairs, &QAbstractItemModel::modelReset);
    const int stroj = detail->fftOprava.field(u"Stroj"_s).index();
    const int text = detail->fftUkon.field(u"Text"_s).index();
    // repair is the machine expected in the grid's first row, empty where there is no row, and
    // repairs is the expected row count. The lambdas capture nothing, so they convert to plain
    // function pointers.
    struct Step
    {
        void (*move)(Dataset &);
        QString repair;
        int repairs;
    };
    const Step steps[] = {{[](Dataset &d) { d.first(); }, u"S1"_s, 2},
                          {[](Dataset &d) { d.next(); }, u"S2"_s, 1},
                          {[](Dataset &d) { d.next(); }, QString(), 0},
                          {[](Dataset &d) { d.prior(); }, u"S2"_s, 1}};
    int moves = 0;
    for (const Step &step : steps) {
        step.move(master->fftStroj);
        ++moves;
        // One move gives exactly one reset, so after the third step the count is 3, even though
        // that step leaves the grid empty.
        EXPECT_EQ(resets.count(), moves) << step.repair.toStdString();
        ASSERT_EQ(repairs.rowCount(), step.repairs) << step.repair.toStdString();
        if (step.repairs > 0)
            EXPECT_EQ(repairs.data(repairs.index(0, stroj)).toString(), step.repair);
    }

    // The tasks get their grid while the master stands on S2. Back on S1 the middle level stands
    // on repair 1, so the grid shows the single task a.
    DatasetModel tasks(detail->fftUkon);
    DatasetModel machines(master->fftStroj);
    master->fftStroj.first();
    ASSERT_EQ(tasks.rowCount(), 1);
    EXPECT_EQ(tasks.data(tasks.index(0, text)).toString(), u"a"_s);
}

// Only the lowest level is shown: the level between reads at every move too.
TEST_P(MasterDetailTest, AGridOfTheLevelBelowSeesEveryMoveOfTheMaster)
{
    master->fftStroj.open();
    detail->fftOprava.open();
    detail->fftUkon.open();
    DatasetModel tasks(detail->fftUkon);
    QSignalSpy resets(&tasks, &QAbstractItemModel::modelReset);
    const int text = detail->fftUkon.field(u"Text"_s).index();
    master->fftStroj.next();
    // The test asks only that the grid was told, not how often, since the move passes through two
    // levels.
    EXPECT_GE(resets.count(), 1);
    ASSERT_EQ(tasks.rowCount(), 1);
    EXPECT_EQ(tasks.data(tasks.index(0, text)).toString(), u"d"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(MasterDetailTest);

} // namespace
