/*
 * Checks the recalculation of a maintenance record's labour, material, external and downtime costs
 * and its hours. The tests fill the record's worker, profession, material and invoice rows by SQL,
 * run the recalculation once or several times, and compare the stored totals and the profession
 * rows. Labour flows from worker rows through the profession row of the same code, so a worker
 * without one adds elapsed time but no cost. Later tests cover refusals, rollback after a failure
 * and a run over several records. Profession rows start from odd values, which makes an untouched
 * row easy to tell from a rewritten one.
 */
#include "MaintenanceRecordFixture.h"

#include "core/data/DatasetModel.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/TextChybyDB.h"
#include "core/db/Transaction.h"
#include "core/modules/MaintenanceCostRun.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/Money.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

using Interval = MaintenanceCosts::WorkInterval;

// The hours the merged intervals cover; each is a proper span, apart from
// the one before it on its day (touching ones are joined).
double hoursOf(const std::vector<Interval> &merged)
{
    double seconds = 0;
    const Interval *previous = nullptr;
    for (const Interval &interval : merged) {
        // An end at midnight closes the day, so it counts as 86400 seconds instead of 0: 22:00 to
        // 0:00 is 86400 - 79200 = 7200 seconds, or 2 hours. A start at midnight stays 0.
        const int to = interval.to == QTime(0, 0) ? 24 * 3600
                                                  : interval.to.msecsSinceStartOfDay() / 1000;
        const int from = interval.from.msecsSinceStartOfDay() / 1000;
        // These are EXPECT checks because ASSERT cannot be used in a function that returns a
        // value; a broken interval is reported and the sum goes on.
        EXPECT_LT(from, to);
        if (previous && previous->day == interval.day) {
            // Strictly less: intervals that merely touch should already have been joined into one.
            EXPECT_LT(previous->to, interval.from);
        }
        seconds += to - from;
        previous = &interval;
    }
    return seconds / 3600.0;
}

