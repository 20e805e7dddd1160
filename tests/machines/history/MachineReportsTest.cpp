/*
 * Tests how a machine's reports are shown and worked on from its card: the steps a report's state
 * allows, quick filters, text search, jumps to orders and maintenance, new reports, export and
 * printing. The table of button cases needs no database. The other tests share four seeded
 * reports, three of M/1 in different states and one of M2 that must stay out. They open the tab
 * with open(), usually move reports() to a row, use a button, menu action or handler, and then
 * check the dataset, the tables, the written file or the last prompt.
 */
#include "CardHistoryFixture.h"
#include "PdfText.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"
#include "machines/MachineTreeModel.h"
#include "failures/forms/MachineReportsTab.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/history/ReportButtons.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FilterButtons.h"

#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Five flags decide the buttons. Either machine flag hides the steps and rules out a repair, but
// the other two steps still follow the report alone, so an unresolved report of a machine out of
// service keeps resolveEnabled. Resolving needs a report that is not resolved yet; taking over
// needs one that is resolved and not accepted.
TEST(MachineReportButtons, FollowTheReportAndTheMachine)
{
    using machines::history::ReportButtons;
    const struct
    {
        const char *name;
        bool outOfService, withoutRecording, hasReport, resolved, accepted;
        // A case that leaves out repairEnabled gets the member's default, which then takes part in
        // the comparison.
        ReportButtons buttons;
    } cases[] = {
        {"unresolved",
         false,
         false,
         true,
         false,
         false,
         {.stepsShown = true,
          .takeOverEnabled = false,
          .resolveEnabled = true,
          .resolveLime = true}},
        {"resolved, not taken over",
         false,
         false,
         true,
         true,
         false,
         {.stepsShown = true,
          .takeOverEnabled = true,
          .resolveEnabled = false,
          .resolveLime = false}},
        {"resolved and taken over",
         false,
         false,
         true,
         true,
         true,
         {.stepsShown = true,
          .takeOverEnabled = false,
          .resolveEnabled = false,
          .resolveLime = false}},
        {"no report",
         false,
         false,
         false,
         false,
         false,
         {.stepsShown = true,
          .takeOverEnabled = false,
          .resolveEnabled = false,
          .resolveLime = false}},
        {"out of service",
         true,
         false,
         true,
         false,
         false,
         {.stepsShown = false,
          .repairEnabled = false,
          .takeOverEnabled = false,
          .resolveEnabled = true,
          .resolveLime = true}},
        {"without recording",
         false,
         true,
         true,
         true,
         false,
         {.stepsShown = false,
          .repairEnabled = false,
          .takeOverEnabled = true,
          .resolveEnabled = false,
          .resolveLime = false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReportButtons::of(c.outOfService, c.withoutRecording, c.hasReport, c.resolved,
                                    c.accepted),
                  c.buttons);
    }
}

class MachineReportsTest : public historytest::CardHistoryTest
{
protected:
    void SetUp() override
    {
        CardHistoryTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE UisParam SET tsHlaseni = ? WHERE KodUIS = 1"_s, {true});
        // M/1 has one report in each state: 1 unresolved, 2 resolved, 3 also taken over. The
        // search test relies on the word "ložisko" being in 1 and 3 but not in 2.
        report(1, u"M/1"_s, false, false, u"Netěsní ložisko vřetena"_s);
        report(2, u"M/1"_s, true, false, u"Hluk"_s);
        report(3, u"M/1"_s, true, true, u"Ložisko vyměněno"_s);
        report(4, u"M2"_s, false, false, u"Jiný stroj"_s);
    }
    void report(int number, const QString &machine, bool resolved, bool accepted,
                const QString &text)
    {
        // All reports get the same Kdy, so the date cannot tell them apart and the tests go by
        // PorHlas.
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, number},
                   {u"EvidCislo"_s, machine},
                   {u"Vyrizeno"_s, resolved},
                   {u"Prevzato"_s, accepted},
                   {u"Odsunuto"_s, false},
                   {u"Popis"_s, text},
                   {u"Kdy"_s, QDateTime(QDate(2025, 1, 2), QTime(8, 0))}});
    }
    machines::MachineReportsTab *open()
    {
        if (!openOn(u"TabSheet19"_s))
            return nullptr;
        card->show();
        return card->findChild<machines::MachineReportsTab *>();
    }
    core::data::TableDataset &reports() { return module<core::modules::TDMdiag>().fftHlaseni; }
    // Keeps the dataset's own order, which the expectations include. The walk leaves the dataset
    // at its end, so a test has to locate its report after this call.
    QList<int> listed()
    {
        QList<int> numbers;
        for (reports().first(); !reports().eof(); reports().next())
            numbers << reports()[u"PorHlas"_s].asInt();
        return numbers;
    }
    QPushButton *button(machines::MachineReportsTab &tab, const QString &name)
    {
        return tab.findChild<QPushButton *>(name);
    }
};

