/*
 * Keeps one user's internal mail in the database. A message is one Message row with its
 * attachments, plus one MsgTarget row for each recipient that carries his read mark; the inbox
 * starts from the MsgTarget rows, the sent list from Message. Sending checks the draft, resolves
 * users and groups to codes and stores everything in one transaction. Reading a message or an
 * attachment is limited to its author and its recipients. Writes are announced by table name after
 * they are done, and refused requests throw DatasetError with a text for the user.
 */
#include "shell/mail/InternalMail.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/SqlNames.h"
#include "core/services/AttachmentName.h"

#include <QHash>
#include <QSettings>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace shell::mail {

using core::services::attachmentName;

namespace {

constexpr int maxSubject = 50;
constexpr int maxGroupName = 10;

// The name a user is shown by in the lists: his full name, else his login name.
const QString userName = u"COALESCE(NULLIF(TRIM(u.CELEJMENO), ''), u.JMENOUIS)"_s;

// An invalid time becomes a NULL that still carries its type, so the column stays empty.
QVariant orNull(const QDateTime &time)
{
    return time.isValid() ? QVariant(time) : QVariant(QMetaType(QMetaType::QDateTime));
}

// The same choice as the SQL text userName, for rows whose two names are read separately; keep
// both alike.
QString shownName(const QVariant &fullName, const QVariant &loginName)
{
    const QString full = fullName.toString().trimmed();
    return full.isEmpty() ? loginName.toString().trimmed() : full;
}

} // namespace

InternalMail::InternalMail(core::db::Connection &connection, const core::Clock &clock, int userCode,
                           qint64 maxAttachmentBytes)
    : m_connection(connection)
    , m_clock(clock)
    , m_user(userCode)
    , m_maxAttachmentBytes(maxAttachmentBytes)
{
}

qint64 InternalMail::maxAttachmentBytesIn(const QSettings &registry)
{
    bool ok = false;
    // A missing, non-numeric, zero or negative value falls back to the default; 20 gives 20 * 1024
    // * 1024 = 20971520 bytes.
    const qint64 mebibytes = registry.value(u"InternalMail/MaxAttachmentMiB"_s).toLongLong(&ok);
    return ok && mebibytes > 0 ? mebibytes * 1024 * 1024 : defaultMaxAttachmentBytes;
}

void InternalMail::checkAttachmentSize(const QString &name, qint64 bytes) const
{
    // A file of exactly the limit passes. The text shows the limit in whole MiB, cut down by the
    // integer division.
    if (bytes > m_maxAttachmentBytes)
        throw core::data::DatasetError(tr("Příloha %1 je větší než %2 MiB.")
                                           .arg(attachmentName(name))
                                           .arg(m_maxAttachmentBytes / (1024 * 1024)));
}

QList<MailUser> InternalMail::users() const
{
    QList<MailUser> result;
    // A NULL in Blokace counts as not blocked.
    QSqlQuery query = m_connection.exec(
        u"SELECT KODUIS, JMENOUIS, CELEJMENO FROM Uis WHERE Blokace = ? OR Blokace IS NULL ORDER BY CELEJMENO, JMENOUIS"_s,
        {false});
    while (query.next())
        result.append({query.value(0).toInt(), query.value(1).toString().trimmed(),
                       shownName(query.value(2), query.value(1))});
    return result;
}

// What the delivery row holds wins over the message row, and the left joins keep a delivery in the
// list even when its message or sender is gone. Newest come first, with equal times ordered by the
// higher MsgID. inbox() reads the columns by position, so their order matters. The userName text
// needs Uis joined under the alias u.
QString InternalMail::inboxSql()
{
    return u"SELECT t.MsgID AS MsgID, COALESCE(t.MsgCreateTime, m.MsgCreateTime) AS MsgCreateTime, "
           u"COALESCE(NULLIF(TRIM(t.MsgAut), ''), %1) AS Od, m.MsgObject AS MsgObject, "
           u"COALESCE(t.MsgAnswReqTime, m.MsgAnswReqTime) AS MsgAnswReqTime, t.IsRead AS IsRead "
           u"FROM MsgTarget t LEFT JOIN Message m ON m.MsgID = t.MsgID "
           u"LEFT JOIN Uis u ON u.KODUIS = COALESCE(t.MsgUIS, m.MsgAut) "
           u"WHERE t.MsgRcp = ? ORDER BY 2 DESC, 1 DESC"_s.arg(userName);
}

