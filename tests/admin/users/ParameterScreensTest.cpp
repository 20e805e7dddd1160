/*
 * Drives the parameter windows as a user would: a test opens one from the main menu or by its
 * registered name, works its widgets inside a callback that runs while the window is modal, and
 * then checks the database. The callback has to be armed before the window opens, because control
 * comes back to the test only after it closes. Expectations inside the callback therefore see
 * edits in progress, and those after it see what closing kept or dropped. Several tests change
 * rows with SQL first, so that a window starts from a known value.
 */
#include "ScreenFixture.h"

#include "admin/users/forms/TfrmParam.h"
#include "admin/users/forms/TfrmParamUIS.h"
#include "admin/users/forms/TfrmPovUdaje.h"
#include "admin/users/forms/TfrmUISparamAll.h"
#include "admin/users/forms/UserParamTabs.h"
#include "core/app/Texts.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using apptest::ScreenTest;

class ParameterScreensTest : public ScreenTest
{
protected:
    // The parameters are read without a WHERE clause, as a single row, so that row must exist
    // before a window is opened on it.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (!IsSkipped())
            db().exec(u"INSERT INTO Param (Nazev) VALUES ('Závod')"_s);
    }

    // A failed ASSERT here leaves only this helper, not the calling test, whose later expectations
    // then run without the window having been opened.
    void openFromMenu(const QString &item, std::function<void(QWidget &)> check)
    {
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action) << item.toStdString();
        ASSERT_TRUE(action->isEnabled()) << item.toStdString();
        whenModalShows(std::move(check));
        action->trigger();
        // Objects released with deleteLater wait for the event loop, which a test does not return
        // to. Sending the deferred deletes by hand clears them away before the next window opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The check box of a field's editor on the screen.
    static QCheckBox *box(QWidget &screen, const QString &field)
    {
        auto *editor = screen.findChild<ui::forms::FieldEditor *>(field);
        // Null when the screen has no such field or the field is edited by something other than a
        // check box; click() turns that into a failed assertion.
        return editor ? qobject_cast<QCheckBox *>(editor->editor()) : nullptr;
    }

    static void click(QCheckBox *box)
    {
        ASSERT_TRUE(box);
        // A check box reacts only over its indicator and label, so the click goes near the left
        // edge; the middle of a stretched box could miss both. Processing events afterwards lets
        // queued reactions finish before the next check.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QCoreApplication::processEvents();
    }

    // Runs the users' find with a text from the first or the last row,
    // answering the dialog each time it opens (opens times, the last search
    // finding nothing); answers the users the list stood on at each
    // reopening.
    QList<int> findUsers(admin::users::TfrmUISparamAll &screen, const QString &text, bool fromLast,
                         int opens)
    {
        QList<int> seen;
        int answered = 0;
        // The callback arms itself again and refers to locals by reference, so it is valid only
        // while this function runs. With opens = 3 the first call enters the text, the second and
        // third each record the row just found, and the last search finds nothing, leaving two
        // users in the result.
        std::function<void(QWidget &)> answer = [&](QWidget &dialog) {
            if (answered > 0)
                seen.append(screen.parameters().users().field(u"KODUIS"_s).asInt());
            // Has to come before accept(), since the search it starts opens the next dialog.
            if (++answered < opens)
                whenModalShows(answer);
            auto *edit = dialog.findChild<QLineEdit *>(u"FindText"_s);
            auto *origin =
                dialog.findChild<QRadioButton *>(fromLast ? u"FromLast"_s : u"FromFirst"_s);
            ASSERT_TRUE(edit && origin);
            // Text and starting end are entered only once; later openings accept the dialog as it
            // stands, which tests that the search goes on from the row found.
            if (answered == 1) {
                edit->setText(text);
                origin->setChecked(true);
            }
            static_cast<QDialog &>(dialog).accept();
        };
        whenModalShows(answer);
        auto *find = screen.findChild<QToolButton *>(u"LMDButton15"_s);
        EXPECT_TRUE(find);
        if (find)
            find->click();
        EXPECT_EQ(answered, opens);
        return seen;
    }

    QVariant param(const QString &field)
    {
        return db().scalar(u"SELECT %1 FROM Param"_s.arg(db().dialect().identifier(field)));
    }
    QVariant userParam(int user, const QString &field)
    {
        return db().scalar(
            u"SELECT %1 FROM UisParam WHERE KodUIS = ?"_s.arg(db().dialect().identifier(field)),
            {user});
    }
};

