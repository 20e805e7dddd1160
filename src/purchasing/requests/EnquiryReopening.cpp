/*
 * Reopens one enquiry with a single UPDATE keyed by its number; a number that matches no row
 * changes nothing.
 */
#include "purchasing/requests/EnquiryReopening.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace purchasing::requests {

void reopenEnquiry(core::db::Connection &connection, qint64 enquiry)
{
    connection.exec(u"UPDATE PoptH SET JeKon = ?, DatKon = NULL WHERE CisPopt = ?"_s,
                    {false, enquiry});
}

} // namespace purchasing::requests
