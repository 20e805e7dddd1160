#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace statistics::downtime {

// One period of a downtime trend: the hours and records of up to ten slots
// (repair types or machines) and their sums.
struct TrendRow
{
    static constexpr int slots = 10;

    QString key;
    std::array<double, slots> hours{};
    std::array<qint64, slots> actions{};
    double hoursSum = 0;
    qint64 actionsSum = 0;
};

// The periods of a trend in key order, which is time order.
class TrendTable
{
public:
    // Adds a grouped row to its period; a slot of -1 counts in the sums only.
    void add(const QString &key, int slot, double hours, qint64 actions);
    void sort();

    const std::vector<TrendRow> &rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.empty(); }
    // The row of a period key; -1 when there is none.
    int rowOf(const QString &key) const;

private:
    std::vector<TrendRow> m_rows;
    QHash<QString, int> m_index;
};

} // namespace statistics::downtime