TEST_P(ParameterScreensTest, RequiredFieldsSeedGuardTheirBuiltInRowsAndSetTheSwitch)
{
    openFromMenu(u"Requiredfields1"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<admin::users::TfrmPovUdaje &>(modal);
        using Page = admin::users::TfrmPovUdaje::Page;
        // Opening the window has already filled the empty table: 2 machine, 2 maintenance, 3
        // failure-report and 8 short-repair rows.
        EXPECT_EQ(count(u"PovUdaje"_s), 15);
        ui::forms::DatasetGrid *grid = screen.grid(Page::Stroje);
        ASSERT_TRUE(grid);
        grid->dataset().first();
        const QRect first = grid->visualRect(grid->model()->index(0, grid->columnOf(u"Caption"_s)));
        // Double-clicking a row in the grid is the gesture for removing it, so an unchanged count
        // shows that the built-in row was refused.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first.center());
        EXPECT_EQ(count(u"PovUdaje"_s), 15) << "a protected row stays";

        QListWidget *fields = screen.fieldList(Page::Stroje);
        // The blank after the name limits the match to the field called exactly Vyrobce, leaving
        // out longer names that begin with it.
        const QList<QListWidgetItem *> found =
            fields->findItems(u"Vyrobce "_s, Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1);
        // The type reads in words; the row stores the engine's name.
        EXPECT_TRUE(found.front()->text().endsWith(u"  Text"_s)) << found.front()->text().toStdString();
        Q_EMIT fields->itemDoubleClicked(found.front());
        EXPECT_EQ(count(u"PovUdaje"_s), 16);
        EXPECT_EQ(db().scalar(u"SELECT DataType FROM PovUdaje WHERE Field = 'Vyrobce'"_s).toString(),
                  u"ShortString"_s);
        screen.accept();
    });
    // The sixteenth row goes beyond the built-in fifteen, which is what turns the switch on when
    // the window closes.
    EXPECT_TRUE(param(u"PovUdaje"_s).toBool());
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(ParameterScreensTest, SystemParametersKeepTheLoginLogWithThePolicyAndPostOnOk)
{
    // The folder is made beforehand so that ticking the box only has to create the file in it.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"Gridy"_s));
    const QString log = folder.filePath(u"Gridy/Login.log"_s);
    openFromMenu(u"Parametry2"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<admin::users::TfrmParam &>(modal);
        EXPECT_EQ(screen.tabs()->count(), 14);
        EXPECT_EQ(screen.tabs()->tabText(0), u"Firma"_s);
        EXPECT_TRUE(screen.startButton()->isEnabled()) << "accounting stock is not on yet";

        // The first click turns the policy on and creates the log, the second turns it off and
        // deletes the log. The unrelated box clicked in between shows that the file follows this
        // one field and not just any change.
        click(box(screen, u"KontrHesla"_s));
        EXPECT_TRUE(QFile::exists(log));
        click(box(screen, u"LocalDateFormat"_s));
        EXPECT_TRUE(QFile::exists(log)) << "another box leaves the file";
        click(box(screen, u"KontrHesla"_s));
        EXPECT_FALSE(QFile::exists(log));

        // The two options exclude each other: ticking the second clears the first and posts the
        // record at once, so the database can be checked while the window is still open.
        click(box(screen, u"JeHierTypOpr"_s));
        click(box(screen, u"JeTypOprVazby"_s));
        EXPECT_FALSE(param(u"JeHierTypOpr"_s).toBool()) << "posted by the exclusion";
        EXPECT_FALSE(box(screen, u"JeHierTypOpr"_s)->isChecked());
        screen.accept();
    });
    EXPECT_TRUE(param(u"JeTypOprVazby"_s).toBool());
    // One click is expected to leave this field false, so the box starts out ticked.
    EXPECT_FALSE(param(u"LocalDateFormat"_s).toBool()) << "the ticks posted by OK";
    EXPECT_TRUE(registry->contains(u"TfrmParam/Geometry"_s)) << "the window's place is kept";
}

