/*
 * Checks the tools of the invoice screen that reach into other windows: picking a supplier, a
 * machine or an order into the invoice, filling suppliers from accounting numbers, printing the
 * filtered list and opening a row's maintenance record. Each case goes through onInvoices, which
 * opens the screen from the menu and hands over the typed form. A pick opens a second modal window
 * on top of it, so whenModalShows must be called before each pick and answers one window. Results
 * are read mostly from the database once the screen has been left.
 */
#include "InvoiceFixture.h"

#include "PdfText.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "costs/forms/InvoiceScreenTools.h"
#include "costs/forms/TfrmExtNakl.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "purchasing/forms/TfrmPartneri.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using costs::TfrmExtNakl;

// The invoice F1 of the fixture, a second supplier, machine S2 of centre C2.
class InvoiceScreenToolsTest : public coststest::InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Returning from the base SetUp does not stop this one, so a skip or fatal failure is
        // checked before anything is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Montáže a.s."_s}, {u"KodABRA"_s, u"0777"_s}});
        // The database assigns the key of the new partner; as the latest one it is read back as
        // the highest.
        other = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s).toLongLong();
        addMachine(u"S2"_s);
        db().exec(u"UPDATE Stroje SET NaklStredisko = 'C2' WHERE EvidCislo = 'S2'"_s);
    }

    // Runs the check on the open invoice screen. The ASSERT_TRUE leaves only the inner callback,
    // so with a window of another type the check is not run and the test is marked as failed.
    void onInvoices(const std::function<void(TfrmExtNakl &)> &check)
    {
        openFromMenu(u"Externnklady1"_s, [&](QWidget &shown) {
            auto *form = qobject_cast<TfrmExtNakl *>(&shown);
            ASSERT_TRUE(form);
            check(*form);
        });
    }

    // Key of the second supplier, set in SetUp. It differs from the fixture's supplier, so a
    // change can be told from the value F1 had.
    qint64 other = 0;
};

TEST_P(InvoiceScreenToolsTest, TheSupplierAndTheMachineArePickedIntoTheInvoice)
{
    onInvoices([&](TfrmExtNakl &form) {
        ASSERT_EQ(form.masterGrid()->dataset()[u"ICF"_s].asString(), u"F1"_s);
        whenModalShows([&](QWidget &shown) {
            auto *partners = qobject_cast<purchasing::TfrmPartneri *>(&shown);
            ASSERT_TRUE(partners) << "the partner register picks";
            // The partner register opens on a row of its own choice, so it is moved to the wanted
            // partner before OK.
            ASSERT_TRUE(partners->masterGrid()->dataset().locate(u"Kod"_s, {other}));
            partners->okButton()->click();
        });
        form.tools()->pickHead(u"Dodavatel"_s);
        // Set anew for the second pick, which shows a different window.
        whenModalShows([](QWidget &shown) {
            auto *machines = qobject_cast<machines::TfrmVyberNastroj *>(&shown);
            ASSERT_TRUE(machines) << "the machine picker";
            machines->positionOn(u"S2"_s);
            machines->accept();
        });
        form.tools()->pickHead(u"EvidCislo"_s);
    });
    EXPECT_EQ(invoiceField(u"F1"_s, u"Dodavatel"_s).toLongLong(), other);
    EXPECT_EQ(invoiceField(u"F1"_s, u"EvidCislo"_s).toString(), u"S2"_s);
    // Picking the machine also writes its centre into the invoice: S2 brings C2, as stored in
    // SetUp.
    EXPECT_EQ(invoiceField(u"F1"_s, u"NaklStred"_s).toString(), u"C2"_s) << "the machine's centre";
}

TEST_P(InvoiceScreenToolsTest, TheSupplierFillTurnsAccountingNumbersIntoPartnersForItsInstallation)
{
    // Both numbers stand in the supplier field but are not partner keys. 777 belongs to the
    // partner stored with "0777", so the leading zero must not matter; 555 belongs to none.
    addInvoice(u"F2"_s, 10, {{u"Dodavatel"_s, 777}});
    addInvoice(u"F3"_s, 10, {{u"Dodavatel"_s, 555}});
    // Elsewhere the popup does not offer it.
    onInvoices(
        [](TfrmExtNakl &form) { EXPECT_FALSE(form.findChild<QAction *>(u"Naplnndodavatele1"_s)); });
    // The action appears when AdrKod equals the installation named in the settings. Both are set
    // before the screen is opened for the second time.
    db().exec(u"UPDATE Param SET AdrKod = 'K1'"_s);
    const QSettings *const before =
        std::exchange(context->modules->context().registry, registry.get());
    registry->setValue(u"InvoiceSupplierFillInstallation"_s, u"K1"_s);
    onInvoices([](TfrmExtNakl &form) {
        auto *fill = form.findChild<QAction *>(u"Naplnndodavatele1"_s);
        ASSERT_TRUE(fill);
        fill->trigger();
    });
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    EXPECT_EQ(invoiceField(u"F2"_s, u"Dodavatel"_s).toLongLong(), other);
    EXPECT_EQ(invoiceField(u"F3"_s, u"Dodavatel"_s).toLongLong(), 555) << "no such partner";
    // F1 already holds a partner's key and keeps it.
    EXPECT_EQ(invoiceField(u"F1"_s, u"Dodavatel"_s).toLongLong(), supplier);
    // The context is given back the settings it had before the test.
    context->modules->context().registry = before;
}

