/*
 * Drives the stock document register and the stock movement list through their windows, against a
 * small seeded database, and checks what the screens show, print, export and write back. The
 * fixture seeds the rows, and each test then changes just the data it needs before it opens a
 * window. Windows and tests share the datasets of the stock module, so a test can place the cursor
 * or read the listed rows there while a window is open. Handlers for windows and answers to
 * questions have to be queued before the action that brings them up, because the action returns
 * only after they were used.
 */
#include "DocumentFiles.h"
#include "OutsidePrograms.h"
#include "PdfQrCodes.h"
#include "PdfText.h"
#include "PrintPeriodAnswer.h"
#include "ScreenFixture.h"
#include "ModalShown.h"
#include "StockRows.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/services/Money.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "shell/forms/TfrmMain.h"
#include "stock/forms/TfrmEvidPohybu.h"
#include "stock/forms/TfrmEvidPolozek.h"
#include "stock/forms/TfrmUzaverka.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "stock/labels/DbaseTable.h"
#include "stock/labels/LabelDataExport.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/grid/GridColumn.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringDecoder>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using stock::registers::DocumentRegisterOpening;

namespace {

using apptest::whenShown;

// Receipts 600 of "01" and 601 of "02", issue 602 of "01"; 600 holds LOZ 2
// at 10 and SRB 3 at 5, all in period 202403.
class DocumentRegisterScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's own SetUp, so control
        // still arrives here. Without this check the inserts below would run on a fixture that was
        // not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Later tests switch settings with a plain UPDATE of Param, which changes nothing when the
        // table is empty. This insert gives them the row to change.
        db().exec(u"INSERT INTO Param (CisSkladDokl, AktUcoSkl, JeUcoSkl) VALUES (700, ?, ?)"_s,
                  {u"202403"_s, true});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
        insertRow(u"MatCis"_s, stocktest::materialRow(u"LOZ"_s, u"Ložisko"_s, 35, 12));
        insertRow(u"MatCis"_s, stocktest::materialRow(u"SRB"_s, u"Šroub"_s, 9, 5));
        // The three heads differ so that each condition shows: 600 and 601 have the same kind but
        // other stores, 600 and 602 the same store but another kind. A list holding 600 alone must
        // therefore have applied both the store and the kind.
        for (const auto &[number, zn, store] :
             {std::tuple{600, u"P"_s, u"01"_s}, std::tuple{601, u"P"_s, u"02"_s},
              std::tuple{602, u"V"_s, u"01"_s}})
            insertRow(u"SklDokH"_s,
                      {{u"CDokl"_s, number},
                       {u"Zn"_s, zn},
                       {u"Sklad"_s, store},
                       {u"Uco"_s, u"202403"_s},
                       {u"DatumPoh"_s, QDateTime(QDate(2024, 3, 20), QTime())}});
        // Only 600 gets rows here. Counts over all of SklDokR start at 2, and a test that needs an
        // issue with rows adds them to 602 itself.
        addRows(600, u"P"_s, {{u"LOZ"_s, 2.0, 10}, {u"SRB"_s, 3.0, 5}});
    }

    // Rows of a document of "01" in 202403 (material, quantity, price), in
    // the quantity column of its kind.
    void addRows(int number, const QString &zn, const QList<std::tuple<QString, double, int>> &rows)
    {
        // Row numbers start at 1 on each call, so a second call for the same document would repeat
        // them. An issue gets FakCena 0 and keeps its price in CenaMJ alone: LOZ 4 at 10 with "V"
        // becomes Vydej 4, FakCena 0, CenaMJ 10, while with "P" it would be Prijem 4 and 10 in
        // both prices.
        int por = 1;
        for (const auto &[code, quantity, price] : rows)
            insertRow(u"SklDokR"_s,
                      {{u"CDokl"_s, number},
                       {u"Zn"_s, zn},
                       {u"Sklad"_s, u"01"_s},
                       {u"Por"_s, por++},
                       {u"KodPol"_s, code},
                       {zn == u"P" ? u"Prijem"_s : u"Vydej"_s, quantity},
                       {u"FakCena"_s, Money::fromWhole(zn == u"P" ? price : 0).toSqlValue()},
                       {u"CenaMJ"_s, Money::fromWhole(price).toSqlValue()},
                       {u"Uco"_s, u"202403"_s}});
    }

    // The reference is to the module's own dataset, not to a copy, so locating a row here also
    // chooses the document on which an open register acts.
    core::data::TableDataset &heads() { return module<core::modules::TDMsklad>().fftSklDokH; }

    // "Příjmy" of the stock menu on store "01"; check runs on the register.
    void openReceipts(const std::function<void(stock::TfrmEvidPohybu &)> &check)
    {
        // Both handlers are set before the trigger, because the store picker and then the register
        // appear while trigger() runs. The flag is needed since check would otherwise be skipped
        // silently if the register never opened; the failure text then lists the messages the
        // program gave instead.
        QAction *action = window->menuAction(u"Evidencepjm1"_s);
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        bool shown = false;
        whenShown<stock::TfrmVyberSklad>([](stock::TfrmVyberSklad &picker) {
            picker.positionOn(u"01"_s);
            picker.accept();
        });
        whenShown<stock::TfrmEvidPohybu>([&](stock::TfrmEvidPohybu &form) {
            shown = true;
            check(form);
        });
        action->trigger();
        EXPECT_TRUE(shown) << prompt.texts().join(u'\n').toStdString();
    }
    QList<qint64> shownHeads()
    {
        // The walk leaves the cursor behind the last row, so a caller that needs a certain
        // document afterwards has to locate it again.
        QList<qint64> numbers;
        for (heads().first(); !heads().eof(); heads().next())
            numbers.append(heads()[u"CDokl"_s].value().toLongLong());
        return numbers;
    }
};

