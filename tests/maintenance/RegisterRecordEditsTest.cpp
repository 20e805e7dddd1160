/*
 * Drives the main tab of the performed-maintenance register through its real widgets and judges it
 * by what has reached the database. A test writes the record's starting values with SQL, opens the
 * register from its menu, queues the answers to the questions it expects, types or clicks, and
 * then reads the columns back with separate queries. Answers and handlers for modal windows have
 * to be in place before the click or the typing, because the questions and windows come up while
 * that action is still running. A second fixture builds on the first and hangs rows of many other
 * tables on the same repair, to test its move to another machine from the list's menu.
 */
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "maintenance/forms/RecordMainTab.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/DatasetGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTimer>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;
using maintenance::TfrmUdrzby;

namespace {

// Days are stored as midnight moments, while the clock times live in columns of their own such as
// Zacatek and Konec. A span from 22:00 on the 1st to 06:00 on the 3rd is thus put together from
// four values.
QDateTime march(int day)
{
    return QDateTime(QDate(2025, 3, day), QTime(0, 0));
}

// The main tab of the performed-maintenance register and its list's move of
// a repair, as a user meets them from "Provedené údržby": repair L-01/3 of
// kind "K", machines L-01 and P-7.
class RegisterRecordEditsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base only returns from its own SetUp, so without this
        // check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Several tests switch settings with UPDATE Param, which changes nothing in an empty
        // table, so one row has to exist.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        // P-7 carries a cost centre and L-01 does not, so the move test can tell that S2 came from
        // the target machine.
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"P-7"_s}, {u"Nazev"_s, u"Pila"_s}, {u"NaklStredisko"_s, u"S2"_s}});
        // The two downtime types differ in JePorucha, on which it depends whether day rows are
        // written: P is a failure, S is not.
        insertRow(u"CisProstoj"_s,
                  {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
        insertRow(u"CisProstoj"_s,
                  {{u"Typ"_s, u"S"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
        // Both days are 1 March and the times, the duration and the downtime stay empty; a test
        // that calculates with them sets them first.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, 3},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Datum"_s, march(1)},
                   {u"DatKonec"_s, march(1)}});
    }

    // Goes through the menu item as a user would and ends on the first page of the detail with the
    // repair as the current row. It returns null when the item or the register is not there, so
    // callers assert the result before using it, and they close the register themselves.
    TfrmUdrzby *openDetail()
    {
        QAction *item = window->menuAction(u"PrUdrzby"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        auto *r = qobject_cast<TfrmUdrzby *>(window->windowHost().openRegister(u"TfrmUdrzby"_s));
        if (!r)
            return nullptr;
        // The editors work on the current row of the list, so the repair has to be located before
        // anything is typed.
        EXPECT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 3}));
        r->showTab(u"TabDetail"_s);
        r->detailTabs()->setCurrentIndex(0);
        // Qt gives keyboard focus only within the active window, and type() relies on focus moving
        // from one editor to another.
        QApplication::setActiveWindow(r);
        return r;
    }

    core::data::TableDataset &list() { return module<core::modules::TDM>().fftUdrzbyAll; }

    // Reads the column with a query of its own instead of through the list's dataset, so an edit
    // that was never posted shows up as the old value. The kind of maintenance is not in the
    // condition; the number alone is enough because the rows of these tests are all of kind "K".
    QVariant stored(const QString &field, const QString &machine = u"L-01"_s, int number = 3)
    {
        return db().scalar(u"SELECT %1 FROM Udrzby WHERE EvidCisloStroje = ? AND ProfPC = ?"_s.arg(
                               db().dialect().identifier(field)),
                           {machine, number});
    }

    // Writes to the table behind the dataset's back. The refresh is what brings the new value to a
    // list that is already open; without it the form would go on editing the old row.
    void setStored(const QString &field, const QVariant &value)
    {
        db().exec(u"UPDATE Udrzby SET %1 = ? WHERE EvidCisloStroje = 'L-01' AND ProfPC = 3"_s.arg(
                      db().dialect().identifier(field)),
                  {value});
        if (list().isActive())
            list().refresh();
    }

    // A value typed into the main tab's editor of the field, which is then
    // left for the note's short description.
    void type(TfrmUdrzby &r, const QString &field, const QVariant &value)
    {
        // A failed ASSERT in a helper returns from the helper alone, so the test is marked as
        // failed but its next lines still run.
        ui::forms::FieldEditor *editor = r.mainTab()->editor(field);
        ASSERT_TRUE(editor) << field.toStdString();
        QWidget *inner = editor->editor();
        inner->setFocus();
        // The focus change is delivered before the value is set, so the editor sees the new value
        // as typed while it was entered.
        QCoreApplication::processEvents();
        if (auto *moment = qobject_cast<QDateTimeEdit *>(inner)) {
            // The type of the value chooses which half of the moment changes: a QTime leaves the
            // date alone, anything else sets the date and leaves the time.
            if (value.metaType().id() == QMetaType::QTime)
                moment->setTime(value.toTime());
            else
                moment->setDate(value.toDate());
        } else if (auto *whole = qobject_cast<QSpinBox *>(inner)) {
            whole->setValue(value.toInt());
        } else if (auto *number = qobject_cast<QDoubleSpinBox *>(inner)) {
            number->setValue(value.toDouble());
        } else {
            FAIL() << "no editor for " << field.toStdString();
        }
        // Leaving the editor is the step that hands the value over, so the focus has to go to
        // another field. Popis40 serves for that, which makes this helper unfit for typing into
        // Popis40 itself.
        r.mainTab()->editor(u"Popis40"_s)->editor()->setFocus();
        QCoreApplication::processEvents();
        // The second pass gives work that was queued during the first one its turn before the
        // caller reads the database.
        QCoreApplication::processEvents();
    }

    // Finds the button by its object name and clicks it in code. A disabled button ignores
    // click(), and a click that opens a modal window returns only once that window has been
    // closed.
    void press(TfrmUdrzby &r, const QString &name)
    {
        auto *button = r.mainTab()->findChild<QAbstractButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    }

    // Counts by machine and not by record, which is enough as long as a test gives the machine no
    // downtime rows of another repair.
    int downtimeRows(const QString &machine = u"L-01"_s)
    {
        return db()
            .scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = ?"_s, {machine})
            .toInt();
    }

    // Inserts into the table (or the given event) fail while the condition holds.
    void failInsertInto(const QString &table, const QString &condition,
                        const QString &event = u"INSERT"_s)
    {
        // SQLite takes the condition in the trigger's WHEN clause. PostgreSQL allows no subquery
        // there, and one caller passes a SELECT COUNT(*), so on that side the condition goes into
        // the body of the function. It may refer to NEW, the row being written.
        if (GetParam() == core::db::Backend::Sqlite) {
            db().exec(u"CREATE TRIGGER fail_rows BEFORE %3 ON %1 WHEN %2"
                      " BEGIN SELECT RAISE(ABORT, 'refused'); END"_s.arg(table, condition, event));
        } else {
            // RETURN NEW lets a row through unchanged when the condition does not hold; a BEFORE
            // trigger that returned null would silently drop it.
            db().exec(
                u"CREATE FUNCTION fail_rows() RETURNS trigger AS $$ BEGIN IF %1 THEN "
                "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"_s.arg(
                    condition));
            db().exec(u"CREATE TRIGGER fail_rows BEFORE %2 ON %1"
                      " FOR EACH ROW EXECUTE FUNCTION fail_rows()"_s.arg(table.toLower(), event));
        }
    }

    void dropFailure()
    {
        // In SQLite the trigger's name is enough to drop it. In PostgreSQL a trigger belongs to
        // its table, so this undoes only a failure that was put on Udrzby.
        if (GetParam() == core::db::Backend::Sqlite) {
            db().exec(u"DROP TRIGGER fail_rows"_s);
        } else {
            // The trigger goes first because it depends on the function, and PostgreSQL refuses to
            // drop a function that is still in use.
            db().exec(u"DROP TRIGGER fail_rows ON udrzby"_s);
            db().exec(u"DROP FUNCTION fail_rows()"_s);
        }
    }
};