TEST(MaintenanceCostsUnion, ElapsedHoursAreTheTrueUnionOfTheDaysIntervals)
{
    const QDateTime day(QDate(2024, 3, 1), QTime(0, 0));
    const QDateTime nextDay = day.addDays(1);
    const auto at = [](int h, int m = 0) { return QTime(h, m); };
    struct Case
    {
        const char *name;
        std::vector<Interval> intervals;
        double hours;
    };
    // In the first case 7-11 and 8-12 become 7-12, five hours, and 13-14 adds one. In the second
    // 7-9 stays alone and the later two become 10-13, so 2 + 3. An invalid end time is taken as
    // midnight, whereas a real end before its start, 10 to 8, is dropped and does not wrap into
    // the next day.
    const Case cases[] = {
        {"overlap counts once", {{day, at(7), at(11)}, {day, at(8), at(12)}, {day, at(13), at(14)}}, 6},
        {"a later interval joins a later one",
         {{day, at(7), at(9)}, {day, at(10), at(12)}, {day, at(11), at(13)}},
         5},
        {"an earlier start widens the day", {{day, at(9), at(11)}, {day, at(7), at(10)}}, 4},
        {"touching ends join", {{day, at(8), at(10)}, {day, at(10), at(12)}}, 4},
        {"midnight ends the day", {{day, at(20), at(23)}, {day, at(22), at(0)}}, 4},
        {"an open end is midnight", {{day, at(22), QTime()}}, 2},
        {"days apart", {{day, at(8), at(10)}, {nextDay, at(9), at(11)}}, 4},
        {"an end before its start counts nothing", {{day, at(10), at(8)}}, 0},
        {"nothing", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(hoursOf(MaintenanceCosts::merged(c.intervals)), c.hours);
    }
}

class MaintenanceCostsTest : public modulestest::MaintenanceRecordTest
{
protected:
    void SetUp() override
    {
        MaintenanceRecordTest::SetUp();
        if (IsSkipped())
            return;
        // The calculator needs the modules, which exist only after the base SetUp, hence the
        // optional member.
        costs.emplace(*modules);
        // No condition is needed, as the base fixture leaves a single record. Its downtime is 2.5
        // hours at 100.3333.
        db().exec(u"UPDATE Udrzby SET Prostoj = ?, CenaProstoje = ?"_s,
                  {2.5, Money::fromString(u"100.3333"_s).toSqlValue()});
        // The rates of the register, used for a worker row that has no usable rate of its own.
        for (const auto &[number, rate] : {std::pair{10, "200.1234"}, {11, "150"}, {12, "99.99"}})
            insertRow(u"Pracovnici"_s,
                      {{u"OsobniCislo"_s, number},
                       {u"Prijmeni"_s, u"P%1"_s.arg(number)},
                       {u"Jmeno"_s, u"J%1"_s.arg(number)},
                       {u"HodSazba"_s, Money::fromString(QString::fromLatin1(rate)).toSqlValue()}});
        // The 99 hours and 9 workers match no real result, so a row that still shows them was not
        // written. SVAR gets no workers and has to end at zero.
        for (const QString &code : {u"EL"_s, u"ZAM"_s, u"SVAR"_s})
            insertRow(u"UdrzbyProfs"_s,
                      recordRow({{u"KodProfs"_s, code}, {u"Hodiny"_s, 99}, {u"PocPrac"_s, 9}}));
        // Worker 10 has no rate of his own and takes 200.1234 from the register; worker 11 has
        // 180.5556, which wins over the register's 150.
        worker(u"EL"_s, 10, QTime(7, 0), QTime(11, 0), 4, {});
        worker(u"EL"_s, 11, QTime(8, 0), QTime(12, 0), 4, Money::fromString(u"180.5556"_s));
        // Hours 0: counted nowhere, not even in the elapsed time.
        worker(u"EL"_s, 12, QTime(5, 0), QTime(6, 0), 0, {});
        // A negative own rate is no rate: the register's rate counts.
        worker(u"ZAM"_s, 12, QTime(13, 0), QTime(14, 0), 1, Money::fromString(u"-5"_s));
        // A surcharge without an own rate: hours but no cost.
        worker(u"ZAM"_s, 10, QTime(22, 0), QTime(0, 0), 2, {}, u"SO"_s);
        // No profession row of its code: elapsed time only.
        worker(u"XX"_s, 11, QTime(15, 0), QTime(17, 30), 2.5, {});

        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"S1"_s}, {u"NazevMat"_s, u"Šroub"_s},
                                {u"Cena"_s, Money::fromString(u"12.3456"_s).toSqlValue()}});
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"S2"_s}, {u"NazevMat"_s, u"Matice"_s},
                                {u"Cena"_s, Money::fromString(u"5"_s).toSqlValue()}});
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"S3"_s}, {u"NazevMat"_s, u"Podložka"_s},
                                {u"Cena"_s, Money::fromString(u"0.0001"_s).toSqlValue()}});
        // The row says 11 while the register says 12.3456. Which one counts depends on the
        // settings: by default the register, so 2.5 × 12.3456 = 30.8640.
        material(u"S1"_s, u""_s, 2.5, Money::fromString(u"11"_s));
        // A null price in the row; with the default settings the register's 5 is used, giving
        // 0.333 × 5 = 1.6650.
        material(u"S2"_s, u""_s, 0.333, Money());
        // Each product is rounded half to even before it is added: 0.00005 is 0.
        material(u"S3"_s, u"A"_s, 0.5, Money());
        material(u"S3"_s, u"B"_s, 0.5, Money());
    }

    // Writes one worker row of the fixture's record on the record's date. A null rate means no own
    // rate, and a missing surcharge is stored as NULL.
    void worker(const QString &profession, int number, QTime from, QTime to, double hours,
                Money rate, const QString &surcharge = {})
    {
        insertRow(u"UdrzbyPrac"_s,
                  recordRow({{u"KodProfs"_s, profession},
                             {u"OsobniCislo"_s, number},
                             {u"Datum"_s, recordDate},
                             {u"CasOd"_s, from},
                             {u"CasDo"_s, to},
                             {u"Hodiny"_s, hours},
                             {u"HodSazba"_s, rate.toSqlValue()},
                             {u"Pripl"_s, surcharge.isEmpty() ? QVariant() : QVariant(surcharge)}}));
    }

    // The module code tells apart two rows of the same material, as with S3 below A and B. A null
    // price means that the row has none.
    void material(const QString &code, const QString &module, double quantity, Money price)
    {
        insertRow(u"UdrzbyMat"_s, recordRow({{u"KodMat"_s, code},
                                             {u"KodModul"_s, module},
                                             {u"Mnozstvi"_s, quantity},
                                             {u"CenaMJ"_s, price.toSqlValue()}}));
    }

    void invoiceRow(const QString &icf, int por, const QString &amount)
    {
        insertRow(u"FEXTNR"_s, recordRow({{u"ICF"_s, icf},
                                          {u"Por"_s, por},
                                          {u"Castka"_s, Money::fromString(amount).toSqlValue()}}));
    }

    // Returns the amount as text with four decimals, so that totals are compared exactly and not
    // as floating point numbers.
    QString record(const QString &field) { return money(u"Udrzby"_s, field); }
    double recordHours(const QString &field)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; values
        // elsewhere are bound.
        return scalar(u"SELECT %1 FROM Udrzby"_s.arg(column(field))).toDouble();
    }
    // Gives the stored hours and worker count of a profession. It searches by code alone and reads
    // the first row found, so it is reliable only while the code belongs to one record; where
    // neighbours share the code, a full key is needed.
    std::pair<double, int> profession(const QString &code)
    {
        const QString where = u"KodProfs = ?"_s;
        return {scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE "_s + where, {code}).toDouble(),
                scalar(u"SELECT PocPrac FROM UdrzbyProfs WHERE "_s + where, {code}).toInt()};
    }

    std::optional<MaintenanceCosts> costs;
};

