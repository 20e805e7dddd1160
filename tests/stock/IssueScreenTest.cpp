/*
 * Drives the stock issue screen and its code lists through the real windows, then checks the
 * outcome in the database, the prompt texts, the printout and the mail store. The fixture seeds a
 * small stock and hooks the program's messaging services; a test opens a window from the menu and
 * works on it inside a callback. Modal dialogs and prompts arise while a click is still running,
 * so their handlers and answers are set up before that click. An issue lives under a high
 * provisional number until the fix gives it the next one from the counter in Param. Checks after
 * the callback look at what is left once the screen work is over.
 */
#include "PdfText.h"
#include "StockRows.h"
#include "ScreenFixture.h"
#include "ServerProcess.h"
#include "TestServers.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/session/MessagingSession.h"
#include "core/services/Money.h"
#include "stock/forms/TfrmCisDimenze.h"
#include "stock/forms/TfrmCisSklUmist.h"
#include "stock/forms/TfrmDimenze.h"
#include "stock/forms/TfrmDruhyPoh.h"
#include "stock/forms/TfrmSkladUIS.h"
#include "stock/forms/TfrmVydejka.h"
#include "stock/forms/TfrmVyberDrP.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;

namespace {

// The same alias goes into the registered clients service and into RegisterClient in the guard
// test, so the screens and the simulated workstations speak of one database.
const QString alias = u"Data"_s;

// The administrator (code 1) of the screens' database with one store "01",
// the material "LOZ" (30 in stock at 12), the issue kind "V1" and a receipt
// kind, the counter at 500.
class IssueScreenTest : public apptest::ScreenTest
{
protected:
    // Runs before each test on an already prepared base fixture. The rows are the smallest set
    // that lets an issue go through without choices: one store, so no store picker, and one kind
    // with sign V, so it is taken at once.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's own SetUp. Without
        // this test the inserts would run on a database that may not have been opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The counter starts at 500, so the first fixed document is number 500 and leaves 501
        // behind. PovolMinusStav is off, which the test of the short issue relies on.
        db().exec(u"INSERT INTO Param (CisSkladDokl, PovolMinusStav) VALUES (500, ?)"_s, {false});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        // The quantity has to agree in MatCis and SkladStav, because the first test expects a fix
        // to lower both. The last value, 29, is the minimum that the under-limit mail reports as
        // MinLimit.
        insertRow(u"MatCis"_s, stocktest::materialRow(u"LOZ"_s, u"Ložisko"_s, 30, 12, 29.0));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"01"_s, 30, 12));
        insertRow(u"DruhyPoh"_s,
                  {{u"Zn"_s, u"V"_s},
                   {u"DrP"_s, u"V1"_s},
                   {u"NazevDrP"_s, u"Spotřeba"_s},
                   {u"Dim1"_s, u"L1"_s}});
        insertRow(u"DruhyPoh"_s,
                  {{u"Zn"_s, u"P"_s}, {u"DrP"_s, u"P1"_s}, {u"NazevDrP"_s, u"Nákup"_s}});
        db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 1"_s, {false});
    }

    // Extends the base services with two hooks that read the fixture's members when they are
    // called, not now. A test can therefore fill observer and own later; while they are empty the
    // program runs without a messaging server.
    app::ProgramServices programServices() override
    {
        app::ProgramServices services = ScreenTest::programServices();
        services.registeredClients = {
            [this]() -> std::optional<core::messaging::RegisteredClientList> {
                // Without an observer the answer is no list at all, which is different from a list
                // with no clients in it.
                if (!observer)
                    return std::nullopt;
                return observer->GetMessagingClients();
            },
            alias,
            {}};
        // Each marker is recorded for the tests and passed on to the server only when the test has
        // opened a session of its own. An empty suffix clears the marker.
        services.stock.setActivity = [this](const QString &suffix) {
            activities.append(suffix);
            if (own)
                own->setActivity(suffix);
        };
        return services;
    }

    // Opens "Výdej" and runs check on the issue form.
    void openIssue(const std::function<void(stock::TfrmVydejka &)> &check)
    {
        // The ASSERT returns from the lambda only, so when another window appears, such as the
        // store picker, check is skipped and the test goes on after openIssue with a failure
        // recorded. Tests expecting the picker call openFromMenu themselves.
        openFromMenu(u"Vdej1"_s, [&](QWidget &shown) {
            auto *form = dynamic_cast<stock::TfrmVydejka *>(&shown);
            ASSERT_TRUE(form) << shown.objectName().toStdString();
            check(*form);
        });
    }

    // A line typed into the form's grid: material and quantity, posted.
    void addLine(const QString &code, double quantity)
    {
        // Writes to the data module's line table directly, not through key strokes, so the form
        // must already be open with its document current. The post stores the line, and the tests
        // can then read it back by SQL.
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        lines.append();
        lines[u"KodPol"_s] = code;
        lines[u"Vydej"_s] = quantity;
        lines.post();
    }

    // Reads a single value by SQL, past the form's datasets, so a check sees what was stored and
    // not what a grid shows. Mind that toInt turns a null into 0.
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }

    // Makes a client session for the test's server. The port is read here, so the server has to be
    // started before the call.
    std::unique_ptr<core::session::MessagingSession> session()
    {
        core::messaging::MessagingSettings settings;
        settings.port = server.port();
        settings.secret = ServerProcess::secret;
        return std::make_unique<core::session::MessagingSession>(settings);
    }

    // Markers in the order the program set them, with an empty string for a cleared one.
    QStringList activities;
    // Declared before the sessions on purpose of order: members are destroyed in reverse, so own
    // and observer go before the server they talk to.
    ServerProcess server;
    std::unique_ptr<core::session::MessagingSession> observer;
    std::unique_ptr<core::session::MessagingSession> own;
};

