/*
 * Drives the period dialog behind the prints without a window and checks what it leaves in the
 * datasets and in the shared print state. SetUp fills a small table of work rows and connects the
 * dialog to it; press then plays a user who opens the dialog, chooses a period and clicks a
 * button, and machines reads back which rows the filter lets through. The last test runs a whole
 * print sequence, with ScriptedDialog in the user's place and the result read from the PDF.
 */
#include "PdfText.h"
#include "ReportingDatabase.h"

#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PeriodAction.h"
#include "reporting/reports/PdfOutput.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/ReportOutput.h"
#include "reporting/reports/TemplatePicker.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/UserPeriod.h"

using namespace Qt::StringLiterals;

namespace {

// Answers at once with false, so the print sequence test can build a TemplateStore without anybody
// having to choose a template.
class NoPicker : public reporting::TemplatePickerUi
{
public:
    bool pick(reporting::TemplatePicker &) override { return false; }
};

// The dialog as a user works it: chooses the period, then presses the one
// visible button (a refused period ends the script, as the user would close).
class ScriptedDialog : public reporting::ParamTiskUi
{
public:
    // The index given to rgVyberObdobiChange: 0 is the whole time, 1 the period between the two
    // dates.
    int period = 0;
    QDate from;
    QDate to;
    // Recorded before the click, so a test can see which buttons the print sequence offered. Each
    // showing overwrites it.
    QStringList buttonsSeen;

    void showModal(reporting::ParamTisk &dialog) override
    {
        // FormShow has to come first: it loads the user's stored dates, which would otherwise
        // replace the ones set below.
        dialog.FormShow();
        buttonsSeen = dialog.visibleButtons();
        if (dialog.vyberObdobiEnabled)
            dialog.rgVyberObdobiChange(period);
        // A default QDate is invalid and leaves the date the dialog already holds.
        if (from.isValid())
            dialog.setDatumOD(from.startOfDay());
        if (to.isValid())
            dialog.setDatumDO(to.startOfDay());
        // With no button visible the dialog is just closed, as when a user leaves it without
        // printing.
        if (!buttonsSeen.isEmpty())
            dialog.click(buttonsSeen.first());
        dialog.FormClose();
    }
};

class ParamTiskTest : public reportingtest::ReportingDatabase
{
protected:
    void SetUp() override
    {
        ReportingDatabase::SetUp();
        // A skip in the base SetUp returns only from that function, so the derived one has to stop
        // by itself before it touches the database.
        if (IsSkipped())
            return;
        // Work rows of worker 7 around March and of worker 8 in March.
        const std::vector<std::pair<int, QDateTime>> rows{
            {7, QDateTime(QDate(2026, 2, 28), QTime(23, 0))},
            {7, QDateTime(QDate(2026, 3, 1), QTime(6, 0))},
            {7, QDateTime(QDate(2026, 3, 31), QTime(22, 0))},
            {7, QDateTime(QDate(2026, 4, 1), QTime(0, 0))},
            {8, QDateTime(QDate(2026, 3, 15), QTime(8, 0))},
            {7, QDateTime(QDate(2026, 3, 20), QTime(9, 0))},
        };
        // Numbers the rows S1 to S6 in the order above, and the tests name rows by these ids. S1
        // lies one hour before March and S4 is the first moment after it; S5 is the row of worker
        // 8.
        int n = 0;
        for (const auto &[worker, when] : rows)
            insertRow(u"UdrzbyPrac"_s,
                      {{u"IDstroje"_s, u"S%1"_s.arg(++n)},
                       {u"IDprof"_s, u"P"_s},
                       {u"ProfPC"_s, n},
                       {u"OsobniCislo"_s, worker},
                       {u"KodProfs"_s, u"K"_s},
                       {u"Datum"_s, when},
                       {u"Hodiny"_s, 1.0}});
        // The dataset reads the table UdrzbyPrac under a name of its own, UdrzbyPracStat, the one
        // the dialog's registration below uses too.
        work = std::make_unique<core::data::TableDataset>(
            db(), modules->context().table(u"UdrzbyPrac"_s), u"UdrzbyPracStat"_s);
        work->setFilterCompiler(compiler());
        work->open();
        period = std::make_unique<reporting::UserPeriod>(modules->context(), 1);
        dialog = std::make_unique<reporting::ParamTisk>(state, captions, compiler(), clock, prompt);
        // Buttons find their dataset by this name. One whose dataset is not registered refuses the
        // click, as the period test shows with btnPlanPrac.
        dialog->registerDataset(u"DM2.UdrzbyPracStat"_s, work.get());
        dialog->setUserPeriod(period.get());
    }

