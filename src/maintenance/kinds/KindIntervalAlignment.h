#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::kinds {

// Brings every machine's copy of a kind's interval and tolerances (and of a
// diagnostic kind's period) back in line with the kind, in one transaction:
// calendar kinds in the main and further stepped series, diagnostic kinds in
// the diagnostic slots, every kind in its non-stepped rows. One line per
// changed value says what changed; each slot is written by one statement.
class KindIntervalAlignment
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmStupneUdrzby)

public:
    struct Kind
    {
        QString name;
        QString control; // RidU
        int interval = 0;
        int before = 0;    // Te
        int after = 0;     // To
        double period = 0; // PeriodaDg
    };

    explicit KindIntervalAlignment(core::db::Connection &connection);

    // The kind as the row stands, also while it is being edited.
    static Kind of(const core::data::Dataset &kinds);

    // The log lines of what changed; empty when every copy agreed.
    QStringList run(const Kind &kind);

private:
    void seriesSlots(const Kind &kind, const QString &table, const QString &machineField,
                     QStringList &lines);
    void diagnosticSlots(const Kind &kind, QStringList &lines);
    void nonStepped(const Kind &kind, QStringList &lines);

    core::db::Connection &m_connection;
};

} // namespace maintenance::kinds
