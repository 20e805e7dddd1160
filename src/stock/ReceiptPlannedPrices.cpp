/*
 * Walks the receipt's lines, copies differing planned prices into FakCena and returns to the
 * starting line.
 */
#include "stock/ReceiptPlannedPrices.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;

namespace stock {

ReceiptPlannedPrices::ReceiptPlannedPrices(core::data::Dataset &lines)
    : m_lines(lines)
{
}

int ReceiptPlannedPrices::fill()
{
    using core::services::Money;
    if (m_lines.isEditing())
        m_lines.post();
    // Taken after a pending edit is posted and before first() moves the cursor.
    const core::data::Bookmark current = m_lines.bookmark();
    int changed = 0;
    for (m_lines.first(); !m_lines.eof(); m_lines.next()) {
        const Money planned = m_lines[u"CenaPlanLookUp"_s].asMoney();
        // Planned 12 against 10 is written; planned 0, or 12 against 12, is skipped without a post
        // or a count.
        if (planned <= Money() || planned == m_lines[u"FakCena"_s].asMoney())
            continue;
        m_lines.edit();
        m_lines[u"FakCena"_s].setValue(planned);
        m_lines.post();
        ++changed;
    }
    m_lines.gotoBookmark(current);
    return changed;
}

} // namespace stock
