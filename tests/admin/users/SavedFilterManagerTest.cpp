/*
 * Checks how saved filters, stored as one row per holder under a shared number Cis, are listed,
 * deleted, locked, copied and cleaned up. Tests put rows in with add(), act through manager() and
 * compare whole rows with copies(). Copies of one number may have different texts, so the main
 * question is whether an operation reaches the whole number or just the copies of equal text.
 */
#include "ShellDatabase.h"
#include "QStringPrinter.h"

#include "admin/users/SavedFilterManager.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using admin::users::SavedFilterManager;
using core::Prompt;

namespace {

class SavedFilterManagerTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"UISFiltr"_s});
        // User can clash with an SQL keyword, so the dialect quotes the names once the connection
        // is there.
        user = db().dialect().identifier(u"User"_s);
        file = db().dialect().identifier(u"File"_s);
        m_manager = std::make_unique<SavedFilterManager>(db(), prompt);
    }

    // Writes one copy past the manager, so tests can build drifted texts. Zamek is not set and
    // reads back as false.
    void add(int cis, int holder, const QString &text, const QString &popis = u"p"_s,
             bool vstupni = false, int order = 999)
    {
        db().exec(
            u"INSERT INTO UISFiltr (Cis, "_s + user + u", "_s + file
                + u", Popis, Filter, JeVstupni, OsobniPor) VALUES (?, ?, 'Stroje', ?, ?, ?, ?)"_s,
            {cis, holder, popis, text, vstupni, order});
    }
    // Gives one string per row: Cis, holder, Filter, Popis, Zamek, JeVstupni, OsobniPor. Ordering
    // by number and holder keeps positions predictable, and CASE gives the same words for booleans
    // on each backend, with NULL read as false.
    QStringList copies()
    {
        QStringList out;
        QSqlQuery q = db().exec(u"SELECT Cis, "_s + user
                                + u", Filter, Popis, CASE WHEN Zamek THEN 'true' ELSE 'false' END, "
                                  u"CASE WHEN JeVstupni THEN 'true' ELSE 'false' END, OsobniPor "
                                  u"FROM UISFiltr ORDER BY Cis, "_s
                                + user);
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                               q.value(6).toString()}
                       .join(u'|');
        return out;
    }
    QStringList listed()
    {
        QStringList out;
        for (const auto &e : manager().list())
            out << QString::number(e.cis) + u'|' + e.filter;
        return out;
    }
    SavedFilterManager &manager() { return *m_manager; }

    QString user;
    QString file;

private:
    std::unique_ptr<SavedFilterManager> m_manager;
};

TEST_P(SavedFilterManagerTest, CopiesWhoseTextsDriftedListApart)
{
    add(7, 1, u"A"_s);
    add(7, 2, u"B"_s);
    add(7, 3, u"A"_s);
    add(8, 1, u"C"_s);
    // Equal texts merge only when no other text stands between them: holders 1 and 3 both have A,
    // but the B of holder 2 splits them into two entries. Once holders 1 to 3 all have A, they
    // share one.
    EXPECT_EQ(listed(), (QStringList{u"7|A"_s, u"7|B"_s, u"7|A"_s, u"8|C"_s}));

    db().exec(u"DELETE FROM UISFiltr WHERE "_s + user + u" = 2"_s);
    add(7, 2, u"A"_s);
    add(7, 4, u"X"_s);
    EXPECT_EQ(listed(), (QStringList{u"7|A"_s, u"7|X"_s, u"8|C"_s}));
}

TEST_P(SavedFilterManagerTest, DeleteRemovesOnlyCopiesOfEqualText)
{
    add(7, 1, u"A"_s);
    add(7, 2, u"A"_s);
    add(7, 3, u"B"_s);
    const auto entries = manager().list();
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(manager().deleteFilters({entries.front()}));
    EXPECT_EQ(copies().size(), 3);
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(manager().deleteFilters({entries.front()}));
    // The entry stands for text A of number 7, so holders 1 and 2 go, while holder 3 keeps B under
    // the same number.
    EXPECT_EQ(copies(), QStringList{u"7|3|B|p|false|false|999"_s});
}

