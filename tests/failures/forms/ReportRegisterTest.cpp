/*
 * Drives the failure-report register through the main window's menu, pop-ups, tray and modal
 * screens, and checks what the list, the prompts and the tables hold afterwards. Tests write their
 * rows straight into the database, open the register from the menu and read the list through
 * TDMdiag's fftHlaseniAll. That data set is shared with the window, so a locate or a walk in a
 * test also moves the window's current report. Modal screens block the call that opens them, so
 * their handlers are set up beforehand. The window is kept between openings, and closeRegisters is
 * what makes a test get a newly built one.
 */
#include "ScreenFixture.h"

#include "core/data/Dataset.h"
#include "core/login/LoginDialogLogic.h"
#include "core/login/LoginSession.h"
#include "core/login/LoginUi.h"
#include "core/login/PasswordHash.h"
#include "core/login/TdtmLogin.h"
#include "core/login/UnlockDialogLogic.h"
#include "core/login/UnlockUi.h"
#include "core/login/UserAccounts.h"
#include "shell/forms/MainWindowLifecycle.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "failures/forms/ReportEntry.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmKomfortFiltr.h"
#include "failures/list/ReportRowColours.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"

#include <QRegularExpression>
#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QLineEdit>
#include <QComboBox>
#include <QCoreApplication>
#include <QToolButton>
#include <QTimer>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;

namespace {

// The failure-report register as a user meets it: reports on two cost
// centres, the register opened from "Hlášení" in the program's wiring.
class ReportRegisterTest : public apptest::ScreenTest
{
protected:
    // Leaves two machines on different cost centres: L-01 on 10, which the restricted user may
    // see, and P-7 on 20, which he may not.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base set-up ends only that function, so it has to be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Several tests change settings with UPDATE Param, which would silently do nothing on an
        // empty table.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // Only this machine carries the module group G1, which the comfort filter's test uses for
        // its module rows.
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s},
                                {u"NaklStredisko"_s, u"10"_s}, {u"SkMod"_s, u"G1"_s}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"P-7"_s}, {u"Nazev"_s, u"Pila"_s},
                                {u"NaklStredisko"_s, u"20"_s}});
    }

    // The report's cost centre is given apart from the machine, and the machine defaults to L-01
    // whatever the centre. A report of centre 20 can thus lie on a machine of centre 10.
    void report(int number, bool resolved, bool postponed, bool takenOver, const QString &centre,
                const QString &author, const QString &machine = u"L-01"_s)
    {
        // The text "Report 1", "Report 2" and so on follows the number, so a copy can later be
        // recognised by the text of its source.
        insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, number},
                                 {u"EvidCislo"_s, machine},
                                 {u"Vyrizeno"_s, resolved},
                                 {u"Odsunuto"_s, postponed},
                                 {u"Prevzato"_s, takenOver},
                                 {u"NaklStredisko"_s, centre},
                                 {u"Kdo"_s, author},
                                 {u"Popis"_s, u"Report %1"_s.arg(number)}});
    }

    // A restricted user (centre 10 only) logged in instead of the administrator.
    void logInRestricted(const QString &login, const QVariantMap &userValues = {})
    {
        // The code 5 is fixed here and in the rows below, so one call per test is meant; a second
        // would insert the same user again.
        QVariantMap user{{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, login}, {u"CELEJMENO"_s, u"Pavel"_s},
                         {u"TypUIS"_s, 2}};
        // Inserting into the map replaces a value under the same key, so a caller can add a field
        // such as FiltrHlas or override one of the defaults.
        for (auto it = userValues.begin(); it != userValues.end(); ++it)
            user.insert(it.key(), it.value());
        insertRow(u"Uis"_s, user);
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"StrojeRights"_s, true}});
        insertRow(u"UiStRightFiltry"_s, {{u"KODUIS"_s, 5}, {u"Filtr"_s, u"NaklStredisko = '10'"_s}});
        // The user's rows have to be in the tables by now, since this call takes the logged user
        // by his code alone. The window is told of the login after that.
        module<core::modules::TDM>().copyLoggedUser(5);
        window->login(5, 2);
    }

    // Goes through the menu as a user does, then asks the window host for the window itself. A
    // missing menu item is reported and gives null, which the callers stop on; a disabled one is
    // reported and the test goes on.
    TfrmHlaseni *openRegister()
    {
        QAction *item = window->menuAction(u"Hlen1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        // The host hands back the window that exists already, and the cast gives null should it be
        // of another class.
        return qobject_cast<TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
    }

    core::data::TableDataset &reports() { return module<core::modules::TDMdiag>().fftHlaseniAll; }

    // Numbers of the reports the list holds under its present filter, in its present order. The
    // walk ends past the last row, so a test that needs a current report must locate it again
    // afterwards.
    QList<int> shown()
    {
        QList<int> numbers;
        for (reports().first(); !reports().eof(); reports().next())
            numbers.append(reports()[u"PorHlas"_s].asInt());
        return numbers;
    }
    bool tabVisible(TfrmHlaseni &r, const QString &name)
    {
        return r.tabs()->isTabVisible(r.behaviour().indexOfTab(name));
    }
};

TEST_P(ReportRegisterTest, TheStartUpMakesItHiddenAndTheMenuShowsTheSameWindow)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s);
    // The start-up's step makes the register without showing it.
    ASSERT_TRUE(window->shell().screens.create(u"TfrmHlaseni"_s));
    // Asking the host for the window does not show it: it is still hidden below and appears only
    // through the menu.
    QWidget *made = window->windowHost().openRegister(u"TfrmHlaseni"_s);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->isVisible());

    // The notice is lit first so that the later check means something: opening the register from
    // the menu has to put it out.
    window->shell().tray.show(shell::TrayNotices::TrayNewHlas);
    TfrmHlaseni *r = openRegister();
    ASSERT_EQ(r, made) << "one instance";
    EXPECT_TRUE(r->isVisible());
    EXPECT_FALSE(r->isModal());
    EXPECT_FALSE(window->shell().tray.isShown(shell::TrayNotices::TrayNewHlas));
    // Opening also stamps the time of the last look at the reports for user 1, taken from the
    // fixture's clock, which makes an exact comparison possible.
    EXPECT_EQ(db().scalar(u"SELECT PoslProhlHlas FROM UisParam WHERE KodUIS = 1"_s).toDateTime(),
              clock.now());
    for (const QString &name :
         {u"TabSheet2"_s, u"TabSheet4"_s, u"TabSheet6"_s, u"TabSheet7"_s, u"tabHlaseniMat"_s})
        EXPECT_TRUE(tabVisible(*r, name)) << name.toStdString();
    for (const QString &name : {u"TabSheet1"_s, u"TabSheet3"_s, u"TabSheet5"_s, u"TabSheet8"_s})
        EXPECT_FALSE(tabVisible(*r, name)) << name.toStdString() << " (EWO off)";
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet2"_s);

    r->close();
    // Runs deletions still waiting in the event queue. A window that deleted itself on closing
    // would be gone by now and could not be handed out again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openRegister(), r) << "closing hides; the program keeps it";
    r->close();
}

