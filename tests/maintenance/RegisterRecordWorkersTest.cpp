/*
 * Drives the maintenance register and the BRC checklist form through their real windows on a
 * seeded database, then reads the stored rows back with SQL. Before a test body runs, the fixture
 * has a machine, a record, a profession and two workers in place and a user logged in; its helpers
 * add worker rows, open a detail page and press buttons. Test and windows share the datasets of
 * TDM, TDM2 and TDMdiag, so the row a test locates is the row a button then works on. Data changed
 * by SQL behind an open dataset must be reread first, and answers to questions must be queued
 * before the action that asks them.
 */
#include "PdfText.h"
#include "ScreenFixture.h"
#include "Screenshot.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "core/services/Money.h"
#include "maintenance/entry/forms/EntryTasksPage.h"
#include "maintenance/entry/forms/EntryWorkersPage.h"
#include "maintenance/forms/RecordWorkerTabs.h"
#include "maintenance/forms/TfrmCisUkony.h"
#include "maintenance/forms/TfrmDotazBRC.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/TaskNameRepair.h"
#include "shell/ProgressPanel.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using core::services::Money;
using maintenance::TfrmUdrzby;

namespace {

// The workers, hygiene checklists and tasks of the record L-01/K/3 as a user
// meets them from "Provedené údržby", page "Detail".
class RegisterRecordWorkersTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so this one
        // has to stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Inserted only into an empty table: later tests change Param with an UPDATE, which needs
        // a row to hit, and a second row would make the settings ambiguous.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        // The record lasts from 08:00 to 12:00 on one day, 4 hours. Expected values further down
        // are worked out from these times, for example a checklist that turns 3 worker hours into
        // 4, or a duration of 6.5 once the end moves to 14:30.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, 3},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
                   {u"Zacatek"_s, QTime(8, 0)},
                   {u"DatKonec"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
                   {u"Konec"_s, QTime(12, 0)},
                   {u"Trvani"_s, 4.0}});
        // The row for user type 2 may be there already. Tests later change it with WHERE TYPUIS =
        // 2, so it has to exist whichever way it came.
        if (db().scalar(u"SELECT COUNT(*) FROM Rights WHERE TYPUIS = 2"_s).toInt() == 0)
            insertRow(u"Rights"_s,
                      {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Údržba"_s}, {u"mniUdrzba"_s, true}});
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 5},
                   {u"JMENOUIS"_s, u"PAVEL"_s},
                   {u"CELEJMENO"_s, u"PAVEL"_s},
                   {u"TypUIS"_s, 2}});
        insertRow(u"Profese"_s, {{u"KodProfs"_s, u"EL"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
        // These are the workers' standard rates. They count where a worker row carries a rate of
        // 0: worker 11 then costs 150 an hour.
        for (const auto &[number, surname, rate] :
             {std::tuple{10, u"Novák"_s, 200}, std::tuple{11, u"Dvořák"_s, 150}})
            insertRow(u"Pracovnici"_s,
                      {{u"OsobniCislo"_s, number},
                       {u"Prijmeni"_s, surname},
                       {u"Jmeno"_s, u"Jan"_s},
                       {u"KodProfs"_s, u"EL"_s},
                       {u"HodSazba"_s, Money::fromWhole(rate).toSqlValue()}});
        // Worker rows hang under this profession by the same four fields. The recount writes its
        // number of workers and its hours here, into PocPrac and Hodiny.
        insertRow(u"UdrzbyProfs"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 3},
                   {u"KodProfs"_s, u"EL"_s}});
        // The user's row must be stored before it is copied by its number. Module and window both
        // get user 5, so the two agree on who is logged in.
        module<core::modules::TDM>().copyLoggedUser(5);
        window->login(5, 2);
    }

    // Stores a row under L-01/K/3/EL without going through the register's datasets, so none of
    // their checks or sums run. Hours and times are independent arguments: the caller has to keep
    // them consistent, as 2 hours for 08:00 to 10:00.
    void worker(int number, double hours, int rate, QTime from, QTime to,
                const QString &surcharge = {})
    {
        QVariantMap row{
            {u"IDstroje"_s, u"L-01"_s}, {u"IDprof"_s, u"K"_s},
            {u"ProfPC"_s, 3},           {u"KodProfs"_s, u"EL"_s},
            {u"OsobniCislo"_s, number}, {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
            {u"CasOd"_s, from},         {u"CasDo"_s, to},
            {u"Hodiny"_s, hours},       {u"HodSazba"_s, Money::fromWhole(rate).toSqlValue()}};
        // Without a surcharge the column is left out of the insert altogether, so it is not stored
        // as an empty text, which the recount could read differently.
        if (!surcharge.isEmpty())
            row.insert(u"Pripl"_s, surcharge);
        insertRow(u"UdrzbyPrac"_s, row);
    }

    // Opens the register from the menu, moves to the record L-01/3 and brings up the detail page
    // with the given object name. It returns null when the menu item or the register is not there,
    // so callers assert the result before using it.
    TfrmUdrzby *openDetail(const QString &page)
    {
        QAction *item = window->menuAction(u"PrUdrzby"_s);
        // The ASSERT macros need a function returning void; here a failure is recorded with EXPECT
        // and the null return ends the work.
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        // Triggering the action hands back no window, so the register is asked for by its form
        // name. The cast gives null if something else comes back.
        auto *r = qobject_cast<TfrmUdrzby *>(window->windowHost().openRegister(u"TfrmUdrzby"_s));
        if (!r)
            return nullptr;
        // The detail belongs to the current row of this dataset. One test stores a second record,
        // for L-02, so the row is located by machine and number and not taken as the first.
        EXPECT_TRUE(module<core::modules::TDM>().fftUdrzbyAll.locate(u"EvidCisloStroje;ProfPC"_s,
                                                                     {u"L-01"_s, 3}));
        r->showTab(u"TabDetail"_s);
        // Key presses and focus in the tests need an active window, which showing the register
        // alone does not guarantee.
        QApplication::setActiveWindow(r);
        QTabWidget *tabs = r->detailTabs();
        // Pages are found by object name because position and caption may change. If no page
        // matches, the loop does nothing and the comparison after it reports the page that stayed
        // current.
        for (int at = 0; at < tabs->count(); ++at)
            if (tabs->widget(at)->objectName() == page) {
                EXPECT_TRUE(tabs->isTabEnabled(at)) << page.toStdString();
                tabs->setCurrentIndex(at);
            }
        EXPECT_EQ(tabs->currentWidget()->objectName(), page);
        // Runs what the page change has queued, so the caller meets a finished page.
        QCoreApplication::processEvents();
        return r;
    }

    // Reads one column of the record straight from the database, so a value still being edited in
    // a dataset does not show. The name is pasted into the SQL text, since a column cannot be a
    // bound parameter; pass column names only.
    QVariant stored(const QString &field)
    {
        return db().scalar(
            u"SELECT %1 FROM Udrzby WHERE EvidCisloStroje = 'L-01' AND ProfPC = 3"_s.arg(field));
    }

    // Internal costs compared as Money, so the expected amounts are written in whole units and no
    // floating point comparison is needed.
    Money costs() { return Money::fromSqlValue(stored(u"IntNaklady"_s)); }

    // Presses a button found by object name below the given widget. A failed ASSERT leaves only
    // this helper: the calling test goes on with its next line, so later failures may just follow
    // from the first.
    void click(QWidget &on, const QString &button)
    {
        auto *found = on.findChild<QPushButton *>(button);
        ASSERT_TRUE(found) << button.toStdString();
        // Visibility is judged relative to the given widget. A button therefore counts as visible
        // on a form that was never shown, as long as nothing between the two is hidden.
        ASSERT_TRUE(found->isVisibleTo(&on) && found->isEnabled()) << button.toStdString();
        found->click();
        QCoreApplication::processEvents();
    }

    // Refreshes the worker rows of both detail pages after an UPDATE by SQL, which the open
    // datasets would not notice. A dataset that is not open is left alone, since only the pages
    // already used have opened theirs.
    void reread()
    {
        for (core::data::TableDataset *rows : {&module<core::modules::TDM2>().fftUdrzbyPrac,
                                               &module<core::modules::TDM2>().fftUdrzbyPrac2})
            if (rows->isActive())
                rows->refresh();
    }
};

