/*
 * Turns the raw bytes of the alarm file into parsed lines: the whole buffer is decoded first, then
 * cut at the line ends, then each piece at its semicolons.
 */
#include "failures/imports/AlarmListReader.h"

#include "core/text/CodePage1250.h"

using namespace Qt::StringLiterals;

namespace failures::imports {

AlarmListLine AlarmListReader::splitLine(const QString &line)
{
    AlarmListLine parsed;
    parsed.text = line;
    qsizetype start = 0;
    // The loop stops before the last column. With "a;b;c" it fills columns 0 and 1, then returns,
    // so "c" remains only in text.
    for (int column = 0; column < AlarmListLine::PripojenK; ++column) {
        const qsizetype end = line.indexOf(u';', start);
        if (end < 0)
            return parsed; // no ";" after it: this column and the rest stay empty
        parsed.columns[column] = line.mid(start, end - start);
        start = end + 1;
    }
    parsed.columns[AlarmListLine::PripojenK] = line.mid(start);
    return parsed;
}

QList<AlarmListLine> AlarmListReader::read(QByteArrayView bytes)
{
    QString text = core::text::decodeCp1250(bytes);
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = text.split(u'\n');
    // Splitting an empty text gives one empty string, so an empty file ends as an empty list.
    // Blank lines further up are kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line starts no line
    QList<AlarmListLine> parsed;
    parsed.reserve(lines.size());
    for (const QString &line : std::as_const(lines))
        parsed.append(splitLine(line));
    return parsed;
}

QStringList AlarmListReader::titles()
{
    return {u"IDalarmu"_s, u"EvidCislo"_s, u"TypHlas"_s, u"Kdo"_s,
            u"Kdy"_s,      u"JeStop"_s,    u"Popis"_s,   u"PripojenK"_s};
}

} // namespace failures::imports
