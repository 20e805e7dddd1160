/*
 * Runs the alarm import against a throwaway SQLite file that stands in for the outside database,
 * and checks what arrives in the application's own tables and in the file's output table. SetUp
 * builds both sides, then most tests add alarms to the file, drive the import form through its
 * menu item and count the results. The last test hands rows straight to the import object instead.
 * The file is opened under one shared connection name, so each helper must give that name up
 * before the next one takes it.
 */
#include "ScreenFixture.h"

#include "core/data/DataContext.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "failures/forms/TfrmImportMerrow.h"
#include "failures/imports/AlarmDatabaseImport.h"
#include "maintenance/forms/TfrmStupneUdrzby.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using failures::imports::AlarmDatabaseImport;
using failures::imports::AlarmDatabaseRow;

namespace {

// Named separately so that opening and removing the file's connection leaves Qt's default
// connection alone.
const QString peerSetup = u"alarm-peer-setup"_s;

// The customer's alarm database: a SQLite file reached through the SQLite
// ODBC driver, its input table of 34 columns and an output table; machine
// M1, repair kind OPR with profession MECH and its worker 7.
class AlarmDatabaseImportTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!QSqlDatabase::isDriverAvailable(u"QODBC"_s))
            GTEST_SKIP() << "Qt's ODBC driver is not installed";
        // Param needs a row: the day-only test changes it with an UPDATE, which would do nothing
        // on an empty table, and later reads the chosen repair kind back from it.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"CenaProstoje"_s, 100}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Dvořák"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"KodProfs"_s, u"MECH"_s},
                   {u"HodSazba"_s, 200}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"OPR"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Interval"_s, 0},
                   {u"RidU"_s, u"O"_s},
                   {u"ZodProfese"_s, u"MECH"_s}});
        // IDprof repeats the Nazev of the repair kind, so OPR ties together the kind, its
        // profession and its worker across three tables.
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"OPR"_s}, {u"KodProfs"_s, u"MECH"_s}, {u"PocPrac"_s, 1}});
        insertRow(u"StupneUdrzbyPrac"_s,
                  {{u"IDprof"_s, u"OPR"_s}, {u"KodProfs"_s, u"MECH"_s}, {u"OsobniCislo"_s, 7}});
        file = folder.filePath(u"alarms.sqlite"_s);
        {
            // The inner block destroys the connection handle before removeDatabase runs. Qt warns
            // and invalidates the connection if a handle is still alive at that point.
            QSqlDatabase peer = QSqlDatabase::addDatabase(u"QSQLITE"_s, peerSetup);
            peer.setDatabaseName(file);
            ASSERT_TRUE(peer.open());
            QStringList columns;
            for (int i = 0; i < 34; ++i)
                columns.append(u"C%1"_s.arg(i));
            // join puts the type only between names, so the closing literal supplies it for the
            // last column: C0 TEXT, C1 TEXT and so on up to C33 TEXT.
            QSqlQuery(peer).exec(u"CREATE TABLE ALARM ("_s + columns.join(u" TEXT, "_s)
                                 + u" TEXT)"_s);
            QSqlQuery(peer).exec(u"CREATE TABLE ALARM_OUT (ID INTEGER, Poznamka TEXT)"_s);
        }
        QSqlDatabase::removeDatabase(peerSetup);
    }

    // Writes one alarm with fixed people and times; only the id, machine and error vary. The three
    // times are 08:30 in C19, 09:00 in C15 and 10:00 in C11, and only the last two lie exactly one
    // hour apart, which matches the duration of 1.0 expected later.
    void addAlarm(int id, const QString &machine, const QString &error)
    {
        QSqlDatabase peer = QSqlDatabase::addDatabase(u"QSQLITE"_s, peerSetup);
        peer.setDatabaseName(file);
        peer.open();
        QSqlQuery insert(peer);
        insert.prepare(u"INSERT INTO ALARM (C0, C1, C3, C4, C5, C6, C7, C8, C9, C10, C11, C15, "
                       u"C19, C24, C25) VALUES (?, 'Porucha', '7', 'Petr', 'Dvořák', 'Stojí', '8', "
                       u"'Jan', 'Nový', 'Vyměněno', '2024-05-02 10:00:00', "
                       u"'2024-05-02 09:00:00', '2024-05-02 08:30:00', ?, ?)"_s);
        insert.addBindValue(id);
        insert.addBindValue(machine);
        // An empty error is stored as NULL rather than as an empty text.
        insert.addBindValue(error.isEmpty() ? QVariant() : QVariant(error));
        EXPECT_TRUE(insert.exec());
        peer.close();
        // Drops the handle's reference to the connection, since it is still in scope when the name
        // is removed.
        peer = {};
        QSqlDatabase::removeDatabase(peerSetup);
    }
    int outputRows()
    {
        // Declared outside the block so the count survives after the query and the handle are
        // destroyed.
        int rows = 0;
        {
            QSqlDatabase peer = QSqlDatabase::addDatabase(u"QSQLITE"_s, peerSetup);
            peer.setDatabaseName(file);
            peer.open();
            QSqlQuery query(u"SELECT COUNT(*) FROM ALARM_OUT"_s, peer);
            // A query that yields no row gives -1, so a failed read cannot pass for an empty
            // output table in a test that expects 0.
            rows = query.next() ? query.value(0).toInt() : -1;
        }
        QSqlDatabase::removeDatabase(peerSetup);
        return rows;
    }
    // Chooses the repair kind in the kinds' register, as the picker button
    // opens it.
    void pickKind(QWidget &form, const QString &kind)
    {
        // The handler must be registered before the button is clicked, because the click is what
        // opens the modal window.
        whenModalShows([&](QWidget &modal) {
            auto *picker = qobject_cast<maintenance::forms::TfrmStupneUdrzby *>(&modal);
            ASSERT_TRUE(picker);
            core::data::TableDataset &kinds = module<core::modules::TDM>().fftStupneUdrzby;
            // Moves the cursor of the module's own dataset to the wanted kind; its record number
            // then tells the grid signal which row was double-clicked.
            ASSERT_TRUE(kinds.locate(u"Nazev"_s, {kind}));
            Q_EMIT picker->kindsGrid()->rowDoubleClicked(kinds.recNo());
        });
        form.findChild<QToolButton *>(u"RxDBComboEdit2Button"_s)->click();
    }
    // Opens the form from its menu item, sets the link up and presses Import.
    void importFromMenu(const QString &inputTable)
    {
        openFromMenu(u"ImportalarmMERROW1"_s, [&](QWidget &form) {
            // The connection string is queued first, as the prompt asks for it while the click is
            // being handled.
            prompt.queueInput(u"DRIVER={SQLite3};Database="_s + file);
            QTest::mouseClick(form.findChild<QToolButton *>(u"EditConnStr"_s), Qt::LeftButton);
            // The output name is typed in lower case with spaces around it, while the table is
            // ALARM_OUT. The rows counted there later show that such input still reaches the right
            // table.
            for (const auto &[name, text] : {std::pair{u"ADOvstupniSoubor"_s, inputTable},
                                             std::pair{u"ADOvystupniSoubor"_s, u" alarm_out "_s}}) {
                auto *edit = form.findChild<QLineEdit *>(name);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, text);
                // Typing alone does not emit editingFinished, which normally follows Enter or loss
                // of focus, so it is emitted by hand.
                Q_EMIT edit->editingFinished();
            }
            pickKind(form, u"OPR"_s);
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            QTest::mouseClick(form.findChild<QPushButton *>(u"LMDButton1"_s), Qt::LeftButton);
        });
    }
    QVariant value(const QString &sql) { return db().scalar(sql); }
    QString file;
};

