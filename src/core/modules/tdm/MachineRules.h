#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/modules/tdm/MachineLookUps.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

class MachineNumberSource;

// The rules of the current machine (TDM::fftStroje): numbering groups with
// their automatic numbers and counter, the required number and name and
// the fields the installation requires, the change journal, the calculated diagnostic due readings and the names
// shown beside the machine's codes.
class MachineRules
{
public:
    explicit MachineRules(TDM &dm);

    void setNumberSource(MachineNumberSource *source) { m_numbers = source; }

    // Whether one field of many machines may be set by one statement without
    // these rules seeing each machine: a stored field without a rule of its
    // own (the group's numbering, a screen's listener), neither the number
    // nor the name the save checks, and neither the required fields' check
    // nor the change journal on (both need the record). Each machine must
    // still be identified(), as its save requires. The numbering group counts
    // as such a field once checkSetAtOnce() has checked its value: on a
    // machine being edited its rule looks at the value alone.
    bool setFreely(const QString &field);
    // The checks a field's own rule makes of a value alone, for a value
    // written by one statement to machines being edited: a group the code
    // list does not hold is refused with the rule's warning (data::Abort).
    static void checkSetAtOnce(TDM &dm, const QString &field, const QVariant &value);
    // A machine's save requires its number and name.
    static bool identified(const QString &number, const QString &name);

private:
    void setUpCalculatedFields();
    void setUpCosts();
    void groupChanged(data::Field &group);
    // The group's row in the code list, current; false when it holds none.
    static bool groupListed(TDM &dm, const QString &code);
    static void refuseGroup(TDM &dm);
    void beforePost(data::Dataset &machine);
    void beforeDelete(data::Dataset &machine);
    // A Boolean of the settings row, read as stored now.
    bool setting(const QString &name);
    // The machine fields the installation requires (PovUdaje rows of
    // "Stroje", while Param.PovUdaje is on) must be filled.
    void checkRequiredFields(const data::Dataset &machine);
    // One journal row: state "Insert"/"Edit"/"Delete", Stav "Old"/"New".
    void journal(const data::Dataset &machine, const QString &state, bool old);

    TDM &m_dm;
    MachineNumberSource *m_numbers = nullptr;
    data::TableDataset m_groups;
    data::TableDataset m_journal;
    data::TableDataset m_deleted;
    data::TableDataset m_required;
    data::PostScope m_save;
    MachineLookUps m_lookUps;
};

} // namespace core::modules::tdm
