/*
 * Drives the purchase order form and its copy service through real datasets and a real database,
 * then reads the tables back with SQL to prove what was stored. A test usually seeds its rows
 * first, opens the form with openOrders, moves the shared orders() dataset with locate and acts
 * inside the callback. Questions are answered from a queue filled beforehand, and modal windows by
 * a handler registered before the action that opens them, because both are met during the call. An
 * ASSERT inside a callback leaves only that callback, so the checks after it still run. Money read
 * as a bare integer counts ten-thousandths: 29997 is 2.9997.
 */
#include "OrderFixture.h"

#include "core/services/Money.h"
#include "core/modules/TDMsklad.h"
#include "purchasing/forms/OrderCopyTools.h"
#include "purchasing/forms/OrderFollowUpTools.h"
#include "purchasing/forms/OrderListTab.h"
#include "purchasing/forms/OrderNoteTab.h"
#include "purchasing/orders/OrderCopy.h"
#include "purchasing/orders/OrderNoteAppend.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmStavNaSkladech.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/widgets/RichTextField.h"
#include "ui/widgets/TAngleLabel.h"
#include "ui/widgets/TCustomRichButton.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QFocusEvent>
#include <QTest>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>

#include <vector>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using core::services::Money;

namespace {

// Adds the helpers that the form tests and, by inheritance, the copy tests share. counter() and
// onOrder() query the tables and not the form's datasets, so they show what was really stored and
// not a value still being edited.
class OrderFormTest : public purchasingtest::OrderScreenTest
{
protected:
    // Holds the number the series hands out next, not the last one used: set to 41, three copies
    // take 041, 042 and 043 and leave 44. Tests read it before and after an action, because an
    // abandoned order must leave it as it was.
    int counter()
    {
        return db().scalar(u"SELECT DalsiIntCis FROM RadyObj WHERE ID = ?"_s, {issuing}).toInt();
    }

    // A row typed into the current order and stored.
    void addRow(const QString &code, double quantity, const QString &price)
    {
        // Needs an order that is already current and stored, since the row is appended to
        // whichever order the form stands on. Assigning the code can throw at once for a material
        // the catalogue lacks, in which case the quantity and price are never reached.
        rows().append();
        rows()[u"KodMat"_s] = code;
        rows()[u"Mnozstvi"_s] = quantity;
        // The price arrives as text and goes through Money, so 0.3333 enters as exactly four
        // decimals and not as the nearest binary fraction. The exact sums expected further on rest
        // on this.
        rows()[u"NabCenaKc"_s].setValue(Money::fromString(price));
        rows().post();
    }
    // The catalogue keeps one total per material over all orders, so a test compares it with a
    // value taken earlier or starts from a material nothing has ordered yet.
    double onOrder(const QString &code)
    {
        return db().scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = ?"_s, {code}).toDouble();
    }
};

// Walks one number through its life: proposed, given up, proposed again, then consumed. The
// counter moves only with the save, so an insert that is cancelled leaves no gap in the series.
TEST_P(OrderFormTest, ANewOrderProposesItsNumberAndOnlyASavedOneAdvancesTheCounter)
{
    const int before = counter();
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        // Cancelled before a partner: no number is consumed.
        insertOrder(form, false);
        // Without a partner the new order stays in Insert. That is the state in which the number
        // is already shown to the user but not yet taken from the series.
        ASSERT_EQ(orders().state(), core::data::Dataset::State::Insert);
        const QString proposed = orders()[u"PCisObj"_s].asString();
        EXPECT_FALSE(proposed.isEmpty());
        orders().cancel();
        EXPECT_EQ(counter(), before);

        // This time the partner is chosen as well, and choosing it saves the order, hence Browse
        // and not Insert below. The town Brno was never typed; it comes over from the partner's
        // record.
        insertOrder(form);
        EXPECT_EQ(orders()[u"PCisObj"_s].asString(), proposed) << "the same number again";
        EXPECT_EQ(orders().state(), core::data::Dataset::State::Browse) << "saved with its partner";
        EXPECT_EQ(orders()[u"Partner"_s].asInt(), supplier);
        EXPECT_EQ(orders()[u"Mesto"_s].asString(), u"Brno"_s);
        EXPECT_GT(orders()[u"CisObj"_s].asLargeInt(), 0);
        EXPECT_EQ(orders()[u"IDradyObj"_s].asInt(), issuing);
        EXPECT_EQ(counter(), before + 1);

        // The fulfilment date cannot go before the issue date.
        prompt.clear();
        // 1 January 2025 lies before the order's issue on the test's day, 3 January. The
        // assignment itself throws, the field keeps its former value and the user is told why, all
        // before any post.
        orders().edit();
        const QVariant start = orders()[u"PlnitOd"_s].value();
        EXPECT_ANY_THROW(orders()[u"PlnitOd"_s] = QDate(2025, 1, 1));
        EXPECT_EQ(orders()[u"PlnitOd"_s].value(), start);
        EXPECT_EQ(prompt.lastText(), u"Nelze!\r\nPlnitOd < DatVyst"_s);
        // The refused date leaves the header in edit. Cancelling here matters because closing the
        // form with unsaved changes asks a question, and no answer is queued for it.
        orders().cancel();
    });
}

// At the form's least width the bar's buttons keep their whole captions
// ("Poslat ke schválení" the longest) and the state boxes their texts.
TEST_P(OrderFormTest, AtItsLeastWidthTheButtonBarShowsEveryCaption)
{
    addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        // The size is set before showing, and the pending events are processed so that the layout
        // has run. Widths read earlier would be those of widgets not yet laid out.
        form.resize(form.minimumSize());
        form.show();
        QCoreApplication::processEvents();
        // The bar is reached as the parent of the mail button, so that button has to stay a direct
        // child of the bar for the two searches below to look in the right place.
        QWidget *bar = form.mailButton()->parentWidget();
        for (QPushButton *b : bar->findChildren<QPushButton *>()) {
            // A hidden button takes no part in the layout, so its width says nothing about its
            // caption.
            if (!b->isVisible())
                continue;
            SCOPED_TRACE(b->text().toStdString());
            // The least width is the caption plus the style's button margin on both sides: a text
            // of 100 pixels with a margin of 4 needs 108. Font and style are asked at run time, so
            // no pixel number is fixed here.
            EXPECT_GE(b->width(),
                      b->fontMetrics().horizontalAdvance(b->text())
                          + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin));
        }
        // For a check box the size hint is the measure, as it covers the indicator and the gap
        // beside the text too.
        for (QCheckBox *box : bar->findChildren<QCheckBox *>()) {
            SCOPED_TRACE(box->text().toStdString());
            EXPECT_GE(box->width(), box->sizeHint().width());
        }
    });
}

// Checks the way out by closing, where the other insert test leaves by cancelling. Both have to
// end with nothing stored and no number used.
TEST_P(OrderFormTest, ClosingWithAnUnsavedNewOrderAsksAndNoDiscardsIt)
{
    const int before = counter();
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        insertOrder(form, false);
        ASSERT_EQ(orders().state(), core::data::Dataset::State::Insert);
        prompt.clear();
        // Queued before reject(), because the question is asked and answered inside that call.
        prompt.queueAnswer(Answer::No);
        form.reject();
        EXPECT_TRUE(
            prompt.lastText().startsWith(u"Ve formuláři jsou nepotvrzené změny v datech."_s));
    });
    // Read after the form has closed. The test adds no order of its own, so zero headers means the
    // insert never reached the table.
    EXPECT_EQ(count(u"ObjH"_s), 0);
    EXPECT_EQ(counter(), before);
}

TEST_P(OrderFormTest, AnEmptyFulfilmentStartTakesTheDayTheOrderWasSent)
{
    const qint64 order =
        addOrder(issuing, {{u"DatOdesl"_s, QDateTime(QDate(2025, 1, 6), QTime(9, 30))}});
    // Emptied by SQL before the form opens, so the dataset reads the order with no start at all
    // and the form has something to fill.
    db().exec(u"UPDATE ObjH SET PlnitOd = NULL WHERE CisObj = ?"_s, {order});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // The handlers are called directly, standing in for the change of order and for leaving
        // the date field. The second one fills the empty start from the date part of DatOdesl:
        // sent on 6 January at 9:30 gives 6 January, without the time.
        form.DBEdit12Change();
        form.DBDateEdit4Exit();
        EXPECT_TRUE(orders().isEditing()) << "the header stays in edit";
        EXPECT_EQ(orders()[u"PlnitOd"_s].asDate(), QDate(2025, 1, 6));
        // The proposed date is only a pending edit, so it is dropped here before the list is read
        // again below.
        orders().cancel();
        // A double click on "Vystavil" reads the list again and tells how long it took.
        prompt.clear();
        form.Label9DblClick();
        EXPECT_TRUE(prompt.lastText().startsWith(u"DMobj.fftObjH Refresh "_s));
        EXPECT_TRUE(prompt.lastText().endsWith(u" s"_s));
    });
}

