#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock::closing {

class ClosingRun;

// The FIFO consistency check of a period: its closing states, its stock
// lines and its receipt layers gathered per material and store into
// `KSklad`, and whether every difference stays within the tolerance.
class ConsistencyCheck
{
public:
    explicit ConsistencyCheck(const core::db::Connection &connection);

    // The check's steps in their order.
    enum Step { Clear = 1, States, Lines, Layers, Write };

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // True when no row of the period differs by more than tolerance.
    bool run(const QString &period, double tolerance, ClosingRun &run);
    // Whether a stored check row differs beyond the tolerance, as the check
    // decides; value reads a column of the row.
    static bool differs(const std::function<QVariant(const QString &)> &value, double tolerance);

private:
    struct Rows;

    void enter(Step step);
    void addStates(const QString &p, Rows &rows, ClosingRun &run);
    void addLines(const QString &p, Rows &rows, ClosingRun &run);
    void addLayers(const QString &p, Rows &rows, ClosingRun &run);
    bool write(const QString &p, double tolerance, const Rows &rows, ClosingRun &run);

    const core::db::Connection &m_connection;
    std::function<void(Step)> m_stepHook;
};

} // namespace stock::closing