TEST_P(DocumentRegisterScreenTest, TheStoresReceiptsNarrowByTheUsersFilterAndComeBackWhole)
{
    openReceipts([&](stock::TfrmEvidPohybu &form) {
        EXPECT_EQ(form.windowTitle(), u"Evidence Příjemek"_s);
        EXPECT_EQ(shownHeads(), QList<qint64>{600});
        EXPECT_EQ(form.rows().recordCount(), 2);
        // 601 exists and is a receipt, but of store "02". An empty list shows that the user's
        // condition was joined to the store's; had it replaced the store's, 601 would be listed.
        ui::filters::FilterResult narrow;
        narrow.Filter = u"CDokl = 601"_s;
        form.filter()->apply(narrow);
        EXPECT_TRUE(shownHeads().isEmpty()) << "the user's filter only narrows the store's";
        form.filterClicked();
        EXPECT_EQ(shownHeads(), QList<qint64>{600}) << "the store's receipts again, not all";
    });
    // The dataset outlives the window, so the store's condition has to be gone once the register
    // closes. If it stayed, the next user of the dataset would see 600 alone.
    EXPECT_FALSE(heads().isFiltered());
    EXPECT_EQ(shownHeads(), (QList<qint64>{600, 601, 602}));
}

TEST_P(DocumentRegisterScreenTest, ThePeriodMenuMovesADocumentAfterTheQuestionOnly)
{
    stock::TfrmEvidPohybu form(*context, window->shell(),
                               DocumentRegisterOpening::periodChanges(u"202403"_s));
    // The items start at the period the register was opened for and go on by month: index 0 is
    // 202403, so index 2 is 202405.
    ASSERT_TRUE(form.periodMenu());
    const QList<QAction *> items = form.periodMenu()->actions();
    ASSERT_EQ(items.size(), 15) << "fourteen periods and the administrator's item";
    EXPECT_EQ(items.first()->text(), u"202403"_s);
    EXPECT_EQ(items.last()->text(), u"Vše (Uco dle DatumPoh)"_s);
    ASSERT_TRUE(heads().locate(u"CDokl"_s, {600}));
    // Its own period asks nothing.
    items.first()->trigger();
    // Document 600 is already in 202403. The empty list matters for the next step as well: it
    // makes texts().first() below the question about 202405 and not an earlier message.
    EXPECT_TRUE(prompt.texts().isEmpty());
    prompt.queueAnswer(Prompt::Answer::Yes);
    items.at(2)->trigger();
    EXPECT_TRUE(prompt.texts().first().startsWith(
        u"Opravdu chcete změnit účetní období z 202403 na 202405 ?"_s));
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    // The period is kept in the head and again in each row, so a move has to change both. The 2
    // counts the LOZ and SRB rows of 600; a head moved alone would leave its rows in 202403.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokR WHERE Uco = '202405'"_s).toInt(), 2);
    EXPECT_EQ(db().scalar(u"SELECT Uco FROM SklDokH WHERE CDokl = 600"_s).toString(), u"202405"_s);
    form.reject();
}

TEST_P(DocumentRegisterScreenTest, APriceTypedInThePriceGridJournalsAndSumsTheHead)
{
    stock::TfrmEvidPohybu form(*context, window->shell(),
                               DocumentRegisterOpening::priceChanges(u"202403"_s));
    EXPECT_FALSE(form.periodMenu());
    ASSERT_TRUE(heads().locate(u"CDokl"_s, {600}));
    core::data::TableDataset &rows = *form.priceRows();
    ASSERT_TRUE(rows.locate(u"KodPol"_s, {u"LOZ"_s}));
    rows.edit();
    // Only FakCena is typed. Posting has to carry the 11 into CenaMJ of the same receipt row,
    // write the journal and sum the head again, all of which is read back from the database and
    // not from the grid.
    rows[u"FakCena"_s] = QVariant::fromValue(Money::fromWhole(11));
    rows.post();
    EXPECT_EQ(Money::fromSqlValue(db().scalar(
                  u"SELECT CenaMJ FROM SklDokR WHERE CDokl = 600 AND KodPol = 'LOZ'"_s)),
              Money::fromWhole(11));
    // One post leaves two journal rows with a single Kdy value between them. Counting the distinct
    // values separately from the rows shows that the pair belongs to one change.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(DISTINCT Kdy) FROM SklDokRjou"_s).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokRjou"_s).toInt(), 2);
    // 2 × 11 + 3 × 5
    for (const QString &sum : {u"SumFakCena"_s, u"SumCenaMJ"_s})
        EXPECT_EQ(Money::fromSqlValue(
                      db().scalar(u"SELECT "_s + sum + u" FROM SklDokH WHERE CDokl = 600"_s)),
                  Money::fromWhole(37));
    form.reject();
}

