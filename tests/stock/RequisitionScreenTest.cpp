/*
 * Drives the requisition screens through the main window's menu as a user would: confirming,
 * filtering, jumping to the maintenance register, printing and scanning. The fixture seeds one
 * maintenance record and two requisitions, of which only the second has a line. Confirming is off
 * at first, and the cases that need it switch it on in the user form before they open the
 * confirmation screen. Handlers for modal windows and answers for the prompt are prepared before
 * the click or call that needs them, and the results are read from the form and from the database.
 */
#include "PdfText.h"
#include "ScreenFixture.h"
#include "StockRows.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"
#include "core/services/Money.h"
#include "stock/forms/RequisitionWindow.h"
#include "ui/forms/DatasetGrid.h"
#include "DefaultLocale.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;

namespace {

// The requisitions 1 and 2 of the record (M1, K3, 7), the newer asking 4
// LOZ at 12.
class RequisitionScreenTest : public apptest::ScreenTest
{
protected:
    // In force from before SetUp() to the end of the test, so that 5.3.2024 typed into the prompt
    // is read as a day, a month and a year.
    const testsupport::DefaultLocale czech{QLocale(QLocale::Czech, QLocale::Czechia)};
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base may have skipped or failed; returning from its SetUp() does not stop this one,
        // and db() is used right below.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The helper below only updates Param, which would change nothing if the table had no row.
        db().exec(u"INSERT INTO Param (CisSkladDokl) VALUES (500)"_s);
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"DruhUdrzby"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"NazevStroje"_s, u"Lis"_s}});
        for (const int number : {1, 2})
            insertRow(u"ZadankyH"_s, stocktest::requisitionHead(number));
        // Only KLN is on the card list here. The cases that need LOZ there insert it themselves,
        // without a price.
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"KLN"_s},
                   {u"NazevMat"_s, u"Klín"_s},
                   {u"JeNeaktivni"_s, false},
                   {u"Cena"_s, Money::fromWhole(3).toSqlValue()}});
        // Requisition 1 stays without lines, which the case that opens the register on number 1
        // relies on.
        insertRow(u"ZadankyR"_s, stocktest::requisitionLine(2, u"LOZ"_s, 4, 12));
    }

    // The administrator marks himself as a storekeeper who confirms the
    // issues, in the user form's list popup of the installation that has it.
    void confirmRequisitionsInTheUserForm()
    {
        // The address code and the registry value get the same text. Before this the item is not
        // visible, as the filter case checks first.
        db().exec(u"UPDATE Param SET AdrKod = '000417'"_s);
        registry->setValue(u"Users/RequisitionConfirmationInstallation"_s, u"000417"_s);
        context->modules->context().registry = registry.get(); // as the login sets it
        openFromMenu(u"Uivatel1"_s, [&](QWidget &form) {
            QAction *item = nullptr;
            for (QAction *action :
                 form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s)->actions())
                if (action->objectName() == u"ZadankySklad"_s)
                    item = action;
            // A fatal assertion in the lambda returns from the lambda only, not from the test that
            // called the helper.
            ASSERT_TRUE(item && item->isVisible());
            EXPECT_FALSE(item->isChecked());
            item->trigger();
            EXPECT_TRUE(item->isChecked()) << prompt.texts().join(u" | "_s).toStdString();
            // Leaving by reject does not undo the mark: it took effect with the trigger, and the
            // confirmation screen opened afterwards has its fix button enabled.
            static_cast<QDialog &>(form).reject();
        });
    }
};

