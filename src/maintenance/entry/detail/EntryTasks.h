#pragma once

#include "core/data/EventListeners.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace core::data {
class DataModules;
class Dataset;
} // namespace core::data

namespace maintenance::entry {

// The record's tasks ("Úkony", TDM2::fftUkonyUdrzby): each answers in the one
// value field its format names, and only that one takes a value typed;
// tasks come from the task code list, one or several at once.
class EntryTasks
{
public:
    explicit EntryTasks(core::data::DataModules &modules);

    // The value field is the one the task's format answers in.
    static bool isValueCell(const core::data::Dataset &task, const QString &field);

    // The code list's current entry into the current task (posted), or with
    // codes ticked each of them into a task row of its own, in order: the row
    // being inserted takes the first, the others are appended. All or none.
    void take(const QStringList &ticked);
    // The chosen failure report of the current task.
    void takeReport(const QVariant &report);
    // The code list's picture of the current task; empty without one.
    QByteArray photo() const;

private:
    core::data::DataModules &m_modules;
    bool m_taking = false;
    std::vector<core::data::Subscription> m_guards;
};

} // namespace maintenance::entry
