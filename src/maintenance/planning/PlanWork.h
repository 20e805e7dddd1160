#pragma once

#include "maintenance/planning/PlanItem.h"
#include "maintenance/planning/PlanItemDerivation.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <vector>

namespace maintenance::planning {

// What the planners of one machine share while it is planned: the settings of
// the run, the items planned so far (in the order they were made), the stops
// (Zarazky), the kept resources a stop shift renumbers, the changes of the
// machine's kind rows and of the machine row, and the log lines. The run writes all of it back when every planner is done.
struct PlanWork
{
    struct Settings
    {
        double today = 0;           // day value without time
        int horizonDays = 0;        // Param.PlanovatDnu
        bool planByCip = false;     // Param.JePlanDleCIP
        bool planShutdowns = false; // Param.JePlanOdstavek
        bool showName = false;      // Param.IsPlanNazev

        double horizon() const { return today + horizonDays; }
        PlanItemDerivation::Settings derivation() const { return {showName, planByCip}; }
    };

    Settings settings;
    QString machine;           // EvidCislo
    QString machineName;       // Nazev
    QVariantMap machineCopies; // the machine's fields its items carry
    // The kinds (StupneUdrzby rows by Nazev) the items were derived from.
    QHash<QString, QVariantMap> kinds;
    // Scheduler attributes of the old plan, by kind and number.
    QHash<QString, PlanItemDerivation::SavedEvent> saved;

    // Rows of the machine's old plan that survive the run (jobs, deployments).
    std::vector<PlanItem> kept;
    std::vector<PlanItem> items;
    std::vector<PlanStop> stops;
    std::vector<ResourceRow> resources;
    // Changed StrojeProf fields by the row's place among the machine's kind
    // rows (a kind may have several rows: repairs).
    std::map<size_t, QVariantMap> kindChanges;
    QVariantMap machineChanges; // Stroje fields
    QStringList log;

    static QString savedKey(const QString &kind, quint32 number)
    {
        return kind + QChar(u'\x1f') + QString::number(number);
    }

    // A new item of the machine: its copies, kind and type, as the plan
    // cursors' rules fill a row.
    PlanItem newItem(const QString &kind, const QString &kindType) const;
    // DatumP (and with it DatumHlasit and the schedule).
    void plan(PlanItem &item, double planned) const;
    // The item takes its number and the scheduler data it had under it.
    void number(PlanItem &item, quint32 number) const;
};

} // namespace maintenance::planning
