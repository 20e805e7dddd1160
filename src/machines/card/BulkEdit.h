#pragma once

#include <QCoreApplication>
#include <QString>
#include <QList>
#include <QVariant>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDM;
}

namespace machines::card {

// "Hromadná editace": one field of every machine the filtered list shows set
// to one value. The machines are those listed before the first change, each
// visited once even when the change drops it out of the filter; all of them
// change in one transaction, so a value a field rule refuses changes none.
// Where no machine rule must see the machines (TDM::machinesSetFreely) and
// no other session edits one of them, the value is written by a statement
// per few hundred listed machines; else each machine is edited and posted
// with its rules.
class BulkEdit
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::BulkEdit)

public:
    BulkEdit(core::modules::TDM &dm, core::Prompt &prompt);

    std::function<void(int percent)> progress;

    // Whether the menu item is offered: not while inserting, not for a
    // read-only user, only with the user's filter on.
    static bool offered(const core::data::TableDataset &machines, bool readOnlyUser, bool filterOn);

    // HromadnaZmena: after the question with the count; true when it ran.
    bool HromadnaZmena(const QString &field, const QVariant &value);

private:
    // The listed machines' rows (number, name, the field, identity) of a field
    // no rule needs, written by their identities; false, having written
    // nothing, where a machine lacks its number or name or one to change is
    // held elsewhere (its edit then says so). A value the field's rule
    // refuses is refused before any write, machine naming the first one.
    bool setAtOnce(const QString &field, const QVariant &value, const QList<QVariantList> &listed,
                   QString &machine);

    core::modules::TDM &m_dm;
    core::data::TableDataset &m_machines;
    core::Prompt &m_prompt;
};

} // namespace machines::card
