#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock::closing {

class ClosingRun;

// The start of the accounting stock: the current stock per material and
// store (`SkladStav`) becomes the closed state of the period before the
// first one, and its closing state the first period's opening. Writes the
// sums of the stock as they are, so a repeated start leaves the same rows.
class AccountingStart
{
public:
    AccountingStart(const core::db::Connection &connection, bool fifo);

    // The start's steps in their order.
    enum Step { Header = 1, StoreStates, MonthlyRows, HeaderSums, Opening };

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // first: the first open period; before: the one before it.
    void run(const QString &first, const QString &before, const QDateTime &now, int userCode,
             ClosingRun &run);

private:
    struct Data;

    void enter(Step step);
    void makeHeader(const QString &before, const QDateTime &now, int userCode);
    void addStoreStates(Data &d, ClosingRun &run);
    void writeMonthlyRows(Data &d);
    void sumHeader(const QString &before);
    void open(const Data &d, ClosingRun &run);

    const core::db::Connection &m_connection;
    bool m_fifo;
    std::function<void(Step)> m_stepHook;
};

} // namespace stock::closing
