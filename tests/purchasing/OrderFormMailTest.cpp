/*
 * Drives the order form's mail, print and text-row buttons, and OrderMail directly, then reads the
 * outcome from the database, the recorded prompts, the printed PDF or the test SMTP server. An
 * order and its settings are stored first, because the form locates the order and the mail code
 * reads Eparam and the registry. The Eparam row decides the way a mail takes: into the Mail table,
 * straight to a server, or to a mail program. Tests share the fixture's addresses, where
 * address(1) serves as both the partner and the signed-in user and address(2) as the further
 * recipient. Parts that need the SMTP server are left out when it does not run.
 */
#include "OrderFixture.h"

#include "PdfText.h"
#include "TestServers.h"
#include "core/services/CurlSmtpSender.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/forms/DocumentMailer.h"
#include "purchasing/orders/OrderMail.h"
#include "ui/widgets/ProcessRunner.h"
#include "ui/widgets/TMAPIMail.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QMenu>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using purchasing::orders::OrderMail;

namespace {

// Adds the order parameters to the mail users: one further recipient and the opening text of the
// body. With these, a mail for a partner at address(1) is expected to reach address(1) and
// address(2), in that order.
class OrderFormMailTest : public purchasingtest::OrderMailTest
{
protected:
    void SetUp() override
    {
        OrderMailTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for again before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Leaves exactly one ObjParam row, so the recipient and text below are the ones in force.
        db().exec(u"DELETE FROM ObjParam"_s);
        insertRow(u"ObjParam"_s,
                  {{u"Mail1"_s, address(2)}, {u"MailText"_s, u"Prosime o dodani."_s}});
    }

    // Inserts an Eparam row without removing an earlier one, so a caller that may already have one
    // deletes it first. With queue set the mail is stored in the Mail table and the host and port
    // are not contacted; otherwise it is sent to them at once. The last value strips diacritics,
    // which turns "Objednávka č." into "Objednavka c.".
    void mailSettings(const QString &host, int port, bool queue)
    {
        db().exec(u"INSERT INTO Eparam (SMTPtype, SMTPhost, SMTPport, SMTPmail, SMTPfrom1PC, "
                  u"SMTPbezDiakritiky) VALUES (?, ?, ?, ?, ?, ?)"_s,
                  {2, host, port, u"nakup@example.test"_s, queue, true});
    }

    // "bez přílohy" of the order form's "Mail" on the order, after a change
    // typed into its header.
    void mailFromForm(qint64 order)
    {
        openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
            // The order was located in code, not picked in the form, so the handler is called by
            // hand before the state of the buttons is checked.
            form.DBEdit12Change();
            ASSERT_TRUE(form.mailButton()->isEnabled());
            QMenu *menu = form.mailButton()->menu();
            ASSERT_TRUE(menu);
            // The edit is left open on purpose: no post follows, so the new payment terms reach
            // the database only if the mail command stores them itself.
            orders().edit();
            orders()[u"PlatebPodm"_s] = u"14 dní"_s;
            // The menu is never popped up here, so its signal is emitted by hand to let whatever
            // prepares the items run before one is triggered.
            Q_EMIT menu->aboutToShow();
            auto *plain = menu->findChild<QAction *>(u"bezplohy1"_s);
            ASSERT_TRUE(plain);
            plain->trigger();
        });
    }

    // An item of "Mail" on the order as it stands.
    void mailItem(qint64 order, const QString &item)
    {
        // Unlike mailFromForm this changes nothing in the header and triggers the item without
        // announcing the menu, so the same order can be mailed again and again.
        openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
            form.DBEdit12Change();
            ASSERT_TRUE(form.mailButton()->isEnabled());
            auto *action = form.mailButton()->menu()->findChild<QAction *>(item);
            ASSERT_TRUE(action);
            action->trigger();
        });
    }

    // Reads one column of the stored order, past the form's dataset. A column name can't be bound
    // as a parameter, so it is joined into the statement and only the order number is bound.
    QVariant header(qint64 order, const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM ObjH WHERE CisObj = ?"_s, {order});
    }
};

