/*
 * Drives the print and export menus of the machine register and reads the results back from the
 * PDF or workbook they produce. The first fixture opens the register with four records and finds
 * menu actions by object name; the tests then trigger them and compare the output with the list's
 * filter, order and current machine. The second fixture adds available time and failures of the
 * last week for the weekly overview charts. Since each print goes to the same printFile, a test
 * removes it where an old result could be mistaken for a new one.
 */
#include "PdfQrCodes.h"
#include "MtbfScreenFixture.h"

#include "PdfText.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/MachineTreeModel.h"
#include "machines/forms/MachineListOutputs.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/forms/WeeklyOverviewPrint.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The first row and column of a workbook's first sheet, as openpyxl reads them.
QJsonObject workbook(const QString &path)
{
    const QString script = uR"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps({"titles": [c.value for c in ws[1]],
                  "numbers": [r[0].value for r in ws.iter_rows(min_row=2)]}))
)"_s;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
    // Waits up to 30 seconds. If Python or openpyxl fails, the output is no JSON and the result is
    // an empty object, so the comparison in the test fails instead of this helper.
    python.waitForFinished(30000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A value that is not a JSON string becomes an empty string, so a machine number exported as a
// numeric cell would show up as a difference.
QStringList strings(const QJsonArray &values)
{
    QStringList list;
    for (const QJsonValue &value : values)
        list.append(value.toString());
    return list;
}

class ListOutputsTest : public mtbftest::MtbfScreenTest
{
protected:
    void SetUp() override
    {
        MtbfScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from that function, so it has
        // to be checked here before its members are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Together with the M1 and M2 of the fixture this makes four records, of which N1 is a
        // tool and M3 a machine. They go in before the register opens.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"N1"_s}, {u"Nazev"_s, u"Vrták"_s}, {u"JeNastroj"_s, true}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Bruska"_s}, {u"JeNastroj"_s, false}});
        r = openRegister();
        ASSERT_TRUE(r);
        // The outputs object is found in the register's own object tree, so it lives and dies with
        // r.
        outputs = r->findChild<machines::MachineListOutputs *>();
        ASSERT_TRUE(outputs);
    }
    // Looks the action up by object name, first in the print menu and then in the export menu,
    // submenus included. The name must exist in one of them.
    QAction *action(const QString &name)
    {
        QAction *found = outputs->pmTisk()->findChild<QAction *>(name);
        if (!found)
            found = outputs->PopupMenuExport()->findChild<QAction *>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    // Sends the signal a menu emits before it opens. This refreshes captions and visibility
    // without showing a popup that would wait for the user.
    void prepare() { Q_EMIT outputs->pmTisk()->aboutToShow(); }
    // The machine numbers in the order the list shows them.
    QStringList listed()
    {
        // This is the register's own dataset, not a copy: walking it moves the current record, and
        // it is left on the first one. A test that needs a certain current machine has to locate
        // it after calling this.
        core::data::Dataset &list = module<core::modules::TDM>().fftStroje;
        QStringList numbers;
        for (list.first(); !list.eof(); list.next())
            numbers.append(list[u"EvidCislo"_s].asString());
        list.first();
        return numbers;
    }
    // The machine numbers in the printed order.
    QStringList printed(const QStringList &among)
    {
        // Takes the first place where each number stands followed by a space, then sorts by that
        // place. The space keeps M1 from matching inside a longer number such as M10. Numbers that
        // were not printed are left out, so the result also tells which machines are on the paper.
        const QString text = reportingtest::PdfText(printFile).words();
        QList<std::pair<qsizetype, QString>> found;
        for (const QString &number : among)
            if (const qsizetype at = text.indexOf(number + u' '); at >= 0)
                found.append({at, number});
        std::sort(found.begin(), found.end());
        QStringList numbers;
        for (const auto &[at, number] : found)
            numbers.append(number);
        return numbers;
    }

    machines::TfrmStroje *r = nullptr;
    machines::MachineListOutputs *outputs = nullptr;
};

TEST_P(ListOutputsTest, ListAndLabelsPrintExactlyTheFilteredMachinesInListOrder)
{
    r->findChild<QAction *>(u"MenuItem4"_s)->trigger(); // "pouze STROJE"
    auto *grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
    // Sorts by number the way a user does, through a click on the column title.
    Q_EMIT grid->titleClicked(grid->columnOf(u"EvidCislo"_s));
    const QStringList order = listed();
    // The filter drops the tool N1 and leaves M1, M2 and M3.
    ASSERT_EQ(order.size(), 3);
    const QStringList all{u"M1"_s, u"M2"_s, u"M3"_s, u"N1"_s};

    action(u"Seznamstroj1"_s)->trigger();
    EXPECT_TRUE(reportingtest::PdfText(printFile).words().contains(u"Seznam strojů"_s));
    EXPECT_EQ(printed(all), order);
    // Without this, a label print that wrote nothing would be checked against the list's PDF and
    // pass.
    QFile::remove(printFile);
    action(u"Etikety1"_s)->trigger();
    EXPECT_EQ(printed(all), order);
    EXPECT_EQ(listed(), order) << "the list keeps its filter and order";
    // The PDF text is read row by row, so the three numbers stand side by side at the start only
    // if the labels share a row.
    EXPECT_TRUE(reportingtest::PdfText(printFile).words().startsWith(order.join(u' ')))
        << "three labels a row";
    QStringList codes = reportingtest::qrCodesOf(printFile, folder.path());
    // Only the set of codes matters here, the order having been checked above, so both sides are
    // sorted.
    codes.sort();
    QStringList sorted = order;
    sorted.sort();
    EXPECT_EQ(codes, sorted) << "each label's QR code reads back as its number";

    r->findChild<QAction *>(u"MenuItem4"_s)->trigger();
    r->filterClicked(); // the lamp lit: a click drops the filter
    QFile::remove(printFile);
    action(u"Etikety1"_s)->trigger();
    EXPECT_EQ(printed(all).size(), 4) << "without a filter every machine";
}

TEST_P(ListOutputsTest, TheCardFollowsTheTreesMachineAndTheMenusFollowTheTabs)
{
    // The card's documents, as the report menu's cards print them.
    insertRow(u"Dokumenty"_s, {{u"EvidCisloStroje"_s, u"M1"_s}, {u"FileName"_s, u"schema.pdf"_s}});
    // The card and the "current machine" caption take their machine from the list's current record
    // while the list tab is shown.
    ASSERT_TRUE(module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
    prepare();
    EXPECT_TRUE(action(u"New1"_s)->isVisible()) << "the list shows";
    EXPECT_FALSE(action(u"Hierarchie1"_s)->isVisible());
    EXPECT_EQ(action(u"aktulnstroj1"_s)->text(), u"pro aktuální stroj č. M1"_s);
    // The total includes the tool, since no filter is set in this test.
    EXPECT_EQ(action(u"vechnystroje1"_s)->text(), u"pro všechny stroje [celkem 4]"_s);
    action(u"KartaStroje1"_s)->trigger();
    // M2 is searched for as well, so a card that printed more than the current machine would fail.
    EXPECT_EQ(printed({u"M1"_s, u"M2"_s}), QStringList{u"M1"_s});
    const QString card = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(card.contains(u"Dokumenty : Soubor Cesta popis schema.pdf"_s))
        << card.toStdString();

    r->PageControl7()->setCurrentIndex(1);
    // The tree locates a machine by its database ID and not by its number, hence the query.
    const qint64 id = db().scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = 'M2'"_s).toLongLong();
    r->LocateHier(id);
    prepare();
    EXPECT_FALSE(action(u"New1"_s)->isVisible());
    EXPECT_TRUE(action(u"Hierarchie1"_s)->isVisible()) << "the tree shows";
    QFile::remove(printFile);
    action(u"KartaStroje1"_s)->trigger();
    // The list was last placed on M1, so M2 on the card shows that the tree's selection now
    // decides.
    EXPECT_EQ(printed({u"M1"_s, u"M2"_s}), QStringList{u"M2"_s});
    QFile::remove(printFile);
    action(u"Hierarchie1"_s)->trigger();
    const QString tree = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(tree.contains(u"Hierarchie"_s)) << tree.toStdString();
    EXPECT_TRUE(tree.contains(u"M2 Fréza"_s)) << tree.toStdString();
}

TEST_P(ListOutputsTest, TheWeeklyOverviewIsCaptionedForTheInstallationsASettingNames)
{
    QMenu *weekly = outputs->pmTisk()->findChild<QMenu *>(u"Tdennpehled1"_s);
    ASSERT_TRUE(weekly);
    prepare();
    // The plain title is expected first, as neither the installation code nor the setting is in
    // place yet.
    EXPECT_EQ(weekly->title(), u"Týdenní přehled"_s);
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"HAR2"_s});
    // The setting is in lower case and the code in Param in upper case; they must match all the
    // same.
    registry->setValue(u"Machines/HarnikOverviewInstallation2"_s, u"har2"_s);
    // The program's data modules read the workstation's settings.
    data->modules.context().registry = registry.get();
    prepare();
    EXPECT_EQ(weekly->title(), u"Harnik týdenní přehled"_s);
    // The context holds a bare pointer to the fixture's registry, so it is cleared before the
    // registry can go away.
    data->modules.context().registry = nullptr;
}

TEST_P(ListOutputsTest, ExportsReadBackWithTheVisibleColumnsOrEveryField)
{
    r->findChild<QAction *>(u"MenuItem4"_s)->trigger();
    const QString visible = folder.filePath(u"seznam.xlsx"_s);
    const QString all = folder.filePath(u"soubor.xlsx"_s);
    // Stands in for the file dialog. The chooser stays in place until replaced, and it refers to
    // the path by reference, so the string must outlive its use.
    outputs->setExportFileChooser([&] { return visible; });
    action(u"New1"_s)->trigger();
    const QJsonObject list = workbook(visible);
    // The rows must equal the list in order as well, which works because the number is the first
    // column of the sheet.
    EXPECT_EQ(strings(list[u"numbers"_s].toArray()), listed());
    outputs->setExportFileChooser([&] { return all; });
    action(u"abulku1"_s)->trigger();
    const QJsonObject file = workbook(all);
    // Exporting every field widens the columns only; the filter still limits the rows to three.
    EXPECT_EQ(strings(file[u"numbers"_s].toArray()).size(), 3);
    EXPECT_GT(file[u"titles"_s].toArray().size(), list[u"titles"_s].toArray().size())
        << "every field of the machine";
    // An empty path is what a cancelled dialog returns.
    outputs->setExportFileChooser([] { return QString(); });
    action(u"abulku1"_s)->trigger();
    EXPECT_TRUE(prompt.texts().isEmpty()) << "cancelled quietly";
}

class WeeklyOverviewScreenTest : public ListOutputsTest
{
protected:
    void SetUp() override
    {
        ListOutputsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The clock stands on Friday 3 January 2025: last week is 23 to 29 December.
        day(u"M1"_s, QDate(2024, 12, 23), QTime(8, 0));
        day(u"M1"_s, QDate(2024, 12, 24), QTime(8, 0));
        // M1 has 16 available hours and one failure of 1 hour: MTBF is 15 hours or 900 minutes,
        // MTTR and downtime are 60 minutes.
        stop(u"M1"_s, QDate(2024, 12, 23), QTime(8, 0), QTime(9, 0), true);
        day(u"M2"_s, QDate(2024, 12, 24), QTime(8, 0));
        // M2 has 8 available hours and failures of 30 and 90 minutes: MTBF is (480 - 120) / 2 =
        // 180 minutes, MTTR 60 and downtime 120.
        stop(u"M2"_s, QDate(2024, 12, 24), QTime(8, 0), QTime(8, 30), true);
        stop(u"M2"_s, QDate(2024, 12, 24), QTime(10, 0), QTime(11, 30), true);
        // Filters the tool out, so "all machines" means the three pages M1, M2 and M3.
        r->findChild<QAction *>(u"MenuItem4"_s)->trigger();
        grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
    }
    ui::forms::DatasetGrid *grid = nullptr;
};

TEST_P(WeeklyOverviewScreenTest, TheCurrentMachinesFiveWeeks)
{
    // One preventive maintenance of M1 done in the last week: fulfilled.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"P"_s},
               {u"ProfPC"_s, 1},
               {u"TypUdr"_s, u"Preventivní"_s},
               {u"DatumPuvPlan"_s, QDateTime(QDate(2024, 12, 23), QTime(0, 0))},
               {u"Datum"_s, QDateTime(QDate(2024, 12, 24), QTime(0, 0))}});
    ASSERT_TRUE(module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
    action(u"aktulnstroj1"_s)->trigger();
    const QString text = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(text.contains(u"Týden: 52 (23.12.2024 - 29.12.2024)"_s)) << text.toStdString();
    // One page of four charts, titled with the last week's figures, each with
    // the five weeks on its axis and the plan's with its legend.
    EXPECT_EQ(reportingtest::PdfText(printFile).pages(), 1);
    // The last week's label stands once on the axis of each of the four charts.
    EXPECT_EQ(text.count(u"23.12-29.12"_s), 4) << text.toStdString();
    EXPECT_TRUE(text.contains(u"nesplněno splněno celkem"_s)) << text.toStdString();
    for (const QString &title : {u"M1 Lis"_s, u"MTBF [ 900 min ]"_s, u"MTTR [ 60 min ]"_s,
                                 u"DOWNTIME [ 60 min ]"_s, u"PM [ splněno 1 / nesplněno 0 ]"_s})
        EXPECT_TRUE(text.contains(title)) << title.toStdString() << ": " << text.toStdString();
    // Seeding leaves the stored count alone; the 1 shows that printing recomputed the days and
    // wrote them back, without asking the user.
    EXPECT_EQ(db().scalar(u"SELECT PocPoruch FROM StrDispCas WHERE EvidCisStroje = 'M1' "
                          "AND VyrDat = ?"_s,
                          {QDate(2024, 12, 23)})
                  .toInt(),
              1)
        << "recomputed silently";
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
}

