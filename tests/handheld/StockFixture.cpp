/*
 * Puts the stock tables on the served database before each test and gives the tests short ways to
 * write and read them. The helpers go through db() directly, so data is prepared and checked
 * without passing through the windows.
 */
#include "StockFixture.h"

#include "StockSeed.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace handheldtest {

void StockFixture::SetUp()
{
    HandheldServiceFixture::SetUp();
    // A skip or fatal failure ends only the base's own function, so it is asked for here; seeding
    // would otherwise go on without a usable database.
    if (IsSkipped() || HasFatalFailure())
        return;
    seedStockDatabase(db());
}

handheld::shell::HandheldUser StockFixture::novak() const
{
    handheld::shell::HandheldUser user;
    user.loginName = u"Novak"_s;
    user.kodUis = 1;
    user.typUis = 2;
    user.smtpMail = u"udrzba@example.com"_s;
    return user;
}

void StockFixture::setStock(const QString &kodMat, const QString &sklad, double mnozstvi, Money cena)
{
    // Received at that price, so the average price stays the same.
    const Money value = Money::product(mnozstvi, cena);
    db().exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi, Cena, Prijem, PrijemKc) "
              "VALUES (?, ?, ?, ?, ?, ?)"_s,
              {kodMat, sklad, mnozstvi, cena.toSqlValue(), mnozstvi, value.toSqlValue()});
    // 5 pieces at 4 give a PrijemKc of 20, and 20 / 5 is the price 4 again.
    db().exec(u"UPDATE MatCis SET Mnozstvi = Mnozstvi + ?, Prijem = ?, PrijemKc = ?, Cena = ? "
              "WHERE KodMat = ?"_s,
              {mnozstvi, mnozstvi, value.toSqlValue(), cena.toSqlValue(), kodMat});
}

void StockFixture::setParam(const QString &field, const QVariant &value)
{
    // A column name cannot be bound as a parameter, so it goes into the text and only the value is
    // bound.
    db().exec(u"UPDATE Param SET %1 = ?"_s.arg(field), {value});
}

QVariant StockFixture::value(const QString &sql, const QVariantList &values)
{
    return db().scalar(sql, values);
}

double StockFixture::stockOf(const QString &kodMat, const QString &sklad)
{
    return value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = ? AND CisSklad = ?"_s, {kodMat, sklad})
        .toDouble();
}

int StockFixture::count(const QString &table)
{
    return value(u"SELECT COUNT(*) FROM %1"_s.arg(table)).toInt();
}

} // namespace handheldtest