// The duration follows the work's dates and times once the change is
// confirmed; an end before the start on one day is refused and gives 0, a
// No puts back what was typed, a multi-day record does not ask.
TEST_P(RegisterRecordEditsTest, TheDurationFollowsTheTimesTypedOnTheMainTab)
{
    // The start is 22:00 on 1 March and the typed end is 06:00. With the end day on the 3rd that
    // makes 2 + 24 + 6 = 32 hours; with the end day on the 1st the end lies before the start. A
    // case without an answer expects no question, and an empty text stands for no message at all.
    const struct
    {
        const char *what;
        QDateTime endDay;
        bool multiDay;
        std::optional<core::Prompt::Answer> answer;
        double duration;
        QString told;
    } cases[] = {
        {"over two nights", march(3), false, core::Prompt::Answer::Yes, 32.0,
         u"Změnit a přepočítat?"_s},
        {"end before start on one day", march(1), false, std::nullopt, 0.0, u"Nelze!"_s},
        {"No leaves the duration", march(3), false, core::Prompt::Answer::No, 5.0,
         u"Změnit a přepočítat?"_s},
        {"a multi-day record does not ask", march(3), true, std::nullopt, 32.0, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database row, so each sets again every column that the one before it
        // may have changed.
        setStored(u"DatKonec"_s, c.endDay);
        setStored(u"Zacatek"_s, QTime(22, 0));
        // The end starts out empty, so typing it is a real change and a No has an empty value to
        // put back.
        setStored(u"Konec"_s, QVariant());
        setStored(u"Trvani"_s, 5.0);
        setStored(u"JeNP"_s, c.multiDay);
        TfrmUdrzby *r = openDetail();
        ASSERT_TRUE(r);
        prompt.clear();
        // An answer is queued only where a question is expected, so that none is left over.
        if (c.answer)
            prompt.queueAnswer(*c.answer);
        type(*r, u"Konec"_s, QTime(6, 0));
        EXPECT_DOUBLE_EQ(stored(u"Trvani"_s).toDouble(), c.duration);
        EXPECT_EQ(prompt.texts().value(0), c.told) << prompt.texts().join(u" | "_s).toStdString();
        // The minutes are compared only where the duration was recalculated, 32 hours giving 1920.
        // After a No they say nothing, because the setup stored 5.0 in Trvani alone.
        if (c.answer == core::Prompt::Answer::No)
            EXPECT_TRUE(stored(u"Konec"_s).isNull()) << "the typed end was cancelled";
        else
            EXPECT_EQ(stored(u"TrvaniMin"_s).toLongLong(), qint64(c.duration * 60));
        // The next case opens the register anew, after its own values have been written.
        r->close();
    }
}

// Trvani with TrvaniMin and Prostoj with ProstojMin each hold one span, in hours and in minutes.
// Typing the minutes has to write the hours as well: 90 / 60 = 1.5 and 45 / 60 = 0.75, neither
// rounded to whole or tenth hours.
TEST_P(RegisterRecordEditsTest, MinutesTypedGiveExactHours)
{
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    type(*r, u"TrvaniMin"_s, 90);
    EXPECT_DOUBLE_EQ(stored(u"Trvani"_s).toDouble(), 1.5);
    type(*r, u"ProstojMin"_s, 45);
    EXPECT_DOUBLE_EQ(stored(u"Prostoj"_s).toDouble(), 0.75);
    EXPECT_EQ(stored(u"ProstojMin"_s).toInt(), 45);
    r->close();
}

// The buttons of the main tab: SUM 1 without professions gives no hours,
// the copy makes the work the downtime, a user who is no worker is told so.
TEST_P(RegisterRecordEditsTest, TheTabsButtonsSumCopyAndRefuseAUserWhoIsNoWorker)
{
    // 22:00 on the 1st to 02:00 on the 2nd is 4 hours, so the copy has to bring over both days as
    // well as the times, and 4.0 hours become 240 minutes.
    setStored(u"DatKonec"_s, march(2));
    setStored(u"Zacatek"_s, QTime(22, 0));
    setStored(u"Konec"_s, QTime(2, 0));
    setStored(u"Trvani"_s, 4.0);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"JvLabel1"_s);
    EXPECT_EQ(prompt.texts().value(0), u"Chcete opravdu zkopírovat?"_s);
    EXPECT_EQ(stored(u"DatZacatekP"_s).toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(stored(u"DatKonecP"_s).toDate(), QDate(2025, 3, 2));
    EXPECT_EQ(stored(u"KonecP"_s).toTime(), QTime(2, 0));
    EXPECT_DOUBLE_EQ(stored(u"Prostoj"_s).toDouble(), 4.0);
    EXPECT_EQ(stored(u"ProstojMin"_s).toInt(), 240);

    prompt.clear();
    press(*r, u"btnNaplnitMne"_s);
    // Comparing the whole list shows that this is the only message, and the count after it that no
    // worker row was written along the way.
    EXPECT_EQ(prompt.texts(), QStringList{u"Nejste zadaný jako pracovník!"_s});
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 0);

    // The sum over no profession rows is 0, and it replaces the 4.0 that was stored before, so the
    // check tells a sum that ran from one that did nothing.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"btnSum1"_s);
    EXPECT_DOUBLE_EQ(stored(u"Trvani"_s).toDouble(), 0.0) << "no professions, no hours";
    // The button has to post its change; a dataset left in edit would hold the record open after
    // the click.
    EXPECT_FALSE(list().isEditing());
    r->close();
}

