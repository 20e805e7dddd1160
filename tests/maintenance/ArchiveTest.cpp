/*
 * Exercises the archive of performed maintenance through its window: list, filters, rights,
 * prints, exports, and the edits on the detail pages with their workers, professions, material,
 * tasks, documents and invoice lines. The fixture stores four records on two machines; a test adds
 * the detail rows it needs, opens the archive from the menu, locates a record and works the
 * widgets. Results are read in two places on purpose: the TDMarchiv datasets show an edit that is
 * still pending, while SQL on the tables shows what has been saved. Dialog handlers and answers
 * are queued before the click that uses them.
 */
#include "ScreenFixture.h"

#include "ExportedCosts.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMdiag.h"
#include "core/services/Money.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "maintenance/archive/ArchiveDeclaration.h"
#include "maintenance/archive/ArchiveEdits.h"
#include "maintenance/forms/ArchiveMainTab.h"
#include "maintenance/forms/ArchiveWorkTab.h"
#include "maintenance/forms/TfrmDotazBRC.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/forms/TfrmUdrzbyA.h"
#include "maintenance/forms/TfrmVyberHierTypOpr7.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "reporting/reports/FilterCaptions.h"
#include "shell/forms/WindowHost.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TfrmUISfiltr.h"
#include "ui/kit/RegisterFilter.h"
#include "ui/overrides/DesignOverlay.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "PdfText.h"

using namespace Qt::StringLiterals;
using maintenance::TfrmUdrzbyA;
using maintenance::archive::ArchiveEdits;

namespace {

TEST(ArchiveHours, FollowTheTimesAndTheWholeDaysBetween)
{
    const QDateTime tenth(QDate(2025, 3, 10), QTime(0, 0));
    // The result is the difference of the two times plus 24 hours for each day between. 22:00 to
    // 6:00 is -16 hours, and two days later adds 48, which makes 32. Without an end day no days
    // are added, so -16 stays. An unset start counts as midnight: one day and two hours are 26.
    // Twenty minutes come out as 0.33, rounded to two decimals.
    const struct
    {
        QDateTime startDay;
        QTime start;
        QDateTime endDay;
        QTime end;
        double hours;
    } cases[] = {
        {tenth, QTime(22, 0), tenth.addDays(2), QTime(6, 0), 32.0},
        {tenth, QTime(22, 0), tenth, QTime(6, 0), -16.0},
        {tenth, QTime(22, 0), QDateTime(), QTime(6, 0), -16.0},
        {tenth, QTime(8, 0), tenth, QTime(10, 30), 2.5},
        {tenth, QTime(7, 0), tenth, QTime(7, 20), 0.33},
        {tenth, QTime(), tenth.addDays(1), QTime(2, 0), 26.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start.toString().toStdString() + " - " + c.end.toString().toStdString());
        EXPECT_DOUBLE_EQ(ArchiveEdits::hoursBetween(c.startDay, c.start, c.endDay, c.end), c.hours);
    }
    // Half days round to the even day.
    EXPECT_EQ(ArchiveEdits::daysBetween(tenth, tenth.addSecs(36 * 3600)), 2);
    EXPECT_EQ(ArchiveEdits::daysBetween(tenth, tenth.addSecs(60 * 3600)), 2);
    EXPECT_EQ(ArchiveEdits::daysBetween(tenth, QDateTime()), 0);
}

// The archive of performed maintenance as a user meets it: archived records
// of two machines, opened from "ARCHIV provedených údržeb".
class ArchiveTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Neither a skip nor a fatal failure in the base set-up stops this function by itself, and
        // the inserts below need the database that the base prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Some tests later change Param with UPDATE, which does nothing on an empty table, so a
        // row has to exist. When it is added here, the form editor starts switched off.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // Each machine has one "Oprava" and one "Preventivní", so a filter by type and a filter by
        // machine cut the four records differently. P-7/2 is the latest by date and also the last
        // by key, which makes it the record the archive opens on; tests that use another one
        // locate it first.
        record(u"L-01"_s, 1, u"Oprava"_s, QDate(2024, 12, 1));
        record(u"L-01"_s, 2, u"Preventivní"_s, QDate(2024, 12, 31));
        record(u"P-7"_s, 1, u"Oprava"_s, QDate(2024, 12, 15));
        record(u"P-7"_s, 2, u"Preventivní"_s, QDate(2025, 1, 2));
    }

    void record(const QString &machine, int number, const QString &type, QDate day)
    {
        // A record is identified by machine, kind and number, with the kind fixed to K. The detail
        // tables carry the same three values as IDstroje, IDprof and ProfPC, so the helpers below
        // must write K too or their rows would not belong to the record.
        insertRow(u"UdrzbyA"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, number},
                   {u"TypUdr"_s, type},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))}});
    }

    void worker(const QString &machine, int number, int person, QDate day, bool locked)
    {
        // The row belongs to the profession ZAM, which the tests insert before it. Hodiny is left
        // out and stays null, so a later test can tell hours that were saved from hours that are
        // merely typed. The locked flag goes to JeFix.
        insertRow(u"UdrzbyPracA"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, number},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, person},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"CasOd"_s, QTime(8, 0)},
                   {u"JeFix"_s, locked}});
    }

    // A repair of the live register's, on a machine the archive does not know.
    void liveRepair()
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"LIVE-9"_s},
                   {u"NazevStroje"_s, u"Živý stroj"_s},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, 1},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Datum"_s, QDateTime(QDate(2024, 12, 3), QTime(0, 0))}});
    }

    // The live register's one-line list of its repairs, from the main menu:
    // the words printed.
    QString printLiveRepairs()
    {
        // If the menu item or the register cannot be had, the empty text makes the caller's search
        // for LIVE-9 fail. The print goes to the same printFile as the archive's prints, so the
        // words of an earlier print have to be read before this is called.
        QAction *live = window->menuAction(u"PrUdrzby"_s);
        if (!live)
            return {};
        live->trigger();
        auto *r = qobject_cast<maintenance::TfrmUdrzby *>(
            window->windowHost().openRegister(u"TfrmUdrzby"_s));
        if (!r)
            return {};
        r->applyQuick(maintenance::TfrmUdrzby::QuickItem::Repairs);
        r->printMenu()->findChild<QAction *>(u"Soupisprovedenchdrebjednodkov1"_s)->trigger();
        r->close();
        return reportingtest::PdfText(printFile).words();
    }

    // A profession of the archived record P-7/2.
    void profession(const QString &code, const QVariant &hours = {})
    {
        QVariantMap row{{u"IDstroje"_s, u"P-7"_s},
                        {u"IDprof"_s, u"K"_s},
                        {u"ProfPC"_s, 2},
                        {u"KodProfs"_s, code}};
        // Without hours the column is left out of the insert altogether, so a profession given no
        // hours differs from one given zero.
        if (hours.isValid())
            row.insert(u"Hodiny"_s, hours);
        insertRow(u"UdrzbyProfsA"_s, row);
    }

    // The archive from the menu on P-7/2's "Profese/Prac".
    TfrmUdrzbyA *openWork()
    {
        TfrmUdrzbyA *a = openArchive();
        // Null stands both for an archive that did not open and for a record that was not found;
        // callers assert on it. The record is located before the detail page shows, so the page
        // comes up on P-7/2.
        if (!a || !list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}))
            return nullptr;
        a->showTab(maintenance::archive::ArchiveTabs::Detail);
        a->detailTabs()->setCurrentWidget(a->workTab());
        return a;
    }

    void setStored(const QString &machine, int number, const QString &field, const QVariant &value)
    {
        // A column name cannot be a bound parameter, so it is put into the text, quoted by the
        // dialect in use; the values are bound. The change goes past the datasets: one that is
        // already open needs a refresh() before the form sees it.
        db().exec(u"UPDATE UdrzbyA SET %1 = ? WHERE EvidCisloStroje = ? AND ProfPC = ?"_s.arg(
                      db().dialect().identifier(field)),
                  {value, machine, number});
    }

    QVariant stored(const QString &machine, int number, const QString &field)
    {
        // Reads the table and not the dataset, so an edit still waiting for its post does not show
        // here. Tests use the two side by side to tell a saved value from a pending one.
        return db().scalar(u"SELECT %1 FROM UdrzbyA WHERE EvidCisloStroje = ? AND ProfPC = ?"_s.arg(
                               db().dialect().identifier(field)),
                           {machine, number});
    }

    // A user who sees the maintenance of L-01 only.
    void logInRestricted()
    {
        // StrojeRights goes together with the user's row in UiStRightFiltry, whose FiltrUdr limits
        // the records he may see. The rows must be stored before copyLoggedUser takes the user
        // over, and the login must come before the archive is opened. A Rights row that a test
        // wants for role 2 is inserted before this is called.
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 5},
                   {u"JMENOUIS"_s, u"PAVEL"_s},
                   {u"CELEJMENO"_s, u"Pavel"_s},
                   {u"TypUIS"_s, 2}});
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"StrojeRights"_s, true}});
        insertRow(u"UiStRightFiltry"_s,
                  {{u"KODUIS"_s, 5}, {u"FiltrUdr"_s, u"EvidCisloStroje = 'L-01'"_s}});
        module<core::modules::TDM>().copyLoggedUser(5);
        window->login(5, 2);
    }

    TfrmUdrzbyA *openArchive()
    {
        QAction *item = window->menuAction(u"ARCHIV1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        return qobject_cast<TfrmUdrzbyA *>(window->windowHost().openRegister(u"TfrmUdrzbyA"_s));
    }

    core::modules::TDMarchiv &archive() { return module<core::modules::TDMarchiv>(); }
    core::data::TableDataset &list() { return archive().fftUdrzbyA; }

    QStringList shown()
    {
        // The walk leaves the dataset at its end, so a caller that needs a certain record has to
        // locate it afterwards. Sorting makes the comparison independent of the order in which the
        // list is sorted at the moment.
        QStringList rows;
        for (list().first(); !list().eof(); list().next())
            rows.append(list()[u"EvidCisloStroje"_s].asString() + u'/'
                        + list()[u"ProfPC"_s].asString());
        rows.sort();
        return rows;
    }

    static ui::filters::FilterResult userFilter(const QString &text)
    {
        ui::filters::FilterResult result;
        result.Filter = text;
        result.Filtered = true;
        return result;
    }

    // Leaves the main tab's editor of the field, as tabbing out of it does.
    void leave(TfrmUdrzbyA &a, const QString &field)
    {
        ui::forms::FieldEditor *editor = a.mainTab()->editor(field);
        ASSERT_TRUE(editor) << field.toStdString();
        // The event is sent straight to the editor, so the field need not have had the focus nor
        // the window be active. Processing the events lets work that the form puts off until after
        // the focus change run as well. A question raised by it needs its answer queued before
        // this call.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(editor->editor(), &out);
        QCoreApplication::processEvents();
    }

    QPushButton *mainButton(TfrmUdrzbyA &a, const QString &name)
    {
        return a.mainTab()->findChild<QPushButton *>(name);
    }
};

