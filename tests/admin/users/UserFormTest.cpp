/*
 * Drives the user administration form through its widgets, with navigator clicks, typed keys and
 * modal screens, and checks the prompts shown and the rows stored. SetUp adds users 7 and 20 to
 * administrator 1, so most counts start from three users and the next free number is 21. Answers,
 * inputs and modal handlers are queued before the click that uses them, because the click runs its
 * whole handler before it returns. Checks inside openForm see the live form, those after it see
 * what remains in the database. Some tests open the form twice to see what is reloaded or
 * remembered.
 */
#include "QStringPrinter.h"
#include "UserFormFixture.h"

#include "admin/users/UserAccountTable.h"
#include "admin/users/forms/TfrmUIS.h"
#include "admin/users/forms/TfrmVyberUIS.h"
#include "core/login/PasswordHash.h"
#include "core/login/RoleRights.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/FieldEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Button = ui::forms::DatasetNavigator::Button;

// Two more users beside the administrator, one of them linked to a worker.
class UserFormTest : public usertest::UserFormScreenTest
{
protected:
    void SetUp() override
    {
        UserFormScreenTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure is
        // checked for here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // An active maintenance worker: the blocking test needs both flags in this state to see
        // them change.
        insertRow(u"Pracovnici"_s, {{u"OsobniCislo"_s, 500}, {u"Prijmeni"_s, u"Malá"_s}, {u"Jmeno"_s, u"Eva"_s},
                                    {u"JePracUdrzby"_s, true}, {u"JeNeaktivni"_s, false}});
        // The gap between 7 and 20 shows that a new number follows the highest one, 21, and does
        // not fill the first hole, 8. Both users have type 2, so a filter on that type finds
        // exactly this pair.
        for (const auto &[code, name] : {std::pair{7, u"Jan Novák"_s}, {20, u"Eva Malá"_s}})
            insertRow(u"Uis"_s, {{u"KODUIS"_s, code},
                                 {u"JMENOUIS"_s, QString(u"u"_s + QString::number(code))},
                                 {u"CELEJMENO"_s, name},
                                 {u"TypUIS"_s, 2},
                                 {u"Blokace"_s, false}});
        db().exec(u"UPDATE Uis SET OsCis = 500 WHERE KODUIS = 20"_s);
        // User 7 alone gets a settings row and a menu right here. That makes him the source in the
        // copy tests and the user whose dependent rows must go in the delete test.
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 7}, {u"tsDetail"_s, true}});
        insertRow(u"MenuRights"_s, {{u"UIS"_s, 7}, {u"Item"_s, u"Uivatel1"_s}});
    }

    // click() runs the button's handler before returning and does nothing on a disabled button. A
    // failed ASSERT leaves only this helper, so the calling test goes on.
    static void press(admin::users::TfrmUIS &form, Button button)
    {
        auto *navigator = form.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s);
        ASSERT_TRUE(navigator);
        navigator->button(button)->click();
    }

    // Sends real key events, which raise textEdited as a user's typing does and setText would not.
    // The old text is cleared first because the keys are inserted at the cursor.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Types into the editor's inner line edit and then commits by hand, since no change of focus
    // follows that would end the input. Callers can post or read the field straight away.
    static void typeField(admin::users::TfrmUIS &form, const QString &field, const QString &text)
    {
        auto *editor = form.findChild<ui::forms::FieldEditor *>(field);
        ASSERT_TRUE(editor);
        auto *edit = qobject_cast<QLineEdit *>(editor->editor());
        ASSERT_TRUE(edit);
        type(edit, text);
        editor->commit();
    }

    // Reads the table itself, not the form's dataset, so a value that was typed but not saved does
    // not show. The column name is joined into the text because SQL cannot bind identifiers.
    QString stored(int code, const QString &field)
    {
        return db()
            .scalar(u"SELECT "_s + field + u" FROM Uis WHERE KODUIS = ?"_s, {code})
            .toString();
    }
};

