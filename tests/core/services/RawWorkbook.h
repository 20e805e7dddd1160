#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Writes a workbook of one worksheet whose XML the test gives as it is, so a
// test can hand a reader the cell references and dimensions no spreadsheet
// program writes. False when the file cannot be written.
bool writeRawWorkbook(const QString &path, const QByteArray &sheetData,
                      const QByteArray &dimension = {});

} // namespace testsupport