// Uses a price that does not add up evenly, so any rounding on the way shows. Three rows of 3
// pieces at 0.3333 give 0.9999 each and 2.9997 together, while rounding to hundredths would give
// 3.00.
TEST_P(OrderFormTest, RowsSumExactlyIntoTheHeaderAndKeepTheQuantityOnOrder)
{
    const qint64 order = addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        EXPECT_TRUE(form.rowsGrid()->isEnabled()) << "the order has its partner";
        for (int i = 0; i < 3; ++i)
            addRow(u"M1"_s, 3, u"0.3333"_s);
        // The current row is the last of the three just posted, so this is the total of one row
        // and not of the order.
        EXPECT_EQ(rows()[u"SumCenaKcCalc"_s].asMoney(), Money::fromString(u"0.9999"));
        EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 9.0);
        auto *recalc = form.findChild<QPushButton *>(u"BitBtn3"_s);
        ASSERT_TRUE(recalc);
        recalc->click();
        // The button writes the sum to the table by itself, with no save by the test: 3 times
        // 0.9999 is 2.9997, kept as 29997.
        EXPECT_EQ(db().scalar(u"SELECT KcNab FROM ObjH WHERE CisObj = ?"_s, {order}).toLongLong(),
                  29997);
        rows().remove();
        // Three rows of 3 make 9 on order, and deleting one takes its 3 off. The catalogue has to
        // follow a delete as well as an insert, or the total would only ever grow.
        EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 6.0) << "a deleted row is no longer on order";

        // An unknown code is told and the row's edit cancelled.
        prompt.clear();
        rows().append();
        // The exception comes from assigning the code, not from posting the row. By the time it
        // arrives the row's edit has been given up, so the test has nothing to cancel.
        EXPECT_ANY_THROW(rows()[u"KodMat"_s] = u"NIC"_s);
        EXPECT_TRUE(prompt.texts().contains(u"Kód materiálu není v číselníku."_s))
            << prompt.texts().join(u'\n').toStdString();
        EXPECT_FALSE(rows().isEditing());
    });
}

// Two prices compete for a picked material: the partner's offer and the catalogue's plan. The test
// tells them apart with values that cannot be confused, 9 for the offer and 12.5 for the plan, and
// shows that the installation and the order type decide between them.
TEST_P(OrderFormTest,
       TheMaterialButtonTakesTheCataloguesMaterialAndThePlannedPriceWhereTheInstallationWantsIt)
{
    db().exec(u"UPDATE MatCis SET CenaPlan = ? WHERE KodMat = ?"_s, {qlonglong(125000), u"M2"_s});
    // The offer belongs to a pair of material and partner. The same supplier is on the order, so
    // both its code D-2 and its price 9 (90000 ten-thousandths) apply to the row.
    insertRow(u"MatDod"_s,
              {{u"KodMat"_s, u"M2"_s},
               {u"Partner"_s, supplier},
               {u"DodKod"_s, u"D-2"_s},
               {u"NabCenaKc"_s, qlonglong(90000)}});
    const qint64 order = addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        const int button = form.rowsGrid()->columnOf(u"KodMat"_s);
        // One pick from start to end. The handler has to be registered before the signal is
        // emitted, as the signal does not return until the material card has been closed. The
        // handler moves the catalogue dataset to M2, since the card hands back whatever row that
        // dataset stands on.
        const auto pickM2 = [&] {
            // The material card, standing on M2.
            whenModalShows([this](QWidget &card) {
                ASSERT_TRUE(module<core::modules::TDM2>().fftMatCis.locate(u"KodMat"_s, {u"M2"_s}));
                card.findChild<QPushButton *>(u"btnOK"_s)->click();
            });
            Q_EMIT form.rowsGrid()->editButtonClicked(button);
        };
        pickM2();
        // The pick fills the row but does not store it. Each round therefore ends with a cancel,
        // so that the next pick does not meet the values of the one before.
        ASSERT_TRUE(rows().isEditing());
        EXPECT_EQ(rows()[u"NazevMat"_s].asString(), u"Ložisko M2"_s);
        EXPECT_EQ(rows()[u"DodKod"_s].asString(), u"D-2"_s)
            << "the supplier's record of the partner";
        EXPECT_EQ(rows()[u"NabCenaKc"_s].asMoney(), Money::fromString(u"9"));
        rows().cancel();
        // The installation changes while the form is open, and the next pick already follows it.
        // The price rule therefore has to be looked up at the time of the pick, not once when the
        // form opens.
        beInstallation(u"Purchasing/StockReleaseInstallation"_s);
        pickM2();
        EXPECT_EQ(rows()[u"NabCenaKc"_s].asMoney(), Money::fromString(u"12.5"))
            << "the planned price";
        rows().cancel();
        // The type is changed behind the form's back, so the refresh is needed for the open
        // dataset to know of it. The installation still wants planned prices, which makes type 002
        // the only reason for the return to 9.
        db().exec(u"UPDATE ObjH SET TypObj = ? WHERE CisObj = ?"_s, {u"002"_s, order});
        orders().refresh();
        pickM2();
        EXPECT_EQ(rows()[u"NabCenaKc"_s].asMoney(), Money::fromString(u"9")) << "type 002 keeps it";
        rows().cancel();
    });
}

// The wanted order is the middle one of three, so neither the first nor the last row could pass
// for it by chance.
TEST_P(OrderFormTest, PickingModeHandsTheChosenOrderBack)
{
    addOrder(issuing);
    const qint64 chosen = addOrder(issuing);
    addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &) {});
    // In picking mode the form itself is the modal window, so the test works inside the handler.
    // It opens on the list page, and the confirming button closes it with a positive result, which
    // open() returns as true.
    whenModalShows([&](QWidget &shown) {
        auto &form = *qobject_cast<purchasing::TfrmObjednavky *>(&shown);
        EXPECT_EQ(form.tabs()->currentWidget()->objectName(), u"TabSheet2"_s);
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {chosen}));
        form.findChild<QPushButton *>(u"BitBtn1"_s)->click();
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmObjednavkyVyber"_s));
    // The choice is handed back through the shared dataset: after the form has closed, orders()
    // still stands on the picked order. A caller has to read it before anything moves that
    // dataset.
    EXPECT_EQ(orders()[u"CisObj"_s].asLargeInt(), chosen);
}

// The header starts with a total of 5 (50000) that no row backs. Recalculating without rows has to
// overwrite it with zero and not leave the old total standing.
TEST_P(OrderFormTest, AnEmptyOrderRecalculatesToZero)
{
    const qint64 order = addOrder(issuing, {{u"KcNab"_s, qlonglong(50000)}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.Prepocet();
        EXPECT_EQ(orders()[u"KcNab"_s].asMoney(), Money());
    });
}

TEST_P(OrderFormTest, AForeignCurrencyTakesTheRateOfTheIssueDayAndConvertsTheRowPrices)
{
    db().exec(u"UPDATE Param SET PrevodMenyEUR = ?"_s, {true});
    // The rate is valid from 1 December to 2 January inclusive. The order's time of 10:00 on 2
    // January is later than the midnight at which that last day starts, so the search has to
    // compare days; comparing moments would find no rate.
    insertRow(u"Kurzy"_s,
              {{u"Mena"_s, u"EUR"_s},
               {u"Od"_s, QDate(2024, 12, 1)},
               {u"Do"_s, QDate(2025, 1, 2)},
               {u"Kurz"_s, 0.04}});
    // The order is issued on the last day of the period at 10:00.
    const qint64 order =
        addOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2025, 1, 2), QTime(10, 0))}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // The row is priced at 250 before the currency changes, so the later save has an existing
        // price to convert.
        addRow(u"M2"_s, 1, u"250"_s);
        prompt.clear();
        orders().edit();
        // Typed in lower case while the rate is stored as EUR, so the rate has to be found
        // regardless of case. The message repeats the code as it was typed.
        orders()[u"Mena"_s] = u"eur"_s;
        orders().post();
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_TRUE(prompt.lastText().startsWith(u"Akt.kurz eur pro přepočet je "_s));
        EXPECT_DOUBLE_EQ(orders()[u"NabKurz"_s].asFloat(), 0.04);
        // The conversion changes rows already stored, so they are read again before the check: 250
        // at a rate of 0.04 is 10.
        rows().refresh();
        EXPECT_EQ(rows()[u"NabCenaCM"_s].asMoney(), Money::fromString(u"10"));
    });
}

