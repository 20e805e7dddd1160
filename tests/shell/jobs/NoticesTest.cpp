/*
 * Checks what a timer tick tells the logged-in user 5: orders to approve or to send, unread mail,
 * another user's lock, a finished recalculation and new reports in the tray. A test writes flags
 * or rows to the database, queues the answer the prompt is to give, calls the timer handler
 * directly and compares the texts shown. Handlers are often called twice in a row to show that a
 * notice is not repeated. Where a notice is held back, a later tick must still give it, so the
 * tests also check that nothing was used up.
 */
#include "JobsDatabase.h"

#include "core/login/ProgramLock.h"

using namespace Qt::StringLiterals;

namespace {

using Answer = core::Prompt::Answer;

class NoticesTest : public shelltest::JobsDatabaseTest
{
protected:
    void SetUp() override
    {
        JobsDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        jobs->owners.playSound = [this] { ++sounds; };
    }

    // Writes the recipient's row alone, with no Message row behind it; the unread count needs no
    // more than that.
    void message(int msgId, int recipient, bool read = false)
    {
        db().exec(
            u"INSERT INTO MsgTarget (MsgID, MsgRcp, IsRead, MsgAut) VALUES (?, ?, ?, 'QVX')"_s,
            {msgId, recipient, read});
    }

    int sounds = 0;
};

TEST_P(NoticesTest, OrdersToApproveAreAskedOnceAndNotWhileTheQueueShows)
{
    bool queueShown = false;
    int queueOpened = 0;
    bool queueEmpty = false;
    // The callbacks read local variables by reference, so the test can open, close or empty the
    // queue between ticks.
    jobs->owners.approvalQueueShown = [&] { return queueShown; };
    // Returning false means there was nothing to show, which brings up the second text checked at
    // the end.
    jobs->owners.showApprovalQueue = [&] {
        ++queueOpened;
        return !queueEmpty;
    };
    // Reads the flag from the database each time, because the tick itself clears it there.
    const auto flag = [this] {
        return db().scalar(u"SELECT JeObjNaSchv FROM Uis WHERE KODUIS = 5"_s).toBool();
    };
    const QString question = u"Máte nové objednávky ke schválení."_s;

    db().exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = 5"_s, {true});
    // With the queue on screen the tick neither asks nor clears the flag, so the question is put
    // off and not lost.
    queueShown = true;
    jobs->notices().Timer1Timer();
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(flag());

    queueShown = false;
    // One answer for two ticks: the first tick asks and clears the flag, the second finds nothing
    // to ask about.
    prompt.queueAnswer(Answer::Yes);
    jobs->notices().Timer1Timer();
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.texts(), QStringList{question});
    EXPECT_FALSE(flag());
    EXPECT_EQ(queueOpened, 1);
    EXPECT_EQ(sounds, 1);

    // An empty queue says so.
    prompt.clear();
    // The flag is set although the queue is empty. The question still comes first, and the notice
    // about the empty queue follows the Yes.
    queueEmpty = true;
    db().exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = 5"_s, {true});
    prompt.queueAnswer(Answer::Yes);
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.texts(), (QStringList{question, u"Žádné objednávky ke schválení."_s}));
}

TEST_P(NoticesTest, OrdersToSendAreAskedOnce)
{
    bool listShown = false;
    int shown = 0;
    jobs->owners.ordersToSendShown = [&] { return listShown; };
    jobs->owners.showOrdersToSend = [&] { ++shown; };
    db().exec(u"UPDATE Uis SET JeObjNaOdes = ? WHERE KODUIS = 5"_s, {true});
    // As with the approvals, a list already on screen keeps the question back and leaves the flag
    // for a later tick.
    listShown = true;
    jobs->notices().Timer1Timer();
    EXPECT_TRUE(prompt.shown().isEmpty());

    listShown = false;
    prompt.queueAnswer(Answer::Yes);
    jobs->notices().Timer1Timer();
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.texts(), QStringList{u"Máte nové objednávky na odeslání."_s});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(db().scalar(u"SELECT JeObjNaOdes FROM Uis WHERE KODUIS = 5"_s).toBool());
}

TEST_P(NoticesTest, WithoutTheApprovalQueueTheFlagWaits)
{
    // No queue callbacks are set in this test. Clearing the flag here would lose the notice for a
    // place that can open the queue.
    db().exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = 5"_s, {true});
    jobs->notices().Timer1Timer();
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(db().scalar(u"SELECT JeObjNaSchv FROM Uis WHERE KODUIS = 5"_s).toBool());
}

