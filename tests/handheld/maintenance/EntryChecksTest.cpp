/*
 * Tests the checks made before a maintenance entry is saved, with scripted answers, a fixed clock
 * and small functions in place of database lookups. The large table changes one sound entry per
 * case and names either the refusal or the question that follows when the checks pass. The
 * question is answered with No there, so a passing case ends as Declined and not as Refused. The
 * separate tests cover what the table does not look at: marks on fields, refusals without a text,
 * and values that run itself writes into the entry.
 */
#include "handheld/maintenance/entry/EntryChecks.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::EntryChecks;
using handheld::maintenance::EntryState;
using handheld::maintenance::EntryTask;
using Answer = core::Prompt::Answer;

namespace {

// A repair of A1 by worker 101 from 8:00 to 10:00 today that passes every check.
EntryState sound()
{
    EntryState entry;
    entry.evidCislo = u"A1"_s;
    entry.nazev = u"Lis"_s;
    entry.odDate = QDate(2026, 12, 18);
    entry.odTime = QTime(8, 0);
    entry.doDate = QDate(2026, 12, 18);
    entry.doTime = QTime(10, 0);
    // Workers, downtime types and repair types are given as the text of a list item, with the code
    // in square brackets in front.
    entry.workers[0].item = u"[101] Novák Jan"_s;
    entry.note = u"Vyměněno ložisko"_s;
    return entry;
}

EntryTask task(const QString &format)
{
    // The task has no answer yet. Callers set its note or its hStr40 afterwards where a case needs
    // them.
    EntryTask t;
    t.kodUkon = u"U1"_s;
    t.format = format;
    return t;
}

// A row gives the change to the sound entry, the settings, and the one text expected last. A
// refusing row fills message and may leave question out; a passing row has an empty message and
// fills question.
struct Case
{
    const char *name;
    std::function<void(EntryState &)> change;
    EntryChecks::Settings settings;
    QString message; // the refusal, empty when the question comes
    QString question = {};
};

class EntryChecksCase : public testing::TestWithParam<Case>
{ };

TEST_P(EntryChecksCase, RefusesInOrderAndKeepsTheEntry)
{
    const Case &c = GetParam();
    core::ScriptedPrompt prompt;
    core::FixedClock clock(QDateTime(QDate(2026, 12, 18), QTime(14, 37, 42)));
    EntryChecks::Lookups lookups;
    // The only machine that exists is A1, and the only report already resolved is 77, with the
    // text the refusal has to repeat.
    lookups.machineFound = [](const QString &evidCislo) { return evidCislo == u"A1"; };
    lookups.resolvedBy = [](const QString &, const QString &porHlas) -> std::optional<QString> {
        if (porHlas == u"77")
            return u"Svoboda 18.12.26 9:00"_s;
        return std::nullopt;
    };
    EntryChecks checks(prompt, clock, c.settings, lookups);
    EntryState entry = sound();
    c.change(entry);
    // Copied after the change, so the comparison is with what the user of this case typed and not
    // with the sound entry.
    const EntryState typed = entry;
    EntryChecks::Marks marks;
    // Queued for refusing cases too, where it must not matter: a refusal that came only after the
    // question would not be the last text expected.
    prompt.queueAnswer(Answer::No);
    const auto outcome = checks.run(entry, marks);
    if (!c.message.isEmpty()) {
        EXPECT_EQ(outcome, EntryChecks::Outcome::Refused);
        EXPECT_EQ(prompt.lastText(), c.message);
        // Everything typed is still there.
        EXPECT_EQ(entry.evidCislo, typed.evidCislo);
        // A refusal must not clear the form, or the user would have to type the entry again. The
        // second worker and the materials are compared because cases fill fields beyond the sound
        // entry.
        EXPECT_EQ(entry.note, typed.note);
        EXPECT_EQ(entry.workers[1].item, typed.workers[1].item);
        EXPECT_EQ(entry.material.size(), typed.material.size());
    } else {
        EXPECT_EQ(outcome, EntryChecks::Outcome::Declined);
        EXPECT_EQ(prompt.lastText(), c.question);
    }
}

// The plain question, expected by the passing rows unless the entry lasts longer than eight hours.
const QString ids316 = u"Chcete opravdu uložit?"_s;

// The name of a row becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Chain, EntryChecksCase,
    testing::Values(
        Case{"voiceBeforeAll",
             [](EntryState &e) {
                 // Two rules are broken at once, and the text about the recording is expected: it
                 // is checked before the missing machine.
                 e.voiceRecording = true;
                 e.evidCislo.clear();
             },
             {},
             u"Hlasová zpráva se stále nahrává, vypněte nahrávání."_s},
        Case{"unansweredTask",
             [](EntryState &e) { e.tasks << task(u"Num"_s); },
             {.povUkony = true},
             u"Vyplňte úkony!"_s},
        Case{"taskWithNoteOnly",
             [](EntryState &e) {
                 e.tasks << task(u"Num"_s);
                 // No number is given, but for an ordinary task the note counts as the answer.
                 e.tasks.last().pozn = u"nelze změřit"_s;
             },
             {.povUkony = true},
             {},
             ids316},
        Case{"tasksNotRequired", [](EntryState &e) { e.tasks << task(u"Num"_s); }, {}, {}, ids316},
        Case{"alreadyResolved",
             [](EntryState &e) { e.porHlas = u"77"_s; },
             {},
             u"Hlášení již bylo vyřízeno někým jiným!\nSvoboda 18.12.26 9:00"_s},
        Case{"noWorker",
             [](EntryState &e) { e.workers[0].item.clear(); },
             {},
             u"Nejsou vyplněné všechny požadované údaje!"_s},
        Case{"noNote",
             [](EntryState &e) { e.note = u"  "_s; },
             {},
             u"Nejsou vyplněné všechny požadované údaje!"_s},
        Case{"workerOneAndThree",
             [](EntryState &e) { e.workers[2].item = e.workers[0].item; },
             {},
             u"Vícekrát zadaný pracovník!"_s},
        Case{"workersTwoAndThreeEmpty", [](EntryState &) {}, {}, {}, ids316},
        Case{"preventionWithoutPlanRow",
             [](EntryState &e) {
                 // The kind of maintenance is set and planPC is not; the kind alone does not
                 // choose a row of the plan.
                 e.mode = EntryState::Mode::Prevention;
                 e.planDruhUdrzby = u"M1"_s;
             },
             {},
             u"Nebyla vybrána prevence z plánu!"_s},
        Case{"machineGone",
             [](EntryState &e) { e.evidCislo = u"B1"_s; },
             {},
             u"Nenašel se stroj!"_s},
        Case{
            "zeroMaterial",
            [](EntryState &e) {
                // M-1 with 2 pieces passes. The check goes on to the second row, and the refusal
                // names the material whose quantity is 0.
                e.material << handheld::maintenance::EntryMaterialRow{u"M-1"_s, u"Šroub"_s, 2, {}};
                e.material << handheld::maintenance::EntryMaterialRow{u"M-2"_s, u"Matice"_s, 0, {}};
            },
            {},
            u"Nulové množství materiálu [M-2]"_s},
        Case{"endBeforeStart",
             [](EntryState &e) { e.doTime = QTime(7, 59); },
             {},
             u"Datum a čas konce je < než začátek!"_s},
        Case{"endEqualsStart", [](EntryState &e) { e.doTime = e.odTime; }, {}, {}, ids316},
        Case{"exactlyEightHours", [](EntryState &e) { e.doTime = QTime(16, 0); }, {}, {}, ids316},
        Case{"overEightHours",
             [](EntryState &e) { e.doTime = QTime(16, 1); },
             {},
             {},
             u"Trvání je > 8h!\nOpravdu uložit?"_s},
        // A span over midnight counts the whole day: 22:00 to 07:00 is nine hours.
        Case{"overMidnight",
             [](EntryState &e) {
                 e.odTime = QTime(22, 0);
                 e.doDate = e.odDate.addDays(1);
                 e.doTime = QTime(7, 0);
             },
             {},
             {},
             u"Trvání je > 8h!\nOpravdu uložit?"_s},
        Case{"downtimeReversed",
             [](EntryState &e) {
                 // The type is filled in, so nothing but the order is at fault: the downtime runs
                 // from 10:00 to 9:00 on the same day. No setting is needed for this check.
                 e.typProstoje = u"[P1] Porucha"_s;
                 e.prostojOd = e.odDate;
                 e.prostojCasOd = QTime(10, 0);
                 e.prostojDo = e.odDate;
                 e.prostojCasDo = QTime(9, 0);
             },
             {},
             u"ProstojOd > ProstojDo!!!"_s},
        Case{"downtimeWithoutType",
             [](EntryState &e) {
                 // A start without a type. The next row has it the other way round, a type without
                 // a start, and turns on jeKontrProstoj as well.
                 e.prostojOd = e.odDate;
                 e.prostojCasOd = QTime(9, 0);
             },
             {.odstavenOdzHlas = true, .downtimeTypes = true},
             u"Není vyplněn typ prostoje!"_s},
        Case{"downtimeTypeWithoutStart",
             [](EntryState &e) { e.typProstoje = u"[P1] Porucha"_s; },
             {.odstavenOdzHlas = true, .jeKontrProstoj = true, .downtimeTypes = true},
             u"Nejsou vyplněné časy prostoje!"_s},
        // Where installations differ.
        Case{"unfinishedYesNoTask",
             [](EntryState &e) { e.tasks << task(u"Boolean"_s); },
             {.unfinishedTask = true},
             u"Kvůli nevykonanému úkonu bude údržba označena jako vícedenní (nedokončená). "
             "Zkontrolujte a znovu uložte údržbu."_s},
        Case{"unfinishedTaskOfAMultiDayEntry",
             [](EntryState &e) {
                 // The same unticked task as in the row before. With the entry already marked as
                 // multi-day there is nothing left to warn about, and the question comes.
                 e.tasks << task(u"Boolean"_s);
                 e.multiDay = true;
             },
             {.unfinishedTask = true},
             {},
             ids316},
        Case{"mandatoryTasksWithoutTheSetting",
             [](EntryState &e) { e.tasks << task(u"Num"_s); },
             {.mandatoryTasks = true},
             u"Vyplňte úkony!"_s},
        Case{"criticalTaskANoteDoesNotAnswer",
             [](EntryState &e) {
                 // Kriticke in hStr40 makes the task critical. The note that would satisfy an
                 // ordinary task does not count here, and the refusal has a text of its own.
                 e.tasks << task(u"Boolean"_s);
                 e.tasks.last().hStr40 = u"Kriticke"_s;
                 e.tasks.last().pozn = u"zítra"_s;
             },
             {.mandatoryTasks = true, .criticalTasks = true},
             u"Vyplňte úkony (kriticke)!"_s},
        Case{"signatureWithoutSigner",
             [](EntryState &e) { e.signaturePoints = 12; },
             {.coSigner = true},
             u"Vyberte uživatele, který se podepsal!"_s},
        Case{"signatureWithSigner",
             [](EntryState &e) {
                 // Twelve points count as a signature, and with a name in podpisUIS the entry
                 // passes; the row before has the same points and no name.
                 e.signaturePoints = 12;
                 e.podpisUIS = u"Jan Svoboda"_s;
             },
             {.coSigner = true},
             {},
             ids316},
        Case{"unsignedPrevention",
             [](EntryState &e) {
                 // The plan row is complete this time, so the check gets past it and the missing
                 // signature is what refuses the prevention.
                 e.mode = EntryState::Mode::Prevention;
                 e.planDruhUdrzby = u"M1"_s;
                 e.planPC = 3;
             },
             {.coSigner = true},
             u"Podepište danou prevenci!"_s},
        Case{"noNoteNeeded",
             [](EntryState &e) {
                 // Without a note the first repair type has to be there; leaving out both is
                 // refused without a text, as the test of silent refusals shows.
                 e.note.clear();
                 e.repairTypes[0] = u"[T1] Výměna"_s;
             },
             {.noNote = true},
             {},
             ids316},
        Case{"preventionWithoutNote",
             [](EntryState &e) {
                 // This setting lifts the note for a prevention only. The next row clears the note
                 // of a repair under the same setting and is refused.
                 e.mode = EntryState::Mode::Prevention;
                 e.planDruhUdrzby = u"M1"_s;
                 e.planPC = 3;
                 e.note.clear();
             },
             {.preventionNoNote = true},
             {},
             ids316},
        Case{"repairWithoutNoteOfThePreventionVariant",
             [](EntryState &e) { e.note.clear(); },
             {.preventionNoNote = true},
             u"Nejsou vyplněné všechny požadované údaje!"_s},
        Case{"repairWithoutReport",
             [](EntryState &) {},
             {.reportType = true},
             u"Oprava musí být navázána na hlášení. Nelze!"_s},
        Case{"thirdRepairTypeMissing",
             [](EntryState &e) {
                 // Positions 0, 1 and 3 are filled, which leaves a gap at position 2. The message
                 // counts from 1 and so asks for type 3.
                 e.repairTypes[0] = u"[T1] Výměna"_s;
                 e.repairTypes[1] = u"[E] Elektro"_s;
                 e.repairTypes[3] = u"[X] Jiné"_s;
             },
             {.fourTypes = true},
             u"Zadejte Typ opravy 3!"_s}),
    [](const testing::TestParamInfo<Case> &row) { return row.param.name; });

