#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace core::db {
class Connection;
}

namespace admin::archiving {

// Makes room in the maintenance archive before records of a period move in,
// inside the caller's transaction: an archived record that already holds the
// key of a record of the period takes a new sequence number (100000, or its
// machine and kind's highest + 1 when that is higher), keeps the old one in
// OldProfPC, and its archived detail rows follow it.
class ArchiveClashRepair
{
public:
    struct Renumbering
    {
        QString machine;
        QString kind;
        qint64 oldNumber = 0;
        qint64 newNumber = 0;
    };

    explicit ArchiveClashRepair(core::db::Connection &connection);

    // Archived records without a sequence number take it from their work
    // order text (machine/kind/number); one without the text is deleted, one
    // with no number after its kind stays. Throws when the number is no number.
    void repairZeroNumbers();
    // The records of Datum in [from, to) clashing with the archive.
    QList<Renumbering> renumberClashes(const QDateTime &from, const QDateTime &to);

    static constexpr qint64 firstFreeNumber = 100000;

private:
    void renumber(const Renumbering &change);

    core::db::Connection &m_connection;
};

} // namespace admin::archiving
