#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace failures::takeover {

// The restart of a taken-over report written into its maintenance record
// and the machine's downtime rows. Runs inside the caller's transaction and
// shows nothing: the message for the user is left in message().
class StartUpDowntime
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit StartUpDowntime(core::db::Connection &connection);

    // The hours of a downtime from its start to its end; a start day later
    // than the end day counts within the end's day only.
    static double hours(const QDateTime &startDay, const QTime &start, const QDateTime &endDay,
                        const QTime &end);

    // Every maintenance record of the report ends at the restart.
    void closeRecords(int porHlas, const QDateTime &rozjezd);
    // ZapisProstojeMTBF: the report's first record ends at the restart and
    // the time from the end of its last downtime row until the restart is
    // written as rows of the downtime type, one per calendar day; the rows
    // of that type a previous take-over wrote for the record go first.
    void ZapisProstojeMTBF(int porHlas, const QString &machine, const QDateTime &rozjezd,
                           const QString &typProstoj);

    const QString &message() const { return m_message; }
    // The report had no maintenance record (a warning, not a note).
    bool noRecord() const { return m_noRecord; }
    int written() const { return m_written; }

private:
    void close(const QVariantList &key, const QDateTime &start, const QTime &startTime,
               const QDateTime &rozjezd);

    core::db::Connection &m_connection;
    QString m_message;
    int m_written = 0;
    bool m_noRecord = false;
};

} // namespace failures::takeover