QString InternalMail::sentSql()
{
    return u"SELECT MsgID, MsgCreateTime, MsgObject, MsgRcp FROM Message WHERE MsgAut = ? "
           u"ORDER BY MsgCreateTime DESC, MsgID DESC"_s;
}

// Takes its message by the named placeholder :MsgID, unlike the two lists above, and sorts by the
// second column, the shown name.
QString InternalMail::deliveriesSql()
{
    return u"SELECT t.MsgID AS MsgID, %1 AS Prijemce, t.IsRead AS IsRead FROM MsgTarget t "
           u"LEFT JOIN Uis u ON u.KODUIS = t.MsgRcp WHERE t.MsgID = :MsgID ORDER BY 2"_s.arg(
               userName);
}

QList<InboxItem> InternalMail::inbox() const
{
    QList<InboxItem> result;
    QSqlQuery query = m_connection.exec(inboxSql(), {m_user});
    while (query.next()) {
        result.append({query.value(0).toInt(), query.value(1).toDateTime(),
                       query.value(2).toString().trimmed(), query.value(3).toString(),
                       query.value(4).toDateTime(), query.value(5).toBool()});
    }
    return result;
}

// Uses two queries instead of one per message: the first fills the list and notes each message's
// position, the second hands the deliveries to those positions. A message whose recipients all
// removed it stays, with an empty delivery list.
QList<SentItem> InternalMail::sent() const
{
    QList<SentItem> result;
    QHash<int, qsizetype> byId;
    QSqlQuery messages = m_connection.exec(sentSql(), {m_user});
    while (messages.next()) {
        SentItem item;
        item.msgId = messages.value(0).toInt();
        item.created = messages.value(1).toDateTime();
        item.subject = messages.value(2).toString();
        item.recipients = messages.value(3).toString();
        byId.insert(item.msgId, result.size());
        result.append(item);
    }
    QSqlQuery deliveries = m_connection.exec(
        u"SELECT t.MsgID, t.MsgRcp, %1, t.IsRead FROM MsgTarget t "
        u"JOIN Message m ON m.MsgID = t.MsgID LEFT JOIN Uis u ON u.KODUIS = t.MsgRcp "
        u"WHERE m.MsgAut = ? ORDER BY t.MsgID, 3"_s.arg(userName),
        {m_user});
    while (deliveries.next()) {
        const auto found = byId.constFind(deliveries.value(0).toInt());
        // A message stored between the two queries has deliveries here but no place in the list,
        // so they are skipped.
        if (found == byId.cend())
            continue;
        result[*found].deliveries.append({deliveries.value(1).toInt(),
                                          deliveries.value(2).toString().trimmed(),
                                          deliveries.value(3).toBool()});
    }
    return result;
}

int InternalMail::unreadCount() const
{
    return m_connection
        .scalar(
            u"SELECT COUNT(*) FROM MsgTarget WHERE MsgRcp = ? AND (IsRead = ? OR IsRead IS NULL)"_s,
            {m_user, false})
        .toInt();
}

