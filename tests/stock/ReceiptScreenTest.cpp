/*
 * Drives the stock receipt and transfer forms through the main window's menu and checks the result
 * in the form, the module datasets, the prompts, the printed file and the database. A test seeds
 * rows, sets registry keys if it needs an installation's variant, queues prompt answers and
 * registers dialog callbacks, and then triggers the action, because modal dialogs block until they
 * close. The forms and the tests share the module datasets, so moving a cursor there is how a test
 * picks a row. An unfixed document sits under a provisional number, and the fix gives it the next
 * one from Param.
 */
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
#include "ui/forms/GridDelegate.h"
#include "stock/forms/TfrmVyberArtGrp.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/kit/RegisterFilter.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using apptest::whenShown;
using core::Prompt;
using core::services::Money;

namespace {

// The administrator of the screens' database, stores "01" and "02", the
// material "LOZ" (10 in "01" worth 1000), a receipt and a transfer kind.
class ReceiptScreenTest : public apptest::ScreenTest
{
protected:
    // Seeds a single store, so a receipt opened from the menu appears at once. A test that inserts
    // "02" as well gets the store picker first and has to open its form through openAfterStores.
    void SetUp() override
    {
        // The base fixture goes first because the inserts below use the database it provides.
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so without this
        // check the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // 500 is the number the next fixed document takes: after a fix the document is stored
        // under 500 and the counter reads 501. PovolMinusStav is off, and the transfer that would
        // drive the source store below zero is refused.
        db().exec(u"INSERT INTO Param (CisSkladDokl, PovolMinusStav) VALUES (500, ?)"_s, {false});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        // The card and the stock row are seeded with the same figures, 10 pieces at 100. The
        // expected averages and balances in the tests start from these numbers.
        insertRow(u"MatCis"_s, stocktest::materialRow(u"LOZ"_s, u"Ložisko"_s, 10, 100));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"01"_s, 10, 100));
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"P"_s}, {u"DrP"_s, u"P1"_s}});
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"M"_s}, {u"DrP"_s, u"M1"_s}});
        // The label tests take a missing print file as proof that no label was printed, so nothing
        // else may write that file when a receipt is fixed.
        db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 1"_s, {false});
    }

    // Asks the database directly instead of a dataset, so checks made through it see what was
    // really stored and not what a form merely displays.
    QVariant value(const QString &sql) { return db().scalar(sql); }

    // An approved open order of series 3 for 5 LOZ at 200, with these fields.
    void insertOrder(int number, QVariantMap fields)
    {
        // QMap::insert lets the inserted map win where a key is in both, so these defaults
        // override the caller's fields. A caller can add fields such as TypObj or TxtPo, but a
        // Partner passed in would still end up as 40.
        fields.insert({{u"CisObj"_s, number},
                       {u"Partner"_s, 40},
                       {u"IDradyObj"_s, 3},
                       {u"JeSchvaleno"_s, true},
                       {u"JeZamitnuto"_s, false},
                       {u"JeStorno"_s, false},
                       {u"JeKon"_s, false},
                       {u"KcNab"_s, Money::fromWhole(1000).toSqlValue()}});
        // KcNab above agrees with the single row below: 5 pieces at 200 make 1000. MnozPrij starts
        // at 0, so the whole quantity is still to be received.
        insertRow(u"ObjH"_s, fields);
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, number},
                   {u"Por"_s, 1},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"Mnozstvi"_s, 5.0},
                   {u"MnozPrij"_s, 0.0},
                   {u"NabCenaKc"_s, Money::fromWhole(200).toSqlValue()}});
    }

    // The receipt variant of this installation only, as its workstation names it.
    void installReceiptVariant(const QString &name)
    {
        // The variant counts as installed when its registry key holds the same code as
        // Param.AdrKod, so both are set to 000512 here.
        db().exec(u"UPDATE Param SET AdrKod = '000512'"_s);
        // Drops the keys of an earlier variant, which lets a test loop over variants without two
        // being active together. allKeys returns a list of its own, so removing keys does not
        // disturb the loop.
        for (const QString &key : registry->allKeys())
            if (key.startsWith(u"Stock/Receipt"_s))
                registry->remove(key);
        // The name goes into the middle of the key: "CostCentre" gives
        // "Stock/ReceiptCostCentreInstallation". An empty name writes no key and so stands for an
        // installation without a variant.
        if (!name.isEmpty())
            registry->setValue(u"Stock/Receipt"_s + name + u"Installation"_s, u"000512"_s);
        // Hands over a plain pointer while the fixture keeps ownership, which is why the tests
        // using this set the context's registry back to nullptr at their end.
        context->modules->context().registry = registry.get(); // as the login sets it
    }

    // The caption beside a head field.
    static QString captionOf(QWidget &form, const QString &field)
    {
        auto *editor = form.findChild<QWidget *>(field);
        if (!editor)
            return {};
        // The named field may be nested in a composite widget that is the label's real buddy, so
        // an ancestor of the field counts as a match too.
        for (QLabel *label : form.findChildren<QLabel *>())
            if (label->buddy() == editor
                || (label->buddy() && label->buddy()->isAncestorOf(editor)))
                return label->text();
        return {};
    }

    // Types into the head's editor and leaves it, as a user does.
    static void typeInto(QWidget &form, const QString &field, const QString &text)
    {
        auto *editor = form.findChild<QWidget *>(field);
        ASSERT_TRUE(editor) << field.toStdString();
        auto *line = editor->findChild<QLineEdit *>();
        ASSERT_TRUE(line) << field.toStdString();
        line->setFocus();
        QTest::keyClicks(line, text);
        // Return ends the input, so the text is handed on to the field before the caller's next
        // step.
        QTest::keyClick(line, Qt::Key_Return);
    }

    // Clicks the "..." of the field's cell on the current line.
    static void clickEllipsis(ui::forms::DatasetGrid &grid, const QString &field)
    {
        const QModelIndex cell =
            grid.model()->index(std::max(0, grid.currentIndex().row()), grid.columnOf(field));
        // Scrolling must come before visualRect, which is relative to the viewport: for a cell
        // outside the view the rectangle would lie where no click can reach it.
        grid.scrollTo(cell);
        // Item views take mouse input on their viewport, and the delegate itself is asked where
        // its button is, so the click follows the cell's width.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          ui::forms::GridDelegate::buttonRect(grid.visualRect(cell)).center());
    }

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
        // A missing or disabled menu item ends the helper here, before a timer exists.
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action && action->isEnabled()) << item.toStdString();
        bool checked = false;
        auto *timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(10);
        // Capturing the locals by reference works because trigger() does not return before the
        // dialogs are closed, and the timer is deleted right after it.
        QObject::connect(timer, &QTimer::timeout, timer, [&, timer]() mutable {
            QWidget *modal = QApplication::activeModalWidget();
            // No dialog is up yet, or it is still being shown; the next tick, 10 ms later, looks
            // again.
            if (!modal || !modal->isVisible())
                return;
            if (auto *picker = qobject_cast<stock::TfrmVyberSklad *>(modal)) {
                ASSERT_FALSE(stores.isEmpty());
                // The picker takes its store from the shared dataset's current row, so locating
                // the store there and accepting the dialog amounts to choosing it. The next tick
                // then meets the next picker or the screen itself.
                EXPECT_TRUE(module<core::modules::TDMsklad>().fftCisSklad.locate(
                    u"Cislo"_s, {stores.takeFirst()}));
                picker->accept();
                return;
            }
            // Stopped before check runs, because check may open dialogs of its own, such as the
            // material card, and a running timer would treat those as the awaited screen.
            timer->stop();
            // A successful fix closes the form inside check and may destroy it, so the pointer has
            // to be tested again before it is used.
            QPointer<QWidget> alive(modal);
            check(*modal);
            checked = true;
            // A form left open by check would keep trigger() from returning, so it is closed here.
            if (alive && alive->isVisible())
                alive->close();
        });
        timer->start();
        action->trigger();
        delete timer;
        // Catches the case where the action returned without a screen, in which check and its
        // expectations would have been silently left out.
        EXPECT_TRUE(checked) << "no screen followed the store pickers";
        EXPECT_TRUE(stores.isEmpty());
    }
};

