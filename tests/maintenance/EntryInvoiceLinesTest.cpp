/*
 * Drives the tab of invoice lines in the maintenance record form and checks what a pick does to
 * the invoice (FEXTNH), the line (FEXTNR) and the record's cost (Udrzby). SetUp seeds the invoices
 * and the plan row first, because the form takes its state from the current plan row. The tests
 * act through the grid: pick() presses the cell's button, answers the modal invoice screen and
 * leaves a line in edit, which the test posts or abandons. Remainders and costs are read back by
 * SQL, so they show what was written and not the dataset's buffer.
 */
#include "EntryFixture.h"

#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "costs/forms/TfrmExtNakl.h"
#include "maintenance/entry/forms/InvoiceLinesPage.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

using core::services::Money;
using maintenance::entry::EntryState;
using maintenance::entry::TfrmZapisUdrzby;

// The record of plan row 5 (machine M1 of group "GRP") on "Externí faktury",
// and two invoices of one supplier: F1 of 500 with 300 left to break down,
// F2 broken down whole (both by amounts outside maintenance).
class EntryInvoiceLinesTest : public entrytest::EntryFixture
{
protected:
    void SetUp() override
    {
        EntryFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked here before anything is seeded.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The group and the account set here are what the first test expects in the new line: GRP
        // in Skupina and 518 in UcetOprav.
        db().exec(u"UPDATE Stroje SET Str02 = 'GRP' WHERE EvidCislo = 'M1'"_s);
        db().exec(u"UPDATE UisParam SET UcetOprav = '518' WHERE KodUIS = ?"_s,
                  {module<core::modules::TDM>().loggedUserCode()});
        insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Servis s.r.o."_s}});
        supplier = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s).toLongLong();
        addInvoice(u"F1"_s, 500, 200);
        addInvoice(u"F2"_s, 400, 400);
        planRow(5, {{u"DatumP"_s, at(1)}});
        setUp(5);
        // fromCurrentPlanRow reads the row that is current now, so planRow and setUp(5) must come
        // before it.
        form = std::make_unique<TfrmZapisUdrzby>(*context, window->shell(), opener,
                                                 EntryState::fromCurrentPlanRow(*context->modules),
                                                 window.get());
        form->pages()->setCurrentWidget(form->invoiceLinesPage());
    }
    void TearDown() override
    {
        // The form was built on the context and the window, so it goes before the base tears down.
        form.reset();
        EntryFixture::TearDown();
    }

    // Keeps Castka = RozCastka + ZbyvaRoz: F1 is 500 = 200 + 300, F2 is 400 = 400 + 0.
    void addInvoice(const QString &icf, qint64 amount, qint64 brokenDown)
    {
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, icf},
                   {u"VS"_s, icf},
                   {u"Dodavatel"_s, supplier},
                   {u"NaklStred"_s, u"C1"_s},
                   {u"Popis"_s, u"Oprava lisu"_s},
                   {u"Castka"_s, Money::fromWhole(amount).toSqlValue()},
                   {u"MimoUdrzbuKc"_s, Money::fromWhole(brokenDown).toSqlValue()},
                   {u"RozCastka"_s, Money::fromWhole(brokenDown).toSqlValue()},
                   {u"ZbyvaRoz"_s, Money::fromWhole(amount - brokenDown).toSqlValue()},
                   {u"Datum"_s, at(2)}});
    }
    Money left(const QString &icf)
    {
        return Money::fromSqlValue(
            db().scalar(u"SELECT ZbyvaRoz FROM FEXTNH WHERE ICF = ?"_s, {icf}));
    }
    core::data::TableDataset &lines() { return module<core::modules::TDMdiag>().nxFEXTNRudr; }
    ui::forms::DatasetGrid *grid() { return form->invoiceLinesPage()->grid(); }

    // The ICF cell's ellipsis, the invoice screen standing on the invoice, OK.
    void pick(const QString &icf)
    {
        QString opened;
        // The handler is set before the button is pressed, because the signal returns only after
        // the modal screen has closed. That is also why it may capture the local by reference.
        whenModalShows([&](QWidget &modal) {
            auto *invoices = qobject_cast<costs::TfrmExtNakl *>(&modal);
            ASSERT_TRUE(invoices) << "the invoice screen picks";
            opened = invoices->masterGrid()->dataset()[u"ICF"_s].asString();
            ASSERT_TRUE(invoices->masterGrid()->dataset().locate(u"ICF"_s, {icf}));
            invoices->okButton()->click();
        });
        Q_EMIT grid()->editButtonClicked(grid()->columnOf(u"ICF"_s));
        lastOpened = opened;
    }

    std::unique_ptr<TfrmZapisUdrzby> form;
    qint64 supplier = 0;
    QString lastOpened;
};