TEST_P(DocumentRegisterScreenTest, AMachinesMovementsNarrowByTheUsersFilterAndRefuseTypedMachines)
{
    // Only the LOZ row gets the machine. The SRB row is there to be left out, both by the
    // machine's condition and when the user's filter asks for exactly that row.
    db().exec(u"UPDATE SklDokR SET IDstroje = 'M1' WHERE KodPol = 'LOZ'"_s);
    core::data::TableDataset &rows = module<core::modules::TDMsklad>().fftSklDokRAll;
    const auto shownRows = [&rows] {
        QStringList codes;
        for (rows.first(); !rows.eof(); rows.next())
            codes << rows[u"KodPol"_s].asString();
        return codes;
    };
    {
        stock::TfrmEvidPolozek form(*context, window->shell(), u"M1"_s);
        EXPECT_EQ(shownRows(), QStringList{u"LOZ"_s});
        ui::filters::FilterResult narrow;
        narrow.Filter = u"KodPol = 'SRB'"_s;
        form.filter()->apply(narrow);
        EXPECT_TRUE(shownRows().isEmpty()) << "the machine's rows and the user's filter";
        form.filterClicked();
        EXPECT_EQ(shownRows(), QStringList{u"LOZ"_s}) << "the machine's rows alone again";
        // A machine is not typed.
        auto *grid = form.masterGrid();
        // The key press acts on the current cell, so the machine's column must be current first.
        // sendEvent delivers the key before it returns, which is why the message and the unchanged
        // value can be checked at once.
        grid->setCurrentIndex(grid->model()->index(0, grid->columnOf(u"IDstroje"_s)));
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"X"_s);
        QApplication::sendEvent(grid, &typed);
        EXPECT_EQ(prompt.lastText(), u"Stroj vyberte z číselníku."_s);
        EXPECT_EQ(rows[u"IDstroje"_s].asString(), u"M1"_s);
        form.reject();
    }
    // The block above has closed and destroyed the window by now. Its conditions must not stay on
    // the module's dataset, which other windows use too.
    EXPECT_FALSE(rows.isFiltered());
}

TEST_P(DocumentRegisterScreenTest, TheMovementsFromTheMenuOpenUnderTheUsersEntryFilter)
{
    // The second case passes only if (Today) is replaced by a date no later than 3 January 2025,
    // 7:00. The LOZ row gets no DatumPoh from addRows, and a comparison with null does not hold.
    db().exec(u"UPDATE SklDokR SET DatumPoh = ? WHERE KodPol = 'SRB'"_s,
              {QDateTime(QDate(2025, 1, 3), QTime(7, 0))});
    struct Case
    {
        QString filter;
        QStringList shown;
    };
    const Case cases[] = {{u"KodPol = 'LOZ'"_s, {u"LOZ"_s}},
                          {u"DatumPoh >= '(Today)'"_s, {u"SRB"_s}}};
    core::data::TableDataset &rows = module<core::modules::TDMsklad>().fftSklDokRAll;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        // Each case needs its own filter as the only entry filter, so the one from the pass before
        // is removed. User and File go through the dialect because such column names can be
        // reserved words and need the backend's own quoting.
        db().exec(u"DELETE FROM UISFiltr"_s);
        db().exec(u"INSERT INTO UISFiltr ("_s + db().dialect().identifier(u"User"_s) + u", "_s
                      + db().dialect().identifier(u"File"_s)
                      + u", Popis, Filter, JeVstupni) VALUES (1, 'SklDokR', 'vstup', ?, ?)"_s,
                  {c.filter, true});
        core::data::TableDataset &entryFilters = module<core::modules::TDM>().UISfiltrVstupni;
        // The dataset may already be open with the rows of an earlier load, which the direct
        // INSERT does not touch. It has to be read again before the menu opens the list, or the
        // list would start under the previous filter.
        entryFilters.isActive() ? entryFilters.refresh() : entryFilters.open();
        bool shown = false;
        whenShown<stock::TfrmEvidPolozek>([&](stock::TfrmEvidPolozek &form) {
            shown = true;
            QStringList codes;
            for (rows.first(); !rows.eof(); rows.next())
                codes << rows[u"KodPol"_s].asString();
            EXPECT_EQ(codes, c.shown);
            EXPECT_TRUE(form.filter()->lit());
        });
        QAction *action = window->menuAction(u"Evidencepohybuskladovchpoloek1"_s);
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
        EXPECT_TRUE(shown);
    }
}

