/*
 * Runs the invoice breakdown classes against a database and checks what they leave in it. A test
 * starts from the fixture's invoice F1 of 1000 for machine S1, may change settings or add records
 * and orders, queues answers in the shared prompt and then calls a breakdown class. The results
 * are read back by SQL from FEXTNR, the Udrzby tables and the invoice header. The amounts must
 * agree throughout: what the rows charge appears in RozCastka, what is left in ZbyvaRoz, and a
 * refused or failed run leaves no row behind.
 */
#include "InvoiceFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/db/SaveScope.h"
#include "costs/invoices/AutomaticRepairRecord.h"
#include "costs/invoices/BreakdownStorno.h"
#include "costs/invoices/CompleteBreakdown.h"
#include "costs/invoices/EvenSplit.h"
#include "costs/invoices/InvoiceInvariants.h"
#include "costs/invoices/OrderBreakdown.h"
#include "costs/invoices/SimpleBreakdown.h"

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using core::services::Money;
using namespace costs::invoices;

namespace {

class BreakdownTest : public coststest::InvoiceTest
{
protected:
    // A fixed moment, later than the fixture's invoice and order dates, so that no result depends
    // on the day the tests run.
    QDateTime now() const { return QDateTime(QDate(2025, 1, 3), QTime(8, 0)); }
    int rows(const QString &icf)
    {
        return db().scalar(u"SELECT COUNT(*) FROM FEXTNR WHERE ICF = ?"_s, {icf}).toInt();
    }
    // The maintenance register's records filtered to the kind "Servis".
    core::data::TableDataset &serviceRecords()
    {
        // The data set is a member of the module, so it is opened only if it is not active yet.
        // The caller gets a reference to that same object, and the filter set here stays on it
        // afterwards.
        core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
        if (!records.isActive())
            records.open();
        records.setFilterText(u"DruhUdrzby = 'Servis'"_s);
        records.setFiltered(true);
        return records;
    }
    // A field of the record of machine S1.
    QVariant recordField(const QString &recordKind, int pc, const QString &field)
    {
        // A column name cannot be a bound parameter, so it is put into the text; the kind and
        // number are bound. Together with the machine they pick one record, since records of
        // different kinds may share a number.
        return db().scalar(u"SELECT %1 FROM Udrzby WHERE EvidCisloStroje = 'S1' AND DruhUdrzby = ? "
                           u"AND ProfPC = ?"_s.arg(field),
                           {recordKind, pc});
    }
};

TEST_P(BreakdownTest, TheSimpleBreakdownMakesAnAutomaticRepairAboveTheHighestNumber)
{
    // Numbers 1 and 5 are taken; 2 to 4 stay free.
    addRecord(u"S1"_s, kind, 1);
    addRecord(u"S1"_s, kind, 5);
    // The setting is in capitals while the register holds "Oprava čerpadla". The kind must still
    // be found, and the text checked below carries the register's spelling.
    db().exec(u"UPDATE UisParam SET DruhUdrProAutFEXTNR = ? WHERE KodUIS = 1"_s,
              {u"OPRAVA ČERPADLA"_s});
    const BreakdownUser u = user();
    SimpleBreakdown breakdown(db(), prompt, u, now());
    ASSERT_TRUE(breakdown.Generovatrozpis1Click(u"F1"_s, false))
        << prompt.texts().join(u'|').toStdString();

    // The new number is the highest plus one, 5 + 1 = 6. Had a gap been filled, with 2 for
    // example, this query would find nothing and the test would stop at the next line.
    QSqlQuery record = db().exec(
        u"SELECT JeAutFEX, CisPracPri, Zapsal, Partner, ExtNaklady, IntNaklady, MatNaklady, "
        u"RizikoS, Typ1S FROM Udrzby WHERE ProfPC = 6"_s);
    ASSERT_TRUE(record.next());
    EXPECT_TRUE(record.value(0).toBool());
    EXPECT_EQ(record.value(1).toString(), u"S1/Oprava čerpadla/6"_s);
    EXPECT_EQ(record.value(2).toString(), u"MASTER"_s);
    EXPECT_EQ(record.value(3).toLongLong(), supplier);
    EXPECT_EQ(stored(record.value(4)), Money::fromWhole(1000));
    EXPECT_EQ(stored(record.value(5)), Money::fromWhole(200)) << "2 hours at 100";
    EXPECT_EQ(stored(record.value(6)), Money::fromWhole(100)) << "2 pieces at 50";
    EXPECT_EQ(record.value(7).toString(), u"R1"_s);
    EXPECT_EQ(record.value(8).toString(), u"T1"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 6"_s).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE ProfPC = 6"_s).toInt(), 1);

