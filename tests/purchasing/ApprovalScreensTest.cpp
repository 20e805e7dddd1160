/*
 * Drives the sending, deciding, deputising and reporting of purchase orders through the program's
 * windows, and checks the results in the database, the grids, the printed PDF and the mails sent.
 * A test typically adds approvers, writes an order with readyOrder and sends it with sendFromForm,
 * which fills SchvalObj; decisions then come from the queue window, from decideAs or straight from
 * SQL. The scripted prompt is shared by all steps, so answers must be queued in the order the
 * questions come. A modal window blocks its opener, so its handler is registered with
 * whenModalShows before the action that opens it. Datasets reached through obj() are shared with
 * the forms and need a refresh after direct SQL.
 */
#include "ApprovalFixture.h"

#include "PdfText.h"
#include "PrintPeriodAnswer.h"

#include "TestServers.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/services/Money.h"
#include "costs/forms/TfrmExtNakl.h"
#include "purchasing/approval/ApprovalQueue.h"
#include "purchasing/approval/Deputising.h"
#include "purchasing/followup/FollowUpList.h"
#include "purchasing/forms/ApprovalScreens.h"
#include "purchasing/forms/InvoiceLinksPanel.h"
#include "purchasing/forms/OrderApprovalTab.h"
#include "purchasing/forms/TfrmObjKodeslani.h"
#include "purchasing/forms/TfrmPrehledObj.h"
#include "purchasing/forms/TfrmRadyObj.h"
#include "purchasing/forms/TfrmSchvaleniObj.h"
#include "purchasing/forms/TfrmVzorecCisObj.h"
#include "purchasing/forms/TfrmZastupObj.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "purchasing/series/OrderNumberFormula.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridFooter.h"
#include "ui/kit/RegisterFilter.h"
#include "shell/jobs/BackgroundJobs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>
#include <QUuid>

#include <array>
#include <map>

namespace {

using namespace approvaltest;

// The "mailto:" links the program opens, kept instead of reaching a mail
// program.
class KeptLinks : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by the method name given here as a string, so the class needs Q_OBJECT
    // and the method must stay an invokable slot taking a QUrl.
    KeptLinks() { QDesktopServices::setUrlHandler(u"mailto"_s, this, "open"); }
    // The registration holds for the whole process, so it has to end with this object; a later
    // mailto link would otherwise still be directed at it.
    ~KeptLinks() override { QDesktopServices::unsetUrlHandler(u"mailto"_s); }

    // Links in the order they were opened. The count matters as much as the content: one notice
    // must open exactly one link.
    QList<QUrl> opened;

public Q_SLOTS:
    // The name and the parameter are tied to the string passed to setUrlHandler; renaming the slot
    // still compiles but the links no longer arrive here.
    void open(const QUrl &link) { opened.append(link); }
};

// The approval's screens: the order form's sending and approval tab, the
// queue window the timer opens, the deputies' and series' screens and the
// overviews.
class ApprovalScreensTest : public ApprovalData<purchasingtest::OrderMailTest>
{
protected:
    // "Poslat ke schválení" of the order on the order form from its menu item.
    void sendFromForm(qint64 order)
    {
        // The callback runs while the order form is open. An ASSERT inside it leaves only the
        // callback, not the calling test, so the tests check the outcome of the sending in the
        // database or the prompt afterwards.
        openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
            // Called by hand once the dataset stands on the order, before the button's state is
            // read, so that the form judges this order and not the one it opened on.
            form.DBEdit12Change();
            ASSERT_TRUE(form.sendButton()->isEnabled());
            form.sendButton()->click();
        });
    }
};

// "Poslat ke schválení" on the order form sends the order, and the order in
// approval keeps the button disabled and is not sent again.
TEST_P(ApprovalScreensTest, TheOrderFormSendsTheOrderAndLocksItInApproval)
{
    // Two levels with one approver each: sending must write both rows at once, but let just level
    // 1 decide.
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2);
    const qint64 order = readyOrder();
    // The sending asks its question during the click, so the answer has to be waiting before the
    // form opens.
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    EXPECT_TRUE(prompt.texts().contains(u"Posláno v pořádku."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(approvalRows(order), 2);
    EXPECT_TRUE(header(order, u"JeSchvRizeni"_s).toBool());
    EXPECT_TRUE(row(order, 2, u"JeAktRozh"_s).toBool());

    // Sent once: a second try writes nothing.
    prompt.clear();
    // A disabled button ignores click(), which would say nothing about the sending itself. The
    // method is therefore called directly, to show that it too refuses an order already in
    // approval.
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        EXPECT_FALSE(form.sendButton()->isEnabled()) << "locked in approval";
        form.PoslatKeSchvaleni();
    });
    EXPECT_EQ(approvalRows(order), 2);
}

