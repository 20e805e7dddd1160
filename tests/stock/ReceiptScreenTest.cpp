#include "DocumentFiles.h"
#include "ModalShown.h"
#include "PdfQrCodes.h"
#include "PdfText.h"
#include "ScreenFixture.h"
#include "StockRows.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "stock/forms/NewMaterialPanel.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmPrevodka.h"
#include "stock/forms/TfrmPrijemka.h"
#include "ui/forms/DatasetGrid.h"
#include "stock/forms/TfrmVyberArtGrp.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/kit/RegisterFilter.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTabWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using apptest::whenShown;

namespace {

// The administrator of the screens' database, stores "01" and "02", the
// material "LOZ" (10 in "01" worth 1000), a receipt and a transfer kind.
class ReceiptScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO Param (CisSkladDokl, PovolMinusStav) VALUES (500, ?)"_s, {false});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        insertRow(u"MatCis"_s, stocktest::materialRow(u"LOZ"_s, u"Ložisko"_s, 10, 100));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"01"_s, 10, 100));
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"P"_s}, {u"DrP"_s, u"P1"_s}});
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"M"_s}, {u"DrP"_s, u"M1"_s}});
        db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 1"_s, {false});
    }

    QVariant value(const QString &sql) { return db().scalar(sql); }

    // A receipt line of LOZ typed, not yet posted.
    core::data::TableDataset &typeLine(double quantity, qint64 price)
    {
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        lines.append();
        lines[u"KodPol"_s] = u"LOZ"_s;
        lines[u"Prijem"_s] = quantity;
        lines[u"FakCena"_s].setValue(Money::fromWhole(price));
        return lines;
    }

    // Opens the menu item; each store picker that shows is answered with the
    // next store, in turn, then check runs on the screen that follows.
    void openAfterStores(const QString &item, QStringList stores,
                         std::function<void(QWidget &)> check)
    {
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action && action->isEnabled()) << item.toStdString();
        bool checked = false;
        auto *timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [&, timer]() mutable {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto *picker = qobject_cast<stock::TfrmVyberSklad *>(modal)) {
                ASSERT_FALSE(stores.isEmpty());
                EXPECT_TRUE(module<core::modules::TDMsklad>().fftCisSklad.locate(
                    u"Cislo"_s, {stores.takeFirst()}));
                picker->accept();
                return;
            }
            timer->stop();
            QPointer<QWidget> alive(modal);
            check(*modal);
            checked = true;
            if (alive && alive->isVisible())
                alive->close();
        });
        timer->start();
        action->trigger();
        delete timer;
        EXPECT_TRUE(checked) << "no screen followed the store pickers";
        EXPECT_TRUE(stores.isEmpty());
    }
};

TEST_P(ReceiptScreenTest, AReceiptFromTheMenuRaisesTheStockAtTheAveragePrice)
{
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form) << shown.objectName().toStdString();
        EXPECT_TRUE(form->linesEnabled());
        typeLine(10, 200).post();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 501);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(),
                     20);
    EXPECT_EQ(Money::fromSqlValue(value(u"SELECT Cena FROM SkladStav WHERE KodMat = 'LOZ'"_s)),
              Money::fromWhole(150));
    EXPECT_EQ(value(u"SELECT Zn FROM SklDokH WHERE CDokl = 500"_s).toString(), u"P"_s);
}

// The lines' popup puts the planned price of each material that has one
// into the line's price; a material without one keeps the typed price.
TEST_P(ReceiptScreenTest, TheLinesTakeThePlannedPricesFromTheCatalogue)
{
    insertRow(u"MatCis"_s, stocktest::materialRow(u"SRB"_s, u"Šroub"_s, 0, 3));
    db().exec(u"UPDATE MatCis SET CenaPlan = ? WHERE KodMat = 'LOZ'"_s,
              {Money::fromWhole(120).toSqlValue()});
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form);
        typeLine(2, 200).post();
        core::data::TableDataset &lines = typeLine(1, 7);
        lines[u"KodPol"_s] = u"SRB"_s;
        lines[u"FakCena"_s].setValue(Money::fromWhole(7));
        lines.post();
        QAction *fill = nullptr;
        for (QAction *action : form->lines()->actions())
            if (action->objectName() == u"NaplnitCenaPlan1"_s)
                fill = action;
        ASSERT_TRUE(fill);
        fill->trigger();
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        EXPECT_EQ(Money::fromSqlValue(value(u"SELECT FakCena FROM SklDokR WHERE KodPol = 'LOZ'"_s)),
                  Money::fromWhole(120));
        EXPECT_EQ(Money::fromSqlValue(value(u"SELECT FakCena FROM SklDokR WHERE KodPol = 'SRB'"_s)),
                  Money::fromWhole(7));
    });
}