// Own rate × hours, else the standard rate when the row has no surcharge,
// else nothing; a locked record keeps its totals.
TEST_P(RegisterRecordWorkersTest, RecountSumsPersonHoursAndInternalCosts)
{
    // The second row has a rate of 0 and no surcharge, the case in which the worker's standard
    // rate steps in.
    worker(10, 2, 200, QTime(8, 0), QTime(10, 0));
    worker(11, 1, 0, QTime(10, 0), QTime(11, 0));
    TfrmUdrzby *r = openDetail(u"TabSheet2"_s);
    ASSERT_TRUE(r);
    auto *tab = r->findChild<maintenance::RecordProfessionsTab *>();
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->findChild<QPushButton *>(u"btnSum1"_s)->isVisibleTo(tab));
    click(*tab, u"btnPrepocetProfs"_s);
    // Worker 10 costs 2 × 200 = 400 by his own rate, worker 11 costs 1 × 150 by the standard one,
    // together 550; the hours are 2 + 1 = 3.
    EXPECT_EQ(costs(), Money::fromWhole(550));
    EXPECT_DOUBLE_EQ(stored(u"SumaClovHod"_s).toDouble(), 3.0);
    EXPECT_EQ(db().scalar(u"SELECT PocPrac FROM UdrzbyProfs WHERE ProfPC = 3"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE ProfPC = 3"_s).toDouble(),
                     3.0);

    // With a surcharge set, worker 11 no longer falls back to 150 an hour, so only the 400 of
    // worker 10 are left.
    db().exec(u"UPDATE UdrzbyPrac SET Pripl = 'N' WHERE OsobniCislo = 11"_s);
    reread();
    click(*tab, u"btnPrepocetProfs"_s);
    EXPECT_EQ(costs(), Money::fromWhole(400)) << "a surcharge without a rate costs nothing";

    // If the recount ran on the locked record, 5 hours at 200 would make the costs 1000 and the
    // hours 6. The old 400 and 3 show that it did not.
    db().exec(u"UPDATE UdrzbyPrac SET Hodiny = 5 WHERE OsobniCislo = 10"_s);
    db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {true});
    // The lock and the new hours were both written by SQL. Both datasets are reread, or the
    // unchanged totals could just as well come from stale rows.
    module<core::modules::TDM>().fftUdrzbyAll.refresh();
    reread();
    click(*tab, u"btnPrepocetProfs"_s);
    EXPECT_EQ(costs(), Money::fromWhole(400)) << "a locked record changes nothing";
    EXPECT_DOUBLE_EQ(stored(u"SumaClovHod"_s).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE ProfPC = 3"_s).toDouble(),
                     3.0);
}

// Workers ticked in the picker on "Profese/Prac" give a stored row each
// under the profession; one worker chosen goes into the current row, left
// for the user to finish.
TEST_P(RegisterRecordWorkersTest, PickedWorkersGiveARowEachOrFillTheCurrentRow)
{
    // A third worker to tick. He has no rate, which does not matter here because the test counts
    // rows and not costs.
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 12},
               {u"Prijmeni"_s, u"Malý"_s},
               {u"Jmeno"_s, u"Petr"_s},
               {u"KodProfs"_s, u"EL"_s}});
    TfrmUdrzby *r = openDetail(u"TabSheet2"_s);
    ASSERT_TRUE(r);
    auto *tab = r->findChild<maintenance::RecordProfessionsTab *>();
    ASSERT_TRUE(tab);
    EXPECT_EQ(r->registerTab(), TfrmUdrzby::Tab::ProfessionWorkers);
    core::data::TableDataset &workers = module<core::modules::TDM>().fftPracovnici;
    // The picker blocks the call that opens it, so what is to happen inside it must be set up
    // beforehand.
    whenModalShows([&](QWidget &modal) {
        ui::forms::DatasetGrid *grid = nullptr;
        // The picker may hold more than one grid; the right one is the grid that shows the
        // workers' dataset.
        for (auto *found : modal.findChildren<ui::forms::DatasetGrid *>())
            if (&found->dataset() == &workers)
                grid = found;
        ASSERT_TRUE(grid);
        for (const int number : {10, 11, 12}) {
            // Locating makes the worker the current row, and selecting his bookmark adds him to
            // the ticks. The ticks of the earlier rounds stay, which gives three in the end.
            ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {number}));
            grid->SelectedRows().select(workers.bookmark());
        }
        static_cast<QDialog &>(modal).accept();
    });
    // Calls the handler of the button in a grid cell directly; the field name tells it which
    // column was meant.
    tab->page()->SMDBGrid1EditButtonClick(u"OsobniCislo"_s);
    QCoreApplication::processEvents();
    // The record started without workers, so the three stored rows all come from the ticks.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 3"_s).toInt(), 3)
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(db().scalar(u"SELECT PocPrac FROM UdrzbyProfs WHERE ProfPC = 3"_s).toInt(), 3)
        << "the sums follow the stored rows";

    core::data::TableDataset &rows = module<core::modules::TDM2>().fftUdrzbyPrac;
    // Worker 12's row is made current first, because the single choice replaces the worker of that
    // row. Nothing is ticked in the second picker; its current row, worker 11, is the choice.
    ASSERT_TRUE(rows.locate(u"OsobniCislo"_s, {12}));
    whenModalShows([&](QWidget &modal) {
        ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {11}));
        static_cast<QDialog &>(modal).accept();
    });
    tab->page()->SMDBGrid1EditButtonClick(u"OsobniCislo"_s);
    EXPECT_TRUE(rows.isEditing()) << "left open";
    // Read from the dataset, since the change is not posted yet and the database still has 12.
    EXPECT_EQ(rows[u"OsobniCislo"_s].asInt(), 11);
    // Ends the open edit without storing it, so none is left behind when the test finishes.
    rows.cancel();
}

// A worker's hours typed as a time on "Profese/Prac": 01:20 is 80 minutes;
// 90 minutes typed are 1.50 hours.
TEST_P(RegisterRecordWorkersTest, HoursTypedAsATimeGiveTheMinutes)
{
    worker(10, 2, 200, QTime(8, 0), QTime(10, 0));
    TfrmUdrzby *r = openDetail(u"TabSheet2"_s);
    ASSERT_TRUE(r);
    auto *tab = r->findChild<maintenance::RecordProfessionsTab *>();
    ASSERT_TRUE(tab);
    ui::forms::DatasetGrid *grid = tab->page()->workerGrid();
    core::data::TableDataset &rows = module<core::modules::TDM2>().fftUdrzbyPrac;
    // Key events only reach an editor in an active window, and activation is asynchronous on some
    // platforms.
    ASSERT_TRUE(QTest::qWaitForWindowActive(r));
    // The cell's editor opened as F2 opens it; Return leaves it and the row is stored.
    const auto editCell = [&](const QString &field) {
        // The record number of the dataset serves as the row in the grid's model, so the cell
        // opened is that of the current record.
        const QModelIndex cell = grid->model()->index(rows.recNo(), grid->columnOf(field));
        grid->setCurrentIndex(cell);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        // Gives the editor F2 opened in the cell, or null if none opened; the callers assert it.
        return grid->indexWidget(cell);
    };
    const auto leave = [&](QWidget *editor) {
        QTest::keyClick(editor, Qt::Key_Return);
        // An editor may commit its value through a queued call after Return. The posted events are
        // delivered first, so that isEditing() already sees the new value in the row.
        QCoreApplication::sendPostedEvents();
        if (rows.isEditing())
            rows.post();
        QCoreApplication::processEvents();
    };
    // The cast is itself a check: it fails if the hours open in a plain number editor.
    auto *time = qobject_cast<QDateTimeEdit *>(editCell(u"Hodiny"_s));
    ASSERT_TRUE(time) << "hours up to a day are edited as a time";
    // Selecting a section makes the typed digits replace just that part. The 02:00 shown for 2
    // hours becomes 01:20 whatever part the cursor started in.
    time->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(time, u"01"_s);
    time->setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClicks(time, u"20"_s);
    leave(time);
    // 1 × 60 + 20 = 80. The hours follow as 80 / 60 = 1.333…, which has no exact binary value,
    // hence the comparison with a tolerance.
    EXPECT_EQ(db().scalar(u"SELECT Minuty FROM UdrzbyPrac WHERE OsobniCislo = 10"_s).toInt(), 80)
        << prompt.texts().join(u'|').toStdString();
    EXPECT_NEAR(db().scalar(u"SELECT Hodiny FROM UdrzbyPrac WHERE OsobniCislo = 10"_s).toDouble(),
                80.0 / 60, 1e-9);

    QWidget *editor = editCell(u"Minuty"_s);
    ASSERT_TRUE(editor);
    // Selects the old 80 first, so the typed 90 replaces it and is not added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, u"90"_s);
    leave(editor);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Hodiny FROM UdrzbyPrac WHERE OsobniCislo = 10"_s).toDouble(), 1.5);
}

