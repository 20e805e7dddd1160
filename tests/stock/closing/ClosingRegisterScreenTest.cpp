/*
 * Opens the register of closing files in the main window and checks its grids, prints, clearing,
 * check rows and repair against the database. SetUp seeds one header and one monthly state for
 * period 202403; a test then writes the parameter row through withFifo, adds its own rows and only
 * then opens the register, so the screen loads finished data. Most checks run inside the callback
 * given to openRegisterFromMenu, while the register is open. Answers to questions are queued on
 * the prompt before the action that asks, and prints are read back from the fixture's print file.
 */
#include "ScreenFixture.h"

#include "PdfText.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "stock/forms/ClosingRegisterTools.h"
#include "stock/forms/TfrmUzaverka.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ClosingRegisterScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip raised in the base ends only the base's SetUp, so without this return the inserts
        // would still run.
        if (IsSkipped())
            return;
        insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202403"_s}});
        // The monthly state has its keys only; tests fill in quantities with an UPDATE that needs
        // no WHERE while this is the sole row.
        insertRow(u"SkladSmStavUco"_s, {{u"UcO"_s, u"202403"_s}, {u"KodMat"_s, u"LOZ"_s}});
    }

    // Adds a parameter row and does not replace one, so a test that switches the valuation must
    // empty Param first.
    void withFifo(bool fifo)
    {
        db().exec(u"INSERT INTO Param (Nazev, JeFIFO) VALUES ('Závod', ?)"_s, {fifo});
    }
};

TEST_P(ClosingRegisterScreenTest, TheGridsFollowTheValuation)
{
    // Each valuation has its own pair of grids. Only the presence of the matching pair is checked,
    // not the absence of the other.
    const struct
    {
        bool fifo;
        const char *monthly;
        const char *states;
    } cases[] = {{true, "SMDBGridFIFO", "SMDBGridStavFIFO"}, {false, "SMDBGrid1", "SMDBGridStav"}};
    for (const auto &c : cases) {
        // Without this the second pass would leave two parameter rows, and the valuation read
        // could still be the first pass's.
        db().exec(u"DELETE FROM Param"_s);
        withFifo(c.fifo);
        openRegisterFromMenu(u"Evidenceuzvrkovchsoubor1"_s, [&](QWidget &shown) {
            auto &files = dynamic_cast<stock::TfrmUzaverka &>(shown);
            EXPECT_EQ(files.windowTitle(), u"Evidence uzávěrkových souborů"_s);
            EXPECT_EQ(files.tabs()->count(), 8);
            EXPECT_TRUE(files.grid(QString::fromLatin1(c.monthly))) << c.monthly;
            EXPECT_TRUE(files.grid(QString::fromLatin1(c.states))) << c.states;
            // Tab indexes count from zero; the document number test relies on this same index 4.
            EXPECT_EQ(files.tabs()->tabText(4), u"SklDokRPP"_s);
        });
    }
}

TEST_P(ClosingRegisterScreenTest, ADocumentNumberOpensItsSplitRows)
{
    withFifo(true);
    // The two rows differ in the document number alone, so a single row in the grid can only come
    // from filtering on 7.
    insertRow(u"SklDokRPP"_s, {{u"Uco"_s, u"202403"_s}, {u"CDokl"_s, 7}, {u"KodMat"_s, u"LOZ"_s}});
    insertRow(u"SklDokRPP"_s, {{u"Uco"_s, u"202403"_s}, {u"CDokl"_s, 8}, {u"KodMat"_s, u"LOZ"_s}});
    // The document number travels as the screen's text argument. The widget fetched by name on the
    // next line must be the one opened here, since the tab, the row count and the lit filter are
    // all results of that argument.
    ASSERT_TRUE(window->shell().screens.open(u"TfrmUzaverka"_s, u"7"_s));
    QPointer<QWidget> shown = window->windowHost().openRegister(u"TfrmUzaverka"_s);
    ASSERT_TRUE(shown);
    auto &files = dynamic_cast<stock::TfrmUzaverka &>(*shown);
    EXPECT_EQ(files.tabs()->currentIndex(), 4);
    ui::forms::DatasetGrid *rows = files.grid(u"SMDBGridRPP"_s);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->model()->rowCount(), 1);
    EXPECT_TRUE(files.tools().filterButtons().lit()) << "the filter shows on";
    EXPECT_EQ(files.tools().filterButtons().list(), &module<core::modules::TDMsklad>().nxSklDokRPP);
    shown->close();
    // Closing may leave the deletion to deleteLater, which waits for the event loop. Delivering
    // the deferred deletes here, for whichever object they were posted, removes the screen before
    // the fixture is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "Tisky" serves the headers' and the accounts' tabs; the store states by
