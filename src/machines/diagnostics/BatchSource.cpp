/*
 * Turns one text file of the batch folder into records appended to a work file. read resolves the
 * path through inFolder, checks the size and line limits, then hands the data lines to record,
 * which splits them with fields and converts the date and value columns by variant. An empty list
 * from record means a dropped line, while a field that does not convert throws out of read, with
 * the earlier lines already appended. Apart from the locale fixed at construction, the object
 * keeps no state between calls.
 */
#include "machines/diagnostics/BatchSource.h"

#include "core/text/CodePage1250.h"
#include "machines/diagnostics/BatchFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

// Matched against column 1 of spreadsheet lines, and the list below against column 4. Both pair
// the English and the Czech spelling of one spreadsheet error.
const QStringList droppedNumbers{u"#N/A"_s, u"#NENÍ_K_DISPOZICI"_s};
const QStringList droppedValues{u"#DIV/0!"_s, u"#DĚLENÍ_NULOU!"_s};

bool spreadsheet(BatchSource::Variant variant)
{
    return variant == BatchSource::Variant::Hours || variant == BatchSource::Variant::Strokes;
}

[[noreturn]] void unreadable(const QString &text)
{
    throw std::runtime_error(
        QCoreApplication::translate("TfrmDenikDgDav", "'%1' není platná hodnota")
            .arg(text)
            .toStdString());
}

} // namespace

BatchSource::BatchSource(QLocale locale)
    : m_locale(std::move(locale))
{
}

QStringList BatchSource::fields(const QString &line)
{
    QStringList columns;
    QString rest = line;
    int i = 0;
    // "1;2;3;4;5;6;7;8" gives "1" to "5", an empty text and "7;8", while "a;b;c" gives just "a"
    // and "b" because its tail has no separator behind it.
    while (rest.contains(u';')) {
        const qsizetype cut = rest.indexOf(u';');
        if (i <= 4)
            columns << rest.left(cut);
        else
            columns << QString(); // the sixth field is ignored
        rest = rest.mid(cut + 1);
        ++i;
        if (i == 6) {
            columns << rest;
            break;
        }
    }
    return columns;
}

QVariant BatchSource::date(const QString &text, Variant variant) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDate day;
    if (variant == Variant::MultiFile) {
        const qsizetype first = trimmed.indexOf(u'.');
        const qsizetype second = trimmed.indexOf(u'.', first + 1);
        // In "5.3.2024" the dots stand at 1 and 3, so day 5, month 3 and the last four characters
        // make the date. "15.3.24" is refused: "3.24" is no integer, so the year becomes 0, which
        // QDate does not accept.
        if (first > 0 && second > first)
            day =
                QDate(trimmed.right(4).toInt(), trimmed.mid(first + 1, second - first - 1).toInt(),
                      trimmed.left(first).toInt());
    } else {
        QString written = trimmed;
        if (spreadsheet(variant))
            written.replace(u'/', u'.');
        // The locale's own formats go first and the fixed d.M.yyyy is the fallback, so a text that
        // fits both is read the workstation's way.
        day = m_locale.toDate(written, QLocale::ShortFormat);
        if (!day.isValid())
            day = m_locale.toDate(written, QLocale::LongFormat);
        if (!day.isValid())
            day = QDate::fromString(written, u"d.M.yyyy"_s);
    }
    if (!day.isValid())
        unreadable(text);
    return day;
}

QVariant BatchSource::value(const QString &text, Variant variant) const
{
    QString written = text.trimmed();
    if (written.isEmpty())
        return {};
    bool ok = false;
    double number = 0;
    switch (variant) {
    case Variant::Standard: number = m_locale.toDouble(written, &ok); break;
    case Variant::MultiFile:
        if (m_locale.decimalPoint() == u"."_s)
            written.replace(u',', u'.');
        number = m_locale.toDouble(written, &ok);
        break;
    case Variant::Hours:
    case Variant::Strokes:
        // Written with a decimal point or comma, whatever the workstation's.
        if (variant == Variant::Strokes)
            written.remove(u' ');
        written.replace(u',', u'.');
        number = written.toDouble(&ok);
        if (ok && variant == Variant::Hours && number > 24)
            number = 24;
        break;
    }
    if (!ok)
        unreadable(text);
    return number;
}