TEST_P(MaintenanceCostsTest, EveryTotalFollowsTheRecordsRowsExactly)
{
    invoiceRow(u"F1"_s, 1, u"1000.5"_s);
    invoiceRow(u"F2"_s, 1, u"250.25"_s);
    // Everything the fixture and the two invoices prepared is recalculated in this single call,
    // and the checks below read the result from the database.
    costs->PrepocetNakladuUdrzby();

    EXPECT_EQ(prompt.texts(), QStringList());
    // 4 × 200.1234 + 4 × 180.5556 + 1 × 99.99
    EXPECT_EQ(record(u"IntNaklady"_s), u"1622.7060"_s);
    // 2.5 × 12.3456 + 0.333 × 5 + 2 × (0.5 × 0.0001 → 0)
    EXPECT_EQ(record(u"MatNaklady"_s), u"32.5290"_s);
    EXPECT_EQ(record(u"ExtNaklady"_s), u"1250.7500"_s);
    // 2.5 × 100.3333 = 250.83325, the tie to the even digit
    EXPECT_EQ(record(u"ProstojNaklady"_s), u"250.8332"_s);
    // 8 hours of EL and 3 of ZAM. The 2.5 hours of XX are left out here for want of a profession
    // row but do count in the elapsed time below.
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod"_s), 11);
    // 07-12, 13-14, 15-17:30 and 22-24
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod2"_s), 10.5);
    // The second number counts worker rows, including the one with 0 hours: 4 + 4 + 0 hours from
    // three rows.
    EXPECT_EQ(profession(u"EL"_s), std::pair(8.0, 3));
    // The surcharge row adds its 2 hours and its worker although it costs nothing.
    EXPECT_EQ(profession(u"ZAM"_s), std::pair(3.0, 2));
    EXPECT_EQ(profession(u"SVAR"_s), std::pair(0.0, 0));
}

TEST_P(MaintenanceCostsTest, AWorkersProfessionCodeMatchesItsRowRegardlessOfCase)
{
    // One hour of worker 11 at the register's 150 raises the labour from 1622.7060 to 1772.7060,
    // and ZAM from 3 hours and 2 workers to 4 and 3.
    worker(u"zam"_s, 11, QTime(18, 0), QTime(19, 0), 1, {});
    costs->PrepocetNakladuUdrzby();
    EXPECT_EQ(profession(u"ZAM"_s), std::pair(4.0, 3));
    EXPECT_EQ(record(u"IntNaklady"_s), u"1772.7060"_s);
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod"_s), 12);
}

TEST_P(MaintenanceCostsTest, OnlyTheRecordsOwnWorkersCount)
{
    // Rows of the neighbouring records: another kind, another PC, another machine.
    for (const QVariantMap &key :
         {QVariantMap{{u"IDprof"_s, u"Revize"_s}}, QVariantMap{{u"ProfPC"_s, 2}},
          QVariantMap{{u"IDstroje"_s, u"M10"_s}}}) {
        QVariantMap row = recordRow({{u"KodProfs"_s, u"EL"_s},
                                     {u"OsobniCislo"_s, 10},
                                     {u"Datum"_s, recordDate},
                                     {u"CasOd"_s, QTime(1, 0)},
                                     {u"CasDo"_s, QTime(3, 0)},
                                     {u"Hodiny"_s, 2}});
        // Overwrites one part of the record's key, so each row differs from the record in exactly
        // one column. A condition that forgot this column would let the row in.
        row.insert(key);
        insertRow(u"UdrzbyPrac"_s, row);
    }
    costs->PrepocetNakladuUdrzby();
    EXPECT_EQ(prompt.texts(), QStringList());
    EXPECT_EQ(record(u"IntNaklady"_s), u"1622.7060"_s);
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod"_s), 11);
    // The foreign rows lie at 1:00 to 3:00, where the record has no work, so a leak would show
    // here as 12.5.
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod2"_s), 10.5);
    EXPECT_EQ(profession(u"EL"_s), std::pair(8.0, 3));
}

TEST_P(MaintenanceCostsTest, AWorkerBeingTypedInIsStoredAndCounted)
{
    dm2->fftUdrzbyProfs.open();
    // The appended worker gets his profession from the row under this cursor, so the test is
    // meaningful only if that is EL.
    ASSERT_EQ(dm2->fftUdrzbyProfs[u"KodProfs"_s].asString(), u"EL"_s);
    core::data::Dataset &workers = dm2->fftUdrzbyPrac;
    workers.open();
    workers.append();
    // Neither the hours nor the profession is typed in; the 2 hours follow from the times 18:00 to
    // 20:00.
    workers[u"OsobniCislo"_s] = 12;
    workers[u"CasOd"_s] = QTime(18, 0);
    workers[u"CasDo"_s] = QTime(20, 0);
    costs->PrepocetNakladuUdrzby();
    EXPECT_EQ(prompt.texts(), QStringList());
    // The recalculation itself posted the pending row, without a call from the test.
    EXPECT_FALSE(workers.isEditing());
    // Worker 12 is already in EL with 0 hours and is counted again: the number is of rows, not of
    // different people.
    EXPECT_EQ(profession(u"EL"_s), std::pair(10.0, 4));
    // 1622.7060 + 2 × 99.99
    EXPECT_EQ(record(u"IntNaklady"_s), u"1822.6860"_s);
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod2"_s), 12.5);
}

