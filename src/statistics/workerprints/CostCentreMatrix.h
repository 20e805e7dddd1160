#pragma once

#include <QString>

#include <map>
#include <vector>

namespace statistics::workerprints {

// Hours by cost centre (lines) and worker (columns). Sums are kept exact in
// millionths of an hour and rounded once, to hundredths with ties to even,
// when read. Only active workers with hours get a column; the hours of any
// other worker still count in the centres' and the grand total.
class CostCentreMatrix
{
public:
    struct Worker
    {
        int number = 0;
        QString name;
        QString surname;
    };

    struct Line
    {
        QString centre;
        std::vector<double> cells; // one per column; 0: no hours
        double total = 0;
        bool blank = false; // the empty line before the grand total
    };

    // The active workers, in the order their columns take.
    explicit CostCentreMatrix(std::vector<Worker> activeWorkers);

    // A work row; centres keep the order they first come in.
    void add(const QString &centre, int worker, double hours);

    std::vector<Worker> columns() const;
    // "[number] N. Surname".
    static QString columnLabel(const Worker &worker);
    // The centres' lines, an empty line, then the grand total (centre empty,
    // each column's worker total, the sum of every worker's hours).
    std::vector<Line> lines() const;

    // Millionths of an hour as hundredths, ties to even.
    static double rounded(qint64 millionths);

private:
    static qint64 millionthsOf(double hours);

    std::vector<Worker> m_active;
    std::vector<QString> m_centres;
    std::map<QString, std::map<int, qint64>> m_cells;
    std::map<QString, qint64> m_centreTotals;
    std::map<int, qint64> m_workerTotals;
};

} // namespace statistics::workerprints