// Follows one issue from the menu to the fix. The provisional number is 1000000000 plus the user's
// code less one: code 1 gets 1000000000 and code 5 gets 1000000004, so the second leftover belongs
// to somebody else.
TEST_P(IssueScreenTest, TheIssueFromTheMenuIsFixedAndLowersTheStock)
{
    // The user's leftover goes; another user's stays.
    for (const int leftover : {1000000000, 1000000004}) {
        insertRow(u"SklDokH"_s, {{u"CDokl"_s, leftover}, {u"Zn"_s, u"P"_s}, {u"Sklad"_s, u"01"_s}});
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, leftover},
                   {u"Zn"_s, u"P"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, u"LOZ"_s},
                   {u"Prijem"_s, 1.0},
                   {u"Por"_s, 1}});
    }
    openIssue([&](stock::TfrmVydejka &form) {
        // The leftover with the same number had sign P and one line. No lines and sign V on the
        // head show that it was replaced, not taken over.
        EXPECT_EQ(form.documentNumber(), 1000000000);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 1000000000"_s).toInt(), 0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 1000000004"_s).toInt(), 1);
        EXPECT_EQ(value(u"SELECT Zn FROM SklDokH WHERE CDokl = 1000000000"_s).toString(), u"V"_s);
        // The only issue kind is taken, with its dimension.
        EXPECT_EQ(value(u"SELECT DrP FROM SklDokH WHERE CDokl = 1000000000"_s).toString(), u"V1"_s);
        EXPECT_EQ(value(u"SELECT Dim1 FROM SklDokH WHERE CDokl = 1000000000"_s).toString(),
                  u"L1"_s);
        EXPECT_TRUE(form.linesEnabled());
        addLine(u"LOZ"_s, 2.5);
        // The line was given only a material and a quantity; the price of 12 per unit was filled
        // in from the stock. It is compared as Money, so the way a backend returns the column does
        // not matter.
        EXPECT_EQ(
            Money::fromSqlValue(value(u"SELECT CenaMJ FROM SklDokR WHERE CDokl = 1000000000"_s)),
            Money::fromWhole(12));
        // The fix asks its question during the click, so the answer has to be waiting already.
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.fixButton()->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    // The document took number 500 and moved the counter to 501. Stock goes from 30 to 30 - 2.5 =
    // 27.5, and the line, the store's stock and the material's total must all agree on it.
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 501);
    EXPECT_EQ(value(u"SELECT Zapsal FROM SklDokH WHERE CDokl = 500"_s).toString(), u"MASTER"_s);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavPo FROM SklDokR WHERE CDokl = 500"_s).toDouble(), 27.5);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(),
                     27.5);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(), 27.5);
    // The marker was set at the numbering and cleared when the form went.
    ASSERT_EQ(activities.size(), 2);
    EXPECT_TRUE(activities.first().startsWith(u"SKLAD"_s));
    EXPECT_EQ(activities.last(), QString());
}

