/*
 * Drives the maintenance entry form of one repair through its failure tabs and its save, and
 * judges the result mostly by reading the database back. A typical test seeds rows and switches,
 * builds the form on plan row 4, queues the answers to coming questions, calls a page's handler
 * and then compares prompts, tab state and stored columns. Param, Rights and registry values have
 * to stand before the form is built, and answers have to be queued before the call that asks,
 * because the questions come up inside that call. The prompt's texts accumulate, so they are
 * cleared before an action whose messages matter. The second fixture adds reports whose type
 * demands an analysis, which makes the save itself create, refuse or check the EWO row.
 */
#include "EntryFixture.h"

#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/ReportEntry.h"
#include "failures/forms/ResolvePanel.h"
#include "failures/forms/TfrmHlaseni.h"
#include "maintenance/entry/followups/EwoTimeLine.h"
#include "maintenance/entry/followups/PlainReport.h"
#include "maintenance/entry/followups/ReportEwoCheck.h"
#include "failures/aftersave/ReportResolutionText.h"
#include "maintenance/entry/forms/EwoPage.h"
#include "maintenance/entry/forms/PmCardPage.h"
#include "maintenance/entry/forms/EntryMainPage.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/entry/save/EntrySave.h"
#include "ui/forms/FieldEditor.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using maintenance::entry::TfrmZapisUdrzby;
using maintenance::entry::followups::CountermeasureReports;
using maintenance::entry::followups::EwoTimeLine;

// Days are days of January 2025, so when(3, 6, 20) is 3 January 2025 at 06:20 and when(3, 0) is
// that day's midnight. The expected fill caption "03.01.25 10:15" depends on this month and year.
QDateTime when(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, 1, day), QTime(hour, minute));
}

// The entry's tabs of failure work: "EWO", "PM karta" and the reports the
// entry writes, on a repair of machine M1 (plan row 4).
class EntryFailureTabsTest : public entrytest::EntryFixture
{
protected:
    // Builds the form on plan row 4. The row is written and set up first because the form's state
    // is taken from the modules' current plan row. The map is passed by value, so the defaults
    // added here do not reach the caller's map.
    std::unique_ptr<TfrmZapisUdrzby> entry(QVariantMap plan = {})
    {
        plan.insert(u"DatumP"_s, when(3, 0));
        // DatumP was just overwritten whatever the caller passed, while TypUdr is a default that
        // gives way to the caller's: entry({{TypUdr, Stupnovita}}) stays "Stupnovita", and a plain
        // entry() becomes "Oprava".
        if (!plan.contains(u"TypUdr"_s))
            plan.insert(u"TypUdr"_s, u"Oprava"_s);
        planRow(4, plan);
        setUp(4);
        return std::make_unique<TfrmZapisUdrzby>(
            *context, window->shell(), opener,
            maintenance::entry::EntryState::fromCurrentPlanRow(*context->modules), window.get());
    }
    // Puts the analysis on record 4, the one entry() opens and ewo() reads. The three keys set
    // here replace the caller's values, so an analysis of another record or machine has to go in
    // through insertRow directly.
    void insertEwo(QVariantMap values)
    {
        values.insert(u"EvidCisloStroje"_s, u"M1"_s);
        values.insert(u"DruhUdrzby"_s, u"Revize1"_s);
        values.insert(u"ProfPC"_s, 4);
        insertRow(u"EWO"_s, values);
    }
    // Reads the column from the table and not from the form, so an expectation on it also shows
    // that the value was stored. The field name is spliced into the SQL because a column cannot be
    // a bound parameter; pass literal column names.
    QVariant ewo(const QString &field)
    {
        return db().scalar(u"SELECT %1 FROM EWO WHERE ProfPC = 4"_s.arg(field));
    }
    // A repair of the card's installation with its PM card made on the
    // first visit of the card's tab.
    std::unique_ptr<TfrmZapisUdrzby> entryOnCard()
    {
        // The installation and the EditEWO right are set before the form exists, and the Yes is
        // queued before the tab changes, since the change of tab itself asks whether to make the
        // card.
        installation(u"EntryPmCardInstallation"_s);
        db().exec(u"UPDATE Rights SET EditEWO = ?"_s, {true});
        auto form = entry();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form->pages()->setCurrentIndex(form->pages()->indexOf(form->pmCardPage()));
        return form;
    }
    // Switches on a feature that belongs to one installation: the program's own code in Param and
    // the code stored under the setting are both X1. A test that needs a mismatch overwrites the
    // registry value afterwards. The module context gets a plain pointer to the fixture's registry
    // and does not own it.
    void installation(const QString &setting)
    {
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
        context->modules->context().registry = registry.get();
        registry->setValue(setting, u"X1"_s);
    }
    void doubleClick(QWidget *widget)
    {
        // A lone double-click event, without the press and release a real mouse would send before
        // it. sendEvent delivers it synchronously, so the event can live on the stack and the
        // effect can be checked right after the call.
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &click);
    }
};