// account print the selected header's period with its states.
TEST_P(ClosingRegisterScreenTest, ThePrintsFollowTheTabAndPrintTheHeadersPeriod)
{
    withFifo(false);
    insertRow(u"SkladStavUco"_s,
              {{u"UcO"_s, u"202403"_s},
               {u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"S1"_s},
               {u"SklUcet"_s, u"112"_s},
               {u"PocStav"_s, 4.0}});
    // A state of 202402, on the same store and account, has no header. It would reach the print
    // only if the print did not restrict itself to the selected header's period.
    insertRow(u"SkladStavUco"_s,
              {{u"UcO"_s, u"202402"_s},
               {u"KodMat"_s, u"SROUB"_s},
               {u"CisSklad"_s, u"S1"_s},
               {u"SklUcet"_s, u"112"_s}});
    openRegisterFromMenu(u"Evidenceuzvrkovchsoubor1"_s, [&](QWidget &shown) {
        auto &files = dynamic_cast<stock::TfrmUzaverka &>(shown);
        QPushButton *prints = files.tools().printsButton();
        for (int tab = 0; tab < files.tabs()->count(); ++tab) {
            files.tabs()->setCurrentIndex(tab);
            EXPECT_EQ(prints->isEnabled(), tab == 1 || tab == 2) << tab;
        }
        // The loop ended on the last tab, where printing is off, so a tab with prints is chosen
        // again first.
        files.tabs()->setCurrentIndex(1);
        files.tools().printStatesByAccount();
        const QString printed = reportingtest::PdfText(printFile).words();
        // The period is stored as 202403 and printed as month/year.
        EXPECT_TRUE(printed.contains(u"03/2024"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"LOZ"_s)) << printed.toStdString();
        EXPECT_FALSE(printed.contains(u"SROUB"_s)) << "another period's state";
    });
}

// The administrators' clearing of a header's transfers, and only while the
// header has no accounting closing.
TEST_P(ClosingRegisterScreenTest, AnOpenHeadersTransfersAreClearedAfterTheQuestion)
{
    withFifo(false);
    // Only the header from SetUp exists, so the UPDATE needs no WHERE.
    db().exec(u"UPDATE SkladStavUcoH SET PrevodPrijKc = 5, PrevodVydKc = 5"_s);
    insertRow(u"SkladStavUco"_s,
              {{u"UcO"_s, u"202403"_s},
               {u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"S1"_s},
               {u"PrevodPrij"_s, 2.0},
               {u"PrevodVyd"_s, 1.0}});
    openRegisterFromMenu(u"Evidenceuzvrkovchsoubor1"_s, [&](QWidget &shown) {
        auto &files = dynamic_cast<stock::TfrmUzaverka &>(shown);
        ASSERT_TRUE(files.tools().transfersClearable());
        // The refusal comes first because the second run destroys the values it is compared with:
        // after No the quantity must still be 2.
        prompt.queueAnswer(core::Prompt::Answer::No);
        files.tools().clearTransfers();
        EXPECT_EQ(db().scalar(u"SELECT PrevodPrij FROM SkladStavUco"_s).toDouble(), 2.0);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        files.tools().clearTransfers();
        // One query covers both quantities of the state: 2 + 1 before the clearing, 0 after it.
        EXPECT_EQ(db().scalar(u"SELECT PrevodPrij + PrevodVyd FROM SkladStavUco"_s).toDouble(),
                  0.0);
        EXPECT_EQ(db().scalar(u"SELECT PrevodPrijKc FROM SkladStavUcoH"_s).toDouble(), 0.0);
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        db().exec(u"UPDATE SkladStavUcoH SET KdoUcUZ = 3"_s);
        // The header was closed by plain SQL behind the open dataset, which would go on showing
        // the old row. The refresh brings KdoUcUZ in before the tools are asked again.
        module<core::modules::TDMsklad>().nxSkladStavUcoH.refresh();
        EXPECT_FALSE(files.tools().transfersClearable()) << "a closed header";
    });
}

