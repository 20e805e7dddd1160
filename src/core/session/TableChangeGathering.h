#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace core::session {

// Gathers the tables the connections of this process commit
// (db::CommittedWrites) to the databases it tells notices of, by the alias the
// workstations know each by, so that a save goes out as one notice a moment
// later. The embedded file's own lock rows (Sys…) are no list's.
class TableChangeGathering : public QObject
{
    Q_OBJECT

public:
    // The aliases of the database at a location, none for one nobody is told of.
    using AliasOf = std::function<QStringList(const QString &location)>;

    explicit TableChangeGathering(AliasOf aliasOf, QObject *parent = nullptr);

Q_SIGNALS:
    void gathered(const QString &alias, const QStringList &tables);

private:
    void committed(const QString &location, const QStringList &tables);
    void tell();

    AliasOf m_aliasOf;
    QHash<QString, QStringList> m_pending; // by alias
    QTimer m_telling;
};

} // namespace core::session