TEST_P(ReportRegisterTest, TheListsHeadersAreTheUsersWordsNotFieldNames)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // A field name shows as words run together or joined by "_".
    static const QRegularExpression fieldName(u"_|\\p{Ll}\\p{Lu}"_s);
    // The pattern hits "EvidCislo" at "dC" and any title with an underscore, while words parted by
    // spaces pass. Hidden columns are not looked at, since no user reads their titles.
    for (const ui::grid::GridColumn &column : r->SMDBGrid8()->columns())
        if (column.visible)
            EXPECT_FALSE(fieldName.match(column.title).hasMatch())
                << column.fieldName.toStdString() << ": " << column.title.toStdString();
    r->close();
}

TEST_P(ReportRegisterTest, WithTheScreensSwitchOnTheOverridePassChangesACaption)
{
    db().exec(u"UPDATE Param SET FormEditor = ?, feHlaseni = ?"_s, {true, true});
    ASSERT_TRUE(openRegister());
    // The opening above, with the switch on, is what fills FormEditor with this form's rows.
    // Freeing the window lets the next opening build it anew and take up the changed caption; the
    // kept one would only be shown again.
    window->windowHost().closeRegisters();
    ASSERT_GT(db().scalar(u"SELECT COUNT(*) FROM FormEditor WHERE Form = 'frmHlaseni'"_s).toInt(), 0);
    db().exec(u"UPDATE FormEditor SET OwnCaption = ? WHERE Form = 'frmHlaseni' AND Name = 'TabSheet2'"_s,
              {u"Hlášení"_s});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tabs()->tabText(r->behaviour().indexOfTab(u"TabSheet2"_s)), u"Hlášení"_s);
    r->close();
}

// The rights of the restricted user are joined to every state filter below, and the list has to
// come back to its default filter on closing.
TEST_P(ReportRegisterTest, StateFiltersNeverWidenTheRightsAndClosingResetsTheList)
{
    // The authors differ by case and by the apostrophe: "O'Brien" has to count as "o'brien", while
    // "obrien" must not. Report 2 lies on machine L-01 of centre 10, yet its own centre 20 keeps
    // it out of the rights.
    report(1, false, false, false, u"10"_s, u"o'brien"_s);
    report(2, false, false, false, u"20"_s, u"o'brien"_s); // outside the rights
    report(3, true, false, false, u"10"_s, u"novak"_s);
    report(4, true, false, true, u"10"_s, u"novak"_s);
    report(5, false, true, false, u"10"_s, u"O'Brien"_s);
    report(6, false, false, false, u"10"_s, u"obrien"_s);
    logInRestricted(u"o'brien"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);

    // Report 2 meets the first, third and fourth expressions by itself, so only the rights keep it
    // out of those lists. The first one contains an OR, which would let it through if the rights
    // were joined without brackets around the expression.
    const struct
    {
        const char *item;
        QString expression;
        QList<int> reports;
        bool ticks; // rows can be ticked for the bulk actions
    } cases[] = {
        {"mniNevyrizene", u"Vyrizeno = false OR Odsunuto = true"_s, {1, 5, 6}, true},
        {"mniVyrizeneNeprevzate", u"Vyrizeno = true and Prevzato = false"_s, {3}, true},
        {"mniBezPrevzatych", u"Prevzato = false"_s, {1, 3, 5, 6}, false},
        {"mniZapsal", u"Kdo = 'o''brien'"_s, {1, 5}, false},
    };
    for (const auto &c : cases) {
        // Stands for the menu being opened, which switches the ticking off; the item chosen next
        // decides whether it comes on again.
        r->PopupMenuFiltrPopup();
        EXPECT_FALSE(r->SMDBGrid8()->multiSelect()) << "opening the menu ends the ticking";
        QAction *item = r->PopupMenuFiltr()->findChild<QAction *>(QString::fromLatin1(c.item));
        ASSERT_TRUE(item) << c.item;
        item->trigger();
        EXPECT_EQ(r->filter()->userFilter(), c.expression) << c.item;
        EXPECT_EQ(shown(), c.reports) << c.item;
        EXPECT_TRUE(r->filter()->lit()) << c.item;
        // Ticking is expected only with the two filters that show the unresolved reports or the
        // resolved ones not yet taken over.
        EXPECT_EQ(r->SMDBGrid8()->multiSelect(), c.ticks) << c.item;
    }
    // The filter needs the apostrophe doubled, as in 'o''brien'; the menu item shows the login as
    // it is typed.
    EXPECT_EQ(r->PopupMenuFiltr()->findChild<QAction *>(u"mniZapsal"_s)->text(),
              u"Zapsal = o'brien"_s)
        << "the user's words, not the filter's";
    // A typed text cannot escape the rights either.
    r->ManazPrehledFiltr(u"x') OR (1=1"_s);
    // Report 2 is the only one outside centre 10, so its absence shows that the condition 1=1 in
    // the text did not reach past the rights.
    EXPECT_FALSE(shown().contains(2));

    r->close();
    // Closing puts the default filter back: report 4 is hidden as taken over and report 2 by the
    // rights, which leaves 1, 3, 5 and 6.
    EXPECT_EQ(r->filter()->userFilter(), u"Prevzato = false"_s);
    EXPECT_EQ(shown(), (QList<int>{1, 3, 5, 6}));
}

