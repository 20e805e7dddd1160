#pragma once

#include "core/data/EventListeners.h"

#include <QString>

#include <vector>

namespace core::data {
class Dataset;
}

namespace machines::card {

// Rows added to a machine's details while the register shows a whole subtree
// (their master link dropped) belong to the register's current machine:
// each new row without a machine number takes it. The listeners go with
// this object.
class CurrentMachineRows
{
public:
    explicit CurrentMachineRows(core::data::Dataset &machines);

    // detail's field holding the machine number.
    void add(core::data::Dataset &detail, const QString &numberField);

private:
    core::data::Dataset &m_machines;
    std::vector<core::data::Subscription> m_listeners;
};

} // namespace machines::card
