/*
 * Drives the browser of archived reports through the real menu and checks both what it shows and
 * what it leaves in the database. The fixture seeds three archived reports with their dependent
 * rows. A test changes rights, settings or rows first, then opens the browser and works inside the
 * callback it hands over; what must hold after closing is checked behind that call. Answers to
 * questions and handlers for modal dialogs are queued before the click that raises them, because
 * the click does not return until the dialog is done. Table contents are read back by SQL, apart
 * from the form's own datasets.
 */
#include "ScreenFixture.h"

#include "LogWindowSeen.h"
#include "ProgressSeen.h"

#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "core/services/DesktopOpener.h"
#include "failures/forms/ArchivedReportMenus.h"
#include "failures/forms/TfrmHlaseniA.h"
#include "reporting/forms/TfrmVyberTemplate.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "shell/Shell.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridColours.h"

#include "PdfText.h"

#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QTest>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QUrl>
#include <QWizard>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Stands in for the desktop: it notes what it was asked to open and reports success, so a test can
// compare the requests without a viewer or web browser starting.
class RecordingOpener : public core::services::DesktopOpener
{
public:
    Result openFile(const QString &path) override
    {
        files << path;
        return Result::Opened;
    }
    bool openUrl(const QUrl &url) override
    {
        // Kept as text, so a test can compare the list with plain strings.
        urls << url.toString();
        return true;
    }
    QStringList files;
    QStringList urls;
};

class ReportArchiveBrowserTest : public apptest::ScreenTest
{
protected:
    // Seeds the state the tests count on: the archiving right granted, a Param row present, and
    // reports 1 to 3 in the archive.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the seeding would go on without a usable database.
        if (IsSkipped())
            return;
        db().exec(u"UPDATE Rights SET Archivace = ? WHERE TYPUIS = 1"_s, {true});
        // Several tests change settings with UPDATE Param, which would silently do nothing on an
        // empty table.
        if (count(u"Param"_s) == 0)
            insertRow(u"Param"_s, {{u"Nazev"_s, u"Závod"_s}});
        // Report 1 is the one taken over, so the filter that leaves such reports out lists 2 and
        // 3. The descriptions of 1 and 3 both contain "olej", in different case, which the search
        // test uses.
        addArchived(1, u"Únik oleje u lisu"_s, true);
        addArchived(2, u"Prasklá hadice"_s, false);
        addArchived(3, u"Olej na podlaze"_s, false);
    }

    // Archives one resolved report: a row in HlaseniA and one in each of its three dependent
    // tables, tied together by PorHlas. Restore and purge have to treat the four rows as a unit,
    // and the tests check the tables one by one.
    void addArchived(int number, const QString &description, bool takenOver)
    {
        insertRow(u"HlaseniA"_s,
                  {{u"PorHlas"_s, number},
                   {u"EvidCislo"_s, u"M1"_s},
                   {u"Popis"_s, description},
                   {u"Vyrizeno"_s, true},
                   {u"Prevzato"_s, takenOver}});
        insertRow(u"EWOhlasA"_s, {{u"PorHlas"_s, number}, {u"EvidCisloStroje"_s, u"M1"_s}});
        insertRow(u"DokumentyHlaA"_s, {{u"PorHlas"_s, number}, {u"FileName"_s, u"a.pdf"_s}});
        insertRow(u"HlaseniMatA"_s, {{u"PorHlas"_s, number}, {u"KodMat"_s, u"MAT"_s}});
    }

    // Lists the PorHlas values of a table in ascending order. Duplicates stay in, so comparing
    // with {2, 3} also catches a row that was copied twice. The table name goes into the SQL text
    // itself, since an identifier cannot be a bound parameter; pass fixed names only.
    QList<int> numbers(const QString &table)
    {
        QList<int> found;
        auto rows = db().select(u"SELECT PorHlas FROM %1 ORDER BY PorHlas"_s.arg(table));
        while (rows->next())
            found.append(rows->value(0).toInt());
        return found;
    }

    // Picks a quick filter by its exact caption. A fatal failure in here leaves this helper only;
    // the calling test goes on.
    static void quickFilter(failures::TfrmHlaseniA &form, const QString &caption)
    {
        QMenu *menu = form.filters()->quickButton()->menu();
        ASSERT_TRUE(menu);
        for (QAction *action : menu->actions())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        FAIL() << "no quick filter " << caption.toStdString();
    }

    // Triggers a menu item by its object name without popping the menu up. The item is looked up
    // before the menu announces itself, so it has to exist by then and must not be recreated by a
    // handler of that signal.
    static void trigger(QToolButton *button, const QString &item)
    {
        ASSERT_TRUE(button && button->menu());
        auto *action = button->menu()->findChild<QAction *>(item);
        ASSERT_TRUE(action) << item.toStdString();
        // A menu that is not really opened does not send this itself, and handlers that prepare
        // the items on opening would be left out.
        Q_EMIT button->menu()->aboutToShow();
        action->trigger();
    }

    // Makes the report with this number the current record; the jumps, the single-report print and
    // the detail pages follow the current record.
    static void standOn(failures::TfrmHlaseniA &form, int number)
    {
        core::data::Dataset &reports = form.grid()->dataset();
        ASSERT_TRUE(reports.locate(u"PorHlas"_s, {number}));
    }

    // The live tables a report is spread over. The archive twin of each has the same name with an
    // A at the end, which is how the loops below build it; addArchived fills those same four
    // twins.
    static inline const QStringList tables{u"Hlaseni"_s, u"EWOhlas"_s, u"DokumentyHla"_s,
                                           u"HlaseniMat"_s};
};