// One installation copies the work into the downtime without asking and
// keeps the breakdown analysis' own minutes when the downtime changes; the
// others ask and give the analysis the record's minutes.
TEST_P(RegisterRecordEditsTest, TheInstallationsCopyAndDowntimeMinutesRules)
{
    // The record's work runs from 8:00 to 12:00, so the copy gives 4 hours of downtime. Moving the
    // downtime's start to 9:00 leaves 3 hours, which is 180 minutes for the analysis, unless the
    // installation's rule keeps the 7 minutes it had.
    const struct
    {
        const char *what;
        bool named;
        QStringList told;
        int analysisMinutes;
    } cases[] = {
        {"any installation",
         false,
         {u"Chcete opravdu zkopírovat?"_s, u"Změnit a přepočítat?"_s},
         180},
        {"the named installation", true, {u"Změnit a přepočítat?"_s}, 7},
    };
    // A rule applies when the code stored in the registry matches the installation's own code in
    // Param, so both sides are set to X1 for the named case.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    // The modules get the test's registry here, so the rules written in the loop are the ones they
    // read.
    context->modules->context().registry = registry.get();
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s},
               {u"DruhUdrzby"_s, u"K"_s},
               {u"ProfPC"_s, 3},
               {u"ProstojMin"_s, 7}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *rule :
             {"EntryCopyToDowntimeUnaskedInstallation", "EntryDowntimeMinutesKeptInstallation"})
            registry->setValue(QLatin1StringView(rule), c.named ? u"X1"_s : QString());
        // The first case overwrites these minutes with 180, so they are put back to 7 for the
        // second.
        db().exec(u"UPDATE EWO SET ProstojMin = 7"_s);
        setStored(u"Zacatek"_s, QTime(8, 0));
        setStored(u"Konec"_s, QTime(12, 0));
        setStored(u"Trvani"_s, 4.0);
        TfrmUdrzby *r = openDetail();
        ASSERT_TRUE(r);
        prompt.clear();
        // The named installation is not asked about the copy. A Yes queued here would wait and
        // answer the later question about the recalculation instead.
        if (!c.named)
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        press(*r, u"JvLabel1"_s);
        // In the second case ZacatekP still holds the 9:00 typed in the first, so reading 8:00
        // proves that the copy ran without a question.
        EXPECT_EQ(stored(u"ZacatekP"_s).toTime(), QTime(8, 0));
        EXPECT_DOUBLE_EQ(stored(u"Prostoj"_s).toDouble(), 4.0);

        prompt.queueAnswer(core::Prompt::Answer::Yes);
        type(*r, u"ZacatekP"_s, QTime(9, 0));
        EXPECT_DOUBLE_EQ(stored(u"Prostoj"_s).toDouble(), 3.0);
        EXPECT_EQ(prompt.texts(), c.told);
        // The analysis keeps its start as one moment, put together from the copied day and the
        // typed time.
        EXPECT_EQ(db().scalar(u"SELECT Zacatek FROM EWO WHERE ProfPC = 3"_s).toDateTime(),
                  QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        EXPECT_EQ(db().scalar(u"SELECT ProstojMin FROM EWO WHERE ProfPC = 3"_s).toInt(),
                  c.analysisMinutes);
        r->close();
    }
}

// "naplnit do MTBF" writes one row a production day for a failure; a second
// click asks before replacing them, a type that is no failure writes none.
TEST_P(RegisterRecordEditsTest, TheFailureDowntimeGoesIntoOneRowADay)
{
    // The downtime lasts from 10:00 on the 1st to 14:00 on the 3rd, that is 14 + 24 + 14 = 52
    // hours over three days.
    setStored(u"DatZacatekP"_s, march(1));
    setStored(u"ZacatekP"_s, QTime(10, 0));
    setStored(u"DatKonecP"_s, march(3));
    setStored(u"KonecP"_s, QTime(14, 0));
    setStored(u"Prostoj"_s, 52.0);
    setStored(u"TypProstoje"_s, u"S"_s);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    int listsShown = 0;
    // Closes the list so that the click which opened it can return, and counts how often it was
    // shown.
    const auto closeList = [&](QWidget &modal) {
        ++listsShown;
        static_cast<QDialog &>(modal).reject();
    };
    // No handler is armed for this click, because a type that is no failure is expected to open no
    // list.
    press(*r, u"NaplnMTBF"_s);
    EXPECT_EQ(downtimeRows(), 0) << "an adjustment is no failure";

    setStored(u"TypProstoje"_s, u"P"_s);
    whenModalShows(closeList);
    press(*r, u"NaplnMTBF"_s);
    EXPECT_EQ(listsShown, 1);
    QSqlQuery rows = db().exec(u"SELECT VyrDat, CasProstOd, CasProstDo, JePorucha, IDprof, ProfPC "
                               "FROM StrSledPro ORDER BY VyrDat"_s);
    // The span is cut at midnight: the first day runs from the start to 23:59:59, a day in the
    // middle is whole, and the last one ends at the downtime's end.
    const struct
    {
        QDateTime day;
        QTime from, to;
    } expected[] = {{march(1), QTime(10, 0), QTime(23, 59, 59)},
                    {march(2), QTime(0, 0), QTime(23, 59, 59)},
                    {march(3), QTime(0, 0), QTime(14, 0)}};
    for (const auto &e : expected) {
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toDate(), e.day.date());
        EXPECT_EQ(rows.value(1).toTime(), e.from);
        EXPECT_EQ(rows.value(2).toTime(), e.to);
        EXPECT_TRUE(rows.value(3).toBool());
        // The day rows name their repair under other column names: IDprof holds the kind of
        // maintenance and ProfPC the record's number.
        EXPECT_EQ(rows.value(4).toString(), u"K"_s);
        EXPECT_EQ(rows.value(5).toInt(), 3);
    }
    EXPECT_FALSE(rows.next());

    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    whenModalShows(closeList);
    press(*r, u"NaplnMTBF"_s);
    // The question comes only now because rows of the record already exist; the first click had
    // nothing to replace.
    EXPECT_EQ(prompt.texts().value(0), u"Chcete odstranit stávající prostoj a naplnit nový?"_s);
    EXPECT_EQ(listsShown, 2) << "No shows the rows there are";
    EXPECT_EQ(downtimeRows(), 3);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    whenModalShows(closeList);
    press(*r, u"NaplnMTBF"_s);
    // The old rows are deleted before the new ones are written; otherwise there would be six.
    EXPECT_EQ(downtimeRows(), 3) << "regenerated, not doubled";
    r->close();
}

