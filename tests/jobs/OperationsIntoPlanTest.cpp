/*
 * Runs jobs::OperationsIntoPlan against a test database with a scripted prompt and checks both the
 * texts shown and the rows stored. A test builds a job on the machine M1, puts the answers into
 * the prompt's queue, calls the rule and then reads Plan, ZakOp or ZakVyk back with SQL
 * conditions. The rule works on the current rows of the shared zak module, so the order of newJob,
 * addOperation and the call matters. Answers have to be queued before the call that asks for them.
 */
#include "JobsFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "jobs/OperationsIntoPlan.h"
#include "jobs/state/JobFinishing.h"

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Seeds one kind of maintenance that operations may be planned under and one that is refused, and
// offers short helpers for planned and performed maintenance of M1.
class OperationsIntoPlanTest : public modulestest::JobsTest
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base SetUp returns only from that function, so it is
        // tested here before rows are inserted into a database that may not be there.
        JobsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // An operation that names no kind ends up with this one. Its DniPred of 2 comes back as a
        // DatumHlasit two days before Datum, and ZodOsoba 12 is copied into the plan row.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"NS-intOpr"_s},
                   {u"TypUdr"_s, u"Zakazka"_s},
                   {u"Interval"_s, 0},
                   {u"DniPred"_s, 2},
                   {u"ZodOsoba"_s, 12}});
        // The type of this kind is neither Zakazka nor Oprava, so an operation carrying it in
        // IDprof must be refused.
        insertRow(
            u"StupneUdrzby"_s,
            {{u"Nazev"_s, u"Stupen A"_s}, {u"TypUdr"_s, u"Stupnovita"_s}, {u"Interval"_s, 30}});
    }

    // A "Do plánu" job on M1 due 10.4.2024 with one operation of its first row.
    int plannedJob(const QVariantMap &operation = {})
    {
        const int job = newJob(1,
                               {{u"EvidCislo"_s, u"M1"_s},
                                {u"JeDoPlanu"_s, true},
                                {u"AktTermin"_s, QDateTime(QDate(2024, 4, 10), QTime(0, 0))}});
        addOperation(u"SVA"_s, 1.0, operation);
        return job;
    }
    // Writes straight into the table, past the rule, so a test can set any number, including one
    // the rule would not have chosen.
    void planRow(int number, bool skipped = false, const QString &kind = u"NS-intOpr"_s)
    {
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, kind},
                   {u"PC"_s, number},
                   {u"JeVynech"_s, skipped}});
    }
    void performed(int number)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"NS-intOpr"_s},
                   {u"ProfPC"_s, number}});
    }
    // Builds a new object for each call. Whatever carries over between two calls therefore lives
    // in zak or in the database, not in the rule itself.
    jobs::OperationsIntoPlan rule() { return jobs::OperationsIntoPlan(*zak, prompt); }
    int planRows(const QString &where = u"1 = 1"_s, const QVariantList &values = {})
    {
        return count(u"Plan"_s, where, values);
    }
};

