/*
 * Turns calls on the remote database into plain yes or no answers: a RemoteError thrown by a query
 * or by connecting ends here and does not reach the screens. Connecting and the lock check also
 * tell the user the reason through the prompt, while the network test stays silent. No answer is
 * stored, so each holds only for the moment it was asked.
 */
#include "handheld/shell/RemoteConnector.h"

#include "core/data/DisplayFormat.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldTexts.h"

#include "core/app/Prompt.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;
using handheld::remote::RemoteError;

namespace handheld::shell {

bool RemoteConnector::connect()
{
    try {
        m_database.connectService();
        return true;
    } catch (const RemoteError &error) {
        const QString &text = error.text();
        // The match is a case-sensitive search inside the text: "connect: ENETUNREACH" gives the
        // NedostupnaSit message, "Login failed" is shown as it came.
        const bool unreachable = text.isEmpty() || text.contains(u"ENETUNREACH"_s)
            || text.contains(u"Network is unreachable"_s)
            || text.contains(u"Network unreachable"_s);
        m_prompt.message(unreachable ? HandheldTexts::text(HandheldTexts::NedostupnaSit) : text,
                         core::Prompt::Icon::Error);
        return false;
    }
}

bool RemoteConnector::isConnected() const
{
    return m_database.isConnected();
}

bool RemoteConnector::lockIsSet()
{
    try {
        const auto rows = m_database.query(u"tblZamekG"_s);
        if (rows.isEmpty())
            return false;
        // KdyZamknuto is parsed from ISO text so that the message can show it in the display
        // format; DoKdy is printed as delivered.
        const QDateTime when =
            QDateTime::fromString(rows.value(0, u"KdyZamknuto"_s).toString(), Qt::ISODateWithMs);
        const QStringList lines{
            HandheldTexts::text(HandheldTexts::Nelze),
            HandheldTexts::text(HandheldTexts::ZamcenoProPrihlaseni),
            HandheldTexts::text(HandheldTexts::ZamklUzivatel)
                + rows.value(0, u"KdoZamkKod"_s).toString() + u' '
                + rows.value(0, u"KdoZamkCeleJmeno"_s).toString()
                + HandheldTexts::text(HandheldTexts::ZamklV) + core::data::formatDateTime(when),
            HandheldTexts::text(HandheldTexts::CasOdemknuti) + rows.value(0, u"DoKdy"_s).toString(),
        };
        m_prompt.message(lines.join(u"\r\n"_s), core::Prompt::Icon::Warning);
        return true;
    } catch (const RemoteError &) {
        return false;
    }
}

bool RemoteConnector::testWifi()
{
    if (!m_database.isConnected())
        return false;
    try {
        // The rows are dropped: returning without an exception is the whole test, so an empty
        // table passes too.
        m_database.query(u"tblTestWifi"_s);
        return true;
    } catch (const RemoteError &) {
        return false;
    }
}

} // namespace handheld::shell