TEST_P(MachineReportsTest, TheStepsFollowTheChosenReportAndTheMachinesState)
{
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    EXPECT_EQ(listed(), (QList<int>{1, 2, 3}));
    // Moving the dataset is enough: the buttons follow its current row without a click in the
    // list.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    EXPECT_TRUE(button(*tab, u"btnVyridit"_s)->isEnabled());
    EXPECT_FALSE(button(*tab, u"btnPrevzit"_s)->isEnabled());
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    EXPECT_FALSE(button(*tab, u"btnVyridit"_s)->isEnabled());
    EXPECT_TRUE(button(*tab, u"btnPrevzit"_s)->isEnabled());
    EXPECT_TRUE(button(*tab, u"btnNoveHlaseni"_s)->isVisibleTo(tab));
    // A resolved and taken-over report is black on white.
    const failures::ReportRowLook look = tab->rowLook(2);
    EXPECT_EQ(look.background, failures::ReportRowColours::white);
    EXPECT_EQ(look.font, failures::ReportRowColours::black);

    // Out of service: no step is offered.
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ? WHERE EvidCislo = 'M/1'"_s, {true});
    // The update went past the open register, hence the refresh. Going to another tab and back
    // lets this one work out its buttons for the new state.
    machines().refresh();
    card->showTab(u"TabSheet15"_s);
    card->showTab(u"TabSheet19"_s);
    for (const QString &name : {u"btnNoveHlaseni"_s, u"btnPrevzit"_s, u"btnVyridit"_s})
        EXPECT_FALSE(button(*tab, name)->isVisibleTo(tab)) << name.toStdString();
    EXPECT_FALSE(tab->findChild<QToolButton *>(u"LMDButton55"_s)->isEnabled()) << "no repair";

    // Without the right to resolve: the message, nothing opens.
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ? WHERE EvidCislo = 'M/1'"_s, {false});
    db().exec(u"UPDATE Rights SET VyriditHlas = ? WHERE TYPUIS = 1"_s, {false});
    // Report 1 is unresolved, so its state would allow the step and the refusal has to come from
    // the right.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    prompt.clear();
    // The handler is called directly because the button was hidden above and the tab has not been
    // shown anew since.
    tab->btnVyriditClick();
    EXPECT_TRUE(prompt.lastText().startsWith(
        u"Nemáte přiděleno právo : Vyřizovat zapsaná hlášení ke stroji"_s));
}