    QSqlQuery row = db().exec(
        u"SELECT Castka, Por, UcetOprav, Str02, Skupina, Riziko, TypS1 FROM FEXTNR WHERE ICF = 'F1'"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(stored(row.value(0)), Money::fromWhole(1000));
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(row.value(2).toString(), u"518"_s);
    EXPECT_EQ(row.value(3).toString(), u"GRP"_s);
    // GRP is the machine's Str02 and MECH the TypOpr1 of the repair kind; the row holds the two
    // joined.
    EXPECT_EQ(row.value(4).toString(), u"GRPMECH"_s);
    EXPECT_EQ(row.value(5).toString(), u"R1"_s);
    EXPECT_EQ(row.value(6).toString(), u"T1"_s);
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"RozCastka"_s)), Money::fromWhole(1000));
    // The single row takes the full amount: 1000 - 1000 = 0.
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money());

    EXPECT_FALSE(breakdown.Generovatrozpis1Click(u"F1"_s, false))
        << "an invoice with rows is left alone";
    EXPECT_EQ(rows(u"F1"_s), 1);
}

// A failure at any step of a new automatic record leaves no record, no row
// of it and no breakdown row, inside the caller's transaction.
TEST_P(BreakdownTest, AFailureAtAnyStepOfTheAutomaticRecordLeavesNothingOfIt)
{
    using Step = AutomaticRepairRecord::Step;
    const std::optional<InvoiceHeader> invoice = InvoiceHeader::read(db(), u"F1"_s);
    ASSERT_TRUE(invoice);
    const BreakdownUser u = user();
    BreakdownLine line;
    // Only the amount is given; the other fields of the line keep their defaults.
    line.amount = Money::fromWhole(1000);
    // The machine's column is EvidCisloStroje in Udrzby but IDstroje in the three detail tables,
    // so each table is paired with the name its query needs.
    const std::pair<QString, QString> tables[] = {{u"Udrzby"_s, u"EvidCisloStroje"_s},
                                                  {u"UdrzbyProfs"_s, u"IDstroje"_s},
                                                  {u"UdrzbyPrac"_s, u"IDstroje"_s},
                                                  {u"UdrzbyMat"_s, u"IDstroje"_s}};
    // Adds up the invoice's rows and S1's rows in the four tables. Counts cannot be negative, so a
    // sum of 0 proves that every one of them is 0.
    const auto written = [&] {
        int count = rows(u"F1"_s);
        for (const auto &[table, machineField] : tables)
            count +=
                db().scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 = 'S1'"_s.arg(table, machineField))
                    .toInt();
        return count;
    };
    const auto createFailingAt = [&](std::optional<Step> failing) {
        AutomaticRepairRecord record(db(), u, now());
        // The hook throws when the chosen step is reported. An empty optional equals no step, so
        // passing nullopt lets the record run to its end.
        record.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        // The exception leaves the lambda before commit() is reached, so the scope ends
        // uncommitted and whatever earlier steps wrote has to be undone with it.
        core::db::SaveScope scope(db());
        const RecordKey key = record.ZalozAutUdrzbu(*invoice, kind, u"S1"_s, line);
        scope.commit();
        return key;
    };
    // The steps are listed by hand: a new value of Step is covered only once it is added here.
    for (const Step step :
         {Step::Read, Step::Number, Step::Professions, Step::MaterialList, Step::Record,
          Step::ProfessionRows, Step::MaterialRows, Step::Breakdown}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(createFailingAt(step), std::runtime_error);
        EXPECT_EQ(written(), 0);
    }
    // The eight failed attempts used up no number: the first record that succeeds still gets 1.
    EXPECT_EQ(createFailingAt(std::nullopt).pc, 1);
    EXPECT_EQ(rows(u"F1"_s), 1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = 'S1'"_s).toInt(), 1);
}

TEST_P(BreakdownTest, TheSimpleBreakdownRefusesWithoutItsMachineOrKind)
{
    struct Case
    {
        const char *name;
        QVariant machine;
        QString userKind;
        // Chooses the setting that supplies the kind: false takes the user's DruhUdrProAutFEXTNR,
        // true takes ObjDruhUdr of Param.
        bool fromOrders;
        QString orderKind;
        QString message;
    };
    // This kind exists, but its TypUdr is 'Revize' where the fixture's repair kind has 'Oprava'.
    // The last case is thus refused for the type, not for a missing row.
    db().exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, TypUdr, RidU) VALUES ('Revize', 0, "
              u"'Revize', 'KAL')"_s);
    const Case cases[] = {
        {"no machine", QVariant(), kind, false, {}, u"Není vyplněno evidenční číslo stroje"_s},
        {"unknown machine", u"X9"_s, kind, false, {}, u"X9 Toto evidenční číslo není v seznamu."_s},
        {"the user's kind is gone",
         u"S1"_s,
         u"Zrušený"_s,
         false,
         {},
         u"Druh údržby nenalezen! Zrušený"_s},
        {"the order register's kind is no repair",
         u"S1"_s,
         {},
         true,
         u"Revize"_s,
         u"Druh údržby nenalezen! Revize"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE FEXTNH SET EvidCislo = ? WHERE ICF = 'F1'"_s, {c.machine});
        db().exec(u"UPDATE UisParam SET DruhUdrProAutFEXTNR = ?"_s, {c.userKind});
        db().exec(u"UPDATE Param SET ObjDruhUdr = ?"_s, {c.orderKind});
        // Without clearing, a case that showed no message could pass on the text of the one
        // before.
        prompt.clear();
        // Read inside the loop, after the updates, so that settings taken from the database are
        // those of this case.
        const BreakdownUser u = user();
        EXPECT_FALSE(
            SimpleBreakdown(db(), prompt, u, now()).Generovatrozpis1Click(u"F1"_s, c.fromOrders));
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_EQ(count(u"Udrzby"_s), 0);
    }
}

TEST_P(BreakdownTest, TheEvenSplitChargesEqualSharesToTheFilteredRecords)
{
    // Listed by date, the records are not in the order of their numbers.
    for (const auto &[pc, day] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{3, 2}})
        addRecord(u"S1"_s, u"Servis"_s, pc,
                  {{u"Datum"_s, QDateTime(QDate(2025, 1, day), QTime(0, 0))}});
    // Same machine and number but another kind, so it lies outside the filter. Were it counted,
    // four records would get 250 each instead of three getting 333.3333.
    addRecord(u"S1"_s, u"Jiný"_s, 1);
    core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
    if (!records.isActive())
        records.open();
    const BreakdownUser u = user();
    EvenSplit split(db(), prompt, u);

    // The data set is open but not filtered yet. The split must refuse before asking anything,
    // which is why no answer is queued until later.
    EXPECT_EQ(split.Generovatrozpis2Click(u"F1"_s, records), 0);
    EXPECT_EQ(prompt.lastText(), u"Nejprve nastavte v provedených údržbách požadovaný filtr!"_s);

    records.setIndexName(u"byDatumDes"_s);
    records.setFilterText(u"DruhUdrzby = 'Servis'"_s);
    records.setFiltered(true);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(split.Generovatrozpis2Click(u"F1"_s, records), 3);
    EXPECT_TRUE(prompt.texts().contains(
        u"Chcete opravdu rozepsat k 3 údržbám externí náklad 333,3333 Kč?"_s));
    EXPECT_EQ(rows(u"F1"_s), 3);
    // Money counts in ten-thousandths: 1000 is 10,000,000 units, a third rounded down is
    // 3,333,333, and three of those leave 1 unit. The remainder stays on the invoice and is not
    // added to any share.
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money::fromUnits(1));
    for (int pc = 1; pc <= 3; ++pc) {
        EXPECT_EQ(stored(recordField(u"Servis"_s, pc, u"ExtNaklady"_s)), Money::fromUnits(3333333));
        EXPECT_EQ(recordField(u"Servis"_s, pc, u"Partner"_s).toLongLong(), supplier);
    }
    // The rows are numbered in the register's order.
    int listed = 0;
    // Walks the same filtered and ordered data set as the split did, starting again from its first
    // record. The expected Por therefore follows the listing, not ProfPC.
    for (records.first(); !records.eof(); records.next())
        EXPECT_EQ(db().scalar(u"SELECT Por FROM FEXTNR WHERE ICF = 'F1' AND ProfPC = ?"_s,
                              {records[u"ProfPC"_s].value()})
                      .toInt(),
                  ++listed);
    // Guards against a loop that checked nothing because the data set was empty.
    EXPECT_EQ(listed, 3);
}

