#pragma once

#include "admin/imports/CsvMasterImport.h"

class QSettings;

namespace admin::imports {

// The code page the workstation's semicolon files are read in, kept in the
// workstation's settings: Windows-1250, as spreadsheets of a Czech
// workstation save them, unless the user chose UTF-8 on an import dialog.
class ImportCodePage
{
public:
    static CsvMasterImport::Encoding stored(const QSettings &registry);
    static void store(QSettings &registry, CsvMasterImport::Encoding encoding);
};

} // namespace admin::imports
