/*
 * Writes a dataset's records over chosen grid columns to a file. GridExport::write first narrows
 * the columns, then takes one of three ways: the workbook goes to GridExcelExport, the further
 * formats go to exportformats::write, and the text format is written here line by line. For a
 * cell, textOf makes the text and fieldText quotes it afterwards, so the quotes enclose the
 * finished text. The text way moves the dataset's current record and goes back to it by bookmark.
 */
#include "ui/grid/GridExport.h"

#include "core/data/Dataset.h"
#include "core/schema/CascadePlan.h"
#include "ui/grid/GridExcelExport.h"
#include "ui/grid/GridExportFormats.h"

#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::schema::FieldType;

namespace ui::grid {

namespace {

QString fieldText(const QString &text)
{
    // Only a text holding a separator, a quote or a line break is enclosed, with its inner quotes
    // doubled: a;"b" becomes "a;""b""".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString numberText(double value)
{
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as 0,3 and not as
    // 0,30000000000000004.
    return QString::number(value, 'g', 15).replace(u'.', u',');
}

} // namespace

QString GridExport::suffixOf(Format format)
{
    switch (format) {
    case Format::Xlsx: return u"xlsx"_s;
    case Format::Text: return u"txt"_s;
    case Format::Html: return u"html"_s;
    case Format::Xml: return u"xml"_s;
    case Format::Json: return u"json"_s;
    case Format::Sql: return u"sql"_s;
    case Format::Rtf: return u"rtf"_s;
    case Format::Pdf: return u"pdf"_s;
    case Format::Odt: return u"odt"_s;
    case Format::Dif: return u"dif"_s;
    case Format::Sylk: return u"slk"_s;
    case Format::Ldif: return u"ldif"_s;
    case Format::Dbf: return u"dbf"_s;
    case Format::Clipboard: break;
    }
    return {};
}

QString GridExport::withSuffix(const QString &path, Format format)
{
    const QFileInfo file(path);
    // Only the last suffix is replaced: "out/report.v2.csv" becomes "out/report.v2.txt" for the
    // text format. A name such as ".profile" has no base name, so it is kept whole and the suffix
    // is added behind it.
    const QString base =
        file.completeBaseName().isEmpty() ? file.fileName() : file.completeBaseName();
    const QString name = base + u'.' + suffixOf(format);
    const QString folder = path.left(path.size() - file.fileName().size());
    return folder + name;
}

QString GridExport::textOf(const QVariant &value, FieldType type)
{
    if (value.isNull())
        return {};
    switch (type) {
    case FieldType::Boolean: return value.toBool() ? u"True"_s : u"False"_s;
    case FieldType::Float:
    case FieldType::Currency:
        return value.toDouble() == 0 ? QString() : numberText(value.toDouble());
    case FieldType::Date: return value.toDate().toString(u"d.M.yyyy"_s);
    case FieldType::Time: return value.toTime().toString(u"H:mm:ss"_s);
    case FieldType::DateTime: {
        const QDateTime when = value.toDateTime();
        // A time of exactly midnight is taken as a date without a time, so 1 March 2024 00:00:00
        // is written as "1.3.2024".
        return when.time() == QTime(0, 0) ? when.date().toString(u"d.M.yyyy"_s)
                                          : when.toString(u"d.M.yyyy H:mm:ss"_s);
    }
    case FieldType::Blob:
    case FieldType::GraphicBlob: return {};
    default: break;
    }
    if (core::schema::isIntegerType(type))
        return value.toLongLong() == 0 ? QString() : QString::number(value.toLongLong());
    // A spreadsheet opening the file would take a text beginning so for a
    // formula and run it: the apostrophe keeps it a text.
    QString text = value.toString();
    static const QString formulaStarts = u"=+-@\t\r"_s;
    // Numbers have returned above and never get the apostrophe: -5 from a number field stays -5,
    // while the text "-5 pcs" becomes "'-5 pcs".
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(u'\'');
    return text;
}

void GridExport::write(core::data::Dataset &dataset, const GridColumns &columns) const
{
    GridColumns chosen;
    for (const GridColumn &column : columns)
        if (fields.isEmpty() ? column.visible
                             : fields.contains(column.fieldName, Qt::CaseInsensitive)) {
            // A column named in fields may be hidden in the grid. The copy is made visible because
            // GridExcelExport writes visible columns; the grid's own column keeps its state.
            GridColumn copy = column;
            copy.visible = true;
            chosen.add(copy);
        }
    if (format == Format::Xlsx) {
        GridExcelExport::Options options;
        options.fieldMask = false;
        options.headerLines = headerLines;
        GridExcelExport(options).exportDataset(path, dataset, chosen);
        return;
    }
    // The field pointers are looked up once and read again at each record, as they follow the
    // dataset's current one. A column without a field in the dataset is left out together with its
    // title, so titles and values stay aligned.
    std::vector<std::pair<const core::data::Field *, QString>> written;
    for (const GridColumn &column : chosen)
        if (const core::data::Field *field = dataset.findField(column.fieldName))
            written.emplace_back(field, column.title);
    if (format != Format::Text) {
        std::vector<exportformats::Column> shown;
        for (const auto &[field, title] : written)
            shown.push_back({field, title});
        exportformats::write(format, path, dataset, shown, headerLines);
        return;
    }
    QStringList titles;
    for (const auto &[field, title] : written)
        titles.append(fieldText(title));
    // QSaveFile writes to a temporary file and replaces the one at path only in commit. A throw
    // before that leaves an existing file untouched, and a failed write makes commit return false,
    // so the single writes need no check.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    // The UTF-8 byte order mark must be the first bytes of the file; spreadsheets recognise the
    // encoding by it.
    file.write("\xEF\xBB\xBF");
    for (const QString &line : headerLines)
        file.write(fieldText(textOf(line, FieldType::String)).toUtf8() + "\r\n");
    file.write(titles.join(u';').toUtf8() + "\r\n");
    const core::data::Bookmark mark = dataset.bookmark();
    for (dataset.first(); !dataset.eof(); dataset.next()) {
        QStringList line;
        for (const auto &[field, title] : written) {
            // Money is held exactly; its text is that of its number.
            const bool money = field->type() == FieldType::Currency && !field->isNull();
            line.append(fieldText(
                textOf(money ? QVariant(field->asFloat()) : field->value(), field->type())));
        }
        file.write(line.join(u';').toUtf8() + "\r\n");
    }
    if (!mark.isNull())
        dataset.gotoBookmark(mark);
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace ui::grid