// A machine number typed into a line's machine cell stays there and goes with
// the fixed document; the column says what it holds.
TEST_P(IssueScreenTest, AMachineTypedIntoALineIsKeptAndFixedWithTheDocument)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"K01"_s}, {u"Nazev"_s, u"Kompresor"_s}});
    openIssue([&](stock::TfrmVydejka &form) {
        addLine(u"LOZ"_s, 2.0);
        auto *grid = form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        const int column = grid->columnOf(u"IDstroje"_s);
        ASSERT_GE(column, 0);
        EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), u"Č.stroje"_s);
        // The dataset's record number serves as the grid row here, since the grid shows the
        // dataset's records in their order.
        const QModelIndex cell = grid->model()->index(lines.recNo(), column);
        grid->setCurrentIndex(cell);
        grid->setFocus();
        // The first key goes to the grid, which opens the cell's editor and has to keep that key
        // as its first character. The other two go to the editor itself, so K and then 01 give
        // K01.
        QTest::keyClick(grid, 'K');
        QWidget *editor = grid->indexWidget(cell);
        ASSERT_TRUE(editor);
        QTest::keyClicks(editor, u"01"_s);
        QTest::keyClick(editor, Qt::Key_Tab);
        // Leaving the cell may put work in the event queue; it is delivered now so that the
        // dataset holds the typed value before it is checked. The line is posted by hand only if
        // it is still being edited.
        QCoreApplication::sendPostedEvents();
        if (lines.isEditing())
            lines.post();
        EXPECT_EQ(lines[u"IDstroje"_s].asString(), u"K01"_s)
            << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(grid->model()->index(lines.recNo(), column).data().toString(), u"K01"_s);
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.fixButton()->click();
    });
    EXPECT_EQ(value(u"SELECT IDstroje FROM SklDokR WHERE CDokl = 500"_s).toString(), u"K01"_s);
}

// With locations kept, the code cell turns read-only in the lines' grid; its ellipsis button is
// there in both cases. The setting is changed before the form opens, once for each pass.
TEST_P(IssueScreenTest, WithLocationsTheCodeIsChosenNotTyped)
{
    for (const bool locations : {false, true}) {
        SCOPED_TRACE(locations);
        db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {locations});
        openIssue([&](stock::TfrmVydejka &form) {
            auto &columns = form.lines()->columns();
            EXPECT_EQ(columns[columns.indexOfField(u"KodPol"_s)].isReadOnly(), locations);
            EXPECT_TRUE(columns[columns.indexOfField(u"KodPol"_s)].ellipsisButton);
        });
    }
}

// A key typed into the empty issue's lines starts its first line in the
// code's cell, unless the code is chosen there (locations kept): then the key
// adds no empty line.
TEST_P(IssueScreenTest, AKeyStartsTheFirstLineOnlyWhereTheCodeIsTyped)
{
    for (const bool locations : {false, true}) {
        SCOPED_TRACE(locations);
        db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {locations});
        openIssue([&](stock::TfrmVydejka &form) {
            core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
            ASSERT_TRUE(lines.isEmpty());
            form.lines()->setFocus();
            QTest::keyClicks(form.lines(), u"L"_s);
            // Without locations the key L starts a line and an editor stands in the current cell;
            // with them the lines stay empty and no editor opens. Both checks follow the one flag.
            EXPECT_EQ(lines.isEmpty(), locations);
            EXPECT_EQ(form.lines()->indexWidget(form.lines()->currentIndex()) != nullptr,
                      !locations);
        });
    }
}

// Three locations exist but only A1 and B2 belong to store 01, the document's store, so the picker
// must offer two. C3 of store 02 would make it three if the filter were lost.
TEST_P(IssueScreenTest, TheLineLocationIsPickedAmongTheDocumentStoresLocations)
{
    db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {true});
    insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, u"A1"_s}});
    insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, u"B2"_s}});
    insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, u"02"_s}, {u"Kod"_s, u"C3"_s}});
    openIssue([&](stock::TfrmVydejka &form) {
        addLine(u"LOZ"_s, 1);
        // Starts at zero, so the check for two below also fails when the picker never opens and
        // the handler does not run.
        int offered = 0;
        whenModalShows([&](QWidget &shown) {
            auto &picker = dynamic_cast<stock::TfrmCisSklUmist &>(shown);
            offered = picker.dataset().recordCount();
            // A failed ASSERT here leaves only the handler and not the test, so the location would
            // stay unpicked and the last check would report it.
            ASSERT_TRUE(picker.dataset().locate(u"Kod"_s, {u"B2"_s}));
            Q_EMIT picker.grid()->rowDoubleClicked(picker.dataset().recNo());
        });
        const int column = form.lines()->columns().indexOfField(u"Umisteni"_s);
        ASSERT_GE(column, 0);
        // The column's place in the column list is turned into the grid's logical index first; the
        // two need not be the same number. The signal stands for a click on the cell's ellipsis
        // button.
        Q_EMIT form.lines()->editButtonClicked(form.lines()->logicalIndexOf(column));
        EXPECT_EQ(offered, 2) << prompt.texts().join(u"\n"_s).toStdString();
        EXPECT_EQ(module<core::modules::TDMsklad>().fftSklDokR[u"Umisteni"_s].asString(), u"B2"_s);
    });
}

