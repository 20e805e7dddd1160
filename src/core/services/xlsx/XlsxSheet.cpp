#include "core/services/xlsx/XlsxSheet.h"

#include <QByteArray>
#include <QStringList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <memory>

namespace core::services {

using namespace Qt::StringLiterals;

namespace {

// The entries of a zip file, read whole.
class ZipArchive
{
public:
    explicit ZipArchive(const QString &path)
        : m_file(unzOpen64(path.toLocal8Bit().constData()))
    {
        if (!m_file)
            throw XlsxError("not a workbook: " + path.toStdString());
    }
    ~ZipArchive() { unzClose(m_file); }
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Empty when the entry is missing and optional.
    QByteArray read(const QString &entry, bool required = true) const
    {
        if (unzLocateFile(m_file, entry.toUtf8().constData(), 0) != UNZ_OK) {
            if (required)
                throw XlsxError("the workbook has no " + entry.toStdString());
            return {};
        }
        if (unzOpenCurrentFile(m_file) != UNZ_OK)
            throw XlsxError("cannot open " + entry.toStdString());
        QByteArray content;
        char buffer[16384];
        int read = 0;
        while ((read = unzReadCurrentFile(m_file, buffer, sizeof buffer)) > 0)
            content.append(buffer, read);
        const int closed = unzCloseCurrentFile(m_file);
        if (read < 0 || closed != UNZ_OK)
            throw XlsxError("damaged entry " + entry.toStdString());
        return content;
    }

private:
    unzFile m_file;
};

void checked(const QXmlStreamReader &xml, const QString &entry)
{
    if (xml.hasError())
        throw XlsxError(u"%1: %2"_s.arg(entry, xml.errorString()).toStdString());
}

QStringList sharedStrings(const QByteArray &content)
{
    QStringList strings;
    QXmlStreamReader xml(content);
    QString current;
    bool inItem = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si"_s) {
            inItem = true;
            current.clear();
        } else if (xml.isStartElement() && xml.name() == u"t"_s && inItem) {
            current += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"si"_s) {
            strings.append(current);
            inItem = false;
        }
    }
    checked(xml, u"sharedStrings.xml"_s);
    return strings;
}

// The path inside the archive of the first worksheet.
QString firstSheetPath(const ZipArchive &zip)
{
    QString relation;
    {
        QXmlStreamReader xml(zip.read(u"xl/workbook.xml"_s));
        while (!xml.atEnd() && relation.isEmpty()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheet"_s) {
                for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                    if (attribute.name() == u"id"_s)
                        relation = attribute.value().toString();
                }
            }
        }
        checked(xml, u"workbook.xml"_s);
    }
    if (relation.isEmpty())
        throw XlsxError("the workbook has no worksheet");
    QXmlStreamReader xml(zip.read(u"xl/_rels/workbook.xml.rels"_s));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Relationship"_s
            && xml.attributes().value(u"Id"_s) == relation) {
            const QString target = xml.attributes().value(u"Target"_s).toString();
            return target.startsWith(u'/') ? target.mid(1) : u"xl/"_s + target;
        }
    }
    checked(xml, u"workbook.xml.rels"_s);
    throw XlsxError("the workbook's worksheet is missing");
}

} // namespace

int XlsxSheet::columnNumber(QStringView reference)
{
    int column = 0;
    for (const QChar c : reference) {
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c.unicode() - u'A' + 1);
    }
    return column;
}

XlsxSheet XlsxSheet::readFirst(const QString &path)
{
    const ZipArchive zip(path);
    const QStringList strings = sharedStrings(zip.read(u"xl/sharedStrings.xml"_s, false));
    const QString sheetPath = firstSheetPath(zip);
    XlsxSheet sheet;
    QXmlStreamReader xml(zip.read(sheetPath));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"c"_s)
            continue;
        const QString reference = xml.attributes().value(u"r"_s).toString();
        const QString type = xml.attributes().value(u"t"_s).toString();
        const int column = columnNumber(reference);
        const int row = reference.mid(reference.indexOf(QRegularExpression(u"[0-9]"_s))).toInt();
        QString value;
        while (!(xml.isEndElement() && xml.name() == u"c"_s) && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && (xml.name() == u"v"_s || xml.name() == u"t"_s))
                value += xml.readElementText();
        }
        if (type == u"s"_s) {
            const int index = value.toInt();
            if (index < 0 || index >= strings.size())
                throw XlsxError("damaged shared string in " + reference.toStdString());
            value = strings.at(index);
        } else if (type == u"b"_s) {
            value = value == u"1"_s ? u"True"_s : u"False"_s;
        }
        if (row <= 0 || column <= 0)
            throw XlsxError("damaged cell reference " + reference.toStdString());
        sheet.m_cells.insert(key(row, column), value);
        sheet.m_lastRow = std::max(sheet.m_lastRow, row);
    }
    checked(xml, sheetPath);
    return sheet;
}

} // namespace core::services