TEST_P(ParameterScreensTest, TheCzechOnlySettingsAndTheLogoFitFollowTheInterface)
{
    for (const int language : {core::Texts::Czech, core::Texts::English}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(texts.setLanguage(language));
        openFromMenu(u"Parametry2"_s, [&](QWidget &screen) {
            auto *tabs = screen.findChild<QTabWidget *>();
            // Widgets on a tab page that is not current count as hidden, so isVisibleTo() would
            // answer false in either language without this step.
            tabs->setCurrentIndex(3);
            EXPECT_EQ(box(screen, u"AutoVyrHlas"_s)->isVisibleTo(&screen),
                      language == core::Texts::Czech);
            EXPECT_EQ(tabs->tabText(0), language == core::Texts::Czech ? u"Firma"_s : u"Company"_s);

            QPushButton *fit = nullptr;
            // The button is looked up by its text, translated in the form's own context, because
            // that text differs between the two passes.
            for (QPushButton *button : screen.findChildren<QPushButton *>())
                if (button->text()
                    == QCoreApplication::translate("admin::users::TfrmParam", "Přizpůsobit"))
                    fit = button;
            ASSERT_TRUE(fit);
            const QString natural = fit->text();
            // The button's text names what the next click does, so it changes with the first click
            // and returns with the second, when the logo is no longer scaled.
            fit->click();
            EXPECT_NE(fit->text(), natural);
            fit->click();
            EXPECT_EQ(fit->text(), natural) << "twice: the natural size again";
            EXPECT_FALSE(screen.findChild<QLabel *>(u"Logo"_s)->hasScaledContents());
        });
    }
    texts.setLanguage(core::Texts::Czech);
}

TEST_P(ParameterScreensTest, TheSmsEditsFollowTheOperator)
{
    openFromMenu(u"mniUISparam"_s, [&](QWidget &screen) {
        auto &own = dynamic_cast<admin::users::TfrmParamUIS &>(screen);
        own.findChild<QTabWidget *>()->setCurrentIndex(3);
        QComboBox *smsOperator = own.tabs().smsOperator();
        auto *name = screen.findChild<ui::forms::FieldEditor *>(u"RegJmeno"_s);
        auto *gateway = screen.findChild<ui::forms::FieldEditor *>(u"SMSbrana"_s);
        struct Case
        {
            const char *smsOperator;
            bool name, gateway;
        };
        // The three cases cover each edit shown alone and neither shown. Going through them in one
        // window also checks that an edit shown for one operator is hidden again for the next.
        for (const Case c : {Case{"Vodafone", true, false}, Case{"Firemní SMS brána", false, true},
                             Case{"O2", false, false}}) {
            SCOPED_TRACE(c.smsOperator);
            // A combo box that is not editable ignores a text missing from its list, so these
            // names have to match its entries exactly.
            smsOperator->setCurrentText(QString::fromUtf8(c.smsOperator));
            EXPECT_EQ(name->isVisibleTo(&screen), c.name);
            EXPECT_EQ(gateway->isVisibleTo(&screen), c.gateway);
        }
    });
}

