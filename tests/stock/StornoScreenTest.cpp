/*
 * Walks a partial cancellation through the actual screens, from the menu action to the issue
 * picker and on to the storno form, and then reads the tables to see what was written. The windows
 * open from one another, so the handler of the later one is registered while the earlier one is
 * still open. Answers to questions are likewise queued before the click that asks them.
 */
#include "ScreenFixture.h"
#include "StockRows.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "stock/forms/StornoForm.h"
#include "stock/forms/TfrmEvidPohybu.h"
#include "ui/forms/DatasetNavigator.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

// One store "01" holding 20 LOZ and 5 KLN after the fixed issue 400 of
// 4 LOZ and 2 KLN; the counter at 500.
class StornoScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base set-up only returns here, so the seeding has to stop
        // by itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO Param (CisSkladDokl, PovolMinusStav) VALUES (500, ?)"_s, {false});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        // The catalogue and the store row get the same quantity, since "01" is the only store and
        // the two must agree before the cancellation.
        for (const auto &[code, stock] : {std::pair{u"LOZ"_s, 20.0}, std::pair{u"KLN"_s, 5.0}}) {
            insertRow(u"MatCis"_s, stocktest::materialRow(code, code, stock, 12));
            insertRow(u"SkladStav"_s, stocktest::stockRow(code, u"01"_s, stock, 12));
        }
        db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 1"_s, {false});
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, 400},
                   {u"Zn"_s, u"V"_s},
                   {u"DrP"_s, u"V1"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Zapsal"_s, u"SPRAVCE"_s},
                   {u"DatumPoh"_s, QDateTime(QDate(2025, 1, 2), QTime())}});
        int por = 0;
        for (const auto &[code, quantity] : {std::pair{u"LOZ"_s, 4.0}, std::pair{u"KLN"_s, 2.0}})
            insertRow(u"SklDokR"_s,
                      {{u"CDokl"_s, 400},
                       {u"Zn"_s, u"V"_s},
                       {u"DrP"_s, u"V1"_s},
                       {u"Sklad"_s, u"01"_s},
                       {u"KodPol"_s, code},
                       {u"Vydej"_s, quantity},
                       {u"CenaMJ"_s, 120000},
                       {u"Por"_s, ++por}});
    }

    QVariant value(const QString &sql) { return db().scalar(sql); }
};

// "Storno" / "Výdeje": the store's issue picked, one of its lines deleted,
// the rest fixed against it.
TEST_P(StornoScreenTest, AnIssueIsCancelledInPartFromTheStockMenu)
{
    openFromMenu(u"Stornovdeje1"_s, [&](QWidget &shown) {
        auto &picker = dynamic_cast<stock::TfrmEvidPohybu &>(shown);
        EXPECT_EQ(picker.windowTitle(), u"Výběr Výdejky pro stornování"_s);
        // A failed ASSERT leaves only the enclosing lambda; the checks at the end of the test
        // still run and fail too.
        ASSERT_TRUE(picker.heads().locate(u"CDokl"_s, {400}));
        // Must stand before accept() below, because accepting the picker leads to the modal form
        // and nothing after that call could reach it while it is open.
        whenModalShows([&](QWidget &opened) {
            auto *form = dynamic_cast<stock::StornoForm *>(&opened);
            ASSERT_TRUE(form) << opened.objectName().toStdString();
            EXPECT_EQ(form->objectName(), u"TfrmStornoVydeje"_s);
            // The form works on the module's shared dataset, so moving the cursor here selects the
            // line that the navigator's Delete removes.
            core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
            ASSERT_TRUE(lines.locate(u"KodPol"_s, {u"LOZ"_s}));
            prompt.queueAnswer(Prompt::Answer::Yes); // the delete's question
            form->navigator()->button(ui::forms::DatasetNavigator::Button::Delete)->click();
            prompt.queueAnswer(Prompt::Answer::Yes); // "Chcete opravdu zafixovat?"
            form->findChild<QPushButton *>(u"btnUloz"_s)->click();
            // A form still visible means the fixing was refused; the collected prompt texts then
            // show why.
            EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
        });
        picker.accept();
    });
    // Cancelling returns the issued pieces: KLN goes from 5 to 5 + 2 = 7. The LOZ line was deleted
    // from the cancellation, so its 4 pieces stay issued and the stock remains 20.
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'KLN'"_s).toDouble(), 7);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(),
                     20);
    // The cancellation takes number 500 from the counter and leaves it on the original head,
    // although just one of the two lines was cancelled, and on the KLN line.
    EXPECT_EQ(value(u"SELECT StornDokl FROM SklDokH WHERE CDokl = 400"_s).toInt(), 500);
    EXPECT_EQ(
        value(u"SELECT StornDokl FROM SklDokR WHERE CDokl = 400 AND KodPol = 'KLN'"_s).toInt(),
        500);
    // COALESCE lets an empty reference and a zero both count as not cancelled.
    EXPECT_EQ(value(u"SELECT COALESCE(StornDokl, 0) FROM SklDokR WHERE CDokl = 400 AND "
                    "KodPol = 'LOZ'"_s)
                  .toInt(),
              0);
    // One document was numbered, so the counter moves by one.
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 501);
}

VELMARIS_INSTANTIATE_BACKENDS(StornoScreenTest);

} // namespace