TEST_P(DocumentRegisterScreenTest, ThePartnersButtonSetsTheHeadAndInThePriceModeItsRows)
{
    insertRow(u"Partneri"_s, {{u"Kod"_s, 7}, {u"Nazev"_s, u"Ložiska Brno"_s}});
    for (const bool prices : {false, true}) {
        SCOPED_TRACE(prices);
        // Both passes work on the same database. Without clearing the partner, the second pass
        // would find the 7 left by the first and succeed even if the button did nothing.
        db().exec(u"UPDATE SklDokH SET Partner = NULL"_s);
        db().exec(u"UPDATE SklDokR SET Partner = NULL, PartnerNazev = NULL"_s);
        stock::TfrmEvidPohybu form(*context, window->shell(),
                                   prices ? DocumentRegisterOpening::priceChanges(u"202403"_s)
                                          : DocumentRegisterOpening::jump());
        ASSERT_TRUE(heads().locate(u"CDokl"_s, {600}));
        // The partner list opens while the signal below is handled, so its answer is set up first.
        // The choice is made by moving the shared partner dataset to 7 and accepting the dialog,
        // as the register takes the partner from the current row.
        whenModalShows([&](QWidget &list) {
            ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {7}));
            static_cast<QDialog &>(list).accept();
        });
        Q_EMIT form.masterGrid()->editButtonClicked(form.masterGrid()->columnOf(u"Partner"_s));
        // The head gets the partner in both modes. The rows follow, with number and name, only in
        // the price mode: 2 rows there, 0 in the other.
        EXPECT_EQ(db().scalar(u"SELECT Partner FROM SklDokH WHERE CDokl = 600"_s).toInt(), 7);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 600 AND Partner = 7 "
                              "AND PartnerNazev = 'Ložiska Brno'"_s)
                      .toInt(),
                  prices ? 2 : 0);
        form.reject();
    }
}

TEST_P(DocumentRegisterScreenTest, AMachinesFewMovementsShowTheirSumUnderTheList)
{
    // Issue 602 of LOZ 4 at 10 and SRB 1 at 5; the receipts' rows carry no
    // average-price sum in this list.
    addRows(602, u"V"_s, {{u"LOZ"_s, 4.0, 10}, {u"SRB"_s, 1.0, 5}});
    // All rows of both documents get the machine. The expected sum is still that of the issue, 4 ×
    // 10 + 1 × 5 = 45, and with only SRB listed it is 1 × 5 = 5.
    db().exec(u"UPDATE SklDokR SET IDstroje = 'M1'"_s);
    // An invalid value is returned when the footer is hidden or the column is absent. The list of
    // all movements can thus be told from one whose sum happens to be zero.
    const auto footer = [](stock::TfrmEvidPolozek &form) {
        ui::forms::DatasetGrid *grid = form.masterGrid();
        const int index = grid->columns().indexOfField(u"SumaCenaMJ"_s);
        return grid->hasExOption(ui::forms::TSMDBGrid::eoShowFooter) && index >= 0
            ? grid->columns()[index].footerValue
            : QVariant();
    };
    {
        stock::TfrmEvidPolozek form(*context, window->shell(), u"M1"_s);
        EXPECT_EQ(footer(form).value<core::services::Money>(),
                  core::services::Money::fromWhole(45));
        ui::filters::FilterResult narrow;
        narrow.Filter = u"KodPol = 'SRB'"_s;
        form.filter()->apply(narrow);
        EXPECT_EQ(footer(form).value<core::services::Money>(), core::services::Money::fromWhole(5))
            << "summed again";
        form.reject();
    }
    stock::TfrmEvidPolozek all(*context, window->shell(), QString());
    EXPECT_FALSE(footer(all).isValid()) << "every movement is not summed";
    all.reject();
}

TEST_P(DocumentRegisterScreenTest, TheMovementsPrintTheListedRows)
{
    bool shown = false;
    whenShown<stock::TfrmEvidPolozek>([&](stock::TfrmEvidPolozek &form) {
        shown = true;
        auto *print = form.findChild<QToolButton *>(u"btnAll"_s);
        ASSERT_TRUE(print && print->menu());
        QAction *rows = print->menu()->findChild<QAction *>(u"mniPolozky"_s);
        ASSERT_TRUE(rows);
        rows->trigger();
        // Both prints go to the same file, so the text has to be read after each one; the words of
        // the first print say nothing about the second.
        QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Evidence pohybu skladových položek"_s)) << words.toStdString();
        EXPECT_TRUE(words.contains(u"Ložisko"_s) && words.contains(u"Šroub"_s))
            << words.toStdString();
        ui::filters::FilterResult narrow;
        narrow.Filter = u"KodPol = 'SRB'"_s;
        form.filter()->apply(narrow);
        rows->trigger();
        words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Šroub"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"Ložisko"_s)) << "only the listed rows";
    });
    QAction *action = window->menuAction(u"Evidencepohybuskladovchpoloek1"_s);
    ASSERT_TRUE(action);
    action->trigger();
    EXPECT_TRUE(shown);
}

