/*
 * Turns the computed repairs-against-preventive table into what the chart draws: bar sets, sum
 * lines, labels, title and the texts that go with them. The rows are drawn in the order they stand
 * in, so a caller that wants them ascending runs sortFor on the result before picture. Both go by
 * the same view, which picks the measures, the labels and the perPage value. The functions keep no
 * state, and only sortFor changes the result it is given.
 */
#include "statistics/workload/RatioCharts.h"

#include <QLocale>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace statistics::workload {

namespace {

// Indexed by profession number less one in the professions view; the other views use the first
// two, red for the first measure and green for the second. The length is ratioProfessions, so
// raising that constant without adding colours leaves invalid default QColors at the end.
const QColor seriesColours[ratioProfessions] = {Qt::red,
                                                Qt::green,
                                                QColor(0, 127, 255),
                                                QColor(255, 255, 192),
                                                QColor(255, 128, 0),
                                                QColor(192, 192, 192),
                                                QColor(128, 0, 128),
                                                QColor(255, 192, 203),
                                                QColor(224, 255, 255),
                                                QColor(128, 128, 0)};

// Period 2 keeps its measure's colour, a shade lighter.
QColor colourOf(int series, int period)
{
    const QColor colour = seriesColours[series % ratioProfessions];
    return period == 0 ? colour : colour.lighter(160);
}

// Period 1 alone decides the order. A row that neither source filled in period 1 gets minus
// infinity and so comes before a row whose figure is a true 0.
double sortValue(const RatioRow &row, RatioView view)
{
    const RatioFigures &f = row.periods[0];
    if (!f.fromRepairs && !f.fromPreventive)
        return -std::numeric_limits<double>::infinity(); // empty cells first
    switch (view) {
    case RatioView::Counts: return f.repairs;
    case RatioView::PersonHours: return f.repairHours;
    case RatioView::DowntimeAndPreventive: return f.downtime;
    case RatioView::MechanicalElectrical: return f.mechanical;
    // A row has up to ten figures in this view; the first numbered profession stands for the row.
    case RatioView::Professions: return f.professions[0];
    }
    return 0;
}

// Professions has no pair of measures, and picture returns before it would ask for one.
std::pair<double, double> measuresOf(const RatioFigures &f, RatioView view)
{
    switch (view) {
    case RatioView::Counts: return {f.repairs, f.preventive};
    case RatioView::PersonHours: return {f.repairHours, f.preventiveHours};
    case RatioView::DowntimeAndPreventive: return {f.downtime, f.preventiveDuration};
    case RatioView::MechanicalElectrical: return {f.mechanical, f.electrical};
    case RatioView::Professions: break;
    }
    return {0, 0};
}

QString hoursText(double value)
{
    return QLocale().toString(std::round(value * 100) / 100, 'g', QLocale::FloatingPointShortest)
        + u" hod"_s;
}

} // namespace

int RatioCharts::perPage(RatioView view)
{
    switch (view) {
    case RatioView::Counts:
    case RatioView::PersonHours: return 5;
    case RatioView::DowntimeAndPreventive:
    case RatioView::MechanicalElectrical: return 6;
    case RatioView::Professions: return 1;
    }
    return 5;
}

void RatioCharts::sortFor(RatioResult &result, RatioView view)
{
    // Stable, so rows with equal figures keep the order they had.
    std::stable_sort(result.rows.begin(), result.rows.end(),
                     [view](const RatioRow &a, const RatioRow &b) {
                         return sortValue(a, view) < sortValue(b, view);
                     });
}