TEST_P(ReportRegisterTest, ReportRightsFollowTheLoginEvenWithAnApostrophe)
{
    report(1, false, false, false, u"10"_s, u"o'brien"_s);
    report(2, false, false, false, u"10"_s, u"novak"_s);
    report(3, false, false, false, u"10"_s, u"obrien"_s);
    // CurrUis in the stored filter stands for the login of the logged user. With o'brien only
    // report 1 matches; report 3 by "obrien" would match too if the apostrophe were merely
    // dropped.
    logInRestricted(u"o'brien"_s, {{u"FiltrHlas"_s, u"Kdo = CurrUis"_s}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);

    // An allowed report passes in silence; only a refusal speaks, and then with exactly one
    // message.
    EXPECT_TRUE(r->KontrolaPravaHlaseni(1));
    EXPECT_TRUE(prompt.shown().isEmpty());
    for (int other : {2, 3}) {
        prompt.clear();
        EXPECT_FALSE(r->KontrolaPravaHlaseni(other)) << other;
        EXPECT_EQ(prompt.texts(), QStringList{u"Nemáte právo!"_s}) << other;
    }
    // An empty take-over filter allows every report without a question.
    prompt.clear();
    EXPECT_TRUE(r->KontrolaPravaHlaseni2(2));
    EXPECT_TRUE(prompt.shown().isEmpty());
    r->close();
}

// Without the logged user's row nobody knows his filters: every check of
// the register refuses, and says so.
TEST_P(ReportRegisterTest, WithoutTheUsersRowEveryRightCheckRefuses)
{
    report(1, false, false, false, u"10"_s, u"novak"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->KontrolaPravaHlaseni6(u"L-01"_s)) << "the row loaded, no filter: allowed";
    // Closing this data set takes the logged user's row away while the register stays open, so the
    // same check that has just passed must now refuse.
    module<core::modules::TDM>().fftUISall.close();
    // The checks are kept as functions so that each runs inside the loop, with the prompt emptied
    // before it and its name in the trace. Run here, their messages would pile up in one list.
    const std::vector<std::pair<const char *, std::function<bool()>>> checks{
        {"report", [r] { return r->KontrolaPravaHlaseni(1); }},
        {"take-over", [r] { return r->KontrolaPravaHlaseni2(1); }},
        {"type", [r] { return r->KontrolaPravaHlaseni4(u"PORUCHA"_s); }},
        {"resolution", [r] { return r->KontrolaPravaHlaseni5(u"OPRAVA"_s); }},
        {"machine", [r] { return r->KontrolaPravaHlaseni6(u"L-01"_s); }}};
    for (const auto &[name, check] : checks) {
        SCOPED_TRACE(name);
        prompt.clear();
        // No filter was stored for this user, so the refusal comes from the missing row and not
        // from a condition the report fails.
        EXPECT_FALSE(check());
        EXPECT_EQ(prompt.texts(), QStringList{u"Nemáte právo!"_s});
    }
    // Brings the administrator's row back before the window closes, so that closing runs with a
    // known user again.
    module<core::modules::TDM>().copyLoggedUser(1);
    r->close();
}

// "Kopie akt.hlášení" of the list's pop-up copies a report still open onto
// every machine ticked in the machine picker.
TEST_P(ReportRegisterTest, AnOpenReportIsCopiedOntoTheMachinesTickedInThePicker)
{
    report(1, false, false, false, u"10"_s, u"novak"_s);
    // The resolved report serves as the counter-example: the copy item has to be greyed for it.
    report(2, true, false, false, u"10"_s, u"novak"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    auto *grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid8"_s);
    ASSERT_TRUE(grid);
    QMenu *popup = grid->popupMenu();
    QAction *copy = popup->findChild<QAction *>(u"Kopieakthlen1"_s);
    ASSERT_TRUE(copy);
    core::data::TableDataset &list = module<core::modules::TDMdiag>().fftHlaseniAll;
    r->ManazPrehledFiltr(QString());
    ASSERT_TRUE(list.locate(u"PorHlas"_s, {2}));
    // The item is enabled or greyed while the pop-up is about to show. Emitting the signal runs
    // that step for the current report without opening a menu, so it is repeated after each
    // locate.
    Q_EMIT popup->aboutToShow();
    EXPECT_FALSE(copy->isEnabled()) << "a resolved report";
    ASSERT_TRUE(list.locate(u"PorHlas"_s, {1}));
    Q_EMIT popup->aboutToShow();
    ASSERT_TRUE(copy->isEnabled());
    QString caption;
    // Has to stand before the trigger below, which does not return until the picker is closed.
    whenModalShows([&](QWidget &shown) {
        // The cast to a reference throws if another screen comes up, so a wrong dialog cannot pass
        // for the picker.
        auto &picker = dynamic_cast<machines::TfrmVyberNastroj &>(shown);
        caption = picker.windowTitle();
        auto *button = picker.findChild<QPushButton *>(u"btnKopie"_s);
        ASSERT_TRUE(button && button->isVisibleTo(&picker));
        core::data::Dataset &machines = module<core::modules::TDMrep>().fftStrojeAll;
        for (const QString &number : {u"L-01"_s, u"P-7"_s}) {
            ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {number}));
            // The ticks are kept by bookmark, so each machine is made current first and its
            // bookmark then added to the selection.
            picker.grid()->SelectedRows().select(machines.bookmark());
        }
        button->click();
    });
    copy->trigger();
    EXPECT_EQ(caption, u"Kopie hlášení"_s);
    // Two reports at the start and one copy for each of the two ticked machines make four; the
    // machine of the source report gets a copy as well.
    EXPECT_EQ(count(u"Hlaseni"_s), 4);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE EvidCislo = 'P-7' AND Popis = ?"_s,
                          {u"Report 1"_s})
                  .toInt(),
              1);
    r->close();
}

// "Najít" opens the grid kit's find: the chosen column, any part of it, from
// the first report; the next search goes on from the report found, and a
// search from the last goes on backwards.
TEST_P(ReportRegisterTest, FindSearchesTheChosenColumnFromTheFirstReportThenOnFromTheFound)
{
    // Odd numbers are by novak and even ones by dvorak, so a search for the author has two hits, 2
    // and 4, with a miss before each.
    for (int number = 1; number <= 4; ++number)
        report(number, false, false, false, u"10"_s, number % 2 ? u"novak"_s : u"dvorak"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->ManazPrehledFiltr(QString());
    reports().first();
    using Step = std::function<void(QWidget &)>;
    // Answers one find dialog: picks the column by its field name, not its caption, types the text
    // and presses find. A scope of -1 leaves the dialog's own choice of where to start, which is
    // what some steps check.
    const auto fill = [](QWidget &dialog, const QString &field, const QString &text, int scope) {
        auto *fields = dialog.findChild<QComboBox *>(u"cbField"_s);
        fields->setCurrentIndex(fields->findData(field));
        dialog.findChild<QLineEdit *>(u"edtText"_s)->setText(text);
        if (scope >= 0)
            dialog.findChild<QRadioButton *>(u"rbScope"_s + QString::number(scope))
                ->setChecked(true);
        dialog.findChild<QPushButton *>(u"btnFind"_s)->click();
    };
    std::vector<int> found;
    std::vector<bool> goesOn;
    // One step for each dialog in turn. A search moves the current report and the dialog comes up
    // again, so a step first reads what the step before it found and then starts its own search.
    // The last step only reads and closes.
    const std::vector<Step> steps{
        // "dvor" is any part of the author "dvorak": reports 2 and 4.
        [&](QWidget &d) { fill(d, u"Kdo"_s, u"DVOR"_s, -1); },
        [&](QWidget &d) {
            found.push_back(reports()[u"PorHlas"_s].asInt());
            // After a hit the dialog has to offer going on from the found report by itself; the
            // unchanged scope then leads from report 2 to report 4.
            goesOn.push_back(d.findChild<QRadioButton *>(u"rbScope1"_s)->isChecked());
            fill(d, u"Kdo"_s, u"DVOR"_s, -1);
        },
        [&](QWidget &d) {
            found.push_back(reports()[u"PorHlas"_s].asInt());
            // Scope 3 searches from the last report, and "l-0" is part of "L-01" in every row, so
            // the hit is the last report itself, 4.
            fill(d, u"EvidCislo"_s, u"l-0"_s, 3);
        },
        [&](QWidget &d) {
            found.push_back(reports()[u"PorHlas"_s].asInt());
            // After a search from the end the preset is the backward one, so the same text next
            // finds report 3.
            goesOn.push_back(d.findChild<QRadioButton *>(u"rbScope2"_s)->isChecked());
            fill(d, u"EvidCislo"_s, u"l-0"_s, -1);
        },
        [&](QWidget &d) {
            found.push_back(reports()[u"PorHlas"_s].asInt());
            d.findChild<QPushButton *>(u"btnZpet"_s)->click();
        }};
    size_t next = 0;
    // The pointer clears itself when its dialog is destroyed, so a later dialog placed at the same
    // address is not taken for one already answered.
    QPointer<QWidget> answered;
    // Polls the event loop: with no modal dialog, or with the one already answered still closing,
    // it tries again on the next turn. It runs inside the dialogs' own event loops, as the click
    // below does not return until they are done.
    std::function<void()> answer = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == answered) {
            QTimer::singleShot(0, answer);
            return;
        }
        // The dialog is noted and the counter moved on before the step's click can take effect, so
        // no dialog is answered twice and no step is run twice.
        answered = modal;
        steps[next++](*modal);
        if (next < steps.size())
            QTimer::singleShot(0, answer);
    };
    QTimer::singleShot(0, answer);
    // The first timer is set before this click, because the button opens the modal dialog and the
    // answers have to come from within it.
    r->findChild<QPushButton *>(u"LMDButton15"_s)->click();
    EXPECT_EQ(next, steps.size());
    // The hits in order: 2 and 4 by author, 4 again from the end by machine, then 3 backwards.
    EXPECT_EQ(found, (std::vector<int>{2, 4, 4, 3})) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(goesOn, (std::vector<bool>{true, true}));
    r->close();
}

