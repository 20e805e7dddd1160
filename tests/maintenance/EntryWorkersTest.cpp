/*
 * Checks how workers' hours and material are booked on a maintenance record, first through two
 * plain rule functions and then through the entry form and its helper classes. The form tests
 * insert plan rows, open the entry on sequence 5, change the shared TDM2 datasets or press buttons
 * found by object name, and compare SQL results or dataset values with worked numbers. Setup order
 * matters: database rows and registry settings go in before the form that reads them is built, and
 * prompt answers and modal handlers are queued before the click that needs them.
 */
#include "EntryFixture.h"

#include "core/modules/TDM2.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/EntryTabRights.h"
#include "maintenance/entry/forms/TfrmUdrzbyPracVzor.h"
#include "maintenance/entry/forms/EntryAllWorkersPage.h"
#include "maintenance/entry/forms/EntryMaterialPage.h"
#include "maintenance/entry/forms/EntryWorkersPage.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/entry/material/ReaderMaterialInput.h"
#include "maintenance/entry/workers/WorkDurationFill.h"
#include "maintenance/entry/workers/WorkerRowEditing.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QDateTimeEdit>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using maintenance::entry::EntryState;
using maintenance::entry::EntryTabRights;
using maintenance::entry::TabLook;
using maintenance::entry::WorkDurationFill;

// Days after the start day that get a row of their own.
TEST(WorkDurationSplit, ADayOfItsOwnForEveryMidnightPassedWithWorkAfterIt)
{
    // The dates are counted from this day. An end at 06:00 two days later gives 2 extra rows,
    // while an end at 00:00 on that same day gives 1, because no work falls after the last
    // midnight.
    const QDate first(2025, 3, 1);
    // One input to daysAfterStart with the number of extra day rows expected, so a job within one
    // day has 0 and not 1.
    struct Case
    {
        const char *what;
        QDate end;
        QTime endTime;
        int days;
    };
    // A null end time counts like midnight, so the last day adds no row. An end before the start
    // or a null end date gives 0 and not a negative or huge count, which a caller looping over the
    // days can rely on.
    const Case cases[] = {
        {"one day", first, QTime(10, 0), 0},
        {"into the next morning", first.addDays(1), QTime(6, 0), 1},
        {"to the next midnight", first.addDays(1), QTime(0, 0), 0},
        {"two days later", first.addDays(2), QTime(6, 0), 2},
        {"to the midnight two days later", first.addDays(2), QTime(0, 0), 1},
        {"two days later without an end time", first.addDays(2), QTime(), 1},
        {"an end before the start", first.addDays(-1), QTime(6, 0), 0},
        {"no end date", QDate(), QTime(6, 0), 0},
    };
    // The label in the trace names the failing case, since the cases share one assertion.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WorkDurationFill::daysAfterStart(first, c.end, c.endTime), c.days);
    }
}

// One character a tab: "2" hides, "1" disables (not the two workers' tabs).
TEST(EntryTabRightsRule, EachPositionSaysHowItsTabShows)
{
    // A setting string, a tab position counted from 1, and the look that follows from the
    // character at that position.
    struct Case
    {
        QString setting;
        int position;
        TabLook look;
    };
    // In " 2 1" position 2 holds "2" and is hidden, position 3 holds a blank and stays enabled,
    // and position 4 holds "1" and is disabled. Position 5 lies past the end of the string and
    // stays enabled, as does a position in a null string. Positions 2 and 3 are the workers' tabs:
    // a "1" leaves them enabled, though a "2" still hides position 3.
    const Case cases[] = {
        {u" 2 1"_s, 2, TabLook::Hidden},
        {u" 2 1"_s, 3, TabLook::Enabled},
        {u" 2 1"_s, 4, TabLook::DisabledHighlighted},
        {u" 2 1"_s, 5, TabLook::Enabled},
        {u"11"_s, 2, TabLook::Enabled},
        {u"  1"_s, 3, TabLook::Enabled},
        {u"  2"_s, 3, TabLook::Hidden},
        {u"       1"_s, 8, TabLook::DisabledHighlighted},
        {QString(), 4, TabLook::Enabled},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting.toStdString() + " at " + std::to_string(c.position));
        EXPECT_EQ(EntryTabRights::look(c.setting, c.position), c.look);
    }
}

