/*
 * Mails a failure report as a text message through an SMTP server. OdeslatSMTP first has
 * recipients walk the shared users dataset, which yields both the target addresses and the logged
 * user's own address. It then asks for confirmation, reads server settings and text from Eparam,
 * completes the body from the report's current row and hands settings and message to the
 * platform's SMTP sender.
 */
#include "failures/notify/SmsByMail.h"

#include "failures/notify/ChannelSettings.h"
#include "failures/notify/NotifyPlatform.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/SmtpSender.h"

#include <QSqlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures::notify {

namespace {
const QString lfcr = u"\n\r"_s;
}

SmsByMail::SmsByMail(ChannelScope scope)
    : m_scope(scope)
{
}

// Walks all users and leaves the shared dataset at its end, so a caller must not count on its
// position. ownAddress is written when the logged user's row is met; without such a row it keeps
// the value the caller gave it.
QStringList SmsByMail::recipients(QString *ownAddress) const
{
    const int self = m_scope.context.modules->get<core::modules::TDM>().loggedUserCode();
    core::data::TableDataset &users =
        m_scope.context.modules->get<core::modules::TDM2>().fftUisParamAll;
    // The dataset is shared and may already be open with older rows, hence the refresh instead of
    // a second open.
    if (users.isActive())
        users.refresh();
    else
        users.open();
    QStringList result;
    for (users.first(); !users.eof(); users.next()) {
        if (users[u"KodUIS"_s].asInt() == self) {
            if (ownAddress)
                *ownAddress = users[u"TvarEmailSMS"_s].asString();
            // Skipping here, before the tests below, keeps the user's own address out of the
            // result even when that user wants SMS.
            continue;
        }
        if (users[u"Operator"_s].asString().isEmpty() || users[u"Mobil"_s].asString().isEmpty()
            || !users[u"ZasilatSMS"_s].asBool())
            continue;
        // The right hangs on the user's type, not on the user. A type without a row in Rights
        // gives a null value, which reads as false and leaves the user out.
        const bool mayResolve = m_scope.context.connection
                                    .scalar(u"SELECT VyriditHlas FROM Rights WHERE TYPUIS = ?"_s,
                                            {users[u"TypUisLookUp"_s].value()})
                                    .toBool();
        if (mayResolve && !users[u"TvarEmailSMS"_s].asString().isEmpty())
            result << users[u"TvarEmailSMS"_s].asString();
    }
    return result;
}

void SmsByMail::OdeslatSMTP()
{
    QString own;
    const QStringList addresses = recipients(&own);
    // With nobody to write to, the method ends before the question is asked and before Eparam is
    // read.
    if (addresses.isEmpty())
        return;
    if (!m_scope.context.prompt.confirm(
            tr("Dojde k pokusu odeslat upozorňovací SMS.", "IDS_0") + lfcr + u"Adresses: "_s
            + addresses.join(u"; "_s) + lfcr
            + tr("Jste připojen k internetu? Chcete odeslat?", "IDS_1")))
        return;
    QSqlQuery eparam = m_scope.context.connection.exec(
        u"SELECT Host, Port, Predmet, Text, SMTPuserID, SMTPpassword, SMTPreadTimeout FROM Eparam"_s);
    const bool found = eparam.next();
    core::services::SmtpSettings settings;
    core::services::SmtpMessage message;
    // Values are taken by their position in the SELECT, so a changed column order must be followed
    // here. Host and user are trimmed; the password is passed as stored, since spaces may belong
    // to it.
    if (found) {
        settings.host = eparam.value(0).toString().trimmed();
        settings.port = eparam.value(1).toInt();
        message.subject = eparam.value(2).toString();
        message.body = eparam.value(3).toString();
        settings.user = eparam.value(4).toString().trimmed();
        settings.password = eparam.value(5).toString();
        settings.readTimeoutMs = eparam.value(6).toInt();
    }
    settings.caFile = m_scope.settings.smtpCaFile;
    const core::data::Dataset &r = m_scope.report;
    // The report's details follow the stored text: "Porucha" and report 12 give "Porucha c.12",
    // then the machine on the second line and the description from the third on.
    message.body += u" c."_s + r[u"PorHlas"_s].asString() + u"\r\n"_s + tr("Stroj : ", "IDS_2")
        + r[u"EvidCislo"_s].asString() + u' ' + r[u"NazevLookUp"_s].asString() + u"\r\n"_s
        + r[u"Popis"_s].asString();
    // The envelope comes from the user's own SMS address; the mail names no sender.
    message.from = own;
    message.recipients = addresses;
    try {
        m_scope.platform.smtp.send(settings, message);
        m_scope.context.prompt.message(tr("SMS úspěšně odeslána", "IDS_5"));
    } catch (const std::exception &error) {
        m_scope.context.prompt.message(tr("Chyba odeslání! SMS se nepodařilo odeslat: ", "IDS_6")
                                           + QString::fromUtf8(error.what()),
                                       core::Prompt::Icon::Warning);
    }
}

} // namespace failures::notify
