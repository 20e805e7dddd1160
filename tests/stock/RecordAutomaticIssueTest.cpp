/*
 * Exercises the automatic stock issue made from a machine record's material rows, against a real
 * database. The path under test has three steps: build turns the record's rows into a draft, check
 * accepts or refuses that draft through the prompt, and file writes it and takes a number from the
 * counter in Param. File runs inside a SaveScope opened by the caller, so the caller decides
 * whether document, stock and number are kept. The fixture seeds one machine and one record, and
 * each test adds its own material rows and settings before building, because the draft is a
 * snapshot of them.
 */
#include "StockDatabase.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/IssueLine.h"
#include "stock/RecordAutomaticIssue.h"
#include "stock/TemporaryNumber.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using stock::RecordAutomaticIssue;

namespace {

// The record (M1, K3, 7) of 12 March on machine M1 (type "T2", cost centre
// "NS9"); the default issue kind V1.
class RecordAutomaticIssueTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here; otherwise the inserts below would run without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"Udrzby"_s, u"UdrzbyMat"_s});
        setParam(u"ImplDruhPohybu"_s, u"V1"_s);
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"Typ2"_s, u"T2"_s},
                   {u"NaklStredisko"_s, u"NS9"_s}});
        // The key M1, K3, 7 must match the one in row() and request(), or build finds no rows.
        // PorHlas and the date are checked again in the document header.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"DruhUdrzby"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"Datum"_s, QDateTime(QDate(2024, 3, 12), QTime(14, 0))},
                   {u"PorHlas"_s, 31},
                   {u"NazevStroje"_s, u"Lis"_s}});
    }

    // Adds one material row to the seeded record. Columns such as KodModul, Umisteni, Sklad or
    // CisVyd are absent unless passed in more, and the tests rely on that absence.
    void row(const QString &material, double quantity, const QVariantMap &more = {})
    {
        // The pre-increment gives each row of a test its own CisZadanky, starting at 1.
        QVariantMap values{{u"IDstroje"_s, u"M1"_s},  {u"IDprof"_s, u"K3"_s},
                           {u"ProfPC"_s, 7},          {u"KodMat"_s, material},
                           {u"Mnozstvi"_s, quantity}, {u"CisZadanky"_s, ++rows}};
        // Inserting a map overwrites equal keys, so more can also replace a default set above.
        values.insert(more);
        insertRow(u"UdrzbyMat"_s, values);
    }

    // The default request does not restrict rows by their store; a test that wants this sets
    // byStore and lineStore on the result.
    RecordAutomaticIssue::Request request(const QString &store = u"01"_s) const
    {
        return {{u"M1"_s, u"K3"_s, 7}, store, false, {}, 5};
    }

    // Builds, checks and files as the save does; the number, 0 when refused.
    qint64 issue(core::db::Connection &connection, RecordAutomaticIssue::Request wanted)
    {
        // Build and check run before the scope opens, so a refusal returns 0 with no transaction
        // of the caller's to undo.
        RecordAutomaticIssue automatic(connection, clock);
        const RecordAutomaticIssue::Draft draft = automatic.build(wanted);
        if (!automatic.check(draft, prompt))
            return 0;
        core::db::SaveScope caller(connection);
        const qint64 number = automatic.file(draft, u"NOVAK"_s).number;
        // Without this commit the scope would roll back on leaving, and the returned number would
        // belong to no stored document.
        caller.commit();
        return number;
    }

    double stock(const QString &material, const QString &store = u"01"_s)
    {
        return value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = ? AND CisSklad = ?"_s,
                     {material, store})
            .toDouble();
    }
    // The counter holds the next number to hand out, not the last one used: it reads 500 at the
    // start and 501 once document 500 is filed.
    int counter() { return value(u"SELECT CisSkladDokl FROM Param"_s).toInt(); }

    int rows = 0;
};

