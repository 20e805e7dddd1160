#pragma once

#include "core/services/SmtpSender.h"
#include "failures/notify/ChannelScope.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::services {
class DesktopOpener;
}

namespace failures::notify {

class RecipientWalk;

// The report e-mail: the recipients of an event's rules, the body and
// subject, the report as "QVXhlaseni<n>.pdf" in the user's Attach folder, and
// the routes: straight to the SMTP server, queued for the sending
// workstation, the desktop's mail client, or a "mailto:" link.
class ReportMail
{
    Q_DECLARE_TR_FUNCTIONS(failures::forms::TfrmHlaseni)

public:
    enum class Outcome {
        NoRecipient,   // nothing matched: no PDF, no mail
        Sent,          // accepted by the SMTP server
        Queued,        // a row of the mail queue
        HandedOver,    // to the mail client or the "mailto:" handler
        Failed,        // reported; the report stays saved
        NoAttachFolder // "Cannot create directory : Attach!"
    };

    ReportMail(ChannelScope scope, RecipientWalk &walk);

    // The collections: true when at least one recipient was added.
    bool ZaslatMailSMTP(const QString &event);
    bool ZaslatMailKlient(const QString &event);
    // The whole procedure; subjectSuffix follows the SMTP subject (the
    // state word of the resolve and take-over mails).
    Outcome OdeslatMailHlaseni(const QString &event, const QString &subjectSuffix = {});

    // The text of the mail (lines broken by LF CR).
    QString body() const;
    // The "mailto:" link of the mail-client route.
    static QString mailtoLink(const QStringList &recipients, const QString &subject,
                              const QString &body);
    // Opens a produced file with the program the desktop associates with it.
    static void OtevriSoubor(core::Prompt &prompt, core::services::DesktopOpener &opener,
                             const QString &Soubor);
    // The user's attachment folder; empty when the login name is no folder name.
    QString attachFolder() const;

    // What the last collection gathered.
    core::services::SmtpMessage IdMessage1;
    QStringList clientRecipients;
    QString layoutName;
    bool shortSubject = false;

private:
    void deliveryLine(const QString &text);
    bool installation(const QStringList &codes) const;
    // The subject with the report number, in the installation's form.
    QString numberedSubject() const;
    // The name of a code in a code list; empty for an empty code.
    QString codeName(const QString &table, const QString &keyField, const QString &code) const;
    Outcome sendSmtp(const QString &pdf, const QString &subjectSuffix, bool attach,
                     const QString &text);
    Outcome sendToClient(const QString &pdf, bool attach, int type, const QString &text);

    ChannelScope m_scope;
    RecipientWalk &m_walk;
};

} // namespace failures::notify