TEST_P(ArchiveTest, TheMenuShowsOneArchiveOfEveryRecordOnTheLatest)
{
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->windowTitle(), u"ARCHIV provedených údržeb"_s);
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/2"_s, u"P-7/1"_s, u"P-7/2"_s}));
    list().last();
    EXPECT_EQ(list()[u"EvidCisloStroje"_s].asString(), u"P-7"_s);
    EXPECT_FALSE(a->filter()->lit());

    a->filter()->apply(userFilter(u"TypUdr = 'Oprava'"_s));
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"P-7/1"_s}));
    a->close();
    // A deletion that the close had queued would be carried out here. Without this line a window
    // about to be destroyed could still pass the comparison of pointers that follows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openArchive(), a) << "kept until the program ends";
    EXPECT_FALSE(a->filter()->lit()) << "an opening clears the filter";
    EXPECT_EQ(shown().size(), 4);
    EXPECT_EQ(list()[u"EvidCisloStroje"_s].asString(), u"P-7"_s) << "on the latest record";
    a->close();
}

// The titles sort as the live register's, less the job number; a title or
// cell of a stored field points the locate edit at it, a calculated or
// looked-up one never; "Najít" that reaches the last row goes on backwards.
TEST_P(ArchiveTest, TitlesSortCellsPointTheLocateEditAndTheFindTurnsBackAtTheEnd)
{
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ui::forms::DatasetGrid *grid = a->grid();
    const auto at = [grid](const QString &field) { return grid->columns().indexOfField(field); };
    // The click on a title is given as the grid's signal with the column's position, and the name
    // of the index then in force is returned. An unchanged name therefore means that the click did
    // not sort.
    const auto title = [&](const QString &field) {
        Q_EMIT grid->titleClicked(at(field));
        return list().indexName();
    };
    ui::forms::TDBFinderEdit *locate = a->locateEdit();
    auto *caption = a->findChild<QLabel *>(u"FinderField"_s);
    ASSERT_TRUE(locate && caption);
    EXPECT_EQ(locate->DataField(), u"EvidCisloStroje"_s);
    // The first click sorts by date upwards and the second turns the order round. The record of 2
    // January 2025, P-7/2, then comes first, which reads as P-72 because machine and number are
    // joined without a separator.
    EXPECT_EQ(title(u"Datum"_s), u"byDatumAsc"_s);
    EXPECT_EQ(title(u"Datum"_s), u"byDatumDes"_s);
    list().first();
    EXPECT_EQ(list()[u"EvidCisloStroje"_s].asString() + list()[u"ProfPC"_s].asString(), u"P-72"_s)
        << "the latest first";
    EXPECT_EQ(title(u"NazevStroje"_s), u"byNazevStrojeAsc"_s);
    EXPECT_EQ(locate->DataField(), u"NazevStroje"_s);
    EXPECT_EQ(caption->text(), grid->columns()[at(u"NazevStroje"_s)].title);
    EXPECT_EQ(title(u"DatumZapisu"_s), u"byDatumZapisu"_s);
    EXPECT_EQ(title(u"DatumZapisu"_s), u"byDatumZapisu"_s) << "ascending only";
    // The column need not be in the list. Where it is, a click on its title must leave the order
    // that the previous title has set.
    if (at(u"CisZak"_s) >= 0)
        EXPECT_EQ(title(u"CisZak"_s), u"byDatumZapisu"_s) << "the live register's only";
    const QString located = locate->DataField();
    // The index and the locate field set by the earlier clicks serve as the measure: neither a
    // title nor a cell of these columns may change them. The position is asserted first, because a
    // field that is not in the grid would give a negative one and the click would prove nothing.
    for (const QString &shown : {u"CelkNakladyCalc"_s, u"DenCalc"_s, u"CeleJmenoLookUp"_s}) {
        SCOPED_TRACE(shown.toStdString());
        ASSERT_GE(at(shown), 0);
        EXPECT_EQ(title(shown), u"byDatumZapisu"_s);
        Q_EMIT grid->cellClicked(at(shown));
        EXPECT_EQ(locate->DataField(), located);
    }
    Q_EMIT grid->cellClicked(at(u"EvidCisloStroje"_s));
    EXPECT_EQ(locate->DataField(), u"EvidCisloStroje"_s);
    // The locate edit searches while typing: the beginning "p-" is enough to reach P-7, and lower
    // case finds the upper-case number.
    QTest::keyClicks(locate, u"p-"_s);
    EXPECT_EQ(list()[u"EvidCisloStroje"_s].asString(), u"P-7"_s);

    // "stroj" is in every name: L-01, then P-7 (the last by the key), then
    // backwards to L-01 again, where a find going on forwards would end.
    list().first();
    prompt.clear();
    // Three inputs feed three rounds of the search, and the nullopt after them is the cancelled
    // input that ends the asking. The texts are checked too, since a search that gave up at the
    // last row would report that nothing was found.
    for (int round = 0; round < 3; ++round)
        prompt.queueInput(u"stroj"_s);
    prompt.queueInput(std::nullopt);
    ASSERT_TRUE(a->findButton());
    a->findButton()->click();
    EXPECT_EQ(list()[u"EvidCisloStroje"_s].asString(), u"L-01"_s);
    for (const QString &said : prompt.texts())
        EXPECT_FALSE(said.contains(u"nebyl nalezen"_s)) << said.toStdString();
    a->close();
}

// "Druh údržby" says when the kind is missing and opens the kinds all the
// same; "Karta stroje" shows the record's machine on its performed
// maintenance.
TEST_P(ArchiveTest, TheJumpsOpenTheKindAndTheMachineOfTheArchivedRecord)
{
    for (const QString &machine : {u"L-01"_s, u"P-7"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, machine}, {u"Nazev"_s, QString(u"Stroj "_s + machine)}});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 1}));
    QString shownKinds;
    // No test data defines the kind K, so the button finds nothing, reports it and still opens the
    // list of kinds. The handler has to close that window, because the click does not return while
    // a modal window is open.
    whenModalShows([&](QWidget &kinds) {
        shownKinds = kinds.objectName();
        kinds.close();
    });
    a->findChild<QPushButton *>(u"LMDButton8"_s)->click();
    EXPECT_EQ(shownKinds, u"TfrmStupneUdrzby"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Druh údržby nenalezen!"_s));

    auto *jump = a->findChild<QPushButton *>(u"LMDButton9"_s);
    ASSERT_TRUE(jump && jump->isEnabled());
    jump->click();
    auto *card = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->tabs()->currentWidget()->objectName(), u"TabSheet4"_s);
    // The archive opens on P-7, so L-01 in the machine register shows that the jump followed the
    // record located above and not the one the list started on.
    EXPECT_EQ(module<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString(), u"L-01"_s);
    card->close();
    a->close();
}

TEST_P(ArchiveTest, ARestrictedUserSeesOnlyHisMachinesThroughFiltersPrintsAndExports)
{
    logInRestricted();
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    const QStringList own{u"L-01/1"_s, u"L-01/2"_s};
    EXPECT_EQ(shown(), own);
    // The OR is what makes this a test of how the conditions are joined. If the rights were put in
    // front without brackets, L-01 AND P-7 OR Preventivní would also let P-7/2 through. Held
    // together, the filter matches three records and the rights leave L-01/2 alone.
    a->filter()->apply(userFilter(u"EvidCisloStroje = 'P-7' OR TypUdr = 'Preventivní'"_s));
    EXPECT_EQ(shown(), QStringList{u"L-01/2"_s}) << "no filter widens the rights";
    // With a filter in force the click on the filter button takes it off. What comes back is the
    // list allowed by the rights, not the full four records.
    a->filterClicked();
    EXPECT_EQ(shown(), own);

    // A stored filter of his naming another machine widens nothing either.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 5},
               {u"File"_s, u"UdrzbyA"_s},
               {u"Popis"_s, u"Lis"_s},
               {u"Filter"_s, u"[EvidCisloStroje] = 'P-7' OR [TypUdr] = 'Preventivní'"_s}});
    auto *stored = a->findChild<QPushButton *>(u"btnFiltrStored"_s);
    ASSERT_TRUE(stored && stored->isEnabled());
    bool picked = false;
    // The stored filter is the user's only one, so accepting the picker without moving takes it.
    // The flag shows that the picker really opened; otherwise the list could be right merely
    // because no filter was applied.
    whenModalShows([&](QWidget &picker) {
        ASSERT_TRUE(qobject_cast<ui::forms::TfrmUISfiltr *>(&picker));
        picked = true;
        static_cast<QDialog &>(picker).accept();
    });
    stored->click();
    EXPECT_TRUE(picked);
    EXPECT_TRUE(a->filter()->lit());
    EXPECT_EQ(shown(), QStringList{u"L-01/2"_s}) << "nor does a stored filter";
    a->filterClicked();
    EXPECT_EQ(shown(), own);

    // The one-line list without a filter of his asks for the period.
    bool asked = false;
    // Any other dialog is ignored, which leaves asked false and fails the test further down. The
    // period from 1 December to 31 January covers the days of all four records, so P-7 can be
    // absent from the print only because of the rights.
    whenModalShows([&](QWidget &shownDialog) {
        auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shownDialog);
        if (!dialog)
            return;
        asked = true;
        dialog->odDo()->setChecked(true);
        dialog->datumOD()->setDate(QDate(2024, 12, 1));
        dialog->datumDO()->setDate(QDate(2025, 1, 31));
        dialog->button(u"btnUdrzbyA"_s)->click();
    });
    a->printMenu()->findChild<QAction *>(u"Soupisprovedenchdrebjednodkov1"_s)->trigger();
    EXPECT_TRUE(asked);
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"L-01"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"P-7"_s)) << "the rights hold in the print";
    // The period chosen for the print must not remain on the list, and printing must not have
    // lifted the rights from it.
    EXPECT_EQ(shown(), own) << "the list as it was";

    QTemporaryDir dir;
    const QString path = dir.filePath(u"soubor.xlsx"_s);
    a->setExportFileChooser([path] { return path; });
    a->exportList(false);
    const auto sheet = core::services::XlsxSheet::readFirst(path);
    QStringList cells;
    // The sheet is read from its first cell to the first empty one in column 1 and in the title
    // row. An empty sheet would give no cells and satisfy the check on P-7, which is why L-01 is
    // looked for first.
    for (int row = 1; !sheet.cell(row, 1).isEmpty(); ++row)
        for (int column = 1; !sheet.cell(1, column).isEmpty(); ++column)
            cells.append(sheet.cell(row, column));
    EXPECT_TRUE(cells.contains(u"L-01"_s));
    EXPECT_FALSE(cells.contains(u"P-7"_s)) << "nor in the export";
    a->close();
}

