/*
 * Prepares three read-only datasets over the mail SQL and opens them during construction, so they
 * can be read at once. The inbox and sent queries are bound to the user code, while the deliveries
 * query follows the current row of the sent list. Refreshing goes through them in the order they
 * were opened, master before detail.
 */
#include "shell/mail/MailBoxes.h"

#include "core/data/Field.h"
#include "shell/mail/InternalMail.h"

using namespace Qt::StringLiterals;

namespace shell::mail {

MailBoxes::MailBoxes(core::db::Connection &connection, int userCode)
    : inbox(connection, u"qryInbox"_s)
    , sent(connection, u"qrySent"_s)
    , deliveries(connection, u"qryDeliveries"_s)
{
    using core::data::FieldType;
    inbox.setSql(InternalMail::inboxSql());
    inbox.setParams({userCode});
    // Declared fields are all the query has, in its columns' order.
    inbox.declareField(u"MsgID"_s, FieldType::Integer);
    inbox.declareField(u"MsgCreateTime"_s, FieldType::DateTime);
    inbox.declareField(u"Od"_s, FieldType::String, 50);
    inbox.declareField(u"MsgObject"_s, FieldType::String, 50);
    inbox.declareField(u"MsgAnswReqTime"_s, FieldType::DateTime);
    inbox.declareField(u"IsRead"_s, FieldType::Boolean);

    sent.setSql(InternalMail::sentSql());
    sent.setParams({userCode});
    sent.declareField(u"MsgID"_s, FieldType::Integer);
    sent.declareField(u"MsgCreateTime"_s, FieldType::DateTime);
    sent.declareField(u"MsgObject"_s, FieldType::String, 50);
    sent.declareField(u"MsgRcp"_s, FieldType::Memo);

    // No parameter is set here: the master link below supplies the message from the MsgID of the
    // sent row.
    deliveries.setSql(InternalMail::deliveriesSql());
    deliveries.declareField(u"MsgID"_s, FieldType::Integer);
    deliveries.declareField(u"Prijemce"_s, FieldType::String, 30);
    deliveries.declareField(u"IsRead"_s, FieldType::Boolean);
    deliveries.setMaster(&sent, u"MsgID"_s);

    for (core::data::QueryDataset *list : {&inbox, &sent, &deliveries}) {
        list->setReadOnly(true);
        list->open();
    }
}

void MailBoxes::refresh()
{
    inbox.refresh();
    sent.refresh();
    deliveries.refresh();
}

int MailBoxes::currentInbox()
{
    // The emptiness test comes first, so the field is not read when there is no current row.
    return inbox.isEmpty() ? 0 : inbox.field(u"MsgID"_s).value().toInt();
}

} // namespace shell::mail
