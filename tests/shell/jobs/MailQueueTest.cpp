#include "../ShellDatabase.h"

#include "TestServers.h"

#include "core/services/CurlSmtpSender.h"
#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/Shell.h"
#include "shell/jobs/BackgroundJobs.h"
#include "shell/jobs/GeneralMail.h"
#include "shell/jobs/MailQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <map>

using namespace Qt::StringLiterals;

namespace {

using TestServer = testsupport::SmtpServer;

class MailQueueTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        server = testsupport::smtpServer();
        if (!server)
            GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
        createTables({u"Eparam"_s, u"Mail"_s});
        db().exec(
            u"INSERT INTO Eparam (SMTPhost, SMTPport, SMTPuserID, SMTPpassword, SMTPmail) VALUES (?, ?, ?, ?, ?)"_s,
            {u"localhost"_s, server->port, server->user, server->password,
             u"udrzba@example.test"_s});
    }

    // Rows get their subjects prefixed with a mark of this test, so parallel
    // tests tell their messages apart in the server's store.
    void queue(const QString &recipients, const QString &subject, const QString &attachment = {})
    {
        db().exec(
            u"INSERT INTO Mail (Recipients, Subject, Body, Attachment, Send) VALUES (?, ?, ?, ?, ?)"_s,
            {recipients, QString(mark + subject), u"Text"_s, attachment, false});
    }

    std::map<int, bool> sentMarks()
    {
        std::map<int, bool> result;
        QSqlQuery query = db().exec(u"SELECT ID, Send FROM Mail"_s);
        while (query.next())
            result[query.value(0).toInt()] = query.value(1).toBool();
        return result;
    }

    // The messages of this test the server accepted, in arrival order.
    QStringList received() const
    {
        QStringList result;
        QDir store(server->store);
        for (const QString &name : store.entryList({u"*.eml"_s}, QDir::Files, QDir::Name)) {
            QFile file(store.filePath(name));
            if (file.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(file.readAll());
                if (text.contains(mark))
                    result << text;
            }
        }
        return result;
    }

    QString errorLog() const
    {
        QFile log(QDir(base.path()).filePath(u"Gridy/MailError.log"_s));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    void attach(int id, const QString &name)
    {
        QDir(base.path()).mkpath(u"Attach/%1"_s.arg(id));
        QFile file(QDir(base.path()).filePath(u"Attach/%1/%2"_s.arg(id).arg(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 test");
    }

    std::optional<TestServer> server;
    QTemporaryDir base;
    shell::jobs::JobLog log{clock, base.path()};
    core::services::CurlSmtpSender sender;
    QString mark = QUuid::createUuid().toString(QUuid::WithoutBraces) + u' ';
};

TEST_P(MailQueueTest, SendsInIdOrderAndMarksOnlyAcceptedRows)
{
    struct Row
    {
        QString recipients;
        QString subject;
        QString attachment;
        bool sent;
        QString envelope; // what the server saw as recipients; empty when refused
        QString fileName; // the attachment name that arrives
    };
    const std::vector<Row> rows{
        {u"a@x.cz,b@y.cz; c@z.cz"_s, u"three"_s, {}, true, u"a@x.cz,b@y.cz,c@z.cz"_s, {}},
        {u"refused@example.test"_s, u"refused"_s, {}, false, {}, {}},
        {u"d@x.cz"_s, u"climbing"_s, u"../../x.pdf"_s, true, u"d@x.cz"_s, u"x.pdf"_s},
        {u"e@x.cz"_s, u"dot dot"_s, u".."_s, false, {}, {}},
        {u"f@x.cz"_s, u"missing file"_s, u"nothere.pdf"_s, false, {}, {}},
        {u"g@x.cz"_s, u"stored file"_s, u"sub\\y.txt"_s, true, u"g@x.cz"_s, u"y.txt"_s},
    };
    for (const Row &row : rows)
        queue(row.recipients, row.subject, row.attachment);
    attach(3, u"x.pdf"_s);
    db().exec(u"UPDATE Mail SET File = ? WHERE ID = ?"_s, {QByteArray("stored"), 6});

    shell::jobs::MailQueue mail(db(), sender, log, base.path(), server->certificate);
    EXPECT_EQ(mail.TimerMail(), 3);

    const std::map<int, bool> marks = sentMarks();
    const QStringList messages = received();
    int arrived = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.subject.toStdString());
        EXPECT_EQ(marks.at(int(i) + 1), row.sent);
        if (!row.sent) {
            EXPECT_TRUE(errorLog().contains(u" %1 %2 "_s.arg(i + 1).arg(row.recipients)));
            continue;
        }
        ASSERT_LT(arrived, messages.size());
        const QString &message = messages[arrived++];
        EXPECT_TRUE(message.contains(mark + row.subject));
        EXPECT_TRUE(message.startsWith(u"X-Envelope-To: "_s + row.envelope + u"\r\n"_s));
        if (!row.fileName.isEmpty()) {
            EXPECT_TRUE(message.contains(u"filename=\"%1\""_s.arg(row.fileName)));
        }
    }
    EXPECT_EQ(arrived, messages.size());
    EXPECT_EQ(errorLog().count(u'\n'), 3);
    EXPECT_FALSE(errorLog().contains(server->password));

    // A second tick sends nothing again and keeps the failed rows waiting.
    EXPECT_EQ(mail.TimerMail(), 0);
    EXPECT_EQ(received().size(), 3);
}

// Without a login a plant's internal relay that offers no STARTTLS gets the
// mail and is not asked for a login; a server that offers STARTTLS still gets
// it over TLS. With a login the same relay gets nothing, so no password ever
// travels in clear text.
TEST_P(MailQueueTest, WithoutALoginAPlainRelayGetsTheMailWithALoginOnlyTlsDoes)
{
    const QStringList plain =
        qEnvironmentVariable("VELMARIS_TEST_SMTP_PLAIN").split(u' ', Qt::SkipEmptyParts);
    if (plain.size() != 2)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP_PLAIN not set";
    db().exec(u"UPDATE Eparam SET SMTPuserID = ?, SMTPpassword = ?"_s, {QString(), QString()});
    shell::jobs::MailQueue mail(db(), sender, log, base.path(), server->certificate);
    queue(u"a@x.cz"_s, u"over TLS"_s);
    EXPECT_EQ(mail.TimerMail(), 1);

    db().exec(u"UPDATE Eparam SET SMTPport = ?"_s, {plain[1].toInt()});
    queue(u"b@x.cz"_s, u"to the relay"_s);
    EXPECT_EQ(mail.TimerMail(), 1);

    db().exec(u"UPDATE Eparam SET SMTPuserID = ?, SMTPpassword = ?"_s,
              {server->user, server->password});
    queue(u"c@x.cz"_s, u"with a login"_s);
    EXPECT_EQ(mail.TimerMail(), 0);
    EXPECT_FALSE(sentMarks().at(3));

    const QStringList messages = received();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(mark + u"over TLS"_s));
    EXPECT_TRUE(messages[0].contains(u"X-Session: tls=yes auth=no"_s));
    EXPECT_TRUE(messages[1].contains(mark + u"to the relay"_s));
    EXPECT_TRUE(messages[1].contains(u"X-Session: tls=no auth=no"_s));
    EXPECT_EQ(errorLog().count(u'\n'), 1);
    EXPECT_FALSE(errorLog().contains(server->password));
}