// A breakdown's downtime changed on the main tab asks for its day rows once;
// the list's closing, which sets the downtime to the rows' sum, asks no more.
TEST_P(RegisterRecordEditsTest, AChangedBreakdownDowntimeOpensItsDayRowsOnce)
{
    setStored(u"DatZacatekP"_s, march(1));
    setStored(u"ZacatekP"_s, QTime(10, 0));
    setStored(u"DatKonecP"_s, march(3));
    setStored(u"KonecP"_s, QTime(14, 0));
    // The adjustment comes first and leaves no rows, so the breakdown starts from an empty table
    // and is not asked about replacing anything.
    const struct
    {
        const char *what;
        QString type;
        int lists;
        int rows;
    } cases[] = {{"an adjustment", u"S"_s, 0, 0}, {"a breakdown", u"P"_s, 1, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setStored(u"Prostoj"_s, 52.0);
        setStored(u"TypProstoje"_s, c.type);
        TfrmUdrzby *r = openDetail();
        ASSERT_TRUE(r);
        // The list opens after the change is over, so it is watched for.
        int listsShown = 0;
        // The timer is declared after the counter its lambda refers to, so it is destroyed first
        // and cannot tick on a dead variable.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto *list = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                // Each list is closed as soon as it is seen. If closing it changed the downtime
                // and opened the list again, the counter would reach 2.
                ++listsShown;
                list->reject();
            }
        });
        watch.start(10);
        type(*r, u"Prostoj"_s, 30.0);
        // Leaves room for about ten ticks, enough for the late list to open and for a wrong second
        // one to be noticed.
        QTest::qWait(100);
        EXPECT_EQ(listsShown, c.lists);
        EXPECT_EQ(downtimeRows(), c.rows);
        if (c.lists > 0) {
            // The typed 30 hours do not last: the day rows come from the dates and times, and
            // their sum is written back. It has to be exactly 14 + 24 + 14 = 52, so a row ending
            // at 23:59:59 counts up to midnight.
            EXPECT_DOUBLE_EQ(stored(u"Prostoj"_s).toDouble(), 52.0) << "the rows' sum";
        }
        r->close();
    }
}

