#pragma once

#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace purchasing::orders {

// "Přidat do pozn.": the special note of an order only grows, by dated
// blocks naming their author. The block is appended by one statement on the
// stored note, so two users adding at once keep both blocks and a user who
// may only browse the series adds one without his view becoming writable.
class OrderNoteAppend
{
public:
    OrderNoteAppend(const core::db::Connection &connection, int userCode);

    // A text naming a cancellation in any case: cancelling goes only through
    // "STORNO" of the order list.
    static bool refused(const QString &text);
    // The block for text added at when: its heading line with the user's
    // login and full name, then the text's lines.
    QString block(const QString &text, const QDateTime &when) const;
    // Appends text's block to the note of order; false when the order is gone.
    bool append(qint64 order, const QString &text, const QDateTime &when) const;

private:
    const core::db::Connection &m_connection;
    QString m_login;
    QString m_fullName;
};

} // namespace purchasing::orders
