#pragma once

#include <QtGlobal>

class QSettings;

namespace core::services {

// How much a workbook may unpack to. A workbook is a zip file, and a few
// megabytes of it can unpack to gigabytes; the reader holds what it unpacks in
// memory, so it refuses a workbook beyond these bounds before unpacking more.
struct XlsxLimits
{
    static constexpr qint64 mebibyte = 1024 * 1024;

    qint64 entryBytes = 32 * mebibyte;    // one part of the workbook (a sheet, the strings)
    qint64 workbookBytes = 64 * mebibyte; // all parts the reader unpacks together

    // Group "Xlsx" of the settings store: MaxEntryMiB, MaxWorkbookMiB; a
    // missing or non-positive value keeps the default.
    static XlsxLimits read(const QSettings &store);
};

} // namespace core::services
