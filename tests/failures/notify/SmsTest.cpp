/*
 * Sends the report's text messages to the test run's HTTP server, which stores the requests, and
 * checks the bytes sent, the reaction to the reply, the prompts and the lines added to the report.
 * A test writes the reply it wants, adds rules and recipients, reloads the report and calls the
 * channel, then reads the stored requests back. Two tests leave this path: one sends the messages
 * as mail through the SMTP server, the other uses the HTTP server as a proxy. The mark of the test
 * keeps its requests and mails apart from those of others.
 */
#include "NotifyFixture.h"

#include "failures/notify/ReportNotifications.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

class SmsTest : public notifytest::NotifyTest
{
protected:
    // The HTTP server is required for the whole suite; the SMTP server is not, so the one test
    // that sends mail checks for it itself.
    SmsTest()
        : NotifyTest(Http)
    {
    }

    void SetUp() override
    {
        NotifyTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"UPDATE Param SET SMSlogin = ?, SMSpassword = ?"_s,
                  {u"velmaris"_s, u"tajne-heslo"_s});
        // store() dereferences httpTest, so this has to stay behind the skip check. The folder
        // must exist before answer() writes into it, since QFile creates no directories.
        QDir().mkpath(store());
    }

    // The folder carries the mark of the test, so counting its files counts the requests of this
    // test alone.
    QString store() const { return httpTest->store + u'/' + mark; }
    // The status goes on the first line and the reply's body after it: answer(200, "x") stores
    // "200\nx". The ASSERT leaves this helper, not the test that called it.
    void answer(int status, const QByteArray &body)
    {
        QFile file(store() + u"/answer"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(status) + '\n' + body);
    }
    // The bodies of the requests the server stored, in order.
    QList<QByteArray> requests()
    {
        // An element is the whole stored request with its request line and headers; body() cuts
        // those off. The order comes from sorting the file names. Nothing is deleted between
        // calls, so a test that sends twice finds both requests here.
        QList<QByteArray> result;
        const QDir folder(store());
        for (const QString &name : folder.entryList({u"*.req"_s}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                result << file.readAll();
        }
        return result;
    }
    // The headers end at the first empty line, and the 4 skips its "\r\n\r\n". The request has to
    // contain one.
    static QByteArray body(const QByteArray &request)
    {
        return request.mid(request.indexOf("\r\n\r\n") + 4);
    }
};

TEST_P(SmsTest, TheGatewayGetsTheFieldsInOrderWithTheTextIntact)
{
    answer(200, "<html>200 OK</html>");
    // "=" and "&" are the separators of a form body. Left unescaped, the "&" would split the
    // message and the count of five fields below would not hold.
    db().exec(u"UPDATE Hlaseni SET Popis = ?"_s, {u"Tlak=0 & únik"_s});
    const int rule = addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s);
    addRecipient(rule, {{u"CisPager"_s, u"01"_s}, {u"Mobil"_s, u"+420601000001"_s}});
    // A row without a number gets nothing, whatever address it has.
    addRecipient(rule, {{u"CisPager"_s, u"02"_s}, {u"Adresa"_s, u"a@example.test"_s}});
    report();
    notify().ZaslatSMS(u"NoveHlas"_s);

    const QList<QByteArray> sent = requests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].startsWith(QByteArray("POST /" + mark.toUtf8() + "/send\r\n")));
    EXPECT_TRUE(sent[0].contains("Content-Type: application/x-www-form-urlencoded"));
    const QList<QByteArray> fields = body(sent[0]).split('&');
    ASSERT_EQ(fields.size(), 5);
    const QString text = u"Nove hlaseni QVX c.%1 - L-1 (Tlak=0 & únik) (Typ hlaseni:POR) "
                         u"(Umisteni:Hala B) (Zapsal:MASTER)"_s.arg(reportNumber);
    // The text is encoded as Latin-1 before escaping, so "ú" is the single byte %FA and not the
    // two bytes of UTF-8; a space becomes %20.
    EXPECT_EQ(fields[0], "msg=" + text.toLatin1().toPercentEncoding().replace("%FA", "%FA"));
    // The plus has to be escaped, as a bare "+" in a form body is read as a space.
    EXPECT_EQ(fields[1], "msisdn=%2B420601000001");
    EXPECT_EQ(fields[2], "act=send");
    EXPECT_EQ(fields[3], "login=velmaris");
    // The password goes out only inside a digest: the MD5 of the password in hex, followed by the
    // login and the action ("velmaris" and "send"), is hashed once more and sent in hex.
    const QByteArray inner =
        QCryptographicHash::hash("tajne-heslo", QCryptographicHash::Md5).toHex();
    EXPECT_EQ(
        fields[4],
        "auth="
            + QCryptographicHash::hash(QByteArray(inner + "velmarissend"), QCryptographicHash::Md5)
                  .toHex());
    EXPECT_FALSE(sent[0].contains("tajne-heslo"));
    EXPECT_EQ(popis(), u"Tlak=0 & únik\n\rPoslána SMS na : +420601000001"_s);
    EXPECT_EQ(prompt.texts(), QStringList{u"SMS úspěšně odeslána na : +420601000001;"_s});
}

