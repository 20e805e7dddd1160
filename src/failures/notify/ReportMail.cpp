/*
 * Turns one report event into one e-mail. OdeslatMailHlaseni() drives the steps: store pending
 * edits, take the body, collect addresses with ZaslatMailSMTP() or ZaslatMailKlient(), write the
 * PDF, then pass it to sendSmtp() or sendToClient(). The collectors leave their findings in public
 * fields that the later steps read, and each clears the fields it fills, so a collection has to
 * come before the sending. Collecting also adds delivery lines to the report's Popis, which is why
 * the body is taken earlier. The Outcome tells how far the mail got.
 */
#include "failures/notify/ReportMail.h"

#include "failures/notify/ChannelSettings.h"
#include "failures/notify/NotifyPlatform.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/DesktopOpener.h"
#include "failures/notify/MailAddresses.h"
#include "failures/notify/RecipientWalk.h"
#include "failures/notify/ReportJournal.h"
#include "failures/notify/ReportPdf.h"
#include "shell/TextServices.h"
#include "shell/jobs/AttachFolder.h"
#include "shell/jobs/MailSettings.h"
#include "ui/widgets/TMAPIMail.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUrl>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures::notify {

namespace {

const QString lfcr = u"\n\r"_s;

// The settings of Eparam the shared mail settings leave out.
struct ClientSettings
{
    bool attach = false;     // SMTPaddAtach
    bool mapiPrefix = false; // MAPIprefix
};

// Without a row in Eparam both switches stay off: no attachment and no address prefix.
ClientSettings clientSettings(const core::db::Connection &connection)
{
    QSqlQuery query = connection.exec(u"SELECT SMTPaddAtach, MAPIprefix FROM Eparam"_s);
    if (!query.next())
        return {};
    return {query.value(0).toBool(), query.value(1).toBool()};
}

bool paramSwitch(core::db::Connection &connection, const QString &field)
{
    return core::schema::ParamRow(connection).value(field).toBool();
}

} // namespace

ReportMail::ReportMail(ChannelScope scope, RecipientWalk &walk)
    : m_scope(scope)
    , m_walk(walk)
{
}

// The platform can switch these lines off; with no such function set they are written. The text
// starts with a line break because the journal adds none.
void ReportMail::deliveryLine(const QString &text)
{
    if (m_scope.platform.noDeliveryLines && m_scope.platform.noDeliveryLines())
        return;
    ReportJournal(m_scope.report).append(u"\n"_s + tr("Posláno na Mail : ", "IDS_137") + text);
}

// Fills IdMessage1 with addresses only; subject, body, sender and attachment are added in
// sendSmtp(). Returns false before any notice is shown when no address was found.
bool ReportMail::ZaslatMailSMTP(const QString &event)
{
    layoutName.clear();
    shortSubject = false;
    IdMessage1 = {};
    const bool helpDesk = paramSwitch(m_scope.context.connection, u"HelpDeskVer"_s);
    const MailAddresses addresses(m_scope.context.connection, m_scope.report);
    int count = 0;
    for (const NotificationRecipient &recipient : m_walk.run(event)) {
        // One message serves all recipients, so a single rule without JeNazevPorHlas gives the
        // short subject to everyone.
        if (!recipient.JeNazevPorHlas)
            shortSubject = true;
        // The last template that is not blank wins: rules naming "A", nothing and "B" leave "B".
        // With none named, layoutName stays empty and ReportPdf loads the default template.
        if (!recipient.SablonaMailu.trimmed().isEmpty())
            layoutName = recipient.SablonaMailu;
        // In help desk mode the rule's own address becomes a blind copy and the address lookup is
        // skipped. No delivery line is written here; one summary line follows after the loop.
        if (helpDesk) {
            // Only fixed addresses, whatever the kind.
            if (!recipient.Adresa.trimmed().isEmpty()) {
                IdMessage1.blindCopies << recipient.Adresa;
                ++count;
            }
            continue;
        }
        for (const MailAddresses::Address &address : addresses.of(recipient)) {
            IdMessage1.recipients << address.address;
            deliveryLine(address.lineText);
            ++count;
        }
    }
    // Has to come before the help desk mailbox is set below, otherwise that mailbox alone would
    // look like a recipient and a mail would go out for an event no rule matched.
    if (count == 0)
        return false;
    const std::optional<shell::jobs::MailSettings> mail =
        shell::jobs::MailSettings::read(m_scope.context.connection, m_scope.settings.smtpCaFile);
    // A queued mail is not sent from here, so the notice about the internet connection is left out
    // for it.
    const bool queueOnly = mail && mail->queueOnly;
    const QString notice = tr("Nyní dojde k odeslání emailu přes SMTP server. (Nutné aktivní "
                              "připojení k internetu!!!)",
                              "IDS_170");
    if (helpDesk) {
        // The help desk is the one visible recipient. With two blind copies collected, the
        // delivery line ends in "(2 x BCC)".
        IdMessage1.recipients = QStringList{m_scope.settings.helpDeskMailbox};
        deliveryLine(m_scope.settings.helpDeskMailbox + u" + ("_s
                     + QString::number(IdMessage1.blindCopies.size()) + u" x BCC)"_s);
        if (!queueOnly)
            m_scope.context.prompt.message(notice);
    } else if (!queueOnly && !paramSwitch(m_scope.context.connection, u"HlasMailNoMsg"_s)) {
        m_scope.context.prompt.message(notice);
    }
    return true;
}

