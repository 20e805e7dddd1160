/*
 * Covers the record of a performed maintenance job and the rows that hang on it. The fixture
 * stores one record with one row each for professions, workers, materials and tasks, tied to it by
 * machine, kind, ProfPC and date. Tests edit the record through fftUdrzbyAll and look at what
 * follows: derived minutes and costs on assignment, and stamps, dates and repair types in the
 * database after a post. State kept in TDM, such as the logged user, the entry flag, the lock
 * permit and the plugged register, changes what an edit may do.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm/MtbfRegister.h"
#include "core/services/Money.h"

#include <functional>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// Counts the downtime rows the register would write.
class FakeMtbfRegister : public tdm::MtbfRegister
{
public:
    // The answer given to the question whether downtime rows are wanted; tests switch it off to
    // check that the option is respected.
    bool wanted = true;
    int rows = 0;
    bool mtbfWanted() const override { return wanted; }
    void NaplnMTBFClick() override { ++rows; }
};

class PerformedMaintenanceTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"Param"_s, u"TypOpr1"_s,
                      u"TypOpr2"_s, u"TypOpr3"_s, u"NaklStrediska"_s, u"Hlaseni"_s, u"Pracovnici"_s,
                      u"Moduly"_s, u"DokProvUdr"_s, u"DrUdrRights"_s, u"Udrzby"_s, u"UdrzbyProfs"_s,
                      u"UdrzbyPrac"_s, u"UdrzbyMat"_s, u"UkonyUdrzby"_s, u"CisProstoj"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        // Type P counts as a breakdown and type S does not; the MTBF test depends on this
        // difference.
        insertRow(u"CisProstoj"_s,
                  {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
        insertRow(u"CisProstoj"_s,
                  {{u"Typ"_s, u"S"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
        // The record begins with one hour of downtime at a price of 150.5 an hour, of the
        // breakdown type P.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 1},
                   {u"Datum"_s, oldDate},
                   {u"Prostoj"_s, 1.0},
                   {u"CenaProstoje"_s, core::services::Money::fromString(u"150.5").toSqlValue()},
                   {u"TypProstoje"_s, u"P"_s}});
        // The four columns that tie a row to its record. The date is one of them, so a record that
        // changes its date would lose its rows unless they are moved with it.
        const QVariantMap rowKey{{u"IDstroje"_s, u"M1"_s},
                                 {u"IDprof"_s, u"Oprava"_s},
                                 {u"ProfPC"_s, 1},
                                 {u"Datum"_s, oldDate}};
        insertRow(u"UdrzbyProfs"_s, withValues(rowKey, {{u"KodProfs"_s, u"EL"_s}}));
        insertRow(u"UdrzbyPrac"_s,
                  withValues(rowKey, {{u"KodProfs"_s, u"EL"_s}, {u"OsobniCislo"_s, 10}}));
        insertRow(u"UdrzbyMat"_s, withValues(rowKey, {{u"KodMat"_s, u"S1"_s}}));
        insertRow(u"UkonyUdrzby"_s,
                  withValues(rowKey,
                             {{u"KodUkon"_s, u"U1"_s},
                              {u"NazevUkon"_s, u"Kontrola"_s},
                              {u"Format"_s, u"Bool"_s}}));
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        // Opened after the record is stored, so the cursor stands on it when a test begins.
        dm->fftUdrzbyAll.open();
    }

    // Works on its own copy of the row, so the shared key stays as it is for the next table. Where
    // both maps have a column, the value from the second one wins.
    static QVariantMap withValues(QVariantMap row, const QVariantMap &more)
    {
        row.insert(more);
        return row;
    }

    // Reads without a condition, so the answer is definite only for a table with a single row.
    QDate dateIn(const QString &table)
    {
        return scalar(u"SELECT Datum FROM %1"_s.arg(table)).toDate();
    }

    const QDateTime oldDate{QDate(2024, 3, 1), QTime(0, 0)};
    TDM *dm = nullptr;
};

// Hours typed into the record are turned into whole minutes, and downtime is priced, as soon as
// the field is assigned; no post is needed.
TEST_P(PerformedMaintenanceTest, DurationsBecomeMinutesHalvesToEvenAndDowntimeIsCosted)
{
    struct Case
    {
        double hours;
        qint64 minutes;
    };
    // 0.125 h is 7.5 minutes and becomes 8, while 0.375 h is 22.5 minutes and becomes 22: an exact
    // half goes to the even neighbour. Both fractions are exact in binary, so they really are
    // halves.
    const Case cases[] = {{1.5, 90}, {0.125, 8}, {0.375, 22}, {2.0, 120}};
    auto &rec = dm->fftUdrzbyAll;
    for (const Case &c : cases) {
        rec.edit();
        rec[u"Trvani"_s] = c.hours;
        rec[u"Prostoj"_s] = c.hours;
        EXPECT_EQ(rec[u"TrvaniMin"_s].asLargeInt(), c.minutes) << c.hours;
        EXPECT_EQ(rec[u"ProstojMin"_s].asLargeInt(), c.minutes) << c.hours;
        // Drops the change so that the next case starts from the stored record again.
        rec.cancel();
    }
    rec.edit();
    rec[u"Prostoj"_s] = 2.0;
    // Two hours at 150.5 make 301.
    EXPECT_EQ(rec[u"ProstojNaklady"_s].asMoney(), core::services::Money::fromString(u"301.0000"));
}

// The first half saves a note and expects the time and user stamps; the second half restricts the
// kind to somebody else and expects the edit to be refused.
TEST_P(PerformedMaintenanceTest, PostStampsTimeAndUserAndRefusesKindsWithoutTheRight)
{
    auto &rec = dm->fftUdrzbyAll;
    rec.edit();
    rec[u"Poznamka"_s] = u"vyměněno ložisko"_s;
    rec.post();
    EXPECT_EQ(scalar(u"SELECT KdyEdit FROM Udrzby"_s).toDateTime(), clock.now());
    EXPECT_EQ(scalar(u"SELECT KdoEdit FROM Udrzby"_s).toString(), u"NOVAK"_s);

    // Until now the kind had no entry in DrUdrRights and could be edited. One entry for user 9 is
    // enough to shut out user 5.
    insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"Oprava"_s}, {u"KODUIS"_s, 9}});
    dm->copyLoggedUser(5); // forgets the kept answer
    // The right is checked when the edit starts, so the dataset never enters the edit state.
    EXPECT_THROW(rec.edit(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo na tento druh údržby!"_s);
    EXPECT_FALSE(rec.isEditing());
}

// Moving the record to another day has to move its rows too. The worker rows are the exception:
// they follow only while the entry flag is set.
TEST_P(PerformedMaintenanceTest, NewDateReachesTheRowsInTheSameSave)
{
    const QDate newDate(2024, 3, 20);
    for (const bool entryOpen : {false, true}) {
        SCOPED_TRACE(entryOpen ? "entry open" : "entry closed");
        dm->ZapisUdrzbyOtevren = entryOpen;
        auto &rec = dm->fftUdrzbyAll;
        rec.edit();
        rec[u"Datum"_s] = newDate.startOfDay();
        rec.post();
        for (const QString &table : {u"UdrzbyProfs"_s, u"UdrzbyMat"_s, u"UkonyUdrzby"_s})
            EXPECT_EQ(dateIn(table), newDate) << table.toStdString();
        // With the flag off the worker row stays on 1 March; with it on, it goes to 20 March like
        // the others.
        EXPECT_EQ(dateIn(u"UdrzbyPrac"_s), entryOpen ? newDate : oldDate.date());
        // back for the next round
        rec.edit();
        rec[u"Datum"_s] = oldDate;
        rec.post();
        // Sets the worker row by SQL, so its date for the next round does not depend on what the
        // flag let through.
        db().exec(u"UPDATE UdrzbyPrac SET Datum = ?"_s, {oldDate});
    }
}

// The save covers the record and its rows as a whole: when one row cannot be moved, nothing may
// stay on the new date.
TEST_P(PerformedMaintenanceTest, AFailedRowWriteKeepsRecordAndRowsOnTheOldDate)
{
    // A second worker row on the new date makes the carried date collide with it.
    const QDate newDate(2024, 3, 20);
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Oprava"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"EL"_s},
               {u"OsobniCislo"_s, 10},
               {u"Datum"_s, newDate.startOfDay()},
               {u"CasOd"_s, QTime(8, 0)}});
    // Gives both worker rows the same start time. The date is then the last difference between
    // them, and moving the old row to 20 March makes them equal.
    db().exec(u"UPDATE UdrzbyPrac SET CasOd = ?"_s, {QTime(8, 0)});
    // Without the flag the worker rows would not be carried along and the collision would not
    // arise.
    dm->ZapisUdrzbyOtevren = true;
    auto &rec = dm->fftUdrzbyAll;
    rec.edit();
    rec[u"Datum"_s] = newDate.startOfDay();
    EXPECT_ANY_THROW(rec.post());
    // Gives up the failed edit before the stored values are read.
    rec.cancel();
    EXPECT_EQ(scalar(u"SELECT Datum FROM Udrzby"_s).toDate(), oldDate.date());
    // The profession row had no conflict of its own; it must be back on the old date because the
    // worker row failed.
    EXPECT_EQ(dateIn(u"UdrzbyProfs"_s), oldDate.date());
}

// The record's repair types are copied to its worker rows on post; one low and one high numbered
// field stand for the group.
TEST_P(PerformedMaintenanceTest, RepairTypesReachEveryWorkerRow)
{
    auto &rec = dm->fftUdrzbyAll;
    rec.edit();
    rec[u"TypOpr1"_s] = u"MECH"_s;
    rec[u"TypOpr6"_s] = u"X"_s;
    rec.post();
    EXPECT_EQ(scalar(u"SELECT TypOpr1 FROM UdrzbyPrac"_s).toString(), u"MECH"_s);
    EXPECT_EQ(scalar(u"SELECT TypOpr6 FROM UdrzbyPrac"_s).toString(), u"X"_s);
}

// The lock field can be written only while a permit is held. A refused assignment leaves the old
// value in place and the edit open.
TEST_P(PerformedMaintenanceTest, LockIsWrittenOnlyUnderThePermission)
{
    auto &rec = dm->fftUdrzbyAll;
    rec.edit();
    EXPECT_THROW(rec[u"Zamek"_s] = true, core::data::Abort);
    EXPECT_FALSE(rec[u"Zamek"_s].asBool());
    {
        // The permit lasts as long as this object, so the inner block ends it before the post.
        const auto permit = dm->permitLockWrite();
        rec[u"Zamek"_s] = true;
        rec[u"UISzamek"_s] = 5;
    }
    EXPECT_FALSE(dm->lockWritePermitted());
    // The post needs no permit any more, as the lock was written into the record while one was
    // held.
    rec.post();
    EXPECT_TRUE(scalar(u"SELECT Zamek FROM Udrzby"_s).toBool());
}

// A downtime row is requested once a changed downtime meets a set of conditions together; the
// cases break them one at a time.
TEST_P(PerformedMaintenanceTest, MtbfRowOnlyWhenEveryConditionHolds)
{
    struct Case
    {
        const char *what;
        bool plugged;
        bool wanted;
        QString downtimeType;
        double before;
        double after;
        int rows;
    };
    // Each case after the first differs from it in a single value. In the last one 1.0 and 1.001
    // are both 1.00 at two decimals, so the downtime counts as unchanged.
    const Case cases[] = {
        {"all conditions", true, true, u"P"_s, 1.0, 2.0, 1},
        {"unplugged", false, true, u"P"_s, 1.0, 2.0, 0},
        {"option off", true, false, u"P"_s, 1.0, 2.0, 0},
        {"not a breakdown", true, true, u"S"_s, 1.0, 2.0, 0},
        {"no downtime before", true, true, u"P"_s, 0.0, 2.0, 0},
        {"same at two decimals", true, true, u"P"_s, 1.0, 1.001, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeMtbfRegister reg;
        reg.wanted = c.wanted;
        dm->setMtbfRegister(c.plugged ? &reg : nullptr);
        // Sets the downtime before the change by SQL; the refresh below brings it into the record,
        // against which the assignment is compared.
        db().exec(u"UPDATE Udrzby SET Prostoj = ?, TypProstoje = ?"_s, {c.before, c.downtimeType});
        auto &rec = dm->fftUdrzbyAll;
        rec.refresh();
        rec.edit();
        rec[u"Prostoj"_s] = c.after;
        // The register is called by the assignment itself, before a post, and the record must
        // still be in edit afterwards.
        EXPECT_EQ(reg.rows, c.rows);
        EXPECT_TRUE(rec.isEditing());
        rec.cancel();
        // The register lives only for this round of the loop, so it is unplugged before it is
        // destroyed; otherwise the module would keep a dangling pointer.
        dm->setMtbfRegister(nullptr);
    }
}

// Hours are worked out from the start and end of work when the row is posted.
TEST_P(PerformedMaintenanceTest, WorkingTimesGiveHoursAndRunToMidnight)
{
    struct Case
    {
        QVariant from;
        QVariant to;
        QVariant hours;
    };
    // 6:00 to 14:30 gives 8.5. An end of 0:00 means the end of the day, so 22:00 to 0:00 gives 2.
    // Without a start the hours stay null.
    const Case cases[] = {
        {QTime(6, 0), QTime(14, 30), 8.5},
        {QTime(22, 0), QTime(0, 0), 2.0},
        {QVariant(), QTime(10, 0), QVariant()},
    };
    auto &times = dm->rxUdrzbyPrac;
    times.open();
    for (const Case &c : cases) {
        times.append();
        times[u"CasOd"_s] = c.from;
        times[u"CasDo"_s] = c.to;
        times.post();
        EXPECT_EQ(times[u"Hodiny"_s].value(), c.hours) << c.from.toString().toStdString();
    }
}

// Builds the data around the record and then compares its calculated and looked-up fields with
// what these rows should yield.
TEST_P(PerformedMaintenanceTest, RecordShowsItsTotalsDifferencesAndLinkedNames)
{
    // The record's kind and machine were looked up (and not found) when the
    // record was opened; written through cursors of the program, they show.
    auto &kinds = dm->nxStupneUdrzbyAll;
    kinds.open();
    kinds.append();
    kinds[u"Nazev"_s] = u"Oprava"_s;
    kinds[u"Interval"_s] = QVariant(0);
    kinds[u"Popis"_s] = u"Oprava po poruše"_s;
    kinds[u"JeEWO"_s] = true;
    kinds.post();
    auto &machines = dm->tblStrojeSchema;
    machines.open();
    machines.append();
    machines[u"EvidCislo"_s] = u"M1"_s;
    machines[u"Nazev"_s] = u"Lis"_s;
    machines[u"SkMod"_s] = u"LIS"_s;
    machines.post();
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"EL"_s}, {u"Nazev"_s, u"Elektro"_s}, {u"Color"_s, 255}});
    insertRow(u"NaklStrediska"_s,
              {{u"Kod"_s, u"S1"_s}, {u"Nazev"_s, u"Lisovna"_s}, {u"ABRA_ID"_s, u"501"_s}});
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 7},
               {u"EvidCislo"_s, u"M1"_s},
               {u"ZkratkaHlas"_s, u"Teče olej"_s},
               {u"Kdy"_s, QDateTime(QDate(2024, 2, 27), QTime(8, 15))}});
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"P"_s}, {u"SkMod"_s, u"LIS"_s}, {u"NazevModul"_s, u"Pohon"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 10}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    // Goes through Money from text, so the amounts are not rounded by a detour over double.
    const auto money = [](const char *text) {
        return core::services::Money::fromString(QString::fromLatin1(text)).toSqlValue();
    };
    // The unset original plan date and second repair type matter as much as the filled columns:
    // the fields derived from them have to be null.
    db().exec(u"UPDATE Udrzby SET IntNaklady = ?, ExtNaklady = ?, MatNaklady = ?, "
              "ProstojNaklady = ?, DatumPlan = ?, DatumPuvPlan = ?, StavDg = ?, PlanStavDg = ?, "
              "TypOpr1 = ?, NaklStredisko = ?, PorHlas = ?, KodModul = ?, SkMod = ?, "
              "ZodOsoba = ?"_s,
              {money("10.25"), money("20"), money("5.5"), money("150.5"),
               QDateTime(QDate(2024, 2, 27), QTime(0, 0)), QVariant(), 1250.5, 1200.0, u"EL"_s,
               u"S1"_s, 7, u"P"_s, u"LIS"_s, 10});
    auto &rec = dm->fftUdrzbyAll;
    rec.refresh();
    rec.first();

    struct Case
    {
        QString field;
        QVariant value;
    };
    // An empty value stands for an expected null. From the plan on 27 February to 1 March 2024
    // there are 3 days, because of the leap day, and 1250.5 less 1200 gives 50.5. JeBUNLookUp is
    // expected to be false, not null, since the kind itself is found.
    const Case cases[] = {
        {u"RozdilDatumCalc"_s, 3},
        {u"RozdilDatumPuvCalc"_s, {}},
        {u"RozdilDiagCalc"_s, 50.5},
        {u"ColorOpr1Calc"_s, 255},
        {u"ColorOpr2Calc"_s, {}},
        {u"NaklStredJineCisCalc"_s, u"501"_s},
        {u"JePoruchaLookUp"_s, true},
        {u"SkModLookUp"_s, u"LIS"_s},
        {u"ZkratkaHlasLookUp"_s, u"Teče olej"_s},
        {u"HlasZacatekLookUp"_s, QDateTime(QDate(2024, 2, 27), QTime(8, 15))},
        {u"JeEWOLookUp"_s, true},
        {u"JeBUNLookUp"_s, false},
        {u"NazevModulCalc"_s, u"Pohon"_s},
        {u"PrijmeniZodOsobyLookUp"_s, u"Novák"_s},
        {u"JmenoZodOsobyLookUp"_s, u"Jan"_s},
        {u"PopisUdrLookUp"_s, {}},
    };
    for (const Case &c : cases) {
        const QVariant value = rec[c.field].value();
        // Nulls are tested separately, because a null that carries a type need not compare equal
        // to an empty QVariant.
        EXPECT_TRUE(c.value.isNull() ? value.isNull() : value == c.value) << c.field.toStdString();
    }
    // The total is 10.25 + 20 + 5.5 + 150.5 = 186.25.
    EXPECT_EQ(rec[u"CelkNakladyCalc"_s].asMoney(), core::services::Money::fromString(u"186.25"));

    // The export state is tied to this object, and the refresh afterwards is what makes the record
    // work out the text again.
    const auto exporting = dm->exportRunning();
    rec.refresh();
    EXPECT_EQ(rec[u"PopisUdrLookUp"_s].asString(), u"Oprava po poruše"_s)
        << "the kind's text only for an export";
}

// Choosing the second repair type rebuilds the job number, but only if Param holds a fixed prefix.
TEST_P(PerformedMaintenanceTest, JobNumberFollowsTheRepairTypeUnderAFixedPrefix)
{
    insertRow(u"Param"_s, {{u"JouStroje"_s, false}});
    insertRow(u"NaklStrediska"_s,
              {{u"Kod"_s, u"S1"_s}, {u"Nazev"_s, u"Lisovna"_s}, {u"ABRA_ID"_s, u"501"_s}});
    insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"S2"_s}, {u"Nazev"_s, u"Sklad"_s}});
    struct Case
    {
        QString prefix;
        QString costCentre;
        QString type;
        QVariant job;
    };
    // The number is the prefix, the type and the cost centre's ABRA_ID: ZU, T2 and 501 give
    // ZUT2501. S2 has no ABRA_ID and the last case has no cost centre, so that part is left out.
    // Without a prefix Z-OLD stays.
    const Case cases[] = {
        {QString(), u"S1"_s, u"T2"_s, u"Z-OLD"_s},
        {u"ZU"_s, u"S1"_s, u"T2"_s, u"ZUT2501"_s},
        {u"ZU"_s, u"S2"_s, u"T2"_s, u"ZUT2"_s},
        {u"ZU"_s, QString(), u"MECH"_s, u"ZUMECH"_s},
    };
    auto &rec = dm->fftUdrzbyAll;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.job.toString().toStdString());
        db().exec(u"UPDATE Param SET PevnePredcisliZakUdrzby = ?"_s, {c.prefix});
        // Starts each case from the same old number, and writes a missing cost centre as NULL, not
        // as an empty text.
        db().exec(u"UPDATE Udrzby SET CisZak = ?, NaklStredisko = ?"_s,
                  {u"Z-OLD"_s, c.costCentre.isEmpty() ? QVariant() : QVariant(c.costCentre)});
        rec.refresh();
        rec.edit();
        rec[u"TypOpr2"_s] = c.type;
        // The number changes with the assignment already; the query after the post shows that it
        // is also what gets stored.
        EXPECT_EQ(rec[u"CisZak"_s].value(), c.job);
        rec.post();
        EXPECT_EQ(scalar(u"SELECT CisZak FROM Udrzby"_s), c.job);
    }
}

// While the maintenance record is locked its documents can be neither added, changed nor deleted;
// after unlocking the same dataset accepts changes again.
TEST_P(PerformedMaintenanceTest, DocumentsOfALockedRecordStayAsTheyAre)
{
    insertRow(u"DokProvUdr"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Oprava"_s},
               {u"ProfPC"_s, 1},
               {u"FileName"_s, u"foto1"_s}});
    // A document of another machine, which the dataset must not show although it is in the same
    // table.
    insertRow(u"DokProvUdr"_s,
              {{u"IDstroje"_s, u"M9"_s},
               {u"IDprof"_s, u"Oprava"_s},
               {u"ProfPC"_s, 1},
               {u"FileName"_s, u"cizi"_s}});
    auto &documents = dm->nxDokProvUdr;
    documents.open();
    EXPECT_EQ(documents.recordCount(), 1) << "the documents of the current record";

    const auto documentCount = [this] {
        return scalar(u"SELECT COUNT(*) FROM DokProvUdr"_s).toInt();
    };
    using Change = std::function<void()>;
    // The three ways to change a document, wrapped so that the same checks run on each.
    const std::pair<const char *, Change> changes[] = {
        {"insert", [&] { documents.append(); }},
        {"edit", [&] { documents.edit(); }},
        {"delete", [&] { documents.remove(); }},
    };
    db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {true});
    // The lock was set by SQL, so the record has to be reloaded before the documents can be
    // refused on its account.
    dm->fftUdrzbyAll.refresh();
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        documents.first();
        // The refusal comes when the change begins, not at a later post.
        EXPECT_THROW(change(), core::data::Abort);
        EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Nelze provést!"_s);
        EXPECT_FALSE(documents.isEditing());
        // Both documents, including the one of the other machine, are still stored.
        EXPECT_EQ(documentCount(), 2);
    }

    db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {false});
    dm->fftUdrzbyAll.refresh();
    documents.append();
    // Only the file name is filled in; machine, kind and ProfPC have to come from the current
    // record.
    documents[u"FileName"_s] = u"foto2"_s;
    documents.post();
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM DokProvUdr WHERE IDstroje = ? AND ProfPC = ?"_s, {u"M1"_s, 1})
            .toInt(),
        2)
        << "the new document takes the record's key";
    documents.first();
    documents.remove();
    // Two documents plus the new one make three, and the removal brings the count back to two.
    EXPECT_EQ(documentCount(), 2);
}

VELMARIS_INSTANTIATE_BACKENDS(PerformedMaintenanceTest);

} // namespace
