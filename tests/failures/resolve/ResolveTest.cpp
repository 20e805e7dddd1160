/*
 * Stores outcomes through ResolutionSave, ResolutionCommit and BulkResolve directly, with no
 * window open, and compares the rows, journal texts, files and web requests they leave. A single
 * report goes through openResolution(), which puts it in edit and starts the record of changes,
 * and then storeResolution(), which commits and afterwards sends the notifications; resolve() does
 * both. After a refusal a test can correct the dataset and call storeResolution() again on the
 * same edit. The order and bulk fixtures build on this one and add materials, orders and
 * maintenance records.
 */
#include "ReportRegisterFixture.h"
#include "PgRoundTrips.h"
#include "TestServers.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "failures/resolve/BulkResolve.h"
#include "failures/entry/ReportEntryMarks.h"
#include "failures/entry/ResolveChanges.h"
#include "failures/resolve/ResolutionCommit.h"
#include "failures/resolve/ResolutionSave.h"
#include "failures/resolve/ResolveInstallations.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using Outcome = failures::resolve::Outcome;
using Result = failures::resolve::ResolutionCommit::Result;

namespace {

using failuretest::when;

// A failure report resolved and postponed as the resolve panel's "Uložit"
// does it, on the program's data without the register: the report put in
// edit as "Vyřídit" does, the outcome and the note given, the question
// answered Yes; the pager and beacon notifications go through the program's
// channels to the test run's web server. The register's own wiring is in
// ResolveRegisterTest.
class ResolveTest : public failuretest::ReportLogicTest
{
protected:
    void SetUp() override
    {
        ReportLogicTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Rights SET VyriditHlas = ? WHERE TYPUIS = 1"_s, {true});
        // Two hours before the clock: the reaction and resolution times count from it.
        reportDefaults.insert(u"Kdy"_s, QDateTime(QDate(2025, 1, 3), QTime(6, 0)));
    }

    // "Vyřídit" on report number: the report read as stored now, in edit.
    bool openResolution(int number)
    {
        // Returns false where the report cannot be found. Otherwise the dataset is left in edit on
        // it, which storeResolution() relies on.
        core::data::TableDataset &r = reports();
        // An active dataset is read again, so that rows changed by an earlier store or by plain
        // SQL in the test are seen.
        r.isActive() ? r.refresh() : r.open();
        if (!r.locate(u"PorHlas"_s, {number}))
            return false;
        r.edit();
        // Emptied first, so that changes recorded for an earlier report do not reach this one's
        // journal.
        changes = {};
        changes.opened(r);
        // Reset so that a Missing mark read after a refusal stems from that refusal. The marks of
        // other editors are left as they are.
        marks.set(u"RozbTyp4"_s, failures::entry::ReportEntryMarks::Mark::Plain);
        return true;
    }
    // "Uložit" with the outcome and the note (confirmed: the question answered
    // Yes), then the notifications and follow-ups of a stored one.
    Result storeResolution(Outcome outcome, const QString &note = {}, bool confirmed = true)
    {
        // Tests that expect a refusal pass false: the checks stop the save before the question,
        // and an unused Yes would answer some later prompt.
        if (confirmed)
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        // Built anew on each call, so a registry setting changed by the test just before is the
        // one in force.
        failures::resolve::ResolutionCommit commit(
            *context, failures::resolve::ResolveInstallations::read(*registry), marks);
        const Result result = commit.store(outcome, note, changes, false);
        // Pagers, beacon and other follow-ups belong to a stored outcome only; after a refusal or
        // a failure nothing may be sent.
        if (result == Result::Stored)
            commit.notifyAndFollowUp({});
        return result;
    }
    // Both on report number.
    Result resolve(Outcome outcome, const QString &note = {}, int number = 1)
    {
        // Failed also stands for a report that could not be located, so a test expecting it should
        // look at the prompt as well.
        if (!openResolution(number))
            return Result::Failed;
        return storeResolution(outcome, note);
    }
    QString stamp(const QDateTime &at, const QString &word)
    {
        // The first line of a journal block, matched exactly, with two spaces before the bracketed
        // word.
        return u"------------------- "_s + when(at) + u", MASTER(Jan Mistr)  ["_s + word
            + u"] -------------------"_s;
    }

    // One order row. What it still awaits is quantity less received: 4 ordered and 1 received
    // leave 3, while 2 ordered and 3 received leave nothing to wait for.
    struct Line
    {
        QString material;
        double quantity;
        double received;
    };
    void order(int cisObj, int porHlas, bool finished, const std::vector<Line> &rows)
    {
        // The finished flag goes to the header and to each row alike, so a finished order has no
        // open rows. Rows are numbered from 1 in the order given.
        insertRow(u"ObjH"_s,
                  {{u"CisObj"_s, cisObj},
                   {u"Partner"_s, 1},
                   {u"PorHlas"_s, porHlas},
                   {u"JeKon"_s, finished}});
        int por = 0;
        for (const Line &line : rows)
            insertRow(u"ObjR"_s,
                      {{u"CisObj"_s, cisObj},
                       {u"Por"_s, ++por},
                       {u"KodMat"_s, line.material},
                       {u"Mnozstvi"_s, line.quantity},
                       {u"MnozPrij"_s, line.received},
                       {u"JeKon"_s, finished}});
    }

