#pragma once

#include "reporting/engine/ReportEvents.h"
#include "reporting/engine/ReportLayout.h"

namespace reporting {
class Report;
}

namespace maintenance::planprints {

// Writes the elements of one band of a built-in plan layout: positions in
// mm from the band's top left corner, heights of one line unless given.
class BandWriter
{
public:
    BandWriter(reporting::ReportBand &band, const QString &name, double height);

    static constexpr double line = 5;
    static constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    reporting::ReportElement &label(const QString &name, const QString &text, double x, double w,
                                    double y = 0, bool bold = false);
    reporting::ReportElement &field(const QString &field, double x, double w, double y = 0,
                                    const QString &format = {},
                                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // A value the report's callbacks set.
    reporting::ReportElement &value(const QString &name, double x, double w, double y = 0,
                                    const QString &format = {}, Qt::Alignment alignment = right);
    reporting::ReportElement &aggregate(const QString &name, reporting::AggregateKind kind,
                                        const QString &field, const QString &resetGroup, double x,
                                        double w, double y = 0, const QString &format = {});
    reporting::ReportElement &memo(const QString &field, double x, double w, double y = 0);
    reporting::ReportElement &check(const QString &field, double x, double y = 0);
    reporting::ReportElement &page(reporting::VariableKind kind, const QString &name, double x,
                                   double w, double y = 0);
    reporting::ReportElement &rule(double y, double x = 0, double w = 0);
    // An empty box to fill in by hand.
    reporting::ReportElement &box(const QString &name, double x, double w, double y, double h);

    reporting::ReportBand &band() { return m_band; }

private:
    reporting::ReportElement &add(reporting::ReportElement element);

    reporting::ReportBand &m_band;
};

// Runs step after the band's handler already attached (a period caption, say).
void chainBand(reporting::Report &report, const QString &band,
               reporting::ReportEvents::BandHandler step);

} // namespace maintenance::planprints
