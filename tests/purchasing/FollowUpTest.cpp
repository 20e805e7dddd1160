/*
 * Checks what happens to orders after approval: sending, closing, invoicing, cancelling and export
 * in batches, on the classes themselves and through the screens that use them. The plain TEST
 * cases work without database rows. The TEST_P ones mostly start from approvedOrder(), whose row
 * has 4 pieces of M1 ordered and 1 received, and read the result back from the tables. Answers to
 * prompts are queued before the step that asks, and handlers for modal windows are set before the
 * call that opens them. The clock stands at 3 January 2025, so stamped dates can be compared
 * exactly.
 */
#include "followup/FollowUpFixture.h"

#include "PdfText.h"
#include "TestServers.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Abort.h"
#include "core/modules/TDMLookUp.h"
#include "core/services/Money.h"
#include "purchasing/followup/ApprovedOrderExport.h"
#include "purchasing/followup/FollowUpList.h"
#include "purchasing/followup/InvoiceLinks.h"
#include "purchasing/followup/OrderClosing.h"
#include "purchasing/followup/OrderRowRegister.h"
#include "purchasing/followup/OrderStorno.h"
#include "purchasing/forms/FollowUpScreens.h"
#include "purchasing/forms/InvoiceLinksPanel.h"
#include "costs/forms/TfrmExtNakl.h"
#include "ui/kit/RegisterFilter.h"
#include "purchasing/forms/OrderFollowUpTools.h"
#include "purchasing/forms/TfrmEvidObjR.h"
#include "purchasing/forms/TfrmExportObj.h"
#include "purchasing/forms/TfrmObjKodeslani.h"
#include "purchasing/orders/Installation.h"
#include "shell/jobs/JobOwners.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QUuid>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using core::services::Money;
using purchasing::followup::FollowUpList;
using purchasing::followup::FollowUpMode;
using purchasing::followup::InvoiceLinks;
using purchasingtest::FollowUpTest;