// Document 499 was written by the same user under an ordinary number, so it must outlive the
// cancelling. Answering No keeps the form open, Yes closes it and deletes the provisional head
// with its line, which leaves one head and no lines.
TEST_P(IssueScreenTest, CancellingDeletesOnlyTheProvisionalDocument)
{
    insertRow(
        u"SklDokH"_s,
        {{u"CDokl"_s, 499}, {u"Zn"_s, u"V"_s}, {u"Sklad"_s, u"01"_s}, {u"Zapsal"_s, u"MASTER"_s}});
    openIssue([&](stock::TfrmVydejka &form) {
        addLine(u"LOZ"_s, 1);
        prompt.queueAnswer(Prompt::Answer::No);
        form.findChild<QPushButton *>(u"btnZrusit"_s)->click();
        EXPECT_TRUE(form.isVisible());
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.findChild<QPushButton *>(u"btnZrusit"_s)->click();
        EXPECT_FALSE(form.isVisible());
    });
    // value(0) gives an empty string when nothing was asked, so a missing question shows as a
    // failed comparison and not as a read past the end.
    EXPECT_EQ(prompt.texts().value(0), u"Chcete opravdu zrušit zápis výdejky?"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR"_s).toInt(), 0);
}

TEST_P(IssueScreenTest, EntryIsRefusedDuringStockTaking)
{
    db().exec(u"UPDATE Param SET JeInventura = ?"_s, {true});
    // The action is triggered directly because no window is expected, only a message. The refusal
    // has to come before the provisional head is written, hence the count of zero.
    QAction *issue = window->menuAction(u"Vdej1"_s);
    ASSERT_TRUE(issue && issue->isEnabled());
    issue->trigger();
    EXPECT_EQ(prompt.texts(), QStringList{u"Probíhá inventura. Nelze!"_s});
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH"_s).toInt(), 0);
}

TEST_P(IssueScreenTest, SeveralStoresAreChosenInThePicker)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"03"_s}, {u"Nazev"_s, u"Dílna"_s}});
    bool issued = false;
    openFromMenu(u"Vdej1"_s, [&](QWidget &shown) {
        auto &picker = dynamic_cast<stock::TfrmVyberSklad &>(shown);
        EXPECT_EQ(picker.grid()->model()->rowCount(), 2);
        // The issue form opens from the picker's OK button, while the picker's handler is still
        // running, so the handler for this second window is set before the click.
        whenModalShows([&](QWidget &form) {
            issued = dynamic_cast<stock::TfrmVydejka *>(&form) != nullptr;
            EXPECT_TRUE(form.findChild<QLabel *>(u"lblSklad"_s)->text().startsWith(u"03"_s));
        });
        picker.grid()->setCurrentIndex(
            picker.grid()->model()->index(1, picker.grid()->columnOf(u"Cislo"_s)));
        picker.okButton()->click();
    });
    // The checks on the form sit in a handler that might never run; this flag makes that case fail
    // too.
    EXPECT_TRUE(issued);
    EXPECT_EQ(value(u"SELECT Sklad FROM SklDokH WHERE CDokl = 1000000000"_s).toString(), u"03"_s);
}

TEST_P(IssueScreenTest, AUserSeesOnlyTheStoresOfHisRights)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"03"_s}, {u"Nazev"_s, u"Dílna"_s}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}});
    insertRow(u"SkladRights"_s, {{u"CisSklad"_s, u"03"_s}, {u"KodUIS"_s, 5}});
    // Switches the logged user to code 5 without a new login. Two stores exist by now, but the
    // rights of this user name only 03, so the issue opens straight away and takes that store.
    module<core::modules::TDM>().copyLoggedUser(5);
    // One store of his: no picker.
    openIssue([&](stock::TfrmVydejka &form) { EXPECT_EQ(form.documentNumber(), 1000000004); });
    EXPECT_EQ(value(u"SELECT Sklad FROM SklDokH WHERE CDokl = 1000000004"_s).toString(), u"03"_s);
}