TEST_P(DocumentRegisterScreenTest, ThePeriodPrintsTakeTheirKindWithinWholeDaysAndLeaveTheListWhole)
{
    // Receipt 600 on the period's last afternoon, issue 602 of KLN in April.
    insertRow(u"MatCis"_s, stocktest::materialRow(u"KLN"_s, u"Klín"_s, 4, 3));
    addRows(602, u"V"_s, {{u"KLN"_s, 1.0, 3}});
    // Three in the afternoon of 31 March lies after that day's midnight. A period ending at
    // 2024-03-31 00:00 would lose both rows of 600, so printing them shows that the last day
    // counts in full. The issue of 2 April is the row that must stay out.
    db().exec(u"UPDATE SklDokR SET DatumPoh = ? WHERE CDokl = 600"_s,
              {QDateTime(QDate(2024, 3, 31), QTime(15, 0))});
    db().exec(u"UPDATE SklDokR SET DatumPoh = ?, NaklStred = 'S1' WHERE CDokl = 602"_s,
              {QDateTime(QDate(2024, 4, 2), QTime(7, 0))});
    const std::pair march{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    struct Case
    {
        QString item;
        std::optional<std::pair<QDate, QDate>> period;
        QString userFilter;
        QStringList printed;
        QStringList left;
    };
    // The caption "od :" is expected with a period and must be missing without one. In the receipt
    // and issue prints without a period, dates exclude nothing, so what is left out there is left
    // out by kind alone.
    const Case cases[] = {
        {u"mniPolozkySum"_s,
         march,
         {},
         {u"Položky sum"_s, u"Ložisko"_s, u"Šroub"_s, u"od :"_s},
         {u"Klín"_s}},
        {u"mniPolozkySum"_s, std::nullopt, {}, {u"Klín"_s, u"Ložisko"_s}, {u"od :"_s}},
        {u"mniPolozkySum"_s,
         march,
         u"KodPol = 'SRB'"_s,
         {u"Šroub"_s, u"Filtr :"_s},
         {u"Ložisko"_s}},
        {u"mniPrijemky"_s, std::nullopt, {}, {u"Celkem za příjemku"_s, u"Ložisko"_s}, {u"Klín"_s}},
        {u"mniPrijemky2"_s, march, {}, {u"Celkem za fakturu (Dim1)"_s, u"Šroub"_s}, {u"Klín"_s}},
        {u"mniVydejky"_s,
         std::nullopt,
         {},
         {u"Celkem za středisko"_s, u"Klín"_s, u"S1"_s},
         {u"Ložisko"_s}},
    };
    core::data::TableDataset &rows = module<core::modules::TDMsklad>().fftSklDokRAll;
    bool shown = false;
    whenShown<stock::TfrmEvidPolozek>([&](stock::TfrmEvidPolozek &form) {
        shown = true;
        auto *print = form.findChild<QToolButton *>(u"btnAll"_s);
        ASSERT_TRUE(print && print->menu());
        // The cases share one open window, so each print has to give the list back whole for the
        // next. The checks at the end of a pass cover the user's filter, the three rows and the
        // order, since printing may change them all for its own use.
        for (const Case &c : cases) {
            SCOPED_TRACE(QString(c.item + u" "_s + c.userFilter).toStdString());
            if (!c.userFilter.isEmpty()) {
                ui::filters::FilterResult narrow;
                narrow.Filter = c.userFilter;
                form.filter()->apply(narrow);
            }
            QAction *item = print->menu()->findChild<QAction *>(c.item);
            ASSERT_TRUE(item);
            whenModalShows(reportingtest::printPeriodAnswer(c.period));
            item->trigger();
            const QString words = reportingtest::PdfText(printFile).words();
            for (const QString &word : c.printed)
                EXPECT_TRUE(words.contains(word))
                    << word.toStdString() << ": " << words.toStdString();
            for (const QString &word : c.left)
                EXPECT_FALSE(words.contains(word))
                    << word.toStdString() << ": " << words.toStdString();
            EXPECT_FALSE(form.filter()->lit());
            EXPECT_EQ(rows.recordCount(), 3) << "the list whole again";
            EXPECT_EQ(rows.indexName(), u"byCdokl&KodPol"_s);
            // Without removing the file, a case whose print failed would read the PDF of the case
            // before it.
            QFile::remove(printFile);
        }
        // Each print has its template pair beneath it.
        for (const QString &name : {u"Vydejky"_s, u"Polozky"_s}) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(print->menu()->findChild<QAction *>(u"mniEditace"_s + name));
            QAction *reset = print->menu()->findChild<QAction *>(u"mniPuvodni"_s + name);
            ASSERT_TRUE(reset);
            prompt.queueAnswer(Prompt::Answer::No);
            reset->trigger();
            EXPECT_EQ(prompt.lastText(), u"Chcete opravdu nastavit zpět původní šablonu?"_s);
        }
    });
    QAction *action = window->menuAction(u"Evidencepohybuskladovchpoloek1"_s);
    ASSERT_TRUE(action);
    action->trigger();
    EXPECT_TRUE(shown);
}

TEST_P(DocumentRegisterScreenTest, TheRowFilterNarrowsTheRowsShownUnderTheHead)
{
    for (const bool prices : {false, true}) {
        SCOPED_TRACE(prices);
        stock::TfrmEvidPohybu form(*context, window->shell(),
                                   prices ? DocumentRegisterOpening::priceChanges(u"202403"_s)
                                          : DocumentRegisterOpening::jump());
        ASSERT_TRUE(heads().locate(u"CDokl"_s, {600}));
        core::data::TableDataset &rows = prices ? *form.priceRows() : form.rows();
        // How many heads are listed depends on the mode, so the count is taken before the row
        // filter is set and compared with itself afterwards.
        const int listedHeads = heads().recordCount();
        ASSERT_TRUE(form.rowFilter());
        EXPECT_EQ(form.rowFilter()->lamp()->objectName(), u"btnFiltr2"_s);
        ASSERT_TRUE(form.rowFilter()->storedButton());
        EXPECT_EQ(form.rowFilter()->storedButton()->objectName(), u"LMDButton44"_s);
        ui::filters::FilterResult narrow;
        narrow.Filter = u"KodPol = 'SRB'"_s;
        narrow.Filtered = true;
        ASSERT_TRUE(form.rowFilter()->filter().take(narrow));
        EXPECT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows[u"KodPol"_s].asString(), u"SRB"_s);
        EXPECT_EQ(heads().recordCount(), listedHeads) << "the heads are not narrowed";
        form.rowFilter()->clickLamp();
        EXPECT_FALSE(form.rowFilter()->lit());
        EXPECT_EQ(rows.recordCount(), 2);
        // The filter is set once more so that the window closes while it is in force. Otherwise
        // the last check would only see the effect of the lamp click above.
        form.rowFilter()->filter().take(narrow);
        form.reject();
        EXPECT_FALSE(form.rows().isFiltered()) << "the shared rows are left unfiltered";
    }
}