TEST_P(InvoiceScreenToolsTest, TheInvoicesPrintWithTheListsFilter)
{
    addInvoice(u"F2"_s, 10);
    addRecord(u"S1"_s, kind, 4);
    // The row charges 7 to record 4, which gives the print a detail line to look for under F2.
    addInvoiceRow(u"F2"_s, 1, 4, 7);
    onInvoices([](TfrmExtNakl &form) {
        form.filter()->applyText(u"[ICF] = 'F2'"_s);
        auto *print = form.findChild<QAction *>(u"Fakturynaextern1"_s);
        ASSERT_TRUE(print);
        print->trigger();
    });
    const QString printed = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(printed.contains(u"Faktury na externí náklady"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"Filtr :"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"F2"_s));
    // The space after F1 limits the check to a word ending there, not to any text that begins with
    // it.
    EXPECT_FALSE(printed.contains(u"F1 "_s)) << printed.toStdString();
    // The invoice's row under it.
    EXPECT_TRUE(printed.contains(u"Druh údržby"_s)) << printed.toStdString();
    // Either decimal sign is accepted, since only the amount matters here.
    EXPECT_TRUE(printed.contains(u"7,00"_s) || printed.contains(u"7.00"_s))
        << printed.toStdString();
}

TEST_P(InvoiceScreenToolsTest, ARowsRecordOpensInTheMaintenanceRegisterInPlaceOfTheScreen)
{
    for (int pc : {1, 2, 3})
        addRecord(u"S1"_s, kind, pc);
    addInvoiceRow(u"F1"_s, 1, 2, 100);
    bool closed = false;
    onInvoices([&](TfrmExtNakl &form) {
        ASSERT_EQ(form.rowGrid()->dataset().recordCount(), 1);
        // The finished signal shows that the dialog itself was closed, which is noted here because
        // the form is not used after the callback.
        QObject::connect(&form, &QDialog::finished, [&] { closed = true; });
        // Picking the machine field of a row opens its record instead of changing the row. The row
        // charges record 2, the middle one of three on the same machine.
        form.tools()->pickRow(u"IDstroje"_s);
    });
    EXPECT_TRUE(closed) << "the invoice screen gives way to the register";
    QWidget *records = window->windowHost().openRegister(u"TfrmUdrzby"_s);
    ASSERT_TRUE(records);
    EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].asInt(), 2);
    records->close();
}

// The order picker offers only the orders of the series the user has a
// rights row in; the chosen one goes into the invoice and into its row.
TEST_P(InvoiceScreenToolsTest, TheOrderIsPickedAmongTheUsersSeries)
{
    const int mine = addOrderSeries(u"Údržba"_s);
    // Inserted directly, with no rights row for the user, unlike the series made by
    // addOrderSeries.
    insertRow(u"RadyObj"_s, {{u"Nazev"_s, u"Cizí"_s}, {u"JeNeaktivni"_s, false}});
    const int foreign = db().scalar(u"SELECT MAX(ID) FROM RadyObj"_s).toInt();
    addOrder(11, {{u"IDradyObj"_s, mine}});
    addOrder(12, {{u"IDradyObj"_s, foreign}});
    addOrder(13, {{u"IDradyObj"_s, mine}});
    addInvoiceRow(u"F1"_s, 1, 1, 100);
    // Prepares the answer to the next order picker. The inner callback runs after choose() has
    // returned, so it holds its arguments by value; a reference to them would dangle.
    const auto choose = [this](qint64 order, QList<qint64> *offered) {
        whenModalShows([this, order, offered](QWidget &modal) {
            core::data::TableDataset &orders = module<core::modules::TDMobj>().fftObjH;
            // Walking through the orders leaves the dataset at its end, so the wanted order is
            // located only afterwards.
            if (offered)
                for (orders.first(); !orders.eof(); orders.next())
                    offered->append(orders[u"CisObj"_s].asLargeInt());
            ASSERT_TRUE(orders.locate(u"CisObj"_s, {order}));
            // The picker is accepted by the slot's name, which works without knowing the type of
            // the window.
            QMetaObject::invokeMethod(&modal, "accept");
        });
    };
    QList<qint64> offered;
    onInvoices([&](TfrmExtNakl &form) {
        ASSERT_EQ(form.masterGrid()->dataset()[u"ICF"_s].asString(), u"F1"_s);
        // Different orders are chosen for the invoice and the row, so each pick can be seen to
        // write only its own place: 11 above, 13 below.
        choose(11, &offered);
        form.tools()->pickHead(u"CisObj"_s);
        choose(13, nullptr);
        form.tools()->pickRow(u"CisObj"_s);
    });
    EXPECT_EQ(offered, (QList<qint64>{11, 13})) << "not the foreign series' order";
    EXPECT_EQ(invoiceField(u"F1"_s, u"CisObj"_s).toLongLong(), 11);
    // The invoice also takes the order's printed number, P11.
    EXPECT_EQ(invoiceField(u"F1"_s, u"PCisObj"_s).toString(), u"P11"_s);
    EXPECT_EQ(db().scalar(u"SELECT CisObj FROM FEXTNR WHERE ICF = 'F1'"_s).toLongLong(), 13);
    // The restriction to the user's series holds for the pick alone and must not stay on the
    // shared order dataset.
    EXPECT_FALSE(
        module<core::modules::TDMobj>().fftObjH.filterText().contains(u"IDradyObj=%1"_s.arg(mine)))
        << "the order list keeps its own filter";
}

VELMARIS_INSTANTIATE_BACKENDS(InvoiceScreenToolsTest);

} // namespace
