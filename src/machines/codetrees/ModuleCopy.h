#pragma once

#include <QList>
#include <QString>

namespace core::modules {
class TDM;
}

namespace machines::codetrees {

// Copies modules with their whole subtrees as new rows under a target node,
// every new row in the copy group (the module dataset's copy guard writes it
// while posting). A group missing from the group code list is added there
// without a name and without a group node. One transaction: a refused row
// (an empty group repeats a code of the same group) copies nothing.
class ModuleCopy
{
public:
    explicit ModuleCopy(core::modules::TDM &dm);
    // Returns how many rows were created; throws when the copy fails.
    int copy(const QList<qint64> &ids, qint64 target, const QString &group);

private:
    core::modules::TDM &m_dm;
};

} // namespace machines::codetrees
