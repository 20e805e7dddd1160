/*
 * Cuts a semicolon-separated file into rows, from bytes to lines to typed fields. read() checks
 * the size and hands the bytes to parse(), which splits and decodes the lines and gives each data
 * line to parseLine(). Every refusal of a line goes through refuse(), whose exception leaves
 * parse() without returning the rows gathered so far.
 */
#include "statistics/comparative/ComparativeDowntimeFile.h"

#include "core/text/CodePage1250.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace statistics::comparative {

namespace {

[[noreturn]] void refuse(int line, const QString &reason)
{
    throw ComparativeDowntimeFileError(
        ComparativeDowntimeFile::tr("Řádek %1: %2").arg(line).arg(reason).toStdString());
}

qint64 minutes(const QString &field, int line)
{
    if (field.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    // The top value, 4294967295, is the largest that 32 unsigned bits hold. Text, fractions and
    // negative numbers are refused too.
    if (!ok || value < 0 || value > 0xFFFFFFFFLL)
        refuse(line, ComparativeDowntimeFile::tr("\"%1\" není počet minut.").arg(field));
    return value;
}

// The decimal comma of the file; a point is read alike.
double hours(const QString &field, int line)
{
    if (field.isEmpty())
        return 0;
    QString text = field;
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value < 0)
        refuse(line, ComparativeDowntimeFile::tr("\"%1\" není počet hodin.").arg(field));
    return value;
}

} // namespace

std::vector<ComparativeDowntimeRow> ComparativeDowntimeFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ComparativeDowntimeFileError(tr("Soubor csv je otevřen.").toStdString());
    if (file.size() > maxFileSize)
        throw ComparativeDowntimeFileError(tr("Soubor csv je příliš velký.").toStdString());
    // The limit is repeated here so that a file growing after the size check still cannot fill
    // more memory than that.
    return parse(file.read(maxFileSize));
}

std::vector<ComparativeDowntimeRow> ComparativeDowntimeFile::parse(const QByteArray &bytes)
{
    std::vector<ComparativeDowntimeRow> rows;
    int number = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Skipped lines and the header count too, so the number in an error matches the one a text
        // editor shows.
        ++number;
        QByteArrayView raw(bytes.constData() + start, end - start);
        start = end + 1;
        // Checked on the raw bytes before decoding; the header and a closing carriage return are
        // included in the measure.
        if (raw.size() > maxLineLength)
            refuse(number, tr("řádek je delší než %1 znaků.").arg(maxLineLength));
        if (number == 1)
            continue; // the header, whatever it holds
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (auto row = parseLine(core::text::decodeCp1250(raw), number))
            rows.push_back(*row);
    }
    return rows;
}

std::optional<ComparativeDowntimeRow> ComparativeDowntimeFile::parseLine(const QString &line,
                                                                         int number)
{
    // Five fields cut at ";", the sixth the rest of the line.
    QStringList fields;
    qsizetype from = 0;
    while (fields.size() < 5) {
        const qsizetype cut = line.indexOf(u';', from);
        if (cut < 0)
            break;
        fields << line.mid(from, cut - from);
        from = cut + 1;
    }
    if (fields.isEmpty())
        return std::nullopt; // no ";": nothing to import
    fields << line.mid(from);
    // Missing trailing fields become empty and so 0: "A1;202403;90" gives 90 downtime minutes and
    // three zeros. A sixth ";" stays in the last field, which hours() then refuses.
    while (fields.size() < 6)
        fields << QString();
    for (QString &field : fields)
        field = field.trimmed();

    // This comes before the numbers are read, so a bad number on such a line does not stop the
    // import.
    if (fields[0].isEmpty() || fields[1].isEmpty())
        return std::nullopt;
    ComparativeDowntimeRow row;
    row.code = fields[0];
    const QString &period = fields[1];
    bool yearOk = false;
    bool monthOk = false;
    row.year = period.left(4).toInt(&yearOk);
    row.month = period.mid(4, 2).toInt(&monthOk);
    // "202403" gives year 2024 and month 3. The length is tested as well because left() and mid()
    // would read the same values from "2024031".
    if (period.size() != 6 || !yearOk || !monthOk || row.year < 1 || row.month < 1
        || row.month > 12)
        refuse(number, tr("\"%1\" není období RRRRMM.").arg(period));
    row.downtimeMinutes = minutes(fields[2], number);
    row.productionMinutes = minutes(fields[3], number);
    row.downtimeHours = hours(fields[4], number);
    row.productionHours = hours(fields[5], number);
    return row;
}

} // namespace statistics::comparative