TEST_P(OrderFormTest,
       TheStateDisplayLocksAnApprovedFinishedOrderAndDeletingAnOrderInApprovalIsRefused)
{
    // Approved and finished together are what lock the order. One that is only finished stays
    // open, which the phase test further down relies on.
    const qint64 done = addOrder(issuing, {{u"JeSchvaleno"_s, true}, {u"JeKon"_s, true}});
    const qint64 deciding = addOrder(issuing, {{u"JeSchvRizeni"_s, true}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {done}));
        EXPECT_EQ(form.stateLabel()->text(), u"schváleno & ukončeno"_s);
        EXPECT_TRUE(form.stateLabel()->isVisible());
        // The lock shows in several widgets at once: the Detail page is disabled, the rows cannot
        // be edited, and the reduced navigator takes the place of the full one. Insert remains,
        // because a new order does not depend on the state of the current one.
        EXPECT_FALSE(form.tabs()->isTabEnabled(0)) << "the Detail tab takes no input";
        EXPECT_TRUE(form.reducedNavigator()->isVisible());
        EXPECT_FALSE(form.fullNavigator()->isVisible());
        EXPECT_FALSE(form.rowsNavigator()->isEnabled());
        EXPECT_TRUE(form.rowsGrid()->isReadOnly());
        EXPECT_TRUE(form.reducedNavigator()
                        ->button(ui::forms::DatasetNavigator::Button::Insert)
                        ->isVisible())
            << "the user issues in the series";

        ASSERT_TRUE(orders().locate(u"CisObj"_s, {deciding}));
        EXPECT_EQ(form.stateLabel()->text(), u"ve schvalovacím řízení!"_s);
        prompt.clear();
        // Even with Yes waiting for a possible question the delete is refused. The refusal is an
        // exception from the dataset, so it holds for any caller and not just for the form's own
        // button.
        prompt.queueAnswer(Answer::Yes);
        EXPECT_ANY_THROW(orders().remove());
        EXPECT_TRUE(prompt.texts().contains(u"Nelze!"_s))
            << prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(count(u"ObjH"_s), 2);
    });
}

TEST_P(OrderFormTest, APhaseThatFinishesFinishesInTheSameSaveAndAnOverdueEvaluationIsAskedOnce)
{
    // The phase itself carries the finishing mark, so choosing it is enough to finish an order;
    // nobody ticks the finished box here.
    insertRow(u"FazeReseniObj"_s,
              {{u"FazeRes"_s, u"K"_s}, {u"NazevFazeRes"_s, u"Konec"_s}, {u"jeKon"_s, true}});
    // Makes the partner overdue: from the last evaluation on 1 November 2024 to the test's 3
    // January 2025 is 63 days, more than the period of 30.
    db().exec(u"UPDATE Param SET HodnotitPartPriObj = ?, PeriodaHodn = ?"_s, {true, 30});
    db().exec(u"UPDATE Partneri SET DatumPoslHodn = ? WHERE Kod = ?"_s,
              {QDateTime(QDate(2024, 11, 1), QTime(0, 0)), supplier});
    const qint64 order = addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        whenModalShows([](QWidget &list) {
            auto &phases = *qobject_cast<ui::forms::CodeListDialog *>(&list);
            ASSERT_TRUE(phases.dataset().locate(u"FazeRes"_s, {u"K"_s}));
            phases.okButton()->click();
        });
        form.pickPhase();
        // Browse shows that pickPhase has saved on its own, and the query after it that the
        // finishing mark went into that same save.
        EXPECT_EQ(orders().state(), core::data::Dataset::State::Browse);
        EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ObjH WHERE CisObj = ?"_s, {order}).toBool());
        EXPECT_TRUE(form.state().locked == false) << "finished without approval stays open";

        // The partner is due: the question comes once; No marks him.
        prompt.clear();
        prompt.queueAnswer(Answer::No);
        // The partner list is closed by calling its accept slot by name, since the handler gets
        // only a plain QWidget. The partner chosen is the one the order already has, so it is the
        // due evaluation that brings the question.
        whenModalShows([this](QWidget &shown) {
            ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {supplier}));
            QMetaObject::invokeMethod(&shown, "accept");
        });
        form.pickPartner();
        // Counting the exact text catches a question asked twice in one pick, once for the choice
        // and once more for the save, say. Answering No is not forgotten either: the partner is
        // marked as still to be evaluated.
        EXPECT_EQ(
            prompt.texts().count(u"Je potřeba ohodnotit partnera!\n\rChcete nyní ohodnotit?"_s), 1);
        EXPECT_TRUE(
            db().scalar(u"SELECT JePotrebaHodnotit FROM Partneri WHERE Kod = ?"_s, {supplier})
                .toBool());
    });
}

// One toolbar serves two text fields, so the form has to remember which was entered last. The test
// follows that memory through focus events and then formats the field it points to.
TEST_P(OrderFormTest, TheTextToolbarFormatsTheTextLastEnteredAndTheOrderStoresItAsRichText)
{
    const qint64 order = addOrder(issuing, {{u"TxtPred"_s, u"Dodejte rychle"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.showTab(purchasing::orders::OrderTabs::Detail);
        ASSERT_EQ(form.richEditor(), form.textBefore()) << "Text před at first";
        EXPECT_EQ(form.textBefore()->toPlainText(), u"Dodejte rychle"_s);
        // The focus events are sent straight to the widgets, so the test does not depend on the
        // window system making the window active. The same event object is used again for the
        // second field.
        QFocusEvent entering(QEvent::FocusIn);
        QCoreApplication::sendEvent(form.textAfter(), &entering);
        EXPECT_EQ(form.richEditor(), form.textAfter());
        QCoreApplication::sendEvent(form.textBefore(), &entering);
        form.textBefore()->selectAll();
        // The search has no name and takes the first rich text button it finds, so the kind is
        // checked before use. Without that check a reordered toolbar would have the test press
        // some other format.
        auto *bold = form.findChild<ui::widgets::TCustomRichButton *>();
        ASSERT_TRUE(bold);
        ASSERT_EQ(bold->kind(), ui::widgets::RichTextFormat::Kind::Bold);
        EXPECT_EQ(form.richEditor(), form.textBefore());
        bold->click();
        // Formatting through the toolbar has to put the header into edit as typing would;
        // otherwise the button pressed next would have nothing to store.
        EXPECT_TRUE(orders().isEditing());
        form.findChild<QPushButton *>(u"BitBtn1"_s)->click();
        const QString stored =
            db().scalar(u"SELECT TxtPred FROM ObjH WHERE CisObj = ?"_s, {order}).toString();
        // The seeded text was plain, so markup in the column shows that the format was stored and
        // not just the words. Bold appears in it as a font-weight style.
        EXPECT_TRUE(Qt::mightBeRichText(stored));
        EXPECT_TRUE(stored.contains(u"font-weight"_s)) << stored.toStdString();
    });
}

// "Text před" takes Times New Roman for its selection when the mouse is
// released, "Text po" as soon as the selection changes.
TEST_P(OrderFormTest, SelectedPrintedTextsTakeTimesNewRoman)
{
    const qint64 order =
        addOrder(issuing, {{u"TxtPred"_s, u"Dodejte rychle"_s}, {u"TxtPo"_s, u"Děkujeme"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.showTab(purchasing::orders::OrderTabs::Detail);
        // Here real focus is needed, and setFocus takes effect only in an active window, so the
        // test waits for that first.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Reads the format at the text cursor. After selectAll the cursor stands at the end, so it
        // is the format of the last selected character.
        const auto times = [](const purchasing::RichTextField *text) {
            return text->textCursor().charFormat().fontFamilies().toStringList().contains(
                u"Times New Roman"_s);
        };
        form.textAfter()->setFocus();
        form.textAfter()->selectAll();
        EXPECT_TRUE(times(form.textAfter()));
        form.textBefore()->setFocus();
        form.textBefore()->selectAll();
        EXPECT_FALSE(times(form.textBefore())) << "not before the mouse is released";
        // The release goes to the viewport, because a text edit receives its mouse events there
        // and not on the outer widget.
        QTest::mouseRelease(form.textBefore()->viewport(), Qt::LeftButton);
        EXPECT_TRUE(times(form.textBefore()));
    });
}

TEST_P(OrderFormTest, TheIssuersSignatureIsTheUserOfTheIssuersNameCaseAside)
{
    // The signature belongs to user 1, Jana Správcová. The first order spells the name in capitals
    // with Á, so the comparison has to fold accented letters too; folding plain ASCII letters
    // alone would miss the match.
    db().exec(u"UPDATE UisParam SET Podpis = ? WHERE KodUIS = 1"_s, {QByteArray("signature")});
    const qint64 known = addOrder(issuing, {{u"KdoVyst"_s, u"JANA SPRÁVCOVÁ"_s}});
    const qint64 unknown = addOrder(issuing, {{u"KdoVyst"_s, u"Nikdo"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        auto &params = obj().tblUisParam;
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {known}));
        EXPECT_TRUE(form.PripravPodpisVyst());
        ASSERT_EQ(params.recordCount(), 1);
        EXPECT_EQ(params[u"Podpis"_s].value().toByteArray(), QByteArray("signature"));
        // PripravPodpisVyst opens the parameters dataset and UvolniPodpisVyst closes it, so the
        // two calls form a pair. The second is made after a failed preparation as well, since that
        // one leaves the dataset open but empty.
        form.UvolniPodpisVyst();
        EXPECT_FALSE(params.isActive());
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {unknown}));
        // The search for an unknown issuer follows a successful one on purpose: the signature
        // found before must not stay behind and be printed under somebody else's order.
        EXPECT_FALSE(form.PripravPodpisVyst());
        EXPECT_TRUE(params.isEmpty()) << "nothing prints";
        form.UvolniPodpisVyst();
    });
}

