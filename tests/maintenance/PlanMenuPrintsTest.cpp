/*
 * Prints the plan's reports through the main window's menu and checks the words read back from the
 * PDF. A test inserts its rows, queues the answer to any question the print will ask, and calls
 * printFromMenu, which arms the answer to the period dialog before triggering the action.
 * Afterwards the test looks at the text, at the marks left in the database, or at the filter and
 * index of the shared plan dataset, which the prints change and must restore. The last two tests
 * use no print: they check the report layouts and the reset of a stored template.
 */
#include "PdfText.h"
#include "PlanItemRow.h"
#include "PrintPeriodAnswer.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/Money.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// "Tisky/grafy" > "Plán" on 3 January 2025 (a Friday) over the plan of two
// machines, printed to a PDF and read back.
class PlanMenuPrintsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the database, the context and the print services
        // used below belong to it.
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the code below would go on with a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The UPDATE below changes existing rows only; on an empty Param table it would set
        // nothing, so one row is put in first.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        db().exec(u"UPDATE Param SET PrintedPP = ?"_s, {true});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M12"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}});
        // The 2.5 hours are what the weekend plan adds up: two items of this grade make 5.00.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"R1"_s}, {u"Interval"_s, 30}, {u"ImplHodin"_s, 2.5}});
        // Handed over as a bare pointer, so the fixture's own object has to stay alive as long as
        // the context may use it.
        context->services.set<reporting::ReportingServices>(prints.get());
    }

    // The grade is fixed to R1, the one SetUp stores. Machine, grade and pc together form the
    // number on a work order, such as M12/R1/3. Entries in more replace the defaults of the same
    // name.
    void planRow(const QString &machine, int pc, const QDate &date, const QVariantMap &more = {})
    {
        insertRow(u"Plan"_s, plantest::planItemRow(machine, u"R1"_s, pc, date.startOfDay(), more));
    }

    // Machine, R1 and pc repeat the key given to planRow, which is how the hours belong to a plan
    // item. With one person per row, person-hours equal the hours passed in.
    void profession(const QString &machine, int pc, const QDate &date, double hours,
                    const QString &code = u"ZAM"_s)
    {
        insertRow(u"PlanProfs"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"R1"_s},
                   {u"ProfPC"_s, pc},
                   {u"KodProfs"_s, code},
                   {u"PocPrac"_s, 1},
                   {u"Hodiny"_s, hours},
                   {u"Datum"_s, date.startOfDay()}});
    }

    // A reference to the application's own dataset and not a copy, so a test sees the filter and
    // index exactly as the print left them.
    core::data::TableDataset &plan() { return module<core::modules::TDM>().fftPlan; }

    // Runs the menu item with the period chosen in the print dialog; the
    // dialogs shown before it (a chooser) are closed.
    void printFromMenu(const QString &item, const QDate &from, const QDate &to,
                       const QString &button)
    {
        // Removes the PDF of an earlier print, so that a print that produces nothing cannot be
        // mistaken for a success.
        QFile::remove(printFile);
        QAction *action = window->menuAction(item);
        // A failed ASSERT here returns from this helper alone; the calling test carries on with
        // its own checks.
        ASSERT_TRUE(action) << item.toStdString();
        ASSERT_TRUE(action->isEnabled()) << item.toStdString();
        // Has to be armed before the trigger: the action runs inside trigger(), and a modal dialog
        // opened there would wait with nobody to answer it.
        answerPeriod(std::pair{from, to}, button);
        action->trigger();
    }

    void answerPeriod(std::optional<std::pair<QDate, QDate>> period, const QString &button)
    {
        // The period and button are captured by value because the callback runs after this
        // function has returned.
        whenModalShows([this, period, button](QWidget &shown) {
            // The type of the dialog decides. Any other dialog gets no input, and the handler arms
            // itself again for the next one, so several choosers in a row are passed until the
            // period dialog appears.
            if (qobject_cast<reporting::TfrmParamTisk *>(&shown))
                reportingtest::printPeriodAnswer(period, button)(shown);
            else
                answerPeriod(period, button); // the next dialog is the period's
        });
    }

    // Opens and reads the PDF anew on each call, which is why the tests keep the result in a
    // local.
    QString printed() { return reportingtest::PdfText(printFile).words(); }

    // The plan list as every plan print leaves it.
    void expectPlanPutBack()
    {
        EXPECT_EQ(plan().indexName(), u"byDatum"_s);
        EXPECT_TRUE(plan().isFiltered());
        // Spaces are taken out first, so the check does not depend on how the filter is spaced
        // around the equals sign.
        EXPECT_TRUE(QString(plan().filterText()).remove(u' ').contains(u"JeVynech=false"_s))
            << plan().filterText().toStdString();
    }

    static int occurrences(const QString &text, const QString &part)
    {
        return int(text.count(part));
    }
};

