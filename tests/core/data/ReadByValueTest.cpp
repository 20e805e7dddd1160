#include "DatabaseTest.h"
#include "FixtureTables.h"

#include "core/app/Clock.h"
#include "core/data/AllOfFilter.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Transaction.h"

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

// A cursor filtered by values of a field with an index (Nazev, byNazev)
// reads them value by value; the rows and their order must be those of the
// same condition read at once. Machines K0000..K0999 under a few names that
// differ only in case or not at all, the dates shared by many machines and
// missing on some, so every read crosses windows and ties.
class ReadByValueTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        datatest::createTables(db(), {&datatest::strojTable()});
        const QVariant names[] = {u"Alfa"_s, u"alfa"_s, u"Beta"_s, u"Gama"_s, QVariant()};
        core::db::Transaction transaction(db());
        for (int i = 0; i < 1000; ++i)
            db().exec(u"INSERT INTO Stroj (Kod, Nazev, Datum, Aktivni) VALUES (?, ?, ?, ?)"_s,
                      {u"K%1"_s.arg(999 - i, 4, 10, QChar(u'0')), names[i % 5],
                       i % 7 == 0 ? QVariant() : QVariant(QDate(2024, 1, 1).addDays(i % 13)),
                       i % 3 != 0});
        transaction.commit();
    }

    // The machines' codes walked forwards, then backwards from the last.
    QStringList walk(const QString &filter, const QString &index, bool withCaller)
    {
        TableDataset table(db(), datatest::strojTable());
        const FilterCompiler plain = DatasetFilter::compiler(db().dialect(), clock);
        // The caller's own condition beside the one under test, as a rights
        // filter joins them.
        const FilterCompiler joined = [plain](const QString &text, const Dataset &dataset,
                                              const FilterOptions &options) {
            std::vector<std::shared_ptr<const FilterExpression>> parts{
                plain(u"Aktivni = True"_s, dataset, options), plain(text, dataset, options)};
            return std::make_shared<const AllOfFilter>(std::move(parts));
        };
        table.setFilterCompiler(withCaller ? joined : plain);
        table.setIndexName(index);
        table.setFilterOptions({.caseInsensitive = true});
        table.setFilterText(filter);
        table.setFiltered(true);
        table.open();
        QStringList codes;
        for (table.first(); !table.eof(); table.next())
            codes.append(table.field(u"Kod"_s).asString());
        QStringList backwards;
        for (table.last(); !table.bof(); table.prior())
            backwards.prepend(table.field(u"Kod"_s).asString());
        EXPECT_EQ(backwards, codes) << "backwards";
        return codes;
    }

    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(10, 0))};
};

TEST_P(ReadByValueTest, ShowsTheRowsOfTheConditionReadAtOnce)
{
    struct Case
    {
        const char16_t *byValue;
        // The same rows by a condition no value-by-value read takes.
        const char16_t *atOnce;
    };
    const Case cases[] = {
        {u"Nazev = 'Alfa' OR Nazev = 'Beta'", u"Nazev = 'Alfa' OR Nazev = 'Beta' OR Kod = '-'"},
        // 'alfa' is 'Alfa' under the index's collation: no row twice.
        {u"Nazev = 'alfa' OR Nazev = 'ALFA' OR Nazev = 'Gama'",
         u"Nazev = 'alfa' OR Nazev = 'Gama' OR Kod = '-'"},
        {u"Nazev = 'Beta' OR Nazev = 'Nikdo'", u"Nazev = 'Beta' OR Kod = '-'"},
        {u"Kod >= 'K0500' AND (Nazev = 'Gama' OR Nazev = 'Alfa')",
         u"Kod >= 'K0500' AND (Nazev = 'Gama' OR Nazev = 'Alfa' OR Kod = '-')"},
    };
    for (const QString index : {u"byDatumDesc"_s, u"FF$PRIMARY"_s}) {
        for (const bool withCaller : {false, true}) {
            for (const Case &c : cases) {
                const QString byValue = QString::fromUtf16(c.byValue);
                SCOPED_TRACE(qPrintable(index + u' ' + byValue + (withCaller ? u" +"_s : u""_s)));
                const QStringList expected = walk(QString::fromUtf16(c.atOnce), index, withCaller);
                ASSERT_GT(expected.size(), 100) << "more rows than one window";
                EXPECT_EQ(walk(byValue, index, withCaller), expected);
            }
        }
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ReadByValueTest);