// Gathers plain strings for the desktop client instead of filling IdMessage1. shortSubject is not
// touched, because this route uses the numbered subject throughout.
bool ReportMail::ZaslatMailKlient(const QString &event)
{
    layoutName.clear();
    clientRecipients.clear();
    const std::optional<shell::jobs::MailSettings> mail =
        shell::jobs::MailSettings::read(m_scope.context.connection, m_scope.settings.smtpCaFile);
    // The "SMTP:" prefix is for type 1, the route through TMAPIMail. The other type of client mail
    // builds a "mailto:" link, where such a prefix would spoil the address.
    const bool prefix =
        mail && mail->type == 1 && clientSettings(m_scope.context.connection).mapiPrefix;
    const MailAddresses addresses(m_scope.context.connection, m_scope.report);
    int count = 0;
    for (const NotificationRecipient &recipient : m_walk.run(event)) {
        if (!recipient.SablonaMailu.trimmed().isEmpty())
            layoutName = recipient.SablonaMailu;
        for (const MailAddresses::Address &address : addresses.of(recipient)) {
            clientRecipients << (prefix ? u"SMTP:"_s : QString()) + address.address.trimmed();
            deliveryLine(address.lineText);
            ++count;
        }
    }
    if (count == 0)
        return false;
    m_scope.context.prompt.message(
        tr("Nyní dojde k odeslání emailu z vašeho emailového klienta.", "IDS_138"));
    return true;
}

// Tells whether this installation's AdrKod is among the given codes, which switches on customer
// forms of the body and subject. An empty list answers false without reading the parameters.
bool ReportMail::installation(const QStringList &codes) const
{
    if (codes.isEmpty())
        return false;
    return codes.contains(
        core::schema::ParamRow(m_scope.context.connection).value(u"AdrKod"_s).toString().trimmed());
}

QString ReportMail::codeName(const QString &table, const QString &keyField,
                             const QString &code) const
{
    if (code.isEmpty())
        return {};
    // Table and column names cannot be bound as parameters, so they are put into the text and must
    // come from constants, as in body(). The code itself is data and is bound.
    return m_scope.context.connection
        .scalar(u"SELECT Nazev FROM %1 WHERE %2 = ?"_s.arg(table, keyField), {code})
        .toString();
}