TEST_P(SavedFilterManagerTest, LockFlipsEveryCopyAndEditKeepsDriftedOnes)
{
    add(7, 1, u"A"_s);
    add(7, 2, u"B"_s);
    add(8, 1, u"C"_s);
    const auto entries = manager().list();
    // Locking goes by number alone: the entry with text A also locks the B copy.
    EXPECT_TRUE(manager().toggleLock(entries.front()));
    EXPECT_EQ(copies(),
              (QStringList{u"7|1|A|p|true|false|999"_s, u"7|2|B|p|true|false|999"_s,
                           u"8|1|C|p|false|false|999"_s}));
    // Editing goes by number and old text, so only the copy that still reads A changes.
    manager().saveEditedText(7, u"A"_s, u"A2"_s);
    EXPECT_EQ(copies().value(0), u"7|1|A2|p|true|false|999"_s);
    EXPECT_EQ(copies().value(1), u"7|2|B|p|true|false|999"_s);
}

TEST_P(SavedFilterManagerTest, AddingCopyingAndTemplates)
{
    add(7, 1, u"A"_s, u"mine"_s, true, 3);
    add(7, 2, u"old"_s, u"theirs"_s);
    auto entries = manager().list();
    // Holder 2 already has number 7 and is left alone. Holder 3 gets the text and description, but
    // JeVstupni false and order 999 instead of the source's true and 3.
    manager().addUsers({entries.front()}, {2, 3});
    EXPECT_EQ(copies(),
              (QStringList{u"7|1|A|mine|false|true|3"_s, u"7|2|old|theirs|false|false|999"_s,
                           u"7|3|A|mine|false|false|999"_s}));

    // Holder 2 takes over the text A and keeps its own description.
    manager().copyToSameNumber(entries.front());
    EXPECT_EQ(copies().value(1), u"7|2|A|theirs|false|false|999"_s);

    prompt.queueAnswer(Prompt::Answer::Yes);
    // Unlike addUsers(), this carries over JeVstupni true and order 3. Only holder 4 is new, so
    // the rows grow from 3 to 4.
    EXPECT_TRUE(manager().assignFromTemplate(1, u"Admin"_s, {4, 2}));
    EXPECT_EQ(copies().value(3), u"7|4|A|mine|false|true|3"_s);
    EXPECT_EQ(copies().size(), 4);

    prompt.clear();
    EXPECT_FALSE(manager().assignFromTemplate(1, u"Admin"_s, {}));
    EXPECT_EQ(prompt.lastText(), u"Vyberte uživatele!"_s);

    manager().removeUsers({entries.front()}, {3, 4});
    EXPECT_EQ(manager().holders(7), (QList<int>{1, 2}));
}

TEST_P(SavedFilterManagerTest, OrphansGoAndWhitespaceIsStripped)
{
    add(7, 1, u"A\r\n AND B \n"_s);
    add(8, 2, u"\r\n  \n"_s);
    // Number 10 survives although its holder is 0, so a zero holder alone does not make an orphan.
    db().exec(u"INSERT INTO UISFiltr (Cis, "_s + user + u", "_s + file
              + u") VALUES (9, 0, ''), (10, 0, 'Stroje')"_s);
    manager().removeOrphans();
    // The line break inside the first text becomes a blank beside the one already there, hence two
    // before AND. The ends are trimmed, and a text of breaks and blanks alone ends up empty.
    manager().removeWhitespace();
    EXPECT_EQ(copies(),
              (QStringList{u"7|1|A  AND B|p|false|false|999"_s, u"8|2||p|false|false|999"_s,
                           u"10|0|||false|false|999"_s}));
}

VELMARIS_INSTANTIATE_BACKENDS(SavedFilterManagerTest);

} // namespace
