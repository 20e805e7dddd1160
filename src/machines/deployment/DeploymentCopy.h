#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace machines::deployment {

// "Kopírovat do jiného dne": a deployment row written again on another day
// with what the day's work needs (product, tools, machine, removed product,
// the mounting note, the heating time and shift when set, the responsible
// worker and the duration); its plan link, changeover types, order within the
// day and everything written later stay empty. Written directly, so the plan
// rules for rows typed on the screen do not run; a row of the same day,
// product, tools and machine makes the copy fail whole.
class DeploymentCopy
{
public:
    explicit DeploymentCopy(core::db::Connection &connection);

    // The day a copy is offered: the next one.
    static QDate proposedDay(QDate day) { return day.addDays(1); }

    // Throws the database's error (a repeated key among others).
    void copy(const core::data::Dataset &row, QDate day, const QString &login,
              const QDateTime &now);

private:
    core::db::Connection &m_connection;
};

} // namespace machines::deployment
