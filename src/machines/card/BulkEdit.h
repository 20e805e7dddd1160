#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}

namespace machines::card {

// "Hromadná editace": one field of every machine the filtered list shows set
// to one value. The machines are those listed before the first change, each
// visited once even when the change drops it out of the filter; all of them
// change in one transaction, so a value a field rule refuses changes none.
class BulkEdit
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::BulkEdit)

public:
    BulkEdit(core::data::TableDataset &machines, core::Prompt &prompt);

    std::function<void(int percent)> progress;

    // Whether the menu item is offered: not while inserting, not for a
    // read-only user, only with the user's filter on.
    static bool offered(const core::data::TableDataset &machines, bool readOnlyUser, bool filterOn);

    // HromadnaZmena: after the question with the count; true when it ran.
    bool HromadnaZmena(const QString &field, const QVariant &value);

private:
    core::data::TableDataset &m_machines;
    core::Prompt &m_prompt;
};

} // namespace machines::card
