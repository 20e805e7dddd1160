#pragma once

#include "core/data/FilterExpression.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace core::data {
class TableDataset;
}

namespace people::workrows {

// "These days, and this worker's rows": a quick period of the register's
// list narrowed to one worker, both bound as values.
class WorkerOnDays final : public core::data::FilterExpression
{
public:
    // days: the period's condition over list (its "OsobniCislo" the worker's).
    WorkerOnDays(std::shared_ptr<const core::data::FilterExpression> days,
                 const core::data::TableDataset &list, quint32 worker);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    std::shared_ptr<const core::data::FilterExpression> m_days;
    QString m_column;
    quint32 m_worker;
};

// Where the register's list stands between its quick periods and the worker
// picker of the installation that has one: the period chosen last (period
// mode, its label and days) and the worker picked. A user's own filter ends
// both; the picker's pick keeps the period, its emptying ends it.
class WorkerPeriod
{
public:
    struct Days
    {
        QDate first;
        QDate last;
        QString caption; // as the list's filter line shows the period
    };

    // A quick period was chosen: label "(today)", "(today-1)" or the month.
    void setPeriod(Days days, QString label);
    void setWorker(quint32 worker) { m_worker = worker; }
    // Period mode off, label and worker gone.
    void clear();

    bool periodMode() const { return m_days.has_value(); }
    const std::optional<Days> &days() const { return m_days; }
    const QString &label() const { return m_label; }
    quint32 worker() const { return m_worker; }

    // The worker the period narrows to: the one picked; without one, while
    // no picker shows, the user's own; 0: the period alone.
    quint32 periodWorker(bool pickerShown, quint32 ownWorker) const;
    // The caption of a worker's filter as the list's filter line shows it:
    // "(<period>) AND (OsobniCislo=<n>)", or "OsobniCislo=<n>" outside a period.
    static QString workerCaption(const QString &periodCaption, quint32 worker);

private:
    std::optional<Days> m_days;
    QString m_label;
    quint32 m_worker = 0;
};

} // namespace people::workrows
