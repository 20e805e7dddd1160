#pragma once

#include "core/requests/RepairTypeRequest.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class Dataset;
} // namespace core::data

namespace maintenance::performed {

// What the pickers of the register's main tab write into the record
// TDM::fftUdrzbyAll stands on: the repair types of levels 1 to 7, the
// failure report, the module, the downtime type and the note's short
// description. The record is put into edit before a picker opens, so a
// refusal (the rights to the record's kind, its lock) comes before a choice
// that would be lost; every choice leaves the record posted.
class RecordMainEdits
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    RecordMainEdits(core::data::DataModules &modules, core::Prompt &prompt);

    // Before a picker opens: the record in edit, or false after the refusal
    // was said. A picker closed without a choice calls pickCancelled.
    bool beginPick();
    void pickCancelled();

    // What the level's picker is asked for; the group level 7 opens on.
    core::requests::RepairTypeRequest repairTypeRequest(int level) const;
    QString machineGroup() const;
    // After a level 2 was taken: the level-3 picker opens at once where the
    // installation asks so and the level is empty.
    bool level3Wanted();
    // The chosen type of a level 1 to 6 (`chosen` stands on it): the levels
    // below that hung under the old one go. True when the level's list was
    // narrowed (its code is drawn in blue).
    bool takeRepairType(int level, const core::data::Dataset &chosen);
    void takeRepairGroup(const QString &code);
    // The Delete key of a level: that level and the levels going with it;
    // level 1 empties the downtime type too.
    void clearRepairType(int level);

    // The chosen report: the record's link and reaction time, the report's
    // partner and module (the breakdown analysis told so), the record's
    // downtime rows, and a repair marks the report as repaired.
    void takeReport(quint32 report);
    void clearReport();
    // The chosen module, into the breakdown analysis and the linked report.
    void takeModule(const core::data::Dataset &module);
    // The chosen downtime type: true when it counts as a failure.
    bool takeDowntimeType(const core::data::Dataset &type);
    void clearDowntimeType();
    // Leaving the note: an empty short description takes its first 40
    // characters without line breaks.
    void noteLeft(const QString &plainText);
    // "SAP?" clicked: the record posted, its breakdown analysis follows the box.
    void sapClicked(bool ticked);

private:
    void posted();
    // Where the installation asks so, the note keeps the change of level 3
    // under a line of who changed it and when.
    void noteLevel3Change(const QString &code);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    bool m_wasEditing = false;
};

} // namespace maintenance::performed