// The notice of an order sent from the form goes as the order mail does: the
// Larmet installation writes it from the sender's own address, unnamed, and
// signs it with the issuer and the company footer; the Korvel installation
// sends it to its order mailbox too, unnamed. The subject stays the notice's.
TEST_P(ApprovalScreensTest, TheNoticeOfTheSentOrderTakesTheInstallationsSenderSignatureAndCopy)
{
    // Besides reporting whether the server runs, this call switches on PoslatMailObj and points
    // the fixture's notices at the program's mailer, so it must come before the first sending.
    if (!mailThroughServer())
        GTEST_SKIP() << "no test SMTP server";
    // With SMTPbezDiakritiky on, the cases expect the subject and the order's text without accents
    // ("Objednavka", "vcas"), while the signature keeps its own ("Grüßen", "Správcová").
    db().exec(u"UPDATE Eparam SET SMTPname = ?, SMTPbezDiakritiky = ?"_s, {u"Nakup"_s, true});
    // The plain line feeds of the stored footer must arrive as CR LF pairs, as the expected
    // signature below spells out.
    registry->setValue(u"Purchasing/LarmetMailFooter"_s, u"Larmet s.r.o.\n\nTel. 5"_s);
    const QString mailbox = u"objednavky-"_s + mark + u"@example.test"_s;
    registry->setValue(u"SMTP/BlindCopy"_s, mailbox);
    addApprover(issuing, 2, 1);
    // The name and the address here are those each order carries in KdoVyst and MailVyst, while
    // the From header of the Larmet case is built from user 1's own address. The two sources must
    // not be mixed up.
    const QString signature =
        u"\r\n\r\nS pozdravem / Mit freundlichen Grüßen/ Best regards\r\n"
        u"Jana Správcová, mail: jana@example.test\r\n\r\nLarmet s.r.o.\r\n\r\nTel. 5"_s;
    struct Case
    {
        const char *name;
        purchasing::orders::Installation installation;
        QString number;
        QString from; // the From header
        QString body; // as sent
        bool copied;  // the order mailbox got it
    };
    const QString company = u"\nFrom: \"Nakup\" <nakup@example.test>\r\n"_s;
    // Each case has its own order number, since the number is what picks its mails out of a store
    // shared by all three. The order's introductory text is expected in the Larmet body alone; the
    // other two bodies end with the number.
    const Case cases[] = {
        {"Larmet", purchasing::orders::Installation::Larmet, u"L/1"_s,
         u"\nFrom: <"_s + address(1) + u">\r\n"_s,
         u"Objednavka ke schvaleni c. L/1\r\nDodejte vcas."_s + signature, false},
        {"Korvel", purchasing::orders::Installation::Korvel, u"K/1"_s, company,
         u"Objednavka ke schvaleni c. K/1"_s, true},
        {"any other", purchasing::orders::Installation::DocumentMail, u"D/1"_s, company,
         u"Objednavka ke schvaleni c. D/1"_s, false},
    };
    // Counts the notices to approver 2 over all cases. The store keeps the earlier ones, so the
    // count passed to mailsTo grows 1, 2, 3.
    int received = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the settings of all three installations before choosing one, because the registry
        // lives through the loop and the previous case's installation would otherwise remain set
        // beside the new one.
        for (auto other :
             {purchasing::orders::Installation::Larmet, purchasing::orders::Installation::Korvel,
              purchasing::orders::Installation::DocumentMail})
            registry->remove(purchasing::orders::settingOf(other));
        beInstallation(purchasing::orders::settingOf(c.installation));
        // TxtPred holds HTML on purpose: the Larmet body must show it as plain text, so
        // "<p>Dodejte <b>včas</b>.</p>" becomes "Dodejte vcas." there.
        const qint64 order =
            readyOrder({{u"PCisObj"_s, c.number},
                        {u"TxtPred"_s, u"<p>Dodejte <b>včas</b>.</p>"_s},
                        {u"KdoVyst"_s, u"Jana Správcová"_s},
                        {u"MailVyst"_s, u"jana@example.test"_s},
                        {u"Termin"_s, QDateTime(QDate(2025, 1, 20), QTime(0, 0))}});
        // Korvel sends only orders whose rows all name their account.
        db().exec(u"UPDATE ObjR SET Ucet = ? WHERE CisObj = ?"_s, {u"501"_s, order});
        // Drops the previous case's messages; its "Posláno v pořádku." would otherwise satisfy the
        // check below even if this order was not sent.
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        sendFromForm(order);
        ASSERT_TRUE(prompt.texts().contains(u"Posláno v pořádku."_s))
            << prompt.texts().join(u" | "_s).toStdString();
        // The filter keeps the mails that contain this case's number, so the second pass finds K/1
        // and leaves out the L/1 notice sent to the same approver before it.
        const QStringList mails =
            testsupport::mailsTo(server->store, address(2), ++received).filter(c.number);
        ASSERT_EQ(mails.size(), 1) << prompt.texts().join(u" | "_s).toStdString();
        const QString &mail = mails.front();
        EXPECT_TRUE(mail.contains(u"Subject: Objednavka ke schvaleni c. "_s + c.number + u"\r\n"_s))
            << mail.toStdString();
        EXPECT_TRUE(mail.contains(c.from)) << mail.toStdString();
        // The one text part, whole.
        const QString body = mail.section(u"8bit\r\n\r\n"_s, 1).section(u"\r\n--"_s, 0, 0);
        // The body was cut from the blank line after the 8bit header up to the next part boundary,
        // so the comparison is exact: an extra line or a signature in a case that has none fails
        // it.
        EXPECT_EQ(body.toStdString(), c.body.toStdString());
        // The Korvel copy is still in the store when the last case runs. The filter by number
        // keeps it from counting there: K/1 is no copy of D/1.
        const QStringList copies =
            testsupport::mailsTo(server->store, mailbox, c.copied ? 1 : 0).filter(c.number);
        EXPECT_EQ(copies.size(), c.copied ? 1 : 0);
        // The server's own first line names the envelope's recipient.
        const QString headers = mail.section(u"\r\n"_s, 1).section(u"\r\n\r\n"_s, 0, 0);
        EXPECT_FALSE(headers.contains(u"objednavky-"_s)) << "a blind copy is not named";
    }
}

// Without an SMTP server the notice opens a link for the mail program, which
// in the Korvel installation carries the order mailbox as its blind copy.
TEST_P(ApprovalScreensTest, TheKorvelNoticesLinkCarriesTheOrderMailboxAsItsBlindCopy)
{
    // Switches the notices on by hand, because this test does not go through mailThroughServer,
    // which sets the same field.
    db().exec(u"UPDATE Param SET PoslatMailObj = ?"_s, {true});
    db().exec(u"INSERT INTO Eparam (SMTPtype) VALUES (0)"_s);
    beInstallation(purchasing::orders::settingOf(purchasing::orders::Installation::Korvel));
    registry->setValue(u"SMTP/BlindCopy"_s, u"objednavky@example.test"_s);
    addApprover(issuing, 2, 1);
    const qint64 order = readyOrder(
        {{u"PCisObj"_s, u"K/2"_s}, {u"Termin"_s, QDateTime(QDate(2025, 1, 20), QTime(0, 0))}});
    db().exec(u"UPDATE ObjR SET Ucet = ? WHERE CisObj = ?"_s, {u"501"_s, order});
    // Must exist before the order is sent, so that the link is caught, and stays registered until
    // the test ends.
    KeptLinks links;
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    ASSERT_EQ(links.opened.size(), 1) << prompt.texts().join(u" | "_s).toStdString();
    // The link is encoded fully and then decoded, so that the comparison covers the whole address
    // with its parameters in their order, yet reads as plain text. Subject and body keep their
    // accents here, unlike in the SMTP test above.
    EXPECT_EQ(QUrl::fromPercentEncoding(links.opened.front().toEncoded()).toStdString(),
              QString(u"mailto:"_s + address(2) + u"?bcc=objednavky@example.test"_s
                      + u"&subject=Objednávka ke schválení č. K/2"_s
                      + u"&body=Objednávka ke schválení č. K/2"_s)
                  .toStdString());
}

// The order's approval tab shows an approving row on lime green, a rejecting
// one on red, both in black, and a pending row in the grid's own colours.
TEST_P(ApprovalScreensTest, TheApprovalTabShowsEachDecisionInItsColours)
{
    // All three share level 1, so the order gets three rows that can be given three different
    // states.
    for (int user : {2, 3, 4})
        addApprover(issuing, user, 1);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    // The decisions are written straight to the table. A rejection made in the queue closes every
    // row of the order, so an approved, a rejected and a pending row could not stand side by side.
    db().exec(u"UPDATE SchvalObj SET JeSchv = ? WHERE IDobj = ? AND SchUis = 2"_s, {true, order});
    db().exec(u"UPDATE SchvalObj SET JeNeschv = ? WHERE IDobj = ? AND SchUis = 3"_s, {true, order});
    // Keyed by user. An invalid QVariant means that the model returns no colour at all for that
    // role, which leaves the cell to the grid's own palette.
    const std::map<int, QVariant> expected{
        {2, QColor(0, 255, 0)}, {3, QColor(Qt::red)}, {4, QVariant()}};
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // The decisions were written after the first opening read them.
        obj().fftSchvalObjF.refresh();
        form.showTab(purchasing::orders::OrderTabs::Approval);
        ui::forms::DatasetGrid *grid = form.approvalTab()->grid();
        // The order of the rows is not assumed: the user is read from each row and his colour
        // looked up. An unexpected user makes at() throw instead of passing unnoticed.
        const int user = grid->columnOf(u"SchUis"_s);
        ASSERT_GE(user, 0);
        ASSERT_EQ(grid->model()->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            const int who = grid->model()->index(r, user).data().toInt();
            SCOPED_TRACE(who);
            const QModelIndex cell = grid->model()->index(r, 0);
            EXPECT_EQ(cell.data(Qt::BackgroundRole), expected.at(who));
            EXPECT_EQ(cell.data(Qt::ForegroundRole),
                      expected.at(who).isValid() ? QVariant(QColor(Qt::black)) : QVariant());
        }
    });
}