TEST_P(ReportArchiveBrowserTest, CountsFiltersAndSearchesTheArchive)
{
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        EXPECT_EQ(form.windowTitle(), u"ARCHIV Hlášení"_s);
        EXPECT_EQ(form.countLabel()->text(), u"( 3 )"_s);

        // Hides report 1, the one taken over, so the count falls from 3 to 2; a click on the lamp
        // lifts the filter again.
        quickFilter(form, u"bez Převzatých"_s);
        EXPECT_EQ(form.countLabel()->text(), u"( 2 )"_s);
        EXPECT_TRUE(form.filters()->lit());
        form.filters()->lamp()->click();
        EXPECT_EQ(form.countLabel()->text(), u"( 3 )"_s);

        // The search ignores case and repeats from the current record: the first call stops at
        // report 1, the same call again passes over 2 and stops at 3.
        form.findInDescriptions(u"olej"_s, false);
        EXPECT_EQ(form.pages()->currentWidget(), form.description()->parentWidget());
        EXPECT_EQ(form.grid()->dataset().field(u"PorHlas"_s).value().toInt(), 1);
        form.findInDescriptions(u"olej"_s, false);
        EXPECT_EQ(form.grid()->dataset().field(u"PorHlas"_s).value().toInt(), 3);
        // "hadice" stands in report 2 alone, so the repeated search runs out and says it has
        // finished. "ventil" stands in none, which gives the other message.
        prompt.clear();
        form.findInDescriptions(u"hadice"_s, true);
        form.findInDescriptions(u"hadice"_s, true);
        EXPECT_EQ(prompt.lastText(), u"Vyhledávání ukončeno."_s);
        form.findInDescriptions(u"ventil"_s, false);
        EXPECT_EQ(prompt.lastText(), u"Nenalezeno!"_s);

        // Reports another workstation archived meanwhile show on refresh.
        addArchived(4, u"Nový"_s, false);
        auto *navigator = form.findChild<ui::forms::DatasetNavigator *>(u"ListNavigator"_s);
        ASSERT_TRUE(navigator);
        // The navigator may have no such button at all or keep it hidden; both are accepted.
        const QToolButton *remove = navigator->button(ui::forms::DatasetNavigator::Button::Delete);
        EXPECT_TRUE(!remove || remove->isHidden()) << "no delete of a report without its rows";
        navigator->button(ui::forms::DatasetNavigator::Button::Refresh)->click();
        EXPECT_EQ(form.grid()->dataset().recordCount(), 4);
    });
}

