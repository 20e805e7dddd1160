/*
 * Exercises the lists of approved orders as a user meets them: sorting by a title, quick filters,
 * the jump to the order form, the money footer and the columns open to editing. A test first
 * grants the series right that its list asks for, then adds orders, opens the list from the menu
 * and checks it inside the lambda while it shows. The jump leads to a second window that outlives
 * the list, so it is fetched from the window host afterwards and closed with closeOrders(). Where
 * cases run in a loop, rights or settings in the database carry over from one case to the next.
 */
#include "FollowUpFixture.h"

#include "core/modules/TDM.h"
#include "purchasing/orders/Installation.h"

#include <QPointer>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include "shell/forms/WindowHost.h"
#include "ui/forms/GridFooter.h"
#include "core/services/Money.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/TDBFinderEdit.h"

using namespace Qt::StringLiterals;

namespace {

class FollowUpListTest : public purchasingtest::FollowUpTest
{
protected:
    // "Objednávka" on the order in the list to send; the order form it
    // opened (null when it opened none).
    QPointer<purchasing::TfrmObjednavky> jumpFromList(qint64 order)
    {
        openList(u"Objednvkykodesln1"_s, [&](purchasing::TfrmObjKodeslani &form) {
            ASSERT_TRUE(form.list().orders().locate(u"CisObj"_s, {order}));
            form.findChild<QPushButton *>(u"btnObjednavka"_s)->click();
            EXPECT_FALSE(form.isVisible()) << "the list closes for the jump";
        });
        // Fetched after the list has closed, as the order form is a window of its own. A missing
        // window gives null through the cast, and the QPointer turns null by itself once the form
        // is destroyed.
        return qobject_cast<purchasing::TfrmObjednavky *>(
            window->windowHost().openRegister(u"TfrmObjednavky"_s));
    }

