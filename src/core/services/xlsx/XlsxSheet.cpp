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

// The entries of a zip file, each read whole, within the limits: an entry
// whose declared size would pass them is refused unread. minizip unpacks no
// more than the declared size, so a size that lies shows as a damaged entry.
class ZipArchive
{
public:
    ZipArchive(const QString &path, const XlsxLimits &limits)
        : m_file(unzOpen64(path.toLocal8Bit().constData()))
        , m_limits(limits)
    {
        if (!m_file)
            throw XlsxError("not a workbook: " + path.toStdString());
    }
    ~ZipArchive() { unzClose(m_file); }
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Empty when the entry is missing and optional.
    QByteArray read(const QString &entry, bool required = true)
    {
        if (unzLocateFile(m_file, entry.toUtf8().constData(), 0) != UNZ_OK) {
            if (required)
                throw XlsxError("the workbook has no " + entry.toStdString());
            return {};
        }
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(m_file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            throw XlsxError("damaged entry " + entry.toStdString());
        const qint64 allowed = qMin(m_limits.entryBytes, m_limits.workbookBytes - m_unpacked);
        if (info.uncompressed_size > quint64(allowed))
            throw tooLarge(entry);
        if (unzOpenCurrentFile(m_file) != UNZ_OK)
            throw XlsxError("cannot open " + entry.toStdString());
        QByteArray content;
        content.reserve(qsizetype(info.uncompressed_size));
        char buffer[16384];
        int read = 0;
        while ((read = unzReadCurrentFile(m_file, buffer, sizeof buffer)) > 0)
            content.append(buffer, read);
        const int closed = unzCloseCurrentFile(m_file);
        if (read < 0 || closed != UNZ_OK)
            throw XlsxError("damaged entry " + entry.toStdString());
        m_unpacked += content.size();
        return content;
    }

private:
    XlsxError tooLarge(const QString &entry) const
    {
        const qint64 room = m_limits.workbookBytes - m_unpacked;
        const QString text = m_limits.entryBytes <= room
            ? XlsxSheet::tr("Sešit nelze načíst: jeho část %1 má po rozbalení více než %2 MiB.")
                  .arg(entry)
                  .arg(m_limits.entryBytes / XlsxLimits::mebibyte)
            : XlsxSheet::tr("Sešit nelze načíst: po rozbalení má více než %1 MiB.")
                  .arg(m_limits.workbookBytes / XlsxLimits::mebibyte);
        return XlsxError(text.toStdString());
    }

    unzFile m_file;
    XlsxLimits m_limits;
    qint64 m_unpacked = 0; // by all entries read so far
};

void checked(const QXmlStreamReader &xml, const QString &entry)
{
    if (xml.hasError())
        throw XlsxError(u"%1: %2"_s.arg(entry, xml.errorString()).toStdString());
}

// A workbook may lack the shared strings (the part is optional).
QStringList sharedStrings(const QByteArray &content)
{
    QStringList strings;
    if (content.isEmpty())
        return strings;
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
QString firstSheetPath(ZipArchive &zip)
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

XlsxSheet XlsxSheet::readFirst(const QString &path, const XlsxLimits &limits)
{
    ZipArchive zip(path, limits);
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