// The first pick must copy the remainder, 500 - 200 = 300, and not the invoice's full amount.
TEST_P(EntryInvoiceLinesTest, ALineTakesTheInvoicesRemainderAndTheRecordsClassification)
{
    ASSERT_TRUE(lines().isActive()) << "the tab reads the lines when it shows";
    pick(u"F1"_s);
    ASSERT_TRUE(lines().isEditing()) << "the line waits for the next move or post";
    EXPECT_EQ(lines()[u"Castka"_s].asMoney(), Money::fromWhole(300));
    EXPECT_EQ(lines()[u"UcetOprav"_s].asString(), u"518"_s);
    EXPECT_EQ(lines()[u"Dodavatel"_s].asLargeInt(), supplier);
    EXPECT_EQ(lines()[u"NaklStred"_s].asString(), u"C1"_s);
    EXPECT_EQ(lines()[u"Skupina"_s].asString(), u"GRP"_s);
    EXPECT_EQ(lines()[u"Popis"_s].asString(), u"Oprava lisu"_s);
    lines().post();
    EXPECT_EQ(left(u"F1"_s), Money());
    EXPECT_EQ(Money::fromSqlValue(db().scalar(u"SELECT ExtNaklady FROM Udrzby WHERE ProfPC = 5"_s)),
              Money::fromWhole(300));

    // Picked again for a fully broken-down invoice: 0, and F1 gets its 300 back.
    pick(u"F2"_s);
    EXPECT_EQ(lastOpened, u"F1"_s) << "the screen opens on the line's invoice";
    EXPECT_EQ(lines()[u"Castka"_s].asMoney(), Money());
    lines().post();
    // The existing line was rewritten, not joined by a second one: F1 is back at 300 and the
    // record still has one FEXTNR row.
    EXPECT_EQ(left(u"F1"_s), Money::fromWhole(300));
    EXPECT_EQ(rowsOf(u"FEXTNR"_s, 5), 1);
}

TEST_P(EntryInvoiceLinesTest, TheInvoiceNumberIsOnlyPicked)
{
    pick(u"F1"_s);
    lines().post();
    grid()->setCurrentIndex(grid()->model()->index(0, grid()->columnOf(u"ICF"_s)));
    // A typed character would normally start an edit in the current cell, so the dataset staying
    // out of edit shows the key was ignored.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"X"_s);
    QCoreApplication::sendEvent(grid(), &key);
    QApplication::processEvents();
    EXPECT_FALSE(lines().isEditing());
    EXPECT_EQ(db().scalar(u"SELECT ICF FROM FEXTNR WHERE ProfPC = 5"_s).toString(), u"F1"_s);
}

// Nothing is posted here, so neither a FEXTNR row nor a changed remainder may be left once the tab
// is gone.
TEST_P(EntryInvoiceLinesTest, ALineLeftInEditIsDroppedWithTheTab)
{
    pick(u"F1"_s);
    form->pages()->setCurrentIndex(0);
    EXPECT_FALSE(lines().isActive());
    EXPECT_EQ(rowsOf(u"FEXTNR"_s, 5), 0);
    EXPECT_EQ(left(u"F1"_s), Money::fromWhole(300));
}

TEST_P(EntryInvoiceLinesTest, TheUnitAndTheRateArePickedAndPosted)
{
    insertRow(u"CisMJ"_s, {{u"MJ"_s, u"hod"_s}});
    insertRow(u"CisMJ"_s, {{u"MJ"_s, u"ks"_s}});
    insertRow(u"CisDPH"_s, {{u"DPH"_s, 21.0}});
    pick(u"F1"_s);
    lines().post();
    const struct
    {
        const char *field;
        QVariant chosen;
    } cases[] = {{"MJ", u"ks"_s}, {"DPH", 21.0}};
    for (const auto &c : cases) {
        const QString field = QString::fromLatin1(c.field);
        SCOPED_TRACE(c.field);
        whenModalShows([&](QWidget &modal) {
            // Each field has its own code list in a different module, and moving that list's
            // cursor is how the test chooses.
            core::data::TableDataset &list = field == u"MJ"_s
                ? module<core::modules::TDMsklad>().nxCisMJ
                : module<core::modules::TDMdiag>().nxCisDPH;
            ASSERT_TRUE(list.locate(field, {c.chosen}));
            QMetaObject::invokeMethod(&modal, "accept");
        });
        Q_EMIT grid()->editButtonClicked(grid()->columnOf(field));
        // Unlike the invoice pick, this one needs no post() from the test, so the SQL below can
        // read the value at once.
        EXPECT_FALSE(lines().isEditing()) << "the pick is posted";
        EXPECT_EQ(db().scalar(u"SELECT %1 FROM FEXTNR WHERE ProfPC = 5"_s.arg(field)), c.chosen);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(EntryInvoiceLinesTest);

} // namespace
