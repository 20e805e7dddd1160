/*
 * Sends report mails by each route and checks what comes out at the far end: messages stored by a
 * local SMTP server, a queued row in the database, or calls recorded by the fixture's desktop. A
 * test writes the mail settings and the rules with their recipients, positions the reports data
 * set with report(), calls OdeslatMailHlaseni and compares its outcome. Stored messages are found
 * by the test's mark in their envelope and taken apart by parse(). The report's own text serves as
 * a journal of deliveries, read back with popis().
 */
#include "NotifyFixture.h"

#include "PdfText.h"
#include "core/modules/TDMdiag.h"
#include "failures/notify/ReportMail.h"
#include "failures/notify/ReportNotifications.h"
#include "reporting/engine/LayoutJson.h"
#include "failures/notify/ReportPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using Outcome = failures::notify::ReportMail::Outcome;

namespace {

// One message the test server stored.
struct Eml
{
    QString envelope;
    QString session;
    QString subject;
    QString text;
    QString pdfName;
    QByteArray pdf;
};

// A header's encoded words (a long one comes as several), or the header as it is.
QString decodeWord(const QString &header)
{
    // Bytes are joined over all the words and decoded only at the end, because a character of
    // several bytes may be cut between two words. The word =?UTF-8?B?TA==?= gives the single byte
    // L.
    static const QRegularExpression word(u"=\\?UTF-8\\?B\\?([^?]*)\\?="_s);
    QByteArray text;
    bool encoded = false;
    for (const QRegularExpressionMatch &match : word.globalMatch(header)) {
        text += QByteArray::fromBase64(match.captured(1).toLatin1());
        encoded = true;
    }
    return encoded ? QString::fromUtf8(text) : header;
}

// Reads just enough of a message for these tests. The head ends at the first blank line and gives
// the envelope, session, subject and boundary; the body is cut at the boundary, and each piece is
// told apart by its own headers. Fields with no matching header or part stay empty.
Eml parse(const QByteArray &raw)
{
    Eml eml;
    const qsizetype split = raw.indexOf("\r\n\r\n");
    // Folded header lines unfolded (RFC 5322): the line break before a blank goes.
    const QString head = QString::fromUtf8(raw.left(split)).replace(u"\r\n "_s, u" "_s);
    const QByteArray body = raw.mid(split + 4);
    QString boundary;
    for (const QString &line : head.split(u"\r\n"_s)) {
        if (line.startsWith(u"X-Envelope-To: "_s))
            eml.envelope = line.mid(15);
        else if (line.startsWith(u"X-Session: "_s))
            eml.session = line.mid(11);
        else if (line.startsWith(u"Subject: "_s))
            eml.subject = decodeWord(line.mid(9));
        // The value is taken to the end of the line, so the boundary has to be the last parameter.
        // It is looked for after unfolding, since the parameter often stands on a continuation
        // line.
        const qsizetype at = line.indexOf(u"boundary="_s);
        if (at >= 0)
            boundary = line.mid(at + 9).remove(u'"');
    }
    const QByteArray separator = QByteArray("--") + boundary.toUtf8();
    QList<QByteArray> parts;
    // Collects what lies between the separators. With the separator --b, the body --bA--bB--b--
    // gives an empty piece, A, B and a last piece of two dashes.
    for (qsizetype from = 0;;) {
        const qsizetype at = body.indexOf(separator, from);
        parts << body.mid(from, at < 0 ? -1 : at - from);
        if (at < 0)
            break;
        // The search goes on behind the separator; from its start it would find the same one again
        // and never end.
        from = at + separator.size();
    }
    for (const QByteArray &part : std::as_const(parts)) {
        const qsizetype end = part.indexOf("\r\n\r\n");
        // The pieces before the first separator and after the closing one have no headers of their
        // own and drop out here.
        if (end < 0)
            continue;
        const QString headers = QString::fromUtf8(part.left(end));
        const QByteArray content = part.mid(end + 4);
        // Base64 is asked first and means the attachment. The text part is therefore expected in
        // another encoding and is taken over as it stands, without decoding.
        if (headers.contains(u"base64"_s)) {
            static const QRegularExpression name(u"filename=\"([^\"]*)\""_s);
            eml.pdfName = name.match(headers).captured(1);
            // The copy is needed because replace() changes the array it is called on and content
            // is const.
            eml.pdf = QByteArray::fromBase64(QByteArray(content).replace("\r\n", ""));
        } else if (headers.contains(u"text/plain"_s)) {
            eml.text = QString::fromUtf8(content);
        }
    }
    return eml;
}

// The messages whose envelope names the mark; waits a little for the server.
std::vector<Eml> messagesFor(const QString &store, const QString &mark, int expected)
{
    // Looks into the folder every 50 ms until enough messages are there or 3 seconds have passed.
    // The loop body runs at least once, so an expected count of 0 means a single look without
    // waiting. The result can be shorter than expected, which is why callers check the size before
    // they take an element.
    QElapsedTimer timer;
    timer.start();
    std::vector<Eml> result;
    do {
        // Each round reads the folder from the start; without clearing, a message seen in two
        // rounds would count twice.
        result.clear();
        const QDir folder(store);
        for (const QString &name : folder.entryList({u"*.eml"_s}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray raw = file.readAll();
            // Only the first line of the file is searched, which has to be the envelope line.
            // Messages of other tests in the same store are passed over without being parsed.
            if (raw.left(raw.indexOf("\r\n")).contains(mark.toUtf8()))
                result.push_back(parse(raw));
        }
        if (int(result.size()) >= expected)
            break;
        QThread::msleep(50);
    } while (timer.elapsed() < 3000);
    return result;
}

class MailTest : public notifytest::NotifyTest
{
protected:
    MailTest()
        : NotifyTest(Smtp)
    {
    }

    QString address(const QString &name) { return name + u'-' + mark + u"@example.test"_s; }

    // Users 2 to 4 with mail, 5 without; a group of all four, a position held by 2.
    void people()
    {
        for (int code = 2; code <= 5; ++code) {
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, code},
                       {u"JMENOUIS"_s, u"U%1"_s.arg(code)},
                       {u"CELEJMENO"_s, u"Uživatel %1"_s.arg(code)},
                       {u"TypUIS"_s, 2}});
            insertRow(u"UisParam"_s,
                      {{u"KodUIS"_s, code},
                       {u"Mail"_s, code == 5 ? QString() : address(u"u%1"_s.arg(code))}});
            insertRow(u"UISgroupR"_s,
                      {{u"UISgr"_s, u"UDRZBA"_s},
                       {u"Pozice"_s, u"P%1"_s.arg(code)},
                       {u"KodUIS"_s, code},
                       {u"Mail"_s, code == 5 ? QString() : address(u"u%1"_s.arg(code))}});
        }
        insertRow(u"UISgroupH"_s, {{u"UISgr"_s, u"UDRZBA"_s}});
        // The position has an address of its own, different from the one user 2 has in UisParam,
        // so a test can tell which of the two was used.
        insertRow(u"UISposition"_s,
                  {{u"Pozice"_s, u"MISTR"_s}, {u"KodUIS"_s, 2}, {u"Mail"_s, address(u"mistr"_s)}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 77},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"Prijmeni"_s, u"Bezpečný"_s},
                   {u"Mail"_s, address(u"safety"_s)}});
        // Without a condition this reaches every report, which at this point is the one from
        // SetUp.
        db().exec(u"UPDATE Hlaseni SET ZodOsobaSafety = 77"_s);
        // Replaces the unmarked address SetUp gave to user 1; with a mark the author's address can
        // be checked together with the others.
        db().exec(u"UPDATE UisParam SET Mail = ? WHERE KodUIS = 1"_s, {address(u"master"_s)});
    }
};

