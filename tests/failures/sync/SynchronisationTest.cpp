/*
 * Drives the synchronisation window against a second SQLite file that plays the outside system,
 * and checks what reaches the program's own tables. The base fixture seeds the machine, worker and
 * code lists, opens its own connection to that file and offers helpers to add outside rows, open
 * the window, type its connection settings and start a run. A window test adds rows, runs by hand
 * or by the timer's screen name, then compares the outside rows, the reports and repairs, and the
 * history text. The installation code in Param together with registry lists selects the import
 * mode, which the shop-floor fixture uses to switch to its view. Tests without a fixture check the
 * pure parsing, splitting and state functions.
 */
#include "ScreenFixture.h"

#include "admin/directory/InstallationSettings.h"
#include "core/db/SaveScope.h"
#include "core/session/WorkstationAddress.h"
#include "failures/forms/TfrmBrenta.h"
#include "failures/sync/ExchangeTable.h"
#include "failures/sync/MesImport.h"
#include "failures/sync/MesRepairWriter.h"
#include "failures/sync/ShopFloorImport.h"
#include "failures/sync/ShopFloorRepairWriter.h"
#include "failures/sync/SyncHistory.h"
#include "failures/sync/SyncSettings.h"
#include "shell/MainMenu.h"
#include "shell/ProgressPanel.h"
#include "shell/Shell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using failures::TfrmBrenta;

namespace {

// A named connection leaves Qt's default connection alone. SetUp, outside() and TearDown must use
// the same name, as it is the sole link between them.
const QString outsideName = u"mes-peer"_s;

// The MES table of a customer in a second SQLite file, filled by the test
// as the MES does; machine L-01, worker 7 (profession ELE, rate 200), the
// administrator's repair kind OPR (profession MECH, downtime type PO).
class SynchronisationTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // GoogleTest's skip and ASSERT return from the base SetUp alone, so this one would go on
        // without a usable database if it did not ask.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Several tests change the installation with an UPDATE of Param that has no WHERE. With no
        // row in the table that would silently change nothing, and the test would run in the wrong
        // mode.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"L-01"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"NaklStredisko"_s, u"S1"_s},
                   {u"CenaProstoje"_s, 100}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Dvořák"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"KodProfs"_s, u"ELE"_s},
                   {u"HodSazba"_s, 200}});
        insertRow(u"CisProstoj"_s,
                  {{u"Typ"_s, u"PO"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"OPR"_s},
                   {u"Interval"_s, 0},
                   {u"RidU"_s, u"O"_s},
                   {u"TypProstoje"_s, u"PO"_s},
                   {u"ZodProfese"_s, u"MECH"_s}});
        // The kind asks for MECH while worker 7 is ELE. The two differ on purpose: a repair by
        // this worker must end up with two profession rows, one from the kind and one from the
        // worker.
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"OPR"_s}, {u"KodProfs"_s, u"MECH"_s}, {u"PocPrac"_s, 1}});
        insertRow(u"TypHlas"_s, {{u"Typ"_s, u"EL"_s}, {u"Nazev"_s, u"Elektro"_s}});
        // The row for user 1 may already be there, so it is inserted on demand; the UPDATE that
        // follows needs it to set the repair kind, without which a run reads nothing.
        if (db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 1"_s).toInt() == 0)
            insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
        db().exec(u"UPDATE UisParam SET ImplOsOpr = 'OPR' WHERE KodUIS = 1"_s);

        // The window is given this same path later and opens the file through a connection of its
        // own, so both sides see each other's committed rows.
        outsideFile = folder.filePath(u"mes.sqlite"_s);
        QSqlDatabase peer = QSqlDatabase::addDatabase(u"QSQLITE"_s, outsideName);
        peer.setDatabaseName(outsideFile);
        ASSERT_TRUE(peer.open());
        // FAILURE_TIME holds the start of the repair and CREATEDON its end, both as ISO text.
        // STATE is 1 for a new row, 2 for a taken one and 3 for a refused one, as the tests below
        // expect.
        outside(u"CREATE TABLE EXP_FAILURES (ID INTEGER PRIMARY KEY, STATE INTEGER, MACHINE_ID "
                u"TEXT, FAILURE_ID TEXT, FAILURE_DESC TEXT, FAILURE_TIME TEXT, CREATEDON TEXT, "
                u"PERSON_ID TEXT, MODIFIEDON TEXT)"_s);
    }

    void TearDown() override
    {
        // SetUp may have returned before the connection was added, hence the check. The false
        // argument keeps Qt from opening the connection just to close it, and the temporary handle
        // is gone before removeDatabase, which wants no handle still in use.
        if (QSqlDatabase::contains(outsideName)) {
            QSqlDatabase::database(outsideName, false).close();
            QSqlDatabase::removeDatabase(outsideName);
        }
        ScreenTest::TearDown();
    }

    // Values are bound by position, so their order must follow the question marks. A failing
    // statement marks the test as failed but lets it go on, and the returned query can then be
    // read with next() like an empty one.
    QSqlQuery outside(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(QSqlDatabase::database(outsideName));
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << sql.toStdString();
        return query;
    }
    // The persons text is a list parted by semicolons, such as "7;12", and may be empty.
    // MODIFIEDON is not filled and stays NULL.
    void addRow(int id, int state, const QString &machine, const QString &type,
                const QVariant &description, const QString &from, const QString &to,
                const QString &persons)
    {
        outside(u"INSERT INTO EXP_FAILURES (ID, STATE, MACHINE_ID, FAILURE_ID, FAILURE_DESC, "
                u"FAILURE_TIME, CREATEDON, PERSON_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {id, state, machine, type, description, from, to, persons});
    }
    // A missing row answers -1, which no test uses as a state, so a deleted or never inserted row
    // cannot pass for a real one.
    int stateOf(int id)
    {
        QSqlQuery query = outside(u"SELECT STATE FROM EXP_FAILURES WHERE ID = ?"_s, {id});
        return query.next() ? query.value(0).toInt() : -1;
    }
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }

    // Opens "BRENTA" from the menu and types the outside database into it.
    QPointer<TfrmBrenta> openWindow(const QString &driver = u"QSQLITE"_s)
    {
        // The result is a QPointer because closing the window deletes it later: the pointer then
        // turns null, which tests use to make sure the old window is gone before they open
        // another. Checks here are EXPECT, since ASSERT cannot stand in a function that returns a
        // value.
        QAction *action = window->menuAction(u"BRENTA1"_s);
        EXPECT_TRUE(action && action->isEnabled());
        if (!action)
            return {};
        action->trigger();
        // After the menu item has opened the window, this call fetches the open one by its name.
        // With no such window it gives null, which the start-up test further down relies on.
        QPointer<TfrmBrenta> shown =
            qobject_cast<TfrmBrenta *>(window->windowHost().openRegister(u"TfrmBrenta"_s));
        EXPECT_TRUE(shown && shown->isVisible());
        if (!shown)
            return {};
        type(*shown, u"Driver"_s, driver);
        type(*shown, u"Database"_s, outsideFile);
        return shown;
    }
    static void type(QWidget &form, const QString &name, const QString &text)
    {
        auto *edit = form.findChild<QLineEdit *>(name);
        ASSERT_TRUE(edit) << name.toStdString();
        // The old text is selected first so that the typed keys replace it. With an empty text no
        // key would be typed and the old value would stay; tests that empty a field press Delete
        // instead.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        // The signal is sent by hand as well, so the window's save on the end of editing runs
        // whether or not the Return key led to it.
        Q_EMIT edit->editingFinished();
    }
    static void chooseUser(QWidget &form, const QString &name, int code)
    {
        auto *box = form.findChild<QComboBox *>(name);
        ASSERT_TRUE(box) << name.toStdString();
        // A code the box does not hold gives index -1, which clears the choice rather than failing
        // here; the test would then notice it by the message or run that does not come.
        box->setCurrentIndex(box->findData(code));
    }
    // A manual run: "Chcete opravdu spustit?" answered Yes.
    void runByHand(TfrmBrenta &form)
    {
        // The answer must be queued before the click, because the question is put and answered
        // while click() is still running.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.runButton()->click();
    }

    QString outsideFile;
};

