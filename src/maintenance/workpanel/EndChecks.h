#pragma once

#include "maintenance/workpanel/WorkRows.h"

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class DataModules;
}

namespace maintenance::workpanel {

// What a panel's end insists on before a record is finished: every task has
// a value, or a note that becomes an "Abnorma" failure report once, and every
// field the record's kind requires is filled. They read the record on which
// TDM::fftUdrzbyAll stands.
class EndChecks
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmVicedenniUdrPanel)

public:
    EndChecks(core::data::DataModules &modules, core::Prompt &prompt, const core::Clock &clock);

    // The task check: false after "Vyplňte úkony!". A task without a value
    // but with a note and no report yet is offered as a report on the way.
    bool tasks(const RecordKey &record);
    // KontrolaPovUdaju: false after the first missing field's message.
    bool requiredFields();

    // Whether a task's value is missing by its format.
    static bool valueMissing(const QString &format, const QVariant &number, const QVariant &flag,
                             const QVariant &date, const QVariant &text, const QVariant &memo);
    static QString tasksMissingText();

private:
    // HlaseniAbnormality: one failure report for the task, its number kept
    // in the task so that no later end offers it again.
    void abnormality(const RecordKey &record, const QString &taskCode, const QString &taskName,
                     const QString &note);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
};

} // namespace maintenance::workpanel