TEST_P(RequisitionScreenTest, TheStorekeeperFixesTheNewestRequisitionIntoTheRecord)
{
    // LOZ has to be on the card list, or locate() below would not find it to tick it.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"JeNeaktivni"_s, false}});
    confirmRequisitionsInTheUserForm();
    openRegisterFromMenu(u"Potvrzovnvdejenadankch1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmZadankySklad &>(shown);
        // Of the two requisitions the screen opens on the newer one, which has the LOZ line.
        EXPECT_EQ(form.heads()[u"CisZadanky"_s].asInt(), 2);
        EXPECT_TRUE(form.fixButton()->isEnabled());
        EXPECT_FALSE(form.unfixButton()->isEnabled());
        // "+" takes the materials ticked on the card, at the card's price;
        // one already on the requisition is not added again.
        whenModalShows([&](QWidget &card) {
            core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
            auto *list = card.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
            ASSERT_TRUE(list);
            for (const QString &code : {u"KLN"_s, u"LOZ"_s}) {
                // locate() moves the catalogue to the material, and the bookmark of that row is
                // what gets ticked. Selecting by bookmark keeps KLN ticked when the catalogue
                // moves on to LOZ.
                ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {code}))
                    << prompt.texts().join(u" | "_s).toStdString();
                list->SelectedRows().select(catalogue.bookmark());
            }
            static_cast<QDialog &>(card).accept();
        });
        // The handler for the card is set up above because this call is what shows it; the ticked
        // rows are taken once the card is accepted.
        form.addMaterial();
        // The LOZ line from SetUp() and the new KLN line; 3 would mean that LOZ was added twice.
        EXPECT_EQ(form.lines().recordCount(), 2) << prompt.texts().join(u" | "_s).toStdString();
        form.fill();
        // Both answers are queued before the click, which asks the question and the date before it
        // returns.
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueInput(u"5.3.2024"_s);
        form.fixButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Zafixováno."_s)
            << prompt.texts().join(u" | "_s).toStdString();
        // Fixing swaps the two buttons on the open form, without opening it again.
        EXPECT_FALSE(form.fixButton()->isEnabled());
        EXPECT_TRUE(form.unfixButton()->isEnabled());
    });
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM UdrzbyMat WHERE KodMat = 'LOZ'"_s).toDouble(), 4);
    // 4 LOZ at the 12 of the requisition line make 48. KLN came from the card with no quantity
    // requested, so it adds nothing to the cost.
    EXPECT_EQ(Money::fromSqlValue(db().scalar(u"SELECT MatNaklady FROM Udrzby"_s)),
              Money::fromWhole(48));
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM UdrzbyMat WHERE KodMat = 'KLN'"_s).toDouble(), 0);
}

// The item is only where the installation has it; a fix that the list's
// filter leaves out is told.
TEST_P(RequisitionScreenTest, AFixedRequisitionOutsideTheFilterIsTold)
{
    // This has to come before the helper is called, since the helper turns the installation's
    // setting on. The check accepts an item that is missing as well as one that is hidden.
    openFromMenu(u"Uivatel1"_s, [&](QWidget &form) {
        for (QAction *action : form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s)->actions())
            EXPECT_FALSE(action->objectName() == u"ZadankySklad"_s && action->isVisible());
        static_cast<QDialog &>(form).reject();
    });
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"JeNeaktivni"_s, false}});
    confirmRequisitionsInTheUserForm();
    // The storekeeper's input filter, as the filter dialog stores it: the
    // requisitions not fixed yet.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"ZadankyH"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[JeFixPotvrVyd] = False"_s}});
    // The filter row is stored before the register opens, because the form is expected to be
    // filtered as soon as it shows.
    openRegisterFromMenu(u"Potvrzovnvdejenadankch1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmZadankySklad &>(shown);
        ASSERT_TRUE(form.heads().isFiltered());
        ASSERT_EQ(form.heads()[u"CisZadanky"_s].asInt(), 2);
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueInput(u"5.3.2024"_s);
        form.fixButton()->click();
        EXPECT_EQ(prompt.lastText(),
                  u"Zafixováno.\r\nMáte nastaven filtr, zafixovaná žádanka se dostala mimo "
                  "tento filtr."_s)
            << prompt.texts().join(u" | "_s).toStdString();
        // Requisition 2 no longer meets the filter once it is fixed, so the list falls back to
        // requisition 1, the only one left in it.
        EXPECT_EQ(form.heads()[u"CisZadanky"_s].asInt(), 1);
    });
}

// Without the setting the form only shows.
TEST_P(RequisitionScreenTest, WithoutTheSettingNothingIsConfirmed)
{
    // Requisition 2 is not fixed, so only the missing setting can keep the button disabled and the
    // lines read-only.
    openRegisterFromMenu(u"Potvrzovnvdejenadankch1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmZadankySklad &>(shown);
        EXPECT_FALSE(form.fixButton()->isEnabled());
        EXPECT_TRUE(form.lines().isReadOnly());
    });
    openRegisterFromMenu(u"Evidencedanky1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmEvidZadanky &>(shown);
        EXPECT_EQ(form.lines().recordCount(), 1);
    });
}

