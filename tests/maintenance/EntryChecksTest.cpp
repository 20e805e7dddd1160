/*
 * Exercises the rules around saving a maintenance record: required fields, resolving and
 * postponing failure reports, counter readings, PM cards, EWO analyses, and the reports and
 * sketches that follow from them. The plain tests at the top call static helpers with tables of
 * cases. The EntryChecksTest cases write rows into a database and drive either the rule classes
 * directly or the real entry form, then read the tables back. A scripted prompt ties them
 * together: answers are queued before an action and the texts it showed are compared afterwards,
 * so the order of clear, queue and act matters. Fakes take the place of the scanner, mail, web and
 * process channels.
 */
#include "EntryFixture.h"

#include "app/DataLayer.h"
#include "core/log/VypisLog.h"
#include "core/services/HttpClient.h"
#include "core/services/SmtpSender.h"
#include "failures/notify/NotifyPlatform.h"
#include "failures/notify/ReportNotifications.h"
#include "ui/widgets/ProcessRunner.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/checks/EwoPhaseGuard.h"
#include "maintenance/entry/checks/KindRequiredFields.h"
#include "maintenance/entry/checks/PmCardCheck.h"
#include "failures/aftersave/AutoResolveReport.h"
#include "maintenance/entry/followups/CountermeasureReports.h"
#include "maintenance/entry/followups/EwoSelections.h"
#include "maintenance/entry/followups/EwoSketch.h"
#include "maintenance/entry/followups/ScannerSource.h"
#include "failures/aftersave/PersonalRepairReport.h"
#include "maintenance/entry/followups/PlainReport.h"
#include "maintenance/entry/followups/PmCardCreation.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QImage>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

using failures::aftersave::AutoResolveReport;
using maintenance::entry::TfrmZapisUdrzby;
using maintenance::entry::checks::EwoPhaseGuard;
using maintenance::entry::checks::PageLeaveGuard;
using maintenance::entry::checks::PmCardCheck;
using maintenance::entry::followups::CountermeasureReports;
using maintenance::entry::followups::EwoSelections;
using maintenance::entry::followups::PmCardCreation;
using maintenance::entry::followups::ScannerSource;

// Places test times in January 2025, so when(3, 9, 30) is 3 January, 09:30:00. The seconds can be
// given because two rules below turn on them: the whole-minute arithmetic of the EWO phases and
// the comparison with a later counter reading.
QDateTime when(int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2025, 1, day), QTime(hour, minute, second));
}

// Channels that leave the machine: this file's reports use none.
struct Unreachable final : core::services::SmtpSender,
                           core::services::HttpClient,
                           ui::widgets::ProcessRunner
{
    // The two send overloads are told apart by their argument types alone. Both throw, so a
    // notification that strays into mail or web surfaces as an exception rather than passing as
    // delivered.
    void send(const core::services::SmtpSettings &, const core::services::SmtpMessage &) override
    {
        throw std::runtime_error("no mail here");
    }
    core::services::HttpResponse send(const core::services::HttpRequest &) override
    {
        throw std::runtime_error("no web here");
    }
    // A process start answers -1 instead of throwing, so calling code sees an ordinary exit value
    // that is not zero.
    int run(const QString &, const QStringList &) override { return -1; }
};

// The width decides whether a picture is reduced: at 320 it keeps even a height of 1000. One pixel
// more and 321x200 is scaled by 320/321, giving a height of 199.4 that is cut to 199. For 600x800
// the height is the tighter limit, so 240 high leaves 600 * 240 / 800 = 180 wide.
TEST(PmCardPhoto, WideOrTallPicturesAreReducedIntoTheCardsFrame)
{
    const struct
    {
        QSize picture, stored;
    } cases[] = {
        {{320, 1000}, {320, 1000}},
        {{321, 200}, {320, 199}},
        {{600, 800}, {180, 240}},
        {{640, 480}, {320, 240}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture.width());
        EXPECT_EQ(PmCardCreation::photoSize(c.picture), c.stored);
    }
}

// The stored form is a semicolon followed by the indices in ascending order, whatever order they
// were ticked in: {2, 0} becomes ";0,2", and reading it back gives {0, 2}. An empty selection
// gives empty text, not a lone semicolon. Five two-digit codes take 1 + 5 * 2 + 4 = 15 characters.
TEST(EwoCodeGroups, StoredAsTheCheckedIndicesAndLimitedPerGroup)
{
    EXPECT_EQ(EwoSelections::codeText({2, 0}), u";0,2"_s);
    EXPECT_EQ(EwoSelections::codeText({}), QString());
    EXPECT_EQ(EwoSelections::codeItems(u";0,2"_s), (QList<int>{0, 2}));
    EXPECT_EQ(EwoSelections::codeText({33, 34, 35, 36, 37}).size(), 15);
    // The limit depends on the group's name: five for the first two groups, two for the repair
    // method. The count passed in may equal the limit, so 5 passes and 6 is refused. The Czech
    // wording also changes with the number, "položek" after 5 and "položky" after 2.
    const struct
    {
        const char *group;
        int checked;
        QString message;
    } cases[] = {
        {"cgKodPoskozeni", 5, {}},
        {"cgKodPoskozeni", 6, u"Vyberte max 5 položek"_s},
        {"cgPoruchaDil", 6, u"Vyberte max 5 položek"_s},
        {"cgZpusobOpravy", 2, {}},
        {"cgZpusobOpravy", 3, u"Vyberte max 2 položky"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group);
        // A new prompt for each case keeps the refusal of one row from being read as the text of
        // the next, which matters for the rows that expect silence.
        core::ScriptedPrompt prompt;
        EXPECT_EQ(EwoSelections::allowTick(QString::fromLatin1(c.group), c.checked, prompt),
                  c.message.isEmpty());
        EXPECT_EQ(prompt.lastText(), c.message);
    }
}

// Dropping the seconds of the start rounds the span up to what the user sees on the clock. From
// 10:00:59 to 10:30 only 29 minutes and 1 second pass, yet 30 are counted; 08:00:40 to 09:30
// counts as 90, the figure the EWO cases further down build on.
TEST(EwoElapsedMinutes, TheTakeoversSecondsAreDropped)
{
    EXPECT_EQ(EwoPhaseGuard::elapsedMinutes(when(3, 10, 0, 59), when(3, 10, 30)), 30);
    EXPECT_EQ(EwoPhaseGuard::elapsedMinutes(when(3, 8, 0, 40), when(3, 9, 30)), 90);
}

// A remark may hold the text of the report it answers, copied in by the program, next to what the
// worker wrote. The helper cuts the copied part out and trims the rest, so the journal does not
// repeat the report to itself.
TEST(OwnRemark, TheCopiedReportTextIsLeftOut)
{
    // The copied text may stand before or after the worker's own words. The line-break case has
    // "\n" in the remark and "\r\n" in the report, so a plain substring search would miss it and
    // leave the copied text in. With an empty report nothing is cut, and a remark of blanks and
    // line breaks comes back empty.
    const struct
    {
        const char *what;
        QString remark, report, own;
    } cases[] = {
        {"only the copied text", u"Netěsní ventil"_s, u"Netěsní ventil"_s, {}},
        {"written before it", u"Vyměněno těsnění\r\nNetěsní ventil"_s, u"Netěsní ventil"_s,
         u"Vyměněno těsnění"_s},
        {"written after it", u"Netěsní ventil\r\n Dotaženo "_s, u"Netěsní ventil"_s, u"Dotaženo"_s},
        {"line breaks changed by the editor", u"Netěsní\nventil\nDotaženo"_s,
         u"Netěsní\r\nventil"_s, u"Dotaženo"_s},
        {"no copied text", u"Dotaženo"_s, {}, u"Dotaženo"_s},
        {"blank", u"  \r\n"_s, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AutoResolveReport::ownRemark(c.remark, c.report), c.own);
    }
}

