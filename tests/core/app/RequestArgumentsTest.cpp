/*
 * Sends the picker and correction requests through their text arguments and back, and the machine
 * picker's answer through its list form. The first test compares members after toArgument and
 * fromArgument; the others feed plain text, empty text and damaged input, where each type has its
 * own fallback. The tests share no state, and each builds its values on the spot.
 */
#include "core/requests/CodePickerRequest.h"
#include "core/requests/InvoicePickerRequest.h"
#include "core/requests/KindPickerRequest.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/requests/OneRecordRequest.h"
#include "core/requests/StorePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace core::requests;

namespace {

// Each request comes back from its argument as it was written, every member
// of it; an argument that is not an object reads as the request says.
TEST(RequestArgumentsTest, ARequestReadsBackEveryMemberItWrote)
{
    KindPickerRequest kind{u"Stupnovita"_s,
                           u"KAL"_s,
                           u"Nazev = 'x'"_s,
                           u"Rev"_s,
                           true,
                           u"Oprava"_s,
                           true,
                           true,
                           true,
                           true,
                           u"TabSheet3"_s};
    const KindPickerRequest kindBack = KindPickerRequest::fromArgument(kind.toArgument());
    EXPECT_EQ(kindBack.type, kind.type);
    EXPECT_EQ(kindBack.control, kind.control);
    EXPECT_EQ(kindBack.filter, kind.filter);
    EXPECT_EQ(kindBack.current, kind.current);
    // These flags were all written as true, so a single one lost on the way makes the whole
    // condition false.
    EXPECT_TRUE(kindBack.currentPrefix && kindBack.typeReadOnly && kindBack.hideCopy
                && kindBack.defaultRepair && kindBack.defaultNonStepped);
    EXPECT_EQ(kindBack.newType, kind.newType);
    EXPECT_EQ(kindBack.tab, kind.tab);

    WorkerPickerRequest worker;
    worker.filter = WorkerPickerRequest::Filter::User;
    worker.text = u"KodProfs = 'EL'"_s;
    worker.sqlWhere = true;
    worker.standOn = true;
    worker.position = u"11"_s;
    worker.currentFirst = true;
    const WorkerPickerRequest workerBack = WorkerPickerRequest::fromArgument(worker.toArgument());
    EXPECT_EQ(workerBack.filter, WorkerPickerRequest::Filter::User);
    EXPECT_EQ(workerBack.text, worker.text);
    // Neither flag was set on the worker request, so the way through the argument must not switch
    // them on.
    EXPECT_FALSE(workerBack.caseInsensitive || workerBack.noPartialCompare);
    EXPECT_TRUE(workerBack.sqlWhere && workerBack.standOn && workerBack.currentFirst);
    EXPECT_EQ(workerBack.position, u"11"_s);
    // A filter out of range keeps the list as it stands.
    EXPECT_EQ(WorkerPickerRequest::fromArgument(u"{\"filter\":9}"_s).filter,
              WorkerPickerRequest::Filter::AsItStands);

    // The two flags at the end differ, so an exchange of copyReport and several would show up
    // below.
    MachinePickerRequest machine{u"Výběr stroje"_s, u"JeNastroj = true"_s, u"M1"_s, false, true};
    const MachinePickerRequest machineBack =
        MachinePickerRequest::fromArgument(machine.toArgument());
    EXPECT_EQ(machineBack.caption, machine.caption);
    EXPECT_EQ(machineBack.condition, machine.condition);
    EXPECT_EQ(machineBack.position, machine.position);
    EXPECT_FALSE(machineBack.copyReport);
    EXPECT_TRUE(machineBack.several);
}

TEST(RequestArgumentsTest, APlainTextArgumentMeansWhatEachRequestSays)
{
    // "U7" is not an object, so the whole text becomes the position and standOn is switched on
    // with it.
    const CodePickerRequest code = CodePickerRequest::fromArgument(u"U7"_s);
    EXPECT_TRUE(code.standOn);
    EXPECT_EQ(code.position, u"U7"_s);
    EXPECT_TRUE(CodePickerRequest::fromArgument({}).position.isEmpty());
    // Empty text gives no position to stand on, so standOn must stay off, unlike with "U7".
    EXPECT_FALSE(CodePickerRequest::fromArgument({}).standOn);
    // The member that takes the plain text differs by request: icf for invoices, caption for
    // stores.
    EXPECT_EQ(InvoicePickerRequest::fromArgument(u"2024/17"_s).icf, u"2024/17"_s);
    EXPECT_EQ(StorePickerRequest::fromArgument(u"Sklady"_s).caption, u"Sklady"_s);
    // Written as objects, the members stand as given.
    const StorePickerRequest store =
        StorePickerRequest::fromArgument(StorePickerRequest{u"Sklad"_s, true, true}.toArgument());
    EXPECT_EQ(store.caption, u"Sklad"_s);
    EXPECT_TRUE(store.allChoices && store.locations);
    const InvoicePickerRequest invoice = InvoicePickerRequest::fromArgument(
        InvoicePickerRequest{u"F1"_s, u"Castka > 0"_s}.toArgument());
    EXPECT_EQ(invoice.icf, u"F1"_s);
    EXPECT_EQ(invoice.filter, u"Castka > 0"_s);
    // Unreadable arguments ask for nothing.
    EXPECT_TRUE(KindPickerRequest::fromArgument(u"{not json"_s).type.isEmpty());
    // The machine picker does not take plain text as a position, so "M1" is dropped here, although
    // the code picker accepts the same form.
    EXPECT_TRUE(MachinePickerRequest::fromArgument(u"M1"_s).position.isEmpty());
}

// The picker's answer keeps the ticked and the filtered machines apart, each
// in its order, whatever their numbers; a short or damaged list reads safely.
TEST(RequestArgumentsTest, TheMachinePickersAnswerKeepsTickedAndFilteredApart)
{
    struct Case
    {
        const char *what;
        MachinePickerAnswer answer;
    };
    // The machine numbers "1" and "2" look like the count carried in the list. A reader that went
    // by the look of an entry instead of its place would split ticked and filtered in the wrong
    // spot.
    const Case cases[] = {
        {"the current alone", {u"M2"_s, {}, false, {}}},
        {"ticked", {u"M2"_s, {u"M3"_s, u"1"_s}, false, {}}},
        {"lit filter", {u"M1"_s, {}, true, {u"M1"_s, u"M2"_s}}},
        {"both", {u"M1"_s, {u"M2"_s}, true, {u"M1"_s, u"M2"_s, u"2"_s}}},
    };
    for (const Case &c : cases) {
        // The same checks run for all cases, so the trace tells which one failed.
        SCOPED_TRACE(c.what);
        const MachinePickerAnswer back = MachinePickerAnswer::fromList(c.answer.toList());
        EXPECT_EQ(back.current, c.answer.current);
        EXPECT_EQ(back.ticked, c.answer.ticked);
        EXPECT_EQ(back.filterLit, c.answer.filterLit);
        EXPECT_EQ(back.filtered, c.answer.filtered);
    }
    // An empty list has not even a first entry, so reading must check the length before it takes
    // the current machine.
    EXPECT_TRUE(MachinePickerAnswer::fromList({}).current.isEmpty());
    // The third entry announces five ticked machines, but only "M2" follows. Ticked therefore gets
    // that one, and nothing is left over for filtered.
    const MachinePickerAnswer damaged =
        MachinePickerAnswer::fromList({u"M1"_s, {}, u"5"_s, u"M2"_s});
    EXPECT_EQ(damaged.ticked, QStringList{u"M2"_s}) << "a count beyond the list stops at its end";
    EXPECT_TRUE(damaged.filtered.isEmpty());
}

} // namespace

