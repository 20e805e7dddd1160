/*
 * Checks how work on maintenance lasting several days is booked: first the splitting of a stretch
 * into days by itself, then the list of unfinished records with its embedded work panel. A typical
 * window test opens the list from the menu, stands it on a record, queues the prompt's answers,
 * sets the clock and clicks a panel button, then reads the rows back by SQL. That order matters,
 * because the panel acts on the list's current record and the answers are used up in the order
 * they were queued. Some tests call the booking and ending classes directly, to let a second
 * connection step in or to make a chosen step fail.
 */
#include "ScreenFixture.h"
#include "Screenshot.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/forms/TfrmVicedenniUdr.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "maintenance/forms/TfrmVicedenniUdrPanel.h"
#include "maintenance/workpanel/MultiDayEnd.h"
#include "maintenance/workpanel/WorkBooking.h"
#include "maintenance/workpanel/WorkerIdentity.h"
#include "maintenance/workpanel/WorkRows.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using maintenance::TfrmVicedenniUdr;
using maintenance::TfrmVicedenniUdrPanel;
using maintenance::workpanel::MultiDayEnd;
using maintenance::workpanel::RecordKey;
using maintenance::workpanel::Stretch;
using maintenance::workpanel::WorkRows;
using Answer = core::Prompt::Answer;

namespace {

// ---- the day split, without a database ------------------------------------

struct SplitCase
{
    // Goes into the failure trace, since the cases share one loop.
    const char *name;
    QDateTime opened;
    QDateTime closed;
    std::vector<std::tuple<int, QTime, QTime, double, int>> rows; // day offset, from, to, h, min
};

// The rule is one row per calendar day, with 00:00 as the end of a day that is worked through.
// Opened at 22:15 and closed at 06:30 the next day, a stretch gives 22:15 to 00:00 with 1.75 h and
// 00:00 to 06:30 with 6.5 h. A stretch closed exactly at midnight gets no empty row for the day
// that begins there.
TEST(WorkRowsSplit, ClosesAStretchOneRowPerDay)
{
    const QDate today(2025, 3, 5);
    // Stands both for the start and for the end of a day, so a row from midnight to midnight is a
    // full day of 24 h or 1440 minutes, not one of zero length.
    const QTime midnight(0, 0);
    const SplitCase cases[] = {
        {"the same day",
         QDateTime(today, QTime(8, 0)),
         QDateTime(today, QTime(9, 30)),
         {{0, QTime(8, 0), QTime(9, 30), 1.5, 90}}},
        {"over one midnight",
         QDateTime(today.addDays(-1), QTime(22, 15)),
         QDateTime(today, QTime(6, 30)),
         {{0, QTime(22, 15), midnight, 1.75, 105}, {1, midnight, QTime(6, 30), 6.5, 390}}},
        {"three days",
         QDateTime(today.addDays(-3), QTime(8, 0)),
         QDateTime(today, QTime(10, 0)),
         {{0, QTime(8, 0), midnight, 16, 960},
          {1, midnight, midnight, 24, 1440},
          {2, midnight, midnight, 24, 1440},
          {3, midnight, QTime(10, 0), 10, 600}}},
        {"at midnight after one day",
         QDateTime(today.addDays(-1), QTime(20, 0)),
         QDateTime(today, midnight),
         {{0, QTime(20, 0), midnight, 4, 240}}},
        {"at midnight after two days",
         QDateTime(today.addDays(-2), QTime(20, 0)),
         QDateTime(today, midnight),
         {{0, QTime(20, 0), midnight, 4, 240}, {1, midnight, midnight, 24, 1440}}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The opening goes in as a separate date and time, in the way the work rows store Datum
        // and CasOd, while the closing is one moment.
        const std::vector<Stretch> rows =
            WorkRows::split(c.opened.date(), c.opened.time(), c.closed);
        // Has to stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto &[offset, from, to, hours, minutes] = c.rows[i];
            EXPECT_EQ(rows[i].day, c.opened.date().addDays(offset)) << i;
            EXPECT_EQ(rows[i].from, from) << i;
            EXPECT_EQ(rows[i].to, to) << i;
            EXPECT_DOUBLE_EQ(rows[i].hours.hours, hours) << i;
            EXPECT_EQ(rows[i].hours.minutes, minutes) << i;
        }
    }
}

TEST(WorkRowsSplit, AnOpenStretchCarriesItsHoursToMidnight)
{
    // No end time means the row is still open; it counts up to midnight, here 24 - 14 = 10 hours
    // or 600 minutes.
    const auto open = maintenance::workpanel::stretchHours(QTime(14, 0), std::nullopt);
    EXPECT_DOUBLE_EQ(open.hours, 10);
    EXPECT_EQ(open.minutes, 600);
}

TEST(MultiDayEndDuration, RunsFromTheFirstWorkToTheEnd)
{
    // The duration is plain elapsed time, nights included: from 3 March 07:45 to 5 March 07:45 is
    // 48 h, and on to 14:30 another 6.75 h, together 54.75.
    EXPECT_DOUBLE_EQ(MultiDayEnd::duration(QDateTime(QDate(2025, 3, 3), QTime(7, 45)),
                                           QDateTime(QDate(2025, 3, 5), QTime(14, 30))),
                     54.75);
}

// ---- the list and its panel in the program's wiring -----------------------

const QString installation = u"VEL1"_s;

// Two unfinished records of machine L-01 and a finished one, the logged
// administrator the worker Jan Novák (100), two more users with cards: Petr
// Svoboda (200) and an inactive worker (300); the list's installation embeds
// the panel. 4 March 2025, 22:15.
class MultiDayPanelTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both the update below and those in single tests need a row to change, so one is made if
        // the table is empty.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The panel is embedded only where this code equals the registry value set below. Both
        // have to be in place before a test opens the list.
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {installation});
        // The modules get a bare pointer, so the fixture's registry has to live as long as they
        // use it.
        context->modules->context().registry = registry.get();
        registry->setValue(u"WorkPanel/ListPanelInstallation"_s, installation);
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        worker(100, u"Jan"_s, u"Novák"_s);
        worker(200, u"Petr"_s, u"Svoboda"_s);
        worker(300, u"Olga"_s, u"Stará"_s, true);
        // User 1 exists already and is therefore updated, not inserted. OsCis = 100 is what ties
        // this login to the worker Jan Novák.
        db().exec(u"UPDATE Uis SET OsCis = 100, RFID = 'CARD-100' WHERE KODUIS = 1"_s);
        user(2, u"PETR"_s, 200, u"CARD-200"_s);
        user(3, u"OLGA"_s, 300, u"CARD-300"_s);
        // Records 1 and 2 are unfinished and record 3 is finished, so a list that filters properly
        // shows two of the three.
        record(1, QDate(2025, 3, 1), true);
        record(2, QDate(2025, 3, 2), true);
        record(3, QDate(2025, 3, 2), false);
        // A quarter past ten leaves 1.75 h to midnight, the figure the tests of open and split
        // rows count with.
        clock.set(QDateTime(QDate(2025, 3, 4), QTime(22, 15)));
    }

    void worker(int number, const QString &first, const QString &last, bool inactive = false)
    {
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, number},
                   {u"Jmeno"_s, first},
                   {u"Prijmeni"_s, last},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"JeNeaktivni"_s, inactive}});
    }
    // The link to a worker goes through his number and the link to the reader through the card
    // text, so a card leads to a user first and to the worker second.
    void user(int code, const QString &login, int number, const QString &card)
    {
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, code},
                   {u"JMENOUIS"_s, login},
                   {u"TypUIS"_s, 2},
                   {u"OsCis"_s, number},
                   {u"RFID"_s, card}});
    }
    // Machine and kind are the same for all the records made here, so ProfPC alone tells them
    // apart. The helpers that read rows and fields back rely on that.
    void record(int number, QDate day, bool unfinished)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, number},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"JeNP"_s, unfinished},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"Zacatek"_s, QTime(6, 0)}});
    }
    // A failure report the record belongs to.
    qint64 linkReport(int record)
    {
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, u"L-01"_s},
                   {u"TypHlas"_s, u"Porucha"_s},
                   {u"Popis"_s, u"Teče olej"_s},
                   {u"Kdy"_s, QDateTime(QDate(2025, 3, 1), QTime(6, 0))},
                   {u"Vyrizeno"_s, false}});
        // The database gives the report its number. As nobody else writes reports meanwhile, the
        // highest one belongs to the row just inserted.
        const qint64 report = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toLongLong();
        // The report is joined to the record from the record's side, which is where the end of the
        // work has to find it.
        db().exec(u"UPDATE Udrzby SET PorHlas = ? WHERE ProfPC = ?"_s, {report, record});
        return report;
    }

    // Opens the list from the main menu and runs check on it and its panel.
    void onList(const std::function<void(TfrmVicedenniUdr &, TfrmVicedenniUdrPanel &)> &check)
    {
        // The checks run while the list is open. A failed ASSERT inside them leaves only the
        // lambda, so code after onList still runs.
        openRegisterFromMenu(u"VicedenniUdr"_s, [&](QWidget &shown) {
            auto *list = qobject_cast<TfrmVicedenniUdr *>(&shown);
            ASSERT_TRUE(list);
            ASSERT_TRUE(list->panel()) << "the installation embeds the panel";
            check(*list, *list->panel());
        });
    }
    static void click(TfrmVicedenniUdrPanel &panel, const QString &button)
    {
        auto *b = panel.findChild<QPushButton *>(button);
        ASSERT_TRUE(b) << button.toStdString();
        // A mouse click on a disabled button does nothing and reports nothing, so the button's
        // state is checked first to make the cause visible.
        ASSERT_TRUE(b->isEnabled()) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The reader behaves like a keyboard: it types the card's text into the field and ends it with
    // Return.
    static void swipe(TfrmVicedenniUdrPanel &panel, const QString &card)
    {
        auto *reader = panel.findChild<QLineEdit *>(u"MemoSnimacHlaseni"_s);
        ASSERT_TRUE(reader);
        QTest::keyClicks(reader, card);
        QTest::keyClick(reader, Qt::Key_Return);
    }
    // The label is not checked for null here, so the panel must have one by this name.
    static QString workerLabel(TfrmVicedenniUdrPanel &panel)
    {
        return panel.findChild<QLabel *>(u"lPracovnik"_s)->text();
    }
    // The panel books on the record the list stands on. Tests call this again before a further
    // booking, because the one before may have moved or re-read the list.
    static void standOn(TfrmVicedenniUdr &list, int record)
    {
        ASSERT_TRUE(list.tblUdrzby().locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s,
                                            {u"L-01"_s, u"K"_s, record}));
    }

    struct Row
    {
        quint32 worker;
        QDate day;
        QTime from;
        // An invalid value marks an open row, which keeps it apart from a row that ended at
        // midnight and holds the valid time 00:00.
        QVariant to;
        double hours;
        int minutes;
        QString type;
    };
    std::vector<Row> rows(int record)
    {
        // The order by worker, day and start gives the rows fixed places: worker 100 comes before
        // 200, and the part before midnight before the part after it. The tests index the result
        // on that basis.
        QSqlQuery q = db().exec(u"SELECT OsobniCislo, Datum, CasOd, CasDo, Hodiny, Minuty, "
                                "TypPrace FROM UdrzbyPrac WHERE ProfPC = ? ORDER BY OsobniCislo, "
                                "Datum, CasOd"_s,
                                {record});
        std::vector<Row> found;
        while (q.next())
            found.push_back({q.value(0).toUInt(), q.value(1).toDateTime().date(),
                             q.value(2).toTime(),
                             q.value(3).isNull() ? QVariant() : QVariant(q.value(3).toTime()),
                             q.value(4).toDouble(), q.value(5).toInt(), q.value(6).toString()});
        return found;
    }
    QVariant stored(int record, const QString &field)
    {
        // A column name cannot be bound as a parameter, so it is put into the text, while the
        // record number is bound.
        return db().scalar(u"SELECT %1 FROM Udrzby WHERE ProfPC = ?"_s.arg(field), {record});
    }
};

