#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::diagnostics {

// The save of one reading of a machine's counter (a DenikDg row being entered
// in the diary's cursor): the reading with the machine's summary (StavDg,
// DatZapDg, DatCasOdectu, PripojenK, PorOdectu) and, when the new state counts
// as zero, the reset of the diagnostic maintenance counters, in one
// transaction; a failure leaves the machine as it was and the reading in
// entry. The tool movement the reading induces follows as a change of its own.
class ReadingSave
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDenikDg)

public:
    ReadingSave(core::db::Connection &connection, core::Prompt &prompt, const core::Clock &clock,
                QString userName);

    // The machine chosen for the reading being entered: its type, numbers
    // and state become the reading's. A machine without a reading type is
    // refused with a warning and the reading is left as it was. Answers the
    // type taken.
    std::optional<QString> takeMachine(core::data::Dataset &reading, const QString &machine);

    // Stores the reading; answers its PorOdectu. Throws (the cursor still
    // inserting) when it cannot be stored.
    qint64 save(core::data::Dataset &reading);

    // Whether a state resets the counters: rounded to a whole number with
    // halves to the even neighbour, it is 0 (from -0.5 to 0.5).
    static bool countsAsZero(double state);

    // The movement of the tool into the state the stored reading induces
    // (VyvolStav, VyvolKodStav), asking first when the reading is not later
    // than the tool's last movement. Answers the tool's new state, none when
    // nothing moved.
    std::optional<QString> moveTool(qint64 reading);

    // The hours between two moments, to two decimals, as a movement keeps
    // them in Trvani.
    static double hoursBetween(const QDateTime &from, const QDateTime &to);

private:
    void updateMachine(const core::data::Dataset &reading, const QDateTime &saved);
    void resetCounters(const QString &machine, const QDateTime &readingTime);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    QString m_userName;
};

// When a reading was taken: its day and time of day.
QDateTime readingTime(const QVariant &date, const QVariant &time);

} // namespace machines::diagnostics
