/*
 * Cuts scanned text into its values by the positions of the markers, after removing line breaks
 * and outer blanks.
 */
#include "jobs/capacity/TerminalCodes.h"

using namespace Qt::StringLiterals;

namespace jobs::capacity {

QString cleanScan(const QString &scanned)
{
    QString text = scanned;
    text.remove(u'\r');
    text.remove(u'\n');
    return text.trimmed();
}

std::optional<LoginCode> LoginCode::parse(const QString &scanned)
{
    const QString text = cleanScan(scanned);
    const qsizetype second = text.indexOf(u"[2]"_s, 3);
    const qsizetype third = second < 0 ? -1 : text.indexOf(u"[3]"_s, second + 3);
    if (second < 0 || third < 0)
        return std::nullopt;
    bool number = false;
    // Besides being a number, it must be positive and fit into 32 unsigned bits.
    const qint64 worker = text.mid(third + 3).trimmed().toLongLong(&number);
    if (!number || worker <= 0 || worker > 0xFFFFFFFFLL)
        return std::nullopt;
    // "[1]SV[2]M1[3]12" has its markers at 5 and 10: type "SV", machine of 10 - 5 - 3 = 2
    // characters "M1", worker 12.
    return LoginCode{text.mid(3, second - 3), text.mid(second + 3, third - second - 3), worker};
}

std::optional<TravellerCode> TravellerCode::parse(const QString &scanned)
{
    const QString text = cleanScan(scanned);
    const qsizetype second = text.indexOf(u"[2]"_s, 3);
    if (second < 0)
        return std::nullopt;
    bool number = false;
    // The job must be a positive number, while the drawing may be empty.
    const qint64 job = text.mid(3, second - 3).toLongLong(&number);
    if (!number || job <= 0)
        return std::nullopt;
    return TravellerCode{job, text.mid(second + 3)};
}

} // namespace jobs::capacity