TEST_P(ReportArchiveBrowserTest, TheListedReportsGoBackWithTheirRows)
{
    // Declared outside the callback so that it outlives the browser, which writes to the listing
    // through the shared context. The line put in beforehand has to survive the refused attempt
    // and turn up in the one showing after the run.
    archivingtest::LogWindowSeen log(*context->modules, {u"earlier check"_s});
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        quickFilter(form, u"bez Převzatých"_s);
        prompt.queueAnswer(Answer::No);
        form.restoreButton()->click();
        EXPECT_EQ(numbers(u"Hlaseni"_s), QList<int>{}) << "No moves nothing";
        EXPECT_TRUE(log.shown.isEmpty()) << "nor shows the log window";
        // Created after the refused attempt, so that its lists cover the real run alone.
        archivingtest::ProgressSeen progress(window->shell().progress);
        // A restore asks two questions, hence two answers; the refused attempt above ended at the
        // first.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.restoreButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Dearchivace proběhla úspěšně."_s);
        EXPECT_EQ(form.grid()->dataset().recordCount(), 0);
        // The watcher skips repeated positions and whatever changes while the strip is hidden, so
        // these are the distinct positions in the order they came.
        EXPECT_EQ(progress.bar, (QList<int>{0, 100})) << "the two listed reports done";
        EXPECT_FALSE(window->shell().progress.isShown());
        EXPECT_EQ(log.shown, QList<QStringList>{{u"earlier check"_s}})
            << "the log window after the run";
    });
    EXPECT_TRUE(prompt.texts().contains(
        u"Chcete opravdu dearchivovat (vrátit z archivu do ostrých dat) vybraná hlášení?\n\r"
        "počet vět ve výběru : 2"_s));
    // The filter was on during the restore, so 2 and 3 moved in all four tables while the hidden
    // report 1 stayed archived. This shows that the listed reports are moved, not the whole
    // archive.
    for (const QString &table : tables) {
        EXPECT_EQ(numbers(table), (QList<int>{2, 3})) << table.toStdString();
        EXPECT_EQ(numbers(table + u'A'), QList<int>{1}) << table.toStdString();
    }
}

TEST_P(ReportArchiveBrowserTest, ANumberAlreadyLiveRollsTheRestoreBackWhole)
{
    // The live table already holds a report 3, for another machine, so the archived 3 collides
    // with it. Reports 1 and 2 have no such conflict, which makes them the ones to show whether a
    // partly done restore is undone.
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 3}, {u"EvidCislo"_s, u"M2"_s}});
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.restoreButton()->click();
        EXPECT_EQ(form.countLabel()->text(), u"( 3 )"_s);
    });
    EXPECT_TRUE(prompt.texts().contains(u"Chyba dearchivace! Zkuste znovu."_s));
    for (const QString &table : tables)
        EXPECT_EQ(numbers(table + u'A'), (QList<int>{1, 2, 3})) << table.toStdString();
    // The 3 here is the row inserted above, and no dependent row of 1 or 2 may remain among the
    // live ones.
    EXPECT_EQ(numbers(u"Hlaseni"_s), QList<int>{3});
    EXPECT_EQ(numbers(u"EWOhlas"_s), QList<int>{});
}

TEST_P(ReportArchiveBrowserTest, WithoutTheRightNothingGoesBack)
{
    // Withdraws what SetUp granted. No answer is queued, because the refusal is expected in place
    // of the question.
    db().exec(u"UPDATE Rights SET Archivace = ? WHERE TYPUIS = 1"_s, {false});
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        form.restoreButton()->click();
    });
    EXPECT_EQ(prompt.lastText(),
              u"Nemáte přiděleno právo Archivace\n\r"
              "Požádejte správce programu o přidělení práva."_s);
    EXPECT_EQ(numbers(u"HlaseniA"_s), (QList<int>{1, 2, 3}));
}