// A failure on the second day's row leaves no row of the record.
TEST_P(RegisterRecordEditsTest, AFailedRowLeavesNoneOfTheRecordsDowntimeRows)
{
    setStored(u"DatZacatekP"_s, march(1));
    setStored(u"ZacatekP"_s, QTime(10, 0));
    setStored(u"DatKonecP"_s, march(3));
    setStored(u"KonecP"_s, QTime(14, 0));
    setStored(u"TypProstoje"_s, u"P"_s);
    // The first insert sees no row and passes, the second sees one and is refused. A row has
    // therefore already been written when the failure comes, and only a rollback can bring the
    // count back to 0.
    failInsertInto(
        u"StrSledPro"_s,
        u"(SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = NEW.EvidCisStroje) >= 1"_s);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    // Closes the list if one is shown, so that the click returns either way.
    whenModalShows([](QWidget &modal) { static_cast<QDialog &>(modal).reject(); });
    press(*r, u"NaplnMTBF"_s);
    EXPECT_EQ(downtimeRows(), 0);
    EXPECT_TRUE(prompt.texts().contains(u"Chyba zápisu do MTBF! Zápis proveďte ručně"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    r->close();
}

// "Vymazat prostoj" of the label's menu takes the downtime and its day rows
// together, only after a Yes; a failed save leaves both as they were.
TEST_P(RegisterRecordEditsTest, DeletingTheDowntimeTakesItsDayRowsWithIt)
{
    setStored(u"DatZacatekP"_s, march(1));
    setStored(u"ZacatekP"_s, QTime(10, 0));
    setStored(u"DatKonecP"_s, march(3));
    setStored(u"KonecP"_s, QTime(14, 0));
    setStored(u"Prostoj"_s, 52.0);
    setStored(u"TypProstoje"_s, u"P"_s);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    whenModalShows([](QWidget &modal) { static_cast<QDialog &>(modal).reject(); });
    // The day rows are made by the button itself, so the deletion is tried on rows as the program
    // writes them.
    press(*r, u"NaplnMTBF"_s);
    ASSERT_EQ(downtimeRows(), 3);
    auto *label = r->mainTab()->findChild<QAbstractButton *>(u"NaplnMTBF"_s);
    ASSERT_TRUE(label);
    // With this policy Qt builds the context menu from the widget's own actions, so being a child
    // of the label is not enough: the item also has to be in actions() to appear in the menu.
    EXPECT_EQ(label->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction *item = label->findChild<QAction *>(u"DeleteProstoj"_s);
    ASSERT_TRUE(item);
    EXPECT_TRUE(label->actions().contains(item));

    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    item->trigger();
    EXPECT_EQ(prompt.texts().value(0), u"Opravdu vymazat prostoj?"_s);
    EXPECT_EQ(downtimeRows(), 3);
    EXPECT_EQ(stored(u"TypProstoje"_s).toString(), u"P"_s);

    // Refuses only an update that empties Prostoj, which is the save of the record. Seeing the
    // three day rows again afterwards shows that they and the record are changed in one
    // transaction.
    failInsertInto(u"Udrzby"_s, u"NEW.Prostoj IS NULL"_s, u"UPDATE"_s);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    item->trigger();
    EXPECT_EQ(downtimeRows(), 3) << "the rows come back with the refused record";
    EXPECT_DOUBLE_EQ(stored(u"Prostoj"_s).toDouble(), 52.0);
    // Success must not be reported for a deletion that was rolled back.
    EXPECT_FALSE(prompt.texts().contains(u"OK"_s)) << prompt.texts().join(u" | "_s).toStdString();
    dropFailure();
    // The list is read again so that the last attempt starts from the stored record and not from
    // the refused values.
    list().refresh();

    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    item->trigger();
    EXPECT_EQ(downtimeRows(), 0);
    for (const QString &field : {u"TypProstoje"_s, u"ZacatekP"_s, u"KonecP"_s, u"DatZacatekP"_s,
                                 u"DatKonecP"_s, u"Prostoj"_s, u"ProstojMin"_s})
        EXPECT_TRUE(stored(field).isNull()) << field.toStdString();
    // The question is the first text and the confirmation the second, with nothing told in
    // between.
    EXPECT_EQ(prompt.texts().value(1), u"OK"_s) << prompt.texts().join(u" | "_s).toStdString();
    r->close();
}

// In the hierarchy mode a new level 2 clears the levels that hung under the
// old one and keeps level 1; Delete on level 1 also empties the downtime type.
TEST_P(RegisterRecordEditsTest, ANewLevelClearsTheChainBelowItAndKeepsLevelOne)
{
    // The setting is stored before the register is opened, so the tab finds the hierarchy already
    // switched on.
    db().exec(u"UPDATE Param SET JeHierTypOpr = ?"_s, {true});
    // The types form the chain A, B, C, D, with E as a second child of A that has nothing below
    // it. Changing B to E therefore leaves C and D without a parent in the chain.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"A"_s}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"B"_s}, {u"TypOpr1"_s, u"A"_s}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"E"_s}, {u"TypOpr1"_s, u"A"_s}});
    insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"C"_s}, {u"TypOpr2"_s, u"B"_s}});
    insertRow(u"TypOpr4"_s, {{u"Typ4"_s, u"D"_s}, {u"TypOpr3"_s, u"C"_s}});
    for (const auto &[level, code] :
         {std::pair{1, u"A"_s}, std::pair{2, u"B"_s}, std::pair{3, u"C"_s}, std::pair{4, u"D"_s}})
        setStored(u"TypOpr%1"_s.arg(level), code);
    setStored(u"TypProstoje"_s, u"P"_s);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    QStringList offered;
    // The picker shows the module's dataset, so the handler can read the offered types from it.
    // Accepting takes the current row, which is why the cursor is moved to E after the loop has
    // run to the end.
    whenModalShows([&](QWidget &modal) {
        auto &level2 = module<core::modules::TDM2>().fftTypOpr2;
        for (level2.first(); !level2.eof(); level2.next())
            offered.append(level2[u"Typ2"_s].asString());
        ASSERT_TRUE(level2.locate(u"Typ2"_s, {u"E"_s}));
        static_cast<QDialog &>(modal).accept();
    });
    press(*r, u"RxDBComboEdit2Button"_s);
    EXPECT_EQ(offered, (QStringList{u"B"_s, u"E"_s}));
    EXPECT_EQ(stored(u"TypOpr1"_s).toString(), u"A"_s);
    EXPECT_EQ(stored(u"TypOpr2"_s).toString(), u"E"_s);
    // Compared as text, so a null and an empty string both count as cleared.
    EXPECT_TRUE(stored(u"TypOpr3"_s).toString().isEmpty());
    EXPECT_TRUE(stored(u"TypOpr4"_s).toString().isEmpty());
    EXPECT_EQ(stored(u"TypProstoje"_s).toString(), u"P"_s) << "level 2 keeps the downtime type";

    // A cancelled picker leaves the record as it was and not in edit.
    whenModalShows([](QWidget &modal) { static_cast<QDialog &>(modal).reject(); });
    press(*r, u"RxDBComboEdit1Button"_s);
    EXPECT_FALSE(list().isEditing());

    auto *level1 = r->mainTab()->findChild<ui::forms::FieldEditor *>(u"RxDBComboEdit1"_s);
    ASSERT_TRUE(level1);
    // The pickers took the activation away, and without an active window the editor would not get
    // the focus the key press needs.
    QApplication::setActiveWindow(r);
    level1->editor()->setFocus();
    QCoreApplication::processEvents();
    // The key goes to the inner editor, which is the widget that holds the focus, and not to the
    // field around it.
    QTest::keyClick(level1->editor(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(stored(u"TypOpr1"_s).toString().isEmpty());
    // This is the difference from level 2, whose change above left the downtime type at P.
    EXPECT_TRUE(stored(u"TypProstoje"_s).toString().isEmpty());
    r->close();
}

// Installations' own rules of the repair-type lists: levels 3 and 5 offer
// the types of the record's cost centre, level 3 is asked for right after
// level 2 and its change is kept in the note.
TEST_P(RegisterRecordEditsTest, TheInstallationsNarrowAndChainTheRepairTypeLevels)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    // All three rules name this installation, so narrowing, chaining and the entry in the note are
    // tried together.
    for (const char *rule :
         {"RepairTypeCostCentreInstallation", "RepairTypeLevel3AfterLevel2Installation",
          "RepairTypeLevel3NoteInstallation"})
        registry->setValue(u"MaintenanceRegister/"_s + QLatin1StringView(rule), u"X1"_s);
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"X5"_s}});
    // The record has cost centre S1 and X5 is picked on level 2. S2A5z falls out by its cost
    // centre; S1A6y begins with S1 as well and must still not be offered, which leaves S1A5x.
    for (const QString &code : {u"S1A5x"_s, u"S1A6y"_s, u"S2A5z"_s})
        insertRow(u"TypOpr3"_s, {{u"Typ3"_s, code}});
    for (const QString &code : {u"S1q"_s, u"S2q"_s})
        insertRow(u"TypOpr5"_s, {{u"Typ5"_s, code}});
    setStored(u"NaklStredisko"_s, u"S1"_s);
    // The note already has text, so the test can see that the entry is appended and does not
    // replace it.
    setStored(u"Poznamka"_s, u"Vyměněno ložisko"_s);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    // Each picker shown chooses the first offered type and says what it offered.
    QList<QStringList> offered;
    // Tells the handler which button was pressed: 0 for the chain from level 2, 5 for the separate
    // level 5.
    int level = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *picker = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A tick can fall while a picker is being opened or closed; counting only a visible one
        // keeps the same picker from being answered twice.
        if (!picker || !picker->isVisible())
            return;
        // Outside level 5 the first picker seen is level 2 and the next one level 3, so the number
        // of lists recorded so far tells which dataset is on show.
        core::data::TableDataset &types = level == 5
            ? module<core::modules::TDM2>().fftTypOpr5
            : (offered.isEmpty() ? module<core::modules::TDM2>().fftTypOpr2
                                 : module<core::modules::TDM2>().fftTypOpr3);
        // The code column has a different name on each level, so it is found by asking the dataset
        // which of them it has.
        const QString field = types.findField(u"Typ5"_s) ? u"Typ5"_s
            : types.findField(u"Typ3"_s)                 ? u"Typ3"_s
                                                         : u"Typ2"_s;
        QStringList codes;
        for (types.first(); !types.eof(); types.next())
            codes.append(types[field].asString());
        offered.append(codes);
        // The loop leaves the cursor past the last row, and accepting takes the current one.
        types.first();
        picker->accept();
    });
    watch.start(10);
    press(*r, u"RxDBComboEdit2Button"_s);
    QTest::qWait(50);
    ASSERT_EQ(offered.size(), 2) << "level 3 is asked for after level 2";
    EXPECT_EQ(offered[1], QStringList{u"S1A5x"_s});
    EXPECT_EQ(stored(u"TypOpr2"_s).toString(), u"X5"_s);
    EXPECT_EQ(stored(u"TypOpr3"_s).toString(), u"S1A5x"_s);
    // Four lines are expected: the old text, an empty line, a heading with the user between
    // dashes, and the change itself.
    const QStringList note = stored(u"Poznamka"_s).toString().split(u'\n');
    ASSERT_EQ(note.size(), 4) << note.join(u" | "_s).toStdString();
    EXPECT_EQ(note[0], u"Vyměněno ložisko"_s);
    EXPECT_TRUE(note[1].isEmpty());
    EXPECT_TRUE(note[2].startsWith(u"------------------- Jana Správcová "_s))
        << note[2].toStdString();
    EXPECT_TRUE(note[2].endsWith(u" -------------------"_s));
    // Nothing stands before the arrow because level 3 was empty until now.
    EXPECT_EQ(note[3], u"Tip reparaţie 3 :  -> S1A5x"_s);

    level = 5;
    press(*r, u"RxDBComboEdit5Button"_s);
    QTest::qWait(50);
    ASSERT_EQ(offered.size(), 3);
    // Level 5 is narrowed by the cost centre alone: S1q stays and S2q is left out.
    EXPECT_EQ(offered[2], QStringList{u"S1q"_s});
    EXPECT_EQ(stored(u"TypOpr5"_s).toString(), u"S1q"_s);
    r->close();
}

