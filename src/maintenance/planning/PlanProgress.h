#pragma once

#include <QString>

namespace maintenance::planning {

// What a planning run tells its dialog while it works, and how it learns that
// the user pressed "Zrušit". The run paces the rows itself.
class PlanProgress
{
public:
    virtual ~PlanProgress() = default;

    // The status line of the step that begins.
    virtual void status(const QString &text) { Q_UNUSED(text); }
    // What the counter counts: machines or rows.
    virtual void counting(const QString &caption) { Q_UNUSED(caption); }
    virtual void machine(const QString &number, const QString &name)
    {
        Q_UNUSED(number);
        Q_UNUSED(name);
    }
    // Row i of total (from 1).
    virtual void row(qint64 i, qint64 total)
    {
        Q_UNUSED(i);
        Q_UNUSED(total);
    }
    virtual bool cancelled() const { return false; }
};

} // namespace maintenance::planning