// Adds two workers and some row helpers to the shared entry fixture. Worker 11 comes from the base
// fixture; the tests below rely on that worker having profession EL and an hourly rate of 200.
class EntryWorkersTest : public entrytest::EntryFixture
{
protected:
    // Workers 12 (EL) and 13 (ZAM) both cost 100 an hour. The differing professions let a test
    // tell a worker who fits the planned profession from one who brings a new one.
    void SetUp() override
    {
        EntryFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be tested here before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[number, name, profession] :
             {std::tuple{12, u"Dvořák"_s, u"EL"_s}, std::tuple{13, u"Malá"_s, u"ZAM"_s}})
            insertRow(u"Pracovnici"_s,
                      {{u"OsobniCislo"_s, number},
                       {u"Prijmeni"_s, name},
                       {u"Jmeno"_s, u"Petr"_s},
                       {u"KodProfs"_s, profession},
                       {u"HodSazba"_s, core::services::Money::fromWhole(100).toSqlValue()}});
    }

    // A plan row of sequence 5 with the profession EL and its planned workers.
    void planWithWorkers(const QVariantMap &plan, const QList<int> &workers)
    {
        // The plan row, its profession and its workers are tied together by IDstroje, IDprof and
        // ProfPC. The three inserts must use the same values, or the workers would not belong to
        // this plan row.
        planRow(5, plan);
        insertRow(u"PlanProfs"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Revize1"_s},
                   {u"ProfPC"_s, 5},
                   {u"KodProfs"_s, u"EL"_s}});
        // An empty list leaves the profession planned with nobody assigned to it, which several
        // tests use as their starting point.
        for (int worker : workers)
            insertRow(u"PlanPrac"_s,
                      {{u"IDstroje"_s, u"M1"_s},
                       {u"IDprof"_s, u"Revize1"_s},
                       {u"ProfPC"_s, 5},
                       {u"KodProfs"_s, u"EL"_s},
                       {u"OsobniCislo"_s, worker}});
    }

    // Day, from, to and hours of a worker's stored rows, in time order.
    QList<QVariantList> rowsOf(int worker)
    {
        // Reads through SQL and not through the dataset, so a row still being edited does not show
        // up until it is posted. A NULL time comes back as an invalid QTime, which compares equal
        // to QTime() in the expected lists.
        QList<QVariantList> rows;
        auto q = db().select(u"SELECT Datum, CasOd, CasDo, Hodiny FROM UdrzbyPrac "
                             "WHERE ProfPC = 5 AND OsobniCislo = ? ORDER BY Datum, CasOd"_s,
                             {worker});
        while (q->next())
            rows.append({q->value(0).toDateTime().date(), q->value(1).toTime(),
                         q->value(2).toTime(), q->value(3).toDouble()});
        return rows;
    }

    // Returns the module's own dataset by reference, so edits made by a test and edits made by the
    // form act on the same rows and the same current position.
    core::data::TableDataset &allWorkers() { return module<core::modules::TDM2>().fftUdrzbyPrac2; }

    // Expects the dataset to be in edit or insert state already, as the callers arrange with
    // edit() or append(), and ends that state by posting.
    void writeRow(core::data::TableDataset &rows, const QVariantMap &values)
    {
        // QVariantMap iterates in key order, not in the order the caller wrote. CasDo is therefore
        // assigned before CasOd, and both before Datum, so anything derived from these fields has
        // to cope with that order.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            rows[it.key()] = it.value();
        rows.post();
    }

    QPushButton *button(QWidget &form, const QString &name)
    {
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. A
        // wrong name records a failure and still hands back null.
        auto *found = form.findChild<QPushButton *>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
};

// As a user meets it: "Kartastroje1", "Plán údržeb", "Zapsat údržbu", then
// "Pracovníci" and its fill; the locked worker keeps its row.
TEST_P(EntryWorkersTest, TheFillSplitsTheWorkByDayAndLeavesLockedRows)
{
    // The work runs from 22:00 on 1 January to 06:00 on 3 January, so it passes two midnights and
    // needs three rows per worker.
    planWithWorkers({{u"DatumP"_s, at(1)},
                     {u"DatumStart"_s, at(1, 22)},
                     {u"DatumFinish"_s, at(3, 6)},
                     {u"Options"_s, 2}},
                    {11, 12});
    QPushButton *write = nullptr;
    // The helper can fail fatally inside its own body, which would not stop this test by itself;
    // the wrapper turns such a failure into a stop here.
    ASSERT_NO_FATAL_FAILURE(write = planTabWriteButton(5));
    ASSERT_TRUE(write && write->isEnabled());

    bool shown = false;
    // The handler has to be registered before the click at the end of the test, because the form
    // appears during that click and the checks run while it is open.
    whenModalShows([&](QWidget &modal) {
        shown = true;
        auto *form = qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(&modal);
        ASSERT_TRUE(form);
        form->pages()->setCurrentWidget(form->findChild<QWidget *>(u"TabSheet17"_s));
        core::data::TableDataset &rows = allWorkers();
        ASSERT_EQ(rows.recordCount(), 2);
        ASSERT_TRUE(rows.locate(u"OsobniCislo"_s, {12}));
        rows.edit();
        // Worker 12 gets a locked row from 07:00 to 09:00. The hours are not written here, yet 2.0
        // is expected below, so they are derived from the two times.
        writeRow(rows,
                 {{u"Datum"_s, at(1)},
                  {u"CasOd"_s, QTime(7, 0)},
                  {u"CasDo"_s, QTime(9, 0)},
                  {u"JeFix"_s, true}});
        QPushButton *fill = button(*form, u"LMDButton19"_s);
        ASSERT_TRUE(fill);
        // The duration cut at each midnight: 22:00 to 00:00 is 2 hours, the full middle day is
        // stored as 00:00 to 00:00 with 24, and the last morning is 6. Equal times on the middle
        // day thus stand for a whole day and not for zero.
        const QList<QVariantList> split{{QDate(2025, 1, 1), QTime(22, 0), QTime(0, 0), 2.0},
                                        {QDate(2025, 1, 2), QTime(0, 0), QTime(0, 0), 24.0},
                                        {QDate(2025, 1, 3), QTime(0, 0), QTime(6, 0), 6.0}};
        // The second press proves that a fill replaces the worker's earlier rows. If it added to
        // them, worker 11 would have six rows after it.
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            // The answer is queued first, since the click asks its question and acts on the reply
            // before it returns.
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            fill->click();
            EXPECT_EQ(prompt.lastText(),
                      u"Chcete naplnit délku práce všech pracovníků podle délky trvání údržby?"_s);
            EXPECT_EQ(rowsOf(11), split);
            EXPECT_EQ(rowsOf(12),
                      (QList<QVariantList>{{QDate(2025, 1, 1), QTime(7, 0), QTime(9, 0), 2.0}}));
        }
        // Answered no: nothing is filled.
        prompt.queueAnswer(core::Prompt::Answer::No);
        button(*form, u"LMDButton9"_s)->click();
        EXPECT_EQ(rowsOf(11), split);

        // Back on "Profese/Prac" the same rows show under the profession; its
        // fill for all professions gives the same rows and the sums.
        form->pages()->setCurrentWidget(form->findChild<QWidget *>(u"TabSheet2"_s));
        // Three rows of worker 11 and the one locked row of worker 12 make four.
        EXPECT_EQ(module<core::modules::TDM2>().fftUdrzbyPrac.recordCount(), 4);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        button(*form, u"LMDButton10"_s)->click();
        EXPECT_EQ(rowsOf(11), split);
        // Worker 11 contributes 2 + 24 + 6 = 32 hours and the locked row 2, giving 34. The locked
        // hours are left alone by the fill but still count in the sum.
        EXPECT_DOUBLE_EQ(
            db().scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE ProfPC = 5"_s).toDouble(), 34.0);
        // Two workers give a count of 4 here, so PocPrac counts worker rows and not distinct
        // people.
        EXPECT_EQ(db().scalar(u"SELECT PocPrac FROM UdrzbyProfs WHERE ProfPC = 5"_s).toInt(), 4);
        modal.close();
    });
    write->click();
    // Without this check the test would pass silently if the form did not open, because the
    // assertions above live in the handler.
    EXPECT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
}

