/*
 * Drives the resolve panel of the failure register through its own buttons, then compares the
 * database, the messages shown and the state of the shared dataset. A test inserts its reports
 * first and opens the register after, then works through resolve(), which presses "Vyřídit", fills
 * the panel and hands over to save(). Message boxes are replaced by the fixture's prompt: an
 * answer has to be queued before the click that asks for it, and the texts shown are read back
 * afterwards. The bulk tests tick rows in the grid instead, and then the same button runs without
 * the panel.
 */
#include "ReportRegisterFixture.h"
#include "TestServers.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "ui/forms/ScreenServices.h"
#include "core/db/DbError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/forms/ResolvePanel.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/resolve/ResolutionSave.h"
#include "failures/resolve/TeamHours.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimeEdit>
#include <QUuid>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;
using Outcome = failures::resolve::Outcome;

namespace {

using failuretest::when;

// A failure report resolved and postponed as a user does it: the register
// opened from "Hlášení", "Vyřídit" pressed, the panel filled, "Uložit".
class ResolveRegisterTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        // A skip or a fatal failure in the base set-up returns only from that call, so it has to
        // be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Rights SET VyriditHlas = ? WHERE TYPUIS = 1"_s, {true});
        // Two hours before the clock: the reaction and resolution times count from it.
        reportDefaults.insert(u"Kdy"_s, QDateTime(QDate(2025, 1, 3), QTime(6, 0)));
    }

    // "Vyřídit", the outcome and the note chosen, "Uložit" confirmed.
    void resolve(TfrmHlaseni &r, Outcome outcome, const QString &note = {})
    {
        r.findChild<QPushButton *>(u"btnVyridit"_s)->click();
        // A fatal assertion in a helper leaves the helper, not the test, so a test has to check
        // the panel or the stored row itself after calling resolve(). The message joins the
        // prompts shown, which tell why the panel stayed shut.
        ASSERT_TRUE(r.resolvePanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
        r.resolvePanel().setOutcome(outcome);
        r.resolvePanel().Memo2()->setPlainText(note);
        save(r);
    }
    void save(TfrmHlaseni &r)
    {
        // Queued before the click, because click() runs the save, question included, before it
        // returns.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        r.findChild<QPushButton *>(u"LMDButton4"_s)->click();
    }
    QString stamp(const QDateTime &at, const QString &word)
    {
        // The header line of a journal block, compared character by character: the two spaces
        // before the bracket count. With the word "Vyřízeno" it ends in "MASTER(Jan Mistr)
        // [Vyřízeno] -------------------".
        return u"------------------- "_s + when(at) + u", MASTER(Jan Mistr)  ["_s + word
            + u"] -------------------"_s;
    }
};

// "Vyřídit" on the register opens the panel on the report's resolve tab;
// its "Uložit" stores the outcome, closes the panel and leaves "Vyřídit"
// disabled on a resolved report.
TEST_P(ResolveRegisterTest, ThePanelStoresTheOutcomeAndTheRegisterShowsItResolved)
{
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Postponed, u"Čeká na díl"_s);
    ASSERT_FALSE(r->resolvePanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    EXPECT_EQ(stored(u"PoznVyr"_s).toString(), u"Čeká na díl"_s);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet2"_s);
    // The second round presses "Vyřídit" again, and click() does nothing on a disabled button, so
    // this also shows that a postponed report can still be taken up.
    resolve(*r, Outcome::Resolved, u"Vyměněn řemen"_s);
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_FALSE(r->findChild<QPushButton *>(u"btnVyridit"_s)->isEnabled());
    r->close();
}

// Closing the register leaves its list under the default filter, which
// resolving turns off: the report resolved is the one the user stands on.
TEST_P(ResolveRegisterTest, TheRegisterOpenedAgainResolvesTheReportItStandsOn)
{
    report(1);
    // A second report makes a save on the wrong row visible: 2 has to be resolved and 1 has to
    // stay as it was.
    report(2);
    TfrmHlaseni *r = openedAgain(2);
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Resolved, u"Vyměněn řemen"_s);
    ASSERT_FALSE(r->resolvePanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
    EXPECT_FALSE(stored(u"Vyrizeno"_s, 1).toBool());
    // The dataset has to stay on report 2 although the filter around it has changed.
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 2);
    r->close();
}