// "Přenést skupinu" of an order: the ticked materials become rows with the
// catalogue's non-stock mark and the partner's offer.
TEST_P(OrderFormTest, TheGroupPickerAddsTheTickedMaterialsWithTheirNonStockMark)
{
    db().exec(u"UPDATE MatCis SET JeNeskl = ? WHERE KodMat = ?"_s, {true, u"M2"_s});
    // Only M2 has an offer from this supplier, so the two rows made below differ in both the code
    // and the non-stock mark. M1 shows what a material without an offer gets.
    insertRow(u"MatDod"_s,
              {{u"KodMat"_s, u"M2"_s},
               {u"Partner"_s, supplier},
               {u"DodKod"_s, u"D-2"_s},
               {u"NabCenaKc"_s, qlonglong(90000)}});
    const qint64 order = addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        auto *button = form.findChild<QPushButton *>(u"btnPrenestSkup"_s);
        ASSERT_TRUE(button && button->menu());
        whenModalShows([&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
            // Ticks are kept by bookmark, so the dataset has to stand on a material before it can
            // be ticked. Moving on to the second leaves the first ticked.
            for (const QString &code : {u"M1"_s, u"M2"_s}) {
                ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {code}));
                card.list()->SelectedRows().select(catalogue.bookmark());
            }
            card.okButton()->click();
        });
        // Answers the question that follows the choice. Like the card's handler it has to be in
        // place before the trigger, which runs the whole transfer before returning.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        button->menu()->findChild<QAction *>(u"selnkmaterilu1"_s)->trigger();
    });
    QSqlQuery rows = db().exec(
        u"SELECT KodMat, JeNeskl, DodKod, Mnozstvi FROM ObjR WHERE CisObj = ? ORDER BY Por"_s,
        {order});
    // Each row is flattened to code:mark:offer:quantity. M1 gives "M1:0::1", with nothing between
    // the colons where no offer exists, and M2 gives "M2:1:D-2:1".
    QStringList found;
    while (rows.next())
        found << rows.value(0).toString() + u':' + QString::number(rows.value(1).toBool()) + u':'
                + rows.value(2).toString() + u':' + QString::number(rows.value(3).toDouble());
    EXPECT_EQ(found, (QStringList{u"M1:0::1"_s, u"M2:1:D-2:1"_s}));
}

// "Stavy na místních skladech" of an order: after the store choice the ticked
// stock lines become rows of quantity 1 with the partner's offer, without a
// question; one store offers its lines holding stock, all stores every
// active line; the stock lines are left unfiltered.
TEST_P(OrderFormTest, TheStockPickerAddsTheTickedLinesOfTheChosenStores)
{
    // Each store gets a right for user 1 along with its record.
    for (const QString &store : {u"S1"_s, u"S2"_s}) {
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, store}});
        insertRow(u"SkladRights"_s, {{u"CisSklad"_s, store}, {u"KodUIS"_s, 1}});
    }
    const auto line = [this](const QString &material, const QString &store, double quantity,
                             bool inactive) {
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, material},
                   {u"CisSklad"_s, store},
                   {u"Mnozstvi"_s, quantity},
                   {u"JeNeaktivni"_s, inactive}});
    };
    // The four lines cover each reason to offer or hide one. S1 holds 3 of M1 and none of M2; S2
    // holds 4 of M2 and an inactive line of M1. Store S1 alone offers just M1, as its M2 is empty.
    // All stores offer three, the empty line included, and only the inactive one is left out.
    line(u"M1"_s, u"S1"_s, 3, false);
    line(u"M2"_s, u"S1"_s, 0, false);
    line(u"M2"_s, u"S2"_s, 4, false);
    line(u"M1"_s, u"S2"_s, 6, true);
    // With a limit of 50 in the catalogue and 3 pieces in stock, the row for M1 still has to come
    // out with quantity 1, so neither number may leak into the order.
    db().exec(u"UPDATE MatCis SET MaxLimit = 50 WHERE KodMat = ?"_s, {u"M1"_s});
    insertRow(u"MatDod"_s,
              {{u"KodMat"_s, u"M2"_s},
               {u"Partner"_s, supplier},
               {u"DodKod"_s, u"D-2"_s},
               {u"NabCenaKc"_s, qlonglong(90000)}});
    // In the second case M2 is expected twice: its lines in S1 and S2 become two rows and are not
    // merged into one for the material.
    const struct
    {
        bool allStores;
        int offered;
        QStringList rows;
    } cases[] = {
        {false, 1, {u"M1:1:"_s}},
        {true, 3, {u"M1:1:"_s, u"M2:1:D-2"_s, u"M2:1:D-2"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.allStores ? "all stores" : "one store");
        // A fresh order for each case, so the rows counted at the end are those of one transfer
        // only.
        const qint64 order = addOrder(issuing);
        // Starts at a count no list can have, so a stock list that never opened is told apart from
        // one that opened empty.
        int offered = -1;
        openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
            auto *button = form.findChild<QPushButton *>(u"btnPrenestSkup"_s);
            ASSERT_TRUE(button && button->menu());
            whenModalShows([&](QWidget &shown) {
                auto &stores = dynamic_cast<stock::TfrmVyberSklad &>(shown);
                // The second handler is registered inside the first, before the click that closes
                // the store choice, because the stock list opens as a result of that click.
                whenModalShows([&](QWidget &list) {
                    auto &levels = dynamic_cast<stock::TfrmStavNaSkladech &>(list);
                    // Counted before anything is ticked, so this is what the list offers and not
                    // what was chosen.
                    offered = levels.list()->model()->rowCount();
                    auto *all = list.findChild<QPushButton *>(u"LabelAll"_s);
                    ASSERT_TRUE(all);
                    all->click();
                    levels.okButton()->click();
                });
                if (c.allStores) {
                    shown.findChild<QPushButton *>(u"btnVsechny"_s)->click();
                } else {
                    // Makes row 0 of the store grid current, which has to be S1 for the expected
                    // single line of M1 to come out.
                    stores.grid()->setCurrentIndex(
                        stores.grid()->model()->index(0, stores.grid()->columnOf(u"Cislo"_s)));
                    stores.okButton()->click();
                }
            });
            button->menu()->findChild<QAction *>(u"Stavynamstnchskladech1"_s)->trigger();
        });
        EXPECT_EQ(offered, c.offered);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        // The stock lines live in a module dataset that outlives the dialog. A filter left on it
        // would hide lines from whatever reads it next.
        EXPECT_FALSE(module<core::modules::TDMsklad>().fftSkladStavAll.isFiltered());
        QSqlQuery rows = db().exec(
            u"SELECT KodMat, Mnozstvi, DodKod FROM ObjR WHERE CisObj = ? ORDER BY Por"_s, {order});
        QStringList found;
        while (rows.next())
            found << rows.value(0).toString() + u':' + QString::number(rows.value(1).toDouble())
                    + u':' + rows.value(2).toString();
        // Sorted because the rows follow the order of the stock list, which is not what this test
        // fixes.
        found.sort();
        EXPECT_EQ(found, c.rows);
    }
}

// Leaving "Text před" gives an order without a short description the first
// 20 characters of the text; a description already set stays.
TEST_P(OrderFormTest, LeavingTheTextBeforeFillsAnEmptyShortDescription)
{
    struct Case
    {
        const char *name;
        QString shortText;
        QString stored;
    };
    // The cut is made by length alone, inside a word if need be: "Dodejte rychle prosím do konce
    // týdne" becomes "Dodejte rychle prosí", exactly 20 characters with the accented í counted as
    // one.
    const Case cases[] = {
        {"empty", {}, u"Dodejte rychle prosí"_s},
        {"set", u"Ložiska"_s, u"Ložiska"_s},
    };
    std::vector<qint64> added;
    for (const Case &c : cases)
        added.push_back(addOrder(issuing,
                                 {{u"TxtPred"_s, u"Dodejte rychle prosím do konce týdne"_s},
                                  {u"Zkratka"_s, c.shortText}}));
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        form.showTab(purchasing::orders::OrderTabs::Detail);
        for (const qint64 order : added) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
            // Entering comes before leaving, as it would for a user. The text itself is never
            // changed, so it is the leaving alone that fills the description.
            QFocusEvent entering(QEvent::FocusIn);
            QCoreApplication::sendEvent(form.textBefore(), &entering);
            QFocusEvent leaving(QEvent::FocusOut);
            QCoreApplication::sendEvent(form.textBefore(), &leaving);
            // Only the order whose description was empty goes into edit and needs saving. The
            // other must not be touched at all, hence the condition in place of an unconditional
            // click.
            if (orders().isEditing())
                form.findChild<QPushButton *>(u"BitBtn1"_s)->click();
            EXPECT_FALSE(orders().isEditing());
        }
    });
    // Checked in the table after the form has closed. The orders were added in the order of the
    // cases, so one index serves both.
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(
            db().scalar(u"SELECT Zkratka FROM ObjH WHERE CisObj = ?"_s, {added[i]}).toString(),
            cases[i].stored)
            << cases[i].name;
}

