#pragma once

#include <QString>
#include <QStringList>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace failures::permits {

// The journal of a work permit (PovolenkyHlasJou). Nothing is journalled
// until the permit has been unfixed once (JeOdfix); from then on every change
// of its reports, workers and partners and every fixing leaves a row.
class PermitJournal
{
public:
    PermitJournal(core::db::Connection &connection, const core::Clock &clock);

    // A change row for these lines: one line as it stands, several each
    // ended by a line feed. Nothing before the first unfixing.
    void change(qint64 permit, const QStringList &lines) const;
    void unfixing(qint64 permit, const QString &login) const;
    void fixing(qint64 permit, const QString &login) const;

    bool journalled(qint64 permit) const;

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace failures::permits