// "Údržby" jumps to the maintenance register on the requisition's record.
TEST_P(RequisitionScreenTest, TheJumpOpensTheMaintenanceRegisterOnTheRecord)
{
    openRegisterFromMenu(u"Evidencedanky1"_s, [&](QWidget &shown) {
        shown.findChild<QPushButton *>(u"btnUdrzby"_s)->click();
        QWidget *maintenance = nullptr;
        // The register is a window of its own and not a child of the form, so it is looked for
        // among all top-level widgets. The end of the class name is compared because the
        // meta-object's name may carry a namespace in front.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible()
                && QString::fromLatin1(widget->metaObject()->className()).endsWith(u"TfrmUdrzby"))
                maintenance = widget;
        ASSERT_TRUE(maintenance) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].asInt(), 7);
        // The jump opened a second window, which the case closes itself.
        maintenance->close();
    });
}

// The entry's requisition tab opens the register on its requisition.
TEST_P(RequisitionScreenTest, OpenedWithANumberTheRegisterStandsOnThatRequisition)
{
    // Without a number the register would stand on requisition 2, so standing on 1 shows that the
    // argument was used. Its 0 lines show that the lines follow the head.
    ASSERT_TRUE(window->shell().screens.open(u"TfrmEvidZadanky"_s, u"1"_s));
    auto *form = window->findChild<stock::TfrmEvidZadanky *>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->heads()[u"CisZadanky"_s].asInt(), 1);
    EXPECT_EQ(form->lines().recordCount(), 0);
    form->close();
}

// "vše" prints every requisition of the filter, each with its lines; a
// cancelled one is drawn red.
TEST_P(RequisitionScreenTest, AllRequisitionsOfTheListPrintAndACancelledOneIsRed)
{
    // Gives requisition 1 a line of its own, so that KLN in the print can come only from it and
    // LOZ only from requisition 2.
    insertRow(u"ZadankyR"_s, stocktest::requisitionLine(1, u"KLN"_s, 2, 3));
    db().exec(u"UPDATE ZadankyH SET JeStorno = ? WHERE CisZadanky = 1"_s, {true});
    openRegisterFromMenu(u"Evidencedanky1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmEvidZadanky &>(shown);
        form.printAll();
        const QString printed = reportingtest::PdfText(printFile).words();
        for (const QString &word : {u"Z-1"_s, u"Z-2"_s, u"KLN"_s, u"LOZ"_s})
            EXPECT_TRUE(printed.contains(word))
                << word.toStdString() << ": " << printed.toStdString();
        // Printing goes through all the requisitions, yet the form has to stand on the same one
        // afterwards.
        EXPECT_EQ(form.heads()[u"CisZadanky"_s].asInt(), 2) << "the list stays";
        const auto background = [&](int row) {
            return form.masterGrid()->model()->index(row, 0).data(Qt::BackgroundRole);
        };
        // Row 0 is requisition 1, the cancelled one: the list runs upwards by number although the
        // form opens on 2. A row without a colour of its own answers an invalid QVariant, which
        // leaves the grid's normal background.
        EXPECT_EQ(background(0), QVariant(QColor(Qt::red)));
        EXPECT_FALSE(background(1).isValid());
    });
}

// The reader's requisition number makes it current; an unknown one stays in
// the field.
TEST_P(RequisitionScreenTest, AScannedNumberMakesItsRequisitionCurrent)
{
    openRegisterFromMenu(u"Potvrzovnvdejenadankch1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmZadankySklad &>(shown);
        form.startScanner();
        // No requisition has the number 9, so the call is refused and the current one does not
        // change.
        EXPECT_FALSE(form.scanned(u"9"_s));
        EXPECT_EQ(form.heads()[u"CisZadanky"_s].asInt(), 2);
        // The line break stands for the end of the reader's input; the number has to be recognised
        // with it still in the text. Once it is accepted the field is emptied for the next scan.
        form.scannerField()->setPlainText(u"1\n"_s);
        EXPECT_TRUE(form.scanned(form.scannerField()->toPlainText()));
        EXPECT_EQ(form.heads()[u"CisZadanky"_s].asInt(), 1);
        EXPECT_TRUE(form.scannerField()->toPlainText().isEmpty());
    });
}

VELMARIS_INSTANTIATE_BACKENDS(RequisitionScreenTest);

} // namespace