// Three runs in a row: an unknown input table that must write nothing, a real import of two
// alarms, and a repeat that must add nothing.
TEST_P(AlarmDatabaseImportTest, AlarmsBecomeResolvedReportsWithRepairsOnce)
{
    addAlarm(11, u"M1"_s, u"E5"_s);
    addAlarm(12, u"M1"_s, {});
    importFromMenu(u"NEEXISTUJE"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Vstupní Tabulka \"NEEXISTUJE\" nenalezena!"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(count(u"Hlaseni"_s), 0);

    importFromMenu(u"alarm"_s);
    EXPECT_EQ(prompt.lastText(), u"Import proběhl úspěšně!"_s)
        << prompt.texts().join(u'|').toStdString();
    // Binding true avoids a boolean literal, whose spelling differs between databases.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE Vyrizeno = ?"_s, {true}).toInt(), 2);
    EXPECT_EQ(value(u"SELECT TypHlas FROM Hlaseni WHERE IDalarmu = 12"_s).toString(), u"A"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby WHERE DruhUdrzby = 'OPR'"_s).toInt(), 2);
    // Highest alarm first: alarm 12 has the first sequence number.
    EXPECT_EQ(value(u"SELECT ProfPC FROM Udrzby u JOIN Hlaseni h ON h.PorHlas = u.PorHlas WHERE "
                    u"h.IDalarmu = 12"_s)
                  .toInt(),
              1);
    EXPECT_EQ(value(u"SELECT Trvani FROM Udrzby WHERE ProfPC = 1"_s).toDouble(), 1.0);
    // Two workers per repair: 7 from SetUp and 8, who is known only from the alarm row. Both
    // alarms name worker 8, yet the next check allows him just one record.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 1"_s).toInt(), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Pracovnici WHERE OsobniCislo = 8"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM TypOpr1 WHERE Typ1 = 'E5'"_s).toInt(), 1);
    EXPECT_GT(value(u"SELECT IntNaklady FROM Udrzby WHERE ProfPC = 1"_s).toDouble(), 0.0);
    EXPECT_EQ(outputRows(), 2);

    // The same two alarms are still in the input table, so unchanged counts show that they are not
    // imported a second time.
    importFromMenu(u"alarm"_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 2);
    EXPECT_EQ(count(u"Udrzby"_s), 2);
    EXPECT_EQ(outputRows(), 2);
}

TEST_P(AlarmDatabaseImportTest, TheListShowsEveryColumnAndTheStampKeepsTheDayWhereAsked)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"DEN"_s});
    // The installation code is DEN while the list holds "X, den", so the match has to hold despite
    // the letter case and the space after the comma.
    registry->setValue(failures::TfrmImportMerrow::dayOnlyStampInstallationsKey, u"X, den"_s);
    addAlarm(21, u"M1"_s, {});
    // Filled inside the callback while the form is open and compared after it has returned.
    QStringList titles;
    QString status;
    openFromMenu(u"ImportalarmMERROW1"_s, [&](QWidget &form) {
        prompt.queueInput(u"DRIVER={SQLite3};Database="_s + file);
        QTest::mouseClick(form.findChild<QToolButton *>(u"EditConnStr"_s), Qt::LeftButton);
        for (const auto &[name, text] : {std::pair{u"ADOvstupniSoubor"_s, u"ALARM"_s},
                                         std::pair{u"ADOvystupniSoubor"_s, u"ALARM_OUT"_s}}) {
            auto *edit = form.findChild<QLineEdit *>(name);
            edit->selectAll();
            QTest::keyClicks(edit, text);
            Q_EMIT edit->editingFinished();
        }
        pickKind(form, u"OPR"_s);
        EXPECT_EQ(form.findChild<QLineEdit *>(u"RxDBComboEdit2"_s)->text(), u"OPR"_s);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        QTest::mouseClick(form.findChild<QPushButton *>(u"LMDButton1"_s), Qt::LeftButton);
        auto *grid = form.findChild<ui::forms::DatasetGrid *>(u"DBGrid1"_s);
        ASSERT_TRUE(grid);
        // Walks the columns in model order and skips hidden ones, so both a wrongly shown column
        // and a changed order fail the comparison.
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                titles << grid->model()->headerData(column, Qt::Horizontal).toString();
        status = grid->model()->index(0, grid->columnOf(u"Status"_s)).data().toString();
    });
    EXPECT_EQ(
        titles,
        (QStringList{u"ID"_s, u"Vytvořeno"_s, u"Linka"_s, u"Pracoviště"_s, u"Typ alarmu"_s,
                     u"Status"_s, u"ZamestnanecID"_s, u"Zaměstnanec"_s, u"BNU"_s, u"Chyba"_s,
                     u"Potvrzeno"_s, u"Kým potvrzeno"_s, u"Ukončeno"_s, u"Kým ukončeno_ID"_s,
                     u"Kým ukončeno"_s, u"Popis řešení"_s, u"Upraveno"_s, u"Kým upraveno"_s}));
    EXPECT_EQ(status, u"Ukončený"_s);
    EXPECT_EQ(value(u"SELECT OpravaMERROW FROM Param"_s).toString(), u"OPR"_s);
    // The expected stamp is midnight of the fixture clock's day, the time part having been
    // dropped.
    EXPECT_EQ(value(u"SELECT DatumZapisu FROM Udrzby"_s).toDateTime(),
              QDateTime(clock.now().date(), QTime(0, 0)))
        << prompt.texts().join(u'|').toStdString();
}

