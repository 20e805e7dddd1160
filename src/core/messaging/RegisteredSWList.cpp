/*
 * Holds rows of registered programs and converts them to a byte stream and back. saveToStream
 * writes the count and then six fields per row, and loadFromStream reads the fields in that same
 * order, so a field added or moved in one must be changed in the other.
 */
#include "core/messaging/RegisteredSWList.h"

#include "core/messaging/ListStreamReader.h"
#include "core/messaging/ListStreamWriter.h"

namespace core::messaging {

void RegisteredSWList::deleteSession(quint32 sessionId)
{
    // One session may own several rows, so every match goes, not just the first.
    m_items.removeIf(
        [sessionId](const RegisteredSWItem &item) { return item.sessionId == sessionId; });
}

void RegisteredSWList::loadFromStream(QByteArrayView bytes)
{
    m_items.append(ListStreamReader(bytes).readList([](ListStreamReader &reader) {
        RegisteredSWItem item;
        item.sessionId = quint32(reader.readInteger());
        item.swName = reader.readString();
        item.userName = reader.readString();
        item.computerName = reader.readString();
        item.ipAddress = reader.readString();
        item.insertTS = reader.readDateTime();
        return item;
    }));
}

QByteArray RegisteredSWList::saveToStream() const
{
    ListStreamWriter writer;
    writer.writeInteger(m_items.size());
    for (const RegisteredSWItem &item : m_items) {
        writer.writeInteger(item.sessionId);
        writer.writeString(item.swName);
        writer.writeString(item.userName);
        writer.writeString(item.computerName);
        writer.writeString(item.ipAddress);
        writer.writeDateTime(item.insertTS);
    }
    return writer.bytes();
}

} // namespace core::messaging
