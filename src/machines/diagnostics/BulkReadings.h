#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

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

// One reading written to many machines at once from a template (the reading
// entered on the diary's entry page): each machine's reading copies it and
// takes its own type, numbers and previous state, and the machine its new
// state. A run is one transaction: all readings and machine updates, or none.
// Bulk readings reset no counters, move no tool and replan nothing.
class BulkReadings
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDenikDg)

public:
    using Progress = std::function<void(int done, int total)>;

    BulkReadings(core::db::Connection &connection, const core::Clock &clock, QString userName);

    // The machines of a filter and whether they share one reading type and
    // one diagnostic (those of the first machine): a log line for each
    // difference, prefixed by `prefix`.
    struct Survey
    {
        QStringList machines;
        QString type;
        QString diagnostic;
        QStringList differences;
    };
    static Survey survey(core::data::Dataset &machines, const QString &prefix = {},
                         const Progress &progress = {});

    // The attached tools: every tool gets the template's batch added to its
    // state, whatever its reading type, and is attached to `machine`.
    // Answers how many readings were written.
    int writeAttachedTools(const QVariantMap &reading, const QStringList &tools,
                           const QString &machine, const Progress &progress = {});
    // The machines of a surveyed filter: with `type` "Napocet" the batch is
    // added to each machine's state, otherwise the entered state becomes each
    // machine's and the batch follows. Answers how many were written.
    int writeFilter(const QVariantMap &reading, const QStringList &machines, const QString &type,
                    const Progress &progress = {});

private:
    enum class Value { Batch, State };
    int write(const QVariantMap &reading, const QStringList &machines, Value value,
              const QString &attachedTo, const Progress &progress);

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    QString m_userName;
};

} // namespace machines::diagnostics