TEST_P(PlanMenuPrintsTest, TheWeekendPlanPrintsSaturdaysAndSundaysOnlyWithTheirCount)
{
    // 3 January 2025 is a Friday, the 4th a Saturday and the 5th a Sunday. All three lie in the
    // printed period, so only the weekday can keep the first one out.
    planRow(u"M12"_s, 1, QDate(2025, 1, 3));
    planRow(u"M12"_s, 2, QDate(2025, 1, 4));
    planRow(u"M2"_s, 3, QDate(2025, 1, 5));
    printFromMenu(u"Plndrebvkendy1"_s, QDate(2025, 1, 1), QDate(2025, 1, 31), u"btnPlanAll"_s);
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"04.01.25"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"05.01.25"_s));
    EXPECT_FALSE(words.contains(u"03.01.25"_s)) << "a Friday";
    // Either decimal separator is accepted. The space after the 2 keeps a count such as 20 from
    // matching.
    const QRegularExpression count(u"Počet údržeb : 2 .*5[.,]00"_s);
    EXPECT_TRUE(count.match(words).hasMatch()) << "two items of 2.50 hours";
    expectPlanPutBack();
}

TEST_P(PlanMenuPrintsTest, TheOneLinePlanSumsTheMonthsPersonHoursIntoItsSummary)
{
    // One item in each month, with different hours, so a sum placed under the wrong month would
    // show.
    planRow(u"M12"_s, 1, QDate(2025, 1, 10));
    planRow(u"M12"_s, 2, QDate(2025, 2, 10));
    profession(u"M12"_s, 1, QDate(2025, 1, 10), 3);
    profession(u"M12"_s, 2, QDate(2025, 2, 10), 4.5);
    printFromMenu(u"Plndrebjednodkov1"_s, QDate(2025, 1, 1), QDate(2025, 2, 28), u"btnPlanAll"_s);
    const QString words = printed();
    const QRegularExpression month(u"suma člověkohodin : (\\d+[.,]\\d\\d)"_s);
    QStringList sums;
    // Collects the sums in the order they are printed, with the comma turned into a point so that
    // one expected list fits both separators.
    for (auto it = month.globalMatch(words); it.hasNext();)
        sums.append(it.next().captured(1).replace(u',', u'.'));
    // January has 3.00, February 4.50, and the last figure is the total of both, 7.50.
    EXPECT_EQ(sums, (QStringList{u"3.00"_s, u"4.50"_s, u"7.50"_s})) << words.toStdString();
    expectPlanPutBack();
}

TEST_P(PlanMenuPrintsTest, ClosingThePrintDialogPrintsNothingAndKeepsTheList)
{
    planRow(u"M12"_s, 1, QDate(2025, 1, 10));
    // Opened before the filter and index are read, so the values compared at the end are those of
    // a list in use.
    plan().open();
    const QString filter = plan().filterText();
    const QString index = plan().indexName();
    QFile::remove(printFile);
    // The empty handler presses no button, so the dialog goes away without a choice.
    openFromMenu(u"plndreb1"_s, [](QWidget &) {});
    EXPECT_FALSE(QFile::exists(printFile));
    EXPECT_EQ(plan().filterText(), filter);
    EXPECT_EQ(plan().indexName(), index);
}

TEST_P(PlanMenuPrintsTest, AWorkersDayOverEightHoursIsWarned)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 100}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Beran"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 101}, {u"Jmeno"_s, u"Petr"_s}, {u"Prijmeni"_s, u"Dub"_s}});
    // One worker just over the limit and one exactly on it. The worker's number also serves as
    // ProfPC, so the two rows differ in that key field as well.
    for (const auto &[worker, hours] : {std::pair{100, 8.01}, std::pair{101, 8.0}})
        insertRow(u"PlanPrac"_s,
                  {{u"IDstroje"_s, u"M12"_s},
                   {u"IDprof"_s, u"R1"_s},
                   {u"ProfPC"_s, worker},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"Hodiny"_s, hours},
                   {u"Datum"_s, QDate(2025, 1, 6).startOfDay()}});
    printFromMenu(u"Plnlidskchzdroj1"_s, QDate(2025, 1, 1), QDate(2025, 1, 31), u"btnPlanPrac"_s);
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"Jan Beran"_s)) << words.toStdString();
    // The limit itself is allowed: 8.01 hours bring the warning and 8.00 do not, so it must appear
    // once and not twice.
    EXPECT_EQ(occurrences(words, u"více jak 8 hod!"_s), 1) << "8.00 is a full day";
    // The print must leave no filter behind on the statistics dataset, which belongs to the module
    // and outlives the report.
    EXPECT_FALSE(module<core::modules::TDM2>().PlanPracStat.isFiltered());
}

