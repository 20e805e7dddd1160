/*
 * Checks the look-up module, whose datasets are copies of tables that other modules search for
 * names and descriptions. A small reader module supplies both sides: a memory dataset with a
 * look-up field and a table dataset that writes the machines being looked up. The tests change a
 * table through one dataset and search a copy through another, which shows when a copy is read
 * again, which copies refuse writes and how the calculated fields are filled. A second suite opens
 * each copy on freshly created tables.
 */
#include "ModuleFixture.h"

#include "core/data/DatasetError.h"
#include "core/data/ReadOnlyMode.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/tables/SchemaTables.h"

using namespace core::data;
using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// A module created before the look-up module, reading through it and writing
// the machines it looks up.
class TDMreader : public DataModule
{
public:
    explicit TDMreader(DataModules &modules)
        : DataModule(modules)
    {
        memSoucasti.declareField(u"EvidCisloStroje"_s, FieldType::String, 15);
    }

    // Kept apart from the constructor because the look-up module does not exist yet when the
    // reader is created. It must be called before memSoucasti is opened for the first time.
    void lookUpMachines(TDMLookUp &lookUp)
    {
        memSoucasti.addLookupField(u"NazevStrojeLookUp"_s, FieldType::String, 50,
                                   lookUp.fftStrojeLU, u"EvidCisloStroje"_s, u"Nazev"_s);
    }

    // These initialisers run before the constructor body, so the dataset is already there when the
    // body declares its key field.
    TableDataset &fftStroje = table(u"fftStroje"_s, u"Stroje"_s);
    MemDataset &memSoucasti = memory(u"memSoucasti"_s);
};

class TDMLookUpTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables(
            {u"Stroje"_s, u"Uis"_s, u"Pracovnici"_s, u"CisTeam"_s, u"RozbTyp2"_s, u"MatCis"_s});
        // The reader is created first, so the tests cover copies that follow the writes of a
        // module older than the look-up module.
        reader = &modules->create<TDMreader>();
        lookUp = &modules->create<TDMLookUp>();
        reader->lookUpMachines(*lookUp);
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"S1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"S2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    }

    // The look-up name shown for each key, in the order given.
    QStringList namesShown(const QVariantList &keys)
    {
        MemDataset &parts = reader->memSoucasti;
        // Rows of an earlier call are dropped, so one test can call this repeatedly and compare
        // the names before and after a write.
        parts.emptyTable();
        if (!parts.isActive())
            parts.open();
        for (const QVariant &key : keys) {
            parts.append();
            parts[u"EvidCisloStroje"_s] = key;
            parts.post();
        }
        QStringList names;
        // A null name is given as "<null>", so that it can be told from an empty text in the
        // comparison.
        for (parts.first(); !parts.eof(); parts.next())
            names.append(parts[u"NazevStrojeLookUp"_s].isNull()
                             ? u"<null>"_s
                             : parts[u"NazevStrojeLookUp"_s].asString());
        return names;
    }

    TDMreader *reader = nullptr;
    TDMLookUp *lookUp = nullptr;
};

// An empty key and the unknown "S9" both give null, and "s1" finds "S1" because case does not
// matter.
TEST_P(TDMLookUpTest, LookUpFieldShowsTheSourceValueOrNothingWithoutAMessage)
{
    EXPECT_EQ(namesShown({QVariant(), u"S9"_s, u"S2"_s, u"s1"_s}),
              (QStringList{u"<null>"_s, u"<null>"_s, u"Vrtačka"_s, u"Lis"_s}));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(TDMLookUpTest, CopyFollowsWritesOfAWatchedModule)
{
    // This first read loads the copy while "S3" is still missing, so the later names can come only
    // from a copy that was read again.
    ASSERT_EQ(namesShown({u"S1"_s, u"S3"_s}), (QStringList{u"Lis"_s, u"<null>"_s}));

    TableDataset &machines = reader->fftStroje;
    machines.open();
    ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"S1"_s}));
    machines.edit();
    machines[u"Nazev"_s] = u"Lis hydraulický"_s;
    machines.post();
    machines.append();
    machines[u"EvidCislo"_s] = u"S3"_s;
    machines[u"Nazev"_s] = u"Pila"_s;
    machines.post();
    EXPECT_EQ(namesShown({u"S1"_s, u"S3"_s}), (QStringList{u"Lis hydraulický"_s, u"Pila"_s}));

    ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"S3"_s}));
    // A deletion has to reach the copy as well: the name found a moment ago must be gone.
    machines.remove();
    EXPECT_EQ(namesShown({u"S3"_s}), QStringList{u"<null>"_s});
}