TEST_P(ReportRegisterTest, TheLastOpenStopReportClearsTheMachineFlagInTheSameSave)
{
    // The machine starts stopped, with a warning and a shut-down date; the date is what lets the
    // warning outlive the last report.
    db().exec(u"UPDATE Stroje SET JeStop = ?, JeVystraha = ?, DatumOdstaveni = ? WHERE EvidCislo = 'L-01'"_s,
              {true, true, QDate(2024, 12, 1)});
    // Both reports stop the machine, so resolving one of them must not set it going yet.
    for (int number : {1, 2}) {
        report(number, false, false, false, u"10"_s, u"MASTER"_s);
        db().exec(u"UPDATE Hlaseni SET JeStop = ?, JeVystraha = ? WHERE PorHlas = ?"_s,
                  {true, true, number});
    }
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // Resolves one report as the register does: the machine's state is refreshed while the report
    // is still unresolved, and then the report is posted. Both changes lie in one save scope and
    // are kept together by the commit.
    const auto resolve = [&](int number) {
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
        core::db::SaveScope scope(db());
        r->RefreshStavuStroje(true, true, false, false);
        reports().edit();
        reports()[u"Vyrizeno"_s] = true;
        reports().post();
        scope.commit();
    };
    // A column name cannot be bound as a parameter, so it is put into the text; the value is read
    // from the table and not from a data set that may be out of date.
    const auto machineFlag = [&](const QString &flag) {
        return db().scalar(u"SELECT %1 FROM Stroje WHERE EvidCislo = 'L-01'"_s.arg(flag)).toBool();
    };
    resolve(1);
    EXPECT_TRUE(machineFlag(u"JeStop"_s)) << "the second report still stops it";
    resolve(2);
    EXPECT_FALSE(machineFlag(u"JeStop"_s));
    EXPECT_TRUE(machineFlag(u"JeVystraha"_s)) << "a shut-down machine keeps its warning";
    r->close();
}

TEST_P(ReportRegisterTest, RowsAreColouredByTheirState)
{
    // Each setting has a value of its own, so a wrong background or font colour shows which
    // setting was taken by mistake.
    db().exec(u"UPDATE Param SET ColHlaVyr = ?, ColHlaVyrF = ?, ColHlaNev = ?, ColHlaNevF = ?, "
              "ColHlaOds = ?, ColHlaOdsF = ?"_s,
              {0x00FF00, 0x000001, 0x0000FF, 0x000002, 0xFF0000, 0x000003});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s},
                             {u"Color"_s, 0x00FFFF}, {u"ColorF"_s, 0x000004}});
    // Report 4 has the coloured type and is resolved, yet has to come out black on white: being
    // taken over outweighs both. Reports 2 and 3 are both new, and there the type's colour wins
    // over the general one. Only the new reports are bold.
    const struct
    {
        int number;
        bool resolved, postponed, takenOver;
        QString type;
        int background, font;
        bool bold;
    } cases[] = {
        {1, true, false, false, {}, 0x00FF00, 0x000001, false},  // resolved
        {2, false, false, false, {}, 0x0000FF, 0x000002, true},  // new, type without colour
        {3, false, false, false, u"POR"_s, 0x00FFFF, 0x000004, true}, // new, type's colour
        {4, true, false, true, u"POR"_s, 0xFFFFFF, 0x000000, false},  // taken over
        {5, false, true, false, {}, 0xFF0000, 0x000003, false},  // postponed
    };
    for (const auto &c : cases) {
        report(c.number, c.resolved, c.postponed, c.takenOver, u"10"_s, u"MASTER"_s);
        if (!c.type.isEmpty())
            db().exec(u"UPDATE Hlaseni SET TypHlas = ? WHERE PorHlas = ?"_s, {c.type, c.number});
    }
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // The empty filter is needed for report 4, which the default filter hides as taken over.
    r->ManazPrehledFiltr({});
    ui::forms::DatasetGrid *grid = r->SMDBGrid8();
    for (const auto &c : cases) {
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {c.number}));
        // The record number is used as the grid's row as it stands, with no offset, both here and
        // for the row headers further down.
        const int row = reports().recNo();
        const failures::ReportRowLook look = r->rowLook(row);
        EXPECT_EQ(look, (failures::ReportRowLook{c.background, c.font, c.bold, false}))
            << c.number;
        const QModelIndex cell = grid->model()->index(row, 0);
        EXPECT_TRUE(grid->model()->data(cell, Qt::BackgroundRole).isValid()) << c.number;
    }

    // Documents, a machine out of operation, both: the indicator's pictures.
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ? WHERE EvidCislo = 'P-7'"_s, {true});
    // After these two updates report 1 has documents only, 3 only the machine out of operation, 2
    // has both and 4 neither.
    db().exec(u"UPDATE Hlaseni SET JeDok = ? WHERE PorHlas IN (1, 2)"_s, {true});
    db().exec(u"UPDATE Hlaseni SET EvidCislo = 'P-7' WHERE PorHlas IN (2, 3)"_s);
    // The updates went straight to the database, so the open list has to be read again before it
    // can show them.
    reports().refresh();
    // Two signs at once give one wider picture, 36 by 17 instead of 16 by 16. A row without signs
    // has a null picture, whose size is 0 by 0.
    const struct
    {
        int number;
        QSize size;
    } glyphs[] = {{1, {16, 16}}, {2, {36, 17}}, {3, {16, 16}}, {4, {0, 0}}};
    for (const auto &g : glyphs) {
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {g.number}));
        const QVariant picture =
            grid->model()->headerData(reports().recNo(), Qt::Vertical, Qt::DecorationRole);
        EXPECT_EQ(picture.value<QPixmap>().size(), g.size) << g.number;
    }
    r->close();
}