// The profession rows end the same whether a grid shows them (each row is
// then edited and posted through its rules) or nothing follows their cursor
// (written past it), and the cursor shows what was written.
TEST_P(MaintenanceCostsTest, TheProfessionRowsEndTheSameWhetherOrNotAGridShowsThem)
{
    core::data::TableDataset &professions = dm2->fftUdrzbyProfs;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        // Puts the rows back to unlikely values, so the second round cannot pass on what the first
        // one wrote.
        db().exec(
            u"UPDATE UdrzbyProfs SET Hodiny = 99, PocPrac = 9, Minuty = NULL, Datum = NULL"_s);
        std::optional<core::data::DatasetModel> grid;
        // An attached model stands for the visible grid. It is gone at the end of each round,
        // before the next one starts.
        if (shown)
            grid.emplace(professions);
        costs->PrepocetNakladuUdrzby();
        EXPECT_EQ(prompt.texts(), QStringList());
        EXPECT_EQ(profession(u"EL"_s), std::pair(8.0, 3));
        EXPECT_EQ(profession(u"ZAM"_s), std::pair(3.0, 2));
        // The minutes are derived from the hours, 8 × 60 = 480.
        EXPECT_EQ(scalar(u"SELECT Minuty FROM UdrzbyProfs WHERE KodProfs = 'EL'"_s).toInt(), 480);
        // The date is filled in even for SVAR, which has no worker.
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE Datum IS NULL"_s).toInt(), 0);
        // From here the same row is read through the cursor without a refresh, which shows that it
        // did not keep the old values when the rows were written past it.
        ASSERT_TRUE(professions.locate(u"KodProfs"_s, {u"EL"_s}));
        EXPECT_DOUBLE_EQ(professions[u"Hodiny"_s].asFloat(), 8.0);
        EXPECT_EQ(professions[u"Minuty"_s].asInt(), 480);
        EXPECT_EQ(professions[u"Datum"_s].value().toDateTime(), recordDate);
        EXPECT_EQ(record(u"IntNaklady"_s), u"1622.7060"_s);
    }
}

// A record its rows may not be written for is refused before any of them is:
// locked, or a profession row held by another session.
TEST_P(MaintenanceCostsTest, ARefusedRecordKeepsItsProfessionRows)
{
    const std::unique_ptr<core::db::Connection> other = openSecond();
    // Declared after its connection, so it is destroyed before it.
    core::data::TableDataset theirs(*other, dm2->fftUdrzbyProfs.table());
    struct Case
    {
        const char *name;
        std::function<void()> refuse;
        std::function<void()> allow;
        QString message;
    };
    // Each case holds its obstacle only between refuse and allow. The second one starts an edit in
    // the other session, which locks the row until it is cancelled.
    const Case cases[] = {
        {"locked", [&] { db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {true}); },
         [&] { db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {false}); },
         u"Věta je zamčená. Nelze provést!"_s},
        {"a row held elsewhere",
         [&] {
             theirs.open();
             theirs.edit();
         },
         [&] { theirs.cancel(); }, core::db::TextChybyDB(core::db::ErrorCode::RecordLocked)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        c.refuse();
        // The lock flag was set by SQL, so the record's cursor has to read it again before the
        // recalculation can notice it.
        dm->fftUdrzbyAll.refresh();
        costs->PrepocetNakladuUdrzby();
        const QString shown = prompt.texts().join(u'|');
        // Looks for the message anywhere in the texts, since others may accompany it.
        EXPECT_TRUE(shown.contains(c.message)) << shown.toStdString();
        // Still the initial values: the refusal came before the first profession row was written,
        // not halfway.
        EXPECT_EQ(profession(u"EL"_s), std::pair(99.0, 9));
        EXPECT_EQ(record(u"IntNaklady"_s), u"0.0000"_s);
        // Lifts the obstacle, or the next case would be refused for the wrong reason.
        c.allow();
    }
}

