#pragma once

#include "maintenance/EntryFlags.h"

#include <QDateTime>
#include <QString>

namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// The plan row being recorded, read once when the entry opens
// (TDM::fftPlanDetail), with what the set-up and the modes need of it.
struct PlanRow
{
    QString machine;          // EvidCisloStroje
    QString kind;             // DruhUdrzby
    int pc = 0;               // PC, the record's ProfPC
    QString type;             // TypUdr
    QString control;          // RidU
    QDateTime planned;        // DatumP
    QDateTime firstPlanned;   // DatumPuv
    QDateTime start;          // DatumStart
    QDateTime finish;         // DatumFinish
    int options = 0;          // Options
    double implicitHours = 0; // ImplHodin
    int report = 0;           // PorHlas
    int toolMovement = 0;     // PorPoh
    bool hasMaterial = false; // PlanMat rows exist
};

// The entry's form-level state: the plan row, the flags its openers set and
// the modes the entry runs in, each a named condition.
class EntryState
{
public:
    using Flags = EntryFlags;

    EntryState(PlanRow row, Flags flags, bool requisitionsOnly);
    // The plan row current in TDM::fftPlanDetail; the read-only flag from the
    // logged user, whose tables the gate made writable for the entry.
    static EntryState fromCurrentPlanRow(core::data::DataModules &modules, Flags flags = {});
    // A plan row stands in TDM::fftPlanDetail.
    static bool planRowCurrent(core::data::DataModules &modules);

    const PlanRow &planRow() const { return m_row; }
    const Flags &flags() const { return m_flags; }

    bool isRepair() const { return m_row.type == QLatin1String("Oprava"); }
    bool isPlanned() const { return !isRepair(); }
    // RidU "KAL"; any other value, empty too, is driven by diagnostics.
    bool isCalendarDriven() const { return m_row.control == QLatin1String("KAL"); }
    bool isDiagnosticsDriven() const { return !isCalendarDriven(); }
    bool hasLinkedReport() const { return m_row.report > 0; }
    bool isBulk() const { return !m_flags.bulkMarker.isEmpty(); }
    bool isBulkNotPerformed() const { return m_flags.bulkMarker == QLatin1String("N"); }
    bool isJobEntry() const { return m_flags.fromJob; }
    int job() const { return m_flags.job; }
    bool isPersonalRepair() const { return m_flags.personalRepair; }
    bool isReadOnlyUser() const { return m_flags.readOnlyLifted; }
    // Param.UdrzbyMatJenZadankami with planned material: the material becomes
    // a stock requisition, not rows of the record.
    bool isRequisitionMaterial() const { return m_requisitionsOnly && m_row.hasMaterial; }

private:
    PlanRow m_row;
    Flags m_flags;
    bool m_requisitionsOnly;
};

} // namespace maintenance::entry