TEST_P(ReportRegisterTest, TheMenuOffersTheFirstThreeStoredFiltersAndABrokenOneFallsBack)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s);
    report(2, true, false, true, u"10"_s, u"MASTER"_s);
    // The codes and the personal order differ on purpose. By order the filters run 12, 14, 13, 15,
    // 11, so the first three are offered and the last two left out. Filter 14 names a field that
    // the reports do not have.
    const struct
    {
        int cis, order;
        QString popis, filter;
    } stored[] = {
        {11, 5, u"pátý"_s, u"PorHlas = 1"_s},      {12, 1, u"první"_s, u"PorHlas = 2"_s},
        {13, 3, u""_s, u"PorHlas >= 1"_s},         {14, 2, u"rozbitý"_s, u"Neznamy = 1"_s},
        {15, 4, u"čtvrtý"_s, u"PorHlas = 1"_s},
    };
    for (const auto &s : stored)
        insertRow(u"UISFiltr"_s, {{u"User"_s, 1}, {u"File"_s, u"Hlaseni"_s}, {u"Cis"_s, s.cis},
                                  {u"OsobniPor"_s, s.order}, {u"Popis"_s, s.popis},
                                  {u"Filter"_s, s.filter}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->PopupMenuFiltrPopup();
    QStringList offered;
    for (int i = 1; i <= 3; ++i) {
        QAction *item = r->PopupMenuFiltr()->findChild<QAction *>(u"UisFiltr%1"_s.arg(i));
        // An item left over when fewer filters are stored would be hidden, so only the visible
        // ones count as offered.
        if (item->isVisible())
            offered.append(item->text());
    }
    // Each text begins with the filter's code in brackets, by which it is found again when chosen.
    // Filter 13 is listed with its expression.
    EXPECT_EQ(offered, (QStringList{u"[12] první"_s, u"[14] rozbitý"_s, u"[13] PorHlas >= 1"_s}));

    r->PopupMenuFiltr()->findChild<QAction *>(u"UisFiltr1"_s)->trigger();
    // Report 2 is taken over, so its appearance shows that the stored filter replaces the default
    // one instead of narrowing it.
    EXPECT_EQ(shown(), QList<int>{2});
    prompt.clear();
    r->PopupMenuFiltr()->findChild<QAction *>(u"UisFiltr2"_s)->trigger();
    EXPECT_EQ(prompt.texts(), QStringList{u"Chybně nastavený vstupní filtr, nelze aplikovat!\n"
                                          "Zkontrolujte a opravte."_s});
    // The broken filter is reported and the default takes its place, so report 1 is shown and not
    // the result of the filter chosen before.
    EXPECT_EQ(r->filter()->userFilter(), u"Prevzato = false"_s);
    EXPECT_EQ(shown(), QList<int>{1});
    // An accelerator between the digits still names filter 12.
    r->PouzijUisFiltr(u"[1&2] první"_s);
    EXPECT_EQ(shown(), QList<int>{2});
    r->close();
}

TEST_P(ReportRegisterTest, TheComfortFilterJoinsTheListFilterWithItsMachinesAndModules)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s, u"L-01"_s);
    report(2, false, false, false, u"20"_s, u"MASTER"_s, u"P-7"_s);
    report(3, true, false, true, u"20"_s, u"MASTER"_s, u"P-7"_s);
    // Only report 1 names a module, M1. The other two are found by their machine alone.
    db().exec(u"UPDATE Hlaseni SET KodModul = ? WHERE PorHlas = 1"_s, {u"M1"_s});
    for (const QString &module : {u"M1"_s, u"M2"_s})
        insertRow(u"Moduly"_s, {{u"SkMod"_s, u"G1"_s}, {u"KodModul"_s, module},
                                {u"NazevModul"_s, module}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // Sets the list's filter first, since the comfort filter is joined to the one in force with
    // AND.
    r->PopupMenuFiltr()->findChild<QAction *>(u"mniBezPrevzatych"_s)->trigger();

    // The order of the double clicks matters: the modules belong to the machine chosen before
    // them, so M1 and M2 go with L-01, and P-7 added afterwards stays without modules.
    whenModalShows([](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmKomfortFiltr &>(screen);
        ASSERT_TRUE(form.tblStroje().locate(u"EvidCislo"_s, {u"L-01"_s}));
        form.machineDoubleClicked();
        for (const QString &module : {u"M1"_s, u"M2"_s}) {
            ASSERT_TRUE(form.tblModuly().locate(u"KodModul"_s, {module}));
            form.moduleDoubleClicked();
        }
        ASSERT_TRUE(form.tblStroje().locate(u"EvidCislo"_s, {u"P-7"_s}));
        form.machineDoubleClicked();
        form.BitBtn1Click();
    });
    QAction *comfort = r->PopupMenuFiltr()->findChild<QAction *>(u"KomfortFiltr1"_s);
    EXPECT_FALSE(comfort->text().contains(u"KomfortFiltr"_s)) << "words, not the table's name";
    comfort->trigger();
    // The modules of one machine are joined with OR and bound to it with AND, and the machines are
    // joined with OR. The brackets keep the list's own filter in force for both machines.
    EXPECT_EQ(r->filter()->userFilter(),
              u"(Prevzato = false) AND ((([EvidCislo] = 'L-01') AND ([KodModul] = 'M1' OR "
              "[KodModul] = 'M2')) OR ([EvidCislo] = 'P-7'))"_s);
    // Report 3 lies on P-7 but is taken over, so the first half of the filter removes it.
    EXPECT_EQ(shown(), (QList<int>{1, 2}));
    // Two machines and two modules were chosen, and each is kept as a row of its own.
    EXPECT_EQ(count(u"KomfortFiltr"_s), 4) << "kept for the user's next time";
    r->close();
}

TEST_P(ReportRegisterTest, AnUnfinishedReportKeepsTheWindowAndLosesNothing)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // Editing the shared data set directly is enough to leave a report unfinished, as the window
    // looks at the same one.
    reports().edit();
    reports()[u"Popis"_s] = u"rozepsáno"_s;
    const QString refused = u"Není dokončené hlášení! Nejprve uložte nedokončenou práci."_s;

    r->close();
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(prompt.texts(), QStringList{refused});
    prompt.clear();
    // Leaving the window is refused with the same message as closing it, and neither ends the
    // editing.
    EXPECT_FALSE(r->FormDeactivate());
    EXPECT_EQ(prompt.texts(), QStringList{refused});
    EXPECT_TRUE(reports().isEditing());
    EXPECT_EQ(reports()[u"Popis"_s].asString(), u"rozepsáno"_s) << "nothing typed is lost";

    // The workflows switch the list's filter off while they edit and on again.
    r->ManazPrehledFiltr(u"Prevzato = false"_s);
    r->VypniFiltrSeznamu();
    // The report has to be posted while the filter is off, and only then is the filter switched on
    // again.
    EXPECT_FALSE(reports().isFiltered());
    reports().post();
    r->ZapniFiltrSeznamu();
    EXPECT_TRUE(reports().isFiltered());
    prompt.clear();
    EXPECT_TRUE(r->FormDeactivate());
    r->close();
    EXPECT_FALSE(r->isVisible());
    // The prompt was emptied before the two calls, so this covers both leaving and closing: with
    // the report posted, neither may ask or warn.
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(ReportRegisterTest, ACallerPicksAReportEvenOneTheDefaultFilterHides)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s);
    report(2, true, false, true, u"10"_s, u"MASTER"_s);
    // Under its picker name the same window class opens modally with an OK button, so the handler
    // is set before the screen is opened.
    whenModalShows([this](QWidget &screen) {
        auto &r = dynamic_cast<TfrmHlaseni &>(screen);
        EXPECT_TRUE(r.isPicking());
        // Report 2 is taken over and thus outside the default filter; without this the locate
        // below would not find it.
        r.ManazPrehledFiltr({});
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
        QPushButton *ok = r.findChild<QPushButton *>(u"btnOK"_s);
        ASSERT_TRUE(ok && ok->isVisible());
        ok->click();
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmHlaseniVyber"_s));
    // The caller gets only true or false from the opening and reads the chosen report from the
    // shared data set, whose current row must still be the picked one.
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 2);

    // Closing without OK has to count as no choice, whichever report happens to be current.
    whenModalShows([](QWidget &screen) { screen.close(); });
    EXPECT_FALSE(window->shell().screens.open(u"TfrmHlaseniVyber"_s)) << "closed without OK";
    auto *r = qobject_cast<TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
    ASSERT_TRUE(r) << "the picker is the kept register";
    EXPECT_FALSE(r->findChild<QPushButton *>(u"btnOK"_s)->isVisible());
}

