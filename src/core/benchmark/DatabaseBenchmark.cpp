/*
 * Times database work in five stages: creating, summing, reading and deleting scratch rows, then
 * moving through fftStroje. start runs them in order and keeps the figures in one result row. For
 * a network run, schedule writes a time into the shared parameters, tick joins each workstation
 * when it comes, and after its own stages a workstation polls until the others have finished or
 * the wait limit passes. Then the totals are compared, the latency is added and the run number
 * moves on. Both finish and the error paths go through end, which restarts the timers and reports.
 */
#include "core/benchmark/DatabaseBenchmark.h"

#include "core/benchmark/LatencyTest.h"
#include "core/benchmark/Pinger.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/schema/SqlNames.h"

#include <QElapsedTimer>

#include <algorithm>
#include <exception>
#include <numeric>
#include <vector>

namespace core::benchmark {

using namespace Qt::StringLiterals;
using modules::TDM;
using modules::TDMarchiv;

namespace {

constexpr int stages = 5;
constexpr double nsPerSecond = 1e9;

using core::modules::tdm2::ensureOpen;

// Three decimals with a point whatever the program's locale: 1.23456 gives "1.235".
QString seconds(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

// m_results is a dataset of the benchmark's own beside TDMarchiv's tblTestZaznam, so the ranges
// and moves of a run do not shift the cursor of that one. The poll timer is only set up here;
// waitForOthers starts it.
DatabaseBenchmark::DatabaseBenchmark(data::DataModules &modules, BenchmarkHooks hooks,
                                     Pinger &pinger, QObject *parent)
    : QObject(parent)
    , m_modules(modules)
    , m_hooks(std::move(hooks))
    , m_pinger(pinger)
    , m_results(modules.context().connection, modules.context().table(u"TestZaznam"_s),
                u"tblTestZaznam"_s)
{
    m_results.setIndexName(u"byDefault"_s);
    m_poll.setInterval(1000);
    connect(&m_poll, &QTimer::timeout, this, &DatabaseBenchmark::waitForOthers);
}

DatabaseBenchmark::~DatabaseBenchmark()
{
    // Closed while waiting for the others: the main window's timers run again.
    if (m_running && m_hooks.pauseTimers)
        m_hooks.pauseTimers(false);
}

void DatabaseBenchmark::setPollInterval(std::chrono::milliseconds interval)
{
    m_poll.setInterval(interval);
}

// Writes one field of the shared parameters and posts it at once. The dataset must be open, which
// the callers see to first.
void DatabaseBenchmark::param(const QString &field, const QVariant &value)
{
    data::TableDataset &params = m_modules.get<TDM>().fftParam;
    params.edit();
    params[field] = value;
    params.post();
}

void DatabaseBenchmark::open()
{
    data::TableDataset &results = m_modules.get<TDMarchiv>().tblTestZaznam;
    ensureOpen(results);
    results.last();
    data::TableDataset &params = m_modules.get<TDM>().fftParam;
    ensureOpen(params);
    params.refresh();
    const QVariant time = params[u"BenchmarkTime"_s].value();
    // A time already past today is dropped with its count, so that an old schedule does not start
    // a run. With 14:00 stored, opening at 14:05 clears it, and opening at 13:55 keeps it.
    if (!time.isNull() && m_modules.context().now().time() > params[u"BenchmarkTime"_s].asTime()) {
        param(u"BenchmarkTime"_s, QVariant());
        param(u"BenchmarkPC"_s, 0);
    }
}

// Midnight is refused along with invalid times, so 00:00 cannot be scheduled. The count goes back
// to 0 because each workstation adds itself in tick.
bool DatabaseBenchmark::schedule(const QTime &time)
{
    if (!time.isValid() || time == QTime(0, 0))
        return false;
    data::TableDataset &params = m_modules.get<TDM>().fftParam;
    ensureOpen(params);
    params.refresh();
    param(u"BenchmarkTime"_s, time);
    param(u"BenchmarkPC"_s, 0);
    return true;
}

// Meant to be called again and again: it rereads the shared parameters each time, so a schedule
// set on another workstation is noticed here.
void DatabaseBenchmark::tick()
{
    if (m_running)
        return;
    data::TableDataset &params = m_modules.get<TDM>().fftParam;
    ensureOpen(params);
    params.refresh();
    if (params[u"BenchmarkTime"_s].isNull())
        return;
    const QTime time = params[u"BenchmarkTime"_s].asTime();
    const QDateTime now = m_modules.context().now();
    const QDateTime schedule(now.date(), time);
    // m_joined holds date and time together, so a workstation joins a schedule once, though later
    // ticks the same day still find the time passed. The same time on the next day is a new
    // schedule.
    if (now.time() < time || m_joined == schedule)
        return;
    m_joined = schedule;
    // One statement, so workstations joining in the same second all count.
    db::Connection &connection = m_modules.context().connection;
    const QString count = connection.dialect().identifier(u"BenchmarkPC"_s);
    connection.exec(u"UPDATE %1 SET %2 = COALESCE(%2, 0) + 1"_s.arg(
        connection.dialect().identifier(u"Param"_s), count));
    // The run starts after this tick, so every workstation ticking in the
    // same second has joined before anyone counts the participants.
    QTimer::singleShot(0, this, &DatabaseBenchmark::start);
}

void DatabaseBenchmark::start()
{
    // Checked again although tick has checked it, since another start may have come between the
    // tick and this delayed call.
    if (m_running)
        return;
    m_running = true;
    m_row = {};
    if (m_hooks.pauseTimers)
        m_hooks.pauseTimers(true);
    Q_EMIT runStarted();
    try {
        appendResultRow();
        createRows();
        sumRows();
        readRows();
        deleteRows();
        readDatabase();
        storeTimes();
        // m_expected is the joined count read by appendResultRow. At 0 the run is a lone one and
        // finishes without waiting.
        if (m_expected > 0) {
            // Everyone who joined by now takes part.
            data::TableDataset &params = m_modules.get<TDM>().fftParam;
            params.refresh();
            // The count may have grown during the stages, and max keeps it from falling: 2 read at
            // first and 3 now waits for 3, while a count reset to 0 still waits for 2.
            m_expected = std::max(m_expected, params[u"BenchmarkPC"_s].asInt());
            m_waitUntil = QDateTime::currentDateTimeUtc().addMSecs(m_waitLimit.count());
            waitForOthers();
            return;
        }
        finish();
    } catch (const std::exception &error) {
        end(QString::fromUtf8(error.what()), true);
    }
}

// Announces a stage at 0 percent, for example "2/5", and lets the screen repaint before the
// blocking work begins.
void DatabaseBenchmark::stage(int number)
{
    m_stage = number;
    Q_EMIT stageChanged(u"%1/%2"_s.arg(number).arg(stages), 0);
    repaint();
}

void DatabaseBenchmark::repaint()
{
    if (m_hooks.repaint)
        m_hooks.repaint();
}

// Reads the run number and the joined count, then adds this workstation's row. The row has no
// CasSum yet, which is how the others see that this run is still going.
void DatabaseBenchmark::appendResultRow()
{
    TDM &dm = m_modules.get<TDM>();
    const int clients = m_hooks.registeredClients ? m_hooks.registeredClients() : 0;
    const QString ip = m_hooks.ipAddress ? m_hooks.ipAddress() : QString();
    ensureOpen(dm.fftParam);
    dm.fftParam.refresh();
    m_por = dm.fftParam[u"BenchmarkPor"_s].asInt();
    m_expected = dm.fftParam[u"BenchmarkPC"_s].asInt();
    ensureOpen(m_results);
    m_results.cancelRange();
    m_results.append();
    m_results[u"Por"_s] = m_por;
    m_results[u"KodUIS"_s] = dm.loggedUserCode();
    m_results[u"Cas"_s] = m_modules.context().now();
    m_results[u"IP"_s] = ip;
    m_results[u"PocetUIS"_s] = clients;
    // A lone run knows its number of workstations now; in a network run compare fills it in.
    if (m_expected == 0)
        m_results[u"PocetPC"_s] = 1;
    m_results.post();
    // Later steps find the row again by this bookmark, so it is taken once the row is posted.
    m_row = m_results.bookmark();
}

void DatabaseBenchmark::createRows()
{
    stage(1);
    TDM &dm = m_modules.get<TDM>();
    const QString ip = m_results[u"IP"_s].asString();
    data::TableDataset &scratch = m_modules.get<TDMarchiv>().tblTestRus;
    ensureOpen(scratch);
    QElapsedTimer total;
    QElapsedTimer sincePost;
    total.start();
    sincePost.start();
    qint64 longestGap = 0;
    // Progress is reported about a hundred times: 1000 rows give a step of 10. Below 100 rows the
    // division gives 0, and max makes it 1 so that the remainder below does not divide by zero.
    const int step = std::max(1, m_rowCount / 100);
    for (int i = 0; i < m_rowCount; ++i) {
        scratch.append();
        scratch[u"KodUIS"_s] = dm.loggedUserCode();
        scratch[u"IP"_s] = ip;
        scratch[u"CasZalozeni"_s] = m_modules.context().now();
        scratch.post();
        // The gap runs from one post to the next, so it includes the progress signal and repaint
        // that follow a reported row.
        longestGap = std::max(longestGap, sincePost.nsecsElapsed());
        sincePost.restart();
        if (i % step == 0) {
            Q_EMIT stageChanged(u"1/%1"_s.arg(stages), i * 100 / m_rowCount);
            repaint();
        }
    }
    // Leaves m_results on this run's row; the next three stages edit it where it stands without
    // going to the bookmark again.
    m_results.gotoBookmark(m_row);
    m_results.edit();
    m_results[u"CasZalozeni"_s] = double(total.nsecsElapsed()) / nsPerSecond;
    // Milliseconds divided by 100, as the results have always been compared.
    m_results[u"MaxProdleva"_s] = double(longestGap) / 1e6 / 100.0;
    m_results.post();
}

void DatabaseBenchmark::sumRows()
{
    stage(2);
    data::TableDataset &scratch = m_modules.get<TDMarchiv>().tblTestRus;
    QElapsedTimer clock;
    clock.start();
    // Inside the timed part, so the figure covers rereading the rows as well as adding them up.
    scratch.refresh();
    double sum = 0;
    for (scratch.first(); !scratch.eof(); scratch.next()) {
        const double pc = scratch[u"PC"_s].asFloat();
        // Leaves out a PC of 1, which would divide by zero. A PC of 3 adds 3 * 10 / 2 = 15.
        if (pc > 1)
            sum += pc * 10 / (pc - 1);
    }
    m_results.edit();
    m_results[u"CasScitani"_s] = double(clock.nsecsElapsed()) / nsPerSecond;
    m_results.post();
    Q_UNUSED(sum); // the load is the point, not the figure
}

void DatabaseBenchmark::readRows()
{
    stage(3);
    data::TableDataset &scratch = m_modules.get<TDMarchiv>().tblTestRus;
    QElapsedTimer clock;
    clock.start();
    // Unlike the summing stage there is no refresh, so the time covers only the walk and the
    // reading of one field.
    for (scratch.first(); !scratch.eof(); scratch.next())
        (void)scratch[u"CasZalozeni"_s].value();
    m_results.edit();
    m_results[u"CasCteni"_s] = double(clock.nsecsElapsed()) / nsPerSecond;
    m_results.post();
}

void DatabaseBenchmark::deleteRows()
{
    stage(4);
    const int user = m_modules.get<TDM>().loggedUserCode();
    data::TableDataset &scratch = m_modules.get<TDMarchiv>().tblTestRus;
    QElapsedTimer clock;
    clock.start();
    // Only this user's rows: the other workstations of a network test are
    // still using theirs.
    scratch.first();
    // The loop counts on remove leaving the cursor on the following row; a next after it would
    // skip a row.
    while (!scratch.eof()) {
        if (scratch[u"KodUIS"_s].asInt() == user)
            scratch.remove();
        else
            scratch.next();
    }
    m_results.edit();
    m_results[u"CasZruseni"_s] = double(clock.nsecsElapsed()) / nsPerSecond;
    m_results.post();
    db::Connection &connection = m_modules.context().connection;
    // The row counter of the scratch table goes back to 0 after the time has been taken, so this
    // statement is not part of the figure.
    connection.exec(
        u"UPDATE %1 SET counter = 0 WHERE table_name = ?"_s.arg(schema::sqlnames::counters),
        {schema::sqlnames::tableKey(u"TestRus"_s)});
}

void DatabaseBenchmark::readDatabase()
{
    stage(5);
    data::TableDataset &machines = m_modules.get<TDM>().fftStroje;
    ensureOpen(machines);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < databaseReads; ++i) {
        machines.first();
        machines.last();
        machines.first();
    }
    // Kept in a member because the row is not edited here; storeTimes writes it.
    m_casCteniDB = double(clock.nsecsElapsed()) / nsPerSecond;
}

// CasSum adds the four scratch-row stages only; the time of the fifth is stored beside it. A
// CasSum above 0 marks the run as finished for finishedRuns and compare, so it must not be written
// before the stages are done.
void DatabaseBenchmark::storeTimes()
{
    m_results.gotoBookmark(m_row);
    m_casSum = m_results[u"CasCteni"_s].asFloat() + m_results[u"CasZalozeni"_s].asFloat()
        + m_results[u"CasScitani"_s].asFloat() + m_results[u"CasZruseni"_s].asFloat();
    m_results.edit();
    m_results[u"CasCteniDB"_s] = m_casCteniDB;
    m_results[u"CasSum"_s] = m_casSum;
    m_results.post();
}

// Counts in the database itself rather than in m_results, so the rows other workstations have
// posted are seen without moving this dataset.
int DatabaseBenchmark::finishedRuns()
{
    db::Connection &connection = m_modules.context().connection;
    const db::Dialect &dialect = connection.dialect();
    return connection
        .scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 > 0"_s.arg(
                    dialect.identifier(u"TestZaznam"_s), dialect.identifier(u"Por"_s),
                    dialect.identifier(u"CasSum"_s)),
                {m_por})
        .toInt();
}

