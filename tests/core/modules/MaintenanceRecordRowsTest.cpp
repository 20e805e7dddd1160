/*
 * Checks the rules that apply when workers, professions, material and tasks are added to a
 * maintenance record, changed or removed. The tests work through the module datasets as a screen
 * would: append or edit, assign fields, post. Many values are derived, and many refusals raised,
 * at the assignment itself, so tests often look at a row before it is stored. A refusal shows as
 * an Abort, usually with a message that the prompt has recorded, and table counts then confirm
 * what was kept. Two static rule classes are also tested directly, without a database.
 */
#include "MaintenanceRecordFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/MaintenanceScreens.h"
#include "core/modules/tdm2/RecordMaterialRules.h"
#include "core/modules/tdm2/RecordWorkerRules.h"
#include "core/services/Money.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <utility>
#include <vector>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Abort;
using core::data::Dataset;
using core::services::Money;

using modulestest::ActiveRegister;

namespace {

// Shared by the tests of fixed worker rows and of locked records, which expect the same wording.
const QString locked = u"Věta je zamčená. Nelze provést!"_s;

// Times carry no date, so 0:00 as an end has to mean the end of the day and not its beginning.
TEST(RecordWorkerTimes, OverlapsAndCoverCountMidnightAsTheLastMinute)
{
    const auto t = [](int h, int m = 0) { return QTime(h, m); };
    using Rules = tdm2::RecordWorkerRules;
    // Spans that only touch do not overlap: one ends at 10:00 and the other starts at 10:00.
    // Starting at 9:59 is enough to clash.
    EXPECT_FALSE(Rules::overlaps(t(10), t(12), t(8), t(10)));
    EXPECT_TRUE(Rules::overlaps(t(9, 59), t(11), t(8), t(10)));
    // Both spans end at midnight. Read as the start of the day, 0:00 would lie before 22:00 and
    // 23:00 and the shared last hour would be missed.
    EXPECT_TRUE(Rules::overlaps(t(22), t(0), t(23), t(0)));
    EXPECT_FALSE(Rules::overlaps(t(6), t(8), t(22), t(0)));
    EXPECT_TRUE(Rules::covers(t(6), t(14), t(8), t(12)));
    // The span 13:00 to 15:00 begins inside 6:00 to 14:00 but runs an hour past its end, and
    // partial cover does not count.
    EXPECT_FALSE(Rules::covers(t(6), t(14), t(13), t(15)));
    EXPECT_TRUE(Rules::covers(t(22), t(0), t(22), t(0)));
}

TEST(RecordMaterialFiller, TheLowestFreeFillerModuleIsTaken)
{
    using Rules = tdm2::RecordMaterialRules;
    EXPECT_EQ(Rules::freeFillerModule({}), u"X0"_s);
    // Letter case is ignored and an empty module takes up no name. X0 and x1 are taken, so X2 is
    // the lowest free one, although X3 is in use as well.
    EXPECT_EQ(Rules::freeFillerModule({u""_s, u"X0"_s, u"x1"_s, u"X3"_s}), u"X2"_s);
    QStringList all;
    // Fills X0 to X98. With these 99 names taken there is no filler left, and the result is an
    // empty string.
    for (int n = 0; n < 99; ++n)
        all.append(u"X%1"_s.arg(n));
    EXPECT_EQ(Rules::freeFillerModule(all), QString());
}

// Adds to the record what its rows refer to: two workers, their profession, surcharges, VAT rates
// and one profession row. The profession and worker datasets are open when a test starts; material
// and tasks are not.
class MaintenanceRecordRowsTest : public modulestest::MaintenanceRecordTest
{
protected:
    void SetUp() override
    {
        MaintenanceRecordTest::SetUp();
        if (IsSkipped())
            return;
        // Both workers have the same profession, team and hourly rate of 200, so the tests can
        // swap one for the other and differ only in the number and the name.
        for (const auto &[number, name] : {std::pair{10, "Novák"}, {11, "Dvořák"}})
            insertRow(u"Pracovnici"_s, {{u"OsobniCislo"_s, number},
                                        {u"Prijmeni"_s, QString::fromUtf8(name)},
                                        {u"Jmeno"_s, u"Jan"_s},
                                        {u"KodProfs"_s, u"EL"_s},
                                        {u"AktTeam"_s, u"T1"_s},
                                        {u"HodSazba"_s, Money::fromWhole(200).toSqlValue()}});
        insertRow(u"Profese"_s, {{u"KodProfs"_s, u"EL"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
        // NP adds 10 percent and SO 25 percent. Only SO is marked for weekends, which is how a
        // date can select it.
        insertRow(u"PracPriplatky"_s, {{u"Pripl"_s, u"NP"_s}, {u"ProcNavic"_s, 10.0}});
        insertRow(u"PracPriplatky"_s,
                  {{u"Pripl"_s, u"SO"_s}, {u"ProcNavic"_s, 25.0}, {u"JeVikend"_s, true}});
        // The material tests depend on this list: 21 is the preset rate, and 17 has to stay out of
        // it to be refused.
        for (const double rate : {21.0, 12.0})
            insertRow(u"CisDPH"_s, {{u"DPH"_s, rate}});
        // Stored before the datasets are opened, so that they load it and new worker rows have a
        // profession to belong to.
        insertRow(u"UdrzbyProfs"_s, recordRow({{u"KodProfs"_s, u"EL"_s}}));
        dm2->fftUdrzbyProfs.open();
        dm2->fftUdrzbyPrac.open();
    }

    // A new worker row under the record's profession EL, not yet stored.
    Dataset &newWorker(int number, QTime from, QTime to)
    {
        // The row is returned while still being inserted. Team, profession, hours and rate are
        // filled in by these assignments, so a test can check them without a post; it must then
        // post or cancel the row itself.
        Dataset &workers = dm2->fftUdrzbyPrac;
        workers.append();
        workers[u"OsobniCislo"_s] = number;
        workers[u"CasOd"_s] = from;
        workers[u"CasDo"_s] = to;
        return workers;
    }

    // Writes a worker row of another record, M2 / Oprava / 1, on the same day. It goes into the
    // table directly, so the rules of the worker dataset do not run for it.
    void otherRecordWorker(int number, QTime from, QTime to)
    {
        insertRow(u"UdrzbyPrac"_s, {{u"IDstroje"_s, u"M2"_s},
                                    {u"IDprof"_s, u"Oprava"_s},
                                    {u"ProfPC"_s, 1},
                                    {u"KodProfs"_s, u"EL"_s},
                                    {u"OsobniCislo"_s, number},
                                    {u"Datum"_s, recordDate},
                                    {u"CasOd"_s, from},
                                    {u"CasDo"_s, to}});
    }

    int count(const QString &table)
    {
        // Counts the whole table, including rows that belong to other records.
        return scalar(u"SELECT COUNT(*) FROM "_s + table).toInt();
    }
};

TEST_P(MaintenanceRecordRowsTest, AWorkerRowCountsItsHoursFromItsTimes)
{
    struct Case
    {
        QTime from;
        QTime to;
        double hours;
        int minutes;
    };
    // From 8:00 to 12:30 is 4.5 hours or 270 minutes. From 22:00 to 0:00 is 2 hours or 120
    // minutes, because midnight as an end closes the same day instead of giving a negative span.
    const Case cases[] = {{QTime(8, 0), QTime(12, 30), 4.5, 270}, {QTime(22, 0), QTime(0, 0), 2, 120}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString());
        Dataset &row = newWorker(10, c.from, c.to);
        EXPECT_DOUBLE_EQ(row[u"Hodiny"_s].asFloat(), c.hours);
        EXPECT_EQ(row[u"Minuty"_s].asInt(), c.minutes);
        // Team and profession come from the worker's own row in Pracovnici, the date from the
        // maintenance record.
        EXPECT_EQ(row[u"AktTeam"_s].asString(), u"T1"_s);
        EXPECT_EQ(row[u"KodProfsPrac"_s].asString(), u"EL"_s);
        EXPECT_EQ(row[u"Datum"_s].asDateTime(), recordDate);
        // Drops the row so that the next case appends afresh and nothing of this one is stored.
        row.cancel();
    }
}

TEST_P(MaintenanceRecordRowsTest, TheRegistersTabDatesNewWorkersTodayAndHearsOfStoredRows)
{
    ActiveRegister screen;
    // The module keeps a pointer to a local object, so it has to be set back to null before the
    // test returns.
    dm2->setMaintenanceScreens(&screen);
    // Midnight of the test clock's day; the time of day must not get into the date of a new row.
    const QDateTime today(clock.now().date(), QTime(0, 0));
    Dataset &all = dm2->fftUdrzbyPrac2;
    all.open();
    all.append();
    // The same active Workers tab gives two different dates: a row added in this dataset is dated
    // today, while a row added under the record below takes the record's date.
    EXPECT_EQ(all[u"Datum"_s].asDateTime(), today);
    all.cancel();
    Dataset &row = newWorker(10, QTime(8, 0), QTime(9, 0));
    EXPECT_EQ(row[u"Datum"_s].asDateTime(), recordDate);
    row.post();
    EXPECT_EQ(screen.workerRows, 1);

    // On another tab the second row is stored just the same, but the register is not told and the
    // count stays at one.
    screen.tab = tdm2::MaintenanceScreens::Tab::Other;
    newWorker(11, QTime(8, 0), QTime(9, 0)).post();
    EXPECT_EQ(screen.workerRows, 1);

    // The material code has to be in the catalogue, or assigning it below would be refused.
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"S1"_s}, {u"NazevMat"_s, u"Šroub"_s}});
    Dataset &material = dm2->fftUdrzbyMat;
    material.open();
    material.append();
    material[u"KodMat"_s] = u"S1"_s;
    material.post();
    // The tab is still Other here, so the report of changed costs does not depend on the Workers
    // tab.
    EXPECT_EQ(screen.costsChanged, 1);
    dm2->setMaintenanceScreens(nullptr);
}