// A role that hides costs sees no cost column in the list, whatever a layout
// or the column editor shows, none in the detail nor in an export, and no
// export or print buttons.
TEST_P(ArchiveTest, HiddenCostsStayOutOfTheListTheDetailTheExportsAndThePrints)
{
    // The rights of role 2 are stored before the login, so that the user logged in next, who has
    // that role, comes with costs hidden.
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniUdrzba"_s, true}, {u"SkrytNaklady"_s, true}});
    logInRestricted();
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    const QStringList costs = {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
                               u"ProstojNaklady"_s, u"CelkNakladyCalc"_s};
    ui::forms::DatasetGrid *grid = a->grid();
    // A cost counts as shown only when its column exists and is visible, so it makes no difference
    // whether the form removes the columns or hides them.
    const auto shownCosts = [&] {
        QStringList shownFields;
        for (const auto &column : grid->columns())
            if (column.visible && costs.contains(column.fieldName))
                shownFields.append(column.fieldName);
        return shownFields;
    };
    // Makes a cost column visible behind the form's back, as a saved layout or the column editor
    // could. If the column is not in the grid, nothing happens and the checks hold all the same.
    const auto showACost = [&] {
        const int at = grid->columns().indexOfField(u"MatNaklady"_s);
        if (at >= 0) {
            grid->columns()[at].visible = true;
            grid->applyLayout();
        }
    };
    EXPECT_TRUE(shownCosts().isEmpty());
    showACost();
    a->close();
    EXPECT_EQ(openArchive(), a);
    EXPECT_TRUE(shownCosts().isEmpty()) << "a layout brings none back";
    ui::forms::GridPopupMenu *popup = grid->popupMenu();
    ASSERT_TRUE(popup && popup->gridEditor);
    // The change is made while the column editor is open, so the form has to hide the cost again
    // after the editor has closed, not before it opened.
    whenModalShows([&](QWidget &editor) {
        showACost();
        editor.close();
    });
    popup->gridEditor->trigger();
    EXPECT_TRUE(shownCosts().isEmpty()) << "nor the column editor";

    // Asked is whether the button would show if its window did, so the answer depends on the
    // button and its parents and not on the state of the window itself.
    for (const QString &button : {u"LMDButton7"_s, u"LMDButton4"_s})
        EXPECT_FALSE(a->findChild<QWidget *>(button)->isVisibleTo(a)) << button.toStdString();
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    a->detailTabs();
    for (const QString &cost : costs)
        EXPECT_FALSE(a->mainTab()->editor(cost)) << cost.toStdString();

    QTemporaryDir dir;
    // The shown columns and the full set of fields go different ways into the sheet, and costs
    // have to stay out of both. The titles must not be empty, or a failed export would look like
    // one without costs.
    for (const bool shownColumns : {true, false}) {
        SCOPED_TRACE(shownColumns);
        const QString path = dir.filePath(shownColumns ? u"seznam.xlsx"_s : u"soubor.xlsx"_s);
        a->setExportFileChooser([path] { return path; });
        a->exportList(shownColumns);
        const QStringList titles = maintenancetest::exportedTitles(path);
        ASSERT_FALSE(titles.isEmpty());
        EXPECT_EQ(maintenancetest::costsAmong(titles), QStringList());
    }
    // The print is called directly, past the hidden button, so the refusal has to come from the
    // print itself. Nothing has been printed earlier in this test, so a file at printFile could
    // come only from this call.
    a->print(TfrmUdrzbyA::Print::OneLineList);
    EXPECT_FALSE(QFileInfo::exists(printFile)) << "no print of costs";
    a->close();
}

TEST_P(ArchiveTest, AFilteredListPrintsUnderItsDescriptionAndTheLiveRegisterPrintsItsOwnAgain)
{
    // LIVE-9 exists in the live register alone and P-7 in the archive alone, so each printout
    // tells by its machine which of the two it was made from.
    liveRepair();
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    a->filter()->apply(userFilter(u"EvidCisloStroje = 'P-7'"_s));
    // A filtered list prints without the period dialog (none may show).
    a->printMenu()->findChild<QAction *>(u"Soupisprovedenchdrebjednodkov1"_s)->trigger();
    QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Filtr :"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"EvidCisloStroje = 'P-7'"_s)) << "the filter's description";
    EXPECT_TRUE(words.contains(u"Stroj P-7"_s));
    EXPECT_FALSE(words.contains(u"Stroj L-01"_s));
    EXPECT_FALSE(words.contains(u"LIVE-9"_s));
    // The caption is shared with the live register's prints. Left filled, it would put the
    // archive's filter line on the next print made from there.
    EXPECT_TRUE(reporting::printsOf(*context)->filterCaptions().AktFiltrUdrzby.isEmpty())
        << "the filter line handed back";

    // "Aktuální údržba" prints the current record only.
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    // Both records of P-7 pass the filter still in force, so the dates decide: 2 January belongs
    // to the current record and 15 December to the other one.
    a->printMenu()->findChild<QAction *>(u"Aktulndrba1"_s)->trigger();
    words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Stroj P-7"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"02.01.2025"_s));
    EXPECT_FALSE(words.contains(u"15.12.2024"_s)) << "the current record only";
    a->close();

    // The archive is closed by now and the live register prints through the same report. Words of
    // P-7 here would mean that the report had kept the archive's rows.
    words = printLiveRepairs();
    EXPECT_TRUE(words.contains(u"LIVE-9"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"P-7"_s)) << "live data again";
}

// A print that fails on its way out hands the filter line and the report's
// rows back all the same: the live register's next print is its own.
TEST_P(ArchiveTest, AFailedPrintHandsTheFilterLineAndTheRowsBack)
{
    liveRepair();
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    a->filter()->apply(userFilter(u"EvidCisloStroje = 'P-7'"_s));
    const QString writable = printFile;
    // The folder in this path does not exist, so the file cannot be written and the print fails at
    // its end, after the filter line and the rows have been set. The usable path is kept aside
    // because the live register's print below needs it again.
    printFile = folder.filePath(u"missing/folder/print.pdf"_s);
    prompt.clear();
    a->printMenu()->findChild<QAction *>(u"Soupisprovedenchdrebjednodkov1"_s)->trigger();
    EXPECT_FALSE(prompt.texts().isEmpty()) << "the failure is told";
    EXPECT_FALSE(QFileInfo::exists(printFile));
    EXPECT_TRUE(reporting::printsOf(*context)->filterCaptions().AktFiltrUdrzby.isEmpty())
        << "the filter line handed back";
    a->close();

    printFile = writable;
    const QString words = printLiveRepairs();
    EXPECT_TRUE(words.contains(u"LIVE-9"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"P-7"_s)) << "live data again";
}

TEST_P(ArchiveTest, SeznamExportsTheShownColumnsAndSouborEveryField)
{
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ui::forms::DatasetGrid *grid = a->grid();
    const int name = grid->columns().indexOfField(u"NazevStroje"_s);
    ASSERT_GE(name, 0);
    // The column is hidden so that the two exports must differ. In the list its title is "Název",
    // while the export of every field calls it "Název stroje"; the titles are compared whole, so
    // the longer one is not taken for the shorter.
    grid->columns()[name].visible = false;
    grid->applyLayout();
    QTemporaryDir dir;
    const auto titles = [&](bool shownColumns) {
        const QString path = dir.filePath(shownColumns ? u"seznam.xlsx"_s : u"soubor.xlsx"_s);
        a->setExportFileChooser([path] { return path; });
        a->exportList(shownColumns);
        const auto sheet = core::services::XlsxSheet::readFirst(path);
        // Every title of the first row, so that a failure shows them all.
        QStringList found;
        for (int column = 1; column <= 400; ++column)
            if (const QString title = sheet.cell(1, column); !title.isEmpty())
                found.append(title);
        return found;
    };
    const QStringList seznam = titles(true);
    EXPECT_TRUE(seznam.contains(u"Evidenční č."_s)) << seznam.join(u'|').toStdString();
    EXPECT_FALSE(seznam.contains(u"Název"_s)) << "a hidden column stays out";
    EXPECT_FALSE(seznam.contains(u"Plán.trvání (min)"_s)) << "not a column of the list";
    const QStringList soubor = titles(false);
    // Every field under its label, shown in the list or not.
    for (const QString &field : {u"Název stroje"_s, u"Plán.trvání (min)"_s, u"Poznamka"_s})
        EXPECT_TRUE(soubor.contains(field))
            << field.toStdString() << " in " << soubor.join(u'|').toStdString();
    a->close();
}

