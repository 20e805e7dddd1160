/*
 * Takes a report under way from prepare() through machine, choices and description to report(),
 * and checks what prepare(), clear() and askClear() keep or empty. The collaborators are
 * controlled: a fixed clock, a prompt that remembers its texts and takes queued answers, and list
 * callbacks that count their calls. Label colours are checked beside the values, because filling a
 * field also takes away its missing mark.
 */
#include "../FakeVoiceRecorder.h"
#include "../HeardOutput.h"

#include "handheld/maintenance/NewReportEntry.h"
#include "handheld/maintenance/ReportAttachments.h"
#include "handheld/shell/HandheldUser.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace handheld::maintenance;
using List = NewReportEntry::List;
using Item = NewReportEntry::Item;

namespace {

// Writes a real PNG, as takePhoto() refuses files that are not pictures. The file is removed
// together with the temporary folder.
QString picture(const QTemporaryDir &folder, const QString &name)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = folder.filePath(name);
    image.save(path, "PNG");
    return path;
}

class NewReportEntryTest : public ::testing::Test
{
protected:
    // Answers the entry's request for a list and counts it. A list absent from the hash comes back
    // empty, since QHash::value falls back to a default value.
    QList<Item> read(List list)
    {
        ++reads[int(list)];
        return lists.value(int(list));
    }

    // The 31 seconds are there to be lost: the downtime start is expected as 07:45.
    core::FixedClock clock{QDateTime(QDate(2026, 12, 18), QTime(7, 45, 31))};
    core::ScriptedPrompt prompt;
    handheldtest::HeardOutput sound;
    handheldtest::FakeVoiceRecorder recorder;
    QTemporaryDir folder;
    // Built from prompt, sound, recorder and folder above, and used in turn by entry below, so the
    // order of these members matters.
    ReportAttachments attachments{recorder, sound, prompt, folder.path()};
    // Only EWO sets the third value of an Item, and it is the type that opens the EWO form in the
    // tests below.
    QHash<int, QList<Item>> lists{
        {int(List::TypHlas), {{u"EL"_s, u"Elektro"_s}, {u"EWO"_s, u"Analýza"_s, true}}},
        {int(List::TypReseni), {{u"R1"_s, u"Výměna"_s}}},
        {int(List::RozbTyp1), {{u"A"_s, u"Opotřebení"_s}}},
        {int(List::ZodOsoba), {{u"101"_s, u"Novák Jan"_s}}},
    };
    QHash<int, int> reads;
    int kdyReads = 0;
    // Both callbacks run when the entry asks for data, not here, so a test can still change lists
    // before it calls prepare().
    NewReportEntry entry{clock, prompt, attachments,
                         {[this](List list) { return read(list); }, [this] {
                              ++kdyReads;
                              return QStringList{u"Při startu"_s, u"Za chodu"_s};
                          }}};
    const ReportMachine a1{u"A1"_s, u"Lis"_s, u"B7"_s, u"NS1"_s, u"Hala 2"_s,
                           u"T1"_s, {},       {},      {},       201,        0};
};

TEST_F(NewReportEntryTest, ListsAreReadOnceUnlessTheyCameEmpty)
{
    // An empty answer is not remembered: the second prepare() asks for this list again and its
    // count reaches 2, while the filled lists stay at 1.
    lists[int(List::RozbTyp1)].clear();
    entry.prepare();
    entry.prepare();
    EXPECT_EQ(reads.value(int(List::TypHlas)), 1);
    EXPECT_EQ(reads.value(int(List::ZodOsoba)), 1);
    EXPECT_EQ(reads.value(int(List::RozbTyp1)), 2);
    ASSERT_EQ(entry.items(List::TypHlas).size(), 2);
    EXPECT_EQ(entry.items(List::TypHlas).first().text(), u"[EL] Elektro"_s);
}

