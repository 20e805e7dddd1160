#pragma once

#include "maintenance/repairtypes/RepairTypePicker.h"
#include "core/requests/RepairTypeRequest.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace core::data {
class DataModules;
class Dataset;
} // namespace core::data

namespace maintenance::entry {

// The record's repair types of levels 1 to 7 ("Typ opravy"): what each
// level's picker is asked for, what a choice writes (with the levels below it
// that go with the old value), and the Delete key of each level.
class EntryRepairTypes
{
public:
    explicit EntryRepairTypes(core::data::DataModules &modules);

    // What the record's level 1 to 6 asks of the repair-type list.
    core::requests::RepairTypeRequest request(int level) const;
    // The group the level-7 tree opens on: the machine's own.
    QString machineGroup() const;

    // What a choice or a Delete key did beside the code: "naplnit do MTBF"
    // ticked or cleared (level 1 only), the edit drawn in blue.
    struct Outcome
    {
        std::optional<bool> mtbf;
        bool narrowed = false;
    };
    // The choice of level 1 to 6: `chosen` stands on the chosen type of the
    // level (level 1 brings its downtime type and MTBF flag unless
    // withDowntimeType is false). The record is posted and left in edit.
    Outcome take(int level, const core::data::Dataset &chosen, bool withDowntimeType = true);
    // Level 7: the chosen repair group.
    void takeGroup(const QString &code);
    // The Delete key of a level 1 to 7: the level cleared with the levels that
    // go with it.
    Outcome clear(int level);

private:
    // The levels below the changed one that go with it, cleared in the record.
    void cleanBelow(int level, const repairtypes::RepairTypeSettings &settings);
    // The level's list offered only part of its types: by the links, or by
    // the children of the record's type of the level above.
    bool narrowed(int level, const repairtypes::RepairTypeSettings &settings) const;

    core::data::DataModules &m_modules;
};

} // namespace maintenance::entry