// A record ending at midnight of the next day stays one row; without an end
// time the row takes the duration and no times.
TEST_P(EntryWorkersTest, AOneDayFillTakesTheRecordsTimesOrItsDuration)
{
    // Only worker 11 is planned, so the stored rows can be checked by count without a second
    // worker's rows in between.
    planWithWorkers({{u"DatumP"_s, at(1)}, {u"ImplHodin"_s, 1.5}}, {11});
    // This is the fixture's own setUp with a sequence number, not the SetUp of the test framework.
    // It runs after the plan rows exist and before the entry state is taken from the current plan
    // row.
    setUp(5);
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet17"_s));
    // Values set on the record before a fill, and the times and hours the single stored row must
    // then have.
    struct Case
    {
        const char *what;
        QVariantMap record;
        QVariantList row; // from, to, hours
    };
    // 22:00 to 00:00 is 2 hours on the first day, and the end date of 2 January brings no second
    // row. In the other case both times are null, so the 1.5 hours come from Trvani and the row's
    // times stay null. The order of the cases matters for the minutes check after the loop.
    const Case cases[] = {
        {"to the next midnight",
         {{u"Datum"_s, at(1)},
          {u"Zacatek"_s, QTime(22, 0)},
          {u"DatKonec"_s, at(2)},
          {u"Konec"_s, QTime(0, 0)},
          {u"Trvani"_s, 2.0}},
         {QTime(22, 0), QTime(0, 0), 2.0}},
        {"no end time",
         {{u"Datum"_s, at(1)},
          {u"Zacatek"_s, QVariant()},
          {u"DatKonec"_s, at(1)},
          {u"Konec"_s, QVariant()},
          {u"Trvani"_s, 1.5},
          {u"TrvaniMin"_s, 90}},
         {QTime(), QTime(), 1.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        set(c.record);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        button(form, u"LMDButton19"_s)->click();
        const QList<QVariantList> rows = rowsOf(11);
        // Still one row in the second pass: the fill has replaced the row left by the first case.
        ASSERT_EQ(rows.size(), 1);
        // Drops the day, which is the first value of a stored row, and compares the two times and
        // the hours.
        EXPECT_EQ(rows[0].mid(1), c.row);
    }
    // Read after the loop, so this is the row of the last case, whose TrvaniMin of 90 is carried
    // over along with the 1.5 hours.
    EXPECT_EQ(db().scalar(u"SELECT Minuty FROM UdrzbyPrac WHERE OsobniCislo = 11"_s).toInt(), 90);

    // Without a start date nothing is asked or filled.
    prompt.clear();
    set({{u"Datum"_s, QVariant()}});
    // No answer is queued, as the missing start date ends the fill with a message before the
    // question comes up. The prompt was cleared above so that the text read next must stem from
    // this click.
    button(form, u"LMDButton9"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Začátek =  !!!"_s);
}

// Overlapping work: "SUM 1" counts each worker, "SUM 2" the time once.
TEST_P(EntryWorkersTest, TheSumsCountOverlapsTwiceOrOnce)
{
    // Two workers of the same profession are needed, because the two sums differ only where their
    // times overlap.
    planWithWorkers({{u"DatumP"_s, at(1)}}, {11, 12});
    setUp(5);
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    core::data::TableDataset &rows = allWorkers();
    // The dataset is shared, so it may or may not be open by now. Either way it is read afresh
    // before rows are located in it.
    rows.isActive() ? rows.refresh() : rows.open();
    // 08:00 to 10:00 and 09:00 to 11:00 are 2 hours each and share the hour from 09:00 to 10:00.
    for (const auto &[worker, from, to] :
         {std::tuple{11, QTime(8, 0), QTime(10, 0)}, std::tuple{12, QTime(9, 0), QTime(11, 0)}}) {
        ASSERT_TRUE(rows.locate(u"OsobniCislo"_s, {worker}));
        rows.edit();
        writeRow(rows, {{u"Datum"_s, at(1)}, {u"CasOd"_s, from}, {u"CasDo"_s, to}});
    }
    // A profession without workers counts none.
    auto &professions = module<core::modules::TDM2>().fftUdrzbyProfs;
    // The stored 5 hours and 3 people have no worker rows behind them. A sum that merely updated
    // professions with workers would leave these stale numbers standing.
    professions.append();
    writeRow(professions, {{u"KodProfs"_s, u"ZAM"_s}, {u"Hodiny"_s, 5.0}, {u"PocPrac"_s, 3}});

    // Declining is tried first, while Trvani does not yet hold the sum; after a confirmed run the
    // 4.0 could not show whether the refusal was respected.
    prompt.queueAnswer(core::Prompt::Answer::No);
    button(form, u"btnSum1"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Chcete sumarizovat?"_s);
    EXPECT_NE(value(u"Trvani"_s).toDouble(), 4.0) << "answered no";

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    button(form, u"btnSum1"_s)->click();
    // 2 + 2 = 4: the shared hour counts once for each of the two workers.
    EXPECT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(value(u"SumaClovHod"_s).toDouble(), 4.0);
    auto q = db().select(
        u"SELECT KodProfs, Hodiny, PocPrac FROM UdrzbyProfs WHERE ProfPC = 5 ORDER BY KodProfs"_s);
    QList<QVariantList> sums;
    while (q->next())
        sums.append({q->value(0).toString(), q->value(1).toDouble(), q->value(2).toInt()});
    // EL receives both workers' hours and a count of 2, while ZAM drops from 5 hours and 3 people
    // to zero.
    EXPECT_EQ(sums, (QList<QVariantList>{{u"EL"_s, 4.0, 2}, {u"ZAM"_s, 0.0, 0}}));

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    button(form, u"btnSum2"_s)->click();
    // The time from 08:00 to 11:00 is covered without a gap, so the overlap counts once and the
    // result is 3.
    EXPECT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(value(u"SumaClovHod2"_s).toDouble(), 3.0);
    // Reads the table directly to show that the new duration is stored and does not just sit in
    // the open dataset.
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Trvani FROM Udrzby WHERE ProfPC = 5"_s).toDouble(), 3.0);
}

// Ticked workers: a posted row each and a row for the profession the record
// lacks; the surcharge raises the rate, a work type's rate replaces it.
TEST_P(EntryWorkersTest, PickedWorkersGetRowsProfessionsAndRates)
{
    // No workers are planned, so the worker rows counted below come from takeWorkers alone.
    planWithWorkers({{u"DatumP"_s, at(1)}}, {});
    setUp(5);
    insertRow(u"PracPriplatky"_s, {{u"Pripl"_s, u"N"_s}, {u"ProcNavic"_s, 25.0}});
    // The rate of 0 on type A is a case of its own: it means that the type does not set a rate, as
    // the check further down shows.
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"A"_s}, {u"HodSazba"_s, 0}});
    insertRow(
        u"TypyPrace"_s,
        {{u"Typ"_s, u"B"_s}, {u"HodSazba"_s, core::services::Money::fromWhole(300).toSqlValue()}});
    maintenance::entry::WorkerRowEditing editing(*context->modules);
    using core::services::Money;
    // 200 raised by 25 percent is 250. An empty or unknown surcharge code falls back to the
    // worker's plain rate instead of giving zero or failing.
    EXPECT_EQ(editing.rateFor(11, u"N"_s), Money::fromWhole(250));
    EXPECT_EQ(editing.rateFor(11, QString()), Money::fromWhole(200));
    EXPECT_EQ(editing.rateFor(11, u"X"_s), Money::fromWhole(200)) << "an unknown code";

    core::data::TableDataset &rows = allWorkers();
    rows.isActive() ? rows.refresh() : rows.open();
    // With several workers the rows are posted within the call, so the SQL counts after it can see
    // them.
    editing.takeWorkers(rows, {11, 12, 13});
    EXPECT_EQ(rowsOf(11).size() + rowsOf(12).size() + rowsOf(13).size(), 3);
    auto q = db().select(u"SELECT KodProfs FROM UdrzbyProfs WHERE ProfPC = 5 ORDER BY KodProfs"_s);
    QStringList professions;
    while (q->next())
        professions.append(q->value(0).toString());
    // Workers 11 and 12 share EL, which the plan already has, so it is not added again. Worker 13
    // brings ZAM, which gets one new row.
    EXPECT_EQ(professions, (QStringList{u"EL"_s, u"ZAM"_s}));
    EXPECT_EQ(db().scalar(u"SELECT KodProfs FROM UdrzbyPrac WHERE OsobniCislo = 13"_s).toString(),
              u"ZAM"_s);

    // One worker: a new row, left open for the user.
    editing.takeWorkers(rows, {11});
    EXPECT_EQ(rows.state(), core::data::Dataset::State::Insert);
    EXPECT_EQ(rows[u"OsobniCislo"_s].value().toInt(), 11);
    // Drops the open row, so that the locate below finds the row of worker 11 that was stored
    // earlier.
    rows.cancel();

    // The rate worker 11 got when picked. Type A has to leave it as it is.
    core::services::Money before = Money::fromWhole(200);
    ASSERT_TRUE(rows.locate(u"OsobniCislo"_s, {11}));
    auto types = maintenance::entry::ownCursor(*context->modules, u"TypyPrace"_s);
    // A work type and the rate the row must carry once that type is taken.
    struct Case
    {
        const char *type;
        Money rate;
    };
    // A goes first on purpose: its rate of 0 keeps the 200, then B replaces it with 300. In the
    // reverse order A would be compared with the 300 that B left behind.
    for (const Case &c : {Case{"A", before}, Case{"B", Money::fromWhole(300)}}) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(types->locate(u"Typ"_s, {QString::fromLatin1(c.type)}));
        // The row is not put into edit here by the test. Both passes work on the same row, which
        // is posted once after the loop.
        editing.takeWorkType(rows, *types);
        EXPECT_EQ(rows[u"TypPrace"_s].asString(), QString::fromLatin1(c.type));
        EXPECT_EQ(rows[u"HodSazba"_s].asMoney(), c.rate);
    }
    rows.post();

    // Minutes typed give the hours; the minutes stay as typed.
    for (const auto &[minutes, hours] :
         {std::pair{45, 0.75}, std::pair{90, 1.5}, std::pair{7, 7.0 / 60}}) {
        SCOPED_TRACE(minutes);
        rows.edit();
        rows[u"Minuty"_s] = minutes;
        // Works on the row that is open for editing, so it has to come between edit() and post().
        maintenance::entry::WorkerRowEditing::hoursFromMinutes(rows);
        rows.post();
        EXPECT_DOUBLE_EQ(rows[u"Hodiny"_s].asFloat(), hours);
        EXPECT_EQ(rows[u"Minuty"_s].value().toInt(), minutes);
    }
}