TEST_F(NewReportEntryTest, TheMachineSetsTheDowntimeStartAndItsRemovalEmptiesIt)
{
    entry.prepare();
    // The marks are set first so that black after setMachine() proves they were taken away, not
    // that they were never there. The tile caption does not react to them.
    entry.markMissing(NewReportEntry::LabelEvidCislo);
    entry.markMissing(NewReportEntry::LabelNazev);
    EXPECT_EQ(entry.tileCaptionColor(), NewReportEntry::black);

    // Choosing a machine takes the downtime start from the clock, cut to whole minutes.
    entry.setMachine(a1);
    EXPECT_EQ(entry.downtimeDate(), QDate(2026, 12, 18));
    EXPECT_EQ(entry.downtimeTime(), QTime(7, 45));
    EXPECT_EQ(entry.downtimeDateText(), u"18.12.2026"_s);
    EXPECT_EQ(entry.downtimeTimeText(), u"07:45"_s);
    EXPECT_EQ(entry.labelColor(NewReportEntry::LabelEvidCislo), NewReportEntry::black);
    EXPECT_EQ(entry.labelColor(NewReportEntry::LabelNazev), NewReportEntry::black);
    // The tile caption has this colour while a machine is set and returns to black when the
    // machine is removed.
    EXPECT_EQ(entry.tileCaptionColor(), 0xFFB22222u);

    // Emptying only the date empties the time too.
    EXPECT_TRUE(entry.setDowntimeDateText(u" "_s));
    EXPECT_FALSE(entry.downtimeDate());
    EXPECT_FALSE(entry.downtimeTime());
    // Fills date and time again, otherwise the checks after the removal would pass on values that
    // were already empty.
    entry.downtimeNow();
    entry.setMachine({});
    EXPECT_FALSE(entry.downtimeDate());
    EXPECT_FALSE(entry.downtimeTime());
    EXPECT_EQ(entry.tileCaptionColor(), NewReportEntry::black);
}

TEST_F(NewReportEntryTest, ADowntimeTextThatIsNoDateOrTimeIsRefusedAndTheValueStays)
{
    entry.setMachine(a1);
    EXPECT_TRUE(entry.setDowntimeDateText(u"17.12.2026"_s));
    // A one-digit hour is accepted: 6:05 is read as 06:05.
    EXPECT_TRUE(entry.setDowntimeTimeText(u"6:05"_s));
    EXPECT_EQ(entry.report().odstavenOdDate, QDate(2026, 12, 17));
    EXPECT_EQ(entry.report().odstavenOdTime, QTime(6, 5));
    EXPECT_TRUE(prompt.texts().isEmpty());

    // Both texts have the right shape but name no real day or time. Each refusal returns false,
    // adds one message and leaves the earlier value in place.
    EXPECT_FALSE(entry.setDowntimeDateText(u"31.02.2026"_s));
    EXPECT_FALSE(entry.setDowntimeTimeText(u"25:00"_s));
    EXPECT_EQ(prompt.texts(), (QStringList{u"Datum zadejte ve tvaru dd.MM.yyyy."_s,
                                           u"Čas zadejte ve tvaru hh:mm."_s}));
    EXPECT_EQ(entry.downtimeDate(), QDate(2026, 12, 17));
    EXPECT_EQ(entry.downtimeTime(), QTime(6, 5));
    // Without a time no downtime start reaches the save's pair.
    EXPECT_TRUE(entry.setDowntimeTimeText({}));
    // This works one way only: without a time the date stays, whereas emptying the date empties
    // the time too.
    EXPECT_TRUE(entry.downtimeDate());
    EXPECT_FALSE(entry.report().odstavenOdTime);
}

TEST_F(NewReportEntryTest, PreparingKeepsAnEntryUnderWayAndOtherwiseClearsDowntimeAndPhotos)
{
    const QString photo = picture(folder, u"p.png"_s);
    entry.prepare();
    // No machine, type or description is set yet. A downtime and a photo alone do not count as an
    // entry under way, so the next prepare() drops both.
    entry.downtimeNow();
    // No place was chosen beforehand; the photo lands in place 1.
    ASSERT_TRUE(attachments.takePhoto(photo));
    entry.prepare();
    EXPECT_FALSE(entry.downtimeDate());
    EXPECT_TRUE(attachments.photo(1).isEmpty());

    // With these fields filled the entry counts as under way, and the same prepare() now keeps the
    // downtime and the photo as well.
    entry.setMachine(a1);
    entry.choose(List::TypHlas, u"EL"_s);
    entry.setPopis(u"Hučí"_s);
    ASSERT_TRUE(attachments.takePhoto(photo));
    entry.prepare();
    EXPECT_EQ(entry.machine().evidCislo, u"A1"_s);
    EXPECT_EQ(entry.chosen(List::TypHlas), u"EL"_s);
    EXPECT_TRUE(entry.downtimeDate());
    EXPECT_EQ(attachments.photo(1), photo);
}

