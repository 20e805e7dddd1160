/*
 * Reads the user's names once on construction, so that each block can be headed without a further
 * query, and adds the finished block to the order in a single UPDATE.
 */
#include "purchasing/orders/OrderNoteAppend.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

OrderNoteAppend::OrderNoteAppend(const core::db::Connection &connection, int userCode)
    : m_connection(connection)
{
    const auto user =
        connection.select(u"SELECT JMENOUIS, CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {userCode});
    // An unknown user leaves both names empty; the heading then shows only "()" in their place.
    if (user->next()) {
        m_login = user->value(0).toString().trimmed();
        m_fullName = user->value(1).toString().trimmed();
    }
}

bool OrderNoteAppend::refused(const QString &text)
{
    // Looks for the word anywhere in the text, so "stornovat" is refused as well. append() does
    // not ask this itself: the caller has to do so first.
    return text.toUpper().contains(u"STORNO"_s);
}

QString OrderNoteAppend::block(const QString &text, const QDateTime &when) const
{
    const QString dashes = u"-------------------"_s;
    return dashes + u' ' + QLocale().toString(when, QLocale::ShortFormat) + u", "_s + m_login + u'('
        + m_fullName + u") "_s + dashes + u'\n' + text;
}

bool OrderNoteAppend::append(qint64 order, const QString &text, const QDateTime &when) const
{
    const QString added = block(text, when);
    // A note that is empty takes the block alone, any other one after a line break.
    QSqlQuery query = m_connection.exec(
        u"UPDATE ObjH SET ZvlPozn = CASE WHEN ZvlPozn IS NULL OR ZvlPozn = '' THEN ? "
        "ELSE ZvlPozn || ? END WHERE CisObj = ?"_s,
        {added, QString(u"\n"_s + added), order});
    return query.numRowsAffected() > 0;
}

} // namespace purchasing::orders