TEST_P(MachineReportsTest, QuickFiltersInTheSubtreeViewKeepToTheSubtree)
{
    addMachineBelow(u"M3"_s, u"M/1"_s);
    report(5, u"M3"_s, false, false, u"Pila tupá"_s);
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(showSubtree(u"M/1"_s, u"TabSheet19"_s));
    // Reports 1, 4 and 5 are unresolved. Report 4 would appear if the quick filter replaced the
    // subtree's condition instead of adding to it.
    tab->findChild<QAction *>(u"MenuItem6"_s)->trigger();
    EXPECT_EQ(listed(), (QList<int>{1, 5})) << "M2's unresolved report is not the subtree's";
    EXPECT_TRUE(tab->filterButtons()->lit());
    // Dropping the filter takes away the user's condition alone: 2 and 3 come back, 4 stays out.
    tab->filterButtons()->drop();
    EXPECT_EQ(listed(), (QList<int>{1, 2, 3, 5}));
}

TEST_P(MachineReportsTest, FindingATextShowsItInTheReportsDescription)
{
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    // The search looks at the current report too: starting on 1, the first call stops on 1.
    reports().first();
    tab->LMDButton53Click();
    tab->findInTexts(u"ložisko"_s, false);
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 1);
    EXPECT_EQ(tab->currentIndex(), 1) << "the report's detail shows";
    auto *memo = tab->findChild<ui::forms::FieldEditor *>(u"DBMemo12"_s);
    QString selected;
    // The editor may be a rich or a plain text widget, so both are tried. With neither, the
    // selection stays empty and the comparison fails.
    if (auto *rich = qobject_cast<QTextEdit *>(memo->editor()))
        selected = rich->textCursor().selectedText();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(memo->editor()))
        selected = plain->textCursor().selectedText();
    EXPECT_EQ(selected, u"ložisko"_s);
    // The same search again goes on past report 1. Report 2 lacks the word, and 3 matches although
    // its text begins with a capital letter, so case does not count here.
    tab->findInTexts(u"ložisko"_s, false);
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 3);
}

TEST_P(MachineReportsTest, NavigationFromTheCardsReportFollowsWhatWasMadeFromIt)
{
    db().exec(u"UPDATE Rights SET mniObj = ?, mniUdrzba = ? WHERE TYPUIS = 1"_s, {true, true});
    // An UPDATE that meets no row changes nothing and reports no error, so the row is made first
    // if the table is empty.
    if (count(u"UisParam"_s) == 0)
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
    // The 3 in IDradyObjzHlas is the key of the UisRadyObj row inserted next.
    db().exec(u"UPDATE UisParam SET IDradyObjzHlas = ?, TypResHlasObj = ? WHERE KodUIS = 1"_s,
              {3, u"OBJ"_s});
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, true}});
    // Both orders point to report 1 through PorHlas. The refusal below names the first by its
    // PCisObj, "O-7", and not by the number 7.
    for (const auto &[number, shown] : {std::pair{7, u"O-7"_s}, std::pair{8, u"O-8"_s}})
        insertRow(
            u"ObjH"_s,
            {{u"CisObj"_s, number}, {u"PCisObj"_s, shown}, {u"Partner"_s, 1}, {u"PorHlas"_s, 1}});
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M/1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"OPR"_s},
               {u"ProfPC"_s, 4},
               {u"PorHlas"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));

    // Two orders: no jump, and no second order.
    prompt.clear();
    tab->navigate(machines::MachineReportsTab::Jump::Orders);
    EXPECT_EQ(prompt.lastText(), u"Poř.hlášení : 1 - není žádná navigace do objednávek!"_s);
    tab->VystavenObjednvkydleHlen1Click();
    EXPECT_EQ(prompt.lastText(),
              u"Toto Hlášení už je napojeno na Objednávku č. O-7\nNelze pokračovat!"_s);
    // The count is still that of the two seeded orders, so the refusal came without a new one
    // being written.
    EXPECT_EQ(count(u"ObjH"_s), 2);

    // The record written for the report, in the maintenance register.
    tab->navigate(machines::MachineReportsTab::Jump::Maintenance);
    QWidget *maintenance = window->windowHost().openRegister(u"TfrmUdrzby"_s);
    ASSERT_TRUE(maintenance);
    // The jump has to leave the module's maintenance dataset on the record made from report 1,
    // which was inserted with ProfPC 4.
    EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].asInt(), 4);
    maintenance->close();
}