TEST_P(DocumentRegisterScreenTest, TheMovementsExportTheirJournalFromTheMenu)
{
    db().exec(u"UPDATE SklDokR SET SklUcet = '112', DatumPoh = ?"_s,
              {QDateTime(QDate(2024, 9, 3), QTime(8, 0))});
    const QString file = folder.filePath(u"ExportQvx.csv"_s);
    bool shown = false;
    whenShown<stock::TfrmEvidPolozek>([&](stock::TfrmEvidPolozek &form) {
        shown = true;
        EXPECT_EQ(form.movements().recordCount(), 2);
        // The chooser stands in for the file dialog, which would otherwise wait for a user.
        form.setExportFileChooser([file] { return file; });
        form.exportJournal();
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    });
    QAction *action = window->menuAction(u"Evidencepohybuskladovchpoloek1"_s);
    ASSERT_TRUE(action);
    action->trigger();
    ASSERT_TRUE(shown);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The two bytes left out are the byte order mark. The decoder is told the byte order by name,
    // so the text compared below begins with the first real character.
    const QByteArray bytes = written.readAll().mid(2);
    QStringDecoder decode(QStringConverter::Utf16LE);
    const QString text = decode(bytes);
    // Two rows of a receipt, two lines each, posted in September.
    EXPECT_EQ(text.count(u"\"12-2024\",\"2024-09-30\""_s), 4);
    // The 20 comes from the LOZ row, 2 at 10; the SRB row, 3 at 5, would give 15.
    EXPECT_TRUE(text.contains(u"\"112\",\"20\",\"\",\"received\""_s)) << text.toStdString();
    // Other programs take it for UTF-16 text and read the same from it.
    EXPECT_EQ(QString::fromUtf8(
                  reportingtest::outputOf(u"file"_s, {u"--brief"_s, u"--mime-encoding"_s, file}))
                  .trimmed(),
              u"utf-16le"_s);
    EXPECT_EQ(QString::fromUtf8(reportingtest::outputOf(
                  u"iconv"_s, {u"-f"_s, u"UTF-16"_s, u"-t"_s, u"UTF-8"_s, file})),
              text);
}

// "Třídit" orders the rows by the chosen index, "export" writes them to a
// workbook, and with FIFO kept the row's FIFO issue lines open in the
// closing files.
TEST_P(DocumentRegisterScreenTest, TheMovementsSortExportAndJumpToTheFifoLines)
{
    // A second LOZ row in another document makes the two orders differ. By document it comes last,
    // after SRB of 600; by material it moves up between LOZ and SRB of 600.
    addRows(602, u"V"_s, {{u"LOZ"_s, 1.0, 12}});
    db().exec(u"UPDATE Param SET JeFIFO = ?"_s, {true});
    const QString file = folder.filePath(u"pohyby.xlsx"_s);
    bool shown = false;
    whenShown<stock::TfrmEvidPolozek>([&](stock::TfrmEvidPolozek &form) {
        shown = true;
        core::data::TableDataset &rows = form.movements();
        const auto order = [&rows] {
            QStringList seen;
            for (rows.first(); !rows.eof(); rows.next())
                seen << rows[u"KodPol"_s].asString() + rows[u"CDokl"_s].asString();
            return seen;
        };
        EXPECT_EQ(order(), (QStringList{u"LOZ600"_s, u"SRB600"_s, u"LOZ602"_s}));
        auto *sort = form.findChild<QPushButton *>(u"LMDButton4"_s);
        ASSERT_TRUE(sort && sort->menu());
        sort->menu()->findChild<QAction *>(u"byKodPol&CDokl"_s)->trigger();
        EXPECT_EQ(order(), (QStringList{u"LOZ600"_s, u"LOZ602"_s, u"SRB600"_s}));

        // The wizard runs inside the click on the button below, so it is answered from here. Two
        // steps forward lead to the page with the file name, and the open box is cleared so that
        // no outside program starts on the workbook.
        whenModalShows([&](QWidget &modal) {
            auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&modal);
            ASSERT_TRUE(wizard);
            wizard->next();
            wizard->next();
            wizard->fileEdit()->setText(file);
            wizard->openBox()->setChecked(false);
            wizard->button(QWizard::FinishButton)->click();
        });
        form.findChild<QPushButton *>(u"BitBtn3"_s)->click();

        // Reading the order left the cursor at the end, so the issue has to be found again before
        // the jump, which works on the current row.
        ASSERT_TRUE(rows.locate(u"CDokl"_s, {602}));
        auto *fifo = form.findChild<QAction *>(u"NavigacedoFIFO1"_s);
        ASSERT_TRUE(fifo && fifo->isVisible());
        fifo->trigger();
        // The closing files stay open after trigger() returns, so they are looked for among the
        // top-level windows. Only a visible one counts, because a closed window can still be in
        // that list.
        stock::TfrmUzaverka *files = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<stock::TfrmUzaverka *>(widget);
                found && found->isVisible())
                files = found;
        ASSERT_TRUE(files) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(module<core::modules::TDMsklad>().nxSklDokRPP.filterText(), u"[CDokl] = 602"_s);
        files->close();
    });
    QAction *action = window->menuAction(u"Evidencepohybuskladovchpoloek1"_s);
    ASSERT_TRUE(action);
    action->trigger();
    ASSERT_TRUE(shown);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << prompt.texts().join(u'|').toStdString();
    // An xlsx workbook is a ZIP archive, and those begin with the letters PK.
    EXPECT_TRUE(written.read(2) == "PK") << "a workbook";
}