TEST(EntryChecks, MarksEveryMissingFieldAtOnce)
{
    core::ScriptedPrompt prompt;
    core::FixedClock clock(QDateTime(QDate(2026, 12, 18), QTime(12, 0)));
    EntryChecks checks(prompt, clock, {}, {});
    // Nothing is filled in, so several fields are missing together; the user should see them
    // marked after one save, not one by one.
    EntryState entry;
    EntryChecks::Marks marks;
    EXPECT_EQ(checks.run(entry, marks), EntryChecks::Outcome::Refused);
    EXPECT_TRUE(marks.odDate);
    EXPECT_TRUE(marks.machine);
    EXPECT_TRUE(marks.worker);
    EXPECT_FALSE(marks.note); // the note is checked after the three
}

// No end: now cut to minutes; an open downtime ends with the entry.
TEST(EntryChecks, AnEntryWithoutEndEndsNowAndSoDoesItsDowntime)
{
    core::ScriptedPrompt prompt;
    // 59 seconds past 11:42: rounding would give 11:43, cutting gives 11:42.
    core::FixedClock clock(QDateTime(QDate(2026, 12, 18), QTime(11, 42, 59)));
    // No lookups are given and a sound entry still gets through, so an unset lookup neither
    // refuses nor gets called; calling an empty std::function would throw.
    EntryChecks checks(prompt, clock, {}, {});
    EntryState entry = sound();
    entry.doDate = {};
    entry.doTime = {};
    entry.typProstoje = u"[P1] Porucha"_s;
    entry.prostojOd = entry.odDate;
    entry.prostojCasOd = QTime(10, 0);
    entry.signaturePoints = 1;
    // A file name is there, but the single point set above is too little for a signature, so run
    // is expected to drop the name.
    entry.signatureFile = u"PodpisPocketa.png"_s;
    prompt.queueAnswer(Answer::Yes);
    EntryChecks::Marks marks;
    EXPECT_EQ(checks.run(entry, marks), EntryChecks::Outcome::Confirmed);
    EXPECT_EQ(entry.doDate, QDate(2026, 12, 18));
    EXPECT_EQ(entry.doTime, QTime(11, 42));
    // The downtime takes the end that run has just filled in, so the end of the entry has to be
    // settled before the downtime is completed.
    EXPECT_EQ(entry.prostojDo, QDate(2026, 12, 18));
    EXPECT_EQ(entry.prostojCasDo, QTime(11, 42));
    EXPECT_TRUE(entry.signatureFile.isEmpty()); // one point signs nothing
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu uložit?"_s);
}