// Reads the report's current values, Popis included, so the result depends on when it is called:
// after a collection it would contain the new delivery lines.
QString ReportMail::body() const
{
    const core::data::Dataset &r = m_scope.report;
    QStringList lines;
    lines << tr("QVX č.hlášení ", "IDS_178") + r[u"PorHlas"_s].asString() + u" ("_s
            + r[u"ZkratkaHlas"_s].asString() + u") "_s;
    lines << tr("Stroj č. : ", "IDS_179") + r[u"EvidCislo"_s].asString() + u" - "_s
            + r[u"NazevLookUp"_s].asString();
    if (installation(m_scope.settings.productionLineInstallations)) {
        const QString line = r[u"Typ3"_s].asString();
        lines << u"Linka : "_s + line + u" - "_s + codeName(u"Typ3"_s, u"Typ3"_s, line);
    }
    lines << tr("TypHlášení : ", "IDS_180") + r[u"TypHlas"_s].asString() + u" - "_s
            + r[u"NazevTypHlasLookUp"_s].asString();
    lines << tr("Umístění : ", "IDS_181") + r[u"Umisteni"_s].asString();
    lines << tr("Nahlásil : ", "IDS_182") + r[u"KdoFullLookUp"_s].asString() + u" ("_s
            + r[u"Kdy"_s].value().toDateTime().toString(u"dd.MM.yyyy hh:mm:ss"_s) + u") "_s;
    if (installation(m_scope.settings.professionInstallations)) {
        const QString profession = r[u"RozbTyp1"_s].asString();
        // The profession form sets a blank line and a "Popis :" heading before the text; the other
        // form has just the blank line. Popis comes last in both, as it can run over many lines.
        lines << u"Zodpovědná profese : "_s + profession + u" - "_s
                + codeName(u"RozbTyp1"_s, u"Typ"_s, profession)
              << QString() << u"Popis :"_s;
    } else {
        lines << QString();
    }
    lines << r[u"Popis"_s].asString();
    return lines.join(lfcr);
}

// Report 15 with the short code AB gives "QVX č.hlášení 15 (AB)" in the usual form. The
// cost-centre form puts the machine number and NaklStredisko between the number and the bracket.
QString ReportMail::numberedSubject() const
{
    const core::data::Dataset &r = m_scope.report;
    if (installation(m_scope.settings.costCentreSubjectInstallations))
        return u"QVX č.hlášení "_s + r[u"PorHlas"_s].asString() + u" - "_s
            + r[u"EvidCislo"_s].asString() + u" - "_s + r[u"NaklStredisko"_s].asString() + u" ("_s
            + r[u"ZkratkaHlas"_s].asString() + u")"_s;
    return tr("QVX č.hlášení ", "IDS_178") + r[u"PorHlas"_s].asString() + u" ("_s
        + r[u"ZkratkaHlas"_s].asString() + u")"_s;
}

// Only works out the path; OdeslatMailHlaseni() creates the folder. The language and login name go
// into it, and an empty result has to be handled by the caller.
QString ReportMail::attachFolder() const
{
    QString base =
        m_scope.platform.userFilesFolder ? m_scope.platform.userFilesFolder() : QString();
    // Before the start-up named it, the program's own "Gridy" folder.
    if (base.isEmpty())
        base = m_scope.context.baseFolder + u"Gridy/"_s;
    return shell::jobs::attachFolder(
        base, m_scope.context.texts.language(),
        m_scope.context.modules->get<core::modules::TDM>().loggedUserName());
}

// Joins the recipients with an unencoded ";" and leaves "@" readable. A subject "A&B" becomes
// "A%26B", so the "&" before "body" stays the only separator after the subject.
QString ReportMail::mailtoLink(const QStringList &recipients, const QString &subject,
                               const QString &body)
{
    // Every part encoded, so "&", "#" or "?" in them can neither end nor add
    // a parameter.
    QStringList encoded;
    for (const QString &recipient : recipients)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(recipient, "@"));
    return u"mailto:"_s + encoded.join(u';') + u"?subject="_s
        + QString::fromLatin1(QUrl::toPercentEncoding(subject)) + u"&body="_s
        + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

