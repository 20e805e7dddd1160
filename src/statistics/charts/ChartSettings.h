#pragma once

#include <QDate>
#include <QFont>
#include <QString>
#include <QVariant>

class QSettings;

namespace statistics::charts {

// The stored settings of one chart screen, per workstation and user, under
// the screen's own key ("frmGrafyOstel/…"): its dates, values per page and
// the title and label fonts shared by its charts.
class ChartSettings
{
public:
    ChartSettings(QSettings &registry, QString form);

    QVariant value(const QString &name, const QVariant &fallback = {}) const;
    void setValue(const QString &name, const QVariant &value);
    // A stored date; an unstored or unreadable one gives the fallback.
    QDate date(const QString &name, const QDate &fallback) const;
    void setDate(const QString &name, const QDate &date);
    QFont titleFont() const;
    QFont labelFont() const;
    void setTitleFont(const QFont &font);
    void setLabelFont(const QFont &font);

private:
    QString key(const QString &name) const;

    QSettings &m_registry;
    QString m_form;
};

} // namespace statistics::charts
