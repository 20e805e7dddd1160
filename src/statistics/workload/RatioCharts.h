#pragma once

#include "statistics/charts/ChartModel.h"
#include "statistics/workload/RepairPreventiveRatio.h"

#include <QCoreApplication>
#include <QStringList>

namespace statistics::workload {

// The five views of the repairs-against-preventive chart.
enum class RatioView {
    Counts,
    PersonHours,
    DowntimeAndPreventive,
    MechanicalElectrical,
    Professions
};
// Which of a view's two measures the bars show (views 2 and 3).
enum class RatioMeasures { First, Second, Both };

struct RatioChartOptions
{
    RatioView view = RatioView::Counts;
    bool first = true; // period 1 shown
    bool second = true;
    RatioMeasures measures = RatioMeasures::Both;
    bool sumLines = true;
    bool legend = true;
    QString periodTitle;
    QString label1;
    QString label2;
    QStringList filterLines; // "filtr : …"
};

// What each view draws from the computed table, without reading it again.
class RatioCharts
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmGrafPomerOprav)

public:
    static int perPage(RatioView view);
    // Sorts the rows ascending by the view's column of period 1.
    static void sortFor(RatioResult &result, RatioView view);
    static charts::ChartPicture picture(const RatioResult &result,
                                        const RatioChartOptions &options);
    // The two totals under views 2 and 3 ("SUMp = 4 hod"); empty for others.
    static QStringList sumTexts(const RatioResult &result, RatioView view);
    // The filter lines of the title: one when both sources show the same
    // filter, else one per source that is filtered.
    static QStringList filterLines(const QString &text1, const QString &caption1, bool on1,
                                   const QString &text2, const QString &caption2, bool on2);
};

} // namespace statistics::workload
