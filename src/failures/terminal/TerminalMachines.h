#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace core::db {
class Connection;
}

namespace failures::terminal {

// The machines the terminals name by their number in the terminal system
// (Stroje.JineEvidCislo), read once a code.
class TerminalMachines
{
public:
    struct Machine
    {
        QString number; // EvidCislo
        QVariant stopPoint;
        QVariant costCentre;
        QVariant place;
    };

    explicit TerminalMachines(core::db::Connection &connection);

    std::optional<Machine> find(const QString &code);

private:
    core::db::Connection &m_connection;
    QHash<QString, std::optional<Machine>> m_read;
};

} // namespace failures::terminal