namespace {

TEST(InvoiceListTest, NumbersThatDoNotFitWholeAreLeftOut)
{
    struct Case
    {
        const char *name;
        QStringList numbers;
        QString list;
    };
    // 50 characters, a comma and 49 characters make exactly 100, which still fits. Adding C would
    // need a comma and one more character, 102 in all, so C is dropped whole and the list does not
    // end in a stray comma.
    const QString fifty(50, u'A');
    const QString fortyNine(49, u'B');
    const Case cases[] = {
        {"joined without blanks", {u"F1"_s, u"F2"_s, u"F3"_s}, u"F1,F2,F3"_s},
        {"exactly the field's hundred characters", {fifty, fortyNine}, fifty + u',' + fortyNine},
        {"the number that would cross it goes, whole",
         {fifty, fortyNine, u"C"_s},
         fifty + u',' + fortyNine},
        {"none", {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InvoiceLinks::fittedList(c.numbers), c.list);
    }
}

// Five digits are a minimum and not a limit: 7 becomes 00007, while 123456 keeps its six digits.
// With the last argument false the batch is left out, so each export gets the same name.
TEST(ExportFileNameTest, TheBatchIsPaddedToFiveDigitsWhenNamed)
{
    using purchasing::followup::ApprovedOrderExport;
    EXPECT_EQ(ApprovedOrderExport::fileName(u"ObjHl"_s, 7, true), u"ObjHl00007.xlsx"_s);
    EXPECT_EQ(ApprovedOrderExport::fileName(u"ObjRd"_s, 123456, true), u"ObjRd123456.xlsx"_s);
    EXPECT_EQ(ApprovedOrderExport::fileName(u"ObjHl"_s, 7, false), u"ObjHl.xlsx"_s);
}

TEST(OrderRowReceiptTest, RowsAreColouredByWhatHasArrived)
{
    using purchasing::followup::OrderRowRegister;
    using Receipt = OrderRowRegister::Receipt;
    struct Case
    {
        double ordered;
        double received;
        Receipt receipt;
    };
    // The pair 0 of 0 fixes the order of the checks. Received is not less than ordered there, so a
    // test for full receipt made first would call the row Fully; nothing received has to win.
    // Receiving 5 of 4 counts as Fully too.
    const Case cases[] = {
        {4, 0, Receipt::Nothing}, {0, 0, Receipt::Nothing}, {4, 1, Receipt::Partly},
        {4, 4, Receipt::Fully},   {4, 5, Receipt::Fully},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(u"%1 of %2"_s).arg(c.received).arg(c.ordered).toStdString());
        EXPECT_EQ(OrderRowRegister::receiptOf(c.ordered, c.received), c.receipt);
    }
}

// Index names are plain strings in the sort columns, so a misspelt one would show only when a user
// clicks the title. Comparing them with the ObjH schema finds it here, for both values of the
// alternate index setting.
TEST(FollowUpSortTest, EveryIndexATitleClickChoosesIsAnIndexOfTheOrders)
{
    const core::schema::TableDef &orders = *core::schema::findTable(u"ObjH"_s);
    for (const bool alternateIndex : {false, true})
        for (const ui::kit::SortColumn &column : FollowUpList::sortColumns(alternateIndex)) {
            SCOPED_TRACE(column.field.toStdString());
            EXPECT_TRUE(orders.field(column.field));
            for (const QString &index : {column.ascending, column.descending}) {
                // An empty name means that the column has no index for that direction, so there is
                // nothing to look up.
                if (index.isEmpty())
                    continue;
                const bool known = std::any_of(orders.indices.begin(), orders.indices.end(),
                                               [&index](const auto &i) { return i.name == index; });
                EXPECT_TRUE(known) << index.toStdString();
            }
        }
}

TEST_P(FollowUpTest, EachModeListsApprovedOrdersOfTheSeriesWhereTheUserHoldsItsRight)
{
    // Each mode has its own right on the series: JeOdesPoSchv for sending, JeUkonObj for closing,
    // JeZapFakt for invoicing. Granting one right on each of three series shows whether a mode
    // reads the wrong one.
    grant(issuing, u"JeOdesPoSchv"_s);
    grant(reading, u"JeUkonObj"_s);
    grant(inactive, u"JeZapFakt"_s);
    // A row out of force gives no right.
    db().exec(u"UPDATE UisRadyObj SET JePlatny = ? WHERE IDradyObj = ?"_s, {false, inactive});
    const qint64 toSend = approvedOrder(issuing);
    const qint64 sent = approvedOrder(issuing, {{u"JeOdeslano"_s, true}});
    // From here on come orders that must stay out of the lists although the user may hold a right:
    // not approved, cancelled, in a series whose right is out of force, and without a series at
    // all.
    approvedOrder(issuing, {{u"JeSchvaleno"_s, false}});
    approvedOrder(issuing, {{u"JeStorno"_s, true}});
    const qint64 toClose = approvedOrder(reading, {{u"JeOdeslano"_s, true}});
    approvedOrder(inactive);
    approvedOrder(QVariant(), {});

    struct Case
    {
        FollowUpMode mode;
        QList<qint64> shown;
    };
    // Send leaves out the order already sent. Close shows only the one in the series reading,
    // since the orders in issuing carry the right to send and not the right to close. Invoice is
    // empty because its only grant is on the row out of force.
    const Case cases[] = {
        {FollowUpMode::Send, {toSend}},
        {FollowUpMode::Close, {toClose}},
        {FollowUpMode::Invoice, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        auto orders = list(c.mode);
        EXPECT_EQ(listed(*orders), c.shown);
        // hasRows answers for user 1 without building the list, and it has to agree with the list,
        // because the menu uses such an answer to refuse an empty screen.
        EXPECT_EQ(FollowUpList::hasRows(db(), c.mode, 1), !c.shown.isEmpty());
    }

    // "všechny schválené" keeps to the user's series and the cancel.
    auto sending = list(FollowUpMode::Send);
    // Quick filter 0 drops the mode's own condition, so the order already sent appears beside the
    // one to send. lit() tells that the list no longer shows its default content, until
    // resetFilter().
    sending->applyQuickFilter(0);
    EXPECT_TRUE(sending->lit());
    EXPECT_EQ(listed(*sending), (QList<qint64>{toSend, sent}));
    // A filter that tries to reach past the series stays inside it.
    sending->applyUserFilter(u"JeSchvaleno = true) OR (JeStorno = true"_s);
    // The text closes a bracket and opens another one. Put between brackets as it stands, it would
    // turn the whole condition into an OR and let in the cancelled order; the result has to stay
    // the same two orders.
    EXPECT_EQ(listed(*sending), (QList<qint64>{toSend, sent}));
    sending->resetFilter();
    EXPECT_FALSE(sending->lit());
    EXPECT_EQ(listed(*sending), QList<qint64>{toSend});

    // Invoicing: the menu says the list is empty.
    prompt.clear();
    window->menuAction(u"Objednvkykzpisufakturace1"_s)->trigger();
    EXPECT_EQ(prompt.lastText(), u"Žádné objednávky k zápisu fakturce."_s);
}

// One order passes through every outcome of posting a sent mark, in this order: no date, declined,
// confirmed. The first two leave it unsent and listed, so the same record can be used again; only
// the last takes it off the list and closes the form.
TEST_P(FollowUpTest, SendingNeedsADateAndItsConfirmationThenMarksTheRequestOrdered)
{
    grant(issuing, u"JeOdesPoSchv"_s);
    insertRow(u"PozadH"_s, {{u"KdoVyst"_s, u"Jana"_s}});
    const qint64 request = db().scalar(u"SELECT MAX(CisPozad) FROM PozadH"_s).toLongLong();
    insertRow(
        u"PozadR"_s,
        {{u"CisPozad"_s, request}, {u"Por"_s, 1}, {u"KodMat"_s, u"M1"_s}, {u"Mnozstvi"_s, 4.0}});
    const qint64 order = approvedOrder(issuing, {{u"CisPozad"_s, request}});
    // The flag is set by hand so that its clearing can be seen: opening the list alone counts as
    // having read the notice.
    db().exec(u"UPDATE Uis SET JeObjNaOdes = ? WHERE KODUIS = 1"_s, {true});

    openList(u"Objednvkykodesln1"_s, [&](purchasing::TfrmObjKodeslani &form) {
        core::data::TableDataset &orders = form.list().orders();
        EXPECT_EQ(form.windowTitle(), u"Objednávky k odeslání"_s);
        EXPECT_FALSE(db().scalar(u"SELECT JeObjNaOdes FROM Uis WHERE KODUIS = 1"_s).toBool())
            << "the notice is seen";
        // A title click sorts by the column's index and points the locate edit there.
        const int issued = form.grid()->columns().indexOfField(u"DatVyst"_s);
        ASSERT_GE(issued, 0);
        // The signal is emitted directly, as a click on the title would do. The first click
        // chooses the ascending index and the second the descending one, while the locate edit
        // follows the column.
        Q_EMIT form.grid()->titleClicked(issued);
        EXPECT_EQ(orders.indexName(), u"byDatVyst"_s);
        EXPECT_EQ(form.locateEdit()->DataField(), u"DatVyst"_s);
        Q_EMIT form.grid()->titleClicked(issued);
        EXPECT_EQ(orders.indexName(), u"byDatVystDes"_s);
        ASSERT_TRUE(orders.locate(u"CisObj"_s, {order}));

        // Ticking dates it today with the user's name; unticking keeps both.
        orders.edit();
        orders[u"JeOdeslano"_s] = true;
        // The stamp appears when the field changes, before any post. Unticking does not take it
        // back, so date and name alone do not prove that an order was sent; JeOdeslano does.
        EXPECT_EQ(orders[u"DatOdesl"_s].asDate(), QDate(2025, 1, 3));
        EXPECT_EQ(orders[u"KdoOdesl"_s].asString(), u"Jana Správcová"_s);
        orders[u"JeOdeslano"_s] = false;
        EXPECT_EQ(orders[u"DatOdesl"_s].asDate(), QDate(2025, 1, 3));
        EXPECT_EQ(orders[u"KdoOdesl"_s].asString(), u"Jana Správcová"_s);

        // Without a date it is stored unsent and stays listed.
        orders[u"JeOdeslano"_s] = true;
        // Ticking has filled the date again, so it has to be cleared after the tick and not before
        // it. The post then goes through with JeOdeslano turned off, and no confirmation is asked
        // for.
        orders[u"DatOdesl"_s].clear();
        orders.post();
        EXPECT_EQ(prompt.lastText(), u"Není vyplněno datum odeslání. Nelze uložit!"_s);
        EXPECT_FALSE(header(order, u"JeOdeslano"_s).toBool());
        EXPECT_TRUE(orders.locate(u"CisObj"_s, {order}));

        // Declined: unsent, date and sender gone.
        orders.edit();
        orders[u"JeOdeslano"_s] = true;
        // Declining differs from the missing date: the record is stored unsent and the stamp is
        // removed as well. The sender may come back as NULL or as empty text, and both are
        // accepted.
        prompt.queueAnswer(Answer::No);
        orders.post();
        EXPECT_FALSE(header(order, u"JeOdeslano"_s).toBool());
        EXPECT_TRUE(header(order, u"DatOdesl"_s).isNull());
        EXPECT_TRUE(header(order, u"KdoOdesl"_s).isNull()
                    || header(order, u"KdoOdesl"_s).toString().isEmpty());
        // The request must not be marked while the order is unsent; this is checked before the
        // confirmed post, which sets the same flag.
        EXPECT_FALSE(db().scalar(u"SELECT Objednano FROM PozadH"_s).toBool());

        // Confirmed: sent, its request and rows ordered, the list empty and closed.
        orders.edit();
        orders[u"JeOdeslano"_s] = true;
        prompt.queueAnswer(Answer::Yes);
        prompt.clear();
        orders.post();
        // The last message concerns the request's header. The order was written from that request
        // through CisPozad, and confirming the sending also marks the request and its rows as
        // ordered.
        EXPECT_TRUE(prompt.lastText().startsWith(u"Změna \"Objednáno\" v hlavičce požadavku č."_s
                                                 + QString::number(request)))
            << prompt.lastText().toStdString();
        EXPECT_FALSE(form.isVisible()) << "an empty list closes";
    });
    EXPECT_TRUE(header(order, u"JeOdeslano"_s).toBool());
    // Header and rows of the request carry their own copies of the flag and the date, so both
    // tables are read. Each holds a single row here, which is why the queries need no WHERE.
    for (const QString &table : {u"PozadH"_s, u"PozadR"_s}) {
        EXPECT_TRUE(db().scalar(u"SELECT Objednano FROM "_s + table).toBool())
            << table.toStdString();
        EXPECT_EQ(db().scalar(u"SELECT ObjednanoDate FROM "_s + table).toDate(), QDate(2025, 1, 3));
    }
}

TEST_P(FollowUpTest, ADeclinedCloseTouchesNothingAConfirmedOneMailsTheWriterAndEachApproverOnce)
{
    // Closing does more in this installation: it releases the stock on order and mails the people
    // concerned. The setting has to be in place before the list is opened from the menu.
    beInstallation(purchasing::orders::settingOf(purchasing::orders::Installation::StockRelease));
    const bool smtp = mailThroughServer();
    grant(issuing, u"JeUkonObj"_s);
    const qint64 order = approvedOrder(issuing, {{u"JeOdeslano"_s, true}});
    // Users 2 and 3 should get a mail, user 4 is added with false and should get none. User 1
    // wrote the order and is also added as an approver, which would give two mails if the
    // recipients were not made unique.
    addApprover(order, 2, 1);
    addApprover(order, 3, 2);
    addApprover(order, 4, 4, false);
    // The writer is also an approver: one mail to him.
    addApprover(order, 1, 5);

    openList(u"Objednvkykukonen1"_s, [&](purchasing::TfrmObjKodeslani &form) {
        core::data::TableDataset &orders = form.list().orders();
        ASSERT_TRUE(orders.locate(u"CisObj"_s, {order}));
        orders.edit();
        orders[u"JeKon"_s] = true;
        prompt.queueAnswer(Answer::No);
        orders.post();
        EXPECT_FALSE(header(order, u"JeKon"_s).toBool());
        // Nothing may have moved after No: 1 piece received, 10 on order, no mail queued and the
        // row still open. These values are also the starting point for the sums after the
        // confirmed close.
        EXPECT_DOUBLE_EQ(
            db().scalar(u"SELECT MnozPrij FROM ObjR WHERE CisObj = ?"_s, {order}).toDouble(), 1.0);
        EXPECT_DOUBLE_EQ(onOrder(), 10.0);
        EXPECT_EQ(count(u"Mail"_s), 0);
        EXPECT_FALSE(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());

        orders.edit();
        orders[u"JeKon"_s] = true;
        prompt.queueAnswer(Answer::Yes);
        orders.post();
    });
    EXPECT_TRUE(header(order, u"JeKon"_s).toBool());
    EXPECT_EQ(header(order, u"DatKon"_s).toDate(), QDate(2025, 1, 3));
    EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
    // Closing sets the received quantity to the 4 ordered. Only the 3 pieces that had not arrived
    // leave the quantity on order, 10 - (4 - 1) = 7; taking off all 4 would give 6.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT MnozPrij FROM ObjR WHERE CisObj = ?"_s, {order}).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(onOrder(), 7.0) << "what was not received leaves the quantity on order";
    // mailThroughServer() tells whether a mail server is at hand. Without one only the texts of
    // the mails go unchecked; the checks on the tables above still hold.
    if (smtp) {
        for (int user : {1, 2, 3}) {
            const QStringList mails = testsupport::mailsTo(server->store, address(user), 1);
            ASSERT_EQ(mails.size(), 1) << user;
            EXPECT_TRUE(
                mails.front().contains(u"Dodavatel: Dodavatel a.s.\r\n[M1]Ložisko M1 - 4 ks"_s))
                << "the rows released are listed";
        }
        EXPECT_TRUE(testsupport::mailsTo(server->store, address(4), 0).isEmpty());
    }
}

// Two open orders and a closed one are closed in a single step. The test makes the second one
// fail, then declines, then confirms, so each part relies on the one before it having changed
// nothing.
TEST_P(FollowUpTest, ClosingEverythingIsOneTransaction)
{
    grant(issuing, u"JeUkonObj"_s);
    const qint64 first = approvedOrder(issuing);
    const qint64 second = approvedOrder(issuing);
    const qint64 closed = approvedOrder(issuing, {{u"JeKon"_s, true}});
    auto closing = list(FollowUpMode::Close);
    // The default list leaves out closed orders. Quick filter 0 brings the third one in, so that
    // closeAll() really meets an order it has to pass over.
    closing->applyQuickFilter(0);
    ASSERT_EQ(listed(*closing).size(), 3);

    // The trigger uses SQLite's RAISE, so the failure is injected only there. It lets the first
    // order be written and aborts the second, the case in which a missing transaction would leave
    // one order closed and the other open.
    if (GetParam() == core::db::Backend::Sqlite) {
        db().exec(u"CREATE TRIGGER FailSecondClose BEFORE UPDATE OF JeKon ON ObjH "
                  u"WHEN NEW.CisObj = "_s
                  + QString::number(second) + u" BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
        prompt.queueAnswer(Answer::Yes);
        EXPECT_THROW(closing->closing()->closeAll(), std::exception);
        // The first order had already been updated when the second failed, so its header and its
        // row both have to be back to open. Checking only the second would prove nothing about the
        // rollback.
        for (qint64 order : {first, second})
            EXPECT_FALSE(header(order, u"JeKon"_s).toBool()) << order;
        EXPECT_FALSE(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {first}).toBool());
        db().exec(u"DROP TRIGGER FailSecondClose"_s);
    }

    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(closing->closing()->closeAll());
    EXPECT_FALSE(header(first, u"JeKon"_s).toBool());

    // A name that is not the current user's is put into the closed order. If closeAll() wrote that
    // order again, the name would turn into Jana Správcová and the last check would notice.
    db().exec(u"UPDATE ObjH SET KdoKon = ? WHERE CisObj = ?"_s, {u"Někdo"_s, closed});
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(closing->closing()->closeAll());
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    for (qint64 order : {first, second}) {
        EXPECT_TRUE(header(order, u"JeKon"_s).toBool()) << order;
        EXPECT_EQ(header(order, u"KdoKon"_s).toString(), u"Jana Správcová"_s);
        EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
    }
    EXPECT_EQ(header(closed, u"KdoKon"_s).toString(), u"Někdo"_s)
        << "a closed order is passed over";
    EXPECT_TRUE(mail.sent.isEmpty()) << "outside the close-mail installations";
}

// The phase carries a flag that says whether it finishes an order. The flag may close an open
// order, but a phase without it must not clear JeKon: the finished order takes R and stays closed,
// the open one takes K and becomes closed.
TEST_P(FollowUpTest, APhaseThatDoesNotFinishNeverReopensAFinishedOrder)
{
    grant(issuing, u"JeZapFakt"_s);
    insertRow(u"FazeReseniObj"_s,
              {{u"FazeRes"_s, u"K"_s}, {u"NazevFazeRes"_s, u"Konec"_s}, {u"jeKon"_s, true}});
    const qint64 finished = approvedOrder(issuing, {{u"JeKon"_s, true}});
    const qint64 open = approvedOrder(issuing);
    auto invoicing = list(FollowUpMode::Invoice);
    struct Case
    {
        qint64 order;
        QString phase;
        bool finishes;
        bool closed;
    };
    const Case cases[] = {{finished, u"R"_s, false, true}, {open, u"K"_s, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        ASSERT_TRUE(invoicing->orders().locate(u"CisObj"_s, {c.order}));
        invoicing->takePhase(c.phase, c.finishes);
        EXPECT_EQ(header(c.order, u"FazeReseniObj"_s).toString(), c.phase);
        EXPECT_EQ(header(c.order, u"JeKon"_s).toBool(), c.closed);
        // The rows carry a copy of JeKon, so it is compared along with the header after each
        // change of phase.
        EXPECT_EQ(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {c.order}).toBool(),
                  c.closed);
    }
}

// Links two invoices to an approved sum of 2000 and removes them again, following the summary
// fields in the order's header at each step.
TEST_P(FollowUpTest, InvoicesSumIntoTheOrderAndTheLastOneUnlinkedClearsTheSummary)
{
    const qint64 order =
        approvedOrder(issuing, {{u"SchvalenoKc"_s, Money::fromWhole(2000).toSqlValue()}});
    const qint64 other = approvedOrder(issuing);
    // The invoice is inserted without an order. Linking it is left to InvoiceLinks, so the summary
    // in the order cannot come from anything but the calls under test.
    const auto invoice = [this](const QString &number, const QString &amount) {
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, number},
                   {u"VS"_s, number},
                   {u"Castka"_s, Money::fromString(amount).toSqlValue()},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    };
    invoice(u"A"_s, u"1000.50"_s);
    invoice(u"B"_s, u"250.25"_s);
    invoice(u"C"_s, u"10"_s);
    InvoiceLinks links(db(), prompt);
    // B is linked before A on purpose. The estimate is fixed by the first invoice: 2000 - 250.25 =
    // 1749.75.
    ASSERT_TRUE(links.link(order, u"B"_s));
    EXPECT_EQ(Money::fromSqlValue(header(order, u"KcDohad"_s)), Money::fromString(u"1749.75"))
        << "the estimate is what was left after the first invoice";
    ASSERT_TRUE(links.link(order, u"A"_s));
    // 1000.50 + 250.25 = 1250.75, compared as Money so that no binary rounding comes in. The list
    // reads A,B and the single ICF is A although B was linked first, so neither follows the order
    // of linking.
    EXPECT_EQ(Money::fromSqlValue(header(order, u"KcFakt"_s)), Money::fromString(u"1250.75"));
    EXPECT_EQ(header(order, u"SeznamICF"_s).toString(), u"A,B"_s);
    EXPECT_EQ(header(order, u"PocFakt"_s).toInt(), 2);
    EXPECT_EQ(header(order, u"ICF"_s).toString(), u"A"_s);
    EXPECT_EQ(db().scalar(u"SELECT PCisObj FROM FEXTNH WHERE ICF = 'A'"_s).toString(),
              header(order, u"PCisObj"_s).toString());

    // An invoice of an order is not linked to another one.
    EXPECT_FALSE(links.link(other, u"A"_s));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Faktura už je přiřazena k objednávce č."_s));
    EXPECT_TRUE(header(other, u"PocFakt"_s).isNull() || header(other, u"PocFakt"_s).toInt() == 0);

    // Both flags are switched on by hand; otherwise finding them off after the last unlinking
    // would say nothing.
    db().exec(u"UPDATE ObjH SET JeCastFakt = ?, JeDohad = ? WHERE CisObj = ?"_s,
              {true, true, order});
    // With one invoice left the summary is only worked out again. Removing the last one empties
    // the fields to NULL and not to 0, which keeps an order without invoices apart from one
    // invoiced for nothing.
    links.unlink(u"B"_s);
    EXPECT_EQ(header(order, u"SeznamICF"_s).toString(), u"A"_s);
    links.unlink(u"A"_s);
    for (const QString &field : {u"KcFakt"_s, u"SeznamICF"_s, u"PocFakt"_s, u"KcDohad"_s})
        EXPECT_TRUE(header(order, field).isNull()) << field.toStdString();
    EXPECT_FALSE(header(order, u"JeCastFakt"_s).toBool());
    EXPECT_FALSE(header(order, u"JeDohad"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT CisObj FROM FEXTNH WHERE ICF = 'A'"_s).isNull());
    EXPECT_EQ(count(u"FEXTNH"_s), 3) << "unlinking deletes no invoice";

    // An order that never had an invoice is left as it is.
    links.ShrnutiFaktur(other);
    // No invoice was ever counted for this order, so summing up again must not write an estimate
    // into it.
    EXPECT_TRUE(header(other, u"KcDohad"_s).isNull());
}

// Walks through the reasons for refusing a simple breakdown and then takes the invoice. The cases
// share one order and one set of invoices, so their sequence matters.
TEST_P(FollowUpTest, TheSimpleBreakdownTakesOnlyAFreeInvoiceNotBrokenDownYet)
{
    const qint64 order = approvedOrder(issuing,
                                       {{u"EvidCislo"_s, u"S1"_s},
                                        {u"PorHlas"_s, 12},
                                        {u"NaklStred"_s, u"C1"_s},
                                        {u"TxtPred"_s, u"Oprava čerpadla"_s}});
    const qint64 other = approvedOrder(issuing);
    // FREE can be taken, TAKEN belongs to the other order, and SPLIT has no order but gets a
    // breakdown row below. Each of the last two is thus barred for one reason only, which ties the
    // expected message to that reason.
    for (const auto &[number, linked] : {std::pair{u"FREE"_s, QVariant()},
                                         {u"TAKEN"_s, QVariant(other)},
                                         {u"SPLIT"_s, QVariant()}})
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, number},
                   {u"VS"_s, number},
                   {u"CisObj"_s, linked},
                   {u"Castka"_s, Money::fromWhole(100).toSqlValue()},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    insertRow(u"FEXTNR"_s,
              {{u"ICF"_s, u"SPLIT"_s},
               {u"IDstroje"_s, u"S1"_s},
               {u"IDprof"_s, u"P"_s},
               {u"ProfPC"_s, 1},
               {u"Castka"_s, Money::fromWhole(100).toSqlValue()}});
    struct Case
    {
        const char *name;
        QString kind;    // Param.ObjDruhUdr
        QString machine; // the order's EvidCislo
        QString invoice; // the order's ICF
        QString message; // empty: taken, or nothing to do without ICF
        bool taken;
    };
    // Each refused case spoils a single condition and keeps the others good. The refusals must
    // leave FREE untouched, or the case named taken would fail; that case links the invoice, and
    // running the same input once more is then refused with this order's own number.
    const Case cases[] = {
        {"no invoice number: nothing", u"UDR"_s, u"S1"_s, {}, {}, false},
        {"no maintenance kind",
         {},
         u"S1"_s,
         u"FREE"_s,
         u"Není zadaný druh údržby pro rozpis faktury v glob.param!"_s,
         false},
        {"no machine", u"UDR"_s, {}, u"FREE"_s, u"Není zadaný stroj!"_s, false},
        {"no such invoice", u"UDR"_s, u"S1"_s, u"NONE"_s, u"Faktura neexistuje!"_s, false},
        {"linked to another order", u"UDR"_s, u"S1"_s, u"TAKEN"_s,
         u"Faktura už je přiřazena k objednávce č."_s + QString::number(other), false},
        {"broken down already", u"UDR"_s, u"S1"_s, u"SPLIT"_s, u"Na fakturu už existuje rozpis!"_s,
         false},
        {"taken", u"UDR"_s, u"S1"_s, u"FREE"_s, {}, true},
        {"then linked to this order", u"UDR"_s, u"S1"_s, u"FREE"_s,
         u"Faktura už je přiřazena k objednávce č."_s + QString::number(order), false},
    };
    InvoiceLinks links(db(), prompt);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE Param SET ObjDruhUdr = ?"_s, {c.kind});
        // The values are written anew for each case, with empty text stored as NULL. Nothing set
        // by an earlier case stays except what the call itself wrote.
        db().exec(u"UPDATE ObjH SET EvidCislo = ?, ICF = ? WHERE CisObj = ?"_s,
                  {c.machine.isEmpty() ? QVariant() : QVariant(c.machine),
                   c.invoice.isEmpty() ? QVariant() : QVariant(c.invoice), order});
        prompt.clear();
        EXPECT_EQ(links.JednoduchyRozpis(order), c.taken);
        // The texts were cleared before the call, so an empty expected message also proves that
        // nothing was said, both for the order without an invoice number and for the invoice that
        // was taken.
        EXPECT_EQ(prompt.lastText(), c.message);
    }
    // Taking the invoice copies the order's data into it: number, failure report, machine, cost
    // centre, and TxtPred as the description. In return the order is marked as invoiced.
    QSqlQuery invoice = db().exec(u"SELECT CisObj, PorHlas, EvidCislo, NaklStred, Popis FROM "
                                  u"FEXTNH WHERE ICF = 'FREE'"_s);
    ASSERT_TRUE(invoice.next());
    EXPECT_EQ(invoice.value(0).toLongLong(), order);
    EXPECT_EQ(invoice.value(1).toInt(), 12);
    EXPECT_EQ(invoice.value(2).toString(), u"S1"_s);
    EXPECT_EQ(invoice.value(3).toString(), u"C1"_s);
    EXPECT_EQ(invoice.value(4).toString(), u"Oprava čerpadla"_s);
    EXPECT_TRUE(header(order, u"JeFakt"_s).toBool());
}

// Uses the group of invoices on the follow-up screen: pick one in the invoice screen, see it
// counted, delete it in the group and find it merely unlinked.
TEST_P(FollowUpTest, ThePickerOffersOnlyInvoicesWithoutAnOrderAndTheGroupUnlinks)
{
    grant(issuing, u"JeZapFakt"_s);
    const qint64 order = approvedOrder(issuing);
    const qint64 other = approvedOrder(issuing);
    // F2 already has an order and must be missing from the picker, while F1 and F3 are offered.
    // Picking F3 and not the first row shows that the chosen record is linked and not simply the
    // one the picker opens on.
    for (const auto &[number, linked] :
         {std::pair{u"F1"_s, QVariant()}, {u"F2"_s, QVariant(other)}, {u"F3"_s, QVariant()}})
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, number},
                   {u"VS"_s, number},
                   {u"CisObj"_s, linked},
                   {u"Castka"_s, Money::fromWhole(100).toSqlValue()},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    openList(u"Objednvkykzpisufakturace1"_s, [&](purchasing::TfrmObjKodeslani &form) {
        ASSERT_TRUE(form.list().orders().locate(u"CisObj"_s, {order}));
        form.showInvoices();
        ASSERT_TRUE(form.invoiceGroup()->isVisible());
        QStringList offered;
        whenModalShows([&](QWidget &picker) {
            auto *list = qobject_cast<costs::TfrmExtNakl *>(&picker);
            ASSERT_TRUE(list) << "the invoice screen picks";
            // A lit filter shows that the picker opened already narrowed down. The loop then reads
            // what is left, before locate() moves to the record to be picked.
            EXPECT_TRUE(list->filter()->lit());
            core::data::Dataset &invoices = list->masterGrid()->dataset();
            for (invoices.first(); !invoices.eof(); invoices.next())
                offered.append(invoices[u"ICF"_s].asString());
            ASSERT_TRUE(invoices.locate(u"ICF"_s, {u"F3"_s}));
            list->okButton()->click();
        });
        form.invoices()->pickInvoice();
        EXPECT_EQ(offered, (QStringList{u"F1"_s, u"F3"_s}));
        // The summary is in the header as soon as the picker has closed, and the group shows the
        // one linked invoice.
        EXPECT_EQ(header(order, u"SeznamICF"_s).toString(), u"F3"_s);
        EXPECT_EQ(form.invoices()->invoices().recordCount(), 1);

        // Deleting in the group unlinks and deletes nothing.
        EXPECT_THROW(form.invoices()->invoices().remove(), core::data::Abort);
        // Lets work posted by the unlinking run while the group is still open; the tables are read
        // only after the form has closed.
        QApplication::processEvents();
        form.hideInvoices();
        EXPECT_FALSE(form.invoiceGroup()->isVisible());
    });
    EXPECT_TRUE(db().scalar(u"SELECT CisObj FROM FEXTNH WHERE ICF = 'F3'"_s).isNull());
    EXPECT_TRUE(header(order, u"PocFakt"_s).isNull());
}