// The material grid's popup of one installation deletes rows of quantity 0.
TEST_P(EntryWorkersTest, TheZeroQuantityItemShowsWhereTheSettingNamesTheInstallation)
{
    planWithWorkers({{u"DatumP"_s, at(1)}}, {});
    setUp(5);
    // The codes must be in the catalogue table before lines refer to them.
    for (const QString &code : {u"A100"_s, u"B200"_s})
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    // Points the modules at the test's registry before a form is built, so that the setting
    // written in the loop is the one looked up.
    context->modules->context().registry = registry.get();
    core::data::TableDataset &lines = module<core::modules::TDM2>().fftUdrzbyMat;
    // The record's installation is X1. Naming X2 must leave the popup item out, and naming X1 must
    // bring it in. The first pass skips the rest of the loop, so it leaves no material lines for
    // the second.
    for (const auto &[named, offered] : {std::pair{u"X2"_s, false}, std::pair{u"X1"_s, true}}) {
        SCOPED_TRACE(named.toStdString());
        registry->setValue(u"EntryZeroQuantityDeleteInstallation"_s, named);
        // Built anew in each pass, after the setting is written, because the check for the item
        // comes straight after construction.
        maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                                 EntryState::fromCurrentPlanRow(*context->modules),
                                                 window.get());
        auto *item = form.findChild<QAction *>(u"TalvikDel"_s);
        ASSERT_EQ(item != nullptr, offered);
        if (!item)
            continue;
        lines.isActive() ? lines.refresh() : lines.open();
        // One line of quantity 0 and one of 2; just the second may survive. The lines are given no
        // sequence number here, yet the queries find them under ProfPC = 5, so the dataset
        // supplies the record's key.
        for (const auto &[code, quantity] :
             {std::pair{u"A100"_s, 0.0}, std::pair{u"B200"_s, 2.0}}) {
            lines.append();
            lines[u"KodMat"_s] = code;
            lines[u"Mnozstvi"_s] = quantity;
            lines.post();
        }
        item->trigger();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE ProfPC = 5"_s).toInt(), 1);
        EXPECT_EQ(db().scalar(u"SELECT KodMat FROM UdrzbyMat WHERE ProfPC = 5"_s).toString(),
                  u"B200"_s);
    }
}