TEST_P(ReportRegisterTest, StartScreensAndTheReportTimerOpenTheRegister)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s);
    report(2, true, false, true, u"10"_s, u"MASTER"_s);
    // The register exists but is hidden, as after the start-up; the start screen then has to show
    // this window.
    ASSERT_TRUE(window->shell().screens.create(u"TfrmHlaseni"_s));
    EXPECT_TRUE(window->shell().screens.open(u"TfrmHlaseniStart"_s));
    auto *r = qobject_cast<TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
    ASSERT_TRUE(r && r->isVisible());
    EXPECT_EQ(r->filter()->userFilter(), u"Prevzato = false"_s) << "no input filter stored";
    EXPECT_EQ(shown(), QList<int>{1});
    r->close();

    // A report written meanwhile; the tray's item opens the list read again
    // and starts a new report there (its machine picker cancelled here).
    report(3, false, false, false, u"10"_s, u"NOVAK"_s);
    // Lights the notice as if a new report had been announced, so that its item can be clicked.
    window->shell().tray.show(shell::TrayNotices::TrayNewHlas);
    QString picker;
    // The handler only notes which screen came up and chooses no machine; it has to be in place
    // before the tray's item is clicked.
    whenModalShows([&](QWidget &modal) { picker = modal.objectName(); });
    window->shell().tray.TrayNewHlasClick();
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(picker, u"TfrmVyberNastroj"_s);
    ASSERT_TRUE(r->entry().isEntering());
    // A new report is still being entered at this point, so it is ended before the list is walked.
    // The result is reports 1 and 3 with no third row from the abandoned entry.
    r->entry().LMDButton2Click(true);
    EXPECT_EQ(shown(), (QList<int>{1, 3}));
    // The label has the form position/count, so the part after the slash is the count: "1/2" gives
    // "2".
    EXPECT_EQ(r->lVet()->text().section(u'/', 1).trimmed(), u"2"_s);
    r->close();
}

TEST_P(ReportRegisterTest, TheMaintenanceTabKeepsTheRepairFlagAndSumsTheCosts)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s);
    // Writes one maintenance record for report 1 with material costs fixed at 5, so the tests vary
    // only the type and the internal costs.
    const auto maintenance = [&](int pc, const QString &type, double internal) {
        insertRow(u"Udrzby"_s, {{u"EvidCisloStroje"_s, u"L-01"_s}, {u"NazevStroje"_s, u"Lis"_s},
                                {u"DruhUdrzby"_s, u"OPR"_s}, {u"ProfPC"_s, pc},
                                {u"PorHlas"_s, 1}, {u"TypUdr"_s, type},
                                {u"IntNaklady"_s, internal}, {u"MatNaklady"_s, 5.0}});
    };
    maintenance(1, u"Oprava"_s, 100.0);
    maintenance(2, u"Preventivni"_s, 20.0);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    // Entering the tab works out the repair flag from the records and opens the cost query. Here
    // the record of type "Oprava" sets the flag.
    r->showTab(u"TabSheet7"_s);
    EXPECT_TRUE(reports()[u"JeOpr"_s].asBool());
    // The flag has to be stored in the table too, not only held in the open list.
    EXPECT_EQ(db().scalar(u"SELECT JeOpr FROM Hlaseni WHERE PorHlas = 1"_s).toBool(), true);
    core::data::QueryDataset &costs = r->details().ffqNaklady;
    ASSERT_TRUE(costs.isActive());
    // Internal costs 100 and 20 with material costs of 5 each: 100 + 5 + 20 + 5 = 130.
    EXPECT_DOUBLE_EQ(costs[u"CelkemNaklady"_s].asFloat(), 130.0);

    // Only the preventive record remains. The flag is worked out on entering the tab, so the tab
    // is left and entered again to have it cleared.
    db().exec(u"DELETE FROM Udrzby WHERE TypUdr = 'Oprava'"_s);
    r->showTab(u"TabSheet2"_s);
    EXPECT_FALSE(costs.isActive()) << "closed again on the list";
    r->showTab(u"TabSheet7"_s);
    EXPECT_FALSE(reports()[u"JeOpr"_s].asBool());
    r->close();
}