TEST_P(ArchiveTest, TimeEditsAskAndRecomputeTheDurationAndNoCancels)
{
    // From 10 March 22:00 to 12 March 6:00 there are two days less sixteen hours, 48 - 16 = 32.
    // The values are stored before the archive opens, so no refresh is needed.
    setStored(u"P-7"_s, 2, u"Datum"_s, QDateTime(QDate(2025, 3, 10), QTime(0, 0)));
    setStored(u"P-7"_s, 2, u"DatKonec"_s, QDateTime(QDate(2025, 3, 12), QTime(0, 0)));
    setStored(u"P-7"_s, 2, u"Zacatek"_s, QTime(22, 0));
    setStored(u"P-7"_s, 2, u"Konec"_s, QTime(6, 0));
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    ASSERT_TRUE(a->mainTab());

    // Nothing was changed in the field; leaving it is enough to be asked. Yes computes the
    // duration from the four stored values and saves it at once, as the table shows right after.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    leave(*a, u"Konec"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Změnit a přepočítat?"_s));
    EXPECT_DOUBLE_EQ(stored(u"P-7"_s, 2, u"Trvani"_s).toDouble(), 32.0);

    // Typed into the start and answered No: the edit goes.
    ui::forms::FieldEditor *start = a->mainTab()->editor(u"Zacatek"_s);
    ASSERT_TRUE(start);
    // The edit is begun on the dataset and not yet posted when the field is left. No must cancel
    // the whole edit, so the start in the table is still 22:00 and the duration is not computed
    // from 23:00.
    list().edit();
    list()[u"Zacatek"_s] = QTime(23, 0);
    prompt.queueAnswer(core::Prompt::Answer::No);
    leave(*a, u"Zacatek"_s);
    EXPECT_FALSE(list().isEditing());
    EXPECT_EQ(stored(u"P-7"_s, 2, u"Zacatek"_s).toTime(), QTime(22, 0));
    EXPECT_DOUBLE_EQ(stored(u"P-7"_s, 2, u"Trvani"_s).toDouble(), 32.0);

    // Without a report "F" tells so and changes nothing.
    prompt.clear();
    // The record has no report number. A Yes is queued so that a question, if one comes, cannot be
    // what stops the button; the start of the downtime must stay null even so.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    mainButton(*a, u"btnF"_s)->click();
    EXPECT_TRUE(prompt.texts().contains(u"Není napojené hlášení!"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(stored(u"P-7"_s, 2, u"DatZacatekP"_s).isNull());

    // A filled short description survives the remark.
    setStored(u"P-7"_s, 2, u"Popis40"_s, u"Výměna ložiska"_s);
    // The description was written past the dataset. Without the refresh the record in memory would
    // still have it empty, and leaving the remark would be judged by that.
    list().refresh();
    list().edit();
    list()[u"Poznamka"_s] = u"Dlouhá\r\npoznámka"_s;
    list().post();
    leave(*a, u"Poznamka"_s);
    EXPECT_EQ(stored(u"P-7"_s, 2, u"Popis40"_s).toString(), u"Výměna ložiska"_s);
    a->close();
}

// Unchecking "Vícedenní" asks before it ends the record: Yes saves it ended,
// No checks it again. "Přepočet" prices the downtime at the machine's
// current rate; "kopie do prostoje" copies the work times into it, asking
// except at the installation the live register's rule names.
TEST_P(ArchiveTest, EndingAMultiDayRecordAsksAndTheDowntimeIsPricedAndCopied)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"P-7"_s}, {u"Nazev"_s, u"Pila"_s}, {u"CenaProstoje"_s, 150}});
    // The record is set up as a multi-day one with eight hours of work, 22:00 to 6:00 of the next
    // day. Those eight hours are later copied to the downtime and priced at the machine's 150.
    setStored(u"P-7"_s, 2, u"JeNP"_s, true);
    setStored(u"P-7"_s, 2, u"DatKonec"_s, QDateTime(QDate(2025, 1, 3), QTime(0, 0)));
    setStored(u"P-7"_s, 2, u"Zacatek"_s, QTime(22, 0));
    setStored(u"P-7"_s, 2, u"Konec"_s, QTime(6, 0));
    setStored(u"P-7"_s, 2, u"Trvani"_s, 8.0);
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    ASSERT_TRUE(a->mainTab());
    ui::forms::FieldEditor *multiDay = a->mainTab()->editor(u"JeNP"_s);
    ASSERT_TRUE(multiDay);
    auto *box = qobject_cast<QCheckBox *>(multiDay->editor());
    ASSERT_TRUE(box && box->isChecked());
    // No has to come first. It checks the box again, so the next click unchecks it once more and
    // can be answered Yes; after a Yes the record is ended and a further click would check the box
    // instead of asking.
    for (const auto &[answer, ended] :
         {std::pair{core::Prompt::Answer::No, false}, std::pair{core::Prompt::Answer::Yes, true}}) {
        SCOPED_TRACE(ended);
        prompt.clear();
        prompt.queueAnswer(answer);
        box->click();
        QCoreApplication::processEvents();
        // Comparing the whole list of texts proves that exactly one question came, not just that
        // it was among them.
        EXPECT_EQ(prompt.texts(),
                  QStringList{u"Tímto ukončujete vícedenní (nedokončenou) údržbu!\n\rProvést?"_s});
        EXPECT_FALSE(list().isEditing());
        EXPECT_EQ(stored(u"P-7"_s, 2, u"JeNP"_s).toBool(), !ended);
        EXPECT_EQ(box->isChecked(), !ended);
    }
    prompt.clear();
    box->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt.texts().isEmpty()) << "checking it asks nothing";

    // The copy asks as the live register does; the installation its rule
    // names copies without asking.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    // The rule is looked up in the registry of the modules' context, so that has to be the
    // registry this test writes to; otherwise the named installation would have no effect.
    context->modules->context().registry = registry.get();
    // The first round names no installation and expects the question. The second names X1, which
    // equals the AdrKod stored above, and expects none; no answer is queued for it.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        registry->setValue(u"EntryCopyToDowntimeUnaskedInstallation"_s,
                           named ? u"X1"_s : QString());
        // The downtime is emptied before each round. Left over from the first one, the same values
        // would make the second round pass without a copy.
        setStored(u"P-7"_s, 2, u"ZacatekP"_s, QVariant());
        setStored(u"P-7"_s, 2, u"Prostoj"_s, QVariant());
        list().refresh();
        prompt.clear();
        if (!named)
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        mainButton(*a, u"JvLabel1"_s)->click();
        EXPECT_EQ(prompt.texts(),
                  named ? QStringList() : QStringList{u"Chcete opravdu zkopírovat?"_s});
        EXPECT_EQ(stored(u"P-7"_s, 2, u"ZacatekP"_s).toTime(), QTime(22, 0));
        EXPECT_EQ(stored(u"P-7"_s, 2, u"KonecP"_s).toTime(), QTime(6, 0));
        EXPECT_EQ(stored(u"P-7"_s, 2, u"DatKonecP"_s).toDateTime().date(), QDate(2025, 1, 3));
        // The length is taken over from the record's duration of eight hours along with the start,
        // the end and the end day.
        EXPECT_DOUBLE_EQ(stored(u"P-7"_s, 2, u"Prostoj"_s).toDouble(), 8.0);
    }

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Eight hours of downtime at the machine's rate of 150 cost 1200. The rate is stored with the
    // record as well as the cost.
    mainButton(*a, u"btnPrepocet"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Přepočítat?"_s);
    EXPECT_DOUBLE_EQ(stored(u"P-7"_s, 2, u"CenaProstoje"_s).toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(stored(u"P-7"_s, 2, u"ProstojNaklady"_s).toDouble(), 1200.0);
    a->close();
}

TEST_P(ArchiveTest, ClosingAsksOnceForThePendingWorkersAndNoDiscards)
{
    profession(u"ZAM"_s, 1.0);
    worker(u"P-7"_s, 2, 7, QDate(2025, 1, 2), false);
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    core::data::TableDataset &workers = archive().fftUdrzbyPracA;
    ASSERT_TRUE(workers.isActive());
    ASSERT_FALSE(workers.isEmpty());
    // The edit is left open on purpose: closing has to notice a pending worker row although the
    // archived record itself was not touched.
    workers.edit();
    workers[u"Hodiny"_s] = 5.0;
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    a->close();
    const QString question = u"Ve formuláři jsou nepotvrzené změny v datech."_s;
    int asked = 0;
    // The questions are counted because a plain search would also be content with two of them. One
    // Yes or No has to settle the closing for the whole form.
    for (const QString &text : prompt.texts())
        asked += text.startsWith(question) ? 1 : 0;
    EXPECT_EQ(asked, 1) << prompt.texts().join(u'|').toStdString();
    EXPECT_FALSE(a->isVisible());
    // The helper stores the worker without hours, so null means that the 5.0 typed above was
    // dropped and not saved on the way out.
    EXPECT_TRUE(db().scalar(u"SELECT Hodiny FROM UdrzbyPracA WHERE OsobniCislo = 7"_s).isNull());
}

TEST_P(ArchiveTest, AWorkerRowWithABrcQuestionnaireRefusesItsPickers)
{
    profession(u"ZAM"_s);
    worker(u"P-7"_s, 2, 7, QDate(2025, 1, 2), false);
    worker(u"P-7"_s, 2, 8, QDate(2025, 1, 2), false);
    // The questionnaire belongs to worker 8 alone. Both rows agree in record and profession, so
    // the lock must be decided by the worker and must leave worker 7 open to changes.
    insertRow(u"DotazBRC"_s,
              {{u"IDstroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 2},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"OsobniCislo"_s, 8}});
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"OPR"_s}, {u"Nazev"_s, u"Oprava"_s}});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    ui::forms::DatasetGrid *grid = a->workTab()->workers();
    const int typeColumn = grid->columns().indexOfField(u"TypPrace"_s);
    ASSERT_GE(typeColumn, 0);
    core::data::TableDataset &workers = archive().fftUdrzbyPracA;

    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {7}));
    whenModalShows([&](QWidget &modal) {
        ASSERT_TRUE(module<core::modules::TDMdiag>().fftTypyPrace.locate(u"Typ"_s, {u"OPR"_s}));
        static_cast<QDialog &>(modal).accept();
    });
    // A field's position among the grid's columns is not the column number that the signal and the
    // model use; logicalIndexOf turns the one into the other. Mixing them up would click a
    // neighbouring cell.
    Q_EMIT grid->editButtonClicked(grid->logicalIndexOf(typeColumn));
    EXPECT_TRUE(workers.isEditing()) << "until the navigator saves";
    EXPECT_EQ(workers[u"TypPrace"_s].asString(), u"OPR"_s);
    // The row of worker 7 is saved before moving on, so that the check for a pending edit further
    // down speaks about worker 8 only.
    workers.post();

    prompt.clear();
    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {8}));
    // No dialog handler is set here because none may open: the refusal has to come before the
    // picker, and the row may not even be put into edit.
    Q_EMIT grid->editButtonClicked(grid->logicalIndexOf(typeColumn));
    EXPECT_TRUE(prompt.texts().contains(u"K dané větě je vyplněn dotazník BRC. Nelze změnit!"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_FALSE(workers.isEditing());
    EXPECT_TRUE(db().scalar(u"SELECT TypPrace FROM UdrzbyPracA WHERE OsobniCislo = 8"_s)
                    .toString()
                    .isEmpty());
    a->close();
}

TEST_P(ArchiveTest, AMaterialRowTakesTheCataloguesCodeAndPriceAndWaitsForItsSave)
{
    // Cena holds money in ten-thousandths, so 10000 is a price of 1 and 125000 is 12.5. The two
    // prices differ so that the one taken over tells which material it came from.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"A"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Cena"_s, 10000}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"D"_s}, {u"NazevMat"_s, u"Řemen"_s}, {u"Cena"_s, 125000}});
    insertRow(u"UdrzbyMatA"_s,
              {{u"IDstroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 2},
               {u"KodMat"_s, u"A"_s},
               {u"Mnozstvi"_s, 2.0}});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    auto *grid = a->detailTabs()->findChild<ui::forms::DatasetGrid *>(
        maintenance::archive::ArchiveTabs::Material);
    ASSERT_TRUE(grid);
    const int code = grid->columns().indexOfField(u"KodMat"_s);
    ASSERT_GE(code, 0);
    // The handler moves the catalogue's own grid to D and accepts. The archived row, which holds A
    // so far, then takes both the code and the price from the current catalogue row.
    whenModalShows([](QWidget &card) {
        auto *materials = card.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(materials);
        materials->dataset().locate(u"KodMat"_s, {u"D"_s});
        static_cast<QDialog &>(card).accept();
    });
    Q_EMIT grid->editButtonClicked(grid->logicalIndexOf(code));
    core::data::TableDataset &material = archive().fftUdrzbyMatA;
    EXPECT_TRUE(material.isEditing());
    EXPECT_EQ(material[u"KodMat"_s].asString(), u"D"_s);
    EXPECT_DOUBLE_EQ(material[u"CenaMJ"_s].asFloat(), 12.5) << "the catalogue's price";
    material.post();
    EXPECT_EQ(db().scalar(u"SELECT KodMat FROM UdrzbyMatA"_s).toString(), u"D"_s);
    a->close();
}

TEST_P(ArchiveTest, FillingSplitsMultiDayWorkPerUnlockedWorkerAndAFailureLeavesTheRows)
{
    const QDateTime tenth(QDate(2025, 3, 10), QTime(0, 0));
    setStored(u"P-7"_s, 2, u"Datum"_s, tenth);
    setStored(u"P-7"_s, 2, u"DatKonec"_s, tenth.addDays(2));
    setStored(u"P-7"_s, 2, u"Zacatek"_s, QTime(22, 0));
    setStored(u"P-7"_s, 2, u"Konec"_s, QTime(6, 0));
    setStored(u"P-7"_s, 2, u"NaklStredisko"_s, u"S1"_s);
    // Two workers on the same profession and day, of whom 8 is locked. The filling has to go round
    // the locked one, and his rows are noted below before anything runs.
    profession(u"ZAM"_s);
    worker(u"P-7"_s, 2, 7, tenth.date(), false);
    worker(u"P-7"_s, 2, 8, tenth.date(), true);
    // Reads a worker's rows from the table in the order of their days, so a run that failed
    // halfway would be visible here even if the grid did not show it.
    const auto rows = [this](int person) {
        QStringList found;
        QSqlQuery q = db().exec(
            u"SELECT Datum, CasOd, CasDo, NaklStredisko FROM UdrzbyPracA WHERE OsobniCislo = ? "
            "ORDER BY Datum"_s,
            {person});
        while (q.next())
            found.append(q.value(0).toDateTime().date().toString(u"d.M."_s) + u' '
                         + q.value(1).toTime().toString(u"HH:mm"_s) + u'-'
                         + q.value(2).toTime().toString(u"HH:mm"_s) + u' ' + q.value(3).toString());
        return found;
    };
    const QStringList lockedBefore = rows(8);
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);

    // A row the run would add is there already: nothing of the run stays.
    insertRow(u"UdrzbyPracA"_s,
              {{u"IDstroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 2},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"OsobniCislo"_s, 7},
               {u"Datum"_s, tenth.addDays(2)},
               {u"CasOd"_s, QTime(0, 0)},
               {u"JeFix"_s, true}});
    const QStringList before = rows(7);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    mainButton(*a, u"btnNaplnit"_s)->click();
    EXPECT_EQ(rows(7), before) << "one transaction";
    EXPECT_FALSE(prompt.texts().isEmpty());
    // Worker 7 has two rows by now and only the obstacle is locked, so the flag picks it out and
    // his own row stays. The dataset is refreshed because the delete went past it.
    db().exec(u"DELETE FROM UdrzbyPracA WHERE OsobniCislo = 7 AND JeFix = ?"_s, {true});
    archive().fftUdrzbyPracA.refresh();

    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    mainButton(*a, u"btnNaplnit"_s)->click();
    EXPECT_TRUE(prompt.texts().contains(
        u"Chcete naplnit délku práce všech pracovníků podle délky trvání údržby?"_s));
    // The work from 10 March 22:00 to 12 March 6:00 is cut at each midnight into 2, 24 and 6
    // hours, together the 32 of the record. The first part goes into the row that was there, which
    // keeps its empty cost centre; the two added rows take S1 from the record.
    EXPECT_EQ(rows(7),
              (QStringList{u"10.3. 22:00-00:00 "_s, u"11.3. 00:00-00:00 S1"_s,
                           u"12.3. 00:00-06:00 S1"_s}));
    EXPECT_EQ(rows(8), lockedBefore) << "a locked row stays as it was";
    EXPECT_EQ(a->detailTabs()->currentWidget()->objectName(),
              maintenance::archive::ArchiveTabs::Professions);
    a->close();
}

// "S": every profession's hours are its workers' (none without workers), the
// record's duration their total.
TEST_P(ArchiveTest, SummingGivesTheProfessionsTheirWorkersHoursAndTheRecordTheirTotal)
{
    profession(u"ZAM"_s, 1.0);
    profession(u"ELE"_s, 4.0);
    worker(u"P-7"_s, 2, 7, QDate(2025, 1, 2), false);
    worker(u"P-7"_s, 2, 8, QDate(2025, 1, 2), true);
    // The helper leaves a worker's hours null, so they are set here: 3.0 for the unlocked worker
    // and 2.5 for the locked one.
    for (const auto &[person, hours] : {std::pair{7, 3.0}, std::pair{8, 2.5}})
        db().exec(u"UPDATE UdrzbyPracA SET Hodiny = ? WHERE OsobniCislo = ?"_s, {hours, person});
    setStored(u"P-7"_s, 2, u"Trvani"_s, 9.0);
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    const auto hoursOf = [this](const QString &code) {
        return db()
            .scalar(u"SELECT Hodiny FROM UdrzbyProfsA WHERE KodProfs = ?"_s, {code})
            .toDouble();
    };
    prompt.queueAnswer(core::Prompt::Answer::No);
    mainButton(*a, u"btnSum"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Chcete sumarizovat?"_s);
    EXPECT_DOUBLE_EQ(hoursOf(u"ELE"_s), 4.0) << "No changes nothing";
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    mainButton(*a, u"btnSum"_s)->click();
    // The locked worker counts too: 3.0 + 2.5 = 5.5. ELE has no workers and drops from 4.0 to
    // zero, so the record's duration goes from 9.0 to 5.5 and not to 9.5.
    EXPECT_DOUBLE_EQ(hoursOf(u"ZAM"_s), 5.5);
    EXPECT_DOUBLE_EQ(hoursOf(u"ELE"_s), 0.0);
    EXPECT_DOUBLE_EQ(stored(u"P-7"_s, 2, u"Trvani"_s).toDouble(), 5.5);
    a->close();
}

// Files from the local disk are linked after one question for the whole
// selection; a link is removed only by a role with the right, the file left
// where it lies.
TEST_P(ArchiveTest, DocumentsAskOnceForALocalSelectionAndAreUnlinkedByRight)
{
    QTemporaryDir dir;
    QStringList files;
    // Real files are needed: the last check is that they still exist after one of the links has
    // been removed.
    for (const QString &name : {u"foto.jpg"_s, u"protokol.pdf"_s}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        files << file.fileName();
    }
    const int role = module<core::modules::TDM>().loggedUserRole();
    // A row that the role may already have is deleted first, so that the one inserted here alone
    // decides. It allows maintenance and withholds the removal of documents.
    db().exec(u"DELETE FROM Rights WHERE TYPUIS = ?"_s, {role});
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, role}, {u"mniUdrzba"_s, true}, {u"DeleteDoc"_s, false}});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    QTabWidget *tabs = a->detailTabs();
    auto *documents = tabs->findChild<ui::forms::DocumentsTab *>();
    ASSERT_TRUE(documents);
    tabs->setCurrentWidget(documents);
    documents->setFileChooser([files] { return files; });
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    documents->addFiles();
    // Two files are chosen and one text is expected, so the question about the local disk is put
    // for the selection and not for each file. A single answer is queued for it.
    EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompt.lastText().contains(u"z lokálního disku"_s));
    const auto linked = [this] {
        return db()
            .scalar(u"SELECT COUNT(*) FROM DokProvUdrA WHERE IDstroje = 'P-7' AND ProfPC = 2"_s)
            .toInt();
    };
    EXPECT_EQ(linked(), 2);

    prompt.clear();
    // The right is tested before the user is asked: without it the only text is the advice to
    // contact the administrator, and both links stay.
    documents->unlinkDocument();
    EXPECT_EQ(prompt.texts(), QStringList{u"Požádejte správce programu o přidělení práva."_s});
    EXPECT_EQ(linked(), 2);
    // The right is granted while the window is open and works at the next attempt, so it may not
    // be remembered from the opening of the archive.
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = ?"_s, {true, role});
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    documents->unlinkDocument();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Chcete opravdu vymazat odkaz na tento soubor?\n"
                          u"(Smaže se pouze spojení, ne soubor fyzicky.)"_s});
    EXPECT_EQ(linked(), 1);
    for (const QString &file : files)
        EXPECT_TRUE(QFileInfo::exists(file));
    a->close();
}