// "Copy to clipboard" of the rows grid: name, description, price and total
// of the current row as shown, separated by tabs.
TEST_P(OrderFormTest, ARowGoesToTheClipboardAsFourTabSeparatedValues)
{
    // The description preview is computed in this installation only.
    beInstallation(u"Purchasing/RowNotePreviewInstallation"_s);
    const qint64 order = addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.showTab(purchasing::orders::OrderTabs::Detail);
        rows().append();
        rows()[u"KodMat"_s] = u"M1"_s;
        rows()[u"NazevMat"_s] = u"Ložisko kalené"_s;
        rows()[u"Popis"_s] = u"Dvouřadé"_s;
        rows()[u"Mnozstvi"_s] = 2;
        rows()[u"NabCenaKc"_s].setValue(Money::fromString(u"12.50"_s));
        rows().post();
        // Cleared first, so that text left by an earlier test cannot pass for a copied row.
        QGuiApplication::clipboard()->clear();
        auto *copy = form.rowsGrid()->popupMenu()->findChild<QAction *>(u"Clpb1"_s);
        ASSERT_TRUE(copy);
        copy->trigger();
        const QStringList values = QGuiApplication::clipboard()->text().split(u'\t');
        // The size is asserted before indexing, since a missing tab would otherwise make the
        // accesses below run past the end of the list.
        ASSERT_EQ(values.size(), 4) << QGuiApplication::clipboard()->text().toStdString();
        EXPECT_EQ(values[0], u"Ložisko kalené"_s);
        EXPECT_EQ(values[1], u"Dvouřadé"_s);
        // Only the beginning is compared, as the decimal mark and anything after it depend on how
        // the grid formats money. The total is 2 pieces at 12.50, so it starts with 25.
        EXPECT_TRUE(values[2].startsWith(u"12"_s)) << values[2].toStdString();
        EXPECT_TRUE(values[3].startsWith(u"25"_s)) << values[3].toStdString();
    });
}

// "Odomknúť" on the finished box: offered only for a finished order of the
// multi-partner installation; it opens the order again without a finish date.
TEST_P(OrderFormTest, AFinishedOrderOpensAgainOnlyInTheMultiPartnerInstallation)
{
    const QDateTime finishedAt(QDate(2025, 1, 2), QTime(15, 0));
    const qint64 open = addOrder(issuing);
    const qint64 finished = addOrder(issuing, {{u"JeKon"_s, true}, {u"DatKon"_s, finishedAt}});
    struct Case
    {
        const char *name;
        bool installation;
        qint64 order;
        bool offered;
    };
    // The order of the cases matters. The installation is switched on for the second case and
    // stays on, so the case without it has to run first; the reopening comes last because it
    // changes the finished order that the first case needs.
    for (const Case &c :
         {Case{"elsewhere", false, finished, false}, Case{"an open order", true, open, false},
          Case{"a finished order", true, finished, true}}) {
        SCOPED_TRACE(c.name);
        if (c.installation)
            beInstallation(u"Purchasing/MultiPartnerInstallation"_s);
        openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {c.order}));
            form.DBEdit12Change();
            // The menu's handler is called directly, because it decides on each opening whether
            // the command is offered. It follows DBEdit12Change, so the form has already taken
            // notice of the order it now stands on.
            form.pmJeKonPopup();
            EXPECT_EQ(form.reopenAction()->isVisible(), c.offered);
            // Leaves the callback only; the loop then goes on with the next case.
            if (!c.offered)
                return;
            form.reopenAction()->trigger();
            EXPECT_FALSE(form.finishedBox()->isChecked());
            EXPECT_FALSE(orders()[u"JeKon"_s].asBool());
        });
    }
    // Both columns have to change together. The command stored them itself, as the test never
    // presses a save button, and the finish date becomes NULL again, as for an order never
    // finished.
    EXPECT_FALSE(db().scalar(u"SELECT JeKon FROM ObjH WHERE CisObj = ?"_s, {finished}).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT DatKon FROM ObjH WHERE CisObj = ?"_s, {finished}).isNull());
}

// The order list's menu on each opening: "STORNO" for an order not rejected,
// in approval or cancelled, unless the series bars the user from cancelling;
// "JeVzor" disabled without the right to change after approval and ticked on
// a template; "Přepočet" for the administrator. "JeVzor" stores the mark.
TEST_P(OrderFormTest, TheListMenuOffersItsCommandsByTheOrderAndTheUsersRights)
{
    struct Case
    {
        const char *name;
        QVariantMap order;
        bool mayCancel;
        bool mayChangeApproved;
        bool cancel;
        bool templateEnabled;
        bool ticked;
    };
    // In the middle three cases one state each hides the cancel command while all rights are
    // granted, so the state alone is the reason. The last withholds both rights from an order
    // whose state would allow cancelling, so there the reason is the right.
    const Case cases[] = {
        {"plain", {}, true, true, true, true, false},
        {"rejected", {{u"JeZamitnuto"_s, true}}, true, true, false, true, false},
        {"in approval", {{u"JeSchvRizeni"_s, true}}, true, true, false, true, false},
        {"cancelled", {{u"JeStorno"_s, true}}, true, true, false, true, false},
        {"template, rights withheld", {{u"JeVzor"_s, true}}, false, false, false, false, true},
    };
    std::vector<qint64> added;
    for (const Case &c : cases)
        added.push_back(addOrder(issuing, c.order));
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        QMenu *menu = form.listGrid()->popupMenu();
        QAction *storno = form.followUpTools()->stornoAction();
        QAction *recalc = form.listTab()->recalculateAction();
        for (QAction *action : {storno, recalc, form.templateAction()})
            EXPECT_TRUE(menu->actions().contains(action)) << action->objectName().toStdString();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case &c = cases[i];
            SCOPED_TRACE(c.name);
            // The rights change in the table while the form stays open. The menu therefore has to
            // ask for them on each opening; a value remembered from the start would fail from the
            // last case on.
            db().exec(u"UPDATE UisRadyObj SET JeStorno = ?, JeUprPoSchv = ? "
                      "WHERE IDradyObj = ? AND Uzivatel = 1"_s,
                      {c.mayCancel, c.mayChangeApproved, issuing});
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {added[i]}));
            // Emitting the signal runs the menu's update without showing a popup, which would wait
            // for the user.
            Q_EMIT menu->aboutToShow();
            EXPECT_EQ(storno->isVisible(), c.cancel);
            EXPECT_EQ(form.templateAction()->isEnabled(), c.templateEnabled);
            EXPECT_EQ(form.templateAction()->isChecked(), c.ticked);
            EXPECT_TRUE(recalc->isEnabled()) << "the administrator";
        }
        // The last case left the right withdrawn and the template command disabled, and triggering
        // a disabled action does nothing. So the right is given back and the menu opened again
        // before the trigger.
        db().exec(u"UPDATE UisRadyObj SET JeUprPoSchv = ? WHERE IDradyObj = ? AND Uzivatel = 1"_s,
                  {true, issuing});
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {added[0]}));
        Q_EMIT menu->aboutToShow();
        form.templateAction()->trigger();
        EXPECT_TRUE(orders()[u"JeVzor"_s].asBool());
        // The command saves at once: the header is not left in edit, and the table holds the mark
        // after the form has closed.
        EXPECT_FALSE(orders().isEditing());
    });
    EXPECT_TRUE(db().scalar(u"SELECT JeVzor FROM ObjH WHERE CisObj = ?"_s, {added[0]}).toBool());
}