// The minute timer finds the flag of the approver whose level decides now and
// opens his queue, where "Schválit" makes the final approval; with nothing to
// decide the timer says so and shows nothing.
TEST_P(ApprovalScreensTest, TheTimersQueueShowsTheOrderToDecideAndItsApproveFinishesIt)
{
    // The administrator, as whom the windows run, decides last. His flag must therefore rise only
    // when approver 2 completes level 1.
    addApprover(issuing, 2, 1);
    addApprover(issuing, 1, 2);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    // Approver 2 decides through a queue object of his own, without a window. Completing his level
    // starts level 2 and raises the flag the timer looks for.
    ASSERT_TRUE(decideAs(2, order, true));
    EXPECT_TRUE(flagged(1));

    // The minute timer finds the flag and opens the queue, where the last
    // approver approves.
    shell::jobs::BackgroundJobs jobs(*context, window->shell());
    // Connects the jobs with the queue window, and so has to precede the timer's call. The same
    // owners object then reports whether the queue is shown.
    purchasing::attachApprovalQueue(jobs.owners, window->shell().screens, *context, *window);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes); // "Máte nové objednávky ke schválení."
    bool shown = false;
    // The modal window holds up Timer1Timer until it is closed, so everything done in the queue
    // has to happen in this handler. The second answer is queued here, after the timer's question
    // has used the first.
    whenModalShows([&](QWidget &modal) {
        auto *queue = qobject_cast<purchasing::TfrmSchvaleniObj *>(&modal);
        ASSERT_TRUE(queue);
        shown = true;
        EXPECT_TRUE(jobs.owners.approvalQueueShown());
        ASSERT_TRUE(queue->queue().locate(order));
        prompt.queueAnswer(Answer::Yes);
        queue->approveButton()->click();
    });
    jobs.notices().Timer1Timer();
    // Proves that the handler ran. Without the flag, a timer that opened no window would skip all
    // the checks inside it.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(jobs.owners.approvalQueueShown());
    EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool());
    EXPECT_FALSE(header(order, u"JeSchvRizeni"_s).toBool());

    // An empty queue: the timer says so and shows nothing.
    db().exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = 1"_s, {true});
    // The flag was raised by hand while no row waits for user 1, so the Yes meets an empty queue.
    // No modal handler is registered, since no window may open.
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    jobs.notices().Timer1Timer();
    EXPECT_EQ(prompt.lastText(), u"Žádné objednávky ke schválení."_s);
}

// The offer depends on the user's level in the series compared with the highest level of the
// order, here 2: at level 1 the action is hidden, at level 3 it is shown. The administrator joins
// after the sending, so the order has no row of his until the quick approval writes one.
TEST_P(ApprovalScreensTest, QuickApprovalIsOfferedAtTheHighestLevelAndDecidesInTheQueue)
{
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    // The administrator joins the chain at level 1 first: below the highest.
    addApprover(issuing, 1, 1);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        purchasing::OrderApprovalTab &tab = *form.approvalTab();
        // Works out which actions the menu shows. It is called directly instead of opening the
        // menu, and again after the level changes, because the visibility set by the first call
        // would otherwise stand.
        tab.pmSchvalovaniPopup();
        EXPECT_TRUE(tab.refreshAction()->isVisible());
        EXPECT_FALSE(tab.quickAction()->isVisible());

        // Raises the administrator from level 1 to 3, above the order's highest level 2, while the
        // form stays open; the menu must read the new level from the database.
        db().exec(u"UPDATE PostSchObj SET PoradiRozh = 3 WHERE SchUis = 1"_s);
        tab.pmSchvalovaniPopup();
        ASSERT_TRUE(tab.quickAction()->isVisible());
        prompt.queueAnswer(Answer::Yes); // "Opravdu schválit celou objednávku č. …?"
        // Two questions come in turn: the first Yes lets the quick action open the queue, the
        // second, queued inside, confirms the approval there.
        whenModalShows([&](QWidget &modal) {
            auto *queue = qobject_cast<purchasing::TfrmSchvaleniObj *>(&modal);
            ASSERT_TRUE(queue);
            // A quick approval can only approve, so the queue it opens must not let the whole
            // order be rejected.
            EXPECT_FALSE(queue->rejectButton()->isEnabled());
            prompt.queueAnswer(Answer::Yes);
            queue->approveButton()->click();
        });
        tab.quickAction()->trigger();
    });
    EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool());
    EXPECT_EQ(row(order, 2, u"Duvod"_s).toString(), u"Zrychlené schválení"_s);
    EXPECT_TRUE(row(order, 3, u"JeSchv"_s).toBool());
    // The row takes the level he has in the series now, 3, although the order itself was sent with
    // levels 1 and 2.
    EXPECT_EQ(row(order, 1, u"PoradiRozh"_s).toInt(), 3) << "the quick approver's own row";
    EXPECT_TRUE(row(order, 1, u"JeSchv"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjHz WHERE CisObj = ?"_s, {order}).toInt(), 1);
}

// "Tisk" of the series lists each series shown with its limit, its users
// with their rights and its approvers with their order of decision.
TEST_P(ApprovalScreensTest, TheSeriesPrintListsTheUsersAndApproversOfEachSeries)
{
    // Replaces the limit of 100000 set by the fixture, so that the printed "5 000,00" can come
    // only from this series' row.
    db().exec(u"UPDATE RadyObj SET MaxKc = ? WHERE ID = ?"_s,
              {Money::fromWhole(5000).toSqlValue(), issuing});
    addApprover(issuing, 1, 2);
    // Removes the print of an earlier run; the text checks below would otherwise be able to pass
    // on an old file.
    QFile::remove(printFile);
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
        auto *print = shown.findChild<QPushButton *>(u"btnTisk"_s);
        ASSERT_TRUE(print);
        print->click();
    });
    const QString words = reportingtest::PdfText(printFile).words();
    for (const QString &text : {u"Práva na řady objednávek k"_s, u"Nákup"_s, u"5 000,00"_s,
                                u"Uživatelé:"_s, u"Vystavovat?"_s, u"Zápis fakturace?"_s,
                                u"Schvalování:"_s, u"Pořadí rozhodování"_s, u"Jana Správcová"_s})
        EXPECT_TRUE(words.contains(text)) << text.toStdString() << "\n" << words.toStdString();
    EXPECT_FALSE(words.contains(u"Archiv"_s)) << "the list leaves the inactive series out";
}

