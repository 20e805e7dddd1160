#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class DataModules;
}

namespace maintenance::performed {

// The completion of a multi-day record when its box "Vícedenní (nedokončená)
// ?" is cleared on the register's main tab: the record's tasks and required
// fields checked, the question asked, then the record finished, its postponed
// failure report resolved, its end time set, its material issued from the
// stores and its costs recalculated - one transaction. Every question (the
// stores' ones included) comes before it; a refusal, a No or a failed step
// leaves the record multi-day and everything else as it was. Works on the
// record TDM::fftUdrzbyAll stands on.
class RecordCompletion
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    enum class Outcome {
        Marked,       // the box was set: the record is only multi-day again
        Completed,    // finished and saved
        Refused,      // a check, the question or a step stopped it; still multi-day
        TasksMissing, // refused: the tasks tab should show
        Untouched,    // an installation whose box only sets or clears the flag
        WorkPanel,    // an installation whose work panel ends the record
    };
    // The steps inside the transaction, told as each starts (tests make one fail).
    enum class Step { Record, Report, EndTime, Issue, Costs, Commit };

    RecordCompletion(core::data::DataModules &modules, core::Prompt &prompt,
                     const core::Clock &clock);

    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // The box now shows ticked; the record may be in edit with the click's value.
    Outcome boxClicked(bool ticked);

    // The name of the first task left unanswered (no answer of its format and
    // no remark), none when every task is answered.
    std::optional<QString> unansweredTask() const;
    // Param.PovUdaje: the required fields of the record's table; false after
    // the first missing one's message.
    bool requiredFieldsFilled();
    // The required fields of the record's maintenance kind; false after the
    // first missing one's message.
    bool KontrolaPovUdajuDruhu();
    // The record's duration made the union of its workers' times, overlaps
    // counted once (after a question).
    void SumRavellaClick();

    // Installation settings (workstation settings naming Param.AdrKod).
    static inline const QString workPanelSetting =
        QStringLiteral("RegisterCompletionWorkPanelInstallation");
    static inline const QString flagOnlySetting =
        QStringLiteral("RegisterCompletionFlagOnlyInstallation");
    static inline const QString moduleSetting =
        QStringLiteral("RegisterCompletionModuleInstallation");
    static inline const QString repairTypesSetting =
        QStringLiteral("RegisterCompletionRepairTypesInstallation");
    static inline const QString downtimeSetting =
        QStringLiteral("RegisterCompletionZeroDowntimeInstallation");
    static inline const QString durationSetting =
        QStringLiteral("RegisterCompletionWorkerDurationInstallation");

private:
    bool installation(const QString &setting) const;
    void refuse();
    bool complete();
    void resolveReport();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    std::function<void(Step)> m_stepHook;
};

} // namespace maintenance::performed