    // Kept in the fixture rather than in storeResolution(), so that they outlast a refused attempt
    // and a test can record changes or read marks between two calls.
    failures::entry::ResolveChanges changes;
    failures::entry::ReportEntryMarks marks;
};

// The save itself, without the register: a postponement, then the
// resolution, each with its reaction time, its author and its journal block.
TEST_P(ResolveTest, TheSaveStoresAPostponementAndTheResolutionWithoutTheRegister)
{
    report(1);
    core::data::TableDataset &r = reports();
    r.isActive() ? r.refresh() : r.open();
    ASSERT_TRUE(r.locate(u"PorHlas"_s, {1}));
    // Calls the save beneath the commit: no checks object, no queued answer, and the report is not
    // put in edit by the test. The local record of changes hides the fixture's and starts afresh
    // for each outcome.
    const auto store = [&](Outcome outcome, const QString &note) {
        failures::entry::ResolveChanges changes;
        changes.opened(r);
        failures::resolve::ResolutionSave save(
            *context, failures::resolve::ResolveInstallations::read(*registry));
        save.store(outcome, note, changes);
        EXPECT_EQ(save.reportNumber(), 1);
    };
    const QDateTime first = clock.now();
    store(Outcome::Postponed, u"Čeká na díl"_s);
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first);
    // The report was made at 06:00 and the clock stands at 08:00, which gives 2 hours to the first
    // reaction.
    EXPECT_DOUBLE_EQ(stored(u"DobaStart"_s).toDouble(), 2.0);
    EXPECT_EQ(stored(u"PoznVyr"_s).toString(), u"Čeká na díl"_s);

    clock.advance(4 * 3600);
    const QDateTime second = clock.now();
    store(Outcome::Resolved, u"Vyměněn řemen"_s);
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    EXPECT_EQ(stored(u"KdoVyr"_s).toString(), u"MASTER"_s);
    // Two hours up to the postponement and the four the clock was moved by: 2 + 4 = 6.
    EXPECT_DOUBLE_EQ(stored(u"ReDoba"_s).toDouble(), 6.0) << "hours from Kdy";
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first) << "the first reaction stays";
    // Blocks are appended in time order after the original description. Each is the stamp, the
    // note on its own line and an empty line.
    EXPECT_EQ(stored(u"Popis"_s).toString(),
              u"Pila stojí\r\n"_s + stamp(first, u"Odsunuto"_s) + u"\r\nČeká na díl\r\n\r\n"_s
                  + stamp(second, u"Vyřízeno"_s) + u"\r\nVyměněn řemen\r\n\r\n"_s);
}

TEST_P(ResolveTest, PostponingTwiceKeepsTheFirstReactionAndResolvingCountsFromTheReport)
{
    report(1);
    const QDateTime first = clock.now();
    ASSERT_EQ(resolve(Outcome::Postponed, u"Čeká na díl"_s), Result::Stored)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first);
    EXPECT_DOUBLE_EQ(stored(u"DobaStart"_s).toDouble(), 2.0);
    EXPECT_EQ(stored(u"PoznVyr"_s).toString(), u"Čeká na díl"_s);

    // One hour now and three more below bring the resolution to 2 + 1 + 3 = 6 hours after the
    // report, while the first reaction has to stay at 2.
    clock.advance(3600);
    const QDateTime second = clock.now();
    resolve(Outcome::Postponed);
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first) << "the first reaction stays";
    EXPECT_DOUBLE_EQ(stored(u"DobaStart"_s).toDouble(), 2.0);
    // KdyVyr follows the latest outcome, unlike Dat1Reakce, which is written once.
    EXPECT_EQ(stored(u"KdyVyr"_s).toDateTime(), second);
    EXPECT_EQ(stored(u"PoznVyr"_s).toString(), u"Čeká na díl"_s) << "an empty note keeps it";

    clock.advance(3 * 3600);
    const QDateTime third = clock.now();
    resolve(Outcome::Resolved, u"Vyměněn řemen"_s);
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    EXPECT_EQ(stored(u"KdoVyr"_s).toString(), u"MASTER"_s);
    EXPECT_DOUBLE_EQ(stored(u"ReDoba"_s).toDouble(), 6.0) << "hours from Kdy";
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first);
    // The middle block has no note line: for an empty note the stamp is followed directly by the
    // empty line, although PoznVyr keeps the earlier text.
    const QString expected = u"Pila stojí\r\n"_s + stamp(first, u"Odsunuto"_s)
        + u"\r\nČeká na díl\r\n\r\n"_s + stamp(second, u"Odsunuto"_s) + u"\r\n\r\n"_s
        + stamp(third, u"Vyřízeno"_s) + u"\r\nVyměněn řemen\r\n\r\n"_s;
    EXPECT_EQ(stored(u"Popis"_s).toString(), expected);
}