// With V1 and V2 there is no single kind to take, so the lines stay closed until one is picked.
// The picker shows the two kinds with sign V, while the code list shows three, P1 included.
TEST_P(IssueScreenTest, TheKindPickerListsOnlyIssueKindsAndTheCodeListAll)
{
    insertRow(u"DruhyPoh"_s,
              {{u"Zn"_s, u"V"_s},
               {u"DrP"_s, u"V2"_s},
               {u"NazevDrP"_s, u"Prodej"_s},
               {u"NaklStred"_s, u"NS2"_s}});
    openIssue([&](stock::TfrmVydejka &form) {
        EXPECT_FALSE(form.linesEnabled()) << "two kinds and no default: none taken";
        whenModalShows([&](QWidget &shown) {
            auto &picker = dynamic_cast<stock::TfrmVyberDrP &>(shown);
            EXPECT_EQ(picker.grid()->model()->rowCount(), 2);
            // Row 1 is V2. Picking it also carries its NaklStred, NS2, over to the document's
            // head.
            picker.grid()->setCurrentIndex(
                picker.grid()->model()->index(1, picker.grid()->columnOf(u"DrP"_s)));
            picker.okButton()->click();
        });
        form.findChild<QToolButton *>(u"btnDrP"_s)->click();
        EXPECT_TRUE(form.linesEnabled());
    });
    EXPECT_EQ(value(u"SELECT DrP FROM SklDokH WHERE CDokl = 1000000000"_s).toString(), u"V2"_s);
    EXPECT_EQ(value(u"SELECT NaklStred FROM SklDokH WHERE CDokl = 1000000000"_s).toString(),
              u"NS2"_s);
    openFromMenu(u"Druhypohyb1"_s, [&](QWidget &shown) {
        auto &list = dynamic_cast<stock::TfrmDruhyPoh &>(shown);
        EXPECT_EQ(list.grid()->model()->rowCount(), 3);
    });
}

// A new movement kind started from the kind the user stands on, by the
// Insert key or the navigator, takes the code typed next key by key; the kind
// it was started from keeps its own.
TEST_P(IssueScreenTest, ANewMovementKindNeverOverwritesTheKindItWasStartedFrom)
{
    openFromMenu(u"Druhypohyb1"_s, [&](QWidget &shown) {
        auto &list = dynamic_cast<stock::TfrmDruhyPoh &>(shown);
        list.activateWindow();
        // The keys below go to whatever widget has the focus, and the application has one only
        // while a window of its own is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        core::data::Dataset &kinds = list.dataset();
        ui::forms::DatasetGrid &grid = *list.grid();
        // Each pass stands on P1 first, so a key that landed in the wrong row would change P1's
        // code. The last count of three then would not come out, as P1 would be gone.
        const std::pair<bool, QString> starts[] = {{true, u"P7"_s}, {false, u"P8"_s}};
        for (const auto &[byKey, code] : starts) {
            SCOPED_TRACE(code.toStdString());
            ASSERT_TRUE(kinds.locate(u"DrP"_s, {u"P1"_s}));
            grid.setFocus();
            grid.setCurrentIndex(grid.model()->index(kinds.recNo(), grid.columnOf(u"DrP"_s)));
            if (byKey)
                QTest::keyClick(&grid, Qt::Key_Insert);
            else
                list.navigator()->button(ui::forms::DatasetNavigator::Button::Insert)->click();
            ASSERT_EQ(kinds.state(), core::data::Dataset::State::Insert);
            grid.setCurrentIndex(grid.model()->index(kinds.recNo(), grid.columnOf(u"DrP"_s)));
            // The focus is looked up again for each key, because the first one may open an editor
            // that takes the focus from the grid.
            for (const QChar key : code)
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::sendPostedEvents();
            // The sign is set straight in the dataset, so the code alone comes from the keyboard
            // before the post.
            kinds[u"Zn"_s] = u"P"_s;
            kinds.post();
        }
    });
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM DruhyPoh WHERE DrP IN ('P1', 'P7', 'P8')"_s).toInt(), 3)
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(value(u"SELECT NazevDrP FROM DruhyPoh WHERE DrP = 'P1'"_s).toString(), u"Nákup"_s);
}