TEST_P(OperationsIntoPlanTest, AnOperationTakesTheNextNumberOfItsKindOnTheDeadline)
{
    // Numbers 1 to 7 of the kind are taken, so the operation must get 8. The row of the kind
    // Zakazka M shares the machine but belongs to another numbering.
    for (int number = 1; number <= 7; ++number)
        planRow(number);
    planRow(3, false, u"Zakazka M"_s);
    const int job = plannedJob();
    // The deadline is kept before planning as the expected value. It must be valid, because two
    // invalid QDateTime values compare equal and the date checks below would then pass on empty
    // columns.
    const QDateTime due = zak->fftZakOp[u"AktTerminCalc"_s].asDateTime();
    ASSERT_TRUE(due.isValid());
    const QString drawing = zak->fftZakOp[u"CisVykres"_s].asString();
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(rule().planCurrent()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(prompt.texts().first(), u"Chcete opravdu vložit operaci \"Svařování\" do plánu?"_s);
    EXPECT_EQ(prompt.lastText(), u"Operace \"Svařování\" úspěšně zařazena do plánu!"_s);
    const QString where = u"EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ?"_s;
    // Machine, kind and number together pick out the new row; 8 is the highest existing number 7
    // plus one.
    const QVariantList key{u"M1"_s, u"NS-intOpr"_s, 8};
    ASSERT_EQ(planRows(where, key), 1);
    EXPECT_EQ(stored(u"Plan"_s, u"Datum"_s, where, key).toDateTime(), due);
    EXPECT_EQ(stored(u"Plan"_s, u"DatumHlasit"_s, where, key).toDateTime(), due.addDays(-2));
    // The message joins the type of the operation, an underscore and the drawing number of its
    // row, while KodModul holds the job number as text.
    EXPECT_EQ(stored(u"Plan"_s, u"Message"_s, where, key).toString(), u"SVA_"_s + drawing);
    EXPECT_EQ(stored(u"Plan"_s, u"KodModul"_s, where, key).toString(), QString::number(job));
    EXPECT_EQ(stored(u"Plan"_s, u"TypUdr"_s, where, key).toString(), u"Zakazka"_s);
    EXPECT_EQ(stored(u"Plan"_s, u"ZodOsoba"_s, where, key).toInt(), 12);
    EXPECT_EQ(stored(u"Plan"_s, u"NaklStredisko"_s, where, key).toString(), u"100"_s);
    const QString operation = u"CisZak = ?"_s;
    // Planning also writes back into the operation: the number, the flag, the kind and the
    // machine, which together point to its plan row.
    EXPECT_EQ(stored(u"ZakOp"_s, u"ProfPC"_s, operation, {job}).toInt(), 8);
    EXPECT_TRUE(stored(u"ZakOp"_s, u"JePlan"_s, operation, {job}).toBool());
    EXPECT_EQ(stored(u"ZakOp"_s, u"IDprof"_s, operation, {job}).toString(), u"NS-intOpr"_s);
    EXPECT_EQ(stored(u"ZakOp"_s, u"IDstroje"_s, operation, {job}).toString(), u"M1"_s);
    // Planned once, it is not offered again.
    EXPECT_FALSE(rule().planOffered());
}

TEST_P(OperationsIntoPlanTest, WithoutPlanRowsOfTheKindThePerformedMaintenanceNumbers)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        int expected;
    };
    // The cases build on each other, since rows inserted by one stay for the next; their order
    // must not change. The skipped row 20 leaves the result at 13, from the performed 12. The plan
    // row 4 then gives 5, although performed maintenance has already reached 12.
    const std::vector<Case> cases{
        {"neither", [] {}, 1},
        {"performed up to 12",
         [this] {
             // The higher number goes in first, so 13 proves that the maximum counts and not the
             // row inserted last.
             performed(12);
             performed(5);
         },
         13},
        {"a skipped plan row counts for nothing", [this] { planRow(20, true); }, 13},
        {"plan rows decide over performed maintenance", [this] { planRow(4); }, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_EQ(rule().nextNumber(u"M1"_s, u"NS-intOpr"_s), c.expected);
    }
}

TEST_P(OperationsIntoPlanTest, AKindOfAnotherTypeIsRefusedByNameAndTheDefaultsStay)
{
    const int job = plannedJob({{u"IDprof"_s, u"Stupen A"_s}});
    // The question is answered with Yes, so the refusal comes from the type of the kind and not
    // from the user.
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(rule().planCurrent());
    EXPECT_EQ(prompt.lastText(), u"Druh údržby \"Stupen A\" není typu Zakazka nebo Oprava!"_s);
    EXPECT_EQ(planRows(), 0);
    // A refusal leaves no plan row and no flag, but the machine number stays in the operation.
    EXPECT_FALSE(stored(u"ZakOp"_s, u"JePlan"_s, u"CisZak = ?"_s, {job}).toBool());
    EXPECT_EQ(stored(u"ZakOp"_s, u"IDstroje"_s, u"CisZak = ?"_s, {job}).toString(), u"M1"_s);
}

TEST_P(OperationsIntoPlanTest, ARowOfTheNumberAlreadyInThePlanIsNotWrittenTwice)
{
    // Performed maintenance 3 makes 4 the next number, because the skipped plan row is ignored
    // when numbering. That skipped row still occupies number 4, so writing must be refused instead
    // of adding a second row with the same number.
    performed(3);
    planRow(4, true);
    plannedJob();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(rule().planCurrent());
    EXPECT_EQ(prompt.lastText(), u"Operace \"Svařování\" je již v plánu zařazena."_s);
    EXPECT_EQ(planRows(), 1);
    // Read from the open dataset and not from the table, so a flag left behind in an unsaved edit
    // would show up too.
    EXPECT_FALSE(zak->fftZakOp[u"JePlan"_s].asBool());
}