TEST_P(OrderFormMailTest, MailWithoutACopyGoesThePartnersAndTheFurtherAddressesWay)
{
    struct Case
    {
        const char *name;
        bool queue;
        bool refused; // a server that takes no connection
        // Whether the workstation is set up as the close-mail installation, the only one here in
        // which a mailed order is marked as sent.
        bool closeMail;
    };
    const Case cases[] = {
        {"queued", true, false, true},
        {"refused", false, true, true},
        {"sent", false, false, true},
        {"sent, not marked outside the close-mail installation", false, false, false},
    };
    // Counts only the mails that really went to the server. Its store keeps those of earlier
    // cases, so the next one is awaited as number sent + 1.
    int sent = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool direct = !c.queue && !c.refused;
        db().exec(u"DELETE FROM Eparam"_s);
        // The call also inserts the server's Eparam row, so it must run for direct cases only and
        // after the delete above. Without a server just these cases are passed over; the queued
        // and refused ones still run.
        if (direct && !mailThroughServer())
            continue;
        if (!direct)
            mailSettings(u"127.0.0.1"_s, 1, c.queue);
        else
            db().exec(u"UPDATE Eparam SET SMTPfrom1PC = ?, SMTPbezDiakritiky = ?"_s, {false, true});
        // "K1" is the AdrKod the fixture stored in Param, so it matches this installation; "X"
        // matches none.
        registry->setValue(
            purchasing::orders::settingOf(purchasing::orders::Installation::CloseMail),
            c.closeMail ? u"K1"_s : u"X"_s);
        db().exec(u"DELETE FROM Mail"_s);
        // The case's index makes the number, N/0 to N/3. Each subject is therefore unique, and
        // filtering the server's store by it finds one mail even after an earlier case was sent.
        const qint64 order =
            addOrder(issuing,
                     {{u"PCisObj"_s, QVariant(u"N/"_s + QString::number(int(&c - cases)))},
                      {u"Mail"_s, QVariant(address(1))}});
        prompt.clear();
        mailFromForm(order);
        EXPECT_EQ(header(order, u"PlatebPodm"_s).toString(), u"14 dní"_s)
            << "what was typed is stored first";
        const QString subject = u"Objednavka c. "_s + header(order, u"PCisObj"_s).toString();
        // Queueing is silent: the row holds both recipients in one text, the partner first, and no
        // message is shown.
        if (c.queue) {
            EXPECT_EQ(db().scalar(u"SELECT Recipients FROM Mail"_s).toString(),
                      address(1) + u", "_s + address(2));
            EXPECT_EQ(db().scalar(u"SELECT Subject FROM Mail"_s).toString(), subject);
            EXPECT_EQ(db().scalar(u"SELECT Body FROM Mail"_s).toString(), u"Prosime o dodani."_s);
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
        } else {
            EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Mail"_s).toInt(), 0);
        }
        if (c.refused)
            EXPECT_TRUE(prompt.lastText().startsWith(u"Sending mail error: "_s))
                << prompt.lastText().toStdString();
        if (direct) {
            EXPECT_EQ(prompt.lastText().toStdString(),
                      QString(u"Mail úspěšně odeslán na tyto adresy:\n\r"_s + address(1) + u", "_s
                              + address(2))
                          .toStdString());
            // Both recipients must get the mail. In the last case sent is 1, so two mails are
            // awaited for each address, and the subject N/3 picks the new one.
            for (int user : {1, 2}) {
                const QStringList mails =
                    testsupport::mailsTo(server->store, address(user), sent + 1).filter(subject);
                ASSERT_EQ(mails.size(), 1) << user;
                EXPECT_TRUE(mails.front().contains(u"Prosime o dodani."_s));
            }
            ++sent;
        }
        // A refused send never marks the order sent; a queued one was handed over.
        const bool marked = c.closeMail && !c.refused;
        // All three columns are written together or not at all as far as marking goes; the fourth
        // case is delivered and still stays unmarked because its setting is "X".
        EXPECT_EQ(header(order, u"JeOdeslano"_s).toBool(), marked);
        if (marked) {
            EXPECT_EQ(header(order, u"DatOdesl"_s).toDate(), QDate(2025, 1, 3));
            EXPECT_EQ(header(order, u"KdoOdesl"_s).toString(), u"Jana Správcová"_s);
        }
    }
}

