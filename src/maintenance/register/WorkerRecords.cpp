#include "maintenance/register/WorkerRecords.h"

#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace maintenance::performed {

WorkerRecords::WorkerRecords(core::db::Connection &connection, quint32 worker, Rows rows)
    : m_worker(worker)
    , m_recordKey(rows == Rows::Plan
                      ? QStringList{u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"PC"_s}
                      : QStringList{u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s})
{
    const core::db::Dialect &d = connection.dialect();
    const QString workerColumns = d.identifier(u"IDstroje"_s) + u", "_s + d.identifier(u"IDprof"_s)
        + u", "_s + d.identifier(u"ProfPC"_s);
    const QString workerRows = u"SELECT "_s + workerColumns + u" FROM "_s
        + d.identifier(rows == Rows::Plan ? u"PlanPrac"_s : u"UdrzbyPrac"_s) + u" WHERE "_s
        + d.identifier(u"OsobniCislo"_s) + u" = ?"_s;
    m_sql = u"("_s + d.identifier(m_recordKey[0]) + u", "_s + d.identifier(m_recordKey[1]) + u", "_s
        + d.identifier(m_recordKey[2]) + u") IN ("_s + workerRows + u')';
    const auto found = connection.select(workerRows, {worker});
    while (found->next())
        m_keys.insert(key(found->value(0).toString(), found->value(1).toString(),
                          found->value(2).toString()));
}

QString WorkerRecords::Worker::caption() const
{
    return u'[' + QString::number(number) + u"] "_s + name;
}

std::vector<WorkerRecords::Worker> WorkerRecords::workers(core::db::Connection &connection)
{
    std::vector<Worker> workers;
    const auto rows = connection.select(
        u"SELECT OsobniCislo, Prijmeni, Jmeno FROM Pracovnici ORDER BY Prijmeni, Jmeno"_s);
    while (rows->next())
        workers.push_back({rows->value(0).toUInt(),
                           rows->value(1).toString() + u' ' + rows->value(2).toString()});
    return workers;
}

QString WorkerRecords::key(const QString &machine, const QString &kind, const QString &pc)
{
    // Text keys compare without regard to case, as the database does.
    return machine.toCaseFolded() + u'\t' + kind.toCaseFolded() + u'\t' + pc;
}

QString WorkerRecords::sql() const
{
    return m_sql;
}

QVariantList WorkerRecords::values() const
{
    return {m_worker};
}

bool WorkerRecords::matches(const core::data::Dataset &record) const
{
    return m_keys.contains(key(record[m_recordKey[0]].asString(), record[m_recordKey[1]].asString(),
                               QString::number(record[m_recordKey[2]].asInt())));
}

} // namespace maintenance::performed
