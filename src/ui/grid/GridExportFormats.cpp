/*
 * Turns a dataset's current columns and records into the further export formats. The write
 * function at the end picks a builder by format; most builders return the whole content in memory,
 * which save then puts in place, while PDF, ODT and dBASE are written to the path by their
 * libraries and the clipboard gets a text. The builders go through the records with eachRecord and
 * read the values from the columns' field pointers, which follow the dataset's current record.
 * Formats for reading take their texts from displayOf, formats for data take typed values from
 * valueOf and isoText, and some mix the two.
 */
#include "ui/grid/GridExportFormats.h"

#include "core/data/Dataset.h"
#include "core/schema/CascadePlan.h"
#include "core/text/CodePage1250.h"

#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamWriter>

#include <shapefil.h>

#include <memory>
#include <set>
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::schema::FieldType;

namespace ui::grid::exportformats {

namespace {

using Format = GridExport::Format;

// A field's value as data: money as its number, dates and times as they are.
QVariant valueOf(const core::data::Field &field)
{
    // An invalid QVariant stands for null, and the builders test for it before they choose a type.
    if (field.isNull())
        return {};
    if (field.type() == FieldType::Currency)
        return field.asFloat();
    return field.value();
}

QString displayOf(const core::data::Field &field)
{
    // The rules of the text export hold here too: zero numbers and blobs give an empty text, and a
    // text beginning like a formula gets its apostrophe.
    return GridExport::textOf(valueOf(field), field.type());
}

bool isNumber(FieldType type)
{
    // Besides the alignment in HTML, this decides which values SQL, DIF and SYLK write without
    // quotes, so a type may be added here only if isoText gives a plain number for it.
    return type == FieldType::Float || type == FieldType::Currency
        || core::schema::isIntegerType(type);
}

// A value as ISO text for the data formats; empty for a null.
QString isoText(const QVariant &value, FieldType type)
{
    // A null and an empty string both give an empty text, so a caller that must tell them apart
    // has to test for null first.
    if (value.isNull())
        return {};
    switch (type) {
    case FieldType::Boolean: return value.toBool() ? u"true"_s : u"false"_s;
    case FieldType::Date: return value.toDate().toString(Qt::ISODate);
    case FieldType::Time: return value.toTime().toString(Qt::ISODate);
    // The fixed pattern leaves out milliseconds and any time zone offset.
    case FieldType::DateTime: return value.toDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s);
    case FieldType::Blob:
    case FieldType::GraphicBlob: return QString::fromLatin1(value.toByteArray().toBase64());
    default: break;
    }
    // Unlike in displayOf, a zero stays "0" and the decimal sign is a point, as programs reading
    // the data expect.
    if (isNumber(type))
        return core::schema::isIntegerType(type) ? QString::number(value.toLongLong())
                                                 : QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// Runs through every record, keeping the one the dataset stood on.
template<typename Row>
void eachRecord(core::data::Dataset &dataset, Row row)
{
    // The callback gets no argument: it reads the current record through the field pointers it has
    // captured. It must not move the dataset itself, or records would be skipped or repeated.
    const core::data::Bookmark mark = dataset.bookmark();
    for (dataset.first(); !dataset.eof(); dataset.next())
        row();
    if (!mark.isNull())
        dataset.gotoBookmark(mark);
}

void save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // The order of the three calls matters: commit runs only after a successful open and a
    // complete write, so a failure leaves the file already at path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString title(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

// One HTML table, for the browser and as the body of the PDF and ODT.
QString htmlOf(const QString &caption, core::data::Dataset &dataset,
               const std::vector<Column> &columns, const QStringList &headerLines)
{
    QString html = u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"_s
        + caption.toHtmlEscaped() + u"</title></head><body>\n"_s;
    for (const QString &line : headerLines)
        html += u"<p>"_s + line.toHtmlEscaped() + u"</p>\n"_s;
    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<thead><tr>"_s;
    for (const Column &column : columns)
        html += u"<th>"_s + column.title.toHtmlEscaped() + u"</th>"_s;
    html += u"</tr></thead>\n<tbody>\n"_s;
    eachRecord(dataset, [&] {
        html += u"<tr>"_s;
        for (const Column &column : columns) {
            const bool right = isNumber(column.field->type());
            // Escaping comes before the line breaks are replaced; the other way round the inserted
            // <br> would itself be escaped and show as text.
            html += (right ? u"<td align=\"right\">"_s : u"<td>"_s)
                + displayOf(*column.field).toHtmlEscaped().replace(u"\n"_s, u"<br>"_s) + u"</td>"_s;
        }
        html += u"</tr>\n"_s;
    });
    return html + u"</tbody></table>\n</body></html>\n"_s;
}

QByteArray xmlOf(core::data::Dataset &dataset, const std::vector<Column> &columns)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"export"_s);
    xml.writeStartElement(u"fields"_s);
    for (const Column &column : columns) {
        xml.writeStartElement(u"field"_s);
        xml.writeAttribute(u"name"_s, column.field->name());
        xml.writeAttribute(u"title"_s, column.title);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(u"rows"_s);
    eachRecord(dataset, [&] {
        xml.writeStartElement(u"row"_s);
        for (const Column &column : columns) {
            xml.writeStartElement(u"value"_s);
            xml.writeAttribute(u"field"_s, column.field->name());
            const QVariant value = valueOf(*column.field);
            // The attribute keeps a null apart from an empty text, since both leave the element
            // without content.
            if (value.isNull())
                xml.writeAttribute(u"null"_s, u"true"_s);
            else
                xml.writeCharacters(isoText(value, column.field->type()));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
    // This also closes the "rows" and "export" elements, which are still open here.
    xml.writeEndDocument();
    return bytes;
}

QByteArray jsonOf(core::data::Dataset &dataset, const std::vector<Column> &columns)
{
    QJsonArray rows;
    eachRecord(dataset, [&] {
        QJsonObject row;
        for (const Column &column : columns) {
            const FieldType type = column.field->type();
            const QVariant value = valueOf(*column.field);
            // Numbers and yes/no values keep their JSON type; dates, times, blobs and texts become
            // strings through isoText. A null is written as null, so each row has the same keys.
            QJsonValue json;
            if (value.isNull())
                json = QJsonValue::Null;
            else if (type == FieldType::Boolean)
                json = value.toBool();
            else if (core::schema::isIntegerType(type))
                json = value.toLongLong();
            else if (isNumber(type))
                json = value.toDouble();
            else
                json = isoText(value, type);
            // The keys are field names, so two columns over the same field give one entry.
            // QJsonObject sorts its keys, so the order of the columns is not kept.
            row.insert(column.field->name(), json);
        }
        rows.append(row);
    });
    return QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

QString sqlIdentifier(const QString &name)
{
    // Doubling the quotes keeps a name in one piece: a"b becomes "a""b".
    return u'"' + QString(name).replace(u"\""_s, u"\"\""_s) + u'"';
}

QByteArray sqlOf(const QString &table, core::data::Dataset &dataset,
                 const std::vector<Column> &columns)
{
    QStringList names;
    for (const Column &column : columns)
        names.append(sqlIdentifier(column.field->name()));
    // The start of the statement is the same for each record and is built once. The table name
    // comes from the file name: "orders.sql" gives INSERT INTO "orders".
    const QString head =
        u"INSERT INTO "_s + sqlIdentifier(table) + u" ("_s + names.join(u", "_s) + u") VALUES ("_s;
    QString sql;
    eachRecord(dataset, [&] {
        QStringList values;
        for (const Column &column : columns) {
            const FieldType type = column.field->type();
            const QVariant value = valueOf(*column.field);
            if (value.isNull())
                values.append(u"NULL"_s);
            else if (type == FieldType::Boolean)
                values.append(value.toBool() ? u"TRUE"_s : u"FALSE"_s);
            else if (isNumber(type))
                values.append(isoText(value, type));
            else if (type == FieldType::DateTime)
                values.append(u'\'' + value.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s)
                              + u'\'');
            else
                values.append(u'\'' + isoText(value, type).replace(u"'"_s, u"''"_s) + u'\'');
        }
        sql += head + values.join(u", "_s) + u");\n"_s;
    });
    return sql.toUtf8();
}

// RTF is 7-bit: braces and backslashes escaped, everything else past ASCII
// as a Unicode escape.
QString rtfText(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        // A backslash or a brace would otherwise be read as the start of a control word or a
        // group.
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + QString(c);
        else if (c == u'\n')
            out += u"\\line "_s;
        else if (c == u'\r')
            continue;
        else if (c.unicode() < 0x80)
            out += c;
        else
            out += u"\\u"_s + QString::number(qint16(c.unicode())) + u'?';
    }
    return out;
}

QByteArray rtfOf(core::data::Dataset &dataset, const std::vector<Column> &columns,
                 const QStringList &headerLines)
{
    QString rtf = u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs18\n"_s;
    for (const QString &line : headerLines)
        rtf += rtfText(line) + u"\\par\n"_s;
    QString cells = u"\\trowd\\trgaph60"_s;
    // The number after \cellx is the right edge of the cell, measured from the left in twips, not
    // its width. Columns of 1800 therefore end at 1800, 3600, 5400 and so on.
    for (size_t i = 0; i < columns.size(); ++i)
        cells += u"\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx"_s
            + QString::number(1800 * int(i + 1));
    // RTF has no table around its rows, so each row repeats the cell definitions before its texts.
    const auto row = [&](const QStringList &texts, bool bold) {
        rtf += cells + u'\n';
        for (const QString &text : texts)
            rtf += u"\\pard\\intbl"_s + (bold ? u"\\b "_s : u" "_s) + rtfText(text)
                + (bold ? u"\\b0"_s : QString()) + u"\\cell\n"_s;
        rtf += u"\\row\n"_s;
    };
    QStringList titles;
    for (const Column &column : columns)
        titles.append(column.title);
    row(titles, true);
    eachRecord(dataset, [&] {
        QStringList texts;
        for (const Column &column : columns)
            texts.append(displayOf(*column.field));
        row(texts, false);
    });
    // The conversion to Latin-1 loses nothing from the texts, as rtfText has already turned
    // everything past ASCII into escapes.
    return (rtf + u"\\pard\\par}\n"_s).toLatin1();
}

void writeDocument(Format format, const QString &path, const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    if (format == Format::Odt) {
        QTextDocumentWriter writer(path, "odf");
        if (!writer.write(&document))
            throw std::runtime_error("cannot write " + path.toStdString());
        return;
    }
    {
        // The inner block ends the life of the writer, and with it the writing of the file, before
        // the size is looked at below.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setTitle(title(path));
        document.print(&pdf);
    }
    // print reports no result, so success is judged by the file: a missing or an empty one has
    // size 0.
    if (!QFileInfo(path).size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString difText(const QString &text)
{
    // In DIF a value takes exactly one line, so a line break within a text becomes a blank.
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s).remove(u'\r').replace(u'\n', u' ')
        + u'"';
}

QByteArray difOf(core::data::Dataset &dataset, const std::vector<Column> &columns)
{
    QStringList body;
    // Counting starts at 1 for the title row: three records give four TUPLES.
    int rows = 1;
    const auto startRow = [&] { body << u"-1,0"_s << u"BOT"_s; };
    startRow();
    for (const Column &column : columns)
        body << u"1,0"_s << difText(column.title);
    eachRecord(dataset, [&] {
        ++rows;
        startRow();
        for (const Column &column : columns) {
            const FieldType type = column.field->type();
            const QVariant value = valueOf(*column.field);
            // A number is "0," with its value, followed by a line "V"; a text is "1,0", followed
            // by the quoted text. A null takes the second way as an empty text, because leaving it
            // out would shift the cells after it to the left.
            if (!value.isNull() && isNumber(type))
                body << u"0,"_s + isoText(value, type) << u"V"_s;
            else
                body << u"1,0"_s << difText(displayOf(*column.field));
        }
    });
    // The head states the number of rows and can therefore be put together only after the records
    // have been run through.
    QStringList head{u"TABLE"_s,
                     u"0,1"_s,
                     u"\"\""_s,
                     u"VECTORS"_s,
                     u"0,"_s + QString::number(columns.size()),
                     u"\"\""_s,
                     u"TUPLES"_s,
                     u"0,"_s + QString::number(rows),
                     u"\"\""_s,
                     u"DATA"_s,
                     u"0,0"_s,
                     u"\"\""_s};
    body << u"-1,0"_s << u"EOD"_s;
    return ((head + body).join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

// SYLK: values only, never an expression; a ";" in a text is doubled.
QString sylkText(const QString &text)
{
    return u'"' + QString(text).replace(u";"_s, u";;"_s).remove(u'\r').replace(u'\n', u' ') + u'"';
}

QByteArray sylkOf(core::data::Dataset &dataset, const std::vector<Column> &columns)
{
    QStringList lines{u"ID;PVELMARIS"_s};
    // Row 1 holds the titles, so the first record is written to row 2.
    int y = 1;
    for (size_t x = 0; x < columns.size(); ++x)
        lines << u"C;Y1;X%1;K%2"_s.arg(x + 1).arg(sylkText(columns[x].title));
    eachRecord(dataset, [&] {
        ++y;
        for (size_t x = 0; x < columns.size(); ++x) {
            const core::data::Field &field = *columns[x].field;
            const QVariant value = valueOf(field);
            // Each cell names its own row and column, so an empty one can be left out without
            // moving the others.
            if (value.isNull())
                continue;
            const QString cell =
                isNumber(field.type()) ? isoText(value, field.type()) : sylkText(displayOf(field));
            // The cell's text is filled in last. A "%1" within it then stays as it is, since no
            // later arg call can replace it.
            lines << u"C;Y%1;X%2;K%3"_s.arg(y).arg(x + 1).arg(cell);
        }
    });
    lines << u"E"_s;
    return (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

// An LDIF attribute name: letters, digits and hyphens, beginning with a letter.
QString ldifName(const QString &name)
{
    QString out;
    // Characters LDIF does not allow become hyphens, and a name not beginning with a letter gets
    // an "x": "Order_No" gives "Order-No" and "2nd" gives "x2nd".
    for (const QChar c : name)
        out += c.isLetterOrNumber() && c.unicode() < 0x80 ? c : u'-';
    if (out.isEmpty() || !out.front().isLetter())
        out.prepend(u'x');
    return out;
}

// "name: value", or "name:: base64" where LDIF forbids the value as it is.
QString ldifLine(const QString &name, const QString &value)
{
    // A leading blank, colon or "<" has a meaning of its own after the attribute name, and a blank
    // at the end is easily lost, so such values are encoded.
    bool safe = !value.startsWith(u' ') && !value.startsWith(u':') && !value.startsWith(u'<')
        && !value.endsWith(u' ');
    // A single character outside printable ASCII, a line break included, has the whole value
    // encoded as UTF-8 in base64: "Müller" becomes "TcO8bGxlcg==".
    for (const QChar c : value)
        safe = safe && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    return safe ? name + u": "_s + value
                : name + u":: "_s + QString::fromLatin1(value.toUtf8().toBase64());
}

QByteArray ldifOf(core::data::Dataset &dataset, const std::vector<Column> &columns)
{
    QStringList lines{u"version: 1"_s};
    int number = 0;
    eachRecord(dataset, [&] {
        // The empty line separates the entries, and the running number gives each its own name:
        // cn=1, cn=2 and so on.
        lines << QString() << ldifLine(u"dn"_s, u"cn=%1"_s.arg(++number));
        for (const Column &column : columns) {
            const QVariant value = valueOf(*column.field);
            if (!value.isNull())
                lines << ldifLine(ldifName(column.field->name()),
                                  isoText(value, column.field->type()));
        }
    });
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// dBASE: names of at most ten letters (made unique), texts in code page
// 1250 as the installation's other dBASE files, numbers, yes/no and dates
// typed; a text column as wide as its longest value (254 at most).
void writeDbf(const QString &path, core::data::Dataset &dataset, const std::vector<Column> &columns)
{
    // The records are run through twice, because dBASE fixes the column widths before the first
    // record is written. This pass measures the encoded bytes. The width found so far is the lower
    // bound of the clamp, so it never shrinks: after 12 a 5 leaves 12, and a 300 gives 254. The
    // start at 1 keeps an empty column from having no width.
    std::vector<int> widths(columns.size(), 1);
    eachRecord(dataset, [&] {
        for (size_t i = 0; i < columns.size(); ++i)
            widths[i] = std::clamp(
                int(core::text::encodeCp1250(displayOf(*columns[i].field)).size()), widths[i], 254);
    });
    // The pointer closes the file on each way out, also when a column cannot be added and the
    // function throws. The code page mark in the last argument has to go with encodeCp1250, which
    // encodes the texts.
    const std::unique_ptr<std::remove_pointer_t<DBFHandle>, void (*)(DBFHandle)> dbf(
        DBFCreateEx(QFile::encodeName(path).constData(), "LDID/200"), DBFClose);
    if (!dbf)
        throw std::runtime_error("cannot write " + path.toStdString());
    std::set<QString> taken;
    std::vector<DBFFieldType> types;
    for (size_t i = 0; i < columns.size(); ++i) {
        QString name;
        // Only ASCII letters, digits and underscores are kept, then the first ten: "Unit price
        // (net)" gives "UNITPRICEN".
        for (const QChar c : columns[i].field->name().toUpper())
            if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_'))
                name += c;
        name = name.left(10);
        if (name.isEmpty() || !name.front().isLetter())
            name = QString(u"F"_s + name).left(10);
        // The number takes the place of the last characters where the name is full, so a second
        // "UNITPRICEN" becomes "UNITPRICE2" and a third "UNITPRICE3". A short name grows instead:
        // a second "ID" becomes "ID2", a third "ID23".
        for (int n = 2; taken.count(name); ++n)
            name = name.left(10 - QString::number(n).size()) + QString::number(n);
        taken.insert(name);
        const FieldType type = columns[i].field->type();
        // Types not named below, a date with time among them, are written as their display text in
        // the measured width.
        DBFFieldType dbfType = FTString;
        int width = widths[i];
        int decimals = 0;
        if (type == FieldType::Boolean) {
            dbfType = FTLogical;
            width = 1;
        } else if (type == FieldType::Date) {
            dbfType = FTDate;
            width = 8;
        } else if (core::schema::isIntegerType(type)) {
            dbfType = FTInteger;
            width = 20;
        } else if (isNumber(type)) {
            dbfType = FTDouble;
            width = 20;
            decimals = type == FieldType::Currency ? 4 : 6;
        }
        if (DBFAddField(dbf.get(), name.toLatin1().constData(), dbfType, width, decimals) < 0)
            throw std::runtime_error("cannot write " + path.toStdString());
        // The types stand in the order of the columns; the second pass looks up by the same index
        // how to write a value.
        types.push_back(dbfType);
    }
    int record = 0;
    eachRecord(dataset, [&] {
        for (size_t i = 0; i < columns.size(); ++i) {
            const core::data::Field &field = *columns[i].field;
            const QVariant value = valueOf(field);
            const int at = int(i);
            if (value.isNull())
                DBFWriteNULLAttribute(dbf.get(), record, at);
            else if (types[i] == FTLogical)
                DBFWriteLogicalAttribute(dbf.get(), record, at, value.toBool() ? 'T' : 'F');
            else if (types[i] == FTDate)
                DBFWriteStringAttribute(
                    dbf.get(), record, at,
                    value.toDate().toString(u"yyyyMMdd"_s).toLatin1().constData());
            else if (types[i] == FTInteger)
                DBFWriteDoubleAttribute(dbf.get(), record, at, double(value.toLongLong()));
            else if (types[i] == FTDouble)
                DBFWriteDoubleAttribute(dbf.get(), record, at, value.toDouble());
            else
                DBFWriteStringAttribute(
                    dbf.get(), record, at,
                    core::text::encodeCp1250(displayOf(field)).left(254).constData());
        }
        ++record;
    });
}

// Tab-separated lines, as a spreadsheet takes them from the clipboard.
QString clipboardOf(core::data::Dataset &dataset, const std::vector<Column> &columns)
{
    // Tabs and line breaks separate cells and rows on the clipboard; left within a text they would
    // spread it over several cells.
    const auto cell = [](QString text) {
        return text.replace(u'\t', u' ').remove(u'\r').replace(u'\n', u' ');
    };
    QStringList lines;
    QStringList titles;
    for (const Column &column : columns)
        titles.append(cell(column.title));
    lines.append(titles.join(u'\t'));
    eachRecord(dataset, [&] {
        QStringList texts;
        for (const Column &column : columns)
            texts.append(cell(displayOf(*column.field)));
        lines.append(texts.join(u'\t'));
    });
    return lines.join(u'\n') + u'\n';
}

} // namespace

// Header lines reach only HTML, PDF, ODT and RTF; the other formats begin with their own data. For
// HTML, PDF and ODT the file's base name serves as the caption, for SQL as the table name.
void write(Format format, const QString &path, core::data::Dataset &dataset,
           const std::vector<Column> &columns, const QStringList &headerLines)
{
    switch (format) {
    case Format::Html:
        return save(path, htmlOf(title(path), dataset, columns, headerLines).toUtf8());
    case Format::Pdf:
    case Format::Odt:
        return writeDocument(format, path, htmlOf(title(path), dataset, columns, headerLines));
    case Format::Rtf: return save(path, rtfOf(dataset, columns, headerLines));
    case Format::Xml: return save(path, xmlOf(dataset, columns));
    case Format::Json: return save(path, jsonOf(dataset, columns));
    case Format::Sql: return save(path, sqlOf(title(path), dataset, columns));
    case Format::Dif: return save(path, difOf(dataset, columns));
    case Format::Sylk: return save(path, sylkOf(dataset, columns));
    case Format::Ldif: return save(path, ldifOf(dataset, columns));
    case Format::Dbf: return writeDbf(path, dataset, columns);
    case Format::Clipboard:
        // The path is not used here, and the clipboard needs a running QGuiApplication.
        QGuiApplication::clipboard()->setText(clipboardOf(dataset, columns));
        return;
    case Format::Xlsx:
    case Format::Text: break;
    }
    // GridExport::write handles both formats before it calls this function, so coming here is a
    // programming error and throws a logic_error, not the runtime_error of a failed write.
    throw std::logic_error("the workbook and the text are written by GridExport");
}

} // namespace ui::grid::exportformats