// Whatever a caller passes, the header names one sender and files by their
// base names only.
TEST_P(MailQueueTest, TheSendersNameIsQuotedAndAttachmentsGoByTheirBaseNames)
{
    core::services::SmtpSettings smtp;
    smtp.host = u"localhost"_s;
    smtp.port = server->port;
    smtp.user = server->user;
    smtp.password = server->password;
    smtp.caFile = server->certificate;
    core::services::SmtpMessage message;
    message.from = u"udrzba@example.test"_s;
    message.fromName = u"Udrzba, zavod \"2\" <vedeni@example.test>"_s;
    message.recipients = {u"a@x.cz"_s};
    message.subject = mark + u"names"_s;
    message.body = u"Text"_s;
    message.attachments = {{u"../../etc/passwd"_s, QByteArray("x")},
                           {u"C:\\Data\\plan.pdf"_s, QByteArray("y")}};
    sender.send(smtp, message);

    const QStringList messages = received();
    ASSERT_EQ(messages.size(), 1);
    const QString headers = messages[0].section(u"\r\n\r\n"_s, 0, 0);
    EXPECT_TRUE(headers.contains(
        u"\r\nFrom: \"Udrzba, zavod \\\"2\\\" <vedeni@example.test>\" <udrzba@example.test>\r\n"_s))
        << headers.toStdString();
    EXPECT_TRUE(messages[0].contains(u"filename=\"passwd\""_s));
    EXPECT_TRUE(messages[0].contains(u"filename=\"plan.pdf\""_s));
    EXPECT_FALSE(messages[0].contains(u"etc/"_s));
    EXPECT_FALSE(messages[0].contains(u"Data"_s));

    message.attachments = {{u"..\\"_s, QByteArray("z")}};
    EXPECT_THROW(sender.send(smtp, message), std::runtime_error);
}

