/*
 * Builds the registration text and takes it apart again, so both halves must keep to one form,
 * such as 12/main[host]SKLAD8:05:09.
 */
#include "core/session/ClientDescription.h"

using namespace Qt::StringLiterals;

namespace core::session {

namespace {

QString timeText(const QTime &now)
{
    return now.toString(u"H:mm:ss"_s);
}

} // namespace

QString ClientDescription::base(int userCode, const QString &alias, const QString &ipAddress)
{
    // Suffixes belong after the closing bracket, where they do not disturb userCode() and alias(),
    // which stop at the first slash and bracket.
    return QString::number(userCode) + u'/' + alias + u'[' + ipAddress + u']';
}

QString ClientDescription::stockSuffix(const QTime &now)
{
    return u"SKLAD"_s + timeText(now);
}

QString ClientDescription::repairSuffix(qint64 reportNumber, const QTime &now)
{
    return u"UpravaOpravy"_s + QString::number(reportNumber) + u'=' + timeText(now);
}

std::optional<int> ClientDescription::userCode(const QString &description)
{
    const qsizetype slash = description.indexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    bool ok = false;
    const int code = QStringView(description).left(slash).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return code;
}

QString ClientDescription::alias(const QString &description)
{
    const qsizetype slash = description.indexOf(u'/');
    const qsizetype bracket = description.indexOf(u'[');
    // A missing "[" gives -1, which is below any slash position, so the second test covers it as
    // well as a bracket before the slash.
    if (slash < 0 || bracket < slash)
        return {};
    return description.mid(slash + 1, bracket - slash - 1);
}

bool ClientDescription::isHandheld(const QString &description)
{
    return description.contains(u"Handova"_s);
}

bool ClientDescription::onAlias(const QString &description, const QString &alias)
{
    // A description without an alias yields an empty text and so matches only an empty alias.
    return ClientDescription::alias(description).toUpper() == alias.toUpper();
}

} // namespace core::session