// A calendar opens on the previous step's day only while its own field is
// empty; the fill item takes the start of diagnosis with its time.
TEST_P(EntryFailureTabsTest, TheTimeLinePresetsEmptyStepsAndFillsFromTheDiagnosis)
{
    // Demontaz and Montaz are left empty on purpose, while Vyskladnen and the diagnosis have
    // values, so the one row covers both a step that takes a preset and a step that must keep its
    // own time.
    insertEwo({{u"PrevPoruchy"_s, when(2, 22, 40)},
               {u"ZacDiag"_s, when(3, 10, 15)},
               {u"Vyskladnen"_s, when(3, 12, 0)}});
    auto form = entry();
    form->showEwoPage();
    maintenance::entry::EwoPage *page = form->ewoPage();
    ASSERT_EQ(form->pages()->currentWidget(), page);
    const auto shown = [&](const QString &field) {
        return qobject_cast<QDateTimeEdit *>(page->editorOf(field)->editor())->dateTime();
    };
    page->calendarOpened(u"Demontaz"_s);
    EXPECT_EQ(shown(u"Demontaz"_s), when(3, 0)) << "the diagnosis day at 00:00";
    page->calendarOpened(u"Vyskladnen"_s);
    EXPECT_EQ(shown(u"Vyskladnen"_s), when(3, 12, 0)) << "a field with a value keeps it";
    // The first calendars preset the diagnosis, which has a value here.
    page->calendarOpened(u"PrevPoruchy"_s);
    EXPECT_EQ(shown(u"ZacDiag"_s), when(3, 10, 15));

    EXPECT_EQ(page->fillCaption(), u"Naplnit 03.01.25 10:15"_s);
    // The fill keeps the time of day where the preset dropped it: the diagnosis at 10:15 gave
    // Demontaz a calendar at 00:00 but gives Montaz 10:15. Reading the column back shows that the
    // fill reaches the table.
    page->fillFromDiagnosis(u"Montaz"_s);
    EXPECT_EQ(ewo(u"Montaz"_s).toDateTime(), when(3, 10, 15));
}

TEST_P(EntryFailureTabsTest, WithoutADiagnosisNothingIsPreset)
{
    insertEwo({});
    auto form = entry();
    form->showEwoPage();
    auto *edit = qobject_cast<QDateTimeEdit *>(form->ewoPage()->editorOf(u"Demontaz"_s)->editor());
    // A QDateTimeEdit holds some date even when its field is empty, so "nothing preset" can only
    // be seen by comparing with the value it had before the calendar opened.
    const QDateTime before = edit->dateTime();
    form->ewoPage()->calendarOpened(u"Demontaz"_s);
    EXPECT_EQ(edit->dateTime(), before);
    // The date the editor happens to show must not slip into the record just because its calendar
    // was opened.
    EXPECT_TRUE(ewo(u"Demontaz"_s).isNull());
}

// A double click switches a countermeasure between left out (red) and in;
// the reports are made of the ones left in.
TEST_P(EntryFailureTabsTest, ADoubleClickedCountermeasureIsLeftOutOfTheReports)
{
    using Mark = CountermeasureReports::Mark;
    // The switch is not symmetric: Lime goes to Excluded, but Excluded comes back as White, so two
    // double clicks on a lime countermeasure do not restore its colour.
    for (const auto &[from, to] :
         {std::pair{Mark::White, Mark::Excluded}, std::pair{Mark::Lime, Mark::Excluded},
          std::pair{Mark::Excluded, Mark::White}})
        EXPECT_EQ(EwoTimeLine::toggled(from), to);

    insertEwo({{u"OpaPro1"_s, u"Vyměnit ložisko"_s},
               {u"OpaPro2"_s, u"Mazat týdně"_s},
               {u"OpaProKdy1"_s, when(10, 0)},
               {u"OpaProKdy2"_s, when(10, 0)}});
    auto form = entry();
    form->showEwoPage();
    maintenance::entry::EwoPage *page = form->ewoPage();
    // The marks count from zero while the fields count from one, so OpaPro2 is marks()[1].
    QWidget *second = page->editorOf(u"OpaPro2"_s)->editor();
    doubleClick(second);
    EXPECT_EQ(page->marks()[1], Mark::Excluded);
    EXPECT_TRUE(second->styleSheet().contains(u"red"_s));
    doubleClick(second);
    EXPECT_EQ(page->marks()[1], Mark::White);
    // The third double click leaves the countermeasure excluded again, which the reports below
    // depend on; after an even number of clicks it would be in and a second report would be
    // expected.
    doubleClick(second);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    page->btnVytvorHlasClick();
    // The number of the new report is written back beside its countermeasure. PorHlas2 without a
    // number reads as 0, and the count of one row in Hlaseni shows that no report was made and
    // left unlinked.
    EXPECT_GT(ewo(u"PorHlas1"_s).toInt(), 0) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(ewo(u"PorHlas2"_s).toInt(), 0) << "the red one made no report";
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
    // The state letter comes from the failure reports' step of the entry.
    EXPECT_EQ(ewo(u"StavHlas"_s).toString(), u"N"_s);
}

// Where the extended panels show, the analysis' first sub-page is left only
// with its times; a category box keeps one fault type.
TEST_P(EntryFailureTabsTest, TheExtendedAnalysisHoldsItsFirstSubPageUntilTheTimesAreIn)
{
    installation(u"EntrySaveSolvaneInstallation"_s);
    // Just the start of the failure is filled in, so the other times are missing and the first
    // sub-page has to hold.
    insertEwo({{u"ZacPoruchy"_s, when(3, 6)}});
    auto form = entry();
    form->showEwoPage();
    maintenance::entry::EwoPage *page = form->ewoPage();
    ASSERT_TRUE(page->extended());
    QTabWidget *sub = page->subPages();
    prompt.clear();
    // The change of sub-page is undone within this call: the index is already back at 0 when it
    // returns, and the reason is the last prompt.
    sub->setCurrentIndex(1);
    EXPECT_EQ(sub->currentIndex(), 0);
    EXPECT_EQ(
        prompt.lastText(),
        u"Nejsou vyplněny všechny požadované datumy či minuty v EWO formuláři!\n\rZkontrolujte a doplňte."_s);

    auto *electric = page->findChild<QCheckBox *>(u"cbELEK"_s);
    auto *mechanic = page->findChild<QCheckBox *>(u"cbMECH"_s);
    ASSERT_TRUE(electric && mechanic);
    // The mechanical box is ticked first so that the electrical one has something to clear.
    // TypPoruchy holds a single text, so the stored value has to follow the box clicked last.
    mechanic->click();
    electric->click();
    EXPECT_FALSE(mechanic->isChecked());
    EXPECT_EQ(ewo(u"TypPoruchy"_s).toString(), u"ELEKTRICKÁ"_s);
}

