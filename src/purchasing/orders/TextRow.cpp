/*
 * Appends a free-text row to a purchasing document and leaves it unposted.
 */
#include "purchasing/orders/TextRow.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace purchasing::orders {

void appendTextRow(core::data::Dataset &rows)
{
    rows.append();
    // Needs Por filled by append(): row 3 becomes "TXT3".
    rows[u"KodMat"_s] = u"TXT"_s + QString::number(rows[u"Por"_s].asInt());
    rows[u"JeNeskl"_s] = true;
}

} // namespace purchasing::orders