TEST_P(MailTest, EveryKindOfRecipientOfAMatchingRuleGetsTheReportWithItsPdf)
{
    people();
    mailSettings(true);
    const int rule = addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s);
    // Each entry pairs a recipient row with the addresses it should lead to. Two entries lead to
    // none: the StrojZodpos row, for which no person is set up, and user 5, whose mail is empty.
    // They must not stop the others.
    const struct
    {
        QVariantMap row;
        QStringList addresses;
    } kinds[] = {
        {{{u"CisPager"_s, u"01"_s}, {u"TypAdr"_s, u"UIS"_s}, {u"KodUIS"_s, 3}}, {address(u"u3"_s)}},
        {{{u"CisPager"_s, u"02"_s}, {u"TypAdr"_s, u"POSITION"_s}, {u"Pozice"_s, u"MISTR"_s}},
         {address(u"mistr"_s)}},
        {{{u"CisPager"_s, u"03"_s}, {u"TypAdr"_s, u"GROUP"_s}, {u"UISgr"_s, u"UDRZBA"_s}},
         {address(u"u2"_s), address(u"u3"_s), address(u"u4"_s)}},
        {{{u"CisPager"_s, u"04"_s}, {u"TypAdr"_s, u"AutorHlaseni"_s}}, {address(u"master"_s)}},
        {{{u"CisPager"_s, u"05"_s}, {u"TypAdr"_s, u"StrojSafety"_s}}, {address(u"safety"_s)}},
        {{{u"CisPager"_s, u"06"_s}, {u"TypAdr"_s, u"StrojZodpos"_s}}, {}},
        {{{u"CisPager"_s, u"07"_s}, {u"Adresa"_s, address(u"pevna"_s)}}, {address(u"pevna"_s)}},
        {{{u"CisPager"_s, u"08"_s}, {u"TypAdr"_s, u"UIS"_s}, {u"KodUIS"_s, 5}}, {}},
    };
    QStringList expected;
    for (const auto &kind : kinds) {
        addRecipient(rule, kind.row);
        // The expected order is that of the CisPager numbers. User u3 is in it twice, once by code
        // and once through the group, and both the envelope and the journal are expected to keep
        // the repetition.
        expected += kind.addresses;
    }
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::Sent);

    const std::vector<Eml> mails = messagesFor(smtpTest->store, mark, 1);
    ASSERT_EQ(mails.size(), 1u);
    const Eml &mail = mails.front();
    EXPECT_EQ(mail.envelope, expected.join(u','));
    EXPECT_EQ(mail.session, u"tls=yes auth=yes"_s);
    EXPECT_EQ(mail.subject, u"QVX č.hlášení %1 (Únik oleje)"_s.arg(reportNumber));
    const QString lines =
        u"QVX č.hlášení %1 (Únik oleje) \n\rStroj č. : L-1 - Lis hydraulický\n\r"
        u"TypHlášení : POR - Porucha\n\rUmístění : Hala B\n\r"
        u"Nahlásil : Jana Správcová (04.03.2025 09:15:00) \n\r\n\rTeče olej."_s.arg(reportNumber);
    // The text breaks its lines with \n\r. If the lone \n is turned into \r\n on the way, each
    // break arrives as \r\n\r, so either form is accepted.
    EXPECT_TRUE(mail.text.contains(QString(lines).replace(u"\n\r"_s, u"\r\n\r"_s))
                || mail.text.contains(lines))
        << mail.text.toStdString();
    EXPECT_EQ(mail.pdfName, u"QVXhlaseni%1.pdf"_s.arg(reportNumber));
    // PdfText reads from a path, so the attachment is written back to a file first. Checking its
    // words proves that the PDF survived the encoding and carries this report's data.
    const QString pdf = folder.filePath(u"pdf-back.pdf"_s);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(mail.pdf);
    out.close();
    const QString words = reportingtest::PdfText(pdf).words();
    EXPECT_TRUE(words.contains(u"Lis hydraulický"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Teče olej."_s));
    // Besides travelling with the mail, the PDF stays in the Attach folder of the logged-in user.
    EXPECT_TRUE(QFile::exists(
        folder.filePath(u"Gridy/MASTER/Attach/QVXhlaseni%1.pdf"_s.arg(reportNumber))));

    // The journal is the old text followed by one line for each address, in the order of the
    // envelope.
    QString journal = u"Teče olej."_s;
    for (const QString &to : expected)
        journal += u"\nPosláno na Mail : "_s + to;
    // The position's and the group's lines name the holders' own addresses.
    journal.replace(address(u"mistr"_s), address(u"u2"_s));
    EXPECT_EQ(popis(), journal);
    EXPECT_EQ(
        prompt.texts(),
        (QStringList{u"Nyní dojde k odeslání emailu přes SMTP server. (Nutné aktivní "
                     u"připojení k internetu!!!)"_s,
                     u"Mail úspěšně odeslán na tyto adresy:\n\r"_s + expected.join(u", "_s)}));
}

TEST_P(MailTest, ARuleWhoseFilterDoesNotSelectTheReportSendsAndWritesNothing)
{
    mailSettings(true);
    // The first filter is valid but selects another type. The other three are broken: an unknown
    // field, a missing value and a dangling "and". All four must end alike for the caller, and
    // only the broken ones leave a log line, hence the 3 below.
    for (const QString &filter :
         {u"TypHlas = 'JINY'"_s, u"NeniPole = 1"_s, u"TypHlas = "_s, u"EvidCislo = 'L-1' and"_s}) {
        SCOPED_TRACE(filter.toStdString());
        // Leaves one rule for each round. If the earlier ones stayed, their broken filters would
        // be evaluated and logged again and the count of 3 would not hold.
        db().exec(u"DELETE FROM SznPager"_s);
        db().exec(u"DELETE FROM FiltrPager"_s);
        addRecipient(addReportRule(u"NoveHlas"_s, filter),
                     {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, address(u"nikdo"_s)}});
        report();
        EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::NoRecipient);
    }
    EXPECT_EQ(popis(), u"Teče olej."_s);
    EXPECT_TRUE(prompt.texts().isEmpty());
    // An expected count of 0 makes this one look at the store.
    EXPECT_TRUE(messagesFor(smtpTest->store, mark, 0).empty());
    // The filters the language refuses are logged.
    EXPECT_EQ(logged.size(), 3) << logged.join(u'\n').toStdString();
    // Another event's rule neither.
    addRecipient(addReportRule(u"VyrizeniHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"02"_s}, {u"Adresa"_s, address(u"jinak"_s)}});
    // The new rule's filter would select the report, but it belongs to VyrizeniHlas, while this
    // call asks for NoveHlas.
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::NoRecipient);
}

