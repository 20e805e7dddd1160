/*
 * Switches a beacon with GET requests made of the configured host and a fixed query. switchOn
 * sends at once, while switchOffUnlessOpen first counts the open reports in the database. Both go
 * through request, which turns a standard exception into a warning; MajakHTTP called directly lets
 * it through to its caller.
 */
#include "failures/notify/Beacon.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/services/HttpClient.h"

#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures::notify {

namespace {
const QString lfcr = u"\n\r"_s;
}

Beacon::Beacon(const core::db::Connection &connection, core::Prompt &prompt,
               core::services::HttpClient &http, const ChannelSettings &settings)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_http(http)
    , m_settings(settings)
{
}

void Beacon::MajakHTTP(const QString &url)
{
    core::services::HttpRequest get;
    get.url = url;
    const core::services::HttpResponse answer = m_http.send(get);
    // A refusal becomes an exception, so request reports it like other failures; a status of 399
    // or below passes.
    if (answer.status >= 400)
        throw std::runtime_error("HTTP " + std::to_string(answer.status));
}

QString Beacon::url(const QString &query) const
{
    // The setting names a host (and port) only: nothing in it may change the
    // path or the query.
    QUrl url;
    url.setScheme(u"http"_s);
    url.setAuthority(m_settings.beaconHost, QUrl::StrictMode);
    // An entry such as "name@host" can parse as an authority, yet it is refused because of its
    // user part.
    if (m_settings.beaconHost.isEmpty() || !url.isValid() || url.host().isEmpty()
        || !url.userInfo().isEmpty())
        return {};
    return url.toString() + query;
}

void Beacon::request(const QString &query, const QString &failureText)
{
    if (m_settings.beaconHost.isEmpty())
        return;
    // Built outside the try block so that the warning can name it; when it is empty the warning
    // shows the raw setting instead.
    const QString address = url(query);
    try {
        if (address.isEmpty())
            throw std::runtime_error("invalid beacon host");
        MajakHTTP(address);
    } catch (const std::exception &error) {
        m_prompt.message(failureText + lfcr + (address.isEmpty() ? m_settings.beaconHost : address)
                             + lfcr + QString::fromUtf8(error.what()),
                         core::Prompt::Icon::Warning);
    }
}

void Beacon::switchOn()
{
    request(u"/set.xml?type=s&id=1"_s, u"Chyba při aktivaci majáku!"_s);
}

void Beacon::switchOffUnlessOpen()
{
    // request tests the host as well; testing it here spares the count query.
    if (m_settings.beaconHost.isEmpty())
        return;
    // A flag that was never filled in counts as not set, so such a report still keeps the beacon
    // on. Each use adds one placeholder, hence the three false values after the true for Pager.
    const auto no = [](const QString &field) { return u"(h.%1 = ? OR h.%1 IS NULL)"_s.arg(field); };
    const int open =
        m_connection
            .scalar(
                u"SELECT COUNT(*) FROM Hlaseni h WHERE h.TypHlas IN (SELECT t.Typ FROM TypHlas t WHERE t.Pager = ?) AND "_s
                    + no(u"Vyrizeno"_s) + u" AND "_s + no(u"Odsunuto"_s) + u" AND "_s
                    + no(u"Prevzato"_s),
                {true, false, false, false})
            .toInt();
    if (open == 0)
        request(u"/set.xml?type=r&id=1"_s, u"Chyba při deaktivaci majáku!"_s);
}

} // namespace failures::notify
