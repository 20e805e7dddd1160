/*
 * Narrows a quick period to one worker and remembers which period and worker are chosen.
 * WorkerOnDays wraps the period's condition and adds the worker both to the SQL and to the
 * in-memory test, which have to accept the same rows. WorkerPeriod only holds the choice; it
 * builds no filter itself.
 */
#include "people/workrows/WorkerPeriod.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace people::workrows {

namespace {

const QString workerField = u"OsobniCislo"_s;

} // namespace

WorkerOnDays::WorkerOnDays(std::shared_ptr<const core::data::FilterExpression> days,
                           const core::data::TableDataset &list, quint32 worker)
    : m_days(std::move(days))
    , m_column(list.connection().dialect().identifier(workerField))
    , m_worker(worker)
{
}

QString WorkerOnDays::sql() const
{
    return m_days->sql() + u" AND ("_s + m_column + u" = ?)"_s;
}

QVariantList WorkerOnDays::values() const
{
    // The worker is bound last because its placeholder follows those of the period in sql().
    return m_days->values() << QVariant::fromValue(m_worker);
}

bool WorkerOnDays::matches(const core::data::Dataset &record) const
{
    return m_days->matches(record) && record[workerField].value().toUInt() == m_worker;
}

void WorkerPeriod::setPeriod(Days days, QString label)
{
    m_days = days;
    m_label = std::move(label);
}

void WorkerPeriod::clear()
{
    m_days.reset();
    m_label.clear();
    m_worker = 0;
}

quint32 WorkerPeriod::periodWorker(bool pickerShown, quint32 ownWorker) const
{
    // A picked worker wins even while the picker is hidden.
    if (m_worker != 0)
        return m_worker;
    return pickerShown ? 0 : ownWorker;
}

QString WorkerPeriod::workerCaption(const QString &periodCaption, quint32 worker)
{
    const QString own = u"OsobniCislo="_s + QString::number(worker);
    return periodCaption.isEmpty() ? own : periodCaption + u" AND ("_s + own + u')';
}

} // namespace people::workrows
