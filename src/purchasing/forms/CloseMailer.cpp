/*
 * Sends the notice as one mail to all its recipients and returns nothing to the caller: a failure
 * shows up only as a warning to the user.
 */
#include "purchasing/forms/CloseMailer.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "shell/jobs/GeneralMail.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace purchasing {

CloseMailer::CloseMailer(core::AppContext &context)
    : m_context(context)
{
}

void CloseMailer::send(const followup::FollowUpNotice &notice)
{
    if (notice.recipients.isEmpty())
        return;
    // Two recipients a and b become "a;b"; the same text names them in the warning.
    const QString addresses = notice.recipients.join(u';');
    shell::jobs::GeneralMail mail(m_context.connection, m_context.clock, m_sender,
                                  m_context.registry.value(u"SMTP/CAFile"_s).toString());
    if (!mail.ZaslatMailSMTPobecny(addresses, notice.subject, notice.body))
        m_context.prompt.warning(tr("Mail o ukončení objednávky se nepodařilo odeslat: ")
                                 + addresses);
}

} // namespace purchasing
