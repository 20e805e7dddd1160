/*
 * Checks the role list without a form: edits stay pending in the object until they are saved,
 * dropped or settled by a question. Each case builds a RoleRightsList over the same Rights table,
 * moves to a role, changes its name or a right, and then reads the row straight from the database.
 * The prompt is shared as well, so the tests clear it between cases.
 */
#include "ShellDatabase.h"

#include "admin/users/RoleRightsList.h"

using namespace Qt::StringLiterals;
using admin::users::RoleRightsList;

namespace {

class RoleRightsListTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Rights"_s});
        // Roles start at 1 and the name list at 0, hence role - 1. All three begin with mniServis
        // on, so taking it away is a real change for each.
        for (int role = 1; role <= 3; ++role)
            db().exec(
                u"INSERT INTO Rights (TYPUIS, Nazev, mniServis) VALUES (?, ?, ?)"_s,
                {role, QStringList{u"Správce"_s, u"Mistr"_s, u"Údržbář"_s}.at(role - 1), true});
    }

    bool servis(int role)
    {
        return db().scalar(u"SELECT mniServis FROM Rights WHERE TYPUIS = ?"_s, {role}).toBool();
    }
    QString nazev(int role)
    {
        return db().scalar(u"SELECT Nazev FROM Rights WHERE TYPUIS = ?"_s, {role}).toString();
    }

    const QString question =
        u"Ve formuláři jsou nepotvrzené změny v datech.\n Chcete je uložit ?"_s;
};

TEST_P(RoleRightsListTest, OnlyTheAdministratorRoleKeepsTheServiceMenu)
{
    const struct
    {
        int role;
        bool accepted;
    } cases[] = {{1, false}, {2, true}, {3, true}};
    // For role 1 setRight returns false, the message appears and the right stays on even after
    // save(). Roles 2 and 3 accept the change silently.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.role);
        prompt.clear();
        RoleRightsList roles(db(), prompt, u"MASTER"_s);
        ASSERT_TRUE(roles.moveToRole(c.role));
        roles.setOwnName(u"Jiný"_s);
        EXPECT_EQ(roles.setRight(u"mniServis"_s, false), c.accepted);
        roles.save();
        EXPECT_EQ(servis(c.role), !c.accepted);
        EXPECT_EQ(roles.rights().right(u"mniServis"_s), !c.accepted);
        EXPECT_EQ(prompt.texts(),
                  c.accepted
                      ? QStringList{}
                      : QStringList{u"Typ uživatele MASTER musí mít přístup do Servisu!!!"_s});
    }
    EXPECT_EQ(nazev(1), u"Správce"_s); // the refusal dropped the pending name too
}

TEST_P(RoleRightsListTest, ClosingWithAChangeAsks)
{
    const struct
    {
        core::Prompt::Answer answer;
        QString stored;
        bool sklad;
    } cases[] = {
        {core::Prompt::Answer::No, u"Mistr"_s, false},
        {core::Prompt::Answer::Yes, u"Vedoucí"_s, true},
    };
    // The No case has to come first: it leaves the row as seeded, whereas Yes stores the new name
    // and right for good.
    for (const auto &c : cases) {
        prompt.clear();
        prompt.queueAnswer(c.answer);
        RoleRightsList roles(db(), prompt, u"MASTER"_s);
        roles.moveToRole(2);
        roles.setOwnName(u"Vedoucí"_s);
        roles.setRight(u"mniSklad"_s, true);
        roles.closeQuery(question);
        EXPECT_EQ(prompt.texts(), QStringList{question});
        EXPECT_EQ(nazev(2), c.stored);
        EXPECT_EQ(db().scalar(u"SELECT mniSklad FROM Rights WHERE TYPUIS = 2"_s).toBool(), c.sklad);
    }
    // No answer is queued here, because closing an unchanged list must not ask at all.
    prompt.clear();
    RoleRightsList unchanged(db(), prompt, u"MASTER"_s);
    unchanged.closeQuery(question);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(RoleRightsListTest, MovingSavesAndARenamedRoleShowsInTheRoleText)
{
    RoleRightsList roles(db(), prompt, u"MASTER"_s);
    roles.moveToRole(3);
    roles.setOwnName(u"Elektrikář"_s);
    // No save() is called; leaving role 3 is what stores its new name.
    roles.moveToRole(1);
    EXPECT_EQ(nazev(3), u"Elektrikář"_s);
    // A name that differs from the built-in one is added in brackets, while "Headman" equals the
    // built-in text of role 2 and is not repeated.
    EXPECT_EQ(RoleRightsList::roleText(3, nazev(3)), u"Serviceman (Elektrikář)"_s);
    EXPECT_EQ(RoleRightsList::roleText(2, u"Headman"_s), u"Headman"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(RoleRightsListTest);

} // namespace