    // Closing may only post the form's deletion, and Qt holds such events back until they are sent
    // on purpose or the right event loop is reached. Sending them here destroys the form at once,
    // so the next jump does not meet the old one. A null pointer is accepted.
    void closeOrders(QPointer<purchasing::TfrmObjednavky> &form)
    {
        if (form)
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(FollowUpListTest, ATitleClickSortsNamesByTheInstallationsIndex)
{
    grant(issuing, u"JeOdesPoSchv"_s);
    approvedOrder(issuing);
    struct Case
    {
        bool alternateIndex;
        QString index;
    };
    // The plain case has to come first: the setting made for the second one is not taken back
    // within the loop.
    const Case cases[] = {
        {false, u"byNazev"_s},
        {true, u"byNazev2"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alternateIndex);
        if (c.alternateIndex)
            beInstallation(
                purchasing::orders::settingOf(purchasing::orders::Installation::AlternateIndex));
        openList(u"Objednvkykodesln1"_s, [&](purchasing::TfrmObjKodeslani &form) {
            ui::forms::DatasetGrid &grid = *form.grid();
            // The signal is emitted directly instead of clicking with the mouse, and the column is
            // looked up by its field, so the test does not depend on the layout of the grid.
            Q_EMIT grid.titleClicked(grid.columns().indexOfField(u"Nazev"_s));
            EXPECT_EQ(form.list().orders().indexName(), c.index);
            // The same click also points the search box at the sorted column.
            EXPECT_EQ(form.locateEdit()->DataField(), u"Nazev"_s);
            form.accept();
        });
    }
}

TEST_P(FollowUpListTest, TheLampsDropDownLightsAQuickFilterAndTheLitLampDropsIt)
{
    grant(issuing, u"JeOdesPoSchv"_s);
    const qint64 toSend = approvedOrder(issuing);
    // Already marked as sent, so the list to send leaves it out until a quick filter brings it in.
    const qint64 sent = approvedOrder(issuing, {{u"JeOdeslano"_s, true}});
    struct Case
    {
        QString item;
        QList<qint64> shown;
    };
    // Expected numbers are in ascending order, as listed() sorts them; toSend was added first and
    // has the lower number.
    const Case cases[] = {
        {u"mniSchvalene"_s, {toSend, sent}},
        {u"mniSchvaleneOdeslane"_s, {sent}},
        {u"mniSchvaleneNeodeslane"_s, {toSend}},
    };
    openList(u"Objednvkykodesln1"_s, [&](purchasing::TfrmObjKodeslani &form) {
        ui::forms::FilterButtons &lamp = *form.filterLamp();
        ASSERT_TRUE(lamp.quickButton());
        // The lamp is not put out between the cases, so each quick filter has to replace the one
        // before: first both orders, then the sent one alone, then the unsent one alone.
        for (const Case &c : cases) {
            SCOPED_TRACE(c.item.toStdString());
            QAction *quick = lamp.quickButton()->menu()->findChild<QAction *>(c.item);
            ASSERT_TRUE(quick);
            quick->trigger();
            EXPECT_TRUE(lamp.lamp()->isChecked());
            EXPECT_EQ(listed(form.list()), c.shown);
        }
        lamp.lamp()->click();
        EXPECT_FALSE(lamp.lamp()->isChecked());
        EXPECT_EQ(listed(form.list()), QList<qint64>{toSend}) << "back to the orders to send";
        form.accept();
    });
}

TEST_P(FollowUpListTest, TheJumpOpensAnApprovedOrderForAChangeOnlyWithTheSeriesRight)
{
    using Button = ui::forms::DatasetNavigator::Button;
    // Both series get the right to send, so the order is in the list in every case. What varies is
    // JeUprPoSchv and the user's ReadOnly mark.
    grant(issuing, u"JeOdesPoSchv"_s);
    grant(reading, u"JeOdesPoSchv"_s);
    struct Case
    {
        const char *name;
        int series;
        bool editAfterApproval;
        bool readOnlyUser;
        bool changes;
    };
    // A change is allowed when the right is there and the user is not read-only. The last case has
    // the right and is still refused, so the user's mark outweighs it.
    const Case cases[] = {
        {"the right", issuing, true, false, true},
        {"no right", issuing, false, false, false},
        // A series the user only browses still opens for the change.
        {"the right in a browsed series", reading, true, false, true},
        {"a read-only user", issuing, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are written anew for each case, since the case before may have left them
        // otherwise.
        db().exec(u"UPDATE UisRadyObj SET JeUprPoSchv = ? WHERE IDradyObj = ?"_s,
                  {c.editAfterApproval, c.series});
        db().exec(u"UPDATE Uis SET ReadOnly = ? WHERE KODUIS = 1"_s, {c.readOnlyUser});
        // ReadOnly was changed behind the program's back by SQL, so the data of the logged-in user
        // has to be read again before the jump.
        module<core::modules::TDM>().refreshLoggedUser();
        const qint64 order = approvedOrder(c.series, {{u"Partner"_s, supplier}});
        // The views may be left read-only by a browse of all series.
        obj().fftObjH.setReadOnly(true);
        obj().fftObjR.setReadOnly(true);
        prompt.clear();
        QPointer<purchasing::TfrmObjednavky> form = jumpFromList(order);
        ASSERT_TRUE(form) << "the order form shows";
        // The jump shows the one order and not its whole series.
        ASSERT_EQ(orders().recordCount(), 1);
        EXPECT_EQ(orders()[u"CisObj"_s].asLargeInt(), order);
        EXPECT_EQ(form->state().locked, !c.changes);
        EXPECT_EQ(form->fullNavigator()->isVisibleTo(form), c.changes);
        EXPECT_EQ(orders().isReadOnly(), !c.changes);
        // Compares two truth values, so the test also fails if the message appears where no change
        // is allowed.
        EXPECT_EQ(prompt.lastText() == u"Objednávku máte právo měnit."_s, c.changes);
        EXPECT_TRUE(form->mailButton()->isEnabled()) << "an approved order is mailed either way";
        EXPECT_EQ(form->textRowButton()->isEnabled(), c.changes);
        if (c.changes) {
            EXPECT_TRUE(form->sendButton()->isEnabled());
            // The right covers changing this order, not adding or removing orders, hence Edit
            // without Insert and Delete.
            EXPECT_FALSE(form->fullNavigator()->button(Button::Insert)->isVisibleTo(form));
            EXPECT_FALSE(form->fullNavigator()->button(Button::Delete)->isVisibleTo(form));
            EXPECT_TRUE(form->fullNavigator()->button(Button::Edit)->isVisibleTo(form));
            // The change is stored like any other.
            orders().edit();
            orders()[u"PlatebPodm"_s] = u"30 dní"_s;
            orders().post();
            EXPECT_EQ(header(order, u"PlatebPodm"_s).toString(), u"30 dní"_s);
            // It held for that opening only.
            ASSERT_TRUE(window->shell().screens.open(u"TfrmObjednavky"_s,
                                                     u"[CisObj] = "_s + QString::number(order)));
            // Opened by its number without the jump, the same order is locked again, so the
            // permission must not linger in the form or the session.
            EXPECT_TRUE(form->state().locked);
        }
        closeOrders(form);
    }
}

TEST_P(FollowUpListTest, TheJumpNeedsARowInTheSeriesAndLeavesAnOrderWindowOfSeveralOrders)
{
    grant(issuing, u"JeOdesPoSchv"_s);
    // Two orders are needed: the order form then lists more than one row, which is the condition
    // for refusing the jump.
    const qint64 first = approvedOrder(issuing);
    approvedOrder(issuing);

    // The order form lists the whole series: it is not moved.
    QPointer<purchasing::TfrmObjednavky> shown;
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_GT(orders().recordCount(), 1);
        prompt.clear();
        openList(u"Objednvkykodesln1"_s, [&](purchasing::TfrmObjKodeslani &list) {
            // Called directly, as the list is to stay open here, while jumpFromList() expects it
            // to close.
            list.jumpToOrder();
            EXPECT_TRUE(list.isVisible()) << "the list stays";
        });
        EXPECT_EQ(prompt.lastText(), u"Okno objednávek je již otevřené. Nelze navigovat!"_s);
        EXPECT_GT(orders().recordCount(), 1);
        // The refused jump must leave no trace in the order form that is already open.
        EXPECT_FALSE(form.state().afterApproval);
    });

    // A user who lost his row in the series meanwhile.
    openList(u"Objednvkykodesln1"_s, [&](purchasing::TfrmObjKodeslani &list) {
        ASSERT_TRUE(list.list().orders().locate(u"CisObj"_s, {first}));
        // The row goes while the list is open and the order is selected, so the jump has to look
        // up the user's row at that moment and cannot rely on what held when the list was opened.
        db().exec(u"DELETE FROM UisRadyObj WHERE IDradyObj = ?"_s, {issuing});
        prompt.clear();
        list.jumpToOrder();
        EXPECT_EQ(prompt.lastText(), u"Uživatel nenalezen!"_s);
        EXPECT_EQ(list.result(), int(QDialog::Rejected));
    });
    shown = qobject_cast<purchasing::TfrmObjednavky *>(
        window->windowHost().openRegister(u"TfrmObjednavky"_s));
    // Both outcomes are accepted: no form at all, or one that exists but is hidden. The null check
    // comes first, so a missing form is not dereferenced.
    EXPECT_FALSE(shown && shown->isVisible()) << "no order form opened";
    closeOrders(shown);
}

TEST_P(FollowUpListTest, TheInvoicingTotalsFooterSumsMoneyExactlyAndShowsItInCrowns)
{
    using core::services::Money;
    beInstallation(
        purchasing::orders::settingOf(purchasing::orders::Installation::InvoicingTotals));
    grant(issuing, u"JeZapFakt"_s);
    // 0.0625 twice is a tie at the hundredths: the even one is shown.
    for (const char *amount : {"1234.0625", "0.0625"})
        approvedOrder(issuing,
                      {{u"KcNab"_s, Money::fromString(QString::fromLatin1(amount)).toSqlValue()}});
    openList(u"Objednvkykzpisufakturace1"_s, [&](purchasing::TfrmObjKodeslani &form) {
        ui::forms::DatasetGrid &grid = *form.grid();
        ASSERT_TRUE(grid.hasExOption(ui::forms::TSMDBGrid::eoShowFooter));
        const int offered = grid.columnOf(u"KcNab"_s);
        ASSERT_GE(offered, 0);
        // The footer keeps all four decimals: 1234.0625 + 0.0625 = 1234.1250. Rounding belongs to
        // the display and must not reach the stored sum.
        EXPECT_EQ(grid.columns()[grid.columns().indexOfField(u"KcNab"_s)].footerValue,
                  QVariant::fromValue(Money::fromString(u"1234.1250")));
        // 1234.1250 lies midway between 1234.12 and 1234.13, and the even last digit gives
        // 1234.12. The thousands are parted by a no-break space, so an ordinary space here would
        // not match.
        EXPECT_EQ(ui::forms::GridFooter::cellText(grid, offered), u"1\u00a0234,12 Kč"_s);
        form.accept();
    });
}

TEST_P(FollowUpListTest, AfterTheGridEditorTheInvoicingListEditsOnlyItsStepAndTheInvoices)
{
    grant(issuing, u"JeZapFakt"_s);
    approvedOrder(issuing);
    openList(u"Objednvkykzpisufakturace1"_s, [&](purchasing::TfrmObjKodeslani &form) {
        ui::grid::GridColumns &columns = form.grid()->columns();
        // The column is looked up afresh at each call, as its position may change. A field without
        // a column counts as read-only, so the cases expecting false also prove that their column
        // is there.
        const auto readOnly = [&](const QString &field) {
            const int index = columns.indexOfField(field);
            return index < 0 || columns[index].readOnly;
        };
        // The estimate can be typed into at first, which shows that its later read-only state
        // comes from the grid editor's run.
        EXPECT_FALSE(readOnly(u"KcDohad"_s));
        // The grid editor is modal, so a handler has to be waiting before DoEditor(). This one
        // changes nothing, so what follows is the effect of merely opening the editor.
        whenModalShows([](QWidget &) {});
        form.grid()->DoEditor();
        struct Case
        {
            QString field;
            bool readOnly;
        };
        // Two fields stay open to typing, JeFakt and SeznamICF. KcDohad, which was open before, is
        // now among the refused ones.
        const Case cases[] = {
            {u"JeFakt"_s, false},    {u"SeznamICF"_s, false}, {u"JeCastFakt"_s, true},
            {u"JeDohad"_s, true},    {u"KcDohad"_s, true},    {u"Nazev"_s, true},
            {u"JeOdeslano"_s, true},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.field.toStdString());
            EXPECT_EQ(readOnly(c.field), c.readOnly);
        }
        // The picker of the estimate still works where typing is refused.
        const int estimate = columns.indexOfField(u"KcDohad"_s);
        // Guards the index used next, since a field without a column gives a negative one.
        ASSERT_GE(estimate, 0);
        EXPECT_TRUE(columns[estimate].ellipsisButton);
        form.accept();
    });
}

VELMARIS_INSTANTIATE_BACKENDS(FollowUpListTest);

} // namespace