TEST_P(PlanMenuPrintsTest, AMaterialNeedOneUnitAboveTheStockIsWarned)
{
    // Both materials have 5 in stock. A needs 5 and is just covered; B needs 6 and is one short,
    // so the warning belongs to B alone.
    for (const auto &[code, need] : {std::pair{u"A"_s, 5.0}, std::pair{u"B"_s, 6.0}}) {
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, code},
                   {u"NazevMat"_s, QString(u"Olej "_s + code)},
                   {u"Mnozstvi"_s, 5},
                   {u"Cena"_s, core::services::Money::fromWhole(10).toSqlValue()}});
        insertRow(u"PlanMat"_s,
                  {{u"IDstroje"_s, u"M12"_s},
                   {u"IDprof"_s, u"R1"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, need},
                   {u"Datum"_s, QDate(2025, 1, 6).startOfDay()}});
    }
    printFromMenu(u"Plnmaterilovpoteby2"_s, QDate(2025, 1, 1), QDate(2025, 1, 31), u"btnPlanMat"_s);
    const QString words = printed();
    EXPECT_TRUE(words.contains(u"Olej A"_s)) << words.toStdString();
    EXPECT_EQ(occurrences(words, u"nestačí"_s), 1) << words.toStdString();
    // At a price of 10 a unit, 5 of A cost 50 and 6 of B cost 60, together 110.00. The whole need
    // is priced, not just the part missing from the stock.
    EXPECT_TRUE(QRegularExpression(u"Sum : 110[.,]00"_s).match(words).hasMatch())
        << "50 + 60 of need: " << words.toStdString();
}

TEST_P(PlanMenuPrintsTest, AProfessionOfThreeWorkersShowsTheOverloadOfItsDay)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    // The number of workers with the profession sets the capacity of a day: three of them at 8
    // hours give 24.
    for (int n : {1, 2, 3})
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, n},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"Prijmeni"_s, QString(u"P"_s + QString::number(n))},
                   {u"KodProfs"_s, u"ZAM"_s}});
    profession(u"M12"_s, 1, QDate(2025, 1, 6), 30);
    printFromMenu(u"Plnvyuitprofes2"_s, QDate(2025, 1, 1), QDate(2025, 1, 31), u"btnPlanProfs"_s);
    const QString words = printed();
    // Need, capacity and overload side by side: 30 hours wanted, 24 available, 6 too many.
    EXPECT_TRUE(QRegularExpression(u"30[.,]00 24[.,]00 6[.,]00"_s).match(words).hasMatch())
        << words.toStdString();
    // The difference is capacity minus need, 24 - 30, so an overload comes out negative here
    // although the row above shows it as a plain 6.00.
    EXPECT_TRUE(QRegularExpression(u"rozdíl : -6[.,]00"_s).match(words).hasMatch());
    EXPECT_FALSE(module<core::modules::TDM2>().PlanProfsStat.isFiltered());
}