// Loads the message, checks that the user may see it, and only then marks it read. Throws when the
// message does not exist or the user is neither its author nor a recipient.
MessageView InternalMail::open(int msgId)
{
    QSqlQuery query = m_connection.exec(
        u"SELECT m.MsgAut, m.MsgObject, m.MsgText, m.MsgRcp, m.MsgCreateTime, m.MsgAnswReqTime, "
        u"m.IsPrivateMsg, m.FileName1, m.FileName2, m.FileName3, m.FileName4, m.FileName5, "
        u"u.CELEJMENO, u.JMENOUIS FROM Message m LEFT JOIN Uis u ON u.KODUIS = m.MsgAut "
        u"WHERE m.MsgID = ?"_s,
        {msgId});
    if (!query.next())
        throw core::data::DatasetError(tr("Zpráva již neexistuje."));
    MessageView view;
    view.msgId = msgId;
    view.author = query.value(0).toInt();
    view.subject = query.value(1).toString();
    view.text = query.value(2).toString();
    view.recipients = query.value(3).toString();
    view.created = query.value(4).toDateTime();
    view.answerBy = query.value(5).toDateTime();
    view.isPrivate = query.value(6).toBool();
    // The file names sit at positions 7 to 11 and the author's names at 12 and 13, so
    // maxAttachments, the SELECT list and these indexes must change together.
    for (int slot = 0; slot < maxAttachments; ++slot)
        view.attachments.append(query.value(7 + slot).toString());
    // Only empty names at the end are dropped. A gap in the middle stays, so that an index in the
    // list is still the slot for attachment(): "a", "", "c", "", "" becomes "a", "", "c", with "c"
    // at slot 2.
    while (!view.attachments.isEmpty() && view.attachments.constLast().isEmpty())
        view.attachments.removeLast();
    view.from = shownName(query.value(12), query.value(13));

    QSqlQuery target = m_connection.exec(
        u"SELECT MsgAut FROM MsgTarget WHERE MsgID = ? AND MsgRcp = ?"_s, {msgId, m_user});
    const bool recipient = target.next();
    if (!recipient && view.author != m_user)
        throw core::data::DatasetError(tr("Zpráva vám není určena."));
    // An author looking at his own sent message has no delivery row, so nothing is marked. If he
    // also sent it to himself, he counts as a recipient.
    if (recipient) {
        // The name stored with the delivery at sending wins over the one Uis holds now, as in the
        // inbox.
        if (!target.value(0).toString().trimmed().isEmpty())
            view.from = target.value(0).toString().trimmed();
        m_connection.exec(u"UPDATE MsgTarget SET IsRead = ? WHERE MsgID = ? AND MsgRcp = ?"_s,
                          {true, msgId, m_user});
        announce({u"MsgTarget"_s});
    }
    return view;
}

MailAttachment InternalMail::attachment(int msgId, int slot) const
{
    // The slot becomes part of the column names below, so it must be in range before the SQL is
    // built.
    if (slot < 0 || slot >= maxAttachments)
        return {};
    // Slots count from 0 and columns from 1: slot 0 reads FileName1 and MsgFile1.
    QSqlQuery query = m_connection.exec(
        u"SELECT MsgAut, FileName%1, MsgFile%1 FROM Message WHERE MsgID = ?"_s.arg(slot + 1),
        {msgId});
    if (!query.next())
        return {};
    // Checked here as well as in open(), since this method can be called with a message number
    // alone. An unknown message gives an empty result, a foreign one throws.
    if (query.value(0).toInt() != m_user && !isRecipient(msgId))
        throw core::data::DatasetError(tr("Zpráva vám není určena."));
    return {query.value(1).toString(), query.value(2).toByteArray()};
}

bool InternalMail::isRecipient(int msgId) const
{
    return m_connection
        .exec(u"SELECT 1 FROM MsgTarget WHERE MsgID = ? AND MsgRcp = ?"_s, {msgId, m_user})
        .next();
}