TEST_P(MaintenanceRecordRowsTest, AWeekendDateTakesTheSurchargeAndItsRaisedRate)
{
    Dataset &row = newWorker(10, QTime(8, 0), QTime(10, 0));
    // 2 March 2024 is a Saturday, which brings in the weekend surcharge SO. The rate becomes 200 ×
    // 1.25 = 250.
    row[u"Datum"_s] = QDateTime(QDate(2024, 3, 2), QTime(0, 0));
    EXPECT_EQ(row[u"Pripl"_s].asString(), u"SO"_s);
    EXPECT_EQ(row[u"HodSazba"_s].asMoney().toString(), u"250.0000"_s);
    // The new surcharge is worked out from the worker's own rate and not from the raised one: 200
    // × 1.10 = 220, where 250 × 1.10 would give 275.
    row[u"Pripl"_s] = u"NP"_s;
    EXPECT_EQ(row[u"HodSazba"_s].asMoney().toString(), u"220.0000"_s);

    // An unknown surcharge is refused, but the row stays open with its former value. That is why
    // the next assignment needs no new edit.
    EXPECT_THROW(row[u"Pripl"_s] = u"ZZ"_s, Abort);
    EXPECT_EQ(prompt.lastText(), u"Není v číselníku!"_s);
    EXPECT_EQ(row[u"Pripl"_s].asString(), u"NP"_s);
    // Clearing the surcharge is allowed and brings the rate back to the plain 200.
    row[u"Pripl"_s] = u""_s;
    EXPECT_EQ(row[u"HodSazba"_s].asMoney().toString(), u"200.0000"_s);
}

