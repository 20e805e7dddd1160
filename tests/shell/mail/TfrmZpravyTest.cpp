/*
 * Drives the mail windows and the mail service against a SQLite database, with user 1 as the
 * writer and user 2 as the reader. What passes between the two goes through the database: the
 * tests log in a second main window, open a second connection or build an InternalMail for the
 * other user, and then look at what was stored. Dialogs are filled in code and closed by calling
 * accept() directly, so result() tells whether the message went out. The fixture's prompt collects
 * the texts shown and hands back answers queued beforehand.
 */
#include "../ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/forms/MailScreens.h"
#include "shell/forms/TfrmMsgGroup.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/TfrmNovaZprava.h"
#include "shell/forms/TfrmZpravy.h"
#include "shell/mail/InternalMail.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

class TfrmZpravyTest : public shelltest::ShellDatabaseTest
{
protected:
    // The base may skip the test, but a skip leaves only the function that raised it. Hence the
    // check and the early return: without them the inserts below would run with no database behind
    // them.
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Rights"_s,
                      u"MenuRights"_s, u"Message"_s, u"MsgTarget"_s, u"MsgGroup"_s,
                      u"MsgGroupRcp"_s});
        // Both names matter to the tests: the inbox shows the sender as JMENOUIS ("alena"), while
        // the sent list shows the recipient as CELEJMENO ("Bohumil Bárta").
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES "
                  u"(1, 'alena', 'Alena Adamová', 1), (2, 'bohous', 'Bohumil Bárta', 1)"_s);
        db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (1), (2)"_s);
        // The right hangs on the user type, and both users have type 1, so this single row enables
        // the post menu for each of them.
        db().exec(u"INSERT INTO Rights (TYPUIS, mniPosta) VALUES (1, ?)"_s, {true});
        // Settings live in an ini file in the temporary folder, so a test neither reads nor
        // changes the settings of the machine it runs on.
        registry =
            std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
        context = std::make_unique<core::AppContext>(core::AppContext{
            db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
    }

    // Logs the user in and opens his mail through the post menu's command.
    static shell::TfrmZpravy *openMail(shell::TfrmMain &frmMain, int user)
    {
        // The screens have to be registered before the menu command can open one. The cast gives
        // null when the window is of another class, so callers assert the pointer before using it.
        shell::registerMailScreens(frmMain.shell());
        frmMain.login(user, 1);
        frmMain.shell().run(u"Zpravy1"_s);
        return qobject_cast<shell::TfrmZpravy *>(
            frmMain.windowHost().openRegister(u"TfrmZpravy"_s));
    }

    // Reads the cell through the model's display data, so the tests compare what the grid shows
    // and not the stored value. Callers assert the row count first.
    static QString cell(ui::forms::DatasetGrid *grid, int row, const QString &field)
    {
        return grid->model()->index(row, grid->columnOf(field)).data().toString();
    }

    // Declared first and so destroyed last: the registry file and the context's path both lie in
    // this folder. The context in turn comes after the registry and texts it was built from.
    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
    core::Texts texts;
    std::unique_ptr<core::AppContext> context;
};

