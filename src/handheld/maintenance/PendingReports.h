#pragma once

#include "handheld/maintenance/RemoteList.h"
#include "handheld/shell/DirectionalFind.h"

#include <QStringList>

namespace handheld::maintenance {

// tblNevyrHlas: the pending reports of the filter list's entry, newest first.
// The entries are "vše", "mnou zapsaná", the current machine's (while the
// machine list is open) and the user's stored report filter (when he has
// one); the server puts each entry's condition together with his rights.
class PendingReports : public RemoteList
{
    Q_OBJECT

public:
    enum class Variant { All, Mine, Machine, Filter };
    struct Entry
    {
        QString text;
        Variant variant;
    };

    explicit PendingReports(remote::RemoteDatabase &database, QObject *parent = nullptr);

    // The entries anew (TabNevyrHlasClick): the machine's when one is given,
    // the filter's when the user has a stored one (read from the server).
    // Throws RemoteError.
    void buildEntries(const QString &loginName, const QString &machine);
    const QList<Entry> &entries() const { return m_entries; }
    // The entry the reports tile opens: the filter where there is one, else "vše".
    int tileEntry() const;
    // The entry of the machine, -1 without one.
    int machineEntry() const;

    // ComboBoxNevyrHlasChange. Throws RemoteError.
    void loadEntry(int index);
    int entry() const { return m_entry; }
    bool isAllEntry() const;
    // "NEVYŘÍZENÁ HLÁŠENÍ [" + rows + "]"
    QString caption() const;

    shell::DirectionalFind::Result find(const QString &text,
                                        shell::DirectionalFind::Direction direction) const;

private:
    QList<Entry> m_entries;
    QString m_machine;
    int m_entry = -1;
};

} // namespace handheld::maintenance