TEST_P(MailTest, TheLaterOfTwoMatchingRulesChoosesTheLayoutAndAShortSubject)
{
    // Plain letters for the subject; the state word keeps its own.
    mailSettings(false, {{u"SMTPbezDiakritiky"_s, true}});
    for (const QString &name : {u"PRVNI"_s, u"DRUHA"_s}) {
        // Both layouts are the built-in one plus a label in the summary, so the label found in the
        // PDF tells which was used.
        reporting::ReportLayout layout = failures::notify::ReportPdf::builtInLayout();
        reporting::ReportElement label;
        label.text = u"Šablona "_s + name;
        label.rect = QRectF(0, 0, 80, 6);
        layout.summary.elements.push_back(label);
        layout.summary.height = 8;
        insertRow(u"Template"_s,
                  {{u"Name"_s, name},
                   {u"Report"_s, u"Hlaseni"_s},
                   {u"Template"_s, reporting::LayoutJson::write(layout)}});
    }
    addRecipient(
        addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s, {{u"SablonaMailu"_s, u"PRVNI"_s}}),
        {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, address(u"a"_s)}});
    // Both rules match the report, by type and by machine. This one comes second, so its layout
    // and its JeNazevPorHlas setting have to win, while the recipients of both share one message.
    addRecipient(addReportRule(u"NoveHlas"_s, u"EvidCislo = 'L-1'"_s,
                               {{u"SablonaMailu"_s, u"DRUHA"_s}, {u"JeNazevPorHlas"_s, false}}),
                 {{u"CisPager"_s, u"02"_s}, {u"Adresa"_s, address(u"b"_s)}});
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s, u" VYŘÍZENO"_s), Outcome::Sent);
    const std::vector<Eml> mails = messagesFor(smtpTest->store, mark, 1);
    ASSERT_EQ(mails.size(), 1u);
    // No login was put into the settings, so the session is encrypted but not authenticated.
    EXPECT_EQ(mails[0].session, u"tls=yes auth=no"_s);
    // With JeNazevPorHlas off, the subject leads with the machine and ends with the type, without
    // the report's number. "Únik" loses its accent; the state word handed in by the caller keeps
    // it.
    EXPECT_EQ(mails[0].subject, u"L-1 (Unik oleje) POR VYŘÍZENO"_s);
    const QString pdf = folder.filePath(u"layout.pdf"_s);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(mails[0].pdf);
    out.close();
    const QString words = reportingtest::PdfText(pdf).words();
    EXPECT_TRUE(words.contains(u"Šablona DRUHA"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"Šablona PRVNI"_s));
}

