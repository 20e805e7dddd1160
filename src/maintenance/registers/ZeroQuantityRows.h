#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace maintenance::registers {

// "Smazat řádky s Množstvím=0" of one installation's material register: the
// material rows of quantity 0, counted and, asked first, deleted in one
// transaction. Without the right to edit material rows nothing is asked.
class ZeroQuantityRows
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::registers::ZeroQuantityRows)

public:
    // The workstation setting naming the installation that has the item.
    static inline const QString installation =
        QStringLiteral("MaterialRegister/ZeroQuantityDeleteInstallation");

    ZeroQuantityRows(core::db::Connection &connection, core::Prompt &prompt);

    // Answers the rows deleted.
    int remove(bool mayEdit);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace maintenance::registers