// The card's removal asks twice; a No to either keeps card and flag.
TEST_P(EntryFailureTabsTest, ThePmCardGoesOnlyAfterTwoYes)
{
    installation(u"EntryPmCardInstallation"_s);
    db().exec(u"UPDATE Rights SET EditEWO = ?"_s, {true});
    auto form = entry();
    maintenance::entry::PmCardPage *page = form->pmCardPage();
    const int tab = form->pages()->indexOf(page);
    ASSERT_TRUE(form->pages()->isTabVisible(tab));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form->pages()->setCurrentIndex(tab);
    ASSERT_EQ(count(u"PMcard"_s), 1);
    // BoolSAP on the maintenance record goes along with the card's row: it is true once the card
    // is made, and the confirmed removal at the end of the test has to clear it together with the
    // row.
    ASSERT_TRUE(db().scalar(u"SELECT BoolSAP FROM Udrzby WHERE ProfPC = 4"_s).toBool());

    // "Smazat" of the photo.
    QByteArray jpeg;
    // Encodes a real 40 by 30 JPEG in memory, so that the photo column holds an image which can be
    // decoded and not arbitrary bytes.
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(40, 30, QImage::Format_RGB32).save(&buffer, "JPEG");
    db().exec(u"UPDATE PMcard SET Foto = ?"_s, {jpeg});
    // The photo was written by plain SQL, past the open dataset, which still holds the row as it
    // read it earlier. Without the refresh the button would work on a card that has no photo.
    module<core::modules::TDMdiag>().nxPMcard.refresh();
    page->LMDButton6Click();
    EXPECT_TRUE(db().scalar(u"SELECT Foto FROM PMcard"_s).isNull());
    // The card prints through the program's prints.
    page->btnTiskPMcardClick();
    EXPECT_GT(QFileInfo(printFile).size(), 0) << prompt.texts().join(u" | "_s).toStdString();

    using Answer = core::Prompt::Answer;
    // The first round stops at the first question, the second one passes it and stops at the
    // second. Both have to return false and leave the row. Clearing the prompt first keeps an
    // earlier round's texts and answers out of the next one.
    for (const std::vector<Answer> &answers :
         {std::vector{Answer::No}, std::vector{Answer::Yes, Answer::No}}) {
        prompt.clear();
        for (Answer answer : answers)
            prompt.queueAnswer(answer);
        EXPECT_FALSE(page->btnSmazPMcardClick());
        EXPECT_EQ(count(u"PMcard"_s), 1);
    }
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(page->btnSmazPMcardClick());
    // The whole list is compared, so an extra question, a missing one or a changed order fails as
    // well as a wrong text.
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Chcete odstranit PM kartu?"_s, u"Opravdu odstranit?"_s}));
    EXPECT_EQ(count(u"PMcard"_s), 0);
    EXPECT_FALSE(db().scalar(u"SELECT BoolSAP FROM Udrzby WHERE ProfPC = 4"_s).toBool());
    EXPECT_EQ(form->pages()->currentIndex(), 0) << "back on \"Hlavní\"";
}

