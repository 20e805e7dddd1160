#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>

namespace core::db {
class Connection;
}

namespace machines::mtbf {

// The available working time of machines per production day (StrDispCas):
// filled for a period, copied from a template week, deleted. Each operation
// is one transaction over the machines given (the current machine, or every
// machine of a subtree, each on its own rows); downtime rows are never
// touched. Dates and machines are bound values.
class AvailableTime
{
public:
    explicit AvailableTime(core::db::Connection &connection);

    // Every day of the period gets the time: an existing row is changed, a
    // missing one added. Answers the rows written.
    int fill(const QStringList &machines, QDate from, QDate to, QTime time);
    // Every day of the period takes the time of the template day with its
    // weekday: the machine's own days of ISO week `week` that lie in the
    // calendar year `year`. Days whose weekday the template lacks stay.
    int fillFromWeek(const QStringList &machines, int week, int year, QDate from, QDate to);
    // Answers the rows deleted.
    int remove(const QStringList &machines, QDate from, QDate to);
    int removeAll(const QStringList &machines);

private:
    void put(const QString &machine, QDate day, QTime time);
    int count(const QString &machine, const QString &condition, const QVariantList &values) const;

    core::db::Connection &m_connection;
};

} // namespace machines::mtbf