TEST_P(ResolveTest, ChecksRefuseInTheirOrderWriteNothingAndRunAgainFromTheFirst)
{
    registry->setValue(u"FailureResolve/ResponsibleRequired"_s, u"T1"_s);
    registry->setValue(u"FailureResolve/RepairEndRequired"_s, u"T1"_s);
    db().exec(u"UPDATE Param SET Ludrow = ?"_s, {true});
    // Filled just far enough for the checks under test to be the ones that stop the save; RozbTyp3
    // is left out for the last case.
    report(1,
           {{u"RozbTyp1"_s, u"A"_s},
            {u"RozbTyp2"_s, u"B"_s},
            {u"VyresitDo"_s, QDateTime(QDate(2025, 1, 9), QTime(8, 0))},
            {u"TypRes"_s, u"3170"_s}});
    // Opened once for all cases. Opening again would read the stored row and drop the values set
    // by earlier cases.
    ASSERT_TRUE(openResolution(1));
    const QString before = stored(u"Popis"_s).toString();

    // Values in `set` are written before the attempt and stay for the following cases, so each
    // case passes the check that stopped the one before and meets the next.
    struct Case
    {
        const char *what;
        Outcome outcome;
        QVariantMap set;
        QString message; // empty: the editor marked without a message
    };
    // The order traced: no ZodOsobaStroj refuses first; with 12 in it the empty repair end
    // refuses; with that filled in, postponing a 3170 is refused; resolving it then stops at the
    // empty analysis type 3.
    const Case cases[] = {
        {"responsible person, shown on no editor of the panel",
         Outcome::Resolved,
         {},
         u"Není vyplněna zodpovědná osoba stroje!"_s},
        {"repair end", Outcome::Resolved, {{u"ZodOsobaStroj"_s, 12}}, {}},
        {"3170 only resolves",
         Outcome::Postponed,
         {{u"OdhadKonecOpravy"_s, QDateTime(QDate(2025, 1, 8), QTime(8, 0))}},
         u"Při Typu řešení 3170 musíte hlášení dát do stavu Vyřízeno!"_s},
        {"3170 needs analysis 3", Outcome::Resolved, {}, u"Není vyplněný Rozb.typ3!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (auto it = c.set.begin(); it != c.set.end(); ++it)
            reports()[it.key()].setValue(it.value());
        prompt.clear();
        EXPECT_EQ(storeResolution(c.outcome, {}, false), Result::Refused);
        if (c.message.isEmpty()) {
            // The repair end has an editor on the panel, so the mark on it takes the place of a
            // message.
            EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
            EXPECT_EQ(marks.mark(u"OdhadKonecOpravy"_s),
                      failures::entry::ReportEntryMarks::Mark::Missing);
        } else {
            EXPECT_EQ(prompt.texts(), QStringList{c.message});
        }
        // Checked after each refusal: neither the journal nor either outcome flag may have reached
        // the table.
        EXPECT_EQ(stored(u"Popis"_s).toString(), before);
        EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
        EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    }
    // The last gap is closed and the same edit goes through, which shows that the refusals left
    // nothing behind that blocks a later save.
    reports()[u"RozbTyp3"_s].setValue(u"C"_s);
    EXPECT_EQ(storeResolution(Outcome::Resolved), Result::Stored)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
}

// Two reports on top of the resolve fixture, each with an order, to follow what a resolution does
// to order headers, order rows and the ordered quantity in the material catalogue.
class OrderTest : public ResolveTest
{
protected:
    void SetUp() override
    {
        ResolveTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[code, onOrder] : {std::pair{u"M1"_s, 10.0}, std::pair{u"M2"_s, 5.0}})
            insertRow(u"MatCis"_s,
                      {{u"KodMat"_s, code}, {u"NazevMat"_s, code}, {u"ObjMnoz"_s, onOrder}});
        report(1);
        report(2);
        // Report 1: an open order, one row over-received; report 2: a finished one.
        order(1, 1, false, {{u"M1"_s, 4.0, 1.0}, {u"M2"_s, 2.0, 3.0}});
        // Five pieces of M1 are still unreceived here on purpose: closing this order again would
        // take them off the catalogue and show up in onOrder().
        order(2, 2, true, {{u"M1"_s, 5.0, 0.0}});
    }
    double onOrder(const QString &material)
    {
        return db().scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = ?"_s, {material}).toDouble();
    }
    QVariant header(const QString &field, int cisObj)
    {
        // A column name cannot be bound as a parameter, so it is joined into the statement;
        // callers pass literals.
        return db().scalar(u"SELECT "_s + field + u" FROM ObjH WHERE CisObj = ?"_s, {cisObj});
    }
};

