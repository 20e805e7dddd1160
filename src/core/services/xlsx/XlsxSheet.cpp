/*
 * Turns a workbook's first worksheet into a map of cell texts. readFirst opens the zip, loads the
 * shared strings, follows the workbook's relations to the sheet's part and then streams through
 * its XML, checking each cell's reference before storing the cell. The parts all come through one
 * ZipArchive, whose running total bounds the workbook as a whole. A sheet is returned only after
 * its XML has been read to the end without an error.
 */
#include "core/services/xlsx/XlsxSheet.h"

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <algorithm>
#include <memory>
#include <optional>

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
        // A throw here leaves nothing to close: the destructor does not run for an object whose
        // constructor failed.
        if (!m_file)
            throw XlsxError("not a workbook: " + path.toStdString());
    }
    ~ZipArchive() { unzClose(m_file); }
    // The handle has one owner; a copy would close it a second time.
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Empty when the entry is missing and optional.
    QByteArray read(const QString &entry, bool required = true)
    {
        // Locating an entry makes it the archive's current one, and the calls that follow act on
        // that one, so this must come first.
        if (unzLocateFile(m_file, entry.toUtf8().constData(), 0) != UNZ_OK) {
            if (required)
                throw XlsxError("the workbook has no " + entry.toStdString());
            return {};
        }
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(m_file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            throw XlsxError("damaged entry " + entry.toStdString());
        // The tighter of the limit for one part and what earlier parts left of the total: with the
        // default limits and 40 MiB already unpacked, 24 MiB.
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
        // minizip compares the checksum when an entry read to its end is closed, so damage can
        // show here although each read succeeded.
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
        // Names the limit that was hit: the part's own when at least that much room is left,
        // otherwise the workbook's total.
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
    // atEnd() is true after an error as well as at the real end, so a loop that has finished must
    // ask here which of the two it was.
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
            // Formatted text is split into runs, each with its own "t" element; they are joined,
            // so "Pra" and "ha" give "Praha".
            current += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"si"_s) {
            // An item without text is appended too: cells refer to strings by position, and
            // leaving one out would shift those after it.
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
    // Found in two steps: the workbook part gives the relation id of its first sheet, and the
    // relations part maps that id to a path.
    QString relation;
    {
        QXmlStreamReader xml(zip.read(u"xl/workbook.xml"_s));
        while (!xml.atEnd() && relation.isEmpty()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheet"_s) {
                for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                    // name() leaves out the namespace prefix, so "r:id" matches whatever prefix
                    // the file uses, while "sheetId" does not.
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
            // A leading slash means a path from the archive's root: "/xl/worksheets/sheet1.xml"
            // only loses the slash, while "worksheets/sheet1.xml" gets "xl/" in front.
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
    int letters = 0;
    for (const QChar c : reference) {
        if (c < u'A' || c > u'Z')
            break;
        if (++letters > 3)
            return 0;
        // Base 26 with digits from 1 to 26 and no zero: "AB" is 1 * 26 + 2 = 28. The cap of three
        // letters keeps the number far from overflow.
        column = column * 26 + (c.unicode() - u'A' + 1);
    }
    return column;
}

namespace {

// A cell's place on the grid; nullopt for a reference that names none.
struct Place
{
    int row = 0;
    int column = 0;
};

// "B12": one to three capital letters, then a row number without a leading
// zero of at most seven digits, and nothing else. Read by hand: a sheet of
// many cells checks one reference a cell.
std::optional<Place> placeOf(QStringView reference)
{
    qsizetype letters = 0;
    while (letters < reference.size() && reference[letters] >= u'A' && reference[letters] <= u'Z')
        ++letters;
    const QStringView digits = reference.mid(letters);
    // Seven digits are enough for the last row, 1,048,576, and the largest number they can form,
    // 9,999,999, fits an int.
    if (letters < 1 || letters > 3 || digits.isEmpty() || digits.size() > 7 || digits[0] == u'0')
        return std::nullopt;
    int row = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        row = row * 10 + (digit.unicode() - u'0');
    }
    const Place place{row, XlsxSheet::columnNumber(reference.left(letters))};
    // The length checks alone let too much through: "XFE1" has three letters but is column 16,385,
    // and "A9999999" has seven digits but lies below the grid.
    if (place.row > XlsxSheet::maxRows || place.column > XlsxSheet::maxColumns)
        return std::nullopt;
    return place;
}

XlsxError outside(const QString &reference, const QString &range)
{
    // Both texts come from the file and can be of any length, so they are cut for the message.
    return XlsxError(XlsxSheet::tr("Sešit nelze načíst: buňka %1 leží mimo rozsah listu %2.")
                         .arg(reference.left(20), range.left(40))
                         .toStdString());
}

} // namespace

XlsxSheet XlsxSheet::readFirst(const QString &path, const XlsxLimits &limits)
{
    ZipArchive zip(path, limits);
    // Needed before the cells are read, since a cell of type "s" holds only an index into this
    // list.
    const QStringList strings = sharedStrings(zip.read(u"xl/sharedStrings.xml"_s, false));
    const QString sheetPath = firstSheetPath(zip);
    XlsxSheet sheet;
    // The range the sheet declares; a single cell is what writers put that
    // do not count, and bounds nothing.
    QString declared = u"A1:XFD1048576"_s;
    // The end corner cells are held to; the whole grid until a dimension with a range narrows it.
    Place last{maxRows, maxColumns};
    QXmlStreamReader xml(zip.read(sheetPath));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"dimension"_s) {
            const QString range = xml.attributes().value(u"ref"_s).toString();
            const qsizetype colon = range.indexOf(u':');
            if (colon > 0) {
                // Only the end corner bounds the cells that follow: "A1:C10" admits rows up to 10
                // and columns up to 3.
                const auto end = placeOf(range.mid(colon + 1));
                if (!end)
                    throw outside(range.mid(colon + 1), declared);
                declared = range;
                last = *end;
            }
            continue;
        }
        if (!xml.isStartElement() || xml.name() != u"c"_s)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView reference = attributes.value(u"r"_s);
        const QString type = attributes.value(u"t"_s).toString();
        const auto place = placeOf(reference);
        if (!place || place->row > last.row || place->column > last.column)
            throw outside(reference.toString(), declared);
        QString value;
        // "v" holds a stored value and "t" inline text; a formula's own text is passed over. A
        // cell with neither gives an empty text. The test of atEnd() ends the loop when the XML
        // breaks off inside the cell.
        while (!(xml.isEndElement() && xml.name() == u"c"_s) && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && (xml.name() == u"v"_s || xml.name() == u"t"_s))
                value += xml.readElementText();
        }
        if (type == u"s"_s) {
            const int index = value.toInt();
            // The index comes from the file, and at() requires one inside the list.
            if (index < 0 || index >= strings.size())
                throw XlsxError("damaged shared string in " + reference.toString().toStdString());
            value = strings.at(index);
        } else if (type == u"b"_s) {
            value = value == u"1"_s ? u"True"_s : u"False"_s;
        }
        // A repeated reference overwrites the earlier text. The column has passed the grid check,
        // so it stays below the 20 bits that key() leaves for it and no two places share a key.
        sheet.m_cells.insert(key(place->row, place->column), value);
        sheet.m_rows.append(place->row);
        sheet.m_lastRow = std::max(sheet.m_lastRow, place->row);
    }
    checked(xml, sheetPath);
    // unique() drops only equal neighbours, so the sort must come first: rows 3, 1, 3 become 1, 3.
    std::sort(sheet.m_rows.begin(), sheet.m_rows.end());
    sheet.m_rows.erase(std::unique(sheet.m_rows.begin(), sheet.m_rows.end()), sheet.m_rows.end());
    return sheet;
}

} // namespace core::services