// Writes what a scanner would, or answers as told.
struct FakeScanner final : maintenance::entry::followups::ScannerSource
{
    // Keeps the settings it was called with, so a test can check what was asked of the scanner,
    // then returns the prepared answer.
    Result scan(const Settings &settings, const QString &target) override
    {
        asked = settings;
        // A file appears at the target only for the Scanned outcome. The refusals leave the disk
        // untouched, as a scanner that produced no picture would.
        if (answer.outcome == Outcome::Scanned) {
            QFile file(target);
            if (file.open(QIODevice::WriteOnly))
                file.write(content);
        }
        return answer;
    }
    Result answer{.outcome = Outcome::Scanned};
    // Changed between scans so that the bytes on disk tell which scan wrote them.
    QByteArray content = "scan";
    Settings asked;
};

class EntryChecksTest : public entrytest::EntryFixture
{
protected:
    // The log is attached after the base set-up, because the module context it hangs on is reached
    // through the context built there.
    void SetUp() override
    {
        EntryFixture::SetUp();
        // An ASSERT or a skip in the base set-up ends only that function, so control still comes
        // back here. Without this test the next line could go through a context that was not
        // built.
        if (IsSkipped() || HasFatalFailure())
            return;
        context->modules->context().listing = &listing;
    }
    // Undoes the links to this fixture's own members before they are destroyed. Derived members go
    // before those of the base, so a log pointer left in the module context would dangle while the
    // base is still being torn down. The null tests are needed because GoogleTest also calls this
    // after a set-up that stopped early.
    void TearDown() override
    {
        if (context && context->modules)
            context->modules->context().listing = nullptr;
        if (context && data) {
            // The service entry is cleared before the object behind it is released, so no lookup
            // in between can return a dead pointer.
            context->services.set<failures::notify::ReportNotifications>(nullptr);
            data->notifications.reset();
        }
        EntryFixture::TearDown();
    }

    // Plan row 4 written off from "Kartastroje1" › "Plán údržeb": work runs
    // on the entry as the user sees it.
    bool saveFromPlanTab(const std::function<void(TfrmZapisUdrzby &)> &work, int pc = 4)
    {
        // The button is looked up for the plan row numbered pc, which the caller must have added
        // with planRow first. A button that is absent or disabled is reported as a failure, but
        // only an absent one ends the call, since a null pointer could not be clicked.
        QPushButton *write = planTabWriteButton(pc);
        EXPECT_TRUE(write && write->isEnabled());
        if (!write)
            return false;
        bool saved = false;
        // The handler is registered before the click, and its result is read straight after it. It
        // captures locals by reference, so it has to run while the click is still in progress,
        // which a modal dialog ensures.
        whenModalShows([&](QWidget &modal) {
            auto *form = qobject_cast<TfrmZapisUdrzby *>(&modal);
            // A failed ASSERT inside the lambda leaves only the lambda. saved then keeps its
            // initial false and the caller sees a refused save.
            ASSERT_TRUE(form);
            work(*form);
            // The save runs after work, so values, focus moves and queued answers set there are in
            // place when the checks start. Its result becomes the result of the whole call.
            saved = form->BitBtn5Click();
        });
        write->click();
        return saved;
    }
    QVariant report(int number, const QString &field)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text; the report
        // number is bound. Field names passed here are therefore literals of the tests.
        return db().scalar(u"SELECT %1 FROM Hlaseni WHERE PorHlas = ?"_s.arg(field), {number});
    }
    // Adds a report of type "POR" on machine M1 and returns its number. EvidCislo and TypHlas are
    // overwritten even if the caller gives them, while Kdy is only a default, 3 January 06:00, and
    // a caller's value wins.
    int newReport(QVariantMap values)
    {
        values.insert(u"EvidCislo"_s, u"M1"_s);
        values.insert(u"TypHlas"_s, u"POR"_s);
        if (!values.contains(u"Kdy"_s))
            values.insert(u"Kdy"_s, when(3, 6));
        insertRow(u"Hlaseni"_s, values);
        // The number is given by the database on insert, so it is read back as the highest one.
        // This holds as long as numbers grow and nothing else adds reports at the same time.
        return db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    }
    // Hands the caller a cursor of its own on the table, separate from the shared datasets of the
    // modules. Tests call it after inserting the row they want to work on.
    std::unique_ptr<core::data::TableDataset> row(const QString &table)
    {
        return maintenance::entry::ownCursor(*context->modules, table);
    }
    // Adds an analysis for M1, "Revize1", 4, the same key that plan row 4 and the work number
    // "M1/Revize1/4" carry. These values replace any the caller passes, so a test that needs
    // another record cannot use this helper.
    void insertEwo(QVariantMap values)
    {
        values.insert(u"EvidCisloStroje"_s, u"M1"_s);
        values.insert(u"DruhUdrzby"_s, u"Revize1"_s);
        values.insert(u"ProfPC"_s, 4);
        values.insert(u"NazevStroje"_s, u"Lis"_s);
        insertRow(u"EWO"_s, values);
    }

    // The program's notification channels, the pager files among them.
    void createChannels()
    {
        // The one Unreachable object is passed three times because it implements three of the
        // interfaces asked for. Grid files are directed into the test's own folder, so nothing is
        // written outside it. TearDown releases what is created here.
        data->createNotifications(*context,
                                  {unreachable,
                                   unreachable,
                                   opener,
                                   unreachable,
                                   {},
                                   {},
                                   [this] { return folder.path() + u"/Gridy/"_s; },
                                   [] { return false; },
                                   [](const QString &) {}});
    }

    // The module context holds only a pointer to this log, from SetUp until TearDown, so it has to
    // be a member and not a local of a test.
    core::log::VypisLog listing;
    Unreachable unreachable;
};