// The worked average: 10 pieces at 100 are in stock and 10 at 200 arrive, so 3000 spread over 20
// pieces gives 150.
TEST_P(ReceiptScreenTest, AReceiptFromTheMenuRaisesTheStockAtTheAveragePrice)
{
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form) << shown.objectName().toStdString();
        EXPECT_TRUE(form->linesEnabled());
        typeLine(10, 200).post();
        // The answer has to be queued before the click, since the fix asks its question while the
        // click is still being handled.
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        // The form closes itself after a successful fix, so a form still visible means a refusal,
        // and the collected prompts tell why.
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    // The document took 500, the number seeded in SetUp, and moved the counter on by one.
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
    // The planned price goes to LOZ alone. Its 120 differs from the typed 200, so the replacement
    // is visible, while the line of SRB has to keep its 7.
    db().exec(u"UPDATE MatCis SET CenaPlan = ? WHERE KodMat = 'LOZ'"_s,
              {Money::fromWhole(120).toSqlValue()});
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form);
        typeLine(2, 200).post();
        // The helper types LOZ, so the code is changed to SRB before the line is posted, and the
        // price is set once more after the code.
        core::data::TableDataset &lines = typeLine(1, 7);
        lines[u"KodPol"_s] = u"SRB"_s;
        lines[u"FakCena"_s].setValue(Money::fromWhole(7));
        lines.post();
        // The popup entry is found among the actions attached to the grid and triggered directly,
        // so no menu has to be opened.
        QAction *fill = nullptr;
        for (QAction *action : form->lines()->actions())
            if (action->objectName() == u"NaplnitCenaPlan1"_s)
                fill = action;
        ASSERT_TRUE(fill);
        fill->trigger();
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        // The receipt is still open and unfixed here: its lines are already rows of SklDokR, and
        // the fill has written the new prices through to them.
        EXPECT_EQ(Money::fromSqlValue(value(u"SELECT FakCena FROM SklDokR WHERE KodPol = 'LOZ'"_s)),
                  Money::fromWhole(120));
        EXPECT_EQ(Money::fromSqlValue(value(u"SELECT FakCena FROM SklDokR WHERE KodPol = 'SRB'"_s)),
                  Money::fromWhole(7));
    });
}

// The labels are read back from the printed file as QR codes holding the material code, so a line
// with PocetEtiket 2 must give "LOZ" twice.
TEST_P(ReceiptScreenTest, TheReceiptsLabelsAreAsManyAsEachLineAsksFor)
{
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form) << shown.objectName().toStdString();
        auto *labels = form->findChild<QPushButton *>(u"btnEtikety"_s);
        ASSERT_TRUE(labels && labels->isEnabled());
        labels->click();
        // This check must come before a line exists, as the later click creates the same file.
        EXPECT_FALSE(QFile::exists(printFile)) << "no lines, no labels";
        // The line is deliberately left unposted. Labels made from stored lines alone would miss
        // it, so the button has to post it before printing.
        typeLine(5, 100)[u"PocetEtiket"_s] = 2;
        labels->click();
        EXPECT_EQ(reportingtest::qrCodesOf(printFile, folder.path()),
                  (QStringList{u"LOZ"_s, u"LOZ"_s}))
            << "the line being typed is posted first";
    });
}

// Runs the same receipt with the setting off and then on. The passes are fixed one after the
// other, so the second document gets the next number.
TEST_P(ReceiptScreenTest, AFixedReceiptPrintsItsLabelsWhenTheLabelSettingIsOn)
{
    for (const bool labels : {false, true}) {
        SCOPED_TRACE(labels);
        // A file left over from elsewhere would make the pass with the setting off fail and could
        // make the other one succeed without printing.
        QFile::remove(printFile);
        db().exec(u"UPDATE Param SET TiskEtiket = ?"_s, {labels});
        openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
            // Casting to a reference throws std::bad_cast when another form appears, which fails
            // the test without a separate null check.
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

// Attachments sit in a folder named after the document number. As the fix changes the number, it
// has to move the file and rewrite the stored path together.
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
        // Replaces the file dialog with a function that returns the prepared file, because a
        // native dialog could not be answered from the test.
        form->documents()->setFileChooser([source] { return QStringList{source}; });
        // Adding the file and fixing the receipt each ask a question, so one answer is queued
        // right before each of them.
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->documents()->addFiles();
        // Has to be worked out before the fix, while documentNumber() is still the provisional
        // one; afterwards the same file belongs under SklDok_500.
        unfixedCopy = store + u"/SklDok/SklDok_"_s + QString::number(form->documentNumber())
            + u"/dodaci-list.pdf"_s;
        EXPECT_TRUE(QFile::exists(unfixedCopy)) << prompt.texts().join(u" | "_s).toStdString();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    const QString fixedCopy = store + u"/SklDok/SklDok_500/dodaci-list.pdf"_s;
    // The path is stored with the platform's separators, so it is brought to forward slashes
    // before the comparison.
    EXPECT_EQ(QDir::fromNativeSeparators(
                  value(u"SELECT FilePath FROM DokumentySklDok WHERE SklDok = 500"_s).toString()),
              fixedCopy);
    EXPECT_TRUE(QFile::exists(fixedCopy));
    // The move must not leave a copy behind, because the provisional number is used again and the
    // next receipt would find the old file in its folder.
    EXPECT_FALSE(QFile::exists(unfixedCopy)) << "the author's next receipt starts without it";
}

// The receipt remembers the filter and the material between two pickers and forgets them on
// closing. Both pickers work on the shared catalogue dataset, so the remembered filter must be put
// on when the card opens and taken off when it closes.
TEST_P(ReceiptScreenTest, TheReceiptsMaterialPickerStartsFromTheFilterAndMaterialOfTheLastPick)
{
    for (const QString &code : {u"A"_s, u"B"_s})
        insertRow(u"MatCis"_s, stocktest::materialRow(code, u"Díl "_s + code, 0, 10));
    core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        // Registered ahead of chooseMaterial, which does not return until the card is closed.
        whenShown<stock::TfrmCisMat>([&](stock::TfrmCisMat &card) {
            // The filter excludes LOZ and B is picked instead of A, so the second opening can show
            // that both the filter and the position were kept.
            card.filter()->applyText(u"KodMat <> 'LOZ'"_s);
            ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {u"B"_s}));
            card.okButton()->click();
        });
        form.chooseMaterial();
        // The condition on active materials stays on the dataset without a user filter too; just
        // the user's part is gone again.
        EXPECT_EQ(catalogue.filterText(), u"JeNeaktivni=false"_s) << "the card leaves no filter";
        EXPECT_EQ(module<core::modules::TDMsklad>().fftSklDokR[u"KodPol"_s].asString(), u"B"_s);
        whenShown<stock::TfrmCisMat>([&](stock::TfrmCisMat &card) {
            // The remembered filter comes first, and each part has its own brackets, so an "or" in
            // the user's filter could not change what the second part applies to.
            EXPECT_EQ(catalogue.filterText(), u"(KodMat <> 'LOZ') and (JeNeaktivni=false)"_s);
            EXPECT_EQ(catalogue[u"KodMat"_s].asString(), u"B"_s);
            EXPECT_EQ(card.tabs()->currentWidget()->objectName(), stock::TfrmCisMat::listTab);
            card.reject();
        });
        form.chooseMaterial();
    });
    // The remembered filter lives in the shared shell values, so without clearing it there it
    // would turn up in the next receipt.
    EXPECT_TRUE(context->shellValues.FiltrCisMat.isEmpty()) << "the receipt forgets it";
    // The catalogue's own opening remembers nothing.
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        EXPECT_EQ(catalogue.filterText(), u"JeNeaktivni=false"_s);
        static_cast<QDialog &>(shown).reject();
    });
}