TEST_P(MaintenanceRecordRowsTest, AWorkerBusyOnAnotherRecordIsRefusedWithTheCheckOn)
{
    // The other record holds worker 10 from 8:00 to 10:00, and the check is switched on by this
    // setting.
    setParam(u"KontrUdrzbyPrac"_s, true);
    otherRecordWorker(10, QTime(8, 0), QTime(10, 0));
    struct Case
    {
        QTime from;
        QTime to;
        bool stored;
    };
    // The first and third cases only touch the busy span at 10:00 and at 8:00, so they pass. The
    // second shares the one minute from 9:59 to 10:00 and is refused.
    const Case cases[] = {
        {QTime(10, 0), QTime(12, 0), true},
        {QTime(9, 59), QTime(11, 0), false},
        {QTime(6, 0), QTime(8, 0), true},
        // The record's own rows never clash.
        {QTime(10, 30), QTime(11, 30), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString());
        // Cleared for each case, since the stored cases expect that no message at all was shown.
        prompt.clear();
        Dataset &row = newWorker(10, c.from, c.to);
        if (c.stored) {
            row.post();
            EXPECT_EQ(prompt.texts(), QStringList());
            continue;
        }
        EXPECT_THROW(row.post(), Abort);
        // The message names the worker, then the key of the other record with its date and times.
        // Only this beginning is compared.
        EXPECT_TRUE(prompt.lastText().startsWith(
            u"POZOR! V této době je již pracovník zapsán na jiné údržbě [Novák Jan]\n\r"
            "M2/Oprava/1 (1.3.2024 08:00 - 10:00)"_s));
        // A refused post also gives up the new row, so the next case can append without cancelling
        // first.
        EXPECT_EQ(row.state(), Dataset::State::Browse);
    }
    // One row of the other record and the three accepted ones; the refused row left nothing
    // behind.
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 4);
}

