#pragma once

#include "maintenance/register/ServiceRuns.h"

#include <QString>

namespace core::db {
class Connection;
}

namespace maintenance::registers {

// "Refresh uložených údajů" of the material register: every material row
// takes the repair type, machine type and risk of its maintenance record
// when any of them differs, the record's cost centre while the row was not
// issued through a stock document (and the record has one), and the name of
// its module. Only rows whose values change are written, all in one
// transaction: a stop (Esc, checked between rows) keeps the rows done
// before it, each whole; an error keeps none. A row whose record or module
// is gone keeps those values.
class MaterialRowRefresh
{
public:
    static inline const QString action = QStringLiteral("frmEvidUdrMat.RefreshUdaju");

    explicit MaterialRowRefresh(core::db::Connection &connection);

    performed::RunOutcome run(const performed::RunPace &pace);

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::registers
