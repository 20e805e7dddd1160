#pragma once

#include "maintenance/entry/checks/PageLeaveGuard.h"

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace maintenance::entry::checks {

// KontrolaPMkarty: the PM card has every required answer, in the card's
// order, and its fault and repair do not end before they start. Leaving the
// tab "tabPMcard" while a card exists runs it (JvPageControl1Changing), and
// so does the save while that tab is open.
class PmCardCheck final : public PageLeaveGuard
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    static inline const QString page = QStringLiteral("tabPMcard");

    // card: DMdiag.nxPMcard, the record's card when it has one.
    PmCardCheck(core::data::TableDataset &card, core::Prompt &prompt);

    // True when the card is complete and in order. A missing answer names
    // its control in markedControl() and is told once, as the first one.
    bool KontrolaPMkarty();
    const QString &markedControl() const { return m_marked; }

    // The first required answer the card leaves empty, as the control that
    // shows it (empty: none).
    static QString firstMissing(const core::data::Dataset &card);

    Verdict leaving(const QString &left) override;

private:
    core::data::TableDataset &m_card;
    core::Prompt &m_prompt;
    QString m_marked;
};

} // namespace maintenance::entry::checks