// "Přidat do pozn.": the special note grows only by dated blocks with their
// author; a text naming a cancellation is refused.
TEST_P(OrderFormTest, TheSpecialNoteGrowsByDatedBlocksOfTheUser)
{
    const qint64 order = addOrder(issuing);
    const auto note = [&] {
        return db().scalar(u"SELECT ZvlPozn FROM ObjH WHERE CisObj = ?"_s, {order}).toString();
    };
    // Built once from the test clock and used for both blocks, so the exact comparison holds only
    // while that clock stands still. The date follows the locale's short format, as the form's
    // heading has to do too.
    const QString heading = u"------------------- "_s
        + QLocale().toString(clock.now(), QLocale::ShortFormat)
        + u", MASTER(Jana Správcová) -------------------\n"_s;
    struct Case
    {
        const char *name;
        QString text;
        Answer answer;
        QString note;
        QString message;
    };
    // All cases run on one order and build on each other, so their sequence counts. The declined
    // and the refused text leave the note empty, the first accepted one starts it, and the last
    // expects both blocks, with a line break between them.
    const Case cases[] = {
        {"declined", u"Dodat do patku"_s, Answer::No, {}, {}},
        {"cancelling in lower case", u"zrusit storno"_s, Answer::Yes, {}, u"Nelze!"_s},
        {"added", u"Dodat do patku"_s, Answer::Yes, heading + u"Dodat do patku"_s, {}},
        {"added after the first",
         u"Volat predem"_s,
         Answer::Yes,
         heading + u"Dodat do patku\n"_s + heading + u"Volat predem"_s,
         {}},
    };
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.showTab(purchasing::orders::OrderTabs::Note);
        // The visible memo is a wrapper, and the read-only editor is its child. This display is
        // separate from the field in which the user writes the new text.
        auto *shown = form.findChild<QWidget *>(u"DBMemo2"_s)->findChild<QPlainTextEdit *>();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isReadOnly()) << "the note is never typed into";
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            prompt.clear();
            prompt.queueAnswer(c.answer);
            form.noteTab()->noteText()->setFocus();
            // Real key presses, so the text arrives as a user's typing would and not through the
            // dataset.
            QTest::keyClicks(form.noteTab()->noteText(), c.text);
            form.noteTab()->addNoteButton()->click();
            EXPECT_EQ(note(), c.note);
            // The question whether to add is always the first text. Anything after it is a
            // message, so a single text counts as no message.
            EXPECT_EQ(prompt.texts().size() > 1 ? prompt.lastText() : QString(), c.message);
            if (c.message.isEmpty() && c.answer == Answer::Yes) {
                EXPECT_TRUE(form.noteTab()->noteText()->toPlainText().isEmpty());
                EXPECT_EQ(shown->toPlainText(), c.note) << "the form shows the stored note";
            }
            // An accepted note empties its field itself. After a declined or refused one this
            // clear keeps the old text from running into the next case's typing.
            form.noteTab()->noteText()->clear();
        }
        const int tab = form.behaviour().indexOfTab(purchasing::orders::OrderTabs::Note);
        // The page's caption turns to capitals once there is a note, so users see it without
        // opening the page.
        EXPECT_EQ(form.tabs()->tabText(tab), u"POZNÁMKA"_s);
    });
}

// A block another workstation added while the form showed the order stays
// when this user adds his.
TEST_P(OrderFormTest, ANoteAddedElsewhereMeanwhileIsKept)
{
    const qint64 order = addOrder(issuing);
    db().exec(
        u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (7, 'PETR', 'Petr', 3)"_s);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.showTab(purchasing::orders::OrderTabs::Note);
        // User 7 adds his block straight to the table after the form has read the order, so the
        // form now holds an outdated note. Adding to that copy and saving it would wipe out his
        // block; the addition has to start from what the table holds.
        ASSERT_TRUE(
            purchasing::orders::OrderNoteAppend(db(), 7).append(order, u"Jinde"_s, clock.now()));
        prompt.queueAnswer(Answer::Yes);
        QTest::keyClicks(form.noteTab()->noteText(), u"Tady"_s);
        form.noteTab()->addNoteButton()->click();
    });
    const QString note =
        db().scalar(u"SELECT ZvlPozn FROM ObjH WHERE CisObj = ?"_s, {order}).toString();
    // The line break after "Jinde" shows that the second block was put behind the first and not in
    // its place.
    EXPECT_TRUE(note.contains(u"PETR(Petr) -------------------\nJinde\n"_s)) << note.toStdString();
    EXPECT_TRUE(note.endsWith(u"(Jana Správcová) -------------------\nTady"_s))
        << note.toStdString();
}

// A user who only browses the series adds a note; his view of the orders
// stays read-only.
TEST_P(OrderFormTest, ABrowsingUserAddsANoteAndTheOrderStaysReadOnly)
{
    // The order belongs to the series this user may only read, and its old note has no heading.
    // That text has to stay as it is, with the new block after it.
    const qint64 order = addOrder(reading, {{u"ZvlPozn"_s, u"Starší"_s}});
    openOrders(reading, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        ASSERT_TRUE(orders().isReadOnly());
        form.showTab(purchasing::orders::OrderTabs::Note);
        prompt.queueAnswer(Answer::Yes);
        QTest::keyClicks(form.noteTab()->noteText(), u"Reklamace"_s);
        form.noteTab()->addNoteButton()->click();
        // Adding the note must not open the dataset for editing, not even for the moment
        // afterwards. Yet the dataset shows the new note and still stands on the same order.
        EXPECT_TRUE(orders().isReadOnly());
        EXPECT_EQ(orders()[u"CisObj"_s].asLargeInt(), order);
        EXPECT_TRUE(orders()[u"ZvlPozn"_s].asString().startsWith(u"Starší\n----"_s));
        EXPECT_TRUE(orders()[u"ZvlPozn"_s].asString().endsWith(u"\nReklamace"_s));
    });
    EXPECT_TRUE(db().scalar(u"SELECT ZvlPozn FROM ObjH WHERE CisObj = ?"_s, {order})
                    .toString()
                    .endsWith(u"(Jana Správcová) -------------------\nReklamace"_s));
}

TEST_P(OrderFormTest, TheFirstFileOfAnOrderIsTheOrdersFileUntilItsLastEntryGoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Points the user's document store at a temporary folder, so the copies made below land there
    // and vanish with it at the end of the test.
    db().exec(u"UPDATE UisParam SET DocPath = ? WHERE KodUIS = 1"_s, {folder.path()});
    const QString longName = u"nabidka-dodavatele-na-lozisko-lisu.pdf"_s;
    for (const QString &name : {longName, u"vykres.pdf"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("pdf");
    }
    const qint64 order = addOrder(issuing);
    const auto headerFile = [&] {
        return db().scalar(u"SELECT FilePath FROM ObjH WHERE CisObj = ?"_s, {order}).toString();
    };
    // Files are kept in a folder per order: number 12 would give OBJ/OBJ_12 below the document
    // path. Native separators are used because the path is stored as text and compared as text.
    const QString stored =
        QDir::toNativeSeparators(folder.path() + u"/OBJ/OBJ_%1/"_s.arg(order) + longName);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        const int index = form.tabs()->indexOf(form.page(u"TabSheet3"_s));
        ASSERT_TRUE(form.tabs()->isTabEnabled(index));
        EXPECT_EQ(form.tabs()->tabText(index), u"dokumenty"_s) << "no entry yet";
        form.showTab(u"TabSheet3"_s);
        auto *tab = form.findChild<ui::forms::DocumentsTab *>();
        ASSERT_TRUE(tab);
        // A web link is no file of the order.
        tab->setLinkSource([] { return u"https://dodavatel.cz/nabidka"_s; });
        prompt.queueAnswer(Answer::Yes);
        tab->addLink();
        EXPECT_TRUE(headerFile().isEmpty());
        // The link's entry is removed again, so the documents start from nothing and the next file
        // really is the first.
        prompt.queueAnswer(Answer::Yes); // the unlink question
        tab->unlinkDocument();

        // Stands in for the file dialog, so no window opens and the choice is fixed.
        tab->setFileChooser([&] { return QStringList{folder.filePath(longName)}; });
        prompt.queueAnswer(Answer::Yes); // copied into the store
        tab->addFiles();
        EXPECT_EQ(form.tabs()->tabText(index), u"DOKUMENTY"_s);
        EXPECT_EQ(headerFile(), stored);
        // The value is there without a refresh by the test, so the form has to pass the new path
        // on to its open dataset as well as to the table.
        EXPECT_EQ(orders()[u"FilePath"_s].asString(), stored) << "the form shows it at once";
        tab->setFileChooser([&] { return QStringList{folder.filePath(u"vykres.pdf"_s)}; });
        prompt.queueAnswer(Answer::Yes);
        tab->addFiles();
        EXPECT_EQ(headerFile(), stored) << "a second file leaves the first";

        // Without the right the attempt ends with a message and no question. That nothing was
        // removed shows in the loop below, which still finds two entries to take away.
        db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {false});
        prompt.clear();
        tab->unlinkDocument();
        EXPECT_EQ(prompt.lastText(), u"Požádejte správce programu o přidělení práva."_s);
        db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {true});
        // The check comes before each removal: with two entries left and again with one. The path
        // in the header may go only together with the last entry, even though the entry removed
        // before it may have been the one it came from.
        for (int removal = 0; removal < 2; ++removal) {
            EXPECT_EQ(headerFile(), stored) << "an entry is left";
            prompt.queueAnswer(Answer::Yes);
            tab->unlinkDocument();
        }
        EXPECT_TRUE(headerFile().isEmpty()) << "the last entry went";
        EXPECT_EQ(form.tabs()->tabText(index), u"dokumenty"_s);
    });
    // An empty QVariant means the query found no row at all, not a row with an empty name.
    EXPECT_EQ(db().scalar(u"SELECT FileName FROM DokumentyObj WHERE CisObj = ?"_s, {order}),
              QVariant())
        << "no entry left";
    EXPECT_TRUE(QFile::exists(stored)) << "removing an entry keeps its file";
}