TEST_P(BreakdownTest, RowsBeyondTheByteOfTheirNumberShareTheLastOne)
{
    for (int pc = 1; pc <= 300; ++pc)
        addRecord(u"S1"_s, u"Servis"_s, pc);
    core::data::TableDataset &records = serviceRecords();
    const BreakdownUser u = user();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(EvenSplit(db(), prompt, u).Generovatrozpis2Click(u"F1"_s, records), 300)
        << prompt.lastText().toStdString();
    // Numbers above 255 are stored as 255, so 256 to 300 all end up there. Por is therefore not
    // unique within an invoice that has this many rows.
    EXPECT_EQ(db().scalar(u"SELECT MAX(Por) FROM FEXTNR WHERE ICF = 'F1'"_s).toInt(), 255);
    // A share is 10,000,000 / 300 rounded down to 33,333 units; 300 of them make 9,999,900 and
    // leave 100 units, which is 0.01.
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)),
              Money::fromUnits(1000 * 10000 - 300 * 33333));
}

TEST_P(BreakdownTest, AnEvenSplitThatFailsLeavesNoRow)
{
    addRecord(u"S1"_s, u"Servis"_s, 1);
    // One locked record is enough to refuse the whole split: the unlocked record 1 gets no row
    // either.
    addRecord(u"S1"_s, u"Servis"_s, 2, {{u"Zamek"_s, true}});
    core::data::TableDataset &records = serviceRecords();
    const BreakdownUser u = user();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(EvenSplit(db(), prompt, u).Generovatrozpis2Click(u"F1"_s, records), 0);
    EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Nelze provést!"_s);
    EXPECT_EQ(rows(u"F1"_s), 0);

    // A record without its number: the database refuses its row.
    db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {false});
    // The null in the extra values replaces the 3 passed as the number. The locks were lifted just
    // before, so this run gets past that check and fails while writing.
    addRecord(u"S1"_s, u"Servis"_s, 3, {{u"ProfPC"_s, QVariant()}});
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(EvenSplit(db(), prompt, u).Generovatrozpis2Click(u"F1"_s, records), 0);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba importu! Zkuste znovu."_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(rows(u"F1"_s), 0);
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money::fromWhole(1000));
    // After a failed write the transaction must be closed too, or later statements would run
    // inside it.
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(BreakdownTest, TheStornoDeletesOnlyAutomaticRecordsWithTheirRows)
{
    addOrder(41);
    db().exec(u"UPDATE FEXTNH SET CisObj = 41 WHERE ICF = 'F1'"_s);
    const BreakdownUser u = user();
    db().exec(u"UPDATE UisParam SET DruhUdrProAutFEXTNR = ?"_s, {kind});
    OrderBreakdown orders(db(), prompt, u, now());
    // Charges 600 for order 41 to a new automatic record. With the 300 and 100 entered below this
    // uses up the whole 1000.
    ASSERT_TRUE(orders.RozpisImportObj(u"F1"_s, u"s1"_s, now(), u"Text"_s, Money::fromWhole(600),
                                       u"C1"_s, kind));
    // A hand-entered record with a row of the same order and one of another.
    addRecord(u"S1"_s, u"Servis"_s, 1, {{u"ExtNaklady"_s, money(300)}});
    db().exec(u"INSERT INTO FEXTNR (ICF, IDstroje, IDprof, ProfPC, Por, Castka, CisObj) VALUES "
              u"('F1', 'S1', 'Servis', 1, 2, ?, 41), ('F1', 'S1', 'Servis', 1, 3, ?, 42)"_s,
              {money(300), money(100)});
    // The two rows were inserted by plain SQL, past the breakdown classes, so the invoice's totals
    // have to be brought in line before they are checked.
    InvoiceInvariants(db()).invoice(u"F1"_s);
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"RozCastka"_s)), Money::fromWhole(1000));

    // Takes the order from the invoice, 41, and removes its rows of 600 and 300. Only the 100 of
    // order 42 is left, hence 100 charged and 900 remaining.
    BreakdownStorno(db(), prompt).StornoRozpisImportObj(u"F1"_s);
    EXPECT_EQ(rows(u"F1"_s), 1) << "the row of another order stays";
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE JeAutFEX = ?"_s, {true}).toInt(), 0);
    for (const QString &table : {u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"UdrzbyMat"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
    EXPECT_EQ(stored(recordField(u"Servis"_s, 1, u"ExtNaklady"_s)), Money::fromWhole(100))
        << "the hand-entered record keeps itself and its other row";
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"RozCastka"_s)), Money::fromWhole(100));
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money::fromWhole(900));

    prompt.queueAnswer(Answer::Yes);
    // The 3 is the row's Por, the one of order 42. This path asks first, so a Yes is queued.
    EXPECT_TRUE(BreakdownStorno(db(), prompt).stornoRow(u"F1"_s, 3));
    EXPECT_EQ(count(u"Udrzby"_s), 1);
    EXPECT_EQ(stored(recordField(u"Servis"_s, 1, u"ExtNaklady"_s)), Money())
        << "the record's last row gone, its external costs are 0";
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"RozCastka"_s)), Money());
}

