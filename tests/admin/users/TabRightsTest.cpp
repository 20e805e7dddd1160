/*
 * Checks the eight-character code in TabsUdr, where the position picks a tab and the character
 * gives its state: blank is usable, 1 locked and 2 hidden. Clicks go through a TabRights object,
 * and the tests compare the stored code or the views made from it. The tabs at positions 2 and 3
 * depend on one another, so the result of a click can hang on an earlier one. The last test covers
 * the card flags, which are kept in the same UisParam row.
 */
#include "ShellDatabase.h"

#include "admin/users/TabRights.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using admin::users::TabRights;
using State = TabRights::TabState;

namespace {

class TabRightsTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"UisParam"_s});
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO) VALUES (5, 'novak', '')"_s);
    }

    // Adds the row when it is missing, since an UPDATE alone would change nothing. An invalid
    // QVariant stores NULL, which stands for a missing code.
    void store(const QVariant &tabsUdr)
    {
        if (db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 5"_s).toInt() == 0)
            db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (5)"_s);
        db().exec(u"UPDATE UisParam SET TabsUdr = ? WHERE KodUIS = 5"_s, {tabsUdr});
    }
    // A NULL reads as an empty string here, so this cannot tell a missing code from an empty one.
    QString stored()
    {
        return db().scalar(u"SELECT TabsUdr FROM UisParam WHERE KodUIS = 5"_s).toString();
    }
};

TEST_P(TabRightsTest, MaintenanceTabCodesFollowTheClicks)
{
    enum class Action { Open, Tick, Untick, Hide };
    // Hiding position 3 depends on position 2: if that holds 2, the click is refused and the code
    // stays; if it holds 1, the result is a blank, 1, 2 and five blanks.
    const struct
    {
        const char *name;
        QVariant before;
        Action action;
        // Counted from 1; the Open cases do not use it.
        int position;
        QString after;
        bool refused;
    } cases[] = {
        {"an empty code becomes eight blanks", u""_s, Action::Open, 0, u"        "_s, false},
        {"a missing code becomes eight blanks", QVariant(), Action::Open, 0, u"        "_s, false},
        {"a short code is padded", u"12"_s, Action::Open, 0, u"12      "_s, false},
        {"hiding workers while professions are hidden is refused", u" 2      "_s, Action::Hide, 3,
         u" 2      "_s, true},
        {"hiding professions while workers are hidden is refused", u"  2     "_s, Action::Hide, 2,
         u"  2     "_s, true},
        {"workers hide while professions are locked", u" 1      "_s, Action::Hide, 3, u" 12     "_s,
         false},
        {"both may be locked", u" 1      "_s, Action::Untick, 3, u" 11     "_s, false},
        {"Hlavní locks", u"        "_s, Action::Untick, 1, u"1       "_s, false},
        {"Hlavní never hides", u"        "_s, Action::Hide, 1, u"        "_s, false},
        {"ticking a hidden tab makes it usable", u"   2    "_s, Action::Tick, 4, u"        "_s,
         false},
        {"unticking a hidden tab locks it", u"   2    "_s, Action::Untick, 4, u"   1    "_s, false},
        {"unticking a locked tab keeps it locked", u"   1    "_s, Action::Untick, 4, u"   1    "_s,
         false},
        {"the mark hides a usable tab", u"        "_s, Action::Hide, 8, u"       2"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        store(c.before);
        prompt.clear();
        // Building the object already pads and saves the code: 12 becomes 12 and six blanks
        // without a click. The code therefore has to be stored before this line.
        TabRights rights(db(), prompt, 5);
        switch (c.action) {
        case Action::Open: break;
        case Action::Tick: rights.setMaintenanceTicked(c.position, true); break;
        case Action::Untick: rights.setMaintenanceTicked(c.position, false); break;
        case Action::Hide: rights.hideMaintenanceTab(c.position, true); break;
        }
        EXPECT_EQ(stored(), c.after);
        // The object's copy and the table must agree after each click, a refused one included.
        EXPECT_EQ(rights.tabsUdr(), c.after);
        EXPECT_EQ(prompt.texts(),
                  c.refused
                      ? QStringList{u"Jedna ze záložek \"Profese/Prac\" a \"Pracovníci\" musí "
                                    u"být vždy přístupná!"_s}
                      : QStringList{});
    }
}

TEST_P(TabRightsTest, RefusalIsSilentOutsideCzech)
{
    store(u" 2      "_s);
    TabRights rights(db(), prompt, 5);
    // With false as the second argument the message is dropped, but the return value still reports
    // the refusal.
    EXPECT_FALSE(rights.hideMaintenanceTab(3, false));
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(stored(), u" 2      "_s);
}

TEST_P(TabRightsTest, PreviewsShowEachCodeAsTheScreensApplyIt)
{
    // Read by position: 1 to 4 are locked, 5 is hidden, 6 is usable, 7 is locked and 8 is usable.
    store(u"11112 1 "_s);
    TabRights rights(db(), prompt, 5);
    const struct
    {
        // The two views differ only for a locked tab at position 2 or 3, which entry still leaves
        // usable. The same 1 at position 4 is locked in both.
        int position;
        State registerTab;
        State entryTab;
        bool ticked;
    } cases[] = {
        {2, State::Locked, State::Usable, false}, // a locked "Profese/Prac" stays usable in entry
        {3, State::Locked, State::Usable, false}, {4, State::Locked, State::Locked, false},
        {5, State::Hidden, State::Hidden, false}, {6, State::Usable, State::Usable, true},
        {7, State::Locked, State::Locked, false}, {8, State::Usable, State::Usable, true},
    };
    EXPECT_EQ(rights.registerTab(1), State::Locked);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(rights.registerTab(c.position), c.registerTab);
        EXPECT_EQ(rights.entryTab(c.position), c.entryTab);
        EXPECT_EQ(rights.maintenanceTicked(c.position), c.ticked);
    }
}

TEST_P(TabRightsTest, CardFlagsAreStoredAtOnceForAUserWithoutRow)
{
    TabRights rights(db(), prompt, 5);
    EXPECT_EQ(rights.userName(), u"novak"_s);
    EXPECT_TRUE(rights.cardFlag(u"tsFoto"_s));
    // The user has no UisParam row yet, so this first write has to create one. tsBOZP must then
    // read as true: creating the row may not switch off flags that nobody touched.
    rights.setCardFlag(u"tsFoto"_s, false);
    EXPECT_FALSE(db().scalar(u"SELECT tsFoto FROM UisParam WHERE KodUIS = 5"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT tsBOZP FROM UisParam WHERE KodUIS = 5"_s).toBool());
    // A new object has nothing cached, so its false comes from the table.
    EXPECT_FALSE(TabRights(db(), prompt, 5).cardFlag(u"tsFoto"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(TabRightsTest);

} // namespace
