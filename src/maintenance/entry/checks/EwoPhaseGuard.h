#pragma once

#include "maintenance/entry/checks/PageLeaveGuard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}

namespace maintenance::entry::checks {

// JvPageControl3Changing: while the EWO tab shows its extended panels, a
// sub-page is left only when the fault times and the four phases are filled,
// in order, the diagnostics took minutes, the phases cover the time from the
// takeover to the end of the repair and the fault type is one of the five.
// A sub-page other than the first one with a time missing lands silently on
// the first one.
class EwoPhaseGuard final : public PageLeaveGuard
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    static inline const QString firstPage = QStringLiteral("TabSheet9");
    static const QStringList &faultTypes();
    static const QStringList &phases();

    // ewo: DM2.nxEWO on the record's sheet; extended: the panels are shown.
    EwoPhaseGuard(core::data::TableDataset &ewo, core::Prompt &prompt, bool extended);

    Verdict leaving(const QString &page) override;

    // Minutes from the takeover, its seconds dropped, to the end of the
    // repair, to the nearest whole minute.
    static int elapsedMinutes(const QDateTime &takeover, const QDateTime &end);
    static QString remainingText(int minutes);

private:
    Verdict refuse(const QString &text);

    core::data::TableDataset &m_ewo;
    core::Prompt &m_prompt;
    bool m_extended;
};

} // namespace maintenance::entry::checks