TEST_P(OrderTest, ResolvingClosesTheOpenOrderOnceAndLowersWhatItStillAwaits)
{
    resolve(Outcome::Postponed);
    EXPECT_FALSE(header(u"JeKon"_s, 1).toBool()) << "a postponement never closes it";
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 10.0);

    // Moves the clock between the two outcomes, so that DatKon can be told to come from the
    // resolution and not from the postponement.
    clock.advance(600);
    resolve(Outcome::Resolved);
    EXPECT_TRUE(header(u"JeKon"_s, 1).toBool()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(header(u"DatKon"_s, 1).toDateTime(), clock.now());
    EXPECT_EQ(header(u"KdoKon"_s, 1).toString(), u"Jan Mistr"_s);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM ObjR WHERE CisObj = 1 AND JeKon = ?"_s, {true}).toInt(),
        2);
    // Ten on order less the 4 - 1 = 3 still awaited leaves 7. For M2 the row is 2 - 3 = -1, which
    // must neither lower nor raise the 5.
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 7.0);
    EXPECT_DOUBLE_EQ(onOrder(u"M2"_s), 5.0) << "an over-received row changes nothing";

    resolve(Outcome::Resolved, {}, 2);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
    EXPECT_TRUE(header(u"DatKon"_s, 2).isNull()) << "a finished order is untouched";
    // Still 7: the 5 unreceived pieces of the finished order were not taken off.
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 7.0);
}

// The order is closed and the catalogue lowered before the step that fails, so all of it has to be
// undone together with the report. Without one transaction around them the order would stay closed
// for an unresolved report.
TEST_P(OrderTest, AFailureAfterTheOrderLeavesReportOrderAndCatalogueAsBefore)
{
    // The EWO sheet follows the order: without its table the save fails there.
    registry->setValue(u"FailureResolve/EwoSheet"_s, u"T1"_s);
    db().exec(u"UPDATE TypHlas SET JeEWO = ? WHERE Typ = 'INFO'"_s, {true});
    db().exec(u"DROP TABLE EWOhlas"_s);
    const QString before = stored(u"Popis"_s).toString();
    prompt.clear();
    EXPECT_EQ(resolve(Outcome::Resolved), Result::Failed) << "the report stays for another try";
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Error);
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_EQ(stored(u"Popis"_s).toString(), before);
    EXPECT_TRUE(stored(u"KdyVyr"_s).isNull());
    EXPECT_FALSE(header(u"JeKon"_s, 1).toBool());
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 10.0);
    EXPECT_EQ(reports().state(), core::data::Dataset::State::Edit);
    // The failed save leaves the report in edit for another try; the test ends that edit itself.
    reports().cancel();
}

// Reports 1 and 2 both stop machine P-7 and report 3 stops the tool L-01. A stop may be lifted
// only when no unresolved report keeps it, and resolving the tool's report also moves the tool to
// another state.
TEST_P(ResolveTest, ResolvingClearsTheMachinesStopAndMovesAToolWhereTheInstallationDoes)
{
    registry->setValue(u"FailureEntry/ToolMovement"_s, u"T1"_s);
    // The target state is looked up by code: report 3 has FPUN as its analysis type 3, this row's
    // KodStav is FPUN, so the tool goes to "Uskladněn".
    insertRow(u"CisDrPnastr"_s, {{u"Stav"_s, u"Uskladněn"_s}, {u"KodStav"_s, u"FPUN"_s}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"L-01"_s},
               {u"Nazev"_s, u"Nástroj"_s},
               {u"JeNastroj"_s, true},
               {u"JeStop"_s, true}});
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = 'P-7'"_s, {true});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"NASTROJ"_s}, {u"Nazev"_s, u"Nástroj"_s}});
    report(1, {{u"JeStop"_s, true}});
    report(2, {{u"JeStop"_s, true}});
    report(3,
           {{u"EvidCislo"_s, u"L-01"_s},
            {u"TypHlas"_s, u"NASTROJ"_s},
            {u"RozbTyp3"_s, u"FPUN"_s},
            {u"JeStop"_s, true}});
    const auto stopped = [this](const QString &machine) {
        return db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = ?"_s, {machine}).toBool();
    };
    resolve(Outcome::Resolved);
    EXPECT_TRUE(stopped(u"P-7"_s)) << "report 2 still stops the saw";
    resolve(Outcome::Resolved, {}, 2);
    EXPECT_FALSE(stopped(u"P-7"_s));

    prompt.clear();
    EXPECT_EQ(resolve(Outcome::Resolved, {}, 3), Result::Refused)
        << "a tool needs its analysis type 4";
    EXPECT_EQ(marks.mark(u"RozbTyp4"_s), failures::entry::ReportEntryMarks::Mark::Missing);
    // The refused report is still in edit, so filling in the missing value and storing again is
    // enough.
    reports()[u"RozbTyp4"_s].setValue(u"X"_s);
    EXPECT_EQ(storeResolution(Outcome::Resolved), Result::Stored)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(stopped(u"L-01"_s));
    EXPECT_EQ(db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = 'L-01'"_s).toString(),
              u"Uskladněn"_s);
    // The movement is logged under the tool with the number of the report that caused it.
    EXPECT_EQ(db().scalar(u"SELECT Popis FROM PohNastr WHERE EvidCislo = 'L-01'"_s).toString(),
              u"Navozen vyřízením hlášení č.3"_s);
    EXPECT_EQ(prompt.lastText(), u"Zapsán automatický pohyb nástroje do stavu Uskladněn !"_s);
}