// Cancelling is tried by a user without the right, by one without a row for the series, and by one
// who holds it. The quantities on order are followed for a material that keeps some and one that
// drops to zero.
TEST_P(FollowUpTest, StornoNeedsTheSeriesCancelRightAndReleasesWhatIsStillOnOrder)
{
    // M2 has exactly the 2 pieces this order will release, M1 more than that. Both get a date and
    // an order number, so it can be seen which of the two loses them.
    db().exec(u"UPDATE MatCis SET ObjMnoz = ?, Termin = ?, CisObj = ? WHERE KodMat = 'M2'"_s,
              {2.0, QDateTime(QDate(2025, 2, 1), QTime(0, 0)), 99});
    db().exec(u"UPDATE MatCis SET Termin = ?, CisObj = ? WHERE KodMat = 'M1'"_s,
              {QDateTime(QDate(2025, 2, 1), QTime(0, 0)), 99});
    const qint64 order = approvedOrder(issuing, {{u"ZvlPozn"_s, u"Pozor"_s}});
    insertRow(u"ObjR"_s,
              {{u"CisObj"_s, order},
               {u"Por"_s, 2},
               {u"KodMat"_s, u"M2"_s},
               {u"Mnozstvi"_s, 2.0},
               {u"MnozPrij"_s, 0.0}});
    insertRow(
        u"ObjR"_s,
        {{u"CisObj"_s, order}, {u"Por"_s, 3}, {u"KodMat"_s, u"NENI"_s}, {u"Mnozstvi"_s, 5.0}});
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, issuing}, {u"Uzivatel"_s, 2}});
    using purchasing::followup::OrderStorno;
    // User 2 has just been given a row for the series, but without JeStorno; user 3 gets none
    // here. Having a row is therefore not enough, and both meet the same message.
    OrderStorno refused(db(), clock, prompt, {2, u"Schvalovatel 2"_s, false}, false);
    OrderStorno stranger(db(), clock, prompt, {3, u"Schvalovatel 3"_s, false}, false);
    for (OrderStorno *storno : {&refused, &stranger}) {
        prompt.clear();
        EXPECT_FALSE(storno->StornoClick(order));
        EXPECT_EQ(prompt.lastText(), u"Nemáte právo!"_s);
    }
    EXPECT_FALSE(header(order, u"JeStorno"_s).toBool());

    // The same user is refused above and allowed below, with only the right changed in between. A
    // new object is made for the second attempt.
    db().exec(u"UPDATE UisRadyObj SET JeStorno = ? WHERE Uzivatel = 2"_s, {true});
    OrderStorno allowed(db(), clock, prompt, {2, u"Schvalovatel 2"_s, false}, false);
    EXPECT_TRUE(allowed.offered(order));
    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(allowed.StornoClick(order));
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(allowed.StornoClick(order));
    EXPECT_TRUE(header(order, u"JeStorno"_s).toBool());
    EXPECT_EQ(header(order, u"KdoStorno"_s).toString(), u"Schvalovatel 2"_s);
    const QString note = header(order, u"ZvlPozn"_s).toString();
    // The note is added behind the old one, so Pozor stays in front, followed by the cancel mark
    // and, at the end, the user's name.
    EXPECT_TRUE(note.startsWith(u"Pozor\n\rSTORNO - "_s)) << note.toStdString();
    EXPECT_TRUE(note.endsWith(u" Schvalovatel 2"_s)) << note.toStdString();
    // M1 goes from 10 to 7, as only the 3 pieces not yet received are released, and it keeps date
    // and order number because something is still on order. M2 goes from 2 to 0 and loses both.
    EXPECT_DOUBLE_EQ(onOrder(), 7.0);
    EXPECT_FALSE(db().scalar(u"SELECT CisObj FROM MatCis WHERE KodMat = 'M1'"_s).isNull());
    EXPECT_DOUBLE_EQ(onOrder(u"M2"_s), 0.0);
    EXPECT_TRUE(db().scalar(u"SELECT Termin FROM MatCis WHERE KodMat = 'M2'"_s).isNull())
        << "reaching 0 clears the date and the order";
    EXPECT_TRUE(db().scalar(u"SELECT CisObj FROM MatCis WHERE KodMat = 'M2'"_s).isNull());
    EXPECT_FALSE(allowed.offered(order)) << "a cancelled order is not cancelled again";
}

