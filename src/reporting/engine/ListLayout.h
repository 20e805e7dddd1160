#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace reporting {

// One column of a list report.
struct ListColumn
{
    QString field;
    QString heading;
    double width = 30; // mm
    QString displayFormat;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// Built-in layouts in the program's standard frame: in the title "Vyhotoveno :"
// with the print date and the report's title, the optional period and filter
// lines; "Strana: x z y" in the page header; a line and the imprint in the
// footer. Element names the print patterns use: lblTitulek (title),
// lblObdobi/lblOd/lblDo/varOd/varDo (period), lblFiltr/memFiltr (filter).
class ListLayout
{
    Q_DECLARE_TR_FUNCTIONS(reporting::ListLayout)

public:
    struct Options
    {
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        bool period = false; // the "období : od : do :" line
        bool filter = false; // the "Filtr :" line
    };

    // A list of the rows of a dataset with a heading per column.
    static ReportLayout build(const QString &key, const QString &caption,
                              const std::vector<ListColumn> &columns, const Options &options);
    static ReportLayout build(const QString &key, const QString &caption,
                              const std::vector<ListColumn> &columns)
    {
        return build(key, caption, columns, Options{});
    }
    // Adds the standard frame to a layout (title, page header and footer bands).
    static void addFrame(ReportLayout &layout, const Options &options);
    // A titled table printed under a band: the rows of a source whose
    // detailFields hold the band's masterFields, the columns' captions under
    // the bold title, a line a row.
    static std::shared_ptr<SubreportSpec> table(const QString &source, const QString &masterFields,
                                                const QString &detailFields, const QString &title,
                                                const std::vector<ListColumn> &columns);
    // A bold band of a caption and, under the field's column of the detail,
    // the field's sum, restarted by resetGroup (empty: over the whole
    // report); the caption alone when the detail has no such column.
    static ReportBand sumBand(const ReportLayout &layout, const QString &name,
                              const QString &caption, const QString &field,
                              const QString &resetGroup);
    // The list's summary: the caption, under the columns of `sums` their sums
    // and under those of `lastValues` the last row's value.
    static ReportBand totalsBand(const ReportLayout &layout, const QString &caption,
                                 const QStringList &sums, const QStringList &lastValues);
};

} // namespace reporting