TEST_P(TfrmZpravyTest, OneUserWritesFromThePostMenuAndTheOtherReadsIt)
{
    // Closing the file flushes the four bytes to disk; only then can the attachment be read back
    // as "olej".
    QFile file(folder.filePath(u"zprava.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("olej");
    file.close();

    {
        // The inner block ends the author's session: his main window and dialog are gone before
        // the reader logs in, so only the stored rows can carry the message over.
        shell::TfrmMain frmMain(*context);
        shell::registerMailScreens(frmMain.shell());
        frmMain.login(1, 1);
        QAction *post = frmMain.menuAction(u"Zpravy1"_s);
        ASSERT_NE(post, nullptr);
        ASSERT_TRUE(post->isEnabled());
        post->trigger();
        auto *window =
            qobject_cast<shell::TfrmZpravy *>(frmMain.windowHost().openRegister(u"TfrmZpravy"_s));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());

        // The dialog works on the window's own mail object, so the message is sent as the user who
        // logged in, here user 1.
        shell::TfrmNovaZprava compose(window->mail(), prompt, window);
        compose.subject()->setText(u"Lis 7"_s);
        compose.text()->setPlainText(u"Vyměnit olej."_s);
        compose.chooseUser(2);
        ASSERT_TRUE(compose.addAttachment(file.fileName()));
        compose.accept();
        EXPECT_EQ(compose.result(), QDialog::Accepted) << prompt.texts().join(u'\n').toStdString();
        window->refresh();
        ASSERT_EQ(window->sentGrid()->model()->rowCount(), 1);
        EXPECT_EQ(cell(window->sentGrid(), 0, u"MsgRcp"_s), u"Bohumil Bárta"_s);
        ASSERT_EQ(window->deliveriesGrid()->model()->rowCount(), 1);
        // The author's delivery list must still say unread, as user 2 has not opened anything yet.
        EXPECT_FALSE(window->boxes().deliveries.field(u"IsRead"_s).value().toBool());
    }

    shell::TfrmMain frmMain(*context);
    shell::TfrmZpravy *window = openMail(frmMain, 2);
    ASSERT_NE(window, nullptr);
    ui::forms::DatasetGrid *inbox = window->inboxGrid();
    ASSERT_EQ(inbox->model()->rowCount(), 1);
    EXPECT_EQ(cell(inbox, 0, u"Od"_s), u"alena"_s);
    EXPECT_EQ(cell(inbox, 0, u"MsgObject"_s), u"Lis 7"_s);
    EXPECT_FALSE(window->boxes().inbox.field(u"IsRead"_s).value().toBool());

    // Opening is what marks the message as read. The flag is checked both in the window's dataset
    // and in MsgTarget, so a change made only on the screen would fail the test.
    window->openCurrent();
    EXPECT_TRUE(window->messageView()->toPlainText().contains(u"Vyměnit olej."_s));
    EXPECT_TRUE(window->boxes().inbox.field(u"IsRead"_s).value().toBool());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MsgTarget WHERE IsRead = ?"_s, {true}).toInt(), 1);
    // Message 1 is the first one stored in the fresh table; attachments are counted from 0.
    EXPECT_EQ(window->mail().attachment(1, 0).data, QByteArray("olej"));

    // The answer goes back to the author.
    shell::TfrmNovaZprava reply(window->mail(), prompt, window);
    // No recipient is chosen here: answer() takes the author over from the message, otherwise
    // accept() would refuse the dialog for having no recipient.
    reply.answer(window->mail().open(1));
    EXPECT_EQ(reply.subject()->text(), u"Re: Lis 7"_s);
    reply.accept();
    EXPECT_EQ(reply.result(), QDialog::Accepted);
    EXPECT_EQ(shell::mail::InternalMail(db(), clock, 1).inbox().size(), 1);
}

// A message sent from another workstation while the mail window is open: the
// window brought up again (as the reminder's "Yes" does) lists it, and once
// read it counts as read.
TEST_P(TfrmZpravyTest, AMessageThatArrivedWhileTheMailWasOpenIsListedAndRead)
{
    shell::TfrmMain frmMain(*context);
    shell::TfrmZpravy *window = openMail(frmMain, 2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->inboxGrid()->model()->rowCount(), 0);

    // A connection of its own stands for the other workstation, so the open window gets no notice
    // of the insert through its own connection.
    const std::unique_ptr<core::db::Connection> other = openSecond();
    shell::mail::Draft draft;
    draft.subject = u"Lis 7"_s;
    draft.text = u"Vyměnit olej."_s;
    draft.users = {2};
    shell::mail::InternalMail(*other, clock, 1).send(draft);

    frmMain.shell().screens.openMenuItem(u"Zpravy1"_s);
    // The same pointer proves that the open window was brought up again and not replaced by a new
    // one, which would list the message anyway.
    EXPECT_EQ(frmMain.windowHost().openRegister(u"TfrmZpravy"_s), window);
    ui::forms::DatasetGrid *inbox = window->inboxGrid();
    ASSERT_EQ(inbox->model()->rowCount(), 1) << "listed when the window comes up again";
    EXPECT_EQ(cell(inbox, 0, u"MsgObject"_s), u"Lis 7"_s);
    window->openCurrent();
    EXPECT_TRUE(window->messageView()->toPlainText().contains(u"Vyměnit olej."_s));
    EXPECT_EQ(shell::mail::InternalMail(db(), clock, 2).unreadCount(), 0);
}

// The workstation's limit holds in the window the post menu opens; a larger
// file is refused by its size, before it is read, and nothing is stored.
TEST_P(TfrmZpravyTest, AnAttachmentOverTheLimitIsRefusedWhenChosen)
{
    // Set before the window is opened. The limit of 1 MiB is 1048576 bytes.
    registry->setValue(u"InternalMail/MaxAttachmentMiB"_s, 1);
    // resize() gives the file its length without writing any content. EXPECT is used because
    // ASSERT cannot stand in a lambda that returns a value.
    const auto fileOf = [&](const QString &name, qint64 size) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    };
    // The two sizes sit on either side of the limit: 1048576 bytes still fit, 1048577 do not, so
    // the limit itself is allowed.
    const QString fits = fileOf(u"plan.pdf"_s, 1024 * 1024);
    const QString large = fileOf(u"video.mp4"_s, 1024 * 1024 + 1);

    shell::TfrmMain frmMain(*context);
    shell::TfrmZpravy *window = openMail(frmMain, 1);
    ASSERT_NE(window, nullptr);
    shell::TfrmNovaZprava compose(window->mail(), prompt, window);
    compose.subject()->setText(u"Podklady"_s);
    compose.chooseUser(2);
    // A refusal leaves the dialog usable: the next file is taken, and it becomes attachment 0 of
    // the stored message.
    EXPECT_FALSE(compose.addAttachment(large));
    EXPECT_EQ(prompt.texts(), QStringList{u"Příloha video.mp4 je větší než 1 MiB."_s});
    EXPECT_TRUE(compose.addAttachment(fits));
    compose.accept();
    ASSERT_EQ(compose.result(), QDialog::Accepted) << prompt.texts().join(u'\n').toStdString();

    EXPECT_EQ(window->mail().open(1).attachments, QStringList{u"plan.pdf"_s});
    EXPECT_EQ(window->mail().attachment(1, 0).data.size(), 1024 * 1024);
}