// The card's code groups are ticked on the page within their limits; with
// them and the rest filled the card lets the user leave and save.
TEST_P(EntryFailureTabsTest, ThePmCardsCodeGroupsAreTickedWithinTheirLimits)
{
    auto form = entryOnCard();
    maintenance::entry::PmCardPage *page = form->pmCardPage();
    ASSERT_EQ(count(u"PMcard"_s), 1);
    // The boxes are found by object name, group plus item number, such as cgKodPriciny_25, and the
    // same number turns up in the stored list. The fatal assertion leaves just this lambda, not
    // the test that calls it.
    const auto tick = [&](const QString &group, int item) {
        auto *check = page->findChild<QCheckBox *>(group + u'_' + QString::number(item));
        ASSERT_TRUE(check) << group.toStdString() << item;
        check->click();
    };
    const auto stored = [&](const QString &field) {
        return db().scalar(u"SELECT %1 FROM PMcard"_s.arg(field)).toString();
    };
    prompt.clear();
    // With a limit of two, 3 and 0 are taken and 5 is refused: its box springs back and one
    // message appears. The stored text ";0,3" starts with a semicolon and lists the items by
    // number, not in the order of the clicks.
    for (int item : {3, 0, 5})
        tick(u"cgZpusobOpravy"_s, item);
    EXPECT_EQ(prompt.texts(), QStringList{u"Vyberte max 2 položky"_s});
    EXPECT_FALSE(page->findChild<QCheckBox *>(u"cgZpusobOpravy_5"_s)->isChecked());
    EXPECT_EQ(stored(u"ZpusobOpravy"_s), u";0,3"_s);
    prompt.clear();
    // The same rule with a limit of five: 33 to 37 fit, the sixth click on 2 is refused and leaves
    // no trace in the stored list.
    for (int item : {33, 34, 35, 36, 37, 2})
        tick(u"cgKodPoskozeni"_s, item);
    EXPECT_EQ(prompt.texts(), QStringList{u"Vyberte max 5 položek"_s});
    EXPECT_EQ(stored(u"KodPoskozeni"_s), u";33,34,35,36,37"_s);
    tick(u"cgPoruchaDil"_s, 1);
    tick(u"cgKodPriciny"_s, 25);
    EXPECT_EQ(stored(u"KodPriciny"_s), u";25"_s);
    // Unticking takes the item out again.
    tick(u"cgZpusobOpravy"_s, 3);
    EXPECT_EQ(stored(u"ZpusobOpravy"_s), u";0"_s);

    // The rest of the card as its editors write it.
    core::data::TableDataset &card = module<core::modules::TDMdiag>().nxPMcard;
    // These fields are set through the dataset and not by SQL, so the card the form works with
    // knows them at once. The beginnings get 06:00 and the two ends 08:00 of 3 January, which puts
    // the ends two hours after the starts.
    card.edit();
    for (const QString &field : {u"DatPoruchy"_s, u"ZacatekPoruchy"_s, u"ZacatekOpravy"_s})
        card[field] = when(3, 6);
    for (const QString &field : {u"KonecPoruchy"_s, u"KonecOpravy"_s})
        card[field] = when(3, 8);
    for (const QString &field :
         {u"NazevPoruchy"_s, u"Komponent"_s, u"PopisPoruchy"_s, u"PopisOpravy"_s})
        card[field] = u"Ložisko"_s;
    card.post();
    for (const QString &answer : {u"LMDDBRadioGroup1"_s, u"LMDDBRadioGroup2"_s,
                                  u"LMDDBRadioGroup3"_s, u"LMDDBRadioGroup4"_s}) {
        QWidget *group = page->findChild<QWidget *>(answer);
        ASSERT_TRUE(group);
        // The card needs an answer in these groups but no particular one, so the first button of
        // the group is enough. A real click is used so that the choice passes through the group's
        // own handling.
        group->findChildren<QRadioButton *>().first()->click();
    }
    prompt.clear();
    form->pages()->setCurrentIndex(0);
    // Leaving can be refused, in which case the index stays on the card; the prompts are printed
    // to tell which answer was still missing.
    EXPECT_EQ(form->pages()->currentIndex(), 0) << prompt.texts().join(u" | "_s).toStdString();
    // Shown again, the page reads the ticks back.
    form->pages()->setCurrentIndex(form->pages()->indexOf(page));
    EXPECT_TRUE(page->findChild<QCheckBox *>(u"cgKodPriciny_25"_s)->isChecked());
    EXPECT_FALSE(page->findChild<QCheckBox *>(u"cgZpusobOpravy_3"_s)->isChecked());
}

// Leaving an incomplete card marks the answer it lacks until it is clicked.
TEST_P(EntryFailureTabsTest, TheMissingAnswerOfTheCardShowsRedUntilClicked)
{
    auto form = entryOnCard();
    maintenance::entry::PmCardPage *page = form->pmCardPage();
    // The change of tab is refused, so the card is still the current page after the call. That
    // refusal is also what sets the red mark.
    form->pages()->setCurrentIndex(0);
    ASSERT_EQ(form->pages()->currentWidget(), page);
    // The card took the day of no report: its first missing answer is the date.
    EXPECT_TRUE(page->isMarked(u"cxDBDateEdit10"_s));
    auto *dates = page->findChild<ui::forms::FieldEditor *>(u"cxDBDateEdit10"_s);
    ASSERT_TRUE(dates);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press goes to the inner editor, where a user's click would land, and not to the
    // surrounding FieldEditor. The mark goes out on the click alone, before a date is entered.
    QApplication::sendEvent(dates->editor(), &press);
    EXPECT_FALSE(page->isMarked(u"cxDBDateEdit10"_s));
}

// Where no installation names it, and on planned maintenance, there is no card.
TEST_P(EntryFailureTabsTest, ThePmCardTabIsForRepairsOfItsInstallation)
{
    // The program's own code is X1 throughout. The first case matches on both conditions, the
    // second names another installation, and the third names the right one but is planned
    // maintenance, so each condition is shown to hide the tab by itself.
    for (const auto &[named, kind, shown] :
         {std::tuple{u"X1"_s, u"Oprava"_s, true}, std::tuple{u"X2"_s, u"Oprava"_s, false},
          std::tuple{u"X1"_s, u"Stupnovita"_s, false}}) {
        SCOPED_TRACE(QString(named + u" "_s + kind).toStdString());
        installation(u"EntryPmCardInstallation"_s);
        // Has to follow installation(), which has just stored X1 under the same setting.
        registry->setValue(u"EntryPmCardInstallation"_s, named);
        auto form = entry({{u"TypUdr"_s, kind}});
        EXPECT_EQ(form->pages()->isTabVisible(form->pages()->indexOf(form->pmCardPage())), shown);
        EXPECT_FALSE(form->pages()->isTabVisible(form->pages()->indexOf(form->ewoPage())));
        // The form is destroyed before its rows are deleted, and the rows go because the next
        // round writes plan row 4 again.
        form.reset();
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"DELETE FROM Plan"_s);
    }
}

