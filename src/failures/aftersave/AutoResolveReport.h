#pragma once

#include <QCoreApplication>
#include <QSqlQuery>
#include <QString>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
class DataModules;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace failures::aftersave {

// AutoVyriditHlaseni: after the record is committed, the failure report
// linked to it, and each report linked to one of its tasks, is resolved
// without a question (postponed while the record is multi-day) through the
// resolving reports' own save, so the first reaction, the reaction time,
// the purchase order, the machine's flags and the notifications follow
// the same rules as on the report's resolve panel. Each report is one
// transaction of its own; a failure is told and the others still go.
class AutoResolveReport
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    explicit AutoResolveReport(core::AppContext &context);

    // Under Param.AutoVyrHlas: every unresolved report of the record and its
    // tasks. False when the setting is off (the interactive way applies).
    bool run();

    // One report, by its number. task: the task's name and memo answer when
    // the report belongs to a task row (empty name: the record's own).
    void AutoVyriditHlaseni(int report, const QString &taskName = {}, const QString &taskMemo = {},
                            bool postpone = false);

    // A report the short repair entry resolves inside its own save: the
    // journal ends with lines; what it returns (the notifications) runs after
    // the caller's commit.
    static std::function<void()> resolveInCallersSave(core::AppContext &context, int report,
                                                      const QString &lines);

    // VlastniPoznamka: the part of the remark the user wrote, without the
    // report text the entry copied into it (Param.KopieDoPozn), compared
    // also without line breaks.
    static QString ownRemark(const QString &remark, const QString &reportText);
    // The report's text the entry's showing copied into the remark
    // (Param.KopieDoPozn); empty when it copied none.
    static QString copiedReportText(core::db::Connection &db, int report);
    // The report exists and is not resolved.
    static bool unresolved(core::db::Connection &db, int report);
    // The record's tasks with a report: PorHlas, NazevUkon, hMemo.
    static QSqlQuery taskReports(core::db::Connection &db, const core::data::Dataset &record);

private:
    // DMdiag.fftHlaseniAll stands on the report, read again when it is new.
    static void standOnReport(core::data::DataModules &modules, int report);

    core::AppContext &m_context;
    QString m_reportText;
};

} // namespace failures::aftersave
