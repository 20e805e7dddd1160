/*
 * Triggers items of the user form's print menu and reads the outcome back from the PDF, as text or
 * as scanned QR codes. SetUp seeds an open and a blocked user; a print has to come before
 * scannedCodes or PdfText, since both read the one print file. The label test carries a scanned
 * code on to a handheld server working on the test database, then changes the password in the form
 * and tries the same code again. The layout test checks the prompts instead of a page.
 */
#include "HandheldServer.h"
#include "PdfText.h"
#include "QStringPrinter.h"
#include "UserFormFixture.h"

#include "admin/users/UserAccountTable.h"
#include "admin/users/forms/TfrmUIS.h"
#include "handheld/remote/RemoteDatabase.h"
#include "ui/forms/DatasetNavigator.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include "PdfQrCodes.h"

using namespace Qt::StringLiterals;

namespace {

// The user form's prints read back from their PDF, the labels' QR codes
// scanned from the page and tried at a real velmaris-server's login.
class UserPrintsTest : public usertest::UserFormScreenTest
{
protected:
    void SetUp() override
    {
        UserFormScreenTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[code, login, name, blocked] :
             {std::tuple{7, u"novak"_s, u"Jan Novák"_s, false},
              {8, u"blok"_s, u"Karel Blokovaný"_s, true}})
            insertRow(u"Uis"_s, {{u"KODUIS"_s, code},
                                 {u"JMENOUIS"_s, login},
                                 {u"CELEJMENO"_s, name},
                                 {u"TypUIS"_s, 2},
                                 {u"JeMobi"_s, true},
                                 {u"Blokace"_s, blocked}});
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 7}});
    }

    // The item is found by object name, not by caption. A missing one returns from this helper
    // alone; the calling test goes on.
    void printFromMenu(admin::users::TfrmUIS &form, const QString &item)
    {
        auto *action = form.printButton()->menu()->findChild<QAction *>(item);
        ASSERT_TRUE(action) << item.toStdString();
        action->trigger();
    }

    // The QR codes of the printed pages, as a scanner reads them.
    QStringList scannedCodes() { return reportingtest::qrCodesOf(printFile, folder.path()); }

    // Each call makes its own RemoteDatabase, so nothing of one login attempt carries over to the
    // next.
    bool serverAccepts(handheldtest::HandheldServer &server, const QString &scanned)
    {
        handheld::remote::RemoteDatabase database;
        database.setAddress(server.address());
        database.setCaFile(handheldtest::certificate().certificateFile);
        database.connectService();
        const auto reply =
            database.login(scanned.section(u'/', 0, 0), scanned.section(u'/', 1), {});
        return reply.refused.isEmpty();
    }
};

TEST_P(UserPrintsTest, TheUsersListPrintsTheUsersTheListShows)
{
    openForm([&](admin::users::TfrmUIS &form) { printFromMenu(form, u"mniUzivatele"_s); });
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Uživatelé"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Jan Novák"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"Karel Blokovaný"_s)) << "blocked users are hidden by default";
    EXPECT_TRUE(words.contains(u"CELKEM UŽIVATELŮ : 2"_s)) << words.toStdString();
}

TEST_P(UserPrintsTest, ALabelsQrCodeLogsInAtTheServerUntilThePasswordChanges)
{
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        printFromMenu(form, u"mniQRLogin"_s);
    });
    const QStringList codes = scannedCodes();
    ASSERT_EQ(codes.size(), 2) << codes.join(u'|').toStdString();
    // Found by its login prefix, so the test does not depend on the order in which the codes come
    // off the page.
    const auto novak = std::find_if(codes.begin(), codes.end(),
                                    [](const QString &c) { return c.startsWith(u"novak/"_s); });
    ASSERT_NE(novak, codes.end());
    EXPECT_TRUE(novak->section(u'/', 1).startsWith(u"qr-"_s)) << "a token, not the password";
    EXPECT_TRUE(reportingtest::PdfText(printFile).words().contains(u"Jan Novák"_s));

    // This one server runs on through the password change, so the refusal further down cannot come
    // from a restart.
    handheldtest::HandheldServer server(testDatabase().params());
    ASSERT_TRUE(server.start()) << server.log().toStdString();
    EXPECT_TRUE(serverAccepts(server, *novak)) << server.log().toStdString();

    // A new password typed in the form voids the label.
    openForm([&](admin::users::TfrmUIS &form) {
        ASSERT_TRUE(form.tblUIS().locate(u"KODUIS"_s, {7}));
        QTest::keyClicks(form.passwordEdit(), u"Nove1heslo"_s);
        QTest::keyClicks(form.confirmationEdit(), u"Nove1heslo"_s);
        form.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s)
            ->button(ui::forms::DatasetNavigator::Button::Post)
            ->click();
    });
    EXPECT_FALSE(serverAccepts(server, *novak));
    EXPECT_TRUE(serverAccepts(server, u"novak/Nove1heslo"_s)) << "typed credentials still work";
}

TEST_P(UserPrintsTest, ResettingALayoutAsksAndTellsWhenItShows)
{
    openForm([&](admin::users::TfrmUIS &form) {
        // The answer must be queued before the item is triggered, because the question comes up
        // during the trigger.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        printFromMenu(form, u"mniQRLoginReset"_s);
    });
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Chcete opravdu nastavit zpět původní šablonu?"_s,
                           u"Změna se projeví až při dalším spuštění programu."_s}));
}

VELMARIS_INSTANTIATE_BACKENDS(UserPrintsTest);

} // namespace