// Where the installation links orders to jobs, the approval that finishes an
// order gives it a job numbered as the order in the approver's first job
// series and shows it; an order whose number a job has already is named
// instead; elsewhere no job is made.
TEST_P(ApprovalScreensTest, TheFinalApprovalGivesTheOrderItsJobWhereTheInstallationLinksThem)
{
    // The job series needs a row that lets the administrator issue in it, since the approval picks
    // the series from the approver's rights. MAX(ID) gives the key of the row just inserted.
    insertRow(u"RadyZak"_s, {{u"Nazev"_s, u"Údržba"_s}});
    const int series = db().scalar(u"SELECT MAX(ID) FROM RadyZak"_s).toInt();
    insertRow(u"UisRadyZak"_s, {{u"IDradyZak"_s, series}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, true}});
    // The administrator is both the writer and the sole approver, so one approval in his queue
    // finishes the order.
    addApprover(issuing, 1, 1);
    db().exec(u"UPDATE Param SET AdrKod = '000888'"_s);
    // The modules' context borrows the fixture's registry by raw pointer, and the pointer is taken
    // back at the end of the test.
    context->modules->context().registry = registry.get(); // as the login sets it
    struct Case
    {
        const char *name;
        bool installed;
        bool linkedBefore;
        int jobs; // of the order's number afterwards
    };
    // Expected jobs with the order's number: none where the installation does not link, one new
    // one where it does, and still one where the job existed before, because it is reused for the
    // link and not doubled.
    for (const Case &c : {Case{"elsewhere", false, false, 0}, Case{"linked", true, false, 1},
                          Case{"a job of that number", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        registry->setValue(u"Purchasing/ApprovalJobLinkInstallation"_s,
                           c.installed ? u"000888"_s : QString());
        // The first five characters of the case name and the test's mark form the number: "elsew",
        // "linke" and "a job" stay distinct, so each count of jobs belongs to one case.
        const QString number = QString::fromLatin1(c.name).left(5) + mark;
        const qint64 order = readyOrder(QVariantMap{{u"PCisObj"_s, number}});
        if (c.linkedBefore)
            insertRow(u"ZakH"_s,
                      {{u"PCisZak"_s, number},
                       {u"IDradyZak"_s, series},
                       {u"AktTermin"_s, QDateTime(QDate(2025, 1, 6), QTime(0, 0))}});
        // Yes sends the order. No declines to approve it on the spot, which leaves the final
        // approval to the queue window under test.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::No); // the writer's own approval waits
        sendFromForm(order);
        prompt.clear();
        bool registerShown = false;
        whenModalShows([&](QWidget &modal) {
            auto *queue = qobject_cast<purchasing::TfrmSchvaleniObj *>(&modal);
            ASSERT_TRUE(queue);
            ASSERT_TRUE(queue->queue().locate(order));
            // Registered inside the queue's handler, because the job register opens on top of the
            // queue during the approval. It is left out for the other two cases, where no register
            // is expected.
            if (c.installed && !c.linkedBefore)
                whenModalShows([&](QWidget &jobs) {
                    registerShown = jobs.objectName() == u"TfrmZakazky"_s;
                    // The register must not merely open: its dataset has to stand on the job just
                    // made.
                    EXPECT_EQ(module<core::modules::TDMzak>().fftZakH[u"PCisZak"_s].asString(),
                              number);
                    // The window is known here just as a QWidget, so the dialog's slot is invoked
                    // by name. Closing it lets the approve click return.
                    QMetaObject::invokeMethod(&jobs, "reject");
                });
            prompt.queueAnswer(Answer::Yes);
            queue->approveButton()->click();
        });
        window->shell().run(u"Objednvkykeschvlen1"_s);
        EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool())
            << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ZakH WHERE PCisZak = ?"_s, {number}).toInt(),
                  c.jobs);
        EXPECT_EQ(registerShown, c.installed && !c.linkedBefore) << "the register on the new job";
        // The order carries the job's number in both installed cases, whether the job was made now
        // or existed already; the warning tells the two apart.
        EXPECT_EQ(header(order, u"PCisZak"_s).toString(), c.installed ? number : QString());
        EXPECT_EQ(
            prompt.texts().contains(u"Tato Objednávka už je napojena na Zakázku č. "_s + number),
            c.linkedBefore);
        if (c.installed && !c.linkedBefore) {
            // The new job must lie in the approver's series, found through UisRadyZak, and have
            // its Zadavatel filled.
            QSqlQuery job =
                db().exec(u"SELECT IDradyZak, Zadavatel FROM ZakH WHERE PCisZak = ?"_s, {number});
            ASSERT_TRUE(job.next());
            EXPECT_EQ(job.value(0).toInt(), series);
            EXPECT_FALSE(job.value(1).toString().isEmpty());
        }
        // The queue's last decision closes it; the next order waits for the next opening.
        if (QWidget *left = QApplication::activeModalWidget())
            left->close();
    }
    // Gives back the pointer set at the start, so that the context does not keep a registry it
    // does not own.
    context->modules->context().registry = nullptr;
}

// Refreshing an order in approval moves a stalled chain on by one step: it starts the level after
// the last completed one, and when no level is left it finishes the order just as a last approval
// would.
TEST_P(ApprovalScreensTest, RefreshStartsOnlyTheNextLevelAndCompletesThroughTheFinalApproval)
{
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2);
    addApprover(issuing, 4, 3);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    // A chain that stopped between levels.
    db().exec(u"UPDATE SchvalObj SET JeSchv = ?, JeAktRozh = ? WHERE IDobj = ? AND SchUis = 2"_s,
              {true, false, order});
    // Approver 2 is marked approved but no row decides, the state between two levels. The first
    // refresh must wake level 2 and leave level 3 asleep, or approver 4 would decide before
    // approver 3.
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        purchasing::OrderApprovalTab &tab = *form.approvalTab();
        tab.RefreshClick();
        EXPECT_TRUE(row(order, 3, u"JeAktRozh"_s).toBool());
        EXPECT_FALSE(row(order, 4, u"JeAktRozh"_s).toBool()) << "only the next level";
        // Now all three rows are approved and none decides, so the second refresh has no level to
        // start and must finish the order.
        db().exec(u"UPDATE SchvalObj SET JeSchv = ?, JeAktRozh = ? WHERE IDobj = ?"_s,
                  {true, false, order});
        tab.RefreshClick();
    });
    // The finish must be complete: the approved value equals the offered one and exactly one
    // history copy is written, although the refresh ran twice.
    EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool());
    EXPECT_EQ(header(order, u"SchvalenoKc"_s), header(order, u"KcNab"_s));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjHz WHERE CisObj = ?"_s, {order}).toInt(), 1);
}