TEST_P(NoticesTest, UnreadMessagesGiveOneNoticeUntilSomethingNewArrives)
{
    int opened = 0;
    jobs->owners.openMail = [&] { ++opened; };
    // Only the first of the three counts for user 5: the second belongs to user 6 and the third is
    // already read. Hence the (1) in the text.
    message(1, 5);
    message(2, 6);
    message(3, 5, true);

    prompt.queueAnswer(Answer::Yes);
    jobs->notices().Timer1Timer();
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.texts(), QStringList{u"Máte nepřečtené zprávy (1)."_s});
    EXPECT_EQ(opened, 1);

    // A new message brings the notice back, and the number covers all unread mail, not just the
    // new one: messages 1 and 4 give (2).
    message(4, 5);
    prompt.queueAnswer(Answer::No);
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.lastText(), u"Máte nepřečtené zprávy (2)."_s);
    EXPECT_EQ(opened, 1);

    // A new login notices what is still unread.
    prompt.clear();
    // stop() forgets what was already announced, so the same two messages are told again though
    // nothing new arrived.
    jobs->stop();
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.texts(), QStringList{u"Máte nepřečtené zprávy (2)."_s});
}

// A reminder never takes the keys of a user typing into an editor: it waits
// for a tick when he is not.
TEST_P(NoticesTest, UnreadMessagesWaitWhileTheUserTypes)
{
    bool typing = true;
    jobs->owners.userTyping = [&] { return typing; };
    message(1, 5);
    // The tick must not count the message as announced while it holds the notice back, or the tick
    // after the typing would stay silent.
    jobs->notices().Timer1Timer();
    EXPECT_TRUE(prompt.shown().isEmpty());

    typing = false;
    prompt.queueAnswer(Answer::No);
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.texts(), QStringList{u"Máte nepřečtené zprávy (1)."_s});
}

TEST_P(NoticesTest, AnotherUsersLockAndTheEndOfARecalculationAreToldOnce)
{
    core::login::ProgramLock lock(db());
    // The lock belongs to user 6. His full name and the text "12:00" come back at the end of the
    // notice.
    lock.insert({6, u"svoboda"_s, u"Petr Svoboda"_s, clock.now(), u"12:00"_s}, u"x"_s);
    jobs->notices().Timer1Timer();
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Velmaris je nyní uzamčen pro přihlašování nových uživatelů\n"
                          u"Zamkl ho uživatel: Petr Svoboda 12:00"_s});

    prompt.clear();
    lock.remove(u"svoboda"_s);
    // The lock now carries number 5, the logged-in user, and a user is not told about his own
    // lock.
    lock.insert({5, u"novak"_s, u"Jan Novák"_s, clock.now(), {}}, u"x"_s);
    jobs->notices().Timer1Timer();
    EXPECT_TRUE(prompt.shown().isEmpty()) << "his own lock";

    // The notice marks the change from running to finished, so one tick has to see the flag set
    // before it is cleared. That tick shows nothing, and the third one does not repeat the notice.
    db().exec(u"UPDATE Param SET JeTransPlan = ?"_s, {true});
    jobs->notices().Timer1Timer();
    db().exec(u"UPDATE Param SET JeTransPlan = ?"_s, {false});
    jobs->notices().Timer1Timer();
    jobs->notices().Timer1Timer();
    EXPECT_EQ(prompt.texts(), QStringList{u"Přepočet plánu byl dokončen."_s});
}

class NewReportsTest : public shelltest::JobsDatabaseTest
{
protected:
    // EvidCislo is S1 in each row, so reports differ only in author, time and centre.
    void report(const QString &kdo, const QDateTime &kdy, const QString &centre)
    {
        db().exec(
            u"INSERT INTO Hlaseni (EvidCislo, Kdo, Kdy, NaklStredisko) VALUES ('S1', ?, ?, ?)"_s,
            {kdo, kdy, centre});
    }
};

