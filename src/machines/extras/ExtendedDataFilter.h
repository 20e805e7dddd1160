#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

#include <optional>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace machines::extras {

// The machine filter by extended data values: the machines with at least one
// value row (`StrExUd`) that passes a stored filter of the list "StrExUd" are
// marked (`Stroje.JeFiltr`), and the register is given a machine filter that
// shows the marked machines, narrowed by a stored filter of "Stroje" when the
// combination names one.
class ExtendedDataFilter
{
public:
    // The filter the register shows the marked machines with.
    static inline const QString marked = QStringLiteral("JeFiltr = true");

    struct MachineFilter
    {
        QString text;
        core::data::FilterOptions options;
    };

    ExtendedDataFilter(core::db::Connection &connection, const core::Clock &clock);

    // Clears every mark, then marks the machines whose values pass the stored
    // filter numbered filterExt; one transaction. Answers the machines
    // marked, nothing when there is no such filter (all marks are cleared).
    std::optional<int> mark(int filterExt);
    // The register's filter for the stored machine filter numbered filterStr:
    // its text joined to the marks, with its options; the marks alone when
    // there is no such filter.
    MachineFilter machineFilter(int filterStr) const;

private:
    struct Stored
    {
        QString text;
        core::data::FilterOptions options;
    };
    std::optional<Stored> stored(int cis) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace machines::extras