TEST_P(BreakdownTest, AnOrderOfAFailureReportChargesWhatIsLeftOnce)
{
    // The order and the hand-entered record share PorHlas 9; that number leads the charge to the
    // existing record.
    addOrder(51,
             {{u"PorHlas"_s, 9}, {u"EvidCislo"_s, u"S1"_s}, {u"TxtPred"_s, u"Oprava ventilu"_s}});
    addRecord(u"S1"_s, u"Servis"_s, 1, {{u"PorHlas"_s, 9}});
    db().exec(u"UPDATE FEXTNH SET MimoUdrzbuKc = ? WHERE ICF = 'F1'"_s, {money(200)});
    // MimoUdrzbuKc was changed directly, so the remainder is worked out again: 1000 - 200 = 800,
    // the amount the order then charges.
    InvoiceInvariants(db()).invoice(u"F1"_s);
    const BreakdownUser u = user();
    OrderBreakdown orders(db(), prompt, u, now());
    ASSERT_TRUE(orders.takeForHeader(u"F1"_s, 51));
    EXPECT_EQ(prompt.lastText(),
              u"Došlo k automatickému přiřazení externích nákladů údržby dle objednávky."_s);
    EXPECT_EQ(stored(db().scalar(u"SELECT Castka FROM FEXTNR WHERE ICF = 'F1'"_s)),
              Money::fromWhole(800));
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money());
    EXPECT_EQ(invoiceField(u"F1"_s, u"Popis"_s).toString(), u"Oprava ventilu"_s);
    EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ObjH WHERE CisObj = 51"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT KdoKon FROM ObjH WHERE CisObj = 51"_s).toString(),
              u"Jana Správcová"_s);

    // Taking the order again still returns true; that it added nothing shows only in the row
    // count.
    ASSERT_TRUE(orders.takeForHeader(u"F1"_s, 51));
    EXPECT_EQ(rows(u"F1"_s), 1) << "the same order charges once";
}

