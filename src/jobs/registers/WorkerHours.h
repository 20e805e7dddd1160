#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace jobs {

// The planned and reported hours of the printed work reports summed per
// worker and over all of them, and the fulfilment of such sums as printed:
// 100 + (planned − reported) / planned × 100, "0.00 %" without a plan.
class WorkerHours
{
public:
    struct Sums
    {
        double planned = 0;
        double hours = 0;
    };

    // Walks the reports as they are listed and leaves them on the first.
    explicit WorkerHours(core::data::Dataset &reports);

    Sums of(const QVariant &worker) const { return m_workers.value(worker.toLongLong()); }
    Sums total() const { return m_total; }

    static QString fulfilment(const Sums &sums);

private:
    QHash<qint64, Sums> m_workers;
    Sums m_total;
};

} // namespace jobs