TEST_P(MultiDayPanelTest, ListsTheUnfinishedRecordsWithTheLoggedWorkerOnThePanel)
{
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        EXPECT_EQ(list.tblUdrzby().recordCount(), 2) << "the finished record stays out";
        // The number and the name come from the worker tied to user 1, with no card read yet.
        EXPECT_EQ(workerLabel(panel), u"[100] Jan Novák"_s);
        EXPECT_TRUE(panel.findChild<QPushButton *>(u"btnZacatekPrace"_s)->isEnabled());
        shelltest::saveScreenshot(list, u"multi-day-list"_s);
    });
}

TEST_P(MultiDayPanelTest, OneInstallationSeesEachRecordsPlannedToolDeployment)
{
    // A separate registry value switches the planned deployment on. It is set before the list is
    // opened.
    registry->setValue(u"WorkPanel/ToolPlanInstallation"_s, installation);
    insertRow(u"NasazPlan"_s,
              {{u"JePlan"_s, true},
               {u"EvcNastroj"_s, u"L-01"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 1},
               {u"EvcStroj"_s, u"LIS-2"_s},
               {u"KodVyr"_s, u"V-77"_s},
               {u"PorPoh"_s, 40},
               {u"Pozn"_s, u"Montáž"_s}});
    // This row names the machine in DemNastr instead of EvcNastroj and leaves the quantity out, to
    // cover the second way of matching and an empty value.
    insertRow(u"NasazPlan"_s,
              {{u"JePlan"_s, true},
               {u"DemNastr"_s, u"L-01"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 2},
               {u"EvcStroj"_s, u"LIS-3"_s}});
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &) {
        core::data::TableDataset &records = list.tblUdrzby();
        // The calculated fields belong to the current record, so each group of checks starts by
        // standing on its record.
        standOn(list, 1);
        EXPECT_EQ(records[u"EvcStrojCalc"_s].asString(), u"LIS-2"_s);
        EXPECT_EQ(records[u"KodVyrCalc"_s].asString(), u"V-77"_s);
        // The list shows the plan's PorPoh here, the 40 inserted above.
        EXPECT_EQ(records[u"VstupniMnozstvi"_s].asInt(), 40);
        EXPECT_EQ(records[u"PopisMontazCalc"_s].asString(), u"Montáž"_s);
        EXPECT_FALSE(records[u"SerizovacBool"_s].asBool());
        standOn(list, 2);
        EXPECT_EQ(records[u"EvcStrojCalc"_s].asString(), u"LIS-3"_s) << "by the tool taken off";
        // A quantity missing from the plan stays null and does not turn into 0.
        EXPECT_TRUE(records[u"VstupniMnozstvi"_s].isNull());
    });
}