TEST_P(WeeklyOverviewScreenTest, EscapeDuringAllMachinesPrintsNothingAndLeavesTheListUsable)
{
    // The key has to be posted, not sent: it waits in the queue until the running print processes
    // events. Sent directly, it would arrive before the print had begun. The event queue takes
    // ownership of the event.
    QCoreApplication::postEvent(grid, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
    action(u"vechnystroje1"_s)->trigger();
    EXPECT_FALSE(QFile::exists(printFile));
    // The interrupted run must enable the grid and hide the progress display again, or the second
    // run could not be started by a user.
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_FALSE(window->shell().progress.isShown());

    action(u"vechnystroje1"_s)->trigger();
    const QString text = reportingtest::PdfText(printFile).words();
    // A page a machine, each with its own figures.
    const reportingtest::PdfText pdf(printFile);
    ASSERT_EQ(pdf.pages(), 3) << text.toStdString();
    // Pages are counted from 1, so this is M2, the second machine of the list.
    const QString second = pdf.words(2);
    for (const QString &title :
         {u"M2 Fréza"_s, u"MTBF [ 180 min ]"_s, u"MTTR [ 60 min ]"_s, u"DOWNTIME [ 120 min ]"_s})
        EXPECT_TRUE(second.contains(title)) << title.toStdString() << ": " << second.toStdString();
    const QString third = pdf.words(3);
    // M3 has neither available time nor stops, yet it gets its page, with zeros.
    for (const QString &title : {u"M3 Bruska"_s, u"MTBF [ 0 min ]"_s, u"DOWNTIME [ 0 min ]"_s,
                                 u"PM [ splněno 0 / nesplněno 0 ]"_s})
        EXPECT_TRUE(third.contains(title)) << title.toStdString() << ": " << third.toStdString();
}

TEST_P(WeeklyOverviewScreenTest, TheLineFirstSwitchesOnTheTicksThenPrintsTheLine)
{
    // No tick column is shown yet, so the first call only switches it on and tells the user to
    // tick machines and start again.
    action(u"vbrstrojpro1pehledl1"_s)->trigger();
    EXPECT_EQ(prompt.lastText(),
              u"Nejprve vyberte zaškrtnutím stroje v seznamu a znovu spusťte."_s);
    EXPECT_FALSE(QFile::exists(printFile));
    // Now the ticks are available but none is set, which gives a different message.
    action(u"vbrstrojpro1pehledl1"_s)->trigger();
    EXPECT_EQ(prompt.lastText(), u"Žádné vybrané stroje!"_s);

    grid->SelectAllClick();
    // Two spaces count as an empty name, so nothing is printed.
    prompt.queueInput(u"  "_s);
    action(u"vbrstrojpro1pehledl1"_s)->trigger();
    EXPECT_FALSE(QFile::exists(printFile)) << "an empty name ends it";
    // The ticks survived the abandoned run, so the line can be printed without selecting the
    // machines again.
    prompt.queueInput(u"Linka 1"_s);
    action(u"vbrstrojpro1pehledl1"_s)->trigger();
    const QString text = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(text.contains(u"Linka: Linka 1"_s)) << text.toStdString();
    EXPECT_EQ(reportingtest::PdfText(printFile).pages(), 1) << "one page for the line";
    // The line's MTBF is the mean of its machines, (900 + 180) / 2 = 540 minutes, with M3 left out
    // as it has no available time. Pooling the hours would give 21 hours over 3 failures, or 420
    // minutes. Downtime is the sum, 60 + 120 = 180.
    for (const QString &title :
         {u"Linka Název Linky"_s, u"MTBF [ 540 min ]"_s, u"MTTR [ 60 min ]"_s,
          u"DOWNTIME [ 180 min ]"_s, u"PM [ splněno 0 / nesplněno 0 ]"_s})
        EXPECT_TRUE(text.contains(title)) << title.toStdString() << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(u"M1 Lis"_s));
    // After a successful print the selection is cleared, so the next line starts from nothing.
    EXPECT_TRUE(grid->tickedValues(u"EvidCislo"_s).isEmpty()) << "the ticks removed";
    EXPECT_TRUE(grid->isEnabled());
}

// The derived fixture is a test suite of its own and does not repeat the base suite's tests, so
// each of the two has to be instantiated.
VELMARIS_INSTANTIATE_BACKENDS(ListOutputsTest);
VELMARIS_INSTANTIATE_BACKENDS(WeeklyOverviewScreenTest);

} // namespace