TEST_F(NewReportEntryTest, ChoicesAndTheirClearing)
{
    entry.prepare();
    entry.markMissing(NewReportEntry::LabelTypHlas);
    entry.choose(List::TypHlas, u"EL"_s);
    EXPECT_EQ(entry.labelColor(NewReportEntry::LabelTypHlas), NewReportEntry::black);
    entry.choose(List::ZodOsoba, u"101"_s);
    entry.choose(List::TypReseni, u"R1"_s);
    entry.choose(List::RozbTyp1, u"A"_s);
    // A code the list lacks chooses nothing.
    entry.choose(List::TypReseni, u"R9"_s);
    // R1 was chosen before, so an unknown code empties the choice instead of leaving the old one.
    EXPECT_TRUE(entry.chosen(List::TypReseni).isEmpty());
    EXPECT_TRUE(entry.chooseTypeIgnoringCase(u"ewo"_s));
    // The choice holds the code as the list spells it, not as it was passed in.
    EXPECT_EQ(entry.chosen(List::TypHlas), u"EWO"_s);
    // Unlike choose(), a miss here leaves the earlier choice alone: the report below still carries
    // EWO.
    EXPECT_FALSE(entry.chooseTypeIgnoringCase(u"XX"_s));

    entry.markMissing(NewReportEntry::LabelPopis);
    // An empty description does not lift the missing mark; only real text turns the label black.
    entry.setPopis({});
    EXPECT_EQ(entry.labelColor(NewReportEntry::LabelPopis), NewReportEntry::red);
    entry.setPopis(u"Hučí ložisko"_s);
    EXPECT_EQ(entry.labelColor(NewReportEntry::LabelPopis), NewReportEntry::black);

    const NewReport report = entry.report();
    EXPECT_EQ(report.typHlas, u"EWO"_s);
    EXPECT_EQ(report.rozbTyp1, u"A"_s);
    EXPECT_TRUE(report.typRes.isEmpty());
    // The list holds the person's code as text, "101", and the report carries it as a number.
    EXPECT_EQ(report.zodOsoba, 101u);
    EXPECT_EQ(report.popis, u"Hučí ložisko"_s);
    // Without the EWO installation no analysis goes with the report.
    EXPECT_FALSE(report.ewo);
}

