/*
 * Detaches a kind from the machines with a fixed series of statements inside one save scope. Slots
 * are cleared in place because their row also holds other kinds, whereas rows that exist only for
 * the assignment are deleted. An exception on the way leaves before the commit.
 */
#include "maintenance/kinds/KindRemoval.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

KindRemoval::KindRemoval(core::db::Connection &connection)
    : m_connection(connection)
{
}

void KindRemoval::run(const QString &kind, bool administrator)
{
    // The menu hides the item; the rule does not rely on it.
    if (!administrator)
        throw std::runtime_error(tr("Tuto akci smí spustit jen administrátor.").toStdString());
    if (kind.isEmpty())
        return;
    core::db::SaveScope scope(m_connection);
    // Ten statements, one per table and slot, so that only the matching slot is reset and its
    // neighbours keep their values. The table must be filled in first, since each arg call
    // replaces the lowest marker left; with n = 3, T%2e then becomes T3e.
    for (const QString &table : {u"Stroje"_s, u"StrojeRadyStup"_s})
        for (int n = 1; n <= 5; ++n)
            m_connection.exec(u"UPDATE %1 SET NazevUdrzba%2 = NULL, Interval%2 = 0, T%2e = 0, "
                              "T%2o = 0, PCUdrzba%2 = 0, DatumUdrzba%2 = NULL "
                              "WHERE NazevUdrzba%2 = ?"_s.arg(table)
                                  .arg(n),
                              {kind});
    // Only Stroje is touched, as the diagnostic slots are columns of that table.
    for (int m = 1; m <= 3; ++m)
        m_connection.exec(u"UPDATE Stroje SET UdrDg%1 = NULL, PerDg%1 = 0, TolDg%1 = 0, "
                          "DatDg%1 = NULL, PoslDg%1 = 0, PoslPCdg%1 = 0, PocPla%1 = 0 "
                          "WHERE UdrDg%1 = ?"_s.arg(m),
                          {kind});
    for (const QString &table : {u"StrojeProf"_s, u"StrojeOpr"_s})
        m_connection.exec(u"DELETE FROM "_s + table + u" WHERE IDstupneU = ?"_s, {kind});
    scope.commit();
}

} // namespace maintenance::kinds
