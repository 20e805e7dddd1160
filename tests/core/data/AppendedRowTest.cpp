/*
 * Compares two ways of storing a new record: posting it on a cursor, and taking the appended row
 * from the cursor to insert it through a batch. Each case is stored both ways under two codes and
 * the stored columns are compared, so the post itself defines what is right. A second test covers
 * the records that must not be taken this way.
 */
#include "DatabaseTest.h"
#include "FixtureTables.h"

#include "core/data/Field.h"
#include "core/data/SqlRowBatch.h"
#include "core/data/TableDataset.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/SchemaCatalog.h"
#include "core/services/Money.h"

#include <stdexcept>

using namespace core::data;
using namespace core::schema;
using namespace Qt::StringLiterals;
using datatest::fieldOf;

namespace {

// A diary with an automatic number, a required code, defaults for an
// explicit NULL (Stav, Vaha), a required field with a default (Pocet) and
// money.
const TableDef &zapisTable()
{
    // Built once on first use and kept for the whole run, so the returned reference stays valid
    // for the datasets made from it.
    static const TableDef table = [] {
        TableDef t;
        t.name = u"Zapis"_s;
        t.fields = {fieldOf(u"Cislo"_s, FieldType::AutoInc),
                    fieldOf(u"Kod"_s, FieldType::String, true),
                    fieldOf(u"Popis"_s, FieldType::String),
                    fieldOf(u"Stav"_s, FieldType::String, false, u"N"_s),
                    fieldOf(u"Pocet"_s, FieldType::Int16, true, 7),
                    fieldOf(u"Vaha"_s, FieldType::Float, false, 1.5),
                    fieldOf(u"Castka"_s, FieldType::Currency)};
        return t;
    }();
    return table;
}

// A record appended on a cursor and taken as its post would insert it, then
// sent through a row batch, is stored as the same record posted.
class AppendedRowTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base class returns to this function without ending it, so the database
        // must not be used after one.
        if (IsSkipped())
            return;
        SchemaCatalog(db()).ensure();
        for (const QString &statement :
             DdlWriter::create(db().backend())->createTable(zapisTable(), u"Zapis"_s, {}))
            db().exec(statement);
    }

    // Values are assigned in the order given and a name may come twice, which a map could not
    // express. Case C relies on it: Stav is set to Y and then emptied. The record is left unposted
    // for the caller.
    static void fill(TableDataset &rows, const std::vector<std::pair<QString, QVariant>> &values)
    {
        rows.append();
        for (const auto &[name, value] : values)
            rows[name] = value;
    }

    // The stored columns but the number of the row of a code.
    QVariantList stored(const QString &kod)
    {
        const auto rows = db().select(
            u"SELECT Kod, Popis, Stav, Pocet, Vaha, Castka FROM Zapis WHERE Kod = ?"_s, {kod});
        // Values are compared as text. A code that was not stored gives an empty list, which the
        // test rules out before comparing; otherwise two missing rows would count as equal.
        QVariantList values;
        if (rows->next()) {
            for (int i = 0; i < 6; ++i)
                values << rows->value(i).toString();
        }
        return values;
    }
};

TEST_P(AppendedRowTest, StoresWhatThePostStores)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<QString, QVariant>> values; // Kod first: "<kod>" and "<kod>-post"
    };
    // Case A leaves Stav, Pocet and Vaha to their defaults N, 7 and 1.5, and Castka, which has
    // none, stays empty. The money in case B is 12.3456, using all four decimal places.
    const std::vector<Case> cases{
        {"only the code: the table's defaults fill the rest", {{u"Kod"_s, u"A"_s}}},
        {"every column given",
         {{u"Kod"_s, u"B"_s},
          {u"Popis"_s, u"dlouhý"_s},
          {u"Stav"_s, u"X"_s},
          {u"Pocet"_s, 3},
          {u"Vaha"_s, 0.25},
          {u"Castka"_s, QVariant::fromValue(core::services::Money::fromUnits(123456))}}},
        {"a value set and emptied again is left to the default",
         {{u"Kod"_s, u"C"_s}, {u"Stav"_s, u"Y"_s}, {u"Stav"_s, QVariant()}}},
    };
    TableDataset batched(db(), zapisTable());
    TableDataset posted(db(), zapisTable());
    batched.open();
    posted.open();
    for (const Case &c : cases) {
        const QString kod = c.values.front().second.toString();
        SqlRowBatch batch;
        fill(batched, c.values);
        // The row is taken while the record is still being appended. Cancelling then drops the
        // record from the cursor, so what is stored under this code can only come from the batch.
        batch.insert(batched.appendedRow());
        batched.cancel();
        batch.write(db());

        auto values = c.values;
        values.front().second = QString(kod + u"-post"_s);
        fill(posted, values);
        posted.post();

        QVariantList expected = stored(QString(kod + u"-post"_s));
        ASSERT_FALSE(expected.isEmpty()) << c.name;
        // The codes differ on purpose so that both rows can be found; the code is evened out
        // before the comparison.
        expected.front() = kod;
        EXPECT_EQ(stored(kod), expected) << c.name;
    }
}

TEST_P(AppendedRowTest, RefusesWhereThePostWouldDoMore)
{
    TableDataset rows(db(), zapisTable());
    rows.open();
    EXPECT_THROW(rows.appendedRow(), std::logic_error) << "no record appended";

    fill(rows, {{u"Popis"_s, u"bez kódu"_s}});
    try {
        rows.appendedRow();
        ADD_FAILURE() << "a required field empty";
    } catch (const core::db::DbError &error) {
        EXPECT_EQ(error.kind(), core::db::DbError::Kind::RequiredMissing);
    }
    rows.cancel();

    // The handler does nothing: its mere presence is enough for the refusal. The code is filled in
    // this time, so a missing required field cannot be the cause.
    rows.events.beforePost += [](Dataset &) {};
    fill(rows, {{u"Kod"_s, u"D"_s}});
    EXPECT_THROW(rows.appendedRow(), std::logic_error) << "a post handler";
    rows.cancel();
}

VELMARIS_INSTANTIATE_BACKENDS(AppendedRowTest);

} // namespace