// Does its checks and lookups before the transaction starts, so a refused draft writes nothing.
// Returns the new message's MsgID.
int InternalMail::send(const Draft &draft)
{
    const QList<int> recipients = recipientsOf(draft);
    if (recipients.isEmpty())
        throw core::data::DatasetError(tr("Zadejte alespoň jednoho příjemce."));
    if (draft.subject.trimmed().size() > maxSubject)
        throw core::data::DatasetError(tr("Předmět smí mít nejvýše %1 znaků.").arg(maxSubject));
    if (draft.attachments.size() > maxAttachments)
        throw core::data::DatasetError(
            tr("Zprávě lze přiložit nejvýše %1 souborů.").arg(maxAttachments));
    // Runs parallel to draft.attachments: the same index gives the name to store and the data that
    // belongs to it.
    QStringList names;
    for (const MailAttachment &file : draft.attachments) {
        const QString name = attachmentName(file.name);
        if (name.isEmpty() || name.size() > maxAttachmentName)
            throw core::data::DatasetError(tr("Název přílohy musí mít 1 až %1 znaků: %2")
                                               .arg(maxAttachmentName)
                                               .arg(file.name));
        checkAttachmentSize(file.name, file.data.size());
        names.append(name);
    }
    QStringList recipientNames;
    for (int code : recipients)
        recipientNames.append(fullName(code));

    int parent = 0;
    int initial = 0;
    if (draft.replyTo > 0) {
        QSqlQuery replied =
            m_connection.exec(u"SELECT MsgIniID FROM Message WHERE MsgID = ?"_s, {draft.replyTo});
        if (!replied.next())
            throw core::data::DatasetError(tr("Zpráva již neexistuje."));
        parent = draft.replyTo;
        // Replies share the number of the message that began the exchange. If message 10 is new,
        // its reply 11 gets parent 10 and initial 10; a reply to 11 gets parent 11 but again
        // initial 10.
        initial = replied.value(0).toInt() > 0 ? replied.value(0).toInt() : draft.replyTo;
    }

    // Read once, so the message and all its deliveries carry the same time.
    const QDateTime now = m_clock.now();
    const QString loginName =
        m_connection.scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {m_user}).toString();
    // The order must follow the INSERT's column list: ten fixed values, then a name and its data
    // for each slot.
    QVariantList values{draft.subject.trimmed(),
                        draft.text,
                        m_user,
                        recipientNames.join(u"; "_s),
                        now,
                        orNull(draft.answerBy),
                        draft.isPrivate,
                        draft.replyTo > 0,
                        parent > 0 ? QVariant(parent) : QVariant(QMetaType(QMetaType::Int)),
                        initial > 0 ? QVariant(initial) : QVariant(QMetaType(QMetaType::Int))};
    QString files;
    // Each slot is bound, unused ones as NULL, so the number of values always matches the
    // placeholders: 10 + 2 * maxAttachments.
    for (int slot = 0; slot < maxAttachments; ++slot) {
        files += u", FileName%1, MsgFile%1"_s.arg(slot + 1);
        const bool used = slot < names.size();
        values << (used ? QVariant(names[slot]) : QVariant(QMetaType(QMetaType::QString)));
        values << (used ? QVariant(draft.attachments[slot].data)
                        : QVariant(QMetaType(QMetaType::QByteArray)));
    }

    // The message and its deliveries belong together: the commit comes only after the last
    // delivery is stored, so a message is not left with part of its recipients.
    core::db::Transaction transaction(m_connection);
    QSqlQuery inserted = m_connection.exec(
        u"INSERT INTO Message (MsgObject, MsgText, MsgAut, MsgRcp, MsgCreateTime, MsgAnswReqTime, "
        u"IsPrivateMsg, IsRe, MsgParentID, MsgIniID"_s
            + files + u") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?"_s
            + u", ?, ?"_s.repeated(maxAttachments) + u") RETURNING "_s
            + core::schema::sqlnames::rowId,
        values);
    if (!inserted.next())
        throw core::data::DatasetError(tr("Zprávu se nepodařilo uložit."));
    const QVariant row = inserted.value(0);
    // Only one row was fetched, so the statement is still open; it is finished before the next
    // ones run. Its value had to be copied out first.
    inserted.finish();
    // The key is given by the table's own counter as the row is stored.
    const int msgId = m_connection
                          .scalar(u"SELECT MsgID FROM Message WHERE "_s
                                      + core::schema::sqlnames::rowId + u" = ?"_s,
                                  {row})
                          .toInt();
    // Time, answer date and sender are repeated in each delivery, which lets the inbox show them
    // without the message row. MsgAut holds the login name here, while in Message it is the user's
    // code; here the code goes into MsgUIS.
    for (int code : recipients) {
        m_connection.exec(u"INSERT INTO MsgTarget (MsgID, MsgRcp, MsgCreateTime, MsgAnswReqTime, "
                          u"MsgAut, IsRead, MsgUIS) "
                          u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                          {msgId, code, now, orNull(draft.answerBy), loginName, false, m_user});
    }
    transaction.commit();
    // Announced after the commit, so whoever reads the tables again in response finds the stored
    // rows.
    announce({u"Message"_s, u"MsgTarget"_s});
    return msgId;
}

// Deletes only this user's delivery. The message stays for its author and the other recipients,
// and its MsgRcp text still names the user, but he no longer appears among the deliveries in
// sent(). A message that is not in the inbox deletes nothing.
void InternalMail::removeFromInbox(int msgId)
{
    m_connection.exec(u"DELETE FROM MsgTarget WHERE MsgID = ? AND MsgRcp = ?"_s, {msgId, m_user});
    announce({u"MsgTarget"_s});
}