// "Zadejte '…' !" names the first rule of the kind the record leaves empty;
// a field the record lacks is logged and a type the rules form does not
// offer never blocks.
TEST_P(EntryChecksTest, TheKindsRequiredFieldsRefuseTheSaveOneAtATime)
{
    // Four rules for one kind, each standing for a different outcome. "Nic" is no field of the
    // record, "Popis40" has quotes in its caption, "Poznamka" has the type Memo that does not
    // block, and "Trvani" is a number. They are inserted in the order in which the messages are
    // expected.
    for (const auto &[field, caption, type] :
         {std::tuple{u"Nic"_s, u"Nic"_s, u"ShortString"_s},
          std::tuple{u"Popis40"_s, u"Popis 'práce'"_s, u"ShortString"_s},
          std::tuple{u"Poznamka"_s, u"Poznámka"_s, u"Memo"_s},
          std::tuple{u"Trvani"_s, u"Trvání"_s, u"Double"_s}})
        insertRow(u"PovUdajeDrUdr"_s,
                  {{u"DrUdr"_s, u"Revize1"_s},
                   {u"Field"_s, field},
                   {u"Caption"_s, caption},
                   {u"DataType"_s, type}});
    // A duration of 0.0 counts as left empty. Quotes inside the caption are doubled and the whole
    // is quoted again, so Popis 'práce' is shown as 'Popis ''práce'''. With both fields typed the
    // last text is the confirmation question, which proves that "Nic" and "Poznamka" held nothing
    // up.
    const struct
    {
        const char *what;
        QVariantMap typed;
        QString last;
    } cases[] = {
        {"both missing: the first only", {{u"Trvani"_s, 0.0}}, u"Zadejte 'Popis ''práce''' !"_s},
        {"the description typed",
         {{u"Popis40"_s, u"Výměna"_s}, {u"Trvani"_s, 0.0}},
         u"Zadejte 'Trvání' !"_s},
        {"both typed: on to the confirmation",
         {{u"Popis40"_s, u"Výměna"_s}, {u"Trvani"_s, 1.5}},
         u"Chcete opravdu uložit tuto údržbu jako provedenou?"_s},
    };
    db().exec(u"UPDATE UisParam SET FixHotUdr = ?"_s, {false});
    planRow(4, {{u"DatumP"_s, when(3, 0)}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        // Only the last case gets as far as the question. Answering No there makes the save return
        // false as in the other cases, so a single expectation serves them all and no record is
        // completed.
        if (c.last.startsWith(u"Chcete"_s))
            prompt.queueAnswer(core::Prompt::Answer::No);
        EXPECT_FALSE(saveFromPlanTab([&](TfrmZapisUdrzby &) {
            set(c.typed);
            set({{u"Datum"_s, when(3, 6)}});
        }));
        EXPECT_EQ(prompt.lastText(), c.last) << prompt.texts().join(u" | "_s).toStdString();
        // The row offered again as unwritten.
        db().exec(u"DELETE FROM Udrzby"_s);
        // The written flag is cleared as well, since the next case needs the row's write button
        // enabled again.
        db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
        // The SQL above goes past the open dataset, which would go on showing the old flag until
        // it is read again.
        module<core::modules::TDM>().fftPlanDetail.refresh();
    }
    // Checked once after the loop, because the log gathers the lines of every case. It shows that
    // the unknown field was reported and not passed over silently.
    EXPECT_TRUE(listing.text().contains(u"Nic"_s)) << listing.text().toStdString();
}

// Under Param.AutoVyrHlas the saved record resolves its report and a task's
// report with the journal lines; a report postponed before keeps its first
// reaction.
TEST_P(EntryChecksTest, TheSavedRecordResolvesItsReportsThroughTheResolution)
{
    db().exec(u"UPDATE Param SET AutoVyrHlas = ?, KopieDoPozn = ?"_s, {true, true});
    // This report was already postponed, with a first reaction at 07:00, one hour after its
    // creation at 06:00, which is the 1.0 in DobaStart. The second report has no reaction yet, so
    // the two follow different paths to the same resolved state.
    const int own = newReport({{u"Popis"_s, u"Netěsní ventil"_s},
                               {u"Odsunuto"_s, true},
                               {u"Dat1Reakce"_s, when(3, 7)},
                               {u"DobaStart"_s, 1.0}});
    const int ofTask = newReport({{u"Popis"_s, u"Hluk"_s}});
    planRow(4, {{u"DatumP"_s, when(3, 0)}, {u"PorHlas"_s, own}});
    ASSERT_TRUE(saveFromPlanTab([&](TfrmZapisUdrzby &) {
        set({{u"Datum"_s, when(3, 6)},
             {u"Trvani"_s, 1.0},
             {u"PorHlas"_s, own},
             {u"Poznamka"_s, u"Vyměněno těsnění\r\nNetěsní ventil"_s}});
        // The task is added while the dialog is open and before the save, so the resolution that
        // follows the save finds it. Its own report number is what brings the second report into
        // the run.
        insertRow(u"UkonyUdrzby"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Revize1"_s},
                   {u"ProfPC"_s, 4},
                   {u"KodUkon"_s, u"U1"_s},
                   {u"NazevUkon"_s, u"Kontrola"_s},
                   {u"Format"_s, u"Memo"_s},
                   {u"hMemo"_s, u"hotovo"_s},
                   {u"PorHlas"_s, ofTask}});
        prompt.clear();
        // One Yes, for the question whether to save the maintenance as done. Clearing just before
        // it means that a failure prints only the texts of the save.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
    })) << prompt.texts().join(u" | "_s).toStdString();
    // The work number is read from the saved record, because the journal line must quote exactly
    // that value.
    const QString work =
        db().scalar(u"SELECT CisPracPri FROM Udrzby WHERE ProfPC = 4"_s).toString();
    for (const int number : {own, ofTask}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(report(number, u"Vyrizeno"_s).toBool());
        EXPECT_FALSE(report(number, u"Odsunuto"_s).toBool());
        // Created at 06:00 and resolved at 08:00 makes 2.0 hours. It is the same for both reports:
        // the earlier postponement does not shorten the time of the first.
        EXPECT_DOUBLE_EQ(report(number, u"ReDoba"_s).toDouble(), 2.0);
        const QString journal = report(number, u"Popis"_s).toString();
        EXPECT_TRUE(journal.contains(u"[Vyřízeno]"_s)) << journal.toStdString();
        EXPECT_TRUE(journal.contains(u"--- Hlášení vyřízeno zápisem údržby :"_s + work))
            << journal.toStdString();
        EXPECT_TRUE(journal.contains(u"Vyměněno těsnění"_s));
        // Both journals get the worker's remark, but the line made of the task's name and memo
        // belongs only to the report the task refers to. Comparing with number == ofTask checks
        // its presence in one and its absence in the other.
        EXPECT_EQ(journal.contains(u"Řešeno úkonem Kontrola hotovo"_s), number == ofTask);
        // Even with KopieDoPozn switched on, the separate resolution note stays empty; the text
        // goes into the journal.
        EXPECT_TRUE(report(number, u"PoznVyr"_s).isNull());
    }
    EXPECT_EQ(report(own, u"Dat1Reakce"_s).toDateTime(), when(3, 7));
    // A report with no reaction so far takes the time of the resolution, 08:00, as its first one.
    EXPECT_EQ(report(ofTask, u"Dat1Reakce"_s).toDateTime(), when(3, 8));
}

// A multi-day record postpones its report.
TEST_P(EntryChecksTest, AMultiDayRecordPostponesItsReport)
{
    db().exec(u"UPDATE Param SET AutoVyrHlas = ?"_s, {true});
    const int own = newReport({{u"Popis"_s, u"Netěsní ventil"_s}});
    planRow(4, {{u"DatumP"_s, when(3, 0)}});
    // The form is left out here: the record is opened, filled and posted directly, then the
    // resolution is run by hand. JeNP marks the record as one that goes on over several days, and
    // the work number is typed because no save assigns it.
    setUp(4);
    set({{u"PorHlas"_s, own}, {u"JeNP"_s, true}, {u"CisPracPri"_s, u"M1/Revize1/4"_s}});
    record().post();
    // The post must come first, since the resolution works from the stored record.
    AutoResolveReport(*context).run();
    EXPECT_FALSE(report(own, u"Vyrizeno"_s).toBool());
    EXPECT_TRUE(report(own, u"Odsunuto"_s).toBool());
    EXPECT_EQ(report(own, u"Dat1Reakce"_s).toDateTime(), when(3, 8));
    // No resolution time is stored, as the report is still open. The first reaction is set all the
    // same, because postponing a report is already a reaction to it.
    EXPECT_TRUE(report(own, u"ReDoba"_s).isNull());
    const QString journal = report(own, u"Popis"_s).toString();
    EXPECT_TRUE(journal.contains(u"[Odsunuto]"_s)) << journal.toStdString();
    EXPECT_TRUE(journal.contains(u"--- Hlášení odsunuto zápisem údržby :M1/Revize1/4"_s));
}

// The resolution notifies as the resolve panel does: a report type with
// pagers writes the pager file of the resolved report.
TEST_P(EntryChecksTest, TheSilentResolutionNotifiesTheReportsChannels)
{
    const QString pagers = folder.filePath(u"pager"_s);
    // The pager folder is made beforehand and set in the parameters, so that the file has
    // somewhere to go.
    QDir().mkpath(pagers);
    db().exec(u"UPDATE Param SET AutoVyrHlas = ?, JeHlasNaPager = ?, PathPager = ?"_s,
              {true, true, pagers});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"Pager"_s, true}});
    const int rule = addReportRule(u"VyrizeniHlas"_s, u"EvidCislo = 'M1'"_s);
    // The recipient is tied to the rule by its number. The rule selects reports of machine M1 at
    // the moment of resolution, and the report below matches it, so pager 101 is the one expected
    // in its journal.
    insertRow(u"SznPager"_s, {{u"PorFP"_s, rule}, {u"JeAkt"_s, true}, {u"CisPager"_s, u"101"_s}});
    createChannels();
    const int own = newReport({{u"Popis"_s, u"Netěsní ventil"_s}});
    planRow(4, {{u"DatumP"_s, when(3, 0)}});
    setUp(4);
    set({{u"PorHlas"_s, own}, {u"CisPracPri"_s, u"M1/Revize1/4"_s}});
    record().post();
    ASSERT_TRUE(AutoResolveReport(*context).run());
    EXPECT_TRUE(report(own, u"Vyrizeno"_s).toBool());
    EXPECT_TRUE(report(own, u"Popis"_s).toString().contains(u"Posláno na Pager č. : 101"_s))
        << report(own, u"Popis"_s).toString().toStdString();
    // The file takes its name from the report's number, so report 12 would give "12.txt". The arg
    // call applies to the literal alone, which keeps a percent sign in the folder's path from
    // being replaced.
    EXPECT_TRUE(QFile::exists(pagers + u"/%1.txt"_s.arg(own)));
}