// Calls OrderMail without the form: channel() follows SMTPtype, letter() fills in recipients,
// subject and body, and mailtoLink() turns them into a link. Nothing is sent. The letter for a
// mail program holds the partner alone, although ObjParam names a further address.
TEST_P(OrderFormMailTest, TheMailProgramGetsThePartnersAddressAndALinkThatKeepsItsParts)
{
    struct Case
    {
        const char *name;
        OrderMail::Channel channel;
        bool prefix;
        bool subjectInBody;
        QString recipient;
        QString body;
    };
    // Both "&" and "?" have a meaning in a link. Left unencoded, the "&" would end the subject
    // after "A" and start another query item with "B?1".
    const QString number = u"Objednávka č. A&B?1"_s;
    const Case cases[] = {
        {"simple MAPI with the prefix", OrderMail::Channel::Mapi, true, false,
         u"SMTP:"_s + address(1), u"Prosime o dodani."_s},
        {"the prefix only for simple MAPI", OrderMail::Channel::MailProgram, true, false,
         address(1), u"Prosime o dodani."_s},
        {"the subject repeated in the body", OrderMail::Channel::MailProgram, false, true,
         address(1), u"Prosime o dodani.\r\n"_s + number},
    };
    core::services::CurlSmtpSender sender;
    OrderMail mail(db(), clock, prompt, sender, {});
    // The blanks around the address are part of the test; the recipients below are expected
    // without them.
    const qint64 order = addOrder(issuing,
                                  {{u"PCisObj"_s, QVariant(u"A&B?1"_s)},
                                   {u"Mail"_s, QVariant(u"  "_s + address(1) + u" "_s)}});
    // The order went straight into the database, so an already open dataset has to be refreshed to
    // see it and a closed one opened. The comma gives each branch the value true, which lets both
    // stand inside the assertion.
    ASSERT_TRUE(orders().isActive() ? (orders().refresh(), true) : (orders().open(), true));
    ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Eparam"_s);
        // Type 1 selects simple MAPI and 0 the mail program, as the check of channel() confirms.
        // The second case keeps the prefix switched on to show that it is ignored there.
        db().exec(u"INSERT INTO Eparam (SMTPtype, MAPIprefix) VALUES (?, ?)"_s,
                  {c.channel == OrderMail::Channel::Mapi ? 1 : 0, c.prefix});
        db().exec(u"UPDATE UisParam SET JeCisObjDoTextuMailu = ? WHERE KodUIS = 1"_s,
                  {c.subjectInBody});
        EXPECT_EQ(mail.channel(), c.channel);
        const OrderMail::Letter letter = mail.letter(orders(), 1, c.channel);
        EXPECT_EQ(letter.recipients, QStringList{c.recipient});
        EXPECT_EQ(letter.subject, number);
        EXPECT_EQ(letter.body, c.body);
        const QUrl link = OrderMail::mailtoLink(letter);
        EXPECT_EQ(link.scheme(), u"mailto"_s);
        // Values are compared fully decoded, since the default decoding may leave the "&" and the
        // line break of the body as percent codes.
        const QUrlQuery query(link);
        EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), number)
            << "a \"&\" of the number starts no part of its own";
        EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), c.body);
    }
}

TEST_P(OrderFormMailTest, TxtAddsAnOpenTextRowOnlyToAnOrderWithAPartner)
{
    const qint64 withPartner = addOrder(issuing);
    // addOrder fills in the supplier when no partner is given, so 0 has to be passed to get an
    // order without one.
    const qint64 without = addOrder(issuing, {{u"Partner"_s, 0}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {without}));
        form.DBEdit12Change();
        // Whether the button is disabled or its handler declines, no row may appear and the rows
        // must not be left in an insert. A click on a disabled button does nothing.
        form.textRowButton()->click();
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(rows().state(), core::data::Dataset::State::Browse);

        ASSERT_TRUE(orders().locate(u"CisObj"_s, {withPartner}));
        form.DBEdit12Change();
        ASSERT_TRUE(form.textRowButton()->isEnabled());
        form.textRowButton()->click();
        ASSERT_EQ(rows().state(), core::data::Dataset::State::Insert)
            << "the row waits for its text";
        // The code is made of "TXT" and the row's own position, so a row at position 1 gets TXT1.
        EXPECT_EQ(rows()[u"KodMat"_s].asString(),
                  u"TXT"_s + QString::number(rows()[u"Por"_s].asInt()));
        EXPECT_TRUE(rows()[u"JeNeskl"_s].asBool());
        // The button leaves the row unposted; the name and quantity are filled in here and the
        // post must come while the insert is still open.
        rows()[u"NazevMat"_s] = u"Doprava"_s;
        rows()[u"Mnozstvi"_s] = 1;
        rows().post();
    });
    // Finds the row by its text in the database, which proves the post. Only the first three
    // characters are compared, as the rest depends on the position.
    EXPECT_EQ(db().scalar(u"SELECT KodMat FROM ObjR WHERE CisObj = ? AND NazevMat = ?"_s,
                          {withPartner, u"Doprava"_s})
                  .toString()
                  .left(3),
              u"TXT"_s);
}

