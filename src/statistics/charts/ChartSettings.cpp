/*
 * Keeps the settings of one chart form in QSettings, each name prefixed with the form so that
 * forms don't overwrite each other. Dates and fonts are stored as text and converted on the way in
 * and out.
 */
#include "statistics/charts/ChartSettings.h"

#include <QSettings>

#include <utility>

using namespace Qt::StringLiterals;

namespace statistics::charts {

namespace {

// Shared by reading and writing: after a change here, dates already stored would no longer parse
// and would give the fallback.
const QString dateFormat = QStringLiteral("dd.MM.yyyy");

} // namespace

ChartSettings::ChartSettings(QSettings &registry, QString form)
    : m_registry(registry)
    , m_form(std::move(form))
{
}

QString ChartSettings::key(const QString &name) const
{
    return m_form + u'/' + name;
}

QVariant ChartSettings::value(const QString &name, const QVariant &fallback) const
{
    return m_registry.value(key(name), fallback);
}

void ChartSettings::setValue(const QString &name, const QVariant &value)
{
    m_registry.setValue(key(name), value);
}

QDate ChartSettings::date(const QString &name, const QDate &fallback) const
{
    const QDate stored = QDate::fromString(value(name).toString(), dateFormat);
    return stored.isValid() ? stored : fallback;
}

void ChartSettings::setDate(const QString &name, const QDate &date)
{
    // An invalid date is stored as a null string, so date() later returns its fallback.
    setValue(name, date.isValid() ? date.toString(dateFormat) : QString());
}

QFont ChartSettings::titleFont() const
{
    QFont title(u"Arial"_s, 11, QFont::Bold);
    // When nothing is stored, the default font's own text is parsed back.
    title.fromString(value(u"TitleFont"_s, title.toString()).toString());
    return title;
}

QFont ChartSettings::labelFont() const
{
    QFont label(u"Arial"_s, 8);
    label.fromString(value(u"LabelFont"_s, label.toString()).toString());
    return label;
}

void ChartSettings::setTitleFont(const QFont &font)
{
    setValue(u"TitleFont"_s, font.toString());
}

void ChartSettings::setLabelFont(const QFont &font)
{
    setValue(u"LabelFont"_s, font.toString());
}

} // namespace statistics::charts