// The check rows beyond the tolerance are drawn white on red.
TEST_P(ClosingRegisterScreenTest, CheckRowsBeyondTheToleranceAreMarked)
{
    withFifo(true);
    db().exec(u"UPDATE Param SET ExtraTolerMezFIFOkonzist = 0.01"_s);
    insertRow(u"KSklad"_s,
              {{u"UcO"_s, u"202403"_s},
               {u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"S1"_s},
               {u"tPocStav"_s, 5.0},
               {u"pPrijato"_s, 5.0},
               {u"pPrijatoPocUco"_s, 5.0}});
    // SROUB received 5 but 3 stand in pPrijatoPocUco, a difference of 2 against a tolerance of
    // 0.01. LOZ has 5 in all three columns and so stays unmarked.
    insertRow(u"KSklad"_s,
              {{u"UcO"_s, u"202403"_s},
               {u"KodMat"_s, u"SROUB"_s},
               {u"CisSklad"_s, u"S1"_s},
               {u"tPocStav"_s, 5.0},
               {u"pPrijato"_s, 5.0},
               {u"pPrijatoPocUco"_s, 3.0}});
    openRegisterFromMenu(u"Evidenceuzvrkovchsoubor1"_s, [&](QWidget &shown) {
        auto &files = dynamic_cast<stock::TfrmUzaverka &>(shown);
        files.tabs()->setCurrentIndex(7);
        ui::forms::DatasetGrid *checks = files.grid(u"SMDBGridKSklad"_s);
        ASSERT_TRUE(checks);
        ASSERT_EQ(checks->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            // Rows are recognised by the material code in column 1, so the test does not depend on
            // the grid's order.
            const QString code = checks->model()->index(row, 1).data().toString();
            const QVariant background = checks->model()->index(row, 1).data(Qt::BackgroundRole);
            // An unmarked cell returns an invalid variant. The test asks whether a background is
            // given, not which colour it is.
            EXPECT_EQ(background.isValid(), code == u"SROUB"_s) << code.toStdString();
        }
    });
}

// The check of the current period from the check rows' menu: differences are
// warned about and their rows printed.
TEST_P(ClosingRegisterScreenTest, TheCurrentPeriodsCheckPrintsItsDifferences)
{
    withFifo(true);
    db().exec(u"UPDATE Param SET AktUcoSkl = '202403', ExtraTolerMezFIFOkonzist = 0.01, "
              "BeznaTolerMezFIFOkonzist = 0.01"_s);
    // The state opens with 5 and no receipt is seeded to account for it, so the check must find a
    // difference beyond 0.01.
    insertRow(u"SkladStavUco"_s,
              {{u"UcO"_s, u"202403"_s},
               {u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"S1"_s},
               {u"PocStav"_s, 5.0}});
    openRegisterFromMenu(u"Evidenceuzvrkovchsoubor1"_s, [&](QWidget &shown) {
        auto &files = dynamic_cast<stock::TfrmUzaverka &>(shown);
        files.tabs()->setCurrentIndex(7);
        files.tools().checkConsistency();
        EXPECT_TRUE(
            prompt.texts().contains(u"Kontrola konzistence účetní uzávěrky zjistila rozdíly!"_s))
            << prompt.texts().join(u'|').toStdString();
        // No check rows were inserted here, so the single one was written by the check itself.
        EXPECT_EQ(count(u"KSklad"_s), 1);
        const QString printed = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(printed.contains(u"LOZ"_s))
            << printed.toStdString() << prompt.texts().join(u'|').toStdString();
    });
}