// The same two tools, invoices and cancelling, are reached here from the order form and not from
// the follow-up list.
TEST_P(FollowUpTest, TheOrderFormCancelsThroughItsMenuAndShowsTheInvoicesTab)
{
    const qint64 order = approvedOrder(issuing, {{u"Partner"_s, supplier}});
    // The invoice is linked by the insert alone, so the order's summary is still empty. It is
    // filled only when the tab is left, which the change to the first tab brings about.
    insertRow(u"FEXTNH"_s,
              {{u"ICF"_s, u"F9"_s},
               {u"VS"_s, u"F9"_s},
               {u"CisObj"_s, order},
               {u"Castka"_s, Money::fromWhole(300).toSqlValue()},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // locate() moves the dataset without any typing in the form, so the change handler is
        // called by hand before the tools and the tab are looked at.
        form.DBEdit12Change();
        purchasing::OrderFollowUpTools *tools = form.followUpTools();
        ASSERT_TRUE(tools);
        QTabWidget *tabs = form.tabs();
        ASSERT_TRUE(tabs);
        const int invoices = form.behaviour().indexOfTab(u"TabSheet7"_s);
        ASSERT_TRUE(tabs->isTabEnabled(invoices));
        tabs->setCurrentIndex(invoices);
        EXPECT_EQ(tools->invoices()->invoices().recordCount(), 1);
        tabs->setCurrentIndex(form.behaviour().indexOfTab(u"TabSheet1"_s));
        EXPECT_EQ(header(order, u"SeznamICF"_s).toString(), u"F9"_s)
            << "leaving the tab writes the summary";
        EXPECT_EQ(header(order, u"PocFakt"_s).toInt(), 1);

        ASSERT_TRUE(tools->stornoAction()->isEnabled());
        prompt.queueAnswer(Answer::Yes);
        tools->stornoAction()->trigger();
        // The cancel is written to the table apart from the form's dataset. The form has to read
        // the record again, or it would show the order as valid and keep the action enabled.
        EXPECT_TRUE(orders()[u"JeStorno"_s].asBool()) << "the form reads the order again";
        EXPECT_FALSE(tools->stornoAction()->isEnabled());
    });
    EXPECT_TRUE(header(order, u"JeStorno"_s).toBool());
    EXPECT_DOUBLE_EQ(onOrder(), 7.0);
}