// Taking over swaps which of two rows is in force instead of rewriting the approver: the
// principal's row goes out, the deputy's comes in and notes for whom in ZastupZaUIS. That note is
// what lets the return find the rows to swap back.
TEST_P(ApprovalScreensTest, ADeputyTakesOverThePendingRowAndTheReturnRestoresIt)
{
    // The administrator stands by for approver 2 of level 1.
    addApprover(issuing, 2, 1);
    // The two false values make a stand-by: not in force and not a main approver. Sending writes
    // his row too, but it stays out of force until he takes over.
    addApprover(issuing, 1, 1, false, false);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    // The principal is chosen by standing on his row in the form's list of users; the button then
    // takes over for that user.
    whenModalShows([&](QWidget &modal) {
        auto *form = qobject_cast<purchasing::TfrmZastupObj *>(&modal);
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->users().locate(u"KODUIS"_s, {2}));
        form->takeOverButton()->click();
    });
    window->shell().run(u"Pevztzastoupen1"_s);
    EXPECT_TRUE(
        prompt.texts().contains(u"Úspěšně převzato zastoupení za uživatele : Schvalovatel 2."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // Exactly one of the pair may be in force. With both, the level would wait for two decisions;
    // with neither, nobody could decide it.
    EXPECT_FALSE(row(order, 2, u"JePlatny"_s).toBool());
    EXPECT_TRUE(row(order, 1, u"JePlatny"_s).toBool());
    EXPECT_EQ(row(order, 1, u"ZastupZaUIS"_s).toInt(), 2);
    EXPECT_TRUE(flagged(1));
    // The series' own approver row changes as well, not just the rows of the order already sent.
    EXPECT_EQ(db().scalar(u"SELECT ZastupZaUIS FROM PostSchObj WHERE SchUis = 1"_s).toInt(), 2);
    QFile log(folder.filePath(purchasing::approval::Deputising::logName()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(log.readAll())
            .contains(
                u"převzal zastoupení v objednávkách uživatel(Jana Správcová) za uživatele(Schvalovatel 2)"_s));

    // Approver 2, back, hands the rows back.
    purchasing::approval::Deputising back(db(), clock, prompt, 2, folder.path() + u'/');
    // The object was made for user 2, the principal, so remove() takes back what others hold for
    // him, not something he holds for others.
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(back.remove());
    EXPECT_TRUE(row(order, 2, u"JePlatny"_s).toBool());
    EXPECT_FALSE(row(order, 1, u"JePlatny"_s).toBool());
    EXPECT_EQ(row(order, 1, u"ZastupZaUIS"_s).toInt(), 0);

    // Nothing left to take over.
    prompt.clear();
    // User 3 has no approver row in this series, so there is nothing that could stand in for
    // approver 2: the call returns false and says that nothing changed.
    purchasing::approval::Deputising again(db(), clock, prompt, 3, folder.path() + u'/');
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(again.takeOver(2));
    EXPECT_EQ(prompt.lastText(), u"Žádné změny v zastoupení nebyly provedeny!"_s);
}

// Two deputyships run at once on one order, 3 for 1 and 4 for 2. When the administrator takes his
// back, the rows must be picked by the principal they stand in for; picking by order or series
// would also end the deputyship of user 4.
TEST_P(ApprovalScreensTest, TheReturnHandsBackOnlyTheRowsThatStoodInForThePrincipal)
{
    // Deputy 3 stands in for the administrator; deputy 4 for approver 2.
    addApprover(issuing, 1, 1);
    addApprover(issuing, 2, 2);
    // Each deputy waits at the level of his principal, 3 at level 1 and 4 at level 2, both out of
    // force until they take over.
    addApprover(issuing, 3, 1, false, false);
    addApprover(issuing, 4, 2, false, false);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    // Each deputy acts through an object of his own, made for his user number, and confirms once.
    for (const auto &[deputy, principal] : {std::pair{3, 1}, std::pair{4, 2}}) {
        purchasing::approval::Deputising taking(db(), clock, prompt, deputy, folder.path() + u'/');
        prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(taking.takeOver(principal));
    }
    prompt.queueAnswer(Answer::Yes);
    // The menu item runs as the administrator, so it ends the deputyship of user 3 and no other.
    window->shell().run(u"Odebratzastoupen1"_s);
    EXPECT_EQ(prompt.lastText(), u"Úspěšně odebrána veškerá zastoupení."_s);
    EXPECT_TRUE(row(order, 1, u"JePlatny"_s).toBool());
    EXPECT_FALSE(row(order, 3, u"JePlatny"_s).toBool());
    EXPECT_TRUE(row(order, 4, u"JePlatny"_s).toBool()) << "stands in for another principal";
    EXPECT_FALSE(row(order, 2, u"JePlatny"_s).toBool());
}

// The formula joins its three parts by their positions with a slash between them and refuses equal
// positions or a result over 20 characters. A refused save must leave the stored formula as it
// was, and saving in a series with orders must leave its counter alone.
TEST_P(ApprovalScreensTest, TheFormulaEditorStoresTheFormulaAndNeverLowersTheCounter)
{
    // The same dataset the series editor works on, so changes made by SQL have to be read in with
    // a refresh before it is used.
    core::data::TableDataset &series = obj().fftRadyObj;
    struct Case
    {
        const char *name;
        QVariantMap parts;
        // The reset below writes "X" to Vzorec, which no valid result equals, so a refused save
        // shows as "X" afterwards.
        QString formula; // empty: refused, Vzorec stays
        QString text = {};
    };
    // The default parts give "Obj/RRRR/nnnnn", 14 characters. In the last case 9 characters of
    // text, 8 of date and 5 of number with two slashes make 24, over the limit. In the third, the
    // date moves to position 1, where the text already stands.
    const Case cases[] = {
        {"defaults", {}, u"Obj/RRRR/nnnnn"_s},
        {"positions rearranged",
         {{u"PorText"_s, 3}, {u"PorDatum"_s, 1}, {u"PorCisObj"_s, 2}},
         u"RRRR/nnnnn/Obj"_s},
        {"equal positions", {{u"PorDatum"_s, 1}}, {}, u"Stejná pořadí. Nelze uložit!"_s},
        {"over 20 places",
         {{u"VzorText"_s, u"ABCDEFGHI"_s}, {u"VzorDatum"_s, u"DDMMRRRR"_s}},
         {},
         u"Vzorec je na více jak 20 míst!\n\rUpravte tak, aby ve vzorci bylo max 20 znaků."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE RadyObj SET Vzorec = 'X', PorText = 1, PorDatum = 2, PorCisObj = 3, "
                  u"VzorText = 'Obj', VzorDatum = 'RRRR' WHERE ID = ?"_s,
                  {issuing});
        // The reset went round the dataset, so an open one is refreshed and a closed one opened;
        // otherwise the values of the previous case would be edited.
        series.isActive() ? series.refresh() : series.open();
        ASSERT_TRUE(series.locate(u"ID"_s, {issuing}));
        // The parts are set on the record but not posted: save() starts from a record in the
        // middle of an edit, as it would on the form.
        series.edit();
        for (auto it = c.parts.begin(); it != c.parts.end(); ++it)
            series[it.key()] = it.value();
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        purchasing::series::OrderNumberFormula(series, prompt).save();
        const QString stored =
            db().scalar(u"SELECT Vzorec FROM RadyObj WHERE ID = ?"_s, {issuing}).toString();
        EXPECT_EQ(stored, c.formula.isEmpty() ? u"X"_s : c.formula);
        if (!c.text.isEmpty())
            EXPECT_EQ(prompt.lastText(), c.text);
    }

    // Through the series editor: a series with numbered orders keeps its counter.
    readyOrder();
    // The counter stands at 42 and the number part at 1. Orders exist in the series, so saving the
    // formula must not set the counter back, or numbers already used would come up again.
    db().exec(u"UPDATE RadyObj SET DalsiIntCis = 42, VzorCisObj = 1, VzorText = 'Obj', "
              u"VzorDatum = 'RRRR' WHERE ID = ?"_s,
              {issuing});
    series.refresh();
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
        auto *editor = qobject_cast<purchasing::TfrmRadyObj *>(&shown);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(series.locate(u"ID"_s, {issuing}));
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        // The formula window opens from within the editor, so its handler is registered inside the
        // editor's callback, just before editFormula().
        whenModalShows([](QWidget &modal) {
            auto *formula = qobject_cast<purchasing::TfrmVzorecCisObj *>(&modal);
            ASSERT_TRUE(formula);
            formula->save();
        });
        editor->editFormula();
    });
    EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM RadyObj WHERE ID = ?"_s, {issuing}).toInt(),
              42);
    EXPECT_EQ(db().scalar(u"SELECT Vzorec FROM RadyObj WHERE ID = ?"_s, {issuing}).toString(),
              u"Obj/RRRR/nnnnn"_s);
}