// A refused save keeps the panel open with the refused editor marked; a
// failing save keeps it for another try with the outcome chosen, and
// "Zrušit" closes it.
TEST_P(ResolveRegisterTest, ARefusedOrFailedSaveKeepsThePanelOpen)
{
    // Two different stops are prepared. The empty repair end refuses the first save; once it is
    // filled in, the second save gets as far as the dropped table and fails there.
    registry->setValue(u"FailureResolve/RepairEndRequired"_s, u"T1"_s);
    // The EWO sheet follows the order: without its table the save fails there.
    registry->setValue(u"FailureResolve/EwoSheet"_s, u"T1"_s);
    db().exec(u"UPDATE TypHlas SET JeEWO = ? WHERE Typ = 'INFO'"_s, {true});
    db().exec(u"DROP TABLE EWOhlas"_s);
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    failures::ResolvePanel &panel = r->resolvePanel();
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    ASSERT_TRUE(panel.isOpen());
    panel.setOutcome(Outcome::Resolved);
    prompt.clear();
    // Clicked directly instead of through save(): a missing repair end is refused before the
    // question is asked, so a queued Yes would be left over for a later prompt.
    r->findChild<QPushButton *>(u"LMDButton4"_s)->click();
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(panel.marks().mark(u"OdhadKonecOpravy"_s),
              failures::entry::ReportEntryMarks::Mark::Missing);

    // Written straight into the dataset, which the refused save has left in edit on this report.
    reports()[u"OdhadKonecOpravy"_s].setValue(QDateTime(QDate(2025, 1, 8), QTime(8, 0)));
    prompt.clear();
    save(*r);
    EXPECT_TRUE(panel.isOpen()) << "the panel stays for another try";
    ASSERT_FALSE(prompt.shown().isEmpty());
    // The last prompt is the one examined, since the confirmation question comes before the error.
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Error);
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
    // Edit state and the chosen outcome together are what another press of "Uložit" needs; a save
    // that ended the edit on failure would lose the user's input.
    EXPECT_EQ(reports().state(), core::data::Dataset::State::Edit);
    EXPECT_EQ(panel.outcome(), Outcome::Resolved);
    // This Yes answers the question asked on cancelling.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    panel.LMDButton5Click();
    EXPECT_FALSE(panel.isOpen());
    r->close();
}

// Two ways of losing a report to someone else: it is in edit on a second connection, or it was
// resolved there after this register had read its list. In both the panel has to stay closed and
// the other user's data has to stay untouched.
TEST_P(ResolveRegisterTest, AReportHeldOrResolvedOnAnotherWorkstationIsNotResolvedAgain)
{
    report(1);
    report(2);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    const auto other = openSecond();
    core::data::TableDataset theirs(*other, *core::schema::findTable(u"Hlaseni"_s), u"theirs"_s);
    theirs.open();
    ASSERT_TRUE(theirs.locate(u"PorHlas"_s, {1}));
    // An edit on the second connection that is not posted is what holds report 1 while the button
    // is pressed.
    theirs.edit();
    prompt.clear();
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    EXPECT_FALSE(r->resolvePanel().isOpen());
    EXPECT_EQ(prompt.shown().size(), 1) << "the register's message";
    theirs.cancel();

    // Resolved there after this list was read: the panel does not open.
    other->exec(u"UPDATE Hlaseni SET Vyrizeno = ?, KdoVyr = ? WHERE PorHlas = 2"_s,
                {true, u"JINY"_s});
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    prompt.clear();
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    EXPECT_FALSE(r->resolvePanel().isOpen());
    // The register's own row still says unresolved, so this message can only come from reading the
    // stored report again.
    EXPECT_EQ(prompt.texts(), QStringList{u"Hlášení je již vyřízené."_s});
    EXPECT_EQ(stored(u"KdoVyr"_s, 2).toString(), u"JINY"_s);
    EXPECT_NE(reports().state(), core::data::Dataset::State::Edit);
    r->close();
}

