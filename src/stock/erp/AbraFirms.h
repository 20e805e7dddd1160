#pragma once

#include <QCoreApplication>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace stock::erp {

class AbraSession;
struct AbraFirm;

// The ERP system's firms in the partners, matched by the exact ERP code
// among the active partners. They are written through the partners' shared
// dataset, so its rules and journal run; every answer is fetched first and
// the whole run is one transaction.
class AbraFirms
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfmImports)

public:
    // partners: the shared dataset of the active partners.
    AbraFirms(core::db::Connection &connection, core::data::TableDataset &partners,
              AbraSession &session);

    // "Importovat vše": every firm, stored values overwritten without asking.
    bool importAll();
    // "Výběr z číselníku": one picked firm, asking per differing field.
    bool pickOne();

private:
    void write(const AbraFirm &firm, const QList<bool> &overwrite);

    core::db::Connection &m_connection;
    core::data::TableDataset &m_partners;
    AbraSession &m_session;
};

} // namespace stock::erp