TEST_P(ParameterScreensTest, APickerOpensItsListOnTheCurrentValueAndOnlyOkWritesAndPosts)
{
    for (const double rate : {0.0, 12.0, 21.0})
        insertRow(u"CisDPH"_s, {{u"DPH"_s, rate}});
    db().exec(u"UPDATE Param SET ImplDPH = 12"_s);
    // This is the dataset the picker's list stands on, so its current row tells where the list
    // opened, and moving it stands in for choosing a row.
    core::data::Dataset &rates = module<core::modules::TDMdiag>().nxCisDPH;
    openFromMenu(u"Parametry2"_s, [&](QWidget &screen) {
        auto *picker = screen.findChild<QPushButton *>(u"ImplDPHPicker"_s);
        ASSERT_TRUE(picker);
        ASSERT_TRUE(picker->isEnabled());
        EXPECT_TRUE(screen.findChild<QPushButton *>(u"TypProstojPicker"_s)->isEnabled())
            << "the downtime types' list is registered under the name asked for";
        struct Case
        {
            double choose;
            bool ok;
            double shownOn;
            double stored;
        };
        // The second case continues from the first. The list opens on 12, 21 is chosen and stored;
        // it then opens on 21, moves to 0 and is cancelled, so 21 remains.
        for (const Case c : {Case{21.0, true, 12.0, 21.0}, Case{0.0, false, 21.0, 21.0}}) {
            SCOPED_TRACE(c.ok);
            // No rate has this value, so a list that never opened fails the comparison instead of
            // passing by chance.
            double shownOn = -1;
            whenModalShows([&](QWidget &list) {
                ASSERT_TRUE(dynamic_cast<ui::forms::CodeListDialog *>(&list));
                shownOn = rates.field(u"DPH"_s).asFloat();
                rates.locate(u"DPH"_s, {c.choose});
                if (c.ok)
                    static_cast<QDialog &>(list).accept();
                else
                    static_cast<QDialog &>(list).reject();
            });
            picker->click();
            EXPECT_EQ(shownOn, c.shownOn);
            EXPECT_EQ(param(u"ImplDPH"_s).toDouble(), c.stored) << "posted at once";
        }
        // Cancelling the parameter window does not undo the rate, as the picker had already posted
        // it.
        static_cast<QDialog &>(screen).reject();
    });
}

TEST_P(ParameterScreensTest, ThePerTypePageOpensForItsTypeAndIsReadOnlyForOtherUsers)
{
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"BOB"_s}, {u"TypUIS"_s, 2}});
    // The switch starts on while the general table is empty, so a close that recalculated it would
    // be noticed.
    db().exec(u"UPDATE Param SET PovUdaje = TRUE"_s);
    // Must happen before the window opens: the logged user becomes one with role 2, who may look
    // at this page but not change it.
    ASSERT_TRUE(module<core::modules::TDM>().copyLoggedUser(2));
    whenModalShows([&](QWidget &modal) {
        auto &screen = dynamic_cast<admin::users::TfrmPovUdaje &>(modal);
        using Page = admin::users::TfrmPovUdaje::Page;
        EXPECT_EQ(screen.objectName(), u"TfrmPovUdajeTypHlas"_s);
        ASSERT_EQ(screen.findChild<QTabWidget *>()->count(), 1);
        EXPECT_EQ(screen.activePage(), Page::TypHlas);
        QListWidget *fields = screen.fieldList(Page::TypHlas);
        ASSERT_TRUE(fields && fields->count() > 0);
        // For an administrator this gesture adds the field; here the count stays at zero.
        Q_EMIT fields->itemDoubleClicked(fields->item(0));
        EXPECT_EQ(count(u"PovUdajeTypHlas"_s), 0);
        screen.accept();
    });
    // The second argument is the failure type whose fields the page shows. This call returns only
    // after the callback above has closed the window.
    window->shell().screens.open(u"TfrmPovUdajeTypHlas"_s, u"POR"_s);
    EXPECT_TRUE(param(u"PovUdaje"_s).toBool()) << "the per-type page leaves the switch";
}

