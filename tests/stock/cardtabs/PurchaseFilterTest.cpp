/*
 * Checks the purchase filters in both ways they can be evaluated, row by row in memory and as a
 * condition on the dataset, which must list the same materials. It also checks the marking of
 * materials that stand in open enquiries. All tests share the five materials set up by the
 * fixture, each placed so that it tells one rule from another.
 */
#include "../StockDatabase.h"

#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"
#include "stock/cardtabs/PurchaseFilter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::cardtabs::PurchaseFilter;

namespace {

// A below its minimum and asked for nowhere; B below it in an open enquiry;
// C below it in an open order; D below it in an ended enquiry and an ended
// order; E above its minimum, inactive, in an open enquiry.
class PurchaseFilterTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // A skip or fatal failure in the base does not end this function by itself, and without
        // the check the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"PoptH"_s, u"PoptR"_s, u"ObjH"_s, u"ObjR"_s});
        db().exec(u"DELETE FROM MatCis"_s);
        // Code, minimum, quantity and inactive flag. JePoptavka starts as false throughout, so the
        // marking test can count from nothing.
        for (const auto &[code, minimum, quantity, inactive] :
             {std::tuple{u"A"_s, 5.0, 1.0, false}, std::tuple{u"B"_s, 5.0, 1.0, false},
              std::tuple{u"C"_s, 5.0, 1.0, false}, std::tuple{u"D"_s, 5.0, 1.0, false},
              std::tuple{u"E"_s, 1.0, 5.0, true}})
            insertRow(u"MatCis"_s,
                      {{u"KodMat"_s, code},
                       {u"NazevMat"_s, code},
                       {u"MinLimit"_s, minimum},
                       {u"Mnozstvi"_s, quantity},
                       {u"JeNeaktivni"_s, inactive},
                       {u"JePoptavka"_s, false}});
        // Number 1 is open and number 2 ended, for enquiries and orders alike, so the number given
        // to a line below decides whether it counts.
        for (const auto &[number, ended] : {std::pair{1, false}, std::pair{2, true}}) {
            insertRow(u"PoptH"_s, {{u"CisPopt"_s, number}, {u"Partner"_s, 1}, {u"JeKon"_s, ended}});
            insertRow(u"ObjH"_s, {{u"CisObj"_s, number}, {u"Partner"_s, 1}, {u"JeKon"_s, ended}});
        }
        enquiryLine(1, 1, u"b"_s); // codes compare without regard to case
        enquiryLine(1, 2, u"E"_s);
        enquiryLine(2, 1, u"D"_s);
        orderLine(1, 1, u"C"_s);
        orderLine(2, 1, u"D"_s);
    }
    void enquiryLine(int number, int position, const QString &code)
    {
        insertRow(u"PoptR"_s,
                  {{u"CisPopt"_s, number},
                   {u"Por"_s, position},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, 1.0}});
    }
    void orderLine(int number, int position, const QString &code)
    {
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, number},
                   {u"Por"_s, position},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, 1.0}});
    }
};

TEST_P(PurchaseFilterTest, EachFilterListsWhatTheDatabaseAndTheReadRowsAgreeOn)
{
    struct Case
    {
        PurchaseFilter::Kind kind;
        // Codes in the order of the index chosen below, since the lists are compared in sequence.
        QStringList listed;
    };
    // D is listed as unasked because its enquiry and its order have both ended, and for the same
    // reason it is missing from the other two lists. E is listed as enquired although it is
    // inactive and above its minimum: that filter looks at neither.
    const Case cases[] = {
        {PurchaseFilter::Kind::BelowLimitUnasked, {u"A"_s, u"D"_s}},
        {PurchaseFilter::Kind::Enquired, {u"B"_s, u"E"_s}},
        {PurchaseFilter::Kind::Ordered, {u"C"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(PurchaseFilter::caption(c.kind));
        // One filter object serves both passes: it is asked directly about each row first, then
        // shared with the dataset as its condition.
        const auto filter = std::make_shared<PurchaseFilter>(db(), c.kind);
        core::data::TableDataset all(db(), *core::schema::findTable(u"MatCis"_s));
        // Fixes the row order, which the comparison with the expected lists depends on.
        all.setIndexName(u"byKodMat"_s);
        all.open();
        QStringList read;
        // This pass runs without a filter on the dataset, so matches() alone decides what is
        // listed.
        for (all.first(); !all.eof(); all.next())
            if (filter->matches(all))
                read << all[u"KodMat"_s].asString();
        EXPECT_EQ(read, c.listed) << "the rows already read";
        // The condition takes part only from here on, and the second loop starts again at the
        // first row. A material listed in one pass but not the other means that the two forms of
        // the filter have drifted apart.
        all.setRequiredCondition(filter);
        all.setFiltered(true);
        QStringList listed;
        for (all.first(); !all.eof(); all.next())
            listed << all[u"KodMat"_s].asString();
        EXPECT_EQ(listed, c.listed) << "the database's answer";
    }
}

TEST_P(PurchaseFilterTest, MarkingSetsOnlyTheOpenEnquiriesMaterialsOnce)
{
    // The two are B, whose line is written as "b", and E, which is inactive. D stays unmarked
    // because its enquiry has ended.
    EXPECT_EQ(PurchaseFilter::markEnquired(db()), 2);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MatCis WHERE JePoptavka = ?"_s, {true}).toInt(),
              2);
    EXPECT_TRUE(db().scalar(u"SELECT JePoptavka FROM MatCis WHERE KodMat = 'B'"_s).toBool());
    // Rows already marked are not written again, so the count tells changes and not matches.
    EXPECT_EQ(PurchaseFilter::markEnquired(db()), 0) << "a second run writes nothing";
}

VELMARIS_INSTANTIATE_BACKENDS(PurchaseFilterTest);

} // namespace