ReportMail::Outcome ReportMail::OdeslatMailHlaseni(const QString &event,
                                                   const QString &subjectSuffix)
{
    // Has to run first, so that the body, the filters and the PDF work on a stored report, and the
    // delivery lines are not mixed into an open edit.
    ReportJournal(m_scope.report).storePending();
    const std::optional<shell::jobs::MailSettings> mail =
        shell::jobs::MailSettings::read(m_scope.context.connection, m_scope.settings.smtpCaFile);
    // Without mail settings the type is 0. Only smtpServer takes the SMTP route; other types go to
    // the desktop client.
    const int type = mail ? mail->type : 0;
    const bool smtp = type == shell::jobs::MailSettings::smtpServer;
    const bool attach = clientSettings(m_scope.context.connection).attach;
    // The text as it was before this mail's own delivery lines.
    const QString text = body();
    // Collecting comes before the folder and the PDF, so an event without recipients creates
    // neither.
    if (!(smtp ? ZaslatMailSMTP(event) : ZaslatMailKlient(event)))
        return Outcome::NoRecipient;

    const QString folder = attachFolder();
    // mkpath also succeeds when the folder is already there, so only a real failure to create it
    // ends the mail here.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        m_scope.context.prompt.message(u"Cannot create directory : Attach!"_s,
                                       core::Prompt::Icon::Warning);
        return Outcome::NoAttachFolder;
    }
    // The name holds just the report number, so report 15 gives "QVXhlaseni15.pdf" and a later
    // mail for the same report uses the same path.
    const QString pdf = QDir(folder).filePath(
        u"QVXhlaseni"_s + m_scope.report[u"PorHlas"_s].asString() + u".pdf"_s);
    reporting::TfrmTisky *reports = m_scope.platform.reports ? m_scope.platform.reports() : nullptr;
    reporting::TemplateStore *templates =
        m_scope.platform.templates ? m_scope.platform.templates() : nullptr;
    // This text is shown when the engine or the template store is absent: the condition then stops
    // before write() could put its own reason into error.
    QString error = u"no report engine"_s;
    if (!reports || !templates
        || !ReportPdf(*reports, *templates)
                .write(m_scope.report, layoutName, pdf, m_scope.context.clock.now(), &error)) {
        m_scope.context.prompt.message(u"PDF: "_s + error, core::Prompt::Icon::Warning);
        return Outcome::Failed;
    }
    // The program's last print file is shown (SMTP route) and opened once the
    // mail's own PDF is written.
    if (const QString printed =
            m_scope.platform.lastPrintFile ? m_scope.platform.lastPrintFile() : QString();
        !printed.isEmpty()) {
        if (smtp)
            m_scope.context.prompt.message(printed);
        OtevriSoubor(m_scope.context.prompt, m_scope.platform.opener, printed);
    }
    // The type goes along because the client route splits once more, into TMAPIMail and the
    // "mailto:" link.
    return smtp ? sendSmtp(pdf, subjectSuffix, attach, text)
                : sendToClient(pdf, attach, type, text);
}

void ReportMail::OtevriSoubor(core::Prompt &prompt, core::services::DesktopOpener &opener,
                              const QString &Soubor)
{
    using Result = core::services::DesktopOpener::Result;
    switch (opener.openFile(Soubor)) {
    case Result::Opened: return;
    case Result::FileNotFound: prompt.warning(tr("Chyba! Soubor neexistuje.", "IDS_203")); return;
    case Result::NoAssociatedProgram:
        prompt.warning(tr("Chyba! K souboru není přiřazena aplikace.", "IDS_204"));
        return;
    }
}