TEST_P(ResolveTest, TheChangesMadeAreJournalledAndTheLudrowCopyTakenOnce)
{
    db().exec(u"UPDATE Param SET Ludrow = ?"_s, {true});
    insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"3150"_s}, {u"Nazev"_s, u"Čeká"_s}});
    insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"3170"_s}, {u"Nazev"_s, u"Hotovo"_s}});
    const QDateTime check(QDate(2025, 1, 6), QTime(7, 0));
    report(1,
           {{u"RozbTyp1"_s, u"A"_s},
            {u"RozbTyp2"_s, u"B"_s},
            {u"RozbTyp3"_s, u"C"_s},
            {u"VyresitDo"_s, check},
            {u"TypRes"_s, u"3150"_s}});
    ASSERT_TRUE(openResolution(1));
    // What the pickers do when the user chooses another value.
    changes.recordResolution(reports());
    // The old type was recorded one step earlier. In the reverse order the record would already
    // find 3170 and the journal could not say what it changed from.
    reports()[u"TypRes"_s].setValue(u"3170"_s);
    // For an analysis type the old value is handed over explicitly, together with the number of
    // the type.
    changes.recordAnalysis(3, u"C"_s);
    reports()[u"RozbTyp3"_s].setValue(u"D"_s);
    // These two are set without a record call, and the journal still has to list them with their
    // old values.
    reports()[u"KontrolaDne"_s].setValue(check);
    reports()[u"Safety"_s].setValue(true);
    ASSERT_EQ(storeResolution(Outcome::Resolved), Result::Stored)
        << prompt.texts().join(u" | "_s).toStdString();
    // The change of solution type stands inside the block, before the empty line; the others
    // follow it in a fixed order, with KontrolaDne ahead of Rozb.typ3 although it was set later.
    // An empty old date leaves two spaces after "z :".
    const QString expected = u"Pila stojí\r\n"_s + stamp(clock.now(), u"Vyřízeno"_s)
        + u"\r\nZměna Typu řešení z : 3150-Čeká na : 3170-Hotovo\r\n\r\n"_s
        + u"Změna Kontrolovat dne z :  na : "_s + when(check) + u"\r\n"_s
        + u"Změna Rozb.typ3 z : C na : D\r\n"_s + u"Změna Safety z : False na : True\r\n"_s;
    EXPECT_EQ(stored(u"Popis"_s).toString(), expected);
    EXPECT_EQ(count(u"Ludrow"_s), 1);
    // The copy carries the new type, so it is taken from the report as resolved and not as opened.
    EXPECT_EQ(db().scalar(u"SELECT TypRes FROM Ludrow"_s).toString(), u"3170"_s);
}

TEST_P(ResolveTest, HandheldPhotosGoIntoTheReportFolderUnderPlainNamesWithoutOverwriting)
{
    const QString root = folder.filePath(u"docs"_s);
    db().exec(u"UPDATE Param SET DocPath = ?, Handova = ?"_s, {root, u"A"_s});
    const QString target = root + u"/HLAS/HLAS_1/"_s;
    ASSERT_TRUE(QDir().mkpath(target));
    // A file of the same name is put there first, to see that the photo does not replace it.
    QFile taken(target + u"foto.jpg"_s);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("older");
    taken.close();
    report(1);
    // One document row and one handheld photo. The figure before "_Pocketa" in the description
    // leads to the photo with that ProfPC: "1_Pocketa" belongs to photo 1.
    struct Photo
    {
        int number;
        QString popis;
        QString path;
    };
    const Photo photos[] = {
        {1, u"1_Pocketa"_s, u"\\\\tablet\\foto.jpg"_s}, // the name is taken
        {2, u"2_Pocketa"_s, u"..\\..\\evil.jpg"_s},     // its base name only
        {4, u"4_Pocketa"_s, u"foto\\.."_s},             // no plain name
        {3, u"3Pocketa"_s, u"\\\\tablet\\zvuk.wav"_s},  // not a photo row
    };
    for (const Photo &photo : photos) {
        insertRow(u"DokumentyHla"_s,
                  {{u"PorHlas"_s, 1},
                   {u"FileName"_s, u"foto"_s},
                   {u"FilePopis"_s, photo.popis},
                   {u"FilePath"_s, photo.path}});
        // Each photo's bytes end in its own number, so the content of a saved file tells which
        // photo it came from.
        insertRow(u"Pocketa"_s,
                  {{u"PorHlas"_s, 1},
                   {u"ProfPC"_s, photo.number},
                   {u"Foto"_s, QVariant(QByteArray("JPEG") + QByteArray::number(photo.number))}});
    }
    resolve(Outcome::Resolved);
    ASSERT_TRUE(stored(u"Vyrizeno"_s).toBool());
    // foto.jpg is taken, so photo 1 has to arrive beside it under the next name, foto_1.jpg.
    QFile saved(target + u"foto_1.jpg"_s);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly))
        << QDir(target).entryList().join(u' ').toStdString();
    EXPECT_EQ(saved.readAll(), QByteArray("JPEG1"));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("older")) << "a same-named file stays";
    EXPECT_TRUE(QFile::exists(target + u"evil.jpg"_s)) << "inside the report's folder";
    // Two levels up from HLAS/HLAS_1 is the document root, where this file would land if the path
    // in the row were followed instead of cut to its base name.
    EXPECT_FALSE(QFile::exists(root + u"/evil.jpg"_s));
    // The rows of photos 1 and 2 are renamed once copied, which keeps them from being taken for
    // waiting photos again.
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM DokumentyHla WHERE FilePopis LIKE 'Pocketacopy%'"_s)
            .toInt(),
        2);
    QSqlQuery left = db().exec(u"SELECT ProfPC FROM Pocketa WHERE PorHlas = 1 ORDER BY ProfPC"_s);
    QList<int> kept;
    while (left.next())
        kept << left.value(0).toInt();
    // Photo 4 had no usable file name and photo 3 no matching description. Their bytes exist
    // nowhere else, so they have to stay.
    EXPECT_EQ(kept, (QList<int>{3, 4})) << "only the photos saved leave the handheld table";
}

