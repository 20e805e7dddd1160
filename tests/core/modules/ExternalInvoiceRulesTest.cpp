/*
 * Checks how external invoices (nxFEXTNH) and their rows keep two sums in step: the distributed
 * and remaining amounts of the invoice, and the external costs of the maintenance record that a
 * row names. The same FEXTNR rows are reached through two cursors, nxFEXTNR under the current
 * invoice and nxFEXTNRudr under the current maintenance record, and both must follow the same
 * rules. SetUp seeds amounts that already agree with each other. The tests then post or remove
 * rows with queued prompt answers and read the stored sums back as text with four decimals.
 */
#include "MaintenanceRecordFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/MaintenanceScreens.h"
#include "core/services/Money.h"

#include <gtest/gtest.h>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::Prompt;
using core::data::Abort;
using core::data::Dataset;
using core::services::Money;

namespace {

// The invoice form generating a breakdown; nothing else is active.
class BreakdownRunning : public tdm2::MaintenanceScreens
{
public:
    bool registerActive() const override { return false; }
    Tab registerTab() const override { return Tab::Other; }
    bool registerMovingRecord() const override { return false; }
    void workerRowStored() override { }
    void setCostsChanged() override { }
    // The one answer that matters here: while it is true, a changed row sets the record's costs
    // without the question that is otherwise asked.
    bool invoiceBreakdownRunning() const override { return true; }
};

// Seeds invoice F1 with three rows over two machines and F2 with none, so that a test can tell an
// effect on one invoice or record from an effect on its neighbour.
class ExternalInvoiceRulesTest : public modulestest::MaintenanceRecordTest
{
protected:
    void SetUp() override
    {
        MaintenanceRecordTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested here
        // before the database is used.
        if (IsSkipped())
            return;
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M2"_s},
                   {u"NazevStroje"_s, u"Vrtačka"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 1},
                   {u"Datum"_s, recordDate}});
        // The distributed 650 is 100 outside maintenance plus the rows 200 + 50 + 300 below. These
        // inserts run no handlers, so a changed row amount needs this figure changed by hand.
        header(u"F1"_s, u"1000"_s, u"100"_s, u"650"_s);
        header(u"F2"_s, u"500"_s, u"0"_s, u"0"_s);
        row(u"F1"_s, 1, u"M1"_s, u"200"_s);
        row(u"F1"_s, 2, u"M1"_s, u"50"_s);
        row(u"F1"_s, 3, u"M2"_s, u"300"_s);
        insertRow(u"CisMJ"_s, {{u"MJ"_s, u"ks"_s}});
        // Opened last, so that both cursors read the rows seeded above.
        diag->nxFEXTNH.open();
        diag->nxFEXTNR.open();
    }

    void header(const QString &icf, const QString &amount, const QString &outside,
                const QString &distributed)
    {
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, icf},
                   {u"VS"_s, icf},
                   {u"OsobniCislo"_s, 10},
                   {u"Datum"_s, recordDate},
                   {u"Castka"_s, Money::fromString(amount).toSqlValue()},
                   {u"MimoUdrzbuKc"_s, Money::fromString(outside).toSqlValue()},
                   {u"RozCastka"_s, Money::fromString(distributed).toSqlValue()}});
    }

    // Inserts into the table directly, so neither the invoice's distributed amount nor the
    // record's costs move.
    void row(const QString &icf, int por, const QString &machine, const QString &amount)
    {
        insertRow(u"FEXTNR"_s,
                  {{u"ICF"_s, icf},
                   {u"Por"_s, por},
                   {u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 1},
                   {u"Castka"_s, Money::fromString(amount).toSqlValue()}});
    }

    void setExternal(const QString &machine, const QString &amount)
    {
        db().exec(u"UPDATE Udrzby SET ExtNaklady = ? WHERE EvidCisloStroje = ?"_s,
                  {Money::fromString(amount).toSqlValue(), machine});
        // The update went past the open cursor. Without the refresh fftUdrzbyAll would still hold
        // the old costs.
        dm->fftUdrzbyAll.refresh();
    }

    QString external(const QString &machine)
    {
        return money(u"Udrzby"_s, u"ExtNaklady"_s, u"EvidCisloStroje = ?"_s, {machine});
    }
    QString distributed(const QString &icf)
    {
        return money(u"FEXTNH"_s, u"RozCastka"_s, u"ICF = ?"_s, {icf});
    }
    QString remaining(const QString &icf)
    {
        return money(u"FEXTNH"_s, u"ZbyvaRoz"_s, u"ICF = ?"_s, {icf});
    }
    // Counts the rows of all invoices together.
    int storedRows() { return scalar(u"SELECT COUNT(*) FROM FEXTNR"_s).toInt(); }
};

