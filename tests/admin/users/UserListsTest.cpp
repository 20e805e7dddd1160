/*
 * Drives the dialogs reached from the user form and from the shell's screen list, then checks in
 * the database what they left behind. A modal dialog blocks the call that opens it, so a test
 * first arms whenModalShows with a handler and then clicks the button or opens the screen; the
 * handler works the dialog and must close it by accept or reject. Handlers are armed again inside
 * handlers where one dialog opens another. Expectations after the form or screen has closed read
 * the tables by SQL, so they see stored values and not the state of a dataset.
 */
#include "QStringPrinter.h"
#include "UserFormFixture.h"

#include "admin/users/UserAccountTable.h"
#include "admin/users/forms/TfrmOperatori.h"
#include "admin/users/forms/TfrmUIS.h"
#include "admin/users/forms/TfrmUISgroup.h"
#include "admin/users/forms/TfrmUISoddeleni.h"
#include "admin/users/forms/TfrmUISposition.h"
#include "admin/users/forms/TfrmVyberUIS.h"
#include "core/data/TableDataset.h"
#include "core/login/PasswordHash.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "shell/forms/TfrmMain.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QAbstractItemDelegate>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// The lists that hang on user accounts, opened as the user form and the
// other screens open them: two users beside the administrator, two user
// groups, the users' own mail addresses.
class UserListsTest : public usertest::UserFormScreenTest
{
protected:
    // Users 7 and 20 both get type 2 and are not blocked. The tests below rely on these codes, on
    // the mail pattern and on the group of user 7.
    void SetUp() override
    {
        UserFormScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[code, name] : {std::pair{7, u"Jan Novák"_s}, {20, u"Eva Malá"_s}}) {
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, code},
                       {u"JMENOUIS"_s, QString(u"u"_s + QString::number(code))},
                       {u"CELEJMENO"_s, name},
                       {u"TypUIS"_s, 2},
                       {u"Blokace"_s, false}});
            insertRow(u"UisParam"_s,
                      {{u"KodUIS"_s, code}, {u"Mail"_s, u"u%1@zavod.cz"_s.arg(code)}});
        }
        insertRow(u"CisUisGroup"_s, {{u"Typ"_s, u"UDR"_s}, {u"Nazev"_s, u"Údržba"_s}});
        insertRow(u"CisUisGroup"_s, {{u"Typ"_s, u"VYR"_s}, {u"Nazev"_s, u"Výroba"_s}});
        // Group is a reserved word in SQL, so the dialect has to quote it. User 7 starts in VYR,
        // which lets the group test tell the starting record from the one it picks; user 20 stays
        // without a group.
        db().exec(u"UPDATE Uis SET "_s + db().dialect().identifier(u"Group"_s)
                  + u" = 'VYR' WHERE KODUIS = 7"_s);
    }

    // Reads the column straight from the table. A NULL or a missing row comes back as an empty
    // string.
    QString storedGroup(int code)
    {
        return db()
            .scalar(u"SELECT "_s + db().dialect().identifier(u"Group"_s)
                        + u" FROM Uis WHERE KODUIS = ?"_s,
                    {code})
            .toString();
    }

    // An operator is found by user and name together, because one user can have several. An
    // operator without a password gives an empty string, which is what the password test sees for
    // Bob at first.
    QString operatorPassword(int user, const QString &name)
    {
        return db()
            .scalar(u"SELECT HESLO FROM Operatori WHERE KODUIS = ? AND CELEJMENO = ?"_s,
                    {user, name})
            .toString();
    }

    bool openScreen(const QString &name, const QString &argument = {})
    {
        return window->shell().screens.open(name, argument);
    }

    // The user picker answers with a user.
    static void pickUserOnShow(int user, int *firstShown = nullptr)
    {
        // The handler runs after this function has returned, so it holds the code and the pointer
        // by value. The integer behind firstShown must still exist when the picker shows. A dialog
        // of another type makes the reference cast throw.
        whenModalShows([user, firstShown](QWidget &shown) {
            auto &picker = dynamic_cast<admin::users::TfrmVyberUIS &>(shown);
            // The position has to be read before locateUser moves the cursor, otherwise it would
            // tell nothing about where the picker opened.
            if (firstShown)
                *firstShown = picker.users().recNo();
            ASSERT_TRUE(picker.locateUser(user));
            picker.accept();
        });
    }
};

