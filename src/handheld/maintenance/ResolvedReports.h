#pragma once

#include "handheld/maintenance/RemoteList.h"

namespace handheld::maintenance {

// tblVyrHlas: the resolved reports nobody has taken over yet, newest first,
// of all the user's machines or of one.
class ResolvedReports : public RemoteList
{
    Q_OBJECT

public:
    using RemoteList::RemoteList;

    // TabVyrHlasClick. Throws RemoteError.
    void openAll();
    // "VYŘÍZENÁ" of the machine screen. Throws RemoteError.
    void openMachine(const QString &evidCislo);
    bool isMachineList() const;
    // "VYŘÍZENÁ HLÁŠENÍ [" + rows + "]"
    QString caption() const;
};

} // namespace handheld::maintenance
