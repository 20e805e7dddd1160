/*
 * Maps one text value in the workstation's settings to the encoding of imported files and back,
 * both directions sharing the key and the UTF-8 spelling below.
 */
#include "admin/imports/ImportCodePage.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace admin::imports {

namespace {

const QString key = u"Imports/CodePage"_s;
const QString utf8 = u"UTF-8"_s;

} // namespace

CsvMasterImport::Encoding ImportCodePage::stored(const QSettings &registry)
{
    // A missing entry or any other text falls to Windows-1250.
    return registry.value(key).toString().compare(utf8, Qt::CaseInsensitive) == 0
        ? CsvMasterImport::Encoding::Utf8
        : CsvMasterImport::Encoding::Cp1250;
}

void ImportCodePage::store(QSettings &registry, CsvMasterImport::Encoding encoding)
{
    registry.setValue(key, encoding == CsvMasterImport::Encoding::Utf8 ? utf8 : u"1250"_s);
}

} // namespace admin::imports