TEST_P(MultiDayPanelTest, TitleClicksSortTheListByItsIndexes)
{
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &) {
        ui::forms::DatasetGrid *grid = list.masterGrid();
        const auto clickTitle = [&](const QString &field) {
            const int column = grid->columns().indexOfField(field);
            // A field without a column would give a negative index, and the signal sent with it
            // would say nothing about a title.
            ASSERT_GE(column, 0) << field.toStdString();
            // The signal is emitted directly, which tests the reaction to a title click without
            // having to hit the header with the mouse.
            Q_EMIT grid->titleClicked(column);
        };
        // The steps depend on each other, each starting from the index the one before left. Datum
        // turns from ascending to descending and back; DenCalc leaves the machine index in force;
        // DatumZapisu has one index, so a second click keeps it.
        const struct
        {
            QString field, index;
        } clicks[] = {
            {u"Datum"_s, u"byDatumAsc"_s},
            {u"Datum"_s, u"byDatumDes"_s},
            {u"Datum"_s, u"byDatumAsc"_s},
            {u"EvidCisloStroje"_s, u"byEvidCisloStrojeAsc"_s},
            {u"DenCalc"_s, u"byEvidCisloStrojeAsc"_s},
            {u"DatumZapisu"_s, u"byDatumZapisu"_s},
            {u"DatumZapisu"_s, u"byDatumZapisu"_s},
        };
        for (const auto &c : clicks) {
            SCOPED_TRACE(c.field.toStdString());
            clickTitle(c.field);
            EXPECT_EQ(list.tblUdrzby().indexName(), c.index);
        }
        EXPECT_EQ(list.tblUdrzby().recordCount(), 2) << "the sorts keep the unfinished records";
    });
}

TEST_P(MultiDayPanelTest, TheReaderIdentifiesTheWorkerOfACard)
{
    onList([&](TfrmVicedenniUdr &, TfrmVicedenniUdrPanel &panel) {
        // The order of the cases counts: the four refused cards must leave Jan on the panel, and
        // only the last one replaces him. The lower-case card shows that case matters, the 300
        // characters try an overlong text, and CARD-300 finds its user but not an active worker,
        // hence the other message.
        const struct
        {
            QString card, message, label;
        } cases[] = {
            {u"NO-SUCH-CARD"_s, u"Uživatel nenalezen!"_s, u"[100] Jan Novák"_s},
            {u"card-200"_s, u"Uživatel nenalezen!"_s, u"[100] Jan Novák"_s},
            {QString(300, u'X'), u"Uživatel nenalezen!"_s, u"[100] Jan Novák"_s},
            {u"CARD-300"_s, u"Pracovník nenalezen!"_s, u"[100] Jan Novák"_s},
            {u"CARD-200"_s, QString(), u"[200] Petr Svoboda"_s},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.card.left(20).toStdString());
            // Cleared for each card, so that an empty last text proves that nothing was said about
            // the accepted one.
            prompt.clear();
            swipe(panel, c.card);
            EXPECT_EQ(prompt.lastText(), c.message);
            EXPECT_EQ(workerLabel(panel), c.label);
            // The field empties after accepted and refused cards alike; leftover text would be
            // joined to the next card.
            EXPECT_TRUE(panel.findChild<QLineEdit *>(u"MemoSnimacHlaseni"_s)->text().isEmpty());
        }
        // This button takes the worker off the panel, and without a worker the button that ends
        // work is disabled.
        click(panel, u"btnRFID"_s);
        EXPECT_EQ(workerLabel(panel), u"nepřihlášen"_s);
        EXPECT_FALSE(panel.findChild<QPushButton *>(u"btnKonecPrace"_s)->isEnabled());
    });
    // A panel opened again keeps nobody once it was left so.
    onList([&](TfrmVicedenniUdr &, TfrmVicedenniUdrPanel &panel) {
        EXPECT_EQ(workerLabel(panel), u"nepřihlášen"_s);
    });
}

TEST_P(MultiDayPanelTest, StartAndEndOverMidnightGiveTwoDayRowsAndFinishTheRecord)
{
    // The report is linked before the list is opened, so the end of the work finds it on the
    // record.
    const qint64 report = linkReport(1);
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        standOn(list, 1);
        prompt.queueAnswer(Answer::No); // stays logged for the next worker's question
        click(panel, u"btnZacatekPrace"_s);
        // Has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(rows(1).size(), 1u);
        EXPECT_FALSE(rows(1).front().to.isValid());
        EXPECT_DOUBLE_EQ(rows(1).front().hours, 1.75) << "an open row counts to midnight";

        // Only the clock is moved; the row opened at 22:15 stays as it is until the end is clicked
        // and then has to be split.
        clock.set(QDateTime(QDate(2025, 3, 5), QTime(6, 30)));
        standOn(list, 1);
        prompt.queueAnswer(Answer::No);  // "Přidat poznámku?"
        prompt.queueAnswer(Answer::Yes); // "Opravdu chcete ukončit tuto údržbu?"
        click(panel, u"btnKonecPrace"_s);
    });
    const std::vector<Row> r = rows(1);
    // The open row is closed at midnight and a second one covers 00:00 to 06:30. Their 105 and 390
    // minutes add up to 495, which is 8.25 h.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].day, QDate(2025, 3, 4));
    EXPECT_EQ(r[0].from, QTime(22, 15));
    EXPECT_EQ(r[0].to.toTime(), QTime(0, 0));
    EXPECT_DOUBLE_EQ(r[0].hours, 1.75);
    EXPECT_EQ(r[0].minutes, 105);
    EXPECT_EQ(r[1].day, QDate(2025, 3, 5));
    EXPECT_EQ(r[1].from, QTime(0, 0));
    EXPECT_EQ(r[1].to.toTime(), QTime(6, 30));
    EXPECT_DOUBLE_EQ(r[1].hours, 6.5);
    EXPECT_EQ(r[1].minutes, 390);
    EXPECT_FALSE(stored(1, u"JeNP"_s).toBool());
    EXPECT_EQ(stored(1, u"TypOpr6"_s).toString(), u"AUP"_s);
    // The record was seeded with 1 March 06:00 and takes over the start of the first work row, 4
    // March 22:15; its end comes from the clock.
    EXPECT_EQ(stored(1, u"Datum"_s).toDateTime().date(), QDate(2025, 3, 4));
    EXPECT_EQ(stored(1, u"Zacatek"_s).toTime(), QTime(22, 15));
    EXPECT_EQ(stored(1, u"DatKonec"_s).toDateTime().date(), QDate(2025, 3, 5));
    EXPECT_EQ(stored(1, u"Konec"_s).toTime(), QTime(6, 30));
    // With work going on without a break, the elapsed time equals the sum of the rows: 1.75 + 6.5
    // = 8.25.
    EXPECT_DOUBLE_EQ(stored(1, u"Trvani"_s).toDouble(), 8.25);
    QSqlQuery resolved =
        db().exec(u"SELECT Vyrizeno, KdoVyr, Popis FROM Hlaseni WHERE PorHlas = ?"_s, {report});
    ASSERT_TRUE(resolved.next());
    EXPECT_TRUE(resolved.value(0).toBool());
    EXPECT_EQ(resolved.value(1).toString(), u"MASTER"_s);
    // The text of the report is kept and the note on its settling is added behind it. The middle
    // part is left unchecked, so only the start and the end are compared.
    EXPECT_TRUE(resolved.value(2).toString().startsWith(u"Teče olej\n------------------- "_s));
    EXPECT_TRUE(resolved.value(2).toString().endsWith(
        u"-------------------\nHlášení vyřízeno ukončením vícedenní údržby"_s));
    EXPECT_EQ(prompt.lastText(),
              u"Údržba ukončena a hlášení č."_s + QString::number(report) + u" vyřízeno."_s);
}