TEST_P(ArchiveTest, PickersSaveTheDowntimeTypeAtOnceAndLeaveARepairTypeOrReportInEdit)
{
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"S"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 1}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    auto *pick = a->mainTab()->findChild<QToolButton *>(u"RxDBComboEdit8"_s);
    ASSERT_TRUE(pick);
    // The picker is worked through the dataset behind it: the handler makes S the current row and
    // accepts. The type must then be in the table at once and the record out of edit.
    whenModalShows([&](QWidget &modal) {
        ASSERT_TRUE(module<core::modules::TDMdiag>().fftCisProstoj.locate(u"Typ"_s, {u"S"_s}));
        static_cast<QDialog &>(modal).accept();
    });
    pick->click();
    EXPECT_EQ(stored(u"L-01"_s, 1, u"TypProstoje"_s).toString(), u"S"_s);
    EXPECT_FALSE(list().isEditing());

    // A repair type stays in edit until the navigator saves it.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"A"_s}});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"B"_s}});
    auto *level1 = a->mainTab()->findChild<QToolButton *>(u"RxDBComboEdit1"_s);
    ASSERT_TRUE(level1);
    whenModalShows([&](QWidget &modal) {
        ASSERT_TRUE(module<core::modules::TDM2>().fftTypOpr1.locate(u"Typ1"_s, {u"B"_s}));
        static_cast<QDialog &>(modal).accept();
    });
    level1->click();
    // Unlike the downtime type, this choice is held in the open edit: the dataset has B while the
    // table is still empty. Only the navigator's post further down writes it.
    EXPECT_TRUE(list().isEditing());
    EXPECT_EQ(list()[u"TypOpr1"_s].asString(), u"B"_s);
    EXPECT_TRUE(stored(u"L-01"_s, 1, u"TypOpr1"_s).toString().isEmpty());
    // The record's navigator lies below the pages, so the detail saves
    // through it; it offers no insert and no delete.
    using Button = ui::forms::DatasetNavigator::Button;
    ui::forms::DatasetNavigator *navigator = a->listNavigator();
    ASSERT_TRUE(navigator);
    EXPECT_EQ(a->tabs()->currentWidget(), a->page(maintenance::archive::ArchiveTabs::Detail));
    EXPECT_TRUE(navigator->isVisible());
    // A navigator that does not have the button at all is as good as one that hides it, so a null
    // pointer is accepted here.
    for (const Button hidden : {Button::Insert, Button::Delete})
        EXPECT_FALSE(navigator->button(hidden) && navigator->button(hidden)->isVisible());
    QToolButton *post = navigator->button(Button::Post);
    ASSERT_TRUE(post && post->isEnabled());
    post->click();
    EXPECT_FALSE(list().isEditing());
    EXPECT_EQ(stored(u"L-01"_s, 1, u"TypOpr1"_s).toString(), u"B"_s);

    // The report comes with its module; the record waits for the navigator.
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 41},
               {u"EvidCislo"_s, u"L-01"_s},
               {u"Kdy"_s, QDateTime(QDate(2024, 12, 1), QTime(7, 0))},
               {u"KodModul"_s, u"M2"_s},
               {u"NazevModul"_s, u"Válec"_s}});
    auto *report = a->mainTab()->findChild<QToolButton *>(u"RxDBComboHlas"_s);
    ASSERT_TRUE(report);
    // Accepting the picker fills more than the report's number: the module comes over from the
    // report as well. The name is checked in the pending edit and the code in the table after the
    // post.
    whenModalShows([&](QWidget &modal) {
        ASSERT_TRUE(module<core::modules::TDMdiag>().fftHlaseniAll.locate(u"PorHlas"_s, {41}));
        static_cast<QDialog &>(modal).accept();
    });
    report->click();
    EXPECT_TRUE(list().isEditing());
    EXPECT_EQ(list()[u"PorHlas"_s].asInt(), 41);
    EXPECT_EQ(list()[u"NazevModul"_s].asString(), u"Válec"_s);
    list().post();
    EXPECT_EQ(stored(u"L-01"_s, 1, u"KodModul"_s).toString(), u"M2"_s);

    // The hierarchical repair type is saved at once.
    insertRow(u"SkupinyOprav"_s, {{u"SkupinaOprav"_s, u"G1"_s}, {u"Popis"_s, u"Skupina"_s}});
    auto *level7 = a->mainTab()->findChild<QToolButton *>(u"RxDBComboEdit7"_s);
    ASSERT_TRUE(level7);
    whenModalShows([&](QWidget &modal) {
        // The reference cast throws when another dialog opens, which fails the test instead of
        // going on with the wrong window. The tree's first item is the group G1 inserted just
        // above.
        auto &picker = dynamic_cast<maintenance::TfrmVyberHierTypOpr7 &>(modal);
        picker.tree()->setCurrentItem(picker.tree()->topLevelItem(0));
        picker.button(u"btnOK"_s)->click();
    });
    level7->click();
    EXPECT_EQ(stored(u"L-01"_s, 1, u"TypOpr7"_s).toString(), u"G1"_s);
    EXPECT_FALSE(list().isEditing());

    // Esc on the cost centre empties it, saved.
    setStored(u"L-01"_s, 1, u"NaklStredisko"_s, u"S1"_s);
    // The cost centre was written past the open dataset; without the refresh the form would still
    // have it empty and Esc would have nothing to clear.
    list().refresh();
    auto *centre = a->mainTab()->findChild<QWidget *>(u"RxDBLookupCombo1"_s);
    ASSERT_TRUE(centre);
    auto *escape = centre->findChild<QShortcut *>();
    ASSERT_TRUE(escape);
    // The shortcut's signal is emitted directly, so the field needs neither the focus nor an
    // active window for it.
    Q_EMIT escape->activated();
    EXPECT_TRUE(stored(u"L-01"_s, 1, u"NaklStredisko"_s).toString().isEmpty());
    EXPECT_FALSE(list().isEditing());
    a->close();
}