// Called once by start and then by the poll timer. It catches its own errors because a call from
// the timer has no caller that could.
void DatabaseBenchmark::waitForOthers()
{
    try {
        const int finished = finishedRuns();
        if (finished < m_expected && QDateTime::currentDateTimeUtc() < m_waitUntil) {
            if (!m_poll.isActive())
                m_poll.start();
            return;
        }
        // Reached when all have finished or the limit has passed; in the second case the
        // comparison goes on with those that did finish.
        m_poll.stop();
        Q_EMIT stageChanged(tr("Test ukončen na %1 z %2 PC").arg(finished).arg(m_expected), 100);
        compare(finished);
        finish();
    } catch (const std::exception &error) {
        end(QString::fromUtf8(error.what()), true);
    }
}

// Only finished runs count: a run still going has no total to compare.
void DatabaseBenchmark::compare(int finishedRows)
{
    if (finishedRows == 0)
        return;
    m_results.setRange({m_por}, {m_por});
    m_results.refresh();
    // The bookmarks and totals are collected first and the rows edited afterwards, so the edits
    // cannot disturb the walk.
    std::vector<std::pair<data::Bookmark, double>> runs;
    for (m_results.first(); !m_results.eof(); m_results.next()) {
        const double total = m_results[u"CasSum"_s].asFloat();
        if (total > 0)
            runs.emplace_back(m_results.bookmark(), total);
    }
    if (runs.empty())
        return;
    const double fastest =
        std::min_element(runs.begin(), runs.end(), [](const auto &a, const auto &b) {
            return a.second < b.second;
        })->second;
    const double average =
        std::accumulate(runs.begin(), runs.end(), 0.0,
                        [](double sum, const auto &run) { return sum + run.second; })
        / double(runs.size());
    // Each deviation is in percent. Totals of 10 and 15 s have a fastest of 10 and an average of
    // 12.5: the slower run gets 50 and 20, the faster 0 and -20. Totals of 0 were left out above,
    // so neither division is by zero.
    for (const auto &[row, total] : runs) {
        m_results.gotoBookmark(row);
        m_results.edit();
        m_results[u"Odchylka"_s] = total / fastest * 100 - 100;
        m_results[u"Odchylka2"_s] = total / average * 100 - 100;
        m_results[u"PocetPC"_s] = m_expected;
        m_results.post();
    }
    m_results.cancelRange();
}