TEST_P(ReportArchiveBrowserTest, JumpsFindTheLiveRecordsOfTheArchivedNumber)
{
    // The one maintenance record that belongs to report 2; the successful jump at the end has to
    // land on it, recognised by its number 7.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"DruhUdrzby"_s, u"K"_s},
               {u"ProfPC"_s, 7},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"PorHlas"_s, 2},
               {u"Datum"_s, QDateTime(QDate(2024, 5, 2), QTime(8, 0))}});
    // Two orders carry the number of report 1, and the order case below still expects the message
    // that there is nowhere to go.
    insertRow(u"ObjH"_s,
              {{u"CisObj"_s, 11}, {u"PCisObj"_s, u"P11"_s}, {u"Partner"_s, 1}, {u"PorHlas"_s, 1}});
    insertRow(u"ObjH"_s,
              {{u"CisObj"_s, 12}, {u"PCisObj"_s, u"P12"_s}, {u"Partner"_s, 1}, {u"PorHlas"_s, 1}});
    // Makes the last case in the list end in the refusal for a missing right.
    db().exec(u"UPDATE Rights SET mniZakazky = ? WHERE TYPUIS = 1"_s, {false});
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        QToolButton *jumps = form.menus()->navigation();
        // One jump that must not leave the browser: the report to stand on, the object name of the
        // menu item, and the message expected.
        struct Case
        {
            int report;
            QString item;
            QString said;
        };
        const std::vector<Case> cases{
            {1, u"doPlnu1"_s, u"Poř.hlášení : 1 - není žádná navigace do plánu!"_s},
            {1, u"doObjednvek1"_s, u"Poř.hlášení : 1 - není žádná navigace do objednávek!"_s},
            {3, u"doHotovchdreb1"_s,
             u"Poř.hlášení : 3 - není žádná navigace do provedených údržeb!"_s},
            {1, u"doZakzek1"_s,
             u"Nemáte přiděleno právo : Zakázky\nPožádejte správce programu o přidělení práva."_s}};
        for (const Case &c : cases) {
            standOn(form, c.report);
            // Emptied for each case, so that a message left by the previous one cannot pass for
            // this one's.
            prompt.clear();
            trigger(jumps, c.item);
            EXPECT_EQ(prompt.lastText(), c.said) << c.item.toStdString();
            EXPECT_TRUE(form.isVisible()) << c.item.toStdString();
        }
        // The jump that succeeds comes last, because it hides the browser that the cases above
        // need visible.
        standOn(form, 2);
        prompt.clear();
        trigger(jumps, u"doHotovchdreb1"_s);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.lastText().toStdString();
        EXPECT_FALSE(form.isVisible()) << "the browser gives way to the register";
        // The register reads its records from the shared data module, so its current record can be
        // checked there without reaching for its window.
        const core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
        EXPECT_EQ(records[u"ProfPC"_s].asInt(), 7);
        EXPECT_EQ(records[u"PorHlas"_s].asInt(), 2);
    });
}

TEST_P(ReportArchiveBrowserTest, PrintsAndExportsTheArchivedReports)
{
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        quickFilter(form, u"bez Převzatých"_s);
        // Removed before each print; otherwise the file of an earlier print would satisfy the
        // check that follows. Removing a file that is not there does no harm.
        QFile::remove(printFile);
        trigger(form.menus()->prints(), u"Skladovkarta1"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        EXPECT_TRUE(reportingtest::PdfText(printFile).words().contains(u"Seznam hlášení"_s));

        standOn(form, 3);
        QFile::remove(printFile);
        trigger(form.menus()->prints(), u"selnkmaterilu1"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        EXPECT_TRUE(reportingtest::PdfText(printFile).words().contains(u"Olej na podlaze"_s));

        const QString file = folder.filePath(u"archiv.txt"_s);
        // Registered before the export is triggered, since the modal wizard holds up that call
        // until it is finished.
        whenModalShows([&](QWidget &shown) {
            auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&shown);
            ASSERT_TRUE(wizard);
            wizard->textFormat()->setChecked(true);
            wizard->next();
            wizard->next();
            wizard->fileEdit()->setText(file);
            // Unticked so that the finished export is not opened in an outside program.
            wizard->openBox()->setChecked(false);
            wizard->button(QWizard::FinishButton)->click();
        });
        trigger(form.menus()->exports(), u"Seznam2"_s);
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        // Carriage returns are dropped and empty parts skipped, so neither the style of line ends
        // nor a final line break changes the count. The filter set at the top still holds: one
        // title line and reports 2 and 3 make three.
        const QStringList lines =
            QString::fromUtf8(text.readAll()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), 3) << "titles and the two listed reports";
    });
}