// One installation's repair of one period, from the states' popup: each
// monthly opening state that differs from its stores' sum takes it, with
// its value at the average price, and the catalogue's quantity follows the
// period's closing quantity; the log names each change.
TEST_P(ClosingRegisterScreenTest, TheOpeningStatesOfThePeriodTakeTheirStoresSum)
{
    withFifo(false);
    db().exec(u"UPDATE Param SET AdrKod = '000333'"_s);
    // This must run before SROUB is added, because it has no WHERE and is meant for LOZ alone. LOZ
    // then opens with 3, receives 2, issues 1 and has an average price of 100.
    db().exec(u"UPDATE SkladSmStavUco SET PocStav = 3, PrumCena = ?, Prijem = 2, Vydej = 1"_s,
              {core::services::Money::fromWhole(100).toSqlValue()});
    insertRow(u"SkladSmStavUco"_s,
              {{u"UcO"_s, u"202403"_s}, {u"KodMat"_s, u"SROUB"_s}, {u"PocStav"_s, 2.0}});
    // The stores of LOZ add up to 4 + 1 = 5 against an opening state of 3. SROUB has 2 on both
    // sides and must be left alone.
    for (const auto &[material, store, quantity] :
         {std::tuple{u"LOZ"_s, u"S1"_s, 4.0}, std::tuple{u"LOZ"_s, u"S2"_s, 1.0},
          std::tuple{u"SROUB"_s, u"S1"_s, 2.0}})
        insertRow(u"SkladStavUco"_s,
                  {{u"UcO"_s, u"202403"_s},
                   {u"KodMat"_s, material},
                   {u"CisSklad"_s, store},
                   {u"PocStav"_s, quantity}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 9.0}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"SROUB"_s}, {u"NazevMat"_s, u"Šroub"_s}, {u"Mnozstvi"_s, 7.0}});
    context->modules->context().registry = registry.get(); // as the login sets it
    struct Case
    {
        QString installation;
        QString period;
        bool offered;
    };
    // The action is offered when the configured installation equals AdrKod and the configured
    // period equals the header's. The first case misses on the installation, the second on the
    // period, and the third meets both.
    for (const Case &c : {Case{{}, u"202403"_s, false}, Case{u"000333"_s, u"202402"_s, false},
                          Case{u"000333"_s, u"202403"_s, true}}) {
        SCOPED_TRACE(c.installation.toStdString() + " " + c.period.toStdString());
        registry->setValue(u"StockClosing/OpeningAlignmentInstallation"_s, c.installation);
        registry->setValue(u"StockClosing/OpeningAlignmentPeriod"_s, c.period);
        openRegisterFromMenu(u"Evidenceuzvrkovchsoubor1"_s, [&](QWidget &shown) {
            auto &files = dynamic_cast<stock::TfrmUzaverka &>(shown);
            files.tabs()->setCurrentIndex(1);
            ui::forms::DatasetGrid *states = files.grid(u"SMDBGridStav"_s);
            ASSERT_TRUE(states);
            auto *menu = states->findChild<QMenu *>(u"pmSMDBGridStav"_s);
            ASSERT_TRUE(menu);
            // The signal is sent by hand so that its handlers set the action's visibility without
            // a popup being opened.
            Q_EMIT menu->aboutToShow();
            QAction *align = nullptr;
            for (QAction *action : menu->actions())
                if (action->objectName() == u"KontrolaKLEVO"_s)
                    align = action;
            ASSERT_TRUE(align);
            EXPECT_EQ(align->isVisible(), c.offered);
            // This leaves the callback only; the loop goes on. The hidden action is not triggered,
            // so the data stays untouched until the last case.
            if (!c.offered)
                return;
            prompt.queueAnswer(core::Prompt::Answer::No);
            align->trigger();
            EXPECT_EQ(prompt.lastText(), u"Opravdu spustit kontrolu za Uco=202403 ?"_s);
            EXPECT_DOUBLE_EQ(db().scalar(u"SELECT PocStav FROM SkladSmStavUco WHERE KodMat = "
                                         u"'LOZ'"_s)
                                 .toDouble(),
                             3);
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            align->trigger();
        });
    }
    // The opening state takes the stores' sum of 5, worth 5 × 100 = 500. The closing quantity is 5
    // + 2 - 1 = 6, which replaces the catalogue's 9.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT PocStav FROM SkladSmStavUco WHERE KodMat = 'LOZ'"_s).toDouble(), 5);
    EXPECT_EQ(core::services::Money::fromSqlValue(
                  db().scalar(u"SELECT PocStavKc FROM SkladSmStavUco WHERE KodMat = 'LOZ'"_s)),
              core::services::Money::fromWhole(500));
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(),
                     6);
    // The catalogue's 7 is not the 2 that SROUB's states give, yet it stays: the quantity is
    // corrected only along with an opening state.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'SROUB'"_s).toDouble(), 7)
        << "its opening state matches its stores";
    // The log is read from the listing if the modules have one, otherwise from the last prompt.
    const QString log = context->modules->context().listing
        ? context->modules->context().listing->text()
        : prompt.lastText();
    EXPECT_TRUE(log.contains(u"LOZ - PocStav 3.00 x 5.00"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"LOZ - změna množství v MatCis z 9.00 na 6.00"_s))
        << log.toStdString();
    EXPECT_FALSE(log.contains(u"SROUB"_s)) << log.toStdString();
    // The modules hold a plain pointer to the fixture's registry, so it is taken back before the
    // fixture is torn down. Failed assertions in the callbacks return only from those callbacks
    // and cannot skip this line.
    context->modules->context().registry = nullptr;
}

VELMARIS_INSTANTIATE_BACKENDS(ClosingRegisterScreenTest);

} // namespace