// A worker row stored on "Pracovníci" ending after the record: the question,
// and Yes moves the record's end and duration; then the sums follow.
TEST_P(RegisterRecordWorkersTest, AWorkerEndingLaterMovesTheRecordsEnd)
{
    TfrmUdrzby *r = openDetail(u"TabSheet20"_s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->registerTab(), TfrmUdrzby::Tab::Workers);
    // This page works on its own dataset of worker rows, not on the one "Profese/Prac" uses.
    core::data::TableDataset &rows = module<core::modules::TDM2>().fftUdrzbyPrac2;
    // Texts left from opening the register are dropped, so the first one afterwards is the
    // question. Its answer must wait in the queue because post() asks before it returns.
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Neither hours nor rate are filled in. Storing the row has to derive 3.5 hours from 11:00 to
    // 14:30 and cost them at worker 10's standard rate.
    rows.append();
    rows[u"OsobniCislo"_s] = 10;
    rows[u"KodProfs"_s] = u"EL"_s;
    rows[u"Datum"_s] = QDateTime(QDate(2025, 1, 2), QTime(0, 0));
    rows[u"CasOd"_s] = QTime(11, 0);
    rows[u"CasDo"_s] = QTime(14, 30);
    rows.post();
    QCoreApplication::processEvents();
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().first().startsWith(
        u"Čas pracovníka [Jan Novák] přesahuje čas konce údržby!"_s))
        << prompt.texts().first().toStdString();
    EXPECT_EQ(stored(u"Konec"_s).toTime(), QTime(14, 30));
    // From 08:00 to the new end at 14:30.
    EXPECT_DOUBLE_EQ(stored(u"Trvani"_s).toDouble(), 6.5);
    EXPECT_DOUBLE_EQ(stored(u"SumaClovHod"_s).toDouble(), 3.5);
    // 3.5 hours × 200.
    EXPECT_EQ(costs(), Money::fromWhole(700));

    // No keeps the end.
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    // The same row now ends at 15:00, again past the record's end, so the question comes a second
    // time.
    rows.edit();
    rows[u"CasDo"_s] = QTime(15, 0);
    rows.post();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(u"Konec"_s).toTime(), QTime(14, 30));
}

// With the check of other maintenance on, a worker booked elsewhere at the
// time is refused and nothing is stored.
TEST_P(RegisterRecordWorkersTest, AWorkerBookedOnAnotherMaintenanceIsRefused)
{
    // Turned on before the register opens; the other tests leave this check as it is.
    db().exec(u"UPDATE Param SET KontrUdrzbyPrac = ?"_s, {true});
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"L-02"_s},
               {u"NazevStroje"_s, u"Vrtačka"_s},
               {u"DruhUdrzby"_s, u"K"_s},
               {u"ProfPC"_s, 4},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    // Worker 10 is busy on L-02 from 09:00 to 11:00. The row tried below runs from 10:00 to 11:30,
    // so the two overlap for one hour without being equal.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"L-02"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 4},
               {u"KodProfs"_s, u"EL"_s},
               {u"OsobniCislo"_s, 10},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
               {u"CasOd"_s, QTime(9, 0)},
               {u"CasDo"_s, QTime(11, 0)}});
    TfrmUdrzby *r = openDetail(u"TabSheet20"_s);
    ASSERT_TRUE(r);
    core::data::TableDataset &rows = module<core::modules::TDM2>().fftUdrzbyPrac2;
    prompt.clear();
    rows.append();
    rows[u"OsobniCislo"_s] = 10;
    rows[u"KodProfs"_s] = u"EL"_s;
    rows[u"Datum"_s] = QDateTime(QDate(2025, 1, 2), QTime(0, 0));
    rows[u"CasOd"_s] = QTime(10, 0);
    rows[u"CasDo"_s] = QTime(11, 30);
    // The refusal comes as an exception out of post(), and the row stays open. Without the cancel
    // after it the refused values would still be in the dataset.
    EXPECT_ANY_THROW(rows.post());
    rows.cancel();
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().join(u'|').contains(
        u"POZOR! V této době je již pracovník zapsán na jiné údržbě"_s))
        << prompt.texts().join(u'|').toStdString();
    // Counts the record 3 only; the booking under record 4 is meant to stay.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 3"_s).toInt(), 0);
}

// A record from 22:00 to 02:00 the next day fills its worker with two day
// rows; filling again adds none.
TEST_P(RegisterRecordWorkersTest, FillingOverMidnightGivesARowADayOnce)
{
    // The start day stays 2 January and the end moves to the 3rd, so 22:00 to 02:00 makes 4 hours,
    // two on each side of midnight. There is one record in the table, so no condition is needed,
    // and the register is not open yet and reads the new times.
    db().exec(u"UPDATE Udrzby SET Zacatek = ?, Konec = ?, DatKonec = ?, Trvani = 4"_s,
              {QTime(22, 0), QTime(2, 0), QDateTime(QDate(2025, 1, 3), QTime(0, 0))});
    // The worker starts with one row of 1 hour at other times. In the end there are two rows with
    // 4 hours together, not 5, so his starting hour does not stay beside the filled ones.
    worker(10, 1, 200, QTime(8, 0), QTime(9, 0));
    TfrmUdrzby *r = openDetail(u"TabSheet20"_s);
    ASSERT_TRUE(r);
    auto *tab = r->findChild<maintenance::RecordWorkersTab *>();
    ASSERT_TRUE(tab);
    // The description's caption tells the grid's fonts on a double click.
    auto *caption = tab->findChild<QLabel *>(u"Label79"_s);
    ASSERT_TRUE(caption);
    prompt.clear();
    QTest::mouseDClick(caption, Qt::LeftButton);
    // The double click gives six messages in a row, and the fourth is the one with the grid's font
    // size.
    ASSERT_EQ(prompt.texts().size(), 6);
    EXPECT_TRUE(prompt.texts().at(3).startsWith(u"GRID Font.Size :"_s));
    const auto rowsStored = [&] {
        return db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 3"_s).toInt();
    };
    // Each run gets its own Yes. The first turns one row into two; the second must leave them at
    // two.
    for (int run = 0; run < 2; ++run) {
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        click(*tab, u"LMDButton19"_s);
        EXPECT_EQ(rowsStored(), 2) << "run " << run;
    }
    // 2 hours up to midnight and 2 after it. The record's person hours have to follow the same
    // rows.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT SUM(Hodiny) FROM UdrzbyPrac WHERE ProfPC = 3"_s).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(stored(u"SumaClovHod"_s).toDouble(), 4.0);
}

