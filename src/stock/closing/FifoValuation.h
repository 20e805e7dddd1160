#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock::closing {

class ClosingRun;
struct ClosingSettings;

// FIFO valuation of a period: the receipt layers (`SklPrijPol`) carried over
// from the period before and opened by the period's receipts, every issue
// and transfer split over them in receipt order (`SklDokRPP`), cancellations
// reversed or re-booked, the lines valued at the weighted price of their
// parts. The layers and split rows of the period and later ones are rebuilt
// whole, so a second run gives the same rows.
class FifoValuation
{
    Q_DECLARE_TR_FUNCTIONS(stock::closing::TfrmUzaverka)

public:
    FifoValuation(const core::db::Connection &connection, core::Prompt &prompt);

    // The run's steps in their order.
    enum Step {
        Clear = 1,
        CarryOver,
        ReadLines,
        OpenLayers,
        PeriodReceiptCancels,
        EarlierIssueCancels,
        EarlierReceiptCancels,
        IssuesAndTransfers,
        SecondPass,
        Write
    };

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // Six progress steps; false when the run failed (a receipt number used
    // twice, an issue the layers cannot cover): the caller rolls back.
    bool run(const ClosingSettings &settings, ClosingRun &run);

private:
    struct Data;
    struct Line;
    struct Split;

    void enter(Step step);
    void clear(Data &d);
    void carryOver(Data &d, const QString &previous, ClosingRun &run);
    void readLines(Data &d);
    bool openLayers(Data &d, ClosingRun &run);
    void takePeriodReceiptCancels(Data &d, ClosingRun &run);
    void giveBackEarlierIssueCancels(Data &d, ClosingRun &run);
    void takeEarlierReceiptCancels(Data &d, ClosingRun &run);
    void issueAndTransfer(Data &d, ClosingRun &run);
    void valueSecondPass(Data &d);
    void write(const Data &d);
    void reverse(Data &d, Line &l, std::vector<Split> cancelled, bool revive);
    void tellMissingLayer(const Line &l, qint64 prijPC);

    const core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    std::function<void(Step)> m_stepHook;
};

} // namespace stock::closing
