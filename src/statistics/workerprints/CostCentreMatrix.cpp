/*
 * Collects hours into integer sums and turns them into printable lines on request. add() feeds
 * three tallies in step: the cells, the centre totals and the worker totals. columns() picks the
 * workers to show from the last of these, and lines() lays out its cells in that same order, so a
 * cell's index matches its column.
 */
#include "statistics/workerprints/CostCentreMatrix.h"

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

CostCentreMatrix::CostCentreMatrix(std::vector<Worker> activeWorkers)
    : m_active(std::move(activeWorkers))
{
}

qint64 CostCentreMatrix::millionthsOf(double hours)
{
    return std::llround(hours * 1'000'000.0);
}

double CostCentreMatrix::rounded(qint64 millionths)
{
    // Ties go to the even hundredth: 125,000 gives 12 with rest 5,000 and stays 0.12, while
    // 135,000 gives 13 and becomes 0.14.
    constexpr qint64 step = 10'000; // millionths in a hundredth
    qint64 hundredths = millionths / step;
    qint64 rest = millionths % step;
    // Division truncates towards zero, so a negative rest is moved up: -125,000 becomes -13 with
    // rest 5,000, and the tie then gives -0.12.
    if (rest < 0) {
        rest += step;
        --hundredths;
    }
    if (rest * 2 > step || (rest * 2 == step && hundredths % 2 != 0))
        ++hundredths;
    return double(hundredths) / 100.0;
}

void CostCentreMatrix::add(const QString &centre, int worker, double hours)
{
    const qint64 amount = millionthsOf(hours);
    // Must come before the sums below, which create the centre's entry.
    if (!m_centreTotals.contains(centre))
        m_centres.push_back(centre);
    m_centreTotals[centre] += amount;
    m_cells[centre][worker] += amount;
    m_workerTotals[worker] += amount;
}

std::vector<CostCentreMatrix::Worker> CostCentreMatrix::columns() const
{
    std::vector<Worker> shown;
    for (const Worker &worker : m_active)
        if (m_workerTotals.contains(worker.number))
            shown.push_back(worker);
    return shown;
}

QString CostCentreMatrix::columnLabel(const Worker &worker)
{
    return u"["_s + QString::number(worker.number) + u"] "_s + worker.name.left(1) + u". "_s
        + worker.surname;
}

std::vector<CostCentreMatrix::Line> CostCentreMatrix::lines() const
{
    const std::vector<Worker> shown = columns();
    std::vector<Line> result;
    for (const QString &centre : m_centres) {
        Line line{centre, {}, rounded(m_centreTotals.at(centre))};
        const std::map<int, qint64> &cells = m_cells.at(centre);
        for (const Worker &worker : shown) {
            const auto cell = cells.find(worker.number);
            line.cells.push_back(cell == cells.end() ? 0.0 : rounded(cell->second));
        }
        result.push_back(std::move(line));
    }
    Line blank;
    blank.blank = true;
    blank.cells.assign(shown.size(), 0.0);
    result.push_back(std::move(blank));
    Line total;
    for (const Worker &worker : shown)
        total.cells.push_back(rounded(m_workerTotals.at(worker.number)));
    // Summed from the exact totals of all workers, so it can exceed the sum of the columns shown.
    total.total = rounded(
        std::accumulate(m_workerTotals.begin(), m_workerTotals.end(), qint64(0),
                        [](qint64 sum, const auto &worker) { return sum + worker.second; }));
    result.push_back(std::move(total));
    return result;
}

} // namespace statistics::workerprints
