/*
 * Reads the last line of a code page 1250 file and replaces such a file with a single line. Line
 * ends are cut off as bytes and only the remaining line is decoded. Failures of both methods leave
 * as FileError, its kind naming the step that failed.
 */
#include "launcher/Cp1250TextFile.h"

#include "core/text/CodePage1250.h"
#include "launcher/FileError.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace launcher {

std::optional<QString> Cp1250TextFile::lastLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(u"OpenError"_s, path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(u"ReadError"_s, path, file.errorString());
    if (bytes.isEmpty())
        return std::nullopt;
    // Only one final line end is dropped: "a\r\nb\r\n" gives "b", while "a\n\n" gives an empty
    // last line. A file holding just "\n" therefore yields an empty string, unlike an empty file,
    // which yields none.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    QByteArrayView line(bytes);
    if (const qsizetype lastBreak = line.lastIndexOf('\n'); lastBreak >= 0)
        line = line.sliced(lastBreak + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return core::text::decodeCp1250(line);
}

void Cp1250TextFile::writeLine(const QString &path, const QString &line)
{
    if (!core::text::isCp1250Encodable(line))
        throw FileError(u"WriteError"_s, path,
                        u"Text \"%1\" nelze zapsat v kódové stránce 1250."_s.arg(line));
    // Written beside and renamed over: a failed write keeps the old line whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(u"OpenError"_s, path, file.errorString());
    const QByteArray bytes = core::text::encodeCp1250(line) + "\r\n";
    // flush() first: commit() does not report a failure of its own final flush.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw FileError(u"WriteError"_s, path, file.errorString());
}

} // namespace launcher