// A failed ping does not fail the benchmark: its message is stored in place of the figures and the
// average stays null.
void DatabaseBenchmark::storeLatency()
{
    QString text;
    QVariant average;
    try {
        const Latency latency = LatencyTest::measure(
            m_pinger, LatencyTest::hostOf(m_hooks.serverName ? m_hooks.serverName() : QString()),
            [this](const QString &) { repaint(); });
        text = latency.text();
        average = qRound(latency.average);
    } catch (const PingError &error) {
        text = QString::fromUtf8(error.what());
    }
    m_results.gotoBookmark(m_row);
    m_results.edit();
    m_results[u"AvgLatency"_s] = average;
    m_results[u"PopisTestu"_s] = m_results[u"PopisTestu"_s].asString() + u"\r\n"_s + text;
    m_results.post();
}

void DatabaseBenchmark::finish()
{
    storeLatency();
    db::Connection &connection = m_modules.context().connection;
    const QString por = connection.dialect().identifier(u"BenchmarkPor"_s);
    // The condition lets the number rise only once per run: the first workstation of run 7 writes
    // 8, and for the next one 8 < 8 is false.
    connection.exec(u"UPDATE %1 SET %2 = ? WHERE COALESCE(%2, 0) < ?"_s.arg(
                        connection.dialect().identifier(u"Param"_s), por),
                    {m_por + 1, m_por + 1});
    m_modules.get<TDM>().fftParam.refresh();
    end(tr("Test ukončen!") + u'\n' + tr("Čas celkem: ") + seconds(m_casSum) + u" s\n"_s
            + tr("Čtení aktuální DB: ") + seconds(m_casCteniDB) + u" s"_s,
        false);
}

// Closes the results and restarts the timers before it reports. m_running is cleared before the
// signal, so a slot may start another run.
void DatabaseBenchmark::end(const QString &message, bool failed)
{
    m_poll.stop();
    m_results.cancelRange();
    m_results.close();
    if (m_hooks.pauseTimers)
        m_hooks.pauseTimers(false);
    m_running = false;
    Q_EMIT runEnded(message, failed);
}

// Measures at once and stores nothing. Unlike in storeLatency, a PingError goes on to the caller.
QString DatabaseBenchmark::latencyText()
{
    return LatencyTest::measure(
               m_pinger, LatencyTest::hostOf(m_hooks.serverName ? m_hooks.serverName() : QString()),
               [this](const QString &) { repaint(); })
        .text();
}

} // namespace core::benchmark