TEST_P(MailQueueTest, UntrustedCertificateSendsNothing)
{
    queue(u"a@x.cz"_s, u"untrusted"_s);
    shell::jobs::MailQueue mail(db(), sender, log, base.path(), QString());
    EXPECT_EQ(mail.TimerMail(), 0);
    EXPECT_FALSE(sentMarks().at(1));
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(errorLog().count(u'\n'), 1);
    EXPECT_FALSE(errorLog().contains(server->password));
}

TEST_P(MailQueueTest, AMailReadsCleanInAMailReaderWithItsDateIdLongSubjectAndCzechAttachment)
{
    QString subject = u"Přehled údržby strojů "_s;
    while (subject.size() < 149)
        subject += u"a plánovaných oprav "_s;
    subject.truncate(149);
    const QString attachment = u"Přehled údržby.pdf"_s;
    queue(u"a@x.cz"_s, subject, attachment);
    attach(1, attachment);
    shell::jobs::MailQueue mail(db(), sender, log, base.path(), server->certificate);
    ASSERT_EQ(mail.TimerMail(), 1);

    // Python's own mail parser, as a mail program reads the message: the
    // header lines within their length, the subject and name decoded.
    const QString script = uR"(
import email, email.policy, glob, sys
for path in sorted(glob.glob(sys.argv[1] + '/*.eml')):
    raw = open(path, 'rb').read()
    message = email.message_from_bytes(raw, policy=email.policy.default)
    if not str(message['Subject']).startswith(sys.argv[2]):
        continue
    head = raw.split(b'\r\n\r\n')[0].split(b'\r\n')
    start = next(i for i, line in enumerate(head) if line.startswith(b'Subject:'))
    end = start + 1
    while end < len(head) and head[end][:1] in (b' ', b'\t'):
        end += 1
    print('longest', max(len(line) for line in head[start:end]))
    print('date', bool(message['Date'] and message['Date'].datetime))
    print('id', bool(message['Message-ID']))
    print('subject', str(message['Subject'])[len(sys.argv[2]):])
    for part in message.iter_attachments():
        print('file', part.get_filename())
)"_s;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, server->store, mark});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(lines.size(), 5) << lines.join(u'\n').toStdString();
    EXPECT_LE(lines[0].section(u' ', 1).toInt(), 78) << "the subject folded within 78";
    EXPECT_EQ(lines[1], u"date True"_s);
    EXPECT_EQ(lines[2], u"id True"_s);
    EXPECT_EQ(lines[3], u"subject "_s + subject);
    EXPECT_EQ(lines[4], u"file "_s + attachment);
}

TEST_P(MailQueueTest, WithoutAStoredPasswordTheNetrcOneLogsIn)
{
    db().exec(u"UPDATE Eparam SET SMTPpassword = ?"_s, {QString()});
    QFile netrc(QDir(base.path()).filePath(u".netrc"_s));
    ASSERT_TRUE(netrc.open(QIODevice::WriteOnly));
    netrc.write(
        u"machine localhost login %1 password %2\n"_s.arg(server->user, server->password).toUtf8());
    netrc.close();
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", base.path().toUtf8());
    queue(u"a@x.cz"_s, u"netrc"_s);
    shell::jobs::MailQueue mail(db(), sender, log, base.path(), server->certificate);
    const int sent = mail.TimerMail();
    qputenv("HOME", home);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(received().size(), 1);
}