TEST_P(UserListsTest, TheGroupButtonPicksFromTheGroupListStandingOnTheUsersGroup)
{
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        // SetUp put user 7 into VYR, so the list has to open on that record and not simply on its
        // first one. Choosing UDR then gives a value that differs from the stored one.
        whenModalShows([](QWidget &shown) {
            auto &list = dynamic_cast<ui::forms::CodeListDialog &>(shown);
            EXPECT_EQ(list.objectName(), u"TfrmCisUisGroup"_s);
            EXPECT_EQ(list.dataset().field(u"Typ"_s).asString(), u"VYR"_s);
            ASSERT_TRUE(list.dataset().locate(u"Typ"_s, {u"UDR"_s}));
            list.accept();
        });
        form.groupButton()->click();
        // Accepting the list only puts the user's record into edit mode; the new group reaches the
        // table with the post that follows. That post also ends the editing, so the second click
        // starts from a record at rest and isEditing can show whether the rejected list touched
        // it.
        EXPECT_TRUE(form.tblUIS().isEditing());
        form.tblUIS().post();

        // Zpět changes nothing.
        whenModalShows([](QWidget &shown) { static_cast<QDialog &>(shown).reject(); });
        form.groupButton()->click();
        EXPECT_FALSE(form.tblUIS().isEditing());
    });
    // Checked after the form has closed: UDR from the accepted choice is still there after the
    // rejected one.
    EXPECT_EQ(storedGroup(7), u"UDR"_s);
}

TEST_P(UserListsTest, TheUsersOperatorsKeepOnlyHashesOfTheirPasswords)
{
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        whenModalShows([](QWidget &shown) {
            auto &list = dynamic_cast<admin::users::TfrmOperatori &>(shown);
            EXPECT_TRUE(list.windowTitle().endsWith(u" (7 - u7)"_s));
            // The list has two ways of working. Opened from the user form it has no password
            // button and the password is typed into the grid; opened for the logged user it has
            // the button, as the next test checks.
            EXPECT_EQ(list.passwordButton(), nullptr) << "the administration types passwords";
            core::data::Dataset &operators = list.dataset();
            operators.append();
            operators.field(u"CELEJMENO"_s).setValue(u"Petr Dlouhý"_s);
            operators.field(u"HESLO"_s).setValue(u"dlouhe-heslo"_s);
            operators.post();
            // Posting replaces the typed text by its hash in the same field, so the value read
            // back here is already the stored form.
            const QString first = operators.field(u"HESLO"_s).asString();
            EXPECT_TRUE(core::login::PasswordHash::isHash(first)) << first.toStdString();
            // The typed text has 12 characters and is cut to 10 before hashing, so "dlouhe-hes"
            // matches. verify does not cut its own argument, and therefore the full text fails
            // against the same hash.
            EXPECT_TRUE(core::login::PasswordHash::verify(u"dlouhe-hes"_s, first))
                << "the first ten characters";
            EXPECT_FALSE(core::login::PasswordHash::verify(u"dlouhe-heslo"_s, first));

            // The password cell: the stored hash never reaches its editor, an
            // editor left empty changes nothing, a typed one is the new password.
            ui::forms::DatasetGrid *grid = list.grid();
            // recNo counts from zero and is used directly as the row of the grid's model; the
            // column is looked up by field name.
            const QModelIndex cell =
                grid->model()->index(operators.recNo(), grid->columnOf(u"HESLO"_s));
            // The delegate is called directly, without the view opening an editor. The editor is a
            // child of the viewport, but the unique_ptr deletes it first, and a deleted QWidget
            // takes itself out of its parent, so it is not deleted twice.
            std::unique_ptr<QWidget> editor(
                grid->itemDelegate()->createEditor(grid->viewport(), {}, cell));
            auto *line = qobject_cast<QLineEdit *>(editor.get());
            ASSERT_TRUE(line);
            EXPECT_EQ(line->echoMode(), QLineEdit::Password);
            grid->itemDelegate()->setEditorData(line, cell);
            EXPECT_TRUE(line->text().isEmpty());
            // Writing back the empty editor must not even start an edit. If it did, leaving the
            // cell without typing would replace the hash by an empty password.
            grid->itemDelegate()->setModelData(line, grid->model(), cell);
            EXPECT_FALSE(operators.isEditing());
            EXPECT_EQ(operators.field(u"HESLO"_s).asString(), first);
            line->setText(u"nove"_s);
            // No post is called here. The check after the form has closed shows that the new
            // password reached the table, and as a hash.
            grid->itemDelegate()->setModelData(line, grid->model(), cell);
            list.accept();
        });
        form.operatorsButton()->click();
    });
    const QString stored = operatorPassword(7, u"Petr Dlouhý"_s);
    EXPECT_TRUE(core::login::PasswordHash::isHash(stored)) << stored.toStdString();
    EXPECT_TRUE(core::login::PasswordHash::verify(u"nove"_s, stored));
}