TEST_P(RecordAutomaticIssueTest, RowsOfOneMaterialMakeOneLineAndIssuedRowsStayOut)
{
    row(u"LOZ"_s, 2, {{u"KodModul"_s, u"MOD-A"_s}, {u"Umisteni"_s, u"R1"_s}});
    row(u"LOZ"_s, 3, {{u"Umisteni"_s, u"R2"_s}});
    // A CisVyd of 0 still counts as issued: what matters is that the column has a value. Were this
    // row taken, the LOZ line would come to 9 instead of 5.
    row(u"LOZ"_s, 4, {{u"CisVyd"_s, 0}});
    row(u"SRB"_s, 1, {{u"CisVyd"_s, 499}});
    row(u"SRB"_s, 1);
    // With this setting on, a shortage becomes a question the user can accept; with it off, the
    // same shortage is a refusal.
    setParam(u"PovolMinusStav"_s, true);
    prompt.queueAnswer(Prompt::Answer::Yes); // SRB has no row in the store

    const qint64 number = issue(db(), request());
    ASSERT_EQ(number, 500) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(counter(), 501);
    QSqlQuery lines = db().exec(u"SELECT KodPol, Vydej, CenaMJ, Umisteni, Dim2, IDstroje, IDprof, "
                                "ProfPC, StavPred, StavPo FROM SklDokR WHERE CDokl = ? "
                                "ORDER BY Por"_s,
                                {number});
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toString(), u"LOZ"_s);
    // The two open LOZ rows are summed, 2 + 3 = 5, which takes the stock from 30 to 25 in StavPred
    // and StavPo.
    EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 5);
    EXPECT_EQ(Money::fromSqlValue(lines.value(2)), Money::fromWhole(12)); // the store's price
    EXPECT_EQ(lines.value(3).toString(), u"R1"_s);                        // the first row's
    EXPECT_EQ(lines.value(4).toString(), u"MOD-A"_s);
    EXPECT_EQ(lines.value(5).toString() + lines.value(6).toString() + lines.value(7).toString(),
              u"M1K37"_s);
    EXPECT_DOUBLE_EQ(lines.value(8).toDouble(), 30);
    EXPECT_DOUBLE_EQ(lines.value(9).toDouble(), 25);
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toString(), u"SRB"_s);
    EXPECT_EQ(Money::fromSqlValue(lines.value(2)), Money::fromWhole(2)); // the catalogue's
    EXPECT_FALSE(lines.next());
    EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 25);
    // Filing creates the missing store row and lets it go below zero: 0 - 1 = -1.
    EXPECT_DOUBLE_EQ(stock(u"SRB"_s), -1);

    QSqlQuery head = db().exec(u"SELECT DatumPoh, DrP, Zn, Dim2, NaklStred, PorHlas, IDstroje, "
                               "Zapsal FROM SklDokH WHERE CDokl = ?"_s,
                               {number});
    ASSERT_TRUE(head.next());
    EXPECT_EQ(head.value(0).toDate(), QDate(2024, 3, 12)); // the record's date
    EXPECT_EQ(head.value(1).toString() + head.value(2).toString(), u"V1V"_s);
    EXPECT_EQ(head.value(3).toString(), u"T2"_s); // the machine's type: the record has no module
    EXPECT_EQ(head.value(4).toString(), u"NS9"_s);
    EXPECT_EQ(head.value(5).toInt(), 31);
    EXPECT_EQ(head.value(6).toString(), u"M1"_s);
    EXPECT_EQ(head.value(7).toString(), u"NOVAK"_s);
}

// Only build is called here, so both the row filter and the choice of date are settled in the
// draft, before check or file.
TEST_P(RecordAutomaticIssueTest, ByStoreOnlyTheRowsOfThatStoreAreTakenAndTodayWhenSet)
{
    row(u"LOZ"_s, 2, {{u"Sklad"_s, u"03"_s}});
    row(u"LOZ"_s, 3);
    setParam(u"VydejUdrAktDat"_s, true);
    RecordAutomaticIssue::Request wanted = request(u"03"_s);
    wanted.byStore = true;
    wanted.lineStore = u"03"_s;
    const RecordAutomaticIssue::Draft draft = RecordAutomaticIssue(db(), clock).build(wanted);
    ASSERT_EQ(draft.lines.size(), 1);
    EXPECT_DOUBLE_EQ(draft.lines.front().vydej, 2);
    // The price follows the requested store: LOZ costs 11 in store 03 but 12 in store 01.
    EXPECT_EQ(draft.lines.front().cenaMJ, Money::fromWhole(11));
    EXPECT_EQ(draft.date.date(), clock.today());
    // An empty lineStore with byStore still set is a filter of its own, not "all stores": it
    // yields 3, not 2 + 3 = 5.
    wanted.lineStore.clear(); // the rows that name no store
    const RecordAutomaticIssue::Draft unnamed = RecordAutomaticIssue(db(), clock).build(wanted);
    ASSERT_EQ(unnamed.lines.size(), 1);
    EXPECT_DOUBLE_EQ(unnamed.lines.front().vydej, 3);
}