// Where the handheld app is not in use (Param.Handova empty) nothing is
// copied and the photo rows stay.
TEST_P(ResolveTest, WithoutTheHandheldAppNoPhotoIsCopied)
{
    const QString root = folder.filePath(u"docs"_s);
    db().exec(u"UPDATE Param SET DocPath = ?, Handova = ?"_s, {root, QString()});
    report(1);
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 1},
               {u"FileName"_s, u"foto"_s},
               {u"FilePopis"_s, u"1_Pocketa"_s},
               {u"FilePath"_s, u"\\\\tablet\\foto.jpg"_s}});
    insertRow(u"Pocketa"_s,
              {{u"PorHlas"_s, 1}, {u"ProfPC"_s, 1}, {u"Foto"_s, QVariant(QByteArray("JPEG1"))}});
    resolve(Outcome::Resolved);
    ASSERT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_FALSE(QFile::exists(root + u"/HLAS/HLAS_1/foto.jpg"_s));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pocketa"_s).toInt(), 1);
    // The description stays "1_Pocketa" instead of the "Pocketacopy" form given to copied photos,
    // so the row still counts as waiting.
    EXPECT_EQ(db().scalar(u"SELECT FilePopis FROM DokumentyHla"_s).toString(), u"1_Pocketa"_s);
}

TEST_P(ResolveTest, PagerFilesGoOnlyForTheFirstOutcomeOfAPagerType)
{
    const QString pagers = folder.filePath(u"pager"_s);
    db().exec(u"UPDATE Param SET JeHlasNaPager = ?, PathPager = ?"_s, {true, pagers});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"Pager"_s, true}});
    // The pager below hangs on this rule by its number, and the rule selects reports of machine
    // P-7.
    const int rule = addReportRule(u"VyrizeniHlas"_s, u"EvidCislo = 'P-7'"_s);
    insertRow(u"SznPager"_s, {{u"PorFP"_s, rule}, {u"JeAkt"_s, true}, {u"CisPager"_s, u"101"_s}});
    report(1, {{u"TypHlas"_s, u"POR"_s}});
    report(2, {{u"TypHlas"_s, u"POR"_s}});
    report(3);
    createChannels();
    // Counts the delivery lines in the journal, so a second sending would show as 2 even where the
    // file is merely overwritten.
    const auto sent = [this](int number) {
        return stored(u"Popis"_s, number).toString().count(u"Posláno na Pager č. : 101"_s);
    };
    resolve(Outcome::Resolved);
    EXPECT_EQ(sent(1), 1) << "resolved without a postponement";
    // The pager file is named after the report number.
    QFile file(pagers + u"/1.txt"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("101;Prevzata;"));

    resolve(Outcome::Postponed, {}, 2);
    EXPECT_EQ(sent(2), 1) << "newly postponed";
    // Report 2 sent its message when it was postponed, so its resolution adds none and the count
    // stays at 1.
    resolve(Outcome::Resolved, {}, 2);
    EXPECT_EQ(sent(2), 1) << "resolved after a postponement";

    resolve(Outcome::Resolved, {}, 3);
    EXPECT_FALSE(QFile::exists(pagers + u"/3.txt"_s)) << "a type without pagers";
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 3).toBool());
}

