#include "shell/jobs/DailyRun.h"

#include "core/app/Clock.h"

#include <QDateTime>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace shell::jobs {

DailyRun::DailyRun(const core::Clock &clock, QSettings &registry)
    : m_clock(clock)
    , m_registry(registry)
{
}

bool DailyRun::due(const QString &job, const QTime &at)
{
    if (!at.isValid())
        return false;
    const QDateTime now = m_clock.now();
    if (now.time().hour() != at.hour() || now.time().minute() != at.minute())
        return false;
    const QString key = u"Jobs/"_s + job;
    const QString today = now.date().toString(Qt::ISODate);
    if (m_registry.value(key).toString() == today)
        return false;
    m_registry.setValue(key, today);
    m_registry.sync();
    return true;
}

QTime DailyRun::timeOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QTime)
        return value.toTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().time();
    const QString text = value.toString().trimmed();
    for (const QString &format : {u"HH:mm:ss.zzz"_s, u"HH:mm:ss"_s, u"HH:mm"_s}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return time;
    }
    const QDateTime stamp = QDateTime::fromString(text, Qt::ISODateWithMs);
    return stamp.isValid() ? stamp.time() : QTime();
}

} // namespace shell::jobs