TEST_P(PlanMenuPrintsTest, AWorkOrderShowsItsNumberAndWarnsOfWhatIsNotFixed)
{
    // Report 77 is tied to the first item below through PorHlas; its text may appear on that
    // item's page and on no other.
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"M12"_s}, {u"PorHlas"_s, 77}, {u"Popis"_s, u"Netěsní válec"_s}});
    planRow(u"M12"_s, 3, QDate(2025, 1, 6), {{u"PorHlas"_s, 77}});
    // The counterpart of the first item: with a DatumZmena and JeFixObs set, neither of the two
    // warnings may be printed.
    planRow(u"M2"_s, 4, QDate(2025, 1, 7),
            {{u"DatumZmena"_s, QDate(2025, 1, 2).startOfDay()}, {u"JeFixObs"_s, true}});
    // Lies outside the printed period, to show that neither the pages nor the marking reach beyond
    // it.
    planRow(u"M2"_s, 5, QDate(2025, 2, 7));
    // Queued before the print starts, because the question about marking the orders comes up while
    // printFromMenu is still running.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    printFromMenu(u"Pracovnpkazy2"_s, QDate(2025, 1, 1), QDate(2025, 1, 31), u"btnPP"_s);
    reportingtest::PdfText pdf(printFile);
    // Each order takes its own page, and the page numbers below rely on that, so the test stops
    // here if the count is off.
    ASSERT_EQ(pdf.pages(), 2) << pdf.words().toStdString();
    EXPECT_TRUE(pdf.words(1).contains(u"M12/R1/3"_s)) << pdf.words(1).toStdString();
    EXPECT_TRUE(pdf.words(1).contains(u"Není fixován datum údržby!"_s));
    EXPECT_TRUE(pdf.words(1).contains(u"Není fixován obsah údržby!"_s));
    EXPECT_TRUE(pdf.words(1).contains(u"77 Netěsní válec"_s)) << "its failure report";
    EXPECT_FALSE(pdf.words(2).contains(u"Netěsní"_s));
    EXPECT_TRUE(pdf.words(2).contains(u"M2/R1/4"_s));
    EXPECT_FALSE(pdf.words(2).contains(u"Není fixován"_s)) << "date and content fixed";
    EXPECT_TRUE(prompt.texts().contains(u"Chcete prac.příkazy označit jako vytisknuté?"_s));
    const int user = module<core::modules::TDM>().loggedUserCode();
    // Answering Yes writes the logged-in user's code into the printed items: two of the three
    // rows, items 3 and 4.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE UisTiskPP = ?"_s, {user}).toInt(), 2);
    EXPECT_TRUE(db().scalar(u"SELECT UisTiskPP FROM Plan WHERE PC = 5"_s).isNull())
        << "outside the period";
    expectPlanPutBack();
}

// An item whose machine is gone prints no cost centre, not the one of the
// order printed before it.
TEST_P(PlanMenuPrintsTest, AWorkOrderOfAMissingMachinePrintsNoCostCentre)
{
    insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"S1"_s}, {u"Nazev"_s, u"Lisovna"_s}});
    // Only M12 gets a cost centre, so Lisovna on a page can come from no other machine.
    db().exec(u"UPDATE Stroje SET NaklStredisko = 'S1' WHERE EvidCislo = 'M12'"_s);
    planRow(u"M12"_s, 3, QDate(2025, 1, 6));
    // SetUp stores no machine M99. The date is a day after M12's, so this order is printed second,
    // when a value left over from the first could still show.
    planRow(u"M99"_s, 4, QDate(2025, 1, 7));
    prompt.queueAnswer(core::Prompt::Answer::No);
    printFromMenu(u"Pracovnpkazy2"_s, QDate(2025, 1, 1), QDate(2025, 1, 31), u"btnPP"_s);
    reportingtest::PdfText pdf(printFile);
    ASSERT_EQ(pdf.pages(), 2);
    EXPECT_TRUE(pdf.words(1).contains(u"Středisko : Lisovna"_s)) << pdf.words(1).toStdString();
    EXPECT_TRUE(pdf.words(2).contains(u"M99/R1/4"_s));
    EXPECT_FALSE(pdf.words(2).contains(u"Lisovna"_s)) << pdf.words(2).toStdString();
}

TEST_P(PlanMenuPrintsTest, AnsweringNoMarksNoWorkOrder)
{
    planRow(u"M12"_s, 3, QDate(2025, 1, 6));
    prompt.queueAnswer(core::Prompt::Answer::No);
    printFromMenu(u"Pracovnpkazy2"_s, QDate(2025, 1, 1), QDate(2025, 1, 31), u"btnPP"_s);
    // The answer decides about the marks and not about the print: the PDF is there even after No.
    EXPECT_TRUE(QFile::exists(printFile));
    // The rows start without a mark, so a single one that is not null would mean the No was
    // ignored.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE UisTiskPP IS NOT NULL"_s).toInt(), 0);
}

TEST_P(PlanMenuPrintsTest, EveryResponsiblePersonsSummaryStartsOnAPageNumberedOne)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 100}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Beran"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 101}, {u"Jmeno"_s, u"Petr"_s}, {u"Prijmeni"_s, u"Dub"_s}});
    // Same machine and grade, but a different responsible person for each item, so the page break
    // can come only from the change of person.
    planRow(u"M12"_s, 1, QDate(2025, 1, 6), {{u"ZodOsoba"_s, 100}, {u"JeDoSouhrnPP"_s, true}});
    planRow(u"M12"_s, 2, QDate(2025, 1, 7), {{u"ZodOsoba"_s, 101}, {u"JeDoSouhrnPP"_s, true}});
    prompt.queueAnswer(core::Prompt::Answer::No);
    printFromMenu(u"podlezodpovdnosoby1"_s, QDate(2025, 1, 1), QDate(2025, 1, 31),
                  u"btnSouhrnPP"_s);
    reportingtest::PdfText pdf(printFile);
    ASSERT_EQ(pdf.pages(), 2) << pdf.words().toStdString();
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        // Both the page number and the total start again for each person. Numbering that ran
        // through the file would give 2 pages in total instead of 1 z 1 on each.
        EXPECT_TRUE(pdf.words(page).contains(u"Strana: 1 z 1"_s)) << pdf.words(page).toStdString();
    }
    EXPECT_TRUE(pdf.words(1).contains(u"Jan Beran"_s));
    EXPECT_TRUE(pdf.words(2).contains(u"Petr Dub"_s));
    expectPlanPutBack();
}

