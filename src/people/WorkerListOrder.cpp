/*
 * Maps a clicked column's field to the name of the index that orders by it; names must match
 * exactly, case included.
 */
#include "people/WorkerListOrder.h"

using namespace Qt::StringLiterals;

namespace people {

QString WorkerListOrder::indexOf(const QString &field, const QString &professionColumn)
{
    if (field == u"OsobniCislo"_s)
        return u"byOsobniCislo"_s;
    if (field == u"Prijmeni"_s)
        return u"byPrijmeni"_s;
    if (field == professionColumn)
        return u"byKodProfs"_s;
    return {};
}

} // namespace people