TEST_P(ArchiveTest, ATasksReportIsPickedAndSavedAtOnceAndOnlyItsNumberOrDateIsTyped)
{
    // Report 41 belongs to the machine of the record and 42 to the other machine, so the list
    // offered by the picker shows whether it is limited to the record's machine.
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 41},
               {u"EvidCislo"_s, u"L-01"_s},
               {u"Kdy"_s, QDateTime(QDate(2024, 12, 1), QTime(7, 0))}});
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 42},
               {u"EvidCislo"_s, u"P-7"_s},
               {u"Kdy"_s, QDateTime(QDate(2024, 12, 2), QTime(7, 0))}});
    insertRow(u"UkonyUdrzbyA"_s,
              {{u"IDstroje"_s, u"L-01"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 1},
               {u"KodUkon"_s, u"U1"_s},
               {u"NazevUkon"_s, u"Tlak"_s},
               {u"Format"_s, u"Num"_s}});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 1}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    QTabWidget *tabs = a->detailTabs();
    auto *page = tabs->findChild<QWidget *>(maintenance::archive::ArchiveTabs::Tasks);
    ASSERT_TRUE(page);
    tabs->setCurrentWidget(page);
    auto *grid = page->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid14"_s);
    ASSERT_TRUE(grid);
    const int report = grid->columns().indexOfField(u"PorHlas"_s);
    ASSERT_GE(report, 0);
    QStringList offered;
    // The handler first walks through what the picker offers and notes it, then returns to 41,
    // because the walk leaves the dataset at its end and accepting takes the current row.
    whenModalShows([&](QWidget &modal) {
        core::data::TableDataset &reports = module<core::modules::TDMdiag>().fftHlaseniAll;
        for (reports.first(); !reports.eof(); reports.next())
            offered.append(reports[u"PorHlas"_s].asString());
        ASSERT_TRUE(reports.locate(u"PorHlas"_s, {41}));
        static_cast<QDialog &>(modal).accept();
    });
    Q_EMIT grid->editButtonClicked(grid->logicalIndexOf(report));
    EXPECT_EQ(offered, QStringList{u"41"_s}) << "only the record's machine";
    EXPECT_FALSE(archive().nxUkonyUdrzbyA.isEditing());
    EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM UkonyUdrzbyA"_s).toInt(), 41);

    // A number typed into its cell opens the cell's editor with the typed
    // digit, and Return saves it. The task's name is not typed into.
    const auto cell = [&](const QString &field) {
        return grid->model()->index(0, grid->logicalIndexOf(grid->columns().indexOfField(field)));
    };
    // The hidden picker stays the active window under the test platform.
    QApplication::setActiveWindow(a);
    ASSERT_TRUE(a->isActiveWindow());
    grid->setFocus();
    // A letter typed into the name must open no editor and start no edit. The number cell is tried
    // afterwards with the same means, which shows that the keys do reach the grid.
    grid->setCurrentIndex(cell(u"NazevUkon"_s));
    QTest::keyClicks(grid, u"X"_s);
    EXPECT_FALSE(archive().nxUkonyUdrzbyA.isEditing());
    grid->setCurrentIndex(cell(u"hNum"_s));
    QTest::keyClicks(grid, u"7"_s);
    // The widget found over the cell is the open editor. It must hold the first digit and also the
    // focus, since the keys that follow, Return among them, go to the widget that has it.
    auto *number = qobject_cast<QAbstractSpinBox *>(grid->indexWidget(cell(u"hNum"_s)));
    ASSERT_TRUE(number);
    EXPECT_EQ(QApplication::focusWidget(), number);
    EXPECT_EQ(number->text(), u"7"_s);
    QTest::keyClick(number, Qt::Key_Return);
    // The cell's delegate takes the value from the event loop, as it does
    // for a user.
    QCoreApplication::processEvents();
    EXPECT_FALSE(archive().nxUkonyUdrzbyA.isEditing());
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT hNum FROM UkonyUdrzbyA"_s).toDouble(), 7.0);
    // The page is changed before the name is read, so a change still waiting in the grid would
    // have had its chance to be written by then.
    tabs->setCurrentIndex(0);
    EXPECT_EQ(db().scalar(u"SELECT NazevUkon FROM UkonyUdrzbyA"_s).toString(), u"Tlak"_s);
    a->close();
}

TEST_P(ArchiveTest, TheRecordsNavigatorPutsTheDetailGridsBackOnTheirFirstColumn)
{
    insertRow(u"UdrzbyMatA"_s,
              {{u"IDstroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 2},
               {u"KodMat"_s, u"A"_s},
               {u"Mnozstvi"_s, 2.0}});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    auto *material = a->detailTabs()->findChild<ui::forms::DatasetGrid *>(
        maintenance::archive::ArchiveTabs::Material);
    ASSERT_TRUE(material);
    const int price = material->logicalIndexOf(material->columns().indexOfField(u"CenaMJ"_s));
    const int name =
        material->logicalIndexOf(material->columns().indexOfField(u"NazevMatLookUp"_s));
    ASSERT_GE(price, 0);
    ASSERT_GE(name, 0);
    ui::forms::DatasetNavigator *navigator = a->listNavigator();
    ASSERT_TRUE(navigator);
    // Edit comes first so that Cancel has an edit to end. Each round puts the cursor on the price
    // again; without that the second button would be judged by what the first one did.
    for (auto button :
         {ui::forms::DatasetNavigator::Button::Edit, ui::forms::DatasetNavigator::Button::Cancel}) {
        material->setCurrentIndex(material->model()->index(0, price));
        ASSERT_EQ(material->currentIndex().column(), price);
        navigator->button(button)->click();
        EXPECT_EQ(material->currentIndex().column(), name) << "the second column";
    }
    a->close();
}

// Minutes typed into a cell give the hours: the profession's are saved at
// once, the worker's wait for the navigator.
TEST_P(ArchiveTest, MinutesTypedGiveTheHoursSavedForAProfessionAndPendingForAWorker)
{
    profession(u"ZAM"_s);
    worker(u"P-7"_s, 2, 7, QDate(2025, 1, 2), false);
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    QTabWidget *tabs = a->detailTabs();
    tabs->setCurrentWidget(a->workTab());
    // Keys, focus and cell editors are real here, so the window has to be active before they can
    // be relied on.
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    // F2 opens the editor, and selecting its text makes the typed digits replace what was in it
    // instead of joining it. An assertion inside leaves just this lambda, so the values read after
    // each call are what finally decides.
    const auto typeMinutes = [](ui::forms::DatasetGrid &grid, const QString &typed) {
        const int minutes = grid.logicalIndexOf(grid.columns().indexOfField(u"Minuty"_s));
        ASSERT_GE(minutes, 0);
        const QModelIndex cell = grid.model()->index(0, minutes);
        grid.setCurrentIndex(cell);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget *editor = grid.indexWidget(cell);
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, typed);
        // Moving to another cell writes the editor's value.
        grid.setCurrentIndex(grid.model()->index(0, grid.logicalIndexOf(0)));
        QCoreApplication::sendPostedEvents();
    };

    // Tab moves on without opening an editor.
    ui::forms::DatasetGrid *professions = a->workTab()->professions();
    professions->setFocus();
    professions->setCurrentIndex(professions->model()->index(
        0, professions->logicalIndexOf(professions->columns().indexOfField(u"Hodiny"_s))));
    QTest::keyClick(professions, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), professions);
    EXPECT_FALSE(archive().fftUdrzbyProfsA.isEditing());

    // 90 minutes divided by 60 give 1.5 hours. Both fields are read from the table, because a
    // profession is saved as soon as the cell is left.
    typeMinutes(*professions, u"90"_s);
    EXPECT_FALSE(archive().fftUdrzbyProfsA.isEditing());
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodiny FROM UdrzbyProfsA"_s).toDouble(), 1.5);
    EXPECT_EQ(db().scalar(u"SELECT Minuty FROM UdrzbyProfsA"_s).toInt(), 90);

    core::data::TableDataset &workers = archive().fftUdrzbyPracA;
    // 30 minutes give 0.5 hours, seen in the dataset only. The table still has null until the
    // post, which is the difference between this grid and the professions above it.
    typeMinutes(*a->workTab()->workers(), u"30"_s);
    EXPECT_TRUE(workers.isEditing()) << "until the navigator saves";
    EXPECT_DOUBLE_EQ(workers[u"Hodiny"_s].asFloat(), 0.5);
    EXPECT_TRUE(db().scalar(u"SELECT Hodiny FROM UdrzbyPracA"_s).isNull());
    workers.post();
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodiny FROM UdrzbyPracA"_s).toDouble(), 0.5);
    a->close();
}

