/*
 * Sends internal mail between four users and checks who receives it, who may read it and what is
 * stored. mailOf gives one user's view, and the views meet only in the database, so what one user
 * sends or opens shows up in the lists of another. Most checks go through that interface; some
 * read the tables directly to see the rows behind it. A refused action throws a DatasetError whose
 * text is shown to the user, so those texts are compared exactly.
 */
#include "../ShellDatabase.h"

#include "core/data/DatasetError.h"
#include "shell/mail/InternalMail.h"
#include "shell/mail/MailBoxes.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

class InternalMailTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Message"_s, u"MsgTarget"_s, u"MsgGroup"_s, u"MsgGroupRcp"_s});
        struct User
        {
            int code;
            const char *login;
            const char *name;
            bool blocked;
        };
        // Users 1 to 3 can receive mail; user 4 is blocked and serves as the one who must not
        // appear among the recipients.
        for (const User u :
             {User{1, "a", "Alena Adamová", false}, User{2, "b", "Bohumil Bárta", false},
              User{3, "c", "Cyril Cibulka", false}, User{4, "d", "Dana Dvořáková", true}}) {
            db().exec(
                u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, Blokace) VALUES (?, ?, ?, ?)"_s,
                {u.code, QString::fromUtf8(u.login), QString::fromUtf8(u.name), u.blocked});
        }
    }

    // A new object for each call. A test may mix these freely, since a message or group saved
    // through one is found through the next.
    shell::mail::InternalMail mailOf(int user) { return {db(), clock, user}; }

    // Pairs of recipient and sender, ordered by recipient so that they can be compared as a list.
    QList<std::pair<int, int>> targets(int msgId)
    {
        QList<std::pair<int, int>> result;
        QSqlQuery query = db().exec(
            u"SELECT MsgRcp, MsgUIS FROM MsgTarget WHERE MsgID = ? ORDER BY MsgRcp"_s, {msgId});
        while (query.next())
            result.append({query.value(0).toInt(), query.value(1).toInt()});
        return result;
    }
};

TEST_P(InternalMailTest, AMessageToAUserAndAGroupReachesEachMemberOnce)
{
    shell::mail::InternalMail a = mailOf(1);
    // User 2 is in the group twice and is also addressed directly below. All three must come down
    // to one delivery.
    a.saveGroup({u"G"_s, u"Údržba"_s, {2, 3, 2}});
    shell::mail::Draft draft;
    draft.subject = u"Lis 7"_s;
    draft.text = u"Prosím o kontrolu."_s;
    draft.users = {2};
    draft.groups = {u"G"_s};
    // Only the part after the last backslash is kept as the name, so this one is stored as
    // foto.jpg.
    draft.attachments = {{u"C:\\data\\..\\foto.jpg"_s, QByteArray("JPEG")}};
    const int id = a.send(draft);

    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Message"_s).toInt(), 1);
    // One message row, but one target row for each recipient: users 2 and 3, both from user 1.
    EXPECT_EQ(targets(id), (QList<std::pair<int, int>>{{2, 1}, {3, 1}}));
    // The message also keeps its recipients as text: full names joined by a semicolon, again
    // without the duplicate.
    EXPECT_EQ(db().scalar(u"SELECT MsgRcp FROM Message WHERE MsgID = ?"_s, {id}).toString(),
              u"Bohumil Bárta; Cyril Cibulka"_s);

    // B sees it unread until he opens it.
    shell::mail::InternalMail b = mailOf(2);
    ASSERT_EQ(b.inbox().size(), 1);
    EXPECT_FALSE(b.inbox()[0].read);
    EXPECT_EQ(b.inbox()[0].from, u"a"_s);
    EXPECT_EQ(b.unreadCount(), 1);
    // Opening marks the message as read, so the unread checks have to come before it and the read
    // ones after.
    const shell::mail::MessageView view = b.open(id);
    EXPECT_EQ(view.text, u"Prosím o kontrolu."_s);
    EXPECT_EQ(view.attachments, QStringList{u"foto.jpg"_s});
    // Attachments are numbered from 0.
    EXPECT_EQ(b.attachment(id, 0).data, QByteArray("JPEG"));
    EXPECT_TRUE(b.inbox()[0].read);
    EXPECT_EQ(b.unreadCount(), 0);

    // A's sent list tells who read it.
    const QList<shell::mail::SentItem> sent = a.sent();
    ASSERT_EQ(sent.size(), 1);
    // Each recipient has his own read state, so B's opening does not change C's.
    ASSERT_EQ(sent[0].deliveries.size(), 2);
    EXPECT_EQ(sent[0].deliveries[0].name, u"Bohumil Bárta"_s);
    EXPECT_TRUE(sent[0].deliveries[0].read);
    EXPECT_EQ(sent[0].deliveries[1].name, u"Cyril Cibulka"_s);
    EXPECT_FALSE(sent[0].deliveries[1].read);

    // The window's lists say the same.
    shell::mail::MailBoxes boxesOfA(db(), 1);
    ASSERT_EQ(boxesOfA.sent.recordCount(), 1);
    EXPECT_EQ(boxesOfA.sent.field(u"MsgObject"_s).value().toString(), u"Lis 7"_s);
    QStringList readers;
    // field() gives the value of the current record, so the loop has to move the dataset itself.
    for (boxesOfA.deliveries.first(); !boxesOfA.deliveries.eof(); boxesOfA.deliveries.next()) {
        readers << boxesOfA.deliveries.field(u"Prijemce"_s).value().toString() + u' '
                + (boxesOfA.deliveries.field(u"IsRead"_s).value().toBool() ? u"read"_s
                                                                           : u"unread"_s);
    }
    EXPECT_EQ(readers, (QStringList{u"Bohumil Bárta read"_s, u"Cyril Cibulka unread"_s}));
    shell::mail::MailBoxes boxesOfC(db(), 3);
    // C has not opened the message, so his list still shows it unread after B has read it.
    ASSERT_EQ(boxesOfC.inbox.recordCount(), 1);
    EXPECT_EQ(boxesOfC.currentInbox(), id);
    EXPECT_EQ(boxesOfC.inbox.field(u"Od"_s).value().toString(), u"a"_s);
    EXPECT_FALSE(boxesOfC.inbox.field(u"IsRead"_s).value().toBool());

    // Nobody else may read it.
    EXPECT_THROW(mailOf(4).open(id), core::data::DatasetError);
}

