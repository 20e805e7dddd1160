/*
 * Checks in a database how a requisition's quantities are confirmed, written to the maintenance
 * record when it is fixed and taken off it when it is unfixed. The fixture seeds one record and
 * two requisitions that both ask LOZ, so the cases can watch them share one material row.
 * Questions are answered by a scripted prompt, so each answer has to be queued before the call
 * that asks for it. Results are read back from the tables with SQL.
 */
#include "StockDatabase.h"
#include "StockRows.h"

#include "stock/RequisitionConfirmation.h"
#include "DefaultLocale.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using stock::RequisitionConfirmation;

namespace {

// Requisitions 1 and 2 of the record (M1, K3, 7), which has LOZ 1 at 12 on
// it already: 1 asks LOZ 3 at 12 and SRB 5 at 2, 2 asks LOZ 2.
class RequisitionConfirmationTest : public stocktest::StockDatabaseTest
{
protected:
    // As a member it is set before SetUp() runs and lasts for the whole test. The dates are typed
    // the Czech way, day first: 5.3.2024 is 5 March.
    const testsupport::DefaultLocale czech{QLocale(QLocale::Czech, QLocale::Czechia)};
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp(), so it has to
        // be asked here before any table is created.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"Udrzby"_s, u"UdrzbyMat"_s, u"ZadankyH"_s, u"ZadankyR"_s});
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"DruhUdrzby"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"NazevStroje"_s, u"Lis"_s}});
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"Mnozstvi"_s, 1.0},
                   {u"CenaMJ"_s, Money::fromWhole(12).toSqlValue()}});
        for (const int number : {1, 2})
            insertRow(u"ZadankyH"_s, stocktest::requisitionHead(number));
        line(1, u"LOZ"_s, 3, 12);
        line(1, u"SRB"_s, 5, 2);
        line(2, u"LOZ"_s, 2, 12);
    }

    void line(int requisition, const QString &code, double quantity, qint64 price)
    {
        insertRow(u"ZadankyR"_s, stocktest::requisitionLine(requisition, code, quantity, price));
    }
    bool fix(int requisition, const QString &date = u"5.3.2024"_s)
    {
        // The prompt has to hold the Yes and the date before fix() runs, because it asks for them
        // during the call.
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueInput(date);
        return RequisitionConfirmation(db(), clock).fix(requisition, 5, prompt);
    }
    double quantity(const QString &code)
    {
        // SUM without a matching row is NULL and reads as 0, so a 0 from here does not tell an
        // emptied row from a missing one. Where that matters the cases count the rows too.
        return value(u"SELECT SUM(Mnozstvi) FROM UdrzbyMat WHERE KodMat = ?"_s, {code}).toDouble();
    }
    Money cost() { return money(u"SELECT MatNaklady FROM Udrzby"_s); }
};

