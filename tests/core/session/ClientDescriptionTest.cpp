/*
 * Tests the text by which a running copy describes itself to the messaging server, and what is
 * read back from it. The form is code/alias[address], optionally followed by a suffix for the
 * current activity. LoggedUsers works on lists of such descriptions, to count the clients on an
 * alias and to find a user's desktop copy.
 */
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"
#include "core/session/LoggedUsers.h"

#include <gtest/gtest.h>

using namespace core::session;
using namespace Qt::StringLiterals;

namespace {

TEST(ClientDescriptionTest, BaseFormAndActivitySuffixes)
{
    const QString base = ClientDescription::base(12, u"Data"_s, u"10.0.0.7"_s);
    EXPECT_EQ(base, u"12/Data[10.0.0.7]"_s);
    // The hour has no leading zero, while minutes and seconds keep theirs: 8:05:09.
    EXPECT_EQ(base + ClientDescription::stockSuffix(QTime(8, 5, 9)),
              u"12/Data[10.0.0.7]SKLAD8:05:09"_s);
    EXPECT_EQ(base + ClientDescription::repairSuffix(4711, QTime(14, 30, 0)),
              u"12/Data[10.0.0.7]UpravaOpravy4711=14:30:00"_s);
}

TEST(ClientDescriptionTest, ReadersTakeTheCodeBeforeTheSlashAndTheAliasUpToTheBracket)
{
    // The code ends at the first slash and the alias at the bracket, so an alias may itself hold a
    // slash, as in 7/Sklad/B[]. Without a bracket after the slash the alias is empty. A code that
    // is not a number gives nullopt but does not spoil the alias.
    const struct
    {
        QString description;
        std::optional<int> code;
        QString alias;
        bool handheld;
    } cases[] = {
        {u"12/Data[10.0.0.7]"_s, 12, u"Data"_s, false},
        {u"3/Data[10.0.0.7]UpravaOpravy5=1:00:00"_s, 3, u"Data"_s, false},
        {u"7/Sklad/B[]"_s, 7, u"Sklad/B"_s, false},
        {u"5/Data[10.0.0.9]Handova"_s, 5, u"Data"_s, true},
        {u"x/Data[1]"_s, std::nullopt, u"Data"_s, false},
        {u"5/Data"_s, 5, u""_s, false},
        {u"[1]5/Data"_s, std::nullopt, u""_s, false},
        {u""_s, std::nullopt, u""_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        EXPECT_EQ(ClientDescription::userCode(c.description), c.code);
        EXPECT_EQ(ClientDescription::alias(c.description), c.alias);
        EXPECT_EQ(ClientDescription::isHandheld(c.description), c.handheld);
    }
    // Letter case is ignored, but the whole alias must match, so data2 is not DATA.
    EXPECT_TRUE(ClientDescription::onAlias(u"1/data[x]"_s, u"DATA"_s));
    EXPECT_FALSE(ClientDescription::onAlias(u"1/data2[x]"_s, u"DATA"_s));
}

// Sessions are numbered from 1 in the order of the descriptions.
core::messaging::RegisteredClientList listOf(const QStringList &descriptions)
{
    core::messaging::RegisteredClientList list;
    quint32 session = 1;
    for (const QString &description : descriptions)
        list.append({session++, description, true});
    return list;
}

TEST(LoggedUsersTest, CountsEveryClientOfTheAliasButFindsOnlyDesktopCopies)
{
    const auto clients = listOf({u"1/Data[10.0.0.1]"_s, u"2/DATA[10.0.0.2]SKLAD9:00:00"_s,
                                 u"3/Jina[10.0.0.3]"_s, u"4/Data[10.0.0.4]Handova"_s});

    // Clients 1, 2 and 4 are on the alias whatever the letter case, and the handheld counts too;
    // client 3 is on another alias.
    EXPECT_EQ(LoggedUsers::countOnAlias(clients, u"data"_s), 3);
    EXPECT_EQ(LoggedUsers::labelText(3), u"Přihlášeno uživatelů : 3"_s);
    EXPECT_TRUE(LoggedUsers::desktopCopyOf(clients, u"Data"_s, 2));
    EXPECT_FALSE(LoggedUsers::desktopCopyOf(clients, u"Data"_s, 3)) << "another alias";
    EXPECT_FALSE(LoggedUsers::desktopCopyOf(clients, u"Data"_s, 4)) << "a handheld session";
    EXPECT_FALSE(LoggedUsers::desktopCopyOf(clients, u"Data"_s, 12)) << "12 is not 1";
}

} // namespace