// Reads the user's own groups first and then sorts the members into them by name, as sent() does.
// The column name group is an SQL keyword and has to stay quoted.
QList<MailGroup> InternalMail::groups() const
{
    QList<MailGroup> result;
    QHash<QString, qsizetype> byName;
    QSqlQuery groups = m_connection.exec(
        u"SELECT \"group\", Popis FROM MsgGroup WHERE KodUIS = ? ORDER BY \"group\""_s, {m_user});
    while (groups.next()) {
        byName.insert(groups.value(0).toString(), result.size());
        result.append({groups.value(0).toString(), groups.value(1).toString(), {}});
    }
    QSqlQuery members = m_connection.exec(
        u"SELECT \"group\", GroupRcp FROM MsgGroupRcp WHERE KodUIS = ? ORDER BY GroupRcp"_s,
        {m_user});
    while (members.next()) {
        // Member rows whose name matches no group row are left out.
        const auto found = byName.constFind(members.value(0).toString());
        if (found != byName.cend())
            result[*found].members.append(members.value(1).toInt());
    }
    return result;
}

// Replaces a whole group: the old rows are deleted and the given ones stored. The name is the key,
// so saving under a new name adds a second group and leaves the earlier one.
void InternalMail::saveGroup(const MailGroup &group)
{
    const QString name = group.group.trimmed();
    if (name.isEmpty() || name.size() > maxGroupName)
        throw core::data::DatasetError(
            tr("Název skupiny musí mít 1 až %1 znaků.").arg(maxGroupName));
    // Deleting and inserting share one transaction, so a failed insert does not cost the user his
    // old group.
    core::db::Transaction transaction(m_connection);
    deleteGroup(name);
    m_connection.exec(u"INSERT INTO MsgGroup (KodUIS, \"group\", Popis) VALUES (?, ?, ?)"_s,
                      {m_user, name, group.popis});
    QList<int> added;
    for (int member : group.members) {
        // A member given twice is stored once: 5, 7, 5 gives rows for 5 and 7.
        if (added.contains(member))
            continue;
        added.append(member);
        m_connection.exec(
            u"INSERT INTO MsgGroupRcp (KodUIS, \"group\", GroupRcp) VALUES (?, ?, ?)"_s,
            {m_user, name, member});
    }
    transaction.commit();
    announce({u"MsgGroup"_s, u"MsgGroupRcp"_s});
}

// Takes the name as given, without trimming, so it should be one that groups() returned.
void InternalMail::removeGroup(const QString &group)
{
    core::db::Transaction transaction(m_connection);
    deleteGroup(group);
    transaction.commit();
    announce({u"MsgGroup"_s, u"MsgGroupRcp"_s});
}

// Opens no transaction of its own; both callers start one first, so the members and the group go
// together.
void InternalMail::deleteGroup(const QString &group)
{
    m_connection.exec(u"DELETE FROM MsgGroupRcp WHERE KodUIS = ? AND \"group\" = ?"_s,
                      {m_user, group});
    m_connection.exec(u"DELETE FROM MsgGroup WHERE KodUIS = ? AND \"group\" = ?"_s,
                      {m_user, group});
}

// Single users come first, then the members of each group, and a code is taken once, at its first
// place. Users 3 and 5 with a group of 5 and 8 give 3, 5, 8, which is also the order of the names
// stored in MsgRcp. Codes of 0 or less are dropped.
QList<int> InternalMail::recipientsOf(const Draft &draft) const
{
    QList<int> result;
    const auto add = [&result](int code) {
        if (code > 0 && !result.contains(code))
            result.append(code);
    };
    for (int code : draft.users)
        add(code);
    for (const QString &group : draft.groups) {
        // Only the sender's own groups are searched; a name he does not have adds nobody, and
        // send() refuses the draft if no recipient is left.
        QSqlQuery members = m_connection.exec(
            u"SELECT GroupRcp FROM MsgGroupRcp WHERE KodUIS = ? AND \"group\" = ? ORDER BY GroupRcp"_s,
            {m_user, group});
        while (members.next())
            add(members.value(0).toInt());
    }
    return result;
}

void InternalMail::announce(std::initializer_list<QString> tables) const
{
    for (const QString &table : tables)
        core::data::TableWrites::of(m_connection, table).announce(nullptr);
}

QString InternalMail::fullName(int code) const
{
    QSqlQuery query =
        m_connection.exec(u"SELECT CELEJMENO, JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {code});
    // A code without a row in Uis is shown as its number, so the stored recipient text still has
    // an entry for it.
    return query.next() ? shownName(query.value(0), query.value(1)) : QString::number(code);
}

} // namespace shell::mail