TEST_P(SmsTest, AFailedNumberIsWrittenAndTheWalkGoesOn)
{
    // An error page that says "200" is no success.
    answer(500, "Error 200: account blocked");
    const int rule = addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s);
    addRecipient(rule, {{u"CisPager"_s, u"01"_s}, {u"Mobil"_s, u"601"_s}});
    addRecipient(rule, {{u"CisPager"_s, u"02"_s}, {u"Mobil"_s, u"602"_s}});
    report();
    notify().ZaslatSMS(u"NoveHlas"_s);
    EXPECT_EQ(requests().size(), 2);
    EXPECT_EQ(popis(),
              u"Teče olej.\n\rNepodařilo se odeslat SMS na : 601"
              u"\n\rNepodařilo se odeslat SMS na : 602"_s);
    // Each failed number gets its own message with the body of the gateway's reply, then one
    // summary lists them all, every number followed by a semicolon.
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Nepodařilo se odeslat SMS na : 601\n\rError 200: account blocked"_s,
                           u"Nepodařilo se odeslat SMS na : 602\n\rError 200: account blocked"_s,
                           u"Nepodařilo se odeslat SMS na : 601;602;"_s}));
    for (const QString &text : prompt.texts())
        EXPECT_FALSE(text.contains(u"tajne-heslo"_s));
}

TEST_P(SmsTest, WithoutAGatewayAddressEverySmsFailsAsAnHttpError)
{
    // The channels are made again because the setting was changed after SetUp had made them.
    registry->remove(u"Notifications/SmsGatewayUrl"_s);
    createNotifications();
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Mobil"_s, u"601"_s}});
    report();
    notify().ZaslatSMS(u"NoveHlas"_s);
    ASSERT_EQ(prompt.texts().size(), 3);
    EXPECT_TRUE(prompt.texts()[0].startsWith(u"HTTP error: "_s));
    // With no reply to quote, the fixed text "HTTP error!" takes the place of the gateway's
    // answer. The third text is not compared.
    EXPECT_EQ(prompt.texts()[1], u"Nepodařilo se odeslat SMS na : 601\n\rHTTP error!"_s);
    EXPECT_TRUE(requests().isEmpty());
}

TEST_P(SmsTest, NoMatchingRuleSaysZeroMessageAndWhenNoFilterSelectsAnythingSaysSo)
{
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'JINY'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Mobil"_s, u"601"_s}});
    report();
    notify().ZaslatSMS(u"NoveHlas"_s);
    // The second message tells that the filters select no report at all. Once a JINY report
    // exists, the same rule selects something, though not this report, and the message goes away.
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Nulová zpráva na SMS!!!"_s, u"Všechny filtry nulové!!!"_s}));
    // A filter that selects some other report: only the first.
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"TypHlas"_s, u"JINY"_s}});
    // The prompt keeps its texts over calls, so those of the first half have to be dropped before
    // the next comparison.
    prompt.clear();
    report();
    notify().ZaslatSMS(u"NoveHlas"_s);
    EXPECT_EQ(prompt.texts(), QStringList{u"Nulová zpráva na SMS!!!"_s});
    EXPECT_TRUE(requests().isEmpty());
}