TEST_P(AlarmDatabaseImportTest, ALineAnotherWroteIntoTheListingRefusesTheRun)
{
    addAlarm(31, u"M1"_s, {});
    core::log::VypisLog listing;
    context->modules->context().listing = &listing;
    // Declared after the listing, so it runs before the listing is destroyed and the shared
    // context is never left pointing at a dead object, even on an early return.
    const auto detach = qScopeGuard([this] { context->modules->context().listing = nullptr; });
    listing.append(u"Cizí řádek"_s);
    importFromMenu(u"alarm"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Import neproveden. Doplňte potřebné údaje!"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_EQ(outputRows(), 0);
}

// Builds a row in memory for the test that skips the form. Every row names worker 9 and lasts from
// 08:00 to 09:00.
AlarmDatabaseRow alarm(qint64 id, const QString &machine)
{
    AlarmDatabaseRow row;
    row.id = id;
    row.bnu = machine;
    row.kymUkonId = 9;
    row.kymUkonFn = u"Eva"_s;
    row.kymUkonLn = u"Malá"_s;
    row.vytvoreno = QDateTime(QDate(2024, 5, 2), QTime(8, 0));
    row.ukonceno = QDateTime(QDate(2024, 5, 2), QTime(9, 0));
    return row;
}

TEST_P(AlarmDatabaseImportTest, AMissingMachineIsNamedAndAFailingAlarmKeepsTheOnesBefore)
{
    AlarmDatabaseImport import(db(), *context->modules, u"OPR"_s, u"admin"_s,
                               QDateTime(QDate(2024, 5, 3), QTime(7, 0)));
    EXPECT_EQ(import.missingMachines({alarm(1, u"M1"_s), alarm(2, u"X"_s)}),
              QStringList{u"Stroj neexistuje - X"_s});
    import.beforeRepair = [](const AlarmDatabaseRow &row) {
        if (row.id == 1) throw core::data::DatasetError(u"injected"_s);
};
int appended = 0;
// The rows run in the order 3, 2, 1 and the hook throws at id 1, so two alarms are complete before
// the exception leaves run.
EXPECT_THROW(import.run({alarm(3, u"M1"_s), alarm(2, u"M1"_s), alarm(1, u"M1"_s)},
                        [&](const AlarmDatabaseRow &) { ++appended; }),
             core::data::DatasetError);
EXPECT_EQ(appended, 2);
EXPECT_EQ(count(u"Hlaseni"_s), 2);
// The failing alarm leaves no report behind, while the reports and repairs of alarms 3 and 2 stay.
EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu = 1"_s).toInt(), 0);
EXPECT_EQ(count(u"Udrzby"_s), 2);
// The employee of the failed alarm went with it.
EXPECT_EQ(value(u"SELECT COUNT(*) FROM Pracovnici WHERE OsobniCislo = 9"_s).toInt(), 1);
} // namespace

} // namespace

// Parameterized tests run only once instantiated; this supplies the backends for every test above.
VELMARIS_INSTANTIATE_BACKENDS(AlarmDatabaseImportTest);
