/*
 * Checks the rules behind renumbering on plain values, with no database or window. The schema
 * tests walk the table definitions against the registered references and the list of explained
 * exceptions, so the two lists together have to cover each field that looks like a key. The plan
 * tests hand a list of changes and the existing keys to RenumberPlan::make and compare the
 * resulting order and collisions. The last test does the same for stripping diacritics from a set
 * of keys.
 */
#include "admin/renumbering/DiacriticsRemoval.h"
#include "admin/renumbering/KeyReferences.h"
#include "admin/renumbering/RenumberPlan.h"
#include "core/schema/tables/SchemaTables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using admin::renumbering::DiacriticsRemoval;
using admin::renumbering::KeyChange;
using admin::renumbering::KeyCollision;
using admin::renumbering::KeyKind;
using admin::renumbering::KeyReferences;
using admin::renumbering::RenumberPlan;

// Both schema tests loop over this array, so a kind missing from it goes unchecked without any
// failure.
constexpr KeyKind kinds[] = {KeyKind::Machine, KeyKind::MaintenanceKind, KeyKind::Material,
                             KeyKind::Worker};

bool namedNotAReference(KeyKind kind, const QString &table, const QString &field)
{
    // Names are compared without regard to case, so an exception may be spelled differently from
    // the schema.
    for (const auto &entry : KeyReferences::notReferences(kind)) {
        if (entry.table.compare(table, Qt::CaseInsensitive) == 0
            && entry.field.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Every field of the schema that looks like a key is registered or named as
// no reference: a table added later cannot be left behind by a renumbering.
TEST(KeyReferencesSchema, EveryFieldThatLooksLikeAKeyIsRegisteredOrExplained)
{
    for (const KeyKind kind : kinds) {
        SCOPED_TRACE(int(kind));
        for (const core::schema::TableDef &table : core::schema::allTables()) {
            for (const core::schema::FieldDef &field : table.fields) {
                if (!KeyReferences::looksLikeKey(kind, field))
                    continue;
                EXPECT_TRUE(KeyReferences::holds(kind, table.name, field.name)
                            || namedNotAReference(kind, table.name, field.name))
                    << table.name.toStdString() << "." << field.name.toStdString();
            }
        }
    }
}

TEST(KeyReferencesSchema, EveryRegisteredFieldHoldsTheWholeKeyAndNoneIsAnInternalId)
{
    for (const KeyKind kind : kinds) {
        for (const auto &reference : KeyReferences::of(kind)) {
            const core::schema::TableDef *table = core::schema::findTable(reference.table);
            // The assertion has to stop the test here, because the table is dereferenced for each
            // field below.
            ASSERT_TRUE(table) << reference.table.toStdString();
            for (const QString &name : reference.fields) {
                SCOPED_TRACE(QString(reference.table + u'.' + name).toStdString());
                const core::schema::FieldDef *field = table->field(name);
                ASSERT_TRUE(field);
                EXPECT_NE(field->type, core::schema::FieldType::AutoInc);
                // A renumbering rewrites keys that users see; a field called ID or ending in _ID
                // must not be among them, whatever its type.
                EXPECT_FALSE(name.compare(u"ID"_s, Qt::CaseInsensitive) == 0
                             || name.endsWith(u"_ID"_s, Qt::CaseInsensitive));
                // A numeric kind needs a Word32 field. A text kind needs a field at least as wide
                // as the longest key, or a new key could be cut off in that table.
                if (KeyReferences::isNumeric(kind))
                    EXPECT_EQ(field->type, core::schema::FieldType::Word32);
                else
                    EXPECT_GE(field->size, KeyReferences::width(kind));
            }
        }
        // The two lists must not overlap: a field is either rewritten or explained, not both.
        for (const auto &entry : KeyReferences::notReferences(kind))
            EXPECT_FALSE(KeyReferences::holds(kind, entry.table, entry.field));
    }
}

std::vector<KeyChange> changes(std::initializer_list<std::pair<const char *, const char *>> list)
{
    // The new key fills both the second and the third member of each change.
    std::vector<KeyChange> result;
    for (const auto &[from, to] : list)
        result.push_back({QString::fromUtf8(from), QString::fromUtf8(to), QString::fromUtf8(to)});
    return result;
}

QStringList olds(const std::vector<KeyChange> &order)
{
    // Only the old keys are kept, in running order, which is enough to compare a plan with the
    // expected sequence.
    QStringList result;
    for (const KeyChange &change : order)
        result.append(change.oldKey);
    return result;
}

TEST(RenumberPlanRules, OrdersChainsAndRefusesCyclesAndTakenKeys)
{
    const QStringList existing{u"3"_s, u"7"_s, u"12"_s, u"20"_s};
    const struct
    {
        const char *name;
        std::vector<KeyChange> list;
        QStringList order; // empty: refused
        // Counts blocked changes, not keys: in the chain 3 to 7, 7 to 12, the key 12 stays, so 7
        // cannot move and 3 cannot follow, which gives 2.
        int collisions;
    } cases[] = {
        {"a chain towards a free key", changes({{"7", "5"}, {"12", "7"}}), {u"7"_s, u"12"_s}, 0},
        {"the same chain listed the other way",
         changes({{"12", "7"}, {"7", "5"}}),
         {u"7"_s, u"12"_s},
         0},
        {"a chain ending on a taken key", changes({{"3", "7"}, {"7", "12"}}), {}, 2},
        {"a swap", changes({{"3", "7"}, {"7", "3"}}), {}, 2},
        {"a taken key", changes({{"3", "20"}}), {}, 1},
        {"two changes to one key", changes({{"3", "5"}, {"7", "5"}}), {}, 1},
        {"independent changes", changes({{"3", "4"}, {"20", "21"}}), {u"3"_s, u"20"_s}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // With RefuseAll one collision empties the whole order. Two changes to 5 count as one
        // collision, yet neither of them runs.
        const RenumberPlan plan = RenumberPlan::make(KeyKind::Worker, c.list, existing,
                                                     RenumberPlan::OnCollision::RefuseAll);
        EXPECT_EQ(olds(plan.order()), c.order);
        EXPECT_EQ(int(plan.collisions().size()), c.collisions);
    }
}

TEST(RenumberPlanRules, SkippingLeavesOutTheCollidingChangesAndWhatWaitsForThem)
{
    const QStringList existing{u"Mazání"_s, u"Mazání týdenní"_s, u"A"_s, u"B"_s, u"Revize"_s};
    // Keys are matched without regard to case, so MAZÁNÍ TÝDENNÍ meets the existing Mazání
    // týdenní, while Revize to revize meets only itself and may run.
    const RenumberPlan plan = RenumberPlan::make(
        KeyKind::MaintenanceKind,
        changes({{"Mazání", "MAZÁNÍ TÝDENNÍ"}, {"A", "B"}, {"B", "Mazání"}, {"Revize", "revize"}}),
        existing, RenumberPlan::OnCollision::SkipChange);
    // Mazání stays (its new name is taken), so B cannot take it, so A waits
    // for B in vain; only the change of case runs.
    EXPECT_EQ(olds(plan.order()), QStringList{u"Revize"_s});
    ASSERT_EQ(plan.collisions().size(), 3u);
    // The collision reports the key as it is stored, not as it was typed, and the description uses
    // that spelling too.
    EXPECT_EQ(plan.collisions()[0].standing, u"Mazání týdenní"_s);
    EXPECT_TRUE(
        RenumberPlan::describe(plan.collisions()[0]).contains(u"Mazání -> Mazání týdenní"_s));
}

TEST(DiacriticsCheck, ComparesStrippedKeysWithTheKeysAndAmongThemselves)
{
    const struct
    {
        const char *name;
        QStringList keys;
        // Compared only in cases without a collision; the zeros in the colliding cases are
        // fillers.
        int affected;
        // The key being stripped comes first and the one in its way second. Čep 1 and Cěp 1 both
        // become Cep 1, and the later of the two in the list is reported first.
        std::optional<std::pair<QString, QString>> collision;
    } cases[] = {
        {"nothing to strip", {u"A-1"_s, u"Äöü Ľ Ô"_s}, 0, std::nullopt},
        {"a plain key stands in the way",
         {u"Č-01"_s, u"c-01"_s},
         0,
         std::pair{u"Č-01"_s, u"c-01"_s}},
        {"two keys equal only once stripped",
         {u"Čep 1"_s, u"Cěp 1"_s},
         0,
         std::pair{u"Cěp 1"_s, u"Čep 1"_s}},
        {"keys that stay apart",
         {u"Čerpadlo 1"_s, u"Šroub M8"_s, u"Cerpadlo 2"_s},
         2,
         std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DiacriticsRemoval::Check check = DiacriticsRemoval::check(c.keys);
        EXPECT_EQ(check.collision, c.collision);
        if (!c.collision)
            EXPECT_EQ(check.affected, c.affected);
    }
}

} // namespace
