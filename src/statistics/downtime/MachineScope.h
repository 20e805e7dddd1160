#pragma once

#include "statistics/mtbf/MtbfByMachine.h"

#include <QStringList>
#include <QVariantList>

namespace statistics::downtime {

// Which machines' maintenance records a chart counts: all, the machines
// picked in the list, those the machine filter passes (its compiled, bound
// condition over Stroje), or those of a set of stop points. Every value is
// bound; nothing a user typed becomes SQL text.
struct MachineScope
{
    enum class Kind { All, Picked, Filtered, StopPoints };
    Kind kind = Kind::All;
    QStringList machines;       // Picked
    mtbf::MachineFilter filter; // Filtered
    QStringList stopPoints;     // StopPoints: the codes of the node and its subtree

    static MachineScope picked(QStringList machines);
    static MachineScope filtered(mtbf::MachineFilter filter);
    static MachineScope ofStopPoints(QStringList codes);

    // " AND <column> …" restricting a maintenance record's machine column,
    // and the values it binds; empty for all machines.
    QString conditionOn(const QString &column) const;
    QVariantList values() const;
};

} // namespace statistics::downtime
