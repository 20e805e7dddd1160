#pragma once

#include <QString>
#include <QStringList>

namespace reportingtest {

// The QR codes on the pages of a PDF, as a scanner reads them: the pages are
// rendered at 300 dpi into the work folder and scanned.
QStringList qrCodesOf(const QString &pdfFile, const QString &workFolder);

} // namespace reportingtest