// A worker added after the user form was once open is offered by its
// "Pracovník" combo the next time it opens.
TEST_P(UserFormTest, TheWorkerComboOffersWorkersAddedSinceItWasLastOpen)
{
    // Looks for the editor by object name, then by the name of its field. Without an editor or a
    // combo the result is an empty string, so the check fails with a readable message and no null
    // pointer is used.
    const auto offered = [](admin::users::TfrmUIS &form) {
        auto *editor = form.findChild<ui::forms::FieldEditor *>(u"OsCis"_s);
        if (!editor) {
            for (auto *each : form.findChildren<ui::forms::FieldEditor *>())
                if (each->field().name() == u"OsCis"_s)
                    editor = each;
        }
        QStringList items;
        if (auto *combo = editor ? qobject_cast<QComboBox *>(editor->editor()) : nullptr)
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        return items.join(u'|');
    };
    // The first opening is needed: it gives the form the chance to load the worker list before the
    // new worker exists.
    openForm([&](admin::users::TfrmUIS &form) {
        EXPECT_TRUE(offered(form).contains(u"Malá"_s)) << offered(form).toStdString();
    });
    // Another workstation's worker register adds him meanwhile.
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 501},
               {u"Prijmeni"_s, u"Horák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"JeNeaktivni"_s, false}});
    openForm([&](admin::users::TfrmUIS &form) {
        EXPECT_TRUE(offered(form).contains(u"Horák"_s)) << offered(form).toStdString();
    });
}

TEST_P(UserFormTest, ANewUserIsNumberedBelow9999CheckedHashedAndGetsHisMachineRights)
{
    // With 9999 taken, a plain "highest plus one" would give 10000. The expected number is 21, one
    // above user 20.
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 9999}, {u"JMENOUIS"_s, u"top"_s}, {u"Blokace"_s, false}});
    // Set by the modal handler and checked after the form has closed, so a screen that never
    // opened is noticed as well.
    bool machineRightsShown = false;
    openForm([&](admin::users::TfrmUIS &form) {
        press(form, Button::Insert);
        ASSERT_TRUE(form.tblUIS().isEditing());
        EXPECT_EQ(form.tblUIS().field(u"KODUIS"_s).asInt(), 21) << "9999 stays reserved";
        EXPECT_TRUE(form.findChild<ui::forms::FieldEditor *>(u"KODUIS"_s)->isEnabled());

        // The confirmation is checked before the empty login name.
        type(form.passwordEdit(), u"tajne1"_s);
        // Two things are wrong at this point, the confirmation and the missing login name. The
        // single expected message shows which check comes first.
        type(form.confirmationEdit(), u"jine"_s);
        prompt.clear();
        press(form, Button::Post);
        EXPECT_EQ(prompt.texts(), QStringList{u"Nesouhlasí povrzení hesla !"_s});
        // The password itself is not typed again, so this step also relies on the refused save
        // having left it in its edit.
        type(form.confirmationEdit(), u"tajne1"_s);
        prompt.clear();
        press(form, Button::Post);
        EXPECT_EQ(prompt.texts(), QStringList{u"Jméno musí být zadáno !"_s});
        // The three users of the fixture and number 9999.
        EXPECT_EQ(count(u"Uis"_s), 4) << "a refused save writes nothing";

        typeField(form, u"JMENOUIS"_s, u"novak"_s);
        typeField(form, u"CELEJMENO"_s, u"Petr Novak"_s);
        // Registered before the click, because the rights screen opens modally from within Post
        // and would otherwise wait with nobody to answer it.
        whenModalShows([&](QWidget &rights) {
            machineRightsShown = rights.objectName() == u"TfrmStrojeRights"_s;
        });
        press(form, Button::Post);
        EXPECT_FALSE(form.tblUIS().isEditing());
        EXPECT_TRUE(form.passwordEdit()->text().isEmpty());
    });
    EXPECT_TRUE(machineRightsShown) << "a new user without a filter gets his machine rights";
    EXPECT_EQ(stored(21, u"JMENOUIS"_s), u"novak"_s);
    // The stored value is checked with verify(), as the column holds a hash and not the typed
    // text.
    EXPECT_TRUE(core::login::PasswordHash::verify(u"tajne1"_s, stored(21, u"HESLO"_s)));
    EXPECT_NE(stored(21, u"HesloKon"_s), u"tajne1"_s) << "the confirmation is never stored";
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 21"_s).toInt(), 1);
}

