#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace machines::diagnostics {

class BatchFile;

// A reading batch taken from its file into the readings diary: the load
// checks the file's waiting records against the machine register and fills
// the work table DenikDgDav for review; the import writes each work row as a
// reading with its machine's new state (and a tool movement into production
// where the settings ask), numbered under one batch header, in one
// transaction, and then marks the file's records done. A failure leaves the
// diary and the file as they were, so a rerun continues cleanly.
class BatchImport
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDenikDgDav)

public:
    struct Settings
    {
        bool connectedNumbers = false; // Param.ImpDiagPellar
        bool otherNumbers = false;     // Param.ImpDiagTilbern
        bool movements = false;        // Param.JePohNastrVSzDavky
        QString productionState;       // Param.KodStavV
        bool noRepeatTest = false;     // an installation that writes duplicates
        static Settings read(const core::db::Connection &connection);
    };
    using Progress = std::function<void(int done, int total)>;

    BatchImport(core::db::Connection &connection, const core::Clock &clock, QString userName,
                Settings settings);

    struct Load
    {
        int rows = 0;
        double sum = 0;
        QDate first;
        QDate last;
        bool blocked = false;
        QStringList log; // blocking problems and warnings
    };
    // Empties the work table and loads the file's waiting records into it.
    Load load(BatchFile &file, const Progress &progress = {});
    // Whether one of the six newest batches has the file's record count and
    // the batch sum: the file was probably imported already.
    bool looksImported(const BatchFile &file, double sum) const;

    struct Result
    {
        qint64 batch = 0;
        int written = 0;
        QStringList log; // the skipped duplicates and a missing file record
    };
    // Imports the work table. Throws when another workstation imports the
    // same file, or when the database refuses a write (nothing is written).
    Result import(BatchFile &file, const Load &load, const Progress &progress = {});
    void clearWork();

    static QString lockedText(const QString &file);

private:
    struct Machine
    {
        QString number;
        QString type;
        QString other;
        double state = 0;
        QString stav;
        QString attachedTo;
        QDateTime lastMove;
        QVariantList types;
        QString stateCode;
    };
    // What the import writes, gathered row by row and sent when the rows
    // are through: each a statement would be a round trip to the server.
    struct Writes
    {
        QList<QVariantMap> readings;  // in the order they take their numbers
        QList<QVariantMap> movements; // the same
        struct State
        {
            QVariantMap columns; // the machine's new state, the latest reading's
            qsizetype reading = -1;
            qsizetype movement = -1;
        };
        QHash<QString, State> machines;
        QStringList order; // the machines in the order first written
    };
    void readMachines();
    const Machine *machine(const QString &number) const;
    QSet<qint64> repeatedWork(qint64 batch) const;
    void write(Machine &machine, const QVariantList &row, qint64 batch, Writes &writes);
    void send(const Writes &writes);

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    QString m_userName;
    Settings m_settings;
    QHash<QString, Machine> m_machines;
    QMultiHash<QString, QString> m_byOther;
};

} // namespace machines::diagnostics
