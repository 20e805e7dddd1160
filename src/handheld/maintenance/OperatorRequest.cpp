/*
 * read() fetches the operator group's name and has parse() split it into the type and text that
 * the accessors return.
 */
#include "handheld/maintenance/OperatorRequest.h"

#include "handheld/remote/RemoteDatabase.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

OperatorRequest::OperatorRequest(remote::RemoteDatabase &database)
    : m_database(database)
{
}

void OperatorRequest::read()
{
    const remote::RemoteRows rows = m_database.query(u"tblCisUisGroupOperator"_s);
    if (!rows.isEmpty())
        m_request = parse(rows.value(0, u"Nazev"_s).toString());
}

OperatorRequest::Request OperatorRequest::parse(const QString &nazev)
{
    // Only the first semicolon splits: "A;B;C" gives type "A" and text "B;C".
    const qsizetype split = nazev.indexOf(u';');
    if (split < 0)
        return {{}, nazev};
    return {nazev.left(split), nazev.mid(split + 1)};
}

} // namespace handheld::maintenance