// The material and invoice rows are summed past their cursors, as the cursors
// show them for the record: a row being typed in is stored first, a record
// filter still hides its rows, the neighbouring records' rows do not count.
TEST_P(MaintenanceCostsTest, MaterialAndInvoiceRowsCountAsTheirCursorsShowThem)
{
    invoiceRow(u"F1"_s, 1, u"1000.5"_s);
    core::data::TableDataset &material = dm2->fftUdrzbyMat;
    // The filter handler lives as long as this subscription, so it is kept outside the lambdas
    // that attach and drop it.
    std::optional<core::data::Subscription> filter;
    struct Case
    {
        const char *name;
        std::function<void()> before;
        std::function<void()> after;
        QString material;
        QString external;
    };
    // The cases build on each other and cannot be reordered: the neighbouring rows stay in the
    // tables, and the quantity of 1.333 stored by the third case is what the filtered one sums,
    // 1.333 × 5 = 6.6650.
    const Case cases[] = {
        {"the record's rows", [] {}, [] {}, u"32.5290"_s, u"1000.5000"_s},
        {"neighbouring records' rows",
         [&] {
             // Another kind, another PC, another machine.
             for (const QVariantMap &key :
                  {QVariantMap{{u"IDprof"_s, u"Revize"_s}}, QVariantMap{{u"ProfPC"_s, 2}},
                   QVariantMap{{u"IDstroje"_s, u"M10"_s}}}) {
                 // Ten pieces at 12.3456 would add 123.4560 per row if a neighbour were counted.
                 QVariantMap row = recordRow({{u"KodMat"_s, u"S1"_s}, {u"Mnozstvi"_s, 10}});
                 row.insert(key);
                 insertRow(u"UdrzbyMat"_s, row);
                 row = recordRow({{u"ICF"_s, u"F9"_s},
                                  {u"Por"_s, 1},
                                  {u"Castka"_s, Money::fromString(u"5"_s).toSqlValue()}});
                 row.insert(key);
                 insertRow(u"FEXTNR"_s, row);
             }
         },
         [] {}, u"32.5290"_s, u"1000.5000"_s},
        // 2.5 × 12.3456 + 1.333 × 5
        {"a quantity being typed in",
         [&] {
             // The edit is left open on purpose. The recalculation has to store 1.333 first, or it
             // would sum the old 0.333.
             material.open();
             ASSERT_TRUE(material.locate(u"KodMat"_s, {u"S2"_s}));
             material.edit();
             material[u"Mnozstvi"_s] = 1.333;
         },
         [&] { EXPECT_FALSE(material.isEditing()); }, u"37.5290"_s, u"1000.5000"_s},
        {"a record filter",
         [&] {
             // Hides S1, which leaves S2 and the two S3 rows that round to nothing.
             filter.emplace(
                 material.events.onFilterRecord.attach([](const core::data::Dataset &row) {
                     return row[u"KodMat"_s].asString() != u"S1"_s;
                 }));
             material.setFiltered(true);
         },
         [&] {
             // The filter is switched off before its handler goes, so the rows are visible again
             // afterwards.
             material.setFiltered(false);
             filter.reset();
         },
         u"6.6650"_s, u"1000.5000"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        costs->PrepocetNakladuUdrzby();
        EXPECT_EQ(prompt.texts(), QStringList());
        EXPECT_EQ(record(u"MatNaklady"_s), c.material);
        EXPECT_EQ(record(u"ExtNaklady"_s), c.external);
        c.after();
    }
}

// The profession rows are read and written past their cursor as it shows
// them for the record: the neighbouring records' rows are neither counted nor
// written, a row being typed in is stored first and counted, a record filter
// still hides its rows.
TEST_P(MaintenanceCostsTest, ProfessionRowsCountAsTheirCursorShowsThem)
{
    core::data::TableDataset &professions = dm2->fftUdrzbyProfs;
    // Rows of another kind, another PC, another machine.
    for (const QVariantMap &key :
         {QVariantMap{{u"IDprof"_s, u"Revize"_s}}, QVariantMap{{u"ProfPC"_s, 2}},
          QVariantMap{{u"IDstroje"_s, u"M10"_s}}}) {
        QVariantMap row =
            recordRow({{u"KodProfs"_s, u"EL"_s}, {u"Hodiny"_s, 99}, {u"PocPrac"_s, 9}});
        row.insert(key);
        insertRow(u"UdrzbyProfs"_s, row);
    }
    // EL now exists for four records, so the row is picked by its full key instead of by code
    // alone.
    const auto ofRecord = [&](const QString &code) {
        const QString where =
            u"IDstroje = 'M1' AND IDprof = 'Oprava' AND ProfPC = 1 AND KodProfs = ?"_s;
        return std::pair(
            scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE "_s + where, {code}).toDouble(),
            scalar(u"SELECT PocPrac FROM UdrzbyProfs WHERE "_s + where, {code}).toInt());
    };
    std::optional<core::data::Subscription> filter;
    struct Case
    {
        const char *name;
        std::function<void()> before;
        std::function<void()> after;
        double personHours;
        QString labour;
        std::pair<double, int> electricians;
    };
    // A hidden profession is neither counted nor written: EL keeps 99 and 9, and its workers drop
    // out of the hours and the labour, leaving ZAM's 3 hours. The last case gives XX a profession
    // row, which brings in 2.5 hours and 2.5 × 150 = 375 on top of 1622.7060. That row remains in
    // the table, so this case has to come last.
    const Case cases[] = {
        {"the record's rows", [] {}, [] {}, 11, u"1622.7060"_s, {8, 3}},
        // EL hidden: only ZAM's 1 × 99.99 costs.
        {"a record filter",
         [&] {
             filter.emplace(
                 professions.events.onFilterRecord.attach([](const core::data::Dataset &row) {
                     return row[u"KodProfs"_s].asString() != u"EL"_s;
                 }));
             professions.setFiltered(true);
         },
         [&] {
             professions.setFiltered(false);
             filter.reset();
         },
         3,
         u"99.9900"_s,
         {99, 9}},
        // The worker of XX: 2.5 h at the register's 150.
        {"a row being typed in",
         [&] {
             // Only the code is typed; the row's key comes from the current record, as the check
             // by full key afterwards confirms.
             professions.open();
             professions.append();
             professions[u"KodProfs"_s] = u"XX"_s;
         },
         [&] {
             EXPECT_FALSE(professions.isEditing());
             EXPECT_EQ(ofRecord(u"XX"_s), std::pair(2.5, 1));
         },
         13.5,
         u"1997.7060"_s,
         {8, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the neighbours too, so the count below can tell that none of them was rewritten
        // in this round.
        db().exec(u"UPDATE UdrzbyProfs SET Hodiny = 99, PocPrac = 9"_s);
        c.before();
        costs->PrepocetNakladuUdrzby();
        EXPECT_EQ(prompt.texts(), QStringList());
        EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod"_s), c.personHours);
        EXPECT_EQ(record(u"IntNaklady"_s), c.labour);
        EXPECT_EQ(ofRecord(u"EL"_s), c.electricians);
        // Selects rows that differ from the record in at least one key column; the three inserted
        // above must still hold the initial values.
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE Hodiny = 99 AND PocPrac = 9 "
                         "AND (IDstroje <> 'M1' OR IDprof <> 'Oprava' OR ProfPC <> 1)"_s)
                      .toInt(),
                  3);
        c.after();
    }
}

// The person-hours are added profession by profession in the order the
// cursor lists the rows, to the last digit, whether or not a grid shows them.
TEST_P(MaintenanceCostsTest, ThePersonHoursAddUpAsThroughTheCursor)
{
    db().exec(u"DELETE FROM UdrzbyPrac"_s);
    // Added as listed (EL, ZAM, SVAR) 0.6; in the codes' order 0.6000000000000001.
    worker(u"EL"_s, 10, QTime(7, 0), QTime(8, 0), 0.3, {});
    worker(u"ZAM"_s, 11, QTime(7, 0), QTime(8, 0), 0.2, {});
    worker(u"SVAR"_s, 12, QTime(7, 0), QTime(8, 0), 0.1, {});
    // Empty in the first round, which then compares with itself; the second round has to match the
    // first.
    std::optional<double> throughCursor;
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        // Clears the old sum, so that an equal result in the second round was really written
        // again.
        db().exec(u"UPDATE Udrzby SET SumaClovHod = 0"_s);
        dm->fftUdrzbyAll.refresh();
        std::optional<core::data::DatasetModel> grid;
        if (shown)
            grid.emplace(dm2->fftUdrzbyProfs);
        costs->PrepocetNakladuUdrzby();
        EXPECT_EQ(prompt.texts(), QStringList());
        const double hours = recordHours(u"SumaClovHod"_s);
        // An exact comparison on purpose: EXPECT_DOUBLE_EQ tolerates a few units in the last place
        // and would accept the sum added in another order.
        EXPECT_EQ(hours, throughCursor.value_or(hours));
        throughCursor = hours;
    }
    EXPECT_EQ(*throughCursor, (0.3 + 0.2) + 0.1);
}