// Fixing a checklist makes its time the worker's hours and moves the costs;
// the row then refuses hour changes; cancelling gives the earlier hours back.
TEST_P(RegisterRecordWorkersTest, FixingAndCancellingAChecklistMovesHoursAndCosts)
{
    // The tests that make a checklist give the user's type this right first, before the form is
    // built.
    db().exec(u"UPDATE Rights SET MenitBRC = ? WHERE TYPUIS = 2"_s, {true});
    // 600 is what the stored 3 hours cost at 200. The worker row goes in without a recount, so the
    // record's costs are set by hand to start from matching numbers.
    db().exec(u"UPDATE Udrzby SET IntNaklady = ?"_s, {Money::fromWhole(600).toSqlValue()});
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    const auto hours = [&] {
        return db().scalar(u"SELECT Hodiny FROM UdrzbyPrac WHERE OsobniCislo = 10"_s).toDouble();
    };
    // Built directly and not opened as a modal window, so the test keeps control and can use the
    // register beside it.
    maintenance::TfrmDotazBRC form(*context, window->shell().screens, QString(), window.get());
    core::data::TableDataset &list = module<core::modules::TDMdiag>().fftUdrzbyPrac;
    // The form's buttons work on the current row of its list dataset, so the worker is located
    // before each action on him.
    ASSERT_TRUE(list.locate(u"OsobniCislo"_s, {10}));
    click(form, u"btnDotazBRC"_s);
    // The worker's own row ends at 11:00 but the checklist takes the record's 12:00. This is why
    // the fix below gives 4 hours and not 3.
    EXPECT_EQ(db().scalar(u"SELECT CasDo FROM DotazBRC WHERE OsobniCislo = 10"_s).toTime(),
              QTime(12, 0))
        << "the record's times";
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    click(form, u"BitBtn5"_s);
    // value(0) yields an empty text if nothing was asked, so the comparison fails cleanly where
    // indexing an empty list would stop the run.
    EXPECT_EQ(prompt.texts().value(0), u"Chcete opravdu fixovat zápis dotazníku BRC?"_s);
    EXPECT_DOUBLE_EQ(hours(), 4.0);
    // 4 hours × 200, up from the 600 of the 3 hours before.
    EXPECT_EQ(costs(), Money::fromWhole(800));
    EXPECT_TRUE(
        db().scalar(u"SELECT JeDotazBRC FROM UdrzbyPrac WHERE OsobniCislo = 10"_s).toBool());
    // A lower part someone is to fill shows on the page.
    db().exec(u"UPDATE DotazBRC SET KdoVypln2 = 'SVOBODA'"_s);
    ASSERT_TRUE(list.locate(u"OsobniCislo"_s, {10}));
    // Page 0 is the list and page 1 the checklist of the row current in it.
    form.pages()->setCurrentIndex(1);
    EXPECT_EQ(form.stateLabel()->text(), u"Dotazník nevyplněn ve spodní části"_s);

    // The register's worker row with a checklist keeps its hours.
    TfrmUdrzby *r = openDetail(u"TabSheet20"_s);
    ASSERT_TRUE(r);
    core::data::TableDataset &rows = module<core::modules::TDM2>().fftUdrzbyPrac2;
    ASSERT_TRUE(rows.locate(u"OsobniCislo"_s, {10}));
    prompt.clear();
    rows.edit();
    // The assignment itself throws, before any post. The row is still open for editing afterwards
    // and has to be cancelled.
    EXPECT_ANY_THROW(rows[u"Hodiny"_s] = 1.0);
    rows.cancel();
    EXPECT_DOUBLE_EQ(hours(), 4.0);

    // Located and opened once more, so the cancelling below is aimed at this worker's checklist.
    ASSERT_TRUE(list.locate(u"OsobniCislo"_s, {10}));
    form.pages()->setCurrentIndex(1);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    click(form, u"BitBtn4"_s);
    EXPECT_DOUBLE_EQ(hours(), 3.0) << "the hours the fix replaced";
    EXPECT_EQ(costs(), Money::fromWhole(600));
    // Cancelling removes the checklist's row altogether and takes the mark off the worker's row,
    // besides giving back the 3 hours and the 600.
    EXPECT_EQ(count(u"DotazBRC"_s), 0);
    EXPECT_FALSE(
        db().scalar(u"SELECT JeDotazBRC FROM UdrzbyPrac WHERE OsobniCislo = 10"_s).toBool());
}

// A checklist made and not fixed is discarded only when the user says so at
// the closing; "Naplnění 6." fills only the checklists without a checker.
TEST_P(RegisterRecordWorkersTest, AnUnfixedChecklistIsDiscardedAtTheClosingAfterTheQuestion)
{
    db().exec(u"UPDATE Rights SET MenitBRC = ? WHERE TYPUIS = 2"_s, {true});
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    worker(11, 1, 150, QTime(8, 0), QTime(9, 0));
    maintenance::TfrmDotazBRC form(*context, window->shell().screens, QString(), window.get());
    // Shown for real, because the test tells by isVisible() whether the closing went through.
    form.show();
    core::data::TableDataset &list = module<core::modules::TDMdiag>().fftUdrzbyPrac;
    ASSERT_TRUE(list.locate(u"OsobniCislo"_s, {10}));
    click(form, u"btnDotazBRC"_s);
    ASSERT_EQ(count(u"DotazBRC"_s), 1);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    // reject() is the way the form closes. With a No it must return having changed nothing,
    // neither the window nor the checklist.
    form.reject();
    EXPECT_TRUE(form.isVisible()) << "No keeps the form open";
    EXPECT_EQ(count(u"DotazBRC"_s), 1);

    // A checker of 0 counts as none. The UPDATE has no condition and so must run before the second
    // checklist is inserted, or that one would lose its checker too.
    db().exec(u"UPDATE DotazBRC SET KontrOsCis = 0"_s);
    db().exec(u"INSERT INTO DotazBRC (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
              u"KontrOsCis) VALUES ('L-01', 'K', 3, 'EL', 11, 555555)"_s);
    // Worker 10's checklist gets his own number as its checker; worker 11's keeps the one it had.
    form.Naplnn1a5a1Click();
    EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
    EXPECT_EQ(db().scalar(u"SELECT KontrOsCis FROM DotazBRC WHERE OsobniCislo = 10"_s).toInt(), 10);
    EXPECT_EQ(db().scalar(u"SELECT KontrOsCis FROM DotazBRC WHERE OsobniCislo = 11"_s).toInt(),
              555555);

    // The filling may have moved the list, so the unfixed checklist's row is made current again
    // before the closing.
    ASSERT_TRUE(list.locate(u"OsobniCislo"_s, {10}));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form.reject();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM DotazBRC WHERE OsobniCislo = 10"_s).toInt(), 0);
}

// Where the installation keeps the Slovak checklist, a repair's checklist
// names the report's author as its checker and has no lubricant yet; a
// read-only user only looks at it.
TEST_P(RegisterRecordWorkersTest, TheSlovakChecklistIsMadeByItsOwnRules)
{
    db().exec(u"UPDATE Rights SET MenitBRC = ? WHERE TYPUIS = 2"_s, {true});
    // AdrKod is the code of the installation. The lists in DiagnosticsInstallations say which
    // codes use which checklist, so the same code goes into Param and into one of the lists.
    db().exec(u"UPDATE Param SET AdrKod = 'SK1'"_s);
    db().exec(u"UPDATE Udrzby SET Popis40 = 'Výmena ložiska'"_s);
    // An open Param dataset still holds the old code; a closed one will read the new code when it
    // opens.
    if (module<core::modules::TDM>().fftParam.isActive())
        module<core::modules::TDM>().fftParam.refresh();
    auto &diag = module<core::modules::TDMdiag>();
    core::modules::tdmdiag::DiagnosticsInstallations installations;
    installations.questionnaireLubricant = {u"SK1"_s};
    diag.setInstallations(installations);
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    {
        // The block ends this form's life before the user becomes read-only. Both forms work on
        // the same TDMdiag datasets, and the second has to start fresh under the new right.
        maintenance::TfrmDotazBRC form(*context, window->shell().screens, QString(), window.get());
        ASSERT_TRUE(form.slovak());
        EXPECT_TRUE(form.findChild<QPushButton *>(u"BitBtn2"_s)) << "the Slovak page's Uložit";
        ASSERT_TRUE(diag.fftUdrzbyPrac.locate(u"OsobniCislo"_s, {10}));
        click(form, u"btnDotazBRC"_s);
        QSqlQuery made = db().exec(
            u"SELECT KontrOsCis, Mazivo, NazTypPr FROM DotazBRC WHERE OsobniCislo = 10"_s);
        ASSERT_TRUE(made.next());
        EXPECT_EQ(made.value(0).toInt(), 555555);
        EXPECT_TRUE(made.value(1).toString().isEmpty());
        // The checklist's description is taken over from the record's Popis40 set above.
        EXPECT_EQ(made.value(2).toString(), u"Výmena ložiska"_s);

        // The lubricant comes from the dimensions code list.
        insertRow(u"CisDimenze"_s, {{u"Dim"_s, u"MZ-7"_s}, {u"Popis"_s, u"Mazivo H1"_s}});
        auto *pick = form.findChild<QToolButton *>(u"btnMazivo"_s);
        ASSERT_TRUE(pick);
        // The code list blocks the click that opens it. The timer is started before and fires
        // inside the list's own event loop, where accepting takes the row that is current.
        QTimer::singleShot(0, [] {
            if (auto *list = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                list->accept();
        });
        pick->click();
        EXPECT_EQ(diag.fftDotazBRC[u"Mazivo"_s].asString(), u"MZ-7"_s);
    }

    // The mark in the user's row, the module's copy of that row and the read-only state of the
    // data are brought into line before the next form is built.
    db().exec(u"UPDATE Uis SET ReadOnly = ? WHERE KODUIS = 5"_s, {true});
    module<core::modules::TDM>().copyLoggedUser(5);
    data->readOnly.setUserReadOnly(true);
    data->readOnly.NastavReadOnly();
    maintenance::TfrmDotazBRC look(*context, window->shell().screens, QString(), window.get());
    ASSERT_TRUE(diag.fftUdrzbyPrac.locate(u"OsobniCislo"_s, {10}));
    // The checklist made above is still stored, so the page has something to show and is disabled
    // because of the user, not because it is empty.
    look.pages()->setCurrentIndex(1);
    EXPECT_FALSE(look.checklistForm()->isEnabled()) << "a read-only user only looks";
    EXPECT_FALSE(look.findChild<QPushButton *>(u"BitBtn2"_s)->isEnabled());
}

// The list's two filter items show the rows without or with a fixed
// checklist and light the lamp; "Vše" drops the filter.
TEST_P(RegisterRecordWorkersTest, TheChecklistListFiltersByTheFixedMark)
{
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    worker(11, 1, 150, QTime(8, 0), QTime(9, 0));
    // The mark is set without a checklist behind it: the filters go by the mark in the worker's
    // row.
    db().exec(u"UPDATE UdrzbyPrac SET JeDotazBRC = ? WHERE OsobniCislo = 11"_s, {true});
    maintenance::TfrmDotazBRC form(*context, window->shell().screens, QString(), window.get());
    form.show();
    core::data::TableDataset &list = module<core::modules::TDMdiag>().fftUdrzbyPrac;
    // Walks the list from first to last and so leaves it at its end. The numbers come in the
    // list's order, which the comparison includes.
    const auto shown = [&] {
        QList<int> numbers;
        for (list.first(); !list.eof(); list.next())
            numbers << list[u"OsobniCislo"_s].asInt();
        return numbers;
    };
    auto *lamp = form.findChild<QPushButton *>(u"btnFiltr"_s);
    ASSERT_TRUE(lamp);
    // Each case names a menu action, the workers left and the lamp's state. Only worker 11 has the
    // mark, so the first filter leaves 10 and the second 11. The item that drops the filter comes
    // last, when there is one to drop.
    const struct
    {
        const char16_t *item;
        QList<int> rows;
        bool lit;
    } cases[] = {{u"pouzenstroje1", {10}, true},
                 {u"pouzenevyplnndotaznkyBRC1", {11}, true},
                 {u"vse1", {10, 11}, false}};
    // A title click sorts by the machine.
    ui::forms::DatasetGrid *grid = form.list();
    // Sends the signal a click on the title would send. The column is looked up by its field, so
    // its position does not matter.
    Q_EMIT grid->titleClicked(grid->columns().indexOfField(u"IDstroje"_s));
    EXPECT_EQ(list.indexName(), u"byStroj"_s);
    // The worker's title points the locate edit at his number; typing finds him.
    Q_EMIT grid->titleClicked(grid->columns().indexOfField(u"OsobniCislo"_s));
    auto *locate = form.findChild<QLineEdit *>(u"DBFinderEdit"_s);
    ASSERT_TRUE(locate);
    EXPECT_EQ(form.findChild<QLabel *>(u"FinderField"_s)->text(), u"Osobní č."_s);
    // Starts from the top, so that finding worker 11 has to move the list.
    list.first();
    QTest::keyClicks(locate, u"11"_s);
    EXPECT_EQ(list[u"OsobniCislo"_s].asInt(), 11);
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
        auto *item = form.findChild<QAction *>(QString::fromUtf16(c.item));
        ASSERT_TRUE(item);
        item->trigger();
        EXPECT_EQ(shown(), c.rows);
        EXPECT_EQ(lamp->isChecked(), c.lit);
    }
}

