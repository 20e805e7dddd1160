/*
 * Reads and writes the screen's settings by passing each call to a ChartSettings store opened
 * under one group name, turning the plain char names into QString keys on the way.
 */
#include "statistics/forms/MtbfSettings.h"

#include <QDateEdit>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace statistics {

MtbfSettings::MtbfSettings(QSettings &registry)
    : m_store(registry, u"frmMTBF"_s)
{
}

QVariant MtbfSettings::value(const char *name, const QVariant &fallback) const
{
    return m_store.value(QString::fromLatin1(name), fallback);
}

void MtbfSettings::setValue(const char *name, const QVariant &value)
{
    m_store.setValue(QString::fromLatin1(name), value);
}

void MtbfSettings::readDate(const char *name, QDateEdit &edit) const
{
    // The edit's present date serves as the fallback, so with nothing stored the edit is set to
    // the date it already has.
    edit.setDate(m_store.date(QString::fromLatin1(name), edit.date()));
}

void MtbfSettings::writeDate(const char *name, const QDateEdit &edit)
{
    m_store.setDate(QString::fromLatin1(name), edit.date());
}

QFont MtbfSettings::titleFont() const
{
    return m_store.titleFont();
}

QFont MtbfSettings::labelFont() const
{
    return m_store.labelFont();
}

} // namespace statistics
