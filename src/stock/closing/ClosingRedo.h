#pragma once

#include "stock/closing/ClosingUndo.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock::closing {

// "Víceměsíční vracení + přepočet": the accounting period taken back month
// by month to a period the user names, then, if he wants, every month from
// there closed again (the preliminary and the accounting closing) up to the
// month it started from, which gets a fresh preliminary closing. Each month
// is a transaction of its own; an end in the middle leaves the months done
// so far, and the current period tells where it stopped. The closing mark is
// held from the first undo to the end, so no document is fixed between the
// months; the stages are made with ClosingMark::Services::heldByCaller.
class ClosingRedo
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Steps
    {
        std::function<ClosingUndo::Outcome()> undo;
        // The closings of the current period without questions; false when
        // refused or failed.
        std::function<bool()> preliminary;
        std::function<bool()> accounting;
        // The last closing's FIFO consistency check found differences.
        std::function<bool()> inconsistent;
        // The month being worked on ("MM/YYYY"), shown while `visible`.
        std::function<void(const QString &month, bool visible)> month;
    };

    // mark: the run's closing mark, not yet taken.
    ClosingRedo(core::db::Connection &connection, core::Prompt &prompt, ClosingMark &mark,
                Steps steps);

    // True when the months were taken back (and closed again when asked).
    bool run();

    // Whether `target` may be the period to go back to from `start`.
    bool acceptable(const QString &target, const QString &start) const;

private:
    QString current() const;
    void showMonth(bool visible);
    bool undoTo(const QString &target);
    bool closeUpTo(const QString &start);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    ClosingMark &m_mark;
    Steps m_steps;
};

} // namespace stock::closing