TEST_P(OperationsIntoPlanTest, TheBulkCommandReportsWhatItPlanned)
{
    plannedJob();
    // Of the three operations only this one has a kind of the wrong type. It is reported and
    // passed over, and the one after it is still planned, hence the result 2.
    addOperation(u"OBR"_s, 2.0, {{u"IDprof"_s, u"Stupen A"_s}});
    addOperation(u"OBR"_s, 1.0, {{u"IDprof"_s, u"Zakazka M"_s}});
    // One Yes is queued for the whole run, not one for each operation.
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(rule().planAll(), 2);
    const QStringList texts = prompt.texts();
    EXPECT_TRUE(texts.contains(u"Druh údržby \"Stupen A\" není typu Zakazka nebo Oprava!"_s));
    // The summary comes last, after the refusal. The heading ends with \r\n while the entries are
    // separated by a bare \r, and the comparison is exact.
    EXPECT_EQ(texts.last(),
              u"Tyto operace úspěšně zařazeny do plánu:\r\n[SVA] Svařování\r[OBR] "
              u"Obrábění"_s);
    EXPECT_EQ(planRows(), 2);
    // Nothing is left to plan.
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(rule().planAll(), 0);
    EXPECT_EQ(prompt.lastText(), u"Žádná operace pro zaplánování!"_s);
}

TEST_P(OperationsIntoPlanTest, WithoutDoPlanuTheBulkCommandOnlySaysSo)
{
    newJob(1, {{u"EvidCislo"_s, u"M1"_s}});
    addOperation(u"SVA"_s, 1.0);
    EXPECT_EQ(rule().planAll(), 0);
    // Comparing the whole list proves that this notice is the only text, so no question was asked
    // before it.
    EXPECT_EQ(prompt.texts(), QStringList{u"Není vyplněno \"Do plánu\" v hlavičce zakázky!"_s});
    EXPECT_FALSE(rule().planOffered());
}

TEST_P(OperationsIntoPlanTest, DoPlanuNeedsTheMachine)
{
    const int job = newJob();
    EXPECT_FALSE(rule().toggleJobToPlan());
    EXPECT_EQ(prompt.lastText(), u"Vyplňte číslo stroje!"_s);
    EXPECT_FALSE(stored(u"ZakH"_s, u"JeDoPlanu"_s, u"CisZak = ?"_s, {job}).toBool());
    // The machine is entered through the open dataset, the same one the rule works on, and posted
    // before the second attempt.
    zak->fftZakH.edit();
    zak->fftZakH[u"EvidCislo"_s] = u"M1"_s;
    zak->fftZakH.post();
    EXPECT_TRUE(rule().toggleJobToPlan());
    EXPECT_TRUE(stored(u"ZakH"_s, u"JeDoPlanu"_s, u"CisZak = ?"_s, {job}).toBool());
}

TEST_P(OperationsIntoPlanTest, DefaultPlanWritesTheDefaultWorkersReportIntoThePlan)
{
    const int job = plannedJob({{u"IDprof"_s, u"Zakazka M"_s}});
    EXPECT_FALSE(rule().addDefaultWorkReport());
    EXPECT_EQ(prompt.lastText(), u"Žádný defaultní pracovník v typu operace!"_s);
    EXPECT_EQ(count(u"ZakVyk"_s), 0);

    // The default worker belongs to the type of operation. It is changed directly in the table,
    // and the next call has to pick it up.
    db().exec(u"UPDATE TypyOperaci SET DefaultPrac = ? WHERE Typ = ?"_s, {11, u"SVA"_s});
    prompt.clear();
    ASSERT_TRUE(rule().addDefaultWorkReport()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(u"ZakVyk"_s, u"OsobniCislo"_s, u"CisZak = ?"_s, {job}).toInt(), 11);
    // A single call writes the report, marks it as planned and adds the plan row of the
    // operation's own kind.
    EXPECT_TRUE(stored(u"ZakVyk"_s, u"JePlan"_s, u"CisZak = ?"_s, {job}).toBool())
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(planRows(u"DruhUdrzby = ?"_s, {u"Zakazka M"_s}), 1);

    // While the report waits in the plan the job cannot be finished.
    db().exec(u"UPDATE ZakH SET DatKon = ? WHERE CisZak = ?"_s,
              {QDateTime(QDate(2024, 4, 20), QTime(0, 0)), job});
    // The finishing date was written behind the dataset's back, so the row is read again before
    // JobFinishing looks at it.
    zak->fftZakH.refresh();
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(jobs::JobFinishing(*zak, prompt).toggle());
    EXPECT_TRUE(prompt.lastText().startsWith(u"Zakázku nelze ukončit!"_s))
        << prompt.lastText().toStdString();
    EXPECT_FALSE(stored(u"ZakH"_s, u"JeKon"_s, u"CisZak = ?"_s, {job}).toBool());
}

// TEST_P only defines the tests; without an instantiation for the class googletest would run none
// of them.
VELMARIS_INSTANTIATE_BACKENDS(OperationsIntoPlanTest);

} // namespace