TEST_P(InternalMailTest, ARepliesThreadFollowsItsFirstMessage)
{
    shell::mail::Draft first;
    first.subject = u"Dotaz"_s;
    first.users = {2};
    const int id1 = mailOf(1).send(first);
    shell::mail::Draft reply;
    reply.subject = u"Re: Dotaz"_s;
    reply.users = {1};
    // A reply names the message it answers; the thread it belongs to is worked out when it is
    // sent.
    reply.replyTo = id1;
    const int id2 = mailOf(2).send(reply);
    // The same draft goes back the other way. It answers the second message, not the first, which
    // makes the chain three long.
    reply.replyTo = id2;
    reply.users = {2};
    const int id3 = mailOf(1).send(reply);

    QSqlQuery query =
        db().exec(u"SELECT IsRe, MsgParentID, MsgIniID FROM Message WHERE MsgID = ?"_s, {id3});
    ASSERT_TRUE(query.next());
    EXPECT_TRUE(query.value(0).toBool());
    // The parent is the message answered directly, while MsgIniID stays with the start of the
    // thread. With only two messages both would be id1 and the difference would not show.
    EXPECT_EQ(query.value(1).toInt(), id2);
    EXPECT_EQ(query.value(2).toInt(), id1);
}

TEST_P(InternalMailTest, AMessageOfAnotherPartOfTheProgramShows)
{
    // The rows are written directly, as a job would do it. No user has the number 0, so the sender
    // cannot come from Uis.
    db().exec(u"INSERT INTO Message (MsgID, MsgObject, MsgText, MsgAut, MsgCreateTime) "
              u"VALUES (70, '26.03.2024 Chyba!!!', 'Dávka nenačtena', 0, ?)"_s,
              {clock.now()});
    db().exec(u"INSERT INTO MsgTarget (MsgID, MsgRcp, MsgCreateTime, MsgAut, IsRead, MsgUIS) "
              u"VALUES (70, 3, ?, 'AUTO IMPORT DG', ?, 0)"_s,
              {clock.now(), false});
    shell::mail::InternalMail c = mailOf(3);
    ASSERT_EQ(c.inbox().size(), 1);
    // The sender shown is the MsgAut text of the target row, which need not be a login.
    EXPECT_EQ(c.inbox()[0].from, u"AUTO IMPORT DG"_s);
    EXPECT_EQ(c.inbox()[0].subject, u"26.03.2024 Chyba!!!"_s);
    EXPECT_EQ(c.open(70).text, u"Dávka nenačtena"_s);

    c.removeFromInbox(70);
    EXPECT_TRUE(c.inbox().isEmpty());
}