TEST_P(ReceiptScreenTest, TheReceiptsLabelsAreAsManyAsEachLineAsksFor)
{
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form) << shown.objectName().toStdString();
        auto *labels = form->findChild<QPushButton *>(u"btnEtikety"_s);
        ASSERT_TRUE(labels && labels->isEnabled());
        labels->click();
        EXPECT_FALSE(QFile::exists(printFile)) << "no lines, no labels";
        typeLine(5, 100)[u"PocetEtiket"_s] = 2;
        labels->click();
        EXPECT_EQ(reportingtest::qrCodesOf(printFile, folder.path()),
                  (QStringList{u"LOZ"_s, u"LOZ"_s}))
            << "the line being typed is posted first";
    });
}

TEST_P(ReceiptScreenTest, AFixedReceiptPrintsItsLabelsWhenTheLabelSettingIsOn)
{
    for (const bool labels : {false, true}) {
        SCOPED_TRACE(labels);
        QFile::remove(printFile);
        db().exec(u"UPDATE Param SET TiskEtiket = ?"_s, {labels});
        openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
            typeLine(5, 100)[u"PocetEtiket"_s] = 2;
            prompt.queueAnswer(Prompt::Answer::Yes);
            form.fixButton()->click();
            EXPECT_FALSE(form.isVisible()) << prompt.texts().join(u'\n').toStdString();
        });
        if (labels)
            EXPECT_EQ(reportingtest::qrCodesOf(printFile, folder.path()),
                      (QStringList{u"LOZ"_s, u"LOZ"_s}));
        else
            EXPECT_FALSE(QFile::exists(printFile));
    }
}

TEST_P(ReceiptScreenTest, TheReceiptsFilesMoveIntoTheFolderOfItsNumberAtTheFix)
{
    const QString store = stocktest::useDocumentStore(db(), folder);
    const QString source = stocktest::fileToAttach(folder, u"dodaci-list.pdf"_s);
    ASSERT_FALSE(source.isEmpty());
    QString unfixedCopy;
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form && form->documents());
        typeLine(1, 100).post();
        auto *pages = form->findChild<QTabWidget *>(u"PageControl1"_s);
        ASSERT_TRUE(pages);
        pages->setCurrentWidget(form->documents());
        form->documents()->setFileChooser([source] { return QStringList{source}; });
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->documents()->addFiles();
        unfixedCopy = store + u"/SklDok/SklDok_"_s + QString::number(form->documentNumber())
            + u"/dodaci-list.pdf"_s;
        EXPECT_TRUE(QFile::exists(unfixedCopy)) << prompt.texts().join(u" | "_s).toStdString();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    const QString fixedCopy = store + u"/SklDok/SklDok_500/dodaci-list.pdf"_s;
    EXPECT_EQ(QDir::fromNativeSeparators(
                  value(u"SELECT FilePath FROM DokumentySklDok WHERE SklDok = 500"_s).toString()),
              fixedCopy);
    EXPECT_TRUE(QFile::exists(fixedCopy));
    EXPECT_FALSE(QFile::exists(unfixedCopy)) << "the author's next receipt starts without it";
}