// Setting DrPmanko to V1 ties that kind to stock taking. It can then be neither edited nor
// deleted, and P1 refuses a sign other than P, V or M.
TEST_P(IssueScreenTest, MovementKindsRefuseASignOutsidePVMAndTheStockTakingKinds)
{
    db().exec(u"UPDATE Param SET DrPmanko = 'V1'"_s);
    openFromMenu(u"Druhypohyb1"_s, [&](QWidget &shown) {
        auto &list = dynamic_cast<stock::TfrmDruhyPoh &>(shown);
        core::data::Dataset &kinds = list.dataset();
        ASSERT_TRUE(kinds.locate(u"DrP"_s, {u"P1"_s}));
        // The rule shows its message and drops the change.
        try {
            // The refusal may come as an exception or as a message alone; both are let through
            // here, and the prompt text and the stored rows decide. The same goes for the two
            // blocks below.
            kinds.edit();
            kinds[u"Zn"_s] = u"X"_s;
        } catch (...) {
        }
        EXPECT_TRUE(prompt.lastText().startsWith(u"Vyberte z nabízených možností"_s))
            << prompt.lastText().toStdString();
        // Drops an edit that is still open, so that moving to V1 starts from a dataset at rest.
        if (kinds.isEditing())
            kinds.cancel();
        prompt.clear();
        ASSERT_TRUE(kinds.locate(u"DrP"_s, {u"V1"_s}));
        try {
            kinds.edit();
        } catch (...) {
        }
        EXPECT_EQ(prompt.lastText(), u"Nelze! Navázáno na inventuru."_s);
        EXPECT_FALSE(kinds.isEditing());
        // Editing and deleting give the same message, so the texts are cleared in between;
        // otherwise the second check could pass on the first refusal.
        prompt.clear();
        try {
            kinds.remove();
        } catch (...) {
        }
        EXPECT_EQ(prompt.lastText(), u"Nelze! Navázáno na inventuru."_s);
        list.print();
        const reportingtest::PdfText pdf(printFile);
        EXPECT_TRUE(pdf.words().contains(u"Druhy pohybů"_s)) << pdf.words().toStdString();
        EXPECT_TRUE(pdf.words().contains(u"Spotřeba"_s));
    });
    EXPECT_EQ(value(u"SELECT Zn FROM DruhyPoh WHERE DrP = 'P1'"_s).toString(), u"P"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM DruhyPoh WHERE DrP = 'V1'"_s).toInt(), 1);
}

// "Vložit záznam" on the movement kinds: the grid stands on the new row
// wherever the dataset put it, so what is typed next fills the new kind and
// leaves the one that was current as it was.
TEST_P(IssueScreenTest, ANewMovementKindIsTypedIntoTheNewRowNotTheCurrentOne)
{
    openFromMenu(u"Druhypohyb1"_s, [&](QWidget &shown) {
        auto &list = dynamic_cast<stock::TfrmDruhyPoh &>(shown);
        ui::forms::DatasetGrid &grid = *list.grid();
        ASSERT_EQ(grid.model()->rowCount(), 2);
        const int code = grid.columnOf(u"DrP"_s);
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(1, code));
        QToolButton *insert = nullptr;
        // Keeps the first visible button with this tooltip and passes over any later match.
        for (QToolButton *button : list.findChildren<QToolButton *>())
            if (button->toolTip() == u"Vložit záznam"_s && button->isVisible())
                insert = insert ? insert : button;
        ASSERT_TRUE(insert);
        insert->click();
        ASSERT_EQ(grid.model()->rowCount(), 3);
        const int row = grid.currentIndex().row();
        // The new row may stand anywhere in the grid, so the test follows the dataset's record and
        // asks for an empty code there. A filled code would mean that the grid still stands on an
        // old kind.
        EXPECT_EQ(row, list.dataset().recNo());
        EXPECT_TRUE(grid.model()->index(row, code).data().toString().isEmpty())
            << "the grid stands on "
            << grid.model()->index(row, code).data().toString().toStdString();
        EXPECT_EQ(grid.currentIndex().column(), grid.columnOf(u"Zn"_s));
        grid.setCurrentIndex(grid.model()->index(row, code));
        // The first key opens the cell's editor, the next go into it.
        QTest::keyClicks(&grid, u"M"_s);
        auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(grid.currentIndex()));
        ASSERT_TRUE(editor) << "no editor opened";
        QTest::keyClicks(editor, u"9"_s);
        // Writes the editor's text, M followed by 9, into the record before the sign is set and
        // the record posted. The code is later looked up as M9.
        grid.commitEditing();
        core::data::Dataset &kinds = list.dataset();
        kinds[u"Zn"_s] = u"M"_s;
        kinds.post();
    });
    EXPECT_EQ(value(u"SELECT Zn FROM DruhyPoh WHERE DrP = 'M9'"_s).toString(), u"M"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM DruhyPoh"_s).toInt(), 3);
    EXPECT_EQ(value(u"SELECT NazevDrP FROM DruhyPoh WHERE DrP = 'V1'"_s).toString(), u"Spotřeba"_s);
    EXPECT_EQ(value(u"SELECT NazevDrP FROM DruhyPoh WHERE DrP = 'P1'"_s).toString(), u"Nákup"_s);
}

// Kind V1 brings Dim1 = L1 to the head when the issue opens. The line is added before the dialog,
// so its dimension comes from the transfer button, pressed before the dialog is accepted.
TEST_P(IssueScreenTest, TheDimensionsGoFromTheKindToTheHeadAndOnToTheLines)
{
    openIssue([&](stock::TfrmVydejka &form) {
        addLine(u"LOZ"_s, 1);
        whenModalShows([&](QWidget &shown) {
            auto &dialog = dynamic_cast<stock::TfrmDimenze &>(shown);
            dialog.findChild<QPushButton *>(u"btnPrenest"_s)->click();
            dialog.accept();
        });
        form.findChild<QPushButton *>(u"btnDimenze"_s)->click();
    });
    EXPECT_EQ(value(u"SELECT Dim1 FROM SklDokR WHERE CDokl = 1000000000"_s).toString(), u"L1"_s);
    EXPECT_EQ(value(u"SELECT Partner FROM SklDokR WHERE CDokl = 1000000000"_s).toInt(), 0);
}