TEST_P(PlanMenuPrintsTest, TheTaskListCountsEachResponsibleWorkersOwnItems)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 100}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Beran"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 101}, {u"Jmeno"_s, u"Petr"_s}, {u"Prijmeni"_s, u"Dub"_s}});
    planRow(u"M12"_s, 1, QDate(2025, 1, 6), {{u"ZodOsoba"_s, 100}});
    planRow(u"M12"_s, 2, QDate(2025, 1, 7), {{u"ZodOsoba"_s, 100}});
    planRow(u"M2"_s, 3, QDate(2025, 1, 8), {{u"ZodOsoba"_s, 101}});
    // Falls in March, outside the period; if it were counted, Petr Dub would have 2 items instead
    // of 1.
    planRow(u"M2"_s, 4, QDate(2025, 3, 8), {{u"ZodOsoba"_s, 101}});
    printFromMenu(u"Manaerkol1"_s, QDate(2025, 1, 1), QDate(2025, 1, 31), u"btnManazerU"_s);
    const QString words = printed();
    // The lazy .*? ties a name to the nearest count after it; a greedy one would run on to the
    // last count and lose the workers between.
    const QRegularExpression worker(u"Jméno, příjmení (\\w+ \\w+) .*?Počet údržeb : (\\d+)"_s);
    QStringList counts;
    for (auto it = worker.globalMatch(words); it.hasNext();) {
        const auto match = it.next();
        // Name and count are joined into one string, so the comparison covers who has how many as
        // well as the order of the workers.
        counts.append(match.captured(1) + u'=' + match.captured(2));
    }
    EXPECT_EQ(counts, (QStringList{u"Jan Beran=2"_s, u"Petr Dub=1"_s})) << words.toStdString();
}

// The report form's designers of the plan's reports open their real layouts,
// whichever screen asks first.
TEST_P(PlanMenuPrintsTest, TheDesignersOfThePlansReportsHaveTheirOwnLayouts)
{
    for (const QString &key : {u"SouhrnPP"_s, u"SouhrnPP2"_s, u"SouhrnPP3"_s, u"SouhrnPP4"_s,
                               u"PlanMat"_s, u"PracPrikaz"_s}) {
        SCOPED_TRACE(key.toStdString());
        reporting::Report *report = prints->frmTisky().reportForKey(key);
        // Stops the test on a missing report, since the lines below go through the pointer.
        ASSERT_TRUE(report);
        EXPECT_EQ(report->key(), key);
        EXPECT_FALSE(report->builtInLayout().groups.empty()) << "not the bare frame";
    }
}

TEST_P(PlanMenuPrintsTest, ResettingTheWorkOrderDeletesOnlyItsOwnLayout)
{
    // Two stored layouts, so that deleting too much shows as clearly as deleting nothing.
    for (const QString &key : {u"PracPrikaz"_s, u"SouhrnPP"_s})
        insertRow(u"Template"_s, {{u"Name"_s, key}, {u"Report"_s, key}, {u"Text"_s, key}});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Triggered directly and not through printFromMenu, as this item asks a question but opens no
    // period dialog.
    QAction *reset = window->menuAction(u"Nastavitzptpvodnablonupracovnhopkazu1"_s);
    ASSERT_TRUE(reset && reset->isEnabled());
    reset->trigger();
    EXPECT_TRUE(prompt.texts().contains(
        u"Chcete opravdu nastavit zpět původní šablonu pracovního příkazu?"_s));
    EXPECT_TRUE(prompt.texts().contains(u"Změna se projeví až při dalším spuštění programu."_s));
    // The row is gone at once, even though the message says that the change shows only at the next
    // start of the program.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'PracPrikaz'"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'SouhrnPP'"_s).toInt(), 1);
}

// TEST_P bodies run only through an instantiation, so this line is what makes the tests above run,
// once for each backend it supplies.
VELMARIS_INSTANTIATE_BACKENDS(PlanMenuPrintsTest);

} // namespace
