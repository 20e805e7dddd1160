/*
 * Runs the inactive check, the name cleaning and the first receipt date against a test database
 * and reads the tables back with plain SQL. Each procedure takes a progress callback: returning
 * false from it stops the run, and the tests compare the rows before and after to show that
 * nothing written so far stays. The cleaning rule itself is tested apart, as a pure function
 * without a database.
 */
#include "../StockDatabase.h"

#include "stock/cardtabs/FirstReceipt.h"
#include "stock/cardtabs/InactiveCascade.h"
#include "stock/cardtabs/NameCleaning.h"

#include <QDateTime>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::cardtabs::FirstReceipt;
using stock::cardtabs::InactiveCascade;
using stock::cardtabs::NameCleaning;

namespace {

using MaterialProceduresTest = stocktest::StockDatabaseTest;

TEST(NameCleaningRule, OuterBlanksAndLineBreaksGoInnerBlanksStay)
{
    // In the first case the line break inside the name goes without a blank in its place, so the
    // two parts join to "Ložisko6204". A name of blanks alone becomes empty.
    const struct
    {
        QString name, cleaned;
    } cases[] = {
        {u"  Ložisko\r\n6204 "_s, u"Ložisko6204"_s},
        {u"Šroub M8"_s, u"Šroub M8"_s},
        {u"\tKlín\u0001"_s, u"Klín"_s},
        {u"   "_s, u""_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NameCleaning::cleaned(c.name), c.cleaned) << c.name.toStdString();
}

TEST_P(MaterialProceduresTest, TheInactiveCheckTellsItsProgressAndAStopLeavesEveryRow)
{
    createTables({u"Soucasti"_s});
    db().exec(u"UPDATE MatCis SET JeNeaktivni = ?"_s, {true});
    // Counts a NULL flag as active too: in SQL a comparison with NULL is not true, so the equality
    // alone would miss those rows.
    const auto activeStores = [this] {
        return value(
                   u"SELECT COUNT(*) FROM SkladStav WHERE JeNeaktivni IS NULL OR JeNeaktivni = ?"_s,
                   {false})
            .toInt();
    };
    const int active = activeStores();
    // With no active row at the start, the later comparisons would hold even if the check did
    // nothing.
    ASSERT_GT(active, 0);
    QList<int> told;
    EXPECT_TRUE(InactiveCascade(db())
                    .checkAll([&told](int percent) {
                        // The first call returns true (1 < 2), the second false. The stop thus
                        // comes at 100 percent, and even then the whole run must be undone.
                        told << percent;
                        return told.size() < 2;
                    })
                    .isEmpty());
    EXPECT_EQ(told, (QList<int>{50, 100})) << "one step per inactive material";
    EXPECT_EQ(activeStores(), active) << "the stopped run rolled back";
    EXPECT_FALSE(InactiveCascade(db()).checkAll([](int) { return true; }).isEmpty());
    EXPECT_EQ(activeStores(), 0);
}

TEST_P(MaterialProceduresTest, TheNameCleaningWritesOnlyTheNamesThatChange)
{
    db().exec(u"UPDATE MatCis SET NazevMat = ? WHERE KodMat = 'LOZ'"_s, {u" Ložisko\r\n"_s});
    // The count comes as an optional that is empty after a stop, so comparing it with a number
    // also proves that the run finished.
    EXPECT_EQ(NameCleaning(db()).run(), 1);
    EXPECT_EQ(value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'LOZ'"_s).toString(),
              u"Ložisko"_s);
    EXPECT_EQ(NameCleaning(db()).run(), 0);
}

TEST_P(MaterialProceduresTest, TheFirstReceiptIsTheLowestDocumentsOrNone)
{
    // Every material starts with a date, so both an overwritten and a cleared one can be told from
    // an untouched one.
    const QDateTime old(QDate(2020, 1, 1), QTime(8, 0));
    db().exec(u"UPDATE MatCis SET DatPocPrij = ?"_s, {old});
    // Document 7 decides with 9 February: it is the lowest "P" number, although 12 has the earlier
    // date. Document 3 is lower still but is a "V" line.
    for (const auto &[document, zn, day] :
         {std::tuple{12, u"P"_s, 5}, std::tuple{7, u"P"_s, 9}, std::tuple{3, u"V"_s, 1}})
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, zn},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, u"LOZ"_s},
                   {u"DatumPoh"_s, QDateTime(QDate(2024, 2, day), QTime(10, 0))}});
    FirstReceipt(db()).run();
    EXPECT_EQ(value(u"SELECT DatPocPrij FROM MatCis WHERE KodMat = 'LOZ'"_s).toDateTime().date(),
              QDate(2024, 2, 9));
    EXPECT_TRUE(value(u"SELECT DatPocPrij FROM MatCis WHERE KodMat = 'SRB'"_s).isNull())
        << "no receipt clears the date";
}

// Esc stops either run between two steps: what it wrote is rolled back whole.
TEST_P(MaterialProceduresTest, AStoppedNameCleaningOrFirstReceiptChangesNothing)
{
    db().exec(u"UPDATE MatCis SET NazevMat = ? WHERE KodMat = 'LOZ'"_s, {u" Ložisko\r\n"_s});
    db().exec(u"UPDATE MatCis SET DatPocPrij = ?"_s, {QDateTime(QDate(2020, 1, 1), QTime(8, 0))});
    insertRow(u"SklDokR"_s,
              {{u"CDokl"_s, 1},
               {u"Zn"_s, u"P"_s},
               {u"Sklad"_s, u"01"_s},
               {u"KodPol"_s, u"LOZ"_s},
               {u"DatumPoh"_s, QDateTime(QDate(2024, 2, 9), QTime(10, 0))}});
    // Reads both columns, so a run that changed the other procedure's column would show as well.
    const auto state = [this] {
        return std::pair{
            value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'LOZ'"_s).toString(),
            value(u"SELECT DatPocPrij FROM MatCis WHERE KodMat = 'LOZ'"_s).toDateTime()};
    };
    using Progress = std::function<bool(int)>;
    // The two procedures report a stop differently, one by an empty optional and one by false; the
    // lambdas bring both to one bool.
    const struct
    {
        const char *run;
        std::function<bool(const Progress &)> done;
    } cases[] = {
        {"name cleaning",
         [this](const Progress &p) { return NameCleaning(db()).run(p).has_value(); }},
        {"first receipt", [this](const Progress &p) { return FirstReceipt(db()).run(p); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.run);
        // Taken anew for each case, because the first case ends with a completed run that leaves
        // the name cleaned.
        const auto before = state();
        int told = 0;
        // Returns false on the first call; a count of 1 afterwards shows that the callback is not
        // asked again.
        EXPECT_FALSE(c.done([&told](int) { return ++told > 1; }));
        EXPECT_EQ(told, 1);
        EXPECT_EQ(state(), before) << "the stopped run rolled back";
        // The same run carried to its end must change the state, which proves that there was
        // something to roll back.
        EXPECT_TRUE(c.done([](int) { return true; }));
        EXPECT_NE(state(), before);
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(MaterialProceduresTest);