// A report the entry writes is the user's; where the installation keeps it,
// who ordered it and from where, "-" for a user without a telephone.
TEST_P(EntryFailureTabsTest, AReportOfTheEntryTakesTheUsersDefaults)
{
    // The defaults come from the logged-in user's row, so the cases differ by what is posted to
    // this dataset before the report is created. No form is needed: PlainReport is called
    // directly.
    core::data::Dataset &user = module<core::modules::TDM>().fftUISall;
    for (const auto &[setting, phone, source] :
         {std::tuple{u"EntryReportOrdererInstallation"_s, u""_s, u"-"_s},
          std::tuple{u"EntryReportOrdererInstallation"_s, u"602"_s, u"602"_s},
          std::tuple{u"Other"_s, u"602"_s, u""_s}}) {
        SCOPED_TRACE(QString(setting + u" "_s + phone).toStdString());
        installation(setting);
        user.edit();
        user[u"Tel"_s] = phone;
        user[u"CELEJMENO"_s] = u"Jan Novák"_s;
        user.post();
        const int number = maintenance::entry::followups::PlainReport(*context->modules, prompt)
                               .create(u"M1"_s, u"Netěsní"_s, {});
        ASSERT_GT(number, 0);
        const auto row = db().select(
            u"SELECT Kdo, Zdroj, Objednavka FROM Hlaseni WHERE PorHlas = ?"_s, {number});
        ASSERT_TRUE(row->next());
        EXPECT_EQ(row->value(0).toString(), module<core::modules::TDM>().loggedUserName());
        EXPECT_EQ(row->value(1).toString(), source);
        // Source and orderer go together. With the setting and no telephone they are "-" and "Jan
        // Novák"; under another setting both stay empty although the user has the telephone 602.
        EXPECT_EQ(row->value(2).toString(), source.isEmpty() ? QString() : u"Jan Novák"_s);
        // Without the removal the orderer setting of the first two rounds would still name X1 in
        // the third, and the case that expects empty fields would fail.
        registry->remove(setting);
    }
}

// "Nové hlášení" starts a report for the record's machine in the register,
// over the modal entry; the linked report's author shows by full name.
TEST_P(EntryFailureTabsTest, ANewReportStartsForTheRecordsMachine)
{
    // The report stores the login name in Kdo, while the form shows the full name, so that name
    // has to be in the user's row before the form is opened.
    db().exec(u"UPDATE Uis SET CELEJMENO = ? WHERE JMENOUIS = ?"_s,
              {u"Jan Novák"_s, module<core::modules::TDM>().loggedUserName()});
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"TypHlas"_s, u"POR"_s},
               {u"Kdo"_s, module<core::modules::TDM>().loggedUserName()},
               {u"Kdy"_s, when(3, 6)}});
    const int linked = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    auto form = entry({{u"PorHlas"_s, linked}});
    // Shown as the plan tab shows it: modal.
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    EXPECT_EQ(form->mainPage()->reportAuthor()->text(), u"Jan Novák"_s);
    // Filled by the hook below. The picker runs its own modal loop, so the click does not return
    // until the hook has rejected the dialog; the hook therefore has to be set before the click.
    // The register window is not the modal one passed in, hence the search through the top-level
    // widgets.
    failures::TfrmHlaseni *reports = nullptr;
    // The report type's picker the guided entry opens next.
    whenModalShows([&](QWidget &modal) {
        for (QWidget *each : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<failures::TfrmHlaseni *>(each))
                reports = found;
        if (auto *dialog = qobject_cast<QDialog *>(&modal))
            dialog->reject();
    });
    form->mainPage()->btnNewHlasClick();
    ASSERT_TRUE(reports);
    EXPECT_TRUE(reports->isVisible());
    EXPECT_TRUE(reports->isModal()) << "over the modal entry";
    EXPECT_TRUE(reports->entry().isEntering());
    EXPECT_EQ(module<core::modules::TDMdiag>().fftHlaseniAll[u"EvidCislo"_s].asString(), u"M1"_s);
    EXPECT_TRUE(window->shell().state.PredvolenyStroj.isEmpty());
    auto *ok = reports->findChild<QPushButton *>(u"btnOK"_s);
    // A missing OK button and a hidden one are both accepted; what must not be there is a button
    // offered to the user.
    EXPECT_TRUE(!ok || ok->isHidden());
    reports->entry().LMDButton2Click(true);
    reports->close();
    form->close();
}

// The saved repair marks its report "Opraveno?" inside the save's
// transaction: the mark stands before the commit and goes with a failed save.
TEST_P(EntryFailureTabsTest, ASavedRepairMarksItsReportRepairedWithTheRecord)
{
    using Step = maintenance::entry::EntrySave::Step;
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"TypHlas"_s, u"POR"_s}, {u"Kdy"_s, when(3, 6)}});
    const int report = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    // Asks the table on each call, so the same check serves inside the transaction and after it
    // has ended.
    const auto repaired = [&] {
        return db().scalar(u"SELECT JeOpr FROM Hlaseni WHERE PorHlas = ?"_s, {report}).toBool();
    };
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed save" : "save");
        auto form = entry({{u"PorHlas"_s, report}});
        set({{u"Trvani"_s, 1.0}});
        // Stays empty if the save never reaches its commit step, which the later comparison with
        // true tells apart from a mark that was read as false.
        std::optional<bool> beforeCommit;
        form->setSaveStepHook([&](int step) {
            if (step != Step::Commit)
                return;
            // Read while the transaction is still open: true here means the mark was written by
            // the save itself and not by a follow-up after the commit. In the second round the
            // throw comes after the mark was set, so the rollback has something to undo.
            beforeCommit = repaired();
            if (fail)
                throw std::runtime_error("injected");
        });
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::No);
        // The injected exception must not leave the handler; a failed save shows as a false return
        // value.
        EXPECT_EQ(form->BitBtn5Click(), !fail) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(beforeCommit, std::optional<bool>(true));
        EXPECT_EQ(repaired(), !fail);
        form.reset();
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"DELETE FROM Plan"_s);
        // The successful first round leaves JeOpr set. Without the reset the failing round would
        // find the old mark and could not show that its own was taken back.
        db().exec(u"UPDATE Hlaseni SET JeOpr = ?"_s, {false});
    }
}

// Runs the suite's TEST_P cases once per backend. Googletest matches them by suite name when the
// program starts, so cases of this suite that are defined further down are included too.
VELMARIS_INSTANTIATE_BACKENDS(EntryFailureTabsTest);