// The worker cell's picker applies the user's input filter of the workers
// list; the worker chosen gets a new row, its profession a row of its own.
// A planned item without professions, as on a new plant: "Pracovníci",
// insert, the worker picked, his hours typed, the row saved; the row is the
// record's and the profession comes with it.
TEST_P(EntryWorkersTest, AWorkerPutOnARecordWithoutProfessionsIsStoredWithTheTypedHours)
{
    // Uses planRow directly and not planWithWorkers, which would plan the profession EL and so
    // hide whether picking a worker adds it.
    planRow(5, {{u"DatumP"_s, at(1)}});
    setUp(5);
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    // The form is really shown here, because the hours are typed with key events into a focused
    // grid editor.
    form.show();
    form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet17"_s));
    auto *navigator = form.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator9"_s);
    auto *grid = form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid8"_s);
    ASSERT_TRUE(navigator && grid);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->button(Button::Insert)->click();
    // Set up before the picker is opened. The handler moves the shared workers list to number 11
    // and accepts, and the row under the cursor is the one taken.
    whenModalShows([this](QWidget &modal) {
        ASSERT_TRUE(module<core::modules::TDM>().fftPracovnici.locate(u"OsobniCislo"_s, {11}));
        static_cast<QDialog &>(modal).accept();
    });
    // Calls the grid's edit button handler directly with the field name, in place of a mouse click
    // on the cell.
    form.allWorkersPage()->SMDBGrid8EditButtonClick(u"OsobniCislo"_s);
    core::data::TableDataset &rows = allWorkers();
    // Picking must leave the inserted row open. If it were posted already, the hours typed next
    // would not belong to the same insert.
    ASSERT_TRUE(rows.isEditing()) << prompt.texts().join(u'|').toStdString();
    form.activateWindow();
    // Focus is given to widgets of the active window, so the test waits for activation before it
    // sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The index is taken after the worker is picked, when the new row has its place; recNo() is
    // used directly as the model row.
    const QModelIndex hours = grid->model()->index(rows.recNo(), grid->columnOf(u"Hodiny"_s));
    grid->setCurrentIndex(hours);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    // Null if F2 did not open an editor in the hours cell, which the assertion below turns into a
    // clear stop.
    QWidget *editor = grid->indexWidget(hours);
    ASSERT_TRUE(editor);
    auto *time = qobject_cast<QDateTimeEdit *>(editor);
    ASSERT_TRUE(time);
    // The hours part, as a click into it leaves it.
    time->setSelectedSection(QDateTimeEdit::HourSection);
    // The two digits overwrite the hour section and leave the minutes as they are, so the stored
    // value is 2.0 hours.
    QTest::keyClicks(editor, u"02"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // Delivers events that the Return key has queued, so that the dataset state read next is the
    // settled one.
    QCoreApplication::sendPostedEvents();
    // Return may already have stored the row. The Post button is pressed only if the row is still
    // open.
    if (rows.isEditing())
        navigator->button(Button::Post)->click();
    // Neither a question nor an error message may come up on the way; the texts are printed if one
    // did.
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_FALSE(rows.isEditing());
    const auto stored = db().select(
        u"SELECT IDstroje, IDprof, KodProfs, Hodiny FROM UdrzbyPrac WHERE OsobniCislo = 11"_s);
    ASSERT_TRUE(stored->next()) << "the worker's row is stored";
    EXPECT_EQ(stored->value(0).toString(), u"M1"_s);
    EXPECT_EQ(stored->value(1).toString(), u"Revize1"_s);
    // The record had no profession, so EL can only come from the worker.
    EXPECT_EQ(stored->value(2).toString(), u"EL"_s);
    EXPECT_DOUBLE_EQ(stored->value(3).toDouble(), 2.0);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE ProfPC = 5 AND KodProfs = 'EL'"_s)
            .toInt(),
        1);
}