TEST_P(RequisitionConfirmationTest, FixWritesTheConfirmedQuantitiesAndUnfixTakesThemBack)
{
    RequisitionConfirmation confirmation(db(), clock);
    EXPECT_TRUE(confirmation.fillFromRequests(1, prompt));
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    ASSERT_TRUE(fix(1)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(prompt.lastText(), u"Zafixováno."_s);
    // The confirmed 3 replaces the 1 seeded on the record; adding to it would give 4.
    EXPECT_DOUBLE_EQ(quantity(u"LOZ"_s), 3); // the row on the record, not a second one
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyMat WHERE KodMat = 'LOZ'"_s).toInt(), 1);
    QSqlQuery added = db().exec(u"SELECT Mnozstvi, PozadMnozstvi, CenaMJ, CisZadanky, Datum "
                                "FROM UdrzbyMat WHERE KodMat = 'SRB'"_s);
    ASSERT_TRUE(added.next());
    EXPECT_DOUBLE_EQ(added.value(0).toDouble(), 5);
    EXPECT_DOUBLE_EQ(added.value(1).toDouble(), 5);
    EXPECT_EQ(Money::fromSqlValue(added.value(2)), Money::fromWhole(2));
    EXPECT_EQ(added.value(3).toInt(), 1);
    EXPECT_EQ(added.value(4).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(cost(), Money::fromWhole(3 * 12 + 5 * 2));
    EXPECT_EQ(confirmation.stateOf(1), RequisitionConfirmation::State::Fixed);
    EXPECT_FALSE(confirmation.fillFromRequests(1, prompt));
    EXPECT_EQ(prompt.lastText(), u"Žádanka je fixovaná. Nelze!"_s);
    // Taken before the first unfix, as the rounds below compare the kept time of the original fix
    // with it.
    const QVariant firstFix = value(u"SELECT KdyFixPotvrVyd FROM ZadankyH WHERE CisZadanky = 1"_s);

    // Each round ends fixed again, so the second has something to unfix. The count of unfixings
    // grows with the rounds, while the original time stays that of the first fix.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        prompt.queueAnswer(Prompt::Answer::Yes);
        ASSERT_TRUE(confirmation.unfix(1, prompt));
        EXPECT_EQ(prompt.lastText(), u"Odfixováno."_s);
        // LOZ goes to 0 and not back to the 1 it had before the first fix.
        EXPECT_DOUBLE_EQ(quantity(u"LOZ"_s), 0);
        EXPECT_DOUBLE_EQ(quantity(u"SRB"_s), 0); // the added row stays at 0
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyMat"_s).toInt(), 2);
        EXPECT_EQ(cost(), Money());
        EXPECT_EQ(value(u"SELECT PocOdfixPotvrVyd FROM ZadankyH WHERE CisZadanky = 1"_s).toInt(),
                  round);
        EXPECT_EQ(value(u"SELECT KdyPuvFixPotvrVyd FROM ZadankyH WHERE CisZadanky = 1"_s),
                  firstFix);
        ASSERT_TRUE(fix(1));
    }
}

// Two requisitions of the record asking the same material: their confirmed
// quantities add up on the record's one row.
TEST_P(RequisitionConfirmationTest, AMaterialRequestedTwiceSums)
{
    RequisitionConfirmation confirmation(db(), clock);
    confirmation.fillFromRequests(1, prompt);
    confirmation.fillFromRequests(2, prompt);
    ASSERT_TRUE(fix(1));
    ASSERT_TRUE(fix(2));
    // 3 from requisition 1 and 2 from requisition 2; the seeded 1 is not counted in. The cost is 5
    // * 12 + 5 * 2 = 70, and unfixing requisition 1 takes only its own 3 off again.
    EXPECT_DOUBLE_EQ(quantity(u"LOZ"_s), 5);
    EXPECT_EQ(cost(), Money::fromWhole(5 * 12 + 5 * 2));
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(confirmation.unfix(1, prompt));
    EXPECT_DOUBLE_EQ(quantity(u"LOZ"_s), 2);
}

TEST_P(RequisitionConfirmationTest, TheDateIsRequiredAndMustBeADate)
{
    prompt.queueAnswer(Prompt::Answer::Yes);
    // No input at all and a text that is no date are refused with different messages, and both
    // leave the record's seeded LOZ at 1.
    prompt.queueInput(std::nullopt);
    EXPECT_FALSE(RequisitionConfirmation(db(), clock).fix(1, 5, prompt));
    EXPECT_EQ(prompt.lastText(), u"Datum musí být zadán!"_s);
    EXPECT_FALSE(fix(1, u"zítra"_s));
    EXPECT_EQ(prompt.lastText(), u"Neplatný formát datumu!"_s);
    EXPECT_FALSE(value(u"SELECT JeFixPotvrVyd FROM ZadankyH WHERE CisZadanky = 1"_s).toBool());
    EXPECT_DOUBLE_EQ(quantity(u"LOZ"_s), 1);
}

TEST_P(RequisitionConfirmationTest, AddedMaterialsComeOnceAtTheCataloguePrice)
{
    RequisitionConfirmation confirmation(db(), clock);
    // The answer counts the lines added, not the codes asked: LOZ is on requisition 2 already and
    // NIC adds nothing, which leaves SRB.
    EXPECT_EQ(confirmation.addMaterials(2, {u"LOZ"_s, u"SRB"_s, u"NIC"_s}, prompt), 1);
    EXPECT_EQ(money(u"SELECT CenaZadMJ FROM ZadankyR WHERE CisZadanky = 2 AND KodMat = 'SRB'"_s),
              Money::fromWhole(2));
    // A cancelled requisition takes no more materials, and its state offers none of the four
    // buttons.
    db().exec(u"UPDATE ZadankyH SET JeStorno = ? WHERE CisZadanky = 2"_s, {true});
    EXPECT_EQ(confirmation.addMaterials(2, {u"KLN"_s}, prompt), 0);
    EXPECT_EQ(prompt.lastText(), u"Nelze!"_s);
    const auto buttons = RequisitionConfirmation::buttonsFor(confirmation.stateOf(2));
    EXPECT_FALSE(buttons.fill || buttons.fix || buttons.unfix || buttons.add);
}

// TEST_P cases run only for the parameters an instantiation gives them, so the fixture needs this
// line for its cases to run at all.
VELMARIS_INSTANTIATE_BACKENDS(RequisitionConfirmationTest);

} // namespace
