#pragma once

#include "machines/toolshop/PlanCharging.h"
#include "machines/toolshop/ReportKeys.h"

#include <QCoreApplication>
#include <QDate>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace core::modules {
class TDMdiag;
}

namespace machines::toolshop {

// The entry of one tool-shop worker's daily report over the diagnostics
// module's header and rows: the proposed day and shift, storing the header
// before rows are entered (a second report of the worker, day and shift is
// refused), cancelling the whole entry and fixing the report onto the plan
// once its rows are linked.
class DailyReportEntry
{
    Q_DECLARE_TR_FUNCTIONS(machines::toolshop::DailyReportEntry)

public:
    DailyReportEntry(core::data::DataModules &modules, core::Prompt &prompt);

    // The previous working day: Friday on a Saturday, Sunday or Monday.
    static QDate proposedDay(QDate today);
    // The name of a shift ("R" the morning one).
    static QString shiftName(const QString &shift);
    // Whether a report's total (a time of day) is more than a shift of 8 hours.
    static bool overAShift(QTime total);

    // A new report of the worker, not stored yet, on the day before today.
    void begin(const QVariant &worker, QDate today);
    // "přiřadit položky pracovního výkazu": the header stored so rows can be
    // entered. False when the report already exists: told, the new header
    // dropped, and the entry is to close.
    bool start();
    // "Zrušit zápis": after the question the report's rows and header are
    // deleted. True when the entry is to close.
    bool cancel();
    // The first steps of "Fixovat": header and row stored; false (told) for a
    // report without rows, which is then not linked.
    bool readyToFix();
    // The last steps of "Fixovat", once the rows were linked: asked, declined
    // the links go; confirmed the report is charged to the plan. True when it
    // was fixed and the entry is to close.
    bool fix();
    // Every link of the report deleted (the linking left without OK).
    void dropLinks();
    // "Fixovat změny" of a stored report: header and row stored, the report's
    // links reconciled with its corrected rows. False (told) for a report
    // without rows or when the plan refused the changes.
    bool carryCorrections();

    ReportKey report() const;
    PlanCharging &charging() { return m_charging; }

private:
    bool storeHeader();

    core::modules::TDMdiag &m_dm;
    core::Prompt &m_prompt;
    ReportPlanLinks m_links;
    PlanCharging m_charging;
};

} // namespace machines::toolshop