TEST_P(UserFormTest, AHalfTypedNewUserIsTypedFromItsFirstEditorAndNoTitleClickStoresIt)
{
    openForm([&](admin::users::TfrmUIS &form) {
        // QApplication::focusWidget() gives a widget only while a window of the application is
        // active, so the test waits for that first.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        press(form, Button::Insert);
        ASSERT_TRUE(form.tblUIS().isEditing());
        // The navigator keeps no focus: the first key typed goes into the new
        // user's first editor, not to the list and its filter row.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        // Focus rests on the line edit inside a field editor, so the editor is its parent.
        auto *editor = qobject_cast<ui::forms::FieldEditor *>(focused->parentWidget());
        ASSERT_TRUE(editor) << focused->metaObject()->className();
        // Comparing the addresses of the datasets proves that the editor belongs to the user table
        // and not merely to some other field.
        EXPECT_EQ(&editor->field().dataset(), &form.tblUIS());

        typeField(form, u"JMENOUIS"_s, u"novak"_s);
        auto *grid = form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        QHeaderView *header = grid->horizontalHeader();
        const int section = grid->columnOf(u"CELEJMENO"_s);
        prompt.clear();
        // Mouse events of a header go to its viewport. sectionViewportPosition allows for
        // scrolling, and the offset of 4 puts the click inside the title.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 4, 4));
        // A title click reorders the list, which first tries to save the pending user. The login
        // name is there, so the refusal is about the password.
        EXPECT_EQ(prompt.texts(), QStringList{u"Heslo musí být zadáno !"_s});
        EXPECT_TRUE(form.tblUIS().isEditing()) << "the typed user stays on the screen";
        EXPECT_EQ(form.tblUIS().field(u"JMENOUIS"_s).asString(), u"novak"_s);
        EXPECT_EQ(count(u"Uis"_s), 3) << "no user without a password";
        // Ends the unfinished insert, so that closing the form has nothing left to save.
        form.tblUIS().cancel();
    });
    EXPECT_TRUE(stored(21, u"JMENOUIS"_s).isEmpty());
}

TEST_P(UserFormTest, ANewUserStartsOnTheLeastPrivilegedTypeAndAnAdministratorIsConfirmed)
{
    openForm([&](admin::users::TfrmUIS &form) {
        // Every role may do something but "Ostatní3" (type 6).
        const QString someRight = core::login::RoleRights::names().value(0);
        // Leaves type 6 as the one role without a right. This has to happen before Insert, which
        // is when the new user gets his starting type.
        db().exec(u"UPDATE Rights SET "_s + someRight + u" = ? WHERE TYPUIS <> 6"_s, {true});
        press(form, Button::Insert);
        // The button ids are the type numbers, so checkedId can be compared directly with the
        // TypUIS field.
        auto *roles = form.findChild<QGroupBox *>(u"rgTypUIS"_s)->findChild<QButtonGroup *>();
        EXPECT_EQ(form.tblUIS().field(u"TypUIS"_s).asInt(), 6);
        EXPECT_EQ(roles->checkedId(), 6);
        EXPECT_EQ(roles->button(7)->text(), u"Ostatní4"_s) << "no English word in Czech";

        typeField(form, u"JMENOUIS"_s, u"novak"_s);
        type(form.passwordEdit(), u"tajne1"_s);
        type(form.confirmationEdit(), u"tajne1"_s);
        roles->button(1)->click();
        prompt.clear();
        // The answer has to be waiting before Post, which asks the question and goes on with the
        // answer in the same click.
        prompt.queueAnswer(core::Prompt::Answer::No);
        press(form, Button::Post);
        // Exactly one question, and it names the login, so the operator can see who would become
        // an administrator.
        EXPECT_EQ(prompt.shown().size(), 1);
        EXPECT_TRUE(prompt.lastText().contains(u"novak"_s)) << prompt.lastText().toStdString();
        EXPECT_TRUE(form.tblUIS().isEditing()) << "a No keeps what was typed";
        EXPECT_EQ(count(u"Uis"_s), 3);
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        whenModalShows([](QWidget &) {}); // the new user's machine rights
        press(form, Button::Post);
        EXPECT_EQ(prompt.shown().size(), 1) << prompt.texts().join(u'\n').toStdString();
        EXPECT_FALSE(form.tblUIS().isEditing());

        // An administrator saved again is not asked about again.
        prompt.clear();
        // The saved user is still the current row and already has type 1 in the database. No
        // answer is queued, so a question would be seen in the prompt's record.
        typeField(form, u"CELEJMENO"_s, u"Petr Novak"_s);
        press(form, Button::Post);
        EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
    });
    EXPECT_EQ(db().scalar(u"SELECT TypUIS FROM Uis WHERE JMENOUIS = 'novak'"_s).toInt(), 1);
}

