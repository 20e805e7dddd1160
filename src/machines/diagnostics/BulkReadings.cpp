/*
 * Writes one template reading to a list of machines and carries the new state over to their Stroje
 * rows. survey collects the machine numbers from a dataset and reports where type or diagnostic
 * differ from the first row; its result can supply the list and type for writeFilter. Both public
 * writers end in write, differing in how batch and state are derived and where the attachment
 * comes from. write inserts the reading before it updates the machine, because the update stores
 * the number that the insert returns.
 */
#include "machines/diagnostics/BulkReadings.h"

#include "core/app/Clock.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/diagnostics/ReadingRows.h"
#include "machines/diagnostics/ReadingSave.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

// Built on the first call and shared by the SELECT and the UPDATE in write, so both address a
// machine by the same condition.
const QString &machineIs()
{
    static const QString c = core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
    return c;
}

} // namespace

BulkReadings::BulkReadings(core::db::Connection &connection, const core::Clock &clock,
                           QString userName)
    : m_connection(connection)
    , m_clock(clock)
    , m_userName(std::move(userName))
{
}

BulkReadings::Survey BulkReadings::survey(core::data::Dataset &machines, const QString &prefix,
                                          const Progress &progress)
{
    Survey survey;
    if (!machines.isActive())
        machines.open();
    const int total = machines.recordCount();
    machines.first();
    bool first = true;
    while (!machines.eof()) {
        const QString number = machines[u"EvidCislo"_s].asString();
        const QString type = machines[u"TypOdectu"_s].asString();
        const QString diagnostic = machines[u"Diagnostika"_s].asString();
        // A flag rather than a test for an empty type, since the first machine's type may itself
        // be empty and still be the one to compare with.
        if (first) {
            survey.type = type;
            survey.diagnostic = diagnostic;
            first = false;
        }
        if (type != survey.type)
            survey.differences << prefix + tr("Rozdílný typ odečtu u stroje : ") + number + u" ["_s
                    + survey.type + u" x "_s + type + u"]"_s;
        if (diagnostic != survey.diagnostic)
            survey.differences << prefix + tr("Rozdílná DG u stroje : ") + number + u" ["_s
                    + survey.diagnostic + u" x "_s + diagnostic + u"]"_s;
        // Machines that differ are listed too; the differences are only reported, and leaving
        // machines out is up to the caller.
        survey.machines << number;
        if (progress)
            progress(int(survey.machines.size()), total);
        machines.next();
    }
    return survey;
}

int BulkReadings::writeAttachedTools(const QVariantMap &reading, const QStringList &tools,
                                     const QString &machine, const Progress &progress)
{
    return write(reading, tools, Value::Batch, machine, progress);
}

int BulkReadings::writeFilter(const QVariantMap &reading, const QStringList &machines,
                              const QString &type, const Progress &progress)
{
    // The comparison is exact, so an empty type or another spelling is treated as an entered
    // state.
    return write(reading, machines, type == u"Napocet"_s ? Value::Batch : Value::State,
                 reading.value(u"PripojenK"_s).toString(), progress);
}

int BulkReadings::write(const QVariantMap &reading, const QStringList &machines, Value value,
                        const QString &attachedTo, const Progress &progress)
{
    // Taken once before the loop, so all readings and machines of a run carry the same save time.
    const QDateTime saved = m_clock.now();
    const QDateTime taken =
        readingTime(reading.value(u"DatOdectu"_s), reading.value(u"CasOdectu"_s));
    const double batch = reading.value(u"DavkaDg"_s).toDouble();
    const double state = reading.value(u"StavDg"_s).toDouble();
    core::db::SaveScope scope(m_connection);
    int written = 0;
    for (const QString &number : machines) {
        QVariantMap row = reading;
        row.insert(u"EvidCislo"_s, number);
        row.insert(u"Kdy"_s, saved);
        row.insert(u"Kdo"_s, m_userName);
        // With no attachment given, the reading keeps the template's PripojenK and the machine's
        // own column is left alone further down.
        if (!attachedTo.isEmpty())
            row.insert(u"PripojenK"_s, attachedTo);
        // The state is read anew inside the loop, so a number listed twice builds on its first
        // reading: from 1200 with a batch of 50 it goes to 1250, then 1300.
        QSqlQuery machine = m_connection.exec(
            u"SELECT TypOdectu, JineEvidCislo, StavDg FROM Stroje WHERE "_s + machineIs(),
            {number});
        // A number not found in Stroje still gets a reading, counted from a previous state of 0
        // and with the template's type and other number; just the machine update is skipped.
        const bool known = machine.next();
        const double previous = known ? machine.value(2).toDouble() : 0.0;
        if (known) {
            row.insert(u"TypOdectu"_s, machine.value(0));
            row.insert(u"JineEvCis"_s, machine.value(1));
            row.insert(u"MinStavDg"_s, previous);
        }
        machine.finish();
        // From a previous state of 1200, a batch of 50 gives state 1250, while an entered state of
        // 1300 gives a batch of 100. An entered state below the previous one gives a negative
        // batch.
        if (value == Value::Batch) {
            row.insert(u"DavkaDg"_s, batch);
            row.insert(u"StavDg"_s, previous + batch);
        } else {
            row.insert(u"StavDg"_s, state);
            row.insert(u"DavkaDg"_s, state - previous);
        }
        // From here to the end of the pass, reading is the number of the new row and hides the
        // template of the same name.
        const qint64 reading = ReadingRows::insert(m_connection, row);
        if (known) {
            QString sql = u"UPDATE Stroje SET DatZapDg = ?, DatCasOdectu = ?, StavDg = ?, "
                          "PorOdectu = ?"_s;
            QVariantList values{saved, taken, row.value(u"StavDg"_s), reading};
            if (!attachedTo.isEmpty()) {
                sql += u", PripojenK = ?"_s;
                values << attachedTo;
            }
            // The machine number must come last, as values are bound by position and the key's
            // placeholder follows the optional PripojenK.
            values << number;
            m_connection.exec(sql + u" WHERE "_s + machineIs(), values);
        }
        ++written;
        if (progress)
            progress(written, int(machines.size()));
    }
    scope.commit();
    return written;
}

} // namespace machines::diagnostics
