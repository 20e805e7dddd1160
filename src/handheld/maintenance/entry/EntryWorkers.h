#pragma once

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/remote/RemoteRows.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

namespace handheld::shell {
struct HandheldUser;
}

namespace handheld::maintenance {

// The worker lists of the entry: the maintenance workers the user may name,
// his own worker, and what choosing one records.
class EntryWorkers
{
    Q_DECLARE_TR_FUNCTIONS(EntryWorkers)

public:
    // The lists from the workers (tblPracovnici) and the user's own worker
    // rights (tblPracRights: the personal numbers of his PracRights rows);
    // his own worker comes first.
    void fill(const remote::RemoteRows &workers, const QSet<QString> &rights,
              const shell::HandheldUser &user);
    bool filled() const { return m_filled; }

    const QStringList &items() const { return m_items; }
    // His own worker's item, empty when he has none among the workers.
    const QString &own() const { return m_own; }
    // The worker of an item as chosen: profession and team read from the
    // workers; a worker no longer listed has none.
    EntryWorker choose(const QString &item) const;
    // Why his own worker is not among the workers (tblPracovnikUzivatele:
    // the row of his personal number), as the user is told; empty when
    // nothing the desktop sets keeps him out.
    static QString whyOwnMissing(const remote::RemoteRows &ownWorker, qint64 osCis);

private:
    remote::RemoteRows m_workers;
    QStringList m_items;
    QString m_own;
    bool m_filled = false;
};

} // namespace handheld::maintenance