TEST_P(UserFormTest, TheListNamesEachUsersTypeInsteadOfItsNumber)
{
    openForm([&](admin::users::TfrmUIS &form) {
        auto *grid = form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        core::data::Dataset &users = form.tblUIS();
        // A missing column gives a negative index. The bare number may be absent or hidden, while
        // the column with the name has to exist and be visible.
        const int number = grid->columnOf(u"TypUIS"_s);
        const int name = grid->columnOf(u"VlNazevTypUISLookUp"_s);
        ASSERT_GE(name, 0);
        EXPECT_TRUE(number < 0 || grid->isColumnHidden(number)) << "no bare type number";
        EXPECT_FALSE(grid->isColumnHidden(name));
        ASSERT_TRUE(users.locate(u"KODUIS"_s, {7}));
        // The dataset's record number serves as the row of the grid's model, so locate() has to
        // come first.
        const QString shown = grid->model()->index(users.recNo(), name).data().toString();
        EXPECT_EQ(shown, db().scalar(u"SELECT Nazev FROM Rights WHERE TYPUIS = 2"_s).toString());
        // Without this check an empty cell and an empty name in Rights would count as a match.
        EXPECT_FALSE(shown.isEmpty());
    });
}

TEST_P(UserFormTest, TheListsHandheldItemShowsAndFlipsTheCurrentUsersFlag)
{
    db().exec(u"UPDATE Uis SET JeMobi = ? WHERE KODUIS = 20"_s, {true});
    openForm([&](admin::users::TfrmUIS &form) {
        auto *grid = form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        QAction *handheld = nullptr;
        // The action is searched among the grid's own actions, so one placed elsewhere on the form
        // would not be found.
        for (QAction *action : grid->actions())
            if (action->objectName() == u"Handova"_s)
                handheld = action;
        ASSERT_TRUE(handheld) << "the item is in the list's own popup";
        // The tick is the current user's, whichever row was current before.
        const std::pair<int, bool> rows[] = {{20, true}, {7, false}, {20, true}};
        for (const auto &[user, flagged] : rows) {
            ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {user}));
            EXPECT_EQ(handheld->isChecked(), flagged) << user;
        }
        // Asks the database after each trigger, which shows that the flag is stored at once
        // without a press of Post.
        const auto flag = [this](int user) {
            return db().scalar(u"SELECT JeMobi FROM Uis WHERE KODUIS = ?"_s, {user}).toBool();
        };
        handheld->trigger();
        EXPECT_FALSE(flag(20));
        // User 7 starts without the flag, so the same item now has to turn it on, the opposite of
        // what it did for user 20.
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        handheld->trigger();
        EXPECT_TRUE(flag(7));
        EXPECT_TRUE(handheld->isChecked());
    });
}

TEST_P(UserFormTest, InHelpDeskOperationANewUserGetsHisSystemAccountFromTheConfiguredProgram)
{
    // The installation's program: the login name as its argument, the password on stdin.
    const QString script = folder.filePath(u"account.sh"_s);
    const QString out = folder.filePath(u"account.txt"_s);
    {
        // The block closes the file before the form runs it. Until then the text may still be
        // buffered, and a file open for writing may be refused as a program.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first command replaces the file with the first argument, the second appends standard
        // input. A login name split into several arguments would leave only its first part in the
        // file.
        file.write(QString(u"#!/bin/sh\nprintf '%s\\n' \"$1\" > '"_s + out + u"'\ncat >> '"_s + out
                           + u"'\n"_s)
                       .toUtf8());
        // A newly written file is not executable, so the right to run it has to be added.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    registry->setValue(u"Users/HelpDeskProgram"_s, script);
    db().exec(u"UPDATE Param SET HelpDeskVer = ?"_s, {true});
    openForm([&](admin::users::TfrmUIS &form) {
        press(form, Button::Insert);
        EXPECT_EQ(form.tblUIS().field(u"Domena"_s).asString(), u"Velmaris"_s);
        // The space and the semicolon would split the name if it passed through a shell command
        // line. The file read at the end has to show it whole.
        typeField(form, u"JMENOUIS"_s, u"novy; rm -rf"_s);
        type(form.passwordEdit(), u"tajne 1"_s);
        // The mismatch makes Post refuse the user, and the program must not have run by then, so
        // its output file does not exist yet.
        type(form.confirmationEdit(), u"jine"_s);
        press(form, Button::Post);
        EXPECT_FALSE(QFile::exists(out)) << "a refused save makes no account";
        type(form.confirmationEdit(), u"tajne 1"_s);
        whenModalShows([](QWidget &) {}); // the machine rights of the new user
        press(form, Button::Post);
    });
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), u"novy; rm -rf\ntajne 1\n"_s)
        << "one argument, the password on standard input";
    EXPECT_EQ(stored(21, u"JMENOUIS"_s), u"novy; rm -rf"_s);
}

