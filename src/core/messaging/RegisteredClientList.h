#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace core::messaging {

// One registered session of the messaging server.
struct RegisteredClientItem
{
    quint32 sessionId = 0;
    QString description;
    bool promiscuousMode = false; // receives every relayed message

    bool operator==(const RegisteredClientItem &) const = default;
};

// The registered clients in registration order, with their stream form.
class RegisteredClientList
{
public:
    const QList<RegisteredClientItem> &items() const { return m_items; }
    qsizetype count() const { return m_items.size(); }
    const RegisteredClientItem &item(qsizetype index) const { return m_items.at(index); }
    void setItem(qsizetype index, RegisteredClientItem item) { m_items[index] = std::move(item); }
    void append(RegisteredClientItem item) { m_items.append(std::move(item)); }

    // First index of the session, or -1.
    qsizetype indexOfSessionId(quint32 sessionId) const;
    // Removes the first item of the session, if any.
    void deleteSession(quint32 sessionId);

    // Appends the items read; the list is not emptied first. Throws
    // StreamFormatError on a malformed stream.
    void loadFromStream(QByteArrayView bytes);
    QByteArray saveToStream() const;

private:
    QList<RegisteredClientItem> m_items;
};

} // namespace core::messaging
