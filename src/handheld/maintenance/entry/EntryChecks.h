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
    };
    // Labels a failed required field turns red.
    struct Marks
    {
        bool odDate = false;
        bool machine = false;
        bool worker = false;
        bool note = false;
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

    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    Settings m_settings;
    Lookups m_lookups;
};

} // namespace handheld::maintenance