TEST_P(ReportArchiveBrowserTest, DocumentsOpenAndTheEwoTabFollowsTheSetting)
{
    // Gives report 2 a second document beside the a.pdf from SetUp, so the grid shows one web link
    // and one plain file to compare.
    insertRow(u"DokumentyHlaA"_s,
              {{u"PorHlas"_s, 2},
               {u"FileName"_s, u"web"_s},
               {u"FilePath"_s, u"https://example.org/manual"_s}});
    db().exec(u"UPDATE Param SET EWO = ?"_s, {false});
    RecordingOpener opener;
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        form.setOpener(opener);
        // The hidden tab keeps its index among the pages, so it can still be asked about.
        EXPECT_FALSE(form.pages()->isTabVisible(form.pages()->indexOf(form.ewo())));
        standOn(form, 2);
        form.pages()->setCurrentIndex(2);
        core::data::TableDataset &documents = module<core::modules::TDMarchiv>().nxDokumentyHlaA;
        ASSERT_TRUE(documents.locate(u"FileName"_s, {u"web"_s}));
        auto *links = form.findChild<ui::forms::DatasetGrid *>(u"RxDBGrid5"_s);
        ASSERT_TRUE(links);
        const auto font = [&](int row) {
            return links->model()->data(links->model()->index(row, 0), Qt::FontRole).value<QFont>();
        };
        EXPECT_TRUE(font(documents.recNo()).underline()) << "a web link looks like one";
        // recNo counts from 0 here and serves as the grid row. With two documents the other one is
        // row 1 when the link is in row 0, and row 0 otherwise.
        EXPECT_FALSE(font(documents.recNo() == 0 ? 1 : 0).underline());
        // The description alone is typed in place and saved by the navigator.
        const QModelIndex described =
            links->model()->index(documents.recNo(), links->columnOf(u"FilePopis"_s));
        links->setCurrentIndex(described);
        links->setFocus();
        QTest::keyClick(links, Qt::Key_F2);
        QWidget *editor = links->indexWidget(described);
        ASSERT_TRUE(editor) << "the description opens its editor";
        QTest::keyClicks(editor, u"Navod"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the events queued by closing the editor run before the navigator's state is read.
        QCoreApplication::processEvents();
        auto *navigator = form.findChild<ui::forms::DatasetNavigator *>(u"DocumentsNavigator"_s);
        ASSERT_TRUE(navigator);
        // The button is enabled only while there is something to save, so a row already saved
        // needs no click.
        if (QToolButton *post = navigator->button(ui::forms::DatasetNavigator::Button::Post);
            post->isEnabled())
            post->click();
        // Read from the table rather than the dataset, which proves that the text was stored and
        // not merely shown.
        EXPECT_EQ(
            db().scalar(u"SELECT FilePopis FROM DokumentyHlaA WHERE FileName = 'web'"_s).toString(),
            u"Navod"_s);
        const QModelIndex path =
            links->model()->index(documents.recNo(), links->columnOf(u"FilePath"_s));
        links->setCurrentIndex(path);
        QTest::keyClick(links, Qt::Key_F2);
        // The column may refuse to open an editor, or open one that changes nothing; both are fine
        // as long as the stored path stays the same.
        if (QWidget *pathEditor = links->indexWidget(path)) {
            QTest::keyClicks(pathEditor, u"x"_s);
            QTest::keyClick(pathEditor, Qt::Key_Return);
        }
        // Saves a pending edit, so that a path wrongly changed would reach the table and fail the
        // check below.
        if (documents.isEditing())
            documents.post();
        EXPECT_EQ(
            db().scalar(u"SELECT FilePath FROM DokumentyHlaA WHERE FileName = 'web'"_s).toString(),
            u"https://example.org/manual"_s)
            << "the path is not typed over";
        // The web document is still the current record, and its address has to go through openUrl,
        // not openFile.
        form.findChild<QPushButton *>(u"btnFileOpen"_s)->click();
        EXPECT_EQ(opener.urls, QStringList{u"https://example.org/manual"_s});
    });
    db().exec(u"UPDATE Param SET EWO = ?"_s, {true});
    // Puts the report number into the machine name, "Lis 3" for report 3, so the text on the sheet
    // tells which report it belongs to.
    db().exec(u"UPDATE EWOhlasA SET NazevStroje = 'Lis ' || PorHlas"_s);
    db().exec(
        u"UPDATE EWOhlasA SET Ana2 = 'Seřizovací mód', Ana4 = 'Jan Novák' WHERE PorHlas = 3"_s);
    // Report 2 names someone who is in no user row, unlike report 3, whose name is given to the
    // users in the next statement.
    db().exec(u"UPDATE EWOhlasA SET Ana4 = 'Bývalý Technik' WHERE PorHlas = 2"_s);
    db().exec(u"UPDATE Uis SET CELEJMENO = 'Jan Novák'"_s);
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        EXPECT_TRUE(form.pages()->isTabVisible(form.pages()->indexOf(form.ewo())));
        standOn(form, 3);
        form.pages()->setCurrentWidget(form.ewo());
        ui::forms::FieldEditor *machine = form.ewoSheet()->editor(u"NazevStroje"_s);
        ASSERT_TRUE(machine);
        auto *shown = qobject_cast<QLineEdit *>(machine->editor());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), u"Lis 3"_s) << "the sheet of the current report";
        EXPECT_FALSE(form.ewoSheet()->isEnabled()) << "shown, never edited";
        // Returns null when the field's editor is not a combo box, which is why the result is
        // asserted before its text is read.
        const auto choice = [&](const QString &field) {
            return qobject_cast<QComboBox *>(form.ewoSheet()->editor(field)->editor());
        };
        ASSERT_TRUE(choice(u"Ana2"_s));
        EXPECT_EQ(choice(u"Ana2"_s)->currentText(), u"Seřizovací mód"_s);
        EXPECT_EQ(choice(u"Ana2"_s)->count(), 5) << "the four states and an empty one";
        ASSERT_TRUE(choice(u"Ana4"_s));
        EXPECT_EQ(choice(u"Ana4"_s)->currentText(), u"Jan Novák"_s) << "a user's full name";
        standOn(form, 2);
        EXPECT_EQ(choice(u"Ana4"_s)->currentText(), u"Bývalý Technik"_s)
            << "a name that is no user's any more stays readable";
        EXPECT_EQ(form.ewo()->findChild<QTabWidget *>()->tabText(0),
                  u"Popis poruchy a zásahu + definování problému"_s);
    });
}

