#include "../StockDatabase.h"
#include "../StockRows.h"

#include "core/services/Money.h"
#include "stock/cardtabs/UsageCategories.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::cardtabs::UsageCategories;

namespace {

// Materials issued twice on one day ("DEN"), 400 days apart ("ROK"), once
// ("JEDEN") and never ("SRB", "LOZ" has no issue either).
class UsageCategoriesTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"KatVyuzSklad"_s});
        makeModules();
        const QDateTime day(QDate(2024, 3, 1), QTime(9, 0));
        int document = 1;
        for (const auto &[code, dates] :
             {std::pair{u"DEN"_s, QList<QDateTime>{day, day.addSecs(3600)}},
              std::pair{u"ROK"_s, QList<QDateTime>{day.addDays(-400), day}},
              std::pair{u"JEDEN"_s, QList<QDateTime>{day}}}) {
            insertRow(u"MatCis"_s, stocktest::materialRow(code, code, 2, 10));
            for (const QDateTime &date : dates)
                insertRow(u"SklDokR"_s,
                          {{u"CDokl"_s, document++},
                           {u"Zn"_s, u"V"_s},
                           {u"Sklad"_s, u"01"_s},
                           {u"KodPol"_s, code},
                           {u"Vydej"_s, 1.0},
                           {u"DatumPoh"_s, date}});
        }
        usage = std::make_unique<UsageCategories>(*modules);
        usage->addDefaults();
    }
    void TearDown() override
    {
        usage.reset();
        StockDatabaseTest::TearDown();
    }

    // Name -> count after a recomputation, in ID order.
    QList<std::pair<QString, int>> results()
    {
        QList<std::pair<QString, int>> rows;
        QSqlQuery q = db().exec(u"SELECT Nazev, Pocet FROM KatVyuzSklad ORDER BY ID"_s);
        while (q.next())
            rows.append({q.value(0).toString(), q.value(1).toInt()});
        return rows;
    }

    std::unique_ptr<UsageCategories> usage;
};

TEST(UsagePeriodLabel, NamesTheRangeAsTyped)
{
    const struct
    {
        const char *from, *to, *label;
    } cases[] = {{"1.3.2024", "31.3.2024", "1.3.2024 - 31.3.2024"},
                 {"", "31.3.2024", "-> 31.3.2024"},
                 {"1.3.2024", "", "1.3.2024 ->"},
                 {"", "", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(
            UsageCategories::periodLabel(QString::fromLatin1(c.from), QString::fromLatin1(c.to)),
            QString::fromLatin1(c.label))
            << c.from << "|" << c.to;
}

TEST(UsageInterval, DaysBetweenTheLastTwoIssues)
{
    const QDateTime day(QDate(2024, 3, 1), QTime(9, 0));
    EXPECT_EQ(UsageCategories::interval({}, {}), std::nullopt);
    EXPECT_EQ(UsageCategories::interval(day, {}), 0);
    EXPECT_EQ(UsageCategories::interval(day, day.addSecs(-3600)), 0);
    EXPECT_EQ(UsageCategories::interval(day, day.addDays(-400)), 400);
    EXPECT_EQ(UsageCategories::interval(day, day.addSecs(-36 * 3600)), 2) << "rounded";
}

TEST_P(UsageCategoriesTest, MaterialsFallIntoTheirCategoriesAndARecountDuplicatesNothing)
{
    insertRow(u"KatVyuzSklad"_s, {{u"Nazev"_s, u"bez rozsahu"_s}});
    usage->load(std::nullopt, std::nullopt);
    const QDateTime now(QDate(2024, 3, 26), QTime(9, 0));
    usage->recompute(now);
    usage->recompute(now);
    const QList<std::pair<QString, int>> expected = {{u"Týden"_s, 1},
                                                     {u"Měsíc"_s, 0},
                                                     {u"Kvartál"_s, 0},
                                                     {u"Rok"_s, 0},
                                                     {u">Rok"_s, 1},
                                                     {u" "_s, 0},
                                                     {u"Položky bez výdeje"_s, 2},
                                                     {u"Položky s jedním výdejem"_s, 1}};
    EXPECT_EQ(results(), expected);
    // 50 pieces of "LOZ" at 12 and none of "SRB" lie unissued.
    EXPECT_EQ(Money::fromSqlValue(
                  value(u"SELECT Cena FROM KatVyuzSklad WHERE Nazev = 'Položky bez výdeje'"_s)),
              Money::fromWhole(600));
    EXPECT_EQ(usage->materialsOf(u"Týden"_s, 0, 7), QStringList{u"DEN"_s});
    EXPECT_EQ(usage->materialsOf(u"Položky s jedním výdejem"_s, {}, {}), QStringList{u"JEDEN"_s});
}

TEST_P(UsageCategoriesTest, AnEndBeforeTheStartFindsNoIssue)
{
    usage->load(QDate(2024, 3, 10), QDate(2024, 3, 1));
    usage->recompute(QDateTime(QDate(2024, 3, 26), QTime(9, 0)));
    EXPECT_EQ(results().last(1).first().second, 0);
    EXPECT_EQ(value(u"SELECT Pocet FROM KatVyuzSklad WHERE Nazev = 'Položky bez výdeje'"_s).toInt(),
              5);
}

TEST_P(UsageCategoriesTest, TheEndDayCountsWhole)
{
    usage->load(QDate(2024, 3, 1), QDate(2024, 3, 1));
    usage->recompute(QDateTime(QDate(2024, 3, 26), QTime(9, 0)));
    // "ROK" keeps one issue in the day, "DEN" both.
    EXPECT_EQ(usage->materialsOf(u"Týden"_s, 0, 7), QStringList{u"DEN"_s});
    EXPECT_EQ(usage->materialsOf(u"Položky s jedním výdejem"_s, {}, {}),
              (QStringList{u"JEDEN"_s, u"ROK"_s}));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(UsageCategoriesTest);