TEST_P(SmsTest, SmsAsMailReachesTheOthersWhoMayResolveButNeverTheLoggedUser)
{
    if (!smtpTest)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 3}, {u"VyriditHlas"_s, false}});
    // Just user 2 qualifies. User 3 has role 3, whose VyriditHlas is set to false above, user 4
    // does not want messages and user 5 has an empty operator. The logged user 1 meets all of
    // these conditions and is still left out, so the address list holds 602 alone.
    const struct
    {
        int code;
        int role;
        bool wants;
    } users[] = {{2, 1, true}, {3, 3, true}, {4, 1, false}, {5, 1, true}};
    for (const auto &user : users) {
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, user.code},
                   {u"JMENOUIS"_s, u"U%1"_s.arg(user.code)},
                   {u"CELEJMENO"_s, u"U"_s},
                   {u"TypUIS"_s, user.role}});
        insertRow(u"UisParam"_s,
                  {{u"KodUIS"_s, user.code},
                   {u"Operator"_s, user.code == 5 ? QString() : u"T-Mobile"_s},
                   {u"Mobil"_s, u"60%1"_s.arg(user.code)},
                   {u"ZasilatSMS"_s, user.wants}});
    }
    // The logged user may resolve and wants SMS too.
    db().exec(u"UPDATE UisParam SET Operator = ?, Mobil = ?, ZasilatSMS = ? WHERE KodUIS = 1"_s,
              {u"T-Mobile"_s, u"601"_s, true});
    insertRow(u"Eparam"_s,
              {{u"Host"_s, u"localhost"_s},
               {u"Port"_s, smtpTest->port},
               {u"Predmet"_s, u"QVX"_s},
               {u"Text"_s, u"nove hlaseni!"_s}});
    const QString domain = mark + u".example.test"_s;
    report();
    // Sending waits for a Yes to the question that lists the addresses, so the answer has to be
    // queued before the call.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    notify().OdeslatSMTP();
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.texts()[0],
              u"Dojde k pokusu odeslat upozorňovací SMS.\n\rAdresses: 602@"_s + domain
                  + u"\n\rJste připojen k internetu? Chcete odeslat?"_s);
    EXPECT_EQ(prompt.texts()[1], u"SMS úspěšně odeslána"_s);
    // The mail may reach the store after the call has returned, so the folder is polled every 50
    // ms for up to 3 seconds. The store is not split by test; the domain with the mark picks out
    // the right message. If none comes, the text stays empty and the checks below fail.
    QElapsedTimer timer;
    timer.start();
    QString message;
    while (message.isEmpty() && timer.elapsed() < 3000) {
        const QDir folder(smtpTest->store);
        for (const QString &name : folder.entryList({u"*.eml"_s}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(file.readAll());
                if (text.contains(domain))
                    message = text;
            }
        }
        QThread::msleep(50);
    }
    // The line break right after the address shows that the envelope line names one recipient.
    EXPECT_TRUE(message.startsWith(u"X-Envelope-To: 602@"_s + domain + u"\r\n"_s))
        << message.toStdString();
    EXPECT_TRUE(
        message.contains(u"nove hlaseni! c.%1\r\nStroj : L-1 Lis hydraulický"_s.arg(reportNumber)));
    // Nothing goes into the report.
    EXPECT_EQ(popis(), u"Teče olej."_s);
}

TEST_P(SmsTest, TheProxyGetsItsCredentialsOnlyWhenTheSettingsNameAUser)
{
    // The server stands in for the proxy: it stores the tunnel request and
    // opens no tunnel, so the SMS fails.
    registry->setValue(u"Notifications/SmsGatewayUrl"_s,
                       u"https://%1.localhost:%2/send"_s.arg(mark).arg(httpTest->httpsPort));
    createNotifications();
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"01"_s}, {u"Mobil"_s, u"601"_s}});
    // A name made of blanks counts as no user: the header built from "proxyuser" must be there in
    // the first round and absent in the second.
    for (const QString &user : {u"proxyuser"_s, u"  "_s}) {
        SCOPED_TRACE(user.toStdString());
        db().exec(u"UPDATE Param SET UseProxy = ?, ProxyServer = ?, ProxyPort = ?, "
                  u"ProxyUsername = ?, ProxyPassword = ?, ProxyBasicAuthentication = ?"_s,
                  {true, u"127.0.0.1"_s, httpTest->httpPort, user, u"proxy-heslo"_s, true});
        prompt.clear();
        report();
        notify().ZaslatSMS(u"NoveHlas"_s);
        // The first round's request is still stored in the second, so the last one is taken. An
        // https address makes the client ask the proxy for a tunnel with CONNECT first.
        const QByteArray tunnel = requests().last();
        EXPECT_TRUE(tunnel.startsWith("CONNECT ")) << tunnel.toStdString();
        EXPECT_EQ(tunnel.contains(QByteArray("Proxy-Authorization: Basic "
                                             + QByteArray("proxyuser:proxy-heslo").toBase64())),
                  user == u"proxyuser"_s);
        EXPECT_TRUE(prompt.texts().last().startsWith(u"Nepodařilo se odeslat SMS na : 601"_s));
        for (const QString &text : prompt.texts())
            EXPECT_FALSE(text.contains(u"proxy-heslo"_s));
    }
    EXPECT_FALSE(popis().contains(u"proxy-heslo"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(SmsTest);

} // namespace