// The tasks have their own navigator: its delete removes the current task.
TEST_P(ArchiveTest, TheTasksNavigatorDeletesTheCurrentTask)
{
    // Two tasks alike but for their code. The second is made current before the delete, so
    // removing simply the first row would be noticed by U1 being gone.
    for (const QString &code : {u"U1"_s, u"U2"_s})
        insertRow(u"UkonyUdrzbyA"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodUkon"_s, code},
                   {u"NazevUkon"_s, u"Tlak"_s},
                   {u"Format"_s, u"Num"_s}});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 1}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    QTabWidget *tabs = a->detailTabs();
    auto *page = tabs->findChild<QWidget *>(maintenance::archive::ArchiveTabs::Tasks);
    ASSERT_TRUE(page);
    tabs->setCurrentWidget(page);
    auto *navigator = page->findChild<ui::forms::DatasetNavigator *>(u"DBNavigator5"_s);
    ASSERT_TRUE(navigator);
    core::data::TableDataset &tasks = archive().nxUkonyUdrzbyA;
    ASSERT_TRUE(tasks.locate(u"KodUkon"_s, {u"U2"_s}));
    QToolButton *remove = navigator->button(ui::forms::DatasetNavigator::Button::Delete);
    ASSERT_TRUE(remove && remove->isEnabled());
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UkonyUdrzbyA"_s).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT KodUkon FROM UkonyUdrzbyA"_s).toString(), u"U1"_s);
    a->close();
}

// Going back to the list leaves no detail grid on a later column.
TEST_P(ArchiveTest, TheListPagePutsTheDetailGridsBackOnTheirFirstColumn)
{
    profession(u"ZAM"_s);
    worker(u"P-7"_s, 2, 7, QDate(2025, 1, 2), false);
    TfrmUdrzbyA *a = openWork();
    ASSERT_TRUE(a);
    for (ui::forms::DatasetGrid *grid : {a->workTab()->professions(), a->workTab()->workers()}) {
        const int first = grid->logicalIndexOf(0);
        const int hours = grid->logicalIndexOf(grid->columns().indexOfField(u"Hodiny"_s));
        // If the hours were the first column, going back to it could not be told from staying
        // where the cursor was, so the test insists that they differ.
        ASSERT_NE(first, hours);
        grid->setCurrentIndex(grid->model()->index(0, hours));
        ASSERT_EQ(grid->currentIndex().column(), hours);
    }
    a->showTab(maintenance::archive::ArchiveTabs::List);
    // The page is left without touching the navigator, so the change of page alone must move the
    // cursor away from the hours in both grids.
    for (ui::forms::DatasetGrid *grid : {a->workTab()->professions(), a->workTab()->workers()})
        EXPECT_NE(grid->currentIndex().column(),
                  grid->logicalIndexOf(grid->columns().indexOfField(u"Hodiny"_s)))
            << grid->objectName().toStdString();
    a->close();
}

// "Dotazník BRC" shows the live worker row's checklist of the archived row's
// keys, to look at only; without that row it says so.
TEST_P(ArchiveTest, DotaznikBrcShowsTheWorkerRowsChecklistOrSaysItIsMissing)
{
    profession(u"ZAM"_s);
    worker(u"P-7"_s, 2, 7, QDate(2025, 1, 2), false);
    worker(u"P-7"_s, 2, 8, QDate(2025, 1, 2), false);
    // The live row repeats the keys of worker 7's archived row, day and start included. Worker 8
    // gets no such row and serves as the case in which there is nothing to show.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 2},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"OsobniCislo"_s, 7},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
               {u"CasOd"_s, QTime(8, 0)}});
    TfrmUdrzbyA *a = openWork();
    ASSERT_TRUE(a);
    auto *button = a->workTab()->findChild<QPushButton *>(u"btnDotaznikBRC"_s);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    core::data::TableDataset &workers = archive().fftUdrzbyPracA;

    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {7}));
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *form = qobject_cast<maintenance::TfrmDotazBRC *>(&modal);
        ASSERT_TRUE(form);
        shown = true;
        EXPECT_FALSE(form->checklistForm()->isEnabled()) << "to look at only";
        static_cast<QDialog &>(modal).reject();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(shown);

    // No dialog handler is set for worker 8. The earlier text is cleared first so that the message
    // found can have come only from this click.
    prompt.clear();
    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {8}));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().contains(u"Dotazník nenalezen."_s))
        << prompt.texts().join(u'|').toStdString();
    a->close();
}

// Insert on the list starts the designer for an administrator while the
// form editor is allowed; the archive has no switch of its own.
TEST_P(ArchiveTest, InsertOnTheListStartsTheDesignerOfTheArchivesForm)
{
    db().exec(u"UPDATE Param SET FormEditor = ?"_s, {true});
    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->designer());
    // The key goes to the grid of an active window, because Insert is to be taken from the list as
    // a user would press it. The designer's state is checked by the caller, so the same steps
    // serve the case that starts it and the one that does not.
    const auto pressInsert = [a] {
        a->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(a));
        a->grid()->setFocus();
        QTest::keyClick(a->grid(), Qt::Key_Insert);
    };
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    // Started directly on the detail page, the designer must refuse by itself; the limit to the
    // list does not rest on where the key is pressed.
    a->designer()->start();
    EXPECT_FALSE(a->designer()->designing()) << "only from the list";
    a->showTab(maintenance::archive::ArchiveTabs::List);
    pressInsert();
    ASSERT_TRUE(a->designer()->designing());
    EXPECT_EQ(a->size(), a->minimumSize());
    // The designing is switched off before the window closes, because the same window is opened
    // again below and must not come up in it.
    a->findChild<ui::overrides::DesignOverlay *>()->setActive(false);
    a->close();

    // Not once the form editor is off.
    db().exec(u"UPDATE Param SET FormEditor = ?"_s, {false});
    a = openArchive();
    ASSERT_TRUE(a);
    a->showTab(maintenance::archive::ArchiveTabs::List);
    pressInsert();
    EXPECT_FALSE(a->designer()->designing());
    a->close();
}

// GoogleTest combines tests with their parameters when it starts, not at this point of the source,
// so the tests of the same fixture that follow below run on the same backends.
VELMARIS_INSTANTIATE_BACKENDS(ArchiveTest);

} // namespace

// The archived record's invoice lines: a line takes its invoice from the
// invoice screen and the record's classification; saving, correcting,
// moving and removing it keep the invoices' remainders and the archived
// record's external costs.
TEST_P(ArchiveTest, AnInvoiceLineIsPickedCorrectedMovedAndRemovedWithTheSumsItAffects)
{
    using core::services::Money;
    // The sums are stored as the program would hold them: distributed is the share outside
    // maintenance plus the live line of 100, and the remainder is the amount less both. F1 has 500
    // - 100 - 100 = 300 left, F2 has 400 - 300 - 100 = 0.
    const auto invoice = [this](const QString &icf, qint64 amount, qint64 outside) {
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, icf},
                   {u"VS"_s, icf},
                   {u"NaklStred"_s, u"C1"_s},
                   {u"Popis"_s, u"Oprava lisu"_s},
                   {u"Castka"_s, Money::fromWhole(amount).toSqlValue()},
                   {u"MimoUdrzbuKc"_s, Money::fromWhole(outside).toSqlValue()},
                   {u"RozCastka"_s, Money::fromWhole(outside + 100).toSqlValue()},
                   {u"ZbyvaRoz"_s, Money::fromWhole(amount - outside - 100).toSqlValue()},
                   {u"Datum"_s, QDateTime(QDate(2024, 12, 2), QTime(0, 0))}});
        // A live record's line of the invoice, which its sums keep.
        insertRow(u"FEXTNR"_s,
                  {{u"ICF"_s, icf},
                   {u"IDstroje"_s, u"M9"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 9},
                   {u"Por"_s, 1},
                   {u"Castka"_s, Money::fromWhole(100).toSqlValue()}});
    };
    invoice(u"F1"_s, 500, 100); // 300 left
    invoice(u"F2"_s, 400, 300); // nothing left
    // The line has to take these two values from the archived record when it is created, while its
    // cost centre and description come from the invoice.
    setStored(u"L-01"_s, 1, u"TypOpr1"_s, u"MECH"_s);
    setStored(u"L-01"_s, 1, u"Typ1S"_s, u"S1"_s);
    const auto left = [this](const QString &icf) {
        return Money::fromSqlValue(
            db().scalar(u"SELECT ZbyvaRoz FROM FEXTNH WHERE ICF = ?"_s, {icf}));
    };
    const auto costs = [this] {
        return Money::fromSqlValue(stored(u"L-01"_s, 1, u"ExtNaklady"_s));
    };

    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 1}));
    a->showTab(maintenance::archive::ArchiveTabs::Detail);
    QTabWidget *tabs = a->detailTabs();
    auto *page = tabs->findChild<QWidget *>(maintenance::archive::ArchiveTabs::Invoices);
    ASSERT_TRUE(page);
    tabs->setCurrentWidget(page);
    auto *grid = page->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid5"_s);
    auto *navigator = page->findChild<ui::forms::DatasetNavigator *>(u"DBNavigator6"_s);
    ASSERT_TRUE(grid && navigator);
    core::data::Dataset &lines = grid->dataset();
    ASSERT_TRUE(lines.isActive()) << "the tab reads the lines while it shows";
    EXPECT_TRUE(lines.isEmpty()) << "only the archived record's lines";

    QString opened;
    // Picking goes through the invoice screen. The invoice it stands on is noted before the
    // handler moves to the wanted one, which lets a later check see whether the screen opened on
    // the line's own invoice.
    const auto pick = [&](const QString &icf) {
        whenModalShows([&](QWidget &modal) {
            auto *invoices = qobject_cast<ui::forms::RegisterWindow *>(&modal);
            ASSERT_TRUE(invoices && modal.objectName() == u"TfrmExtNakl"_s);
            opened = invoices->masterGrid()->dataset()[u"ICF"_s].asString();
            ASSERT_TRUE(invoices->masterGrid()->dataset().locate(u"ICF"_s, {icf}));
            invoices->okButton()->click();
        });
        Q_EMIT grid->editButtonClicked(
            grid->logicalIndexOf(grid->columns().indexOfField(u"ICF"_s)));
    };
    const auto post = [&] {
        navigator->button(ui::forms::DatasetNavigator::Button::Post)->click();
        EXPECT_FALSE(lines.isEditing());
    };

    // The grid is empty, so the click starts a new line. Its amount is offered as the whole
    // remainder of F1, but the invoice and the record's costs change only with the save.
    pick(u"F1"_s);
    ASSERT_TRUE(lines.isEditing()) << "the line waits for its save";
    EXPECT_EQ(lines[u"Castka"_s].asMoney(), Money::fromWhole(300)) << "the invoice's remainder";
    EXPECT_EQ(lines[u"TypOpr1"_s].asString(), u"MECH"_s);
    EXPECT_EQ(lines[u"TypS1"_s].asString(), u"S1"_s);
    EXPECT_EQ(lines[u"Skupina"_s].asString(), u"MECH"_s);
    EXPECT_EQ(lines[u"NaklStred"_s].asString(), u"C1"_s);
    EXPECT_EQ(lines[u"Popis"_s].asString(), u"Oprava lisu"_s);
    post();
    EXPECT_EQ(left(u"F1"_s), Money());
    EXPECT_EQ(costs(), Money::fromWhole(300));
    // The line gets number 1 although the live lines already use it, so the numbering runs within
    // the record.
    EXPECT_EQ(db().scalar(u"SELECT Por FROM FEXTNR WHERE IDstroje = 'L-01'"_s).toInt(), 1);

    // The amount typed into its cell.
    QApplication::setActiveWindow(a);
    // The amount is typed over the old one as in the grid, and Return has to save it at once: no
    // edit may be pending afterwards. The invoice and the record must follow in the same step,
    // since the checks come straight after it.
    const auto type = [&](const QString &typed) {
        grid->setFocus();
        const QModelIndex cell = grid->model()->index(
            0, grid->logicalIndexOf(grid->columns().indexOfField(u"Castka"_s)));
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = grid->indexWidget(cell);
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(lines.isEditing());
    };
    type(u"250"_s);
    // Correcting 300 to 250 must work with the difference: 50 return to F1, and the record's costs
    // are 250, not the sum of both amounts.
    EXPECT_EQ(left(u"F1"_s), Money::fromWhole(50));
    EXPECT_EQ(costs(), Money::fromWhole(250));

    // Moved to an invoice with nothing left: the first gets its share back.
    pick(u"F2"_s);
    EXPECT_EQ(opened, u"F1"_s) << "the invoice screen stands on the line's invoice";
    post();
    // F1 had 50 left and gets the line's 250 back, which makes 300 again. The line takes the
    // remainder of F2, which is zero, so the record's external costs fall to zero as well.
    EXPECT_EQ(left(u"F1"_s), Money::fromWhole(300));
    EXPECT_EQ(left(u"F2"_s), Money());
    EXPECT_EQ(costs(), Money());

    // An amount above the invoice's remainder is accepted and the remainder goes below zero: 0 -
    // 50 = -50. Deleting the line gives the 50 back, so F2 ends at zero and not at 50.
    type(u"50"_s);
    EXPECT_EQ(left(u"F2"_s), Money::fromWhole(-50));
    EXPECT_EQ(costs(), Money::fromWhole(50));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    navigator->button(ui::forms::DatasetNavigator::Button::Delete)->click();
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FEXTNR"_s).toInt(), 2) << "the live lines stay";
    EXPECT_EQ(left(u"F2"_s), Money());
    EXPECT_EQ(costs(), Money());

    // A line picked and left pending is asked about on closing; No drops it.
    pick(u"F1"_s);
    ASSERT_TRUE(lines.isEditing());
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    a->close();
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(prompt.texts().join(u'|').contains(u"nepotvrzené změny"_s));
    EXPECT_FALSE(lines.isEditing());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FEXTNR"_s).toInt(), 2);
    EXPECT_EQ(left(u"F1"_s), Money::fromWhole(300));
}