// Goes through the card twice: the first new material is cancelled and must leave no row, the
// second is saved and becomes the line's code.
TEST_P(ReceiptScreenTest, ANewMaterialFromTheReceiptsPickerIsDroppedOrHandedOver)
{
    core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
    // The card is given at each call because the buttons are looked up by name when pressed. The
    // ASSERT inside leaves just this lambda.
    const auto press = [](QWidget &card, const QString &name) {
        auto *button = card.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    };
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        whenShown<stock::TfrmCisMat>([&](stock::TfrmCisMat &card) {
            press(card, u"btnNovaPolozka"_s);
            // While a new material is being typed the card cannot be accepted; the button is back
            // once the entry is cancelled.
            EXPECT_FALSE(card.okButton()->isVisible());
            catalogue[u"NazevMat"_s] = u"Těsnění"_s;
            catalogue[u"KodMat"_s] = u"TES"_s;
            press(card, u"btnZrusit"_s);
            EXPECT_TRUE(card.okButton()->isVisible());
            // Counted in the database, because the dataset could show the row as gone while it was
            // still stored.
            EXPECT_EQ(value(u"SELECT COUNT(*) FROM MatCis WHERE KodMat = 'TES'"_s).toInt(), 0);
            press(card, u"btnNovaPolozka"_s);
            catalogue[u"NazevMat"_s] = u"Těsnění"_s;
            catalogue[u"KodMat"_s] = u"TES"_s;
            auto *unit = card.findChild<QComboBox *>(u"cbJednotka"_s);
            ASSERT_TRUE(unit);
            unit->setCurrentIndex(int(stock::NewMaterialPanel::units().indexOf(u"pár"_s)));
            // setCurrentIndex changes the selection without emitting activated, which Qt sends for
            // a user's choice. The test emits it so that the code reacting to a choice runs.
            Q_EMIT unit->activated(unit->currentIndex());
            press(card, u"btnUlozit"_s);
            EXPECT_FALSE(card.isVisible()) << "saving hands the material over";
        });
        form.chooseMaterial();
        // Saving closed the card with the new material as the choice, without a separate OK.
        EXPECT_EQ(module<core::modules::TDMsklad>().fftSklDokR[u"KodPol"_s].asString(), u"TES"_s);
        form.reject();
    });
    // The receipt itself was abandoned, yet the material and its chosen unit stay: saving the card
    // does not depend on the document.
    EXPECT_EQ(value(u"SELECT Jednotka FROM MatCis WHERE KodMat = 'TES'"_s).toString(), u"pár"_s);
    // The catalogue's own opening offers no new material that way.
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        EXPECT_EQ(shown.findChild<QPushButton *>(u"btnNovaPolozka"_s), nullptr);
    });
}

// With two stores in the database the receipt is opened for one of them, and that store decides
// which default location a group offers.
TEST_P(ReceiptScreenTest, ANewMaterialsLocationComesFromItsGroupsDefaultsInTheReceiptsStore)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    insertRow(u"CisSkupMat"_s, {{u"Skupina"_s, u"G"_s}, {u"Nazev"_s, u"Ložiska"_s}});
    // The rows tell the two conditions apart: filtering by group alone would offer A-1 and B-2, by
    // store alone A-1 and C-3. With both conditions just A-1 is left.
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
            // Registered before the button is clicked, as the click stays inside the list until it
            // is accepted.
            whenModalShows([&](QWidget &list) {
                for (defaults.first(); !defaults.eof(); defaults.next())
                    offered << defaults[u"Umisteni"_s].asString();
                // The loop ends behind the last row, so the cursor goes back to the location that
                // accepting the list is meant to take.
                defaults.first();
                static_cast<QDialog &>(list).accept();
            });
            auto *button = card.findChild<QToolButton *>(u"btnSkupUmist"_s);
            ASSERT_TRUE(button);
            button->click();
            EXPECT_EQ(offered, QStringList{u"A-1"_s}) << "the group's location in store 01";
            EXPECT_EQ(catalogue[u"Umisteni"_s].asString(), u"A-1"_s);
            // The dataset is shared, so the filter for group and store must be gone once the list
            // is closed, or a later use would see just this one row.
            EXPECT_FALSE(defaults.isFiltered());
            // The unsaved material is cancelled first, which takes the card out of its entry state
            // before it is closed.
            card.findChild<QPushButton *>(u"btnZrusit"_s)->click();
            card.reject();
        });
        form.chooseMaterial();
        form.reject();
    });
}

// With MonoPrijemka on, the menu item opens a group picker ahead of the receipt. The picker
// refuses a code that differs in letter case and stays open for another try.
TEST_P(ReceiptScreenTest, AReceiptOfOneGroupTakesOnlyAGroupOfExactlyThatCode)
{
    insertRow(u"CisSkupMat"_s, {{u"Skupina"_s, u"LOZ"_s}, {u"Nazev"_s, u"Ložiska"_s}});
    db().exec(u"UPDATE UisParam SET MonoPrijemka = ? WHERE KodUIS = 1"_s, {true});
    // Set inside a callback that would not run if no receipt opened, so it is checked after the
    // menu call has returned.
    bool receiptShown = false;
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &picker = dynamic_cast<stock::TfrmVyberArtGrp &>(shown);
        EXPECT_EQ(picker.windowTitle(), u"Výběr skupiny materiálu"_s);
        picker.edit()->setText(u"loz"_s);
        picker.findChild<QPushButton *>(u"btnOK"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Skupina neexistuje!"_s);
        ASSERT_TRUE(picker.isVisible());
        // The receipt opens from within the picker's OK click, so its callback must be waiting
        // before that click.
        whenModalShows([&](QWidget &receipt) {
            receiptShown = dynamic_cast<stock::TfrmPrijemka *>(&receipt) != nullptr;
            EXPECT_TRUE(context->shellValues.JePrijemkaSkupina);
            EXPECT_EQ(context->shellValues.PrijemkaSkupina, u"LOZ"_s);
        });
        picker.edit()->setText(u"LOZ"_s);
        picker.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    EXPECT_TRUE(receiptShown);
    // The group belongs to this one receipt. If the flag stayed set, a later receipt would still
    // be treated as limited to the group.
    EXPECT_FALSE(context->shellValues.JePrijemkaSkupina) << "only while the receipt is open";
}

// Two order rows of the same material, 5 and 3 pieces, become one receipt line of 8. The whole 8
// is booked on the first row, and the stock goes from 10 to 18.
TEST_P(ReceiptScreenTest, AReceiptFromAnOrderTakesTheRowsLeftAndBooksThemOnTheOrder)
{
    // Gives user 1 the series 3 that the order below belongs to.
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}});
    // KcNab is picked for its display and does not follow from the rows, which would make 8 times
    // 200, or 1600. Four digits are needed for the thousands separator to show.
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
            // Reads the text the grid displays through the model's default role, so the formatting
            // is checked and not the stored number.
            const auto cell = [&](const QString &field) {
                return grid.model()
                    ->index(grid.currentIndex().row(), grid.columnOf(field))
                    .data()
                    .toString();
            };
            // The separator comes from the default locale, as it may be a kind of space that looks
            // the same in the source but is another character.
            EXPECT_EQ(cell(u"KcNab"_s), u"7"_s + QLocale().groupSeparator() + u"400,00 Kč"_s);
            // Compares the beginning only, which leaves room for a time after the date.
            EXPECT_TRUE(cell(u"DatVyst"_s).startsWith(u"28.12.2026"_s))
                << cell(u"DatVyst"_s).toStdString();
            picker.accept();
        });
        // Blocks until the order list registered above has been accepted; fromOrder() then tells
        // whether the lines were taken.
        form->btnPriradObjClick();
        EXPECT_TRUE(form->fromOrder()) << prompt.texts().join(u'\n').toStdString();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    EXPECT_DOUBLE_EQ(value(u"SELECT Prijem FROM SklDokR WHERE CDokl = 500"_s).toDouble(), 8);
    EXPECT_DOUBLE_EQ(value(u"SELECT MnozPrij FROM ObjR WHERE CisObj = 7 AND Por = 1"_s).toDouble(),
                     8);
    // The order keeps the number given at the fix, 500, and not the provisional one the receipt
    // had when the order was chosen.
    EXPECT_EQ(value(u"SELECT SklDokH FROM ObjH WHERE CisObj = 7"_s).toInt(), 500);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(),
                     18);
}