TEST_F(NewReportEntryTest, TheEwoFormFollowsATypeThatAsksForIt)
{
    // The first argument turns the EWO form on and the name is used to prefill it, so this has to
    // come before the type is chosen.
    entry.setUser(true, u"Jan Novák"_s);
    entry.prepare();
    entry.setMachine(a1);
    entry.choose(List::TypHlas, u"EWO"_s);
    EXPECT_TRUE(entry.ewoShown());
    EXPECT_EQ(prompt.lastText(), u"Vyplňte i EWO formulář"_s);
    EXPECT_EQ(entry.ewoKdy(), (QStringList{u"Při startu"_s, u"Za chodu"_s}));
    // Opening the form fills ana3 from the machine's number and ana4 from the user's name.
    EXPECT_EQ(entry.ewo().ana3, u"A1"_s);
    EXPECT_EQ(entry.ewo().ana4, u"Jan Novák"_s);
    entry.setEwo({u"Hřídel"_s, u"Za chodu"_s, u"A1"_s, u"Jan Novák"_s, u"Ne"_s, u"Stojí"_s});
    ReportMachine a2 = a1;
    a2.evidCislo = u"A2"_s;
    // Changing the machine rewrites ana3 in the open form; the answers typed in ana1 and ana2
    // survive, as the report shows further down.
    entry.setMachine(a2);
    EXPECT_EQ(entry.ewo().ana3, u"A2"_s);
    // Coming back to the screen keeps the analysis of the report under way.
    entry.prepare();
    // Stops the test if there is no analysis, because the next lines dereference it.
    ASSERT_TRUE(entry.report().ewo);
    EXPECT_EQ(entry.report().ewo->ana1, u"Hřídel"_s);
    EXPECT_EQ(entry.report().ewo->ana2, u"Za chodu"_s);

    // A type without it hides the panel and empties its fields; "Kdy" is read once.
    entry.choose(List::TypHlas, u"EL"_s);
    EXPECT_FALSE(entry.ewoShown());
    EXPECT_TRUE(entry.ewo().ana1.isEmpty());
    EXPECT_TRUE(entry.ewo().ana2.isEmpty());
    EXPECT_FALSE(entry.report().ewo);
    entry.choose(List::TypHlas, u"EWO"_s);
    EXPECT_EQ(kdyReads, 1);
    entry.clear();
    EXPECT_FALSE(entry.ewoShown());

    // Elsewhere the type shows nothing.
    entry.setUser(false, u"Jan Novák"_s);
    // Drops the notice shown earlier, so that an empty prompt means this choice showed none.
    prompt.clear();
    entry.choose(List::TypHlas, u"EWO"_s);
    EXPECT_FALSE(entry.ewoShown());
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(NewReportEntryTest, ClearingAskedNoKeepsEverythingYesEmptiesAll)
{
    entry.prepare();
    entry.setMachine(a1);
    entry.choose(List::TypHlas, u"EL"_s);
    entry.choose(List::ZodOsoba, u"101"_s);
    entry.setPopis(u"Hučí"_s);
    // Set after the type was chosen, since choosing would lift the mark, and clearing has to be
    // seen doing it.
    entry.markMissing(NewReportEntry::LabelTypHlas);
    ASSERT_TRUE(attachments.takePhoto(picture(folder, u"p.png"_s)));

    // Answers are queued before the call because askClear() puts its question and acts on the
    // reply within that one call.
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(entry.askClear());
    EXPECT_EQ(prompt.lastText(), u"Opravdu vymazat rozepsané hlášení?"_s);
    EXPECT_EQ(entry.machine().evidCislo, u"A1"_s);
    EXPECT_EQ(entry.chosen(List::ZodOsoba), u"101"_s);
    EXPECT_EQ(entry.popis(), u"Hučí"_s);
    EXPECT_FALSE(attachments.photo(1).isEmpty());

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(entry.askClear());
    // One snapshot is enough to check that machine, type, person, description, downtime and
    // documents are all gone.
    const NewReport report = entry.report();
    EXPECT_TRUE(report.machine.evidCislo.isEmpty());
    EXPECT_TRUE(report.typHlas.isEmpty());
    EXPECT_FALSE(report.zodOsoba);
    EXPECT_TRUE(report.popis.isEmpty());
    EXPECT_FALSE(report.odstavenOdDate);
    EXPECT_FALSE(report.hasDocuments());
    EXPECT_EQ(entry.labelColor(NewReportEntry::LabelTypHlas), NewReportEntry::black);
    EXPECT_EQ(entry.tileCaptionColor(), NewReportEntry::black);
    // The lists stay filled.
    EXPECT_EQ(entry.items(List::TypHlas).size(), 2);
}

TEST_F(NewReportEntryTest, AQuickReportWithAnUnknownTypeSaysSoAndLeavesTheTypeEmpty)
{
    entry.prepare();
    // Sets machine, type and description in one call; "el" finds EL because the type is looked up
    // ignoring case.
    entry.quickReport(a1, u"el"_s, u"Seřídit"_s);
    EXPECT_EQ(entry.chosen(List::TypHlas), u"EL"_s);
    EXPECT_EQ(entry.popis(), u"Seřídit"_s);
    EXPECT_TRUE(prompt.texts().isEmpty());

    // The EL left by the first call must not remain under a report of unknown type. The machine is
    // still taken over, as the last check shows.
    entry.quickReport(a1, u"XX"_s, u"Seřídit"_s);
    EXPECT_TRUE(entry.chosen(List::TypHlas).isEmpty());
    EXPECT_EQ(prompt.lastText(), u"Typ hlášení \"XX\" nenalezen!"_s);
    EXPECT_EQ(entry.report().machine.bodOdstavky, u"B7"_s);
}

TEST(ReportListsTest, TheWorkerFilter)
{
    handheld::shell::HandheldUser user;
    user.osCis = 101;
    user.typUis = 2;
    const QSet<quint32> rights{102};
    struct Case
    {
        bool filter;
        int role;
        quint32 worker;
        bool shown;
    };
    // A worker is hidden only if the filter is on, the role is 2, and the worker is neither the
    // user nor in rights. Worker 101 passes as the user and 102 through rights; 103 is neither, so
    // it appears only with the filter off or with role 1.
    const QList<Case> cases{
        {true, 2, 103, false}, {true, 2, 101, true}, {true, 2, 102, true},
        {false, 2, 103, true}, {true, 1, 103, true},
    };
    for (const Case &c : cases) {
        // Replaces the whole parameter set, so no case inherits the filter of the one before.
        user.paramValues = {{u"jefiltrprac"_s, c.filter}};
        user.typUis = c.role;
        EXPECT_EQ(ReportLists::showsWorker(user, c.worker, rights), c.shown)
            << c.filter << ' ' << c.role << ' ' << c.worker;
    }
}

} // namespace