charts::ChartPicture RatioCharts::picture(const RatioResult &result,
                                          const RatioChartOptions &options)
{
    charts::ChartPicture picture;
    const RatioView view = options.view;
    QString heading;
    QStringList firstTitles;
    switch (view) {
    case RatioView::Counts:
        heading = tr("Počet Oprav a Prev.údržeb") + u" ("_s + options.periodTitle + u')';
        firstTitles = {tr("Opravy_"), tr("Prev.údr._")};
        break;
    case RatioView::PersonHours:
        heading =
            tr("Suma ČlověkoHodin Oprav a Prev.údržeb") + u" ("_s + options.periodTitle + u')';
        firstTitles = {tr("Opravy_"), tr("Prev.údr._")};
        break;
    case RatioView::DowntimeAndPreventive:
        heading = tr("Suma Prostojů a Prev.údržeb (") + options.periodTitle + u')';
        firstTitles = {u"Prostoje_"_s, tr("Prev.údr._")};
        break;
    case RatioView::MechanicalElectrical:
        heading = tr("Suma Elektro a Mech prostojů (") + options.periodTitle + u')';
        firstTitles = {u"MECH prostoj_"_s, u"ELE prostoj_"_s};
        break;
    case RatioView::Professions:
        heading = tr("Suma prostojů podle profesí (") + options.periodTitle + u')';
        break;
    }
    picture.title = (QStringList{heading} + options.filterLines).join(u'\n');
    picture.perPage = perPage(view);
    picture.legend = options.legend;
    // Counts and PersonHours label the bars with RatioRow::machine, the other three views with the
    // name.
    const bool byName = view != RatioView::Counts && view != RatioView::PersonHours;
    for (const RatioRow &row : result.rows)
        picture.labels << (byName ? row.name : row.machine);
    const QString labels[2] = {options.label1, options.label2};
    const bool shown[2] = {options.first, options.second};
    if (view == RatioView::Professions) {
        // The result can list more professions than the ten slots of RatioFigures; the bound keeps
        // k inside that array.
        const int count = std::min<int>(int(result.professions.size()), ratioProfessions);
        for (int p = 0; p < 2; ++p) {
            if (!shown[p])
                continue;
            // The sets of period 1 come before those of period 2. With 3 professions and both
            // periods shown there are 6 sets, and the fourth is the first profession again in a
            // lighter red.
            for (int k = 0; k < count; ++k) {
                charts::ChartBarSet set{
                    result.professions[k] + u'_' + labels[p], {}, colourOf(k, p)};
                for (const RatioRow &row : result.rows)
                    set.values.push_back(row.periods[std::size_t(p)].professions[std::size_t(k)]);
                picture.barSets.push_back(std::move(set));
            }
        }
        return picture;
    }
    // The choice of measures applies to these two views; Counts and PersonHours draw both sets
    // whatever options.measures holds.
    const bool withMeasures =
        view == RatioView::DowntimeAndPreventive || view == RatioView::MechanicalElectrical;
    const bool firstOn = !withMeasures || options.measures != RatioMeasures::Second;
    const bool secondOn = !withMeasures || options.measures != RatioMeasures::First;
    for (int p = 0; p < 2; ++p) {
        if (!shown[p])
            continue;
        charts::ChartBarSet first{firstTitles[0] + labels[p], {}, colourOf(0, p)};
        charts::ChartBarSet second{firstTitles[1] + labels[p], {}, colourOf(1, p)};
        // Each set gets one value per row, hidden measures included, so value i belongs to label
        // i.
        for (const RatioRow &row : result.rows) {
            const auto [a, b] = measuresOf(row.periods[std::size_t(p)], view);
            first.values.push_back(a);
            second.values.push_back(b);
        }
        if (firstOn)
            picture.barSets.push_back(std::move(first));
        if (secondOn)
            picture.barSets.push_back(std::move(second));
    }
    if (withMeasures && options.sumLines) {
        const bool mech = view == RatioView::MechanicalElectrical;
        // These totals come from compute and cover its machines, also when the rows have since
        // been summed by type 3.
        const double totals[2] = {mech ? result.totals.mechanical : result.totals.downtime,
                                  mech ? result.totals.electrical
                                       : result.totals.preventiveDuration};
        const QColor colours[2] = {Qt::red, Qt::green};
        const bool on[2] = {firstOn, secondOn};
        for (int i = 0; i < 2; ++i) {
            if (!on[i])
                continue;
            charts::ChartLine line;
            line.kind = charts::ChartLineKind::Optional;
            line.title = i == 0 ? u"Sum1"_s : u"Sum2"_s;
            line.colour = colours[i];
            // The same total at each row draws a level line: 3 rows and a total of 40 give 40, 40,
            // 40.
            line.values.assign(result.rows.size(), totals[i]);
            picture.lines.push_back(std::move(line));
        }
    }
    return picture;
}

QStringList RatioCharts::sumTexts(const RatioResult &result, RatioView view)
{
    if (view == RatioView::DowntimeAndPreventive)
        return {u"SUMp = "_s + hoursText(result.totals.downtime),
                u"SUMu = "_s + hoursText(result.totals.preventiveDuration)};
    if (view == RatioView::MechanicalElectrical)
        return {u"SUMmech = "_s + hoursText(result.totals.mechanical),
                u"SUMele = "_s + hoursText(result.totals.electrical)};
    return {};
}

// The texts decide whether both sources have the same filter; the captions are what is printed.
// With equal texts and both on, one line with caption1 is enough, and caption2 is used when just
// the second source is on.
QStringList RatioCharts::filterLines(const QString &text1, const QString &caption1, bool on1,
                                     const QString &text2, const QString &caption2, bool on2)
{
    if (text1 != text2) {
        QStringList lines;
        if (on1)
            lines << u"filtr1 : "_s + caption1;
        if (on2)
            lines << u"filtr2 : "_s + caption2;
        return lines;
    }
    if (on1)
        return {u"filtr : "_s + caption1};
    if (on2)
        return {u"filtr : "_s + caption2};
    return {};
}

} // namespace statistics::workload
