#pragma once

#include "MachineAttachmentsFixture.h"

namespace historytest {

// The machine register with "M/1" and "M2" (attachmentstest::MachineCardTest),
// with what the tests of the card's history share: a machine below another
// one in the tree, and the whole-subtree view of a node.
class CardHistoryTest : public attachmentstest::MachineCardTest
{
protected:
    qint64 machineId(const QString &number);
    void addMachineBelow(const QString &number, const QString &parent);
    // The open register shows the subtree of root, then the tab; false when
    // the view did not start.
    bool showSubtree(const QString &root, const QString &tab);
};

} // namespace historytest