    // Built from the dialect of the current database and the fixture's clock, so the dataset and
    // the dialog compile filters alike and a test decides what day it is.
    core::data::FilterCompiler compiler()
    {
        return core::data::DatasetFilter::compiler(db().dialect(), clock);
    }

    // Reads the ids in the dataset's current order and under its current filter. The walk leaves
    // the cursor behind the last row.
    QStringList machines()
    {
        QStringList ids;
        for (work->first(); !work->eof(); work->next())
            ids.append(work->field(u"IDstroje"_s).asString());
        return ids;
    }

    // Hides every button before showing the one asked for, so earlier calls in the same test leave
    // nothing visible. The result is that of click: false for a refused period, a hidden button or
    // one without its dataset. FormClose is not called here, so a test that needs it calls it
    // itself.
    bool press(const QString &button, int choice, QDate from = {}, QDate to = {})
    {
        dialog->ParamTiskTlacFalse();
        dialog->showButton(button);
        dialog->FormShow();
        dialog->rgVyberObdobiChange(choice);
        if (from.isValid())
            dialog->setDatumOD(from.startOfDay());
        if (to.isValid())
            dialog->setDatumDO(to.startOfDay());
        return dialog->click(button);
    }

    // The dialog works on these two objects directly: the tests read the chosen period from state
    // and change captions between prints. Declared first, they are destroyed after the dialog that
    // uses them.
    reporting::PrintState state;
    reporting::FilterCaptions captions;
    std::unique_ptr<core::data::TableDataset> work;
    std::unique_ptr<reporting::UserPeriod> period;
    std::unique_ptr<reporting::ParamTisk> dialog;
};

TEST_P(ParamTiskTest, PeriodFiltersBothEndsInclusiveAndWholeTimeClearsThePeriod)
{
    // A click that cannot be carried out reports false instead of filtering something else.
    ASSERT_TRUE(press(u"btnPlanPrac"_s, 1, QDate(2026, 3, 1), QDate(2026, 3, 31))
                == false); // not registered
    ASSERT_TRUE(press(u"btnUdrMat"_s, 1) == false);

    ASSERT_TRUE(press(u"btnUdrPrac"_s, 1, QDate(2026, 3, 1), QDate(2026, 3, 31)));
    // S1 and S4 fall outside. S3 is inside although it is dated 22:00 on the last day and the end
    // date is a midnight, so whole days are compared.
    EXPECT_EQ(machines(), (QStringList{u"S2"_s, u"S3"_s, u"S5"_s, u"S6"_s}));
    EXPECT_EQ(state.DatumTiskOd, QDate(2026, 3, 1).startOfDay());
    EXPECT_EQ(state.DatumTiskDo, QDate(2026, 3, 31).startOfDay());

    // "vše": the period is gone, the list keeps its filter.
    ASSERT_TRUE(press(u"btnUdrPrac"_s, 0));
    EXPECT_TRUE(state.wholePeriod());
    EXPECT_TRUE(state.DatumTiskDo.isNull());
    // Four rows, not six: choosing the whole time empties the period in the state but does not
    // take the earlier filter off the dataset.
    EXPECT_EQ(machines().size(), 4);
}

TEST_P(ParamTiskTest, StartAfterEndIsRefusedAndTheDialogStays)
{
    ASSERT_TRUE(press(u"btnUdrPrac"_s, 1, QDate(2026, 3, 1), QDate(2026, 3, 31)));
    // The end lies one day before the start. The successful press above gives the state and the
    // filter known values, so any change made by the refused one would show.
    EXPECT_FALSE(press(u"btnUdrPrac"_s, 1, QDate(2026, 4, 2), QDate(2026, 4, 1)));
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);
    EXPECT_EQ(state.DatumTiskOd, QDate(2026, 3, 1).startOfDay()); // untouched
    EXPECT_EQ(machines().size(), 4);
}

