#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>

namespace launcher::test {

// Writes the file (creating its folder); a valid `modified` becomes its modified time.
void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {});
void setModified(const QString &path, const QDateTime &modified);
QByteArray readFile(const QString &path);
// Every entry of the folder, hidden ones included, sorted; empty for a missing folder.
QStringList entries(const QString &folder);

} // namespace launcher::test

// Readable QStrings in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