TEST_P(ReportArchiveBrowserTest, OnlyTheNamedInstallationDeletesArchivedReportsAboveTheLimit)
{
    // The number lies above the purge limit and the three seeded ones do not, so exactly one
    // report is up for deletion.
    addArchived(150001, u"Nad limitem"_s, false);
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        EXPECT_FALSE(form.purgeItem()->isVisible());
        // Called directly as well, because hiding the menu item alone would not stop the deletion
        // itself.
        form.purgeAbove();
    });
    EXPECT_EQ(numbers(u"HlaseniA"_s), (QList<int>{1, 2, 3, 150001}));

    // The purge opens up when the installation code in Param is named in this registry entry; both
    // are set before the browser is opened again.
    registry->setValue(u"ReportArchive/PurgeAboveInstallations"_s, u"ZAVOD7"_s);
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"ZAVOD7"_s});
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        ASSERT_TRUE(form.purgeItem()->isVisible());
        prompt.queueAnswer(Answer::No);
        form.purgeItem()->trigger();
        EXPECT_EQ(prompt.lastText(), u"Chcete opravdu z archivu vymazat celkem [1] hlášení?"_s);
        EXPECT_EQ(form.countLabel()->text(), u"( 4 )"_s);
        prompt.queueAnswer(Answer::Yes);
        form.purgeItem()->trigger();
        EXPECT_EQ(form.countLabel()->text(), u"( 3 )"_s);
    });
    // The purge has to take the dependent rows of 150001 along, since addArchived put that number
    // into all four tables.
    for (const QString &table : tables)
        EXPECT_EQ(numbers(table + u'A'), (QList<int>{1, 2, 3})) << table.toStdString();
}

