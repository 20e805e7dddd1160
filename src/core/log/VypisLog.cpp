#include "core/log/VypisLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core::log {

void VypisLog::append(const QString &line)
{
    const QStringList parts = line.split(u'\n');
    for (QString part : parts) {
        if (part.endsWith(u'\r'))
            part.chop(1);
        m_lines.append(part);
        Q_EMIT lineAppended(part);
    }
}

QString VypisLog::text() const
{
    return m_lines.join(u'\n');
}

void VypisLog::clear()
{
    m_lines.clear();
    Q_EMIT cleared();
}

void VypisLog::showModal()
{
    Q_EMIT showRequested();
}

bool VypisLog::appendToFile(const QString &path) const
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray block = (text() + u'\n').toUtf8();
    return file.write(block) == block.size();
}

} // namespace core::log
