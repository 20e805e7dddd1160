#include "handheld/scanning/ServiceUriCode.h"

using namespace Qt::StringLiterals;

namespace handheld::scanning {

namespace {

// Takes the part before the first "/" off s, with every other "part/" too;
// an empty part takes only its own "/", a last part without "/" the rest.
QString takeSegment(QString &s)
{
    const qsizetype slash = s.indexOf(u'/');
    if (slash < 0) {
        const QString part = s.trimmed();
        s.clear();
        return part;
    }
    const QString part = s.left(slash).trimmed();
    s = part.isEmpty() ? s.mid(slash + 1).trimmed() : s.remove(part + u'/').trimmed();
    return part;
}

} // namespace

std::optional<ServiceUriCode> ServiceUriCode::parse(const QString &code)
{
    if (code.isEmpty() || !code.contains(u"http://"_s) || !code.contains(u":2001"_s))
        return std::nullopt;
    ServiceUriCode uri;
    uri.url = code.trimmed();
    QString s = QString(uri.url).remove(u"http://"_s).trimmed().remove(u":2001"_s).trimmed();
    uri.ip = takeSegment(s);
    uri.name = takeSegment(s);
    uri.database = s.trimmed();
    return uri;
}

} // namespace handheld::scanning
