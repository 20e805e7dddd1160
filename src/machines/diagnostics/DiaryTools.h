#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace core::db {
class Connection;
}

namespace machines::diagnostics {

// The tools on a machine's stored readings (DenikDg) and on the readings of
// its other diagnostics (DGoOdecty). Each change is one transaction; a
// failure leaves the readings and the machine's summary as they were.
class DiaryTools
{
    Q_DECLARE_TR_FUNCTIONS(TfrmStroje)

public:
    explicit DiaryTools(core::db::Connection &connection);

    // The average daily increment of a machine: the increments after its
    // first (starting) reading over the days from the first to the last of
    // them, both counted; 3 decimals, ties to even. None with fewer than two
    // readings.
    std::optional<double> averageIncrement(const QString &machine) const;
    // The average on the machine and on its kinds under diagnostic control
    // of the machine's diagnostic code (or of none).
    void assignAverage(const QString &machine, double average);
    // Every machine given with at least two readings gets its own average,
    // in one transaction; progress(done, total) after each machine. Answers
    // how many got one.
    int assignAverages(const QStringList &machines,
                       const std::function<void(int done, int total)> &progress = {});

    // The reading after `previous` in reading order when its starting state
    // differs from the state that reading left: what a chain repair would
    // set. None when the chain holds there.
    struct ChainBreak
    {
        QString machine;
        qint64 reading = 0;
        double current = 0;
        double expected = 0;
    };
    std::optional<ChainBreak> chainBreakAt(const QString &machine, qint64 reading) const;
    // Sets the reading's starting state and derives its increment ("Stav")
    // or its state (otherwise).
    void repairChain(const ChainBreak &chainBreak);

    // Deletes the machine's last reading and derives the machine's summary
    // (DatZapDg, DatCasOdectu, PorOdectu, PripojenK, StavDg) from the one
    // left, or clears it, together. False when there was none.
    bool deleteLastReading(const QString &machine);
    // The same for one other diagnostic: its state's StavDg and
    // DatCasOdectu follow the last reading left.
    bool deleteLastOtherReading(const QString &machine, const QString &diagnostic);

    // The chain recalculation of the one installation that asks for it:
    // readings written after the cut-off start from the state the reading
    // before them left (0 for a machine's first). Each changed machine is
    // committed on its own with its summary; stop() is asked before each
    // machine. Answers the log lines of the changed machines.
    QStringList recalculateChains(const QDateTime &writtenAfter,
                                  const std::function<bool()> &stop = {},
                                  const std::function<void(int done, int total)> &progress = {});

private:
    void writeAverage(const QString &machine, double average);
    // keepAttachment: an empty attachment of the reading leaves the machine's.
    void deriveSummary(const QString &machine, bool keepAttachment);

    core::db::Connection &m_connection;
};

// Rounds to 3 decimals with ties to the even digit.
double roundIncrement(double value);

} // namespace machines::diagnostics
