/*
 * Takes a user's menu rights through a whole editing session: open() adds the missing MenuRights
 * rows, setTicked() accepts or refuses a change, and close() stores the result. The Rights row of
 * the user's role decides which menu areas may be changed at all. The last step applies the stored
 * rows to a fresh menu, as a login would, to show that both sides read them alike.
 */
#include "ShellDatabase.h"

#include "admin/users/MenuRightsEditor.h"
#include "shell/MenuRights.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using admin::users::MenuRightsEditor;

namespace {

class MenuRightsEditorTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Rights"_s, u"MenuRights"_s});
        // Role 2 has the mniStroje area open and mniSklad closed, which is why a tick on CisMat1
        // is refused later.
        db().exec(u"INSERT INTO Rights (TYPUIS, mniStroje, mniSklad) VALUES (2, ?, ?)"_s,
                  {true, false});
    }

    // Gives a null value when the user has no row for the item, so a missing row can be told from
    // one that holds false.
    QVariant enable(const QString &item)
    {
        return db().scalar(u"SELECT Enable FROM MenuRights WHERE UIS = 5 AND Item = ?"_s, {item});
    }

    // The expected number is counted from the standard menu by the editor's own rule, so it
    // follows changes in the menu. The table of single items in the first test checks the rule
    // itself.
    static int itemsWithRights()
    {
        int count = 0;
        const shell::MainMenu menu = shell::MainMenu::standard();
        for (const shell::MainMenu::Item &item : menu.items())
            count += MenuRightsEditor::carriesRight(item) ? 1 : 0;
        return count;
    }
};

TEST_P(MenuRightsEditorTest, AUserWithoutRowsGetsOneAllowedRowPerItemBelowTheTop)
{
    MenuRightsEditor editor(db(), 5, 2);
    editor.open();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MenuRights WHERE UIS = 5"_s).toInt(),
              itemsWithRights());
    // The same count with Enable true shows that each added row starts as allowed.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MenuRights WHERE UIS = 5 AND Enable = ?"_s, {true})
                  .toInt(),
              itemsWithRights());
    const struct
    {
        const char16_t *item;
        bool row;
    } cases[] = {
        {u"Kartastroje1", true}, {u"CisMat1", true}, {u"mniStroje", false}, // top level
        {u"Anglictina", false},  {u"N1", false},                            // language, separator
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
        EXPECT_EQ(!enable(QString::fromUtf16(c.item)).isNull(), c.row);
    }
    EXPECT_EQ(
        db().scalar(u"SELECT Caption FROM MenuRights WHERE UIS = 5 AND Item = 'Kartastroje1'"_s)
            .toString(),
        u"Karta stroje / nástroje "_s);
}

TEST_P(MenuRightsEditorTest, ClosingStoresTicksButAreasTheRoleLacksKeepTheirRows)
{
    // One row denies its item and has an empty caption, the other allows its item; open() must
    // take over both instead of the default.
    db().exec(u"INSERT INTO MenuRights (UIS, Item, Enable, Caption) VALUES (5, 'CisMat1', ?, '')"_s,
              {false});
    db().exec(u"INSERT INTO MenuRights (UIS, Item, Enable) VALUES (5, 'DPH1', ?)"_s, {true});
    MenuRightsEditor editor(db(), 5, 2);
    editor.open();
    EXPECT_FALSE(editor.ticked(u"CisMat1"_s));
    // A refused change leaves the stored value: CisMat1 stays false despite the tick, and DPH1
    // stays true despite the untick.
    const struct
    {
        const char16_t *item;
        bool tick;
        bool accepted;
        bool stored;
    } cases[] = {
        {u"Kartastroje1", false, true, false}, // unticked: stored False
        {u"CisMat1", true, false, false},      // stock area closed for the role
        {u"DPH1", false, false, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(editor.setTicked(QString::fromUtf16(c.item), c.tick), c.accepted);
    editor.close();
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
        EXPECT_EQ(enable(QString::fromUtf16(c.item)).toBool(), c.stored);
    }
    // The empty caption from the start of the test has been filled in from the menu.
    EXPECT_EQ(db().scalar(u"SELECT Caption FROM MenuRights WHERE UIS = 5 AND Item = 'CisMat1'"_s)
                  .toString(),
              u"Skladové karty / číselník materiálu"_s);

    // The next login of the user meets the stored rights.
    shell::MainMenu menu = shell::MainMenu::standard();
    shell::MenuRights::apply(db(), 5, menu);
    EXPECT_FALSE(menu.isEnabled(u"Kartastroje1"_s));
    // Typystroj1 was not touched, so it still has the allowed row it got from open().
    EXPECT_TRUE(menu.isEnabled(u"Typystroj1"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(MenuRightsEditorTest);

} // namespace
