/*
 * Looks up a machine by its terminal code and remembers the answer, so that a code costs one query
 * for as long as the object lives.
 */
#include "failures/terminal/TerminalMachines.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::terminal {

TerminalMachines::TerminalMachines(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<TerminalMachines::Machine> TerminalMachines::find(const QString &code)
{
    const auto found = m_read.constFind(code);
    if (found != m_read.cend())
        return *found;
    QSqlQuery row = m_connection.exec(
        u"SELECT EvidCislo, BodOdstavky, NaklStredisko, Umisteni FROM Stroje WHERE "_s
            + core::schema::keyEquals(u"Stroje"_s, u"byJineEvidCislo"_s),
        {code});
    std::optional<Machine> machine;
    if (row.next())
        machine = Machine{row.value(0).toString(), row.value(1), row.value(2), row.value(3)};
    // An empty answer is stored as well, so an unknown code is not queried again, and a machine
    // added later stays unseen by this object.
    m_read.insert(code, machine);
    return machine;
}

} // namespace failures::terminal
