/*
 * Appends each line to the log file on its own, opening and closing the file every time, and
 * returns silently without a base folder or when the file does not open.
 */
#include "machines/tools/ToolMovementLog.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace machines::tools {

ToolMovementLog::ToolMovementLog(QString baseFolder)
    : m_baseFolder(std::move(baseFolder))
{
}

QString ToolMovementLog::path() const
{
    // Joined without a separator, so the base folder has to end with one.
    return m_baseFolder + u"Gridy/Error.log"_s;
}

void ToolMovementLog::write(const QString &line) const
{
    if (m_baseFolder.isEmpty())
        return;
    QDir().mkpath(m_baseFolder + u"Gridy"_s);
    QFile file(path());
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.write(line.toUtf8());
    file.write("\n");
}

} // namespace machines::tools