TEST_P(MachineReportsTest, NoveStartsANewReportOfTheMachineInTheFailureRegister)
{
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    QPushButton *add = button(*tab, u"btnNoveHlaseni"_s);
    ASSERT_TRUE(add->isEnabled());
    // The register asks for the report's type first; the user goes back.
    QString asked;
    // The picker runs inside click(), so the callback is set before it. It notes the picker's
    // name, and an empty name afterwards means that none was shown.
    whenModalShows([&asked](QWidget &picker) { asked = picker.objectName(); });
    add->click();
    EXPECT_FALSE(asked.isEmpty());
    core::data::TableDataset &all = module<core::modules::TDMdiag>().fftHlaseniAll;
    // Going back from the picker does not end the insert: the row is still pending, with the
    // card's machine filled in.
    EXPECT_EQ(all.state(), core::data::Dataset::State::Insert);
    EXPECT_EQ(all[u"EvidCislo"_s].asString(), u"M/1"_s);
    // Drops the pending row, so the dataset does not stay in its insert state.
    all.cancel();
}

TEST_P(MachineReportsTest, AnAnalysisTypeIsPickedIntoTheReport)
{
    insertRow(u"RozbTyp2"_s, {{u"Typ"_s, u"MECH"_s}, {u"Nazev"_s, u"Mechanická"_s}});
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    tab->setCurrentIndex(1);
    core::data::TableDataset &codes = module<core::modules::TDMdiag>().fftRozbTyp2;
    // The picker offers the rows of this dataset, so moving it and accepting stands for the user's
    // choice of a row.
    whenModalShows([&codes](QWidget &picker) {
        codes.locate(u"Typ"_s, {u"MECH"_s});
        static_cast<QDialog &>(picker).accept();
    });
    tab->findChild<QPushButton *>(u"RxDBComboEdit31"_s)->click();
    EXPECT_EQ(reports()[u"RozbTyp2"_s].asString(), u"MECH"_s);
    EXPECT_EQ(reports()[u"RozbTypNazev2"_s].asString(), u"Mechanická"_s);
    EXPECT_TRUE(reports().isEditing()) << "posted when the user moves on";
    reports().post();
    // Read from the table and not from the dataset, which shows that post() has written the code.
    EXPECT_EQ(db().scalar(u"SELECT RozbTyp2 FROM Hlaseni WHERE PorHlas = 1"_s).toString(),
              u"MECH"_s);
}

TEST_P(MachineReportsTest, TheListedReportsAreExportedAndOpenedWhenTheUserWants)
{
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    // The chosen name has no extension; the export is expected to add ".xlsx" itself.
    const QString path = files.filePath(u"hlaseni"_s);
    // The chooser and the opener are replaced, so the test needs no file dialog and merely records
    // which file would be opened.
    tab->setExportFileChooser([path] { return path; });
    tab->setOpener(opener);
    // The question comes during the export, so its answer has to be queued before the action is
    // triggered.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    tab->findChild<QAction *>(u"ExportExcel1"_s)->trigger();
    const QString written = path + u".xlsx"_s;
    const core::services::XlsxSheet sheet = core::services::XlsxSheet::readFirst(written);
    EXPECT_EQ(sheet.cell(1, 1), u"Poř."_s);
    EXPECT_EQ(sheet.lastRow(), 4) << "the titles and M/1's three reports";
    EXPECT_EQ(prompt.lastText(), u"Chcete otevřít soubor"_s + written + u'?');
    EXPECT_EQ(opener.files, QStringList{written});

    // Nothing listed: nothing to export.
    db().exec(u"DELETE FROM Hlaseni"_s);
    // The rows were deleted past the dataset, which would still list them without this refresh.
    reports().refresh();
    tab->ExportExcel1Click();
    EXPECT_EQ(prompt.lastText(), u"Žádná hlášení pro export!"_s);
}