TEST_P(MailTest, InstallationsAddTheLineAndTheProfessionAndNameTheCostCentre)
{
    // The lists name X, the AdrKod that SetUp writes into Param. It stands second and after a
    // blank, so the list has to be split and trimmed to find it.
    for (const char *variant : {"ProductionLineInstallations", "ProfessionInstallations",
                                "CostCentreSubjectInstallations"})
        registry->setValue(u"Notifications/"_s + QLatin1StringView(variant), u"Y, X"_s);
    createNotifications();
    mailSettings(true);
    // The report holds only the codes A1 and ELE. These rows supply the names that the text puts
    // behind them.
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"A1"_s}, {u"Nazev"_s, u"Linka lisů"_s}});
    insertRow(u"RozbTyp1"_s, {{u"Typ"_s, u"ELE"_s}, {u"Nazev"_s, u"Elektro"_s}});
    db().exec(u"UPDATE Hlaseni SET Typ3 = ?, RozbTyp1 = ?, NaklStredisko = ?"_s,
              {u"A1"_s, u"ELE"_s, u"NS7"_s});
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, address(u"a"_s)}});
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s, u" PŘEVZATO"_s), Outcome::Sent);
    const std::vector<Eml> mails = messagesFor(smtpTest->store, mark, 1);
    ASSERT_EQ(mails.size(), 1u);
    // The cost-centre subject takes no state word.
    EXPECT_EQ(mails[0].subject, u"QVX č.hlášení %1 - L-1 - NS7 (Únik oleje)"_s.arg(reportNumber));
    // The line breaks as the text has them, whatever the wire made of them.
    const QString text = QString(mails[0].text).remove(u'\r');
    EXPECT_TRUE(text.contains(u"Stroj č. : L-1 - Lis hydraulický\nLinka : A1 - Linka lisů\n"
                              u"TypHlášení : POR - Porucha\n"_s))
        << text.toStdString();
    // The profession comes after the author's line, and the description gets a heading that the
    // plain text in the first test does not have.
    EXPECT_TRUE(text.contains(u") \nZodpovědná profese : ELE - Elektro\n\nPopis :\nTeče olej."_s))
        << text.toStdString();
}