TEST_P(SynchronisationTest, NewRowsBecomeResolvedReportsWithRepairsOrAreRefusedWithTheirLine)
{
    // Of the five rows one is taken. Row 1 is valid and crosses midnight, row 2 names an unknown
    // machine and a new report type, row 3 has a worker part that is no number, row 4 is already
    // in state 2, and row 5 ends an hour before it starts.
    addRow(1, 1, u"L-01"_s, u"EL"_s, u"Teče olej"_s, u"2025-01-02T22:30:00"_s,
           u"2025-01-03T06:15:00"_s, u"7"_s);
    addRow(2, 1, u"X-99"_s, u"NEW"_s, QVariant(), u"2025-01-02T08:00:00"_s,
           u"2025-01-02T09:00:00"_s, u"7"_s);
    addRow(3, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7;A12"_s);
    addRow(4, 2, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7"_s);
    addRow(5, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T10:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    chooseUser(*form, u"MessageUIS1"_s, 1);
    runByHand(*form);

    // Row 4 keeps its 2 because it was never read, not because this run took it; the single report
    // counted below tells the two apart.
    EXPECT_EQ(stateOf(1), 2);
    EXPECT_EQ(stateOf(2), 3);
    EXPECT_EQ(stateOf(3), 3);
    EXPECT_EQ(stateOf(4), 2);
    EXPECT_EQ(stateOf(5), 3);
    // The taken row: a resolved report of the machine with its repair.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
    // IDalarmu carries the outside row's id, which is how a report is found again for its row. The
    // description is put behind that id, and both text columns get the same result.
    QSqlQuery report = db().exec(
        u"SELECT PorHlas, Popis, ZkratkaHlas, TypHlas, Kdo, Vyrizeno, Nazev FROM Hlaseni WHERE "
        u"IDalarmu = 1"_s);
    ASSERT_TRUE(report.next());
    EXPECT_EQ(report.value(1).toString(), u"IDalarmu 1 : Teče olej"_s);
    EXPECT_EQ(report.value(2).toString(), u"IDalarmu 1 : Teče olej"_s);
    EXPECT_EQ(report.value(3).toString(), u"EL"_s);
    EXPECT_EQ(report.value(4).toString(), u"Dvořák"_s);
    EXPECT_TRUE(report.value(5).toBool());
    EXPECT_EQ(report.value(6).toString(), u"Lis"_s);
    const int porHlas = report.value(0).toInt();
    QSqlQuery repair = db().exec(
        u"SELECT DruhUdrzby, ProfPC, Prostoj, PorHlas, Zapsal, IntNaklady, TypOpr2 FROM Udrzby"_s);
    ASSERT_TRUE(repair.next());
    EXPECT_EQ(repair.value(0).toString(), u"OPR"_s);
    EXPECT_EQ(repair.value(1).toInt(), 1);
    // 22:30 to 06:15 is 1.5 h before midnight and 6.25 h after it, together 7.75 h. The same two
    // parts come back as the hours of the worker rows below.
    EXPECT_DOUBLE_EQ(repair.value(2).toDouble(), 7.75);
    EXPECT_EQ(repair.value(3).toInt(), porHlas);
    EXPECT_EQ(repair.value(4).toString(), u"Dvořák"_s);
    // 7.75 h at 200.
    EXPECT_DOUBLE_EQ(repair.value(5).toDouble(), 1550.0);
    EXPECT_EQ(repair.value(6).toString(), u"EL"_s);
    EXPECT_FALSE(repair.next());
    // The worker's own profession beside the kind's; split at midnight.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyProfs"_s).toInt(), 2);
    // Ordering by the date makes the part before midnight come first. A worker row that runs to
    // the end of the day has 00:00 as its end time, so its hours cannot be had by simply
    // subtracting the two times.
    QSqlQuery rows =
        db().exec(u"SELECT KodProfs, CasOd, CasDo, Hodiny FROM UdrzbyPrac ORDER BY Datum"_s);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toString(), u"ELE"_s);
    EXPECT_EQ(rows.value(1).toTime(), QTime(22, 30));
    EXPECT_EQ(rows.value(2).toTime(), QTime(0, 0));
    EXPECT_DOUBLE_EQ(rows.value(3).toDouble(), 1.5);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(1).toTime(), QTime(0, 0));
    EXPECT_EQ(rows.value(2).toTime(), QTime(6, 15));
    EXPECT_DOUBLE_EQ(rows.value(3).toDouble(), 6.25);
    EXPECT_FALSE(rows.next());
    // Downtime marks the end of a day differently from the worker rows: the first day closes at
    // 23:59:59 instead of 00:00. Code that compares the two tables has to allow for that second.
    QSqlQuery downtime =
        db().exec(u"SELECT CasProstOd, CasProstDo, PorHlas FROM StrSledPro ORDER BY VyrDat"_s);
    ASSERT_TRUE(downtime.next());
    EXPECT_EQ(downtime.value(0).toTime(), QTime(22, 30));
    EXPECT_EQ(downtime.value(1).toTime(), QTime(23, 59, 59));
    EXPECT_EQ(downtime.value(2).toInt(), porHlas);
    ASSERT_TRUE(downtime.next());
    EXPECT_EQ(downtime.value(0).toTime(), QTime(0, 0));
    EXPECT_EQ(downtime.value(1).toTime(), QTime(6, 15));
    EXPECT_FALSE(downtime.next());
    // Rolled-back rows leave no report type behind.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM TypHlas WHERE Typ = 'NEW'"_s).toInt(), 0);

    // The lines of the run in the history, one message to the chosen user.
    const QString history = form->historyMemo()->toPlainText();
    EXPECT_TRUE(history.contains(u"=== Import "_s));
    EXPECT_TRUE(
        history.contains(u"ID:2 nebyla přijata! Stroj č. - X-99 neexistuje v Velmarisu!!!"_s));
    EXPECT_TRUE(
        history.contains(u"ID:3 nebyla přijata! Pracovník -  nemá číselný formát PERSON_ID!"_s));
    EXPECT_TRUE(history.contains(u"ID:5. Chyba založení Opravy : "_s));
    // Three rows were refused in this run, yet there is one message: problems are gathered and
    // sent once at the end of a run, not row by row.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Message WHERE MsgObject = 'Chyba Importu Kalmer!!!'"_s)
                  .toInt(),
              1);
    EXPECT_EQ(value(u"SELECT MsgAut FROM MsgTarget WHERE MsgRcp = 1"_s).toString(), u"KALMER"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Hotovo!"_s));

    // A rerun takes nothing.
    runByHand(*form);
    // The counts stay because the rows now stand at 2 or 3, and a run reads rows in state 1. No
    // new message is sent either, as the second run met no problem.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Message"_s).toInt(), 1);
    form->close();
}

TEST_P(SynchronisationTest, TheSandrowExportShowsOnItsInstallationOnly)
{
    shell::Shell &shell = window->shell();
    // The list is matched without regard to letter case or to blanks after the comma: "snd" finds
    // "SND" and "OTH" finds the second entry.
    registry->setValue(u"Synchronisation/SandrowInstallations"_s, u"SND, OTH"_s);
    for (const auto &[installation, visible] :
         {std::pair{u"snd"_s, true}, std::pair{u"OTH"_s, true}, std::pair{u"JINA"_s, false}}) {
        SCOPED_TRACE(installation.toStdString());
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {installation});
        // Menu visibility comes from these rules, so they are run again after each change of the
        // installation. The foreign code comes last, which shows that an item made visible before
        // is hidden again.
        for (const auto &rule : shell.menuRules)
            rule(shell.menu, 1, 0);
        EXPECT_EQ(shell.menu.isVisible(u"ExportSandrow1"_s), visible);
    }
}

// The test of the Dravik installation reads the outside table VELMARIS into
// the third tab, which other installations never show.
TEST_P(SynchronisationTest, OnTheDravikInstallationTheTestShowsTheVelmarisTable)
{
    registry->setValue(u"Synchronisation/DravikInstallations"_s, u"DRV"_s);
    outside(u"CREATE TABLE VELMARIS (ID INTEGER, NAME TEXT)"_s);
    outside(u"INSERT INTO VELMARIS VALUES (1, 'a'), (2, 'b')"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    QTabWidget &tabs = *form->tabs();
    // The page is found through its grid rather than by a fixed number, so the test does not
    // depend on the order of the tabs.
    const int third = tabs.indexOf(form->dravikGrid());
    auto *test = form->findChild<QPushButton *>(u"Button2"_s);
    ASSERT_TRUE(test);

    // Texts left from opening the window are dropped, so that the exact list compared below holds
    // what this click said and nothing else.
    prompt.clear();
    test->click();
    EXPECT_EQ(prompt.texts(), QStringList{u"Connecting OK..."_s});
    EXPECT_FALSE(tabs.isTabVisible(third));
    EXPECT_EQ(tabs.currentWidget(), form->outsideGrid());

    // The installation changes while the window is open, and the next click already follows it:
    // the mode is looked up at the click, not kept from the time the window opened.
    db().exec(u"UPDATE Param SET AdrKod = 'DRV'"_s);
    prompt.clear();
    test->click();
    EXPECT_EQ(prompt.texts(), (QStringList{u"Spustí se Dravik TEST"_s, u"Connecting OK..."_s}));
    EXPECT_TRUE(tabs.isTabVisible(third));
    EXPECT_EQ(tabs.currentWidget(), form->dravikGrid());
    // Both rows inserted above are shown, so the grid really reads the outside table and is not
    // just made visible.
    EXPECT_EQ(form->dravikGrid()->model()->rowCount(), 2);

    // "Connect" only connects: nothing to say when it works, the reason when not.
    QAction *connectItem = test->findChild<QAction *>(u"MenuItem4"_s);
    ASSERT_TRUE(connectItem);
    prompt.clear();
    connectItem->trigger();
    EXPECT_TRUE(prompt.texts().isEmpty());
    // Qt has no driver of this name, so the connection cannot open, whatever stands in the
    // database field.
    type(*form, u"Driver"_s, u"QNEEXISTUJE"_s);
    connectItem->trigger();
    EXPECT_TRUE(prompt.lastText().startsWith(u"Connecting fail..! "_s))
        << prompt.lastText().toStdString();
    form->close();
}

TEST_P(SynchronisationTest, ARowWhoseReportExistsGetsNoSecondReportOrRepair)
{
    // The report carries IDalarmu 8, the id of the outside row added next. That match alone
    // decides that the row is known; the report has no repair, and none is added for it
    // afterwards.
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"L-01"_s},
               {u"IDalarmu"_s, 8},
               {u"Kdy"_s, clock.now()},
               {u"Vyrizeno"_s, true}});
    addRow(8, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u""_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    // The row is still marked as taken, otherwise each later run would read it again.
    EXPECT_EQ(stateOf(8), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 0);
    form->close();
}

// A repair is numbered after the highest of the machine's plan positions of
// its kind (skipped ones aside) and the kind's records there.
TEST_P(SynchronisationTest, ARepairIsNumberedAfterThePlanAndTheRecordsOfItsKind)
{
    struct Case
    {
        // A zero means that no such row is inserted for the case, not that a row with number 0
        // exists.
        int plan, skippedPlan, record, expected;
    };
    // The expected number is the larger of plan and record plus one, with the skipped plan left
    // out. For {7, 0, 9} the larger is 9, so 10; for {7, 20, 0} the skipped 20 does not count and
    // 7 leads to 8; with nothing at all the numbering starts at 1.
    const Case cases[] = {
        {0, 0, 0, 1}, {7, 0, 0, 8}, {7, 0, 9, 10}, {12, 0, 9, 13}, {7, 20, 0, 8}, {0, 0, 4, 5},
    };
    int id = 0;
    for (const Case &c : cases) {
        // Each case has a machine of its own, M-1 to M-6, since numbers are counted per machine
        // and a shared one would let the repair of one case raise the number of the next. The same
        // counter is the outside row's id.
        const QString machine = u"M-%1"_s.arg(++id);
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}});
        const auto planRow = [&](int pc, bool skipped) {
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, machine},
                       {u"Nazev"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"PC"_s, pc},
                       {u"JeVynech"_s, skipped}});
        };
        if (c.plan > 0)
            planRow(c.plan, false);
        if (c.skippedPlan > 0)
            planRow(c.skippedPlan, true);
        if (c.record > 0)
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, machine},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"ProfPC"_s, c.record},
                       {u"Datum"_s, QDateTime(QDate(2024, 12, 1), QTime(0, 0))}});
        addRow(id, 1, machine, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s,
               u"2025-01-02T09:00:00"_s, u"7"_s);
    }
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    id = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(++id);
        EXPECT_EQ(stateOf(id), 2);
        // The repair does not hold the outside id, so the way to it leads from IDalarmu to the
        // report's PorHlas and from there to the repair.
        EXPECT_EQ(value(u"SELECT u.ProfPC FROM Udrzby u JOIN Hlaseni h ON h.PorHlas = u.PorHlas "
                        u"WHERE h.IDalarmu = ?"_s,
                        {id})
                      .toInt(),
                  c.expected);
    }
    form->close();
}