TEST_P(BreakdownTest, CompletingChargesTheRemainderToAPickedMachine)
{
    addMachine(u"S2"_s);
    addRecord(u"S1"_s, u"Servis"_s, 1);
    db().exec(u"INSERT INTO FEXTNR (ICF, IDstroje, IDprof, ProfPC, Por, Castka) VALUES ('F1', "
              u"'S1', 'Servis', 1, 1, ?)"_s,
              {money(250)});
    InvoiceInvariants(db()).invoice(u"F1"_s);
    const BreakdownUser u = user();
    // The machine and the kind come from two callbacks. The typed "s2" must come back as "S2", the
    // spelling in the machine register, and the charge is what the first row left: 1000 - 250 =
    // 750.
    const std::optional<RecordKey> key =
        CompleteBreakdown(db(), prompt, u, now())
            .LMDButton4Click(
                u"F1"_s, [] { return u"s2"_s; }, [this] { return kind; });
    ASSERT_TRUE(key);
    EXPECT_EQ(key->machine, u"S2"_s);
    EXPECT_EQ(stored(db().scalar(u"SELECT Castka FROM FEXTNR WHERE IDstroje = 'S2'"_s)),
              Money::fromWhole(750));
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money());
}

// TEST_P bodies run only for the parameters a suite is instantiated with; this line supplies them
// for all the tests above.
VELMARIS_INSTANTIATE_BACKENDS(BreakdownTest);

} // namespace