// Linking a report gives the reaction time; the report's module goes into
// the record's breakdown analysis, and the user is told.
TEST_P(RegisterRecordEditsTest, ALinkedReportGivesTheReactionTimeAndItsModule)
{
    // The report came at 7:00 and the work began at 9:30 the same day, so the reaction time is 2.5
    // hours.
    setStored(u"Zacatek"_s, QTime(9, 30));
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 41},
               {u"EvidCislo"_s, u"L-01"_s},
               {u"Kdy"_s, QDateTime(QDate(2025, 3, 1), QTime(7, 0))},
               {u"KodModul"_s, u"M2"_s},
               {u"NazevModul"_s, u"Válec"_s}});
    // The analysis starts with another module, M1, so there is a change to carry over and an old
    // code for the message to name.
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s},
               {u"DruhUdrzby"_s, u"K"_s},
               {u"ProfPC"_s, 3},
               {u"KodModul"_s, u"M1"_s}});
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    // The report's field sits on the panel that this button unfolds, so it is opened before the
    // picker is used.
    press(*r, u"btnPanelPlus"_s);
    EXPECT_TRUE(r->mainTab()->panelPlus()->isVisible());
    whenModalShows([&](QWidget &modal) {
        // The picker takes the current row of the module's dataset, so choosing a report means
        // placing the cursor on it and accepting.
        ASSERT_TRUE(module<core::modules::TDMdiag>().fftHlaseniAll.locate(u"PorHlas"_s, {41}));
        static_cast<QDialog &>(modal).accept();
    });
    prompt.clear();
    press(*r, u"RxDBComboHlasButton"_s);
    EXPECT_EQ(stored(u"PorHlas"_s).toInt(), 41);
    EXPECT_DOUBLE_EQ(stored(u"ReDoba"_s).toDouble(), 2.5);
    EXPECT_EQ(stored(u"KodModul"_s).toString(), u"M2"_s);
    EXPECT_EQ(db().scalar(u"SELECT KodModul FROM EWO WHERE ProfPC = 3"_s).toString(), u"M2"_s);
    EXPECT_TRUE(prompt.texts().contains(u"EWO - změna modulu z M1 na M2"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(db().scalar(u"SELECT JeOpr FROM Hlaseni WHERE PorHlas = 41"_s).toBool())
        << "a repair answers the report";
    r->close();
}

// The module picked on the plan's panel goes into the breakdown analysis and
// the linked report, each change told; a failure type picked for the
// downtime writes its day rows at once and shows them.
TEST_P(RegisterRecordEditsTest, TheModuleAndDowntimeTypePickersReachTheLinkedRows)
{
    // The record, its analysis and the linked report all start with M1, so one pick has to change
    // three rows and give two messages.
    setStored(u"PorHlas"_s, 41);
    setStored(u"KodModul"_s, u"M1"_s);
    setStored(u"DatZacatekP"_s, march(1));
    setStored(u"ZacatekP"_s, QTime(10, 0));
    setStored(u"DatKonecP"_s, march(3));
    setStored(u"KonecP"_s, QTime(14, 0));
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 41}, {u"EvidCislo"_s, u"L-01"_s}, {u"KodModul"_s, u"M1"_s}});
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s},
               {u"DruhUdrzby"_s, u"K"_s},
               {u"ProfPC"_s, 3},
               {u"KodModul"_s, u"M1"_s}});
    for (const auto &[code, name] : {std::pair{u"M1"_s, u"Válec"_s}, std::pair{u"M2"_s, u"Píst"_s}})
        insertRow(u"Moduly"_s,
                  {{u"SkMod"_s, u"S"_s}, {u"KodModul"_s, code}, {u"NazevModul"_s, name}});
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    press(*r, u"btnPanelPlus"_s);
    whenModalShows([&](QWidget &modal) {
        ASSERT_TRUE(module<core::modules::TDM>().nxModuly.locate(u"KodModul"_s, {u"M2"_s}));
        static_cast<QDialog &>(modal).accept();
    });
    prompt.clear();
    press(*r, u"JvDBComboModulButton"_s);
    EXPECT_EQ(stored(u"KodModul"_s).toString(), u"M2"_s);
    EXPECT_EQ(stored(u"NazevModul"_s).toString(), u"Píst"_s);
    // The analysis gets the module's name in Ana3, beside the code it keeps in KodModul.
    EXPECT_EQ(db().scalar(u"SELECT Ana3 FROM EWO WHERE ProfPC = 3"_s).toString(), u"Píst"_s);
    EXPECT_EQ(db().scalar(u"SELECT KodModul FROM Hlaseni WHERE PorHlas = 41"_s).toString(),
              u"M2"_s);
    // The order is part of the check: the analysis is told first, then the report.
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"EWO - změna modulu z M1 na M2"_s,
                           u"Hlášení č.41 - změna modulu z M1 na M2"_s}));

    // The type's list, then the day rows' list, each a modal screen.
    QStringList shown;
    // One click opens two windows in turn, the second only after the first has closed, so a
    // repeating timer answers both.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        // The class names are kept so that a failure can say which windows came up.
        shown.append(QString::fromLatin1(modal->metaObject()->className()));
        // The first window is the list of types, where P is chosen; what follows is the list of
        // day rows, which only has to be closed.
        if (shown.size() == 1) {
            ASSERT_TRUE(module<core::modules::TDMdiag>().fftCisProstoj.locate(u"Typ"_s, {u"P"_s}));
            modal->accept();
        } else {
            modal->reject();
        }
    });
    watch.start(10);
    press(*r, u"RxDBComboEdit8Button"_s);
    QTest::qWait(100);
    EXPECT_EQ(shown.size(), 2) << shown.join(u" | "_s).toStdString();
    EXPECT_EQ(stored(u"TypProstoje"_s).toString(), u"P"_s);
    // The downtime from the 1st to the 3rd was already stored, so choosing a failure type is
    // enough to write its three rows.
    EXPECT_EQ(downtimeRows(), 3);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE PorHlas = 41"_s).toInt(), 3)
        << "the rows carry the record's report";
    r->close();
}

// "SAP?" on the plan's panel is mirrored into the breakdown analysis.
TEST_P(RegisterRecordEditsTest, TheSapBoxIsMirroredIntoTheBreakdownAnalysis)
{
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s}, {u"DruhUdrzby"_s, u"K"_s}, {u"ProfPC"_s, 3}});
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    press(*r, u"btnPanelPlus"_s);
    ui::forms::FieldEditor *sap = r->mainTab()->editor(u"BoolSAP"_s);
    ASSERT_TRUE(sap);
    auto *box = qobject_cast<QAbstractButton *>(sap->editor());
    ASSERT_TRUE(box);
    // The box starts unticked, so the first click sets it and the second clears it. Both
    // directions are read back, because copying only a tick would leave the analysis with an old
    // one.
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        // The click alone has to save; the focus is not moved away as it is for typed values.
        box->click();
        EXPECT_EQ(stored(u"BoolSAP"_s).toBool(), ticked);
        EXPECT_EQ(db().scalar(u"SELECT BoolSAP FROM EWO WHERE ProfPC = 3"_s).toBool(), ticked);
    }
    r->close();
}