TEST_P(MultiDayPanelTest, EndingWithAnotherWorkerClosesHisRowsOnlyOnYes)
{
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        standOn(list, 1);
        prompt.queueAnswer(Answer::No);
        click(panel, u"btnZacatekPrace"_s); // Jan at 22:15
        clock.set(QDateTime(QDate(2025, 3, 5), QTime(7, 0)));
        // The panel changes to Petr while Jan's row is still open, which makes two workers on one
        // record.
        swipe(panel, u"CARD-200"_s);
        standOn(list, 1);
        prompt.queueAnswer(Answer::No);
        click(panel, u"btnZacatekPrace"_s); // Petr at 07:00
        clock.set(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));

        // No: Petr's own stretch alone.
        standOn(list, 1);
        // Cleared so that the joined texts searched below come from this end alone.
        prompt.clear();
        prompt.queueAnswer(Answer::No); // note
        prompt.queueAnswer(Answer::No); // others work on
        click(panel, u"btnKonecPrace"_s);
        // The question lists the other workers only, so Petr, who is ending his work, is not in
        // it.
        EXPECT_TRUE(prompt.texts().join(u'|').contains(
            u"Na údržbě jsou přihlášeni další pracovníci:Jan Novák"_s));
        EXPECT_TRUE(stored(1, u"JeNP"_s).toBool());
        std::vector<Row> r = rows(1);
        // One row each: Jan's comes first by his number and is still open, Petr's has been closed
        // at 09:00.
        ASSERT_EQ(r.size(), 2u);
        EXPECT_FALSE(r[0].to.isValid()) << "Jan keeps working";
        EXPECT_EQ(r[1].to.toTime(), QTime(9, 0));

        // Yes: everybody's, Jan's marked as closed by somebody else.
        clock.set(QDateTime(QDate(2025, 3, 5), QTime(9, 30)));
        prompt.queueAnswer(Answer::No); // Petr again at 09:30, staying logged
        click(panel, u"btnZacatekPrace"_s);
        clock.set(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
        standOn(list, 1);
        prompt.queueAnswer(Answer::No);
        prompt.queueAnswer(Answer::Yes);
        click(panel, u"btnKonecPrace"_s);
    });
    const std::vector<Row> r = rows(1);
    // Jan has 22:15 to 00:00 and 00:00 to 10:00, Petr has 07:00 to 09:00 and 09:30 to 10:00, which
    // makes four rows.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].worker, 100u);
    EXPECT_EQ(r[0].type, u"AUP"_s);
    EXPECT_EQ(r[1].worker, 100u);
    EXPECT_EQ(r[1].type, u"AUP"_s);
    EXPECT_EQ(r[1].to.toTime(), QTime(10, 0));
    // Petr closed his own rows, so they carry no mark, unlike both halves of Jan's.
    for (size_t i = 2; i < r.size(); ++i) {
        EXPECT_EQ(r[i].worker, 200u);
        EXPECT_TRUE(r[i].type.isEmpty());
        EXPECT_TRUE(r[i].to.isValid());
    }
    EXPECT_FALSE(stored(1, u"JeNP"_s).toBool());
    EXPECT_EQ(stored(1, u"TypOpr6"_s).toString(), u"AUP"_s);
}

TEST_P(MultiDayPanelTest, AnInterruptClosesOnlyTheStretchesTheWorkerAgreesTo)
{
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        standOn(list, 1);
        prompt.clear();
        // Nothing is open yet, so the click must end in a message without writing a row.
        click(panel, u"btnPreruseniPrace"_s);
        EXPECT_EQ(prompt.lastText(), u"Na této údržbě nemáte žádnou započatou práci k přerušení"_s);

        prompt.queueAnswer(Answer::No);
        click(panel, u"btnZacatekPrace"_s);
        clock.set(QDateTime(QDate(2025, 3, 5), QTime(1, 0)));
        standOn(list, 1);
        prompt.clear();
        prompt.queueAnswer(Answer::No);
        click(panel, u"btnPreruseniPrace"_s);
        EXPECT_EQ(prompt.texts().size(), 1) << "No asks nothing more";
        EXPECT_TRUE(prompt.lastText().startsWith(u"Opravdu přerušit práci na této údržbě?"_s));
        // After the No the row is still whole and open. It is split only when it is really closed,
        // although midnight has passed.
        ASSERT_EQ(rows(1).size(), 1u);
        EXPECT_FALSE(rows(1).front().to.isValid());

        // The same interruption once more, now agreed to, at the same clock time.
        standOn(list, 1);
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        click(panel, u"btnPreruseniPrace"_s);
        EXPECT_EQ(prompt.lastText(),
                  u"Na této údržbě bylo zapsáno přerušení vaší započaté práce"_s);
    });
    const std::vector<Row> r = rows(1);
    // The 2.75 h from 22:15 to 01:00 become 1.75 h on the first day and 1 h on the second.
    ASSERT_EQ(r.size(), 2u) << "split at midnight";
    EXPECT_EQ(r[0].to.toTime(), QTime(0, 0));
    EXPECT_EQ(r[1].to.toTime(), QTime(1, 0));
    EXPECT_TRUE(stored(1, u"JeNP"_s).toBool()) << "the worker stays on the record";
}