TEST_P(OrderFormMailTest, TheOrderPrintsAndItsPrintGoesWithTheMailSAttachedCopy)
{
    // The short name becomes part of the attachment's name, together with the order number whose
    // slash turns into a hyphen: N/7 and DOD give "N-7 DOD.pdf".
    db().exec(u"UPDATE Partneri SET Zkratka = ? WHERE Kod = ?"_s, {u"DOD"_s, supplier});
    const qint64 order = addOrder(issuing,
                                  {{u"PCisObj"_s, QVariant(u"N/7"_s)},
                                   {u"Mail"_s, QVariant(address(1))},
                                   {u"Nazev"_s, QVariant(u"Dodavatel a.s."_s)}});
    insertRow(u"ObjR"_s,
              {{u"CisObj"_s, order},
               {u"Por"_s, 1},
               {u"KodMat"_s, u"M1"_s},
               {u"NazevMat"_s, u"Ložisko M1"_s},
               {u"Mnozstvi"_s, 3}});
    // Queued, so recipients, file name and file can be read back from the Mail table without a
    // server.
    mailSettings(u"127.0.0.1"_s, 1, true);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        auto *print = form.findChild<QPushButton *>(u"btnTisk"_s);
        ASSERT_TRUE(print && print->isEnabled() && print->menu());
        // Removes a print left from before, so the text read at the end can only come from this
        // test.
        QFile::remove(printFile);
        print->menu()->findChild<QAction *>(u"Objednvka1"_s)->trigger();
        auto *layouts = form.findChild<QPushButton *>(u"btnSablona"_s);
        ASSERT_TRUE(layouts && layouts->isEnabled() && layouts->menu());
        // The answer has to wait in the queue before the item is triggered, because the question
        // is asked during the trigger. With No, just the wording of the question is checked.
        prompt.queueAnswer(core::Prompt::Answer::No);
        layouts->menu()
            ->findChild<QAction *>(u"Nastavitzptpvodnablonupracovnhopkazu1"_s)
            ->trigger();
        EXPECT_EQ(prompt.lastText(), u"Chcete opravdu nastavit zpět původní šablonu objednávky?"_s);
        auto *withCopy = form.mailButton()->menu()->findChild<QAction *>(u"splohou1"_s);
        ASSERT_TRUE(withCopy && withCopy->isEnabled());
        withCopy->trigger();
    });
    const QString words = reportingtest::PdfText(printFile).words();
    // The last text is the order row as printed: position, code, name and quantity.
    for (const QString &expected :
         {u"OBJEDNÁVKA N/7"_s, u"Dodavatel a.s."_s, u"1 M1 Ložisko M1 3"_s})
        EXPECT_TRUE(words.contains(expected))
            << expected.toStdString() << " in " << words.toStdString();
    QSqlQuery queued = db().exec(u"SELECT Recipients, Attachment, File FROM Mail"_s);
    ASSERT_TRUE(queued.next()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(queued.value(0).toString(), address(1) + u", "_s + address(2));
    EXPECT_EQ(queued.value(1).toString(), u"N-7 DOD.pdf"_s);
    // The File column holds the document itself, not a path; a PDF starts with these four
    // characters.
    EXPECT_TRUE(queued.value(2).toByteArray().startsWith("%PDF"));
}