// Of three ticked reports one is resolved already, one belongs to JINY and is shut out by the
// filter "Kdo = CurrUis", and one can be stored. The question counts the ticked ones, 3, and the
// closing message the stored ones, 1.
TEST_P(ResolveRegisterTest, BulkResolveSkipsTheResolvedAndTheForbiddenAndCountsWhatItStored)
{
    report(1, {{u"Vyrizeno"_s, true}});
    report(2, {{u"Kdo"_s, u"JINY"_s}});
    report(3);
    db().exec(u"UPDATE Uis SET FiltrHlas = ? WHERE KODUIS = 1"_s, {u"Kdo = CurrUis"_s});
    // The logged user is copied again after the update, so that the new FiltrHlas is in force for
    // the run.
    module<core::modules::TDM>().copyLoggedUser(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->setTicking(true);
    auto &ticked = r->SMDBGrid8()->SelectedRows();
    for (int number : {1, 2, 3}) {
        // A tick is kept as a bookmark of the current row, so the dataset has to stand on the
        // report before it is selected.
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
        ticked.select(reports().bookmark());
    }
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    EXPECT_FALSE(r->resolvePanel().isOpen());
    // One question for the whole run and one closing count; the reports passed over add no message
    // of their own.
    ASSERT_EQ(prompt.shown().size(), 2) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.shown().first().text.endsWith(u"Počet hlášení k vyřízení : 3"_s));
    EXPECT_EQ(prompt.lastText(), u"Vyřízeno 1 hlášení."_s);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 3).toBool());
    // Compared byte by byte, including the "\n\r" that stands between the description and the
    // stamp in a bulk run.
    EXPECT_EQ(stored(u"Popis"_s, 3).toString(),
              u"Pila stojí\r\n\n\r"_s + stamp(clock.now(), u"Vyřízeno"_s) + u"\r\n\r\n"_s);
    EXPECT_FALSE(stored(u"Vyrizeno"_s, 2).toBool());
    // Report 1 was inserted as resolved but without a KdyVyr, so a value here would betray a
    // second save.
    EXPECT_TRUE(stored(u"KdyVyr"_s, 1).isNull()) << "the resolved one is not saved again";
    EXPECT_EQ(ticked.count(), 0);
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 3) << "on the last report handled";
    r->close();
}

// Only report 2 gets a maintenance record. Report 1 therefore ends up in the listing and stays
// unresolved, while report 2 is stored and its record's JeNP is cleared.
TEST_P(ResolveRegisterTest, TheMaintenanceBoundBulkResolveListsTheReportsWithoutMaintenance)
{
    registry->setValue(u"FailureResolve/MaintenanceBound"_s, u"T1"_s);
    report(1);
    report(2);
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"OPRAVA"_s},
               {u"ProfPC"_s, 1},
               {u"PorHlas"_s, 2},
               {u"JeNP"_s, true}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->setTicking(true);
    for (int number : {1, 2}) {
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
        r->SMDBGrid8()->SelectedRows().select(reports().bookmark());
    }
    // The shared log listing, asked to show when the run ends.
    core::log::VypisLog listing;
    int shown = 0;
    QObject::connect(&listing, &core::log::VypisLog::showRequested, [&shown] { ++shown; });
    ui::forms::dataModules(*context).context().listing = &listing;
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    // The context holds a plain pointer to a local object, so it is taken back before the listing
    // goes out of scope.
    ui::forms::dataModules(*context).context().listing = nullptr;
    EXPECT_EQ(listing.lines(), QStringList{u"Hlášení č. 1 Nevyřízeno! (Nemá zapsanou údržbu)"_s});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prompt.lastText(), u"Vyřízeno 1 hlášení."_s);
    EXPECT_FALSE(stored(u"Vyrizeno"_s, 1).toBool());
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
    EXPECT_FALSE(db().scalar(u"SELECT JeNP FROM Udrzby WHERE PorHlas = 2"_s).toBool())
        << "the record is finished with the report";
    r->close();
}