TEST_P(ReportRegisterTest, TheDetailOpensTheFieldsTheRoleMayChange)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s);
    // The row for role 2 is made here, since the loop below only updates rows and would change
    // nothing for a role without one.
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniUdrzba"_s, true}, {u"EditHlas"_s, true}});
    // The right opens all the listed fields to the administrator and, without it, even he has them
    // closed. For the ordinary user it opens the machine, type and description but not the
    // resolution type or cost centre.
    const struct
    {
        const char *who;
        bool administrator, editHlas;
        QStringList enabled, disabled;
    } cases[] = {
        {"administrator with the right", true, true,
         {u"edtEvidCislo"_s, u"edtPopis"_s, u"edtTypRes"_s, u"edtNaklStredisko"_s}, {}},
        {"administrator without it", true, false, {},
         {u"edtEvidCislo"_s, u"edtPopis"_s, u"edtTypRes"_s}},
        // Last: the user stays logged in.
        {"user with the right", false, true, {u"edtEvidCislo"_s, u"edtPopis"_s, u"edtTypHlas"_s},
         {u"edtTypRes"_s, u"edtNaklStredisko"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who);
        const int role = c.administrator ? 1 : 2;
        // The right is changed before the login and the opening, so that both find the new value.
        db().exec(u"UPDATE Rights SET EditHlas = ? WHERE TYPUIS = ?"_s, {c.editHlas, role});
        if (!c.administrator)
            logInRestricted(u"novak"_s);
        TfrmHlaseni *r = openRegister();
        ASSERT_TRUE(r);
        r->showTab(u"TabSheet4"_s);
        for (const QString &name : c.enabled)
            EXPECT_TRUE(r->findChild<ui::forms::FieldEditor *>(name)->isEnabled()) << name.toStdString();
        for (const QString &name : c.disabled)
            EXPECT_FALSE(r->findChild<ui::forms::FieldEditor *>(name)->isEnabled()) << name.toStdString();
        r->close();
        // Frees the window so that the next case builds one under its own rights and login.
        window->windowHost().closeRegisters();
    }
}

TEST_P(ReportRegisterTest, TitlesSortAndTheFindsReachTheDescriptions)
{
    for (int number : {1, 2, 3})
        report(number, false, false, false, u"10"_s, u"MASTER"_s);
    db().exec(u"UPDATE Hlaseni SET Popis = 'ložisko hučí' WHERE PorHlas = 2"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->ManazPrehledFiltr({});
    // The clicks build on each other. The report number has one order, so a second click changes
    // nothing; the estimated end goes from ascending to descending; a click on the looked-up name
    // leaves the order of the click before it.
    const struct
    {
        QString field;
        QString index;
    } clicks[] = {
        {u"PorHlas"_s, u"byPorHlas"_s},
        {u"PorHlas"_s, u"byPorHlas"_s},
        {u"OdhadKonecOpravy"_s, u"byOdhadKonecOpravyAsc"_s},
        {u"OdhadKonecOpravy"_s, u"byOdhadKonecOpravyDes"_s},
        {u"KdoFullLookUp"_s, u"byOdhadKonecOpravyDes"_s}, // does not sort
    };
    for (const auto &c : clicks) {
        r->SMDBGrid8TitleClick(c.field);
        EXPECT_EQ(reports().indexName(), c.index) << c.field.toStdString();
    }
    // Puts the order by number back, so the searches below run over the reports as 1, 2, 3.
    r->SMDBGrid8TitleClick(u"PorHlas"_s);

    // The capitals have to match "hučí" in lower case, accents included. A hit makes the report
    // current and turns to the detail tab, where its description can be read.
    r->findInDescriptions(u"HUČÍ"_s, false);
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 2);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet4"_s);
    prompt.clear();
    // Report 2 is the only match and already current, so the search goes on and runs out. The same
    // text with the flag set ends with a different message.
    r->findInDescriptions(u"HUČÍ"_s, false);
    EXPECT_EQ(prompt.texts(), QStringList{u"Vyhledávání ukončeno."_s});
    prompt.clear();
    r->findInDescriptions(u"HUČÍ"_s, true);
    EXPECT_EQ(prompt.texts(), QStringList{u"Nenalezeno!"_s});

    r->showTab(u"TabSheet2"_s);
    // Only the data set is moved here, not the grid; the caption has to follow all the same.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {3}));
    EXPECT_TRUE(r->findChild<QGroupBox *>(u"GroupBox2"_s)->title().startsWith(u"[3] "_s))
        << "the detail's caption follows the current report";

    // The title strip tells the filter in force; the count reads the list again.
    r->PopupMenuFiltr()->findChild<QAction *>(u"mniBezPrevzatych"_s)->trigger();
    prompt.clear();
    r->LMDDockLabel2DblClick();
    EXPECT_EQ(prompt.texts(), QStringList{u"Prevzato = false"_s});
    prompt.clear();
    r->lVetDblClick();
    // Only the start of the message is compared, because the rest is not fixed by this test.
    EXPECT_TRUE(prompt.texts().value(0).startsWith(u"DMdiag.fftHlaseniAll Refresh "_s));
    r->close();
}

// The login dialog of log out and in again: OK with the name and password set.
struct NamedLoginUi final : core::login::LoginUi
{
    // Set by the test before the log out; the dialog below hands both values over as if they had
    // been typed.
    QString name;
    QString password;
    bool askFirstAdministrator(core::login::FirstAdministrator &) override { return false; }
    bool showLoginDialog(core::login::LoginDialogLogic &logic, const QString &,
                         const QStringList &) override
    {
        // Presses OK once and goes by the logic's own verdict, so a refused password counts as a
        // closed dialog and is not tried again.
        return logic.pressOk(name, password) == core::login::LoginDialogLogic::Outcome::LoggedIn;
    }
};

// The lifecycle needs an unlock dialog to be constructed, but this test never locks the program,
// so this one always declines.
struct NoUnlockUi final : core::login::UnlockUi
{
    bool showUnlockDialog(core::login::UnlockDialogLogic &, const QString &) override
    {
        return false;
    }
    void raiseUnlockDialog() override { }
};

