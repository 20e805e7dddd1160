#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QVariantList>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDM;
class TDMplan;
} // namespace core::modules

namespace machines::card {

// "Je mimo provoz": taking machines out of service (their plan, planned
// professions, workers and material deleted, the planner's anchors emptied,
// the flag and its day set) and back (the last dates moved forward by the
// days out, the flag cleared), for the current machine or every machine of
// the filtered list. Each user action is one transaction; a failure changes
// nothing and names the machine. Refused while a total plan recalculation
// runs.
class OutOfService
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::OutOfService)

public:
    OutOfService(core::data::DataModules &modules, core::Prompt &prompt, const core::Clock &clock);

    // True (after telling the user) while a total plan recalculation runs.
    std::function<bool()> recalculationRunning;
    // The installation whose return keeps the day out when Date01 is set.
    bool keepsDayWithDate01 = false;
    // The share of a walk done, in percent.
    std::function<void(int percent)> progress;
    // Asks for a date under a label; empty when cancelled.
    std::function<std::optional<QDate>(const QString &label)> chooseDate;

    // The check box clicked: the stored flag decides the way.
    bool toggle(bool filterOn);
    bool takeOut(bool filterOn);
    bool putBack();

    // The machines the list shows; label: the caption of the check box.
    bool takeOutListed(core::data::TableDataset &list, const QString &label);
    bool putBackListed(core::data::TableDataset &list);

    // The days between the day out and date (date parts only).
    static int daysOut(const QDateTime &out, const QDate &date);

private:
    bool refusedNow();
    // The current machine's plan deleted; the machine is not posted.
    void removePlan();
    void emptyAnchors();
    // Moves the current machine's filled last dates (in edit), its further
    // series and its shifting, unlocked kinds days later.
    void shiftDates(int days);
    void markOut(const QDate &day);
    void markBack();
    bool locate(const QString &number);
    QStringList numbersOf(core::data::TableDataset &list) const;
    // The listed machines (number, name, flag, identity) still in service
    // taken out by statements over all of them: their plan and its
    // resources, the anchors, their flag and day. False where the machines'
    // rules must see each one (TDM::machinesSetFreely), one lacks its number
    // or name, or another session holds one of the rows: the walk machine by
    // machine then does the rest in the same transaction, refusing as it
    // does.
    bool takeOutAtOnce(const QList<QVariantList> &listed, const QDate &day);

    core::data::DataModules &m_modules;
    core::modules::TDM &m_dm;
    core::modules::TDMplan &m_plan;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
};

} // namespace machines::card