TEST_P(InternalMailTest, RefusedMessagesStoreNothing)
{
    struct Case
    {
        const char *name;
        shell::mail::Draft draft;
        QString text;
    };
    shell::mail::Draft noRecipient;
    // The group NONE does not exist, so it brings no recipient and the draft is refused like one
    // without any.
    shell::mail::Draft emptyGroup;
    emptyGroup.groups = {u"NONE"_s};
    shell::mail::Draft tooMany;
    tooMany.users = {2};
    // Six files, one more than the limit of five.
    for (int i = 0; i < 6; ++i)
        tooMany.attachments.append({u"f%1.txt"_s.arg(i), QByteArray("x")});
    shell::mail::Draft dotDot;
    // The drafts from here on have a valid recipient, so only the attachment can be the reason for
    // the refusal.
    dotDot.users = {2};
    // The last part is "..", which is no file name. The text of the error repeats the name as it
    // was given.
    dotDot.attachments = {{u"../.."_s, QByteArray("x")}};
    shell::mail::Draft longName;
    longName.users = {2};
    // 31 characters, above the limit of 25.
    longName.attachments = {{u"a-very-long-attachment-name.pdf"_s, QByteArray("x")}};
    shell::mail::Draft large;
    large.users = {2};
    // The first file is fine and the second is one byte over the limit. One bad file refuses the
    // whole message, and the error names it without its folder.
    large.attachments = {
        {u"C:\\data\\small.txt"_s, QByteArray("x")},
        {u"C:\\data\\scan.pdf"_s,
         QByteArray(shell::mail::InternalMail::defaultMaxAttachmentBytes + 1, 'p')}};
    const std::vector<Case> cases{
        {"no recipient", noRecipient, u"Zadejte alespoň jednoho příjemce."_s},
        {"an empty group", emptyGroup, u"Zadejte alespoň jednoho příjemce."_s},
        {"six attachments", tooMany, u"Zprávě lze přiložit nejvýše 5 souborů."_s},
        {"no file name", dotDot, u"Název přílohy musí mít 1 až 25 znaků: ../.."_s},
        {"a long file name", longName,
         u"Název přílohy musí mít 1 až 25 znaků: a-very-long-attachment-name.pdf"_s},
        {"an attachment over the size limit", large, u"Příloha scan.pdf je větší než 10 MiB."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            mailOf(1).send(c.draft);
            // Reached only when send() did not throw.
            ADD_FAILURE() << "sent";
        } catch (const core::data::DatasetError &error) {
            EXPECT_EQ(error.text(), c.text);
        }
    }
    // Counted after all the refusals, so not even a partly stored message, such as one without its
    // targets, would pass.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Message"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MsgTarget"_s).toInt(), 0);
}

TEST_P(InternalMailTest, AnAttachmentIsGivenToTheAuthorAndTheRecipientsOnly)
{
    shell::mail::Draft draft;
    draft.subject = u"Výkres"_s;
    draft.users = {2};
    draft.attachments = {{u"vykres.pdf"_s, QByteArray("PDF")}};
    const int id = mailOf(1).send(draft);

    EXPECT_EQ(mailOf(1).attachment(id, 0).data, QByteArray("PDF"));
    EXPECT_EQ(mailOf(2).attachment(id, 0).data, QByteArray("PDF"));
    // Neither wrote nor received the message; user 4 is blocked as well.
    for (const int stranger : {3, 4}) {
        SCOPED_TRACE(stranger);
        try {
            mailOf(stranger).attachment(id, 0);
            ADD_FAILURE() << "given";
        } catch (const core::data::DatasetError &error) {
            EXPECT_EQ(error.text(), u"Zpráva vám není určena."_s);
        }
    }
    // Taken out of his inbox, the message is no longer his to read.
    mailOf(2).removeFromInbox(id);
    // The right to read goes with the inbox entry. The author keeps his own, as the next lines
    // show.
    EXPECT_THROW(mailOf(2).attachment(id, 0), core::data::DatasetError);
    // A missing slot or message gives an attachment with an empty name and no exception, unlike a
    // message that belongs to others.
    EXPECT_TRUE(mailOf(1).attachment(id, 1).name.isEmpty()) << "an empty slot";
    EXPECT_TRUE(mailOf(1).attachment(id + 1, 0).name.isEmpty()) << "no such message";
}

TEST_P(InternalMailTest, GroupsBelongToTheirOwner)
{
    shell::mail::InternalMail a = mailOf(1);
    a.saveGroup({u"G"_s, u"Údržba"_s, {2, 3}});
    // Saving under the same code replaces the members: {2, 3} becomes {3}, and the list still
    // holds one group.
    a.saveGroup({u"G"_s, u"Údržba"_s, {3}});
    // The same code under another owner is a separate group, so neither saving nor removing one
    // touches the other.
    mailOf(2).saveGroup({u"G"_s, u"Jiná"_s, {1}});
    const QList<shell::mail::MailGroup> groups = a.groups();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].members, QList<int>{3});
    EXPECT_EQ(mailOf(2).groups()[0].members, QList<int>{1});

    a.removeGroup(u"G"_s);
    EXPECT_TRUE(a.groups().isEmpty());
    EXPECT_EQ(mailOf(2).groups().size(), 1);
    EXPECT_THROW(a.saveGroup({u"JEDENACTZNAKU"_s, {}, {}}), core::data::DatasetError);

    // Blocked users receive nothing.
    QStringList names;
    // The list offered for addressing leaves out user 4, who is blocked.
    for (const shell::mail::MailUser &user : a.users())
        names << user.fullName;
    EXPECT_EQ(names, (QStringList{u"Alena Adamová"_s, u"Bohumil Bárta"_s, u"Cyril Cibulka"_s}));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(InternalMailTest);