TEST_P(ReportRegisterTest, AnUnsavedReportKeepsTheProgramAndALogOutAndInMakesTheRegisterAgain)
{
    report(1, false, false, false, u"10"_s, u"MASTER"_s);
    report(2, false, false, false, u"20"_s, u"MASTER"_s);
    report(3, true, false, true, u"10"_s, u"MASTER"_s);
    // The same hasher stores novak's password and is given to the login, which has to be so for
    // the typed password to match the stored hash.
    const core::login::PasswordHash hasher;
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"CELEJMENO"_s, u"Jan"_s},
                         {u"TypUIS"_s, 2}, {u"HESLO"_s, hasher.hash(u"Heslo123"_s)}});
    // He wants the reports at start; he sees centre 10 only.
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 7}, {u"Hlaseni"_s, true}, {u"StrojeRights"_s, true}});
    // With this and the StrojeRights switch the new user sees centre 10 only, so report 2 must
    // vanish after the change of user.
    insertRow(u"UiStRightFiltry"_s, {{u"KODUIS"_s, 7}, {u"Filtr"_s, u"NaklStredisko = '10'"_s}});
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniUdrzba"_s, true}});

    core::login::LoginSession session;
    session.Acces = core::login::TdtmLogin(db(), prompt)
                        .CreateAccesObject(u"MASTER"_s, u"Velmaris"_s, 2, {});
    session.LoggedUser = session.vLoggedUser = u"MASTER"_s;
    NamedLoginUi ui;
    ui.name = u"novak"_s;
    ui.password = u"Heslo123"_s;
    NoUnlockUi unlockUi;
    shell::MainWindowLifecycle::Services services;
    // The program's rebuild frees the registers with the old user's data.
    services.rebuild = [this] { window->windowHost().closeRegisters(); };
    // Points the shared user row at the person who has just logged in; the register's rights and
    // filters are taken from it.
    services.setLoggedUser = [this](const core::login::UserRow &row) {
        module<core::modules::TDM>().copyLoggedUser(row.KODUIS);
    };
    // Made after the session, the hasher and both dialogs it is given, so it is also destroyed
    // before them.
    auto lifecycle = std::make_unique<shell::MainWindowLifecycle>(
        *context, *window,
        shell::MainWindowLifecycle::Login{session, hasher, {u"Velmaris"_s, {}, 2}, ui, {},
                                          unlockUi},
        std::move(services));
    // As at the start-up: the commands first, then the user's rights.
    window->login(1, 1);
    lifecycle->startUser(*core::login::UserAccounts(db()).findByName(u"MASTER"_s));

    // The guarded pointer turns null when the window is destroyed, which is what the check after
    // the log out relies on.
    QPointer<TfrmHlaseni> before = openRegister();
    ASSERT_TRUE(before);
    // A report being written keeps the program open and its register in front.
    before->close();
    // The register is closed before the editing begins, so the refused end of the program also has
    // to bring it back to the screen.
    reports().edit();
    prompt.clear();
    EXPECT_FALSE(lifecycle->closeQuery());
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Není dokončené hlášení! Nejprve uložte nedokončenou práci."_s});
    EXPECT_TRUE(before->isVisible());
    // The editing has to end here, because an unfinished report would stand in the way of the log
    // out as well.
    reports().cancel();

    // The log out asks for a confirmation, so the answer has to wait in the queue before the menu
    // item is triggered.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    window->menuAction(u"Odhlenpihlennovhouivatele1"_s)->trigger();
    // The old window may only be marked for deletion at this point; this carries the deletion out
    // so that the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(before) << "the old user's register is gone";
    auto *after = qobject_cast<TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
    ASSERT_TRUE(after) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(after->isVisible()) << "shown, as he wants the reports at start";
    EXPECT_EQ(after->filter()->userFilter(), u"Prevzato = false"_s);
    // Report 2 is outside his cost centre and report 3 is taken over, so one report is left.
    EXPECT_EQ(shown(), QList<int>{1}) << "in his rights";
    after->close();
}

TEST_P(ReportRegisterTest, TheRepairButtonDropsItsMenuOnceUntilRearmedAndKeepsTheSwitch)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    QToolButton *button = r->LMDButton3();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), u"Oprava"_s);
    EXPECT_EQ(button->menu(), r->PopupMenuStroj());
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
    // The repairs written from a report fill the menu; one item stands in.
    r->PopupMenuStroj()->addAction(u"Zápis opravy"_s);
    int drops = 0;
    // Counts the drops and closes the menu on the next turn of the event loop. At this moment the
    // menu is not on the screen yet, so closing it at once would have no effect.
    QObject::connect(r->PopupMenuStroj(), &QMenu::aboutToShow, r, [&drops, r] {
        ++drops;
        QTimer::singleShot(0, r->PopupMenuStroj(), &QMenu::close);
    });
    // Sends the event and then runs the event loop, so that the drop and the closing timer above
    // are finished before the next check.
    const auto send = [](QObject *to, QEvent::Type type) {
        QEvent event(type);
        QCoreApplication::sendEvent(to, &event);
        QCoreApplication::processEvents();
    };
    const auto hover = [&] { send(button, QEvent::Enter); };

    hover();
    EXPECT_EQ(drops, 1);
    // The pointer enters a second time without a leave between, so the menu must stay up: one drop
    // spends the readiness until something restores it.
    hover();
    EXPECT_EQ(drops, 1) << "once until re-armed";
    send(button, QEvent::Leave);
    hover();
    EXPECT_EQ(drops, 2) << "leaving the button re-arms";
    // The key goes to the form and not to the button, so re-arming does not depend on where the
    // focus is.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(r, &key);
    hover();
    EXPECT_EQ(drops, 3) << "a key press re-arms";
    // The press likewise lands on the form, at a point near its corner, and not on the button.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), r->mapToGlobal(QPointF(1, 1)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(r, &click);
    hover();
    EXPECT_EQ(drops, 4) << "a click on the form re-arms";

    // The right-click menu shows the stored switch and stores a change.
    QMenu *menu = r->repairButtonMenu();
    QAction *automatic = menu->findChild<QAction *>(u"AutoDropDown1"_s);
    ASSERT_TRUE(automatic);
    // The check mark is brought up to date from the stored switch when the menu is about to show,
    // so the signal is sent before the mark is read.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(automatic->isChecked()) << "on by default";
    automatic->trigger();
    // The default given here is true, so a result of false can only come from a value that was
    // really stored.
    EXPECT_FALSE(registry->value(u"TfrmHlaseni/AutoDropDown"_s, true).toBool());
    // Re-arms the button first. Without this the missing drop would prove nothing about the
    // switch, as the button would still be spent.
    send(button, QEvent::Leave);
    hover();
    EXPECT_EQ(drops, 4) << "switched off";
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(automatic->isChecked());
    automatic->trigger();
    send(button, QEvent::Leave);
    hover();
    EXPECT_EQ(drops, 5) << "switched on again";
}

TEST_P(ReportRegisterTest, OneKindOfRepairFromAReportLeavesTheButtonWithoutMenuAndArrow)
{
    // Each round sets one of the two settings and clears the other, so either of them alone has to
    // be enough.
    for (const QString &only : {u"HlasJenOsOprava"_s, u"HlasJenZkrOprava"_s}) {
        SCOPED_TRACE(only.toStdString());
        // The button is set up with the window, so the one from the round before must be freed for
        // the changed settings to count.
        window->windowHost().closeRegisters();
        db().exec(u"UPDATE Param SET HlasJenOsOprava = ?, HlasJenZkrOprava = ?"_s,
                  {only == u"HlasJenOsOprava"_s, only == u"HlasJenZkrOprava"_s});
        TfrmHlaseni *r = openRegister();
        ASSERT_TRUE(r);
        // The pop-up still exists in the window; it is only not attached to the button, so a click
        // has a single meaning.
        EXPECT_EQ(r->LMDButton3()->menu(), nullptr);
        EXPECT_NE(r->LMDButton3()->popupMode(), QToolButton::MenuButtonPopup);
        int drops = 0;
        QObject::connect(r->PopupMenuStroj(), &QMenu::aboutToShow, r, [&drops] { ++drops; });
        // The menu could also be dropped by the hover and not by the button's own arrow, so that
        // way is tried as well.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(r->LMDButton3(), &enter);
        QCoreApplication::processEvents();
        EXPECT_EQ(drops, 0) << "nothing drops";
    }
}

} // namespace

// Tests written with TEST_P run only when a set of parameters is instantiated for them; here that
// set is the database backends, so every test above runs once on each.
VELMARIS_INSTANTIATE_BACKENDS(ReportRegisterTest);
