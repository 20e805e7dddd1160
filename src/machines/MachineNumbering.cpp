/*
 * Composes a machine number from one CisSkupStroj row, reading the counter without reserving it.
 */
#include "machines/MachineNumbering.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

constexpr int machineNumberSize = 15;

} // namespace

MachineNumbering::MachineNumbering(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString MachineNumbering::PriradIntEvidCislo(const QString &group)
{
    QSqlQuery row = m_connection.exec(
        u"SELECT VzorText1, Oddelovac1, Vzorec, DalsiIntCis, PocetMistCisla FROM CisSkupStroj WHERE Skupina = ?"_s,
        {group});
    // Column 2 is Vzorec: it decides whether the group gives a number, but its text is not used in
    // the number.
    if (!row.next() || row.value(2).toString().isEmpty())
        return {};
    int digits = row.value(4).toInt();
    if (digits < 1 || digits > 8)
        digits = 8;
    // Text "S", separator "-", counter 42 and 4 digits give "S-0042"; counter 12345 gives
    // "S-12345".
    const QString counter = QString::number(row.value(3).toLongLong()).rightJustified(digits, u'0');
    const QString number = row.value(0).toString() + row.value(1).toString() + counter;
    return number.left(machineNumberSize);
}

} // namespace machines