TEST_P(UserFormTest, WithThePasswordPolicyTheLoginNameComesFromTheFullName)
{
    // Switched on before the form opens, over the fixture's settings row, which leaves the policy
    // off.
    db().exec(u"UPDATE Param SET KontrHesla = ?"_s, {true});
    openForm([&](admin::users::TfrmUIS &form) {
        press(form, Button::Insert);
        typeField(form, u"CELEJMENO"_s, u"Petr Novakovsky"_s);
        // typeField commits the text without Enter or a loss of focus, so the signal that ends the
        // input is raised by hand. The login name is derived from it.
        Q_EMIT qobject_cast<QLineEdit *>(
                   form.findChild<ui::forms::FieldEditor *>(u"CELEJMENO"_s)->editor())
            ->editingFinished();
        // The first letter of the first name and seven letters of the surname: P and Novakov make
        // eight characters.
        EXPECT_EQ(form.tblUIS().field(u"JMENOUIS"_s).asString(), u"PNovakov"_s);
        // Seven characters, one below the minimum of eight, and confirmed correctly, so the length
        // is all there is to refuse.
        type(form.passwordEdit(), u"kratke1"_s);
        type(form.confirmationEdit(), u"kratke1"_s);
        prompt.clear();
        press(form, Button::Post);
        EXPECT_EQ(prompt.texts(), QStringList{u"Heslo musí mít minimálně 8 znaků!"_s});
        press(form, Button::Cancel);
    });
    EXPECT_EQ(count(u"Uis"_s), 3);
}

TEST_P(UserFormTest, User1IsNeverDeletedAndAnotherUserGoesWithHisRows)
{
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {1}));
        prompt.clear();
        press(form, Button::Delete);
        // The list holds the refusal alone, so no question came before it.
        EXPECT_EQ(prompt.texts(), QStringList{u"Uživatele nelze smazat!"_s}) << "asked nothing";

        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        press(form, Button::Delete); // no answer queued: cancelled
        EXPECT_EQ(count(u"Uis"_s), 3);
        // The same click as before, now with a Yes, so the answer alone decides between keeping
        // and deleting.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        press(form, Button::Delete);
    });
    EXPECT_EQ(count(u"Uis"_s), 2);
    // User 7 had one row in each of these tables from SetUp, so a zero means that they were
    // deleted with him.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 7"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MenuRights WHERE UIS = 7"_s).toInt(), 0);
}

