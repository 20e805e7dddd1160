#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace reportingtest {

// What a program other than ours prints for a file, as a user's tool would
// read it: its standard output (empty when it cannot run).
QByteArray outputOf(const QString &program, const QStringList &arguments);

// The codes on the pages of a PDF as a scanner program other than ours reads
// them (zbarimg), the pages rendered at 300 dpi into the work folder.
QStringList zbarCodesOf(const QString &pdfFile, const QString &workFolder);

// The records of a dBase file as a reader of its own reads them (Python, by
// the file's header, its texts in code page 1250), each field trimmed.
QList<QStringList> dbaseRecordsOf(const QString &file);

} // namespace reportingtest