TEST_P(MaintenanceRecordRowsTest, ThePlannedTimeCheckSetsTheShiftOrOnlyWarns)
{
    setParam(u"KontrolaPracDispCas"_s, true);
    // Worker 10 is planned from 6:00 to 14:00 in shift 2 on the record's day.
    insertRow(u"PracDispCas"_s, {{u"OsobniCislo"_s, 10},
                                 {u"Datum"_s, recordDate.date()},
                                 {u"CasOd"_s, QTime(6, 0)},
                                 {u"CasDo"_s, QTime(14, 0)},
                                 {u"Smena"_s, 2}});
    Dataset &inside = newWorker(10, QTime(8, 0), QTime(12, 0));
    inside.post();
    // The shift was never assigned by the test. It comes from the planned time, because 8:00 to
    // 12:00 lies wholly within it.
    EXPECT_EQ(inside[u"Smena"_s].asInt(), 2);
    EXPECT_EQ(prompt.texts(), QStringList());

    // Ends an hour after the planned time. The check then shows its warning, yet the row is
    // stored, so both rows are counted at the end.
    Dataset &outside = newWorker(10, QTime(13, 0), QTime(15, 0));
    outside.post();
    EXPECT_EQ(prompt.lastText(), u"1.3.2024 Novák Jan\n\r\n\rPOZOR! Chybný zápis od-do nebo chyba "
                                 "v plánované pracovní době.\n\rOpravte zápis nebo nahlašte změnu "
                                 "pracovní doby."_s);
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 2);
}

TEST_P(MaintenanceRecordRowsTest, FixedRowsAndRowsWithAQuestionnaireStayAsTheyAre)
{
    // Written directly to the table, since the dataset would refuse later changes to a fixed row.
    // Worker 10 has the fixed row, worker 11 an ordinary one that a questionnaire refers to.
    insertRow(u"UdrzbyPrac"_s, recordRow({{u"KodProfs"_s, u"EL"_s},
                                          {u"OsobniCislo"_s, 10},
                                          {u"Datum"_s, recordDate},
                                          {u"Hodiny"_s, 2.0},
                                          {u"JeFix"_s, true}}));
    insertRow(u"UdrzbyPrac"_s, recordRow({{u"KodProfs"_s, u"EL"_s},
                                          {u"OsobniCislo"_s, 11},
                                          {u"Datum"_s, recordDate},
                                          {u"Hodiny"_s, 3.0}}));
    // The questionnaire belongs to a worker row through the record's key, the profession and the
    // worker's number together.
    insertRow(u"DotazBRC"_s, recordRow({{u"KodProfs"_s, u"EL"_s}, {u"OsobniCislo"_s, 11}}));
    Dataset &workers = dm2->fftUdrzbyPrac;
    // The dataset was opened in SetUp, before these rows existed.
    workers.refresh();

    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {10}));
    for (const QString &field : {u"Hodiny"_s, u"CasOd"_s, u"Smena"_s, u"Datum"_s}) {
        SCOPED_TRACE(field.toStdString());
        // Each refusal puts the dataset back to Browse, so every field needs an edit of its own.
        workers.edit();
        // Each field gets a value of its own type that differs from the stored one, so that the
        // refusal is due to the fixed row and not to an unsuitable value.
        const QVariant value = field == u"Hodiny"_s   ? QVariant(5.0)
                               : field == u"CasOd"_s  ? QVariant(QTime(7, 0))
                               : field == u"Smena"_s  ? QVariant(3)
                                                      : QVariant(recordDate.addDays(1));
        EXPECT_THROW(workers[field] = value, Abort);
        EXPECT_EQ(prompt.lastText(), locked);
        EXPECT_EQ(workers.state(), Dataset::State::Browse);
    }
    EXPECT_THROW(workers.remove(), Abort);
    EXPECT_DOUBLE_EQ(workers[u"Hodiny"_s].asFloat(), 2.0);

    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {11}));
    // Opening the row for editing is still allowed; the questionnaire stops the change at the
    // first assignment to a field it protects.
    workers.edit();
    EXPECT_THROW(workers[u"Hodiny"_s] = 4.0, Abort);
    EXPECT_EQ(prompt.lastText(), u"K dané větě je vyplněn dotazník BRC. Nelze změnit!"_s);
    EXPECT_THROW(workers.remove(), Abort);
    EXPECT_EQ(prompt.lastText(), u"K dané větě je vyplněn dotazník BRC. Nelze odstranit!"_s);
    // Neither removal took effect, for the fixed row or for the one with a questionnaire.
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 2);
}

TEST_P(MaintenanceRecordRowsTest, OnlyAdministratorsBookWorkersTheyAreNotListedFor)
{
    // With the filter on, a user who is not an administrator may book only the workers listed for
    // him in PracRights. User 5 is listed for worker 10 alone.
    setParam(u"JeFiltrPrac"_s, true);
    insertRow(u"PracRights"_s, {{u"KODUIS"_s, 5}, {u"OsobniCislo"_s, 10}});
    newWorker(10, QTime(8, 0), QTime(9, 0)).post();
    Dataset &other = newWorker(11, QTime(8, 0), QTime(9, 0));
    // The worker can be entered and the refusal comes only at the post.
    EXPECT_THROW(other.post(), Abort);
    EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo na tohoto pracovníka!"_s);
    // Clears away the refused row before the next append.
    other.cancel();

    db().exec(u"UPDATE Uis SET TypUIS = 1"_s);
    // The modules work with a copy of the user, so the changed type takes effect only after it is
    // copied again.
    dm->copyLoggedUser(5);
    newWorker(11, QTime(8, 0), QTime(9, 0)).post();
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 2);
}