TEST_P(UserFormTest, BlockingFollowsTheWorkerAndSparesTheLastAdministrator)
{
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {1}));
        // A click ticks the box before the form can object, so the form has to take the tick back
        // as well as show the message.
        form.blockBox()->click();
        EXPECT_EQ(prompt.lastText(), u"Nelze změnit!"_s);
        EXPECT_FALSE(form.blockBox()->isChecked());

        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {20}));
        // Both questions come from one click and take their answers in the order queued, so the
        // two lines cannot change places.
        prompt.queueAnswer(core::Prompt::Answer::Yes); // block
        prompt.queueAnswer(core::Prompt::Answer::No);  // notifications stay
        form.blockBox()->click();
    });
    EXPECT_TRUE(db().scalar(u"SELECT Blokace FROM Uis WHERE KODUIS = 1"_s).toBool() == false);
    EXPECT_TRUE(db().scalar(u"SELECT Blokace FROM Uis WHERE KODUIS = 20"_s).toBool());
    // Blocking user 20 reaches worker 500 through OsCis: the worker becomes inactive and loses the
    // maintenance flag that SetUp gave him.
    EXPECT_TRUE(db().scalar(u"SELECT JeNeaktivni FROM Pracovnici WHERE OsobniCislo = 500"_s)
                    .toBool());
    EXPECT_FALSE(db().scalar(u"SELECT JePracUdrzby FROM Pracovnici WHERE OsobniCislo = 500"_s)
                     .toBool());

    // Blocked users are left out of the list at the next opening.
    openForm([&](admin::users::TfrmUIS &form) {
        // A failed locate() shows the blocked user gone from the list, and finding user 7 shows
        // that the list is not simply empty.
        EXPECT_FALSE(form.tblUIS().locate(u"KODUIS"_s, {20}));
        EXPECT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
    });
}

TEST_P(UserFormTest, TheLastAdministratorKeepsHisRole)
{
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {1}));
        ASSERT_TRUE(form.roleGroup()->button(7)); // the roles were brought up to ten
        // The choice itself is accepted on the form, and the refusal comes with Post. The prompts
        // are cleared in between so that only the message of Post is compared.
        form.roleGroup()->button(7)->click();
        prompt.clear();
        press(form, Button::Post);
        EXPECT_EQ(prompt.texts(), QStringList{u"Nelze změnit typ uživatele!"_s});
        // Drops the refused role, so the form closes with no edit pending.
        press(form, Button::Cancel);
    });
    EXPECT_EQ(db().scalar(u"SELECT TypUIS FROM Uis WHERE KODUIS = 1"_s).toInt(), 1);
}

TEST_P(UserFormTest, TheCopyPanelAndTheCopyOntoAnExistingUserTakeTheSourcesRights)
{
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        form.showCopyPanel();
        ASSERT_TRUE(form.gpKopie()->isVisible());
        // The panel proposes the next free number, one above user 20.
        EXPECT_EQ(form.copyEdit(0)->text(), u"21"_s);
        form.copyOk()->click();
        EXPECT_EQ(count(u"Uis"_s), 3) << "empty fields: nothing saved";
        // Fields 1 to 4 take the login name, the full name, the password and its confirmation.
        form.copyEdit(1)->setText(u"kopie"_s);
        form.copyEdit(2)->setText(u"Kopie Nováka"_s);
        form.copyEdit(3)->setText(u"heslo1"_s);
        form.copyEdit(4)->setText(u"heslo1"_s);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.copyOk()->click();
        EXPECT_FALSE(form.gpKopie()->isVisible());
        // The new user is now the current row, so the source has to be located again before the
        // second copy.
        EXPECT_EQ(form.tblUIS().field(u"KODUIS"_s).asInt(), 21);

        // Onto Eva (20), chosen in the picker.
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        // The picker opens modally inside copyToExisting, so its handler is set up first. The cast
        // to a reference throws if another screen appears.
        whenModalShows([](QWidget &screen) {
            auto &picker = dynamic_cast<admin::users::TfrmVyberUIS &>(screen);
            ASSERT_TRUE(picker.locateUser(20));
            picker.accept();
        });
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.copyToExisting();
    });
    // Source 7 has one menu right and the targets had none of their own from SetUp, so one row
    // each means that the right was copied once.
    for (const int target : {20, 21})
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MenuRights WHERE UIS = ?"_s, {target}).toInt(),
                  1)
            << target;
    EXPECT_EQ(stored(20, u"CELEJMENO"_s), u"Eva Malá"_s) << "the target keeps his identity";
    EXPECT_TRUE(core::login::PasswordHash::verify(u"heslo1"_s, stored(21, u"HESLO"_s)));
}