// Leaving the note fills an empty short description with its first 40
// characters, line breaks removed; a filled one stays.
TEST_P(RegisterRecordEditsTest, TheNoteFillsAnEmptyShortDescription)
{
    // The line break is taken out without a space in its place, which joins "ložiska" and "na",
    // and the cut comes afterwards. Cutting first would count the break among the 40 characters
    // and leave 39.
    const QString longLine = u"Výměna ložiska\nna hřídeli pohonu a kontrola vůlí převodovky"_s;
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    for (const auto &[before, after] :
         {std::pair{QString(), u"Výměna ložiskana hřídeli pohonu a kontro"_s},
          std::pair{u"Ložisko"_s, u"Ložisko"_s}}) {
        SCOPED_TRACE(before.toStdString());
        setStored(u"Popis40"_s, before);
        // Emptied again for the second case, so that the same text counts as a change once more.
        setStored(u"Poznamka"_s, QVariant());
        ui::forms::FieldEditor *note = r->mainTab()->editor(u"Poznamka"_s);
        ASSERT_TRUE(note);
        auto *memo = qobject_cast<QPlainTextEdit *>(note->editor());
        ASSERT_TRUE(memo);
        memo->setFocus();
        QCoreApplication::processEvents();
        memo->setPlainText(longLine);
        // The focus goes to Trvani and not to Popis40, which is the field under test and has to be
        // filled without being entered.
        r->mainTab()->editor(u"Trvani"_s)->editor()->setFocus();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(stored(u"Popis40"_s).toString(), after);
    }
    r->close();
}

// Gives the repair rows in each table that the move is checked on, so a table the move passed over
// shows as a row still on the old key. The tests of the base fixture are not run again with this
// data.
class RecordMoveTest : public RegisterRecordEditsTest
{
protected:
    void SetUp() override
    {
        RegisterRecordEditsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // P-7's highest number of the kind is 7, with a gap below it.
        for (int number : {2, 7})
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"P-7"_s},
                       {u"NazevStroje"_s, u"Pila"_s},
                       {u"DruhUdrzby"_s, u"K"_s},
                       {u"ProfPC"_s, number},
                       {u"Datum"_s, march(1)}});
        // The child tables call the machine IDstroje and the kind IDprof, where the record itself
        // has EvidCisloStroje and DruhUdrzby. The same three values are therefore written under
        // two sets of names.
        const QVariantMap key{{u"IDstroje"_s, u"L-01"_s}, {u"IDprof"_s, u"K"_s}, {u"ProfPC"_s, 3}};
        const auto keyed = [&key](QVariantMap values) {
            values.insert(key);
            return values;
        };
        insertRow(u"UdrzbyProfs"_s, keyed({{u"KodProfs"_s, u"EL"_s}}));
        insertRow(
            u"UdrzbyPrac"_s,
            keyed({{u"KodProfs"_s, u"EL"_s}, {u"OsobniCislo"_s, 11}, {u"Datum"_s, march(1)}}));
        // A worker without his profession row stays behind.
        insertRow(
            u"UdrzbyPrac"_s,
            keyed({{u"KodProfs"_s, u"ZZ"_s}, {u"OsobniCislo"_s, 12}, {u"Datum"_s, march(1)}}));
        // A is used on two modules and B on one, which makes three rows of two materials; the move
        // test counts on exactly this split.
        for (const auto &[material, module] :
             {std::pair{u"A"_s, u"M1"_s}, std::pair{u"A"_s, u"M2"_s}, std::pair{u"B"_s, u"M3"_s}})
            insertRow(
                u"UdrzbyMat"_s,
                keyed({{u"KodMat"_s, material}, {u"KodModul"_s, module}, {u"Mnozstvi"_s, 1.0}}));
        insertRow(u"UkonyUdrzby"_s,
                  keyed({{u"KodUkon"_s, u"K1"_s},
                         {u"NazevUkon"_s, u"Mazání"_s},
                         {u"Format"_s, u"Bool"_s}}));
        insertRow(u"DokProvUdr"_s, keyed({{u"FileName"_s, u"foto.jpg"_s}}));
        insertRow(u"DotazBRC"_s, keyed({{u"OsobniCislo"_s, 11}, {u"KodProfs"_s, u"EL"_s}}));
        insertRow(u"Pocketa"_s, keyed({{u"PorHlas"_s, 5}}));
        // These two tables use the record's own column names for the key.
        const QVariantMap own{
            {u"EvidCisloStroje"_s, u"L-01"_s}, {u"DruhUdrzby"_s, u"K"_s}, {u"ProfPC"_s, 3}};
        insertRow(u"EWO"_s, own);
        insertRow(u"PMcard"_s, own);
        insertRow(u"StrSledPro"_s,
                  {{u"EvidCisStroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 3},
                   {u"VyrDat"_s, march(1)},
                   {u"CasProstOd"_s, QTime(6, 0)},
                   {u"CasProstDo"_s, QTime(7, 0)},
                   {u"TypProstoje"_s, u"P"_s}});
        // The log is a file and is not undone with the database. A leftover would shift the line
        // numbers that one test reads and break the other's check that no log exists.
        QFile::remove(logPath());
    }

    QString logPath() const
    {
        return QDir(context->baseFolder).filePath(u"Gridy/MaintChange.txt"_s);
    }

    // The list's menu item on the repair, the target picked, the questions
    // answered Yes.
    void moveTo(const QString &target)
    {
        // The item is known by its object name, so its caption may change. register_ has to be set
        // and its list on show before this is called.
        QAction *move = nullptr;
        ui::forms::GridPopupMenu *popup = register_->grid()->popupMenu();
        for (QAction *action : popup->actions())
            if (action->objectName() == u"Menu1"_s)
                move = action;
        ASSERT_TRUE(move);
        ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 3}));
        // The menu is never opened on screen, so its signal is sent by hand to let the menu update
        // its items before their state is checked.
        Q_EMIT popup->aboutToShow();
        ASSERT_TRUE(move->isVisible() && move->isEnabled());
        whenModalShows([this, target](QWidget &modal) {
            ASSERT_TRUE(
                module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {target}));
            qobject_cast<QDialog *>(&modal)->accept();
        });
        prompt.clear();
        // Both answers are queued before the trigger, which runs the whole move, picker included,
        // before it returns.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        move->trigger();
    }

    // The column that holds the machine differs between tables, so its name comes from the caller.
    // Names are put into the text of the query, values are bound.
    int onKey(const QString &table, const QString &machineField, const QString &machine, int number)
    {
        const QString numberField = u"ProfPC"_s;
        return db()
            .scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 = ?"_s.arg(table, machineField,
                                                                             numberField),
                    {machine, number})
            .toInt();
    }

    // Each move test sets this from openDetail() before it uses the grid's menu.
    TfrmUdrzby *register_ = nullptr;
};

