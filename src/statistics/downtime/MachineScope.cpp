/*
 * Produces an SQL condition and the values for its marks from one choice of machines.
 * conditionOn() and values() switch over the same kind and must agree on the number and order of
 * marks. A caller puts the fragment after an existing WHERE condition and binds the values at the
 * same position.
 */
#include "statistics/downtime/MachineScope.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace statistics::downtime {

namespace {

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << u"?"_s;
    return marks.join(u", "_s);
}

} // namespace

MachineScope MachineScope::picked(QStringList machines)
{
    MachineScope scope;
    scope.kind = Kind::Picked;
    scope.machines = std::move(machines);
    return scope;
}

MachineScope MachineScope::filtered(mtbf::MachineFilter filter)
{
    MachineScope scope;
    // An empty condition would leave a subquery ending in a bare WHERE, so such a filter counts as
    // all machines.
    scope.kind = filter.condition.isEmpty() ? Kind::All : Kind::Filtered;
    scope.filter = std::move(filter);
    return scope;
}

MachineScope MachineScope::ofStopPoints(QStringList codes)
{
    MachineScope scope;
    scope.kind = Kind::StopPoints;
    scope.stopPoints = std::move(codes);
    return scope;
}

QString MachineScope::conditionOn(const QString &column) const
{
    switch (kind) {
    case Kind::All: return {};
    case Kind::Picked:
        // No machine picked matches nothing rather than everything.
        return machines.isEmpty()
            ? u" AND 1 = 0"_s
            : u" AND "_s + column + u" IN ("_s + placeholders(machines.size()) + u')';
    case Kind::Filtered:
        // The condition is inserted as text; its own marks are filled from filter.values.
        return u" AND "_s + column + u" IN (SELECT EvidCislo FROM Stroje WHERE "_s
            + filter.condition + u')';
    case Kind::StopPoints:
        return stopPoints.isEmpty()
            ? u" AND 1 = 0"_s
            : u" AND "_s + column + u" IN (SELECT EvidCislo FROM Stroje WHERE BodOdstavky IN ("_s
                + placeholders(stopPoints.size()) + u"))"_s;
    }
    // Reached only by a kind outside the enumeration.
    return {};
}

QVariantList MachineScope::values() const
{
    QVariantList bound;
    switch (kind) {
    case Kind::All: break;
    case Kind::Picked:
        for (const QString &machine : machines)
            bound << machine;
        break;
    case Kind::Filtered: bound = filter.values; break;
    case Kind::StopPoints:
        for (const QString &code : stopPoints)
            bound << code;
        break;
    }
    return bound;
}

} // namespace statistics::downtime
