/*
 * Checks who may use a maintenance kind according to DrUdrRights, and that KontrolaDrUdrRights
 * keeps its answer for a kind until copyLoggedUser is called again.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class MaintenanceKindRightsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"DrUdrRights"_s});
        for (const int user : {5, 7})
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, user}, {u"JMENOUIS"_s, u"U%1"_s.arg(user)}, {u"TypUIS"_s, 2}});
        // K1 lists users 3 and 7, so user 5 is refused and user 7 passes. K2 has no row at all,
        // which leaves it open to everyone.
        db().exec(u"INSERT INTO DrUdrRights (IDprof, KODUIS) VALUES ('K1', 3), ('K1', 7)"_s);
        dm = &modules->create<TDM>();
    }
    TDM *dm = nullptr;
};

TEST_P(MaintenanceKindRightsTest, ListedUsersOnlyUnlessTheKindHasNoRows)
{
    dm->copyLoggedUser(5);
    EXPECT_FALSE(dm->kindRights.KontrolaDrUdrRights(u"K1"_s));
    EXPECT_TRUE(dm->kindRights.KontrolaDrUdrRights(u"K2"_s));
    dm->copyLoggedUser(7);
    EXPECT_TRUE(dm->kindRights.KontrolaDrUdrRights(u"K1"_s));
    EXPECT_FALSE(dm->tblDrUdrRights.isActive());
}

TEST_P(MaintenanceKindRightsTest, TheSameKindIsReadOnceUntilTheNextLogin)
{
    dm->copyLoggedUser(5);
    EXPECT_FALSE(dm->kindRights.KontrolaDrUdrRights(u"K1"_s));
    // With its rows gone K1 would be open to user 5, so a second refusal can only come from the
    // kept answer.
    db().exec(u"DELETE FROM DrUdrRights"_s);
    EXPECT_FALSE(dm->kindRights.KontrolaDrUdrRights(u"K1"_s)) << "answered from the kept answer";
    dm->copyLoggedUser(5); // a new login
    EXPECT_TRUE(dm->kindRights.KontrolaDrUdrRights(u"K1"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(MaintenanceKindRightsTest);

} // namespace
