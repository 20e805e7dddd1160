/*
 * Checks the rules for a maintenance entry's tasks, material, times and workers by calling their
 * classes directly on values built in memory, with no server or window. Rows that would come from
 * a remote query are made from JSON by one helper. Most cases sit in small tables that pair an
 * input with its expected outcome, and a loop runs the same checks over them. State is shared just
 * where a test needs it, as with the timer, the material list and the user whose settings change
 * from case to case.
 */
#include "handheld/maintenance/entry/EntryMaterial.h"
#include "handheld/maintenance/entry/EntryTasks.h"
#include "handheld/maintenance/entry/EntryTimes.h"
#include "handheld/maintenance/entry/EntryWorkers.h"
#include "handheld/remote/RemoteRows.h"
#include "handheld/shell/HandheldUser.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace handheld::maintenance;
using core::services::Money;

namespace {

// A value belongs to the field at the same position, so each inner list must follow the order of
// the field names. An empty QVariant becomes a JSON null.
handheld::remote::RemoteRows rows(const QStringList &fields, const QList<QVariantList> &values)
{
    QJsonArray records;
    for (const QVariantList &row : values)
        records.append(QJsonArray::fromVariantList(row));
    return handheld::remote::RemoteRows::fromJson(
        {{u"fields"_s, QJsonArray::fromStringList(fields)}, {u"rows"_s, records}});
}

TEST(EntryTasks, OnlyTheAnswerCellOfTheFormatAndTheNoteEdit)
{
    const struct
    {
        QString format;
        // Compared with the column index. -1 equals no column, so a format the grid doesn't know
        // leaves just Pozn open for editing.
        int answer;
    } cases[] = {{u"Boolean"_s, EntryTasks::HBool},   {u"Num"_s, EntryTasks::HNum},
                 {u"String40"_s, EntryTasks::HStr40}, {u"Date"_s, EntryTasks::HDate},
                 {u"Memo"_s, EntryTasks::HMemo},      {u"Jiny"_s, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        EntryTask task;
        task.format = c.format;
        for (int column = 0; column < EntryTasks::ColumnCount; ++column)
            EXPECT_EQ(EntryTasks::editable(task, column),
                      column == EntryTasks::Pozn || column == c.answer)
                << column;
    }
}

TEST(EntryTasks, TheTimerGivesMinutesWithTwoDecimalsAndTicksAYesNoTask)
{
    const struct
    {
        qint64 ms;
        // Exact halves go to the even hundredth: 60300 ms is 1.005 min and gives 1.0, while 60900
        // ms is 1.015 min and gives 1.02.
        double minutes;
    } spans[] = {{90000, 1.5}, {100, 0.0}, {60300, 1.0}, {60900, 1.02}, {3599999, 60.0}};
    for (const auto &span : spans)
        EXPECT_DOUBLE_EQ(EntryTasks::realMinutes(span.ms), span.minutes) << span.ms;

    EntryTasks timer;
    EntryTask tick;
    tick.format = u"Boolean"_s;
    tick.planMin = 2;
    // The times are plain millisecond counts passed in by the caller, so the test needs no
    // waiting: 91000 - 1000 = 90000 ms, or 1.5 min.
    timer.start(1000);
    const QString said = timer.end(tick, 91000);
    EXPECT_EQ(tick.realMin, 1.5);
    EXPECT_TRUE(tick.hBool);
    EXPECT_TRUE(said.startsWith(u"Trvání úkonu : "_s)) << said.toStdString();
    EXPECT_TRUE(said.endsWith(u" min (plán 2 min)"_s)) << said.toStdString();
    // Ending a numeric task records no reading. A yes/no task can be answered by having been done,
    // but a number has to be entered.
    EntryTask number;
    number.format = u"Num"_s;
    timer.end(number, 91000);
    EXPECT_FALSE(number.hNum.has_value());
}

TEST(EntryTasks, TemplatesKeepTheirPresetsInTaskCodeOrder)
{
    // The rows arrive as U2, U1 to show that the sorting is done by fromTemplates and not by the
    // query.
    const auto templates =
        rows({u"IDprof"_s, u"KodUkon"_s, u"NazevUkon"_s, u"Format"_s, u"hNum"_s, u"hBool"_s,
              u"hDate"_s, u"hStr40"_s, u"hMemo"_s, u"PlanMin"_s, u"Foto"_s},
             {{u"M1"_s, u"U2"_s, u"Tlak"_s, u"Num"_s, 4.5, false, QVariant(), QVariant(),
               QVariant(), 5, 1},
              {u"M1"_s, u"U1"_s, u"Olej"_s, u"Boolean"_s, QVariant(), true, QVariant(), u""_s,
               QVariant(), QVariant(), 0}});
    const QList<EntryTask> tasks = EntryTasks::fromTemplates(templates);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[0].kodUkon, u"U1"_s);
    EXPECT_TRUE(tasks[0].hBool);
    // A null preset stays unset instead of turning into 0, so an unanswered number can be told
    // from a measured zero.
    EXPECT_FALSE(tasks[0].hNum.has_value());
    EXPECT_FALSE(tasks[0].foto);
    EXPECT_EQ(tasks[1].hNum, 4.5);
    EXPECT_TRUE(tasks[1].foto);
    EXPECT_EQ(tasks[1].planMin, 5);
}

TEST(EntryTasks, TheGridGrowsPastFourRows)
{
    // Up to four rows share the height 182. From five on it is 77 + 35 per row: 252 for five and
    // 287 for six.
    for (const auto &[n, height] : {std::pair{0, 182}, {4, 182}, {5, 252}, {6, 287}})
        EXPECT_EQ(EntryTasks::gridHeight(n), height) << n;
}

TEST(EntryMaterial, ARepeatedPickAddsAPieceAtTheFirstPrice)
{
    QList<EntryMaterialRow> material;
    EntryMaterial::add(material, u"LOZ-6204"_s, u"Ložisko"_s, Money::fromString(u"120.50"));
    material[0].mnozstvi = 3; // typed in the grid
    // The code matches in any letter case, so the typed amount 3 grows to 4. The new price 99 is
    // dropped in favour of 120.50.
    EntryMaterial::add(material, u"loz-6204"_s, u"Ložisko"_s, Money::fromString(u"99"));
    // A pick without a price gets a zero amount of Money, not an empty one.
    EntryMaterial::add(material, u"SR-10"_s, u"Šroub"_s, std::nullopt); // scanned
    ASSERT_EQ(material.size(), 2);
    EXPECT_EQ(material[0].mnozstvi, 4);
    EXPECT_EQ(material[0].cenaMJ, Money::fromString(u"120.50"));
    EXPECT_EQ(material[1].mnozstvi, 1);
    EXPECT_EQ(material[1].cenaMJ, Money());
}

TEST(EntryTimes, TheKindProposesStartAndEnd)
{
    const QDate planned(2026, 12, 20);
    const QDate today(2026, 12, 18);
    // For today the kind's own hour is taken, 7:00, although 13:00 was planned. On another day the
    // planned hour wins, so 13:00 + 90 min ends at 14:30. A planned start of 0:00 counts as no
    // hour given, so 23:30 is used and its 60 minutes end on the next day. A duration of 0
    // proposes neither an end nor a label.
    const struct
    {
        const char *name;
        QDate start;
        EntryTimes::Kind kind;
        QDateTime datumStart;
        bool dnes;
        QDateTime begins;
        QDateTime ends; // invalid: no end proposed
        bool label;
    } cases[] = {
        {"today",
         today,
         {QTime(7, 0), 90},
         QDateTime(planned, QTime(13, 0)),
         true,
         QDateTime(today, QTime(7, 0)),
         QDateTime(today, QTime(8, 30)),
         true},
        {"plannedStartWins",
         planned,
         {QTime(7, 0), 90},
         QDateTime(planned, QTime(13, 0)),
         false,
         QDateTime(planned, QTime(13, 0)),
         QDateTime(planned, QTime(14, 30)),
         true},
        {"overMidnight",
         planned,
         {QTime(23, 30), 60},
         QDateTime(planned, QTime(0, 0)),
         false,
         QDateTime(planned, QTime(23, 30)),
         QDateTime(planned.addDays(1), QTime(0, 30)),
         true},
        {"noDuration",
         planned,
         {QTime(7, 0), 0},
         {},
         false,
         QDateTime(planned, QTime(7, 0)),
         {},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EntryState entry;
        // The start date must be set before the call, which fills in the times around it.
        entry.odDate = c.start;
        const QString label =
            EntryTimes::NastavCasyDleDruhu(entry, c.kind, {planned, c.datumStart}, c.dnes);
        EXPECT_EQ(QDateTime(entry.odDate, entry.odTime), c.begins);
        EXPECT_EQ(entry.doDate.isValid() ? QDateTime(entry.doDate, entry.doTime) : QDateTime(),
                  c.ends);
        EXPECT_EQ(label, c.label ? u"normovaný čas: %1 min"_s.arg(c.kind.trvaniMin) : QString());
    }
}

TEST(EntryWorkers, TheFilterListsHisRightsAndHisOwnWorker)
{
    const auto workers =
        rows({u"OsobniCislo"_s, u"Prijmeni"_s, u"Jmeno"_s, u"KodProfs"_s, u"AktTeam"_s},
             {{101, u"Novák"_s, u"Jan"_s, u"U1"_s, u"T1"_s},
              {102, u"Dvořák"_s, u"Jan"_s, u"U2"_s, QVariant()},
              {103, u"Malý"_s, u"Jan"_s, u"U3"_s, QVariant()}});
    handheld::shell::HandheldUser user;
    user.osCis = 101;
    user.typUis = 2;
    user.paramValues.insert(u"jefiltrprac"_s, true);
    const struct
    {
        const char *name;
        bool filter;
        int role;
        QStringList items;
    } cases[] = {
        {"filtered", true, 2, {u"[101] Novák Jan"_s, u"[102] Dvořák Jan"_s}},
        {"administrator",
         true,
         1,
         {u"[101] Novák Jan"_s, u"[102] Dvořák Jan"_s, u"[103] Malý Jan"_s}},
        {"noFilter", false, 2, {u"[101] Novák Jan"_s, u"[102] Dvořák Jan"_s, u"[103] Malý Jan"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        user.paramValues.insert(u"jefiltrprac"_s, c.filter);
        user.typUis = c.role;
        EntryWorkers list;
        // The rights name just worker 102. Worker 101 is listed too because his number is the
        // user's own osCis, and role 1 or a switched-off filter lists everybody.
        list.fill(workers, {u"102"_s}, user);
        EXPECT_EQ(list.items(), c.items);
        EXPECT_EQ(list.own(), u"[101] Novák Jan"_s);
    }
    // The last case left the filter off, so the empty rights hide nobody here.
    EntryWorkers list;
    list.fill(workers, {}, user);
    const EntryWorker own = list.choose(u"[101] Novák Jan"_s);
    EXPECT_EQ(own.kodProfs, u"U1"_s);
    EXPECT_EQ(own.aktTeam, u"T1"_s);
    // A text that is not in the list gives a worker with empty fields, so callers must expect a
    // blank kodProfs.
    const EntryWorker gone = list.choose(u"[999] Pryč Jan"_s);
    EXPECT_TRUE(gone.kodProfs.isEmpty());
}

} // namespace