// The register's "Dotazník BRC" shows the row's checklist to look at only.
TEST_P(RegisterRecordWorkersTest, TheRegistersChecklistButtonOnlyShows)
{
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    TfrmUdrzby *r = openDetail(u"TabSheet2"_s);
    ASSERT_TRUE(r);
    auto *tab = r->findChild<maintenance::RecordProfessionsTab *>();
    ASSERT_TRUE(tab);
    // The checks below sit in a callback that may never run. This flag turns a form that did not
    // open into a failure.
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *form = qobject_cast<maintenance::TfrmDotazBRC *>(&modal);
        ASSERT_TRUE(form);
        shown = true;
        EXPECT_FALSE(form->pages()->isTabVisible(0)) << "no list";
        // No checklist was made for the row. The form still opens, says so and stays disabled.
        EXPECT_EQ(form->stateLabel()->text(), u"Dotazník nevyplněn!"_s);
        EXPECT_FALSE(form->checklistForm()->isEnabled());
    });
    click(*tab, u"btnDotaznikBRC"_s);
    EXPECT_TRUE(shown);
}

// Three ticked tasks append three rows with their formats from the register;
// one chosen task without ticks fills the current row.
TEST_P(RegisterRecordWorkersTest, TickedTasksAppendARowEach)
{
    // One task for each of three formats, so that a format taken from the wrong task would show in
    // the result.
    for (const auto &[code, format] : {std::pair{u"U1"_s, u"Num"_s}, std::pair{u"U2"_s, u"Date"_s},
                                       std::pair{u"U3"_s, u"Boolean"_s}})
        insertRow(u"CisUkony"_s,
                  {{u"KodUkon"_s, code},
                   {u"NazevUkon"_s, QString(code + u" úkon"_s)},
                   {u"Format"_s, format}});
    TfrmUdrzby *r = openDetail(u"TabSheet13"_s);
    ASSERT_TRUE(r);
    auto *page =
        dynamic_cast<maintenance::entry::EntryTasksPage *>(r->detailTabs()->currentWidget());
    ASSERT_TRUE(page);
    // The list may run events before it shows: the ticks wait for it.
    auto *wait = new QTimer(page);
    QObject::connect(wait, &QTimer::timeout, page, [wait] {
        auto *list = qobject_cast<maintenance::TfrmCisUkony *>(QApplication::activeModalWidget());
        if (!list)
            return;
        // Stopped before the ticks, so they are made once. The stopped timer is also the proof
        // below that the list appeared.
        wait->stop();
        ui::forms::DatasetGrid *grid = list->grid();
        // Ticks by position without moving the list's current row.
        for (int row = 0; row < 3; ++row)
            grid->SelectedRows().select(grid->dataset().bookmarkAt(row));
        // Calls the slot by its name; both objects live in the same thread, so it runs at once and
        // ends the list.
        QMetaObject::invokeMethod(list, "accept");
    });
    wait->start(10);
    // Returns only after the list has closed, so the timer has to be running before this call.
    page->pickTasks();
    EXPECT_FALSE(wait->isActive()) << "the task list showed";
    // Ordered by code, so the order in which the rows were stored does not matter. The format is
    // checked along with the code because it must have come over from the task register.
    QSqlQuery tasks =
        db().exec(u"SELECT KodUkon, Format FROM UkonyUdrzby WHERE ProfPC = 3 ORDER BY KodUkon"_s);
    QStringList found;
    while (tasks.next())
        found << tasks.value(0).toString() + u'/' + tasks.value(1).toString();
    EXPECT_EQ(found, (QStringList{u"U1/Num"_s, u"U2/Date"_s, u"U3/Boolean"_s}));
}