TEST_P(MultiDayPanelTest, TheWorkersTabListsOpenStretchesSortsLocatesAndMovesTheList)
{
    // Jan on record 2, Petr on record 1, and an open row on the finished record 3.
    db().exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, Datum, "
              "CasOd) VALUES ('L-01', 'K', 2, 100, 'ZAM', ?, ?), ('L-01', 'K', 1, 200, 'ZAM', ?, "
              "?), ('L-01', 'K', 3, 200, 'ZAM', ?, ?)"_s,
              {QDateTime(QDate(2025, 3, 4), QTime(0, 0)), QTime(8, 0),
               QDateTime(QDate(2025, 3, 4), QTime(0, 0)), QTime(9, 0),
               QDateTime(QDate(2025, 3, 4), QTime(0, 0)), QTime(10, 0)});
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &) {
        list.showTab(TfrmVicedenniUdr::workersPage);
        core::data::QueryDataset &workers = list.workers();
        // Two of the three open rows count, because the third hangs on a record that is already
        // finished.
        ASSERT_EQ(workers.recordCount(), 2) << "the finished record's row stays out";
        workers.first();
        EXPECT_EQ(workers[u"Prijmeni"_s].asString(), u"Novák"_s) << "by surname at first";
        const int surname = list.workersGrid()->columns().indexOfField(u"Prijmeni"_s);
        // The tab starts sorted by this column, so the first click on its title already turns the
        // order round.
        Q_EMIT list.workersGrid()->titleClicked(surname);
        workers.first();
        EXPECT_EQ(workers[u"Prijmeni"_s].asString(), u"Svoboda"_s) << "then descending";
        shelltest::saveScreenshot(list, u"multi-day-workers"_s);
        auto *locate = list.findChild<QLineEdit *>(u"edHledatPrac"_s);
        ASSERT_TRUE(locate);
        // Three lower-case letters are enough: the search takes the start of the surname and
        // ignores case.
        QTest::keyClicks(locate, u"nov"_s);
        EXPECT_EQ(workers[u"OsobniCislo"_s].asInt(), 100);
        // The day and the start stand out; the others do not.
        const auto fontOf = [&](const QString &field) {
            // The model's column is the field's index in the dataset; the first row is enough, as
            // the bold type goes by column.
            const QModelIndex cell = list.workersGrid()->model()->index(0, workers[field].index());
            return cell.data(Qt::FontRole).value<QFont>().bold();
        };
        EXPECT_TRUE(fontOf(u"Datum"_s));
        EXPECT_TRUE(fontOf(u"CasOd"_s));
        EXPECT_FALSE(fontOf(u"Prijmeni"_s));
        // The tab's find looks for a surname from the first row and asks again.
        bool askedAgain = false;
        // Two dialogs follow each other here. The handler for the second is registered inside the
        // first and before its button is clicked, since the second opens during that click.
        whenModalShows([&](QWidget &dialog) {
            auto *field = dialog.findChild<QComboBox *>(u"cbField"_s);
            ASSERT_TRUE(field);
            field->setCurrentIndex(field->findData(u"Prijmeni"_s));
            QTest::keyClicks(dialog.findChild<QLineEdit *>(u"edtText"_s), u"svob"_s);
            whenModalShows([&](QWidget &again) {
                // A second dialog with the same text field is the search asking again, and not a
                // message that nothing was found.
                askedAgain = again.findChild<QLineEdit *>(u"edtText"_s) != nullptr;
                // Only a plain QWidget is at hand, so reject is called by its name. Without it the
                // second dialog would stay open and block the test.
                QMetaObject::invokeMethod(&again, "reject");
            });
            dialog.findChild<QPushButton *>(u"btnFind"_s)->click();
        });
        auto *find = list.findChild<QPushButton *>(u"LMDButton3"_s);
        ASSERT_TRUE(find);
        find->click();
        EXPECT_TRUE(askedAgain);
        EXPECT_EQ(workers[u"OsobniCislo"_s].asInt(), 200) << "Svoboda found";
        // The find has left the tab on Svoboda. The search moves it back to Novák, so that leaving
        // the tab has to lead to record 2 and not to record 1.
        locate->clear();
        QTest::keyClicks(locate, u"nov"_s);
        // Leaving the tab takes the list to the chosen worker's record.
        list.showTab(TfrmVicedenniUdr::listPage);
        EXPECT_EQ(list.tblUdrzby()[u"ProfPC"_s].asInt(), 2);
    });
    // A list opened again starts by surname, whatever the closed one showed.
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &) {
        // The closed list was last sorted descending. Had that been kept, the first row would be
        // Svoboda.
        list.showTab(TfrmVicedenniUdr::workersPage);
        list.workers().first();
        EXPECT_EQ(list.workers()[u"Prijmeni"_s].asString(), u"Novák"_s);
    });
}

TEST_P(MultiDayPanelTest, AStartIsRefusedBesideOtherOpenWorkAndInTheSameMinute)
{
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        // Same minute: the question about the row just opened, then the refusal.
        standOn(list, 1);
        // The clock is not moved between the two starts, so both fall on 22:15.
        prompt.queueAnswer(Answer::No);
        click(panel, u"btnZacatekPrace"_s);
        prompt.clear();
        // The Yes agrees to close the row just opened. That closing stays written even though the
        // new start is then refused.
        prompt.queueAnswer(Answer::Yes);
        click(panel, u"btnZacatekPrace"_s);
        EXPECT_EQ(prompt.lastText(), u"Nelze, v tento čas již máte zapsanou práci!"_s);
        ASSERT_EQ(rows(1).size(), 1u);
        // The row runs from 22:15 to 22:15, so the 1.75 h it counted while open become 0.
        EXPECT_DOUBLE_EQ(rows(1).front().hours, 0) << "the earlier row closed at once";

        // Two open rows elsewhere: refused, the list moved to the first.
        db().exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, "
                  "Datum, CasOd) VALUES ('L-01', 'K', 2, 100, 'ZAM', ?, ?), ('L-01', 'K', 3, 100, "
                  "'ZAM', ?, ?)"_s,
                  {QDateTime(QDate(2025, 3, 3), QTime(0, 0)), QTime(8, 0),
                   QDateTime(QDate(2025, 3, 4), QTime(0, 0)), QTime(9, 0)});
        // Another minute rules out the refusal tested above, so only the open work elsewhere can
        // stop this start.
        clock.set(QDateTime(QDate(2025, 3, 4), QTime(23, 0)));
        standOn(list, 1);
        prompt.clear();
        click(panel, u"btnZacatekPrace"_s);
        EXPECT_TRUE(prompt.lastText().startsWith(
            u"Máte započaté jiné nedokončené práce. Nelze.\r\nStroj: L-01 Lis"_s));
        // The row on record 2 began on 3 March and the one on record 3 a day later, so the list
        // goes to the earlier of them.
        EXPECT_EQ(list.tblUdrzby()[u"ProfPC"_s].asInt(), 2);
        EXPECT_EQ(rows(1).size(), 1u);
    });
}

