#include "ShellDatabase.h"

#include "admin/users/MenuRightsRegister.h"
#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using admin::users::MenuRightsRegister;

namespace {

class MenuRightsRegisterTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"MenuRights"_s});
        // Two users share a full name and one has none, which tests how the offered list tells
        // users apart and whom it leaves out.
        db().exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO) VALUES "
            u"(5, 'vzor', 'Vzor'), (6, 'cil', 'Cíl'), (7, 'vzor2', 'Vzor'), (8, 'bez', '')"_s);
    }

    void right(int user, const QString &item, bool enable, const QString &caption = {})
    {
        db().exec(u"INSERT INTO MenuRights (UIS, Item, Enable, Caption) VALUES (?, ?, ?, ?)"_s,
                  {user, item, enable, caption});
    }
    // Returns the rows as "item=tick/caption", for example "DPH1=0/D". Sorting by item and then
    // caption gives two rows of one item a fixed order when their captions differ.
    QStringList rights(int user)
    {
        QStringList result;
        QSqlQuery query = db().exec(
            u"SELECT Item, Enable, Caption FROM MenuRights WHERE UIS = ? ORDER BY Item, Caption"_s,
            {user});
        while (query.next())
            result << query.value(0).toString() + u'=' + (query.value(1).toBool() ? u'1' : u'0')
                    + u'/' + query.value(2).toString();
        return result;
    }
};

TEST_P(MenuRightsRegisterTest, TemplateCopyUpdatesMatchingRowsInsertsMissingLeavesOthers)
{
    // Kartastroje1 exists on both sides with different ticks, CisMat1 just in the template, and
    // DPH1 just in the target.
    right(5, u"Kartastroje1"_s, false, u"Karta"_s);
    right(5, u"CisMat1"_s, true, u"Sklad"_s);
    right(6, u"Kartastroje1"_s, true, u"K"_s);
    right(6, u"DPH1"_s, false, u"D"_s);
    MenuRightsRegister reg(db(), prompt);
    const std::vector<MenuRightsRegister::User> users = reg.users();
    // Fatal on a wrong size, because the elements are indexed and their addresses passed on below.
    ASSERT_EQ(users.size(), 3u); // the user without a full name is not offered
    EXPECT_EQ(users[0].text(), u"Cíl (6)"_s);
    EXPECT_EQ(users[1].text(), u"Vzor (5)"_s); // two users of one name told apart by code
    EXPECT_EQ(users[2].text(), u"Vzor (7)"_s);

    // The case that copies comes last, since the two before it expect the rows of user 6
    // unchanged.
    const struct
    {
        const char *name;
        bool chosen;
        core::Prompt::Answer answer;
        bool copied;
    } cases[] = {
        {"no user chosen", false, core::Prompt::Answer::Yes, false},
        {"answered No", true, core::Prompt::Answer::No, false},
        {"answered Yes", true, core::Prompt::Answer::Yes, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        // Without a chosen user the call has to refuse before any question, so no answer is queued
        // for it.
        if (c.chosen)
            prompt.queueAnswer(c.answer);
        EXPECT_EQ(reg.copyRights(c.chosen ? &users[1] : nullptr, &users[0]), c.copied);
        // Kartastroje1 takes the template's tick 0 but keeps its own caption K, CisMat1 is
        // inserted with the template's caption, and DPH1 stays as it was.
        const QStringList copied{u"CisMat1=1/Sklad"_s, u"DPH1=0/D"_s, u"Kartastroje1=0/K"_s};
        const QStringList before{u"DPH1=0/D"_s, u"Kartastroje1=1/K"_s};
        EXPECT_EQ(rights(6), c.copied ? copied : before);
    }
    // The prompt is cleared in each round, so its first text is the question from the round
    // answered Yes.
    EXPECT_EQ(
        prompt.texts().first(),
        u"Chcete opravdu přiřadit práva podle uživatele: Vzor\npro vybrané uživatele (Cíl)"_s);
    EXPECT_EQ(rights(5), (QStringList{u"CisMat1=1/Sklad"_s, u"Kartastroje1=0/Karta"_s}));
}

// Rows of one item twice, as a copy row by row in the template's order left
// them: the template's last row gives the tick, its first the caption of the
// one row the target gets; the target's rows of the item all take the tick.
TEST_P(MenuRightsRegisterTest, TemplateCopyOfItemsStoredTwice)
{
    // CisMat1 goes false, then true, and is missing in the target, so one row with tick 1 and
    // caption "Sklad" results. DPH1 ends false, so both target rows drop to 0 and keep the
    // captions D1 and D2.
    right(5, u"CisMat1"_s, false, u"Sklad"_s);
    right(5, u"CisMat1"_s, true, u"Sklad 2"_s);
    right(5, u"DPH1"_s, true, u"D"_s);
    right(5, u"DPH1"_s, false, u"D"_s);
    right(6, u"DPH1"_s, true, u"D1"_s);
    right(6, u"DPH1"_s, true, u"D2"_s);
    MenuRightsRegister reg(db(), prompt);
    const MenuRightsRegister::User source{5, u"Vzor"_s};
    const MenuRightsRegister::User target{6, u"Cíl"_s};
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(reg.copyRights(&source, &target));
    EXPECT_EQ(rights(6), (QStringList{u"CisMat1=1/Sklad"_s, u"DPH1=0/D1"_s, u"DPH1=0/D2"_s}));
}

TEST_P(MenuRightsRegisterTest, MenuCopyDropsLanguageRowsAndToggleSwitchesARow)
{
    right(5, u"Anglictina"_s, true);
    right(5, u"Kartastroje1"_s, true);
    right(5, u"CisMat1"_s, false);
    MenuRightsRegister reg(db(), prompt);
    const shell::MainMenu menu = reg.menuCopy(5);
    EXPECT_FALSE(menu.isEnabled(u"CisMat1"_s));
    EXPECT_TRUE(menu.isEnabled(u"Kartastroje1"_s));
    // The Anglictina row is gone and the two others have received the menu's captions. No rows
    // were added for the remaining menu items, unlike in the editor's open().
    EXPECT_EQ(rights(5),
              (QStringList{u"CisMat1=0/Skladové karty / číselník materiálu"_s,
                           u"Kartastroje1=1/Karta stroje / nástroje "_s}));

    core::data::TableDataset rows(db(), *core::schema::findTable(u"MenuRights"_s));
    rows.setIndexName(u"byItem"_s);
    rows.open();
    // toggle() works on the current row, so the test must stop if the row is not found.
    ASSERT_TRUE(rows.locate(u"Item"_s, {u"Kartastroje1"_s}));
    MenuRightsRegister::toggle(rows);
    // menuCopy() reads the change straight away, so toggle() has already saved it. The dataset
    // stays on the same row, and a second toggle restores the right.
    EXPECT_FALSE(reg.menuCopy(5).isEnabled(u"Kartastroje1"_s));
    MenuRightsRegister::toggle(rows);
    EXPECT_TRUE(reg.menuCopy(5).isEnabled(u"Kartastroje1"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(MenuRightsRegisterTest);

} // namespace