TEST_P(MailTest, AnUnreachableServerIsWrittenIntoTheReportEvenWithoutDeliveryLines)
{
    // The port given here replaces the test server's, so the connection fails even though the
    // server is running.
    mailSettings(false, {{u"SMTPport"_s, 1}});
    // The fixture hands this flag over as a function, so it counts from the next call on and the
    // notifications need not be created again.
    noDeliveryLines = true;
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, address(u"a"_s)}});
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::Failed);
    // Only the beginning is compared, as the rest is the connection's own error text. The flag
    // suppresses delivery lines, but the failure still has to be kept with the report.
    EXPECT_TRUE(popis().startsWith(u"Teče olej.\nSending mail error: SMTP: "_s))
        << popis().toStdString();
    EXPECT_TRUE(prompt.lastText().startsWith(u"Sending mail error: "_s));
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);
}

TEST_P(MailTest, OneWorkstationSendingForAllGetsOneQueuedRowWithThePdfAndNoBlindCopies)
{
    // The help desk's blind copies stay out of the queued row; the server is
    // never asked.
    mailSettings(true, {{u"SMTPfrom1PC"_s, true}, {u"SMTPport"_s, 1}});
    db().exec(u"UPDATE Param SET HelpDeskVer = ?"_s, {true});
    registry->setValue(u"Notifications/HelpDeskMailbox"_s, address(u"helpdesk"_s));
    createNotifications();
    const int rule = addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s);
    addRecipient(rule, {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, address(u"a"_s)}});
    addRecipient(rule, {{u"CisPager"_s, u"02"_s}, {u"Adresa"_s, address(u"b"_s)}});
    // User 1 is logged in and wrote the report. The rule names three recipients, yet the journal
    // line checked below counts 2 blind copies.
    addRecipient(rule, {{u"CisPager"_s, u"03"_s}, {u"TypAdr"_s, u"UIS"_s}, {u"KodUIS"_s, 1}});
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::Queued);
    QSqlQuery row =
        db().exec(u"SELECT Sender, Recipients, Subject, Attachment, File, Send FROM Mail"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), u"udrzba@example.test"_s);
    // The row names only the help desk's mailbox; the addresses a and b must not show up in it.
    EXPECT_EQ(row.value(1).toString(), address(u"helpdesk"_s));
    EXPECT_EQ(row.value(2).toString(), u"QVX č.hlášení %1 (Únik oleje)"_s.arg(reportNumber));
    EXPECT_EQ(row.value(3).toString(), u"QVXhlaseni%1.pdf"_s.arg(reportNumber));
    // The PDF's bytes lie in the row itself, so sending it later does not depend on this
    // workstation's Attach folder.
    EXPECT_TRUE(row.value(4).toByteArray().startsWith("%PDF"));
    // The row waits with Send false, and the next() after it proves that one report makes one row,
    // not one for each recipient.
    EXPECT_FALSE(row.value(5).toBool());
    EXPECT_FALSE(row.next());
    EXPECT_EQ(popis(),
              u"Teče olej.\nPosláno na Mail : "_s + address(u"helpdesk"_s) + u" + (2 x BCC)"_s);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
}