// Without a start date the save, the start date's editor and the fill
// buttons stop with one message naming the start as the form labels it.
TEST_P(EntryFailureTabsTest, OneStartDateCheckStopsTheSaveAndTheFills)
{
    auto form = entry({{u"TypUdr"_s, u"Stupnovita"_s}});
    set({{u"Datum"_s, QVariant()}, {u"Trvani"_s, 1.0}});
    record().post();
    auto *caption = form->findChild<QLabel *>(u"Label5"_s);
    ASSERT_TRUE(caption);
    // The label gets a text of the test's own, so the expected message can only come from what the
    // form shows at that moment and not from a fixed wording.
    caption->setText(u"Začátek práce"_s);
    const QString message = u"Začátek práce =  !!!"_s;
    // The handlers without a result return false to fit the common signature. For them the
    // returned value says nothing, and the check of the message carries the test.
    const std::vector<std::pair<const char *, std::function<bool()>>> callers{
        {"save", [&] { return form->BitBtn5Click(); }},
        {"start date left",
         [&] {
             form->mainPage()->startDateLeft();
             return false;
         }},
        {"fill me",
         [&] {
             form->mainPage()->fillMe(false);
             return false;
         }},
        {"fill professions",
         [&] {
             form->findChild<QPushButton *>(u"LMDButton10"_s)->click();
             return false;
         }},
    };
    for (const auto &[name, call] : callers) {
        SCOPED_TRACE(name);
        prompt.clear();
        EXPECT_FALSE(call());
        EXPECT_EQ(prompt.lastText(), message) << prompt.texts().join(u" | "_s).toStdString();
    }
    // The stopped calls must not have signed the record either: Zapsal stays empty.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE Zapsal IS NOT NULL"_s).toInt(), 0);
}

// The text is worked out by a static function from two strings, so this is a plain TEST without a
// form, a database or a run per backend.
TEST(OwnNoteText, TheNoteLosesTheReportTextTheEntryCopiedIntoIt)
{
    using failures::aftersave::ReportResolutionText;
    struct Case
    {
        const char *what;
        // The report's text may stand before or after the user's own. Where it is cut out, the
        // line break and outer blanks go too; where the report is empty, the note "
        // Vyměněno\r\nložisko" keeps its leading blank and inner break. QString() equals an empty
        // string in Qt, so null and empty are not told apart.
        QString note, report, own;
    } const cases[] = {
        {"before", u"Vyměněno ložisko\r\nLožisko hučí"_s, u"Ložisko hučí"_s, u"Vyměněno ložisko"_s},
        {"after", u"Ložisko hučí\r\nVyměněno ložisko "_s, u"Ložisko hučí"_s, u"Vyměněno ložisko"_s},
        {"only the report's text", u"Ložisko hučí"_s, u"Ložisko hučí"_s, QString()},
        {"nothing copied", u" Vyměněno\r\nložisko"_s, QString(), u" Vyměněno\r\nložisko"_s},
        {"blank note", u" \r\n"_s, QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportResolutionText::VlastniTextPoznamky(c.note, c.report), c.own) << c.what;
}

// Without silent resolving the saved record offers its report to the
// resolve panel: resolved with the work and the closing line, postponed
// while the record is multi-day.
TEST_P(EntryFailureTabsTest, TheSavedRecordsReportGoesToTheResolvePanel)
{
    db().exec(u"UPDATE Param SET AutoVyrHlas = ?, KopieDoPozn = ?"_s, {false, false});
    db().exec(u"UPDATE Rights SET VyriditHlas = ?"_s, {true});
    for (const bool multiDay : {false, true}) {
        SCOPED_TRACE(multiDay ? "multi-day" : "one day");
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"TypHlas"_s, u"POR"_s},
                   {u"Popis"_s, u"Ložisko hučí"_s},
                   {u"Kdy"_s, when(3, 6)}});
        // Reports are kept between the rounds, so the highest number picks the one just inserted,
        // and the later search by this number finds this round's record.
        const int linked = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
        auto form = entry({{u"TypUdr"_s, u"Stupnovita"_s}, {u"PorHlas"_s, linked}});
        set({{u"Datum"_s, when(3, 7)},
             {u"Trvani"_s, 1.0},
             {u"Poznamka"_s, u"Vyměněno ložisko"_s},
             {u"JeNP"_s, multiDay}});
        record().post();
        // Memo and outcome are copied out inside the hook, while the panel is open, and compared
        // after the save, when the record's reference number can be read. An outcome still empty
        // then means that the panel never opened.
        QString memo;
        std::optional<failures::resolve::Outcome> outcome;
        whenModalShows([&](QWidget &modal) {
            auto *reports = qobject_cast<failures::TfrmHlaseni *>(&modal);
            ASSERT_TRUE(reports);
            failures::ResolvePanel &panel = reports->resolvePanel();
            ASSERT_TRUE(panel.isOpen());
            memo = panel.Memo2()->toPlainText();
            outcome = panel.outcome();
            panel.LMDButton5Click(true);
        });
        prompt.clear();
        // The save's confirmation, then the report's question.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(
            prompt.texts().contains(u"Chcete vyřídit připojené hlášení k právě zapsané údržbě?"_s));
        // The closing line ends with this reference straight after the colon, so the expected memo
        // can be put together only once the record is saved.
        const QString reference =
            db().scalar(u"SELECT CisPracPri FROM Udrzby WHERE PorHlas = ?"_s, {linked}).toString();
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome,
                  multiDay ? failures::resolve::Outcome::Postponed
                           : failures::resolve::Outcome::Resolved);
        EXPECT_EQ(memo,
                  u"Vyměněno ložisko\n"_s
                      + (multiDay ? u"--- Hlášení odsunuto zápisem údržby :"_s
                                  : u"--- Hlášení vyřízeno zápisem údržby :"_s)
                      + reference);
        form.reset();
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"DELETE FROM Plan"_s);
    }
}