TEST_P(UserFormTest, TabRightsGoToEveryUserOfAFilteredList)
{
    // Changed from the true of SetUp, so the value looked for on user 20 at the end is the one set
    // here for the source.
    db().exec(u"UPDATE UisParam SET tsDetail = ? WHERE KodUIS = 7"_s, {false});
    // Remembered before the copy, so the last check holds whatever value the fixture gave the
    // administrator.
    const bool administrators =
        db().scalar(u"SELECT tsDetail FROM UisParam WHERE KodUIS = 1"_s).toBool();
    openForm([&](admin::users::TfrmUIS &form) {
        EXPECT_FALSE(form.tabRightsCopyAction()->isEnabled()) << "only the default filter";
        // Narrows the list to users 7 and 20, which is what enables the action.
        form.filter()->applyText(u"[TypUIS] = 2"_s);
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        ASSERT_TRUE(form.tabRightsCopyAction()->isEnabled());
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.tabRightsCopyAction()->trigger();
        // Two users are listed, but the source is not counted among the targets, which leaves one.
        EXPECT_TRUE(prompt.texts().first().endsWith(u"Počet vybraných uživatelů: 1"_s))
            << prompt.texts().first().toStdString();
        // The copy must leave the list on the user it started from, not on the last target.
        EXPECT_EQ(form.tblUIS().field(u"KODUIS"_s).asInt(), 7) << "back on the source";
    });
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 20 AND tsDetail = ?"_s,
                          {false})
                  .toInt(),
              1);
    EXPECT_EQ(db().scalar(u"SELECT tsDetail FROM UisParam WHERE KodUIS = 1"_s).toBool(),
              administrators)
        << "the administrator is not in the list";
}

TEST_P(UserFormTest, AColumnTitleOrdersTheListPointsTheFinderAndTheOrderIsKept)
{
    openForm([&](admin::users::TfrmUIS &form) {
        auto *grid = form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        // The signal is emitted directly, so the test does not depend on where the column lies on
        // the screen.
        Q_EMIT grid->horizontalHeader()->sectionClicked(grid->columnOf(u"CELEJMENO"_s));
        EXPECT_EQ(form.tblUIS().indexName(), u"byCeleJmeno"_s);
        EXPECT_EQ(form.findChild<ui::forms::TDBFinderEdit *>()->DataField(), u"CELEJMENO"_s);
        // By full name "Eva Malá" comes before "Jan Novák", although her number 20 is higher than
        // his 7.
        form.tblUIS().first();
        EXPECT_EQ(form.tblUIS().field(u"CELEJMENO"_s).asString(), u"Eva Malá"_s);
    });
    // A second form, not the first one shown again: openForm has the closed form deleted, so the
    // order must have been kept outside it.
    openForm([&](admin::users::TfrmUIS &form) {
        EXPECT_EQ(form.tblUIS().indexName(), u"byCeleJmeno"_s) << "the next opening keeps it";
    });
}

TEST_P(UserFormTest, TheFindGoesOnFromTheUserFoundWithinTheList)
{
    db().exec(u"UPDATE Uis SET Blokace = ? WHERE KODUIS = 20"_s, {true}); // outside the list
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 30}, {u"JMENOUIS"_s, u"nov"_s}, {u"CELEJMENO"_s, u"Ota Nováček"_s},
                         {u"TypUIS"_s, 2}, {u"Blokace"_s, false}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 40}, {u"JMENOUIS"_s, u"x"_s}, {u"CELEJMENO"_s, u"Iva Malá"_s},
                         {u"TypUIS"_s, 2}, {u"Blokace"_s, false}});
    openForm([&](admin::users::TfrmUIS &form) {
        // Case aside, any part of the name, then on from the user found.
        prompt.queueInput(u"NOV"_s);
        prompt.queueInput(u"NOV"_s);
        prompt.queueInput(u"NOV"_s);
        form.findButton()->click();
        EXPECT_EQ(form.tblUIS().field(u"KODUIS"_s).asInt(), 30);
        EXPECT_EQ(prompt.lastText(), u"Hledaný text \"NOV\" nebyl nalezen."_s);
        // The empty optional cancels the next question and ends the search at the user found. Eva
        // Malá would match too, but she is blocked.
        prompt.queueInput(u"malá"_s);
        prompt.queueInput(std::nullopt);
        form.findButton()->click();
        EXPECT_EQ(form.tblUIS().field(u"KODUIS"_s).asInt(), 40) << "the blocked user is not listed";
    });
}

