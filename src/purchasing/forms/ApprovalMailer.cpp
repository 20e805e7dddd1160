/*
 * Delivers approval notices by one of two routes: sent directly by the program, or handed as a
 * mailto link to the desktop's mail program. The plain notice picks its route from SMTPtype in
 * Eparam, the order notice from the channel of the order mail. Both routes share one sender object
 * and the CA file setting from the registry.
 */
#include "purchasing/forms/ApprovalMailer.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "purchasing/orders/OrderMail.h"
#include "purchasing/orders/OrderMailVariant.h"
#include "shell/jobs/GeneralMail.h"
#include "ui/forms/ScreenServices.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace purchasing {

ApprovalMailer::ApprovalMailer(core::AppContext &context)
    : m_context(context)
{
}

void ApprovalMailer::send(const approval::ApprovalNotice &notice)
{
    const QString addresses = notice.addresses.join(u';');
    // Read at each call, so a changed setting takes effect with the next notice. Only 2 sends
    // directly; any other value, or a missing one, which converts to 0, goes to the mail program.
    const int type = m_context.connection.scalar(u"SELECT SMTPtype FROM Eparam"_s).toInt();
    if (type == 2) {
        shell::jobs::GeneralMail mail(m_context.connection, m_context.clock, m_sender,
                                      m_context.registry.value(u"SMTP/CAFile"_s).toString());
        // The notice text serves as both subject and body, here and in the link below.
        if (mail.ZaslatMailSMTPobecny(addresses, notice.text, notice.text))
            m_context.prompt.message(tr("Mail úspěšně odeslán na tyto adresy:") + u"\n\r"_s
                                     + addresses);
        else
            m_context.prompt.warning(tr("Sending mail error: ") + addresses);
        return;
    }
    // The user's mail program composes it; every part of the link is encoded.
    const QByteArray text = QUrl::toPercentEncoding(notice.text);
    // "@" and ";" are left unencoded in the addresses to keep them readable as a list. In the text
    // even "&" is encoded, as "%26"; left plain, it would end the subject and start a new link
    // field.
    QDesktopServices::openUrl(QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(addresses, "@;")
                                                    + "?subject=" + text + "&body=" + text,
                                                QUrl::StrictMode));
}

void ApprovalMailer::sendOrderNotice(const core::data::Dataset &order, int user,
                                     const approval::ApprovalNotice &notice)
{
    // With nobody to notify, it stops before the settings are read or a mail program opens.
    if (notice.addresses.isEmpty())
        return;
    const orders::OrderMailVariant variant = orders::OrderMailVariant::read(
        ui::forms::dataModules(m_context).get<core::modules::TDM>(), m_context.registry);
    orders::OrderMail mail(m_context.connection, m_context.clock, m_context.prompt, m_sender,
                           m_context.registry.value(u"SMTP/CAFile"_s).toString());
    // Set before the channel is asked for and the notice composed, so that both work with this
    // installation's variant.
    mail.setVariant(variant);
    if (mail.channel() == orders::OrderMail::Channel::Smtp) {
        mail.send(mail.noticeMail(order, user, notice.addresses, notice.text));
        return;
    }
    // The notice text fills subject and body again, and the variant's order mailbox goes along as
    // the last part of the link data.
    QDesktopServices::openUrl(orders::OrderMail::mailtoLink(
        {notice.addresses, notice.text, notice.text, variant.orderMailbox}));
}

} // namespace purchasing
