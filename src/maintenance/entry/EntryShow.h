#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
struct BulkEntryBatch;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

class EntryState;

// The record completed when the entry shows (FormShow without widgets): the
// maintenance kind's defaults and tasks, the repair type of a daily work
// report's fault, the linked failure report's note, repair type and
// material, the kind's description in the note, the login note. All of it
// is written in one transaction; the record is left in edit.
class EntryShow
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::EntryShow)

public:
    explicit EntryShow(core::data::DataModules &modules);

    // batch: the plan view's bulk batch the entry belongs to (its pattern).
    void run(const EntryState &state, const core::BulkEntryBatch &batch);
    // True when the record got tasks (the tab's caption turns to capitals).
    bool hasTasks() const { return m_tasks > 0; }
    // "naplnit do MTBF" as the kind's downtime type (a failure) or its first
    // repair type says; none when neither has a say.
    std::optional<bool> mtbf() const { return m_mtbf; }
    // The kind's description as stored, for "Popis údržby".
    const QString &kindDescription() const { return m_kindDescription; }

private:
    void kindDefaults(bool &descriptionToNote, QString &description);
    void faultRepairType();
    void reportDefaults();
    void loginNote();
    // The batch's pattern record: its times, texts, repair types, professions
    // and workers.
    void patternCopy(const core::BulkEntryBatch &batch);

    core::data::DataModules &m_modules;
    int m_tasks = 0;
    std::optional<bool> m_mtbf;
    QString m_kindDescription;
};

} // namespace maintenance::entry