TEST_P(ParameterScreensTest, OwnParametersDiscardTicksWithoutOkAndApplyIdleMinutesAtOnce)
{
    QList<QString> idle;
    // A command registered under this name receives the minutes as text, which lets the test see
    // that they are passed on while the window is still open. The list is captured by reference
    // and declared first.
    window->shell().screens.add(
        {u"AutoMinim"_s, core::ScreenKind::Command, {}, {}, [&](const QString &minutes) {
             idle.append(minutes);
             return true;
         }});
    // The starting value differs from the 0 set below, since a spin box reports only real changes.
    db().exec(u"UPDATE UisParam SET AutoMinim = 10 WHERE KodUIS = 1"_s);
    openFromMenu(u"mniUISparam"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<admin::users::TfrmParamUIS &>(modal);
        click(box(screen, u"Reminder"_s));
        // Changing the minutes posts the whole record, so the Reminder tick made just before is
        // stored with it. The OsobniPlan tick comes after that post and is lost when the window is
        // rejected.
        screen.tabs().inactivity()->setValue(0);
        EXPECT_EQ(idle, QList<QString>{u"0"_s});
        EXPECT_EQ(userParam(1, u"AutoMinim"_s).toInt(), 0);
        click(box(screen, u"OsobniPlan"_s));
        screen.reject();
    });
    EXPECT_FALSE(userParam(1, u"OsobniPlan"_s).toBool()) << "closed without OK";
    EXPECT_TRUE(userParam(1, u"Reminder"_s).toBool()) << "posted with the idle minutes";

    // One press of the up button takes 4 to 5 minutes, and after OK the main window's timer has to
    // run at 5 * 60000 = 300000 milliseconds.
    db().exec(u"UPDATE UisParam SET RefHlasInt = 4 WHERE KodUIS = 1"_s);
    openFromMenu(u"mniUISparam"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<admin::users::TfrmParamUIS &>(modal);
        screen.findChild<QPushButton *>(u"RefHlasIntUp"_s)->click();
        click(box(screen, u"OsobniPlan"_s));
        screen.accept();
    });
    EXPECT_TRUE(userParam(1, u"OsobniPlan"_s).toBool());
    EXPECT_EQ(window->TimerHlas()->interval(), 5 * 60000);
}

TEST_P(ParameterScreensTest, AnEntryFilterWithADateIsAppliedThroughTheFilterDialog)
{
    ui::filters::FilterServices services;
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 3},
               {u"JMENOUIS"_s, u"EVA"_s},
               {u"CELEJMENO"_s, u"Eva"_s},
               {u"TypUIS"_s, 2},
               {u"Blokace"_s, true}});
    // A filter marked as the entry filter is applied when the window opens. This one holds a date
    // placeholder and compares it with a name, so once applied it excludes nobody.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Uis"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[CELEJMENO] <> '(Today)'"_s}});
    for (const bool withDialog : {false, true}) {
        SCOPED_TRACE(withDialog);
        // Without the service the filter cannot be worked out: the button stays off and the list
        // unfiltered. Both passes count two users, so it is the button that tells them apart.
        context->services.set<ui::filters::FilterServices>(withDialog ? &services : nullptr);
        openFromMenu(u"Uivatelskparametry1"_s, [&](QWidget &modal) {
            auto &screen = dynamic_cast<admin::users::TfrmUISparamAll &>(modal);
            EXPECT_EQ(screen.filterButton()->isChecked(), withDialog);
            EXPECT_EQ(screen.storedFiltersButton()->isEnabled(), withDialog);
            EXPECT_EQ(screen.parameters().users().recordCount(), 2)
                << "the dated filter lets everyone through, blocked users too";
            if (withDialog) {
                // The button starts checked in this pass, so the first click takes the filter off
                // and the second asks for a new one.
                screen.filterButton()->click();
                EXPECT_FALSE(screen.parameters().users().isFiltered());
                // Switching on runs the dialog; closed without a filter, it stays off.
                whenModalShows([](QWidget &dialog) { static_cast<QDialog &>(dialog).reject(); });
                screen.filterButton()->click();
                EXPECT_FALSE(screen.filterButton()->isChecked());
            }
            screen.reject();
        });
    }
    // The context was given the address of a local object, which has to be withdrawn before that
    // object goes out of scope.
    context->services.set<ui::filters::FilterServices>(nullptr);
}