TEST_P(OrderFormMailTest, TheDocumentMailInstallationAsksForTheOrdersFilesButNeverTheWebLinks)
{
    if (!mailThroughServer())
        GTEST_SKIP() << "no test SMTP server";
    // Must be set before the order form opens; only this installation's question about attached
    // files is tested here.
    registry->setValue(
        purchasing::orders::settingOf(purchasing::orders::Installation::DocumentMail), u"K1"_s);
    const qint64 order = addOrder(issuing,
                                  {{u"PCisObj"_s, QVariant(u"2024/5"_s)},
                                   {u"Mail"_s, QVariant(address(1))},
                                   {u"Nazev"_s, QVariant(u"Dodavatel a.s."_s)}});
    insertRow(u"ObjR"_s,
              {{u"CisObj"_s, order},
               {u"Por"_s, 1},
               {u"KodMat"_s, u"M1"_s},
               {u"NazevMat"_s, u"Ložisko M1"_s},
               {u"Mnozstvi"_s, 1}});
    // A real file is needed, since its name must arrive in the mail. The second document below is
    // a web address, so the question has to count one file, not two.
    const QString drawing = QDir(folder.path()).filePath(u"vykres-ventilu.txt"_s);
    QFile file(drawing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nakres");
    file.close();
    insertRow(
        u"DokumentyObj"_s,
        {{u"CisObj"_s, order}, {u"FileName"_s, u"vykres-ventilu.txt"_s}, {u"FilePath"_s, drawing}});
    insertRow(u"DokumentyObj"_s,
              {{u"CisObj"_s, order},
               {u"FileName"_s, u"web"_s},
               {u"FilePath"_s, u"https://example.test/katalog"_s}});
    struct Case
    {
        const char *name;
        core::Prompt::Answer answer;
    };
    int sent = 0;
    for (const Case &c :
         {Case{"yes", core::Prompt::Answer::Yes}, Case{"no", core::Prompt::Answer::No}}) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        prompt.queueAnswer(c.answer);
        openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
            form.DBEdit12Change();
            auto *withCopy = form.mailButton()->menu()->findChild<QAction *>(u"splohou1"_s);
            ASSERT_TRUE(withCopy && withCopy->isEnabled());
            withCopy->trigger();
        });
        // The question comes in both rounds and its count leaves out the web link.
        ASSERT_TRUE(prompt.texts().contains(
            u"Chcete k mailu přiložit i připojené soubory objednávky?\n\rCelkem souborů: 1"_s))
            << prompt.texts().join(u" | "_s).toStdString();
        // The subject keeps "2024/5", so "2024-5" matches the name of the attached print and finds
        // only mails that carry it. The store still holds the first round's mail, so one is
        // expected after yes and two after no.
        const QStringList mails =
            testsupport::mailsTo(server->store, address(1), ++sent).filter(u"2024-5"_s);
        ASSERT_EQ(mails.size(), sent);
        // Only the answer yes (the first mail) carried the file; every one the print.
        EXPECT_EQ(mails.filter(u"vykres-ventilu.txt"_s).size(), 1);
        EXPECT_TRUE(mails.filter(u"katalog"_s).isEmpty()) << "a web link is never attached";
    }
}