TEST_P(FollowUpTest, TheOrdersInvoiceIsPickedOnTheInvoiceScreenAmongInvoicesWithoutAnOrder)
{
    for (const auto &[number, linked] :
         {std::pair{u"F1"_s, QVariant(12345)}, {u"F2"_s, QVariant()}})
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, number},
                   {u"VS"_s, number},
                   {u"CisObj"_s, linked},
                   {u"Castka"_s, Money::fromWhole(100).toSqlValue()},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    // This order comes from addOrder() and is not approved: the invoice can be chosen for it on
    // the order form, from the button beside the field.
    const qint64 order = addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        auto *button = form.findChild<QToolButton *>(u"JvDBComboEdit6"_s);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled());
        QStringList offered;
        whenModalShows([&](QWidget &shown) {
            auto *screen = qobject_cast<costs::TfrmExtNakl *>(&shown);
            ASSERT_TRUE(screen);
            core::data::Dataset &invoices = screen->masterGrid()->dataset();
            for (invoices.first(); !invoices.eof(); invoices.next())
                offered.append(invoices[u"ICF"_s].asString());
            ASSERT_TRUE(invoices.locate(u"ICF"_s, {u"F2"_s}));
            screen->okButton()->click();
        });
        button->click();
        // F1 carries an order number and is left out, so F2 is the whole offer. After the form
        // closes, the chosen number is read from the header in the table.
        EXPECT_EQ(offered, QStringList{u"F2"_s});
    });
    EXPECT_EQ(header(order, u"ICF"_s).toString(), u"F2"_s);
}