// The analysis a report's type asks for: a report without its EWO part, or
// with one of another machine, refuses and writes nothing; with one the
// record's analysis is prefilled, the tab shows and the save waits for it.
// The second analysis of a module gets the minutes since the first's call.
class ReportEwoTest : public EntryFailureTabsTest
{
protected:
    // An empty partMachine makes a report without its EWO part, and a default call leaves the call
    // time invalid. The demand for an analysis needs the switch in Param and JeEWO on both the
    // maintenance level Revize1 and the report type POR. The level and the type are inserted on
    // every call, so a test that calls this in a loop has to empty those tables between rounds.
    int ewoReport(const QString &partMachine, const QDateTime &call = {})
    {
        db().exec(u"UPDATE Param SET EWO = ?"_s, {true});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Revize1"_s}, {u"Interval"_s, 30}, {u"JeEWO"_s, true}});
        insertRow(u"TypHlas"_s,
                  {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JeEWO"_s, true}});
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"TypHlas"_s, u"POR"_s},
                   {u"Kdy"_s, when(3, 6)},
                   {u"KdyVyr"_s, when(3, 6, 20)}});
        const int number = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
        if (!partMachine.isEmpty())
            insertRow(u"EWOhlas"_s,
                      {{u"PorHlas"_s, number},
                       {u"EvidCisloStroje"_s, partMachine},
                       {u"PopisPoruchy"_s, u"Ložisko hučí"_s},
                       {u"ZavolaniCas"_s, call},
                       {u"KodModul"_s, u"MOD1"_s}});
        return number;
    }
    // Gives a posted record with a date, a duration and the module MOD1, the same one the report's
    // part carries, so that the save gets past its ordinary checks and as far as the analysis.
    std::unique_ptr<TfrmZapisUdrzby> entryOf(int report)
    {
        auto form = entry({{u"TypUdr"_s, u"Stupnovita"_s}, {u"PorHlas"_s, report}});
        set({{u"Datum"_s, when(3, 7)}, {u"Trvani"_s, 1.0}, {u"KodModul"_s, u"MOD1"_s}});
        record().post();
        return form;
    }
};

TEST_P(ReportEwoTest, AReportWithoutAFittingEwoPartRefusesTheSave)
{
    for (const auto &[machine, message] :
         {std::pair{u""_s, u"Není vyplněn EWO formulář v hlášení!"_s},
          std::pair{u"M9"_s, u"Hlášení a EWO formulář jsou k jinému stroji!"_s}}) {
        SCOPED_TRACE(machine.toStdString());
        auto form = entryOf(ewoReport(machine));
        prompt.clear();
        EXPECT_FALSE(form->BitBtn5Click());
        EXPECT_EQ(prompt.lastText(), message);
        // The refusal comes before anything is prefilled: no row is left behind and the tab stays
        // hidden.
        EXPECT_EQ(count(u"EWO"_s), 0);
        EXPECT_FALSE(form->pages()->isTabVisible(form->pages()->indexOf(form->ewoPage())));
        form.reset();
        // ewoReport() and entry() insert into these tables again in the next round, so what this
        // round left has to go first.
        for (const QString &table :
             {u"Udrzby"_s, u"Plan"_s, u"Hlaseni"_s, u"EWOhlas"_s, u"TypHlas"_s, u"StupneUdrzby"_s})
            db().exec(u"DELETE FROM "_s + table);
    }
}

TEST_P(ReportEwoTest, TheAnalysisIsPrefilledAndTheSecondOfAModuleGetsItsTbf)
{
    // An earlier analysis of the module, called 90 minutes before this one.
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"M2"_s},
               {u"DruhUdrzby"_s, u"Revize1"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, when(1, 0)},
               {u"KodModul"_s, u"MOD1"_s},
               {u"ZavolaniCas"_s, when(3, 4, 30)}});
    // The calls are at 04:30 and 06:00, which gives the 90 minutes expected in TBF. The earlier
    // analysis belongs to machine M2, so the two are linked by the module MOD1 and not by the
    // machine.
    const int report = ewoReport(u"M1"_s, when(3, 6, 0));
    auto form = entryOf(report);
    prompt.clear();
    // The first save returns false although it has written the analysis: it prefills the row,
    // shows the tab and leaves the rest to the user.
    EXPECT_FALSE(form->BitBtn5Click());
    EXPECT_EQ(prompt.texts(), QStringList{u"Vyplňte prosím EWO formulář!"_s});
    EXPECT_EQ(form->pages()->currentWidget(), form->ewoPage());
    EXPECT_EQ(ewo(u"PorHlas"_s).toInt(), report);
    EXPECT_EQ(ewo(u"PopisPoruchy"_s).toString(), u"Ložisko hučí"_s);
    EXPECT_EQ(ewo(u"ZacPoruchy"_s).toDateTime(), when(3, 6));
    // The 06:20 is the report's KdyVyr, twenty minutes after the 06:00 at which it was made.
    EXPECT_EQ(ewo(u"PrevPoruchy"_s).toDateTime(), when(3, 6, 20));
    EXPECT_EQ(ewo(u"TBF"_s).toInt(), 90);
    // The next save finds the record's analysis and goes on.
    prompt.clear();
    // The result is left unchecked, because the half-filled analysis may stop the save for other
    // reasons; what counts is that the request to fill it in is not repeated.
    form->BitBtn5Click();
    EXPECT_FALSE(prompt.texts().contains(u"Vyplňte prosím EWO formulář!"_s));
}