TEST_P(UserFormTest, RfidIsShownOnlyOnAskingAndTheLabelsSwitchRfidAndRatePasswords)
{
    openForm([&](admin::users::TfrmUIS &form) {
        EXPECT_EQ(form.rfidEdit()->echoMode(), QLineEdit::Password);
        form.showRfidAction()->trigger();
        EXPECT_EQ(form.rfidEdit()->echoMode(), QLineEdit::Normal);
        // Stands for leaving the field, which has to hide the number again.
        Q_EMIT form.rfidEdit()->editingFinished();
        EXPECT_EQ(form.rfidEdit()->echoMode(), QLineEdit::Password);

        // The setting is read first because its start value is not fixed by this test. The second
        // double click has to bring it back.
        const bool before = db().scalar(u"SELECT RFID FROM Param"_s).toBool();
        QTest::mouseDClick(form.rfidLabel(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), before ? u"RFID OFF"_s : u"RFID ON"_s);
        EXPECT_EQ(db().scalar(u"SELECT RFID FROM Param"_s).toBool(), !before);
        QTest::mouseDClick(form.rfidLabel(), Qt::LeftButton);
        EXPECT_EQ(db().scalar(u"SELECT RFID FROM Param"_s).toBool(), before);

        type(form.passwordEdit(), u"abcABC12"_s); // three classes, not longer than 8
        QTest::mouseDClick(form.passwordLabel(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Password strength : 54 %"_s);
    });
}

TEST_P(UserFormTest, TheHighlightedSampleKeepsItsYellowOtherRowsShowTheHighlight)
{
    db().exec(u"UPDATE Uis SET JeWinVzor = ? WHERE KODUIS = 20"_s, {true});
    openForm([&](admin::users::TfrmUIS &form) {
        auto *grid = form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        // Sized before the image is taken, so the measured cells do not depend on the size the
        // form happened to give the grid.
        grid->resize(900, 300);
        // The background at the end of the full-name cell and the darkest
        // pixel of its text.
        const auto colours = [&](int code) {
            // Locating the user makes his row the current one, so it is painted with the
            // highlight. The record number is read only after that.
            form.tblUIS().locate(u"KODUIS"_s, {code});
            const int row = form.tblUIS().recNo();
            const QRect cell =
                grid->visualRect(grid->model()->index(row, grid->columnOf(u"CELEJMENO"_s)));
            // visualRect and the grabbed image both use the viewport's coordinates, so the cell's
            // corners can serve as pixel positions.
            const QImage image = grid->viewport()->grab().toImage();
            int darkest = 255;
            // The top and bottom edges are left out so that a grid line is not taken for dark
            // text.
            for (int x = cell.left(); x < cell.right(); ++x)
                for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
                    darkest = std::min(darkest, image.pixelColor(x, y).lightness());
            return std::pair{image.pixelColor(cell.right() - 2, cell.center().y()), darkest};
        };
        const auto [sampleBackground, sampleText] = colours(20);
        EXPECT_EQ(sampleBackground, QColor(Qt::yellow));
        // Lightness runs from 0 for black to 255 for white, so a light highlight text would stay
        // far above 80.
        EXPECT_LT(sampleText, 80) << "black text on the highlighted sample";
        EXPECT_EQ(colours(7).first, grid->palette().color(QPalette::Highlight));
    });
}

TEST_P(UserFormTest, TheRightsButtonsOpenTheRightsScreensOfTheSelectedUser)
{
    // Outside the form's callback, as the handlers fill it and the comparison follows after
    // closing.
    QStringList opened;
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        for (QPushButton *button : {form.menuButton(), form.tabsButton(), form.rolesButton()}) {
            // A Czech window in Czech words: no "MainMenu" on the button or the title.
            EXPECT_FALSE(button->text().contains(u"MainMenu"_s)) << button->text().toStdString();
            // A handler is set for each button in turn, before its click, because each click opens
            // one modal screen.
            whenModalShows([&](QWidget &screen) {
                opened.append(screen.objectName());
                EXPECT_FALSE(screen.windowTitle().contains(u"MainMenu"_s))
                    << screen.windowTitle().toStdString();
            });
            button->click();
        }
    });
    // Compares names, order and number at once. A button that opened nothing would leave the list
    // short.
    EXPECT_EQ(opened, (QStringList{u"TfrmMainMenu"_s, u"TfrmZalozkyRights"_s, u"TfrmPrava"_s}));
}

VELMARIS_INSTANTIATE_BACKENDS(UserFormTest);

} // namespace