// A prompt that lets another workstation act while the question is asked.
class MeanwhilePrompt : public core::ScriptedPrompt
{
public:
    // Runs once, just before the first question is answered; the questions after it are answered
    // from the queue as usual.
    std::function<void()> meanwhile;

protected:
    Answer askQuestion(const QString &text, Buttons buttons, Icon icon,
                       const QString &caption) override
    {
        // The callback is taken out before it is called, so a question asked while it runs cannot
        // start it a second time.
        if (auto act = std::exchange(meanwhile, {}))
            act();
        // The answer is given only now, so the caller goes on with a decision that was asked for
        // before the other side's changes.
        return ScriptedPrompt::askQuestion(text, buttons, icon, caption);
    }
};

TEST_P(MultiDayPanelTest, TwoWorkstationsStartingOneWorkerLeaveOneOpenRow)
{
    using maintenance::workpanel::PanelRecord;
    using maintenance::workpanel::WorkBooking;
    using maintenance::workpanel::WorkerIdentity;
    const PanelRecord first{{u"L-01"_s, u"K"_s, 1}, u"Lis"_s, QDate(2025, 3, 1)};
    const PanelRecord second{{u"L-01"_s, u"K"_s, 2}, u"Lis"_s, QDate(2025, 3, 2)};
    // Jan works on record 2 since 20:00.
    db().exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, Datum, "
              "CasOd) VALUES ('L-01', 'K', 2, 100, 'ZAM', ?, ?)"_s,
              {QDateTime(QDate(2025, 3, 4), QTime(0, 0)), QTime(20, 0)});
    // A connection of its own lets the other workstation commit its changes independently of the
    // one under test.
    std::unique_ptr<core::db::Connection> other = openSecond(5000);
    // Each workstation keeps its own worker and user. Sharing them would turn the two back into
    // one.
    core::PanelWorker heldHere, heldThere;
    int userHere = 0, userThere = 0;
    // Both identities are user 1 with worker 100, so it is the same person who starts work in two
    // places.
    WorkerIdentity here(db(), heldHere, userHere, {1, 100});
    WorkerIdentity there(*other, heldThere, userThere, {1, 100});
    here.atOpening();
    there.atOpening();

    MeanwhilePrompt asking;
    core::ScriptedPrompt elsewhere;
    // Set before start() is called, because it has to be in place when the first question comes.
    asking.meanwhile = [&] {
        // The other workstation closes record 2 and starts record 2 anew first.
        elsewhere.queueAnswer(Answer::Yes);
        elsewhere.queueAnswer(Answer::No);
        // One minute later than the first workstation's start, so the two do not meet in the same
        // minute.
        clock.set(QDateTime(QDate(2025, 3, 4), QTime(22, 16)));
        EXPECT_TRUE(WorkBooking(*other, clock, elsewhere, false).start(second, there).opened);
    };
    // This Yes agrees to close the row from 20:00, but by then that row is closed and a new one is
    // open in its place.
    asking.queueAnswer(Answer::Yes);
    const WorkBooking::Started started = WorkBooking(db(), clock, asking, false).start(first, here);
    // The start has to look at the open rows again after the question. Relying on what it read
    // before, it would leave Jan with two open rows.
    EXPECT_FALSE(started.opened);
    EXPECT_TRUE(asking.lastText().startsWith(u"Máte započaté jiné nedokončené práce. Nelze."_s));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE OsobniCislo = 100 AND CasOd IS "
                          "NOT NULL AND CasDo IS NULL"_s)
                  .toInt(),
              1);
    // The refused start must leave nothing on record 1 either.
    EXPECT_TRUE(rows(1).empty());
}

TEST_P(MultiDayPanelTest, CancellingTheIssueOrAFailedStepLeavesNothingWritten)
{
    const qint64 report = linkReport(1);
    // With automatic issue on, material from two stores leads to the question that is answered
    // with No further down.
    db().exec(u"UPDATE Param SET AutoVydej = ?, ImplDruhPohybu = 'VYD'"_s, {true});
    for (const char *store : {"01", "02"})
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodMat"_s, QString(u"M-"_s + QLatin1StringView(store))},
                   {u"Sklad"_s, QLatin1StringView(store)},
                   {u"Mnozstvi"_s, 2}});
    db().exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, Datum, "
              "CasOd) VALUES ('L-01', 'K', 1, 100, 'ZAM', ?, ?)"_s,
              {QDateTime(QDate(2025, 3, 4), QTime(0, 0)), QTime(20, 0)});
    // Covers what an end would change: the record, the work row, the report and the stock
    // documents. It is run after each refusal or failure below.
    const auto unchanged = [&] {
        EXPECT_TRUE(stored(1, u"JeNP"_s).toBool());
        ASSERT_EQ(rows(1).size(), 1u);
        EXPECT_FALSE(rows(1).front().to.isValid());
        EXPECT_FALSE(
            db().scalar(u"SELECT Vyrizeno FROM Hlaseni WHERE PorHlas = ?"_s, {report}).toBool());
        EXPECT_EQ(count(u"SklDokH"_s), 0);
    };
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        standOn(list, 1);
        prompt.clear();
        prompt.queueAnswer(Answer::No);  // note
        prompt.queueAnswer(Answer::Yes); // end
        prompt.queueAnswer(Answer::No);  // the stores
        click(panel, u"btnKonecPrace"_s);
        EXPECT_TRUE(prompt.texts().join(u'|').contains(
            u"Výdej materiálu z více skladů:\r\n1x materiál s výdejem ze skladu \"01\"\r\n1x "
            "materiál s výdejem ze skladu \"02\""_s));
        unchanged();
    });
    // A transaction already running on the connection refuses the end.
    {
        // The scope holds a transaction open on the same connection until the closing brace, so
        // the end cannot begin its own.
        core::db::SaveScope running(db());
        prompt.clear();
        prompt.queueAnswer(Answer::No);
        prompt.queueAnswer(Answer::Yes);
        // Called without the window, which gives the outcome back directly; the key and the worker
        // are passed in by hand.
        EXPECT_EQ(MultiDayEnd(*context, false).run({u"L-01"_s, u"K"_s, 1}, 100),
                  MultiDayEnd::Outcome::Stopped);
        EXPECT_EQ(prompt.lastText(), u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    }
    // Checked after the outer scope has gone, so the values read are those that really stayed in
    // the database.
    unchanged();
    // Every step of the transaction failing undoes the ones before it.
    db().exec(u"DELETE FROM UdrzbyMat"_s);
    // Walks through the step values from Rows to Commit, so a step added between them is covered
    // too. Each pass starts from the same data because the one before was undone; a leftover would
    // show at once in the check.
    for (int step = MultiDayEnd::Rows; step <= MultiDayEnd::Commit; ++step) {
        SCOPED_TRACE(step);
        MultiDayEnd end(*context, false);
        // The hook is called with the step reached and throws only at the chosen one, so the
        // earlier steps have already written something to undo.
        end.setStepHook([step](MultiDayEnd::Step at) {
            if (at == step)
                throw std::runtime_error("step failed");
        });
        prompt.queueAnswer(Answer::No);
        prompt.queueAnswer(Answer::Yes);
        // The exception must not come out of run(); the caller sees a stopped end.
        EXPECT_EQ(end.run({u"L-01"_s, u"K"_s, 1}, 100), MultiDayEnd::Outcome::Stopped);
        unchanged();
    }
}

