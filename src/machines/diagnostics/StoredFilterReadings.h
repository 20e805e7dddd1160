#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {
class Clock;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::diagnostics {

// The bulk readings by stored filters (FiltrDenikDg): each group row names a
// stored machine filter (UISFiltr) and takes one value, which a run writes
// to every machine the filter selects, each row in a transaction of its own.
class StoredFilterReadings
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDenikDg)

public:
    StoredFilterReadings(core::db::Connection &connection, const core::Clock &clock,
                         QString userName);

    // Whether a value typed into a row asks first: a state row's value not
    // above the last one written.
    static bool asksAboutValue(const QString &type, double value, const QVariant &last);
    QString valueQuestion(const QString &value, const QString &last) const;

    // The stored filter applied to the machines cursor (closed, filtered,
    // opened); false when the filter no longer exists.
    bool applyFilter(core::data::Dataset &machines, int filter) const;
    // The row's filter chosen: its type and diagnostic follow its machines
    // (emptied when they differ). Answers the differences.
    QStringList chooseFilter(core::data::Dataset &machines, int row, int filter);

    struct Run
    {
        QDateTime stamp;
        int written = 0;
        int rows = 0;
        QStringList log;      // the rows' machines that differ
        QStringList errors;   // rows that failed, rolled back alone
        bool refused = false; // a transaction of the connection was running
    };
    // Every row with a value and a filter, in the order of Por.
    Run run(core::data::Dataset &machines);

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    QString m_userName;
};

} // namespace machines::diagnostics