TEST_P(MailTest, TheMailClientGetsTheRecipientsAndALinkKeepsItsPartsApart)
{
    mailSettings(false, {{u"SMTPtype"_s, 1}, {u"MAPIprefix"_s, true}});
    // The & and # are legal in a mail address but have a meaning of their own in a link. This
    // address needs no mark because no server is involved.
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, u"a&b#c@example.test"_s}});
    db().exec(u"UPDATE Hlaseni SET ZkratkaHlas = ?"_s, {u"Olej & voda #2"_s});
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::HandedOver);
    ASSERT_FALSE(desktop.program.isEmpty());
    // The recorder keeps the program's name first and the arguments after it, so first() is the
    // program and last() is the recipient.
    EXPECT_EQ(desktop.program.first(), u"xdg-email"_s);
    EXPECT_EQ(desktop.program.last(), u"a&b#c@example.test"_s);
    EXPECT_TRUE(desktop.program.contains(
        folder.filePath(u"Gridy/MASTER/Attach/QVXhlaseni%1.pdf"_s.arg(reportNumber))));

    // The route is switched in the database alone, without creating the notifications again; the
    // next mail already has to follow it.
    db().exec(u"UPDATE Eparam SET SMTPtype = 3"_s);
    prompt.clear();
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::HandedOver);
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    const QUrl link = desktop.openedUrls.first();
    EXPECT_EQ(link.scheme(), u"mailto"_s);
    // The path is fetched still encoded and decoded once here, which shows that the special
    // characters were encoded in the link.
    EXPECT_EQ(QUrl::fromPercentEncoding(link.path(QUrl::FullyEncoded).toLatin1()),
              u"a&b#c@example.test"_s);
    const QUrlQuery query(link.query(QUrl::FullyEncoded));
    // Exactly subject and body. An unencoded & in "Olej & voda #2" would start a third item, and
    // an unencoded # would cut the query off.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
              u"QVX č.hlášení %1 (Olej & voda #2)"_s.arg(reportNumber));
    // The text as it stood before this mail: the first mail's delivery line, not its own.
    const QString text = query.queryItemValue(u"body"_s, QUrl::FullyDecoded);
    EXPECT_TRUE(text.endsWith(u"\n\r\n\rTeče olej.\nPosláno na Mail : a&b#c@example.test"_s))
        << text.toStdString();
    // The mailto link carries only subject and body, so the box tells the user where to find the
    // file to attach.
    EXPECT_TRUE(prompt.texts().contains(
        u"Přílohu vložte do mailu ručně z umístění:\n\r"_s
        + folder.filePath(u"Gridy/MASTER/Attach/QVXhlaseni%1.pdf"_s.arg(reportNumber))));
}