TEST_P(ReceiptScreenTest, TheReceiptsMaterialPickerStartsFromTheFilterAndMaterialOfTheLastPick)
{
    for (const QString &code : {u"A"_s, u"B"_s})
        insertRow(u"MatCis"_s, stocktest::materialRow(code, u"Díl "_s + code, 0, 10));
    core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        whenShown<stock::TfrmCisMat>([&](stock::TfrmCisMat &card) {
            card.filter()->applyText(u"KodMat <> 'LOZ'"_s);
            ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {u"B"_s}));
            card.okButton()->click();
        });
        form.chooseMaterial();
        EXPECT_EQ(catalogue.filterText(), u"JeNeaktivni=false"_s) << "the card leaves no filter";
        EXPECT_EQ(module<core::modules::TDMsklad>().fftSklDokR[u"KodPol"_s].asString(), u"B"_s);
        whenShown<stock::TfrmCisMat>([&](stock::TfrmCisMat &card) {
            EXPECT_EQ(catalogue.filterText(), u"(KodMat <> 'LOZ') and (JeNeaktivni=false)"_s);
            EXPECT_EQ(catalogue[u"KodMat"_s].asString(), u"B"_s);
            EXPECT_EQ(card.tabs()->currentWidget()->objectName(), stock::TfrmCisMat::listTab);
            card.reject();
        });
        form.chooseMaterial();
    });
    EXPECT_TRUE(context->shellValues.FiltrCisMat.isEmpty()) << "the receipt forgets it";
    // The catalogue's own opening remembers nothing.
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        EXPECT_EQ(catalogue.filterText(), u"JeNeaktivni=false"_s);
        static_cast<QDialog &>(shown).reject();
    });
}

TEST_P(ReceiptScreenTest, ANewMaterialFromTheReceiptsPickerIsDroppedOrHandedOver)
{
    core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
    const auto press = [](QWidget &card, const QString &name) {
        auto *button = card.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    };
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        whenShown<stock::TfrmCisMat>([&](stock::TfrmCisMat &card) {
            press(card, u"btnNovaPolozka"_s);
            EXPECT_FALSE(card.okButton()->isVisible());
            catalogue[u"NazevMat"_s] = u"Těsnění"_s;
            catalogue[u"KodMat"_s] = u"TES"_s;
            press(card, u"btnZrusit"_s);
            EXPECT_TRUE(card.okButton()->isVisible());
            EXPECT_EQ(value(u"SELECT COUNT(*) FROM MatCis WHERE KodMat = 'TES'"_s).toInt(), 0);
            press(card, u"btnNovaPolozka"_s);
            catalogue[u"NazevMat"_s] = u"Těsnění"_s;
            catalogue[u"KodMat"_s] = u"TES"_s;
            auto *unit = card.findChild<QComboBox *>(u"cbJednotka"_s);
            ASSERT_TRUE(unit);
            unit->setCurrentIndex(int(stock::NewMaterialPanel::units().indexOf(u"pár"_s)));
            Q_EMIT unit->activated(unit->currentIndex());
            press(card, u"btnUlozit"_s);
            EXPECT_FALSE(card.isVisible()) << "saving hands the material over";
        });
        form.chooseMaterial();
        EXPECT_EQ(module<core::modules::TDMsklad>().fftSklDokR[u"KodPol"_s].asString(), u"TES"_s);
        form.reject();
    });
    EXPECT_EQ(value(u"SELECT Jednotka FROM MatCis WHERE KodMat = 'TES'"_s).toString(), u"pár"_s);
    // The catalogue's own opening offers no new material that way.
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        EXPECT_EQ(shown.findChild<QPushButton *>(u"btnNovaPolozka"_s), nullptr);
    });
}

