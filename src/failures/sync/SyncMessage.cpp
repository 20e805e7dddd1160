/*
 * Stores one internal message and its deliveries in the database: a Message row with subject, body
 * and author, then one MsgTarget row for each positive recipient code. Both kinds of row are
 * written inside one SaveScope, and the two tables are announced as changed after its commit.
 */
#include "failures/sync/SyncMessage.h"

#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace failures::sync {

SyncMessage::SyncMessage(core::db::Connection &connection, int author)
    : m_connection(connection)
    , m_author(author)
{
}

int SyncMessage::send(const std::array<int, 3> &recipients, const Text &text,
                      const QDateTime &now) const
{
    // Codes of 0 or less are empty slots: {0, 7, 0} stores one message with one delivery, {0, 0,
    // 0} writes no row at all.
    if (std::all_of(recipients.begin(), recipients.end(), [](int code) { return code <= 0; }))
        return 0;
    core::db::SaveScope scope(m_connection);
    QSqlQuery inserted = m_connection.exec(
        u"INSERT INTO Message (MsgObject, MsgText, MsgAut, MsgCreateTime) VALUES (?, ?, ?, ?) "
        u"RETURNING "_s
            + core::schema::sqlnames::rowId,
        {text.subject.left(50), text.body, m_author, now});
    inserted.next();
    // The value must be taken before finish(), which makes the query inactive; it then finds the
    // MsgID of the new row.
    const QVariant row = inserted.value(0);
    inserted.finish();
    const int msgId = m_connection
                          .scalar(u"SELECT MsgID FROM Message WHERE "_s
                                      + core::schema::sqlnames::rowId + u" = ?"_s,
                                  {row})
                          .toInt();
    // MsgAut holds the tag text here, while in Message it holds the author's number, which goes
    // into MsgUIS.
    for (int code : recipients)
        if (code > 0)
            m_connection.exec(u"INSERT INTO MsgTarget (MsgID, MsgRcp, MsgCreateTime, MsgUIS, "
                              u"MsgAut, IsRead) VALUES (?, ?, ?, ?, ?, ?)"_s,
                              {msgId, code, now, m_author, text.tag, false});
    scope.commit();
    for (const QString &table : {u"Message"_s, u"MsgTarget"_s})
        core::data::TableWrites::of(m_connection, table).announce(nullptr);
    return msgId;
}

} // namespace failures::sync