TEST_P(ParamTiskTest, OneButtonPerCallAndOnlyAvailableOnes)
{
    dialog->ParamTiskTlacFalse();
    dialog->showButton(u"btnUdrzbyA"_s); // its module is not built
    EXPECT_TRUE(dialog->visibleButtons().isEmpty());
    // Unlike btnUdrzbyA, this button is available, so the same call makes it visible.
    dialog->showButton(u"btnObecnyVyber"_s);
    EXPECT_EQ(dialog->visibleButtons(), QStringList{u"btnObecnyVyber"_s});
    // Clearing again before the next button is what keeps it at one; the general button is hidden
    // from here on and its click below has to fail.
    dialog->ParamTiskTlacFalse();
    dialog->showButton(u"btnUdrPrac"_s);
    EXPECT_EQ(dialog->visibleButtons(), QStringList{u"btnUdrPrac"_s});
    EXPECT_FALSE(dialog->click(u"btnObecnyVyber"_s)); // hidden buttons do nothing
    EXPECT_EQ(reporting::PeriodAction::all23().size(), 23u);
}

// A successful click stores the two dates for the user, while the choice of period is not kept:
// after closing it is back at 0.
TEST_P(ParamTiskTest, DatesPersistPerUserAndEachShowStartsWithWholeTime)
{
    dialog->FormShow();
    EXPECT_EQ(dialog->DatumOD().date(), clock.today()); // nothing stored yet
    ASSERT_TRUE(press(u"btnObecnyVyber"_s, 1, QDate(2026, 1, 5), QDate(2026, 1, 9)));
    dialog->FormClose();
    EXPECT_EQ(dialog->vyberObdobi(), 0);
    EXPECT_EQ(dialog->DatumOD().date(), QDate(2026, 1, 5)); // the dates stay

    // Next start of the program: read from the user's row.
    reporting::ParamTisk next(state, captions, compiler(), clock, prompt);
    // A second object for user number 1 knows nothing of the first, so the dates the new dialog
    // shows must have been stored in the database.
    reporting::UserPeriod samePeriod(modules->context(), 1);
    next.setUserPeriod(&samePeriod);
    next.FormShow();
    EXPECT_EQ(next.DatumOD().date(), QDate(2026, 1, 5));
    EXPECT_EQ(next.DatumDO().date(), QDate(2026, 1, 9));
    // Another user's period is his own.
    reporting::UserPeriod other(modules->context(), 2);
    EXPECT_FALSE(other.read().has_value());
}

