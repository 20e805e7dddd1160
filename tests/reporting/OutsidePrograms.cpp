/*
 * Runs command-line tools and turns what they print into Qt lists for a test to compare. outputOf
 * starts a program and hands back its standard output; the other two build on it. zbarCodesOf
 * first has pdftoppm write page images into the work folder, while dbaseRecordsOf passes a Python
 * script on the command line and parses the JSON it prints.
 */
#include "OutsidePrograms.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace reportingtest {

QByteArray outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // False covers a program that did not start as well as one still running after 60 seconds, so
    // both end in an empty array.
    if (!process.waitForFinished(60000))
        return {};
    return process.readAllStandardOutput();
}

QStringList zbarCodesOf(const QString &pdfFile, const QString &workFolder)
{
    const QDir folder(workFolder);
    QProcess::execute(u"pdftoppm"_s,
                      {u"-r"_s, u"300"_s, u"-png"_s, pdfFile, folder.filePath(u"scan"_s)});
    QStringList pages;
    // Pages are found by name pattern, so the work folder must not hold scan images of another
    // PDF.
    for (const QString &file : folder.entryList({u"scan*.png"_s}))
        pages.append(folder.filePath(file));
    // Without a page image zbarimg would be started with options only.
    if (pages.isEmpty())
        return {};
    QStringList codes;
    const QString read = QString::fromUtf8(outputOf(
        u"zbarimg"_s,
        QStringList{u"--quiet"_s, u"--raw"_s, u"-Sdisable"_s, u"-Sqrcode.enable"_s} + pages));
    for (const QString &line : read.split(u'\n', Qt::SkipEmptyParts))
        codes.append(line);
    return codes;
}

// The script slices a record from byte 1, because byte 0 is the deletion mark and a '*' there
// skips the record. Widths of 5 and 8 give bytes 1 to 5 and 6 to 13.
QList<QStringList> dbaseRecordsOf(const QString &file)
{
    // The header gives the record count, the header's and a record's length;
    // the field descriptors (32 bytes each) their names and widths.
    static const QString reader = uR"(
import json, struct, sys
data = open(sys.argv[1], 'rb').read()
count, header, size = struct.unpack('<IHH', data[4:12])
widths = []
at = 32
while data[at] != 0x0D:
    widths.append(data[at + 16])
    at += 32
records = []
for i in range(count):
    record = data[header + i * size: header + (i + 1) * size]
    if record[:1] == b'*':
        continue
    fields, start = [], 1
    for width in widths:
        fields.append(record[start:start + width].decode('cp1250').strip())
        start += width
    records.append(fields)
print(json.dumps(records))
)"_s;
    // Output that is not a JSON array, an empty one included, becomes an empty array and so no
    // rows.
    const QJsonArray records =
        QJsonDocument::fromJson(outputOf(u"python3"_s, {u"-c"_s, reader, file})).array();
    QList<QStringList> rows;
    for (const QJsonValue &record : records) {
        QStringList fields;
        for (const QJsonValue &field : record.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}

} // namespace reportingtest