TEST_P(ParameterScreensTest, AllUsersParametersCreateMissingRowsAndCopyToTickedUsers)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 2},
               {u"JMENOUIS"_s, u"BOB"_s},
               {u"CELEJMENO"_s, u"Bob"_s},
               {u"TypUIS"_s, 2}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 3},
               {u"JMENOUIS"_s, u"EVA"_s},
               {u"CELEJMENO"_s, u"Eva"_s},
               {u"TypUIS"_s, 2},
               {u"Blokace"_s, true}});
    db().exec(u"UPDATE UisParam SET AutoMinim = 25 WHERE KodUIS = 1"_s);
    openFromMenu(u"Uivatelskparametry1"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<admin::users::TfrmUISparamAll &>(modal);
        // Only user 1 needed a parameter row before; opening the window adds the missing ones for
        // 2 and 3, even though the blocked user 3 is not listed.
        EXPECT_EQ(count(u"UisParam"_s), 3);
        EXPECT_TRUE(screen.filterButton()->isChecked()) << "blocked users hidden";
        EXPECT_EQ(screen.parameters().users().recordCount(), 2);
        // The path edits follow the user under the cursor.
        auto *docPath = screen.findChild<QLineEdit *>(u"DocPath"_s);
        ASSERT_TRUE(docPath);
        ASSERT_TRUE(screen.parameters().users().locate(u"KODUIS"_s, {1}));
        // The path is changed while the cursor stands on user 1, so it can appear only if moving
        // to user 2 reads the row again.
        db().exec(u"UPDATE UisParam SET DocPath = '/srv/bob' WHERE KodUIS = 2"_s);
        ASSERT_TRUE(screen.parameters().users().locate(u"KODUIS"_s, {2}));
        EXPECT_EQ(docPath->text(), u"/srv/bob"_s);
        ASSERT_TRUE(screen.parameters().users().locate(u"KODUIS"_s, {1}));
        EXPECT_EQ(docPath->text(), QString());
        EXPECT_FALSE(screen.finder()->isEnabled()) << "until a column is chosen";
        // Clicking a column title chooses the column that the finder searches; before that it has
        // nothing to search in and is disabled.
        Q_EMIT screen.usersGrid()->titleClicked(2);
        EXPECT_TRUE(screen.finder()->isEnabled());
        QTest::keyClicks(screen.finder(), u"BO"_s);
        EXPECT_EQ(screen.parameters().users().field(u"KODUIS"_s).asInt(), 2);
        // The find asks again after each row found and goes on from it.
        ASSERT_TRUE(screen.parameters().users().locate(u"KODUIS"_s, {1}));
        EXPECT_EQ(findUsers(screen, u"bob"_s, false, 2), QList<int>{2});
        EXPECT_EQ(screen.parameters().users().field(u"KODUIS"_s).asInt(), 2) << "stays on Bob";
        EXPECT_TRUE(prompt.lastText().contains(u"nebyl nalezen"_s)) << prompt.lastText().toStdString();
        prompt.clear();
        ASSERT_TRUE(screen.parameters().users().locate(u"KODUIS"_s, {1}));
        // Ticks the users whose role equals that of the current row and keeps earlier ticks: user
        // 1 first, then user 2 is added.
        screen.markLikeCurrent(u"TypUIS"_s);
        EXPECT_EQ(screen.selectedUsers(), QList<int>{1});
        ASSERT_TRUE(screen.parameters().users().locate(u"KODUIS"_s, {2}));
        screen.markLikeCurrent(u"TypUIS"_s);
        EXPECT_EQ(screen.selectedUsers(), (QList<int>{1, 2}));
        // The row under the cursor is the source of the copy, so the cursor must go back to user
        // 1. The answer is queued first because the copy asks for confirmation.
        ASSERT_TRUE(screen.parameters().users().locate(u"KODUIS"_s, {1}));
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        QList<int> progress;
        QObject::connect(&window->shell().progress, &shell::ProgressPanel::changed, &screen, [&] {
            if (window->shell().progress.isShown())
                progress.append(window->shell().progress.position());
        });
        screen.copyToSelected();
        EXPECT_EQ(progress.last(), 100);
        EXPECT_FALSE(window->shell().progress.isShown()) << "hidden after the copy";
        screen.reject();
    });
    // Bob was ticked and takes over the 25 minutes; Eva was not and keeps 0.
    EXPECT_EQ(userParam(2, u"AutoMinim"_s).toInt(), 25);
    EXPECT_FALSE(userParam(1, u"tbStroje"_s).toString().isEmpty())
        << "the window's toolbar stored first";
    EXPECT_EQ(userParam(2, u"tbStroje"_s), userParam(1, u"tbStroje"_s));
    EXPECT_EQ(userParam(3, u"AutoMinim"_s).toInt(), 0);
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
}