TEST_P(ResolveTest, TheBeaconGoesOffOnlyWhenNoNewReportOfAPagerTypeIsLeft)
{
    const std::optional<testsupport::HttpServer> server = testsupport::httpServer();
    if (!server)
        GTEST_SKIP() << "VELMARIS_TEST_HTTP not set";
    // A host name of its own for each run, "b" and twelve hexadecimal digits, so that requests
    // left in the server's store by other runs are not counted.
    const QString mark = u"b"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
    registry->setValue(u"FailureEntry/Beacon"_s, u"T1"_s);
    registry->setValue(u"Notifications/BeaconHost"_s,
                       u"%1.localhost:%2"_s.arg(mark).arg(server->httpPort));
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"Pager"_s, true}});
    report(1, {{u"TypHlas"_s, u"POR"_s}});
    report(2, {{u"TypHlas"_s, u"POR"_s}});
    report(3);
    createChannels();
    // Requests are counted as files in the store, under the folder of this run's host name.
    const auto requests = [&] {
        return QDir(server->store + u'/' + mark).entryList({u"*.req"_s}, QDir::Files).size();
    };
    resolve(Outcome::Resolved);
    EXPECT_EQ(requests(), 0) << "report 2 keeps it on";
    resolve(Outcome::Resolved, {}, 3);
    EXPECT_EQ(requests(), 0) << "a type without pagers leaves the beacon alone";
    // Postponing is enough: report 2 is then no longer new, and it was the last one of a type with
    // pagers.
    resolve(Outcome::Postponed, {}, 2);
    ASSERT_EQ(requests(), 1) << prompt.texts().join(u" | "_s).toStdString();
    QFile request(
        QDir(server->store + u'/' + mark)
            .filePath(
                QDir(server->store + u'/' + mark).entryList({u"*.req"_s}, QDir::Files).first()));
    ASSERT_TRUE(request.open(QIODevice::ReadOnly));
    EXPECT_EQ(request.readLine().trimmed(), QByteArray("GET /set.xml?type=r&id=1"));
}

// The bulk resolve of ticked reports: those no rule needs one by one stored
// together, the others each in its own save, in the ticked order.
class BulkResolveTest : public ResolveTest
{
protected:
    // Reports 1-6 on P-7: 1 and 3 with open orders sharing the material M1,
    // 2 with a finished one, 4 without a description (refused), 5 stopping
    // the machine (stored one by one), 6 postponed before; each with a
    // maintenance record.
    void seed()
    {
        for (const auto &[code, onOrder] : {std::pair{u"M1"_s, 10.0}, std::pair{u"M2"_s, 5.0}})
            insertRow(u"MatCis"_s,
                      {{u"KodMat"_s, code}, {u"NazevMat"_s, code}, {u"ObjMnoz"_s, onOrder}});
        // Indexed by number - 1. The description of report 4 consists of white space only, which
        // the check treats as missing.
        const QVariantMap more[] = {
            {}, {}, {}, {{u"Popis"_s, u" \r\n"_s}}, {{u"JeStop"_s, true}}, {{u"Odsunuto"_s, true}}};
        for (int number = 1; number <= 6; ++number) {
            report(number, more[number - 1]);
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"P-7"_s},
                       {u"NazevStroje"_s, u"Pila"_s},
                       {u"DruhUdrzby"_s, u"OPRAVA"_s},
                       {u"ProfPC"_s, 1},
                       {u"PorHlas"_s, number},
                       {u"JeNP"_s, true}});
        }
        // Reports 1 and 3 both lower M1, by 4 - 1 = 3 and by 2.5, so 10 has to end at 4.5. Shared
        // material shows whether a joint save adds the quantities up instead of applying just one
        // of them.
        order(1, 1, false, {{u"M1"_s, 4.0, 1.0}, {u"M2"_s, 2.0, 3.0}});
        order(2, 2, true, {{u"M1"_s, 5.0, 0.0}});
        order(3, 3, false, {{u"M1"_s, 2.5, 0.0}});
    }
    void clear()
    {
        // Emptied so that the next round can insert the same numbers again. The machines stay as
        // the run left them.
        for (const QString &table : {u"Hlaseni"_s, u"Udrzby"_s, u"ObjH"_s, u"ObjR"_s, u"MatCis"_s})
            db().exec(u"DELETE FROM "_s + table);
    }
    // The run kept in `handled` also where it throws.
    int run(const QList<int> &ticked)
    {
        module<core::modules::TDM>().copyLoggedUser(1);
        core::data::TableDataset &r = reports();
        r.isActive() ? r.refresh() : r.open();
        core::modules::tdmdiag::FailureReportRightChecks rights(*context->modules);
        failures::resolve::BulkResolve bulk(
            *context, failures::resolve::ResolveInstallations::read(*registry), rights);
        // Declared after `bulk` and therefore run before it is destroyed, on a normal return as
        // well as on an exception.
        const auto keep = qScopeGuard([&] { handled = bulk.result(); });
        return bulk.run(ticked).resolved;
    }
    // What a resolve may write, row by row.
    QStringList rows()
    {
        // Each query has a fixed order, so two runs can be compared as plain lists. Null and empty
        // text both come out as an empty field here.
        const QString selects[] = {
            u"SELECT PorHlas, Vyrizeno, Odsunuto, KdyVyr, KdoVyr, Dat1Reakce, DobaStart, ReDoba, "
            u"Popis FROM Hlaseni ORDER BY PorHlas"_s,
            u"SELECT PorHlas, JeNP FROM Udrzby ORDER BY PorHlas"_s,
            u"SELECT CisObj, JeKon, DatKon, KdoKon FROM ObjH ORDER BY CisObj"_s,
            u"SELECT CisObj, Por, JeKon FROM ObjR ORDER BY CisObj, Por"_s,
            u"SELECT KodMat, ObjMnoz FROM MatCis ORDER BY KodMat"_s,
            u"SELECT EvidCislo, JeStop, JeVystraha FROM Stroje ORDER BY EvidCislo"_s};
        QStringList read;
        for (const QString &select : selects) {
            QSqlQuery query = db().exec(select);
            while (query.next()) {
                QStringList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row << query.value(i).toString();
                read << row.join(u'|');
            }
        }
        return read;
    }

    failures::resolve::BulkResolve::Result handled;
};