// The head's dimension fields as each installation uses them: the caption
// the field gets, the picker its button opens and what the choice writes.
TEST_P(ReceiptScreenTest, TheHeadShowsWhatTheInstallationKeepsInItsDimensions)
{
    // These rows feed the pickers. The names are longer than the fields they are written to, so
    // the expected values also show where the text is cut.
    insertRow(u"CisDimenze"_s, {{u"Dim"_s, u"DL-77"_s}, {u"Popis"_s, u"Dodací list 77"_s}});
    insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"C1"_s}, {u"Nazev"_s, u"Lisovna"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 11}, {u"Prijmeni"_s, u"Novotná"_s}, {u"Jmeno"_s, u"Kateřina"_s}});
    insertRow(u"Partneri"_s, {{u"Kod"_s, 40}, {u"Nazev"_s, u"Ložiska Brno Morava s.r.o."_s}});
    struct Case
    {
        QString variant;
        QString vsCaption;
        QString dim1Caption; // empty: no such field
        QString dim2Caption;
        QString button; // clicked, its picker answered
        QString field;  // of the head, then its value
        QString written;
    };
    // The cut values, counted: "Novotná" has 7 letters and 3 of the first name follow, which makes
    // 10 characters; "Ložiska Brno Mo" is the supplier's name after 15 characters. The first two
    // cases have no button and check captions alone.
    const QList<Case> cases{
        {{}, u"Variab.symbol"_s, {}, {}, {}, {}, {}},
        {u"OrderNumber"_s, u"Číslo obj."_s, {}, {}, {}, {}, {}},
        {u"DeliveryNote"_s,
         u"Variab.symbol"_s,
         {},
         u"Dodací list"_s,
         u"btnDim2"_s,
         u"UcDokl"_s,
         u"DL-77"_s},
        {u"CostCentre"_s,
         u"Variab.symbol"_s,
         u"Nakl.středisko"_s,
         {},
         u"btnDim1"_s,
         u"NaklStred"_s,
         u"C1"_s},
        {u"WorkerDimensions"_s, u"Variab.symbol"_s, u"Dimenze1"_s, u"Dimenze2"_s, u"btnDim1"_s,
         u"Dim1"_s, u"NovotnáKat"_s},
        {u"SupplierName"_s,
         u"Variab.symbol"_s,
         {},
         {},
         u"btnPartner"_s,
         u"Dim2"_s,
         u"Ložiska Brno Mo"_s},
    };
    // Each case replaces the variant before the form opens, because the captions are expected to
    // be right as soon as the form is shown.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.variant.toStdString());
        installReceiptVariant(c.variant);
        openFromMenu(u"Pjem1"_s, [&](QWidget &form) {
            EXPECT_EQ(captionOf(form, u"DBEditVS"_s), c.vsCaption);
            EXPECT_EQ(captionOf(form, u"DBEditDim1"_s), c.dim1Caption);
            EXPECT_EQ(captionOf(form, u"DBEditDim2"_s), c.dim2Caption);
            if (c.button.isEmpty())
                return;
            // The rows are chosen in different places: the code lists carry their own dataset,
            // while suppliers and workers are located in the shared module datasets.
            whenModalShows([&](QWidget &picker) {
                if (c.variant == u"DeliveryNote"_s) {
                    auto &list = dynamic_cast<ui::forms::CodeListDialog &>(picker);
                    EXPECT_TRUE(list.dataset().locate(u"Dim"_s, {u"DL-77"_s}));
                } else if (c.variant == u"CostCentre"_s) {
                    auto &list = dynamic_cast<ui::forms::CodeListDialog &>(picker);
                    EXPECT_TRUE(list.dataset().locate(u"Kod"_s, {u"C1"_s}));
                } else if (c.button == u"btnPartner"_s) {
                    EXPECT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {40}));
                } else {
                    EXPECT_TRUE(
                        module<core::modules::TDM>().fftPracovnici.locate(u"OsobniCislo"_s, {11}));
                }
                static_cast<QDialog &>(picker).accept();
            });
            auto *button = form.findChild<QToolButton *>(c.button);
            ASSERT_TRUE(button);
            // Returns after the picker has been accepted, so the choice can be looked for in the
            // head right away.
            button->click();
            // The head is already stored under the provisional number 1000000000 while the receipt
            // is open. The column name is put in with arg(), since SQL parameters can stand for
            // values but not for columns.
            EXPECT_EQ(
                value(u"SELECT %1 FROM SklDokH WHERE CDokl = 1000000000"_s.arg(c.field)).toString(),
                c.written)
                << prompt.texts().join(u'|').toStdString();
            // One choice of a delivery note fills three fields: UcDokl, compared above, and VS and
            // Dim2 here.
            if (c.variant == u"DeliveryNote"_s)
                EXPECT_EQ(value(u"SELECT VS || '/' || Dim2 FROM SklDokH WHERE CDokl = 1000000000"_s)
                              .toString(),
                          u"DL-77/DL-77"_s);
        });
    }
    context->modules->context().registry = nullptr;
}

// Where the installation wants them, the fix asks for the accounting
// document, the supplier and each line's cost centre, in that order; each
// typed in, the receipt fixes.
TEST_P(ReceiptScreenTest, TheFixWantsTheHeadAndCostCentresTheInstallationAsksFor)
{
    insertRow(u"Partneri"_s, {{u"Kod"_s, 40}, {u"Nazev"_s, u"Ložiska Brno"_s}});
    installReceiptVariant(u"RequiredHead"_s);
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        typeLine(2, 100).post();
        // A refusal leaves the form open and its message as the last prompt. The text is compared
        // in full, so the order in which the fix checks its conditions is tested too.
        const auto fixRefusedWith = [&](const QString &text) {
            form.fixButton()->click();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(prompt.lastText(), text);
        };
        fixRefusedWith(u"Vyplňte \"Účetní doklad\" v hlavičce !"_s);
        typeInto(form, u"DBEditUcDokl"_s, u"FA-2026-1"_s);
        fixRefusedWith(u"Vyplňte \"Dodavatel\" v hlavičce !"_s);
        typeInto(form, u"DBEditPartner"_s, u"40"_s);
        fixRefusedWith(u"Vyplňte \"Nákl.střed.\" v řádku !"_s);
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        // The line has been posted already, so it must go back into edit before the cost centre
        // can be set, and be posted again for the fix to see it.
        lines.edit();
        lines[u"NaklStred"_s] = u"C1"_s;
        lines.post();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.fixButton()->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join(u'|').toStdString();
    });
    EXPECT_EQ(value(u"SELECT UcDokl FROM SklDokH WHERE CDokl = 500"_s).toString(), u"FA-2026-1"_s);
    context->modules->context().registry = nullptr;
}