// The stored filter narrows the picker on the tab of all workers to ZAM, whereas the picker under
// a profession goes by that profession. Both handlers are called directly, and the list is read
// while the dialog is open, since that is when its filter applies.
TEST_P(EntryWorkersTest, TheWorkerPickerAppliesTheUsersInputFilter)
{
    planWithWorkers({{u"DatumP"_s, at(1)}}, {11});
    setUp(5);
    // A filter row belongs to a user and a table. JeVstupni marks it as the input filter, and it
    // must be stored before the picker opens.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, module<core::modules::TDM>().loggedUserCode()},
               {u"File"_s, u"Pracovnici"_s},
               {u"Filter"_s, u"KodProfs='ZAM'"_s},
               {u"JeVstupni"_s, true}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet17"_s));
    // Declared outside the handler because it is compared after the dialog has closed.
    QList<int> offered;
    whenModalShows([&](QWidget &modal) {
        auto &list = module<core::modules::TDM>().fftPracovnici;
        // Walking the list leaves the cursor at its end, so worker 13 has to be located again
        // before accepting.
        for (list.first(); !list.eof(); list.next())
            offered.append(list[u"OsobniCislo"_s].asInt());
        ASSERT_TRUE(list.locate(u"OsobniCislo"_s, {13}));
        static_cast<QDialog &>(modal).accept();
    });
    form.allWorkersPage()->SMDBGrid8EditButtonClick(u"OsobniCislo"_s);
    // Workers 11 and 12 are EL and drop out under KodProfs='ZAM', which leaves 13.
    EXPECT_EQ(offered, QList<int>{13}) << prompt.texts().join(u'|').toStdString();
    core::data::TableDataset &rows = allWorkers();
    EXPECT_EQ(rows.state(), core::data::Dataset::State::Insert) << "left open for the user";
    EXPECT_EQ(rows[u"OsobniCislo"_s].asInt(), 13);
    // The rate comes from the worker's own record, which SetUp gave 100.
    EXPECT_EQ(rows[u"HodSazba"_s].asMoney(), core::services::Money::fromWhole(100));
    rows.post();
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE ProfPC = 5 AND KodProfs = 'ZAM'"_s)
            .toInt(),
        1);
    EXPECT_EQ(rowsOf(11).size(), 1) << "the existing row is not replaced";

    // Under a profession the picker offers that profession's workers.
    auto &professions = module<core::modules::TDM2>().fftUdrzbyProfs;
    // Makes EL the current profession, which is what the picker on the other workers' page goes
    // by.
    ASSERT_TRUE(professions.locate(u"KodProfs"_s, {u"EL"_s}));
    offered.clear();
    whenModalShows([&](QWidget &modal) {
        auto &list = module<core::modules::TDM>().fftPracovnici;
        for (list.first(); !list.eof(); list.next())
            offered.append(list[u"OsobniCislo"_s].asInt());
        // Rejected, so that this second part only looks at the list and adds no row.
        static_cast<QDialog &>(modal).reject();
    });
    form.workersPage()->SMDBGrid1EditButtonClick(u"OsobniCislo"_s);
    std::sort(offered.begin(), offered.end());
    // The ZAM filter is still stored for the user, yet both EL workers appear. If the two
    // conditions were combined, the list would be empty.
    EXPECT_EQ(offered, (QList<int>{11, 12}));
}

// Kept for one installation: leaving "Pracovníci" sums a record for SAP.
TEST_P(EntryWorkersTest, LeavingTheWorkersTabSumsASapRecordWhereTheSettingSaysSo)
{
    planWithWorkers({{u"DatumP"_s, at(1)}}, {11});
    setUp(5);
    // The record's installation is X1, so the setting has an effect in the second pass alone.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    set({{u"BoolSAP"_s, true}, {u"Trvani"_s, 9.0}});
    // X2 comes first because X1 overwrites the duration. Starting from 9.0, the first pass must
    // leave it and the second must bring it to the 2.5 hours of the one worker row.
    for (const auto &[named, trvani] : {std::pair{u"X2"_s, 9.0}, std::pair{u"X1"_s, 2.5}}) {
        SCOPED_TRACE(named.toStdString());
        registry->setValue(u"EntryWorkersTabSumInstallation"_s, named);
        maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                                 EntryState::fromCurrentPlanRow(*context->modules),
                                                 window.get());
        form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet17"_s));
        core::data::TableDataset &rows = allWorkers();
        ASSERT_FALSE(rows.isEmpty());
        rows.edit();
        // Only the hours are written, without times, so the sum has to accept rows that carry
        // nothing but a duration.
        writeRow(rows, {{u"Hodiny"_s, 2.5}});
        // The tab change itself starts the sum, so the edited row is posted before it.
        form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet2"_s));
        EXPECT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), trvani);
        // Unlike the sum buttons, which ask first, this sum runs without a confirmation.
        EXPECT_TRUE(prompt.shown().isEmpty()) << "no question";
    }
}

// "Kopie do prostoje" of the current row on "Pracovníci" writes the journal once.
TEST_P(EntryWorkersTest, TheCurrentRowGoesToTheDowntimeOnce)
{
    planWithWorkers({{u"DatumP"_s, at(1)}}, {11});
    setUp(5);
    // The downtime type must exist before the record refers to it by its code P.
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    set({{u"TypProstoje"_s, u"P"_s}, {u"Prostoj"_s, 0.0}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet17"_s));
    core::data::TableDataset &rows = allWorkers();
    ASSERT_FALSE(rows.isEmpty());
    rows.edit();
    // 08:00 to 10:00 gives the 2 hours expected as downtime below.
    writeRow(rows, {{u"Datum"_s, at(1)}, {u"CasOd"_s, QTime(8, 0)}, {u"CasDo"_s, QTime(10, 0)}});
    // The second press must update what the first one wrote: one journal row and 2.0 hours, where
    // adding again would give two rows and 4.0.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        button(form, u"LMDButton15"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        EXPECT_EQ(count(u"StrSledPro"_s), 1);
        EXPECT_DOUBLE_EQ(value(u"Prostoj"_s).toDouble(), 2.0);
    }
}

// A locked row's description cannot be changed on "Pracovníci".
TEST_P(EntryWorkersTest, ALockedRowsDescriptionIsReadOnly)
{
    planWithWorkers({{u"DatumP"_s, at(1)}}, {11});
    setUp(5);
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet17"_s));
    // The named widget is a wrapper; the read-only state is held by the text field inside it.
    auto *memo = form.findChild<QWidget *>(u"DBMemo7"_s)->findChild<QPlainTextEdit *>();
    ASSERT_TRUE(memo);
    core::data::TableDataset &rows = allWorkers();
    // Locked first and then unlocked on the same row, so that the test also catches a field that
    // stays read-only once it has been set.
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        rows.edit();
        writeRow(rows, {{u"JeFix"_s, locked}});
        // The field takes its state from the current row when it gains focus. Sending the event
        // directly avoids depending on an active window.
        QFocusEvent entered(QEvent::FocusIn);
        QCoreApplication::sendEvent(memo, &entered);
        // Lets queued work triggered by the focus event run before the state is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(memo->isReadOnly(), locked);
    }
}