TEST_P(ReceiptScreenTest, ANewMaterialsLocationComesFromItsGroupsDefaultsInTheReceiptsStore)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    insertRow(u"CisSkupMat"_s, {{u"Skupina"_s, u"G"_s}, {u"Nazev"_s, u"Ložiska"_s}});
    for (const auto &[group, store, location] :
         {std::tuple{u"G"_s, u"01"_s, u"A-1"_s}, std::tuple{u"G"_s, u"02"_s, u"B-2"_s},
          std::tuple{u"H"_s, u"01"_s, u"C-3"_s}})
        insertRow(u"SkupUmist"_s,
                  {{u"ArtGrp"_s, group}, {u"Sklad"_s, store}, {u"Umisteni"_s, location}});
    core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
    core::data::TableDataset &defaults = module<core::modules::TDMsklad>().nxSkupUmist;
    openAfterStores(u"Pjem1"_s, {u"01"_s}, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        whenShown<stock::TfrmCisMat>([&](stock::TfrmCisMat &card) {
            card.findChild<QPushButton *>(u"btnNovaPolozka"_s)->click();
            catalogue[u"ArtGrp"_s] = u"G"_s;
            QStringList offered;
            whenModalShows([&](QWidget &list) {
                for (defaults.first(); !defaults.eof(); defaults.next())
                    offered << defaults[u"Umisteni"_s].asString();
                defaults.first();
                static_cast<QDialog &>(list).accept();
            });
            auto *button = card.findChild<QToolButton *>(u"btnSkupUmist"_s);
            ASSERT_TRUE(button);
            button->click();
            EXPECT_EQ(offered, QStringList{u"A-1"_s}) << "the group's location in store 01";
            EXPECT_EQ(catalogue[u"Umisteni"_s].asString(), u"A-1"_s);
            EXPECT_FALSE(defaults.isFiltered());
            card.findChild<QPushButton *>(u"btnZrusit"_s)->click();
            card.reject();
        });
        form.chooseMaterial();
        form.reject();
    });
}

TEST_P(ReceiptScreenTest, AReceiptOfOneGroupTakesOnlyAGroupOfExactlyThatCode)
{
    insertRow(u"CisSkupMat"_s, {{u"Skupina"_s, u"LOZ"_s}, {u"Nazev"_s, u"Ložiska"_s}});
    db().exec(u"UPDATE UisParam SET MonoPrijemka = ? WHERE KodUIS = 1"_s, {true});
    bool receiptShown = false;
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &picker = dynamic_cast<stock::TfrmVyberArtGrp &>(shown);
        EXPECT_EQ(picker.windowTitle(), u"Výběr skupiny materiálu"_s);
        picker.edit()->setText(u"loz"_s);
        picker.findChild<QPushButton *>(u"btnOK"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Skupina neexistuje!"_s);
        ASSERT_TRUE(picker.isVisible());
        whenModalShows([&](QWidget &receipt) {
            receiptShown = dynamic_cast<stock::TfrmPrijemka *>(&receipt) != nullptr;
            EXPECT_TRUE(context->shellValues.JePrijemkaSkupina);
            EXPECT_EQ(context->shellValues.PrijemkaSkupina, u"LOZ"_s);
        });
        picker.edit()->setText(u"LOZ"_s);
        picker.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    EXPECT_TRUE(receiptShown);
    EXPECT_FALSE(context->shellValues.JePrijemkaSkupina) << "only while the receipt is open";
}

TEST_P(ReceiptScreenTest, AReceiptFromAnOrderTakesTheRowsLeftAndBooksThemOnTheOrder)
{
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}});
    insertRow(u"ObjH"_s,
              {{u"CisObj"_s, 7},
               {u"Partner"_s, 40},
               {u"IDradyObj"_s, 3},
               {u"JeSchvaleno"_s, true},
               {u"JeZamitnuto"_s, false},
               {u"JeStorno"_s, false},
               {u"JeKon"_s, false},
               {u"DatVyst"_s, QDateTime(QDate(2026, 12, 28), QTime(0, 0))},
               {u"KcNab"_s, Money::fromWhole(7400).toSqlValue()}});
    for (const auto &[por, quantity] : {std::pair{1, 5.0}, std::pair{2, 3.0}})
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, 7},
                   {u"Por"_s, por},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"Mnozstvi"_s, quantity},
                   {u"MnozPrij"_s, 0.0},
                   {u"NabCenaKc"_s, Money::fromWhole(200).toSqlValue()}});
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form) << shown.objectName().toStdString();
        whenModalShows([](QWidget &orders) {
            auto &picker = dynamic_cast<ui::forms::CodeListDialog &>(orders);
            ASSERT_TRUE(picker.dataset().locate(u"CisObj"_s, {7}));
            // The order's price and issue day as the program shows money and
            // dates everywhere, not as the store holds them.
            ui::forms::DatasetGrid &grid = *picker.grid();
            const auto cell = [&](const QString &field) {
                return grid.model()
                    ->index(grid.currentIndex().row(), grid.columnOf(field))
                    .data()
                    .toString();
            };
            EXPECT_EQ(cell(u"KcNab"_s), u"7"_s + QLocale().groupSeparator() + u"400,00 Kč"_s);
            EXPECT_TRUE(cell(u"DatVyst"_s).startsWith(u"28.12.2026"_s))
                << cell(u"DatVyst"_s).toStdString();
            picker.accept();
        });
        form->btnPriradObjClick();
        EXPECT_TRUE(form->fromOrder()) << prompt.texts().join(u'\n').toStdString();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    EXPECT_DOUBLE_EQ(value(u"SELECT Prijem FROM SklDokR WHERE CDokl = 500"_s).toDouble(), 8);
    EXPECT_DOUBLE_EQ(value(u"SELECT MnozPrij FROM ObjR WHERE CisObj = 7 AND Por = 1"_s).toDouble(),
                     8);
    EXPECT_EQ(value(u"SELECT SklDokH FROM ObjH WHERE CisObj = 7"_s).toInt(), 500);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(),
                     18);
}

