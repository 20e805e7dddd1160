/*
 * Decides whether anyone should get the below-minimum mail and, if so, sends its store, subject
 * and body to the mail queue.
 */
#include "handheld/stock/BelowMinimumMail.h"

#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"

using namespace Qt::StringLiterals;

namespace handheld::stock {

bool BelowMinimumMail::queue(const BelowMinimum &mail, const Settings &settings)
{
    // An empty body means no material fell under its minimum, so nothing is queued or shown.
    if (mail.text.isEmpty())
        return false;
    QString recipients = mail.mailSklad;
    // The store's own recipients win, and the setting counts only without them. With podlimitMail
    // 2, a list "a,b" becomes "a;b"; a blank result stops with a warning.
    if (recipients.isEmpty()) {
        if (settings.podlimitMail <= 0)
            return false;
        recipients = settings.podlimitMail == 1 ? settings.userMail
                                                : QString(settings.podlimitMails).replace(u',', u';');
        if (recipients.trimmed().isEmpty()) {
            m_prompt.message(tr("Mail není zadán!"), core::Prompt::Icon::Warning);
            return false;
        }
    }
    m_database.query(
        u"tblMailPodlimit"_s,
        {{u"Sklad"_s, mail.sklad}, {u"Subject"_s, mail.subject}, {u"Body"_s, mail.text}});
    m_prompt.message(tr("Mail na podlimitní množství zapsán do souboru Mail."));
    return true;
}

} // namespace handheld::stock