// New materials received are listed for the laboratory after the fix, and
// a material's notes go once its stock reaches the minimum, each where the
// installation does so.
TEST_P(ReceiptScreenTest, TheFixListsNewMaterialsAndClearsTheNotesOfThoseStocked)
{
    // The whole message as a single prompt: lines are parted by a carriage return and line feed,
    // and each material is written as its code in brackets and its name.
    const QString laboratory =
        u"Tyto položky je nutné před naskladněním odnést na přeměření do laboratoře!\r\n"
        "[LOZ] Ložisko"_s;
    struct Case
    {
        QString variant;
        bool listed;
        bool cleared;
    };
    for (const Case &c : {Case{{}, false, false}, Case{u"Laboratory"_s, true, false},
                          Case{u"NotesCleared"_s, false, true}}) {
        SCOPED_TRACE(c.variant.toStdString());
        installReceiptVariant(c.variant);
        // The prompts pile up over the passes, so the message from an earlier case would otherwise
        // still be found in a later one.
        prompt.clear();
        // Sets the flag, the notes and the limit afresh, since an earlier pass may have changed
        // them.
        db().exec(u"UPDATE MatCis SET JeNew = ?, StrM01 = 'Kontrola rozměru', MinLimit = 15 "
                  "WHERE KodMat = 'LOZ'"_s,
                  {true});
        // Back to 10 pieces, so that the 5 received bring the card to 15, exactly the minimum.
        // Reaching the limit is therefore enough for the notes to go.
        db().exec(u"UPDATE MatCis SET Mnozstvi = 10 WHERE KodMat = 'LOZ'"_s);
        openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
            typeLine(5, 100).post();
            prompt.queueAnswer(Prompt::Answer::Yes);
            form.fixButton()->click();
            EXPECT_FALSE(form.isVisible()) << prompt.texts().join(u'|').toStdString();
        });
        // The whole list of prompts is searched, as the message need not be the last one shown.
        EXPECT_EQ(prompt.texts().contains(laboratory), c.listed)
            << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(value(u"SELECT StrM01 FROM MatCis WHERE KodMat = 'LOZ'"_s).toString().isEmpty(),
                  c.cleared);
    }
    // Below the minimum the notes stay.
    db().exec(u"UPDATE MatCis SET StrM01 = 'Kontrola rozměru', MinLimit = 500 WHERE KodMat = "
              "'LOZ'"_s);
    // The variant of the last pass is still installed. The card holds 15 by then, so 5 more make
    // 20, far below 500, and the notes have to survive.
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        typeLine(5, 100).post();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.fixButton()->click();
    });
    EXPECT_EQ(value(u"SELECT StrM01 FROM MatCis WHERE KodMat = 'LOZ'"_s).toString(),
              u"Kontrola rozměru"_s);
    context->modules->context().registry = nullptr;
}

// A receipt from an order lowers the material's ordered quantity and moves
// its expected date to the receipt; the installation that keeps them keeps
// the quantity at zero at least, the date only moving forward, and forgets
// the order once nothing is expected.
TEST_P(ReceiptScreenTest, AReceiptFromAnOrderKeepsTheOrderedQuantityWhereTheInstallationDoes)
{
    // The order stays open at 8 pieces in every case while the card's own figures change, so the
    // results differ by the installation and the ordered quantity alone.
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}});
    insertRow(u"ObjH"_s,
              {{u"CisObj"_s, 7},
               {u"Partner"_s, 40},
               {u"IDradyObj"_s, 3},
               {u"JeSchvaleno"_s, true},
               {u"JeZamitnuto"_s, false},
               {u"JeStorno"_s, false},
               {u"JeKon"_s, false},
               {u"DatVyst"_s, QDateTime(QDate(2026, 12, 28), QTime(0, 0))}});
    insertRow(u"ObjR"_s,
              {{u"CisObj"_s, 7},
               {u"Por"_s, 1},
               {u"KodMat"_s, u"LOZ"_s},
               {u"Mnozstvi"_s, 8.0},
               {u"MnozPrij"_s, 0.0},
               {u"NabCenaKc"_s, Money::fromWhole(200).toSqlValue()}});
    // Has to lie after the fixture clock's date: a receipt that wrote its own day would move the
    // date back, and that is what the second case rules out.
    const QDate later(2030, 1, 1);
    struct Case
    {
        bool installed;
        double ordered;
        double left;
        QVariant expected; // the material's Termin after the receipt; invalid: today
        int order;         // the material's CisObj after it; 0 none
    };
    // Traced with 8 pieces received: 20 leaves 12 either way, while 3 gives -5 without the variant
    // and 0 with it. CisObj starts at 5, so 7 means the receipt wrote its order, 5 that it left
    // the old one and 0 that it cleared it.
    const QList<Case> cases{{false, 20, 12, {}, 7},
                            {true, 20, 12, later, 5},
                            {true, 3, 0, QVariant(QMetaType(QMetaType::QDate)), 0},
                            {false, 3, -5, {}, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.installed);
        SCOPED_TRACE(c.ordered);
        installReceiptVariant(c.installed ? u"OrderedFloor"_s : QString());
        // Restores the card before each pass, since the receipt changes the quantity, the date and
        // the order number.
        db().exec(u"UPDATE MatCis SET ObjMnoz = ?, Termin = ?, CisObj = 5 WHERE KodMat = 'LOZ'"_s,
                  {c.ordered, QDateTime(later, QTime(0, 0))});
        openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
            whenModalShows([](QWidget &orders) {
                auto &picker = dynamic_cast<ui::forms::CodeListDialog &>(orders);
                ASSERT_TRUE(picker.dataset().locate(u"CisObj"_s, {7}));
                picker.accept();
            });
            form.btnPriradObjClick();
            ASSERT_TRUE(form.fromOrder()) << prompt.texts().join(u'|').toStdString();
            prompt.queueAnswer(Prompt::Answer::Yes);
            form.fixButton()->click();
            EXPECT_FALSE(form.isVisible()) << prompt.texts().join(u'|').toStdString();
        });
        EXPECT_DOUBLE_EQ(value(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(),
                         c.left);
        const QVariant termin = value(u"SELECT Termin FROM MatCis WHERE KodMat = 'LOZ'"_s);
        // Three meanings share this variant: invalid stands for today, a valid but null date for
        // an empty field, anything else for the later date. Validity is tested first because an
        // invalid QVariant is null as well.
        if (!c.expected.isValid())
            EXPECT_EQ(termin.toDateTime().date(), context->clock.now().date());
        else if (c.expected.isNull())
            EXPECT_TRUE(termin.isNull()) << termin.toString().toStdString();
        else
            EXPECT_EQ(termin.toDateTime().date(), later);
        EXPECT_EQ(value(u"SELECT CisObj FROM MatCis WHERE KodMat = 'LOZ'"_s).toInt(), c.order);
        // Frees the 8 pieces again, as an order already received in full would have nothing left
        // for the next case.
        db().exec(u"UPDATE ObjR SET MnozPrij = 0 WHERE CisObj = 7"_s);
    }
    context->modules->context().registry = nullptr;
}

// Where the installation does so, a repair order's materials leave the
// category "Oprava" when the receipt takes them; other orders, other
// categories and other installations keep theirs.
TEST_P(ReceiptScreenTest, ARepairOrderTakesItsMaterialsOutOfTheRepairCategory)
{
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}});
    struct Case
    {
        bool installed;
        QString type;
        QString category;
        QVariant left; // null: cleared
    };
    // The first case alone meets all three conditions, and each of the others breaks just one: the
    // order type, the category or the installation.
    const QList<Case> cases{{true, u"002"_s, u"Oprava"_s, QVariant()},
                            {true, u"001"_s, u"Oprava"_s, u"Oprava"_s},
                            {true, u"002"_s, u"Nová"_s, u"Nová"_s},
                            {false, u"002"_s, u"Oprava"_s, u"Oprava"_s}};
    // Counted up before use, so the passes work with orders 11 to 14 and do not collide with those
    // left from earlier passes.
    int order = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.installed);
        SCOPED_TRACE(c.type.toStdString() + ' ' + c.category.toStdString());
        installReceiptVariant(c.installed ? u"OrderedFloor"_s : QString());
        db().exec(u"UPDATE MatCis SET Kategorie2 = ? WHERE KodMat = 'LOZ'"_s, {c.category});
        // TypObj is not among the defaults of insertOrder, so the value given here reaches the
        // row.
        insertOrder(++order, {{u"TypObj"_s, c.type}});
        openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
            whenModalShows([&](QWidget &orders) {
                auto &picker = dynamic_cast<ui::forms::CodeListDialog &>(orders);
                ASSERT_TRUE(picker.dataset().locate(u"CisObj"_s, {order}));
                picker.accept();
            });
            form.btnPriradObjClick();
            ASSERT_TRUE(form.fromOrder()) << prompt.texts().join(u'|').toStdString();
            EXPECT_EQ(module<core::modules::TDMsklad>().fftSklDokR.recordCount(), 1);
            // The receipt is cancelled, not fixed. The category checked afterwards has therefore
            // changed when the lines were taken, and cancelling does not bring it back.
            prompt.queueAnswer(Prompt::Answer::Yes);
            form.findChild<QPushButton *>(u"btnZrusit"_s)->click();
        });
        const QVariant category = value(u"SELECT Kategorie2 FROM MatCis WHERE KodMat = 'LOZ'"_s);
        if (c.left.isNull())
            EXPECT_TRUE(category.isNull()) << category.toString().toStdString();
        else
            EXPECT_EQ(category.toString(), c.left.toString());
    }
    context->modules->context().registry = nullptr;
}

