#pragma once

#include <QString>
#include <QStringList>

namespace reportingtest {

// A PDF read back with poppler's tools, as a user would see it.
class PdfText
{
public:
    explicit PdfText(const QString &fileName);
    int pages() const { return m_pages; }
    // The text of one page (from 1) with its layout kept, or of all pages (0).
    QString text(int page = 0) const;
    // The text with runs of blanks folded to one, for matching phrases.
    QString words(int page = 0) const;

private:
    QString m_fileName;
    int m_pages = 0;
};

} // namespace reportingtest