// Every row on the record's key moves with it; it takes the number after the
// target's highest of the kind, and the move is logged.
TEST_P(RecordMoveTest, ARepairMovesWithEveryRowToTheNextNumberOfTheTarget)
{
    register_ = openDetail();
    ASSERT_TRUE(register_);
    register_->showTab(u"TabList"_s);
    moveTo(u"P-7"_s);
    EXPECT_EQ(prompt.lastText(), u"OK"_s) << prompt.texts().join(u" | "_s).toStdString();
    // The record is looked up under its new key, 7 + 1 = 8. The machine's name and cost centre
    // have to be those of P-7 and no longer those stored with L-01.
    EXPECT_EQ(stored(u"NazevStroje"_s, u"P-7"_s, 8).toString(), u"Pila"_s);
    EXPECT_EQ(stored(u"NaklStredisko"_s, u"P-7"_s, 8).toString(), u"S2"_s);
    // StrSledPro spells its machine column in a third way, EvidCisStroje. UdrzbyPrac has two rows
    // but only one moves.
    const struct
    {
        const char *table;
        const char *machineField;
        int moved;
    } tables[] = {
        {"UdrzbyProfs", "IDstroje", 1},   {"UdrzbyPrac", "IDstroje", 1},
        {"UdrzbyMat", "IDstroje", 3},     {"UkonyUdrzby", "IDstroje", 1},
        {"DokProvUdr", "IDstroje", 1},    {"DotazBRC", "IDstroje", 1},
        {"Pocketa", "IDstroje", 1},       {"EWO", "EvidCisloStroje", 1},
        {"PMcard", "EvidCisloStroje", 1}, {"StrSledPro", "EvidCisStroje", 1},
    };
    for (const auto &t : tables) {
        SCOPED_TRACE(t.table);
        const QString table = QString::fromLatin1(t.table);
        const QString field = QString::fromLatin1(t.machineField);
        EXPECT_EQ(onKey(table, field, u"P-7"_s, 8), t.moved);
        // The row that stays in UdrzbyPrac is the worker of profession ZZ, for which the repair
        // has no profession row.
        EXPECT_EQ(onKey(table, field, u"L-01"_s, 3), table == u"UdrzbyPrac"_s ? 1 : 0);
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = 'P-7' AND "
                          "KodModul IS NULL"_s)
                  .toInt(),
              2)
        << "the first row of A and of B lose their module";
    QFile log(logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Empty parts are dropped, so the positions used below count filled lines only.
    const QStringList lines =
        QString::fromLatin1(log.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // A fatal check, because the fixed index after it would be out of range in a shorter log.
    ASSERT_GE(lines.size(), 6);
    // The fifth filled line ends with the number the record got on its new machine.
    EXPECT_TRUE(lines[4].endsWith(u":8"_s)) << lines[4].toStdString();
    EXPECT_EQ(lines.last(), QString(48, u'='));
    EXPECT_TRUE(lines.contains(u"EWO - K"_s));
    register_->close();
}

// A failure on the breakdown analysis' row leaves the database and the log
// as they were; a locked record is refused before a machine is picked.
TEST_P(RecordMoveTest, AFailedOrLockedMoveChangesNothing)
{
    // The failure sits on the update of a dependent table, so the move has to be undone as a
    // whole. The checks look at the record, its materials and its professions, not only at the
    // refused row.
    if (GetParam() == core::db::Backend::Sqlite)
        db().exec(u"CREATE TRIGGER fail_rows BEFORE UPDATE ON EWO"
                  " BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    else {
        db().exec(u"CREATE FUNCTION fail_rows() RETURNS trigger AS"
                  " $$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"_s);
        db().exec(u"CREATE TRIGGER fail_rows BEFORE UPDATE ON ewo"
                  " FOR EACH ROW EXECUTE FUNCTION fail_rows()"_s);
    }
    register_ = openDetail();
    ASSERT_TRUE(register_);
    register_->showTab(u"TabList"_s);
    moveTo(u"P-7"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Error! Try again."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(onKey(u"Udrzby"_s, u"EvidCisloStroje"_s, u"L-01"_s, 3), 1);
    EXPECT_EQ(onKey(u"UdrzbyMat"_s, u"IDstroje"_s, u"L-01"_s, 3), 3);
    EXPECT_EQ(onKey(u"UdrzbyProfs"_s, u"IDstroje"_s, u"P-7"_s, 8), 0);
    EXPECT_FALSE(QFile::exists(logPath())) << "no line claims a move that rolled back";

    // The lock is written to Udrzby, which the failing trigger on EWO does not touch.
    setStored(u"Zamek"_s, true);
    QAction *move = nullptr;
    for (QAction *action : register_->grid()->popupMenu()->actions())
        if (action->objectName() == u"Menu1"_s)
            move = action;
    ASSERT_TRUE(move);
    // The refresh in setStored() may leave another row current, and the menu item acts on the
    // current one.
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 3}));
    prompt.clear();
    // Neither a picker handler nor an answer is prepared, because the refusal has to come before
    // both and be the only message.
    move->trigger();
    EXPECT_EQ(prompt.texts(), QStringList{u"Věta je zamčená. Nelze provést!"_s});
    EXPECT_EQ(onKey(u"Udrzby"_s, u"EvidCisloStroje"_s, u"L-01"_s, 3), 1);
    register_->close();
}

// A record moved onto its own machine is renumbered only after a second
// question.
TEST_P(RecordMoveTest, OntoItsOwnMachineTheRecordIsRenumberedOnlyAfterAsking)
{
    register_ = openDetail();
    ASSERT_TRUE(register_);
    register_->showTab(u"TabList"_s);
    QAction *move = nullptr;
    ui::forms::GridPopupMenu *popup = register_->grid()->popupMenu();
    for (QAction *action : popup->actions())
        if (action->objectName() == u"Menu1"_s)
            move = action;
    ASSERT_TRUE(move);
    // A No leaves number 3. A Yes gives 4, one above the highest number of the kind on L-01, which
    // is the record's own 3.
    for (const auto &[second, number] :
         {std::pair{core::Prompt::Answer::No, 3}, std::pair{core::Prompt::Answer::Yes, 4}}) {
        // Located by machine and kind, without the number, since the number is what this test
        // changes.
        ASSERT_TRUE(list().locate(u"EvidCisloStroje;DruhUdrzby"_s, {u"L-01"_s, u"K"_s}));
        whenModalShows([this](QWidget &modal) {
            ASSERT_TRUE(
                module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {u"L-01"_s}));
            qobject_cast<QDialog *>(&modal)->accept();
        });
        prompt.clear();
        // The first answer is for the move itself, the second for the question about staying on
        // the same machine.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(second);
        move->trigger();
        // The size is checked first so that a missing second question fails the comparison instead
        // of reading past the end.
        EXPECT_EQ(prompt.texts().size() >= 2 ? prompt.texts()[1] : QString(),
                  u"Oprava zůstává na stejném stroji a dostane nové PC. Pokračovat?"_s);
        EXPECT_EQ(onKey(u"Udrzby"_s, u"EvidCisloStroje"_s, u"L-01"_s, number), 1);
    }
    register_->close();
}

// A parameterised suite runs only where it is instantiated, and the derived fixture is a suite of
// its own, so each needs its line.
VELMARIS_INSTANTIATE_BACKENDS(RegisterRecordEditsTest);
VELMARIS_INSTANTIATE_BACKENDS(RecordMoveTest);

} // namespace