// Follows one button from the order form to the end: the invoice's amount is charged to a newly
// created repair, and the invoice screen opens on that invoice.
TEST_P(FollowUpTest, TheOrderFormsSimpleBreakdownChargesTheInvoiceToANewRepair)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"S1"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Oprava lisu"_s},
               {u"Interval"_s, 0},
               {u"TypUdr"_s, u"Oprava"_s},
               {u"RidU"_s, u"KAL"_s}});
    // The parameter has to name an existing kind of maintenance, the one inserted just above; the
    // repair is created as that kind on the order's machine.
    db().exec(u"UPDATE Param SET ObjDruhUdr = ?"_s, {u"Oprava lisu"_s});
    insertRow(u"FEXTNH"_s,
              {{u"ICF"_s, u"F7"_s},
               {u"VS"_s, u"F7"_s},
               {u"Castka"_s, Money::fromWhole(480).toSqlValue()},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    // The order knows the invoice only by the number in its ICF. The invoice has no order yet,
    // which the breakdown requires.
    const qint64 order = approvedOrder(issuing, {{u"EvidCislo"_s, u"S1"_s}, {u"ICF"_s, u"F7"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        auto *button = form.findChild<QPushButton *>(u"btnRozpis"_s);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled());
        prompt.clear();
        QString shown;
        // The invoice screen opens from within the click, so its handler has to be ready first.
        // Its current record is read while it is open, to show that it stands on the order's
        // invoice.
        whenModalShows([&](QWidget &invoices) {
            auto *screen = qobject_cast<costs::TfrmExtNakl *>(&invoices);
            ASSERT_TRUE(screen) << "the invoice screen follows";
            shown = screen->masterGrid()->dataset()[u"ICF"_s].asString();
        });
        button->click();
        EXPECT_EQ(shown, u"F7"_s);
    });
    EXPECT_TRUE(prompt.texts().contains(u"Jednoduchý rozpis byl vygenerován"_s));
    // The breakdown row points to the repair by machine, kind and sequence number together. The
    // join finds a row only if the repair was really created under the key that the breakdown
    // stored.
    QSqlQuery row =
        db().exec(u"SELECT R.Castka, R.CisObj, U.JeAutFEX, U.ExtNaklady FROM FEXTNR "
                  u"R JOIN Udrzby U ON U.EvidCisloStroje = R.IDstroje AND "
                  u"U.DruhUdrzby = R.IDprof AND U.ProfPC = R.ProfPC WHERE R.ICF = 'F7'"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(Money::fromSqlValue(row.value(0)), Money::fromWhole(480));
    EXPECT_EQ(row.value(1).toLongLong(), order);
    EXPECT_TRUE(row.value(2).toBool());
    EXPECT_EQ(Money::fromSqlValue(row.value(3)), Money::fromWhole(480));
    // The whole 480 went into one row, 480 - 480 = 0, so nothing is left to break down.
    EXPECT_EQ(Money::fromSqlValue(db().scalar(u"SELECT ZbyvaRoz FROM FEXTNH WHERE ICF = 'F7'"_s)),
              Money());
}

TEST_P(FollowUpTest, TheTimerShowsTheOrdersToSendOnce)
{
    grant(issuing, u"JeOdesPoSchv"_s);
    approvedOrder(issuing);
    shell::jobs::JobOwners owners;
    // attachOrdersToSend fills in the two callbacks of the job owners: one shows the list, the
    // other tells whether it is already shown. A timer can ask the second before calling the
    // first.
    purchasing::attachOrdersToSend(owners, window->shell().screens, *context, *window);
    ASSERT_TRUE(owners.showOrdersToSend);
    EXPECT_FALSE(owners.ordersToSendShown());
    bool shownMeanwhile = false;
    whenModalShows([&](QWidget &shown) {
        EXPECT_TRUE(qobject_cast<purchasing::TfrmObjKodeslani *>(&shown));
        // The answer is taken while the modal list is open, since the state asked about lasts only
        // that long. It goes into a variable because the check belongs after the call has
        // returned.
        shownMeanwhile = owners.ordersToSendShown();
    });
    owners.showOrdersToSend();
    EXPECT_TRUE(shownMeanwhile);

    // The close-mail installations keep the notice to themselves.
    beInstallation(purchasing::orders::settingOf(purchasing::orders::Installation::CloseMail));
    // No list is open any more, yet the answer is yes. In this installation a caller that asks
    // first will therefore not open the list.
    EXPECT_TRUE(owners.ordersToSendShown());
}

TEST_P(FollowUpTest, TheRowRegisterColoursJumpsByTheSeriesAndRepairsTheCopiedFlags)
{
    // The first row has 1 of 4 pieces and turns yellow. The second gets its received quantity set
    // to 0 and turns red; its order has no series, so the user holds no right to it.
    const qint64 order = approvedOrder(issuing);
    const qint64 foreign = approvedOrder(QVariant(), {{u"JeKon"_s, true}});
    db().exec(u"UPDATE ObjR SET MnozPrij = ? WHERE CisObj = ?"_s, {0.0, foreign});
    // Drifted copies of the header's flags.
    db().exec(u"UPDATE ObjR SET JeSchvaleno = ?, JeKon = ?"_s, {false, false});
    openRegisterFromMenu(u"Evidencedkobjednvek1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<purchasing::TfrmEvidObjR *>(&shown);
        ASSERT_TRUE(form);
        core::data::TableDataset &rows = obj().fftObjRAll;
        ui::forms::DatasetGrid *grid = form->masterGrid();
        // Finds the order by the number in the first column and gives that cell's background. If
        // the order is not listed, the invalid QColor equals neither expected colour, so a missing
        // row fails the check as well.
        const auto colourOf = [&](qint64 number) {
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                if (grid->model()->index(row, 0).data().toLongLong() == number)
                    return grid->model()->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
            return QColor();
        };
        EXPECT_EQ(colourOf(order), QColor(Qt::yellow));
        EXPECT_EQ(colourOf(foreign), QColor(Qt::red));

        // A filter prints until it is dropped.
        form->filter()->applyText(u"KodMat = 'M1'"_s);
        EXPECT_FALSE(form->printedFilter().isEmpty());
        form->filter()->drop(true);
        EXPECT_TRUE(form->printedFilter().isEmpty());

        // The print ends with the rows listed and their quantity.
        QFile::remove(printFile);
        ASSERT_TRUE(form->printButton()->isEnabled());
        form->printButton()->menu()->actions().constFirst()->trigger();
        const QString words = reportingtest::PdfText(printFile).words();
        // The footer is put together from the dataset's own record count and the sum in the table,
        // formatted by the current locale as on the print, so the test does not depend on fixed
        // numbers.
        EXPECT_TRUE(words.contains(
            u"Celkem vět : "_s + QString::number(rows.recordCount()) + u" "_s
            + QLocale().toString(db().scalar(u"SELECT SUM(Mnozstvi) FROM ObjR"_s).toDouble())))
            << words.toStdString();

        ASSERT_TRUE(rows.locate(u"CisObj"_s, {foreign}));
        prompt.clear();
        // The jump to an order is refused by series: the row may be listed here, but its order
        // stays closed to a user without a right to its series.
        form->orderButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Nemáte právo na danou řadu objednávek!"_s);

        form->repairAction()->trigger();
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    });
    // The repair copies the header's flags and does not just switch them on: JeKon becomes true
    // for the closed order and stays false for the open one.
    EXPECT_TRUE(db().scalar(u"SELECT JeSchvaleno FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {foreign}).toBool());
    EXPECT_FALSE(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
}

using purchasingtest::ExportTest;

// Orders around the edges of the month show what a normal export for January 2025 takes. The
// stamped batch number tells for each order whether it was in.
TEST_P(ExportTest, ANormalExportTakesTheWholeMonthsLastDayStampsAndCounts)
{
    // An order of 31 January at 14:00 belongs to the month, so the upper bound cannot be midnight
    // at the start of the last day. 1 February at 0:00 is already outside.
    const qint64 lastDay =
        approvedOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2025, 1, 31), QTime(14, 0))}});
    // An order from November is taken too: the export gathers what has not been exported up to the
    // end of the month, not only what was issued in it.
    const qint64 earlier =
        approvedOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2024, 11, 5), QTime(9, 0))}});
    const qint64 nextMonth =
        approvedOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2025, 2, 1), QTime(0, 0))}});
    const qint64 unapproved = approvedOrder(
        issuing,
        {{u"JeSchvaleno"_s, false}, {u"DatVyst"_s, QDateTime(QDate(2025, 1, 5), QTime(0, 0))}});
    // This order already has batch 3. It must not be taken again, or its stamp would change to the
    // new batch.
    const qint64 exported = approvedOrder(
        issuing, {{u"CisDavkyE"_s, 3}, {u"DatVyst"_s, QDateTime(QDate(2025, 1, 5), QTime(0, 0))}});
    db().exec(u"UPDATE ObjR SET NazevMat = ? WHERE CisObj = ?"_s, {QString(60, u'x'), lastDay});
    // An order without rows adds nothing to the file of rows, yet it is stamped like the others,
    // so the choice is made on headers.
    const qint64 withoutRows = addOrder(
        issuing, {{u"JeSchvaleno"_s, true}, {u"DatVyst"_s, QDateTime(QDate(2025, 1, 6), QTime())}});

    openFromMenu(u"Exportschvlenchobjednvek1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<purchasing::TfrmExportObj *>(&shown);
        ASSERT_TRUE(form);
        // The counter in Param holds the next batch, 7, so the last one is 6. The normal export
        // then stamps 7 and moves the counter to 8.
        EXPECT_EQ(form->batch()->value(), 6) << "the last batch is proposed";
        EXPECT_EQ(form->folder()->text(), target);
        EXPECT_TRUE(form->normal()->isChecked());
        form->month()->setCurrentIndex(0);
        form->year()->setCurrentIndex(form->year()->findData(2025));
        prompt.queueAnswer(Answer::Yes);
        form->accept();
    });
    QApplication::processEvents();
    EXPECT_EQ(prompt.lastText(), u"Export proběhl OK!"_s);
    EXPECT_TRUE(QFile::exists(QDir(target).filePath(u"ObjHl.xlsx"_s)));
    EXPECT_TRUE(QFile::exists(QDir(target).filePath(u"ObjRd.xlsx"_s)));
    for (qint64 order : {lastDay, earlier, withoutRows})
        EXPECT_EQ(header(order, u"CisDavkyE"_s).toInt(), 7) << order;
    for (qint64 order : {nextMonth, unapproved})
        EXPECT_EQ(header(order, u"CisDavkyE"_s).toInt(), 0) << order;
    EXPECT_EQ(header(exported, u"CisDavkyE"_s).toInt(), 3);
    EXPECT_EQ(db().scalar(u"SELECT NewCisDavkyObj FROM Param"_s).toInt(), 8);

    // A second export into the same folder overwrites nothing.
    Export again(db(), data->modules.context().filterCompiler, lookUp(), prompt);
    const qint64 later =
        approvedOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2025, 2, 3), QTime(0, 0))}});
    prompt.queueAnswer(Answer::Yes);
    // The file names carry no batch number here, so this run meets the two files written above. It
    // has to stop before stamping: the order keeps no batch and the counter stays at 8.
    EXPECT_FALSE(again.run({.month = 2, .year = 2025}));
    EXPECT_TRUE(prompt.lastText().endsWith(u" již existuje! Nelze přepsat."_s));
    EXPECT_EQ(header(later, u"CisDavkyE"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT NewCisDavkyObj FROM Param"_s).toInt(), 8);
}

TEST_P(ExportTest, TheFilesHoldThePartsColumnsAndAFailedSecondFileStampsNothing)
{
    // With this switch on, the batch goes into the file names, which makes them ObjHl00007 and
    // ObjRd00007.
    db().exec(u"UPDATE Param SET NazevExpObj = ?"_s, {true});
    const qint64 order =
        approvedOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2025, 1, 10), QTime(0, 0))}});
    // Texts of 60 and 70 characters have to reach the file cut to 40 and 50. The prices give the
    // sums: 4 pieces at 2.5 make 10, and 4 at the stock price of 3 make 12.
    db().exec(
        u"UPDATE ObjR SET NazevMat = ?, DodNazev = ?, NabCenaKc = ? WHERE CisObj = ?"_s,
        {QString(60, u'n'), QString(70, u'd'), Money::fromString(u"2.5").toSqlValue(), order});
    db().exec(u"UPDATE MatCis SET Cena = ? WHERE KodMat = 'M1'"_s,
              {Money::fromWhole(3).toSqlValue()});
    Export exporter(db(), data->modules.context().filterCompiler, lookUp(), prompt);
    QStringList written;
    struct Seen
    {
        int records = 0;
        int columns = 0;
        QString name;
        QString supplier;
        Money sum;
        Money catalogue;
    };
    QList<Seen> seen;
    // The writer stands in for the one that makes the workbooks and looks at what it is given. It
    // goes through the rows once to count them and returns to the first to read its values.
    exporter.setWriter([&](const QString &path, const QString &, core::data::Dataset &rows,
                           const Export::Columns &columns) {
        Seen s;
        s.columns = int(columns.size());
        for (rows.first(); !rows.eof(); rows.next())
            ++s.records;
        rows.first();
        // Only the dataset of rows has this calculated field, so its presence tells the second
        // file from the first, the one with the headers.
        if (rows.findField(u"SumCenaKcCalc"_s)) {
            s.name = rows[u"NazevMat"_s].asString();
            s.supplier = rows[u"DodNazev"_s].asString();
            s.sum = rows[u"SumCenaKcCalc"_s].asMoney();
            s.catalogue = rows[u"SumCenaMatKcCalc"_s].asMoney();
        }
        seen.append(s);
        written.append(QFileInfo(path).fileName());
        // The second call fails before it creates a file, while the first has left a real one on
        // disk. Only so can the test see that the first file is removed along with the failed
        // second.
        if (written.size() == 2)
            throw std::runtime_error("disk full");
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    });
    prompt.queueAnswer(Answer::Yes);
    // A failing writer ends run() with false, so the exception does not come out of it; a failure
    // in a step hook, as in the next test, does.
    EXPECT_FALSE(exporter.run({.month = 1, .year = 2025}));
    EXPECT_EQ(written, (QStringList{u"ObjHl00007.xlsx"_s, u"ObjRd00007.xlsx"_s}));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].columns, 73);
    EXPECT_EQ(seen[0].records, 1);
    EXPECT_EQ(seen[1].columns, 23);
    EXPECT_EQ(seen[1].records, 1);
    EXPECT_EQ(seen[1].name.size(), 40);
    EXPECT_EQ(seen[1].supplier.size(), 50);
    EXPECT_EQ(seen[1].sum, Money::fromWhole(10));
    EXPECT_EQ(seen[1].catalogue, Money::fromWhole(12));
    EXPECT_EQ(header(order, u"CisDavkyE"_s).toInt(), 0) << "nothing stamped";
    EXPECT_EQ(db().scalar(u"SELECT NewCisDavkyObj FROM Param"_s).toInt(), 7);
    EXPECT_FALSE(QFile::exists(QDir(target).filePath(u"ObjHl00007.xlsx"_s)))
        << "the first file goes with the failed second";

    // A repeated export of a batch with "jen stornované" changes nothing.
    db().exec(u"UPDATE ObjH SET CisDavkyE = 5 WHERE CisObj = ?"_s, {order});
    // Both orders are now in batch 5 and only this one is cancelled, so a single record with its
    // number proves the filter.
    const qint64 cancelled = approvedOrder(issuing, {{u"CisDavkyE"_s, 5}, {u"JeStorno"_s, true}});
    seen.clear();
    written.clear();
    exporter.setWriter([&](const QString &path, const QString &, core::data::Dataset &rows,
                           const Export::Columns &) {
        Seen s;
        for (rows.first(); !rows.eof(); rows.next())
            ++s.records;
        rows.first();
        s.name = rows[u"CisObj"_s].asString();
        seen.append(s);
        return path;
    });
    // A repeated export names the batch itself and needs no month. It writes both files again but
    // uses up no number, so the counter remains 7.
    EXPECT_TRUE(exporter.run({.repeated = true, .batch = 5, .onlyCancelled = true}));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].records, 1);
    EXPECT_EQ(seen[0].name, QString::number(cancelled));
    EXPECT_EQ(db().scalar(u"SELECT NewCisDavkyObj FROM Param"_s).toInt(), 7);

    // Without a folder nothing is written.
    db().exec(u"UPDATE Param SET CestaExpObj = NULL"_s);
    EXPECT_FALSE(exporter.run({.repeated = true, .batch = 5}));
    EXPECT_EQ(prompt.lastText(), u"Není zadaná cesta pro uložení souborů!"_s);
}

