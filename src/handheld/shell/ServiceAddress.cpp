#include "handheld/shell/ServiceAddress.h"

using namespace Qt::StringLiterals;

namespace handheld::shell {

namespace {

// Takes the text before the first "/" and removes every "<it>/" from the rest.
QString takeSegment(QString &rest)
{
    const qsizetype slash = rest.indexOf(u'/');
    const QString segment = (slash < 0 ? rest : rest.left(slash)).trimmed();
    if (slash < 0)
        rest.clear();
    else if (segment.isEmpty())
        rest.remove(0, slash + 1); // an empty part must not take every "/" with it
    else
        rest.replace(segment + u'/', QString());
    return segment;
}

// "host:8080" names its port; "[::1]" and "[IPaddress]" do not.
bool hasPort(const QString &host)
{
    const qsizetype colon = host.lastIndexOf(u':');
    if (colon < 0 || colon == host.size() - 1 || host.indexOf(u']', colon) >= 0)
        return false;
    for (qsizetype i = colon + 1; i < host.size(); ++i)
        if (!host.at(i).isDigit())
            return false;
    return true;
}

} // namespace

ServiceAddress ServiceAddress::split(const QString &address)
{
    ServiceAddress parts;
    if (address.trimmed().startsWith(u"https://"_s, Qt::CaseInsensitive))
        parts.scheme = u"https://"_s;
    QString rest = address;
    rest.remove(u"https://"_s, Qt::CaseInsensitive);
    rest.remove(u"http://"_s, Qt::CaseInsensitive);
    rest = rest.trimmed();
    parts.server = takeSegment(rest);
    // The usual port is not shown; any other stays with the server.
    if (parts.server.endsWith(u":2001"_s))
        parts.server.chop(5);
    parts.service = takeSegment(rest);
    parts.database = rest.trimmed();
    return parts;
}

QString ServiceAddress::compose() const
{
    const QString host = server.isEmpty() ? u"[IPaddress]"_s : server;
    return scheme + host + (hasPort(host) ? u"/"_s : u":2001/"_s) + service + u'/' + database;
}

QString ServiceAddress::databaseName(const QString &address)
{
    return address.mid(address.lastIndexOf(u'/') + 1);
}

bool ServiceAddress::isUnset(const QString &address)
{
    return address.trimmed().isEmpty() || address == addressTemplate;
}

} // namespace handheld::shell