TEST_P(TDMLookUpTest, ACopyIsReadAgainOnItsNextSearchAfterAWrite)
{
    TableDataset &copy = lookUp->fftStrojeLU;
    copy.open();
    ASSERT_TRUE(copy.findKey({u"S1"_s}));
    // Another program's cursor on the table, created after the look-up module.
    TableDataset other(db(), *core::schema::findTable(u"Stroje"_s), u"fftStrojeJinde"_s);
    other.open();
    // No search is needed before the edit: after opening, the cursor stands on the first machine,
    // "S1".
    other.edit();
    other[u"Nazev"_s] = u"Lis nový"_s;
    other.post();
    EXPECT_EQ(copy[u"Nazev"_s].asString(), u"Lis"_s) << "nothing is read at the save";
    // Searching "S2" first moves the copy away from its old record; the search for "S1" comes
    // last, so the name checked below belongs to it.
    for (const QString &key : {u"S2"_s, u"S1"_s}) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(copy.findKey({key}));
    }
    EXPECT_EQ(copy[u"Nazev"_s].asString(), u"Lis nový"_s);
}

TEST_P(TDMLookUpTest, WritingThroughACopyIsRefusedExceptTheMaterialCopy)
{
    // Walking over all datasets of the module makes a newly added copy subject to the rule too: it
    // must be read-only unless it is the material copy.
    for (const auto &dataset : lookUp->datasets()) {
        SCOPED_TRACE(dataset->name().toStdString());
        EXPECT_EQ(dataset->isReadOnly(), dataset.get() != &lookUp->fftMatCisLU);
    }

    lookUp->fftStrojeLU.open();
    ASSERT_TRUE(lookUp->fftStrojeLU.findKey({u"S1"_s}));
    EXPECT_THROW(lookUp->fftStrojeLU.edit(), DatasetError);
    EXPECT_THROW(lookUp->fftStrojeLU.append(), DatasetError);
    EXPECT_THROW(lookUp->fftStrojeLU.remove(), DatasetError);
    // Both machines are still there, so the refused delete and append did not reach the table.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Stroje"_s).toInt(), 2);

    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"M1"_s}, {u"NazevMat"_s, u"Šroub"_s}});
    TableDataset &material = lookUp->fftMatCisLU;
    material.open();
    ASSERT_TRUE(material.findKey({u"M1"_s}));
    material.edit();
    material[u"NazevMat"_s] = u"Šroub M8"_s;
    material.post();
    // Read from the table itself, since the copy's own field would show the new name even if
    // nothing had been stored.
    EXPECT_EQ(scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = ?"_s, {u"M1"_s}).toString(),
              u"Šroub M8"_s);
}

TEST_P(TDMLookUpTest, LiftingTheReadOnlyModeLeavesTheCopiesReadOnly)
{
    ReadOnlyMode mode({lookUp});
    mode.setUserReadOnly(true);
    mode.NastavReadOnly();
    // The mode also locks the one copy that can normally be written.
    EXPECT_TRUE(lookUp->fftMatCisLU.isReadOnly());
    mode.ZrusReadOnly();
    // Lifting the mode gives back only what it took: copies that are read-only by themselves stay
    // so, and the material copy can be written again.
    EXPECT_TRUE(lookUp->fftStrojeLU.isReadOnly());
    EXPECT_TRUE(lookUp->fftUISLU.isReadOnly());
    EXPECT_FALSE(lookUp->fftMatCisLU.isReadOnly());
}

// The two copies stand on the same user at the same time, one search going by login name and the
// other by code. NOVAK comes second in either order, so a cursor left on the first record would
// fail the test.
TEST_P(TDMLookUpTest, UserCopiesFindTheSameUserByLoginNameAndByCode)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"CELEJMENO"_s, u"Jan Novák"_s}});
    insertRow(
        u"Uis"_s,
        {{u"KODUIS"_s, 3}, {u"JMENOUIS"_s, u"DVORAK"_s}, {u"CELEJMENO"_s, u"Eva Dvořáková"_s}});

    ASSERT_TRUE(lookUp->findUserByLogin(u"novak"_s));
    ASSERT_TRUE(lookUp->findUserByCode(7));
    EXPECT_EQ(lookUp->fftUISLU[u"CELEJMENO"_s].asString(), u"Jan Novák"_s);
    EXPECT_EQ(lookUp->fftUISLU2[u"CELEJMENO"_s].asString(), u"Jan Novák"_s);
    EXPECT_EQ(lookUp->fftUISLU[u"KODUIS"_s].asInt(), 7);
    EXPECT_EQ(lookUp->fftUISLU2[u"JMENOUIS"_s].asString(), u"NOVAK"_s);

    // Only a whole login name matches; its beginning, an empty name and an unknown code find
    // nobody.
    EXPECT_FALSE(lookUp->findUserByLogin(u"NOVA"_s));
    EXPECT_FALSE(lookUp->findUserByLogin(QString()));
    EXPECT_FALSE(lookUp->findUserByCode(8));
}

