#pragma once

#include "maintenance/planview/PlanRowActions.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::planview::calendar {

// The workers of a plan item as the calendar adds and removes them: each
// change with the item's totals (SumaClovHod, PocPrac) in one transaction.
class CalendarWorkers
{
public:
    struct Worker
    {
        quint32 number = 0; // OsobniCislo
        QString profession; // his KodProfs, empty without one
    };

    // A worker row of the item, as its grid lists it.
    struct Row
    {
        qint64 rowId = 0;
        quint32 number = 0;
        QString name; // "Jmeno Prijmeni"
        QString profession;
        double hours = 0;
    };

    // The profession row a worker without a profession goes under when the
    // item has none.
    static inline const QString emptyProfession = QStringLiteral("Empty");

    explicit CalendarWorkers(core::db::Connection &connection);

    // Adds each worker under his profession's row of the item (appended when
    // missing; without a profession the item's first row, or "Empty"), unless
    // he is there already. A new row the table marks as responsible makes
    // him the item's responsible person. Returns the rows added.
    int add(const PlanKey &item, const std::vector<Worker> &workers);
    // Removes one worker row and recounts the item.
    void remove(const PlanKey &item, qint64 rowId);

    std::vector<Row> rows(const PlanKey &item) const;

private:
    QString professionRow(const PlanKey &item, const QString &profession, const QVariant &planned,
                          bool fixed);
    void recount(const PlanKey &item);

    core::db::Connection &m_connection;
};

} // namespace maintenance::planview::calendar