TEST_P(MaintenanceRecordRowsTest, ALockedRecordTakesNoNewRows)
{
    // The lock is read from the record dataset, hence the refresh after the direct update.
    db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {true});
    dm->fftUdrzbyAll.refresh();
    // Covers the four kinds of rows below a record: professions, workers, material and tasks. The
    // element type is spelled out so that the loop handles them all as plain datasets.
    for (Dataset *rows : std::initializer_list<Dataset *>{
             &dm2->fftUdrzbyProfs, &dm2->fftUdrzbyPrac, &dm2->fftUdrzbyMat, &dm2->fftUkonyUdrzby}) {
        SCOPED_TRACE(rows->name().toStdString());
        prompt.clear();
        if (!rows->isActive())
            rows->open();
        // The refusal comes at the append, before any field could be filled in, and leaves no row
        // in progress.
        EXPECT_THROW(rows->append(), Abort);
        EXPECT_EQ(prompt.lastText(), locked);
        EXPECT_EQ(rows->state(), Dataset::State::Browse);
    }
}

TEST_P(MaintenanceRecordRowsTest, TheResponsibleProfessionMovesAndTheRecordFollows)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    Dataset &professions = dm2->fftUdrzbyProfs;
    Dataset &record = dm->fftUdrzbyAll;
    professions.edit();
    professions[u"Hodiny"_s] = 1.25;
    // Minutes follow the hours at the assignment: 1.25 × 60 = 75.
    EXPECT_EQ(professions[u"Minuty"_s].asInt(), 75);
    professions[u"ZodProfese"_s] = true;
    professions.post();
    // Posting the profession sets its code in the record dataset. The record's own post afterwards
    // is what stores it.
    EXPECT_EQ(record[u"ZodProfese"_s].asString(), u"EL"_s);
    record.post();

    professions.append();
    professions[u"KodProfs"_s] = u"ZAM"_s;
    // EL still carries the mark at this point. Storing ZAM with it has to take it away from EL, so
    // that one profession at most is responsible.
    professions[u"ZodProfese"_s] = true;
    professions.post();
    EXPECT_EQ(record[u"ZodProfese"_s].asString(), u"ZAM"_s);
    record.post();
    EXPECT_EQ(scalar(u"SELECT KodProfs FROM UdrzbyProfs WHERE ZodProfese = ?"_s, {true}),
              QVariant(u"ZAM"_s));
    // The query above would also succeed with two marked rows, so the number of marks is checked
    // separately.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE ZodProfese = ?"_s, {true}).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT ZodProfese FROM Udrzby"_s), QVariant(u"ZAM"_s));
}

TEST_P(MaintenanceRecordRowsTest, AProfessionGoesWithItsWorkersOrNotAtAll)
{
    for (const int number : {10, 11})
        insertRow(u"UdrzbyPrac"_s, recordRow({{u"KodProfs"_s, u"EL"_s},
                                              {u"OsobniCislo"_s, number},
                                              {u"Datum"_s, recordDate}}));
    // Only worker 11 has a questionnaire. It has to block the removal of the whole profession,
    // including worker 10, who could be removed alone.
    insertRow(u"DotazBRC"_s, recordRow({{u"KodProfs"_s, u"EL"_s}, {u"OsobniCislo"_s, 11}}));
    dm2->fftUdrzbyPrac.refresh();
    Dataset &professions = dm2->fftUdrzbyProfs;
    EXPECT_THROW(professions.remove(), Abort);
    EXPECT_EQ(prompt.lastText(), u"K dané větě je vyplněn dotazník BRC. Nelze odstranit!"_s);
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 2);
    EXPECT_EQ(count(u"UdrzbyProfs"_s), 1);
    // The open dataset has to keep both workers too, not just the table; a partly done removal
    // must not show on either side.
    EXPECT_EQ(dm2->fftUdrzbyPrac.recordCount(), 2);

    // With the questionnaire gone, the same removal takes the profession and both of its workers.
    db().exec(u"DELETE FROM DotazBRC"_s);
    professions.remove();
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 0);
    EXPECT_EQ(count(u"UdrzbyProfs"_s), 0);
    EXPECT_TRUE(professions.isEmpty());
}