// "Kopie z jiné řady" appends the other series' users (without their
// cancelling right) and approvers; a user the series has keeps his row, and
// an unknown series is named.
TEST_P(ApprovalScreensTest, ASeriesCopiesTheUsersAndApproversOfAnother)
{
    const int other = addOrderSeries(u"Údržba"_s, false);
    // Both rights are set on the source rows, so that the missing JeStorno in the copy is a right
    // left out and not one that was never there.
    db().exec(u"UPDATE UisRadyObj SET JeStorno = ?, JeZapFakt = ? WHERE IDradyObj = ?"_s,
              {true, true, issuing});
    // User 7 is added to the source series, which gives the copy a new user to append; the
    // administrator stands for the one the target series has already.
    insertRow(u"UisRadyObj"_s,
              {{u"IDradyObj"_s, issuing}, {u"Uzivatel"_s, 7}, {u"JeVyst"_s, true}});
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2, false, false);
    // The list stands on the target series and the typed ID names the source. The ID must be
    // queued as input before the click, along with the answer to the question.
    const auto copyInto = [&](const QString &typed) {
        openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
            ASSERT_TRUE(obj().fftRadyObj.locate(u"ID"_s, {other}));
            prompt.clear();
            prompt.queueInput(typed);
            prompt.queueAnswer(Answer::Yes);
            auto *copy = shown.findChild<QPushButton *>(u"btnKopie"_s);
            ASSERT_TRUE(copy);
            copy->click();
        });
    };
    // An ID that is not found must be reported and copy nothing; the exact row lists checked after
    // the second copy would show any leftovers.
    copyInto(u"999"_s);
    EXPECT_EQ(prompt.lastText(), u"Řada ID : 999 nenalezena!"_s);
    copyInto(QString::number(issuing));
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    // Turns each row into "user:right", so that one comparison checks who is in the series, the
    // order and the flag, with booleans read alike whatever type the database returns.
    const auto rows = [&](const QString &sql) {
        QStringList seen;
        QSqlQuery query = db().exec(sql, {other});
        while (query.next())
            seen << query.value(0).toString() + (query.value(1).toBool() ? u":1"_s : u":0"_s);
        return seen;
    };
    EXPECT_EQ(rows(u"SELECT Uzivatel, JeVyst FROM UisRadyObj WHERE IDradyObj = ? "
                   u"ORDER BY Uzivatel"_s),
              (QStringList{u"1:0"_s, u"7:1"_s}))
        << "the administrator's own row stays as it was";
    EXPECT_FALSE(db().scalar(u"SELECT JeStorno FROM UisRadyObj WHERE IDradyObj = ? AND "
                             u"Uzivatel = 7"_s,
                             {other})
                     .toBool());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PostSchObj WHERE IDradyObj = ? AND SchUis = 3 "
                          u"AND PoradiRozh = 2"_s,
                          {other})
                  .toInt(),
              1);
    // Two in all: the approver in force and the one out of force are both copied.
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM PostSchObj WHERE IDradyObj = ?"_s, {other}).toInt(), 2);
}

// Linking a series to its own numbering asks; No takes the link back.
TEST_P(ApprovalScreensTest, LinkingASeriesToItsOwnNumberingAsksFirst)
{
    const int other = addOrderSeries(u"Údržba"_s);
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &) {
        core::data::TableDataset &series = obj().fftRadyObj;
        struct Case
        {
            int link;
            Answer answer;
            QVariant stored;
        };
        // The cases build on each other: No leaves the link empty, Yes stores the series' own ID,
        // and the last replaces it with another series. There no question comes up, so its queued
        // No must have no effect.
        for (const Case &c :
             {Case{issuing, Answer::No, QVariant()}, Case{issuing, Answer::Yes, QVariant(issuing)},
              Case{other, Answer::No, QVariant(other)}}) {
            SCOPED_TRACE(c.link);
            ASSERT_TRUE(series.locate(u"ID"_s, {issuing}));
            prompt.clear();
            prompt.queueAnswer(c.answer);
            series.edit();
            series[u"IDcisRady"_s] = c.link;
            // Assigning the link may already have ended the edit, so the record is posted just
            // when it is still being edited.
            if (series.isEditing())
                series.post();
            EXPECT_EQ(prompt.texts().contains(u"Chcete opravdu navázat na stejnou řadu?"_s),
                      c.link == issuing);
            const QVariant stored =
                db().scalar(u"SELECT IDcisRady FROM RadyObj WHERE ID = ?"_s, {issuing});
            // An empty link and a number come back in types that may differ between databases, so
            // both are brought to one form before they are compared.
            EXPECT_EQ(stored.isNull() ? QVariant() : QVariant(stored.toInt()), c.stored);
        }
    });
}

// An overview with no rows answers with a message instead of an empty window. The three menu items
// are run first without any order, and no modal handler is registered for them; then one undecided
// order is enough for the approver's overview to open.
TEST_P(ApprovalScreensTest, TheOverviewsOpenOnlyWithRows)
{
    prompt.clear();
    window->shell().run(u"Pehledosobnvystavenchobjednvek1"_s);
    EXPECT_EQ(prompt.lastText(), u"Žádné vystavené objednávky!"_s);
    window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
    EXPECT_EQ(prompt.lastText(), u"Žádné osobně schvalované objednávky!"_s);
    window->shell().run(u"Objednvkykeschvlen1"_s);
    EXPECT_EQ(prompt.lastText(), u"Žádné objednávky ke schválení."_s);

    addApprover(issuing, 1, 1);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    // Declining to approve at once keeps the row pending, which shows that the overview lists rows
    // still to be decided and not just past decisions.
    prompt.queueAnswer(Answer::No); // the writer's own approval waits
    sendFromForm(order);
    EXPECT_TRUE(row(order, 1, u"JeAktRozh"_s).toBool()) << "still his to decide";
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *overview = qobject_cast<purchasing::TfrmPrehledOsSchvObj *>(&modal);
        ASSERT_TRUE(overview);
        // Set only if the window opened and lists exactly one row, so the one check after the menu
        // call covers both.
        shown = overview->decisions().recordCount() == 1;
    });
    window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
    EXPECT_TRUE(shown);
}