// The user's TabsUdr when the entry shows: " 2 1" hides "Profese/Prac" and
// disables "Materiál"; blanks only change nothing.
TEST_P(EntryWorkersTest, TheUsersTabSettingHidesAndDisablesTabs)
{
    planWithWorkers({{u"DatumP"_s, at(1)}}, {});
    // A setting string and what it does to the two tabs it addresses, at positions 2 and 4.
    struct Case
    {
        QString setting;
        bool workersVisible, materialEnabled;
    };
    for (const Case &c : {Case{u" 2 1"_s, false, false}, Case{u"    "_s, true, true}}) {
        SCOPED_TRACE(c.setting.toStdString());
        // Written before setUp and the form, so that the new string is in place when the entry
        // reads it.
        db().exec(u"UPDATE UisParam SET TabsUdr = ? WHERE KodUIS = ?"_s,
                  {c.setting, module<core::modules::TDM>().loggedUserCode()});
        setUp(5);
        maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                                 EntryState::fromCurrentPlanRow(*context->modules),
                                                 window.get());
        form.show();
        QTabWidget *pages = form.pages();
        // Looks the index up by page widget, so the checks do not depend on tab order. A hidden
        // tab keeps its index, so this works for it too.
        const auto index = [&](const QString &name) {
            return pages->indexOf(form.findChild<QWidget *>(name));
        };
        EXPECT_EQ(pages->isTabVisible(index(u"TabSheet2"_s)), c.workersVisible);
        // The tab of all workers sits at position 3, which is blank in both strings, so it has to
        // stay visible and enabled.
        EXPECT_TRUE(pages->isTabVisible(index(u"TabSheet17"_s)));
        EXPECT_TRUE(pages->isTabEnabled(index(u"TabSheet17"_s)));
        EXPECT_TRUE(pages->isTabVisible(index(u"TabSheet3"_s)));
        EXPECT_EQ(pages->isTabEnabled(index(u"TabSheet3"_s)), c.materialEnabled);
        form.close();
    }
}

// The reader on "Materiál": a code found in the catalogue books one piece,
// an unknown one stays in the field; codes end with Enter when the user says so.
TEST_P(EntryWorkersTest, TheReaderBooksKnownCodesIntoTheMaterial)
{
    planWithWorkers({{u"DatumP"_s, at(1)}}, {});
    setUp(5);
    // Codes 12 and 123 are chosen because one begins with the other, which matters when the text
    // is tried after each key.
    for (const QString &code : {u"A100"_s, u"B200"_s, u"12"_s, u"123"_s})
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
    // Tells the form that this user's reader ends a code with Enter. It is stored before the form
    // is built.
    db().exec(u"UPDATE UisParam SET JeSnimacEnter = ? WHERE KodUIS = ?"_s,
              {true, module<core::modules::TDM>().loggedUserCode()});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet3"_s));
    QPlainTextEdit *field = form.materialPage()->readerField();
    ASSERT_TRUE(field);
    button(form, u"btnScanner"_s)->click();
    // The text is put into the field directly and only the key release is sent, as that is the
    // event the reader acts on.
    const auto release = [&](int key) {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &event);
    };
    // Keyed by code, so repeated rows of one code would show the quantity of a single row. The 3.0
    // expected below thus proves that the scans were added up in one row.
    const auto material = [&] {
        QMap<QString, double> rows;
        auto q = db().select(u"SELECT KodMat, Mnozstvi FROM UdrzbyMat WHERE ProfPC = 5"_s);
        while (q->next())
            rows.insert(q->value(0).toString(), q->value(1).toDouble());
        return rows;
    };
    // Three scans of the same code: the first books one piece and the next two raise the quantity
    // to 3.
    for (int scan = 1; scan <= 3; ++scan) {
        field->setPlainText(u"A100"_s);
        release(Qt::Key_A);
        EXPECT_EQ(field->toPlainText(), u"A100"_s) << "not before Enter";
        field->setPlainText(u"A100\n"_s);
        release(Qt::Key_Return);
        EXPECT_TRUE(field->toPlainText().isEmpty());
    }
    EXPECT_EQ(material(), (QMap<QString, double>{{u"A100"_s, 3.0}}));
    field->setPlainText(u"X999\n"_s);
    release(Qt::Key_Return);
    EXPECT_EQ(field->toPlainText(), u"X999\n"_s) << "an unknown code stays";
    EXPECT_EQ(material(), (QMap<QString, double>{{u"A100"_s, 3.0}}));

    // Without Enter each key tries the text: "12" is booked before the "3".
    maintenance::entry::ReaderMaterialInput reader(*context->modules);
    // Default settings do not wait for Enter. "1" is not in the catalogue and returns false, "12"
    // is and gets booked, and the "3" that follows stands alone, so 123 cannot be reached in this
    // mode.
    const maintenance::entry::ReaderMaterialInput::Settings everyKey;
    EXPECT_FALSE(reader.keyReleased(Qt::Key_1, u"1"_s, everyKey));
    EXPECT_TRUE(reader.keyReleased(Qt::Key_2, u"12"_s, everyKey));
    EXPECT_FALSE(reader.keyReleased(Qt::Key_3, u"3"_s, everyKey));
    EXPECT_EQ(material().value(u"12"_s), 1.0);

    // A row being edited: its own code or an empty one takes the scan,
    // another code takes nothing.
    core::data::TableDataset &lines = module<core::modules::TDM2>().fftUdrzbyMat;
    lines.append();
    lines[u"Mnozstvi"_s] = 5.0;
    // The open row has a quantity but no code, so the scan fills in B200 and stores the row with
    // its 5 instead of adding a piece.
    EXPECT_TRUE(reader.keyReleased(Qt::Key_Return, u"B200"_s, everyKey));
    EXPECT_EQ(material().value(u"B200"_s), 5.0) << "the typed quantity kept";
    ASSERT_TRUE(lines.locate(u"KodMat"_s, {u"B200"_s}));
    lines.edit();
    // True means that the scan was dealt with, not that a piece was booked: B200 is being edited,
    // so A100 stays at 3 and B200 at 5.
    EXPECT_TRUE(reader.keyReleased(Qt::Key_Return, u"A100"_s, everyKey));
    EXPECT_EQ(material().value(u"A100"_s), 3.0);
    EXPECT_EQ(material().value(u"B200"_s), 5.0);
    // The scan may have left the row open, and it must be closed before another row is located.
    if (lines.isEditing())
        lines.cancel();

    // Rows of quantity 0 go, the others stay.
    for (const QString &code : {u"A100"_s, u"12"_s}) {
        ASSERT_TRUE(lines.locate(u"KodMat"_s, {code}));
        lines.edit();
        lines[u"Mnozstvi"_s] = 0.0;
        lines.post();
    }
    // Returns the number of rows removed, here A100 and 12, which were just set to zero.
    EXPECT_EQ(reader.deleteZeroQuantity(), 2);
    EXPECT_EQ(material(), (QMap<QString, double>{{u"B200"_s, 5.0}}));
}

