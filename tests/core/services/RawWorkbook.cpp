/*
 * Builds a minimal xlsx package by hand: a zip archive with the workbook part, its relationships
 * part and one worksheet part, tied together by the id rId1. The caller's row XML goes between the
 * sheetData tags unescaped and unchecked, so it must already be the markup the test wants. The
 * parts are written one after another, and the first failure skips the rest.
 */
#include "RawWorkbook.h"

#include <minizip/zip.h>

#include <utility>

namespace testsupport {

namespace {

bool add(zipFile zip, const char *name, const QByteArray &content)
{
    zip_fileinfo info{};
    return zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_DEFAULT_COMPRESSION)
        == ZIP_OK
        && zipWriteInFileInZip(zip, content.constData(), unsigned(content.size())) == ZIP_OK
        && zipCloseFileInZip(zip) == ZIP_OK;
}

} // namespace

bool writeRawWorkbook(const QString &path, const QByteArray &sheetData, const QByteArray &dimension)
{
    zipFile zip = zipOpen64(path.toLocal8Bit().constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"List1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray relations =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    // An empty dimension leaves the element out; "A1:C5" puts a dimension element with that ref
    // ahead of the rows.
    const QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                             "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        + (dimension.isEmpty() ? QByteArray() : "<dimension ref=\"" + dimension + "\"/>")
        + "<sheetData>" + sheetData + "</sheetData></worksheet>";
    const bool written = add(zip, "xl/workbook.xml", workbook)
        && add(zip, "xl/_rels/workbook.xml.rels", relations)
        && add(zip, "xl/worksheets/sheet1.xml", sheet);
    // zipClose stands left of the && so that it runs even after a part failed; with the operands
    // swapped, that path would leave the archive handle open.
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

} // namespace testsupport
