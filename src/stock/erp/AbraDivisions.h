#pragma once

#include <QCoreApplication>

namespace core::db {
class Connection;
}

namespace stock::erp {

class AbraSession;

// The ERP system's divisions in the cost-centre tree: codes not yet present
// are appended, the top division hangs under node 1, every node with an ERP
// parent is linked to it and the levels are worked out from the top down.
// One transaction: a failure leaves the tree as it was.
class AbraDivisions
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfmImports)

public:
    static inline const QString topParent = QStringLiteral("0000000000");

    AbraDivisions(core::db::Connection &connection, AbraSession &session);

    // "Importovat vše" of the page "Střediska".
    bool importAll();

private:
    void linkParents();
    void fillLevels();

    core::db::Connection &m_connection;
    AbraSession &m_session;
};

} // namespace stock::erp
