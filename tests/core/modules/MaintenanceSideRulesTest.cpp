/*
 * Checks the rules around a maintenance record that the diagnostics module keeps: PM cards, repair
 * times, questionnaires and extended machine data. Two small classes take the place of the entry
 * form and the register, so a test can set whether the form is open and read which marks were
 * requested. The detail datasets follow the row that another dataset stands on, so tests first
 * place that one and then open or reread the detail. Changes made directly by SQL need the same
 * care. Outcomes are read from fields, recorded prompts and the tables.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/MaintenanceEntryForm.h"
#include "core/modules/tdmdiag/MaintenanceRegisterMarks.h"
#include "core/modules/tdmdiag/MaintenanceSideRules.h"
#include "core/services/Money.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::Prompt;
using core::data::Dataset;
using tdmdiag::MaintenanceSideRules;

namespace {

// Lets a test decide what the module is told about the entry form; it counts as closed until the
// test says otherwise.
class EntryForm : public tdmdiag::MaintenanceEntryForm
{
public:
    bool isOpen() const override { return open; }
    bool open = false;
};

// Notes each requested mark in the order it arrives, so a test can compare the whole list and also
// see that nothing was marked.
class RegisterMarks : public tdmdiag::MaintenanceRegisterMarks
{
public:
    void markAnalysisAnswerMissing() override { marks.append(u"answer"_s); }
    void markAnalysisEndDateMissing() override { marks.append(u"end date"_s); }
    QStringList marks;
};

class MaintenanceSideRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s,           u"Rights"_s,      u"Stroje"_s,      u"StupneUdrzby"_s,
                      u"Param"_s,         u"TypOpr1"_s,     u"TypOpr2"_s,     u"TypOpr3"_s,
                      u"NaklStrediska"_s, u"Hlaseni"_s,     u"Pracovnici"_s,  u"Moduly"_s,
                      u"DokProvUdr"_s,    u"DrUdrRights"_s, u"Udrzby"_s,      u"UdrzbyProfs"_s,
                      u"UdrzbyPrac"_s,    u"UdrzbyMat"_s,   u"UkonyUdrzby"_s, u"CisProstoj"_s,
                      u"PMcard"_s,        u"DotazBRC"_s,    u"ZkrOprava"_s,   u"StrExCiUd"_s,
                      u"StrExUd"_s,       u"Profese"_s,     u"TypyPrace"_s});
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 5},
                   {u"JMENOUIS"_s, u"NOVAK"_s},
                   {u"CELEJMENO"_s, u"Jan Novák"_s},
                   {u"TypUIS"_s, 2}});
        // The rights belong to the user's type, 2, and not to the user himself. EditEWO is the
        // right to change PM cards.
        insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Mistr"_s}, {u"EditEWO"_s, true}});
        insertRow(u"Param"_s, {{u"JouStroje"_s, false}});
        // Two records of the same machine and kind, told apart by ProfPC alone and dated 1 and 2
        // March. The invalid time gives midnight.
        for (int pc : {1, 2})
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"L-1"_s},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"ProfPC"_s, pc},
                       {u"Datum"_s, QDateTime(QDate(2024, 3, pc), QTime())}});
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        diag = &modules->create<TDMdiag>();
        // The module gets the addresses of members of this class, so changing the entry form or
        // clearing the marks later needs no new call.
        diag->setMaintenanceEntryForm(&entry);
        diag->setMaintenanceRegisterMarks(&marks);
        dm->fftUdrzbyAll.open();
    }

    // The PM card of the maintenance record the register stands on.
    core::data::TableDataset &cardOf(int pc, const QVariantMap &values = {})
    {
        // Stores a card for the given record and returns the dataset standing on it. The given
        // values replace the defaults, so a test can start from a finished card. Callers that need
        // a single card clear the table first.
        QVariantMap row{{u"EvidCisloStroje"_s, u"L-1"_s},
                        {u"DruhUdrzby"_s, u"OPR"_s},
                        {u"ProfPC"_s, pc},
                        {u"Dokonceno"_s, false}};
        row.insert(values);
        insertRow(u"PMcard"_s, row);
        // The card follows the record that the register stands on. Moving there and then opening
        // the card again is what makes the new row visible.
        EXPECT_TRUE(dm->fftUdrzbyAll.locate(u"ProfPC"_s, {pc}));
        auto &card = diag->nxPMcard;
        card.close();
        card.open();
        // The fatal assertions of the test library can be used only in functions returning void,
        // so this helper has to use the ones that go on.
        EXPECT_FALSE(card.isEmpty());
        return card;
    }
    // The user is not loaded again after this, so the tests count on the right being read from the
    // table when it is needed.
    void setEditRight(bool granted) { db().exec(u"UPDATE Rights SET EditEWO = ?"_s, {granted}); }

    EntryForm entry;
    RegisterMarks marks;
    TDM *dm = nullptr;
    TDMdiag *diag = nullptr;
};

TEST_P(MaintenanceSideRulesTest, WhoMayChangeAPmCard)
{
    struct Case
    {
        const char *what;
        bool finished;
        bool right;
        bool entryOpen;
        QString refusal;
    };
    // An open entry form stands in for a missing right, but neither the form nor the right opens a
    // finished card.
    const Case cases[] = {
        {"with the right", false, true, false, QString()},
        {"without the right", false, false, false, u"Nemáte právo PM kartu měnit!"_s},
        {"from the entry form", false, false, true, QString()},
        {"finished, with the right", true, true, false,
         u"PM karta je již dokončena! Nelze změnit."_s},
        {"finished, from the entry form", true, true, true,
         u"PM karta je již dokončena! Nelze změnit."_s},
    };
    int pc = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"DELETE FROM PMcard"_s);
        prompt.clear();
        setEditRight(c.right);
        entry.open = c.entryOpen;
        // Alternates between records 1 and 2, so that the register moves before every case.
        auto &card = cardOf(1 + (pc++ % 2), {{u"Dokonceno"_s, c.finished}});
        if (c.refusal.isEmpty()) {
            card.edit();
            card[u"Trigger1"_s] = u"vibrace"_s;
            card.post();
            EXPECT_TRUE(prompt.shown().isEmpty());
        } else {
            // The refusal comes as soon as editing starts, with exactly one message.
            EXPECT_THROW(card.edit(), core::data::Abort);
            EXPECT_EQ(prompt.texts(), QStringList{c.refusal});
        }
    }
}

TEST_P(MaintenanceSideRulesTest, AStoredCardStampsItsRecordUnlessTheEntryFormIsOpen)
{
    for (bool open : {true, false}) {
        SCOPED_TRACE(open);
        db().exec(u"DELETE FROM PMcard"_s);
        // Clears the editor's name before each pass, so that a name found afterwards can only come
        // from this pass.
        db().exec(u"UPDATE Udrzby SET KdoEdit = NULL"_s);
        entry.open = open;
        auto &card = cardOf(1);
        card.edit();
        card[u"Trigger1"_s] = u"hluk"_s;
        card.post();
        // With the form closed, storing the card puts the logged user's name on its record. With
        // the form open the column stays empty, which reads as an empty string.
        EXPECT_EQ(scalar(u"SELECT KdoEdit FROM Udrzby WHERE ProfPC = 1"_s).toString(),
                  open ? QString() : u"NOVAK"_s);
    }
}

// All the checks run when Dokonceno is set to true, before any post. First comes the answer on the
// analysis, then the end date if that answer is yes, and then two questions.
TEST_P(MaintenanceSideRulesTest, FinishingNeedsTheAnalysisAnswerAndBothConfirmations)
{
    struct Case
    {
        const char *what;
        QVariant analysis;
        QVariant endDate;
        std::vector<Prompt::Answer> answers;
        QString message;
        QStringList marked;
        bool finished;
    };
    // Each case stops one step later than the one before. The first two are stopped by missing
    // data, show a mark and ask nothing; the next two fail at the first and the second question;
    // the last passes both.
    const Case cases[] = {
        {"no answer",
         QVariant(),
         QVariant(),
         {},
         u"Vyplňte, zda byla splněna kritéria pro hloubkovou analýzu"_s,
         {u"answer"_s},
         false},
        {"yes without an end date",
         true,
         QVariant(),
         {},
         u"Vyplňte konečné datum hloub.analýzy"_s,
         {u"end date"_s},
         false},
        {"no to the first question",
         false,
         QVariant(),
         {Prompt::Answer::No},
         u"Opravdu je PM karta dokončena?"_s,
         {},
         false},
        {"no to the second question",
         true,
         QDate(2024, 4, 1),
         {Prompt::Answer::Yes, Prompt::Answer::No},
         u"PM kartu již nepůjde po dokončení změnit. Opravdu provést?"_s,
         {},
         false},
        {"both confirmed",
         false,
         QVariant(),
         {Prompt::Answer::Yes, Prompt::Answer::Yes},
         u"PM kartu již nepůjde po dokončení změnit. Opravdu provést?"_s,
         {},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"DELETE FROM PMcard"_s);
        prompt.clear();
        marks.marks.clear();
        auto &card = cardOf(1);
        card.edit();
        card[u"Analyza"_s] = c.analysis;
        card[u"KonDatumAna"_s] = c.endDate;
        // The questions are asked inside the assignment below, so their answers have to be waiting
        // by then.
        for (Prompt::Answer answer : c.answers)
            prompt.queueAnswer(answer);
        card[u"Dokonceno"_s] = true;
        // A refused finish throws nothing: the field is simply false again and the card stays
        // open.
        EXPECT_EQ(card[u"Dokonceno"_s].asBool(), c.finished);
        // The last text shown tells how far the checks came. For the two final cases it is the
        // same second question, answered No and then Yes.
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_EQ(marks.marks, c.marked);
        if (c.finished) {
            // Finishing also records who and when, with the user's full name and the test clock,
            // and gives the card its number. It is 1, as the table holds no other card.
            EXPECT_EQ(card[u"DokoncenoKdo"_s].asString(), u"Jan Novák"_s);
            EXPECT_EQ(card[u"DokoncenoKdy"_s].asDateTime(), clock.now());
            EXPECT_EQ(card[u"CisloPM"_s].asInt(), 1);
        } else {
            EXPECT_TRUE(card[u"CisloPM"_s].isNull());
        }
        // Nothing is stored, not even the finished card, so each case can number from one again.
        card.cancel();
    }
}

TEST_P(MaintenanceSideRulesTest, FinishedCardsOfAMachineAreNumberedOneTwo)
{
    for (int pc : {1, 2}) {
        SCOPED_TRACE(pc);
        auto &card = cardOf(pc, {{u"Analyza"_s, false}});
        card.edit();
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueAnswer(Prompt::Answer::Yes);
        card[u"Dokonceno"_s] = true;
        // The first card has to be stored before the second is finished, as the numbers go on from
        // the machine's finished cards. Each number is read back from the table.
        card.post();
        EXPECT_EQ(scalar(u"SELECT CisloPM FROM PMcard WHERE ProfPC = ?"_s, {pc}).toInt(), pc);
    }
}

TEST_P(MaintenanceSideRulesTest, RepairTimesReadInMinutesAndHours)
{
    const QDate day(2024, 3, 26);
    struct Case
    {
        QDateTime start;
        QDateTime end;
        int minutes;
        std::optional<double> hours;
    };
    // The first case is 80 minutes, and 80 / 60 gives 1.33 to two places. In the second, 40
    // seconds count as one minute, but the hours come from the seconds themselves: 40 / 3600 gives
    // 0.01, where a whole minute would give 0.02.
    const Case cases[] = {
        {QDateTime(day, QTime(10, 0)), QDateTime(day, QTime(11, 20)), 80, 1.33},
        {QDateTime(day, QTime(10, 0)), QDateTime(day, QTime(10, 0, 40)), 1, 0.01},
        {QDateTime(day, QTime(22, 0)), QDateTime(day.addDays(1), QTime(1, 0)), 180, 3.0},
        {QDateTime(day, QTime(11, 0)), QDateTime(day, QTime(10, 0)), 0, -1.0},
        {QDateTime(day, QTime(11, 0)), QDateTime(), 0, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start.toString().toStdString() + " " + c.end.toString().toStdString());
        EXPECT_EQ(MaintenanceSideRules::repairMinutes(c.start, c.end), c.minutes);
        EXPECT_EQ(MaintenanceSideRules::shortRepairHours(c.start, c.end), c.hours);
    }
    // The same 80 minutes, now through the calculated field of a stored repair.
    insertRow(u"ZkrOprava"_s,
              {{u"Datum"_s, QDateTime(day, QTime(10, 0))},
               {u"DatKonec"_s, QDateTime(day, QTime(11, 20))}});
    diag->nxZkrOprava.open();
    EXPECT_DOUBLE_EQ(diag->nxZkrOprava[u"TrvaniCalc"_s].asFloat(), 1.33);
}

TEST_P(MaintenanceSideRulesTest, TheCheckingPersonIsTheReportsAuthorForTheFixedNumber)
{
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"Kdo"_s, u"KRAL"_s}});
    // The database gives the report its number, so it is read back before the record can refer to
    // it.
    const int report = scalar(u"SELECT PorHlas FROM Hlaseni"_s).toInt();
    db().exec(u"UPDATE Udrzby SET PorHlas = ? WHERE ProfPC = 1"_s, {report});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 42}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    // One questionnaire is checked by the fixed number that stands for the report's author, the
    // other by worker 42. The first has to show the name from the report, the second a name from
    // Pracovnici.
    for (const auto &[checker, expected] :
         {std::pair{MaintenanceSideRules::reportAuthor, u"KRAL"_s},
          std::pair{42, u"Dvořák Petr"_s}})
        insertRow(u"DotazBRC"_s,
                  {{u"IDstroje"_s, u"L-1"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, checker},
                   {u"KontrOsCis"_s, checker}});
    // The questionnaire rows of each worker row.
    auto &workerRows = diag->fftDotazBRC;
    // A questionnaire is reached through the worker row with the same record, profession and
    // number, so each of the two needs such a row.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"L-1"_s},
               {u"IDprof"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"OsobniCislo"_s, MaintenanceSideRules::reportAuthor}});
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"L-1"_s},
               {u"IDprof"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"OsobniCislo"_s, 42}});
    auto &workers = diag->fftUdrzbyPrac;
    workers.open();
    workerRows.open();
    // Moving to the next worker brings its own questionnaire along. Worker 42 comes first and the
    // author's number second. Both show the number of the record's report.
    for (const QString &expected : {u"Dvořák Petr"_s, u"KRAL"_s}) {
        ASSERT_FALSE(workerRows.isEmpty());
        EXPECT_EQ(workerRows[u"PorHlasCalc"_s].asInt(), report);
        EXPECT_EQ(workerRows[u"KontrOsLookUp"_s].asString(), expected);
        workers.next();
    }
    // Installations that keep the filler name it, except for the author's number.
    db().exec(u"UPDATE Param SET AdrKod = 'K1'"_s);
    // Both questionnaires get a filler, so the difference seen below is made by the checking
    // number alone.
    db().exec(u"UPDATE DotazBRC SET KdoVypln2 = 'SVOBODA'"_s);
    {
        tdmdiag::DiagnosticsInstallations installations;
        // The list holds codes of installations and is compared with AdrKod, which was set to K1
        // just before.
        installations.questionnaireFiller = {u"K1"_s};
        diag->setInstallations(installations);
    }
    // Both datasets are closed and opened again so that the names are worked out from the new
    // settings and rows.
    workers.close();
    workerRows.close();
    workers.open();
    workerRows.open();
    // The filler replaces the name of worker 42, while the fixed number still leads to the author
    // of the report.
    for (const QString &expected : {u"SVOBODA"_s, u"KRAL"_s}) {
        EXPECT_EQ(workerRows[u"KontrOsLookUp"_s].asString(), expected);
        workers.next();
    }
}

TEST_P(MaintenanceSideRulesTest, ExtendedDataTakeOnlyTheSixFormatsAndValuesNeedTheirDatum)
{
    struct Case
    {
        QString format;
        bool accepted;
    };
    // The formats are compared with letter case: Num is accepted and num is not.
    const Case cases[] = {{u"Num"_s, true},      {u"Boolean"_s, true}, {u"Date"_s, true},
                          {u"String40"_s, true}, {u"Memo"_s, true},    {u"Link"_s, true},
                          {u"num"_s, false},     {u"Text"_s, false}};
    auto &data = diag->nxStrExCiUd;
    data.open();
    int stored = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        prompt.clear();
        data.append();
        // Codes are numbered from the rows stored so far, so the accepted ones become D1 to D6. D1
        // is used again further down.
        data[u"KodUdaje"_s] = u"D%1"_s.arg(stored + 1);
        if (c.accepted) {
            data[u"Format"_s] = c.format;
            data.post();
            ++stored;
        } else {
            // The refusal comes at the assignment and ends the insertion, so no cancel is needed
            // before the next append.
            EXPECT_THROW(data[u"Format"_s] = c.format, core::data::Abort);
            EXPECT_EQ(data.state(), Dataset::State::Browse);
            EXPECT_EQ(prompt.texts(), QStringList{u"Vyberte z nabízených možností!"_s});
        }
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StrExCiUd"_s).toInt(), stored);
    }
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"Nazev"_s, u"Lis"_s}});
    // A value belongs to the machine that this dataset stands on, so it has to be open before a
    // value is added.
    dm->fftStroje.open();
    auto &values = diag->nxStrExUd;
    values.open();
    values.append();
    values[u"hNum"_s] = 5.0;
    prompt.clear();
    // A value without its datum code is refused silently. The row stays open for inserting, so
    // filling in the code and posting once more stores it.
    EXPECT_THROW(values.post(), core::data::Abort);
    EXPECT_TRUE(prompt.shown().isEmpty());
    values[u"KodUdaje"_s] = u"D1"_s;
    values.post();
    // The test never set the machine's number; finding the row under L-1 shows that it was taken
    // from the machine.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StrExUd WHERE EvidCisStroje = 'L-1'"_s).toInt(), 1);
}

TEST_P(MaintenanceSideRulesTest, WorkerRowsShowTheirWorkerMachineAndRecord)
{
    // Worker, profession, machine and record each have to exist here, as the worker row itself
    // holds only their keys.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"L-1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"ZodOsobaSafety"_s, 42}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 42},
               {u"Prijmeni"_s, u"Dvořák"_s},
               {u"Jmeno"_s, u"Petr"_s},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"HodSazba"_s, qlonglong(3500000)}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"OP"_s}, {u"Nazev"_s, u"Oprava"_s}});
    // Only record 2 gets times, type and description. A worker row that looked at record 1 instead
    // would show them empty.
    db().exec(u"UPDATE Udrzby SET Zacatek = ?, Konec = ?, TypUdr = 'Oprava', Popis40 = 'Válec' "
              "WHERE ProfPC = 2"_s,
              {QTime(7, 30), QTime(9, 15)});
    // The key columns are shared by the worker row and its questionnaire, which is what joins the
    // two.
    const QVariantMap row{{u"IDstroje"_s, u"L-1"_s}, {u"IDprof"_s, u"OPR"_s}, {u"ProfPC"_s, 2},
                          {u"KodProfs"_s, u"ZAM"_s}, {u"OsobniCislo"_s, 42}};
    insertRow(u"UdrzbyPrac"_s, row);
    QVariantMap answers = row;
    answers.insert(u"TypPr"_s, u"OP"_s);
    insertRow(u"DotazBRC"_s, answers);

    auto &workers = diag->fftUdrzbyPrac;
    workers.open();
    // The rate is compared as money of the same 3500000 units that were stored, so no rounding or
    // text form comes into it.
    const std::pair<QString, QVariant> expected[] = {
        {u"JmenoLookUp"_s, u"Petr"_s},
        {u"PrijmeniLookUp"_s, u"Dvořák"_s},
        {u"HodSazbaLookUp"_s, QVariant::fromValue(core::services::Money::fromUnits(3500000))},
        {u"ProfsNazevLookUp"_s, u"Zámečník"_s},
        {u"NazevStrojeLookUp"_s, u"Lis"_s},
        {u"ZodOsobaSafetyCalc"_s, 42},
        {u"ZacatekLookUp"_s, QTime(7, 30)},
        {u"KonecLookUp"_s, QTime(9, 15)},
        {u"TypUdrCalc"_s, u"Oprava"_s},
        {u"Popis40Calc"_s, u"Válec"_s},
    };
    for (const auto &[field, value] : expected) {
        SCOPED_TRACE(field.toStdString());
        EXPECT_EQ(workers[field].value(), value);
    }
    auto &questionnaire = diag->fftDotazBRC;
    questionnaire.open();
    EXPECT_EQ(questionnaire[u"StrojNazevLookUp"_s].asString(), u"Lis"_s);
    EXPECT_EQ(questionnaire[u"NazevPraceLookUp"_s].asString(), u"Oprava"_s);
    // This dataset reads the times of the record named in its own row, which is record 2.
    diag->fftDotazBRCall.open();
    EXPECT_EQ(diag->fftDotazBRCall[u"ZacatekLookUp"_s].asTime(), QTime(7, 30));
    EXPECT_EQ(diag->fftDotazBRCall[u"KonecLookUp"_s].asTime(), QTime(9, 15));

    // The module's own records lead to their professions and workers.
    insertRow(u"UdrzbyProfs"_s,
              {{u"IDstroje"_s, u"L-1"_s}, {u"IDprof"_s, u"OPR"_s}, {u"ProfPC"_s, 2},
               {u"KodProfs"_s, u"ZAM"_s}});
    auto &records = diag->fftUdrzbyAll;
    records.open();
    diag->fftUdrzbyProfs.open();
    diag->fftUdrzbyPra.open();
    // Record 1 comes first and has no professions or workers, so the details are empty. Moving on
    // to record 2 has to fill both without opening them again.
    EXPECT_EQ(records[u"ProfPC"_s].asInt(), 1);
    EXPECT_TRUE(diag->fftUdrzbyProfs.isEmpty());
    EXPECT_TRUE(diag->fftUdrzbyPra.isEmpty());
    records.next();
    EXPECT_EQ(diag->fftUdrzbyProfs.recordCount(), 1);
    EXPECT_EQ(diag->fftUdrzbyPra[u"OsobniCislo"_s].asInt(), 42);
}

TEST_P(MaintenanceSideRulesTest, ExtendedDataShowTheirDefinitionsNameFormatAndUnit)
{
    // The fixture does not create this table, as no other test here uses it.
    createTables({u"StrExVybSkup"_s});
    insertRow(u"StrExCiUd"_s,
              {{u"KodUdaje"_s, u"TLAK"_s},
               {u"NazevUdaje"_s, u"Tlak oleje"_s},
               {u"Format"_s, u"Num"_s},
               {u"MJ"_s, u"bar"_s}});
    insertRow(u"StrExVybSkup"_s, {{u"SkupUdaju"_s, u"HYD"_s}, {u"KodUdaje"_s, u"TLAK"_s}});
    insertRow(u"StrExUd"_s, {{u"EvidCisStroje"_s, u"L-1"_s}, {u"KodUdaje"_s, u"TLAK"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"Nazev"_s, u"Lis"_s}});
    diag->nxStrExVybSkup.open();
    // Name, format and unit are kept only in the definition; both the group row and the machine's
    // value reach it through the code TLAK.
    EXPECT_EQ(diag->nxStrExVybSkup[u"NazevUdajeLookUp"_s].asString(), u"Tlak oleje"_s);
    EXPECT_EQ(diag->nxStrExVybSkup[u"FormatLookUp"_s].asString(), u"Num"_s);
    // Opened first, since the values shown are those of the machine it stands on.
    dm->fftStroje.open();
    diag->nxStrExUd.open();
    EXPECT_EQ(diag->nxStrExUd[u"MJLookUp"_s].asString(), u"bar"_s);
}

} // namespace

// Without this line the parameterised tests above would not be run on any backend.
VELMARIS_INSTANTIATE_BACKENDS(MaintenanceSideRulesTest);
