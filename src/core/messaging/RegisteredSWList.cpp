#include "core/messaging/RegisteredSWList.h"

#include "core/messaging/ListStreamReader.h"
#include "core/messaging/ListStreamWriter.h"

namespace core::messaging {

void RegisteredSWList::deleteSession(quint32 sessionId)
{
    m_items.removeIf([sessionId](const RegisteredSWItem &item) { return item.sessionId == sessionId; });
}

void RegisteredSWList::loadFromStream(QByteArrayView bytes)
{
    ListStreamReader reader(bytes);
    const qint64 count = reader.readInteger();
    if (count < 0)
        throw StreamFormatError("negative item count in software list");
    QList<RegisteredSWItem> read;
    for (qint64 i = 0; i < count; ++i) {
        RegisteredSWItem item;
        item.sessionId = quint32(reader.readInteger());
        item.swName = reader.readString();
        item.userName = reader.readString();
        item.computerName = reader.readString();
        item.ipAddress = reader.readString();
        item.insertTS = reader.readDateTime();
        read.append(std::move(item));
    }
    m_items.append(read);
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
