#pragma once

#include "handheld/maintenance/entry/EntryState.h"

#include <functional>
#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core

namespace handheld::maintenance {

// btnUlozOpravuClick: the chain of checks over the entry before its save, in
// their fixed order, each refusal with its message and red marks; then the
// defaults and the confirmation. Nothing is written here; a refusal keeps
// every typed value.
class EntryChecks
{
public:
    // Installation settings the checks read (Param, at login).
    struct Settings
    {
        bool povUkony = false;        // every task answered
        bool odstavenOdzHlas = false; // the downtime is checked
        bool jeKontrProstoj = false;  // a chosen downtime type needs its start
        bool downtimeTypes = false;   // the downtime type list has items
        // Where installations differ.
        bool unfinishedTask = false;   // an unticked yes/no task makes the entry multi-day
        bool mandatoryTasks = false;   // every task answered whatever povUkony says
        bool criticalTasks = false;    // a task marked "kriticke" needs its own answer
        bool coSigner = false;         // a signature names its signer; a prevention is signed
        bool noNote = false;           // no note needed; a repair needs repair type 1
        bool preventionNoNote = false; // no note needed for a prevention
        bool reportType = false;       // a repair needs a report and repair type 2
        bool fourTypes = false;        // a repair needs repair types 1 to 4
        bool endDate = false;          // a prevention, or a start not today, needs its end date
    };
    // Labels a failed required field turns red.
    struct Marks
    {
        bool odDate = false;
        bool machine = false;
        bool worker = false;
        bool note = false;
        bool doDate = false;
        // LabelTypOpravy with the numbered label of repair types 1 to 4 (-1: none).
        int repairType = -1;
        bool any() const { return odDate || machine || worker || note; }
    };
    // What the checks ask the server (each tests nothing else).
    struct Lookups
    {
        // Who resolved the linked report meanwhile and when ("KdoVyr KdyVyr"),
        // nothing while it is not resolved.
        std::function<std::optional<QString>(const QString &evidCislo, const QString &porHlas)>
            resolvedBy;
        // The machine is among the user's machines in operation.
        std::function<bool(const QString &evidCislo)> machineFound;
    };
    enum class Outcome { Refused, Declined, Confirmed };

    EntryChecks(core::Prompt &prompt, const core::Clock &clock, Settings settings, Lookups lookups);

    // The checks, the defaults (the signature file, the end now, the
    // downtime end) and the question. Marks hold the fields found missing.
    Outcome run(EntryState &entry, Marks &marks) const;

    // Hours between start and end from the full date-times, two decimals.
    static double hours(const EntryState &entry);

private:
    bool refuse(const QString &text) const;
    // The first unanswered task's refusal, empty when all pass.
    QString unansweredTask(const EntryState &entry) const;
    // The first missing repair type of a repair: its index (its message, if
    // any, in text), -1 when none is missing.
    int missingRepairType(const EntryState &entry, QString &text) const;

    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    Settings m_settings;
    Lookups m_lookups;
};

} // namespace handheld::maintenance
