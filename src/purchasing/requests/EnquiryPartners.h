#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// The partners of a side-by-side enquiry (the current one of
// TDMobj.fftPoptH, PocetPartner 2 to 5): each slot with its partner (a
// placeholder code 999999 … 999995 until a real one is chosen), the total
// of its rows, the best offer and the partner chosen for the order
// (PoptH.Partner, which the order is made for).
class EnquiryPartners
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPoptavky)

public:
    struct Slot
    {
        int number = 0; // 1 to 5
        int partner = 0;
        QString name;
        core::services::Money total;
        bool placeholder = false;
        bool chosen = false;
        bool best = false;
    };

    EnquiryPartners(core::modules::TDMobj &dm, core::Prompt &prompt);

    static bool isPlaceholder(int partner);
    // The slots marked best: every one whose total, rounded to two decimals
    // with ties to even, equals the lowest so rounded; a slot without rows
    // (0) makes no offer.
    static std::vector<bool> bestOffers(const std::vector<core::services::Money> &totals);

    // The current enquiry's slots; none when it is not side by side.
    std::vector<Slot> slots() const;

    // The slot's partner for the order: refused for a placeholder, else
    // stored as PoptH.Partner with the slot's payment terms. False when
    // nothing changed.
    bool choose(int slot);
    // The header's partner picked side by side: only one of the slots'
    // partners, with its payment terms. False when refused.
    bool takeHeaderPartner(int partner);
    // The slot takes a real partner: its name and code on the header and
    // the code on the slot's rows, in one transaction.
    void setSlotPartner(int slot, int partner);
    // Slot 3, 4 or 5 added to an open enquiry of one slot fewer that comes
    // from a request, after a question: the request's rows for its
    // placeholder partner and the header's count, in one transaction. False
    // when refused or declined.
    bool addPartner(int slot);
    // The slot whose partner may be added now; 0 when none.
    int addableSlot() const;

private:
    // The slot's partner into the header, with the slot's payment terms.
    void writeHeaderPartner(int slot, int partner);

    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
};

} // namespace purchasing::requests
