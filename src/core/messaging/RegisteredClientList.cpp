/*
 * Keeps sessions in a flat list searched from the front, and turns that list into bytes and back.
 * Saving puts the item count first and then three fields per item; loading takes the fields in the
 * same order, so the two lambdas of field calls must change together.
 */
#include "core/messaging/RegisteredClientList.h"

#include "core/messaging/ListStreamReader.h"
#include "core/messaging/ListStreamWriter.h"

#include <algorithm>

namespace core::messaging {

qsizetype RegisteredClientList::indexOfSessionId(quint32 sessionId) const
{
    const auto it = std::ranges::find(m_items, sessionId, &RegisteredClientItem::sessionId);
    return it == m_items.cend() ? -1 : it - m_items.cbegin();
}

void RegisteredClientList::deleteSession(quint32 sessionId)
{
    const qsizetype index = indexOfSessionId(sessionId);
    if (index >= 0)
        m_items.removeAt(index);
}

void RegisteredClientList::loadFromStream(QByteArrayView bytes)
{
    // The whole stream is read before append runs, so an exception thrown while reading leaves
    // m_items as it was.
    m_items.append(ListStreamReader(bytes).readList([](ListStreamReader &reader) {
        RegisteredClientItem item;
        item.sessionId = quint32(reader.readInteger());
        item.description = reader.readString();
        item.promiscuousMode = reader.readBoolean();
        return item;
    }));
}

QByteArray RegisteredClientList::saveToStream() const
{
    ListStreamWriter writer;
    writer.writeInteger(m_items.size());
    for (const RegisteredClientItem &item : m_items) {
        writer.writeInteger(item.sessionId);
        writer.writeString(item.description);
        writer.writeBoolean(item.promiscuousMode);
    }
    return writer.bytes();
}

} // namespace core::messaging