TEST_P(ReceiptScreenTest, ATransferFromTheMenuMovesStockIntoTheOtherStore)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    // The target store first, then the source.
    openAfterStores(u"Pevod1"_s, {u"02"_s, u"01"_s}, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrevodka *>(&shown);
        ASSERT_TRUE(form) << shown.objectName().toStdString();
        EXPECT_FALSE(form->findChild<QToolButton *>(u"btnPrac"_s)) << "no installation books it";
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        lines.append();
        lines[u"KodPol"_s] = u"LOZ"_s;
        lines[u"Prevod"_s] = 4.0;
        lines.post();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '02'"_s)
            .toDouble(),
        4);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s)
            .toDouble(),
        6);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(), 10);
}

// A transfer that would take the source below zero shows the stock before
// the fix and is refused.
TEST_P(ReceiptScreenTest, ATransferBelowZeroPrintsTheStockBeforeTheFixAndIsRefused)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    openAfterStores(u"Pevod1"_s, {u"02"_s, u"01"_s}, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrevodka *>(&shown);
        ASSERT_TRUE(form);
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        lines.append();
        lines[u"KodPol"_s] = u"LOZ"_s;
        lines[u"Prevod"_s] = 12.0;
        lines.post();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_TRUE(form->isVisible());
    });
    const reportingtest::PdfText pdf(printFile);
    for (const QString &word : {u"Stav položek před"_s, u"Sklad ODKUD"_s, u"Sklad KAM"_s})
        EXPECT_TRUE(pdf.words().contains(word)) << pdf.words().toStdString();
    // Source 10 before, -2 after; target 0 before, 12 after.
    EXPECT_TRUE(pdf.words().contains(u"10 -2 0 12"_s)) << pdf.words().toStdString();
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s)
            .toDouble(),
        10);
}

// Where the installation books who took the material over, "Převzal" takes
// the worker's surname and first name into the head's Dim4.
TEST_P(ReceiptScreenTest, ATransferBooksTheWorkerWhoTookItOver)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 11}, {u"Prijmeni"_s, u"Novotná"_s}, {u"Jmeno"_s, u"Kateřina"_s}});
    db().exec(u"UPDATE Param SET AdrKod = '000512'"_s);
    registry->setValue(u"Stock/TransferReceiverInstallation"_s, u"000512"_s);
    context->modules->context().registry = registry.get(); // as the login sets it
    openAfterStores(u"Pevod1"_s, {u"02"_s, u"01"_s}, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrevodka *>(&shown);
        ASSERT_TRUE(form);
        auto *receiver = form->findChild<QToolButton *>(u"btnPrac"_s);
        ASSERT_TRUE(receiver);
        whenModalShows([&](QWidget &workers) {
            ASSERT_TRUE(module<core::modules::TDM>().fftPracovnici.locate(u"OsobniCislo"_s, {11}));
            static_cast<QDialog &>(workers).accept();
        });
        receiver->click();
        EXPECT_EQ(value(u"SELECT Dim4 FROM SklDokH WHERE CDokl = 1000000000"_s).toString(),
                  u"NovotnáKat"_s)
            << prompt.texts().join(u'|').toStdString();
    });
    context->modules->context().registry = nullptr;
}

VELMARIS_INSTANTIATE_BACKENDS(ReceiptScreenTest);

} // namespace
