#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace machines::registers {

// "Přenést filtr do strojů": the machines of the rows the extra-data list
// shows get the machine filter mark (Stroje.JeFiltr), every other machine
// loses it, so the machine register's filter by extra data shows exactly
// them. The mark is shared: the last hand-over counts, for every user. Two
// set-based statements in one transaction, never one write per machine.
class ExtraDataHandOver
{
    Q_DECLARE_TR_FUNCTIONS(machines::registers::ExtraDataHandOver)

public:
    ExtraDataHandOver(core::db::Connection &connection, core::Prompt &prompt);

    // Asks first, and again when the list is not filtered; tells when done.
    // Answers whether the marks were written.
    bool run(const core::data::TableDataset &list, bool filtered);
    // The marks alone, without questions.
    void mark(const core::data::TableDataset &list);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace machines::registers
