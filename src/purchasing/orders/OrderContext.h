#pragma once

#include "core/services/Money.h"

#include <QString>

#include <optional>

namespace core {
struct ShellValues;
}

namespace purchasing::orders {

// What the order screens keep for the program run: the series the series
// choice took (shared with the purchasing data module's rules through the
// shell values), the order list's series filter, the series' default
// partner, the modes the openers set and what the state display leaves for
// the row pickers.
class OrderContext
{
public:
    explicit OrderContext(core::ShellValues &values);

    // The current series (AktRadaObj) and its cost centre (StredRadyObj).
    int AktRadaObj() const;
    QString StredRadyObj() const;
    void setSeries(int series, const QString &costCentre);

    // The series filter every list filter of the order form is joined to.
    QString FiltrRadyObj;
    // The series' default partner (invoice-amount installation); 0: none.
    int PartnerRadyObj = 0;
    // Picking mode and the order it hands back.
    bool JeVyberObj = false;
    qint64 VybranaObj = 0;
    // Failure-report mode and whether the order was printed in it.
    bool JeObjZHlaseni = false;
    bool JeObjVytistena = false;
    // The current order's rows may be edited (the state display decides).
    bool LzeEditRadky = true;
    // The approved order the next opening of the order form lets the user
    // change (the follow-up lists' jump with JeUprPoSchv); every opening
    // takes it, so it holds for that one opening only.
    qint64 editAfterApproval = 0;
    // The series buttons (copy, template, mail, approval): the series choice
    // enables them where the user issues, disables them elsewhere and hides
    // them for the browse of all series.
    enum class SeriesButtons { Enabled, Disabled, Hidden };
    SeriesButtons seriesButtons = SeriesButtons::Enabled;
    // The window caption the last series choice left (its budget); empty:
    // the caption stays as it is.
    QString caption;
    // The series offered by the next choices narrowed to a cost centre and,
    // when set, to those whose MinKc..MaxKc holds the amount (an order made
    // from an enquiry); compared as bound values.
    struct OfferedRange
    {
        QString costCentre;
        std::optional<core::services::Money> amount;
    };
    std::optional<OfferedRange> offeredRange;

private:
    core::ShellValues &m_values;
};

} // namespace purchasing::orders