TEST_P(ResolveRegisterTest, TeamHoursCountOnlyTheTeamsAvailableTime)
{
    // The team's shifts entered as a planner fills them: 06:00-14:00 from
    // Monday to Wednesday in "Team disponibilní čas".
    openFromMenu(u"Naplovndisponibilnhoasu1"_s, [&](QWidget &screen) {
        screen.findChild<QDateEdit *>(u"DatumOD"_s)->setDate(QDate(2025, 1, 6));
        screen.findChild<QDateEdit *>(u"DatumDO"_s)->setDate(QDate(2025, 1, 8));
        screen.findChild<QTimeEdit *>(u"CasOd"_s)->setTime(QTime(6, 0));
        screen.findChild<QTimeEdit *>(u"CasDo"_s)->setTime(QTime(14, 0));
        // Typed key by key, because QLineEdit emits textEdited for typing and not for setText().
        QTest::keyClicks(screen.findChild<QLineEdit *>(u"edTeam"_s), u"U1"_s);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        screen.findChild<QPushButton *>(u"btnNaplnit"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Disponibilní čas úspěšně naplněn."_s);
    });
    // One row for each day from the 6th to the 8th. The intervals below mean nothing without them,
    // so the test stops here if they are missing.
    ASSERT_EQ(db().scalar(u"SELECT COUNT(*) FROM TeamDispCas WHERE Team = 'U1'"_s).toInt(), 3);
    using failures::resolve::TeamHours;
    struct Case
    {
        QDateTime from, to;
        double hours;
    };
    // The first interval takes 10:00-14:00 on Monday, the whole Tuesday shift and 06:00-08:00 on
    // Wednesday: 4 + 8 + 2 = 14 hours. The third begins at 05:00, before the shift, and counts 0
    // even though it reaches into it; the last falls on a day without a shift.
    const Case cases[] = {
        {QDateTime(QDate(2025, 1, 6), QTime(10, 0)), QDateTime(QDate(2025, 1, 8), QTime(8, 0)),
         4 + 8 + 2},
        {QDateTime(QDate(2025, 1, 6), QTime(7, 0)), QDateTime(QDate(2025, 1, 6), QTime(9, 30)),
         2.5},
        {QDateTime(QDate(2025, 1, 6), QTime(5, 0)), QDateTime(QDate(2025, 1, 6), QTime(9, 0)), 0},
        {QDateTime(QDate(2025, 1, 10), QTime(7, 0)), QDateTime(QDate(2025, 1, 10), QTime(9, 0)), 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(TeamHours::HodinyVDobeTymu(db(), u"U1"_s, c.from, c.to), c.hours)
            << c.from.toString().toStdString();
}

TEST_P(ResolveRegisterTest,
       TheMailOfTheOutcomeGoesAfterTheCommitAndARefusingServerKeepsTheResolution)
{
    const std::optional<testsupport::SmtpServer> server = testsupport::smtpServer();
    if (!server)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
    const QString recipient =
        mailReports(*server, false, {u"VyrizeniHlas"_s, u"OdsunutiHlas"_s}, u"udrzba"_s);
    // Reports 1 and 3 have the type that sends mail and report 2 has not, so after resolving 1 and
    // 2 exactly one mail may be in the store.
    report(1, {{u"TypHlas"_s, u"MAIL"_s}});
    report(2);
    report(3, {{u"TypHlas"_s, u"MAIL"_s}});
    createChannels();
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Resolved);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
    const QStringList mails = testsupport::mailsTo(server->store, recipient, 1);
    ASSERT_EQ(mails.size(), 1) << prompt.texts().join(u" | "_s).toStdString();
    const QString subject = failuretest::mailSubject(mails.first());
    EXPECT_TRUE(subject.endsWith(u" VYŘÍZENO"_s))
        << "the state word after the subject: " << subject.toStdString();
    EXPECT_TRUE(stored(u"Popis"_s).toString().contains(recipient)) << "the delivery line";

    // The server refuses the login: the resolution stays and the user is told.
    db().exec(u"UPDATE Eparam SET SMTPpassword = ?"_s, {u"wrong"_s});
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {3}));
    prompt.clear();
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 3).toBool());
    EXPECT_FALSE(r->resolvePanel().isOpen());
    // The confirmation question is one prompt and the failed sending at least one more. Unlike a
    // failed save, a failed mail closes the panel, because the resolution is committed by then.
    EXPECT_GE(prompt.shown().size(), 2) << "the failure is told";
    EXPECT_EQ(testsupport::mailsTo(server->store, recipient, 2).size(), 1);
    r->close();
}

// The TEST_P bodies above run once for each backend parameter supplied here.
VELMARIS_INSTANTIATE_BACKENDS(ResolveRegisterTest);

} // namespace