TEST_P(MultiDayPanelTest, TheEndIssuesTheMaterialOfEachStoreWithTheRecord)
{
    // The issue is configured here, and the movement kind V1 that it names is inserted on the next
    // line.
    db().exec(u"UPDATE Param SET AutoVydej = ?, CisSkladDokl = 100, ImplDruhPohybu = 'V1'"_s,
              {true});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}});
    // Each store gets a material of its own with 5 pieces in stock, of which the record uses 2.
    for (const QString &store : {u"S1"_s, u"S2"_s}) {
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, QString(u"Sklad "_s + store)}});
        const QString material = u"LOZ-"_s + store;
        // The quantity is kept twice, with the material and for the store, so both start from the
        // same 5.
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, material}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 5.0}});
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, material}, {u"CisSklad"_s, store}, {u"Mnozstvi"_s, 5.0}});
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodMat"_s, material},
                   {u"Sklad"_s, store},
                   {u"Mnozstvi"_s, 2.0}});
    }
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        standOn(list, 1);
        prompt.clear();
        prompt.queueAnswer(Answer::No);  // note
        prompt.queueAnswer(Answer::Yes); // the stores
        click(panel, u"btnKonecPrace"_s);
        EXPECT_EQ(prompt.lastText(), u"Údržba ukončena."_s)
            << prompt.texts().join(u" | "_s).toStdString();
    });
    EXPECT_FALSE(stored(1, u"JeNP"_s).toBool());
    // One document for each store, not one for the whole record.
    EXPECT_EQ(count(u"SklDokH"_s), 2);
    // Every material row has received its issue number, so none is left to be issued.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE CisVyd IS NULL"_s).toInt(), 0);
    EXPECT_GT(stored(1, u"SklDokl"_s).toInt(), 0);
    // Two stores with 5 pieces each make 10, and 2 issued from each leave 6.
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT SUM(Mnozstvi) FROM SkladStav"_s).toDouble(), 6.0);
}

TEST_P(MultiDayPanelTest, TheChecksOfInstallationAStopTheEndOrReportAnAbnormality)
{
    // These checks belong to one installation and run only where this registry value equals the
    // one in Param.
    registry->setValue(u"WorkPanel/InstallationA"_s, installation);
    db().exec(u"UPDATE Param SET PovUkony = ?"_s, {true});
    db().exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, Datum, "
              "CasOd) VALUES ('L-01', 'K', 1, 100, 'ZAM', ?, ?)"_s,
              {QDateTime(QDate(2025, 3, 4), QTime(0, 0)), QTime(20, 0)});
    const auto task = [&](const QString &code, const QString &format, const QVariantMap &values) {
        QVariantMap row{{u"IDstroje"_s, u"L-01"_s},
                        {u"IDprof"_s, u"K"_s},
                        {u"ProfPC"_s, 1},
                        {u"KodUkon"_s, code},
                        {u"NazevUkon"_s, QString(u"Úkon "_s + code)},
                        {u"Format"_s, format}};
        // Adds the fields of the single task, so the common part above needs only the key, the
        // name and the format.
        row.insert(values);
        insertRow(u"UkonyUdrzby"_s, row);
    };
    // Both tasks lack the value their format asks for and have a note instead. For the first that
    // is enough to go on with an offer to report it; the second is marked in hStr40 and stops the
    // end.
    task(u"U1"_s, u"Num"_s, {{u"Pozn"_s, u"Vibrace"_s}});
    task(u"U2"_s, u"Date"_s, {{u"hStr40"_s, u"KRITICKE"_s}, {u"Pozn"_s, u"Viz"_s}});
    // Clears the old texts before it queues the answers, so the checks after each call see this
    // attempt alone.
    const auto end = [&](TfrmVicedenniUdrPanel &panel, std::initializer_list<Answer> answers) {
        prompt.clear();
        for (Answer a : answers)
            prompt.queueAnswer(a);
        click(panel, u"btnKonecPrace"_s);
    };
    const auto reports = [&] {
        return db().scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE TypHlas = 'Abnorma'"_s).toInt();
    };
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        standOn(list, 1);
        // The critical date task fails even with its note; the first is offered on the way.
        end(panel, {Answer::Yes});
        EXPECT_TRUE(
            prompt.texts().join(u'|').contains(u"Vytvořit nové hlášení pro Abnormalitu?"_s));
        EXPECT_TRUE(prompt.texts().contains(u"Vyplňte úkony!"_s));
        // The report agreed to is kept even though the end itself was refused.
        EXPECT_EQ(reports(), 1);
        EXPECT_TRUE(stored(1, u"JeNP"_s).toBool());
        // The host only hands over a register that is already open, so a result here means that
        // the refused end has opened it.
        auto *records = qobject_cast<maintenance::TfrmUdrzby *>(
            window->windowHost().openRegister(u"TfrmUdrzby"_s));
        ASSERT_TRUE(records) << "the register shows the record";
        // The tab in front shows where the fault is: the tasks here, the main tab when a field of
        // the record is missing.
        EXPECT_EQ(records->detailTabs()->currentWidget()->objectName(),
                  maintenance::performed::MaintenanceTabs::Tasks);
        EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].asInt(), 1);
        // Closed so that the next attempt has to open the register anew; otherwise its check would
        // pass on this old window.
        records->close();

        // The date given: no second offer; a required date-time field still missing.
        db().exec(u"UPDATE UkonyUdrzby SET hDate = ? WHERE KodUkon = 'U2'"_s, {QDate(2025, 3, 4)});
        // Makes the field required for records of kind K, the kind of record 1.
        insertRow(u"PovUdajeDrUdr"_s,
                  {{u"DrUdr"_s, u"K"_s},
                   {u"Field"_s, u"DatumZapisu"_s},
                   {u"Caption"_s, u"Datum zápisu"_s},
                   {u"DataType"_s, u"DateTime"_s}});
        standOn(list, 1);
        // No answers are queued, as nothing should be asked: the first task already has its report
        // and the second now has its date.
        end(panel, {});
        EXPECT_FALSE(prompt.texts().join(u'|').contains(u"Abnormalitu"_s));
        EXPECT_EQ(prompt.lastText(), u"Zadejte 'Datum zápisu' !"_s);
        EXPECT_EQ(reports(), 1);
        EXPECT_TRUE(stored(1, u"JeNP"_s).toBool());
        records = qobject_cast<maintenance::TfrmUdrzby *>(
            window->windowHost().openRegister(u"TfrmUdrzby"_s));
        ASSERT_TRUE(records) << "the register shows the record";
        EXPECT_EQ(records->detailTabs()->currentWidget()->objectName(),
                  maintenance::performed::MaintenanceTabs::Main);
        records->close();

        // A required note is asked for as the note, not by its caption.
        db().exec(u"DELETE FROM PovUdajeDrUdr"_s);
        insertRow(u"PovUdajeDrUdr"_s,
                  {{u"DrUdr"_s, u"K"_s},
                   {u"Field"_s, u"Poznamka"_s},
                   {u"Caption"_s, u"Popis práce"_s},
                   {u"DataType"_s, u"BLOB Memo"_s}});
        standOn(list, 1);
        end(panel, {});
        EXPECT_EQ(prompt.lastText(), u"Není vyplněna Poznámka!\n\rZkontrolujte a opravte."_s);
        EXPECT_TRUE(stored(1, u"JeNP"_s).toBool());
    });
    // The first task keeps the number of the report made for it, which is why it was not offered
    // again.
    EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM UkonyUdrzby WHERE KodUkon = 'U1'"_s).toLongLong(),
              db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toLongLong());
}

