#pragma once

#include <QtGlobal>

namespace core {
class Clock;
}
namespace core::data {
class DataModules;
}

namespace failures::permits {

// The maintenance entry a permit's plan walk opens for each plan row
// (TDMdiag::permitInWalk names the permit while the walk runs). The record
// turns multi-day (JeNP) with the permit's repair types and first partner,
// the permit's workers and a zero line on each partner's open invoice; its
// save postpones the record's failure report instead of resolving it.
class PlanWalkEntry
{
public:
    // The permit whose walk runs now; 0 outside one.
    static qint64 runningPermit(core::data::DataModules &modules);

    PlanWalkEntry(core::data::DataModules &modules, const core::Clock &clock, qint64 permit);

    // When the entry shows: the record current in TDM::fftUdrzbyAll filled
    // in one transaction and left in edit; its rows read again.
    void fill() const;
    // After the save's commit: the report stays open for the permit's later
    // work (Odsunuto, KdyVyr now); a resolved report is left alone.
    void postponeReport(qint64 report) const;

private:
    core::data::DataModules &m_modules;
    const core::Clock &m_clock;
    qint64 m_permit;
};

} // namespace failures::permits