// One refused case: the material rows to insert, the default issue kind to set and the message the
// user must see.
struct Refusal
{
    const char *name;
    QList<std::pair<QString, double>> rows;
    QString kind;
    // Compared with whole prompt texts, not searched for inside them, so it must match to the
    // character.
    QString expected;
};

TEST_P(RecordAutomaticIssueTest, TheChecksRefuseBeforeAnythingIsWritten)
{
    const Refusal cases[] = {
        {"a negative quantity",
         {{u"LOZ"_s, -2}},
         u"V1"_s,
         u"Mínusové množství! Nelze zafixovat."_s},
        {"a zero quantity", {{u"LOZ"_s, 0}}, u"V1"_s, u"Nulové množství! Nelze zafixovat."_s},
        {"negative rows summing to zero",
         {{u"LOZ"_s, 2}, {u"LOZ"_s, -2}},
         u"V1"_s,
         u"Nulové množství! Nelze zafixovat."_s},
        {"no rows to issue", {}, u"V1"_s, u"Doklad není vyplněn! Nelze zafixovat."_s},
        {"no default kind", {{u"LOZ"_s, 1}}, {}, u"Nejprve vyplňte Druh pohybu!"_s},
        {"a material not in the store",
         {{u"SRB"_s, 1}},
         u"V1"_s,
         u"Položka výdejky : SRB Šroub\n\rnení na tomto skladu!"_s},
    };
    // Turned off so that SRB, which has no row in the store, is refused outright instead of
    // raising a question.
    setParam(u"PovolMinusStav"_s, false);
    for (const Refusal &refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // The cases share one database, so the previous case's rows must go first; the kind is set
        // again each time because one case blanks it.
        db().exec(u"DELETE FROM UdrzbyMat"_s);
        for (const auto &[material, quantity] : refusal.rows)
            row(material, quantity);
        setParam(u"ImplDruhPohybu"_s, refusal.kind);
        prompt.clear();
        EXPECT_EQ(issue(db(), request()), 0);
        EXPECT_TRUE(prompt.texts().contains(refusal.expected))
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH"_s).toInt(), 0);
        // An unchanged counter shows that a refusal does not use up a number.
        EXPECT_EQ(counter(), 500);
    }
}

// The check reads the stock of every line, a row missing in the store as
// none, and holds none of it: only the fix locks the rows it writes.
TEST_P(RecordAutomaticIssueTest, TheCheckReadsEveryLinesStockAndLocksNone)
{
    row(u"LOZ"_s, 2);
    row(u"SRB"_s, 1);
    setParam(u"PovolMinusStav"_s, true);
    prompt.queueAnswer(Prompt::Answer::Yes); // SRB has no row in the store
    RecordAutomaticIssue automatic(db(), clock);
    const RecordAutomaticIssue::Draft draft = automatic.build(request());
    QList<stock::IssueLine> reported;
    // Opened before the check so that any row lock the check took would still be held when the
    // second connection tries the row below. Without an open transaction such a lock would already
    // be released and the test would prove nothing.
    core::db::SaveScope caller(db());
    ASSERT_TRUE(automatic.check(draft, prompt, [&reported](const QList<stock::IssueLine> &lines) {
        // Copied, because the reference is only known to be valid during the callback.
        reported = lines;
    })) << prompt.texts().join(u" | "_s).toStdString();
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[0].kodPol, u"LOZ"_s);
    EXPECT_DOUBLE_EQ(reported[0].before, 30);
    EXPECT_DOUBLE_EQ(reported[0].after, 28);
    EXPECT_EQ(reported[1].kodPol, u"SRB"_s);
    EXPECT_DOUBLE_EQ(reported[1].before, 0);
    EXPECT_DOUBLE_EQ(reported[1].after, -1);
    if (db().backend() == core::db::Backend::Postgres) {
        const std::unique_ptr<core::db::Connection> other = openSecond();
        // NOWAIT makes PostgreSQL raise an error at once if the row is locked, so a lock shows up
        // as an exception instead of a hang.
        EXPECT_NO_THROW(other->exec(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND "
                                    "CisSklad = '01' FOR UPDATE NOWAIT"_s))
            << "the check locked the stock it read";
    }
}