TEST(EntryChecks, HoursComeFromTheFullDateTimes)
{
    EntryState entry = sound();
    entry.odTime = QTime(23, 30);
    entry.doDate = entry.odDate.addDays(2);
    entry.doTime = QTime(0, 15);
    // From 23:30 to 23:30 the next day is 24 hours, and 45 minutes more lead to 0:15, which makes
    // 24.75. The times without their dates would give a negative result.
    EXPECT_DOUBLE_EQ(EntryChecks::hours(entry), 24.75);
}

} // namespace

// Refusals without a message: the mark says what is missing, and the end
// date proposed lets the next save through.
TEST(EntryChecks, SilentRefusalsMarkTheirField)
{
    core::ScriptedPrompt prompt;
    core::FixedClock clock(QDateTime(QDate(2026, 12, 18), QTime(14, 37, 42)));
    EntryChecks::Lookups lookups;
    // Accepts any machine, so the refusals below come from the field under test.
    lookups.machineFound = [](const QString &) { return true; };
    // The last two members are the marks expected: repairType is a position counted from 0, with
    // -1 for no mark, and doDate says whether the end date is marked.
    struct Silent
    {
        const char *name;
        std::function<void(EntryState &)> change;
        EntryChecks::Settings settings;
        int repairType;
        bool doDate;
    };
    // Moves the start to the day before and clears the end date, while the end time of 10:00
    // stays.
    const auto yesterday = [](EntryState &e) {
        e.odDate = e.odDate.addDays(-1);
        e.doDate = {};
    };
    for (const Silent &c : {
             Silent{"noTypeOne", [](EntryState &) {}, {.noNote = true}, 0, false},
             Silent{"noTypeTwo",
                    [](EntryState &e) { e.porHlas = u"5"_s; },
                    {.reportType = true},
                    1,
                    false},
             Silent{"endOfAnEarlierStart", yesterday, {.endDate = true}, -1, true},
             Silent{"endOfAPrevention",
                    [](EntryState &e) {
                        // The start is still today here, so a prevention is asked for its end date
                        // even when an earlier start is not the reason.
                        e.mode = EntryState::Mode::Prevention;
                        e.planDruhUdrzby = u"M1"_s;
                        e.planPC = 3;
                        e.doDate = {};
                    },
                    {.endDate = true},
                    -1,
                    true},
         }) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        EntryChecks checks(prompt, clock, c.settings, lookups);
        EntryState entry = sound();
        c.change(entry);
        EntryChecks::Marks marks;
        EXPECT_EQ(checks.run(entry, marks), EntryChecks::Outcome::Refused);
        // Not a single text was shown, so the mark is the only hint the user gets.
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.lastText().toStdString();
        EXPECT_EQ(marks.repairType, c.repairType);
        EXPECT_EQ(marks.doDate, c.doDate);
        // The repair type rows end here; only the end date is filled in by run and can be saved
        // again unchanged.
        if (!c.doDate)
            continue;
        // The end date is the start's; saved again, the question comes.
        EXPECT_EQ(entry.doDate, entry.odDate);
        prompt.queueAnswer(Answer::No);
        // The same entry goes in again with the proposed date. From 8:00 to 10:00 on one day is
        // two hours and passes, and the answer No turns that into Declined.
        EXPECT_EQ(checks.run(entry, marks), EntryChecks::Outcome::Declined);
    }
}

// An unticked task turns the entry multi-day; the next save passes it.
TEST(EntryChecks, AnUnfinishedTaskMakesTheEntryMultiDay)
{
    core::ScriptedPrompt prompt;
    core::FixedClock clock(QDateTime(QDate(2026, 12, 18), QTime(14, 37, 42)));
    // povUkony is on as well, so the second run also shows that the task, still unticked, is not
    // refused as unanswered once the entry is multi-day.
    EntryChecks checks(prompt, clock, {.povUkony = true, .unfinishedTask = true}, {});
    EntryState entry = sound();
    entry.tasks << task(u"Boolean"_s);
    EntryChecks::Marks marks;
    // This refusal does change the entry: run sets multiDay itself, and the second call is made
    // with that changed entry and no other correction.
    EXPECT_EQ(checks.run(entry, marks), EntryChecks::Outcome::Refused);
    EXPECT_TRUE(entry.multiDay);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(checks.run(entry, marks), EntryChecks::Outcome::Confirmed);
}