TEST_P(MaintenanceCostsTest, MaterialTakesTheRowPriceWhenTheSettingsSaySo)
{
    // Either setting is enough alone, so both are switched off before one is switched on.
    for (const char *setting : {"AutoVydej", "UdrzbyMatJenCenaMJ"}) {
        SCOPED_TRACE(setting);
        setParam(u"AutoVydej"_s, false);
        setParam(u"UdrzbyMatJenCenaMJ"_s, false);
        setParam(QString::fromLatin1(setting), true);
        costs->PrepocetNakladuUdrzby();
        // Just 2.5 × 11 for S1. The other rows have no price of their own and add nothing; the
        // register is not used as a fallback.
        EXPECT_EQ(record(u"MatNaklady"_s), u"27.5000"_s);
    }
}

TEST_P(MaintenanceCostsTest, ARecordWithoutInvoiceRowsKeepsItsTypedExternalCosts)
{
    db().exec(u"UPDATE Udrzby SET ExtNaklady = ?"_s, {Money::fromString(u"77"_s).toSqlValue()});
    // The amount was written past the cursor, which has to see 77 before the record is
    // recalculated and stored.
    dm->fftUdrzbyAll.refresh();
    costs->PrepocetNakladuUdrzby();
    // With no invoice rows to sum, the amount is left alone instead of being set to 0, while the
    // other totals are still calculated.
    EXPECT_EQ(record(u"ExtNaklady"_s), u"77.0000"_s);
    EXPECT_EQ(record(u"IntNaklady"_s), u"1622.7060"_s);
}

TEST_P(MaintenanceCostsTest, ARecordWithoutWorkersHasNoHours)
{
    db().exec(u"DELETE FROM UdrzbyPrac"_s);
    // Old sums that have to be overwritten. Unlike external costs, hours without rows behind them
    // become 0.
    db().exec(u"UPDATE Udrzby SET SumaClovHod = 5, SumaClovHod2 = 5"_s);
    dm->fftUdrzbyAll.refresh();
    costs->PrepocetNakladuUdrzby();
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod"_s), 0);
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod2"_s), 0);
    EXPECT_EQ(record(u"IntNaklady"_s), u"0.0000"_s);
}