TEST_P(NewReportsTest, AnotherUsersReportWithinTheRightsShowsTheTrayItemOnce)
{
    // Turns the filtering by rights on and puts the user's last look at the reports at 8:00.
    db().exec(u"UPDATE UisParam SET StrojeRights = ?, PoslProhlHlas = ? WHERE KodUIS = 5"_s,
              {true, QDateTime(QDate(2024, 3, 26), QTime(8, 0))});
    // The doubled quotes store the text NaklStredisko='10', a condition that lets through centre
    // 10 and keeps out centre 20.
    db().exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (5, 'NaklStredisko=''10''')"_s);
    shell->login(5, 3);
    int opened = 0;
    shell->tray.openNewReports = [&] { ++opened; };

    struct Case
    {
        const char *name;
        QString kdo;
        QDateTime kdy;
        QString centre;
        int announced;
    };
    // One hour before and one hour after the last look at 8:00.
    const QDateTime before(QDate(2024, 3, 26), QTime(7, 0));
    const QDateTime after(QDate(2024, 3, 26), QTime(9, 0));
    // The rows stay in the table from case to case, so the last tick finds four reports and must
    // count one. "NOVAK" in capitals is still the user's own login novak.
    const std::vector<Case> cases{
        {"before the last look", u"svoboda"_s, before, u"10"_s, 0},
        {"his own", u"NOVAK"_s, after, u"10"_s, 0},
        {"outside his rights", u"svoboda"_s, after, u"20"_s, 0},
        {"another user's, within his rights", u"svoboda"_s, after, u"10"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        report(c.kdo, c.kdy, c.centre);
        // An answer is queued only where a question is expected; one left over would be given to a
        // later question.
        if (c.announced > 0)
            prompt.queueAnswer(Answer::No);
        EXPECT_EQ(jobs->newReports().TimerHlasTimer(), c.announced);
        EXPECT_EQ(shell->tray.isShown(shell::TrayNotices::TrayNewHlas), c.announced > 0);
    }
    // Four ticks have passed and only the last one asked.
    EXPECT_EQ(prompt.texts(), QStringList{u"Nová hlášení: 1. Zobrazit?"_s});

    // Shown once: the next tick leaves the notice as it is.
    EXPECT_EQ(jobs->newReports().TimerHlasTimer(), 0);
    EXPECT_EQ(prompt.shown().size(), 1);

    // Yes opens the list and takes the item away.
    shell->tray.hide(shell::TrayNotices::TrayNewHlas);
    // With the tray item hidden, the same report is announced again. It is the shown item that
    // keeps the tick before this one quiet.
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(jobs->newReports().TimerHlasTimer(), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(shell->tray.isShown(shell::TrayNotices::TrayNewHlas));
}

// While the user types, the new reports show in the tray only.
TEST_P(NewReportsTest, TheTrayAloneTellsAUserWhoTypes)
{
    report(u"svoboda"_s, clock.now(), u"10"_s);
    int opened = 0;
    shell->tray.openNewReports = [&] { ++opened; };
    jobs->owners.userTyping = [] { return true; };
    // The tick still counts the report and shows the item; only the question is left out.
    EXPECT_EQ(jobs->newReports().TimerHlasTimer(), 1);
    EXPECT_TRUE(shell->tray.isShown(shell::TrayNotices::TrayNewHlas));
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(opened, 0);
}

TEST_P(NewReportsTest, NothingWhileTheWorkPanelRuns)
{
    report(u"svoboda"_s, clock.now(), u"10"_s);
    shell->state.PanelHlasBezi = true;
    // The report is there, but the tick reports 0 while the panel runs.
    EXPECT_EQ(jobs->newReports().TimerHlasTimer(), 0);
    EXPECT_FALSE(shell->tray.isShown(shell::TrayNotices::TrayNewHlas));

    shell->state.PanelHlasBezi = false;
    // The same row is found now, so the blocked tick did not mark it as seen.
    EXPECT_EQ(jobs->newReports().TimerHlasTimer(), 1);
    EXPECT_TRUE(shell->tray.isShown(shell::TrayNotices::TrayNewHlas));
    // openNewReports is not set in this test, so there is nothing a Yes could open and the item
    // appears without a question.
    EXPECT_TRUE(prompt.shown().isEmpty()) << "no report list to offer";
}

} // namespace

// A TEST_P suite runs only when it is instantiated, so each of the two fixtures needs its own
// line.
VELMARIS_INSTANTIATE_BACKENDS(NoticesTest);
VELMARIS_INSTANTIATE_BACKENDS(NewReportsTest);