// The report type and the worker a refused row would add go with it: the
// next run finds them missing again and says so again.
TEST_P(SynchronisationTest, ARefusedRowLeavesNoReportTypeOrWorkerBehind)
{
    // The repair would end before it starts.
    addRow(6, 1, u"L-01"_s, u"NT"_s, QVariant(), u"2025-01-02T10:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"99"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // The first run left the row in state 3, in which it is not read again; putting it back to
        // 1 makes the second run meet the same row.
        if (run == 2)
            outside(u"UPDATE EXP_FAILURES SET STATE = 1"_s);
        runByHand(*form);
        EXPECT_EQ(stateOf(6), 3);
        EXPECT_EQ(count(u"Hlaseni"_s), 0);
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM TypHlas WHERE Typ = 'NT'"_s).toInt(), 0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Pracovnici WHERE OsobniCislo = 99"_s).toInt(), 0);
        const QString history = form->historyMemo()->toPlainText();
        // The history keeps the lines of earlier runs, so after run 2 each line must stand there
        // twice. Had the new type or worker survived the refusal, the second run would have found
        // it and the count would have stayed at 1.
        EXPECT_EQ(history.count(u"ID:6 přijata s chybou. Přidán nový Typ hlášení - NT "_s), run);
        EXPECT_EQ(history.count(u"ID:6 přijata s chybou. Přidán nový Pracovník - 99 "_s), run);
        EXPECT_EQ(history.count(u"ID:6. Chyba založení Opravy : "_s), run);
    }
    form->close();
}