TEST_P(DocumentRegisterScreenTest, TheBackFillChangesOnlyTheMachinesListedRows)
{
    db().exec(u"UPDATE SklDokR SET IDstroje = 'M1' WHERE KodPol = 'LOZ'"_s);
    // Both materials get the account, so the SRB row could be filled as well. That it stays null
    // is then due only to the list, which holds the rows of machine M1.
    db().exec(u"UPDATE MatCis SET SklUcet = '112'"_s);
    stock::TfrmEvidPolozek form(*context, window->shell(), u"M1"_s);
    form.stockAccountItem()->setChecked(true);
    prompt.queueAnswer(Prompt::Answer::Yes);
    form.runBackfill();
    EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
    EXPECT_EQ(db().scalar(u"SELECT SklUcet FROM SklDokR WHERE KodPol = 'LOZ'"_s).toString(),
              u"112"_s);
    EXPECT_TRUE(db().scalar(u"SELECT SklUcet FROM SklDokR WHERE KodPol = 'SRB'"_s).isNull())
        << "another machine's row is not listed";
    form.reject();
}

TEST_P(DocumentRegisterScreenTest, AFileGoesIntoTheDocumentsFolderOfItsNumber)
{
    const QString store = stocktest::useDocumentStore(db(), folder);
    const QString source = stocktest::fileToAttach(folder, u"dodaci-list.pdf"_s);
    // The helper answers an empty path when it could not write the file; stopping here keeps that
    // from looking like a fault of the documents tab.
    ASSERT_FALSE(source.isEmpty());
    stock::TfrmEvidPohybu form(*context, window->shell(), DocumentRegisterOpening::jump());
    form.show();
    ASSERT_TRUE(heads().locate(u"CDokl"_s, {600}));
    form.showTab(u"TabSheet2"_s);
    ui::forms::DocumentsTab *tab = form.documentsTab();
    ASSERT_TRUE(tab);
    tab->setFileChooser([source] { return QStringList{source}; });
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab->addFiles();
    // The table holds the bare file name, while the folder is made from the document's number
    // under the store. Both are checked, since a row without its file, or a file without its row,
    // would be half an attachment.
    EXPECT_EQ(db().scalar(u"SELECT FileName FROM DokumentySklDok WHERE SklDok = 600"_s).toString(),
              u"dodaci-list.pdf"_s)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(QFile::exists(store + u"/SklDok/SklDok_600/dodaci-list.pdf"_s));
    form.reject();
}

TEST_P(DocumentRegisterScreenTest, AMovementJumpsToItsDocumentAmongAllHeads)
{
    // An empty machine lists all movements. The SRB row belongs to 600, and the register must
    // stand on that head while it still lists all three, so the jump places the cursor and does
    // not filter.
    stock::TfrmEvidPolozek form(*context, window->shell(), QString());
    ASSERT_TRUE(form.movements().locate(u"KodPol"_s, {u"SRB"_s}));
    bool shown = false;
    whenShown<stock::TfrmEvidPohybu>([&](stock::TfrmEvidPohybu &documents) {
        shown = true;
        EXPECT_EQ(documents.windowTitle(), u"Evidence skladových dokladů"_s);
        EXPECT_EQ(documents.heads()[u"CDokl"_s].asInt(), 600);
        EXPECT_EQ(documents.heads().recordCount(), 3);
    });
    form.openDocument();
    EXPECT_TRUE(shown);
    form.reject();
}