// Gives the record a module, a module group, a risk and a cost centre, from which new material
// rows take their presets, and a catalogue with one material.
class MaintenanceRecordMaterialTest : public MaintenanceRecordRowsTest
{
protected:
    void SetUp() override
    {
        MaintenanceRecordRowsTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"UPDATE Udrzby SET KodModul = ?, SkMod = ?, RizikoS = ?, NaklStredisko = ?"_s,
                  {u"HYD"_s, u"H1"_s, u"R2"_s, u"NS9"_s});
        // New material rows are preset from the open record dataset, so it has to see the update
        // first.
        dm->fftUdrzbyAll.refresh();
        setParam(u"ImplDPH"_s, 21.0);
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"Sroub-M8"_s},
                                {u"NazevMat"_s, u"Šroub"_s},
                                {u"Cena"_s, Money::fromString(u"3.5"_s).toSqlValue()}});
        dm2->fftUdrzbyMat.open();
    }

    // Declared before the settings, which build their path from it. Members are destroyed in
    // reverse order, so the settings are written out while the folder still exists.
    QTemporaryDir folder;
    QSettings settings{folder.filePath(u"velmaris.ini"_s), QSettings::IniFormat};

    Dataset &newMaterial(const QString &code)
    {
        Dataset &material = dm2->fftUdrzbyMat;
        // The quantity is left unset, because some tests depend on it being empty. An unknown code
        // makes the assignment throw, so the caller then gets no row.
        material.append();
        material[u"KodMat"_s] = code;
        return material;
    }
};

TEST_P(MaintenanceRecordMaterialTest, ANewRowTakesTheRecordsPresetsAndTheCataloguesCode)
{
    // The code is found regardless of letter case, and the row then takes the spelling of the
    // catalogue, along with its price of 3.5.
    Dataset &row = newMaterial(u"sroub-m8"_s);
    EXPECT_EQ(row[u"KodMat"_s].asString(), u"Sroub-M8"_s);
    EXPECT_EQ(row[u"CenaMJ"_s].asMoney().toString(), u"3.5000"_s);
    EXPECT_EQ(row[u"KodModul"_s].asString(), u"HYD"_s);
    EXPECT_EQ(row[u"SkMod"_s].asString(), u"H1"_s);
    EXPECT_EQ(row[u"Riziko"_s].asString(), u"R2"_s);
    EXPECT_DOUBLE_EQ(row[u"DPH"_s].asFloat(), 21.0);
    row[u"Mnozstvi"_s] = 2.0;
    row.post();
    // The cost centre is checked after the post, unlike the presets above, which are there before
    // it.
    EXPECT_EQ(row[u"NaklStredisko"_s].asString(), u"NS9"_s);
    // Quantity times unit price: 2 × 3.5 = 7.
    EXPECT_EQ(row[u"CenaCelkemCalc"_s].asMoney().toString(), u"7.0000"_s);
    EXPECT_EQ(row[u"NazevMatLookUp"_s].asString(), u"Šroub"_s);

    // An unknown code ends the insertion itself: the dataset is back in Browse and only the first
    // row is in the table.
    EXPECT_THROW(newMaterial(u"NEZNAMY"_s), Abort);
    EXPECT_EQ(prompt.lastText(), u"Kód materiálu není v číselníku."_s);
    EXPECT_EQ(dm2->fftUdrzbyMat.state(), Dataset::State::Browse);
    EXPECT_EQ(count(u"UdrzbyMat"_s), 1);
}

TEST_P(MaintenanceRecordMaterialTest, IssuedAndRequisitionedRowsStayAndTheIssueSpeaks)
{
    struct Case
    {
        QVariant issue;
        QVariant requisition;
        QString change;
        QString remove;
    };
    // A row can be tied to an issue, to a requisition or to both. With both set, the message about
    // the issue is the one shown.
    const Case cases[] = {
        {7, QVariant(), u"Nelze změnit, navázáno na výdejku!"_s,
         u"Nelze odstranit, navázáno na výdejku!"_s},
        {QVariant(), 8, u"Nelze změnit, navázáno na žádanku!"_s,
         u"Nelze odstranit, navázáno na žádanku!"_s},
        {7, 8, u"Nelze změnit, navázáno na výdejku!"_s, u"Nelze odstranit, navázáno na výdejku!"_s},
    };
    Dataset &material = dm2->fftUdrzbyMat;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change.toStdString());
        // Each case starts with a single row; the count after the refused removal relies on it.
        db().exec(u"DELETE FROM UdrzbyMat"_s);
        insertRow(u"UdrzbyMat"_s, recordRow({{u"KodMat"_s, u"Sroub-M8"_s},
                                             {u"CisVyd"_s, c.issue},
                                             {u"CisZadanky"_s, c.requisition}}));
        material.refresh();
        material.edit();
        EXPECT_THROW(material[u"CenaMJ"_s] = Money::fromWhole(9).toSqlValue(), Abort);
        EXPECT_EQ(prompt.lastText(), c.change);
        EXPECT_THROW(material.remove(), Abort);
        EXPECT_EQ(prompt.lastText(), c.remove);
        EXPECT_EQ(count(u"UdrzbyMat"_s), 1);
    }
}

