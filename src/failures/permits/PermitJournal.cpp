/*
 * Adds rows to a permit's journal, each call filling just the columns of its own kind of event.
 * change() and fixing() first ask journalled(), which reads the flag from the database each time,
 * while unfixing() writes without asking.
 */
#include "failures/permits/PermitJournal.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace failures::permits {

PermitJournal::PermitJournal(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

bool PermitJournal::journalled(qint64 permit) const
{
    return m_connection
        .scalar(u"SELECT JeOdfix FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit})
        .toBool();
}

void PermitJournal::change(qint64 permit, const QStringList &lines) const
{
    if (lines.isEmpty() || !journalled(permit))
        return;
    QString text;
    // One line "a" is stored as "a"; the lines "a" and "b" are stored as "a", LF, "b", LF.
    if (lines.size() == 1) {
        text = lines.first();
    } else {
        for (const QString &line : lines)
            text += line + u'\n';
    }
    m_connection.exec(u"INSERT INTO PovolenkyHlasJou (CisPovolenky, Zmeny) VALUES (?, ?)"_s,
                      {permit, text});
}

void PermitJournal::unfixing(qint64 permit, const QString &login) const
{
    // No test of JeOdfix here, so the very first unfixing is recorded too. The flag itself isn't
    // set by this method.
    m_connection.exec(
        u"INSERT INTO PovolenkyHlasJou (CisPovolenky, KdoOdfix, KdyOdfix) VALUES (?, ?, ?)"_s,
        {permit, login, m_clock.now()});
}

void PermitJournal::fixing(qint64 permit, const QString &login) const
{
    if (!journalled(permit))
        return;
    m_connection.exec(
        u"INSERT INTO PovolenkyHlasJou (CisPovolenky, KdoFix, KdyFix) VALUES (?, ?, ?)"_s,
        {permit, login, m_clock.now()});
}

} // namespace failures::permits
