#pragma once

#include <QDate>

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace statistics::downtime {

// Called now and then while a fill reads, so the window stays live and its
// bar moves; false stops the fill. A read that knows how far it is passes its
// whole per cent; one that does not passes nothing and leaves the bar alone.
class FillProgress
{
public:
    static constexpr int unknown = -1;

    FillProgress() = default;
    // A watcher that takes the per cent.
    template<typename Step>
    requires(!std::same_as<std::remove_cvref_t<Step>,
                           FillProgress> && std::is_invocable_r_v<bool, Step &, int>)
        FillProgress(Step step)
        : m_step(std::move(step))
    {
    }
    // A watcher that only keeps the window live.
    template<typename Step>
    requires(
        !std::same_as<
            std::remove_cvref_t<Step>,
            FillProgress> && !std::is_invocable_v<Step &, int> && std::is_invocable_r_v<bool, Step &>)
        FillProgress(Step step)
        : m_step([step = std::move(step)](int) mutable { return step(); })
    {
    }

    bool operator()() const { return m_step(unknown); }
    bool operator()(int percent) const { return m_step(percent); }
    explicit operator bool() const { return bool(m_step); }

private:
    std::function<bool(int)> m_step;
};

// Follows a read ordered by day through its period: the share of the
// period's days already read, reported when it grows, and at least every
// thousand rows so that the window stays live.
class PeriodProgress
{
public:
    PeriodProgress(const FillProgress &progress, QDate from, QDate to);

    // The next row, of this day; false when the user stopped the read.
    bool row(QDate day);

private:
    const FillProgress &m_progress;
    QDate m_from;
    qint64 m_days = 1;
    int m_percent = 0;
    int m_rows = 0;
};

} // namespace statistics::downtime