TEST_P(MaintenanceRecordMaterialTest, TheQuantityWarningTheVatListAndRequisitionsOnly)
{
    setUserParam(u"NullUdrMat"_s, true);
    Dataset &row = newMaterial(u"Sroub-M8"_s);
    // The list has only 21 and 12. The rate 17 is reported and the field emptied, but nothing is
    // thrown and the row can go on.
    row[u"DPH"_s] = 17.0;
    EXPECT_EQ(prompt.lastText(), u"Hodnota není v číselníku. UdrzbyMatDPH (CisDPH):17"_s);
    EXPECT_TRUE(row[u"DPH"_s].isNull());
    prompt.clear();
    // A missing quantity only warns when the user's setting asks for it; the row is stored all the
    // same.
    row.post();
    EXPECT_EQ(prompt.lastText(), u"Nevyplnil jste množství použitého materiálu! Doplňte."_s);
    EXPECT_EQ(count(u"UdrzbyMat"_s), 1);

    prompt.clear();
    {
        // The returned object is held until the end of the block, so the edit and the post both
        // happen during its life and the quantity warning stays away.
        const auto quiet = dm2->saveWithoutWarning();
        row.edit();
        row[u"Pozn"_s] = u"bez upozornění"_s;
        row.post();
    }
    EXPECT_EQ(prompt.texts(), QStringList());

    // When material may come only through requisitions, the append is refused without any message.
    setParam(u"UdrzbyMatJenZadankami"_s, true);
    EXPECT_THROW(dm2->fftUdrzbyMat.append(), Abort);
    EXPECT_EQ(prompt.texts(), QStringList());
}

TEST_P(MaintenanceRecordMaterialTest, TheNamedInstallationsTakeTheWritersNameOneAndNow)
{
    // Worker 10, Jan Novák, becomes the person responsible for the record; the name NovákJ
    // expected below is his surname with his initial.
    db().exec(u"UPDATE Udrzby SET ZodOsoba = 10"_s);
    db().exec(u"UPDATE Uis SET CELEJMENO = ?"_s, {u"Jan Novák"_s});
    // Both the user and the record were changed in the tables, so each has to be loaded again
    // before the rows are made.
    dm->copyLoggedUser(5);
    dm->fftUdrzbyAll.refresh();
    modules->context().registry = &settings;
    // The settings name the installation a habit applies to. The first pass names another code,
    // the second K1, which is the code the fixture put into Param.
    for (const bool here : {false, true}) {
        SCOPED_TRACE(here);
        const QString code = here ? u"K1"_s : u"JINA"_s;
        for (const char *name : {"MaintenanceMaterial/WriterAsModuleInstallation",
                                 "MaintenanceMaterial/QuantityOneInstallation",
                                 "MaintenanceMaterial/DateOfSaveInstallation"})
            settings.setValue(QString::fromLatin1(name), code);
        db().exec(u"DELETE FROM UdrzbyMat"_s);
        dm2->fftUdrzbyMat.refresh();
        Dataset &row = newMaterial(u"Sroub-M8"_s);
        // At the named installation the logged user's full name goes into NazevModul and Dim4
        // stays empty. Elsewhere the responsible person goes into Dim4 and NazevModul stays empty.
        EXPECT_EQ(row[u"NazevModul"_s].asString(), here ? u"Jan Novák"_s : QString());
        EXPECT_EQ(row[u"Dim4"_s].asString(), here ? QString() : u"NovákJ"_s);
        // The quantity is preset only at the named installation and is empty elsewhere.
        EXPECT_EQ(row[u"Mnozstvi"_s].isNull(), !here);
        row.post();
        // The named installation dates the row with the moment of saving, time included; elsewhere
        // it keeps the record's date.
        EXPECT_EQ(row[u"Datum"_s].asDateTime(), here ? clock.now() : recordDate);
    }
}

TEST_P(MaintenanceRecordMaterialTest, ASecondRowOfTheSameMaterialTakesAFillerModule)
{
    // The first row keeps the record's module HYD. The second would repeat the same material in
    // the same module and moves to X0, the third finds X0 taken and gets X1, all without a
    // message.
    for (const QString &expected : {u"HYD"_s, u"X0"_s, u"X1"_s}) {
        Dataset &row = newMaterial(u"Sroub-M8"_s);
        row[u"Mnozstvi"_s] = 1.0;
        row.post();
        EXPECT_EQ(row[u"KodModul"_s].asString(), expected);
    }
    EXPECT_EQ(prompt.texts(), QStringList());
    EXPECT_EQ(count(u"UdrzbyMat"_s), 3);
}

