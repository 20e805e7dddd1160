#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

namespace core::messaging {

// One program instance registered with the messaging server.
struct RegisteredSWItem
{
    quint32 sessionId = 0;
    QString swName;
    QString userName;
    QString computerName;
    QString ipAddress;
    QDateTime insertTS; // server clock

    bool operator==(const RegisteredSWItem &) const = default;
};

// The registered software in registration order, with its stream form.
class RegisteredSWList
{
public:
    const QList<RegisteredSWItem> &items() const { return m_items; }
    qsizetype count() const { return m_items.size(); }
    const RegisteredSWItem &item(qsizetype index) const { return m_items.at(index); }
    void setItem(qsizetype index, RegisteredSWItem item) { m_items[index] = std::move(item); }
    void append(RegisteredSWItem item) { m_items.append(std::move(item)); }

    // Removes every item of the session.
    void deleteSession(quint32 sessionId);

    // Appends the items read. Throws StreamFormatError on a malformed stream.
    void loadFromStream(QByteArrayView bytes);
    QByteArray saveToStream() const;

private:
    QList<RegisteredSWItem> m_items;
};

} // namespace core::messaging