// With the time edits hidden the times are cut off before the comparison. That is why 14:00 to
// 6:00 on one day is accepted in the first case, both ends becoming midnight, but refused in the
// third, where the times count.
TEST_P(ParamTiskTest, GeneralChoiceKeepsTimesOfDayWhenTheirEditsAreShown)
{
    struct Case
    {
        const char *name;
        bool times;
        QDateTime from;
        QDateTime to;
        bool accepted;
        QDateTime od;
        QDateTime doDne;
    };
    const QDate day(2026, 3, 5);
    const std::vector<Case> cases{
        {"dates only", false, QDateTime(day, QTime(14, 0)), QDateTime(day, QTime(6, 0)), true,
         day.startOfDay(), day.startOfDay()},
        {"times", true, QDateTime(day, QTime(6, 0)), QDateTime(day, QTime(14, 0)), true,
         QDateTime(day, QTime(6, 0)), QDateTime(day, QTime(14, 0))},
        {"times reversed",
         true,
         QDateTime(day, QTime(14, 0)),
         QDateTime(day, QTime(6, 0)),
         false,
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, since the refused one expects null dates and would otherwise find
        // those of the case before it.
        state = {};
        // Set before the dialog is shown, so the showing and the dates that follow already work
        // with the right kind of edit.
        dialog->timesVisible = c.times;
        dialog->ParamTiskTlacFalse();
        dialog->showButton(u"btnObecnyVyber"_s);
        dialog->FormShow();
        dialog->rgVyberObdobiChange(1);
        dialog->setDatumOD(c.from);
        dialog->setDatumDO(c.to);
        EXPECT_EQ(dialog->click(u"btnObecnyVyber"_s), c.accepted);
        EXPECT_EQ(state.DatumTiskOd, c.od);
        EXPECT_EQ(state.DatumTiskDo, c.doDne);
    }
}

// The list holds 701 numbers and just the last one, 8, has a row. Finding S5 therefore proves that
// the end of a very long condition still reaches the database.
TEST_P(ParamTiskTest, WorkerListHasNoLengthLimit)
{
    QStringList workers;
    for (int i = 1000; i < 1700; ++i) // far over 4000 characters of conditions
        workers.append(QString::number(i));
    workers.append(u"8"_s);
    dialog->filteredWorkers = [&] { return workers; };
    ASSERT_TRUE(press(u"btnUdrPrac"_s, 1, QDate(2026, 3, 1), QDate(2026, 3, 31)));
    EXPECT_EQ(machines(), QStringList{u"S5"_s});
    // The limit to the chosen workers holds without a period too.
    ASSERT_TRUE(press(u"btnUdrPrac"_s, 0));
    EXPECT_EQ(machines(), QStringList{u"S5"_s});
}

TEST_P(ParamTiskTest, PlanButtonsGoThroughTheRecordFilterAndFilterTheProfessionsToo)
{
    core::data::TableDataset plan(db(), modules->context().table(u"Plan"_s), u"fftPlan"_s);
    core::data::TableDataset profs(db(), modules->context().table(u"PlanProfs"_s),
                                   u"PlanProfsDatum"_s);
    for (auto *ds : {&plan, &profs}) {
        ds->setFilterCompiler(compiler());
        ds->open();
    }
    QStringList handed;
    // The plan list is filtered by this callback, not by the dialog itself, so the callback both
    // records the text and applies it. A case that expects an empty list in handed expects no call
    // at all.
    dialog->OnFilterRecPlan = [&](const QString &text) {
        handed.append(text);
        plan.setFilterText(text);
    };
    // The quote in the machine number has to come out doubled in the filter, as 'L''1', or it
    // would end the string early.
    dialog->currentMachine = [] { return u"L'1"_s; };
    dialog->registerDataset(u"DM.fftPlan"_s, &plan);
    dialog->registerDataset(u"DM.PlanProfsDatum"_s, &profs);

    struct Case
    {
        const char *name;
        QString button;
        int period;
        QString userFilter; // the plan list's filter text (AktFiltrPlan)
        QString handed;     // what the record filter gets
        bool profsFiltered;
    };
    // The expected text names the end of the period before its start, and the comparison is
    // literal, so the order matters.
    const QString period =
        u"CAST(DatumP AS DATE) <= '31.3.2026' AND CAST(DatumP AS DATE) >= '1.3.2026'"_s;
    // Without a user's filter the condition on JeVynech is added; with one, the period and the
    // user's text are put in brackets and joined, and JeVynech is left out. The whole time hands
    // over nothing for all machines, but still a condition for a single one.
    const std::vector<Case> cases{
        {"period", u"btnPlanAll"_s, 1, {}, period + u" AND JeVynech = false"_s, true},
        {"period joined to the user's filter", u"btnPlanAll"_s, 1, u"Utvar = 'A'"_s,
         u"("_s + period + u") AND (Utvar = 'A')"_s, true},
        {"whole time", u"btnPlanAll"_s, 0, {}, {}, false},
        {"one machine, whole time",
         u"btnPlan1stroj"_s,
         0,
         {},
         u"EvidCisloStroje = 'L''1' AND JeVynech = false"_s,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        handed.clear();
        captions.AktFiltrPlan = c.userFilter;
        // The caption and the plan's own filter are set to the same text, as they would be on a
        // screen with that filter in use.
        plan.setFilterText(c.userFilter);
        // Dates are passed in every case. Where the choice is 0 they must not show up in the
        // handed text.
        ASSERT_TRUE(press(c.button, c.period, QDate(2026, 3, 1), QDate(2026, 3, 31)));
        EXPECT_EQ(handed, c.handed.isEmpty() ? QStringList() : QStringList{c.handed});
        EXPECT_EQ(profs.isFiltered(), c.profsFiltered);
        EXPECT_EQ(plan.indexName(), u"byReportPlan"_s);
    }
}

// Choice 0 with this button means today by the clock, not the whole time, and the two dates passed
// are ignored. Worker 7 has one row on that day, S6.
TEST_P(ParamTiskTest, PanelWorkReportTakesTodayForTheWholeTime)
{
    dialog->panelWorker = [] { return u"7"_s; };
    ASSERT_TRUE(press(u"btnUdrPracBrixom"_s, 0, QDate(2026, 3, 1), QDate(2026, 3, 2)));
    EXPECT_EQ(machines(), QStringList{u"S6"_s}); // clock: 20.3.2026
    EXPECT_EQ(state.DatumTiskOd.date(), QDate(2026, 3, 20)) << "the day printed";
}

TEST_P(ParamTiskTest, PrintSequenceShowsPeriodAndFilterThenPutsTheListBack)
{
    NoPicker noPicker;
    reporting::TemplateStore templates(*dm, state, noPicker);
    const QString file = pdfPath(u"print.pdf"_s);
    // The output asks this callback where to write, so no file dialog opens and the name is known
    // for reading the PDF back.
    reporting::PdfOutput output(state, prompt, [&](const reporting::Report &) { return file; });
    ScriptedDialog ui;
    reporting::PrintSequence sequence(*dialog, ui, templates, output, compiler(), clock);

    // Gives the dataset an order and a filter of its own, the condition the print has to restore.
    // As all six rows have 1.0 hours, the filter hides none and a correct restore counts six
    // again.
    work->setIndexFieldNames(u"OsobniCislo"_s);
    work->setFilterText(u"Hodiny > 0"_s);
    work->setFiltered(true);

    reporting::DatasetReportData data(*work);
    reporting::Report report(reporting::ListLayout::build(
        u"UdrPrac2"_s, u"Výkon pracovníků"_s,
        {{u"IDstroje"_s, u"Stroj"_s, 30, {}}, {u"Datum"_s, u"Datum"_s, 40, u"dd.mm.yyyy"_s}},
        {QPageLayout::Portrait, true, true}));
    report.setData(&data);
    reporting::PrintPatterns::periodCaption(report, state);
    // The caption is read through a function at print time. A plain value would freeze the text
    // that was set before the loop changes it.
    reporting::PrintPatterns::filterMemo(report, [&] { return captions.AktFiltrUdrzby; });

    struct Case
    {
        const char *name;
        int period;
        QString filter;
        QString mustShow;
        QStringList mustNotShow;
    };
    const std::vector<Case> cases{
        {"period and filter",
         1,
         u"TypUdr = 'Oprava'"_s,
         u"období : od : 1.3.2026 do : 31.3.2026 Filtr : TypUdr = 'Oprava'"_s,
         {u"S1 "_s, u"S4 "_s}},
        {"whole time, no filter", 0, {}, u"S1"_s, {u"období :"_s, u"Filtr :"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        captions.AktFiltrUdrzby = c.filter;
        ui.period = c.period;
        ui.from = QDate(2026, 3, 1);
        ui.to = QDate(2026, 3, 31);
        // The function among these arguments sorts the rows by day for the print, so the order
        // really changes and the checks after the print can tell whether it was put back.
        sequence.print({&report,
                        u"Výkon pracovníků za období"_s,
                        u"btnUdrPrac"_s,
                        false,
                        false,
                        {work.get()},
                        [&] { work->setIndexFieldNames(u"Datum"_s); },
                        {},
                        true});
        EXPECT_EQ(ui.buttonsSeen, QStringList{u"btnUdrPrac"_s});
        const QString text = reportingtest::PdfText(file).words();
        EXPECT_TRUE(text.contains(c.mustShow)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Výkon pracovníků za období"_s));
        for (const QString &absent : c.mustNotShow)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
        EXPECT_EQ(state.printFile, file);
        // The list as the screen had it: filter, order and record.
        EXPECT_EQ(work->filterText(), u"Hodiny > 0"_s);
        EXPECT_TRUE(work->isFiltered());
        EXPECT_EQ(work->indexName(), QString());
        EXPECT_EQ(machines().size(), 6);
    }
}

// A TEST_P body runs only for the parameters it is instantiated with, which this line supplies.
VELMARIS_INSTANTIATE_BACKENDS(ParamTiskTest);

} // namespace
