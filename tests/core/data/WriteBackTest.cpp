/*
 * Checks that after a post the dataset's current row shows what the database stored, defaults
 * included, without reopening it, and what that costs in round trips. The table has a key and a
 * state whose default also applies on change. The stored values are checked on every backend, the
 * round trips only on PostgreSQL, where they can be counted.
 */
#include "DatabaseTest.h"
#include "FixtureTables.h"
#include "PgRoundTrips.h"

#include "core/data/TableDataset.h"

using namespace core::data;
using namespace core::schema;
using namespace Qt::StringLiterals;

namespace {

// A post hands the cursor the stored row with what the database filled in,
// the defaults, also those applied on change.
class WriteBackTest : public testsupport::DatabaseTest
{
protected:
    static const TableDef &cardTable()
    {
        // Built at first use and kept until the program ends, so the reference stays valid for
        // every dataset opened on it.
        static const TableDef table = [] {
            TableDef t;
            t.name = u"Karta"_s;
            FieldDef code;
            code.name = u"Kod"_s;
            code.type = FieldType::String;
            code.size = 10;
            FieldDef state;
            state.name = u"Stav"_s;
            state.type = FieldType::String;
            state.size = 10;
            state.defaultValue = u"Nový"_s;
            // With this mode the default also fills a value that an edit clears, not just one
            // missing from a new row.
            state.defaultMode = DefaultMode::AlsoOnChange;
            t.fields = {code, state};
            IndexDef primary;
            primary.name = u"FF$PRIMARY"_s;
            primary.unique = true;
            primary.fields.push_back(IndexKeyField{u"Kod"_s});
            t.indices.push_back(primary);
            return t;
        }();
        return table;
    }
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!IsSkipped())
            datatest::createTables(db(), {&cardTable()});
    }
    // Round trips of a post on PostgreSQL; -1 elsewhere.
    template<typename Post>
    int roundTrips(const Post &post)
    {
        // The post runs on the other backends too, as the checks that follow need its effect.
        if (db().backend() != core::db::Backend::Postgres) {
            post();
            return -1;
        }
        // Counting starts right before the post, so the statements of edit() stay out of the
        // figure.
        testsupport::PgRoundTrips trips(db());
        post();
        return trips.count();
    }
};

TEST_P(WriteBackTest, APostReturnsTheStoredRowInOneRoundTrip)
{
    TableDataset cards(db(), cardTable());
    cards.open();
    // The posts of A and B are not counted; only that of C is.
    for (const QString &code : {u"A"_s, u"B"_s}) {
        cards.append();
        cards[u"Kod"_s] = code;
        cards.post();
    }
    cards.append();
    cards[u"Kod"_s] = u"C"_s;
    const int appended = roundTrips([&] { cards.post(); });
    // The state was never assigned, so this value can only be the default coming back with the
    // post.
    EXPECT_EQ(cards[u"Stav"_s].asString(), u"Nový"_s);

    int edited = 0;
    // The first pass stores a state that must stay as given; the second clears it and must get the
    // default back. The round trips kept are those of the second pass.
    for (const QVariant &state : {QVariant(u"Starý"_s), QVariant()}) {
        cards.edit();
        cards[u"Stav"_s] = state;
        edited = roundTrips([&] { cards.post(); });
        EXPECT_EQ(cards[u"Stav"_s].asString(), state.isNull() ? u"Nový"_s : state.toString());
    }
    if (db().backend() == core::db::Backend::Postgres) {
        EXPECT_EQ(appended, 1);
        EXPECT_EQ(edited, 2) << "the update, and the release of the row's lock";
    }
}

VELMARIS_INSTANTIATE_BACKENDS(WriteBackTest);

} // namespace