// Prints an issue that was not fixed. The line shows quantity 4, price 12, amount 4 x 12 = 48 and
// the stock that would be left, 30 - 4 = 26.
TEST_P(IssueScreenTest, TheUnfixedDocumentPrintsWithItsMark)
{
    openIssue([&](stock::TfrmVydejka &form) {
        addLine(u"LOZ"_s, 4);
        form.findChild<QPushButton *>(u"btnTisk"_s)->click();
    });
    const reportingtest::PdfText pdf(printFile);
    // "fi" comes as a ligature.
    EXPECT_TRUE(pdf.words().contains(u"Výdejka - ne"_s)) << pdf.words().toStdString();
    // Prices print as money shows everywhere in the program.
    EXPECT_TRUE(pdf.words().contains(u"LOZ Ložisko 4 12,00 Kč 48,00 Kč 26"_s))
        << pdf.words().toStdString();
    EXPECT_TRUE(pdf.words().contains(u"Celkem: 48,00 Kč"_s)) << "two decimals at least";
}

// Issuing 31 out of 30 would leave -1, and negative stock is not allowed. The fix prints the
// items, the form stays open with its button enabled for another try, and the counter keeps 500,
// so no number is used up.
TEST_P(IssueScreenTest, AShortIssuePrintsTheStockBeforeTheFixAndIsRefused)
{
    openIssue([&](stock::TfrmVydejka &form) {
        addLine(u"LOZ"_s, 31);
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.fixButton()->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.fixButton()->isEnabled());
    });
    EXPECT_TRUE(
        prompt.texts().contains(u"Položka výdejky se po zafixování dostane do záporného stavu!"_s));
    const reportingtest::PdfText pdf(printFile);
    EXPECT_TRUE(pdf.words().contains(u"Stav položek před"_s)) << pdf.words().toStdString();
    EXPECT_TRUE(pdf.words().contains(u"-1"_s));
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 500);
}

// Another workstation of this database fixing: its marker at the real
// messaging server keeps this fix waiting in the guard's window until it goes.
TEST_P(IssueScreenTest, TheGuardListsAWorkstationFixingElsewhereUntilItIsDone)
{
    ASSERT_TRUE(server.start());
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 5},
               {u"JMENOUIS"_s, u"NOVAK"_s},
               {u"TypUIS"_s, 2},
               {u"CELEJMENO"_s, u"Jan Novák"_s},
               {u"Tel"_s, u"123"_s}});
    // The observer only reads the client list for the program's service, own carries the program's
    // marker as user 1, and the local session other plays user 5 at another workstation.
    observer = session();
    own = session();
    own->RegisterClient(1, alias, u"10.0.0.1"_s);
    auto other = session();
    other->RegisterClient(5, alias, u"10.0.0.5"_s);
    other->setActivity(u"SKLAD9:00:00"_s);
    // The marker travels through the server, so the fix may start only once the observer can see
    // it. A list that could not be fetched counts as not there yet and is asked for again.
    ASSERT_TRUE(waitUntil([this] {
        const auto clients = observer->GetMessagingClients();
        return clients && std::ranges::any_of(clients->items(), [](const auto &item) {
                   return item.description.contains(u"SKLAD"_s);
               });
    }));
    QStringList listed;
    QString status;
    openIssue([&](stock::TfrmVydejka &form) {
        addLine(u"LOZ"_s, 1);
        whenModalShows([&](QWidget &shown) {
            auto &wait = dynamic_cast<stock::TfrmSkladUIS &>(shown);
            // The texts are copied before the other marker is cleared, as the list empties itself
            // after that. They are compared outside, where an unopened window shows as an empty
            // list.
            for (int row = 0; row < wait.list()->count(); ++row)
                listed.append(wait.list()->item(row)->text());
            status = wait.status()->text();
            // The other workstation finishes; the window turns green by itself.
            other->setActivity({});
            // Waits for the window to notice the change by itself. Accepting it then lets the
            // interrupted fix run to its end, so the counter reaches 501.
            EXPECT_TRUE(waitUntil([&wait] { return !wait.listed(); }, 5000));
            wait.accept();
        });
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.fixButton()->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    EXPECT_EQ(status, u"Uvedený uživatel právě pořizuje skl.doklad !"_s);
    // The time is what follows SKLAD in the marker, the address comes from RegisterClient, the
    // name and the phone from the Uis row. One entry is expected, so user 1's own session must not
    // be listed.
    EXPECT_EQ(listed, QStringList{u"Od : 9:00:00  Jan Novák (Kód:5) tel.: 123 IP=[10.0.0.5]"_s});
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 501);
}