// The state typed on "Hlavní" goes to the diary after the save: a counter by
// increments adds it; a later reading refuses it.
TEST_P(EntryChecksTest, TheTypedStateBecomesAReadingUnlessALaterOneExists)
{
    // The machine starts at 1000 with its last reading on 2 January, 06:00. "Napocet" makes a
    // typed value an increment, so 50 has to lead to 1050 and not to a state of 50.
    db().exec(u"UPDATE Stroje SET TypOdectu = ?, StavDg = ?, DatCasOdectu = ? WHERE "
              "EvidCislo = 'M1'"_s,
              {u"Napocet"_s, 1000.0, when(2, 6)});
    db().exec(u"UPDATE UisParam SET FixHotUdr = ?"_s, {false});
    planRow(4, {{u"DatumP"_s, when(3, 0)}});
    // Types the state the way a user does, because writing the field alone raises no diary
    // question, as the next test shows. The editor is entered, the value set and the editor left,
    // in that order. The record's start, 3 January 06:00, becomes the time the reading is judged
    // by.
    const auto typeState = [this](TfrmZapisUdrzby &form) {
        set({{u"Datum"_s, when(3, 0)}, {u"Zacatek"_s, QTime(6, 0)}, {u"Trvani"_s, 1.0}});
        auto *fields = form.findChild<ui::forms::FieldForm *>();
        ASSERT_TRUE(fields);
        ui::forms::FieldEditor *state = fields->editor(u"StavDg"_s);
        ASSERT_TRUE(state && state->editor());
        // Qt delivers focus events only within the active window, and a window under test does not
        // become active by itself.
        QApplication::setActiveWindow(&form);
        // Events are processed twice so that work posted while handling the first round is also
        // done before the value changes.
        const auto focus = [](QWidget *editor) {
            editor->setFocus();
            QApplication::processEvents();
            QApplication::processEvents();
        };
        focus(state->editor());
        set({{u"StavDg"_s, 50.0}});
        // Moving on to another field is what ends the visit to the state's editor. Without it the
        // change would not count as typed.
        focus(fields->editor(u"Popis40"_s)->editor());
        prompt.clear();
        // Two answers are queued in the order of the questions: the confirmation of the save, then
        // the offer to write the reading into the diary.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
    };
    ASSERT_TRUE(saveFromPlanTab(typeState)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.texts().contains(u"Chcete zapsat diagnostiku do deníku odečtů?"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(),
                     1050.0);
    // The diary keeps the state before the reading, 1000, and the increment, 50, rather than the
    // sum. The machine carries the number of its last reading, which must be the row just written.
    auto diary = db().select(u"SELECT MinStavDg, DavkaDg, PorOdectu FROM DenikDg"_s);
    ASSERT_TRUE(diary->next());
    EXPECT_DOUBLE_EQ(diary->value(0).toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(diary->value(1).toDouble(), 50.0);
    EXPECT_EQ(db().scalar(u"SELECT PorOdectu FROM Stroje WHERE EvidCislo = 'M1'"_s).toInt(),
              diary->value(2).toInt());

    // The next record starts before the reading just written (06:00 today).
    planRow(5, {{u"DatumP"_s, when(3, 0)}});
    // One second after the start of the second record is enough to make the machine's reading the
    // later one. It is set by hand so that the case tests this narrow edge.
    db().exec(u"UPDATE Stroje SET DatCasOdectu = ? WHERE EvidCislo = 'M1'"_s, {when(3, 6, 0, 1)});
    QPushButton *write = planTabWriteButton(5);
    ASSERT_TRUE(write);
    whenModalShows([&](QWidget &modal) {
        auto &form = static_cast<TfrmZapisUdrzby &>(modal);
        typeState(form);
        // Only the reading is refused. The maintenance itself is saved, so the form still returns
        // true, and the message about the later reading is the last text shown.
        EXPECT_TRUE(form.BitBtn5Click());
    });
    write->click();
    EXPECT_TRUE(prompt.lastText().startsWith(u"U stroje je zapsán pozdější odečet diagnotiky ("_s))
        << prompt.lastText().toStdString();
    // One diary row and a state of 1050 show that the second 50 was not added.
    EXPECT_EQ(count(u"DenikDg"_s), 1);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(),
                     1050.0);
}

// A state the user only passed through asks nothing.
TEST_P(EntryChecksTest, AStateNotChangedAsksNoQuestion)
{
    db().exec(u"UPDATE Stroje SET TypOdectu = ? WHERE EvidCislo = 'M1'"_s, {u"Stav"_s});
    db().exec(u"UPDATE UisParam SET FixHotUdr = ?"_s, {false});
    planRow(4, {{u"DatumP"_s, when(3, 0)}});
    // The value 7.0 reaches the record without its editor being entered and left, so it does not
    // count as typed by the user. A changed field value alone must not lead to a reading.
    ASSERT_TRUE(saveFromPlanTab([&](TfrmZapisUdrzby &) {
        set({{u"Datum"_s, when(3, 6)}, {u"Trvani"_s, 1.0}, {u"StavDg"_s, 7.0}});
        prompt.clear();
        // A single answer is enough, as the confirmation of the save is the only question
        // expected.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
    }));
    EXPECT_FALSE(prompt.texts().contains(u"Chcete zapsat diagnostiku do deníku odečtů?"_s));
    EXPECT_EQ(count(u"DenikDg"_s), 0);
}

// The PM card: every answer in its order, the conditional ones, the dates.
TEST_P(EntryChecksTest, ThePmCardNamesItsFirstMissingAnswerAndChecksTheDates)
{
    // A card that passes, used as the base for the cases below. A question answered with false is
    // answered; only null counts as open. The start and end of the repair are both 07:00, which
    // must be accepted, and JakaKontrola is left out because no check is needed.
    const QVariantMap complete{{u"EvidCisloStroje"_s, u"M1"_s},
                               {u"DruhUdrzby"_s, u"OPR"_s},
                               {u"ProfPC"_s, 1},
                               {u"DatPoruchy"_s, when(3, 0)},
                               {u"ZacatekPoruchy"_s, when(3, 6)},
                               {u"KonecPoruchy"_s, when(3, 7)},
                               {u"ZacatekOpravy"_s, when(3, 7)},
                               {u"KonecOpravy"_s, when(3, 7)},
                               {u"NazevPoruchy"_s, u"Únik"_s},
                               {u"Komponent"_s, u"Ventil"_s},
                               {u"ZpusobOpravy"_s, u";1"_s},
                               {u"PoruchaDil"_s, u";18"_s},
                               {u"KodPoskozeni"_s, u";24"_s},
                               {u"KodPriciny"_s, u";0"_s},
                               {u"SloPredejit"_s, false},
                               {u"ZjistilaPricina"_s, true},
                               {u"NutnaKontrola"_s, false},
                               {u"DilySklad"_s, false},
                               {u"PopisPoruchy"_s, u"Kape olej"_s},
                               {u"PopisOpravy"_s, u"Vyměněn"_s}};
    // For missing answers there is one message and one marked control, that of the first gap in
    // the card's order, however many there are. Wrong dates behave differently: each pair reports
    // for itself and nothing is marked. With the check needed, the omitted JakaKontrola becomes
    // the gap that is marked.
    const struct
    {
        const char *what;
        QVariantMap change;
        QString marked;
        QStringList messages;
    } cases[] = {
        {"complete, equal start and end accepted", {}, {}, {}},
        {"no check needed: its description may stay empty",
         {{u"JakaKontrola"_s, QVariant()}},
         {},
         {}},
        {"a check needed",
         {{u"NutnaKontrola"_s, true}},
         u"DBEdit138"_s,
         {u"Nejsou vyplněny všechny požadované údaje v PM kartě!\n\rZkontrolujte a doplňte."_s}},
        {"two missing: the first marked",
         {{u"DatPoruchy"_s, QVariant()}, {u"PopisOpravy"_s, QVariant()}},
         u"cxDBDateEdit10"_s,
         {u"Nejsou vyplněny všechny požadované údaje v PM kartě!\n\rZkontrolujte a doplňte."_s}},
        {"an unanswered question",
         {{u"DilySklad"_s, QVariant()}},
         u"LMDDBRadioGroup4"_s,
         {u"Nejsou vyplněny všechny požadované údaje v PM kartě!\n\rZkontrolujte a doplňte."_s}},
        {"both ends before their starts",
         {{u"KonecPoruchy"_s, when(3, 5)}, {u"KonecOpravy"_s, when(3, 6)}},
         {},
         {u"Datum konce poruchy je dřívější jak začátek!"_s,
          u"Datum konce opravy je dřívější jak začátek!"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a copy, each case states just its difference. Inserting a key that exists
        // replaces its value, and an empty QVariant is stored as null.
        QVariantMap values = complete;
        for (auto it = c.change.cbegin(); it != c.change.cend(); ++it)
            values.insert(it.key(), it.value());
        // The table is emptied so that the new cursor can stand only on this case's card.
        db().exec(u"DELETE FROM PMcard"_s);
        insertRow(u"PMcard"_s, values);
        auto card = row(u"PMcard"_s);
        prompt.clear();
        PmCardCheck check(*card, prompt);
        EXPECT_EQ(check.KontrolaPMkarty(), c.messages.isEmpty());
        EXPECT_EQ(check.markedControl(), c.marked);
        EXPECT_EQ(prompt.texts(), c.messages);
        // Leaving the page runs the check again and may prompt again, so it comes after the texts
        // have been compared. The answer has to agree with the direct check, while leaving any
        // other page is allowed even when the card is incomplete.
        const PageLeaveGuard::Verdict leaving = check.leaving(PmCardCheck::page);
        EXPECT_EQ(leaving.allowed, c.messages.isEmpty());
        EXPECT_TRUE(check.leaving(u"TabSheet1"_s).allowed) << "another page is no card";
    }
}

// The EWO sub-pages: times in order, diagnostics, the minutes, the type; a
// time missing lands on the first sub-page.
TEST_P(EntryChecksTest, TheEwoSubPagesHoldWhileTheTimesDoNotAddUp)
{
    // The phases add up to 20 + 30 + 10 + 30 = 90 minutes, exactly the span from the takeover at
    // 08:00:40 to the machine's start at 09:30 once the seconds are dropped. Changing one value
    // therefore tips one rule at a time.
    const QVariantMap filled{{u"ZacPoruchy"_s, when(3, 7, 50)},
                             {u"PrevPoruchy"_s, when(3, 8, 0, 40)},
                             {u"ZacDiagMin"_s, 20},
                             {u"DemontazMin"_s, 30},
                             {u"VyskladnenMin"_s, 10},
                             {u"MontazMin"_s, 30},
                             {u"StartStroje"_s, when(3, 9, 30)},
                             {u"StartVyr"_s, when(3, 9, 40)},
                             {u"TypPoruchy"_s, u"ELEKTRICKÁ"_s}};
    const QString check = u"\n\rZkontrolujte a doplňte."_s;
    // More minutes than elapsed are accepted, fewer are not: 29 for the assembly gives 89 and
    // leaves 1 to enter. Zero diagnostics are refused even though 0 + 30 + 10 + 50 still makes 90.
    // A fault at 08:01 is later than the takeover at 08:00:40, so the order is wrong by seconds
    // only.
    const struct
    {
        const char *what;
        QVariantMap change;
        QString page;
        bool allowed;
        QString message;
        QString goesTo;
        // Defaults to the extended panels, so only the last case has to name it. There the same
        // empty value that blocked the case before passes without a word.
        bool extended = true;
    } cases[] = {
        {"all in order, exactly the elapsed minutes", {}, u"TabSheet9"_s, true, {}, {}},
        {"more minutes than elapsed", {{u"MontazMin"_s, 40}}, u"TabSheet9"_s, true, {}, {}},
        {"one minute short",
         {{u"MontazMin"_s, 29}},
         u"TabSheet9"_s,
         false,
         u"Zbývá zapsat ještě 1 min!"_s,
         {}},
        {"no diagnostics, the others covering the time",
         {{u"ZacDiagMin"_s, 0}, {u"MontazMin"_s, 50}},
         u"TabSheet9"_s,
         false,
         u"Nulové minuty diagnostiky!"_s,
         {}},
        {"takeover before the fault",
         {{u"ZacPoruchy"_s, when(3, 8, 1)}},
         u"TabSheet9"_s,
         false,
         u"Nesprávně zadané pořadí datumů v EWO formuláři!"_s,
         {}},
        {"no fault type",
         {{u"TypPoruchy"_s, QVariant()}},
         u"TabSheet9"_s,
         false,
         u"Není vyplněný Typ poruchy v EWO formuláři!"_s + check,
         {}},
        {"a time missing on the first sub-page",
         {{u"StartVyr"_s, QVariant()}},
         u"TabSheet9"_s,
         false,
         u"Nejsou vyplněny všechny požadované datumy či minuty v EWO formuláři!"_s + check,
         {}},
        {"a time missing elsewhere",
         {{u"MontazMin"_s, QVariant()}},
         u"TabSheet12"_s,
         false,
         {},
         u"TabSheet9"_s},
        {"without the extended panels",
         {{u"MontazMin"_s, QVariant()}},
         u"TabSheet9"_s,
         true,
         {},
         {},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap values = filled;
        for (auto it = c.change.cbegin(); it != c.change.cend(); ++it)
            values.insert(it.key(), it.value());
        db().exec(u"DELETE FROM EWO"_s);
        insertEwo(values);
        auto ewo = row(u"EWO"_s);
        prompt.clear();
        // The guard is given the page being left. From a sub-page other than TabSheet9 a gap shows
        // no message but names TabSheet9 as the place to go; from TabSheet9 itself the message
        // appears and the page in the verdict stays empty.
        const PageLeaveGuard::Verdict verdict =
            EwoPhaseGuard(*ewo, prompt, c.extended).leaving(c.page);
        EXPECT_EQ(verdict.allowed, c.allowed);
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_EQ(verdict.page, c.goesTo);
    }
}

// The phase minutes against the time from the takeover to the end of the
// repair, and the end set from the phases when it is empty.
TEST_P(EntryChecksTest, ThePhaseMinutesAreCorrectedOrSetTheEndOfTheRepair)
{
    // The takeover is 08:00:40 throughout, so an end at 09:30 allows 90 minutes. 20 + 30 + 10 + 40
    // = 100 is 10 too many and the phase just left drops from 40 to 30. If the others alone use
    // 100, the remainder would be -10 and the phase stops at 0. Without an end, 15 + 25 + 5 + 15 =
    // 60 minutes set it to 09:00:00, with the takeover's seconds gone.
    const struct
    {
        const char *what;
        QVariantMap values;
        QString left;
        QString message;
        QString field;
        QVariant stored;
    } cases[] = {
        {"100 minutes on 90: assembly corrected",
         {{u"ZacDiagMin"_s, 20},
          {u"DemontazMin"_s, 30},
          {u"VyskladnenMin"_s, 10},
          {u"MontazMin"_s, 40},
          {u"StartStroje"_s, when(3, 9, 30)}},
         u"MontazMin"_s,
         u"Nelze!"_s,
         u"MontazMin"_s,
         30},
        {"80 on 90 leaving the assembly",
         {{u"ZacDiagMin"_s, 20},
          {u"DemontazMin"_s, 30},
          {u"VyskladnenMin"_s, 10},
          {u"MontazMin"_s, 20},
          {u"StartStroje"_s, when(3, 9, 30)}},
         u"MontazMin"_s,
         u"Zbývá zapsat ještě 10 min!"_s,
         u"MontazMin"_s,
         20},
        {"80 on 90 leaving another phase",
         {{u"ZacDiagMin"_s, 20},
          {u"DemontazMin"_s, 30},
          {u"VyskladnenMin"_s, 10},
          {u"MontazMin"_s, 20},
          {u"StartStroje"_s, when(3, 9, 30)}},
         u"DemontazMin"_s,
         {},
         u"DemontazMin"_s,
         30},
        {"the other phases alone too long: the phase stops at 0",
         {{u"ZacDiagMin"_s, 100},
          {u"DemontazMin"_s, 5},
          {u"VyskladnenMin"_s, 0},
          {u"MontazMin"_s, 0},
          {u"StartStroje"_s, when(3, 9, 30)}},
         u"DemontazMin"_s,
         u"Nelze!"_s,
         u"DemontazMin"_s,
         0},
        {"no end: set from the phases",
         {{u"ZacDiagMin"_s, 15},
          {u"DemontazMin"_s, 25},
          {u"VyskladnenMin"_s, 5},
          {u"MontazMin"_s, 15}},
         u"VyskladnenMin"_s,
         {},
         u"StartStroje"_s,
         when(3, 9)},
        {"no end, no diagnostics, leaving the diagnostics",
         {{u"ZacDiagMin"_s, 0},
          {u"DemontazMin"_s, 25},
          {u"VyskladnenMin"_s, 5},
          {u"MontazMin"_s, 15}},
         u"ZacDiagMin"_s,
         {},
         u"StartStroje"_s,
         QVariant()},
        {"no end, no diagnostics, leaving the dismantling",
         {{u"ZacDiagMin"_s, 0},
          {u"DemontazMin"_s, 25},
          {u"VyskladnenMin"_s, 5},
          {u"MontazMin"_s, 15}},
         u"DemontazMin"_s,
         {},
         u"StartStroje"_s,
         when(3, 8, 45)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap values = c.values;
        // Added to each case here, because the elapsed time and the derived end both start from
        // the takeover.
        values.insert(u"PrevPoruchy"_s, when(3, 8, 0, 40));
        db().exec(u"DELETE FROM EWO"_s);
        insertEwo(values);
        auto ewo = row(u"EWO"_s);
        prompt.clear();
        // The phase and its current value are passed as when the user leaves its editor. Which
        // phase it is matters: too few minutes are reported only on leaving the assembly, and with
        // zero diagnostics the end is not set on leaving the diagnostics but is on leaving the
        // dismantling, at 08:45.
        EwoSelections(*ewo, prompt).phaseLeft(c.left, (*ewo)[c.left].asInt());
        EXPECT_EQ(prompt.lastText(), c.message);
        // For the minute cases both sides turn into an invalid date-time and compare equal, so the
        // number itself is checked below. An expected empty QVariant works the same way and
        // matches a column that is still null.
        EXPECT_EQ(db().scalar(u"SELECT %1 FROM EWO"_s.arg(c.field)).toDateTime(),
                  c.stored.toDateTime());
        if (c.stored.typeId() == QMetaType::Int) {
            EXPECT_EQ(db().scalar(u"SELECT %1 FROM EWO"_s.arg(c.field)).toInt(), c.stored.toInt());
        }
    }
}

// One category at a time; the first confirmed cause heads the 5-Why analysis.
TEST_P(EntryChecksTest, CategoriesAndCausesFollowTheLastClick)
{
    insertEwo({{u"List2"_s, u"Ložisko"_s}, {u"List4"_s, u"Řemen"_s}, {u"OK2A"_s, true}});
    auto ewo = row(u"EWO"_s);
    EwoSelections rules(*ewo, prompt);
    // A ticked category stores its name as the fault type and unticking it removes the name. Null
    // and empty text both count as removed.
    rules.categoryClicked(u"MECHANICKÁ"_s, true);
    EXPECT_EQ((*ewo)[u"TypPoruchy"_s].asString(), u"MECHANICKÁ"_s);
    rules.categoryClicked(u"MECHANICKÁ"_s, false);
    EXPECT_TRUE((*ewo)[u"TypPoruchy"_s].isNull() || (*ewo)[u"TypPoruchy"_s].asString().isEmpty());

    // Stores the box's value before the click is reported, as the rules read the other boxes from
    // the record and not from the arguments.
    const auto tick = [&](const QString &field, bool on) {
        ewo->edit();
        (*ewo)[field] = on;
        ewo->post();
    };
    tick(u"OK4"_s, true);
    // The second argument tells which of the two boxes of a cause was clicked, OK4 or OK4A, and
    // the third whether it is now ticked. Cause 4 is the only confirmed one so far, so its text
    // heads the analysis.
    rules.causeClicked(4, true, true);
    EXPECT_EQ((*ewo)[u"Ana5proc1"_s].asString(), u"Řemen"_s);
    tick(u"OK2"_s, true);
    rules.causeClicked(2, true, true);
    // The two boxes of one cause exclude each other, so ticking OK2 clears OK2A. Cause 2 also
    // comes before 4 and takes over the heading, although it was clicked later.
    EXPECT_FALSE((*ewo)[u"OK2A"_s].asBool());
    EXPECT_EQ((*ewo)[u"Ana5proc1"_s].asString(), u"Ložisko"_s);
    tick(u"OK2A"_s, true);
    rules.causeClicked(2, false, true);
    EXPECT_FALSE((*ewo)[u"OK2"_s].asBool());
    // Ticking OK2A clears OK2 but leaves the heading as it was. The next click on the first kind
    // of box works it out again: only cause 4 is still confirmed, so its text returns.
    EXPECT_EQ((*ewo)[u"Ana5proc1"_s].asString(), u"Ložisko"_s);
    rules.causeClicked(5, true, false);
    EXPECT_EQ((*ewo)[u"Ana5proc1"_s].asString(), u"Řemen"_s);
}

// Countermeasures 1 and 4, 4 left out: one "EWO" report, its number beside
// the first, the analysis' state its letter.
TEST_P(EntryChecksTest, CountermeasuresBecomeReportsOfTheirOwn)
{
    // The first countermeasure has a line break and a deadline, the fourth only a text. Both would
    // qualify for a report, which makes leaving the fourth out a real choice.
    insertEwo({{u"OpaPro1"_s, u"Vyměnit\r\nložiska"_s},
               {u"OpaProKdy1"_s, when(20, 0)},
               {u"OpaPro4"_s, u"Školení"_s}});
    auto ewo = row(u"EWO"_s);
    // The state letter is the failure reports' step, filled when they registered.
    const auto *steps = maintenance::entry::EntrySteps::of(*context);
    // Checked before use, since the step that works out the letter is passed on to the reports
    // object and called from there.
    ASSERT_TRUE(steps && steps->reportsLetter);
    CountermeasureReports reports(*context->modules, prompt, *ewo, steps->reportsLetter);
    using Mark = CountermeasureReports::Mark;
    CountermeasureReports::Marks marks{};
    marks.fill(Mark::White);
    // The marks are counted from zero, so index 3 belongs to countermeasure 4.
    marks[3] = Mark::Excluded;
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    reports.btnVytvorHlasClick(marks);
    const QStringList texts = prompt.texts();
    // The expected texts are the question with the number of reports, the number of the new report
    // and the change of the state, in that order. The size is asserted first because the lines
    // below take them by position.
    ASSERT_EQ(texts.size(), 3) << texts.join(u" | "_s).toStdString();
    EXPECT_EQ(texts.at(0), u"Chcete opravdu vytvořit nové hlášení?\nPočet hlášení: 1"_s);
    const int number = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    EXPECT_EQ(texts.at(1), u"Vytvořeno nové hlášení č."_s + QString::number(number));
    EXPECT_EQ(texts.at(2), u"EWO formulář - změna Stavu hlášení na \"N\""_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
    EXPECT_EQ(report(number, u"TypHlas"_s).toString(), u"EWO"_s);
    // The short text loses its line break without a space in its place, so "Vyměnit" and "ložiska"
    // run together.
    EXPECT_EQ(report(number, u"ZkratkaHlas"_s).toString(), u"Vyměnitložiska"_s);
    EXPECT_EQ(report(number, u"VyresitDo"_s).toDateTime(), when(20, 0));
    EXPECT_EQ(report(number, u"Nazev"_s).toString(), u"Lis"_s);
    EXPECT_EQ(db().scalar(u"SELECT PorHlas1 FROM EWO"_s).toInt(), number);
    EXPECT_TRUE(db().scalar(u"SELECT PorHlas4 FROM EWO"_s).isNull());
    EXPECT_EQ(db().scalar(u"SELECT StavHlas FROM EWO"_s).toString(), u"N"_s);
    // The marks are passed by reference and reset by the click, so an exclusion holds for one
    // round only.
    EXPECT_EQ(marks[3], Mark::White) << "every box back to white";

    // Nothing left to create.
    prompt.clear();
    // The exclusion has to be set again after that reset. Countermeasure 1 already has its report
    // number and 4 is left out, so nothing remains and no question is asked.
    marks[3] = Mark::Excluded;
    reports.btnVytvorHlasClick(marks);
    EXPECT_EQ(prompt.texts(), QStringList{u"Nelze vytvořit žádné hlášení."_s});
    EXPECT_EQ(count(u"Hlaseni"_s), 1);

    // The report resolved: the state follows.
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?"_s, {true});
    prompt.clear();
    // The report was resolved directly in the table, so the state has to be worked out from the
    // stored reports. With the only linked one resolved, "N" becomes "V".
    reports.refreshState(marks);
    EXPECT_EQ(db().scalar(u"SELECT StavHlas FROM EWO"_s).toString(), u"V"_s);

    // Every link cleared: the letter goes too, and the message says so.
    ewo->edit();
    (*ewo)[u"PorHlas1"_s].clear();
    ewo->post();
    prompt.clear();
    reports.refreshState(marks);
    EXPECT_TRUE(db().scalar(u"SELECT StavHlas FROM EWO"_s).toString().isEmpty());
    EXPECT_EQ(prompt.texts(), QStringList{u"EWO formulář - změna Stavu hlášení na \"\""_s});
}

// The card on the first visit: No makes nothing and asks again; Yes takes the
// record, its report and the signed-in worker's profession.
TEST_P(EntryChecksTest, APmCardIsMadeOnTheFirstVisitWhenWanted)
{
    // The profession is added with its name because the card stores both the code and the name.
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"EL"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    const int linked = newReport({{u"Popis"_s, u"Jiskří"_s}, {u"ZkratkaHlas"_s, u"Jiskří"_s}});
    planRow(4, {{u"DatumP"_s, when(3, 0)}, {u"PorHlas"_s, linked}});
    setUp(4);
    set({{u"PorHlas"_s, linked}});
    record().post();
    core::data::Dataset &user = module<core::modules::TDM>().fftUISall;
    user.edit();
    // Gives the signed-in user a worker's number; the profession on the card is expected to follow
    // from it.
    user[u"OsCis"_s] = 11;
    user.post();
    // Outside the open entry a card is edited with the right to.
    db().exec(u"UPDATE Rights SET EditEWO = ?"_s, {true});
    PmCardCreation cards(*context->modules, prompt);
    prompt.queueAnswer(core::Prompt::Answer::No);
    // After a No the visit returns false and no card exists, so the next visit has to ask again.
    EXPECT_FALSE(cards.tabVisited());
    EXPECT_EQ(count(u"PMcard"_s), 0);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(cards.tabVisited());
    EXPECT_EQ(prompt.texts(), QStringList{u"Chcete vyplnit PM kartu?"_s});
    auto card = db().select(
        u"SELECT Nazev, PorHlas, DatPoruchy, NazevPoruchy, KodProfs, NazevProfs FROM PMcard"_s);
    ASSERT_TRUE(card->next());
    EXPECT_EQ(card->value(0).toString(), u"Lis"_s);
    EXPECT_EQ(card->value(1).toInt(), linked);
    // Only the date is compared: the fault is placed on the day of the record, 3 January.
    EXPECT_EQ(card->value(2).toDateTime().date(), QDate(2025, 1, 3));
    EXPECT_EQ(card->value(3).toString(), u"Jiskří"_s);
    EXPECT_EQ(card->value(4).toString(), u"EL"_s);
    EXPECT_EQ(card->value(5).toString(), u"Elektrikář"_s);
    // Making the card also sets a flag on the maintenance record itself, not only the row in
    // PMcard.
    EXPECT_TRUE(db().scalar(u"SELECT BoolSAP FROM Udrzby WHERE ProfPC = 4"_s).toBool());
    prompt.clear();
    EXPECT_TRUE(cards.tabVisited());
    EXPECT_TRUE(prompt.texts().isEmpty()) << "a second visit asks nothing";
    EXPECT_EQ(count(u"PMcard"_s), 1);

    // The photo: a JPEG reduced, anything else refused.
    const QString photo = folder.filePath(u"foto.jpg"_s);
    // Only the size matters here, not the picture's content. The stored image is decoded from the
    // database to show that what was saved is the reduced one, 180x240, and that it is still a
    // JPEG.
    QImage(600, 800, QImage::Format_RGB32).save(photo, "JPEG");
    EXPECT_TRUE(cards.loadPhoto(photo));
    QImage stored;
    stored.loadFromData(db().scalar(u"SELECT Foto FROM PMcard"_s).toByteArray(), "JPEG");
    EXPECT_EQ(stored.size(), QSize(180, 240));
    const QString png = folder.filePath(u"foto.png"_s);
    QImage(10, 10, QImage::Format_RGB32).save(png, "PNG");
    prompt.clear();
    // The type is judged before anything is stored, and the refusal comes with a message.
    EXPECT_FALSE(cards.loadPhoto(png));
    EXPECT_FALSE(prompt.lastText().isEmpty());
}

// The entry's page control asks for the card on the first visit of the PM
// card's page and keeps the user there while the card is incomplete (the page
// itself is the follow-ups' tab; a plain page of its name stands in here).
TEST_P(EntryChecksTest, ThePmCardsPageAsksForTheCardAndHoldsAnIncompleteOne)
{
    db().exec(u"UPDATE Rights SET EditEWO = ?"_s, {true});
    planRow(4, {{u"DatumP"_s, when(3, 0)}});
    setUp(4);
    // Built directly instead of through the plan's button, so its pages can be switched step by
    // step. The state comes from the current plan row, which is why setUp(4) has to run first.
    TfrmZapisUdrzby form(*context, window->shell(), opener,
                         maintenance::entry::EntryState::fromCurrentPlanRow(*context->modules),
                         window.get());
    auto *cardPage = new QWidget;
    // The object name is what marks the page as the PM card's; its title plays no part. The tab
    // widget takes ownership of the page.
    cardPage->setObjectName(u"tabPMcard"_s);
    const int card = form.pages()->addTab(cardPage, u"PM karta"_s);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    form.pages()->setCurrentIndex(card);
    EXPECT_EQ(form.pages()->currentIndex(), 0) << "No returns to \"Hlavní\"";
    EXPECT_EQ(count(u"PMcard"_s), 0);
    // The prompt is not cleared between the two visits, so the list below holds the question twice
    // and proves that a No is not remembered.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form.pages()->setCurrentIndex(card);
    EXPECT_EQ(form.pages()->currentIndex(), card);
    EXPECT_EQ(count(u"PMcard"_s), 1);
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Chcete vyplnit PM kartu?"_s, u"Chcete vyplnit PM kartu?"_s}));
    prompt.clear();
    // The card was made a moment ago with most answers open, so leaving is refused and the index
    // goes back to the card.
    form.pages()->setCurrentIndex(0);
    EXPECT_EQ(form.pages()->currentIndex(), card) << "an incomplete card holds the page";
    EXPECT_EQ(prompt.lastText(),
              u"Nejsou vyplněny všechny požadované údaje v PM kartě!\n\rZkontrolujte a doplňte."_s);
    // The save on the open page checks the card too.
    prompt.clear();
    EXPECT_FALSE(form.BitBtn5Click());
    EXPECT_TRUE(prompt.lastText().startsWith(u"Nejsou vyplněny všechny požadované údaje"_s));
}

// A personal repair without a report gets a postponed "OSP" report.
TEST_P(EntryChecksTest, APersonalRepairGetsAPostponedReport)
{
    planRow(4, {{u"DatumP"_s, when(3, 0)}});
    setUp(4);
    set({{u"Poznamka"_s, u"Utaženy šrouby\r\nna krytu a vyměněna pojistka F2"_s}});
    record().post();
    const int number =
        failures::aftersave::PersonalRepairReport(*context).ZalozitHlaseniOsobniOpravy();
    // A number above zero means that a report was made. The message and the link in the
    // maintenance record must both carry the same number.
    ASSERT_GT(number, 0) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(prompt.lastText(), u"Vytvořeno a odsunuto hlášení č."_s + QString::number(number));
    EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM Udrzby WHERE ProfPC = 4"_s).toInt(), number);
    EXPECT_EQ(report(number, u"TypHlas"_s).toString(), u"OSP"_s);
    EXPECT_EQ(report(number, u"TypRes"_s).toString(), u"ZahPra"_s);
    EXPECT_TRUE(report(number, u"Odsunuto"_s).toBool());
    // The short text is the remark without its line break, cut to 30 characters in the middle of
    // "vyměněna". The journal keeps the full text with the break and adds the change of the
    // solution type at its end.
    EXPECT_EQ(report(number, u"ZkratkaHlas"_s).toString(), u"Utaženy šroubyna krytu a vyměn"_s);
    const QString journal = report(number, u"Popis"_s).toString();
    EXPECT_TRUE(journal.startsWith(u"Utaženy šrouby\r\nna krytu"_s));
    EXPECT_TRUE(journal.endsWith(u"\n\rZměna Typu řešení na : ZahPra"_s)) << journal.toStdString();

    prompt.clear();
    // A machine number that does not exist gives 0 and a message naming it, so callers can tell
    // the failure from a real report number.
    EXPECT_EQ(maintenance::entry::followups::PlainReport(*context->modules, prompt)
                  .create(u"M9"_s, u"Text"_s, {}),
              0);
    EXPECT_EQ(prompt.lastText(), u"Nenašel se stroj evid.č. :M9"_s);
}

// The sketch lands in the report's folder as "<report>.<extension>" with its
// row; a taken name is never overwritten; deleting removes the row.
TEST_P(EntryChecksTest, TheSketchIsTheReportsOwnFileAndRow)
{
    const QString store = folder.filePath(u"docs"_s);
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {store});
    const int linked = newReport({{u"Popis"_s, u"Jiskří"_s}});
    planRow(4, {{u"DatumP"_s, when(3, 0)}});
    setUp(4);
    insertEwo({{u"PorHlas"_s, linked}});
    db().exec(u"UPDATE UisParam SET TWAINfile = ?"_s, {u"jpg"_s});
    // A document of the same report whose name only begins with the number. It must not be taken
    // for the sketch, and it must outlive the sketch's removal below.
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, linked},
               {u"FileName"_s, u"%1-foto.jpg"_s.arg(linked)},
               {u"FilePath"_s, u"x"_s}});
    auto &dm2 = module<core::modules::TDM2>();
    // The analysis and the parameter were written by SQL, so the shared dataset is opened or read
    // again before the sketch works from its current row.
    dm2.nxEWO.isActive() ? dm2.nxEWO.refresh() : dm2.nxEWO.open();
    ASSERT_FALSE(dm2.nxEWO.isEmpty());
    FakeScanner scanner;
    maintenance::entry::followups::EwoSketch sketch(*context->modules, prompt, scanner);
    EXPECT_TRUE(sketch.shown().isEmpty()) << "another document is no sketch";

    const QString name = u"%1.jpg"_s.arg(linked);
    ASSERT_TRUE(sketch.scan()) << prompt.texts().join(u" | "_s).toStdString();
    // The folder is asked of the sketch and not put together here, since it lies somewhere below
    // the document path. The stored path may use native separators and is converted before the
    // comparison.
    const QString placed = QDir(sketch.folder()).filePath(name);
    EXPECT_TRUE(QFile::exists(placed));
    EXPECT_EQ(QDir::fromNativeSeparators(sketch.shown()), placed);
    EXPECT_EQ(
        db().scalar(u"SELECT FilePopis FROM DokumentyHla WHERE FileName = ?"_s, {name}).toString(),
        u"EWO náčrtek"_s);
    EXPECT_EQ(scanner.asked.fileType, u"jpg"_s);

    // A second scan finds the name taken: the file stays, no second row.
    scanner.content = "another";
    // Finding the name taken is not a failure: the scan returns true, the first file keeps its
    // bytes and no second row is added.
    EXPECT_TRUE(sketch.scan());
    QFile kept(placed);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("scan"));
    // Closed before the removal, because Windows does not delete a file that is still open.
    kept.close();
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM DokumentyHla WHERE FileName = ?"_s, {name}).toInt(), 1);

    sketch.remove();
    EXPECT_FALSE(QFile::exists(placed));
    EXPECT_TRUE(sketch.shown().isEmpty());
    // The one row left is the other document of the report.
    EXPECT_EQ(count(u"DokumentyHla"_s), 1);

    // Added from a file; the name taken by a file left behind refuses it.
    const QString picture = folder.filePath(u"a.png"_s);
    QImage(4, 4, QImage::Format_RGB32).save(picture, "PNG");
    // A file with no row in the table, as an interrupted action could leave behind. The name takes
    // its extension from the added picture, so "png" is checked here and not the scanner's "jpg".
    QFile stray(QDir(sketch.folder()).filePath(u"%1.png"_s.arg(linked)));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    prompt.clear();
    // Adding is stricter than scanning: a taken name is refused with a message and no row is made.
    // Once the stray file is gone the same call succeeds.
    EXPECT_FALSE(sketch.add(picture));
    EXPECT_FALSE(prompt.lastText().isEmpty());
    EXPECT_TRUE(sketch.shown().isEmpty());
    QFile::remove(stray.fileName());
    EXPECT_TRUE(sketch.add(picture));
    EXPECT_TRUE(sketch.shown().endsWith(u"%1.png"_s.arg(linked)));

    // The failure text quotes the scanner's two numbers as code and detail, here 7/2. A cancelled
    // scan returns false as well but shows nothing, as the user ended it.
    const struct
    {
        ScannerSource::Outcome outcome;
        QString message;
    } refusals[] = {
        {ScannerSource::Outcome::NotInstalled, u"Twain not installed"_s},
        {ScannerSource::Outcome::Failed, u"Chyba skenování! ErrorCode[7/2]"_s},
        {ScannerSource::Outcome::Cancelled, {}},
    };
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.message.toStdString());
        scanner.answer = {.outcome = refusal.outcome, .code = 7, .detail = 2};
        prompt.clear();
        EXPECT_FALSE(sketch.scan());
        EXPECT_EQ(prompt.lastText(), refusal.message);
    }
}

} // namespace

// Runs the TEST_P cases once for each backend supplied here, so their SQL and expectations have to
// hold on every one of them. The plain TEST cases need no database and are not repeated.
VELMARIS_INSTANTIATE_BACKENDS(EntryChecksTest);