// A failure at any step of a normal export leaves no file, no stamped order
// and the counter where it was.
TEST_P(ExportTest, AFailureAtAnyStepLeavesNoFileAndStampsNothing)
{
    using Step = Export::Step;
    const qint64 order =
        approvedOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2025, 1, 10), QTime(0, 0))}});
    Export exporter(db(), data->modules.context().filterCompiler, lookUp(), prompt);
    // Real files are created, empty as they are, because the test has to find the folder cleared
    // after a failure in any step following them.
    exporter.setWriter(
        [](const QString &path, const QString &, core::data::Dataset &, const Export::Columns &) {
            QFile(path).open(QIODevice::WriteOnly);
            return path;
        });
    // The steps run from reading the settings to the commit. Failing at the last one matters most,
    // as files, stamps and the new counter all exist by then and have to be undone.
    for (const Step step : {Step::Settings, Step::Orders, Step::Rows, Step::HeadersFile,
                            Step::RowsFile, Step::Stamp, Step::Counter, Step::Commit}) {
        SCOPED_TRACE(int(step));
        // Each pass replaces the hook, so exactly one step fails. The exporter, the order and the
        // folder are shared by all eight passes, and anything left by one would disturb the next.
        exporter.setStepHook([step](Step current) {
            if (current == step)
                throw std::runtime_error("injected");
        });
        prompt.queueAnswer(Answer::Yes);
        EXPECT_THROW(exporter.run({.month = 1, .year = 2025}), std::runtime_error);
        EXPECT_TRUE(QDir(target).isEmpty());
        EXPECT_EQ(header(order, u"CisDavkyE"_s).toInt(), 0);
        EXPECT_EQ(db().scalar(u"SELECT NewCisDavkyObj FROM Param"_s).toInt(), 7);
    }
    // Without the hook the same object has to finish normally. Batch 7 and counter 8 show that the
    // failed attempts used up no number.
    exporter.setStepHook({});
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(exporter.run({.month = 1, .year = 2025}));
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(header(order, u"CisDavkyE"_s).toInt(), 7);
    EXPECT_EQ(db().scalar(u"SELECT NewCisDavkyObj FROM Param"_s).toInt(), 8);
}

VELMARIS_INSTANTIATE_BACKENDS(FollowUpTest);
VELMARIS_INSTANTIATE_BACKENDS(ExportTest);

} // namespace