// Where the installation allows it, the materials ticked in the catalogue
// each become a line of the receipt.
TEST_P(ReceiptScreenTest, TheTickedMaterialsEachBecomeALineWhereTheInstallationAllowsIt)
{
    insertRow(u"MatCis"_s, stocktest::materialRow(u"SRB"_s, u"Šroub"_s, 0, 3));
    installReceiptVariant(u"SeveralMaterials"_s);
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        whenModalShows([&](QWidget &card) {
            core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
            auto *list = card.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
            ASSERT_TRUE(list);
            // Ticked in the order SRB, LOZ, which is not alphabetical, so the result shows that
            // the lines follow the ticking.
            for (const QString &code : {u"SRB"_s, u"LOZ"_s}) {
                ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {code}));
                // The selection is kept by bookmark, so the cursor has to stand on the material
                // before it can be ticked.
                list->SelectedRows().select(catalogue.bookmark());
            }
            static_cast<QDialog &>(card).accept();
        });
        form.chooseMaterial();
        QStringList codes;
        // Reads the stored lines by position under the provisional number, which proves that both
        // were posted and not just shown.
        QSqlQuery lines =
            db().exec(u"SELECT KodPol FROM SklDokR WHERE CDokl = 1000000000 ORDER BY Por"_s);
        while (lines.next())
            codes << lines.value(0).toString();
        EXPECT_EQ(codes, (QStringList{u"SRB"_s, u"LOZ"_s}))
            << prompt.texts().join(u'|').toStdString();
    });
    context->modules->context().registry = nullptr;
}

// Moves 4 of the 10 pieces: the target store ends with 4, the source with 6, and the card's total
// stays at 10 because nothing entered or left.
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
        // A transfer line carries its quantity in Prevod, where a receipt line uses Prijem. The
        // target's stock row does not exist beforehand, so the fix has to create it.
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
    // Takes 12 pieces from a store holding 10. The refusal must leave both the open document and
    // the stock as they were.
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
    // The file is opened after the form has closed; it was printed during the refused fix.
    const reportingtest::PdfText pdf(printFile);
    for (const QString &word : {u"Stav položek před"_s, u"Sklad ODKUD"_s, u"Sklad KAM"_s})
        EXPECT_TRUE(pdf.words().contains(word)) << pdf.words().toStdString();
    // Source 10 before, -2 after; target 0 before, 12 after.
    EXPECT_TRUE(pdf.words().contains(u"10 -2 0 12"_s)) << pdf.words().toStdString();
    // The -2 exists on the printout alone, and the stored quantity is still 10.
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
    // Set by hand because installReceiptVariant handles just the keys beginning with
    // "Stock/Receipt", and this one belongs to transfers.
    db().exec(u"UPDATE Param SET AdrKod = '000512'"_s);
    registry->setValue(u"Stock/TransferReceiverInstallation"_s, u"000512"_s);
    context->modules->context().registry = registry.get(); // as the login sets it
    openAfterStores(u"Pevod1"_s, {u"02"_s, u"01"_s}, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrevodka *>(&shown);
        ASSERT_TRUE(form);
        auto *receiver = form->findChild<QToolButton *>(u"btnPrac"_s);
        ASSERT_TRUE(receiver);
        whenModalShows([&](QWidget &workers) {
            // The workers are shown from the shared dataset, so moving its cursor selects the row
            // that accepting the dialog takes over.
            ASSERT_TRUE(module<core::modules::TDM>().fftPracovnici.locate(u"OsobniCislo"_s, {11}));
            static_cast<QDialog &>(workers).accept();
        });
        receiver->click();
        // The surname and the first name are joined without a space and end after 10 characters.
        // The head is read before the fix, hence the provisional number.
        EXPECT_EQ(value(u"SELECT Dim4 FROM SklDokH WHERE CDokl = 1000000000"_s).toString(),
                  u"NovotnáKat"_s)
            << prompt.texts().join(u'|').toStdString();
    });
    context->modules->context().registry = nullptr;
}

// Where the installation shows them, the notes of a material typed on a line
// open the note panel; "Vymazat poznámku z karty materiálu" clears them from
// the card and closes the panel, "Zavřít" only closes it. Lines from an order
// collect each material's notes under its code and name.
TEST_P(ReceiptScreenTest, TheNotePanelShowsAChosenMaterialsNotesAndClearsThemFromItsCard)
{
    db().exec(
        u"UPDATE MatCis SET StrM01 = 'Křehké', StrM03 = 'Suchý sklad' WHERE KodMat = 'LOZ'"_s);
    insertRow(u"MatCis"_s, stocktest::materialRow(u"HRI"_s, u"Hřídel"_s, 0, 0));
    struct Case
    {
        QString variant;
        bool fromOrder;
        QString button; // of the panel
        QString memo;   // empty: the panel stays hidden
        QString notesLeft;
    };
    const QString dashes(58, u'-');
    // The panel's text joins the filled notes one per line. For lines from an order each block
    // gets a heading with the code and name between two rules of 58 dashes, and a line break at
    // its end.
    const QList<Case> cases{
        {{}, false, {}, {}, u"Křehké"_s},
        {u"Notes"_s, false, u"btnOrviskOK"_s, u"Křehké\nSuchý sklad"_s, u"Křehké"_s},
        {u"Notes"_s, false, u"btnOrviskDel"_s, u"Křehké\nSuchý sklad"_s, {}},
        {u"Notes"_s,
         true,
         u"btnOrviskDel"_s,
         dashes + u"\n[LOZ] Ložisko\n"_s + dashes + u"\nKřehké\nSuchý sklad\n"_s,
         {}},
    };
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}});
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.variant + u' ' + c.button).toStdString());
        // The pass that clears the notes changes the card itself, so they are written again before
        // each case.
        db().exec(u"UPDATE MatCis SET StrM01 = 'Křehké', StrM03 = 'Suchý sklad' "
                  "WHERE KodMat = 'LOZ'"_s);
        // Rows go before their header, and the order is then created anew, so each pass finds all
        // 5 pieces still to be received.
        db().exec(u"DELETE FROM ObjR"_s);
        db().exec(u"DELETE FROM ObjH"_s);
        insertOrder(7, {});
        installReceiptVariant(c.variant);
        openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
            if (c.fromOrder) {
                whenModalShows([](QWidget &orders) {
                    auto &picker = dynamic_cast<ui::forms::CodeListDialog &>(orders);
                    ASSERT_TRUE(picker.dataset().locate(u"CisObj"_s, {7}));
                    picker.accept();
                });
                form.btnPriradObjClick();
            } else {
                typeLine(1, 100).post();
            }
            auto *memo = form.findChild<QPlainTextEdit *>(u"OrviskMemo"_s);
            ASSERT_TRUE(memo);
            // isVisibleTo asks whether the panel would show if the form did, so the answer does
            // not depend on the state of the form's own window.
            EXPECT_EQ(form.notesPanel()->isVisibleTo(&form), !c.memo.isEmpty());
            EXPECT_EQ(memo->toPlainText(), c.memo);
            if (c.button.isEmpty())
                return;
            auto *button = form.findChild<QPushButton *>(c.button);
            ASSERT_TRUE(button);
            button->click();
            // Both buttons hide the panel and empty its text; what sets them apart is the card,
            // checked after the form is closed.
            EXPECT_FALSE(form.notesPanel()->isVisibleTo(&form));
            EXPECT_TRUE(memo->toPlainText().isEmpty());
        });
        EXPECT_EQ(value(u"SELECT StrM01 FROM MatCis WHERE KodMat = 'LOZ'"_s).toString(),
                  c.notesLeft);
    }
    context->modules->context().registry = nullptr;
}

