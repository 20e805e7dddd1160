#pragma once

#include <QCoreApplication>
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

// The save of a reading of one of a machine's other diagnostics (a DGoOdecty
// row being entered): the reading with its diagnostic's state row (StavDg,
// DatCasOdectu) in one transaction. The machine, the tool movements and the
// maintenance counters are not touched.
class OtherReadingSave
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDenikDgO)

public:
    OtherReadingSave(core::db::Connection &connection, const core::Clock &clock, QString userName);

    // The diagnostics the machine keeps a state of, in code order.
    QStringList diagnosticsOf(const QString &machine) const;
    // The state row chosen for the reading being entered: its type and state
    // become the reading's. Answers the type, none without such a row.
    std::optional<QString> takeState(core::data::Dataset &reading, const QString &diagnostic);
    // Stores the reading; throws (the cursor still inserting) when it cannot.
    void save(core::data::Dataset &reading);

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    QString m_userName;
};

} // namespace machines::diagnostics
