#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core::data {
class MemDataset;
}
namespace core::db {
class Connection;
}
namespace core::schema {
struct TableDef;
}

namespace maintenance::kinds {

// "Druhy údržby" of machines: a read-only list of the kinds assigned to
// machines, each a copy of the kind record with the slot it stands in
// ("P1"…"P5", "P1 (další řada n)", "DG1"…"DG3", empty for non-stepped and
// repair kinds), the date of its last maintenance and the machine. One
// machine's list is grouped under bars with their counts; the list of many
// machines has no bars. A slot naming a kind that does not exist adds no row.
class MachineKindsList
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmEvidUdrStroje)

public:
    MachineKindsList(core::db::Connection &connection, const core::schema::TableDef &kinds);

    // The kind's fields, then Udrzba, Flag, DalsiRada, Datum,
    // EvidCisloStroje and NazevStroje.
    void declare(core::data::MemDataset &rows) const;

    void oneMachine(core::data::MemDataset &rows, const QString &machine) const;
    // machines in their order; empty: every machine by number.
    void manyMachines(core::data::MemDataset &rows, const QStringList &machines) const;

private:
    void fill(core::data::MemDataset &rows, const QStringList &machines, bool bars) const;

    core::db::Connection &m_connection;
    const core::schema::TableDef &m_kinds;
};

} // namespace maintenance::kinds
