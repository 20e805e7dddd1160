#pragma once

#include "core/data/FilterExpression.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core

namespace reporting {

struct FilterCaptions;
struct PeriodAction;
struct PrintState;
class UserPeriod;

// The print dialog without its window: the period ("vše" or "od-do"), the
// dates kept per user, and the one OK button a print shows, whose action
// filters the report's list by the period and records it in the print state.
class ParamTisk
{
    Q_DECLARE_TR_FUNCTIONS(reporting::TfrmParamTisk)

public:
    ParamTisk(PrintState &state, const FilterCaptions &captions, core::data::FilterCompiler base,
              const core::Clock &clock, core::Prompt &prompt);
    ~ParamTisk();

    // The lists the actions filter, registered by their data modules under
    // "Module.dataset"; an action whose list is not registered is unavailable.
    void registerDataset(const QString &name, core::data::Dataset *dataset);
    bool isAvailable(const QString &action) const;
    // Set by the main window: the record filters of the plan and of performed
    // maintenance (they add the user's rights).
    std::function<void(const QString &)> OnFilterRecPlan;
    std::function<void(const QString &)> OnFilterRecUdrzby;
    // The machine of the machine register's current row (btnPlan1stroj), the
    // personal numbers of the filtered workers register (btnUdrPrac, empty when
    // it is not filtered) and the worker signed in at the panel (btnUdrPracBrixom).
    std::function<QString()> currentMachine;
    std::function<QStringList()> filteredWorkers;
    std::function<QString()> panelWorker;

    // The logged user's stored period; set after every login.
    void setUserPeriod(UserPeriod *period) { m_userPeriod = period; }

    // No period for the next print (reports hide their period line).
    void clearPeriod();

    // Buttons.
    void ParamTiskTlacFalse();
    void showButton(const QString &action);
    QStringList visibleButtons() const;

    // The period choice: 0 "vše", 1 "od-do"; the dates are enabled with 1.
    int vyberObdobi() const { return m_vyberObdobi; }
    void rgVyberObdobiChange(int index);
    bool datesEnabled() const { return m_vyberObdobi == 1; }
    // A caller that forces a period disables the choice.
    bool vyberObdobiEnabled = true;
    // The date-and-time edits, shown by the callers that need times of day.
    bool timesVisible = false;

    const QDateTime &DatumOD() const { return m_from; }
    const QDateTime &DatumDO() const { return m_to; }
    // Every change is written to the user's row at once.
    void setDatumOD(const QDateTime &from);
    void setDatumDO(const QDateTime &to);

    void FormShow();
    void FormClose();
    // The click of a visible OK button: false, with a message, when the start
    // lies after the end (the dialog stays open); true closes the dialog.
    bool click(const QString &action);
    // Whether a button ran since the buttons were last hidden: false when
    // the dialog was closed without one.
    bool pressed() const { return m_pressed; }

private:
    void applyPeriod(const PeriodAction &action);
    void applyWhole(const PeriodAction &action);
    void setFilter(core::data::Dataset &dataset, const QString &text, const QStringList &required);
    QString periodText(const QString &field, QDate from, QDate to) const;
    QString extraOf(const PeriodAction &action) const;
    QString workerList() const;

    PrintState &m_state;
    const FilterCaptions &m_captions;
    core::data::FilterCompiler m_base;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    UserPeriod *m_userPeriod = nullptr;
    QHash<QString, core::data::Dataset *> m_datasets;
    QSet<QString> m_visible;
    int m_vyberObdobi = 0;
    bool m_pressed = false;
    QDateTime m_from;
    QDateTime m_to;
};

} // namespace reporting