TEST_P(UserListsTest, TheLoggedUsersOperatorsChangeAPasswordOnlyWithTheOldOne)
{
    EXPECT_FALSE(admin::users::TfrmOperatori::hasOperators(*context, 1))
        << "no operators: the caller shows nothing";

    // The lowest iteration count is enough, since the test needs a valid hash and not a slow one.
    const core::login::PasswordHash hasher(core::login::PasswordHash::minimumIterations);
    insertRow(
        u"Operatori"_s,
        {{u"KODUIS"_s, 1}, {u"CELEJMENO"_s, u"Ada"_s}, {u"HESLO"_s, hasher.hash(u"stare"_s)}});
    // Bob gets no HESLO value, which leads to the path that sets a first password without asking
    // for an old one. Cyril belongs to user 7 and must not be counted in the list of user 1.
    insertRow(u"Operatori"_s, {{u"KODUIS"_s, 1}, {u"CELEJMENO"_s, u"Bob"_s}});
    insertRow(u"Operatori"_s, {{u"KODUIS"_s, 7}, {u"CELEJMENO"_s, u"Cyril"_s}});
    EXPECT_TRUE(admin::users::TfrmOperatori::hasOperators(*context, 1));

    // One row is one click on the password button. In "changed" the old password stare and the new
    // one nove are typed, so two questions are expected. For Bob the 14 typed characters are
    // stored as the first ten, nove-heslo. The order matters: Ada's password must stay stare until
    // the last row, because the rows before it still count on it.
    const struct
    {
        const char *name;
        QString who;
        // The answers in the order of the questions; an empty optional stands for a cancelled
        // input.
        QList<std::optional<QString>> typed;
        QStringList told;
        std::optional<QString> passwordAfter; // none: unchanged
    } cases[] = {
        {"no password yet: set",
         u"Bob"_s,
         {u"nove-heslo-bob"_s},
         {u"Heslo nastaveno!"_s},
         u"nove-heslo"_s},
        {"wrong old password", u"Ada"_s, {u"spatne"_s}, {u"Nesprávné heslo! Nelze změnit."_s}, {}},
        {"the old one cancelled", u"Ada"_s, {std::nullopt}, {}, {}},
        {"the new one cancelled", u"Ada"_s, {u"stare"_s, std::nullopt}, {}, {}},
        {"changed", u"Ada"_s, {u"stare"_s, u"nove"_s}, {u"Heslo změněno!"_s}, u"nove"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Kept for the rows that expect no change: the stored text itself is compared, so writing
        // a new hash of the same password would fail too.
        const QString before = operatorPassword(1, c.who);
        QStringList asked;
        // The expectations inside the handler count for nothing if the screen does not open, so
        // the flag proves that the handler ran.
        bool shown = false;
        whenModalShows([&](QWidget &screen) {
            auto &list = dynamic_cast<admin::users::TfrmOperatori &>(screen);
            shown = true;
            EXPECT_TRUE(list.windowTitle().endsWith(u" (1 - MASTER)"_s));
            EXPECT_EQ(list.dataset().recordCount(), 2) << "the logged user's operators only";
            ASSERT_TRUE(list.passwordButton());
            QQueue<std::optional<QString>> answers;
            for (const std::optional<QString> &text : c.typed)
                answers.enqueue(text);
            // Replaces the password input of the list. A question beyond the prepared answers is
            // treated as cancelled and still recorded, so the size check below catches one
            // question too many as well as one too few.
            list.setSecretInput([&](const QString &caption, const QString &) {
                asked << caption;
                return answers.isEmpty() ? std::nullopt : answers.dequeue();
            });
            ASSERT_TRUE(list.dataset().locate(u"CELEJMENO"_s, {c.who}));
            // Drops the messages of earlier rows, so that texts() holds just what this click
            // shows.
            prompt.clear();
            list.passwordButton()->click();
            EXPECT_EQ(prompt.texts(), c.told);
            EXPECT_EQ(asked.size(), c.typed.size());
            // The list is rejected in every row, yet two of them expect a new password in the
            // table. The button therefore stores its change by itself and does not wait for the
            // list to be accepted.
            list.reject();
        });
        openScreen(u"TfrmOperatori"_s);
        EXPECT_TRUE(shown);
        const QString after = operatorPassword(1, c.who);
        if (c.passwordAfter) {
            EXPECT_TRUE(core::login::PasswordHash::verify(*c.passwordAfter, after));
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

TEST_P(UserListsTest, PositionsAndGroupMembersTakeTheirUsersThroughThePickers)
{
    // Zero in KodUIS means that nobody holds the position.
    insertRow(u"UISposition"_s, {{u"Pozice"_s, u"MISTR"_s}, {u"KodUIS"_s, 0}});
    core::modules::TDMdiag &diag = module<core::modules::TDMdiag>();

    // A position without a holder opens the picker on its first user.
    whenModalShows([&](QWidget &shown) {
        auto &positions = dynamic_cast<admin::users::TfrmUISposition &>(shown);
        // Starts at -1, a value no record has, so the 0 expected below can come only from the
        // picker having shown.
        int first = -1;
        pickUserOnShow(7, &first);
        positions.chooseHolder();
        EXPECT_EQ(first, 0);
        positions.accept();
    });
    openScreen(u"TfrmUISposition"_s);
    // The picker fills in both the holder and his mail address, the latter from the parameters
    // inserted in SetUp.
    EXPECT_EQ(db().scalar(u"SELECT KodUIS FROM UISposition WHERE Pozice = 'MISTR'"_s).toInt(), 7);
    EXPECT_EQ(db().scalar(u"SELECT Mail FROM UISposition WHERE Pozice = 'MISTR'"_s).toString(),
              u"u7@zavod.cz"_s);
    // This row is inserted by SQL behind the back of the dataset in the module, which has to be
    // refreshed before the positions list can locate SEF.
    insertRow(u"UISposition"_s, {{u"Pozice"_s, u"SEF"_s}, {u"KodUIS"_s, 0}});
    diag.nxUISposition.refresh();

    whenModalShows([&](QWidget &shown) {
        auto &groups = dynamic_cast<admin::users::TfrmUISgroup &>(shown);
        core::data::Dataset &header = groups.dataset();
        header.append();
        header.field(u"UISgr"_s).setValue(u"SMENA"_s);
        // The group is posted before a member is appended, because a member row carries the key of
        // its group, SMENA.
        header.post();
        core::data::Dataset &members = groups.members()->dataset();
        // A member's user, then a position with its holder, then one without.
        members.append();
        pickUserOnShow(20);
        groups.chooseUser();
        EXPECT_EQ(members.field(u"KodUIS"_s).asInt(), 20);
        EXPECT_EQ(members.field(u"Mail"_s).asString(), u"u20@zavod.cz"_s);
        // Arms a handler that stands on the given position and accepts the list, then opens it. It
        // is called twice on the same member record, so the second choice has to overwrite the
        // first.
        const auto choosePosition = [&](const QString &position) {
            whenModalShows([position](QWidget &list) {
                auto &positions = dynamic_cast<admin::users::TfrmUISposition &>(list);
                ASSERT_TRUE(positions.dataset().locate(u"Pozice"_s, {position}));
                positions.accept();
            });
            groups.choosePosition();
        };
        choosePosition(u"SEF"_s);
        EXPECT_EQ(members.field(u"Pozice"_s).asString(), u"SEF"_s);
        // SEF has holder 0, so only the position is taken over and user 20 stays. MISTR is held by
        // user 7, and so the next choice replaces both the user and the mail.
        EXPECT_EQ(members.field(u"KodUIS"_s).asInt(), 20) << "a position without a holder";
        choosePosition(u"MISTR"_s);
        EXPECT_EQ(members.field(u"KodUIS"_s).asInt(), 7);
        EXPECT_EQ(members.field(u"Mail"_s).asString(), u"u7@zavod.cz"_s);
        groups.accept();
    });
    openScreen(u"TfrmUISgroup"_s);
    // The three choices changed one member record, so just one row with the last position and its
    // holder is expected.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UISgroupR WHERE UISgr = 'SMENA' AND "
                          u"Pozice = 'MISTR' AND KodUIS = 7"_s)
                  .toInt(),
              1);
}

TEST_P(UserListsTest, WhereDepartmentsAreKeptTheDomainFieldTakesOneOfTheUsersDepartments)
{
    // The departments are switched on by finding the installation's code in a list in the
    // settings. The two are written in different case, Z7 and z7, so the button shows only if the
    // comparison ignores case.
    db().exec(u"UPDATE Param SET AdrKod = 'Z7'"_s);
    context->registry.setValue(u"frmUIS/DepartmentInstallations"_s, QStringList{u"z7"_s});
    insertRow(u"FazeReseniObj"_s, {{u"FazeRes"_s, u"NA"_s}, {u"NazevFazeRes"_s, u"Nákup"_s}});
    insertRow(u"FazeReseniObj"_s, {{u"FazeRes"_s, u"SK"_s}, {u"NazevFazeRes"_s, u"Sklad"_s}});
    db().exec(u"UPDATE Uis SET Domena = 'NA' WHERE KODUIS = 7"_s);
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.departmentButton()->isVisible());
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        whenModalShows([&](QWidget &shown) {
            auto &list = dynamic_cast<admin::users::TfrmUISoddeleni &>(shown);
            EXPECT_TRUE(list.windowTitle().endsWith(u" [Jan Novák]"_s));
            // The test inserts nothing into UISoddeleni. The single record comes from the domain
            // NA, which the list turned into a department named after its phase.
            EXPECT_EQ(list.dataset().recordCount(), 1) << "the domain became a department";
            EXPECT_EQ(list.dataset().field(u"Nazev"_s).asString(), u"Nákup"_s);
            // A second department through the phases list.
            list.dataset().append();
            // Armed inside the handler of the outer list, just before chooseDepartment opens the
            // phases list above it.
            whenModalShows([](QWidget &phases) {
                auto &choice = dynamic_cast<ui::forms::CodeListDialog &>(phases);
                ASSERT_TRUE(choice.dataset().locate(u"FazeRes"_s, {u"SK"_s}));
                choice.accept();
            });
            list.chooseDepartment();
            EXPECT_EQ(list.department(), u"SK"_s);
            list.accept();
        });
        form.departmentButton()->click();
    });
    // The accepted department SK goes into the user's domain, while the old NA stays as a
    // department, hence two rows.
    EXPECT_EQ(db().scalar(u"SELECT Domena FROM Uis WHERE KODUIS = 7"_s).toString(), u"SK"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UISoddeleni WHERE KodUIS = 7"_s).toInt(), 2);
}

