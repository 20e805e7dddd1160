#include "StockDatabase.h"

#include "stock/catalogue/MoveProposal.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::catalogue::MoveProposal;

namespace {

class MoveProposalTest : public stocktest::StockDatabaseTest
{
protected:
    void store(const QString &code, bool watched)
    {
        db().exec(u"INSERT INTO CisSklad (Cislo, Nazev, JeHlidaniMinim) VALUES (?, ?, ?)"_s,
                  {code, QString(u"Sklad "_s + code), watched});
    }
    void level(const QString &material, const QString &store, double quantity,
               const QVariant &minimum)
    {
        db().exec(u"DELETE FROM SkladStav WHERE KodMat = ? AND CisSklad = ?"_s, {material, store});
        db().exec(
            u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi, MinLimit) VALUES (?, ?, ?, ?)"_s,
            {material, store, quantity, minimum});
    }
};

TEST_P(MoveProposalTest, AGiverIsListedOnlyWhenItsSurplusAloneCoversTheShortage)
{
    db().exec(u"UPDATE CisSklad SET JeHlidaniMinim = ?"_s, {true});
    store(u"04"_s, true);
    store(u"05"_s, false);
    store(u"06"_s, true);
    // "01" is 5 short of bearings; "03" has exactly 5 over, "04" 4.999 over,
    // "05" plenty but does not watch, "06" 5 over an empty minimum.
    level(u"LOZ"_s, u"01"_s, 5, 10.0);
    level(u"LOZ"_s, u"03"_s, 8, 3.0);
    level(u"LOZ"_s, u"04"_s, 7.999, 3.0);
    level(u"LOZ"_s, u"05"_s, 100, 1.0);
    level(u"LOZ"_s, u"06"_s, 5, QVariant());
    // A row without a minimum is never short; "05" does not watch its own.
    level(u"SRB"_s, u"03"_s, 0, QVariant());
    level(u"SRB"_s, u"05"_s, 0, 10.0);
    level(u"SRB"_s, u"01"_s, 50, 1.0);

    const std::vector<MoveProposal::Row> rows = MoveProposal::read(db());
    QStringList pairs;
    for (const MoveProposal::Row &row : rows)
        pairs.append(row.store1 + u" "_s + row.material + u" <- "_s + row.store2);
    EXPECT_EQ(pairs, (QStringList{u"01 LOZ <- 03"_s, u"01 LOZ <- 06"_s}));
    ASSERT_FALSE(rows.empty());
    EXPECT_DOUBLE_EQ(rows.front().shortage, 5);
    EXPECT_DOUBLE_EQ(rows.front().surplus, 5);
    EXPECT_EQ(rows.front().name2, u"Dílna"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(MoveProposalTest);

} // namespace
