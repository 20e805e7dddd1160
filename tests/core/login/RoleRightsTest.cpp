/*
 * Checks how rights are edited, loaded and named for each role, and how a login behaves for a name
 * that is not in the user table. Edits collect in a RoleRightsEdit and reach the database through
 * post(), so the tests load the rights again to see what was stored.
 */
#include "LoginDatabase.h"

#include "core/login/RoleRightsEdit.h"
#include "core/login/TdtmLogin.h"

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

class RoleRightsTest : public logintest::LoginDatabaseTest
{ };

TEST_P(RoleRightsTest, TheAdministratorRoleKeepsTheServiceMenu)
{
    // Both roles start with the same rights, so the different outcomes below come from the role
    // number alone.
    for (int role : {1, 2})
        db().exec(u"INSERT INTO Rights (TYPUIS, mniServis, mniSklad) VALUES (?, ?, ?)"_s,
                  {role, true, false});

    RoleRightsEdit admin(db(), prompt, u"MASTER"_s, 1);
    ASSERT_TRUE(admin.setRight(u"mniSklad"_s, true));
    EXPECT_FALSE(admin.setRight(u"mniServis"_s, false));
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Typ uživatele MASTER musí mít přístup do Servisu!!!"_s});
    // The change accepted above is dropped together with the refused one, so post() leaves the
    // stored row as it was inserted.
    EXPECT_FALSE(admin.rights().right(u"mniSklad"_s)); // every pending change went
    admin.post();
    const RoleRights stored = RoleRights::load(db(), 1);
    EXPECT_TRUE(stored.right(u"mniServis"_s));
    EXPECT_FALSE(stored.right(u"mniSklad"_s));

    prompt.clear();
    RoleRightsEdit headman(db(), prompt, u"MASTER"_s, 2);
    EXPECT_TRUE(headman.setRight(u"mniServis"_s, false));
    headman.post();
    EXPECT_FALSE(RoleRights::load(db(), 2).right(u"mniServis"_s));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(RoleRightsTest, FiftyRightsAndRoleNames)
{
    EXPECT_EQ(RoleRights::names().size(), 50);
    EXPECT_TRUE(RoleRights::names().contains(u"SkrytNaklady"_s));
    EXPECT_FALSE(RoleRights::load(db(), 5).exists);
    // The OtherN names start at role 4, so N is the role minus 3 (10 gives Other7). Roles 0 and 11
    // lie just outside the range and get an empty name.
    const struct
    {
        int role;
        QString name;
    } names[] = {{1, u"Admin"_s},   {2, u"Headman"_s}, {3, u"Serviceman"_s}, {4, u"Other1"_s},
                 {10, u"Other7"_s}, {11, QString()},   {0, QString()}};
    for (const auto &n : names) {
        SCOPED_TRACE(n.role);
        EXPECT_EQ(TdtmLogin::NazevCalc(n.role), n.name);
    }
}

TEST_P(RoleRightsTest, AnUnknownLoginNameBuildsNoRightsObject)
{
    TdtmLogin dtmLogin(db(), prompt);
    EXPECT_EQ(dtmLogin.CreateAccesObject(u"nikdo"_s, u"velmaris"_s, 2, QString()), nullptr);
    EXPECT_EQ(prompt.texts(), QStringList{u"Zadaný uživatel nenalezen v tabulce uživatelů !"_s});
    // Even with no user to list, the table holds the entry Automat with the id -1.
    std::vector<UserListEntry> list;
    dtmLogin.CreateUISTable(list);
    EXPECT_EQ(list, (std::vector<UserListEntry>{{-1, u"Automat"_s}}));
}

VELMARIS_INSTANTIATE_BACKENDS(RoleRightsTest);

} // namespace