// Lines from an order copy what the installation keeps of it: with the
// worker dimensions the order's cost centre, number and type into the head
// and the delivery note into the order's closing text; with the delivery
// note the order is refused until the note is typed.
TEST_P(ReceiptScreenTest, AReceiptFromAnOrderCopiesTheOrderDataTheInstallationKeeps)
{
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}});
    insertRow(u"CisDimenze"_s, {{u"Dim"_s, u"DL-9"_s}, {u"Popis"_s, u"Dodací list 9"_s}});
    struct Case
    {
        QString variant;
        QString deliveryNote; // picked into the head's Dim2 first
        QString orderText;    // the order's TxtPo before
        QString refusal;      // empty: the lines are taken
        QString head;         // NaklStred/Dim4/IDstroje of the head
        QString orderTextAfter;
    };
    // The order number "OBJ-2026-0042" is cut to its first 10 characters, "OBJ-2026-0". The note
    // goes into TxtPo as "DL DL-9", alone when the text was empty and after a comma otherwise.
    const QList<Case> cases{
        {{}, {}, {}, {}, u"//"_s, {}},
        {u"WorkerDimensions"_s, u"DL-9"_s, {}, {}, u"C7/OBJ-2026-0/LIS"_s, u"DL DL-9"_s},
        {u"WorkerDimensions"_s,
         u"DL-9"_s,
         u"Dodat do 5 dnů"_s,
         {},
         u"C7/OBJ-2026-0/LIS"_s,
         u"Dodat do 5 dnů, DL DL-9"_s},
        {u"DeliveryNote"_s, {}, {}, u"Nie je vyplnený Dodací list!"_s, u"//"_s, {}},
        {u"DeliveryNote"_s, u"DL-9"_s, {}, {}, u"//"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.variant + u' ' + c.deliveryNote + u' ' + c.orderText).toStdString());
        db().exec(u"DELETE FROM ObjR"_s);
        db().exec(u"DELETE FROM ObjH"_s);
        insertOrder(7,
                    {{u"PCisObj"_s, u"OBJ-2026-0042"_s},
                     {u"NaklStred"_s, u"C7"_s},
                     {u"TypObj"_s, u"LIS"_s},
                     {u"TxtPo"_s, c.orderText.isEmpty() ? QVariant() : c.orderText}});
        installReceiptVariant(c.variant);
        openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
            // The note has to be in the head before the order is taken, because that is when it is
            // checked and copied to the order.
            if (!c.deliveryNote.isEmpty()) {
                whenModalShows([&](QWidget &picker) {
                    auto &list = dynamic_cast<ui::forms::CodeListDialog &>(picker);
                    EXPECT_TRUE(list.dataset().locate(u"Dim"_s, {c.deliveryNote}));
                    list.accept();
                });
                form.findChild<QToolButton *>(u"btnDim2"_s)->click();
            }
            // Tells a refusal before the order list opens from one after it: where a refusal is
            // expected no callback is registered, and the list must not appear.
            bool offered = false;
            if (c.refusal.isEmpty())
                whenModalShows([&](QWidget &orders) {
                    offered = true;
                    auto &picker = dynamic_cast<ui::forms::CodeListDialog &>(orders);
                    ASSERT_TRUE(picker.dataset().locate(u"CisObj"_s, {7}));
                    picker.accept();
                });
            form.btnPriradObjClick();
            EXPECT_EQ(offered, c.refusal.isEmpty());
            EXPECT_EQ(form.fromOrder(), c.refusal.isEmpty());
            if (!c.refusal.isEmpty())
                EXPECT_EQ(prompt.lastText(), c.refusal);
        });
        // The unfixed head is still stored after the form has closed. COALESCE is needed since
        // joining with a NULL would make the whole result NULL, and "//" stands for three empty
        // fields.
        EXPECT_EQ(value(u"SELECT COALESCE(NaklStred, '') || '/' || COALESCE(Dim4, '') || '/' || "
                        "COALESCE(IDstroje, '') FROM SklDokH WHERE CDokl = 1000000000"_s)
                      .toString(),
                  c.head);
        // Where a case names no text for afterwards, the order must still have the text it started
        // with.
        EXPECT_EQ(value(u"SELECT COALESCE(TxtPo, '') FROM ObjH WHERE CisObj = 7"_s).toString(),
                  c.orderText.isEmpty()
                      ? c.orderTextAfter
                      : (c.orderTextAfter.isEmpty() ? c.orderText : c.orderTextAfter));
    }
    context->modules->context().registry = nullptr;
}

// A key typed into the lines of an empty receipt starts its first line: the
// cell's editor opens on that line holding the key, and the rest of the code
// follows it.
TEST_P(ReceiptScreenTest, AKeyTypedIntoAnEmptyReceiptsLinesStartsTheFirstLineWithIt)
{
    // The current cell is not set beforehand, so the checks on row and column show where the first
    // key takes the cursor.
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        ui::forms::DatasetGrid &grid = *form.lines();
        ASSERT_TRUE(grid.isEnabled());
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        ASSERT_TRUE(lines.isEmpty());
        grid.setFocus();
        // The first key reaches the grid, the others the cell's editor it opened.
        QTest::keyClicks(&grid, u"L"_s);
        // indexWidget returns the editor open in the cell, or null when there is none; the cast
        // keeps null as null.
        auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(grid.currentIndex()));
        ASSERT_TRUE(editor) << "no editor opened";
        EXPECT_EQ(grid.currentIndex().row(), 0);
        EXPECT_EQ(grid.currentIndex().column(), grid.columnOf(u"KodPol"_s));
        QTest::keyClicks(editor, u"OZ"_s);
        // Proves that the first key was neither dropped nor overwritten by the next ones, which
        // would leave "OZ".
        EXPECT_EQ(editor->text(), u"LOZ"_s);
        EXPECT_FALSE(lines.isEmpty());
        // The new line exists but is not posted, so the user can still go on with it or give it
        // up.
        EXPECT_TRUE(lines.isEditing());
    });
}

