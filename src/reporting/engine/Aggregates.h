#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QHash>
#include <QVariant>

namespace reporting {

class ReportData;

// The running sums, counts and maxima of the aggregate elements of one layout
// (a report or a subreport), restarted per group.
class Aggregates
{
public:
    explicit Aggregates(const ReportLayout &layout);

    // Restarts the aggregates reset by the group; an empty name restarts all.
    void reset(const QString &group = {});
    // Adds the current row of data to every aggregate.
    void add(const ReportData &data);
    QString text(const ReportElement &element) const;
    // The figure text() prints, as a number (a count as an integer).
    QVariant value(const ReportElement &element) const;

private:
    struct Running
    {
        double sum = 0;
        double max = 0;
        int count = 0; // rows with a value
        int rows = 0;
    };
    QHash<const ReportElement *, Running> m_running;
};

} // namespace reporting