// The administrator's restore: the kinds' names first, then the records'
// from their backup or their kind; both backups needed.
TEST_P(RegisterRecordWorkersTest, TaskNamesComeBackFromTheBackups)
{
    // The object is made before the backup tables exist and must still notice them later:
    // available() looks at the database at each call.
    maintenance::performed::TaskNameRepair repair(db());
    EXPECT_FALSE(repair.available());
    db().exec(u"CREATE TABLE UkonyDrUdrZal (IDprof VARCHAR(25), KodUkon VARCHAR(14), "
              u"NazevUkon VARCHAR(255))"_s);
    EXPECT_FALSE(repair.available()) << "one backup is not enough";
    db().exec(u"CREATE TABLE UkonyUdrzbyZal (IDstroje VARCHAR(15), IDprof VARCHAR(25), ProfPC "
              u"INTEGER, KodUkon VARCHAR(14), NazevUkon VARCHAR(255))"_s);
    ASSERT_TRUE(repair.available());
    EXPECT_TRUE(repair.run().isEmpty()) << "no differences";
    {
        maintenance::TfrmCisUkony list(*context, window.get());
        EXPECT_FALSE(list.procedureItem()->isVisible()) << "for administrators only";
    }
    // A user of type 1. The item for the restore is hidden from type 2, as checked just before,
    // and shows for this one.
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 9},
               {u"JMENOUIS"_s, u"SPRAVCE"_s},
               {u"CELEJMENO"_s, u"SPRAVCE"_s},
               {u"TypUIS"_s, 1}});
    module<core::modules::TDM>().copyLoggedUser(9);
    window->login(9, 1);
    {
        maintenance::TfrmCisUkony list(*context, window.get());
        EXPECT_TRUE(list.procedureItem()->isVisible());
        prompt.clear();
        list.procedureItem()->trigger();
        // Nothing differs from the backups yet, so the run has no changes to list and ends with a
        // plain message.
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    }

    // The name in the kind is spoiled and its backup has the right one. The kinds must be mended
    // first, since a record's task without a backup of its own takes its name from here.
    insertRow(u"UkonyDrUdr"_s,
              {{u"IDprof"_s, u"K"_s},
               {u"KodUkon"_s, u"U1"_s},
               {u"NazevUkon"_s, u"zkažený"_s},
               {u"Format"_s, u"Num"_s}});
    db().exec(u"INSERT INTO UkonyDrUdrZal VALUES ('K', 'U1', 'Mazání')"_s);
    // U1 gets no row in the records' backup and has to take "Mazání" from its kind; U2 gets one
    // and takes "Kontrola" from it.
    for (const auto &[code, name] : {std::pair{u"U1"_s, u"x"_s}, std::pair{u"U2"_s, u"y"_s}})
        insertRow(u"UkonyUdrzby"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 3},
                   {u"KodUkon"_s, code},
                   {u"NazevUkon"_s, name},
                   {u"Format"_s, u"Num"_s}});
    db().exec(u"INSERT INTO UkonyUdrzbyZal VALUES ('L-01', 'K', 3, 'U2', 'Kontrola')"_s);
    // The list the program opens shows the run on the main window's panel.
    std::unique_ptr<QWidget> opened;
    const auto &screens = window->shell().screens;
    // Made through the registered screen, as the program makes it, because the lists built
    // directly above are not handed the main window's progress panel. The pointer deletes the form
    // at the end of the test, ahead of its parent window.
    for (const core::Screen &screen : screens.screens())
        if (screen.formName == u"TfrmCisUkony"_s)
            opened.reset(screen.create(core::ScreenCall{window.get()}));
    auto *list = qobject_cast<maintenance::TfrmCisUkony *>(opened.get());
    ASSERT_TRUE(list);
    QList<int> positions;
    shell::ProgressPanel &panel = window->shell().progress;
    // Positions are noted only while the panel shows, so the change that hides it adds none.
    QObject::connect(&panel, &shell::ProgressPanel::changed, list, [&] {
        if (panel.isShown())
            positions << panel.position();
    });
    list->procedureItem()->trigger();
    EXPECT_FALSE(positions.isEmpty()) << "the panel showed the run";
    EXPECT_FALSE(panel.isShown()) << "and went at its end";
    EXPECT_EQ(db().scalar(u"SELECT NazevUkon FROM UkonyUdrzby WHERE KodUkon = 'U2'"_s).toString(),
              u"Kontrola"_s);
    // The click above has already mended the names, so they are spoiled again to have the run
    // report its work. The backups are not changed by it.
    db().exec(u"UPDATE UkonyUdrzby SET NazevUkon = 'y' WHERE KodUkon = 'U2'"_s);
    db().exec(u"UPDATE UkonyUdrzby SET NazevUkon = 'x' WHERE KodUkon = 'U1'"_s);
    db().exec(u"UPDATE UkonyDrUdr SET NazevUkon = 'zkažený'"_s);
    const QStringList log = repair.run();
    // The changes are numbered through both tables. The kind's comes first; "new" marks U1, whose
    // name comes from the mended kind, while U2's comes from its own backup.
    EXPECT_EQ(log,
              (QStringList{u"1. Změna UkonyDrUr : K/U1 - z \"zkažený\" na \"Mazání\""_s,
                           u"2. Změna UkonyUdrzby new : L-01/K/3/U1 - z \"x\" na \"Mazání\""_s,
                           u"3. Změna UkonyUdrzby : L-01/K/3/U2 - z \"y\" na \"Kontrola\""_s}));
    EXPECT_EQ(db().scalar(u"SELECT NazevUkon FROM UkonyUdrzby WHERE KodUkon = 'U1'"_s).toString(),
              u"Mazání"_s);
}

