#pragma once

#include <QCoreApplication>
#include <QString>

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

    void run(const EntryState &state);
    // True when the record got tasks (the tab's caption turns to capitals).
    bool hasTasks() const { return m_tasks > 0; }

private:
    void kindDefaults(bool &descriptionToNote, QString &description);
    void faultRepairType();
    void reportDefaults();
    void loginNote();

    core::data::DataModules &m_modules;
    int m_tasks = 0;
};

} // namespace maintenance::entry
