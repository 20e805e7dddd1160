#pragma once

#include <QString>

namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// An operator's tap on a machine of his list: the request's report type and
// text (vOperatorTyp, vOperatorPopis) from the user group "Operator", kept
// from the last request when the group has no row.
class OperatorRequest
{
public:
    explicit OperatorRequest(remote::RemoteDatabase &database);

    // GridKarsitCellClick's reading of the group.
    void read();
    struct Request
    {
        QString typ;
        QString popis;
    };
    // The group's name split at its first ";": the type before it, the text
    // after; without one, no type and the whole name as text.
    static Request parse(const QString &nazev);

    const QString &typ() const { return m_request.typ; }
    const QString &popis() const { return m_request.popis; }

private:
    remote::RemoteDatabase &m_database;
    Request m_request;
};

} // namespace handheld::maintenance
