/*
 * Reads a PDF back by running poppler's command-line tools. The constructor asks pdfinfo for the
 * page count once, while text starts pdftotext anew at each call and words folds the blanks of its
 * result.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

#include <utility>

namespace reportingtest {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The fonts print "ff", "fi" and the like as one glyph, which the text
// extraction gives back as one ligature character; a reader sees the letters.
QString withoutLigatures(QString text)
{
    static const std::pair<char16_t, const char16_t *> ligatures[] = {
        {u'\uFB00', u"ff"},  {u'\uFB01', u"fi"}, {u'\uFB02', u"fl"}, {u'\uFB03', u"ffi"},
        {u'\uFB04', u"ffl"}, {u'\uFB05', u"st"}, {u'\uFB06', u"st"}};
    // Compared as single characters, so U+FB03 becomes the three letters "ffi" in one step.
    for (const auto &[ligature, letters] : ligatures)
        text.replace(QChar(ligature), QString::fromUtf16(letters));
    return text;
}

} // namespace

PdfText::PdfText(const QString &fileName)
    : m_fileName(fileName)
{
    const QString info = run(QStringLiteral("pdfinfo"), {fileName});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Zero also stands for a file pdfinfo could not read.
    m_pages = m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString PdfText::text(int page) const
{
    QStringList args{QStringLiteral("-layout")};
    // The same number as first and last page limits the output to that page.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    // The dash sends the text to standard output, where run collects it.
    args << m_fileName << QStringLiteral("-");
    return withoutLigatures(run(QStringLiteral("pdftotext"), args));
}

QString PdfText::words(int page) const
{
    return text(page).simplified();
}

} // namespace reportingtest
