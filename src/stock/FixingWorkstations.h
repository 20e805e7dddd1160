#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}
namespace core::messaging {
class RegisteredClientList;
}

namespace stock {

// The workstations of this database now fixing a stock document: the clients
// whose description carries "SKLAD", a known user code and this alias, each
// as "Od : <time>  <name> (Kód:<code>) tel.: <phone> IP=[<address>]".
class FixingWorkstations
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmSkladUIS)

public:
    static QStringList list(const core::messaging::RegisteredClientList &clients,
                            core::db::Connection &connection, const QString &alias);
};

} // namespace stock