TEST_P(MaintenanceCostsTest, TheSumButtonWritesOnlyTheElapsedHours)
{
    costs->MergeUdrzbyPracTimes();
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod2"_s), 10.5);
    // The person-hours and the profession rows are left to the full recalculation; this call
    // writes one column.
    EXPECT_DOUBLE_EQ(recordHours(u"SumaClovHod"_s), 0);
    EXPECT_EQ(profession(u"EL"_s), std::pair(99.0, 9));
    // The working dataset used for merging must not stay open after the call.
    EXPECT_FALSE(dm->rxUdrzbyPrac.isActive());
}

TEST_P(MaintenanceCostsTest, TheReadOnlyModeChangesNothingSilently)
{
    // Making the profession dataset read-only is enough to stop the whole recalculation, including
    // totals that live in the record itself, and no message is shown.
    dm2->fftUdrzbyProfs.setReadOnly(true);
    costs->PrepocetNakladuUdrzby();
    EXPECT_EQ(prompt.texts(), QStringList());
    EXPECT_EQ(record(u"IntNaklady"_s), u"0.0000"_s);
    EXPECT_EQ(profession(u"EL"_s), std::pair(99.0, 9));
}

TEST_P(MaintenanceCostsTest, AFailureLeavesTheRecordAndItsRowsAsTheyWere)
{
    // Far beyond what an amount can hold: the material total fails after the
    // professions were rewritten.
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"ZLATO"_s},
                            {u"NazevMat"_s, u"Zlato"_s},
                            {u"Cena"_s, Money::fromString(u"1000000"_s).toSqlValue()}});
    // The product is 1e12 × 1000000 = 1e18.
    material(u"ZLATO"_s, u""_s, 1e12, Money());
    // Runs once on its own and once inside a transaction of the caller, where the failure may undo
    // just the recalculation's own writes.
    for (const bool callerTransaction : {false, true}) {
        SCOPED_TRACE(callerTransaction);
        prompt.clear();
        std::optional<core::db::Transaction> caller;
        if (callerTransaction) {
            caller.emplace(db());
            insertRow(u"CisDPH"_s, {{u"DPH"_s, 21.0}});
        }
        costs->PrepocetNakladuUdrzby();
        // An ASSERT, because front() must not be called on an empty list.
        ASSERT_EQ(prompt.texts().size(), 2);
        EXPECT_EQ(prompt.texts().front(),
                  u"Chyba přepočtu nákladů!\n\rDatum : %1\n\rEvid.č. : M1\n\r"
                  "Druh údržby : Oprava\n\rPC : 1"_s
                      .arg(dm->fftUdrzbyAll[u"Datum"_s].displayText()));
        // The commit has to work after the failure inside; if the caller's transaction had been
        // rolled back too, its tax row would be missing at the end.
        if (caller)
            caller->commit();
        EXPECT_EQ(record(u"IntNaklady"_s), u"0.0000"_s);
        EXPECT_EQ(profession(u"EL"_s), std::pair(99.0, 9));
        // The cursor must not keep the 8 hours written before the rollback.
        EXPECT_EQ(dm2->fftUdrzbyProfs[u"Hodiny"_s].asFloat(), 99.0);
    }
    // The caller's own work survives the failed recalculation.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CisDPH"_s).toInt(), 1);
}