// The prints are the failure register's, reached through its command.
TEST_P(MachineReportsTest, ThePrintsAreTheReportRegistersOfTheListAndOfTheChosenReport)
{
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    tab->findChild<QAction *>(u"selnkmaterilu1"_s)->trigger();
    const QString report = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(report.contains(u"Hluk"_s)) << report.toStdString();
    // This is the text of report 1. Its absence shows that the print covers the chosen report and
    // not the whole list.
    EXPECT_FALSE(report.contains(u"Netěsní"_s));

    // Both prints go to the same file. Without the removal, an action that printed nothing would
    // be judged by the earlier print.
    QFile::remove(printFile);
    tab->findChild<QAction *>(u"Skladovkarta1"_s)->trigger();
    const QString list = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(list.contains(u"Seznam hlášení"_s)) << list.toStdString();
    EXPECT_TRUE(list.contains(u"M/1"_s));
    EXPECT_FALSE(list.contains(u"M2"_s)) << "another machine's report";

    // A report the user may not see is not found.
    db().exec(u"UPDATE Hlaseni SET PorHlas = 9 WHERE PorHlas = 2"_s);
    // The table now has 9 where the dataset, not refreshed, still stands on 2, so the number is
    // looked for in vain. The old print goes first, so that a file found below could just be a new
    // one.
    QFile::remove(printFile);
    tab->selnkmaterilu1Click();
    EXPECT_EQ(prompt.lastText(), u"Hlášení nenalezeno!"_s);
    EXPECT_FALSE(QFile::exists(printFile));
}

TEST_P(MachineReportsTest, TheListsTitlesAreCaptionsNotEnglishFieldNames)
{
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    auto *grid = tab->findChild<ui::forms::DatasetGrid *>();
    ASSERT_TRUE(grid);
    QStringList titles;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        titles << grid->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_FALSE(titles.contains(u"Safety"_s)) << titles.join(u", "_s).toStdString();
    // A grid without this column would pass the check above, so the caption itself is looked for
    // too.
    EXPECT_TRUE(titles.contains(u"Bezpečnost"_s)) << titles.join(u", "_s).toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(MachineReportsTest);

// The card's "Zápis opravy z hlášení" checks as the report register does
// before it hands the report to the repair row.
TEST_P(MachineReportsTest, TheCardsRepairFromAReportIsRefusedAsInTheReportRegister)
{
    struct Case
    {
        const char *what;
        // The statement that puts the case's single obstacle in place.
        QString setUp;
        QString message;
    };
    const Case cases[] = {
        {"out of operation", u"UPDATE Stroje SET JeMimoProvoz = TRUE"_s,
         u"Tento stroj je mimo provoz. Nelze plánovat."_s},
        {"without the right", u"UPDATE Rights SET HlasZapOpr = FALSE"_s,
         u"Nemáte přiděleno právo na zápis opravy z hlášení.\nPožádejte správce programu o "
         "přidělení práva."_s},
    };
    machines::MachineReportsTab *tab = open();
    ASSERT_TRUE(tab);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both obstacles are cleared before each case sets its own, so no case can pass on what
        // the one before it left behind.
        db().exec(u"UPDATE Stroje SET JeMimoProvoz = FALSE"_s);
        db().exec(u"UPDATE Rights SET HlasZapOpr = TRUE"_s);
        db().exec(c.setUp);
        // The changes above are made in the tables with no refresh of the machine register, so the
        // refusal depends on values read when the item is triggered.
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
        QAction *item = tab->findChild<QAction *>(u"MenuItem8"_s);
        ASSERT_TRUE(item);
        prompt.clear();
        item->trigger();
        EXPECT_EQ(prompt.lastText(), c.message);
        // The refusal has to come before the report is handed on, so no repair row may have been
        // written.
        EXPECT_EQ(count(u"StrojeProf"_s), 0);
    }
}

} // namespace
