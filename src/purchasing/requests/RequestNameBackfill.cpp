/*
 * Gathers request numbers from the request list, then fills the unnamed rows of those requests
 * from the material catalogue by SQL. The two steps share no state; the list of numbers is all
 * that passes between them.
 */
#include "purchasing/requests/RequestNameBackfill.h"

#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

QList<qint64> RequestNameBackfill::listed(core::modules::TDMobj &dm)
{
    core::data::TableDataset &headers = dm.fftPozadH;
    QList<qint64> numbers;
    if (!headers.isActive() || headers.isEmpty())
        return numbers;
    const core::data::ViewHold quiet({&headers});
    const core::data::Bookmark back = headers.bookmark();
    for (headers.first(); !headers.eof(); headers.next())
        if (!headers[u"CisPozad"_s].isNull())
            numbers.append(headers[u"CisPozad"_s].asLargeInt());
    headers.gotoBookmark(back);
    return numbers;
}

int RequestNameBackfill::fill(core::db::Connection &connection, const QList<qint64> &requests)
{
    const QString catalogue = u"FROM MatCis M WHERE M.KodMat"_s
        + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0) + u" = PozadR.KodMat"_s;
    // Run once per request, with the request number as its only parameter. Without EXISTS, a
    // material absent from MatCis would turn both subselects into NULL and wipe the row's unit.
    // Only the name is tested for being empty, so a unit already stored is replaced together with
    // it.
    const QString update = u"UPDATE PozadR SET NazevMat = (SELECT M.NazevMat "_s + catalogue
        + u"), Jednotka = (SELECT M.Jednotka "_s + catalogue
        + u") WHERE CisPozad = ? AND (NazevMat IS NULL OR NazevMat = '') AND EXISTS (SELECT 1 "_s
        + catalogue + u')';
    core::db::SaveScope scope(connection);
    int filled = 0;
    for (const qint64 request : requests) {
        QSqlQuery done = connection.exec(update, {request});
        // numRowsAffected() is -1 when the count cannot be determined; max() keeps that from
        // lowering the sum.
        filled += std::max(0, done.numRowsAffected());
    }
    scope.commit();
    return filled;
}

} // namespace purchasing::requests
