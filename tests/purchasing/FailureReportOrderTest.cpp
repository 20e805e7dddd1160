/*
 * Checks how an order and a failure report are tied together: an order opened from the report, a
 * report picked for a stored order, and a report already taken by another order. SetUp creates one
 * report on machine LIS-1 and sets the series and the solution type used for such orders. The
 * tests compare both ends of the link, PorHlas in ObjH and Objednavka in Hlaseni. Handlers for
 * modal windows are set before the call that opens the window, because that call returns only
 * after the window closes.
 */
#include "OrderFixture.h"

#include "core/modules/TDMdiag.h"
#include "shell/forms/WindowHost.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// An order written for a failure report: the report register's command with
// the report's number, the user's series for such orders, the partner asked
// at once.
class FailureReportOrderTest : public purchasingtest::OrderScreenTest
{
protected:
    void SetUp() override
    {
        OrderScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"LIS-1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, u"LIS-1"_s},
                   {u"Popis"_s, u"Netěsní válec"_s},
                   {u"NaklStredisko"_s, u"100"_s},
                   {u"TypRes"_s, u"N"_s}});
        // The report's number is not chosen by the insert, so it is read back as the highest one.
        // That holds as long as no other report is inserted in between.
        report = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toLongLong();
        insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"N"_s}, {u"Nazev"_s, u"Nové"_s}});
        insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"O"_s}, {u"Nazev"_s, u"Objednáno"_s}});
        // IDradyObjzHlas is the series for orders written from a report. TypResHlasObj is the
        // solution type the report takes when its order form closes; in the first test it turns N
        // into O.
        db().exec(u"UPDATE UisParam SET IDradyObjzHlas = ?, TypResHlasObj = ? WHERE KodUIS = 1"_s,
                  {issuing, u"O"_s});
    }

    QVariant reportField(const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM Hlaseni WHERE PorHlas = ?"_s, {report});
    }

    qint64 report = 0;
};

TEST_P(FailureReportOrderTest, TheOrderTakesTheReportAndClosingPostponesItWithItsJournal)
{
    whenModalShows([this](QWidget &partners) {
        ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {supplier}));
        QMetaObject::invokeMethod(&partners, "accept");
    });
    ASSERT_TRUE(window->shell().screens.open(u"TfrmObjednavkyZHlaseni"_s, QString::number(report)));
    // QPointer becomes null once the window is deleted, so the check after closing cannot touch a
    // dead widget.
    QPointer<QWidget> shown = window->windowHost().openRegister(u"TfrmObjednavky"_s);
    ASSERT_TRUE(shown);
    auto &form = *qobject_cast<purchasing::TfrmObjednavky *>(shown.data());
    // Browse state shows that choosing the partner has already posted the order. The number read
    // next is therefore the stored one, which the report's Objednavka must equal.
    ASSERT_EQ(orders().state(), core::data::Dataset::State::Browse) << "saved with the partner";
    const QString number = orders()[u"PCisObj"_s].asString();
    EXPECT_EQ(orders()[u"PorHlas"_s].asLargeInt(), report);
    EXPECT_EQ(orders()[u"EvidCislo"_s].asString(), u"LIS-1"_s);
    EXPECT_EQ(orders()[u"NaklStred"_s].asString(), u"100"_s);
    EXPECT_TRUE(orders()[u"TxtPred"_s].asString().contains(
        u"--- POPIS Z HLÁŠENÍ ---\nSTROJ : (LIS-1) Lis"_s));
    EXPECT_EQ(reportField(u"Objednavka"_s).toString(), number)
        << "linked with the order's first save";

    // Not printed: the user is asked; No keeps the form.
    prompt.clear();
    prompt.queueAnswer(Answer::No);
    form.reject();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompt.lastText(), u"Objednávka nebyla vytištěna!\n\rChcete opravdu zavřít?"_s);
    // Only a close that really happens may postpone the report, so the declined one has to leave
    // Odsunuto unset.
    EXPECT_FALSE(reportField(u"Odsunuto"_s).toBool());
    prompt.queueAnswer(Answer::Yes);
    form.reject();
    // An object given to deleteLater goes only when deferred deletions are delivered. Sending them
    // here settles the window's fate before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown && shown->isVisible());
    EXPECT_TRUE(reportField(u"Odsunuto"_s).toBool());
    EXPECT_EQ(reportField(u"TypRes"_s).toString(), u"O"_s);
    EXPECT_EQ(reportField(u"KdoVyr"_s).toString(), u"MASTER"_s);
    // The journal is appended: the original text stays first, then come the separator line with
    // the user, the order's number and the change of type. Lines are parted by \n\r, in that
    // order, and the comparisons depend on it.
    const QString popis = reportField(u"Popis"_s).toString();
    EXPECT_TRUE(popis.startsWith(u"Netěsní válec\n\r------------------- "_s))
        << popis.toStdString();
    EXPECT_TRUE(popis.contains(u", MASTER(Jana Správcová) -------------------"_s));
    EXPECT_TRUE(popis.endsWith(u"\n\rVytvořena Objednávka č. :"_s + number
                               + u"\n\rZměna Typu řešení z : N-Nové na : O-Objednáno"_s))
        << popis.toStdString();
}

