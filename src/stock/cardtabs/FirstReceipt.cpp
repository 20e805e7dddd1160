#include "stock/cardtabs/FirstReceipt.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

FirstReceipt::FirstReceipt(core::db::Connection &connection)
    : m_connection(connection)
{
}

void FirstReceipt::run()
{
    core::db::SaveScope scope(m_connection);
    m_connection.exec(u"UPDATE MatCis SET DatPocPrij = (SELECT r.DatumPoh FROM SklDokR r WHERE "_s
                          + core::schema::keyColumn(u"SklDokR"_s, u"byKodPol&CDokl"_s, 0, u"r"_s)
                          + u" = MatCis.KodMat AND r.Zn = ? ORDER BY r.CDokl LIMIT 1)"_s,
                      {u"P"_s});
    scope.commit();
}

} // namespace stock::cardtabs
