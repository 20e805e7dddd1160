#pragma once

#include "core/modules/tdm/LookupSources.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class PostScope;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// The rows each partner of a side-by-side enquiry enters in its own grid: a
// view of PoptR on the current enquiry (TDMobj.fftPoptH) filtered to the
// slot's partner. Partner 1 leads: a material it adds is offered to the
// other partners, and one it deletes is deleted at them too, each after a
// question and in the row's own transaction. Such rows follow the slots'
// rules only: the header's totals, hidden in this view, stay as they are.
class EnquiryPartnerRows
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPoptavky)

public:
    EnquiryPartnerRows(core::modules::TDMobj &dm, core::Prompt &prompt);
    ~EnquiryPartnerRows();
    EnquiryPartnerRows(const EnquiryPartnerRows &) = delete;
    EnquiryPartnerRows &operator=(const EnquiryPartnerRows &) = delete;

    // The slot's rules on its view: a new row numbered after the enquiry's
    // last one and given the slot's partner, nothing written to a finished
    // enquiry, and partner 1's copies and deletions at the others; each row
    // totals its offer (SumCenaKcCalc, quantity times NabCenaKc). The view
    // must not outlive this object; it is attached before it opens.
    void attach(core::data::TableDataset &rows, int slot);

    // The catalogue's material for the slot's current row (a new one when
    // there is none): its name and unit, the quantity that fills the stock up
    // to its maximum, and the slot partner's offer. The row stays in edit.
    void takeMaterial(core::data::TableDataset &rows, int slot, const QVariant &material);

    // Moves every other view to a row of the moved one's material and name
    // (case ignored) unless it already stands on one; a view without that
    // material stays where it is.
    static void align(const core::data::Dataset &moved,
                      const std::vector<core::data::Dataset *> &others);

private:
    int slotPartner(int slot) const;
    void refuseFinished() const;
    void numberNewRow(core::data::Dataset &row, int slot) const;
    // Partner 1's new row: the same material for partners 2 and on, numbered
    // after it, each with its own offer.
    void copyToOthers(const core::data::Dataset &row) const;
    // Partner 1's row deleted with the other partners' rows of its material,
    // after the question; false when only the row itself is to go.
    bool deleteWithOthers(const core::data::Dataset &row) const;

    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
    std::vector<std::unique_ptr<core::data::PostScope>> m_writes;
    // The catalogue's values each row shows.
    core::modules::tdm::LookupSources m_lookUps;
};

} // namespace purchasing::requests