// Finishing an order is asked for, happens once and cannot be undone. It gives back what was
// ordered but not received, here 4 - 1 = 3 pieces, to the material's quantity on order, so a
// second finish would release the same pieces twice.
TEST_P(ApprovalScreensTest, TheStateBoxesFinishOnceReleasingTheOpenQuantityAndNameTheSender)
{
    // The order is marked approved directly, without a chain of approvers, because the test needs
    // just its locked state.
    const qint64 order = readyOrder({{u"JeSchvaleno"_s, true}});
    const double before = onOrder();
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        ASSERT_TRUE(form.finishedBox()->isEnabled()) << "also on an approved, locked order";
        prompt.queueAnswer(Answer::No);
        // The click checks the box before the form asks, so after No the form has to uncheck it
        // again and write nothing.
        form.finishedBox()->click();
        EXPECT_FALSE(form.finishedBox()->isChecked());
        EXPECT_FALSE(header(order, u"JeKon"_s).toBool());

        prompt.queueAnswer(Answer::Yes);
        form.finishedBox()->click();
        EXPECT_TRUE(form.finishedBox()->isChecked());
        // No answer is queued for the third click: a finished order must refuse without asking and
        // put the check back.
        prompt.clear();
        form.finishedBox()->click();
        EXPECT_EQ(prompt.lastText(), u"Objednávka je již ukončena! Nelze změnit."_s);
        EXPECT_TRUE(form.finishedBox()->isChecked());

        form.sentBox()->click();
    });
    EXPECT_TRUE(header(order, u"JeKon"_s).toBool());
    EXPECT_EQ(header(order, u"KdoKon"_s).toString(), u"Jana Správcová"_s);
    // The finish reaches the order's rows too, not just its header.
    EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
    EXPECT_DOUBLE_EQ(onOrder(), before - 3.0) << "released once, by the open quantity";
    EXPECT_TRUE(header(order, u"JeOdeslano"_s).toBool());
    EXPECT_EQ(header(order, u"KdoOdesl"_s).toString(), u"Jana Správcová"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(ApprovalScreensTest);

// Three orders the administrator sent to himself: the first he approved, the
// second he rejected, the third waits.
class ApprovalOverviewTest : public ApprovalScreensTest
{
protected:
    // Returns the orders in a fixed sequence that the tests index: 0 approved, 1 rejected, 2
    // waiting. The prices are per piece and each order has 4 pieces, so 250 makes an order of
    // 1000.
    std::vector<qint64> decided(const std::array<qint64, 3> &prices = {250, 250, 250})
    {
        addApprover(issuing, 1, 1);
        std::vector<qint64> sent;
        const QString numbers[] = {u"OBJ-A"_s, u"OBJ-B"_s, u"OBJ-C"_s};
        for (size_t i = 0; i < std::size(numbers); ++i) {
            const qint64 order =
                readyOrder(QVariantMap{{u"PCisObj"_s, QString(numbers[i] + mark)}}, prices[i]);
            prompt.queueAnswer(Answer::Yes);
            prompt.queueAnswer(Answer::No); // the writer's own approval waits
            sendFromForm(order);
            sent.push_back(order);
        }
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(decideAs(1, sent[0], true));
        EXPECT_TRUE(decideAs(1, sent[1], false));
        return sent;
    }
};

// Two filters work together: the choice of decisions sets the base, and a stored or typed filter
// narrows it further and lights the lamp. Clicking the lit lamp drops just the second one, so the
// list returns to the chosen decisions and not to all rows.
TEST_P(ApprovalOverviewTest, TheLampAndStoredFiltersNarrowTheChosenDecisionsAndGoBackToThem)
{
    const std::vector<qint64> sent = decided();
    // The stored filter belongs to user 1 and to the SchvalObj list; it is the one the list window
    // accepts below. Its condition matches the rejected order alone.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"SchvalObj"_s},
               {u"Popis"_s, u"Zamítnuté"_s},
               {u"Filter"_s, u"JeNeschv = true"_s}});
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *overview = qobject_cast<purchasing::TfrmPrehledOsSchvObj *>(&modal);
        ASSERT_TRUE(overview);
        shown = true;
        core::data::TableDataset &rows = overview->decisions();
        EXPECT_EQ(rows.recordCount(), 3);
        ASSERT_TRUE(overview->filter());
        EXPECT_FALSE(overview->filter()->lit());

        // Accepts the list of stored filters as it opens, on the row it stands on.
        whenModalShows([](QWidget &list) { QMetaObject::invokeMethod(&list, "accept"); });
        overview->storedFiltersClicked();
        EXPECT_TRUE(overview->filter()->lit());
        EXPECT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows[u"IDobj"_s].asInt(), sent[1]);
        overview->filterClicked(); // lit: back to the user's decisions
        EXPECT_FALSE(overview->filter()->lit());
        EXPECT_EQ(rows.recordCount(), 3);

        // A key press changes the choice the way a user does; setting the index in code would not
        // emit the combo box's activated signal.
        QTest::keyClick(overview->decisionFilter(), Qt::Key_Down); // "pouze schválené"
        EXPECT_EQ(overview->decisionFilter()->currentIndex(), 1);
        EXPECT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows[u"IDobj"_s].asInt(), sent[0]);
        // The third order is still waiting, so together with "approved" nothing is left. Had the
        // filter replaced the choice, one row would show.
        overview->filter()->apply({.Filter = u"IDobj = "_s + QString::number(sent[2]),
                                   .FilterOptions = {},
                                   .Filtered = true});
        EXPECT_TRUE(overview->filter()->lit());
        EXPECT_EQ(rows.recordCount(), 0) << "a user filter only narrows the chosen decisions";
        overview->filterClicked();
        EXPECT_EQ(rows.recordCount(), 1) << "the chosen decisions stay";
        QMetaObject::invokeMethod(overview, "accept");
    });
    window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
    EXPECT_TRUE(shown);
}

// The decisions grid follows the order chosen in the list above it, so after each move it must
// hold that order's single row, coloured by its state: approved, rejected or still open.
TEST_P(ApprovalOverviewTest, TheWrittenOrdersShowTheirDecisionsInTheirColours)
{
    const std::vector<qint64> sent = decided();
    struct Case
    {
        qint64 order;
        QVariant background;
    };
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *overview = qobject_cast<purchasing::TfrmPrehledObj *>(&modal);
        ASSERT_TRUE(overview);
        shown = true;
        auto *grid = overview->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid2"_s);
        ASSERT_TRUE(grid);
        for (const Case &c : {Case{sent[0], QColor(0, 255, 0)}, Case{sent[1], QColor(Qt::red)},
                              Case{sent[2], QVariant()}}) {
            SCOPED_TRACE(c.order);
            ASSERT_TRUE(overview->orders().locate(u"CisObj"_s, {c.order}));
            ASSERT_EQ(overview->decisions().recordCount(), 1);
            // With one approver per order, the first row is the decision of the order just
            // located.
            const QModelIndex cell = grid->model()->index(0, 0);
            EXPECT_EQ(cell.data(Qt::BackgroundRole), c.background);
            EXPECT_EQ(cell.data(Qt::ForegroundRole),
                      c.background.isValid() ? QVariant(QColor(Qt::black)) : QVariant());
        }
        QMetaObject::invokeMethod(overview, "accept");
    });
    window->shell().run(u"Pehledosobnvystavenchobjednvek1"_s);
    EXPECT_TRUE(shown);
}