TEST_P(UserListsTest, ANewCopiedUserGetsTheWorkerEnteredForHim)
{
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        form.showCopyPanel();
        // Fields 1 and 2 take the login and the full name that the closing message repeats. Fields
        // 3 and 4 both take the same password.
        form.copyEdit(1)->setText(u"kopie"_s);
        form.copyEdit(2)->setText(u"Karel Kopie"_s);
        form.copyEdit(3)->setText(u"heslo1"_s);
        form.copyEdit(4)->setText(u"heslo1"_s);
        // The answers have to be queued before the click, since the whole copy with its questions
        // runs inside it.
        for (int i = 0; i < 3; ++i)
            prompt.queueAnswer(Answer::Yes);
        whenModalShows([&](QWidget &shown) {
            core::data::TableDataset &workers = module<core::modules::TDM>().fftPracovnici;
            // The dialog opens with a new worker record already started in the shared dataset, so
            // the handler fills in the fields without an append of its own.
            EXPECT_EQ(workers.state(), core::data::Dataset::State::Insert);
            workers.field(u"OsobniCislo"_s).setValue(77);
            workers.field(u"Prijmeni"_s).setValue(u"Kopie"_s);
            workers.field(u"Jmeno"_s).setValue(u"Karel"_s);
            static_cast<QDialog &>(shown).accept();
        });
        form.copyOk()->click();
        // The new code 21 is one above 20, the highest code inserted in SetUp.
        EXPECT_TRUE(prompt.texts().join(u'|').contains(
            u"Nový uživatel v pořádku vytvořen.\n[21] kopie - Karel Kopie"_s));
        EXPECT_TRUE(prompt.lastText().startsWith(
            u"Chcete přiřadit tohoto pracovníka k uživateli?\n[77] Karel Kopie"_s));
    });
    // The worker's number is written to the new user, not to user 7 whose record was copied.
    EXPECT_EQ(db().scalar(u"SELECT OsCis FROM Uis WHERE KODUIS = 21"_s).toInt(), 77);
}

// A TEST_P runs only when its suite is instantiated; this runs the tests above on the configured
// database backends.
VELMARIS_INSTANTIATE_BACKENDS(UserListsTest);

} // namespace
