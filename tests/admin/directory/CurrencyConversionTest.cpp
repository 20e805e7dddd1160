/*
 * Tests the conversion of all stored money to a new currency, first the arithmetic and the reading
 * of the rate without a database, then whole runs against one. Amounts are whole numbers of
 * ten-thousandths, and rates are whole numbers scaled by rateScale, so nothing passes through
 * floating point in the expected values. The database tests compare a snapshot of the first and
 * last money table, because a run must convert all tables together with the currency in Param or
 * leave all of them alone. Answers to its questions are queued before run is called.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "admin/directory/CurrencyConversion.h"
#include "admin/directory/MoneyTables.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/MoneyError.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

using admin::directory::CurrencyConversion;
using admin::directory::moneyTables;
using Answer = core::Prompt::Answer;

// A rate of 1 equals this scale. Since 30.126 reads as 301260000000, the scale is ten to the tenth
// power and a rate has ten decimals.
constexpr qint64 scale = CurrencyConversion::rateScale;

// The result is units * scale / rate. For example, 3012600 units (301.26) at 30.126 give 100000
// units (10.0000). With rate 2, 1 unit is 0.5 and goes to 0, while 3 units are 1.5 and go to 2. In
// the large case the product of units and scale is 9e27, far beyond 64 bits, though the result
// still fits.
TEST(CurrencyConversionRules, DividesExactlyToTenThousandthsHalfToEven)
{
    const struct
    {
        const char *name;
        QVariant units;
        qint64 rate;
        QVariant expected;
    } cases[] = {
        {"301.26 at 30.126", 3012600LL, 301260000000LL, 100000LL},
        {"rate 1 keeps the value", 123456789LL, scale, 123456789LL},
        {"a half rounds down to even", 1LL, 2 * scale, 0LL},
        {"a half rounds up to even", 3LL, 2 * scale, 2LL},
        {"negative half to even", -3LL, 2 * scale, -2LL},
        {"above a half rounds up", 2LL, 3 * scale, 1LL},
        {"below a half rounds down", 1LL, 3 * scale, 0LL},
        {"large value at a small rate", 900000000000000000LL, scale / 2, 1800000000000000000LL},
        {"empty stays empty", QVariant(), 301260000000LL, QVariant()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant result = CurrencyConversion::divide(c.units, c.rate);
        // Nullness is compared separately because toLongLong() returns 0 for a null value, which
        // would hide the difference between empty and zero.
        EXPECT_EQ(result.isNull(), c.expected.isNull());
        if (!c.expected.isNull()) {
            EXPECT_EQ(result.toLongLong(), c.expected.toLongLong());
        }
    }
    // Dividing by 0.5 doubles the largest 64-bit number, so the result cannot be stored and must
    // raise an error instead of wrapping round.
    EXPECT_THROW(CurrencyConversion::divide(std::numeric_limits<qint64>::max(), scale / 2),
                 core::services::MoneyError);
}

// A comma or a point may separate the decimals, and spaces are ignored, so " 1 000,5 " is 1000.5.
// The smallest rate accepted here is 0.0000000001, which reads as 1. Eleven decimals are refused
// and not rounded, and zero, negative numbers and exponents give no rate.
TEST(CurrencyConversionRules, ReadsTheRateExactly)
{
    const struct
    {
        QString text;
        std::optional<qint64> rate;
    } cases[] = {
        {u"30.126"_s, 301260000000LL},
        {u"30,126"_s, 301260000000LL},
        {u" 1 000,5 "_s, 10005000000000LL},
        {u"0.0000000001"_s, 1LL},
        {u"1"_s, scale},
        {u"0"_s, std::nullopt},
        {u"0,0"_s, std::nullopt},
        {u"-2"_s, std::nullopt},
        {u"abc"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"1.00000000001"_s, std::nullopt},
        {u"1e3"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CurrencyConversion::parseRate(c.text), c.rate);
    }
    EXPECT_EQ(CurrencyConversion::defaultRate(u"Sk"_s), u"30.126"_s);
    // parseRate refuses "0", so this default cannot start a conversion until the user types a
    // rate.
    EXPECT_EQ(CurrencyConversion::defaultRate(u"Kč"_s), u"0"_s);
}

TEST(CurrencyConversionRules, EveryListedFieldIsAMoneyFieldOfTheSchema)
{
    ASSERT_EQ(moneyTables().size(), 33u);
    for (const auto &table : moneyTables()) {
        const core::schema::TableDef *def = core::schema::findTable(table.name);
        // The loop below dereferences def, so a name missing from the schema has to end the test
        // here.
        ASSERT_NE(def, nullptr) << table.name.toStdString();
        for (const QString &field : table.fields) {
            const core::schema::FieldDef *f = def->field(field);
            ASSERT_NE(f, nullptr) << table.name.toStdString() << "." << field.toStdString();
            EXPECT_EQ(f->type, core::schema::FieldType::Currency)
                << table.name.toStdString() << "." << field.toStdString();
        }
    }
}

class CurrencyConversionTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        QStringList names{u"Param"_s};
        // A run goes through the whole list, so all of its tables must exist even though just two
        // of them receive rows here.
        for (const auto &table : moneyTables())
            names << table.name;
        testsupport::makeTables(db(), names);
        db().exec(u"INSERT INTO Param (Currency) VALUES ('Sk')"_s);
        // The first and the last table, one row each with an empty value.
        db().exec(u"INSERT INTO ExUctSkl (CastkaMD, CastkaDAL) VALUES (?, ?)"_s,
                  {3012600LL, QVariant()});
        // At 30.126 the amount 60252 becomes 2000, and 1 becomes 0 because 0.03 rounds down. The
        // empty value must stay empty and not turn into 0.
        db().exec(
            u"INSERT INTO ZakR (CisZak, Por, SumKc, SumKcMat, SumKcKoop) VALUES (1, 1, ?, ?, ?)"_s,
            {60252LL, 1LL, QVariant()});
        db().exec(
            u"INSERT INTO ZakR (CisZak, Por, SumKc, SumKcMat, SumKcKoop) VALUES (1, 2, ?, ?, ?)"_s,
            {-3012600LL, 0LL, 5LL});
    }

    // Non-null values are brought to one integer type, so the lists compare alike whatever type a
    // database driver returns.
    QVariantList values(const QString &sql)
    {
        QSqlQuery query = db().exec(sql);
        QVariantList all;
        while (query.next())
            for (int column = 0; column < query.record().count(); ++column)
                all << (query.value(column).isNull() ? QVariant()
                                                     : QVariant(query.value(column).toLongLong()));
        return all;
    }
    // Sorting by SumKc gives the rows a fixed order. A positive rate keeps that order, so the
    // negative row comes first before and after a conversion.
    QVariantList state()
    {
        return values(u"SELECT CastkaMD, CastkaDAL FROM ExUctSkl"_s)
            + values(u"SELECT SumKc, SumKcMat, SumKcKoop FROM ZakR ORDER BY SumKc"_s);
    }
    QString currency() { return db().scalar(u"SELECT Currency FROM Param"_s).toString(); }
    // A full run asks three questions; fewer answers are queued to stop it earlier.
    void answerYes(int times)
    {
        for (int i = 0; i < times; ++i)
            prompt.queueAnswer(Answer::Yes);
    }

    core::ScriptedPrompt prompt;
};

TEST_P(CurrencyConversionTest, ConvertsEveryTableAndTheCurrencyInOneRun)
{
    CurrencyConversion conversion(db(), prompt);
    QList<int> tablesShown;
    conversion.progress = [&](int table, int tables, int) {
        EXPECT_EQ(tables, 33);
        // Progress may be reported several times for one table, so repeats in a row are dropped
        // and the list counts tables, not calls.
        if (tablesShown.isEmpty() || tablesShown.last() != table)
            tablesShown << table;
    };
    answerYes(3);
    ASSERT_TRUE(conversion.run(u"€"_s, u"30,126"_s));
    EXPECT_EQ(state(),
              (QVariantList{100000LL, QVariant(), -100000LL, 0LL, 0LL, 2000LL, 0LL, QVariant()}));
    EXPECT_EQ(currency(), u"€"_s);
    EXPECT_EQ(tablesShown.size(), 33);
    EXPECT_EQ(prompt.lastText(), u"Převod proběhl OK!\nAktuální měna v Param změněna na: €"_s);
    // The second question repeats the rate as the user typed it, with its comma.
    EXPECT_EQ(prompt.shown().at(1).text,
              u"Stávající měna: Sk\nNová měna: €\nKonverzní kurz: 30,126"_s);
}

TEST_P(CurrencyConversionTest, ConvertsEveryRowOfATableLongerThanOneWrittenBatch)
{
    // Rows are written in batches; every row must get its own value whatever
    // batch it falls in, and an empty row stays as it is.
    constexpr int rows = 1203;
    {
        // Committed before the conversion starts, since run refuses to work while a transaction is
        // open. One transaction also spares a commit for each of the 1203 rows.
        core::db::Transaction transaction(db());
        for (int i = 0; i < rows; ++i)
            db().exec(u"INSERT INTO UdrzbyMatA (IDstroje, IDprof, ProfPC, KodMat, CenaMJ) VALUES "
                      u"('S', 'P', ?, 'M', ?)"_s,
                      {i, i == 700 ? QVariant() : QVariant(qlonglong(i) * 20)});
        transaction.commit();
    }
    answerYes(3);
    ASSERT_TRUE(CurrencyConversion(db(), prompt).run(u"€"_s, u"2"_s));
    QSqlQuery converted = db().exec(u"SELECT ProfPC, CenaMJ FROM UdrzbyMatA ORDER BY ProfPC"_s);
    int seen = 0;
    while (converted.next()) {
        const int i = converted.value(0).toInt();
        SCOPED_TRACE(i);
        if (i == 700)
            EXPECT_TRUE(converted.value(1).isNull());
        else
            EXPECT_EQ(converted.value(1).toLongLong(), qlonglong(i) * 10);
        ++seen;
    }
    // Without this count the loop would also pass on a table that returned no rows.
    EXPECT_EQ(seen, rows);
}

TEST_P(CurrencyConversionTest, RefusesWithoutChangingAnything)
{
    const QVariantList before = state();
    const struct
    {
        const char *name;
        QString currency;
        QString rate;
        int yes;
        QString message;
    } cases[] = {
        {"rate 0", u"€"_s, u"0"_s, 3, u"Neplatný kurz!!!"_s},
        {"rate as text", u"€"_s, u"kurz"_s, 3, u"Neplatný kurz!!!"_s},
        {"the currency in force", u"Sk"_s, u"1"_s, 0, u"Převod do platné měny nelze provést!"_s},
        {"no to the last question", u"€"_s, u"2"_s, 2, u"Opravdu spustit?"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        answerYes(c.yes);
        // Only the case with two Yes answers gets a No, for the third question. The case with none
        // must be refused without needing an answer.
        if (c.yes < 3 && c.yes > 0)
            prompt.queueAnswer(Answer::No);
        CurrencyConversion conversion(db(), prompt);
        EXPECT_FALSE(conversion.run(c.currency, c.rate));
        EXPECT_FALSE(conversion.started());
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(currency(), u"Sk"_s);
    }
}

// ZakR is the last table, so the others have been converted by the time its row fails. Their old
// values can come back only through the rollback.
TEST_P(CurrencyConversionTest, AFailureOnTheLastTableLeavesEveryTableAsItWas)
{
    // Halving the rate doubles the values: this one leaves the money range.
    db().exec(u"INSERT INTO ZakR (CisZak, Por, SumKc) VALUES (1, 3, ?)"_s,
              {std::numeric_limits<qint64>::max() - 1});
    // Taken after the extra row is inserted, so that the row belongs to the state the rollback
    // must restore.
    const QVariantList before = state();
    CurrencyConversion conversion(db(), prompt);
    answerYes(3);
    EXPECT_THROW(conversion.run(u"€"_s, u"0,5"_s), core::services::MoneyError);
    // Sets a failed run apart from a refused one, where started() stays false.
    EXPECT_TRUE(conversion.started());
    EXPECT_EQ(prompt.lastText(), u"ERROR!!! Transaction Rollback."_s);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(state(), before);
    EXPECT_EQ(currency(), u"Sk"_s);
}

TEST_P(CurrencyConversionTest, ARunningTransactionIsNotJoined)
{
    // This transaction belongs to the test. The conversion must refuse without an exception and
    // leave it open for the rollback below; the rows of SetUp were stored earlier and survive it.
    db().beginTransaction();
    CurrencyConversion conversion(db(), prompt);
    answerYes(3);
    EXPECT_FALSE(conversion.run(u"€"_s, u"2"_s));
    EXPECT_EQ(prompt.lastText(), u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    db().rollback();
    EXPECT_EQ(currency(), u"Sk"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(CurrencyConversionTest);

} // namespace