// Orders made out of others: "Kopie obj." on the detail and on the list.
class OrderCopyTest : public OrderFormTest
{
protected:
    // A stored order of the series written by user 1 on 24 December, ten
    // days before the test's today, with its rows numbered as given.
    qint64 addSource(const QVariantMap &more, std::initializer_list<int> positions = {1})
    {
        // These are defaults. Values passed in replace those of the same name, as insert on the
        // map overwrites, so a test can give the order another writer or other dates.
        QVariantMap values{{u"DatVyst"_s, QDateTime(QDate(2024, 12, 24), QTime(0, 0))},
                           {u"ZapsalKodUis"_s, 1},
                           {u"Zapsal"_s, u"puvodni"_s},
                           {u"Zkratka"_s, u"Ložiska"_s}};
        for (auto it = more.begin(); it != more.end(); ++it)
            values.insert(it.key(), it.value());
        const qint64 order = addOrder(issuing, values);
        // Every row is partly received and approved, which a copy must not inherit. Each carries 2
        // pieces of M1, so a test can work out the rise in the quantity on order as twice the
        // number of rows copied. An empty list gives an order without rows.
        for (const int position : positions)
            insertRow(u"ObjR"_s,
                      {{u"CisObj"_s, order},
                       {u"Por"_s, position},
                       {u"KodMat"_s, u"M1"_s},
                       {u"Mnozstvi"_s, 2.0},
                       {u"MnozPrij"_s, 1.0},
                       {u"JeSchvaleno"_s, true}});
        return order;
    }
    // Order keys only grow, so tests note this value and later take every order with a greater key
    // as newly made.
    qint64 newest() { return db().scalar(u"SELECT MAX(CisObj) FROM ObjH"_s).toLongLong(); }
    // The field is joined into the statement, because a placeholder can stand for a value but not
    // for a column. It therefore has to be the name of a column of ObjH.
    QVariant header(qint64 order, const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM ObjH WHERE CisObj = ?"_s, {order});
    }
    // Ticks the orders in the sequence given and leaves the last one current. The sequence
    // matters, because copies are made in the order ticked.
    void select(purchasing::TfrmObjednavky &form, const std::vector<qint64> &chosen)
    {
        for (const qint64 order : chosen) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
            form.listGrid()->SelectedRows().select(orders().bookmark());
        }
    }
};

TEST_P(OrderCopyTest, ACopyIsANewOrderOfTodayKeepingTheDateDistancesAndTheRowNumbers)
{
    // The source was issued on 24 December and the copy on 3 January, ten days later. The approval
    // limit 3 days after issue becomes 6 January, and the end of fulfilment 14 days after becomes
    // 17 January. The delivery date lies 4 days before the issue, so it is not moved.
    const qint64 source = addSource({{u"SchvalitDo"_s, QDateTime(QDate(2024, 12, 27), QTime(0, 0))},
                                     {u"PlnitDo"_s, QDate(2025, 1, 7)},
                                     {u"Termin"_s, QDate(2024, 12, 20)},
                                     {u"JeOdeslano"_s, true},
                                     {u"DatOdesl"_s, QDateTime(QDate(2024, 12, 25), QTime(9, 0))},
                                     {u"JeVzor"_s, true},
                                     {u"PCisZak"_s, u"Z-7"_s}},
                                    {1, 2, 5});
    const int before = counter();
    const double onOrderBefore = onOrder(u"M1"_s);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {source}));
        form.DBEdit12Change();
        form.showTab(u"TabSheet1"_s);
        ASSERT_TRUE(form.copyButton()->isEnabled());
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        form.copyTools()->copyAction()->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
        EXPECT_EQ(orders()[u"CisObj"_s].asLargeInt(), newest()) << "the copy is current";
    });
    const qint64 copy = newest();
    // Had no copy been made, the newest order would be the source itself and many checks below
    // would compare it with itself.
    ASSERT_NE(copy, source);
    EXPECT_EQ(header(copy, u"DatVyst"_s).toDate(), QDate(2025, 1, 3));
    EXPECT_EQ(header(copy, u"SchvalitDo"_s).toDate(), QDate(2025, 1, 6));
    EXPECT_EQ(header(copy, u"PlnitDo"_s).toDate(), QDate(2025, 1, 17));
    EXPECT_TRUE(header(copy, u"PlnitOd"_s).isNull()) << "the source had none";
    EXPECT_EQ(header(copy, u"Termin"_s).toDate(), QDate(2024, 12, 20))
        << "a delivery date before the issue stays";
    EXPECT_EQ(header(copy, u"IDradyObj"_s).toInt(), issuing);
    EXPECT_EQ(counter(), before + 1) << "the copy took the series' next number";
    EXPECT_NE(header(copy, u"PCisObj"_s), header(source, u"PCisObj"_s));
    // Marks that tell what happened to the source, such as sent or approved, start afresh. What
    // describes the purchase, such as the short text and the job number, is carried over.
    for (const QString &flag : {u"JeOdeslano"_s, u"JeVzor"_s, u"JeSchvaleno"_s})
        EXPECT_FALSE(header(copy, flag).toBool()) << flag.toStdString();
    EXPECT_TRUE(header(copy, u"DatOdesl"_s).isNull());
    EXPECT_EQ(header(copy, u"Zkratka"_s).toString(), u"Ložiska"_s);
    EXPECT_EQ(header(copy, u"PCisZak"_s).toString(), u"Z-7"_s);
    EXPECT_EQ(header(copy, u"ZapsalKodUis"_s).toInt(), 1);
    EXPECT_NE(header(copy, u"Zapsal"_s).toString(), u"puvodni"_s) << "written by the user";
    QSqlQuery rows = db().exec(
        u"SELECT Por, Mnozstvi, MnozPrij, JeSchvaleno FROM ObjR WHERE CisObj = ? ORDER BY Por"_s,
        {copy});
    std::vector<int> positions;
    while (rows.next()) {
        positions.push_back(rows.value(0).toInt());
        EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 2.0);
        EXPECT_TRUE(rows.value(2).isNull() || rows.value(2).toDouble() == 0.0);
        EXPECT_FALSE(rows.value(3).toBool());
    }
    // The gap after 2 is kept: the rows are not numbered anew, so a reference to row 5 means the
    // same row in both orders.
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 5}));
    // Three rows of 2 pieces each add 6.
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), onOrderBefore + 6.0) << "the copy's rows are on order";
    EXPECT_TRUE(header(source, u"JeVzor"_s).toBool()) << "the source stays as it was";
}

// The rows of all the new orders go in together: each new order gets its
// source's rows, a source named twice gives two orders, and the catalogue's
// quantity on order grows by every new row, its order number taken from the
// first new order where it had none.
TEST_P(OrderCopyTest, ManyOrdersCopiedTogetherEachTakeTheirSourcesRows)
{
    const qint64 first = addSource({}, {1, 2});
    const qint64 second = addSource({}, {4});
    const double onOrderBefore = onOrder(u"M1"_s);
    const qint64 last = newest();
    std::vector<qint64> made;
    openOrders(issuing, [&](purchasing::TfrmObjednavky &) {
        // Calls the copy service directly, without the form's questions, and passes the time in.
        // The result lists the new keys in the order the sources were given.
        made = purchasing::orders::OrderCopy(obj(), QDateTime(QDate(2025, 1, 3), QTime(8, 0)))
                   .make({first, second, first}, purchasing::orders::OrderCopy::Source::Order);
    });
    ASSERT_EQ(made.size(), 3u);
    QSqlQuery rows =
        db().exec(u"SELECT CisObj, Por FROM ObjR WHERE CisObj > ? ORDER BY CisObj, Por"_s, {last});
    std::vector<std::pair<qint64, int>> copied;
    while (rows.next())
        copied.emplace_back(rows.value(0).toLongLong(), rows.value(1).toInt());
    // The sources differ in their row numbers, 1 and 2 against 4, so a row that went to the wrong
    // order would show. The source named twice has its rows in both copies.
    EXPECT_EQ(copied,
              (std::vector<std::pair<qint64, int>>{
                  {made[0], 1}, {made[0], 2}, {made[1], 4}, {made[2], 1}, {made[2], 2}}));
    // Five new rows of 2 pieces: 2 for the first copy, 1 for the second and 2 for the third.
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), onOrderBefore + 10.0);
    EXPECT_EQ(db().scalar(u"SELECT CisObj FROM MatCis WHERE KodMat = ?"_s, {u"M1"_s}).toLongLong(),
              made[0]);
}