TEST_P(ExternalInvoiceRulesTest, AnInvoiceRowDistributesTheInvoiceAndSetsItsRecordsCosts)
{
    Dataset &rows = diag->nxFEXTNR;
    ASSERT_TRUE(diag->nxFEXTNH.locate(u"ICF"_s, {u"F1"_s}));
    rows.append();
    // The highest number in F1 is 3, so the new row gets 4. The person, 10, is taken over from the
    // invoice header.
    EXPECT_EQ(rows[u"Por"_s].asInt(), 4);
    EXPECT_EQ(rows[u"OsobniCislo"_s].asInt(), 10);
    rows[u"IDstroje"_s] = u"M1"_s;
    rows[u"IDprof"_s] = u"Oprava"_s;
    rows[u"ProfPC"_s] = 1;
    rows[u"Castka"_s].setValue(Money::fromString(u"150.125"_s));
    rows.post();
    // 100 outside maintenance + 200 + 50 + 300 + 150.125
    EXPECT_EQ(distributed(u"F1"_s), u"800.1250"_s);
    // 1000 - 800.125 = 199.875.
    EXPECT_EQ(remaining(u"F1"_s), u"199.8750"_s);
    EXPECT_EQ(diag->nxFEXTNH[u"RozCastka"_s].asMoney().toString(), u"800.1250"_s);
    // From 0 without a question.
    EXPECT_EQ(external(u"M1"_s), u"400.1250"_s);
    EXPECT_EQ(prompt.texts(), QStringList());

    // Above 0 the user is asked; No keeps the amount.
    rows.edit();
    rows[u"Castka"_s].setValue(Money::fromString(u"50"_s));
    // No refuses only the change of the record's costs. The row itself is still stored, so the
    // invoice moves on to 100 + 200 + 50 + 300 + 50 = 700 while the record stays at 400.125.
    prompt.queueAnswer(Prompt::Answer::No);
    rows.post();
    EXPECT_EQ(prompt.lastText(), u"Změnit externí náklady dané údržby na částku 300 ?"_s)
        << prompt.lastText().toStdString();
    EXPECT_EQ(external(u"M1"_s), u"400.1250"_s);
    EXPECT_EQ(distributed(u"F1"_s), u"700.0000"_s);

    // Turns the question off for this user. The costs are then summed anew from the rows, 200 + 50
    // + 60 = 310, and the amount kept by the earlier No does not matter.
    setUserParam(u"ExtFDotazZmena"_s, false);
    prompt.clear();
    rows.edit();
    rows[u"Castka"_s].setValue(Money::fromString(u"60"_s));
    rows.post();
    EXPECT_EQ(prompt.texts(), QStringList());
    EXPECT_EQ(external(u"M1"_s), u"310.0000"_s);
}

