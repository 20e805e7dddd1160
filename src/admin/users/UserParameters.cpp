#include "admin/users/UserParameters.h"

#include "admin/users/SessionControls.h"
#include "core/data/Dataset.h"

#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace admin::users {

UserParameters::UserParameters(core::data::Dataset &row)
    : m_row(row)
{
}

void UserParameters::writeLater(const QString &field, const QVariant &value)
{
    if (!m_row.isEditing())
        m_row.edit();
    m_row.field(field).setValue(value);
}

void UserParameters::writeNow(const QString &field, const QVariant &value)
{
    writeLater(field, value);
    m_row.post();
}

void UserParameters::stepReportInterval(int step)
{
    // The spin stops at its bounds: the timer never runs without a pause.
    const int minutes = std::clamp(m_row.field(u"RefHlasInt"_s).asInt() + step, minReportInterval,
                                   maxReportInterval);
    writeLater(u"RefHlasInt"_s, minutes);
}

void UserParameters::setSignature(const QByteArray &picture)
{
    writeNow(u"Podpis"_s, picture);
}

void UserParameters::clearSignature()
{
    writeNow(u"Podpis"_s, QVariant());
}

UserParameters::SmsFields UserParameters::smsFields(const QString &smsOperator)
{
    if (smsOperator == u"Eurotel" || smsOperator == u"O2" || smsOperator == u"T-Mobile")
        return {false, false};
    if (smsOperator == u"Firemní SMS brána")
        return {false, true};
    return {true, false};
}

QStringList UserParameters::operators()
{
    return {u"O2"_s, u"T-Mobile"_s, u"Vodafone"_s, u"Firemní SMS brána"_s};
}

OwnParameters::OwnParameters(core::data::Dataset &row, SessionControls &session)
    : UserParameters(row)
    , m_session(session)
{
}

void OwnParameters::ok()
{
    if (row().isEditing())
        row().post();
    m_session.setReportInterval(row().field(u"RefHlasInt"_s).asInt());
    m_session.setInactivityMinutes(row().field(u"AutoMinim"_s).asInt());
}

void OwnParameters::cancel()
{
    if (row().isEditing())
        row().cancel();
}

void OwnParameters::setInactivityMinutes(int minutes)
{
    const int bounded = std::clamp(minutes, 0, maxInactivityMinutes);
    writeNow(u"AutoMinim"_s, bounded);
    m_session.setInactivityMinutes(bounded);
}

void clearWindowPlacements(QSettings &registry)
{
    for (const QString &key : registry.allKeys()) {
        const QString name = key.section(u'/', -1);
        if (name == u"Geometry" || name == u"Size")
            registry.remove(key);
    }
    registry.sync();
}

} // namespace admin::users