TEST_P(MultiDayPanelTest, AReadOnlyUserEndsTheWorkAndJumpsToTheOneRecord)
{
    // Set in the table first and then copied with the logged user, so that the stored right and
    // the one in force agree.
    db().exec(u"UPDATE Uis SET ReadOnly = ? WHERE KODUIS = 1"_s, {true});
    auto &m = module<core::modules::TDM>();
    m.copyLoggedUser(1);
    // The first call notes that the user is read-only and the second passes it on to the datasets,
    // so they are called in this order.
    data->readOnly.setUserReadOnly(true);
    data->readOnly.NastavReadOnly();
    core::data::TableDataset &all = m.fftUdrzbyAll;
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &panel) {
        standOn(list, 1);
        prompt.queueAnswer(Answer::No);
        click(panel, u"btnZacatekPrace"_s);
        clock.set(QDateTime(QDate(2025, 3, 4), QTime(23, 0)));
        standOn(list, 1);
        prompt.queueAnswer(Answer::No);
        prompt.queueAnswer(Answer::Yes);
        click(panel, u"btnKonecPrace"_s);
        // The end has to write although the datasets are closed to this user, so the right is
        // lifted for the booking and the next check wants it back.
        EXPECT_FALSE(stored(1, u"JeNP"_s).toBool()) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(all.isReadOnly()) << "read-only again after the end";

        standOn(list, 2);
        list.OdskokProvUdr(true);
        auto *records = qobject_cast<ui::forms::RegisterWindow *>(
            window->windowHost().openRegister(u"TfrmUdrzby"_s));
        ASSERT_TRUE(records);
        // The jump narrows the register to its target: of the three records stored, only record 2
        // is left.
        EXPECT_EQ(all.recordCount(), 1) << "the register holds the one record";
        EXPECT_EQ(all[u"ProfPC"_s].asInt(), 2);
        // With the register held to one record, the buttons that would change its filter are
        // switched off.
        EXPECT_FALSE(records->listFilterButtons()->isEnabled());
        records->close();
    });
}

TEST_P(MultiDayPanelTest, AJumpToARecordTheRightsFilterHidesSaysSo)
{
    // A user whose rights filter leaves machine P-7 out.
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"PAVEL"_s}, {u"TypUIS"_s, 2}, {u"OsCis"_s, 200}});
    // With this flag set, the user's stored filters decide what he sees. The rights table names
    // P-7, but his filter lets only L-01 through.
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"StrojeRights"_s, true}});
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"P-7"_s}, {u"KODUIS"_s, 5}});
    insertRow(u"UiStRightFiltry"_s,
              {{u"KODUIS"_s, 5}, {u"FiltrUdr"_s, u"EvidCisloStroje = 'L-01'"_s}});
    // The number is the same as that of record 1 on L-01, so only the machine tells the two apart.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pec"_s},
               {u"DruhUdrzby"_s, u"K"_s},
               {u"ProfPC"_s, 1},
               {u"JeNP"_s, true},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 3), QTime(0, 0))}});
    QVariantMap rights{{u"TYPUIS"_s, 2}, {u"mniUdrzba"_s, true}};
    insertRow(u"Rights"_s, rights);
    // The data module and the window each hold the user, so both are switched before the list is
    // opened.
    module<core::modules::TDM>().copyLoggedUser(5);
    window->login(5, 2);
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &) {
        // The list itself is not narrowed by that filter, which is how the user can stand on a
        // record the register then hides.
        ASSERT_TRUE(list.tblUdrzby().locate(u"EvidCisloStroje"_s, {u"P-7"_s}));
        prompt.clear();
        list.OdskokProvUdr(true);
        EXPECT_EQ(prompt.lastText(),
                  u"Na provedených údržbách je aplikován filtr.\n\rPožadovaná údržba není v tomto "
                  "filtru zahrnuta!"_s);
    });
}

TEST_P(MultiDayPanelTest, AUserWhoseMachinesTheRightsTableNamesJumpsOnlyToThoseMachines)
{
    // Rights not narrowed by filters: the rights table decides, and it
    // names another machine only.
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"PAVEL"_s}, {u"TypUIS"_s, 2}, {u"OsCis"_s, 200}});
    // The flag is off here, unlike in the test above, so no stored filter takes part.
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"StrojeRights"_s, false}});
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"P-7"_s}, {u"KODUIS"_s, 5}});
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniUdrzba"_s, true}});
    module<core::modules::TDM>().copyLoggedUser(5);
    window->login(5, 2);
    onList([&](TfrmVicedenniUdr &list, TfrmVicedenniUdrPanel &) {
        standOn(list, 1);
        prompt.clear();
        list.OdskokProvUdr(true);
        // A refused jump leaves no register open, and the host then gives back null.
        EXPECT_FALSE(window->windowHost().openRegister(u"TfrmUdrzby"_s))
            << "machine L-01 is not his";
        EXPECT_TRUE(prompt.texts().isEmpty()) << "and nothing is said";

        // The same user jumps again without a new login, so the table has to be read at each jump
        // and not only once at the start.
        db().exec(u"UPDATE StrojeRights SET EvidCisloStroje = 'L-01'"_s);
        list.OdskokProvUdr(true);
        auto *records = window->windowHost().openRegister(u"TfrmUdrzby"_s);
        ASSERT_TRUE(records) << "the table names L-01 now";
        records->close();
    });
}

// Runs the window tests once for each database backend. The plain tests of the split and the
// duration need no database and stay outside.
VELMARIS_INSTANTIATE_BACKENDS(MultiDayPanelTest);

} // namespace