// Seeds the same six reports twice and resolves them once report by report and once with the joint
// save; rows and messages have to be identical. The clock is not moved in between, so the time
// stamps agree too.
TEST_P(BulkResolveTest, TheReportsStoredTogetherLeaveTheRowsAndMessagesOfOneByOne)
{
    struct Case
    {
        QString maintenanceBound;
        int resolved;
    };
    // Five of six in both cases: report 4 is refused for its description, and since each report
    // has a maintenance record the bound setting holds none of them back.
    for (const Case &c : {Case{{}, 5}, Case{u"T1"_s, 5}}) {
        SCOPED_TRACE(c.maintenanceBound.toStdString());
        registry->setValue(u"FailureResolve/MaintenanceBound"_s, c.maintenanceBound);
        QStringList written[2];
        QStringList told[2];
        for (const bool oneByOne : {true, false}) {
            seed();
            // A listener after each post leaves every report to its own save.
            const core::data::Subscription listening = oneByOne
                ? reports().events.afterPost.attach([](core::data::Dataset &) {})
                : core::data::Subscription();
            prompt.clear();
            EXPECT_EQ(run({1, 2, 3, 4, 5, 6}), c.resolved);
            // The flag serves as the index: 1 for one by one, 0 for stored together.
            written[oneByOne] = rows();
            told[oneByOne] = prompt.texts();
            clear();
        }
        EXPECT_EQ(written[false], written[true]);
        EXPECT_EQ(told[false], told[true]);
        EXPECT_EQ(told[false], QStringList{u"Zadejte 'Popis' !"_s});
    }
}

TEST_P(BulkResolveTest, AFailureRollsTheReportsStoredTogetherBackWhole)
{
    seed();
    // The orders' rows are read after the reports are written.
    db().exec(u"DROP TABLE ObjR"_s);
    EXPECT_ANY_THROW(run({1, 2, 3}));
    // Read from the scope guard's copy, since the exception left run() without a return value.
    // Nothing rolled back may be counted as resolved.
    EXPECT_EQ(handled.resolved, 0);
    for (int number : {1, 2, 3}) {
        EXPECT_FALSE(stored(u"Vyrizeno"_s, number).toBool()) << number;
        EXPECT_EQ(stored(u"Popis"_s, number).toString(), u"Pila stojí\r\n"_s) << number;
    }
    // The one closed order is order 2, which was inserted as finished; order 1 and order 3 have to
    // be open again.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjH WHERE JeKon = ?"_s, {true}).toInt(), 1);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'M1'"_s).toDouble(),
                     10.0);
}

// On PostgreSQL each statement is a round trip: the reports stored together
// cost the same few however many there are.
TEST_P(BulkResolveTest, TheRoundTripsOfReportsStoredTogetherDoNotGrowWithTheirCount)
{
    if (db().backend() != core::db::Backend::Postgres)
        GTEST_SKIP() << "round trips are PostgreSQL's";
    // The first run of each count also prepares its statements, which the
    // connection keeps for the next.
    QList<int> trips;
    // The rounds with index 0 and 1 only warm up the prepared statements; the comparison below
    // uses the later two, index 2 with 4 reports and index 3 with 8.
    for (const int count : {4, 8, 4, 8}) {
        QList<int> ticked;
        for (int number = 1; number <= count; ++number) {
            report(number);
            ticked << number;
        }
        // Created after the reports are inserted and read before they are deleted, so the set-up
        // does not enter the count.
        testsupport::PgRoundTrips counted(db());
        EXPECT_EQ(run(ticked), count);
        trips << counted.count();
        clear();
    }
    EXPECT_EQ(trips[3], trips[2]);
}

// Each fixture class needs its own line: instantiating the base does not cover the tests written
// for the classes derived from it.
VELMARIS_INSTANTIATE_BACKENDS(ResolveTest);
VELMARIS_INSTANTIATE_BACKENDS(OrderTest);
VELMARIS_INSTANTIATE_BACKENDS(BulkResolveTest);

} // namespace