TEST_P(MailTest, AFolderThatCannotBeMadeEndsOnlyTheMail)
{
    mailSettings(true);
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, address(u"a"_s)}});
    QFile blocker(folder.filePath(u"Gridy"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    report();
    // The rule does reach a recipient; the missing folder alone ends the mail, before anything
    // goes to the server.
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::NoAttachFolder);
    EXPECT_EQ(prompt.lastText(), u"Cannot create directory : Attach!"_s);
    EXPECT_TRUE(messagesFor(smtpTest->store, mark, 0).empty());
}

TEST_P(MailTest, AFilterOfTodayIsEvaluatedForTheDayOfTheMail)
{
    mailSettings(true);
    // The fixture's report has a fixed date, so it is moved to the test clock's present to fall
    // under the filter.
    db().exec(u"UPDATE Hlaseni SET Kdy = ?"_s, {clock.now()});
    addRecipient(addReportRule(u"NoveHlas"_s, u"Kdy >= '(Today)'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, address(u"dnes"_s)}});
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::Sent);
    // The report keeps its date while the clock moves on two days, so the same rule no longer
    // selects it. A filter compiled once with the first day's date would still match and send
    // again.
    clock.set(clock.now().addDays(2));
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::NoRecipient);
    EXPECT_EQ(messagesFor(smtpTest->store, mark, 1).size(), 1u);
}

TEST_P(MailTest, AProducedFileOpensWithItsProgramOrSaysItIsMissing)
{
    const QString pdf = folder.filePath(u"hlaseni.pdf"_s);
    notify().OtevriSoubor(pdf);
    EXPECT_EQ(prompt.texts(), QStringList{u"Chyba! Soubor neexistuje."_s});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    prompt.clear();
    notify().OtevriSoubor(pdf);
    EXPECT_TRUE(prompt.texts().isEmpty());
    // The path is recorded twice, as the missing file was handed to the opener too. The message
    // therefore follows from the opener's answer, not from a check made beforehand.
    EXPECT_EQ(desktop.openedFiles, (QStringList{pdf, pdf}));
}

TEST_P(MailTest, TheLastPrintFileIsShownAndOpenedOnceTheMailsPdfIsWritten)
{
    mailSettings(true);
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Adresa"_s, address(u"a"_s)}});
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::Sent);
    EXPECT_TRUE(desktop.openedFiles.isEmpty()) << "no print went to a file";

    const QString printed = folder.filePath(u"seznam.pdf"_s);
    // The file may be empty but has to exist, because the recording opener answers FileNotFound
    // for a missing path.
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    prints->setReportPrintFile(printed);
    prompt.clear();
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::Sent);
    EXPECT_TRUE(prompt.texts().contains(printed));
    EXPECT_EQ(desktop.openedFiles, QStringList{printed});

    // The mail client's route opens it without naming it; a rule that reaches
    // nobody makes no PDF and opens nothing.
    db().exec(u"UPDATE Eparam SET SMTPtype = 3"_s);
    prompt.clear();
    report();
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"NoveHlas"_s), Outcome::HandedOver);
    EXPECT_FALSE(prompt.texts().contains(printed));
    // The same path a second time: the name set before the previous mail is still in force after
    // it was opened.
    EXPECT_EQ(desktop.openedFiles, (QStringList{printed, printed}));
    report();
    // There is no rule for VyrizeniHlas, so the mail ends before its PDF, and the print file stays
    // closed although its name is still set.
    EXPECT_EQ(notify().OdeslatMailHlaseni(u"VyrizeniHlas"_s), Outcome::NoRecipient);
    EXPECT_EQ(desktop.openedFiles.size(), 2);
}

VELMARIS_INSTANTIATE_BACKENDS(MailTest);

} // namespace