// With locations kept, every line's location is checked, also after "Yes"
// to negative stock.
TEST_P(RecordAutomaticIssueTest, YesToNegativeStockStillChecksEveryLocation)
{
    setParam(u"SledSkladLokace"_s, true);
    setParam(u"PovolMinusStav"_s, true);
    // R1 is the only location registered for store 01. SRB goes negative at this valid location,
    // while LOZ has enough stock but names the unknown R9, so only the location check can refuse
    // after the "Yes".
    insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, u"R1"_s}});
    row(u"SRB"_s, 1, {{u"Umisteni"_s, u"R1"_s}});
    row(u"LOZ"_s, 1, {{u"Umisteni"_s, u"R9"_s}});
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_EQ(issue(db(), request()), 0);
    EXPECT_EQ(prompt.lastText(), u"01 [R9] Neexistující skladové umístění! Nelze zafixovat."_s);
}

// The caller's rollback takes the document, its lines, the stock and the
// number with it; the user's leftover unfixed document is gone either way.
TEST_P(RecordAutomaticIssueTest, TheCallersRollbackLeavesNoDocumentAndNoNumberUsed)
{
    row(u"LOZ"_s, 2);
    // Leaves an unfixed document behind, so that filing has something to replace.
    addIssue({{u"LOZ"_s, 9, Money::fromWhole(12)}});
    RecordAutomaticIssue automatic(db(), clock);
    const RecordAutomaticIssue::Draft draft = automatic.build(request());
    ASSERT_TRUE(automatic.check(draft, prompt));
    // Both passes reuse one draft and expect number 500, which works only if the first pass was
    // rolled back completely.
    for (const bool failInside : {false, true}) {
        SCOPED_TRACE(failInside);
        automatic.setStepHook([failInside](int step) {
            // The injected error must surface as PostingFailed, so file translates what is thrown
            // inside it.
            if (failInside && step == 10)
                throw std::runtime_error("injected");
        });
        {
            // The inner block ends the scope, and so rolls back, before the checks below;
            // otherwise they would read the uncommitted changes on the same connection.
            core::db::SaveScope caller(db());
            if (failInside) {
                EXPECT_THROW(automatic.file(draft, u"NOVAK"_s), stock::PostingFailed);
            } else {
                EXPECT_EQ(automatic.file(draft, u"NOVAK"_s).number, 500);
                // the caller's own step after the issue fails: no commit
            }
        }
        EXPECT_EQ(counter(), 500);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl < ?"_s, {stock::lastFinalNumber})
                      .toInt(),
                  0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = 500"_s).toInt(), 0);
        EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 30);
        EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(),
                         50);
    }
    // Committed, the leftover document of the user is replaced.
    EXPECT_EQ(issue(db(), request()), 500);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR"_s).toInt(), 1);
}

// Two workstations saving records with an automatic issue at once: the
// second waits for the first's counter lock and takes the next number.
TEST_P(RecordAutomaticIssueTest, TwoWorkstationsSavingAtOnceGetDifferentNumbers)
{
    row(u"LOZ"_s, 1);
    RecordAutomaticIssue mine(db(), clock);
    const RecordAutomaticIssue::Draft draft = mine.build(request());
    RecordAutomaticIssue::Request theirs = request();
    theirs.kodUis = 1;
    // Stays open while the second connection runs, so the counter row changed by the first filing
    // remains locked.
    core::db::SaveScope holding(db());
    EXPECT_EQ(mine.file(draft, u"NOVAK"_s).number, 500);
    const SecondWriter second = whileHolding(holding, [&](core::db::Connection &connection) {
        RecordAutomaticIssue automatic(connection, clock);
        // Built before the second connection opens its own scope; the wait is expected in file,
        // where the number is taken.
        const RecordAutomaticIssue::Draft theirDraft = automatic.build(theirs);
        core::db::SaveScope caller(connection);
        const qint64 number = automatic.file(theirDraft, u"SPRAVCE"_s).number;
        caller.commit();
        return number;
    });
    EXPECT_TRUE(second.waited) << "the second save did not wait";
    EXPECT_EQ(second.error, "");
    EXPECT_EQ(second.number, 501);
    EXPECT_EQ(counter(), 502);
    // Both issues reach the stock: 30 - 1 - 1 = 28. A second writer working from the old quantity
    // would leave 29.
    EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 28);
}

// TEST_P bodies run only for instantiated parameters, so the tests above depend on this line to
// run at all.
VELMARIS_INSTANTIATE_BACKENDS(RecordAutomaticIssueTest);

} // namespace
