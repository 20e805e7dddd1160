#include "DatasetTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/QueryDataset.h"
#include "core/data/QueryParameters.h"
#include "core/data/TableDataset.h"

using namespace core::data;
using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

TEST(QueryParameters, RewritesPlaceholdersOutsideLiterals)
{
    const struct
    {
        QString sql;
        QString rewritten;
        QStringList names;
        QList<int> placeholders;
    } cases[] = {
        {u"SELECT * FROM T WHERE A = ? AND B = ?"_s,
         u"SELECT * FROM T WHERE A = ? AND B = ?"_s,
         {QString(), QString()},
         {0, 1}},
        {u"where  B.EvidCisloStroje = :\"EvidCisloStroje\" AND B.Ukon = :\"Ukon\""_s,
         u"where  B.EvidCisloStroje = ? AND B.Ukon = ?"_s,
         {u"EvidCisloStroje"_s, u"Ukon"_s},
         {0, 1}},
        {u"WHERE (A = :vA OR B = :VA) AND C = :c_1"_s,
         u"WHERE (A = ? OR B = ?) AND C = ?"_s,
         {u"vA"_s, u"c_1"_s},
         {0, 0, 1}},
        {u"SELECT ':x', '?', 'it''s :y', \"odd:z\" FROM T -- :w ?\nWHERE A = :a /* ? :b */"_s,
         u"SELECT ':x', '?', 'it''s :y', \"odd:z\" FROM T -- :w ?\nWHERE A = ? /* ? :b */"_s,
         {u"a"_s},
         {0}},
        {u"SELECT A::text FROM T WHERE B = :b"_s,
         u"SELECT A::text FROM T WHERE B = ?"_s,
         {u"b"_s},
         {0}},
        {u"SELECT '10:30' FROM T"_s, u"SELECT '10:30' FROM T"_s, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        const QueryParameters parsed(c.sql);
        EXPECT_EQ(parsed.sql(), c.rewritten);
        EXPECT_EQ(parsed.names(), c.names);
        EXPECT_EQ(parsed.placeholders(), c.placeholders);
    }
    EXPECT_THROW(QueryParameters(u"WHERE A = :\"open"_s), DatasetError);
}

// The machines' module: the master cursor of every machine screen.
class MachinesModule : public DataModule
{
public:
    explicit MachinesModule(DataModules &modules)
        : DataModule(modules)
    {
        fftStroje.setIndexFieldNames(u"EvidCislo"_s);
    }
    TableDataset &fftStroje = table(u"fftStroje"_s, u"Stroje"_s);
};

// Operations of the current machine and the cost sums of the current
// operation's diary, from a query whose parameters come from the operation.
class OperationsModule : public DataModule
{
public:
    explicit OperationsModule(DataModules &modules)
        : DataModule(modules)
    {
        fftStrojeUkony.setIndexFieldNames(u"EvidCislostroje"_s);
        fftStrojeUkony.setMaster(&modules.get<MachinesModule>().fftStroje, u"EvidCislo"_s);
        ffqUkonyNaklady.setSql(
            u"select SUM(B.IntNaklady), SUM(B.ExtNaklady),SUM(B.MatNaklady)\n"
            "from StrojeDenikU B\n"
            "where  B.EvidCisloStroje = :\"EvidCisloStroje\" AND B.Ukon = :\"Ukon\""_s);
        for (const QString &name : {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s})
            ffqUkonyNaklady.declareField(name, FieldType::Currency);
        ffqUkonyNaklady.setMaster(&fftStrojeUkony, {});
        ffqDenik.setSql(
            u"SELECT row_seq, EvidCislostroje, Ukon, Popis, IntNaklady FROM StrojeDenikU "
            "WHERE EvidCislostroje = :EvidCislostroje AND Ukon = :UKON ORDER BY Popis"_s);
        ffqDenik.setUpdateTable(datatest::strojeDenikUTable());
        ffqDenik.setMaster(&fftStrojeUkony, {});
    }
    TableDataset &fftStrojeUkony = table(u"fftStrojeUkony"_s, u"StrojeUkony"_s);
    QueryDataset &ffqUkonyNaklady = query(u"ffqUkonyNaklady"_s);
    QueryDataset &ffqDenik = query(u"ffqDenik"_s);
};

class QueryMasterTest : public datatest::DatasetTest
{
protected:
    QueryMasterTest()
        : DatasetTest(
            {&datatest::strojeTable(), &datatest::strojeUkonyTable(),
             &datatest::strojeDenikUTable(), &datatest::denVykHTable(), &datatest::denVykRTable()},
            {u"INSERT INTO Stroje (EvidCislo, Nazev) VALUES ('M1', 'Lis'), ('M2', 'Bruska'), ('M3', 'Vrtacka')"_s,
             u"INSERT INTO StrojeUkony (EvidCislostroje, Ukon, IntNaklady) VALUES ('M1', 'U1', 0), "
             "('M1', 'U2', 0), ('M2', 'U1', 50000)"_s,
             u"INSERT INTO StrojeDenikU (EvidCislostroje, Ukon, Popis, IntNaklady, ExtNaklady, "
             u"MatNaklady) "
             "VALUES ('M1', 'U1', 'a', 10000, 20000, 5), ('M1', 'U1', 'b', 15000, 0, 5), "
             "('M1', 'U2', 'c', 1, 2, 3), ('M2', 'U1', 'd', 70000, 0, 0)"_s})
    {
    }
    void SetUp() override
    {
        DatasetTest::SetUp();
        if (IsSkipped())
            return;
        machines = &modules->create<MachinesModule>();
        operations = &modules->create<OperationsModule>();
    }
    QStringList costs()
    {
        QueryDataset &q = operations->ffqUkonyNaklady;
        if (q.isEmpty())
            return {};
        QStringList sums;
        for (int i = 0; i < 3; ++i)
            sums.append(q.fieldAt(i).asMoney().toString());
        return sums;
    }

    MachinesModule *machines = nullptr;
    OperationsModule *operations = nullptr;
};

TEST_P(QueryMasterTest, ParametersFollowTheMasterThroughEveryLevel)
{
    machines->fftStroje.open();
    operations->fftStrojeUkony.open();
    operations->ffqUkonyNaklady.open();
    EXPECT_EQ(costs(), (QStringList{u"2.5000"_s, u"2.0000"_s, u"0.0010"_s}));

    operations->fftStrojeUkony.next(); // M1/U2
    EXPECT_EQ(costs(), (QStringList{u"0.0001"_s, u"0.0002"_s, u"0.0003"_s}));

    machines->fftStroje.next(); // M2: its operations, then their diary
    EXPECT_EQ(operations->fftStrojeUkony[u"EvidCislostroje"_s].asString(), u"M2"_s);
    EXPECT_EQ(costs(), (QStringList{u"7.0000"_s, u"0.0000"_s, u"0.0000"_s}));

    machines->fftStroje.next(); // M3 has no operation: no master record, no sums
    EXPECT_TRUE(operations->fftStrojeUkony.isEmpty());
    EXPECT_TRUE(operations->ffqUkonyNaklady.isEmpty());

    machines->fftStroje.close();
    EXPECT_TRUE(operations->ffqUkonyNaklady.isEmpty()) << "a closed master has no record";
}

TEST_P(QueryMasterTest, PostingTheMasterReadsTheQueryAgain)
{
    machines->fftStroje.open();
    operations->fftStrojeUkony.open();
    operations->ffqUkonyNaklady.open();
    db().exec(
        u"INSERT INTO StrojeDenikU (EvidCislostroje, Ukon, IntNaklady) VALUES ('M1', 'U1', 10000)"_s);
    EXPECT_EQ(costs().value(0), u"2.5000"_s) << "nothing moved yet";

    operations->fftStrojeUkony.edit();
    operations->fftStrojeUkony[u"Popis"_s] = u"mazání"_s;
    operations->fftStrojeUkony.post();
    EXPECT_EQ(costs().value(0), u"3.5000"_s);
}

TEST_P(QueryMasterTest, AnEditableDetailQueryFillsItsLinkFieldsOnInsert)
{
    machines->fftStroje.open();
    operations->fftStrojeUkony.open();
    QueryDataset &denik = operations->ffqDenik;
    denik.open();
    EXPECT_EQ(denik.recordCount(), 2);
    operations->fftStrojeUkony.next(); // M1/U2
    EXPECT_EQ(denik.recordCount(), 1);

    denik.insert();
    EXPECT_EQ(denik[u"EvidCislostroje"_s].asString(), u"M1"_s);
    EXPECT_EQ(denik[u"Ukon"_s].asString(), u"U2"_s);
    denik[u"Popis"_s] = u"e"_s;
    denik[u"IntNaklady"_s].setValue(Money::fromUnits(12345));
    denik.post();
    EXPECT_EQ(
        db().scalar(u"SELECT IntNaklady FROM StrojeDenikU WHERE Ukon = 'U2' AND Popis = 'e'"_s)
            .toLongLong(),
        12345);
    operations->fftStrojeUkony.prior();
    operations->fftStrojeUkony.next();
    EXPECT_EQ(denik.recordCount(), 2);
}

TEST_P(QueryMasterTest, PositionalParametersTakeTheNamedMasterFields)
{
    machines->fftStroje.open();
    QueryDataset operationsOfMachine(db(), u"qUkony"_s);
    operationsOfMachine.setSql(
        u"SELECT Ukon, IntNaklady FROM StrojeUkony WHERE EvidCislostroje = ? "
        "AND IntNaklady >= ? ORDER BY Ukon"_s);
    operationsOfMachine.declareField(u"Ukon"_s, FieldType::String, 10);
    operationsOfMachine.declareField(u"IntNaklady"_s, FieldType::Currency);
    operationsOfMachine.setMaster(&machines->fftStroje, u"EvidCislo"_s);
    EXPECT_EQ(operationsOfMachine.paramNames(), (QStringList{QString(), QString()}));
    operationsOfMachine.setParams({QVariant(), QVariant::fromValue(Money::fromUnits(0))});
    operationsOfMachine.open();
    EXPECT_EQ(operationsOfMachine.recordCount(), 2);

    // A query as the master of a query.
    QueryDataset diary(db(), u"qDenik"_s);
    diary.setSql(
        u"SELECT Popis FROM StrojeDenikU WHERE EvidCislostroje = :stroj AND Ukon = :Ukon ORDER BY Popis"_s);
    diary.setParam(u"STROJ"_s, u"M9"_s);
    diary.setMaster(&operationsOfMachine, {});
    diary.open();
    EXPECT_EQ(diary.recordCount(), 0) << "the machine is its own parameter, not the master's";
    diary.setParam(u"stroj"_s, u"M1"_s);
    EXPECT_EQ(diary[u"Popis"_s].asString(), u"a"_s);
    operationsOfMachine.next();
    EXPECT_EQ(diary[u"Popis"_s].asString(), u"c"_s);

    machines->fftStroje.next(); // M2: one operation costing 5.0000
    operationsOfMachine.setParams({QVariant(), QVariant::fromValue(Money::fromWhole(6))});
    EXPECT_TRUE(operationsOfMachine.isEmpty()) << "a money parameter binds exactly";
    EXPECT_TRUE(diary.isEmpty());
    EXPECT_THROW(diary.setParam(u"Datum"_s, 1), DatasetError);
}

// The daily work report: its rows, and a query over the rows of the current
// report whose working times make the report's total.
TEST_P(QueryMasterTest, TheTotalOfTheCurrentReportComesFromItsRows)
{
    DataModules reports(DataContext{db(), prompt, {}, datatest::catalogue()});
    struct ReportModule : DataModule
    {
        explicit ReportModule(DataModules &modules)
            : DataModule(modules)
        {
            fftDenVykR.setIndexName(u"byDefault"_s);
            fftDenVykR.setMaster(&fftDenVykH, u"OsobniCislo;Datum;Smena"_s);
            Query.setSql(u"SELECT DobaPrace FROM DenVykR WHERE OsobniCislo = :OsobniCislo "
                         "AND Datum = :Datum AND Smena = :Smena"_s);
            Query.declareField(u"DobaPrace"_s, FieldType::Time);
            Query.setMaster(&fftDenVykH, {});
        }
        TableDataset &fftDenVykH = table(u"fftDenVykH"_s, u"DenVykH"_s);
        TableDataset &fftDenVykR = table(u"fftDenVykR"_s, u"DenVykR"_s);
        QueryDataset &Query = query(u"Query"_s);
    };
    auto &m = reports.create<ReportModule>();
    const auto total = [&] {
        int seconds = 0;
        for (m.Query.first(); !m.Query.eof(); m.Query.next())
            seconds += QTime(0, 0).secsTo(m.Query[u"DobaPrace"_s].asTime());
        return seconds / 60;
    };
    m.fftDenVykH.open();
    m.fftDenVykR.open();
    m.Query.open();
    for (const int worker : {7, 8}) {
        m.fftDenVykH.append();
        m.fftDenVykH[u"OsobniCislo"_s] = worker;
        m.fftDenVykH[u"Datum"_s] = QDateTime(QDate(2024, 3, 26), QTime(0, 0));
        m.fftDenVykH[u"Smena"_s] = u"R"_s;
        m.fftDenVykH.post();
    }
    m.fftDenVykH.first();
    EXPECT_EQ(total(), 0);
    for (const auto &[por, minutes] : {std::pair{1, 240}, std::pair{2, 90}}) {
        m.fftDenVykR.append();
        EXPECT_EQ(m.fftDenVykR[u"OsobniCislo"_s].asInt(), 7);
        m.fftDenVykR[u"PorVyk"_s] = por;
        m.fftDenVykR[u"EvidCislo"_s] = u"N1"_s;
        m.fftDenVykR[u"DobaPrace"_s] = QTime(0, 0).addSecs(minutes * 60);
        m.fftDenVykR.post();
        m.Query.refresh();
    }
    EXPECT_EQ(total(), 330);
    m.fftDenVykH.next();
    EXPECT_EQ(total(), 0) << "the other worker's report has no rows";
    m.fftDenVykH.first();
    m.fftDenVykR.last();
    m.fftDenVykR.remove();
    m.Query.refresh();
    EXPECT_EQ(total(), 240);
}

VELMARIS_INSTANTIATE_BACKENDS(QueryMasterTest);

} // namespace