// "Nastavit vzor" on "Pracovníci": the user's own pattern rows, a new one
// dated today and stored at once, its work type and surcharge picked from
// their lists; "Naplnit dle vzoru" then stamps them onto the worker.
TEST_P(EntryWorkersTest, ThePatternEditorKeepsTheUsersRowsForTheFill)
{
    planWithWorkers({{u"DatumP"_s, at(1)}}, {11});
    setUp(5);
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"A"_s}});
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"B"_s}});
    insertRow(u"PracPriplatky"_s, {{u"Pripl"_s, u"N"_s}, {u"ProcNavic"_s, 25.0}});
    const int user = module<core::modules::TDM>().loggedUserCode();
    // A pattern row of a different user code, there to show that the editor filters by user.
    insertRow(u"UdrzbyPracVzor"_s, {{u"KodUIS"_s, user + 1}, {u"Datum"_s, at(1)}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet17"_s));
    QPushButton *setPattern = button(form, u"btnNastavitVzor"_s);
    ASSERT_TRUE(setPattern && setPattern->isEnabled());
    // Prepares the answer to a code list that opens on top of the pattern editor, so it has to be
    // called before chooseCode. The code is captured by value because the handler runs after this
    // call has returned.
    const auto pick = [](const QString &code) {
        whenModalShows([code](QWidget &modal) {
            // A cast to a reference throws if some other dialog appears, so a wrong window cannot
            // pass unnoticed.
            auto &list = dynamic_cast<ui::forms::CodeListDialog &>(modal);
            ASSERT_TRUE(list.dataset().locate(list.keyField(), {code}));
            list.accept();
        });
    };
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto &pattern = dynamic_cast<maintenance::entry::TfrmUdrzbyPracVzor &>(modal);
        shown = true;
        core::data::Dataset &rows = pattern.dataset();
        EXPECT_TRUE(rows.isEmpty()) << "another user's pattern is not shown";
        rows.append();
        // Browse state right after append means the new row has been posted, so later changes need
        // an edit() of their own.
        EXPECT_EQ(rows.state(), core::data::Dataset::State::Browse) << "stored at once";
        // Compared with the fixture's clock, not the system date, so the result does not depend on
        // the day of the run.
        EXPECT_EQ(rows[u"Datum"_s].value().toDateTime().date(), clock.now().date());
        rows.edit();
        rows[u"CasOd"_s] = QTime(6, 0);
        rows[u"CasDo"_s] = QTime(14, 0);
        rows.post();
        for (const auto &[field, code] :
             {std::pair{u"TypPrace"_s, u"B"_s}, std::pair{u"Pripl"_s, u"N"_s}}) {
            // The handler is queued anew for each field, since each call to chooseCode opens its
            // own list.
            pick(code);
            pattern.chooseCode(field);
        }
        pattern.accept();
    });
    setPattern->click();
    ASSERT_TRUE(shown);
    // Reads the stored rows after the editor has closed, which shows that the picked codes were
    // saved along with the times.
    auto q = db().select(u"SELECT CasOd, CasDo, TypPrace, Pripl FROM UdrzbyPracVzor "
                         "WHERE KodUIS = ?"_s,
                         {user});
    ASSERT_TRUE(q->next());
    EXPECT_EQ(q->value(0).toTime(), QTime(6, 0));
    EXPECT_EQ(q->value(1).toTime(), QTime(14, 0));
    EXPECT_EQ(q->value(2).toString(), u"B"_s);
    EXPECT_EQ(q->value(3).toString(), u"N"_s);
    // Exactly one row for this user: picking the codes changed the new row and did not add others.
    EXPECT_FALSE(q->next());
}

// Runs the parameterised tests once per database backend. The two plain rule tests at the top are
// not part of this and run once.
VELMARIS_INSTANTIATE_BACKENDS(EntryWorkersTest);

} // namespace