// A material code typed key by key into the lines, each key going where the
// keyboard focus then is (the grid, then the cell's editor the first key
// opened), is the code of a line of its own, however the line was started:
// none of them overwrites the line before.
TEST_P(ReceiptScreenTest, ACodeTypedKeyByKeyIntoTheLinesKeepsEveryLetter)
{
    insertRow(u"MatCis"_s, stocktest::materialRow(u"SRB"_s, u"Šroub"_s, 0, 3));
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        form.activateWindow();
        // QApplication::focusWidget() is null without an active window, so typing by focus cannot
        // start before the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ui::forms::DatasetGrid &grid = *form.lines();
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        // Looks up the focus for every key, because the first one opens an editor that takes the
        // focus away from the grid. toLatin1 is enough for the plain letters used here.
        const auto type = [](const QString &keys) {
            for (const QChar key : keys) {
                QWidget *focused = QApplication::focusWidget();
                ASSERT_TRUE(focused);
                QTest::keyClick(focused, key.toLatin1());
            }
        };
        // How the user starts each line: the first by typing into the empty
        // lines, the next ones by the arrow below the last line, the
        // navigator's "Vložit záznam" and the Insert key.
        enum class Start { Typing, ArrowDown, Navigator, InsertKey };
        // The codes alternate, so a line that overwrote the one before would show the wrong code
        // as well as a wrong count.
        const std::pair<Start, QString> starts[] = {{Start::Typing, u"LOZ"_s},
                                                    {Start::ArrowDown, u"SRB"_s},
                                                    {Start::Navigator, u"LOZ"_s},
                                                    {Start::InsertKey, u"SRB"_s}};
        for (const auto &[start, code] : starts) {
            SCOPED_TRACE(int(start));
            grid.setFocus();
            // The three later ways start from the last line. The arrow especially needs that, as
            // further up it would just move down a row.
            if (start != Start::Typing)
                grid.setCurrentIndex(
                    grid.model()->index(grid.model()->rowCount() - 1, grid.columnOf(u"KodPol"_s)));
            if (start == Start::ArrowDown)
                QTest::keyClick(&grid, Qt::Key_Down);
            else if (start == Start::InsertKey)
                QTest::keyClick(&grid, Qt::Key_Insert);
            else if (start == Start::Navigator)
                form.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s)
                    ->button(ui::forms::DatasetNavigator::Button::Insert)
                    ->click();
            type(code);
            // Return goes to whatever holds the focus after typing, normally the cell's editor,
            // and closes it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Delivers the events the key left in the queue, so that the editor's text has reached
            // the dataset before it is compared.
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(lines[u"KodPol"_s].asString(), code)
                << prompt.texts().join(u'\n').toStdString();
            ASSERT_FALSE(lines.isEmpty()) << "the typed line is kept";
            // The line may or may not have been posted by the Return key, and a field can be set
            // only while the line is in edit.
            if (!lines.isEditing())
                lines.edit();
            lines[u"Prijem"_s] = 1.0;
            // Each line is finished before the next start, so the following pass begins from a
            // stored last line.
            lines.post();
        }
        EXPECT_EQ(lines.recordCount(), 4);
    });
}

// The "..." of the lines' dimension columns: each opens its list, and the
// choice lands in the line's field; the workers are the active ones the
// user's input filter leaves.
TEST_P(ReceiptScreenTest, TheLinesDimensionButtonsWriteTheChoiceIntoTheLine)
{
    insertRow(u"CisDimenze"_s, {{u"Dim"_s, u"D-77"_s}, {u"Popis"_s, u"Zakázka 77"_s}});
    insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"C1"_s}, {u"Nazev"_s, u"Lisovna"_s}});
    // Worker 11 alone passes both conditions: 12 is active but outside the filter, and 10 fits the
    // filter but is inactive.
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 11}, {u"Prijmeni"_s, u"Novotná"_s}, {u"Jmeno"_s, u"Kateřina"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 12}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 10},
               {u"Prijmeni"_s, u"Malá"_s},
               {u"Jmeno"_s, u"Eva"_s},
               {u"JeNeaktivni"_s, true}});
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, module<core::modules::TDM>().loggedUserCode()},
               {u"File"_s, u"Pracovnici"_s},
               {u"Filter"_s, u"OsobniCislo<=11"_s},
               {u"JeVstupni"_s, true}});
    struct Case
    {
        QString field;
        QString written;
    };
    // The line's Dim4 takes 8 characters, the surname's 7 and one letter of the first name.
    const QList<Case> cases{{u"Dim1"_s, u"D-77"_s},
                            {u"Dim2"_s, u"D-77"_s},
                            {u"NaklStred"_s, u"C1"_s},
                            {u"Dim4"_s, u"NovotnáK"_s}};
    openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
        core::data::TableDataset &lines = typeLine(2, 100);
        lines.post();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.field.toStdString());
            bool picked = false;
            whenModalShows([&](QWidget &picker) {
                picked = true;
                if (c.field == u"Dim4"_s) {
                    core::data::TableDataset &workers = module<core::modules::TDM>().fftPracovnici;
                    QList<int> offered;
                    // Walking through the list leaves the cursor behind the last row, so worker 11
                    // has to be located again before the dialog is accepted.
                    for (workers.first(); !workers.eof(); workers.next())
                        offered.append(workers[u"OsobniCislo"_s].asInt());
                    EXPECT_EQ(offered, QList<int>{11});
                    EXPECT_TRUE(workers.locate(u"OsobniCislo"_s, {11}));
                }
                static_cast<QDialog &>(picker).accept();
            });
            // Blocks until the list has been accepted; picked then proves that the click hit the
            // button and opened something.
            clickEllipsis(*form.lines(), c.field);
            EXPECT_TRUE(picked);
            EXPECT_EQ(lines[c.field].asString(), c.written)
                << prompt.texts().join(u'|').toStdString();
            // The choice leaves the line in edit, and posting it lets the next column start from a
            // stored line.
            lines.post();
        }
    });
}

// Where the installation keeps a date in the lines' Dim1, a user whose role
// may change the plan calendar types it into a date editor, takes today or
// clears it; the field holds the date as text. Without the right the cell
// takes nothing.
TEST_P(ReceiptScreenTest, TheLinesDateDimensionIsTypedIntoADateEditorByThoseWithTheRight)
{
    installReceiptVariant(u"LineDates"_s);
    const QString today = context->clock.now().date().toString(u"dd.MM.yyyy"_s);
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        // Set before the form opens, so that the receipt is opened with the right already in
        // place.
        db().exec(u"UPDATE Rights SET ChangeCalPlan = ? WHERE TYPUIS = 1"_s, {right});
        openFromMenu(u"Pjem1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmPrijemka &>(shown);
            ui::forms::DatasetGrid &grid = *form.lines();
            core::data::TableDataset &lines = typeLine(2, 100);
            lines.post();
            // In this variant Dim1 holds a date, so the column has no list to open.
            EXPECT_FALSE(grid.columns()[grid.columns().indexOfField(u"Dim1"_s)].ellipsisButton);
            const QModelIndex cell = grid.model()->index(0, grid.columnOf(u"Dim1"_s));
            grid.setFocus();
            // A key typed on the cell opens the date editor and goes into it.
            const auto typeOnCell = [&](const QString &key) -> QDateEdit * {
                grid.setCurrentIndex(cell);
                QTest::keyClicks(&grid, key);
                QWidget *editor = grid.indexWidget(cell);
                return editor ? editor->findChild<QDateEdit *>(u"DateEditDim1"_s) : nullptr;
            };
            const auto leave = [&](QDateEdit *date) {
                QTest::keyClick(date, Qt::Key_Return);
                QApplication::processEvents(); // the grid commits after the key
                lines.post();
            };
            // The key that opens the editor is also the first digit: "1" followed by "5.1.2027" is
            // stored as "15.01.2027", with the month padded to two digits.
            QDateEdit *date = typeOnCell(u"1"_s);
            if (!right) {
                EXPECT_FALSE(date);
                EXPECT_TRUE(lines[u"Dim1"_s].isNull());
                // Leaves the callback only, and the loop goes on.
                return;
            }
            ASSERT_TRUE(date) << "no date editor";
            QTest::keyClicks(date, u"5.1.2027"_s);
            leave(date);
            EXPECT_EQ(lines[u"Dim1"_s].asString(), u"15.01.2027"_s);

            date = typeOnCell(u"2"_s);
            ASSERT_TRUE(date);
            // The typed "2" is an unfinished date that the button has to replace with the whole of
            // today's.
            date->parentWidget()->findChild<QToolButton *>(u"btnDim1Today"_s)->click();
            leave(date);
            EXPECT_EQ(lines[u"Dim1"_s].asString(), today);

            date = typeOnCell(u"3"_s);
            ASSERT_TRUE(date);
            // Delete has to remove the date altogether and not just the typed "3": the field ends
            // up null instead of holding an empty text.
            QTest::keyClick(date, Qt::Key_Delete);
            leave(date);
            EXPECT_TRUE(lines[u"Dim1"_s].isNull()) << lines[u"Dim1"_s].asString().toStdString();
        });
    }
    context->modules->context().registry = nullptr;
}

// Tests written with TEST_P do not run until their suite is instantiated with parameters, and this
// macro does that for the whole suite above.
VELMARIS_INSTANTIATE_BACKENDS(ReceiptScreenTest);

} // namespace
