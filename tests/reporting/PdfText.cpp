#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace reportingtest {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

PdfText::PdfText(const QString &fileName)
    : m_fileName(fileName)
{
    const QString info = run(QStringLiteral("pdfinfo"), {fileName});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    m_pages = m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString PdfText::text(int page) const
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << m_fileName << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

QString PdfText::words(int page) const
{
    return text(page).simplified();
}

} // namespace reportingtest