// The fix prints the worker's checklist; the list page prints the list; the
// blank checklist follows the installation's page.
TEST_P(RegisterRecordWorkersTest, TheChecklistTheListAndTheBlankChecklistPrint)
{
    db().exec(u"UPDATE Rights SET MenitBRC = ? WHERE TYPUIS = 2"_s, {true});
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    {
        maintenance::TfrmDotazBRC form(*context, window->shell().screens, QString(), window.get());
        ASSERT_TRUE(module<core::modules::TDMdiag>().fftUdrzbyPrac.locate(u"OsobniCislo"_s, {10}));
        click(form, u"btnDotazBRC"_s);
        form.show();
        shelltest::saveScreenshot(form, u"brc-checklist"_s);
        // The earlier print is removed, so the text read afterwards can only come from this click.
        QFile::remove(printFile);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        click(form, u"BitBtn5"_s);
        shelltest::saveScreenshot(form, u"brc-list"_s);
        const QString checklist = reportingtest::PdfText(printFile).words();
        // "4,00" are the hours the fix gives from the record's 08:00 to 12:00; the worker's row
        // had 3.
        for (const QString &expected :
             {u"Kontrolní dotazník zápisu údržby technologického zařízení"_s, u"L-01"_s,
              u"Jan Novák"_s, u"4,00"_s, u"2a. Byly odstraněny nějaké součásti?"_s, u"podpis"_s})
            EXPECT_TRUE(checklist.contains(expected))
                << expected.toStdString() << " in " << checklist.toStdString();

        QFile::remove(printFile);
        click(form, u"LMDButton2"_s);
        const QString list = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(list.contains(u"Seznam údržeb BRC"_s)) << list.toStdString();
        EXPECT_TRUE(list.contains(u"Novák"_s)) << list.toStdString();
    }

    auto &diag = module<core::modules::TDMdiag>();
    // One installation code serves for the four cases; what changes is the list it stands in.
    db().exec(u"UPDATE Param SET AdrKod = 'X1'"_s);
    if (module<core::modules::TDM>().fftParam.isActive())
        module<core::modules::TDM>().fftParam.refresh();
    // Each case gives texts its page must have and texts it must not have. The hidden ones tell
    // the pages apart, and L-01 shows that a blank checklist carries no record.
    const struct
    {
        const char *name;
        const char16_t *installation;
        QStringList shown;
        QStringList hidden;
    } cases[] = {
        {"Czech", u"", {u"Kontrolní dotazník"_s, u"SRC 50 2-5%"_s}, {u"L-01"_s, u"CIP zařízení"_s}},
        {"Slovak",
         u"slovak",
         {u"Kontrolný dotazník"_s, u"Pracovali ste zo sklom?"_s, u"NIE"_s},
         {u"SRC 50"_s}},
        {"two-part",
         u"twoPart",
         {u"Použití maziva? (Druh použitého maziva)"_s, u"CIP zařízení"_s, u"jiné"_s},
         {u"SRC 50"_s}},
        {"foam", u"foam", {u"FOAM CL-K52 3-4%"_s}, {u"SRC 50"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString which = QString::fromUtf16(c.installation);
        // A new set for each case, so the code of the case before does not stay in its list.
        core::modules::tdmdiag::DiagnosticsInstallations installations;
        (which == u"slovak"_s        ? installations.questionnaireLubricant
             : which == u"twoPart"_s ? installations.questionnaireFiller
                                     : installations.questionnaireFoam) = {u"X1"_s};
        // The choice above ends in the foam list for a name it does not know, so the case without
        // a name has put its code there as well. Emptying the list leaves the standard page.
        if (which.isEmpty())
            installations.questionnaireFoam.clear();
        diag.setInstallations(installations);
        QFile::remove(printFile);
        // Opening this screen prints straight away, so the file is ready once the call returns.
        ASSERT_TRUE(window->shell().screens.open(u"rFreeBRC"_s));
        const QString blank = reportingtest::PdfText(printFile).words();
        for (const QString &expected : c.shown)
            EXPECT_TRUE(blank.contains(expected))
                << expected.toStdString() << " in " << blank.toStdString();
        for (const QString &unexpected : c.hidden)
            EXPECT_FALSE(blank.contains(unexpected)) << unexpected.toStdString();
    }
}

// The two-part checklist is fixed only with its lubricant named, an option
// of part 5a besides the wipes and a remark for "jiné".
TEST_P(RegisterRecordWorkersTest, TheTwoPartChecklistAsksForItsMissingAnswers)
{
    db().exec(u"UPDATE Rights SET MenitBRC = ? WHERE TYPUIS = 2"_s, {true});
    db().exec(u"UPDATE Param SET AdrKod = 'D2'"_s);
    if (module<core::modules::TDM>().fftParam.isActive())
        module<core::modules::TDM>().fftParam.refresh();
    auto &diag = module<core::modules::TDMdiag>();
    core::modules::tdmdiag::DiagnosticsInstallations installations;
    // A code in this list selects the checklist with two parts.
    installations.questionnaireFiller = {u"D2"_s};
    diag.setInstallations(installations);
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    maintenance::TfrmDotazBRC form(*context, window->shell().screens, QString(), window.get());
    ASSERT_TRUE(diag.fftUdrzbyPrac.locate(u"OsobniCislo"_s, {10}));
    click(form, u"btnDotazBRC"_s);
    ASSERT_TRUE(form.checklistForm()->editor(u"JeMazivo"_s)) << "the lubricant question";
    EXPECT_FALSE(form.checklistForm()->editor(u"DesSRC"_s)) << "no concentration";
    // Each case lacks just one answer. The first ticks an option of part 5a so that only the
    // lubricant's name is missing; the second ticks the wipes, which do not count for 5a; the
    // third ticks "jiné" and leaves the remark empty.
    const struct
    {
        const char *name;
        QVariantMap answers;
        QString message;
    } cases[] = {
        {"lubricant used, none named",
         {{u"JeMazivo"_s, true}, {u"JeDesSRC2"_s, true}},
         u"Vyplňte druh použitého maziva!"_s},
        {"only the wipes", {{u"JeDesGalox"_s, true}}, u"Vyplňte část 5a) !"_s},
        {"other without a remark", {{u"JeDesSRC3"_s, true}}, u"Vyplňte poznámku v části 7) !"_s},
    };
    core::data::TableDataset &checklist = diag.fftDotazBRC;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The answers as the page's editors write them.
        checklist.edit();
        // All four ticks are written in each round, the ones a case does not name as false.
        // Otherwise the answers of the case before would still stand.
        for (const QString &field :
             {u"JeMazivo"_s, u"JeDesGalox"_s, u"JeDesSRC2"_s, u"JeDesSRC3"_s})
            checklist[field] = c.answers.value(field, false);
        checklist[u"Mazivo"_s] = QString();
        checklist[u"Poznamka"_s] = QString();
        prompt.clear();
        click(form, u"BitBtn5"_s);
        // The message is the only text, so the refusal comes before the question whether to fix.
        EXPECT_EQ(prompt.texts(), QStringList{c.message});
        EXPECT_FALSE(
            db().scalar(u"SELECT JeDotazBRC FROM UdrzbyPrac WHERE OsobniCislo = 10"_s).toBool());
    }

    // No lubricant used: its name goes and its edit hides.
    form.show();
    checklist.edit();
    // The fields react as soon as they are assigned, with the row still open: the name can be
    // given and its edit shows, and with the tick gone both disappear.
    checklist[u"JeMazivo"_s] = true;
    checklist[u"Mazivo"_s] = u"FIN FOOD"_s;
    EXPECT_TRUE(form.checklistForm()->editor(u"Mazivo"_s)->isVisible());
    checklist[u"JeMazivo"_s] = false;
    EXPECT_TRUE(checklist[u"Mazivo"_s].asString().isEmpty());
    EXPECT_FALSE(form.checklistForm()->editor(u"Mazivo"_s)->isVisible());
    // Swaps "jiné", which would ask for a remark, for an option of part 5a that needs none. The
    // remark is still empty and the fix now goes through.
    checklist[u"JeDesSRC3"_s] = false;
    checklist[u"JeDesSintex2"_s] = true;
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    click(form, u"BitBtn5"_s);
    EXPECT_TRUE(db().scalar(u"SELECT JeDotazBRC FROM UdrzbyPrac WHERE OsobniCislo = 10"_s).toBool())
        << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(db().scalar(u"SELECT KdoVypln FROM DotazBRC"_s).toString().isEmpty())
        << "the two-part checklist leaves its filler to its parts";

    // From its own list the two-part page is the administrator's only: an
    // unfixed checklist the entry made stays closed to this user.
    worker(11, 1, 150, QTime(8, 0), QTime(9, 0));
    // Stored directly and without the mark in the worker's row: a checklist that exists but is not
    // fixed.
    insertRow(u"DotazBRC"_s,
              {{u"IDstroje"_s, u"L-01"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 3},
               {u"KodProfs"_s, u"EL"_s},
               {u"OsobniCislo"_s, 11}});
    diag.fftUdrzbyPrac.refresh();
    // Back to the list and in again, so the checklist page is entered with worker 11 as the
    // current row.
    form.pages()->setCurrentIndex(0);
    ASSERT_TRUE(diag.fftUdrzbyPrac.locate(u"OsobniCislo"_s, {11}));
    form.pages()->setCurrentIndex(1);
    EXPECT_TRUE(form.stateLabel()->text().isEmpty()) << "the checklist is there";
    EXPECT_FALSE(form.checklistForm()->isEnabled());
    EXPECT_FALSE(form.findChild<QPushButton *>(u"BitBtn5"_s)->isEnabled());
}

// The main menu's "Dotazník BRC": the user's own checklists still to fill
// (only those the entry asked for, but on the two-part installations), all
// checklists, and the blank checklist to print.
TEST_P(RegisterRecordWorkersTest, TheMainMenuOpensTheOwnAndAllChecklistsAndTheBlankOne)
{
    // Ties the user to worker 10; the own checklists are then those of this worker.
    db().exec(u"UPDATE Uis SET OsCis = 10 WHERE KODUIS = 5"_s);
    // Four rows that differ by worker and hours, so each can be told apart in the lists below.
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    worker(10, 1, 200, QTime(11, 0), QTime(12, 0));
    worker(11, 1, 150, QTime(8, 0), QTime(9, 0));
    worker(10, 2, 200, QTime(6, 0), QTime(8, 0));
    // The entry asked for the first, the third and the fixed fourth.
    db().exec(u"UPDATE UdrzbyPrac SET DPH = 99 WHERE Hodiny <> 1 OR OsobniCislo = 11"_s);
    db().exec(u"UPDATE UdrzbyPrac SET JeDotazBRC = ? WHERE Hodiny = 2"_s, {true});
    auto &diag = module<core::modules::TDMdiag>();
    // Packs worker and hours into one number, 10 × 100 + 3 = 1003 for worker 10 with 3 hours.
    // Sorting makes the result independent of the list's order.
    const auto listed = [&](maintenance::TfrmDotazBRC &form) {
        QList<double> hours;
        core::data::TableDataset &rows = diag.fftUdrzbyPrac;
        for (rows.first(); !rows.eof(); rows.next())
            hours << rows[u"OsobniCislo"_s].asInt() * 100 + rows[u"Hodiny"_s].asFloat();
        std::sort(hours.begin(), hours.end());
        EXPECT_EQ(form.pages()->currentWidget()->objectName(), u"TabSheet2"_s);
        return hours;
    };
    // Worker 10 has rows of 3, 1 and 2 hours. The 2 is fixed and drops out of the own list, and
    // the 1 was not asked for, which leaves 1003. The two-part installation does not ask for that,
    // so 1001 joins. The last case has all four rows.
    const struct
    {
        const char *name;
        const char16_t *item;
        bool twoPart;
        QList<double> rows;
        bool filterMenu;
    } cases[] = {
        {"own", u"MojenevyplnndotaznkyBRC1", false, {1003}, false},
        {"own, two-part", u"MojenevyplnndotaznkyBRC1", true, {1001, 1003}, false},
        {"all", u"VechnydotaznkyBRC1", false, {1001, 1002, 1003, 1101}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The code D2 stays in Param for the last case, but this fresh set lists it nowhere, so
        // the standard checklist applies again.
        core::modules::tdmdiag::DiagnosticsInstallations installations;
        if (c.twoPart) {
            db().exec(u"UPDATE Param SET AdrKod = 'D2'"_s);
            installations.questionnaireFiller = {u"D2"_s};
        }
        if (module<core::modules::TDM>().fftParam.isActive())
            module<core::modules::TDM>().fftParam.refresh();
        diag.setInstallations(installations);
        bool shown = false;
        openFromMenu(QString::fromUtf16(c.item), [&](QWidget &modal) {
            auto *form = qobject_cast<maintenance::TfrmDotazBRC *>(&modal);
            ASSERT_TRUE(form);
            shown = true;
            EXPECT_EQ(listed(*form), c.rows);
            EXPECT_EQ(form->findChild<QPushButton *>(u"LMDButton33"_s)->isVisibleTo(form),
                      c.filterMenu);
        });
        EXPECT_TRUE(shown);
        // The dataset outlives the form and is shared with the next one, which would otherwise
        // open with the old filter still on.
        EXPECT_FALSE(diag.fftUdrzbyPrac.isFiltered()) << "the closing drops the filter";
    }

    QFile::remove(printFile);
    QAction *blank = window->menuAction(u"TiskprzdnhodotaznkuBRC1"_s);
    ASSERT_TRUE(blank && blank->isEnabled());
    blank->trigger();
    const QString printed = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(printed.contains(u"Kontrolní dotazník zápisu údržby technologického zařízení"_s))
        << printed.toStdString();
}

// Each page shows what to do on an answer that calls for it under its
// question; the two-part page frames its worker's part blue and its
// checker's part green, and "jiné" sends the user on to the remarks.
TEST_P(RegisterRecordWorkersTest, TheChecklistPagesShowTheirNotesAndParts)
{
    db().exec(u"UPDATE Rights SET MenitBRC = ? WHERE TYPUIS = 2"_s, {true});
    db().exec(u"UPDATE Param SET AdrKod = 'X1'"_s);
    if (module<core::modules::TDM>().fftParam.isActive())
        module<core::modules::TDM>().fftParam.refresh();
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    auto &diag = module<core::modules::TDMdiag>();
    const QString hazard = u"Pokud ne, postupujte dle pracovního pokynu: \"Ohlašování zvýšeného "
                           u"rizika porušení zvládnutého stavu fyzikálního nebezpečí \"."_s;
    const QString directive = u"Pokud ne, postupujte dle směrnice \"Fyzikální nebezpečí\""_s;
    const QString tellHead = u"Pokiaľ nie, oznámte to príslušnému vedúcemu odd., ktorý prijme "
                             u"vhodné opatrenia na zabránenie prípadnej fyzikálnej kontaminácie."_s;
    const struct
    {
        const char *name;
        const char16_t *installation;
        QMap<QString, QString> notes; // field: note, empty: none
        bool framed;
    } cases[] = {
        {"Czech",
         u"",
         {{u"JeDolozOdstr"_s, hazard},
          {u"JeDolozNaradi"_s, hazard},
          {u"JeRozbSklo"_s,
           u"Pokud ano, postupujte dle pokynu: \"Pracovní postup v případě rozbití skla a "
           u"tříštivých materiálů\"."_s},
          {u"JePracUkl"_s,
           u"Pokud ne, postupujte dle pokynu: \"Mytí a sanitace technologického zařízení po "
           u"údržbě\"."_s},
          {u"JeOdstrSouc"_s, QString()}},
         false},
        {"two-part",
         u"twoPart",
         {{u"JeDolozOdstr"_s, directive},
          {u"JeDolozNaradi"_s, directive},
          {u"JeRozbSklo"_s, directive},
          {u"JePracUkl"_s, QString()}},
         true},
        {"Slovak",
         u"slovak",
         {{u"JeDolozOdstr"_s, tellHead},
          {u"JeRozbSklo"_s,
           u"Pokiaľ áno, oznámte to príslušnému vedúcemu odd., ktorý prijme vhodné opatrenia na "
           u"zabránenie prípadnej fyzikálnej kontaminácie."_s},
          {u"JeDesGalox"_s, u"Pokiaľ áno, vykonajte hygienické čistenie (utierky)"_s},
          {u"JePracUkl"_s, QString()}},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString which = QString::fromUtf16(c.installation);
        core::modules::tdmdiag::DiagnosticsInstallations installations;
        if (which == u"slovak"_s)
            installations.questionnaireLubricant = {u"X1"_s};
        if (which == u"twoPart"_s)
            installations.questionnaireFiller = {u"X1"_s};
        diag.setInstallations(installations);
        // Built anew in each case after the installations are set, so the form comes up with that
        // case's page.
        maintenance::TfrmDotazBRC form(*context, window->shell().screens, QString(), window.get());
        for (const auto &[field, note] : c.notes.asKeyValueRange()) {
            // A missing label counts as an empty note. Fields listed with an empty text thus pass
            // whether the page has no label for them or an empty one.
            auto *label = form.findChild<QLabel *>(u"lblPozn"_s + field);
            EXPECT_EQ(label ? label->text() : QString(), note) << field.toStdString();
        }
        EXPECT_TRUE(form.lowerForm()->editor(u"Poznamka"_s)) << "7. is in the lower part";
        EXPECT_TRUE(form.checklistForm()->editor(u"JePracUkl"_s)) << "5. in the upper one";
        // The colours are looked for in both directions: they must be there on the two-part page
        // and absent on the other two.
        EXPECT_EQ(form.upperFrame()->styleSheet().contains(u"blue"_s), c.framed);
        EXPECT_EQ(form.lowerFrame()->styleSheet().contains(u"green"_s), c.framed);
    }

    // "jiné" clicked on the two-part page: the remarks take the focus.
    core::modules::tdmdiag::DiagnosticsInstallations twoPart;
    twoPart.questionnaireFiller = {u"X1"_s};
    diag.setInstallations(twoPart);
    maintenance::TfrmDotazBRC form(*context, window->shell().screens, QString(), window.get());
    ASSERT_TRUE(diag.fftUdrzbyPrac.locate(u"OsobniCislo"_s, {10}));
    // A checklist has to exist for its fields to be open to the click below.
    click(form, u"btnDotazBRC"_s);
    form.show();
    // hasFocus() is true only in the active window, so the form is made active before the click.
    QApplication::setActiveWindow(&form);
    shelltest::saveScreenshot(form, u"brc-two-part"_s);
    auto *other =
        qobject_cast<QAbstractButton *>(form.lowerForm()->editor(u"JeDesSRC3"_s)->editor());
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->isVisible() && other->isEnabled());
    // Clicked near the left edge at half height, where a check box has its box. The middle of a
    // wide widget may lie beyond its text and not toggle it.
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(6, other->height() / 2));
    EXPECT_TRUE(other->isChecked());
    QWidget *remarks = form.lowerForm()->editor(u"Poznamka"_s)->editor();
    EXPECT_TRUE(remarks->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("none"));
}

// "Naplnění 6. (Kdo kontroloval)" from the list the menu opens: the main
// window's panel shows how far it is and goes at the end; only checklists
// without a checker get one.
TEST_P(RegisterRecordWorkersTest, FillingTheCheckersShowsItsProgress)
{
    db().exec(u"UPDATE Rights SET MenitBRC = ? WHERE TYPUIS = 2"_s, {true});
    worker(10, 3, 200, QTime(8, 0), QTime(11, 0));
    worker(11, 1, 150, QTime(8, 0), QTime(9, 0));
    // Worker 10's checklist has no checker, given as 0, and worker 11's has one that must survive
    // the run.
    for (const auto &[number, checker] : {std::pair{10, 0}, std::pair{11, 555555}})
        insertRow(u"DotazBRC"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 3},
                   {u"KodProfs"_s, u"EL"_s},
                   {u"OsobniCislo"_s, number},
                   {u"KontrOsCis"_s, checker}});
    // Both are marked as fixed. The filling works on them nevertheless.
    db().exec(u"UPDATE UdrzbyPrac SET JeDotazBRC = ?"_s, {true});
    QList<int> positions;
    shell::ProgressPanel &panel = window->shell().progress;
    // The connection ends with this object. It is declared after the list of positions and so goes
    // first, and the slot cannot write to a list already gone. The name hides the fixture's own
    // context in this test.
    QObject context;
    QObject::connect(&panel, &shell::ProgressPanel::changed, &context, [&] {
        if (panel.isShown())
            positions << panel.position();
    });
    // The action runs to its end inside the callback, while the modal form is still open, so
    // message and positions are complete afterwards.
    openFromMenu(u"VechnydotaznkyBRC1"_s, [&](QWidget &modal) {
        auto *fill = modal.findChild<QAction *>(u"Naplnn1a5a1"_s);
        ASSERT_TRUE(fill && fill->isEnabled());
        prompt.clear();
        fill->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
    });
    ASSERT_FALSE(positions.isEmpty()) << "the panel showed the run";
    // The run has to reach the full 100 while the panel still shows.
    EXPECT_EQ(positions.last(), 100);
    EXPECT_FALSE(panel.isShown()) << "and went at its end";
    EXPECT_EQ(db().scalar(u"SELECT KontrOsCis FROM DotazBRC WHERE OsobniCislo = 10"_s).toInt(), 10);
    EXPECT_EQ(db().scalar(u"SELECT KontrOsCis FROM DotazBRC WHERE OsobniCislo = 11"_s).toInt(),
              555555);
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters,
// which happens here.
VELMARIS_INSTANTIATE_BACKENDS(RegisterRecordWorkersTest);

} // namespace
