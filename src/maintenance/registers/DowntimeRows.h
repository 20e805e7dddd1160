#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::registers {

// One downtime of the register's exports with what they look up beside it:
// the machine's name and cost centre, the type's name and priority.
struct DowntimeRow
{
    QString machine;
    QDate day;
    QTime from;
    QTime to;
    QString type;
    double lengthHours = 0; // DelkaProstoje, a fraction of a day, in hours
    QString machineName;
    QString costCentre;
    bool typeKnown = false; // the type is in the downtime types
    QString typeName;
    int priority = 0; // the type's priority, 0 (the most important) when none
};

// The downtimes the register's exports walk, in the order machine, day,
// start: the rows the register lists (its whole filter, none when it is
// unfiltered), narrowed to a period when both its days are given; a period
// with only one day set counts as none. The period's days are bound values
// joined to the list's condition, so no text of the filter can widen them.
class DowntimeRows
{
public:
    // list: the register's list (null: every downtime); machineData: with
    // the machine's name and cost centre.
    static std::vector<DowntimeRow> read(const core::db::Connection &connection,
                                         const core::data::TableDataset *list, QDate first,
                                         QDate last, bool machineData = true);
    // The header line of an export: "[Filtr : " the list's filter, the period
    // joined to it "]".
    static QString filterLine(const core::data::TableDataset *list, QDate first, QDate last);
    static bool hasPeriod(QDate first, QDate last);
};

} // namespace maintenance::registers