// The copies of one selection, made while the form shows the list and its
// rows grid, take the series' numbers one after another in the order
// selected, and the counter ends past the last; the form shows the last copy
// with its rows once the copy is done.
TEST_P(OrderCopyTest, TheCopiesOfOneSelectionTakeConsecutiveNumbersOfTheSeries)
{
    const qint64 first = addSource({}, {1, 2});
    const qint64 second = addSource({}, {4});
    // Fixes the counter at 41 and the pattern at three places with leading zeros, so the numbers
    // can be foretold to the character: 41 is printed as 041.
    db().exec(u"UPDATE RadyObj SET DalsiIntCis = 41, VzorCisObjNuly = ?, VzorCisObjMist = 3 "
              u"WHERE ID = ?"_s,
              {true, issuing});
    std::vector<qint64> made;
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        form.showTab(u"TabSheet2"_s);
        made = purchasing::orders::OrderCopy(obj(), QDateTime(QDate(2025, 1, 3), QTime(8, 0)))
                   .make({second, first, second}, purchasing::orders::OrderCopy::Source::Order);
        ASSERT_EQ(made.size(), 3u);
        // The last source has one row, so a single row in the grid shows that the rows followed
        // the move to the last copy. The other source would show 2.
        EXPECT_EQ(orders()[u"CisObj"_s].asLargeInt(), made[2]) << "the last copy is current";
        ASSERT_NE(form.rowsGrid()->model(), nullptr);
        EXPECT_EQ(form.rowsGrid()->model()->rowCount(), 1) << "the grid shows its row";
    });
    std::vector<QString> numbers;
    for (const qint64 copy : made)
        numbers.push_back(header(copy, u"PCisObj"_s).toString());
    EXPECT_EQ(numbers,
              (std::vector<QString>{u"Obj/2025/041"_s, u"Obj/2025/042"_s, u"Obj/2025/043"_s}));
    // Three numbers from 41 are used up, so 44 is the next one free.
    EXPECT_EQ(counter(), 44);
}

TEST_P(OrderCopyTest, AnOrderOfAnotherWriterIsNotCopiedButInTheFreeCopyInstallation)
{
    const qint64 own = addSource({});
    const qint64 foreign = addSource({{u"ZapsalKodUis"_s, 2}});
    // The local name hides the fixture's count(), hence the calls through this.
    const qint64 count = this->count(u"ObjH"_s);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        form.showTab(u"TabSheet2"_s);
        prompt.clear();
        form.copyTools()->copyAction()->trigger();
        EXPECT_TRUE(prompt.lastText().isEmpty()) << "nothing selected, nothing asked";
        // The user's own order is ticked first. If copies were stored one by one, it would already
        // be there when the other is refused, so the unchanged count shows that the selection
        // stands or falls as a whole.
        select(form, {own, foreign});
        prompt.queueAnswer(Answer::Yes);
        form.copyTools()->copyAction()->trigger();
        EXPECT_EQ(prompt.lastText(),
                  u"Tuto objednávku jste nevystavil. Nelze vytvořit kopii! (%1)"_s.arg(foreign));
    });
    EXPECT_EQ(this->count(u"ObjH"_s), count) << "not even the user's own";

    // The form is opened again under the other installation, and the very order refused before is
    // now copied.
    beInstallation(u"Purchasing/FreeCopyInstallation"_s);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {foreign}));
        form.DBEdit12Change();
        form.showTab(u"TabSheet1"_s);
        prompt.queueAnswer(Answer::Yes);
        form.copyTools()->copyAction()->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
    });
    EXPECT_EQ(this->count(u"ObjH"_s), count + 1);
}

TEST_P(OrderCopyTest, AFailureOnTheSecondOfThreeSelectedOrdersLeavesNoNewOrder)
{
    // The failing order stands between two good ones: one is ready to be copied before it and one
    // waits after it, and neither may leave anything behind.
    const qint64 first = addSource({}, {1, 2});
    // Its fulfilment start lies before its issue: the copy's would lie
    // before today, which an order refuses.
    const qint64 second = addSource({{u"PlnitOd"_s, QDate(2024, 12, 22)}});
    const qint64 third = addSource({});
    const qint64 count = this->count(u"ObjH"_s);
    const qint64 rowCount = this->count(u"ObjR"_s);
    const int before = counter();
    const double onOrderBefore = onOrder(u"M1"_s);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        form.showTab(u"TabSheet2"_s);
        select(form, {first, second, third});
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        form.copyTools()->copyAction()->trigger();
        // The start lies 2 days before the issue, so the copy's would be 1 January against an
        // issue on 3 January. The message shown is the header's own date check, the same one a
        // user meets when typing such a date.
        EXPECT_TRUE(prompt.lastText().contains(u"PlnitOd < DatVyst"_s))
            << prompt.lastText().toStdString();
    });
    // Headers, rows, the counter and the catalogue's quantity are all compared, because a copy
    // changes all four. The first order was already worked on when the second failed, so its
    // changes have to be undone too.
    EXPECT_EQ(this->count(u"ObjH"_s), count);
    EXPECT_EQ(this->count(u"ObjR"_s), rowCount);
    EXPECT_EQ(counter(), before);
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), onOrderBefore);
}

TEST_P(OrderCopyTest, TickedTemplatesMakeNewOrdersOfTheFormsSeriesAndAreStamped)
{
    const qint64 own = addSource({{u"JeVzor"_s, true}, {u"PCisZak"_s, u"Z-7"_s}}, {1, 3});
    // A template of another series gives an order of the form's series.
    const qint64 other = addOrder(reading, {{u"JeVzor"_s, true}, {u"ZapsalKodUis"_s, 1}});
    addSource({}); // no template
    const int before = counter();
    const qint64 last = newest();
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        purchasing::OrderCopyTools &tools = *form.copyTools();
        form.showTab(u"TabSheet1"_s);
        // Whether templates are offered is decided when the menu opens, by the page shown at that
        // time. The handler is therefore called again after each change of page.
        tools.pmKopieObjPopup();
        EXPECT_FALSE(tools.templatesAction()->isVisible()) << "offered on the list only";
        form.showTab(u"TabSheet2"_s);
        tools.pmKopieObjPopup();
        ASSERT_TRUE(tools.templatesAction()->isVisible());
        tools.templatesAction()->trigger();
        ASSERT_TRUE(tools.templatePicker()->isVisible());
        // Three orders exist and two are templates. The one from the other series is listed as
        // well, since templates are not limited to the form's own series.
        EXPECT_EQ(tools.templates().recordCount(), 2) << "the templates only";
        for (const qint64 order : {own, other}) {
            ASSERT_TRUE(tools.templates().locate(u"CisObj"_s, {order}));
            tools.templateGrid()->SelectedRows().select(tools.templates().bookmark());
        }
        prompt.queueAnswer(Answer::Yes);
        tools.createButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
        EXPECT_FALSE(tools.templatePicker()->isVisible());
    });
    // Selects only orders newer than the last one seeded, so the templates themselves stay out of
    // the result.
    QSqlQuery made = db().exec(u"SELECT IDradyObj, JeVzor, PCisZak, (SELECT COUNT(*) FROM ObjR r "
                               u"WHERE r.CisObj = h.CisObj) "
                               u"FROM ObjH h WHERE CisObj > ? ORDER BY CisObj"_s,
                               {last});
    std::vector<int> rowCounts;
    while (made.next()) {
        EXPECT_EQ(made.value(0).toInt(), issuing);
        EXPECT_FALSE(made.value(1).toBool()) << "a copy of a template is no template";
        EXPECT_TRUE(made.value(2).toString().isEmpty()) << "the job stays with the template";
        rowCounts.push_back(made.value(3).toInt());
    }
    // The first template has two rows and the second none, so the counts also show which order
    // came from which template. A template without rows still gives an order.
    EXPECT_EQ(rowCounts, (std::vector<int>{2, 0})) << "one order per template, in the order ticked";
    // Both new orders take their number from the form's series, including the one whose template
    // belongs to another.
    EXPECT_EQ(counter(), before + 2);
    // The stamp goes to the templates and not to the new orders, and it carries the time of the
    // test clock as well as the day.
    for (const qint64 order : {own, other})
        EXPECT_EQ(header(order, u"KdyDleVzoru"_s).toDateTime(),
                  QDateTime(QDate(2025, 1, 3), QTime(8, 0)));
}

// A plain test without form or database, as the distance is a pure calculation. It fixes what
// happens to exact halves: 60 hours are 2.5 days and give 2, while 84 hours are 3.5 and give 4.
// Rounding halves up would turn the first into 3, and cutting off the fraction would turn the
// second into 3.
TEST(OrderCopyDistance, WholeDaysRoundHalvesToTheEvenDay)
{
    const QDateTime issued(QDate(2025, 1, 1), QTime(0, 0));
    const struct
    {
        QDateTime to;
        int days;
    } cases[] = {{issued.addSecs(60 * 60 * 60), 2},  // 2.5 days
                 {issued.addSecs(84 * 60 * 60), 4},  // 3.5 days
                 {issued.addSecs(-12 * 60 * 60), 0}, // half a day before
                 {issued.addDays(3), 3}};
    for (const auto &c : cases)
        EXPECT_EQ(purchasing::orders::OrderCopy::daysBetween(issued, c.to), c.days)
            << c.to.toString(Qt::ISODate).toStdString();
}

// Parameterised tests run only for a suite that has been instantiated, so each fixture needs its
// own line. The copy fixture inherits the helpers of the form fixture but not its tests, and those
// are not run a second time.
VELMARIS_INSTANTIATE_BACKENDS(OrderFormTest);
VELMARIS_INSTANTIATE_BACKENDS(OrderCopyTest);

} // namespace
