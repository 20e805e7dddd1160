#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <stdexcept>

namespace core::services {
class BusyIndicator;
}

namespace stock::closing {

// What a closing step shows while it runs: the step label of the main
// window ("3/13"), the fill in percent; the held Esc key stops a run.
struct ClosingProgress
{
    std::function<void(const QString &label)> step;
    std::function<void(int percent)> fill;
    std::function<bool()> stopRequested;
    std::function<void(bool busy)> busy;
};

// Progress that shows only the busy cursor of the indicator (none: nothing).
ClosingProgress busyProgress(core::services::BusyIndicator *indicator);

// A run the user stopped; the caller rolls back as for any failure.
class ClosingStopped : public std::runtime_error
{
public:
    ClosingStopped()
        : std::runtime_error("stopped by the user")
    {
    }
};

// The step protocol of a closing: counts the steps of the run (the caller
// resets the counter), reports each as "n/total" and the rows done in it.
class ClosingRun
{
public:
    explicit ClosingRun(const ClosingProgress &progress, int &counter, int total)
        : m_progress(progress)
        , m_counter(counter)
        , m_total(total)
    {
    }
    // The run keeps the progress by reference: a temporary would be gone at the first step.
    ClosingRun(ClosingProgress &&, int &, int) = delete;

    void beginStep(int rows)
    {
        ++m_counter;
        beginLabelled(QString::number(m_counter) + u'/' + QString::number(m_total), rows);
    }
    // A step with its own label ("K1/4", "1/2").
    void beginLabelled(const QString &label, int rows)
    {
        m_rows = rows;
        m_done = 0;
        if (m_progress.step)
            m_progress.step(label);
        if (m_progress.fill)
            m_progress.fill(0);
    }
    // One row of the step done; throws ClosingStopped while Esc is held.
    void row()
    {
        ++m_done;
        if (m_progress.fill && m_rows > 0 && (m_done % 256 == 0 || m_done == m_rows))
            m_progress.fill(int(qint64(m_done) * 100 / m_rows));
        if (m_progress.stopRequested && m_done % 256 == 0 && m_progress.stopRequested())
            throw ClosingStopped();
    }
    void full()
    {
        if (m_progress.fill)
            m_progress.fill(100);
    }

private:
    const ClosingProgress &m_progress;
    int &m_counter;
    int m_total;
    int m_rows = 0;
    int m_done = 0;
};

} // namespace stock::closing
