/*
 * Adds to ZakOpPracStr the missing combinations of worker and machine for each operation type,
 * with one INSERT between two counts in a single transaction. Existing combinations stay
 * untouched, so a repeated fill adds only what is new.
 */
#include "jobs/capacity/CombinationFill.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace jobs::capacity {

QString CombinationFill::question()
{
    return tr("Opravdu vytvořit z každé věty ZakOpPrac tolik vět, kolik je pro příslušnou "
              "operaci v OperStroje strojů?");
}

int CombinationFill::fill(core::db::Connection &connection)
{
    core::db::Transaction transaction(connection);
    const int before = connection.scalar(u"SELECT COUNT(*) FROM ZakOpPracStr"_s).toInt();
    // DISTINCT and NOT EXISTS keep out duplicates: 2 workers and 3 machines of a type give 6 rows,
    // or 4 when 2 are already there. Both flags start false, written as 1 = 0.
    connection.exec(
        u"INSERT INTO ZakOpPracStr (TypOp, OsobniCislo, IDstroje, JePlatny, JeStart) "
        u"SELECT DISTINCT P.TypOp, P.OsobniCislo, S.IDstroje, 1 = 0, 1 = 0 FROM ZakOpPrac P "
        u"JOIN OperStroje S ON S.TypOp = P.TypOp "
        u"WHERE P.TypOp IS NOT NULL AND P.OsobniCislo IS NOT NULL "
        u"AND EXISTS (SELECT 1 FROM TypyOperaci T WHERE T.Typ = P.TypOp) "
        u"AND NOT EXISTS (SELECT 1 FROM ZakOpPracStr C WHERE C.TypOp = P.TypOp "
        u"AND C.OsobniCislo = P.OsobniCislo AND C.IDstroje = S.IDstroje)"_s);
    const int made = connection.scalar(u"SELECT COUNT(*) FROM ZakOpPracStr"_s).toInt() - before;
    transaction.commit();
    return made;
}

} // namespace jobs::capacity
