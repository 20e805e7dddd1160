#pragma once

#include "core/benchmark/BenchmarkHooks.h"
#include "core/data/Bookmark.h"
#include "core/data/TableDataset.h"

#include <QObject>
#include <QTime>
#include <QTimer>

#include <chrono>
#include <optional>

namespace core::data {
class DataModules;
}

namespace core::benchmark {

class Pinger;

// Times this workstation against the database server: writes, sums, reads
// and deletes scratch rows (TestRus), reads the machine table back and
// forth, pings the server and stores the timings as one TestZaznam row. In a
// network test every workstation with the benchmark open joins at the agreed
// time; each waits for the others' rows (never blocking the event loop) and
// compares every run with the fastest and the average.
class DatabaseBenchmark : public QObject
{
    Q_OBJECT

public:
    DatabaseBenchmark(data::DataModules &modules, BenchmarkHooks hooks, Pinger &pinger,
                      QObject *parent = nullptr);
    ~DatabaseBenchmark() override;

    static constexpr int defaultRows = 10000;
    static constexpr int databaseReads = 100;
    static constexpr std::chrono::minutes defaultWaitLimit{10};

    void setRowCount(int rows) { m_rowCount = rows; }
    void setWaitLimit(std::chrono::milliseconds limit) { m_waitLimit = limit; }
    void setPollInterval(std::chrono::milliseconds interval);

    // The form opens: the results on their last row; a network test whose
    // time has passed is forgotten.
    void open();
    // Schedules the network test at time (above 0:00); false for none.
    bool schedule(const QTime &time);
    // Every second: joins the scheduled network test at the first tick at or
    // after its time, once per schedule; the run starts right after the tick.
    void tick();
    // Runs one measurement. The stages run at once; a network test then
    // waits for the others and ends later. runEnded() tells the end either way.
    void start();
    bool isRunning() const { return m_running; }

    // The latency to the database server, for the pop-up menu. Throws
    // PingError.
    QString latencyText();

Q_SIGNALS:
    void runStarted();
    // "1/5" … "5/5", or "Test ukončen na n z m PC", with the percent done.
    void stageChanged(const QString &stage, int percent);
    // The run is over: message is the end message, or the error's text when
    // failed.
    void runEnded(const QString &message, bool failed);

private:
    void appendResultRow();
    void createRows();
    void sumRows();
    void readRows();
    void deleteRows();
    void readDatabase();
    void storeTimes();
    void waitForOthers();
    void compare(int finishedRows);
    void finish();
    void storeLatency();
    void end(const QString &message, bool failed);
    void stage(int number);
    void repaint();
    int finishedRuns();
    void param(const QString &field, const QVariant &value);

    data::DataModules &m_modules;
    BenchmarkHooks m_hooks;
    Pinger &m_pinger;
    data::TableDataset m_results;
    QTimer m_poll;
    int m_rowCount = defaultRows;
    std::chrono::milliseconds m_waitLimit = defaultWaitLimit;
    bool m_running = false;
    // The schedule (day and time) this workstation has joined.
    std::optional<QDateTime> m_joined;
    // This run.
    data::Bookmark m_row;
    int m_por = 0;
    int m_expected = 0;
    QDateTime m_waitUntil;
    int m_stage = 0;
    int m_stageDone = 0;
    double m_casSum = 0;
    double m_casCteniDB = 0;
    QString m_userCodeText;
};

} // namespace core::benchmark