// Completes the IdMessage1 that ZaslatMailSMTP() began, then queues or sends it. The settings are
// read again and dereferenced unchecked, so this may be called only after the caller has found
// settings of the SMTP type.
ReportMail::Outcome ReportMail::sendSmtp(const QString &pdf, const QString &subjectSuffix,
                                         bool attach, const QString &body)
{
    const shell::jobs::MailSettings mail =
        *shell::jobs::MailSettings::read(m_scope.context.connection, m_scope.settings.smtpCaFile);
    const core::data::Dataset &r = m_scope.report;
    // The short form carries the machine number, short code and report type but no report number,
    // for example "M7 (AB) P".
    QString subject = shortSubject
        ? QString(r[u"EvidCislo"_s].asString() + u" ("_s + r[u"ZkratkaHlas"_s].asString() + u") "_s
                  + r[u"TypHlas"_s].asString())
        : numberedSubject();
    QString text = body;
    if (mail.withoutDiacritics) {
        subject = shell::BezDiakritiky(subject);
        text = shell::BezDiakritiky(text);
    }
    // The cost-centre form of the subject takes no state word.
    const bool costCentre = installation(m_scope.settings.costCentreSubjectInstallations);
    IdMessage1.subject = subject + (costCentre ? QString() : subjectSuffix);
    IdMessage1.body = text;
    IdMessage1.from = mail.from;
    IdMessage1.sender = mail.from;
    IdMessage1.fromName = mail.fromName;
    QByteArray content;
    if (attach) {
        QFile file(pdf);
        if (file.open(QIODevice::ReadOnly))
            content = file.readAll();
        // The mail carries the bare file name, not the path in the user's folder.
        IdMessage1.attachments.push_back({QFileInfo(pdf).fileName(), content});
    }
    // Queueing ends here with a new row in Mail whose Send is false. No success message is shown,
    // as nothing has been delivered yet.
    if (mail.queueOnly) {
        // The blind copies of the help desk are no part of the queued row.
        m_scope.context.connection.exec(
            u"INSERT INTO Mail (DateTime, Sender, Recipients, Subject, Body, Attachment, File, "
            u"Send) "
            u"VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {m_scope.context.clock.now(), mail.from, IdMessage1.recipients.join(u','),
             IdMessage1.subject, IdMessage1.body,
             attach ? QVariant(QFileInfo(pdf).fileName()) : QVariant(QMetaType(QMetaType::QString)),
             attach ? QVariant(content) : QVariant(QMetaType(QMetaType::QByteArray)), false});
        return Outcome::Queued;
    }
    try {
        m_scope.platform.smtp.send(mail.smtp, IdMessage1);
    } catch (const std::exception &failure) {
        const QString error = QString::fromUtf8(failure.what());
        // Written straight to the journal, not through deliveryLine(), so the failure is recorded
        // even where delivery lines are switched off.
        ReportJournal(m_scope.report).append(u"\n"_s + u"Sending mail error: "_s + error);
        m_scope.context.prompt.message(u"Sending mail error: "_s + error,
                                       core::Prompt::Icon::Warning);
        return Outcome::Failed;
    }
    // The help desk confirmation lists the blind copies and appears regardless of HlasMailNoMsg;
    // the ordinary one lists the recipients and can be silenced by it.
    if (paramSwitch(m_scope.context.connection, u"HelpDeskVer"_s))
        m_scope.context.prompt.message(tr("Mail úspěšně odeslán na adresu helpdesku %1:", "IDS_186")
                                           .arg(m_scope.settings.helpDeskMailbox)
                                       + lfcr + u"BCC To : "_s
                                       + IdMessage1.blindCopies.join(u", "_s));
    else if (!paramSwitch(m_scope.context.connection, u"HlasMailNoMsg"_s))
        m_scope.context.prompt.message(tr("Mail úspěšně odeslán na tyto adresy:", "IDS_188") + lfcr
                                       + IdMessage1.recipients.join(u", "_s));
    return Outcome::Sent;
}

// Hands the mail to the desktop and returns HandedOver on both paths, which does not mean it was
// sent: what the user does in the client is not known here.
ReportMail::Outcome ReportMail::sendToClient(const QString &pdf, bool attach, int type,
                                             const QString &body)
{
    const QString subject = numberedSubject();
    if (type == 1) {
        ui::widgets::TMAPIMail MAPIMail1(m_scope.platform.mailClient);
        MAPIMail1.Recipients = clientRecipients;
        MAPIMail1.Subject = subject;
        MAPIMail1.Body = body;
        if (attach)
            MAPIMail1.Attachments << pdf;
        MAPIMail1.Send();
        return Outcome::HandedOver;
    }
    // A "mailto:" link carries no file, so the user is told where the PDF lies before the client
    // opens.
    if (attach)
        m_scope.context.prompt.message(tr("Přílohu vložte do mailu ručně z umístění:", "IDS_198")
                                       + lfcr + pdf);
    // The link is already percent-encoded and pure ASCII; fromEncoded takes it as such, so a "%26"
    // is not encoded a second time.
    m_scope.platform.opener.openUrl(
        QUrl::fromEncoded(mailtoLink(clientRecipients, subject, body).toLatin1()));
    return Outcome::HandedOver;
}

} // namespace failures::notify