TEST_P(FailureReportOrderTest, AReportPickedForAStoredOrderIsSavedWithItsLinkAtOnce)
{
    // The order is already stored without a report, so the link has to be posted by
    // pickFailureReport itself. PorHlas is read from ObjH and not from the open dataset, which
    // would also show an unsaved value.
    const qint64 order = addOrder(issuing, {{u"PCisObj"_s, u"OBJ-3"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // The report register in its picking layout stands on the report.
        whenModalShows([this](QWidget &reports) {
            auto &all = module<core::modules::TDMdiag>().fftHlaseniAll;
            ASSERT_TRUE(all.locate(u"PorHlas"_s, {report}));
            QMetaObject::invokeMethod(&reports, "accept");
        });
        form.pickFailureReport();
        EXPECT_EQ(orders().state(), core::data::Dataset::State::Browse);
        EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM ObjH WHERE CisObj = ?"_s, {order}).toLongLong(),
                  report);
        EXPECT_EQ(reportField(u"Objednavka"_s).toString(), u"OBJ-3"_s);
    });
}

TEST_P(FailureReportOrderTest, AnOrderAnotherWorkstationLinkedMeanwhileRefusesTheSecond)
{
    // The other workstation's order was saved after this one's checks.
    addOrder(issuing, {{u"PCisObj"_s, u"OBJ-9"_s}, {u"PorHlas"_s, report}});
    whenModalShows([this](QWidget &partners) {
        ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {supplier}));
        QMetaObject::invokeMethod(&partners, "accept");
    });
    window->shell().screens.open(u"TfrmObjednavkyZHlaseni"_s, QString::number(report));
    // OBJ-9 stays the only order with this report. It was inserted straight into the table, so
    // nothing filled the report's Objednavka, and the refused order must not fill it either.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjH WHERE PorHlas = ?"_s, {report}).toInt(), 1);
    EXPECT_TRUE(prompt.texts().contains(
        u"Toto Hlášení už je napojeno na Objednávku č. OBJ-9\nNelze pokračovat!"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(reportField(u"Objednavka"_s).toString().isEmpty());
    if (QWidget *shown = window->windowHost().openRegister(u"TfrmObjednavky"_s)) {
        // If the refused order is still being edited, cancelling it first keeps the close from
        // meeting an unsaved record. The queued Yes answers a question asked while closing.
        if (orders().isEditing())
            orders().cancel();
        prompt.queueAnswer(Answer::Yes);
        shown->close();
    }
}

VELMARIS_INSTANTIATE_BACKENDS(FailureReportOrderTest);

} // namespace