// Ours commits before the outside row is marked: a mark the outside database
// refuses is told and ends the run, and the next run finds the report by the
// row's id and only marks the row.
TEST_P(SynchronisationTest, AFailedMarkIsToldAndTheRowGetsNoSecondReport)
{
    for (int id = 1; id <= 2; ++id)
        addRow(id, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s,
               u"2025-01-02T09:00:00"_s, u"7"_s);
    // The trigger refuses each update of the outside table while reads still work, so the import
    // can take a row in but cannot mark it.
    outside(u"CREATE TRIGGER refused BEFORE UPDATE ON EXP_FAILURES BEGIN SELECT RAISE(ABORT, "
            u"'jen ke čtení'); END"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    chooseUser(*form, u"MessageUIS1"_s, 1);
    runByHand(*form);
    // Row 1 has its report and repair but keeps state 1, because the two databases are not written
    // in one transaction. Row 2 was never reached.
    EXPECT_EQ(stateOf(1), 1);
    EXPECT_EQ(stateOf(2), 1);
    EXPECT_EQ(count(u"Hlaseni"_s), 1) << "the run ends at the first failed mark";
    EXPECT_EQ(count(u"Udrzby"_s), 1);
    EXPECT_TRUE(form->historyMemo()->toPlainText().contains(u"ID:1. Stav řádku nelze zapsat : "_s));
    EXPECT_EQ(count(u"Message"_s), 1);

    outside(u"DROP TRIGGER refused"_s);
    runByHand(*form);
    // Row 1 is recognised by its report and just marked, row 2 is taken in full. That makes two
    // reports and two repairs, one for each row.
    EXPECT_EQ(stateOf(1), 2);
    EXPECT_EQ(stateOf(2), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu = 1"_s).toInt(), 1);
    EXPECT_EQ(count(u"Hlaseni"_s), 2);
    EXPECT_EQ(count(u"Udrzby"_s), 2);
    form->close();
}

// A refused row is never read again, until a user sets its state back to 1
// in the outside grid; the grid adds and removes no rows.
TEST_P(SynchronisationTest, ARowSetBackToNewInTheGridIsTakenAgain)
{
    addRow(2, 1, u"X-99"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    ASSERT_EQ(stateOf(2), 3);
    // Adding the missing machine removes the cause of the refusal, so the next run could take the
    // row if it read it. That it stays at 3 shows that the state alone keeps it out.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"X-99"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    runByHand(*form);
    EXPECT_EQ(stateOf(2), 3) << "a refused row is not read again by itself";

    QTableView *grid = form->outsideGrid();
    ASSERT_TRUE(grid->isVisible());
    QAbstractItemModel *rows = grid->model();
    ASSERT_EQ(rows->rowCount(), 1);
    int stateColumn = -1;
    // The column is looked up by its header, which keeps the test independent of the column order
    // in the grid. The -1 from before remains if there is no such column, and the ASSERT then
    // stops the test.
    for (int c = 0; c < rows->columnCount(); ++c)
        if (rows->headerData(c, Qt::Horizontal).toString() == u"STATE"_s)
            stateColumn = c;
    ASSERT_GE(stateColumn, 0);
    const QModelIndex state = rows->index(0, stateColumn);
    // Red is the background the grid gives to a refused row's state.
    EXPECT_EQ(rows->data(state, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(rows->removeRows(0, 1));
    EXPECT_FALSE(rows->insertRows(0, 1));

    // Typed over as a user does: the cell's editor, then Enter.
    grid->setFocus();
    grid->setCurrentIndex(state);
    grid->edit(state);
    // The editor is the viewport's child; the focus may be on a part of it.
    QWidget *editor = QApplication::focusWidget();
    // Climbs from the focused widget to the direct child of the viewport. If the focus lies
    // outside the grid, the climb ends at null, and the ASSERT that follows catches it.
    while (editor && editor->parentWidget() != grid->viewport())
        editor = editor->parentWidget();
    ASSERT_TRUE(editor);
    // Qt's delegate picks the editor by the type of the cell's value, a spin box for an integer
    // and a line edit for text, so both have to be served here.
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->selectAll();
        QTest::keyClicks(spin, u"1"_s);
    } else {
        auto *line = qobject_cast<QLineEdit *>(editor);
        ASSERT_TRUE(line) << editor->metaObject()->className();
        line->selectAll();
        QTest::keyClicks(line, u"1"_s);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate hands the value over by a queued call.
    QCoreApplication::processEvents();
    // The state is read through the test's own connection, so the edit has reached the file and
    // not just the grid's model.
    EXPECT_EQ(stateOf(2), 1);

    runByHand(*form);
    EXPECT_EQ(stateOf(2), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu = 2"_s).toInt(), 1);
    form->close();
}

// A production day whose downtime row starts at the same time already
// keeps it: the repair adds only the days it lacks.
TEST_P(SynchronisationTest, ADowntimeDayAlreadyRecordedGetsNoSecondRow)
{
    // The recorded row begins at 00:00 on 3 January, just where the second day of the repair will
    // begin, but it ends at 05:00 instead of 06:15. The start alone decides that the day is known.
    insertRow(u"StrSledPro"_s,
              {{u"EvidCisStroje"_s, u"L-01"_s},
               {u"VyrDat"_s, QDate(2025, 1, 3)},
               {u"CasProstOd"_s, QTime(0, 0)},
               {u"CasProstDo"_s, QTime(5, 0)},
               {u"TypProstoje"_s, u"PO"_s}});
    addRow(1, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T22:30:00"_s, u"2025-01-03T06:15:00"_s,
           u"7"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    EXPECT_EQ(stateOf(1), 2);
    QSqlQuery rows = db().exec(
        u"SELECT VyrDat, CasProstOd, CasProstDo FROM StrSledPro ORDER BY VyrDat, CasProstOd"_s);
    ASSERT_TRUE(rows.next());
    // 2 January had no row and gets its part from 22:30 on. For 3 January the earlier row stays as
    // it was, so two rows are left and not three.
    EXPECT_EQ(rows.value(0).toDate(), QDate(2025, 1, 2));
    EXPECT_EQ(rows.value(1).toTime(), QTime(22, 30));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toDate(), QDate(2025, 1, 3));
    EXPECT_EQ(rows.value(2).toTime(), QTime(5, 0)) << "the row kept is the one recorded before";
    EXPECT_FALSE(rows.next());
    rows.finish();
    form->close();
}

// A failure at any step of writing the repair, inside the caller's scope,
// leaves neither record nor professions, worker rows or downtime.
TEST_P(SynchronisationTest, AFailureAtAnyStepOfTheRepairLeavesNothingOfIt)
{
    using failures::sync::MesRepairWriter;
    using Step = MesRepairWriter::Step;
    // These four tables together hold what one repair writes, so an empty set means that nothing
    // of it was left.
    const QString tables[] = {u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"StrSledPro"_s};
    const auto writeFailingAt = [&](std::optional<Step> failing) {
        core::db::SaveScope scope(db());
        MesRepairWriter writer(scope, *context->modules);
        // The hook throws at the chosen step. With nullopt no step compares equal, so the same
        // lambda also serves for the write that succeeds.
        writer.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        const qint64 pc = writer.write({.kind = u"OPR"_s,
                                        .machine = u"L-01"_s,
                                        .from = QDateTime(QDate(2025, 1, 2), QTime(8, 0)),
                                        .to = QDateTime(QDate(2025, 1, 2), QTime(9, 30)),
                                        .workers = {7},
                                        .written = QDateTime(QDate(2025, 1, 2), QTime(10, 0))});
        // An exception from write() skips this commit, and the scope then ends uncommitted, which
        // takes back whatever the writer had done in it. The writer itself must not commit, or the
        // earlier steps would survive.
        scope.commit();
        return pc;
    };
    // Costs has no table of its own in the list, but it runs inside the same scope, and a failure
    // there must still take back what the other steps wrote.
    for (const Step step :
         {Step::Record, Step::Professions, Step::WorkerRows, Step::Downtime, Step::Costs}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(writeFailingAt(step), std::runtime_error);
        for (const QString &table : tables)
            EXPECT_EQ(count(table), 0) << table.toStdString();
    }
    // The number is 1 even after five failed attempts, since the number comes from what is stored
    // and the failed ones stored nothing.
    EXPECT_EQ(writeFailingAt(std::nullopt), 1);
    for (const QString &table : tables)
        EXPECT_GT(count(table), 0) << table.toStdString();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyProfs"_s).toInt(), 2)
        << "the kind's MECH and the worker's own ELE";
}

// The history goes to its log file with every change; "Clear" empties both
// after its question only.
TEST_P(SynchronisationTest, TheHistoryIsCopiedToItsLogFileAndClearedAfterItsQuestion)
{
    addRow(2, 1, u"X-99"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    // A log that cannot be opened gives an empty text, which differs from the lone line break a
    // cleared history leaves, so the comparisons below also prove that the file exists.
    const auto logText = [&] {
        QFile file(QDir(context->baseFolder).filePath(u"Gridy/Synchronizace.log"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString history = form->historyMemo()->toPlainText();
    EXPECT_TRUE(history.contains(u"X-99 neexistuje"_s));
    EXPECT_EQ(logText(), history + u'\n');

    auto *clear = form->findChild<QPushButton *>(u"btnClear"_s);
    ASSERT_TRUE(clear);
    // No must leave both the memo and the file as they were, so both are compared again before the
    // question is answered with Yes.
    prompt.queueAnswer(core::Prompt::Answer::No);
    clear->click();
    EXPECT_EQ(form->historyMemo()->toPlainText(), history);
    EXPECT_EQ(logText(), history + u'\n');
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    clear->click();
    // The history lives in three places: the memo on the window, the Memo column and the log file.
    // All three are looked at, because a text left in the column would come back when the window
    // is opened again.
    EXPECT_EQ(form->historyMemo()->toPlainText(), QString());
    EXPECT_EQ(value(u"SELECT Memo FROM LUDROWparam"_s).toString(), QString());
    EXPECT_EQ(logText(), u"\n"_s);
    form->close();

    // The history starts again after its last kept run.
    failures::sync::SyncHistory kept(db(), context->baseFolder);
    kept.append({u"řádek"_s});
    // Counts one run fewer than are kept, after which the text still stands; the one further
    // countRun() after the check empties it.
    for (int run = 1; run < failures::sync::SyncHistory::runsKept; ++run)
        kept.countRun();
    // The line break comes before the appended line, even when the history was empty, so the text
    // starts with it.
    EXPECT_EQ(kept.text(), u"\nřádek"_s);
    kept.countRun();
    EXPECT_EQ(kept.text(), QString());
}

// A repair kind the kinds register does not know refuses the row: no report
// is committed without its repair.
TEST_P(SynchronisationTest, ARepairKindOfNoMaintenanceKindRefusesTheRow)
{
    // The code is set but names no row of the maintenance kinds. This differs from an unset code,
    // with which the run ends before it reads a row: here the row is read, refused and marked 3.
    db().exec(u"UPDATE UisParam SET ImplOsOpr = 'ZADNY' WHERE KodUIS = 1"_s);
    addRow(1, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    EXPECT_EQ(stateOf(1), 3);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_TRUE(form->historyMemo()->toPlainText().contains(
        u"ID:1. Chyba založení Opravy : Druh údržby \"ZADNY\" v Velmarisu neexistuje."_s));
    form->close();
}

// The outside password is sealed in the installation's private settings,
// never kept in the settings row, and nothing is filled in for an empty one.
TEST_P(SynchronisationTest, TheOutsidePasswordIsSealedOutsideTheDatabase)
{
    const QString installationFile =
        admin::directory::InstallationSettings::besideStore(registry->fileName());
    // An older row still holds its password in clear; it is used as it is.
    db().exec(u"DELETE FROM LUDROWparam"_s);
    // The column name goes through the dialect so that it is quoted as the backend in use wants
    // it, since Password can be a keyword.
    db().exec(u"INSERT INTO LUDROWparam (AutoStart, AutoInt, %1) VALUES (?, ?, ?)"_s.arg(
                  db().dialect().identifier(u"Password"_s)),
              {false, 15, u"stare-heslo"_s});
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    auto *password = form->findChild<QLineEdit *>(u"Password"_s);
    ASSERT_TRUE(password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    const auto inRow = [&] {
        return value(u"SELECT %1 FROM LUDROWparam"_s.arg(db().dialect().identifier(u"Password"_s)))
            .toString();
    };
    // Typing the database moved it out of the row at that save.
    EXPECT_EQ(inRow(), QString());
    type(*form, u"Password"_s, u"nove-heslo"_s);
    EXPECT_EQ(inRow(), QString());
    // Three things together show the sealing: the settings row stays empty, the private settings
    // hold a value under the password's name, and the typed text does not occur in that file.
    const QString sealed = admin::directory::InstallationSettings(installationFile)
                               .value(failures::sync::SyncSettingsStore::passwordName)
                               .toString();
    EXPECT_FALSE(sealed.isEmpty());
    QFile file(installationFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("nove-heslo"));
    form->close();
    // Closing the window schedules its deletion, and an event of that kind is not handled by an
    // ordinary pass over the events here, so it is asked for by its type. Without it the next
    // openWindow() could meet the old window instead of one that reads the stored settings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(form);

    // Opened again, the window reads it back; emptied, nothing stands in.
    form = openWindow();
    ASSERT_TRUE(form);
    password = form->findChild<QLineEdit *>(u"Password"_s);
    EXPECT_EQ(password->text(), u"nove-heslo"_s);
    // The user name was never typed, so it has to come back empty and not as some default value.
    EXPECT_EQ(form->findChild<QLineEdit *>(u"User"_s)->text(), QString());
    // The field is emptied with the Delete key, because type() with an empty text would press no
    // key but Return and leave the password in place.
    password->setFocus();
    password->selectAll();
    QTest::keyClick(password, Qt::Key_Delete);
    Q_EMIT password->editingFinished();
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form = openWindow();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"Password"_s)->text(), QString());
    EXPECT_EQ(form->findChild<QLineEdit *>(u"User"_s)->text(), QString());
    EXPECT_EQ(inRow(), QString());
    form->close();
}

TEST_P(SynchronisationTest, WithoutARepairKindNothingIsReadOrMarked)
{
    // Without a repair kind no repair could be written, so the run stops before it reads the
    // outside table.
    db().exec(u"UPDATE UisParam SET ImplOsOpr = NULL WHERE KodUIS = 1"_s);
    addRow(1, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    chooseUser(*form, u"MessageUIS1"_s, 1);
    runByHand(*form);
    // The time can be a fixed text because the program's time comes from the fixture's clock and
    // not from the computer's.
    EXPECT_TRUE(form->historyMemo()->toPlainText().contains(
        u"03.01.2025 08:00:00 Osobní kód opravy není v uživ.parametrech zadán!!!"_s));
    // The row stays new, so it will be taken once the kind is filled in. No message goes out
    // although a user is chosen; the history line is the sole trace.
    EXPECT_EQ(stateOf(1), 1);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_EQ(count(u"Message"_s), 0);
    form->close();
}

TEST_P(SynchronisationTest, AFailedConnectionIsLoggedAndTheNextRunTriesAgain)
{
    QPointer<TfrmBrenta> form = openWindow(u"QNOSUCHDRIVER"_s);
    ASSERT_TRUE(form);
    runByHand(*form);
    // The text in the bracket is the driver's own reason and differs between systems, so the
    // comparison ends before it.
    EXPECT_TRUE(form->historyMemo()->toPlainText().contains(u" Connecting fail ...! ["_s));
    EXPECT_TRUE(form->isVisible());
    // The run's sign must be taken down on this early way out too; the window itself stays open
    // and usable.
    EXPECT_FALSE(form->runningLabel()->isVisible());
    // Mended, the next run takes the row.
    addRow(1, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7"_s);
    // The same window is used on, so the new driver must take effect at the next run without the
    // window being opened again.
    type(*form, u"Driver"_s, u"QSQLITE"_s);
    runByHand(*form);
    EXPECT_EQ(stateOf(1), 2);
    form->close();
}

TEST_P(SynchronisationTest, AnErrorInsideTheModeClearsTheFlagAndIsReported)
{
    // The file still opens, so the connection succeeds and the error comes later, when the rows
    // are read. That tests the way out of a run already under way.
    outside(u"DROP TABLE EXP_FAILURES"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    chooseUser(*form, u"MessageUIS1"_s, 1);
    runByHand(*form);
    EXPECT_TRUE(form->historyMemo()->toPlainText().contains(u"Synchronizace skončila chybou"_s));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM MsgTarget WHERE MsgRcp = 1"_s).toInt(), 1);
    EXPECT_TRUE(form->runButton()->isEnabled());
    EXPECT_FALSE(form->runningLabel()->isVisible());
    // A later run starts again (and fails again the same way).
    runByHand(*form);
    // The second header proves that the mark of a running import was cleared by the error. Left
    // standing, it would make the second click do nothing, as happens to a click during a run.
    EXPECT_EQ(form->historyMemo()->toPlainText().count(u"=== Import "_s), 2);
    form->close();
}

TEST_P(SynchronisationTest, AutomaticRunsDisableTheButtonAndRunOnlyForTheirUser)
{
    addRow(1, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s, u"2025-01-02T09:00:00"_s,
           u"7"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    auto *automatic = form->findChild<QCheckBox *>(u"DBCheckBox6"_s);
    ASSERT_TRUE(automatic);
    // Automatic runs need both the tick and a user. With the tick alone the button stays enabled,
    // and it is disabled as soon as user 1, who is logged in here, is chosen.
    automatic->click();
    // Ticked without a user: no workstation runs the timer.
    EXPECT_TRUE(form->runButton()->isEnabled());
    EXPECT_EQ(window->shell().screens.open(u"TfrmBrentaAuto"_s), true);
    chooseUser(*form, u"AutoUIS"_s, 1);
    EXPECT_FALSE(form->runButton()->isEnabled());
    // The timer's run: no question.
    prompt.clear();
    // This screen name is what the timer opens. It starts the import in the window already open,
    // without the question a click on the button brings.
    EXPECT_TRUE(window->shell().screens.open(u"TfrmBrentaAuto"_s));
    EXPECT_EQ(stateOf(1), 2);
    EXPECT_TRUE(prompt.texts().isEmpty());
    // Closed on its workstation after Yes: the timer waits for the window.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form->close();
    // False tells that there was no window to run in; the timer does not open one by itself.
    EXPECT_FALSE(window->shell().screens.open(u"TfrmBrentaAuto"_s));
}

// The customer menu items only caption the window: the installation still
// chooses the mode, here the MES table's.
TEST_P(SynchronisationTest, TheCustomerMenuItemsCaptionTheWindowOnly)
{
    struct Case
    {
        QString item, title, button;
    };
    // The captions differ in more than the name: one button has a line break after the first word
    // and the other has none, so the button text cannot be built from the title alone. The check
    // box text follows one pattern for both.
    const Case cases[] = {
        {u"TAMSEN1"_s, u"TAMSEN"_s, u"Synchronizace TAMSEN <-> QVX"_s},
        {u"Solvane1"_s, u"Solvane"_s, u"Synchronizace\nSolvane <-> QVX"_s},
    };
    int id = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        ++id;
        // A new row for each pass gives the run something to take, so the state check shows that
        // the import of EXP_FAILURES ran under either caption.
        addRow(id, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s,
               u"2025-01-02T09:00:00"_s, u"7"_s);
        QAction *action = window->menuAction(c.item);
        ASSERT_TRUE(action);
        action->trigger();
        QPointer<TfrmBrenta> form =
            qobject_cast<TfrmBrenta *>(window->windowHost().openRegister(u"TfrmBrenta"_s));
        ASSERT_TRUE(form && form->isVisible());
        EXPECT_EQ(form->windowTitle(), c.title);
        EXPECT_EQ(form->runButton()->text(), c.button);
        EXPECT_EQ(form->findChild<QCheckBox *>(u"DBCheckBox1"_s)->text(),
                  u"Synchronizace "_s + c.title + u" <-> QVX"_s);
        type(*form, u"Driver"_s, u"QSQLITE"_s);
        type(*form, u"Database"_s, outsideFile);
        runByHand(*form);
        EXPECT_EQ(stateOf(id), 2);
        EXPECT_TRUE(form->historyMemo()->toPlainText().contains(u"=== Import "_s));
        form->close();
        // The old window must really be gone before the next pass, or the second menu item would
        // meet a window that still bears the first one's caption.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(form);
    }
}

TEST_P(SynchronisationTest, ASecondClickDuringARunIsIgnored)
{
    for (int id = 1; id <= 3; ++id)
        addRow(id, 1, u"L-01"_s, u"EL"_s, QVariant(), u"2025-01-02T08:00:00"_s,
               u"2025-01-02T09:00:00"_s, u"7"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    bool clicked = false;
    // The run lets the window process its events before each row.
    QTimer::singleShot(0, form, [&] {
        clicked = true;
        form->runButton()->click();
    });
    runByHand(*form);
    EXPECT_TRUE(clicked);
    // One header and three repairs: the second click neither began a run of its own nor broke off
    // the first.
    EXPECT_EQ(form->historyMemo()->toPlainText().count(u"=== Import "_s), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 3);
    form->close();
}

// On an installation of the exchange table: tags become open reports and
// hear of them back.
// On the exchange table's installation the test asks for the connection
// string before it connects.
TEST_P(SynchronisationTest, TheExchangeTableTestAsksForItsDatabaseFirst)
{
    db().exec(u"UPDATE Param SET AdrKod = 'SLV'"_s);
    registry->setValue(u"Synchronisation/ExchangeTableInstallations"_s, u"SLV"_s);
    // Two columns are enough, because this test connects to the table but hands no tag over.
    outside(u"CREATE TABLE ETAG_DAQIS_VELMARIS (ETAG_CODE TEXT, ETAG_STATE TEXT)"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    auto *database = form->findChild<QLineEdit *>(u"Database"_s);
    auto *test = form->findChild<QPushButton *>(u"Button2"_s);
    ASSERT_TRUE(database && test);
    database->setFocus();
    database->selectAll();
    QTest::keyClick(database, Qt::Key_Delete);
    Q_EMIT database->editingFinished();
    test->click();
    // The exact list shows that the missing text is asked for and that no attempt to connect
    // follows, as that would have added a second text.
    EXPECT_EQ(prompt.texts(), QStringList{u"Vyplňte Database (connection string)"_s});

    prompt.clear();
    type(*form, u"Database"_s, outsideFile);
    test->click();
    EXPECT_EQ(prompt.texts(), QStringList{u"Connecting OK..."_s});
    form->close();
}

TEST_P(SynchronisationTest, TheExchangeTableHandsTagsOverBothWays)
{
    db().exec(u"UPDATE Param SET AdrKod = 'SLV'"_s);
    registry->setValue(u"Synchronisation/ExchangeTableInstallations"_s, u"ABC,SLV"_s);
    outside(u"CREATE TABLE ETAG_DAQIS_VELMARIS (ETAG_CODE TEXT, ETAG_STATE TEXT, MACHP TEXT, "
            u"ABNORMALITY TEXT, DESCRIPTION TEXT, USER_CREATE TEXT, DATE_CREATED TEXT, "
            u"VELMARIS_CODE TEXT, VELMARIS_DATE TEXT, VELMARIS_STATE TEXT, VELMARIS_USER TEXT)"_s);
    // Each tag starts as CREATED, the state in which the import looks for new ones. The VELMARIS_
    // columns are left NULL for the import to fill.
    const auto tag = [&](const QString &code, const QString &machine) {
        outside(u"INSERT INTO ETAG_DAQIS_VELMARIS (ETAG_CODE, ETAG_STATE, MACHP, ABNORMALITY, "
                u"DESCRIPTION, USER_CREATE, DATE_CREATED) VALUES (?, 'CREATED', ?, 'Únik', "
                u"'Kape olej', 'Jana Správcová', '2025-01-02T07:00:00')"_s,
                {code, machine});
    };
    // Gives the state and the three answer columns of the first row with the code, or an empty
    // list when there is none. Empty therefore means deleted, while a row with blank columns still
    // gives four entries.
    const auto row = [&](const QString &code) {
        QSqlQuery query = outside(u"SELECT ETAG_STATE, VELMARIS_CODE, VELMARIS_STATE, "
                                  u"VELMARIS_USER FROM ETAG_DAQIS_VELMARIS WHERE ETAG_CODE = ?"_s,
                                  {code});
        return query.next() ? QStringList{query.value(0).toString(), query.value(1).toString(),
                                          query.value(2).toString(), query.value(3).toString()}
                            : QStringList{};
    };
    tag(u"T-1"_s, u"L-01"_s);
    tag(u"T-2"_s, u"X-99"_s);
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    const QString porHlas = value(u"SELECT PorHlas FROM Hlaseni WHERE Zdroj = 'T-1'"_s).toString();
    ASSERT_FALSE(porHlas.isEmpty());
    // The answer carries the new report's number and the state word for a report just made, and
    // CHANGED hands the row back to the other side. The last column is still empty.
    EXPECT_EQ(row(u"T-1"_s), (QStringList{u"CHANGED"_s, porHlas, u"Zalozeno"_s, u""_s}));
    EXPECT_EQ(value(u"SELECT Kdo FROM Hlaseni"_s).toString(), u"MASTER"_s);
    EXPECT_FALSE(value(u"SELECT Vyrizeno FROM Hlaseni"_s).toBool());
    // A refused tag keeps CREATED instead of getting a state for refusal as in the MES table, so
    // each run tries it again and logs it again.
    EXPECT_EQ(row(u"T-2"_s).value(0), u"CREATED"_s);
    EXPECT_TRUE(form->historyMemo()->toPlainText().contains(
        u"ETAG_CODE:T-2 nebyl přijat! Stroj č. (X-99) neexistuje v Velmarisu!!!"_s));

    // The same tag again gets no second report; the failed one is tried again.
    tag(u"T-1"_s, u"L-01"_s);
    // Plays the other side, which acknowledges a change by setting SAVED. The added second row of
    // T-1 still says CREATED and is not touched, so the next run has to recognise the tag by its
    // code.
    outside(u"UPDATE ETAG_DAQIS_VELMARIS SET ETAG_STATE = 'SAVED' WHERE ETAG_STATE = 'CHANGED'"_s);
    runByHand(*form);
    // Reports are matched by Zdroj, where the tag's code is kept, so the repeated tag finds the
    // report of the first.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
    EXPECT_EQ(form->historyMemo()->toPlainText().count(u"ETAG_CODE:T-2 nebyl"_s), 2);

    // Resolved: told once, then deleted when DAQIS has saved it.
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?, KdoVyr = 'MASTER', KdyVyr = ?"_s,
              {true, clock.now()});
    // Both rows of T-1 become SAVED here. The import tells a further state once the one before has
    // been acknowledged.
    outside(u"UPDATE ETAG_DAQIS_VELMARIS SET ETAG_STATE = 'SAVED' WHERE ETAG_CODE = 'T-1'"_s);
    runByHand(*form);
    EXPECT_EQ(row(u"T-1"_s),
              (QStringList{u"CHANGED"_s, porHlas, u"Vyrizeno"_s, u"Jana Správcová"_s}));
    // The acknowledgement of the resolved state ends the exchange. The run then deletes the tag,
    // and the empty list shows that neither of its two rows is left.
    outside(u"UPDATE ETAG_DAQIS_VELMARIS SET ETAG_STATE = 'SAVED' WHERE ETAG_CODE = 'T-1'"_s);
    runByHand(*form);
    EXPECT_TRUE(row(u"T-1"_s).isEmpty());
    EXPECT_EQ(
        value(u"SELECT COUNT(*) FROM Message WHERE MsgObject = 'Chyba Importu DAQIS!!!'"_s).toInt(),
        0)
        << "nobody chosen";
    form->close();
}

TEST(ExchangeTableStates, TheReportsStateIsToldByItsTransitions)
{
    using failures::sync::ExchangeTable;
    struct Case
    {
        // The state told last decides together with the report's three flags what is told next; an
        // empty next means that there is nothing to tell.
        const char *told;
        bool postponed, resolved, accepted;
        const char *next;
    } cases[] = {
        {"Zalozeno", true, false, false, "Odsunuto"}, {"Zalozeno", false, true, false, "Vyrizeno"},
        {"Odsunuto", true, true, false, "Vyrizeno"},  {"Vyrizeno", false, true, true, "Prevzato"},
        {"Zalozeno", false, true, true, ""},          {"Odsunuto", true, false, false, ""},
        {"Prevzato", false, true, true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExchangeTable::nextState(QString::fromLatin1(c.told), c.postponed, c.resolved,
                                           c.accepted),
                  QString::fromLatin1(c.next))
            << c.told << c.postponed << c.resolved << c.accepted;
}

// The worker rows of a repair by calendar day.
TEST(MesRepairWriterRows, SplitAtMidnight)
{
    using Writer = failures::sync::MesRepairWriter;
    const QDate day(2025, 3, 1);
    // Days are counted from the fixed date, so at(1, 6, 15) is 06:15 on the next day and at(1, 0,
    // 0) the midnight between the two.
    const auto at = [&](int days, int h, int m) {
        return QDateTime(day.addDays(days), QTime(h, m));
    };
    struct Case
    {
        QDateTime from, to;
        int rows;
        QTime lastFrom, lastTo;
    } cases[] = {
        {at(0, 8, 0), at(0, 9, 30), 1, QTime(8, 0), QTime(9, 30)},
        {at(0, 22, 30), at(1, 6, 15), 2, QTime(0, 0), QTime(6, 15)},
        {at(0, 22, 30), at(1, 0, 0), 1, QTime(22, 30), QTime(0, 0)},
        {at(0, 22, 30), at(2, 6, 15), 3, QTime(0, 0), QTime(6, 15)},
        {at(0, 22, 30), at(2, 0, 0), 2, QTime(0, 0), QTime(0, 0)},
    };
    for (const Case &c : cases) {
        const QList<Writer::WorkerRow> rows = Writer::workerRows(c.from, c.to);
        // This has to be an ASSERT, because last() on an empty list is undefined.
        ASSERT_EQ(rows.size(), c.rows) << c.to.toString().toStdString();
        EXPECT_EQ(rows.last().from, c.lastFrom);
        EXPECT_EQ(rows.last().to, c.lastTo);
    }
}

TEST(MesImportWorkers, PersonIdsAreNumbersPartedBySemicolons)
{
    using failures::sync::MesImport;
    EXPECT_TRUE(MesImport::parseWorkers(u""_s).numbers.isEmpty());
    EXPECT_EQ(MesImport::parseWorkers(u"7"_s).numbers, (QList<qint64>{7}));
    // One semicolon at the end is allowed and adds no worker. An empty part at the start or in the
    // middle counts as a bad part, just like letters, while an empty text as a whole means no
    // workers and no error.
    EXPECT_EQ(MesImport::parseWorkers(u"7;12;"_s).numbers, (QList<qint64>{7, 12}));
    EXPECT_TRUE(MesImport::parseWorkers(u"7;A12"_s).badPart.has_value());
    EXPECT_TRUE(MesImport::parseWorkers(u";7"_s).badPart.has_value());
    EXPECT_TRUE(MesImport::parseWorkers(u"7;;8"_s).badPart.has_value());
}

// The shop-floor view of a Tamsen installation over a table of the peer,
// with the times as the view gives them (dd.mm.yyyy hh24:mi:ss).
class ShopFloorTest : public SynchronisationTest
{
protected:
    void SetUp() override
    {
        SynchronisationTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The code in Param and the registry list must agree for the shop-floor mode to apply.
        // Both are set before a test opens the window, since the caption and the mode depend on
        // them.
        db().exec(u"UPDATE Param SET AdrKod = 'TMS'"_s);
        registry->setValue(u"Synchronisation/ShopFloorInstallations"_s, u"TMS"_s);
        outside(u"CREATE TABLE SFC (FAILURE_ID TEXT, LAST_UPDATE_DATE TEXT, MACHINE_ID TEXT, "
                u"MACHINE_NAME TEXT, EMPLOYEE_ID TEXT, EMPLOYEE_NAME TEXT, FAILED_FROM TEXT, "
                u"FAILED_TO TEXT, SOURCE TEXT, REPAIR_FROM TEXT, REPAIR_STARTED_BY TEXT, "
                u"REPAIR_TO TEXT, REPAIR_ENDED_BY TEXT, FAIL_TYPE_ID TEXT, FAIL_TYPE TEXT, "
                u"DESCRIPTION TEXT, REPORTED_TYPE_ID TEXT, REPORTED_TYPE TEXT, ATTRIBUTE1 TEXT, "
                u"ATTRIBUTE2 TEXT)"_s);
        // The import reads the view, while the tests write to the table beneath it, as a plain
        // SQLite view takes no inserts or updates.
        outside(u"CREATE VIEW olo_sfc_fails AS SELECT * FROM SFC"_s);
    }
    struct Fail
    {
        // The tests fill this by position, so a new field must go behind the others or each call
        // has to be changed. Fields left out at the end stay empty, apart from the reported type,
        // which is EL by default.
        QString id, changed, machine, employee, name, failed;
        QString repairFrom, startedBy, repairTo, endedBy, failType, description;
        QString reported = u"EL"_s;
    };
    void add(const Fail &f)
    {
        // Turns an empty string into NULL, so that a repair not yet started or ended looks in the
        // view as if it had no value and not a blank time.
        const auto text = [](const QString &v) { return v.isEmpty() ? QVariant() : QVariant(v); };
        outside(u"INSERT INTO SFC (FAILURE_ID, LAST_UPDATE_DATE, MACHINE_NAME, EMPLOYEE_ID, "
                u"EMPLOYEE_NAME, FAILED_FROM, REPAIR_FROM, REPAIR_STARTED_BY, REPAIR_TO, "
                u"REPAIR_ENDED_BY, FAIL_TYPE_ID, FAIL_TYPE, DESCRIPTION, REPORTED_TYPE_ID, "
                u"REPORTED_TYPE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                QVariantList{f.id, f.changed, f.machine, text(f.employee), text(f.name), f.failed,
                             text(f.repairFrom), text(f.startedBy), text(f.repairTo),
                             text(f.endedBy), text(f.failType), QString(u"Typ "_s + f.failType),
                             text(f.description), f.reported, u"Elektro"_s});
    }
    int messages()
    {
        // The part behind the bracket varies, so the subject is compared up to there.
        return value(
                   u"SELECT COUNT(*) FROM Message WHERE MsgObject LIKE 'Chyba Importu Tamsen!!! [%'"_s)
            .toInt();
    }
    // Everything the import writes, to see that a run wrote nothing.
    QString written()
    {
        // The counts show added or removed rows. The latest KdyVyr is put behind them because a
        // report can be changed without any count moving.
        QStringList counts;
        for (const QString &table : {u"Hlaseni"_s, u"Udrzby"_s, u"UdrzbyPrac"_s, u"UdrzbyProfs"_s,
                                     u"StrSledPro"_s, u"Pracovnici"_s, u"TypOpr1"_s})
            counts.append(QString::number(count(table)));
        counts.append(value(u"SELECT MAX(KdyVyr) FROM Hlaseni"_s).toString());
        return counts.join(u' ');
    }
};

TEST_P(ShopFloorTest, StartedAndEndedRepairsFollowTheViewAndAnUnchangedViewWritesNothing)
{
    // Started on the shop floor; the machine number in other letter case.
    add({u"101"_s,
         u"02.01.2025 22:30:00"_s,
         u"l-01"_s,
         u"7"_s,
         u"Dvořák Petr"_s,
         u"02.01.2025 22:00:00"_s,
         u"02.01.2025 22:30:00"_s,
         u"7"_s,
         {},
         {},
         u"3,2"_s,
         u"Teče olej"_s});
    // Rows 102 and 103 each fail on one thing, an unknown machine and an employee id that is no
    // number, so each is refused with its own line.
    add({u"102"_s, u"02.01.2025 08:00:00"_s, u"X-99"_s, u"7"_s, {}, u"02.01.2025 08:00:00"_s});
    add({u"103"_s, u"02.01.2025 08:00:00"_s, u"L-01"_s, u"A12"_s, {}, u"02.01.2025 08:00:00"_s});
    // Arrives finished, ended by a worker the register lacks.
    add({u"104"_s,
         u"02.01.2025 09:40:10"_s,
         u"L-01"_s,
         u"7"_s,
         {},
         u"02.01.2025 08:00:00"_s,
         u"02.01.2025 08:10:30"_s,
         u"7"_s,
         u"02.01.2025 09:40:10"_s,
         u"8"_s,
         u"3.4"_s,
         u"Kape"_s});
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    chooseUser(*form, u"MessageUIS1"_s, 1);
    runByHand(*form);

    QSqlQuery started = db().exec(
        u"SELECT PorHlas, EvidCislo, Vyrizeno, Odsunuto, KdoVyr, KdyVyr, Popis, Nazev FROM "
        u"Hlaseni WHERE IDalarmu = 101"_s);
    ASSERT_TRUE(started.next());
    const int report = started.value(0).toInt();
    // The report keeps the machine number as the view writes it, "l-01", while the repair below
    // gets the register's "L-01". The lookup between them ignores letter case.
    EXPECT_EQ(started.value(1).toString(), u"l-01"_s);
    // A repair started but not ended leaves the report unresolved and postponed. The resolver's
    // columns already hold who started it and when, and that time is what later changes in the
    // view are measured against.
    EXPECT_FALSE(started.value(2).toBool());
    EXPECT_TRUE(started.value(3).toBool());
    EXPECT_EQ(started.value(4).toString(), u"Dvořák"_s);
    EXPECT_EQ(started.value(5).toDateTime(), QDateTime(QDate(2025, 1, 2), QTime(22, 30)));
    EXPECT_EQ(started.value(6).toString(), u"IDalarmu 101 : Teče olej"_s);
    EXPECT_EQ(started.value(7).toString(), u"Lis"_s);
    started.finish();
    QSqlQuery head = db().exec(u"SELECT EvidCisloStroje, JeNP, DatKonec, TypOpr1, Prostoj, "
                               u"ProfPC FROM Udrzby WHERE PorHlas = ?"_s,
                               {report});
    ASSERT_TRUE(head.next());
    EXPECT_EQ(head.value(0).toString(), u"L-01"_s);
    // The open repair has JeNP set and neither an end date nor downtime; both are filled in when
    // the shop floor reports the end.
    EXPECT_TRUE(head.value(1).toBool());
    EXPECT_TRUE(head.value(2).isNull());
    // The code is stored with a point in place of the comma, while the name added to the code list
    // keeps the view's own text with the comma.
    EXPECT_EQ(head.value(3).toString(), u"3.2"_s);
    EXPECT_TRUE(head.value(4).isNull());
    EXPECT_EQ(head.value(5).toInt(), 1);
    head.finish();
    EXPECT_EQ(value(u"SELECT Nazev FROM TypOpr1 WHERE Typ1 = '3.2'"_s).toString(), u"Typ 3,2"_s);

    // The finished one: resolved, taken over, a complete repair.
    QSqlQuery finished = db().exec(u"SELECT PorHlas, Vyrizeno, Prevzato, KdoVyr FROM Hlaseni "
                                   u"WHERE IDalarmu = 104"_s);
    ASSERT_TRUE(finished.next());
    const int done = finished.value(0).toInt();
    EXPECT_TRUE(finished.value(1).toBool());
    EXPECT_TRUE(finished.value(2).toBool());
    // Worker 8 is not in the register, so a new one is added, and this placeholder surname goes
    // into the report too.
    EXPECT_EQ(finished.value(3).toString(), u"?Příjmení"_s);
    finished.finish();
    QSqlQuery complete = db().exec(
        u"SELECT Trvani, Poznamka, Prostoj, ProfPC, Zacatek FROM Udrzby WHERE PorHlas = ?"_s,
        {done});
    ASSERT_TRUE(complete.next());
    // 08:10:30 to 09:40:10 is 1 h 29 min 40 s, or 1.494 h, rounded to two places. The start time,
    // by contrast, is stored without its seconds.
    EXPECT_DOUBLE_EQ(complete.value(0).toDouble(), 1.49);
    EXPECT_EQ(complete.value(1).toString(), u"\n\rKape"_s);
    EXPECT_TRUE(complete.value(2).isNull()) << "3.4 stops no machine";
    // The repair of row 101 on the same machine and of the same kind took number 1, although it is
    // still open.
    EXPECT_EQ(complete.value(3).toInt(), 2);
    EXPECT_EQ(complete.value(4).toTime(), QTime(8, 10));
    complete.finish();
    // One row is for worker 7, who started the repair, and one for worker 8, who ended it.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 2"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Hodiny FROM UdrzbyPrac WHERE ProfPC = 2 AND OsobniCislo = 7"_s).toDouble(),
        1.49);
    // No downtime yet: the repair of 101 has no end, and the type of 104 stops no machine.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrSledPro"_s).toInt(), 0);

    // Rejected rows write nothing.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu IN (102, 103)"_s).toInt(), 0);
    QString history = form->historyMemo()->toPlainText();
    EXPECT_TRUE(history.contains(
        u"FAILURE_ID:102 nebyla přijata! Stroj č. - X-99 neexistuje v Velmarisu!!!"_s));
    EXPECT_TRUE(history.contains(
        u"FAILURE_ID:103 nebyla přijata! Pracovník - A12 nemá číselný formát EMPLOYEE_ID!"_s));
    EXPECT_TRUE(history.contains(u"FAILURE ID:101 přijata s chybou. Přidán nový Typ opravy1 - "
                                 u"3.2 neexistoval v Velmarisu! Upravte si na obecnější popis."_s));
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(value(u"SELECT MsgAut FROM MsgTarget WHERE MsgRcp = 1"_s).toString(), u"TAMSEN"_s);

    // An unchanged view writes nothing; a problem that stays is logged again
    // without a second message, a missing machine is told once.
    const QString before = written();
    runByHand(*form);
    EXPECT_EQ(written(), before);
    history = form->historyMemo()->toPlainText();
    // The two refusals are logged differently: the bad employee id comes back in each run, the
    // missing machine is told in the first one alone. Neither sends a second message.
    EXPECT_EQ(history.count(u"nemá číselný formát EMPLOYEE_ID!"_s), 2);
    EXPECT_EQ(history.count(u"X-99 neexistuje"_s), 1);
    EXPECT_EQ(messages(), 1);

    // An end whose change time is not later than the report's is not read.
    outside(u"UPDATE SFC SET REPAIR_TO = '03.01.2025 06:15:00', REPAIR_ENDED_BY = '7' WHERE "
            u"FAILURE_ID = '101'"_s);
    // The end is now in the view, but its change time is still 22:30, equal to the time stored in
    // the report. Equal does not count as later, so the row is passed over.
    runByHand(*form);
    EXPECT_EQ(written(), before);

    // The shop floor ends the repair after midnight.
    outside(u"UPDATE SFC SET LAST_UPDATE_DATE = '03.01.2025 06:15:00', REPAIR_TO = "
            u"'03.01.2025 06:15:00', REPAIR_ENDED_BY = '7' WHERE FAILURE_ID = '101'"_s);
    runByHand(*form);
    QSqlQuery resolved = db().exec(
        u"SELECT Vyrizeno, Odsunuto, Prevzato, KdoPrevzal FROM Hlaseni WHERE PorHlas = ?"_s,
        {report});
    ASSERT_TRUE(resolved.next());
    EXPECT_TRUE(resolved.value(0).toBool());
    EXPECT_FALSE(resolved.value(1).toBool());
    EXPECT_TRUE(resolved.value(2).toBool());
    EXPECT_EQ(resolved.value(3).toString(), u"Dvořák"_s);
    resolved.finish();
    // The end goes into the repair written at the start; a second one for the same report would
    // double the hours and costs.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s, {report}).toInt(), 1);
    QSqlQuery end = db().exec(
        u"SELECT DatKonec, Konec, Trvani, Prostoj, TypProstoje, IntNaklady FROM Udrzby WHERE "
        u"PorHlas = ?"_s,
        {report});
    ASSERT_TRUE(end.next());
    EXPECT_EQ(end.value(0).toDate(), QDate(2025, 1, 3));
    EXPECT_EQ(end.value(1).toTime(), QTime(6, 15));
    // Two spans start at different times: the repair from 22:30 lasts 7.75 h, the downtime counts
    // from the failure at 22:00 and makes 8.25 h, both up to 06:15.
    EXPECT_DOUBLE_EQ(end.value(2).toDouble(), 7.75);
    EXPECT_DOUBLE_EQ(end.value(3).toDouble(), 8.25);
    EXPECT_EQ(end.value(4).toString(), u"PO"_s);
    // 7.75 h of worker 7 at 200.
    EXPECT_DOUBLE_EQ(end.value(5).toDouble(), 1550.0);
    end.finish();
    QSqlQuery rows = db().exec(
        u"SELECT KodProfs, CasOd, CasDo FROM UdrzbyPrac WHERE ProfPC = 1 ORDER BY Datum"_s);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toString(), u"ELE"_s);
    EXPECT_EQ(rows.value(1).toTime(), QTime(22, 30));
    EXPECT_EQ(rows.value(2).toTime(), QTime(0, 0));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(1).toTime(), QTime(0, 0));
    EXPECT_EQ(rows.value(2).toTime(), QTime(6, 15));
    EXPECT_FALSE(rows.next());
    rows.finish();
    QSqlQuery downtime =
        db().exec(u"SELECT CasProstOd, CasProstDo, PorHlas FROM StrSledPro ORDER BY VyrDat"_s);
    ASSERT_TRUE(downtime.next());
    // The downtime row begins at the failure, half an hour before the first worker row. Both are
    // split at midnight, each with its own way of writing the day's end.
    EXPECT_EQ(downtime.value(0).toTime(), QTime(22, 0));
    EXPECT_EQ(downtime.value(1).toTime(), QTime(23, 59, 59));
    EXPECT_EQ(downtime.value(2).toInt(), report);
    ASSERT_TRUE(downtime.next());
    EXPECT_EQ(downtime.value(0).toTime(), QTime(0, 0));
    EXPECT_EQ(downtime.value(1).toTime(), QTime(6, 15));
    EXPECT_FALSE(downtime.next());
    form->close();
}

// A repair that cannot be written takes its report and the code-list rows
// the row added with it; the row is taken again on the next run.
TEST_P(ShopFloorTest, ARowWhoseRepairFailsLeavesNothingAndIsTakenAgain)
{
    add({u"105"_s,
         u"02.01.2025 10:00:00"_s,
         u"L-01"_s,
         u"7"_s,
         {},
         u"02.01.2025 08:00:00"_s,
         u"02.01.2025 10:00:00"_s,
         u"7"_s,
         u"02.01.2025 09:00:00"_s,
         u"7"_s,
         u"9,9"_s});
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    // The row needs no resetting here: the view has no state to mark, and as the failed row left
    // no report behind, the second run sees it as new again.
    runByHand(*form);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    // Type "9,9" would have been added as "9.9", so that is the spelling to look for.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM TypOpr1 WHERE Typ1 = '9.9'"_s).toInt(), 0);
    EXPECT_EQ(
        form->historyMemo()->toPlainText().count(u"FAILURE_ID:105. Chyba založení Opravy : "_s), 2);
    form->close();
}

// While the rows are taken the wait cursor stands and the main window's
// progress strip moves; both are gone when the run ends.
TEST_P(ShopFloorTest, TheRunShowsTheWaitCursorAndItsProgressOnTheMainWindow)
{
    // Two rows make the steps easy to foresee: 50 after the first and 100 after the second.
    for (const QString &id : {u"101"_s, u"102"_s})
        add({id, u"02.01.2025 08:00:00"_s, u"L-01"_s, u"7"_s, {}, u"02.01.2025 08:00:00"_s});
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    shell::ProgressPanel &panel = window->shell().progress;
    struct Seen
    {
        bool shown;
        int position;
        bool waiting;
    };
    QList<Seen> seen;
    const QMetaObject::Connection watched =
        QObject::connect(&panel, &shell::ProgressPanel::changed, [&] {
            // The cursor is read inside the signal, because by the time runByHand() returns it has
            // been restored. With no override set, the pointer is null.
            const QCursor *cursor = QGuiApplication::overrideCursor();
            seen.append(
                {panel.isShown(), panel.position(), cursor && cursor->shape() == Qt::BusyCursor});
        });
    runByHand(*form);
    // The lambda holds references to local variables, and the panel belongs to the main window and
    // lives on, so the connection must end before this test does.
    QObject::disconnect(watched);
    ASSERT_EQ(count(u"Hlaseni"_s), 2);
    const auto at = [&](int position) {
        // The position, the visible panel and the busy cursor must be met in one and the same
        // signal; seeing them at different moments would not do.
        return std::any_of(seen.begin(), seen.end(), [&](const Seen &s) {
            return s.shown && s.waiting && s.position == position;
        });
    };
    EXPECT_TRUE(at(50));
    EXPECT_TRUE(at(100));
    EXPECT_FALSE(panel.isShown());
    // A null override means that each cursor set was also restored, however many were stacked.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    form->close();
}

TEST_P(ShopFloorTest, WithoutARepairKindTheHistoryGetsOneLineAndNothingIsRead)
{
    db().exec(u"UPDATE UisParam SET ImplOsOpr = NULL"_s);
    add({u"101"_s, u"02.01.2025 08:00:00"_s, u"L-01"_s, u"7"_s, {}, u"02.01.2025 08:00:00"_s});
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    EXPECT_TRUE(form->historyMemo()->toPlainText().contains(
        u"Osobní kód opravy není v uživ.parametrech zadán!!!"_s));
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    form->close();
}

// A shop-floor connection that fails goes to the history on every run and
// into a message once for each new reason; the program keeps running.
TEST_P(ShopFloorTest, AConnectionFailureIsToldOnceForEachReason)
{
    QPointer<TfrmBrenta> form = openWindow(u"QNOSUCHDRIVER"_s);
    ASSERT_TRUE(form);
    chooseUser(*form, u"MessageUIS1"_s, 1);
    runByHand(*form);
    runByHand(*form);
    // Both runs failed for the same reason: two lines in the history, but one message.
    EXPECT_EQ(form->historyMemo()->toPlainText().count(u" Connecting fail ...! ["_s), 2);
    EXPECT_EQ(messages(), 1);
    EXPECT_TRUE(
        value(u"SELECT MsgText FROM Message"_s).toString().startsWith(u"Connecting fail ...! ["_s));
    // Another reason: a database in a folder that does not exist.
    type(*form, u"Driver"_s, u"QSQLITE"_s);
    // SQLite creates a missing file but not a missing folder, so the driver loads and opening
    // fails with a text unlike the one before.
    type(*form, u"Database"_s, folder.filePath(u"missing/mes.sqlite"_s));
    runByHand(*form);
    EXPECT_EQ(form->historyMemo()->toPlainText().count(u" Connecting fail ...! ["_s), 3);
    EXPECT_EQ(messages(), 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->runningLabel()->isVisible());
    form->close();
}

// The shop-floor history says who started a run, by hand or the timer, and
// from which workstation.
TEST_P(ShopFloorTest, TheHeaderSaysHowTheRunStartedAndWhere)
{
    QPointer<TfrmBrenta> form = openWindow();
    ASSERT_TRUE(form);
    runByHand(*form);
    // The address is asked from the same function the program has, as it depends on the computer
    // the test runs on.
    const QString where = u") "_s + core::session::WorkstationAddress::IP_adresa() + u" ==="_s;
    const auto headers = [&](const QString &start) {
        QStringList found;
        for (const QString &line : form->historyMemo()->toPlainText().split(u'\n'))
            if (line.startsWith(start))
                found.append(line);
        return found;
    };
    const QStringList manual = headers(u"=== Ruční Import "_s);
    ASSERT_EQ(manual.size(), 1);
    EXPECT_TRUE(manual.first().contains(where)) << manual.first().toStdString();
    // The bare header of the MES import must not appear, so each mode keeps its own wording.
    EXPECT_TRUE(headers(u"=== Import "_s).isEmpty());

    auto *timed = form->findChild<QCheckBox *>(u"DBCheckBox6"_s);
    ASSERT_TRUE(timed);
    timed->click();
    chooseUser(*form, u"AutoUIS"_s, 1);
    EXPECT_TRUE(window->shell().screens.open(u"TfrmBrentaAuto"_s));
    const QStringList automatic = headers(u"=== Auto Import "_s);
    ASSERT_EQ(automatic.size(), 1);
    EXPECT_TRUE(automatic.first().contains(where)) << automatic.first().toStdString();
    // Closing asks a question while the automatic runs belong to this workstation, hence the
    // answer ahead of it.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form->close();
}

// The program's start opens the window only on the workstation of the
// automatic runs, captioned for its installation, and its timer then runs
// without a menu item being used.
TEST_P(ShopFloorTest, AtStartTheWindowOpensOnTheWorkstationOfTheAutomaticRunsOnly)
{
    // User 2 exists so that the automatic runs can be given to somebody other than user 1, who is
    // logged in.
    db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (2, 'DISPECER', "
              u"'Karel Dispečer', 2)"_s);
    add({u"101"_s,
         u"02.01.2025 08:00:00"_s,
         u"L-01"_s,
         u"7"_s,
         {},
         u"02.01.2025 08:00:00"_s,
         u"02.01.2025 08:10:00"_s,
         u"7"_s,
         u"02.01.2025 09:00:00"_s,
         u"7"_s,
         u"3.4"_s});
    struct Case
    {
        int autoUser;
        bool opens;
    };
    // The order matters: the case that opens nothing comes first, while there are no reports, so
    // the single report counted in the second case is the work of its timer run.
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.autoUser);
        QPointer<TfrmBrenta> form = openWindow();
        ASSERT_TRUE(form);
        auto *timed = form->findChild<QCheckBox *>(u"DBCheckBox6"_s);
        ASSERT_TRUE(timed);
        // The tick is stored and still set in the second pass; another click would take it away.
        if (!timed->isChecked())
            timed->click();
        chooseUser(*form, u"AutoUIS"_s, c.autoUser);
        // The question on closing comes up when this workstation has the automatic runs. Queued in
        // the other case, the answer would be left over for a later question.
        if (c.opens)
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(form);

        // The program's start uses this screen name. Its result says whether a window was opened,
        // and the lookup that follows must agree with it.
        EXPECT_EQ(window->shell().screens.open(u"TfrmBrentaStart"_s), c.opens);
        QPointer<TfrmBrenta> started =
            qobject_cast<TfrmBrenta *>(window->windowHost().openRegister(u"TfrmBrenta"_s));
        EXPECT_EQ(started && started->isVisible(), c.opens);
        if (!started)
            continue;
        EXPECT_EQ(started->windowTitle(), u"TAMSEN"_s);
        EXPECT_EQ(started->runButton()->text(), u"Synchronizace TAMSEN <-> QVX"_s);
        EXPECT_FALSE(started->runButton()->isEnabled());
        // The window opened at start must be ready for the timer at once, with the connection
        // settings stored by the earlier window and no typing in between.
        EXPECT_TRUE(window->shell().screens.open(u"TfrmBrentaAuto"_s));
        EXPECT_EQ(count(u"Hlaseni"_s), 1);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        started->close();
    }
}

TEST(ShopFloorValues, TypeCodesAndTimesAreReadAsTheViewGivesThem)
{
    using failures::sync::ShopFloorImport;
    EXPECT_EQ(ShopFloorImport::typeCode(u"3,1"_s), u"3.1"_s);
    // The first comma alone becomes a point: "3,1,2" gives "3.1,2". A code already written with a
    // point passes unchanged.
    EXPECT_EQ(ShopFloorImport::typeCode(u"3,1,2"_s), u"3.1,2"_s);
    EXPECT_EQ(ShopFloorImport::typeCode(u"3.4"_s), u"3.4"_s);
    EXPECT_EQ(ShopFloorImport::readTime(u"03.01.2025 06:15:09"_s),
              QDateTime(QDate(2025, 1, 3), QTime(6, 15, 9)));
    // Whatever cannot be read gives an invalid time and no error, so a caller has to ask
    // isValid(). Days that do not exist, the hour 24 and other separators are refused, while
    // "3.1.2025 6:15:09" without leading zeros is accepted.
    EXPECT_FALSE(ShopFloorImport::readTime(u""_s).isValid());
    EXPECT_FALSE(ShopFloorImport::readTime(QVariant()).isValid());
    EXPECT_FALSE(ShopFloorImport::readTime(u"zítra"_s).isValid());
    EXPECT_FALSE(ShopFloorImport::readTime(u"31.02.2025 08:00:00"_s).isValid());
    EXPECT_FALSE(ShopFloorImport::readTime(u"02.01.2025 24:00:00"_s).isValid());
    EXPECT_FALSE(ShopFloorImport::readTime(u"02.01.2025 08-00-00"_s).isValid());
    EXPECT_EQ(ShopFloorImport::readTime(u"3.1.2025 6:15:09"_s),
              QDateTime(QDate(2025, 1, 3), QTime(6, 15, 9)));
    using failures::sync::ShopFloorRepairWriter;
    EXPECT_TRUE(ShopFloorRepairWriter::stopsMachine(u"3.2"_s));
    EXPECT_FALSE(ShopFloorRepairWriter::stopsMachine(u"3.4"_s));
    // 89 min 40 s is 1.494 h; the result is rounded to two decimals, the value the finished repair
    // above has in Trvani.
    EXPECT_DOUBLE_EQ(ShopFloorRepairWriter::hours(QDateTime(QDate(2025, 1, 2), QTime(8, 10, 30)),
                                                  QDateTime(QDate(2025, 1, 2), QTime(9, 40, 10))),
                     1.49);
}

} // namespace

// Tests written with TEST_P run for a suite that is instantiated. The derived fixture is a suite
// of its own and does not take over the tests of its base, so it needs the second line.
VELMARIS_INSTANTIATE_BACKENDS(SynchronisationTest);
VELMARIS_INSTANTIATE_BACKENDS(ShopFloorTest);