TEST_P(ReportArchiveBrowserTest, RowsShowTheirStateColoursAndTheirLookedUpNames)
{
    // Six different numbers, so a cell's colour tells which setting it came from: 1 and 2 for new,
    // 3 and 4 for resolved, 5 and 6 for postponed, background before font.
    db().exec(u"UPDATE Param SET ColHlaNev = 1, ColHlaNevF = 2, ColHlaVyr = 3, ColHlaVyrF = 4, "
              "ColHlaOds = 5, ColHlaOdsF = 6"_s);
    // M1 exists and is out of service. M9, used by report 7, has no row here, so its name lookup
    // finds nothing.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"JeMimoProvoz"_s, true}});
    const auto report = [&](int number, bool resolved, bool postponed, bool returned) {
        insertRow(u"HlaseniA"_s,
                  {{u"PorHlas"_s, number},
                   {u"EvidCislo"_s, number == 7 ? u"M9"_s : u"M1"_s},
                   {u"Vyrizeno"_s, resolved},
                   {u"Odsunuto"_s, postponed},
                   {u"Prevzato"_s, false},
                   {u"JeVraceno"_s, returned}});
    };
    report(4, false, false, false);
    report(5, false, true, false);
    report(6, true, true, false);
    report(7, false, true, true);
    // The look expected of one grid row. Rows count from 0 in order of report number, so row 3 is
    // report 4; row 2 is left out, being in the same state as row 1.
    struct Case
    {
        int row;
        int background;
        int font;
        bool bold;
        bool underline;
    };
    const std::vector<Case> cases{{0, 0xFFFFFF, 0x000000, false, false}, // resolved and accepted
                                  {1, 3, 4, false, false},               // resolved
                                  {3, 1, 2, true, false},                // new
                                  {4, 5, 6, false, false},               // postponed
                                  {5, 3, 4, false, false},       // postponed but resolved: resolved
                                  {6, 5, 0xFF0000, true, true}}; // postponed and returned
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        ui::forms::DatasetGrid *grid = form.grid();
        const QPalette palette = grid->palette();
        // Asks the model for what the grid would paint, so the check depends on no rendering.
        const auto cell = [&](int row, const QString &field, int role) {
            return grid->model()->index(row, grid->columnOf(field)).data(role);
        };
        for (const Case &c : cases) {
            // The settings hold colour numbers, so the expected value goes through the same
            // conversion and palette as the grid's. For report 7 the background stays at 5 while
            // the fixed font colour replaces setting 6.
            EXPECT_EQ(cell(c.row, u"PorHlas"_s, Qt::BackgroundRole).value<QColor>(),
                      ui::forms::gridColour(c.background, palette))
                << c.row;
            EXPECT_EQ(cell(c.row, u"PorHlas"_s, Qt::ForegroundRole).value<QColor>(),
                      ui::forms::gridColour(c.font, palette))
                << c.row;
            const QFont font = cell(c.row, u"PorHlas"_s, Qt::FontRole).value<QFont>();
            EXPECT_EQ(font.bold(), c.bold) << c.row;
            EXPECT_EQ(font.underline(), c.underline) << c.row;
        }
        EXPECT_EQ(cell(0, u"NazevLookUp"_s, Qt::DisplayRole).toString(), u"Lis"_s);
        ASSERT_TRUE(form.grid()->dataset().locate(u"PorHlas"_s, {4}));
        ui::forms::FieldEditor *name =
            form.findChild<ui::forms::FieldForm *>(u"DetailFields"_s)->editor(u"NazevLookUp"_s);
        ASSERT_TRUE(name);
        ASSERT_TRUE(qobject_cast<QLineEdit *>(name->editor()));
        EXPECT_EQ(qobject_cast<QLineEdit *>(name->editor())->text(), u"Lis"_s)
            << "the detail names the machine";
        // Report 7 is on M9, which has no machine row: the name stays empty and, below, its row
        // header carries no sign.
        EXPECT_EQ(cell(6, u"NazevLookUp"_s, Qt::DisplayRole).toString(), QString());
        EXPECT_FALSE(grid->model()->headerData(0, Qt::Vertical, Qt::DecorationRole).isNull())
            << "the machine is out of service";
        EXPECT_TRUE(grid->model()->headerData(6, Qt::Vertical, Qt::DecorationRole).isNull());
    });
}

} // namespace