TEST_P(ReportEwoTest, TheFirstAnalysisOfAModuleHasNoTbf)
{
    auto form = entryOf(ewoReport(u"M1"_s, when(3, 6, 0)));
    EXPECT_FALSE(form->BitBtn5Click());
    EXPECT_EQ(count(u"EWO"_s), 1);
    // With no earlier analysis to measure from the column stays null, which keeps "unknown" apart
    // from a time of zero minutes.
    EXPECT_TRUE(ewo(u"TBF"_s).isNull());
}

// The report's analysis on another record is deleted only after two Yes;
// kept, the record is saved without one of its own.
TEST_P(ReportEwoTest, AnAnalysisOnAnotherRecordGoesOnlyAfterTwoYes)
{
    db().exec(u"UPDATE Rights SET EditEWO = ?"_s, {true});
    const int report = ewoReport(u"M1"_s);
    // The analysis carries the report's number but sits on record 2, while the form works on
    // record 4; the "[2]" in the question names that other record.
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"DruhUdrzby"_s, u"Revize1"_s},
               {u"ProfPC"_s, 2},
               {u"Datum"_s, when(2, 0)},
               {u"PorHlas"_s, report}});
    auto form = entryOf(report);
    using Answer = core::Prompt::Answer;
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(form->BitBtn5Click());
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().first().startsWith(
        u"Na toto hlášení č.%1 je již vyplněn EWO formulář!"_s.arg(report)))
        << prompt.texts().first().toStdString();
    EXPECT_TRUE(prompt.texts().first().contains(u"Druh údržby : Revize1 [2]"_s));
    EXPECT_FALSE(prompt.texts().contains(u"Vyplňte prosím EWO formulář!"_s));
    // After Yes and No the single row is still the one on record 2, and no request to fill in an
    // analysis was made.
    EXPECT_EQ(count(u"EWO"_s), 1);

    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    // With both answers Yes the row of record 2 is deleted and a new one with the same report
    // number appears on record 4. The save still returns false, now because the new analysis waits
    // to be filled in.
    EXPECT_FALSE(form->BitBtn5Click());
    EXPECT_TRUE(prompt.texts().contains(u"Vyplňte prosím EWO formulář!"_s));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM EWO WHERE ProfPC = 2"_s).toInt(), 0);
    EXPECT_EQ(ewo(u"PorHlas"_s).toInt(), report);
}

// The camera's picture of the report is taken by its exact number.
TEST_P(ReportEwoTest, TheCamerasSketchIsTheFileNamedByTheReport)
{
    const int report = ewoReport(u"M1"_s);
    const QString camera = folder.filePath(u"camera"_s);
    QDir().mkpath(camera);
    // The name with the extra "x" is there as a trap: a search for names that merely begin with
    // the report's number would find it as well.
    for (const QString &name : {u"%1x.jpg"_s.arg(report), u"%1.jpg"_s.arg(report)}) {
        QFile file(QDir(camera).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("jpg");
    }
    EXPECT_EQ(QFileInfo(maintenance::entry::followups::ReportEwoCheck::cameraFileOf(camera, report))
                  .fileName(),
              u"%1.jpg"_s.arg(report));
    // Both folders are set before the form is built: the one the documents go to and the one the
    // camera writes to.
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {folder.filePath(u"docs"_s)});
    db().exec(u"UPDATE UisParam SET WebcamPath = ?"_s, {camera});
    auto form = entryOf(report);
    prompt.clear();
    EXPECT_FALSE(form->BitBtn5Click());
    EXPECT_TRUE(prompt.texts().contains(u"Byl automaticky vložen náčrtek EWO listu."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // The picture is taken out of the camera's folder and not just copied, while the similarly
    // named file stays where it was.
    EXPECT_FALSE(QFileInfo::exists(QDir(camera).filePath(u"%1.jpg"_s.arg(report))));
    EXPECT_TRUE(QFileInfo::exists(QDir(camera).filePath(u"%1x.jpg"_s.arg(report))));
    EXPECT_EQ(
        db().scalar(u"SELECT FilePopis FROM DokumentyHla WHERE PorHlas = ?"_s, {report}).toString(),
        u"EWO náčrtek"_s);
}

// Where the extended panels show, a filled analysis needs its phases to
// cover the repair before the record is saved.
TEST_P(ReportEwoTest, TheExtendedAnalysisTellsTheMinutesLeft)
{
    installation(u"EntrySaveSolvaneInstallation"_s);
    const int report = ewoReport(u"M1"_s);
    // The analysis is already on record 4 with the report's number, so the save checks it instead
    // of prefilling one. From 06:10 to the machine's start at 06:40 is 30 minutes, and the phases
    // add up to 10 + 5 + 5 + 5 = 25, which leaves the 5 minutes of the message.
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"DruhUdrzby"_s, u"Revize1"_s},
               {u"ProfPC"_s, 4},
               {u"PorHlas"_s, report},
               {u"ZacPoruchy"_s, when(3, 6)},
               {u"PrevPoruchy"_s, when(3, 6, 10)},
               {u"ZacDiagMin"_s, 10},
               {u"DemontazMin"_s, 5},
               {u"VyskladnenMin"_s, 5},
               {u"MontazMin"_s, 5},
               {u"StartStroje"_s, when(3, 6, 40)},
               {u"StartVyr"_s, when(3, 6, 45)},
               {u"TypPoruchy"_s, u"MECHANICKÁ"_s}});
    auto form = entryOf(report);
    prompt.clear();
    EXPECT_FALSE(form->BitBtn5Click());
    EXPECT_EQ(prompt.lastText(), u"Zbývá zapsat ještě 5 min!"_s);
}

// A derived fixture is a suite of its own for googletest, so it needs its own instantiation; the
// cases of the base suite are not run again through it.
VELMARIS_INSTANTIATE_BACKENDS(ReportEwoTest);

} // namespace