// Records recalculated as one run end as each record's own recalculation
// leaves it: M1 (the fixture's record, at its own downtime price) and M3,
// left without rows, are written together, while a record whose material no
// amount holds (M2) and a locked record (M4) go through the record's rules,
// which leave them as they were and say why, after the others are committed.
TEST_P(MaintenanceCostsTest, ARunOfRecordsEndsAsEachRecordsOwnRecalculation)
{
    // Hides the fixture's method of the same name within this test and inserts a record instead of
    // reading one. The amounts of 7 and the 3 hours are initial values that reveal whether the
    // record was rewritten; the extra columns go in last, so they may override the others.
    const auto record = [this](const QString &machine, const QVariantMap &costs) {
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"NazevStroje"_s, u"Lis"_s},
                        {u"DruhUdrzby"_s, u"Oprava"_s},
                        {u"ProfPC"_s, 1},
                        {u"Datum"_s, recordDate}};
        for (const QString &field : {u"IntNaklady"_s, u"MatNaklady"_s, u"ProstojNaklady"_s})
            row.insert(field, Money::fromString(u"7"_s).toSqlValue());
        row.insert(u"SumaClovHod"_s, 3);
        row.insert(costs);
        insertRow(u"Udrzby"_s, row);
    };
    // The fixture's own row builder is tied to its record, so rows of the other machines get their
    // key here.
    const auto rowOf = [](const QString &machine, const QVariantMap &more) {
        QVariantMap row{{u"IDstroje"_s, machine}, {u"IDprof"_s, u"Oprava"_s}, {u"ProfPC"_s, 1}};
        row.insert(more);
        return row;
    };
    record(u"M2"_s, {});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"ZLATO"_s},
               {u"NazevMat"_s, u"Zlato"_s},
               {u"Cena"_s, Money::fromString(u"1000000"_s).toSqlValue()}});
    insertRow(u"UdrzbyMat"_s, rowOf(u"M2"_s, {{u"KodMat"_s, u"ZLATO"_s}, {u"Mnozstvi"_s, 1e12}}));
    insertRow(u"UdrzbyProfs"_s,
              rowOf(u"M2"_s, {{u"KodProfs"_s, u"MAL"_s}, {u"Hodiny"_s, 5}, {u"PocPrac"_s, 1}}));
    record(u"M3"_s, {});
    record(u"M4"_s, {{u"Zamek"_s, true}});
    insertRow(u"UdrzbyProfs"_s,
              rowOf(u"M4"_s, {{u"KodProfs"_s, u"LAK"_s}, {u"Hodiny"_s, 6}, {u"PocPrac"_s, 2}}));
    // Makes the new records visible to the cursor, through which the failing ones are processed by
    // their own rules.
    dm->fftUdrzbyAll.refresh();

    // The run gets its list from a query that selects exactly the columns it asks for.
    const auto listed =
        db().select(u"SELECT "_s + MaintenanceCostRun::listedColumns + u" FROM Udrzby"_s);
    MaintenanceCostRun(*modules).run(MaintenanceCostRun::listed(*listed));

    // A transaction left open would hide uncommitted writes from this check, as the same
    // connection reads them back.
    EXPECT_FALSE(db().inTransaction());
    const QString shown = prompt.texts().join(u'|');
    EXPECT_TRUE(shown.contains(u"Evid.č. : M2"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"Věta je zamčená. Nelze provést!"_s)) << shown.toStdString();
    // A record written together with others must not raise a message of its own.
    EXPECT_FALSE(shown.contains(u"Evid.č. : M1"_s) || shown.contains(u"Evid.č. : M3"_s))
        << shown.toStdString();
    // Four records share the table now, so every read names its machine.
    const auto cost = [this](const QString &field, const QString &machine) {
        return money(u"Udrzby"_s, field, u"EvidCisloStroje = ?"_s, {machine});
    };
    const auto hours = [this](const QString &field, const QString &machine) {
        return scalar(u"SELECT %1 FROM Udrzby WHERE EvidCisloStroje = ?"_s.arg(column(field)),
                      {machine})
            .toDouble();
    };
    const auto hoursOf = [this](const QString &code) {
        return scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE KodProfs = ?"_s, {code}).toDouble();
    };
    EXPECT_EQ(cost(u"IntNaklady"_s, u"M1"_s), u"1622.7060"_s);
    EXPECT_EQ(cost(u"MatNaklady"_s, u"M1"_s), u"32.5290"_s);
    EXPECT_EQ(cost(u"ProstojNaklady"_s, u"M1"_s), u"250.8332"_s);
    // The price is an input and has to survive the write; the 250.8332 above is calculated from
    // it.
    EXPECT_EQ(cost(u"CenaProstoje"_s, u"M1"_s), u"100.3333"_s);
    EXPECT_DOUBLE_EQ(hours(u"SumaClovHod"_s, u"M1"_s), 11);
    EXPECT_DOUBLE_EQ(hours(u"SumaClovHod2"_s, u"M1"_s), 10.5);
    // Reading by code alone still works, because no two machines here use the same profession.
    EXPECT_EQ(profession(u"EL"_s), std::pair(8.0, 3));
    EXPECT_EQ(profession(u"ZAM"_s), std::pair(3.0, 2));
    EXPECT_EQ(scalar(u"SELECT Minuty FROM UdrzbyProfs WHERE KodProfs = 'EL'"_s).toInt(), 480);
    // M3 has no rows and falls from 7 to 0, while 7 remains in M2 and M4, so one failing record
    // neither spoils nor stops the others.
    for (const QString &field : {u"IntNaklady"_s, u"MatNaklady"_s, u"ProstojNaklady"_s}) {
        SCOPED_TRACE(field.toStdString());
        EXPECT_EQ(cost(field, u"M2"_s), u"7.0000"_s);
        EXPECT_EQ(cost(field, u"M3"_s), u"0.0000"_s);
        EXPECT_EQ(cost(field, u"M4"_s), u"7.0000"_s);
    }
    EXPECT_DOUBLE_EQ(hours(u"SumaClovHod"_s, u"M3"_s), 0);
    // The profession rows of the failed and the locked record keep their hours too, not just the
    // record's totals.
    EXPECT_DOUBLE_EQ(hoursOf(u"MAL"_s), 5);
    EXPECT_DOUBLE_EQ(hoursOf(u"LAK"_s), 6);
}

} // namespace

// Applies to the parameterised tests; the interval test above is a plain TEST, needs no database
// and runs once.
VELMARIS_INSTANTIATE_BACKENDS(MaintenanceCostsTest);
