/*
 * Keeps one path field of the header in step with the document entries: both events read the entry
 * count left after the change and pass through one write, which posts only when the path differs.
 */
#include "purchasing/orders/OrderDocumentSummary.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace purchasing::orders {

OrderDocumentSummary::OrderDocumentSummary(core::data::Dataset &header,
                                           core::data::Dataset &documents)
    : m_header(header)
    , m_documents(documents)
{
}

void OrderDocumentSummary::stored()
{
    // With two entries the count is 2 and the header keeps the path it had.
    if (m_documents.isActive() && m_documents.recordCount() == 1
        && m_documents[u"FileName"_s].asString() != u"web"_s)
        write(m_documents[u"FilePath"_s].asString());
}

void OrderDocumentSummary::removed()
{
    if (m_documents.isActive() && m_documents.recordCount() == 0)
        write(QString());
}

void OrderDocumentSummary::write(const QString &path)
{
    if (!m_header.isActive() || m_header.isEmpty() || path == m_header[u"FilePath"_s].asString())
        return;
    if (!m_header.isEditing())
        m_header.edit();
    // An emptied path is stored as null, not as an empty string.
    m_header[u"FilePath"_s] = path.isEmpty() ? QVariant() : QVariant(path);
    m_header.post();
}

} // namespace purchasing::orders