QVariantList BatchSource::record(const QString &line, Variant variant, bool withProduct) const
{
    const QStringList texts = fields(line);
    // This test has to precede the conversions, because an error text in column 4 would make value
    // throw and end the whole read instead of dropping one line.
    if (spreadsheet(variant)
        && ((!texts.isEmpty() && droppedNumbers.contains(texts.at(0).trimmed()))
            || (texts.size() > 3 && droppedValues.contains(texts.at(3).trimmed()))))
        return {};
    QVariantList values(withProduct ? 7 : 6);
    for (qsizetype i = 0; i < texts.size() && i < 5; ++i) {
        if (i == 2)
            values[i] = date(texts.at(i), variant);
        else if (i == 3)
            values[i] = value(texts.at(i), variant);
        else
            values[i] = texts.at(i);
    }
    values[BatchFile::doneColumn] = false;
    // Seven texts come back only from a line with six or more separators. For a shorter line, or
    // an empty seventh text, the value stays a null variant.
    if (withProduct && texts.size() == 7 && !texts.at(6).isEmpty())
        values[6] = texts.at(6);
    return values;
}

QString BatchSource::inFolder(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\')
        || fileName == u".."_s || fileName == u"."_s)
        return {};
    const QDir dir(folder);
    const QString path = dir.absoluteFilePath(fileName);
    const QString canonicalFolder = QFileInfo(dir.absolutePath()).canonicalFilePath();
    const QString canonicalFile = QFileInfo(path).canonicalFilePath();
    // Canonical paths resolve links, so a link in the folder that points to a file elsewhere is
    // refused. A file that does not exist has an empty canonical path and passes here; opening it
    // then fails in read.
    if (!canonicalFile.isEmpty() && QFileInfo(canonicalFile).absolutePath() != canonicalFolder)
        return {};
    return path;
}

QStringList BatchSource::multiFileSources(const QString &folder)
{
    QStringList names;
    for (const QString &name :
         QDir(folder).entryList({u"*.txt"_s, u"*.TXT"_s}, QDir::Files, QDir::Name))
        if (name.toUpper().startsWith(u"QVXDGDAV"_s) && !names.contains(name))
            names << name;
    return names;
}

int BatchSource::read(const QString &folder, const QString &fileName, Variant variant,
                      BatchFile &work, const std::function<void(int, int)> &progress) const
{
    const QString path = inFolder(folder, fileName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error(tr("Soubor %1 nelze otevřít.").arg(fileName).toStdString());
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > sizeLimit)
        throw std::runtime_error(tr("Soubor %1 je příliš velký.").arg(fileName).toStdString());
    QList<QByteArray> lines = file.readAll().split('\n');
    // A closing newline leaves an empty last piece: "a\nb\n" splits into three, of which two are
    // lines. An empty file ends up with no lines at all.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.size() > lineLimit)
        throw std::runtime_error(
            tr("Soubor %1 má příliš mnoho řádků.").arg(fileName).toStdString());
    const int count = int(lines.size());
    int written = 0;
    for (int k = 0; k < count; ++k) {
        if (progress)
            progress(k + 1, count);
        if (k == 0 && spreadsheet(variant))
            continue;
        QByteArray bytes = lines.at(k);
        // With CRLF line ends the carriage return would otherwise stay in the seventh text, and
        // make an empty one count as filled.
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QVariantList values =
            record(core::text::decodeCp1250(bytes), variant, work.hasProduct());
        if (values.isEmpty())
            continue;
        work.append(values);
        ++written;
    }
    return written;
}

} // namespace machines::diagnostics
