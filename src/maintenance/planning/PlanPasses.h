#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace maintenance::planning {

class PlanProgress;

// The passes of a planning run over the plan as a whole, around the planning
// of the machines. Each works on the plan of one machine, or of every machine
// when the machine is empty, with bound set-based statements and prepared
// row statements inside the caller's transaction.
class PlanPasses
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDialogPlan)

public:
    struct Settings
    {
        QDate today;
        int horizonDays = 365;      // Param.PlanovatDnu
        bool logDuplicates = false; // the installation names removed duplicates
    };

    PlanPasses(core::db::Connection &connection, Settings settings,
               PlanProgress *progress = nullptr);

    // KontrolaKonzistencePlanu: the plan of machines out of service, and the
    // items of machines that no longer exist, go with their resources.
    void KontrolaKonzistencePlanu();
    // SmazNefixObsazeni: professions, workers and material of the items that
    // hold no fixed resource.
    void SmazNefixObsazeni(const QString &machine = {});
    // NaplnProfPracMat: resources of the kinds for items without fixed ones;
    // items with fixed ones keep theirs, dated to the item; worker totals.
    void NaplnProfPracMat(const QString &machine = {});
    // NaplnProfPracMat's steps in their order.
    enum FillStep { ReadKinds = 1, ReadItems, FillItems, WorkerTotals };
    // Told each of NaplnProfPracMat's steps as it starts (tests make a step
    // fail).
    void setFillStepHook(std::function<void(FillStep)> hook) { m_fillStepHook = std::move(hook); }
    // FixDat: exception days outwards, duplicates, fixed-date kinds. Answers
    // the lines for the message list.
    QStringList FixDat(const QString &machine = {});
    // FixDat's steps in their order: the exception days and the items are
    // read, then each item on an exception day moves off it and each item of
    // a fixed-date kind keeps its day.
    enum DateStep { ReadExceptionDays = 1, ReadDatedItems, MoveOffExceptionDay, KeepFixedDate };
    // Told each of FixDat's steps as it starts, the last two for each item
    // they take (tests make a step fail).
    void setDateStepHook(std::function<void(DateStep)> hook) { m_dateStepHook = std::move(hook); }
    // VypocetPropadlychStroju: JePropad and DatumPropadu of every machine.
    void VypocetPropadlychStroju();
    // SpecToleranceZapisu: the kind's special tolerance as the item's window.
    void SpecToleranceZapisu(const QString &machine = {});

    // StupenDruhuVRade: the level 1-5 of a kind in a machine's series (0 the
    // machine's own), 0 when the series does not hold it.
    int StupenDruhuVRade(const QString &machine, const QString &kind, int series);

private:
    struct FillItem;
    struct ResourceFill;

    void enter(FillStep step);
    void readKindResources(ResourceFill &fill);
    void readFillItems(ResourceFill &fill, const QString &machine);
    void addKindResources(const ResourceFill &fill, const FillItem &item);
    void keepFixedResources(const FillItem &item);
    void removeItem(const QString &machine, const QString &kind, qint64 number, bool allResources);

    struct DatedItem;
    struct DateFix;

    void enter(DateStep step);
    void readExceptionDays(DateFix &fix);
    void readDatedItems(DateFix &fix, const QString &machine);
    void moveOffExceptionDay(DateFix &fix, DatedItem &item);
    void keepFixedDate(DateFix &fix, DatedItem &item, const QDate &last);
    int levelOf(DateFix &fix, const DatedItem &item);
    // The item removed as a duplicate, logged where the installation asks.
    void removeDuplicate(DateFix &fix, DatedItem &item);

    core::db::Connection &m_connection;
    Settings m_settings;
    PlanProgress *m_progress;
    std::function<void(FillStep)> m_fillStepHook;
    std::function<void(DateStep)> m_dateStepHook;
};

} // namespace maintenance::planning