// The full name is the surname followed by the first name. The team's description comes from a
// further table, and type "R2", which has no team, shows null there.
TEST_P(TDMLookUpTest, CalculatedFieldsOfCopiesAreFilledOnRead)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 15}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    insertRow(u"CisTeam"_s, {{u"Team"_s, u"T1"_s}, {u"Popis"_s, u"Ranní četa"_s}});
    insertRow(u"RozbTyp2"_s,
              {{u"Typ"_s, u"R1"_s}, {u"Nazev"_s, u"Elektro"_s}, {u"Team"_s, u"T1"_s}});
    insertRow(u"RozbTyp2"_s, {{u"Typ"_s, u"R2"_s}, {u"Nazev"_s, u"Strojní"_s}});

    lookUp->fftPracovniciLU.open();
    ASSERT_TRUE(lookUp->fftPracovniciLU.findKey({15}));
    EXPECT_EQ(lookUp->fftPracovniciLU[u"CeleJmenoCalc"_s].asString(), u"Novák Jan"_s);

    lookUp->nxRozbTyp2LU.open();
    ASSERT_TRUE(lookUp->nxRozbTyp2LU.findKey({u"R1"_s}));
    EXPECT_EQ(lookUp->nxRozbTyp2LU[u"PopisTeamLookUp"_s].asString(), u"Ranní četa"_s);
    ASSERT_TRUE(lookUp->nxRozbTyp2LU.findKey({u"R2"_s}));
    EXPECT_TRUE(lookUp->nxRozbTyp2LU[u"PopisTeamLookUp"_s].isNull());
}

TEST_P(TDMLookUpTest, CopyToMemCollectsTheColumnOfTheFilteredRecordsAndClosesTheSource)
{
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"ADMIN"_s}, {u"TypUIS"_s, 1}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 3}, {u"JMENOUIS"_s, u"DVORAK"_s}, {u"TypUIS"_s, 2}});

    TableDataset &source = lookUp->setFilterBarCopyFilterTable(u"Uis"_s);
    // The index sets the order of the collected names: by code NOVAK (2) comes before DVORAK (3),
    // while sorting by name would turn them round. Index and filter must be set before CopyToMem,
    // which reads the records through them.
    source.setIndexName(u"FF$PRIMARY"_s);
    source.setFilterText(u"TypUIS = 2"_s);
    source.setFiltered(true);
    lookUp->CopyToMem(u"JMENOUIS"_s);

    EXPECT_FALSE(source.isActive());
    MemDataset &values = lookUp->MemFilterBar();
    // The memory dataset is rebuilt with just the requested column, not with all the fields of the
    // source.
    ASSERT_EQ(values.fieldCount(), 1);
    QStringList names;
    for (values.first(); !values.eof(); values.next())
        names.append(values[u"JMENOUIS"_s].asString());
    EXPECT_EQ(names, (QStringList{u"NOVAK"_s, u"DVORAK"_s}));

    EXPECT_THROW(lookUp->setFilterBarTable(u"NoSuchTable"_s), DatasetError);
}

VELMARIS_INSTANTIATE_BACKENDS(TDMLookUpTest);

// Every copy opens on the stored schema: its table and index exist.
class TDMLookUpSchemaTest : public modulestest::ModuleTest
{ };

TEST_P(TDMLookUpSchemaTest, EveryCopyOpensOnItsIndex)
{
    TDMLookUp &lookUp = modules->create<TDMLookUp>();
    QStringList tables;
    // Only datasets bound to a table have one to create, so others are passed over. Several copies
    // can share a table, as the two user copies do, and the name is then listed once.
    for (const auto &dataset : lookUp.datasets())
        if (auto *t = qobject_cast<TableDataset *>(dataset.get());
            t && !tables.contains(t->table().name))
            tables.append(t->table().name);
    createTables(tables);
    // The module was created before its tables existed, which works because nothing is read until
    // a copy is opened here.
    for (const auto &dataset : lookUp.datasets()) {
        SCOPED_TRACE(dataset->name().toStdString());
        EXPECT_NO_THROW(dataset->open());
        EXPECT_TRUE(dataset->isEmpty());
    }
}

// Each suite needs its own instantiation; the one above covers only TDMLookUpTest.
VELMARIS_INSTANTIATE_BACKENDS(TDMLookUpSchemaTest);

} // namespace
