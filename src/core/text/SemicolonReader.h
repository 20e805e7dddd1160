#pragma once

#include <QByteArray>
#include <QStringList>

namespace core::text {

// Reads a text file of semicolon-separated fields as other programs of the
// installation write it: code page 1250, no header row, no quotes (a
// semicolon always separates), CR LF or LF line ends. Empty lines are
// skipped.
class SemicolonReader
{
public:
    explicit SemicolonReader(QByteArray content);

    // The fields of the next non-empty line; false at the end of the file.
    bool next(QStringList &fields);
    // The line number (from 1) of the last line next() returned.
    int lineNumber() const { return m_lineNumber; }

private:
    QByteArray m_content;
    qsizetype m_position = 0;
    int m_lineNumber = 0;
};

} // namespace core::text
