/*
 * Cuts the content into lines one call at a time and decodes each line before splitting it.
 */
#include "core/text/SemicolonReader.h"

#include "core/text/CodePage1250.h"

namespace core::text {

SemicolonReader::SemicolonReader(QByteArray content)
    : m_content(std::move(content))
{
}

bool SemicolonReader::next(QStringList &fields)
{
    while (m_position < m_content.size()) {
        qsizetype end = m_content.indexOf('\n', m_position);
        if (end < 0)
            end = m_content.size();
        QByteArrayView line(m_content.constData() + m_position, end - m_position);
        m_position = end + 1;
        ++m_lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // Empty fields are kept, so "a;;b" gives three.
        fields = decodeCp1250(line).split(u';');
        return true;
    }
    return false;
}

} // namespace core::text