TEST_P(ParameterScreensTest, UsersAreTickedInTheIndicatorAndFoundFromEitherEnd)
{
    const struct
    {
        int code;
        const char *login;
        const char *name;
    } users[] = {{2, "ADAM", "Adam Novák"}, {3, "PETR", "Petr Novák"}, {4, "ZDENA", "Zdena"}};
    for (const auto &user : users)
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, user.code},
                   {u"JMENOUIS"_s, QString::fromUtf8(user.login)},
                   {u"CELEJMENO"_s, QString::fromUtf8(user.name)},
                   {u"TypUIS"_s, 2}});
    openFromMenu(u"Uivatelskparametry1"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<admin::users::TfrmUISparamAll &>(modal);
        core::data::Dataset &list = screen.parameters().users();
        // By full name: Adam Novák, Jana Správcová, Petr Novák, Zdena.
        ASSERT_EQ(list.recordCount(), 4);

        // The check box in the indicator ticks the user of its row.
        QHeaderView *indicator = screen.usersGrid()->verticalHeader();
        ASSERT_TRUE(indicator->isVisible());
        EXPECT_GE(indicator->width(), screen.usersGrid()->indicatorCheckBoxWidth());
        // The header scrolls, so the row's position is taken in viewport coordinates and the click
        // is aimed at the middle of its section.
        const auto tick = [&](int row) {
            QTest::mouseClick(
                indicator->viewport(), Qt::LeftButton, {},
                QPoint(indicator->width() / 2,
                       indicator->sectionViewportPosition(row) + indicator->sectionSize(row) / 2));
        };
        // Ticks keep the order in which they were made: row 2 is Petr (3) and row 0 is Adam (2),
        // giving 3, 2. Ticking row 2 again removes only Petr.
        tick(2);
        tick(0);
        EXPECT_EQ(screen.selectedUsers(), (QList<int>{3, 2}));
        tick(2);
        EXPECT_EQ(screen.selectedUsers(), QList<int>{2});

        // From the last row the search goes backwards and goes on backwards
        // from each row found; from the first row forwards.
        EXPECT_EQ(findUsers(screen, u"novák"_s, true, 3), (QList<int>{3, 2}));
        EXPECT_EQ(list.field(u"KODUIS"_s).asInt(), 2) << "stays on the last row found";
        EXPECT_EQ(prompt.lastText(), u"Hledaný text \"novák\" nebyl nalezen."_s);
        EXPECT_EQ(findUsers(screen, u"novák"_s, false, 3), (QList<int>{2, 3}));
        EXPECT_EQ(list.field(u"KODUIS"_s).asInt(), 3);
        screen.reject();
    });
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ParameterScreensTest);