// The Larmet installation names the mail by the order layout chosen last,
// keeps that subject's diacritics and signs the body with the issuer and the
// company footer; it writes from the user's own address.
TEST_P(OrderFormMailTest, TheLarmetInstallationNamesSignsAndSendsTheMailAsItsOwn)
{
    beInstallation(purchasing::orders::settingOf(purchasing::orders::Installation::Larmet));
    // The footer is stored with bare line feeds; the signature expected below has them as CR LF
    // pairs, empty lines included.
    registry->setValue(
        u"Purchasing/LarmetMailFooter"_s,
        u"Larmet s.r.o.\n\nPrůmyslová 1, Brno\nDIČ CZ123\nÚčet 123/0100\n\nTel. 5"_s);
    // The text before the rows is HTML and must reach the body as plain text. The issuer's name
    // and address go into the signature.
    const qint64 order = addOrder(issuing,
                                  {{u"PCisObj"_s, QVariant(u"2024/6"_s)},
                                   {u"Mail"_s, QVariant(address(1))},
                                   {u"TxtPred"_s, QVariant(u"<p>Dodejte <b>včas</b>.</p>"_s)},
                                   {u"KdoVyst"_s, QVariant(u"Jana Správcová"_s)},
                                   {u"MailVyst"_s, QVariant(u"jana@example.test"_s)}});
    const QString signature =
        u"\r\n\r\nS pozdravem / Mit freundlichen Grüßen/ Best regards\r\n"
        u"Jana Správcová, mail: jana@example.test\r\n\r\nLarmet s.r.o.\r\n\r\n"
        u"Průmyslová 1, Brno\r\nDIČ CZ123\r\nÚčet 123/0100\r\n\r\nTel. 5"_s;
    struct Case
    {
        const char *name;
        QString layout; // chosen last
        QString subject;
    };
    const Case cases[] = {
        {"German", u"Objed LARMET DE"_s, u"LARMET Bestellung Nr. 2024/6"_s},
        {"English", u"Objed LARMET EN"_s, u"LARMET Order No. 2024/6"_s},
        {"any other", u"Objednavka"_s, u"LARMET Objednávka č. 2024/6"_s},
        {"none chosen yet", QString(), u"LARMET Objednávka č. 2024/6"_s},
    };
    // The first half queues its mails to read subject, body and sender from the table; the second
    // sends one through the server.
    mailSettings(u"127.0.0.1"_s, 1, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Mail"_s);
        // Set before the form opens, as if that layout had been chosen last. An unknown or empty
        // layout gives the Czech subject.
        printState.AktTemplate = c.layout;
        mailItem(order, u"bezplohy1"_s);
        QSqlQuery queued = db().exec(u"SELECT Subject, Body, Sender FROM Mail"_s);
        ASSERT_TRUE(queued.next()) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(queued.value(0).toString(), c.subject) << "never stripped";
        // Stripping affects the text but not the signature: "včas" becomes "vcas", while
        // "Průmyslová" and "Grüßen" stay as they are.
        EXPECT_EQ(queued.value(1).toString().toStdString(),
                  QString(u"Prosime o dodani.\r\nDodejte vcas."_s + signature).toStdString());
        // A queued mail carries the sender from Eparam; the user's own address is used only for
        // the direct send below.
        EXPECT_EQ(queued.value(2).toString(), u"nakup@example.test"_s);
    }
    // mailThroughServer inserts its own row, so the queueing one must go first. The new row does
    // not ask for stripping, which is why "včas" arrives whole at the end.
    db().exec(u"DELETE FROM Eparam"_s);
    if (!mailThroughServer())
        GTEST_SKIP() << "no test SMTP server";
    // A sender name is set to show that it does not get into the From line.
    db().exec(u"UPDATE Eparam SET SMTPname = ?"_s, {u"Nákup"_s});
    mailItem(order, u"bezplohy1"_s);
    const QStringList mails = testsupport::mailsTo(server->store, address(1), 1);
    ASSERT_EQ(mails.size(), 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(mails.front().contains(u"\nFrom: <"_s + address(1) + u">\r\n"_s))
        << "the user's own address, without a name: " << mails.front().toStdString();
    EXPECT_TRUE(mails.front().contains(u"Dodejte včas."_s + signature));
}

// The Korvel installation's order mails go to its fixed order mailbox too,
// unnamed; a queued mail leaves it to the queue's sender.
TEST_P(OrderFormMailTest, TheKorvelInstallationSendsABlindCopyToItsOrderMailbox)
{
    if (!mailThroughServer())
        GTEST_SKIP() << "no test SMTP server";
    beInstallation(purchasing::orders::settingOf(purchasing::orders::Installation::Korvel));
    // The mark keeps the mailbox unique to this test, so one awaited mail is enough to prove the
    // copy.
    const QString mailbox = u"objednavky-"_s + mark + u"@example.test"_s;
    registry->setValue(u"SMTP/BlindCopy"_s, mailbox);
    db().exec(u"UPDATE Eparam SET SMTPbezDiakritiky = ?"_s, {true});
    // Korvel mails its orders once they are approved.
    const qint64 order = addOrder(issuing,
                                  {{u"PCisObj"_s, QVariant(u"K/1"_s)},
                                   {u"Mail"_s, QVariant(address(1))},
                                   {u"JeSchvaleno"_s, true}});
    mailItem(order, u"bezplohy1"_s);
    const QStringList mails = testsupport::mailsTo(server->store, mailbox, 1);
    ASSERT_EQ(mails.size(), 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(mails.front().contains(u"Subject: Objednavka c. K/1"_s));
    // Skips the first line of the stored mail and cuts at the first empty line, which ends the
    // headers. The mailbox must not appear in what remains, or the recipients could see the blind
    // copy.
    const QString headers = mails.front().section(u"\r\n"_s, 1).section(u"\r\n\r\n"_s, 0, 0);
    EXPECT_FALSE(headers.contains(u"objednavky-"_s)) << headers.toStdString();
    EXPECT_EQ(prompt.lastText(),
              u"Mail úspěšně odeslán na tyto adresy:\n\r"_s + address(1) + u", "_s + address(2))
        << "the blind copy is not told";

    // Switches the same settings to queueing and mails the order again; the stored recipients must
    // not include the mailbox.
    db().exec(u"UPDATE Eparam SET SMTPfrom1PC = ?"_s, {true});
    mailItem(order, u"bezplohy1"_s);
    EXPECT_EQ(db().scalar(u"SELECT Recipients FROM Mail"_s).toString(),
              address(1) + u", "_s + address(2));
}

// Takes the place of starting a process: it keeps the arguments of the latest call and answers 0.
class RecordingRunner final : public ui::widgets::ProcessRunner
{
public:
    int run(const QString &, const QStringList &arguments) override
    {
        // The parameter hides the member of the same name, so "this" is needed to store it.
        this->arguments = arguments;
        return 0;
    }
    QStringList arguments;
};

TEST_P(OrderFormMailTest, TheMailProgramGetsTheKorvelBlindCopyBothWays)
{
    core::services::CurlSmtpSender sender;
    OrderMail mail(db(), clock, prompt, sender, {});
    // The mailbox is given to OrderMail directly, so neither the installation nor the
    // SMTP/BlindCopy setting is needed.
    purchasing::orders::OrderMailVariant variant;
    variant.orderMailbox = u"objednavky@example.test"_s;
    mail.setVariant(variant);
    const qint64 order =
        addOrder(issuing, {{u"PCisObj"_s, QVariant(u"K/2"_s)}, {u"Mail"_s, QVariant(address(1))}});
    ASSERT_TRUE(orders().isActive() ? (orders().refresh(), true) : (orders().open(), true));
    ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
    db().exec(u"INSERT INTO Eparam (SMTPtype) VALUES (?)"_s, {1});
    const OrderMail::Letter letter = mail.letter(orders(), 1, OrderMail::Channel::Mapi);
    // The runner is declared before the mailer that is built on it, so it is destroyed after it.
    RecordingRunner runner;
    ui::widgets::TMAPIMail mapi(runner);
    purchasing::handOver(mapi, letter, {});
    // Within the recipients the blind copy is told apart by its "BCC:" prefix; for the command it
    // becomes a separate option. The partner has no "SMTP:" prefix because MAPIprefix is not set.
    EXPECT_EQ(mapi.Recipients, (QStringList{address(1), u"BCC:objednavky@example.test"_s}));
    EXPECT_TRUE(runner.arguments.join(u' ').contains(u"--bcc objednavky@example.test"_s));
    const QUrl link = OrderMail::mailtoLink(letter);
    // Compares the encoded form, where the blind copy stands as a query item of its own before the
    // subject and not among the recipients.
    EXPECT_TRUE(
        link.toString(QUrl::FullyEncoded)
            .startsWith(u"mailto:"_s + address(1) + u"?bcc=objednavky@example.test&subject="_s))
        << link.toString().toStdString();
    EXPECT_EQ(QUrlQuery(link).queryItemValue(u"subject"_s, QUrl::FullyDecoded),
              u"Objednávka č. K/2"_s);
}

// Tests written with TEST_P run only once they are instantiated; this registers the whole fixture
// for the database backends.
VELMARIS_INSTANTIATE_BACKENDS(OrderFormMailTest);

} // namespace
