/*
 * Checks the rules for what a maintenance kind needs (professions, workers, material and tasks)
 * and for the kinds assigned to a machine. The base fixture makes the kind Mesicni current in dm,
 * and the datasets of dm2 then show that kind's records. The tests change them through the
 * datasets and check three things: the message shown, the state the dataset is left in and what
 * the tables hold. The derived fixture adds a kind on machine M1 and helpers for its plan, where a
 * change of the last maintenance date has to show up.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/KindResourceRules.h"

#include <gtest/gtest.h>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Abort;
using core::data::Dataset;

namespace {

const QString noRight = u"Nemáte přiděleno právo na tento druh údržby!"_s;

// The match is exact, including case: Boolean passes while boolean, Bool and an empty text do not.
TEST(KindTaskFormats, OnlyTheFiveAnswerFormatsPass)
{
    for (const QString &format :
         {u"Num"_s, u"Boolean"_s, u"Date"_s, u"String40"_s, u"Memo"_s})
        EXPECT_TRUE(tdm2::KindResourceRules::knownFormat(format)) << format.toStdString();
    for (const QString &format : {u"Text"_s, u"boolean"_s, u""_s, u"Bool"_s})
        EXPECT_FALSE(tdm2::KindResourceRules::knownFormat(format)) << format.toStdString();
}

// The kinds "Oprava" (a repair) and "Mesicni" of machine M1, user 5 logged in.
class KindResourceRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp does not end this function, so it has to be checked here.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"TypOpr1"_s,
                      u"TypOpr2"_s, u"TypOpr3"_s, u"NaklStrediska"_s, u"Hlaseni"_s,
                      u"Pracovnici"_s, u"Moduly"_s, u"DrUdrRights"_s, u"Udrzby"_s,
                      u"StupneUdrzbyProfs"_s, u"StupneUdrzbyPrac"_s, u"StupneUdrzbyMat"_s,
                      u"UkonyDrUdr"_s, u"CisUkony"_s, u"Profese"_s, u"MatCis"_s, u"StrojeProf"_s,
                      u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s, u"UdrzbyA"_s,
                      u"PovUdajeDrUdr"_s, u"DrUdrAdmin"_s, u"StrojeOpr"_s, u"StrojeRadyStup"_s,
                      u"UisParam"_s, u"DokumentyUdr"_s, u"Partneri"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        insertRow(u"Param"_s, {{u"AdrKod"_s, u"K1"_s}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        // Mesicni gets the professions and workers below and is the kind under test. Oprava serves
        // the machine tests.
        for (const auto &[name, type] :
             {std::pair{"Oprava", "Oprava"}, {"Mesicni", "Nestupnovita"}})
            insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, QString::fromLatin1(name)},
                                          {u"TypUdr"_s, QString::fromLatin1(type)},
                                          {u"Interval"_s, 0}});
        for (const int number : {10, 11})
            insertRow(u"Pracovnici"_s, {{u"OsobniCislo"_s, number},
                                        {u"Prijmeni"_s, u"P%1"_s.arg(number)},
                                        {u"Jmeno"_s, u"J"_s}});
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"Olej-5W"_s}, {u"NazevMat"_s, u"Olej"_s}});
        for (const QString &code : {u"EL"_s, u"ZAM"_s})
            insertRow(u"StupneUdrzbyProfs"_s, {{u"IDprof"_s, u"Mesicni"_s}, {u"KodProfs"_s, code}});
        // Both workers stand under the profession EL and none under ZAM, which the delete test
        // relies on.
        for (const int number : {10, 11})
            insertRow(u"StupneUdrzbyPrac"_s, {{u"IDprof"_s, u"Mesicni"_s},
                                              {u"KodProfs"_s, u"EL"_s},
                                              {u"OsobniCislo"_s, number}});
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        dm2 = &modules->create<TDM2>();
        dm->fftStupneUdrzby.open();
        // The professions and workers opened next depend on this current kind.
        ASSERT_TRUE(dm->fftStupneUdrzby.locate(u"Nazev"_s, {u"Mesicni"_s}));
        dm2->fftStupneUdrzbyProfs.open();
        dm2->fftStupneUdrzbyPrac.open();
    }

    // Reads the kind from the table, so a value present only in an open dataset would not pass.
    QVariant kind(const QString &field)
    {
        return scalar(u"SELECT %1 FROM StupneUdrzby WHERE Nazev = ?"_s.arg(column(field)),
                      {u"Mesicni"_s});
    }
    int flagged(const QString &table, const QString &flag)
    {
        // The flag is compared with a bound value, which keeps a boolean literal out of SQL that
        // runs on several backends.
        return scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 = ?"_s.arg(table, column(flag)), {true})
            .toInt();
    }

    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

TEST_P(KindResourceRulesTest, WithoutTheKindsRightNothingChanges)
{
    // The other tests leave DrUdrRights empty and may change everything. A right given to user 6
    // alone shuts user 5 out of this kind.
    insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"Mesicni"_s}, {u"KODUIS"_s, 6}});
    // Logs the user in again now that the right exists.
    dm->copyLoggedUser(5);
    dm2->fftStupneUdrzbyMat.open();
    for (Dataset *rows : std::initializer_list<Dataset *>{
             &dm2->fftStupneUdrzbyProfs, &dm2->fftStupneUdrzbyPrac, &dm2->fftStupneUdrzbyMat}) {
        SCOPED_TRACE(rows->name().toStdString());
        std::vector<std::function<void()>> changes{[rows] { rows->append(); }};
        // Edit and remove need a current record. The material list is empty, so just the append is
        // tried there.
        if (!rows->isEmpty()) {
            changes.emplace_back([rows] { rows->edit(); });
            changes.emplace_back([rows] { rows->remove(); });
        }
        for (const auto &change : changes) {
            prompt.clear();
            EXPECT_THROW(change(), Abort);
            // One refusal, one message; a second text in the list would fail the comparison.
            EXPECT_EQ(prompt.texts(), QStringList{noRight});
            // The refusal must come before the dataset enters an edit or insert state.
            EXPECT_EQ(rows->state(), Dataset::State::Browse);
        }
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StupneUdrzbyPrac"_s).toInt(), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StupneUdrzbyProfs"_s).toInt(), 2);
}

TEST_P(KindResourceRulesTest, MinutesGiveHours)
{
    for (Dataset *rows :
         std::initializer_list<Dataset *>{&dm2->fftStupneUdrzbyProfs, &dm2->fftStupneUdrzbyPrac}) {
        rows->edit();
        (*rows)[u"Minuty"_s] = 90;
        // 90 minutes are 1.5 h, filled in at the assignment and before any post.
        EXPECT_DOUBLE_EQ((*rows)[u"Hodiny"_s].asFloat(), 1.5);
        rows->cancel();
    }
}

TEST_P(KindResourceRulesTest, TheKindNamesOneResponsibleWorkerAtMost)
{
    Dataset &workers = dm2->fftStupneUdrzbyPrac;
    // Goes through the whole cycle of locate, edit and post, because the effect on the kind is
    // checked after the save.
    const auto flag = [&workers](int number, bool on) {
        ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {number}));
        workers.edit();
        workers[u"ZodOsoba"_s] = on;
        workers.post();
    };
    flag(10, true);
    EXPECT_EQ(kind(u"ZodOsoba"_s).toInt(), 10);
    // The open dataset of kinds shows the new worker too, with no refresh in the test.
    EXPECT_EQ(dm->fftStupneUdrzby[u"ZodOsoba"_s].asInt(), 10);
    flag(11, true);
    EXPECT_EQ(kind(u"ZodOsoba"_s).toInt(), 11);
    // Naming worker 11 has taken the flag from worker 10, so a single flag remains.
    EXPECT_EQ(flagged(u"StupneUdrzbyPrac"_s, u"ZodOsoba"_s), 1);
    // A worker who is not the responsible one changes nothing on the kind.
    flag(10, true);
    // Worker 10 is the responsible one at this point, so taking the flag away empties the name on
    // the kind.
    flag(10, false);
    EXPECT_TRUE(kind(u"ZodOsoba"_s).isNull());
    flag(11, true);
    // Now worker 11 is named and 10 carries no flag, so the same step leaves the kind as it is.
    flag(10, false);
    EXPECT_EQ(kind(u"ZodOsoba"_s).toInt(), 11);
    // Deleting the responsible worker clears the kind's name.
    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {11}));
    workers.remove();
    EXPECT_TRUE(kind(u"ZodOsoba"_s).isNull());
}

TEST_P(KindResourceRulesTest, AResponsibleProfessionMovesAndADeletedOneTakesItsWorkers)
{
    Dataset &professions = dm2->fftStupneUdrzbyProfs;
    // The second pass moves the responsibility from EL to ZAM: the kind names ZAM and the flag of
    // EL is cleared.
    for (const QString &code : {u"EL"_s, u"ZAM"_s}) {
        ASSERT_TRUE(professions.locate(u"KodProfs"_s, {code}));
        professions.edit();
        professions[u"ZodProfese"_s] = true;
        professions.post();
        EXPECT_EQ(kind(u"ZodProfese"_s).toString(), code);
        EXPECT_EQ(flagged(u"StupneUdrzbyProfs"_s, u"ZodProfese"_s), 1);
    }
    ASSERT_TRUE(professions.locate(u"KodProfs"_s, {u"EL"_s}));
    // Both workers belong to EL and go with it. The kind keeps ZAM, because the deleted profession
    // was not the responsible one.
    professions.remove();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StupneUdrzbyPrac"_s).toInt(), 0);
    EXPECT_EQ(kind(u"ZodProfese"_s).toString(), u"ZAM"_s);
    ASSERT_TRUE(professions.locate(u"KodProfs"_s, {u"ZAM"_s}));
    professions.remove();
    // Deleting the responsible profession empties the name on the kind.
    EXPECT_TRUE(kind(u"ZodProfese"_s).isNull());
    EXPECT_TRUE(professions.isEmpty());
}

TEST_P(KindResourceRulesTest, MaterialCodesComeFromTheCatalogueAndTasksFromTheFiveFormats)
{
    Dataset &material = dm2->fftStupneUdrzbyMat;
    material.open();
    material.append();
    // The code is found regardless of case and replaced by the spelling of the catalogue, so the
    // records hold one form of each code.
    material[u"KodMat"_s] = u"olej-5w"_s;
    EXPECT_EQ(material[u"KodMat"_s].asString(), u"Olej-5W"_s);
    material.post();
    EXPECT_EQ(material[u"NazevLookUp"_s].asString(), u"Olej"_s);
    material.append();
    // A code missing from the catalogue is refused at the assignment, and the appended record does
    // not reach the table.
    EXPECT_THROW(material[u"KodMat"_s] = u"VODA"_s, Abort);
    EXPECT_EQ(prompt.lastText(), u"Kód materiálu není v číselníku."_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StupneUdrzbyMat"_s).toInt(), 1);

    Dataset &tasks = dm2->nxUkonyDrUdr;
    tasks.open();
    tasks.append();
    // A new task starts with a valid format, so it can be saved without choosing one.
    EXPECT_EQ(tasks[u"Format"_s].asString(), u"Boolean"_s);
    tasks[u"KodUkon"_s] = u"U1"_s;
    tasks[u"NazevUkon"_s] = u"Kontrola"_s;
    tasks[u"Format"_s] = u"String40"_s;
    // Saved first, so that the refused change below has a stored value to fall back to.
    tasks.post();
    tasks.edit();
    EXPECT_THROW(tasks[u"Format"_s] = u"Text"_s, Abort);
    EXPECT_EQ(prompt.lastText(), u"Vyberte z nabízených možností!"_s);
    EXPECT_EQ(tasks[u"Format"_s].asString(), u"String40"_s);
    // The refusal also cancels the edit, which is why the field shows String40 again.
    EXPECT_EQ(tasks.state(), Dataset::State::Browse);
}

// Adds the repair Oprava on machine M1. Its PoslPC is 4, so the plan row numbered 5 in the tests
// below is its next one, and plan() reads that row. The datasets are opened after the insert so
// that the record is loaded and current.
class MachineKindRulesTest : public KindResourceRulesTest
{
protected:
    void SetUp() override
    {
        KindResourceRulesTest::SetUp();
        if (IsSkipped())
            return;
        insertRow(u"StrojeProf"_s, {{u"EvidCislostroje"_s, u"M1"_s},
                                    {u"IDstupneU"_s, u"Oprava"_s},
                                    {u"TypUdr"_s, u"Oprava"_s},
                                    {u"Interval"_s, 0},
                                    {u"PoslPC"_s, 4},
                                    {u"PoslUdrzba"_s, QDateTime(QDate(2024, 3, 1), QTime(0, 0))}});
        dm->fftStroje.open();
        dm2->fftStrojeProf.open();
    }

    // The planned work ends one day after it starts. A null in changed stands for a plan date that
    // nobody has altered by hand.
    void planRow(int pc, const QDateTime &date, int options, const QVariant &changed)
    {
        insertRow(u"Plan"_s, {{u"EvidCisloStroje"_s, u"M1"_s},
                              {u"Nazev"_s, u"Lis"_s},
                              {u"DruhUdrzby"_s, u"Oprava"_s},
                              {u"PC"_s, pc},
                              {u"DatumP"_s, date},
                              {u"DatumStart"_s, date},
                              {u"DatumFinish"_s, date.addDays(1)},
                              {u"Options"_s, options},
                              {u"DatumZmena"_s, changed}});
    }

    QVariant plan(const QString &field)
    {
        return scalar(u"SELECT %1 FROM Plan WHERE PC = 5"_s.arg(column(field)));
    }
};

TEST_P(MachineKindRulesTest, IntervalsFollowTheKindsTypeAndControl)
{
    // A case with an empty message is expected to be saved.
    struct Case
    {
        QString type;
        QString control;
        int interval;
        QString message;
    };
    // A repair must have the interval 0. The other type needs more than 0, unless its control is
    // MH, where 0 passes as well.
    const Case cases[] = {
        {u"Oprava"_s, u"KAL"_s, 0, {}},
        {u"Oprava"_s, u"KAL"_s, 30, u"Zadejte u opravy interval 0!"_s},
        {u"Nestupnovita"_s, u"KAL"_s, 0, u"Zadejte u nest.údržby interval větší jak 0!"_s},
        {u"Nestupnovita"_s, u"MH"_s, 0, {}},
        {u"Nestupnovita"_s, u"KAL"_s, 7, {}},
    };
    Dataset &kinds = dm2->fftStrojeProf;
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.type + c.control).toStdString() + std::to_string(c.interval));
        prompt.clear();
        kinds.append();
        kinds[u"IDstupneU"_s] = u"Mesicni"_s;
        // Set after the kind, so the type of the case counts. The first two cases treat the row as
        // a repair although the kind Mesicni has another type.
        kinds[u"TypUdr"_s] = c.type;
        kinds[u"RidU"_s] = c.control;
        kinds[u"Interval"_s] = c.interval;
        if (c.message.isEmpty()) {
            kinds.post();
            EXPECT_EQ(prompt.texts(), QStringList());
            // Removes the saved record so that each case starts from the same rows.
            kinds.remove();
            continue;
        }
        EXPECT_THROW(kinds.post(), Abort);
        EXPECT_EQ(prompt.lastText(), c.message);
        // A refused post keeps the new record open for correction, so the test has to cancel it
        // before the next append.
        EXPECT_EQ(kinds.state(), Dataset::State::Insert);
        kinds.cancel();
    }
    kinds.append();
    // A new record takes the number of the logged user.
    EXPECT_EQ(kinds[u"KodUIS"_s].asInt(), 5);
    // Posting without a kind is refused, and the message names the table.
    EXPECT_THROW(kinds.post(), Abort);
    EXPECT_EQ(prompt.lastText(), u"StrojeProf : Název musí být zadán !"_s);
    kinds.cancel();
}

TEST_P(MachineKindRulesTest, ARepairsLastDateMovesItsNextPlannedRepair)
{
    planRow(5, QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 2, QVariant());
    // Opened after the plan row is inserted, so that the row is loaded.
    dm->fftPlanDetail.open();
    Dataset &kinds = dm2->fftStrojeProf;
    const QDateTime moved(QDate(2024, 4, 10), QTime(0, 0));
    kinds.edit();
    kinds[u"PoslUdrzba"_s] = moved;
    // The message already comes with the assignment, while the table is checked after the post.
    EXPECT_EQ(prompt.lastText(), u"Opraví se datum v plánu z : 01.04.2024\n\rna : 10.04.2024"_s);
    kinds.post();
    // The last date moves to 10 April and the planned start with it. The finish keeps its distance
    // of one day, and Options goes from 2 to 3.
    EXPECT_EQ(plan(u"DatumP"_s).toDateTime(), moved);
    EXPECT_EQ(plan(u"DatumStart"_s).toDateTime(), moved);
    EXPECT_EQ(plan(u"DatumFinish"_s).toDateTime(), moved.addDays(1));
    EXPECT_EQ(plan(u"Options"_s).toInt(), 3);

    // A plan date changed by hand stays, without a word.
    db().exec(u"UPDATE Plan SET DatumZmena = ?"_s, {moved});
    // The mark was written by SQL, so the open plan has to be reloaded to show it.
    dm->fftPlanDetail.refresh();
    prompt.clear();
    kinds.edit();
    kinds[u"PoslUdrzba"_s] = moved.addDays(5);
    kinds.post();
    EXPECT_EQ(prompt.texts(), QStringList());
    // The last date is now 15 April, yet the plan stays at 10 April.
    EXPECT_EQ(plan(u"DatumP"_s).toDateTime(), moved);

    // The planned repair goes together with the kind it belongs to, even after its date was
    // changed by hand.
    kinds.remove();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Plan"_s).toInt(), 0);
}

TEST_P(MachineKindRulesTest, ALockedRowRefusesItsDateAndReading)
{
    db().exec(u"UPDATE StrojeProf SET Zamek = ?"_s, {true});
    Dataset &kinds = dm2->fftStrojeProf;
    // Loads the lock, which was set by SQL behind the open dataset.
    kinds.refresh();
    for (const QString &field : {u"PoslUdrzba"_s, u"PoslStavDg"_s}) {
        SCOPED_TRACE(field.toStdString());
        // Starting the edit is still allowed; the refusal comes with the field. It ends the edit,
        // so each pass has to start a new one.
        kinds.edit();
        // The reading takes a number and the other field a date, so each is tried with a value of
        // its own kind.
        const QVariant value = field == u"PoslStavDg"_s
                                   ? QVariant(12.5)
                                   : QVariant(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        EXPECT_THROW(kinds[field] = value, Abort);
        EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Nelze provést!"_s);
        EXPECT_EQ(kinds.state(), Dataset::State::Browse);
    }
    // The lock also covers the delete, and the record stays in the table.
    EXPECT_THROW(kinds.remove(), Abort);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StrojeProf"_s).toInt(), 1);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(KindResourceRulesTest);
// The derived fixture is a suite of its own and needs its own instantiation. It inherits the setup
// and helpers of the base, not the base's tests.
VELMARIS_INSTANTIATE_BACKENDS(MachineKindRulesTest);
