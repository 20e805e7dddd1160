/*
 * Checks the note that tells users who else is editing a report's repair. The first suite feeds
 * single client descriptions to othersEditing() and needs no server. The second starts a server
 * process with two sessions, one for this copy and one for another user, and follows the mark from
 * the menu command to the closing of the maintenance register. Marks travel through that process,
 * so checks on them wait for the description to change instead of reading it once.
 */
#include "ReportRegisterFixture.h"
#include "ServerProcess.h"

#include "core/messaging/MessagingClient.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/MessagingSession.h"
#include "failures/actions/RepairEditMarker.h"
#include "failures/forms/TfrmHlaseni.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;
using failures::actions::RepairEditMarker;

namespace {

// Who else edits report 12's repair, as this copy (user 1 on "PROVOZ") reads
// the registered clients.
TEST(RepairEditMarker, OnlyOtherKnownUsersOfThisDatabaseEditingThisReportAreNamed)
{
    // User 7 is left out on purpose: a client whose code has no name here is passed over.
    const QHash<int, QString> users{{1, u"Jana Malá"_s}, {2, u"Petr Novák"_s}};
    struct Case
    {
        const char *name;
        QString description;
        QStringList lines;
    };
    // A description reads user/database[address], followed by the activity. The first case is
    // found although the database is written in lower case. The later ones each break one
    // condition; report 121, for example, shows that the number is compared up to the equals sign
    // and not as a prefix of 12.
    const Case cases[] = {
        {"another user on the report",
         u"2/provoz[10.0.0.2]UpravaOpravy12=9:05:10"_s,
         {u"Od 9:05:10  Petr Novák [2] upravuje tuto opravu!"_s}},
        {"the logged user himself", u"1/PROVOZ[10.0.0.1]UpravaOpravy12=9:05:10"_s, {}},
        {"another database", u"2/ZKOUSKA[10.0.0.2]UpravaOpravy12=9:05:10"_s, {}},
        {"an unknown user", u"7/PROVOZ[10.0.0.7]UpravaOpravy12=9:05:10"_s, {}},
        {"another report", u"2/PROVOZ[10.0.0.2]UpravaOpravy121=9:05:10"_s, {}},
        {"no marker", u"2/PROVOZ[10.0.0.2]"_s, {}},
        {"a stock document", u"2/PROVOZ[10.0.0.2]SKLAD9:05:10"_s, {}},
        {"no user code", u"Handova/PROVOZ[10.0.0.2]UpravaOpravy12=9:05:10"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list per case, so the result depends on that one client alone.
        core::messaging::RegisteredClientList clients;
        clients.append({1, c.description, true});
        // The time in the line is the text from the mark, and the name comes from the users table.
        EXPECT_EQ(RepairEditMarker::othersEditing(clients, u"PROVOZ"_s, 1, 12, users), c.lines);
    }
}

// "Upravit opravu" on the marker installation against a real velmaris-server:
// Novák's copy edits report 1's repair; this copy is told so, marks its own
// edit and drops the mark when the maintenance register closes.
class RepairEditMarkerServerTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // User 7 needs a row here, as the message shows the full name and not just the code.
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 7},
                   {u"JMENOUIS"_s, u"novak"_s},
                   {u"CELEJMENO"_s, u"Jan Novák"_s},
                   {u"TypUIS"_s, 2}});
        // The update below changes only an existing row, so one is added when the table is empty.
        if (count(u"UisParam"_s) == 0)
            insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
        db().exec(u"UPDATE UisParam SET HlasPopupMenu = ? WHERE KodUIS = 1"_s, {true});
        db().exec(u"UPDATE Rights SET mniUdrzba = ? WHERE TYPUIS = 1"_s, {true});
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"T1"_s});
        registry->setValue(u"FailureRepair/EditMarker"_s, u"T1"_s);
        report(1);
        // The repair record of report 1; without one the menu item would stay disabled.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"P-7"_s},
                   {u"NazevStroje"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 6},
                   {u"PorHlas"_s, 1},
                   {u"Datum"_s, QDateTime(QDate(2025, 3, 10), QTime(9, 0))}});
        // Has to come before copy(), which asks the server for its port.
        ASSERT_TRUE(server.start());
        mine = copy();
        mine->RegisterClient(1, alias, u"10.0.0.1"_s);
        novak = copy();
        novak->RegisterClient(7, alias, u"10.0.0.7"_s);
        novak->setActivity(u"UpravaOpravy1=8:15:00"_s);
        // Only borrowed: the fixture keeps the session, and TearDown takes the pointer back.
        context->messaging = mine.get();
        // The mark reaches the server in its own time. Without the wait the test could press the
        // item before there is anything to tell.
        ASSERT_TRUE(waitUntil([this] { return descriptionOf(7).contains(u"UpravaOpravy1="_s); }));
    }
    void TearDown() override
    {
        // The sessions are members of this class and are destroyed before those of the base, so
        // the context must not keep pointing at one. The context itself is missing if the base
        // SetUp stopped early.
        if (context)
            context->messaging = nullptr;
        ReportRegisterTest::TearDown();
    }

    // Makes a session but registers nobody; the caller follows with RegisterClient.
    std::unique_ptr<core::session::MessagingSession> copy()
    {
        core::messaging::MessagingSettings settings;
        settings.port = server.port();
        settings.secret = ServerProcess::secret;
        return std::make_unique<core::session::MessagingSession>(settings);
    }
    // The description the server holds for a user's copy.
    QString descriptionOf(int user)
    {
        // Asks through Novák's session, so that one must exist. The slash in the prefix keeps user
        // 1 from matching user 10.
        if (const auto clients = novak->GetMessagingClients())
            for (qsizetype i = 0; i < clients->count(); ++i)
                if (clients->item(i).description.startsWith(QString::number(user) + u'/'))
                    return clients->item(i).description;
        // Empty when there is no list or no such client, which the waiting conditions simply treat
        // as not there yet.
        return {};
    }

    const QString alias = u"Data"_s;
    // Declared before the sessions and therefore destroyed after them.
    ServerProcess server;
    std::unique_ptr<core::session::MessagingSession> mine;
    std::unique_ptr<core::session::MessagingSession> novak;
};

