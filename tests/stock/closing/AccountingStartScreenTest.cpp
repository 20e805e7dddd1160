#include "ScreenFixture.h"

#include "admin/users/forms/TfrmParam.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "core/services/Money.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

class AccountingStartScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"INSERT INTO Param (Nazev) VALUES ('Závod')"_s);
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"LOZ"_s},
                   {u"NazevMat"_s, u"Ložisko"_s},
                   {u"SklUcet"_s, u"112"_s},
                   {u"Cena"_s, Money::fromWhole(12).toSqlValue()}});
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"SRB"_s},
                   {u"NazevMat"_s, u"Šroub"_s},
                   {u"Cena"_s, Money::fromWhole(2).toSqlValue()}});
        stock(u"LOZ"_s, u"01"_s, 30, 10, 12);
        stock(u"LOZ"_s, u"03"_s, 20, 0, 11);
        stock(u"SRB"_s, u"01"_s, 5, 5, 2);
        // Not in the catalogue.
        stock(u"XYZ"_s, u"01"_s, 4, 1, 3);
    }

    void stock(const QString &material, const QString &store, double in, double out, int price)
    {
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, material},
                   {u"CisSklad"_s, store},
                   {u"Prijem"_s, in},
                   {u"Vydej"_s, out},
                   {u"Mnozstvi"_s, in - out},
                   {u"Cena"_s, Money::fromWhole(price).toSqlValue()}});
    }

    // "Start" of the system parameters' stock page, answered Yes.
    void start()
    {
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        openFromMenu(u"Parametry2"_s, [&](QWidget &modal) {
            auto &screen = dynamic_cast<admin::users::TfrmParam &>(modal);
            ASSERT_TRUE(screen.startButton()->isEnabled());
            screen.startButton()->click();
            screen.reject();
        });
    }

    QVariant monthly(const QString &period, const QString &material, const QString &field)
    {
        return db().scalar(u"SELECT %1 FROM SkladSmStavUco WHERE UcO = ? AND KodMat = ?"_s.arg(
                               db().dialect().identifier(field)),
                           {period, material});
    }
};

TEST_P(AccountingStartScreenTest, StartTurnsTheStockIntoTheClosedDecemberAndOpensJanuary)
{
    start();
    EXPECT_EQ(db().scalar(u"SELECT AktUcoSkl FROM Param"_s).toString(), u"202501"_s);
    EXPECT_EQ(db().scalar(u"SELECT MinUcoSkl FROM Param"_s).toString(), u"202412"_s);
    EXPECT_TRUE(db().scalar(u"SELECT JeUcoSkl FROM Param"_s).toBool());
    EXPECT_TRUE(prompt.texts().contains(u"OK"_s)) << prompt.texts().join(u" / "_s).toStdString();

    // One monthly row of both stores, at the catalogue price.
    EXPECT_DOUBLE_EQ(monthly(u"202412"_s, u"LOZ"_s, u"Prijem"_s).toDouble(), 50);
    EXPECT_DOUBLE_EQ(monthly(u"202412"_s, u"LOZ"_s, u"Vydej"_s).toDouble(), 10);
    EXPECT_EQ(Money::fromSqlValue(monthly(u"202412"_s, u"LOZ"_s, u"PrijemKc"_s)),
              Money::fromWhole(600));
    EXPECT_EQ(Money::fromSqlValue(monthly(u"202412"_s, u"XYZ"_s, u"PrijemKc"_s)), Money());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SkladStavUco WHERE UcO = '202412'"_s).toInt(), 4);
    // January opens with December's closing state; what is used up opens nothing.
    EXPECT_DOUBLE_EQ(monthly(u"202501"_s, u"LOZ"_s, u"PocStav"_s).toDouble(), 40);
    EXPECT_EQ(Money::fromSqlValue(monthly(u"202501"_s, u"LOZ"_s, u"PocStavKc"_s)),
              Money::fromWhole(480));
    EXPECT_EQ(monthly(u"202501"_s, u"LOZ"_s, u"SklUcet"_s).toString(), u"112"_s);
    EXPECT_DOUBLE_EQ(monthly(u"202501"_s, u"XYZ"_s, u"PocStav"_s).toDouble(), 3);
    EXPECT_TRUE(monthly(u"202501"_s, u"SRB"_s, u"PocStav"_s).isNull());
    // The header sums the store states at their own prices: 240 + 220 + 9.
    EXPECT_EQ(Money::fromSqlValue(
                  db().scalar(u"SELECT KonStavKc FROM SkladStavUcoH WHERE UcO = '202412'"_s)),
              Money::fromWhole(469));
    EXPECT_EQ(db().scalar(u"SELECT KdoObrUZ FROM SkladStavUcoH WHERE UcO = '202412'"_s).toInt(), 1);
}

TEST_P(AccountingStartScreenTest, AFailedStartLeavesNoRowAndSaysWhy)
{
    // The closing headers' table is gone: the start fails half-way.
    db().exec(u"DROP TABLE SkladStavUcoH"_s);
    start();
    EXPECT_FALSE(prompt.texts().contains(u"OK"_s));
    EXPECT_TRUE(prompt.texts().contains(u"Chyba uzávěrky!"_s));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SkladSmStavUco"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SkladStavUco"_s).toInt(), 0);
    EXPECT_FALSE(db().scalar(u"SELECT JeUcoSkl FROM Param"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT AktUcoSkl FROM Param"_s).toString().isEmpty());
}

VELMARIS_INSTANTIATE_BACKENDS(AccountingStartScreenTest);

} // namespace