TEST_P(ReportArchiveBrowserTest, AClickOnAColumnTitleMakesTheLocateEditSearchIt)
{
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        ui::forms::TDBFinderEdit &locate = *form.locateEdit();
        EXPECT_EQ(locate.DataField(), u"PorHlas"_s);
        EXPECT_EQ(form.locateLabel()->text(), u"Poř."_s);
        // Clicks a column title as a user would. The column is scrolled into view first, because a
        // click aimed outside the viewport would miss it, and the point lies 4 pixels inside the
        // section.
        const auto clickTitle = [&](const QString &field) {
            ui::forms::DatasetGrid &grid = *form.grid();
            const int column = grid.columnOf(field);
            ASSERT_GE(column, 0) << field.toStdString();
            grid.scrollTo(grid.model()->index(0, column));
            QHeaderView &header = *grid.horizontalHeader();
            QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                              {header.sectionViewportPosition(column) + 4, 4});
        };
        // Tried while the edit still searches PorHlas, so the unchanged field shows that the click
        // was ignored.
        clickTitle(u"NazevLookUp"_s);
        EXPECT_EQ(locate.DataField(), u"PorHlas"_s) << "a looked-up column cannot be searched";
        clickTitle(u"Kdo"_s);
        EXPECT_EQ(locate.DataField(), u"Kdo"_s);
        EXPECT_EQ(form.locateLabel()->text(), u"Kdo_zapsal"_s);

        clickTitle(u"PorHlas"_s);
        EXPECT_EQ(locate.DataField(), u"PorHlas"_s);
        // Emptied so that the typed 3 is the whole search text; the list then moves to report 3
        // while typing.
        locate.clear();
        QTest::keyClicks(&locate, u"3"_s);
        EXPECT_EQ(form.grid()->dataset().field(u"PorHlas"_s).value().toInt(), 3);
    });
}

TEST_P(ReportArchiveBrowserTest, TheListsPopupOffersTheKitsItemsTheFindAndThePurge)
{
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        ui::forms::GridPopupMenu &popup = *form.grid()->popupMenu();
        // The popup is not really opened, so the signal its items are prepared on is sent by hand.
        Q_EMIT popup.aboutToShow();
        EXPECT_TRUE(popup.actions().contains(form.purgeItem()));
        ASSERT_TRUE(popup.saveLayout);
        EXPECT_TRUE(popup.saveLayout->isVisible()) << "the user's layout store";
        ASSERT_TRUE(popup.search);
        EXPECT_TRUE(popup.search->isVisible());
        bool findShown = false;
        // Notes the kind of dialog and closes it at once; left open, it would keep the trigger
        // below from returning.
        whenModalShows([&](QWidget &shown) {
            findShown = qobject_cast<ui::forms::GridFindDialog *>(&shown) != nullptr;
            QMetaObject::invokeMethod(&shown, "reject");
        });
        popup.search->trigger();
        EXPECT_TRUE(findShown);
    });
}

TEST_P(ReportArchiveBrowserTest, TwoStoredLayoutsAskWhichOneToPrint)
{
    // Pairs the report key of the stored layouts with the menu item that prints it: the list of
    // reports and the single report.
    for (const auto &[key, item] : {std::pair{u"SeznamHlas"_s, u"Skladovkarta1"_s},
                                    std::pair{u"Hlaseni"_s, u"selnkmaterilu1"_s}}) {
        // Two layouts under the same key, for example SeznamHlas and SeznamHlasB, leave a choice
        // to make, so the selection dialog has to come up before printing.
        for (const QString &name : QStringList{key, key + u"B"_s})
            insertRow(u"Template"_s, {{u"Name"_s, name}, {u"Report"_s, key}, {u"Text"_s, name}});
        openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
            auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
            bool asked = false;
            whenModalShows([&](QWidget &shown) {
                asked = qobject_cast<reporting::TfrmVyberTemplate *>(&shown) != nullptr;
                QMetaObject::invokeMethod(&shown, "reject");
            });
            trigger(form.menus()->prints(), item);
            EXPECT_TRUE(asked) << item.toStdString();
        });
    }
}

TEST_P(ReportArchiveBrowserTest, TheBrowserKeepsItsPlaceInTheRegistry)
{
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        EXPECT_EQ(screen.minimumSize(), QSize(812, 566));
        // Larger than the minimum of 812 by 566 in both directions, so the new size is not held
        // back by it.
        screen.resize(830, 580);
    });
    // Checked after the callback, since the geometry is written on closing and not on resizing.
    EXPECT_FALSE(context->registry.value(u"TfrmHlaseniA/Geometry"_s).toByteArray().isEmpty())
        << "stored when the window was closed";
}

// The tests are parameterized by database backend and run only through this instantiation.
VELMARIS_INSTANTIATE_BACKENDS(ReportArchiveBrowserTest);