// The print sums the prices of the orders the user's approval finished, per
// series and supplier, names him, and shows every decision of his again.
TEST_P(ApprovalOverviewTest, ThePrintSumsTheFinishedApprovalsAndShowsEveryDecisionAgain)
{
    const std::vector<qint64> sent = decided();
    // The approved order's issue time is moved to 2 January, inside both periods below. As only
    // the period reaching to 3 January may list it, a print that went by KdyVyst would fail.
    db().exec(u"UPDATE SchvalObj SET KdyVyst = ? WHERE IDobj = ?"_s,
              {QDateTime(QDate(2025, 1, 2), QTime(10, 0)), sent[0]});
    // A second approver at the same level keeps the new order open after the administrator
    // approves it. The three earlier orders were sent before he joined and are not affected.
    addApprover(issuing, 2, 1);
    const qint64 waiting = readyOrder(QVariantMap{{u"PCisObj"_s, QString(u"OBJ-D"_s + mark)}});
    prompt.queueAnswer(Answer::Yes); // two approvers: the writer is not asked for his own
    sendFromForm(waiting);
    decideAs(1, waiting, true);
    ASSERT_TRUE(row(waiting, 1, u"JeSchv"_s).toBool());
    ASSERT_FALSE(header(waiting, u"JeSchvaleno"_s).toBool()) << "the other approver still decides";
    struct Case
    {
        std::optional<std::pair<QDate, QDate>> period;
        bool listsTheApproved;
    };
    for (const Case &c :
         {Case{std::nullopt, true}, Case{std::pair{QDate(2025, 1, 1), QDate(2025, 1, 2)}, false},
          Case{std::pair{QDate(2025, 1, 1), QDate(2025, 1, 3)}, true}}) {
        SCOPED_TRACE(c.period ? c.period->second.toString(Qt::ISODate).toStdString() : "vše");
        QFile::remove(printFile);
        whenModalShows([&](QWidget &modal) {
            auto *overview = qobject_cast<purchasing::TfrmPrehledOsSchvObj *>(&modal);
            ASSERT_TRUE(overview);
            // Starts from the narrowest choice, one rejected order, so that the return to all four
            // decisions after the print can be seen.
            QTest::keyClick(overview->decisionFilter(), Qt::Key_End); // "pouze zamítnuté"
            ASSERT_EQ(overview->decisions().recordCount(), 1);
            // The print button asks for the period in a window of its own, so its answer must be
            // registered before the click.
            whenModalShows(reportingtest::printPeriodAnswer(c.period));
            overview->findChild<QPushButton *>(u"btnTisk"_s)->click();
            EXPECT_EQ(overview->decisionFilter()->currentIndex(), 0);
            EXPECT_EQ(overview->decisions().recordCount(), 4) << "every decision again";
            QMetaObject::invokeMethod(overview, "accept");
        });
        window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Suma schválených cen za řadu a dodavatele"_s))
            << words.toStdString();
        EXPECT_TRUE(words.contains(u"Schválil: (1) Jana Správcová"_s)) << words.toStdString();
        // Only the first order counts, 4 x 250 = 1000. The fourth has the same value, so a total
        // of 2000 would mean that an unfinished approval was added.
        EXPECT_EQ(words.contains(u"Celkem 1 000,00"_s), c.listsTheApproved) << "4 pieces at 250";
        EXPECT_EQ(words.contains(u"OBJ-A"_s + mark), c.listsTheApproved) << words.toStdString();
        EXPECT_FALSE(words.contains(u"OBJ-B"_s + mark)) << "rejected";
        EXPECT_FALSE(words.contains(u"OBJ-C"_s + mark)) << "not decided";
        EXPECT_FALSE(words.contains(u"OBJ-D"_s + mark)) << "approved by him, not finished";
    }
}

// Where the installation sums the invoicing, the personal decisions' footer
// shows the offered and invoiced sums of the orders listed, anew for each
// choice of decisions. The values come as a user makes them: sending
// recomputes each order's value from its rows, and the approved order's
// invoice is linked on the invoicing list.
TEST_P(ApprovalOverviewTest, TheInvoicingInstallationSumsTheListedOrdersInTheFooter)
{
    // 4 pieces each: 1000, 2000 and 300.
    const std::vector<qint64> sent = decided({250, 500, 75});
    // Gives the administrator the right to record invoices in the series, which he needs on the
    // invoicing list.
    db().exec(u"UPDATE UisRadyObj SET JePlatny = ?, JeZapFakt = ? WHERE IDradyObj = ? "
              "AND Uzivatel = 1"_s,
              {true, true, issuing});
    insertRow(u"FEXTNH"_s,
              {{u"ICF"_s, u"F1"_s},
               {u"VS"_s, u"F1"_s},
               {u"Castka"_s, Money::fromWhole(400).toSqlValue()},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    // The invoice is linked on the screen made for it, so that the order's KcFakt is filled by the
    // program and not by the test. The casts to references throw if another window opens.
    openFromMenu(u"Objednvkykzpisufakturace1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<purchasing::TfrmObjKodeslani &>(shown);
        ASSERT_TRUE(form.list().orders().locate(u"CisObj"_s, {sent[0]}));
        form.showInvoices();
        whenModalShows([](QWidget &picker) {
            auto &list = dynamic_cast<costs::TfrmExtNakl &>(picker);
            ASSERT_TRUE(list.masterGrid()->dataset().locate(u"ICF"_s, {u"F1"_s}));
            list.okButton()->click();
        });
        form.invoices()->pickInvoice();
    });
    // A precondition of the footer checks: the linked invoice of 400 must have reached the order's
    // header first.
    ASSERT_EQ(
        Money::fromSqlValue(db().scalar(u"SELECT KcFakt FROM ObjH WHERE CisObj = ?"_s, {sent[0]})),
        Money::fromWhole(400));
    // Builds the expected text with the locale's own separators. Clearing OmitGroupSeparator keeps
    // the thousands grouped, as the footer is expected to show them.
    const auto money = [](qint64 whole) -> QString {
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        return locale.toString(double(whole), 'f', 2) + u" Kč"_s;
    };
    // The database's installation code, as the settings row holds it.
    const QString installation = db().scalar(u"SELECT AdrKod FROM Param"_s).toString();
    context->modules->context().registry = registry.get(); // as the login sets it
    // The same data is opened twice, first with the setting not matching the installation's code,
    // then matching it, so the footer's presence depends on the setting alone.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        registry->setValue(u"Purchasing/ApprovalInvoicingTotalsInstallation"_s,
                           installed ? installation : QString());
        bool shown = false;
        whenModalShows([&](QWidget &modal) {
            auto *overview = qobject_cast<purchasing::TfrmPrehledOsSchvObj *>(&modal);
            ASSERT_TRUE(overview);
            shown = true;
            auto *grid = overview->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
            ASSERT_TRUE(grid);
            const auto footer = [grid](const QString &field) {
                return ui::forms::GridFooter::cellText(*grid, grid->columnOf(field));
            };
            EXPECT_EQ(grid->hasExOption(ui::forms::TSMDBGrid::eoShowFooter), installed);
            if (installed) {
                // All three orders are listed, 1000 + 2000 + 300 = 3300 offered, and one of them
                // has an invoice of 400.
                EXPECT_EQ(footer(u"KcNabLookUp"_s), money(3300));
                EXPECT_EQ(footer(u"KcFaktLookUp"_s), money(400));
                // Narrowing to the approved order must sum anew: 1000 is left of the offered 3300,
                // while the invoiced 400 stays because it hangs on that order.
                QTest::keyClick(overview->decisionFilter(), Qt::Key_Down); // "pouze schválené"
                EXPECT_EQ(footer(u"KcNabLookUp"_s), money(1000));
                EXPECT_EQ(footer(u"KcFaktLookUp"_s), money(400));
            }
            QMetaObject::invokeMethod(overview, "accept");
        });
        window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
        EXPECT_TRUE(shown);
    }
    // Takes the borrowed registry pointer back out of the context.
    context->modules->context().registry = nullptr;
}

// Parameterised tests run under the name of their own suite, so the instantiation of the base
// class above does not cover the tests added here.
VELMARIS_INSTANTIATE_BACKENDS(ApprovalOverviewTest);

} // namespace

#include "ApprovalScreensTest.moc"