TEST_P(RepairEditMarkerServerTest, AnotherUsersEditIsToldAndThisCopysMarkLastsWhileTheRecordIsOpen)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // Showing the menu brings the state of its items up to date; it is closed again at once
    // because only that state is needed.
    r->PopupMenuStroj()->popup(QPoint());
    r->PopupMenuStroj()->close();
    QAction *edit = r->PopupMenuStroj()->findChild<QAction *>(u"UpravitOpravu"_s);
    ASSERT_TRUE(edit && edit->isEnabled());
    prompt.clear();
    edit->trigger();
    EXPECT_TRUE(prompt.texts().contains(u"Od 8:15:00  Jan Novák [7] upravuje tuto opravu!"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // Hands back the register if it is open and null otherwise, so this checks that the command
    // opened it.
    QWidget *maintenance = window->windowHost().openRegister(u"TfrmUdrzby"_s);
    ASSERT_TRUE(maintenance);
    // Only the start is compared, since the mark ends with the current time.
    EXPECT_TRUE(waitUntil([this] {
        return descriptionOf(1).startsWith(u"1/Data[10.0.0.1]UpravaOpravy1="_s);
    })) << descriptionOf(1).toStdString();

    // Novák sees this copy's mark; his own is never told to him.
    if (const auto clients = novak->GetMessagingClients()) {
        const QStringList lines = failures::actions::RepairEditMarker::othersEditing(
            *clients, alias, 7, 1, {{1, u"Správce"_s}, {7, u"Jan Novák"_s}});
        // The list holds two marks on report 1 by now, so one line means that his own was left
        // out.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().endsWith(u"  Správce [1] upravuje tuto opravu!"_s));
    } else {
        ADD_FAILURE() << "no client list";
    }

    maintenance->close();
    // Closing the register leaves the bare description: the mark is gone but the client stays
    // registered.
    EXPECT_TRUE(waitUntil([this] { return descriptionOf(1) == u"1/Data[10.0.0.1]"_s; }))
        << descriptionOf(1).toStdString();
    r->close();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(RepairEditMarkerServerTest);
