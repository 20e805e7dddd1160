/*
 * Adds the missing partner and machine pairs to StrojePartneri in one transaction, committed only
 * after the whole list is through.
 */
#include "purchasing/partners/MachineAssignment.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace purchasing::partners {

MachineAssignment::MachineAssignment(core::db::Connection &connection)
    : m_connection(connection)
{
}

int MachineAssignment::assignAll(int partner, const QStringList &machines)
{
    core::db::SaveScope write(m_connection);
    QSet<QString> done;
    int added = 0;
    for (const QString &machine : machines) {
        // Repeats are recognised regardless of case: "m1" after "M1" is skipped, and the first
        // spelling is the one stored.
        if (machine.isEmpty() || done.contains(machine.toUpper()))
            continue;
        done.insert(machine.toUpper());
        const bool assigned =
            m_connection
                .scalar(
                    u"SELECT COUNT(*) FROM StrojePartneri WHERE Kod = ? AND EvidCisloStroje = ?"_s,
                    {partner, machine})
                .toInt()
            > 0;
        // Only real inserts count: for "A1", "", "a1" and "B2" with B2 already assigned the answer
        // is 1.
        if (assigned)
            continue;
        m_connection.exec(u"INSERT INTO StrojePartneri (Kod, EvidCisloStroje) VALUES (?, ?)"_s,
                          {partner, machine});
        ++added;
    }
    write.commit();
    return added;
}

} // namespace purchasing::partners