TEST_P(MaintenanceRecordMaterialTest, AnEditedRowMovesToAFillerModuleOnlyWhenItMeetsAnother)
{
    struct Case
    {
        const char *what;
        std::vector<std::pair<QString, QVariant>> sets;
        QString module;
    };
    // Every case edits the HYD row beside the rows X0 and X1. Typing x1 meets X1, since letter
    // case is ignored, and the next free filler is X2. With requisition 7 as well, the row no
    // longer equals the other one and keeps x1 as typed.
    const Case cases[] = {
        {"the quantity alone", {{u"Mnozstvi"_s, 3.0}}, u"HYD"_s},
        {"the requisition alone", {{u"CisZadanky"_s, 7}}, u"HYD"_s},
        {"a free module", {{u"KodModul"_s, u"NEW"_s}}, u"NEW"_s},
        {"a taken module", {{u"KodModul"_s, u"x1"_s}}, u"X2"_s},
        {"a taken module, another requisition",
         {{u"KodModul"_s, u"x1"_s}, {u"CisZadanky"_s, 7}},
         u"x1"_s},
    };
    Dataset &material = dm2->fftUdrzbyMat;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"DELETE FROM UdrzbyMat"_s);
        // The three rows are written anew for each case, so that the module of an earlier case
        // cannot take a name.
        for (const QString &module : {u"HYD"_s, u"X0"_s, u"X1"_s})
            insertRow(
                u"UdrzbyMat"_s,
                recordRow(
                    {{u"KodMat"_s, u"Sroub-M8"_s}, {u"KodModul"_s, module}, {u"Mnozstvi"_s, 1.0}}));
        material.refresh();
        ASSERT_TRUE(material.locate(u"KodModul"_s, {u"HYD"_s}));
        material.edit();
        for (const auto &[name, value] : c.sets)
            material[name] = value;
        material.post();
        // The dataset still stands on the edited row after the post, so this reads the module it
        // was given.
        EXPECT_EQ(material[u"KodModul"_s].asString(), c.module);
        EXPECT_EQ(count(u"UdrzbyMat"_s), 3);
    }
    EXPECT_EQ(prompt.texts(), QStringList());
}

TEST_P(MaintenanceRecordRowsTest, KindTasksKeepTheirNameAndStayHandAddedOnesDoNot)
{
    // Makes U1 a task that belongs to the maintenance kind Oprava. U2 is found only among the
    // record's own tasks, which is what lets it be renamed and removed.
    insertRow(u"UkonyDrUdr"_s, {{u"IDprof"_s, u"Oprava"_s},
                                {u"KodUkon"_s, u"U1"_s},
                                {u"NazevUkon"_s, u"Kontrola"_s},
                                {u"Format"_s, u"Boolean"_s}});
    // Both tasks look alike in the record itself; only the list of the kind tells them apart.
    for (const QString &code : {u"U1"_s, u"U2"_s})
        insertRow(u"UkonyUdrzby"_s, recordRow({{u"KodUkon"_s, code},
                                               {u"NazevUkon"_s, QString(u"Úkon "_s + code)},
                                               {u"Format"_s, u"Boolean"_s}}));
    Dataset &tasks = dm2->fftUkonyUdrzby;
    tasks.open();
    ASSERT_TRUE(tasks.locate(u"KodUkon"_s, {u"U1"_s}));
    tasks.edit();
    EXPECT_THROW(tasks[u"NazevUkon"_s] = u"Jiný"_s, Abort);
    EXPECT_EQ(prompt.lastText(), u"Tento úkon nelze měnit!"_s);
    EXPECT_THROW(tasks.remove(), Abort);
    EXPECT_EQ(prompt.lastText(), u"Tento úkon nelze vymazat!"_s);

    ASSERT_TRUE(tasks.locate(u"KodUkon"_s, {u"U2"_s}));
    tasks.edit();
    tasks[u"NazevUkon"_s] = u"Přejmenovaný"_s;
    tasks.post();
    // Removing a task of the record's own asks first. The answer has to be queued before the call,
    // and No ends the removal with an Abort.
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_THROW(tasks.remove(), Abort);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    tasks.remove();
    EXPECT_EQ(scalar(u"SELECT KodUkon FROM UkonyUdrzby"_s), QVariant(u"U1"_s));

    tasks.append();
    // A new task is dated by its record and not by the current day.
    EXPECT_EQ(tasks[u"Datum"_s].asDate(), recordDate.date());
    tasks.cancel();
}

} // namespace

// Parameterised tests run only for fixtures that are instantiated, and a derived fixture is not
// covered by its base. A new fixture class here needs its own line.
VELMARIS_INSTANTIATE_BACKENDS(MaintenanceRecordRowsTest);
VELMARIS_INSTANTIATE_BACKENDS(MaintenanceRecordMaterialTest);
