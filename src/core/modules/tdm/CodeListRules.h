#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"

#include <vector>

namespace core::data {
struct DataContext;
}

namespace core::modules::tdm {

// The rules of a code list machines point to by code (cost centres, shutdown
// points, locations): a new row gets a provisional code, a renamed code moves
// every machine with it, a deleted code is cleared on every machine. The
// machines are walked through a cursor of its own (never a screen's filtered
// one), in the transaction of the code row's post or delete, so either all
// of them change with the row or none does. Other tables holding the code
// (the cost centre of records, stock rows, invoice rows and accounts) follow
// it in the same transaction, by the exact code.
class CodeListRules
{
public:
    // A table and its field holding the code.
    struct Reference
    {
        QString table;
        QString field;
    };
    // machineField: the field of Stroje holding the code.
    CodeListRules(data::TableDataset &codes, const data::DataContext &context,
                  const QString &machineField, std::vector<Reference> references = {});

private:
    // Sets machineField from one code to another on every machine.
    void moveMachines(const QVariant &from, const QVariant &to);

    data::TableDataset &m_codes;
    db::Connection &m_connection;
    QString m_machineField;
    std::vector<Reference> m_references;
    data::TableDataset m_machines;
    data::TableDataset m_deleted;
    data::PostScope m_save;
};

} // namespace core::modules::tdm
