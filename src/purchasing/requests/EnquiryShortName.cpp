/*
 * Fills an empty short name from the start of a text, passing over finished enquiries, existing
 * names and empty texts; it does not post the row.
 */
#include "purchasing/requests/EnquiryShortName.h"

#include "core/data/TableDataset.h"

using namespace Qt::StringLiterals;

namespace purchasing::requests {

void EnquiryShortName::fill(core::data::TableDataset &enquiry, const QString &text)
{
    if (!enquiry.isActive() || enquiry.isEmpty() || enquiry[u"JeKon"_s].asBool()
        || !enquiry[u"Zkratka"_s].asString().isEmpty() || text.isEmpty())
        return;
    if (!enquiry.isEditing())
        enquiry.edit();
    enquiry[u"Zkratka"_s] = text.left(length);
}

} // namespace purchasing::requests