TEST_P(ExternalInvoiceRulesTest, TheRecordsRowsKeepItsExternalCostsUntilTheLastIsGone)
{
    // Matches M1's rows, 200 + 50. It has to be above 0, or the removals would not ask.
    setExternal(u"M1"_s, u"250"_s);
    Dataset &rows = diag->nxFEXTNRudr;
    rows.open();
    // F1 has three rows, but this cursor shows just the two of the current record, M1.
    ASSERT_EQ(rows.recordCount(), 2);
    prompt.queueAnswer(Prompt::Answer::Yes);
    rows.remove();
    EXPECT_EQ(prompt.lastText(), u"Změnit externí náklady dané údržby na částku 50 ?"_s);
    EXPECT_EQ(external(u"M1"_s), u"50.0000"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    rows.remove();
    EXPECT_EQ(external(u"M1"_s), u"0.0000"_s);
    // The open maintenance cursor must follow too, not just the table.
    EXPECT_EQ(dm->fftUdrzbyAll[u"ExtNaklady"_s].asMoney(), Money());
    // 100 outside maintenance + M2's 300 remain.
    EXPECT_EQ(distributed(u"F1"_s), u"400.0000"_s);
    EXPECT_EQ(storedRows(), 1);

    // A new row of the record is numbered after its rows.
    rows.append();
    // Numbering in this cursor looks at the record's own rows. M1 has none left, so it starts at 1
    // although F1 still holds row 3 of M2.
    EXPECT_EQ(rows[u"Por"_s].asInt(), 1);
    rows.cancel();
}

// F1 holds Por 1 and 2 of M1 and 3 of M2. Once a row is gone, a number from
// the count of rows repeats one still held and the post breaks the row's key.
TEST_P(ExternalInvoiceRulesTest, AnInvoicesNewRowIsNumberedAboveItsHighestAfterADelete)
{
    Dataset &rows = diag->nxFEXTNR;
    ASSERT_TRUE(diag->nxFEXTNH.locate(u"ICF"_s, {u"F1"_s}));
    ASSERT_TRUE(rows.locate(u"Por"_s, {1}));
    prompt.queueAnswer(Prompt::Answer::Yes);
    rows.remove();
    rows.append();
    // Rows 2 and 3 are left: counting them would give 3 again, while the highest plus one gives 4.
    EXPECT_EQ(rows[u"Por"_s].asInt(), 4);
    rows[u"IDstroje"_s] = u"M2"_s;
    rows[u"IDprof"_s] = u"Oprava"_s;
    rows[u"ProfPC"_s] = 1;
    rows[u"Castka"_s].setValue(Money::fromString(u"10"_s));
    // The prompt texts are streamed so that a failing post shows what the program told the user.
    EXPECT_NO_THROW(rows.post()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(storedRows(), 3);
}

TEST_P(ExternalInvoiceRulesTest, ARecordsNewRowIsNumberedAboveItsHighestAfterADelete)
{
    Dataset &rows = diag->nxFEXTNRudr;
    rows.open();
    ASSERT_TRUE(rows.locate(u"ICF;Por"_s, {u"F1"_s, 1}));
    prompt.queueAnswer(Prompt::Answer::Yes);
    rows.remove();
    rows.append();
    // Of M1's rows only number 2 is left, so the next is 3. Row 3 of M2 belongs to another record
    // and is not looked at, and the post below must still succeed.
    EXPECT_EQ(rows[u"Por"_s].asInt(), 3);
    // The record comes from the master here, so the invoice is what has to be filled in.
    rows[u"ICF"_s] = u"F1"_s;
    rows[u"Castka"_s].setValue(Money::fromString(u"10"_s));
    EXPECT_NO_THROW(rows.post()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(storedRows(), 3);
}

TEST_P(ExternalInvoiceRulesTest, TheInvoiceFormsBreakdownChangesTheRecordWithoutAsking)
{
    BreakdownRunning form;
    dm2->setMaintenanceScreens(&form);
    // Above 0 and unlike the sum of the rows, so outside a breakdown this change would bring up
    // the question. The new costs are 210 + 50 = 260.
    setExternal(u"M1"_s, u"999"_s);
    Dataset &rows = diag->nxFEXTNRudr;
    rows.open();
    rows.edit();
    rows[u"Castka"_s].setValue(Money::fromString(u"210"_s));
    rows.post();
    EXPECT_EQ(prompt.texts(), QStringList());
    EXPECT_EQ(external(u"M1"_s), u"260.0000"_s);
    // The form is a local object and the module holds its address, so it has to be taken back
    // before the test ends.
    dm2->setMaintenanceScreens(nullptr);
}

TEST_P(ExternalInvoiceRulesTest, ARowMovedToAnotherInvoiceLeavesTheOldOne)
{
    Dataset &rows = diag->nxFEXTNRudr;
    rows.open();
    ASSERT_TRUE(rows.locate(u"Por"_s, {1}));
    rows.edit();
    rows[u"ICF"_s] = u"F2"_s;
    rows.post();
    // Row 1 takes its 200 along: F1 falls from 650 to 450 and F2 rises from 0 to 200, and each
    // remaining amount follows from its own total.
    EXPECT_EQ(distributed(u"F1"_s), u"450.0000"_s);
    EXPECT_EQ(remaining(u"F1"_s), u"550.0000"_s);
    EXPECT_EQ(distributed(u"F2"_s), u"200.0000"_s);
    EXPECT_EQ(remaining(u"F2"_s), u"300.0000"_s);

    // Removes only the header, by SQL, so the row is left naming an invoice that is gone.
    db().exec(u"DELETE FROM FEXTNH WHERE ICF = ?"_s, {u"F2"_s});
    rows.edit();
    EXPECT_EQ(rows[u"ICF"_s].asString(), u"F2"_s);
    rows[u"ICF"_s] = u"F1"_s;
    rows.post();
    // The missing old invoice is reported but does not stop the post: the row arrives in F1, which
    // has three rows again.
    EXPECT_EQ(prompt.texts(), QStringList{u"Faktura nenalezena!"_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM FEXTNR WHERE ICF = ?"_s, {u"F1"_s}).toInt(), 3);
}

TEST_P(ExternalInvoiceRulesTest, AnInvoiceGoesWithItsRowsOnlyAfterYes)
{
    setExternal(u"M2"_s, u"300"_s);
    Dataset &headers = diag->nxFEXTNH;
    ASSERT_TRUE(headers.locate(u"ICF"_s, {u"F1"_s}));
    // Cancel counts as a refusal, just like No would: Abort is thrown and no row is touched.
    prompt.queueAnswer(Prompt::Answer::Cancel);
    EXPECT_THROW(headers.remove(), Abort);
    EXPECT_EQ(prompt.lastText(), u"Opravdu chcete smazat vybranou větu souboru  ?"_s);
    EXPECT_EQ(storedRows(), 3);

    // The first answer confirms the deletion. The second is for the question about the costs,
    // since M2's stand at 300.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    headers.remove();
    EXPECT_EQ(storedRows(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM FEXTNH"_s).toInt(), 1);
    EXPECT_EQ(external(u"M1"_s), u"0.0000"_s);
    EXPECT_EQ(external(u"M2"_s), u"0.0000"_s);
}

TEST_P(ExternalInvoiceRulesTest, HeaderAmountsOrdersLockedRecordsAndCodeLists)
{
    Dataset &headers = diag->nxFEXTNH;
    ASSERT_TRUE(headers.locate(u"ICF"_s, {u"F1"_s}));
    headers.edit();
    headers[u"RozCastka"_s].setValue(Money::fromString(u"650"_s));
    headers[u"Castka"_s].setValue(Money::fromString(u"700"_s));
    // Castka less RozCastka, 700 - 650 = 50, worked out as soon as the field is set and before any
    // post.
    EXPECT_EQ(headers[u"ZbyvaRoz"_s].asMoney().toString(), u"50.0000"_s);
    prompt.clear();
    headers[u"MimoUdrzbuKc"_s].setValue(Money::fromString(u"10"_s));
    EXPECT_EQ(prompt.lastText(), u"Spusťte kontrolní přepočet!"_s);
    EXPECT_EQ(headers[u"RozCastka"_s].asMoney(), Money::fromString(u"650"_s))
        << "the distribution waits for the control recalculation";
    EXPECT_EQ(headers[u"ZbyvaRoz"_s].asMoney().toString(), u"50.0000"_s);
    headers[u"CisObj"_s] = 12;
    headers[u"PCisObj"_s] = u"OBJ12"_s;
    headers[u"NaklStred"_s] = u"NS1"_s;
    // An order number of 0 means no order, so the order's text and cost centre are emptied with
    // it.
    headers[u"CisObj"_s] = QVariant(0);
    EXPECT_TRUE(headers[u"PCisObj"_s].isNull());
    EXPECT_TRUE(headers[u"NaklStred"_s].isNull());
    headers.cancel();

    Dataset &rows = diag->nxFEXTNRudr;
    rows.open();
    rows.edit();
    // A value outside the code list is not an exception: the user is told the field, list and
    // value, and the field is left null.
    rows[u"MJ"_s] = u"kus"_s;
    EXPECT_EQ(prompt.lastText(), u"Hodnota není v číselníku. FEXTNRudrMJ (CisMJ):kus"_s);
    EXPECT_TRUE(rows[u"MJ"_s].isNull());
    rows[u"MJ"_s] = u"ks"_s;
    EXPECT_EQ(rows[u"MJ"_s].asString(), u"ks"_s);
    rows.cancel();

    // Locks every record by SQL. The refresh below is needed because the open cursor would not
    // know of the lock.
    db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {true});
    dm->fftUdrzbyAll.refresh();
    for (const bool inserting : {true, false}) {
        prompt.clear();
        EXPECT_THROW(inserting ? rows.append() : rows.edit(), Abort);
        EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Nelze provést!"_s);
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ExternalInvoiceRulesTest);