// The counter offers 500 while a head with that number already exists. Once confirmed, the
// clean-up deletes it, but the fix itself does not go on, so the counter is still 500 afterwards.
TEST_P(IssueScreenTest, ATakenNumberOffersTheCleanUpOfUnfinishedDocuments)
{
    // The next number is held by a document begun and never finished.
    insertRow(u"SklDokH"_s,
              {{u"CDokl"_s, 500},
               {u"Zn"_s, u"V"_s},
               {u"Sklad"_s, u"01"_s},
               {u"CreateUIS"_s, u"NIKDO"_s}});
    // Stands in for the service code dialog and accepts at once, so the clean-up is not held up by
    // a window nobody answers.
    window->shell().gates.serviceCodeDialog = [] { return true; };
    openIssue([&](stock::TfrmVydejka &form) {
        addLine(u"LOZ"_s, 1);
        // Several questions may follow one another within this single click, so a small stock of
        // Yes answers is laid in beforehand.
        for (int answer = 0; answer < 4; ++answer)
            prompt.queueAnswer(Prompt::Answer::Yes);
        form.fixButton()->click();
    });
    EXPECT_TRUE(prompt.texts().contains(u"Chcete opravdu provést?"_s))
        << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = 500"_s).toInt(), 0);
    // This fix waits for the next one.
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 500);
}

// The materials left below their minimum reach the local SMTP server.
TEST_P(IssueScreenTest, TheUnderLimitMailReachesTheSmtpServer)
{
    const auto smtp = testsupport::smtpServer();
    if (!smtp)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
    // The mail store may hold messages from other runs. A random material name, M and twelve
    // hexadecimal digits, tells this run's message from the rest.
    const QString mark = u"M"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
    db().exec(u"UPDATE MatCis SET NazevMat = ? WHERE KodMat = 'LOZ'"_s, {mark});
    db().exec(u"UPDATE CisSklad SET Mail = 'sklad@example.test,vedouci@example.test'"_s);
    db().exec(
        u"INSERT INTO Eparam (SMTPtype, SMTPhost, SMTPport, SMTPuserID, SMTPpassword, SMTPmail) "
        "VALUES (2, ?, ?, ?, ?, ?)"_s,
        {u"localhost"_s, smtp->port, smtp->user, smtp->password, u"udrzba@example.test"_s});
    // Gives the program the local server's certificate to check the connection against.
    registry->setValue(u"SMTP/CAFile"_s, smtp->certificate);
    openIssue([&](stock::TfrmVydejka &form) {
        // Two pieces bring the stock from 30 to 28, just under the minimum of 29, which is what
        // sets off the mail.
        addLine(u"LOZ"_s, 2);
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.fixButton()->click();
        EXPECT_FALSE(form.isVisible());
    });
    QStringList received;
    QDir store(smtp->store);
    for (const QString &name : store.entryList({u"*.eml"_s}, QDir::Files, QDir::Name)) {
        QFile file(store.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromUtf8(file.readAll());
            if (text.contains(mark))
                received.append(text);
        }
    }
    // One message goes out for both recipients, not one for each.
    ASSERT_EQ(received.size(), 1) << prompt.texts().join(u'\n').toStdString();
    const QString subject = u"Podlimitní množství výdejka č.500"_s;
    // A subject with accented letters travels as Base64 of its UTF-8 bytes, so the expected text
    // is encoded the same way before the search. It names 500, the number given by the fix, not
    // the provisional one.
    EXPECT_TRUE(received.first().contains(u"Subject: =?UTF-8?B?"_s
                                          + QString::fromLatin1(subject.toUtf8().toBase64())));
    EXPECT_TRUE(received.first().contains(u"LOZ - "_s + mark + u" () : 28 [MinLimit:29]"_s));
    // The envelope lists the addresses with a comma, as CisSklad holds them, while the message to
    // the user joins them with a semicolon.
    EXPECT_TRUE(
        received.first().startsWith(u"X-Envelope-To: sklad@example.test,vedouci@example.test"_s));
    EXPECT_TRUE(prompt.texts().contains(u"Mail úspěšně odeslán na tyto adresy:\n\r"
                                        "sklad@example.test;vedouci@example.test"_s));
}

// The tests above are parameterised, and this line supplies the backends they run on. Each backend
// gets its own run of SetUp and of the test.
VELMARIS_INSTANTIATE_BACKENDS(IssueScreenTest);

} // namespace
