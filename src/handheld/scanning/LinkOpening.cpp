#include "handheld/scanning/LinkOpening.h"

#include "core/app/Prompt.h"
#include "core/services/DesktopOpener.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace handheld::scanning {

LinkOpening::LinkOpening(core::services::DesktopOpener &opener, core::Prompt &prompt)
    : m_opener(opener)
    , m_prompt(prompt)
{
}

bool LinkOpening::open(const QString &link) const
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s))
        return m_opener.openUrl(url);
    m_prompt.message(tr("Odkaz nelze otevřít:") + u"\r\n"_s + link.trimmed());
    return false;
}

} // namespace handheld::scanning