TEST_P(TfrmZpravyTest, AMessageWithoutRecipientsStaysInTheDialog)
{
    // The dialog needs only a mail service and a prompt, so no main window or login takes part
    // here.
    shell::mail::InternalMail mail(db(), clock, 1);
    shell::TfrmNovaZprava compose(mail, prompt);
    compose.subject()->setText(u"Nikomu"_s);
    compose.accept();
    EXPECT_NE(compose.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.texts(), QStringList{u"Zadejte alespoň jednoho příjemce."_s});
    // The refused dialog keeps what was typed, so the user can add a recipient and send again.
    EXPECT_EQ(compose.subject()->text(), u"Nikomu"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Message"_s).toInt(), 0);
}

TEST_P(TfrmZpravyTest, TheGroupEditorStoresAndRemovesTheUsersGroups)
{
    shell::mail::InternalMail mail(db(), clock, 1);
    shell::TfrmMsgGroup editor(mail, prompt);
    editor.name()->setText(u"UDRZBA"_s);
    editor.description()->setText(u"Údržbáři"_s);
    // The member is looked up by the name shown, so the test does not depend on the order of the
    // list.
    for (int row = 0; row < editor.members()->count(); ++row) {
        QListWidgetItem *item = editor.members()->item(row);
        if (item->text() == u"Bohumil Bárta"_s)
            item->setCheckState(Qt::Checked);
    }
    editor.save();
    ASSERT_EQ(mail.groups().size(), 1);
    EXPECT_EQ(mail.groups()[0].members, QList<int>{2});
    EXPECT_EQ(editor.groupList()->count(), 1);

    // Written to the group, the message reaches its member.
    shell::TfrmNovaZprava compose(mail, prompt);
    compose.subject()->setText(u"Směna"_s);
    // The group is resolved to its members on sending: user 2 gets an unread message although only
    // UDRZBA was chosen.
    compose.chooseGroup(u"UDRZBA"_s);
    compose.accept();
    EXPECT_EQ(compose.result(), QDialog::Accepted);
    EXPECT_EQ(shell::mail::InternalMail(db(), clock, 2).unreadCount(), 1);

    // The answer has to be queued before remove() runs, since nobody can click the question in a
    // test.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    editor.remove();
    EXPECT_TRUE(mail.groups().isEmpty());
    EXPECT_EQ(editor.groupList()->count(), 0);
    EXPECT_TRUE(editor.name()->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sqlite, TfrmZpravyTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