TEST_P(DocumentRegisterScreenTest, TheReceiptsRegisterPrintsLabelsTitledDocumentsAndTheList)
{
    db().exec(u"UPDATE Param SET TiskEtiket = ?"_s, {true});
    // SRB keeps no label count and so gets no label, while LOZ gets three. The setting above has
    // to be on before the register opens, as the labels button depends on it.
    db().exec(u"UPDATE SklDokR SET PocetEtiket = 3 WHERE KodPol = 'LOZ'"_s);
    // The reference to 600 in StorDoklkDokl makes this receipt a reversal, which puts STORNO
    // before its printed title. It has the store and kind of 600, so both stand in the list.
    insertRow(u"SklDokH"_s,
              {{u"CDokl"_s, 603},
               {u"Zn"_s, u"P"_s},
               {u"Sklad"_s, u"01"_s},
               {u"StorDoklkDokl"_s, 600},
               {u"Uco"_s, u"202403"_s}});
    // click() does nothing on a disabled button, and the checks that follow would then read an
    // older print. The button is therefore required to be enabled first.
    const auto press = [](QWidget &form, const QString &name) {
        auto *button = form.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        button->click();
    };
    openReceipts([&](stock::TfrmEvidPohybu &form) {
        ASSERT_TRUE(heads().locate(u"CDokl"_s, {600}));
        press(form, u"btnEtikety"_s);
        QDir(folder.path()).mkpath(u"labels"_s);
        EXPECT_EQ(reportingtest::qrCodesOf(printFile, folder.filePath(u"labels"_s)),
                  (QStringList{u"LOZ"_s, u"LOZ"_s, u"LOZ"_s}))
            << "three of LOZ, none of SRB";
        press(form, u"btnAll"_s);
        EXPECT_TRUE(reportingtest::PdfText(printFile).words().contains(u"Příjemka č. 600"_s));
        // The print takes the current head, so moving the cursor is what changes the document from
        // 600 to 603.
        ASSERT_TRUE(heads().locate(u"CDokl"_s, {603}));
        press(form, u"btnAll"_s);
        EXPECT_TRUE(
            reportingtest::PdfText(printFile).words().contains(u"STORNO Příjemka č. 603"_s));
        press(form, u"btnTiskSeznam"_s);
        const QString list = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(list.contains(u"Seznam skladových dokladů"_s)) << list.toStdString();
        EXPECT_TRUE(list.contains(u"603"_s)) << list.toStdString();
        EXPECT_FALSE(list.contains(u"601"_s)) << "only the listed heads: " << list.toStdString();
    });
}

TEST_P(DocumentRegisterScreenTest, WithoutTheLabelSettingTheLabelsButtonStaysOff)
{
    stock::TfrmEvidPohybu form(*context, window->shell(), DocumentRegisterOpening::jump());
    auto *labels = form.findChild<QPushButton *>(u"btnEtikety"_s);
    ASSERT_TRUE(labels);
    EXPECT_FALSE(labels->isEnabled());
    form.reject();
}

TEST_P(DocumentRegisterScreenTest, TheLabelDataFileTakesTheRowsOfOneOrEveryListedDocument)
{
    const QString out = folder.filePath(u"out"_s);
    stock::TfrmEvidPohybu form(*context, window->shell(), DocumentRegisterOpening::jump());
    form.setFolderChooser([] { return QString(); });
    QAction *current = form.findChild<QAction *>(u"ExportBarcode1dbf1"_s);
    QAction *all = form.findChild<QAction *>(u"vechnypjemkyzfiltru1"_s);
    ASSERT_TRUE(current && all);
    ASSERT_TRUE(heads().locate(u"CDokl"_s, {600}));
    const QString file = QDir(out).filePath(u"Barcode1.dbf"_s);
    // No folder set and none chosen: nothing is written.
    current->trigger();
    EXPECT_FALSE(QFile::exists(file));

    db().exec(u"UPDATE UisParam SET PrintToFilePath = ? WHERE KodUIS = 1"_s, {out});
    prompt.queueAnswer(Prompt::Answer::Yes);
    current->trigger();
    EXPECT_EQ(prompt.lastText(), u"OK. Uloženo do : "_s + QDir::toNativeSeparators(out));
    // A new table object is opened on each call, so the count comes from the file as it stands
    // then and not from an earlier reading.
    const auto records = [&] {
        return stock::labels::DbaseTable(file, stock::labels::LabelDataExport::fields(),
                                         clock.today())
            .recordCount();
    };
    EXPECT_EQ(records(), 2);
    // A reader of its own finds both rows with their Czech names.
    QStringList materials;
    for (const QStringList &record : reportingtest::dbaseRecordsOf(file)) {
        // The size is checked first because the code and the name are taken by position, 5 and 6.
        // The lines are sorted afterwards so that the test does not depend on the order of records
        // in the file.
        ASSERT_EQ(record.size(), stock::labels::LabelDataExport::fields().size());
        materials.append(record[5] + u' ' + record[6]);
    }
    materials.sort();
    EXPECT_EQ(materials, (QStringList{u"LOZ Ložisko"_s, u"SRB Šroub"_s}));
    // The count question first; No to emptying appends.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::No);
    all->trigger();
    EXPECT_TRUE(prompt.texts().contains(u"Počet dokladů : 3. Opravdu exportovat?"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(records(), 4) << "600's two rows again; 601 and 602 have none";
    // One answer is enough here: a No to the count question ends the export before the question
    // about emptying is asked.
    prompt.queueAnswer(Prompt::Answer::No);
    all->trigger();
    EXPECT_EQ(records(), 4) << "No to the count question exports nothing";
    form.reject();
}

// TEST_P only defines the tests; they run once the fixture is instantiated with its parameters,
// which this line does with the backends.
VELMARIS_INSTANTIATE_BACKENDS(DocumentRegisterScreenTest);

} // namespace