// The detailed list prints each archived record with its own professions
// and material, never the live register's.
TEST_P(ArchiveTest, TheDetailedListPrintsEachArchivedRecordsProfessionsAndMaterial)
{
    // The four detail tables share the record's three keys and differ in the one code column, so
    // this serves for the archived rows and for the live ones.
    const auto detail = [this](const QString &table, const QString &machine, int number,
                               const QString &field, const QString &code) {
        insertRow(table,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, number},
                   {field, code}});
    };
    // The codes are different in each table and record, so a single word in the print tells where
    // it came from. MATL1 is archived too, but on the machine that the filter leaves out.
    detail(u"UdrzbyProfsA"_s, u"P-7"_s, 1, u"KodProfs"_s, u"PRF1"_s);
    detail(u"UdrzbyMatA"_s, u"P-7"_s, 1, u"KodMat"_s, u"MATA7"_s);
    detail(u"UdrzbyMatA"_s, u"P-7"_s, 2, u"KodMat"_s, u"MATB8"_s);
    detail(u"UdrzbyMatA"_s, u"L-01"_s, 1, u"KodMat"_s, u"MATL1"_s);
    // The live register's record, with the archived one's key.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Živý stroj"_s},
               {u"DruhUdrzby"_s, u"K"_s},
               {u"ProfPC"_s, 1},
               {u"TypUdr"_s, u"Oprava"_s},
               {u"Datum"_s, QDateTime(QDate(2024, 12, 3), QTime(0, 0))}});
    detail(u"UdrzbyProfs"_s, u"P-7"_s, 1, u"KodProfs"_s, u"LIVPR"_s);
    detail(u"UdrzbyMat"_s, u"P-7"_s, 1, u"KodMat"_s, u"LIVMAT"_s);
    core::data::TableDataset &live = module<core::modules::TDM>().fftUdrzbyAll;
    // The dataset may be open already, and then it needs a refresh to see the row just inserted.
    // It is set on the live record with the archived one's key: a report that followed this
    // dataset would print LIVPR and LIVMAT.
    live.isActive() ? live.refresh() : live.open();
    ASSERT_TRUE(live.locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 1}));

    TfrmUdrzbyA *a = openArchive();
    ASSERT_TRUE(a);
    a->filter()->apply(userFilter(u"EvidCisloStroje = 'P-7'"_s));
    a->printMenu()->findChild<QAction *>(u"Soupisprovedenchdrebpodrobn1"_s)->trigger();
    const QString words = reportingtest::PdfText(printFile).words();
    // MATA7 and MATB8 belong to two different records, so both in the print show that the details
    // are read again for each record and not just for the current one.
    for (const QString &code : {u"PRF1"_s, u"MATA7"_s, u"MATB8"_s})
        EXPECT_TRUE(words.contains(code)) << code.toStdString() << "\n" << words.toStdString();
    for (const QString &code : {u"MATL1"_s, u"LIVPR"_s, u"LIVMAT"_s})
        EXPECT_FALSE(words.contains(code)) << code.toStdString();
    a->close();
}

// A digit typed into an hours cell opens its editor with the digit: a time
// editor up to 24 hours, a number editor above them.
TEST_P(ArchiveTest, ADigitTypedIntoAnHoursCellIsTheEditorsFirstKey)
{
    for (const auto &[code, hours] : {std::pair{u"ZAM"_s, 1.0}, std::pair{u"ELE"_s, 30.0}})
        profession(code, hours);
    TfrmUdrzbyA *a = openWork();
    ASSERT_TRUE(a);
    QApplication::setActiveWindow(a);
    ui::forms::DatasetGrid *professions = a->workTab()->professions();
    core::data::TableDataset &rows = archive().fftUdrzbyProfsA;
    const int column =
        professions->logicalIndexOf(professions->columns().indexOfField(u"Hodiny"_s));
    ASSERT_GE(column, 0);
    const auto typeAt = [&](const QString &code, const QString &typed) {
        // The dataset finds the row by its code and its record number then serves as the row in
        // the grid, so the test does not depend on the order in which the professions are listed.
        ASSERT_TRUE(rows.locate(u"KodProfs"_s, {code}));
        const QModelIndex cell = professions->model()->index(rows.recNo(), column);
        professions->setFocus();
        professions->setCurrentIndex(cell);
        // The first key opens the editor; the next ones go where the focus went.
        QTest::keyClicks(professions, typed.first(1));
        QWidget *editor = professions->indexWidget(cell);
        ASSERT_TRUE(editor) << code.toStdString();
        // For a single digit the rest is empty and no further key is sent. For two, the second
        // must reach the editor that took the focus, not the grid.
        QTest::keyClicks(QApplication::focusWidget(), typed.sliced(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    typeAt(u"ZAM"_s, u"2"_s);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Hodiny FROM UdrzbyProfsA WHERE KodProfs = 'ZAM'"_s).toDouble(), 2.0);
    // The minutes follow the hours: two hours are saved as 120.
    EXPECT_EQ(db().scalar(u"SELECT Minuty FROM UdrzbyProfsA WHERE KodProfs = 'ZAM'"_s).toInt(),
              120);
    // The stored 30 hours exceed a day, so the cell opens with the number editor. The 4 opens it
    // and the 0 follows; if the opening digit were lost, 0 would be saved instead of 40.
    typeAt(u"ELE"_s, u"40"_s);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Hodiny FROM UdrzbyProfsA WHERE KodProfs = 'ELE'"_s).toDouble(), 40.0);
    a->close();
}

// A double click on an archived worker row lists the tool-shop report rows
// charged to that row's plan item (tool, kind, number, profession), not
// those charged to another number of the machine.
TEST_P(ArchiveTest, ADoubleClickedWorkerRowListsTheReportRowsChargedToIt)
{
    const QDateTime day(QDate(2025, 1, 2), QTime(0, 0));
    insertRow(u"DenVykH"_s, {{u"OsobniCislo"_s, 7}, {u"Datum"_s, day}, {u"Smena"_s, u"R"_s}});
    for (const auto &[line, number] : {std::pair{1, 2}, std::pair{2, 1}})
        insertRow(u"DenVykR"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Datum"_s, day},
                   {u"Smena"_s, u"R"_s},
                   {u"PorVyk"_s, line},
                   {u"EvidCislo"_s, u"P-7"_s},
                   {u"DobaPrace"_s, QTime(7, 30)},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, number},
                   {u"KodProfs"_s, u"ZAM"_s}});
    profession(u"ZAM"_s);
    // The archived row belongs to worker 8 while the report was written by worker 7, so the row
    // can be listed only if the worker is left out of the match.
    worker(u"P-7"_s, 2, 8, QDate(2025, 1, 2), false);
    TfrmUdrzbyA *a = openWork();
    ASSERT_TRUE(a);
    ui::forms::DatasetGrid *grid = a->workTab()->workers();
    ASSERT_FALSE(archive().fftUdrzbyPracA.isEmpty());
    const QRect row = grid->visualRect(grid->model()->index(0, grid->logicalIndexOf(0)));
    ASSERT_TRUE(row.isValid());
    QStringList listed;
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        shown = modal.objectName() == u"TfrmZplanDoDenVyk"_s;
        auto *rows = modal.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(rows);
        core::data::Dataset &charged = rows->dataset();
        for (charged.first(); !charged.eof(); charged.next())
            listed << charged[u"PorVyk"_s].asString();
        static_cast<QDialog &>(modal).reject();
    });
    // The double click lands in the middle of a cell of the first row, sent to the viewport
    // because that is the widget which receives the mouse in an item view. The handler has to
    // reject the dialog, or the click would not return.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(shown);
    EXPECT_EQ(listed, QStringList{u"1"_s});
    a->close();
}
