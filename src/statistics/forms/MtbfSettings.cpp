#include "statistics/forms/MtbfSettings.h"

#include <QDateEdit>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

const QString dateFormat = QStringLiteral("dd.MM.yyyy");

QString key(const char *name)
{
    return u"frmMTBF/"_s + QString::fromLatin1(name);
}

} // namespace

MtbfSettings::MtbfSettings(QSettings &registry)
    : m_registry(registry)
{
}

QVariant MtbfSettings::value(const char *name, const QVariant &fallback) const
{
    return m_registry.value(key(name), fallback);
}

void MtbfSettings::setValue(const char *name, const QVariant &value)
{
    m_registry.setValue(key(name), value);
}

void MtbfSettings::readDate(const char *name, QDateEdit &edit) const
{
    const QDate stored = QDate::fromString(value(name).toString(), dateFormat);
    if (stored.isValid())
        edit.setDate(stored);
}

void MtbfSettings::writeDate(const char *name, const QDateEdit &edit)
{
    setValue(name, edit.date().toString(dateFormat));
}

QFont MtbfSettings::titleFont() const
{
    QFont title(u"Arial"_s, 11, QFont::Bold);
    title.fromString(value("TitleFont", title.toString()).toString());
    return title;
}

QFont MtbfSettings::labelFont() const
{
    QFont label(u"Arial"_s, 8);
    label.fromString(value("LabelFont", label.toString()).toString());
    return label;
}

} // namespace statistics