// The main window's mail timer sends the queue on each tick, with the
// installation's blind copy as an unnamed recipient.
TEST_P(MailQueueTest, TheMailTimerSendsTheQueue)
{
    QSettings registry(QDir(base.path()).filePath(u"settings.ini"_s), QSettings::IniFormat);
    registry.setValue(u"SMTP/CAFile"_s, server->certificate);
    registry.setValue(u"SMTP/BlindCopy"_s, u"objednavky@example.test"_s);
    core::Texts texts;
    core::AppContext context{db(), registry, texts, clock, prompt, base.path() + u'/', {}, true};
    shell::Shell shell(context);
    QTimer timerHlas;
    QTimer timerMail;
    db().exec(u"UPDATE Eparam SET SMTPname = ?"_s, {u"Údržba"_s});
    shell::jobs::BackgroundJobs jobs(context, shell);
    jobs.attach(timerHlas, timerMail);
    queue(u"a@x.cz"_s, u"timer"_s);

    timerMail.start(0);
    for (int i = 0; i < 50 && received().isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    timerMail.stop();

    EXPECT_TRUE(sentMarks().at(1));
    const QStringList messages = received();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"X-Envelope-To: a@x.cz,objednavky@example.test\r\n"_s));
    const QString headers = messages[0].section(u"\r\n"_s, 1).section(u"\r\n\r\n"_s, 0, 0);
    EXPECT_FALSE(headers.contains(u"objednavky"_s));
    // The sender's name stands beside the address.
    EXPECT_TRUE(headers.contains(u"From: =?UTF-8?B?"_s
                                 + QString::fromLatin1(u"Údržba"_s.toUtf8().toBase64())
                                 + u"?= <udrzba@example.test>"_s));
}

TEST_P(MailQueueTest, GeneralMailFollowsTheMailSettings)
{
    struct Case
    {
        const char *name;
        int type;
        bool queueOnly;
        bool withoutDiacritics;
        QString mails;
        bool result;
        QString queuedRecipients; // the queued row's recipients; empty: none queued
        QString arrivedSubject;   // what the server got; empty: nothing
    };
    const std::vector<Case> cases{
        {"mail client", 1, false, false, u"a@x.cz"_s, false, {}, {}},
        {"queued", 2, true, true, u"a@x.cz,b@y.cz"_s, true, u"a@x.cz;b@y.cz"_s, {}},
        {"sent plain", 2, false, true, u"a@x.cz, b@y.cz"_s, true, {}, u"Chyba planovani S"_s},
        {"refused", 2, false, false, u"refused@example.test"_s, false, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Mail"_s);
        mark = QUuid::createUuid().toString(QUuid::WithoutBraces) + u' ';
        db().exec(u"UPDATE Eparam SET SMTPtype = ?, SMTPfrom1PC = ?, SMTPbezDiakritiky = ?"_s,
                  {c.type, c.queueOnly, c.withoutDiacritics});
        shell::jobs::GeneralMail mail(db(), clock, sender, server->certificate);
        EXPECT_EQ(mail.ZaslatMailSMTPobecny(c.mails, mark + u"Chyba plánování Š"_s, u"Text"_s),
                  c.result);

        QSqlQuery queued = db().exec(u"SELECT Recipients, Subject, Send FROM Mail"_s);
        if (c.queuedRecipients.isEmpty()) {
            EXPECT_FALSE(queued.next());
        } else {
            ASSERT_TRUE(queued.next());
            EXPECT_EQ(queued.value(0).toString(), c.queuedRecipients);
            EXPECT_EQ(queued.value(1).toString(), mark + u"Chyba planovani S"_s);
            EXPECT_FALSE(queued.value(2).toBool());
            EXPECT_FALSE(queued.next());
        }
        const QStringList messages = received();
        if (c.arrivedSubject.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty());
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(u"Subject: "_s + mark + c.arrivedSubject));
            EXPECT_TRUE(messages[0].startsWith(u"X-Envelope-To: a@x.cz,b@y.cz\r\n"_s));
        }
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(MailQueueTest);