namespace {

// The one-record correction reads back its record, and an argument it cannot
// read asks for the restore, so a damaged call never narrows the register.
TEST(RequestArgumentsTest, TheOneRecordRequestNarrowsOnlyOnARecordItRead)
{
    // The machine number holds a space and quotation marks, so it survives only if writing and
    // reading agree on escaping. restore is left at its default, which must come back as false.
    const OneRecordRequest narrow{.machine = u"L-01 \"A\""_s, .kind = u"Revize"_s, .pc = 3};
    const OneRecordRequest back = OneRecordRequest::fromArgument(narrow.toArgument());
    EXPECT_EQ(back.machine, narrow.machine);
    EXPECT_EQ(back.kind, narrow.kind);
    EXPECT_EQ(back.pc, 3);
    EXPECT_FALSE(back.restore);
    EXPECT_TRUE(
        OneRecordRequest::fromArgument(OneRecordRequest{.restore = true}.toArgument()).restore);
    // Three ways to be unreadable: empty text, plain text that is no object, and an object cut off
    // in the middle. Plain text does not name a machine here; it leads to the restore like the
    // other two.
    for (const QString &unread : {QString(), u"L-01"_s, u"{\"machine\":"_s})
        EXPECT_TRUE(OneRecordRequest::fromArgument(unread).restore) << unread.toStdString();
}

} // namespace
