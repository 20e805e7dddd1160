/*
 * Compares the partners of a side-by-side enquiry and changes which of them the order will go to.
 * The header row in fftPoptH holds the numbered slot fields, while PoptR rows belong to a slot
 * only through its partner code, so a code changed on the header has to change on the rows too.
 * Reading goes from the header to one total per slot and then to the best marks. Both ways of
 * picking the order's partner end in the same header write; replacing or adding a partner touches
 * header and rows inside one SaveScope.
 */
#include "purchasing/requests/EnquiryPartners.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "purchasing/requests/ConversionSteps.h"
#include "purchasing/requests/RequestToEnquiry.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace purchasing::requests {

namespace {

// The placeholder codes run downwards from slot 1, so the last one is the smaller number and forms
// the lower bound of the range.
constexpr int lastPlaceholder = 999995;
constexpr int firstPlaceholder = 999999;

// Hundredths, halves to the even one.
qint64 cents(Money money)
{
    // Units are hundredths of a cent: 12350 gives 123 with rest 50, and as 123 is odd it becomes
    // 124; 12450 stays 124. The remainder takes the sign of the amount, hence the mirrored branch:
    // -12350 gives -124.
    const qint64 units = money.units();
    qint64 whole = units / 100;
    const qint64 rest = units % 100;
    if (rest > 50 || (rest == 50 && whole % 2 != 0))
        ++whole;
    else if (rest < -50 || (rest == -50 && whole % 2 != 0))
        --whole;
    return whole;
}

// Builds the name of a numbered header field, so Partner and 3 give Partner3.
QString slotField(const QString &name, int slot)
{
    return name + QString::number(slot);
}

} // namespace

EnquiryPartners::EnquiryPartners(core::modules::TDMobj &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

bool EnquiryPartners::isPlaceholder(int partner)
{
    return partner >= lastPlaceholder && partner <= firstPlaceholder;
}

std::vector<bool> EnquiryPartners::bestOffers(const std::vector<Money> &totals)
{
    std::vector<bool> best(totals.size(), false);
    std::vector<qint64> offers;
    // Zero totals are left out before the minimum is taken, otherwise a slot without rows would
    // win. A nonzero total that rounds to zero still counts as an offer.
    for (Money total : totals)
        if (total != Money())
            offers.push_back(cents(total));
    if (offers.empty())
        return best;
    const qint64 lowest = *std::min_element(offers.begin(), offers.end());
    // Comparing rounded values lets near-equal offers tie: 12449 and 12450 units both round to 124
    // and are both marked, while 12451 rounds to 125 and is not.
    for (std::size_t i = 0; i < totals.size(); ++i)
        best[i] = totals[i] != Money() && cents(totals[i]) == lowest;
    return best;
}

std::vector<EnquiryPartners::Slot> EnquiryPartners::slots() const
{
    const core::data::TableDataset &header = m_dm.fftPoptH;
    std::vector<Slot> slots;
    if (!header.isActive() || header.isEmpty())
        return slots;
    // The header has fields for five slots, so a larger count must not lead to a field such as
    // Partner6.
    const int count = std::min(header[u"PocetPartner"_s].asInt(), 5);
    if (count < 2)
        return slots;
    const core::db::Connection &connection = m_dm.context().connection;
    std::vector<Money> totals;
    for (int n = 1; n <= count; ++n) {
        Slot slot;
        slot.number = n;
        slot.partner = header[slotField(u"Partner"_s, n)].asInt();
        slot.name = header[slotField(u"NazevPartner"_s, n)].asString();
        slot.placeholder = isPlaceholder(slot.partner);
        // A placeholder is not shown as chosen, even when the header carries the same code.
        slot.chosen = !slot.placeholder && slot.partner == header[u"Partner"_s].asInt();
        QSqlQuery rows = connection.exec(
            u"SELECT Mnozstvi, NabCenaKc FROM PoptR WHERE CisPopt = ? AND Partner = ?"_s,
            {header[u"CisPopt"_s].value(), slot.partner});
        while (rows.next())
            slot.total +=
                Money::product(rows.value(0).toDouble(), Money::fromSqlValue(rows.value(1)));
        totals.push_back(slot.total);
        slots.push_back(slot);
    }
    // The lowest offer is known only after the last slot is summed, so the marks are set in a
    // second pass; totals and slots share their index.
    const std::vector<bool> best = bestOffers(totals);
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].best = best[i];
    return slots;
}

bool EnquiryPartners::choose(int slot)
{
    core::data::TableDataset &header = m_dm.fftPoptH;
    const int partner = header[slotField(u"Partner"_s, slot)].asInt();
    // Picking the partner that is already chosen ends without a question. A placeholder goes on to
    // the warning even if the header already holds it.
    if (partner == header[u"Partner"_s].asInt() && !isPlaceholder(partner))
        return false;
    if (isPlaceholder(partner)) {
        m_prompt.warning(tr("Nie je možné! Tento partner nie je zadaný v partneroch."));
        return false;
    }
    if (!m_prompt.confirm(tr("Označiť tohto partnera ako vybraného na vytvorenie objednávky?")
                          + u"\n["_s + QString::number(partner) + u"] "_s
                          + header[slotField(u"NazevPartner"_s, slot)].asString() + u' '
                          + tr("sa zapíše ako partner do hlavičky dopytu.")))
        return false;
    writeHeaderPartner(slot, partner);
    return true;
}

void EnquiryPartners::writeHeaderPartner(int slot, int partner)
{
    core::data::TableDataset &header = m_dm.fftPoptH;
    if (!header.isEditing())
        header.edit();
    header[u"Partner"_s] = partner;
    // Empty slot terms leave the header's payment terms as they are.
    if (const QString terms = header[slotField(u"PlatebPodmP"_s, slot)].asString();
        !terms.isEmpty())
        header[u"PlatebPodm"_s] = terms;
    // Posts the whole header row, so other edits pending on it are stored as well.
    header.post();
}

bool EnquiryPartners::takeHeaderPartner(int partner)
{
    core::data::TableDataset &header = m_dm.fftPoptH;
    const int count = std::min(header[u"PocetPartner"_s].asInt(), 5);
    int slot = 1;
    // Stops at the first slot with this partner; without a match slot ends at count + 1, which is
    // the refusal below. With a count of 0 the loop does not run and the partner is refused.
    while (slot <= count && header[slotField(u"Partner"_s, slot)].asInt() != partner)
        ++slot;
    if (slot > count) {
        m_prompt.warning(tr("Nie je možné! Tento partner nie je zadaný v riadkoch dopytu."));
        return false;
    }
    writeHeaderPartner(slot, partner);
    return true;
}

void EnquiryPartners::setSlotPartner(int slot, int partner)
{
    core::data::TableDataset &header = m_dm.fftPoptH;
    core::db::Connection &connection = m_dm.context().connection;
    const QVariant name =
        connection.scalar(u"SELECT Nazev FROM Partneri WHERE Kod = ?"_s, {partner});
    // The old code must be read before the field is overwritten: it is the only key by which the
    // slot's rows are found in PoptR.
    const int old = header[slotField(u"Partner"_s, slot)].asInt();
    if (!header.isEditing())
        header.edit();
    core::db::SaveScope scope(connection, core::data::rereadCursors({&header, &m_dm.fftPoptR}));
    header[slotField(u"NazevPartner"_s, slot)] = name;
    header[slotField(u"Partner"_s, slot)] = partner;
    header.post();
    if (old != partner)
        connection.exec(u"UPDATE PoptR SET Partner = ? WHERE CisPopt = ? AND Partner = ?"_s,
                        {partner, header[u"CisPopt"_s].value(), old});
    scope.commit();
    // The rows were changed by SQL and not through fftPoptR, so an open view has to be read again
    // to show the new code.
    if (m_dm.fftPoptR.isActive())
        m_dm.fftPoptR.refresh();
}

int EnquiryPartners::addableSlot() const
{
    const core::data::TableDataset &header = m_dm.fftPoptH;
    if (!header.isActive() || header.isEmpty() || header[u"JeKon"_s].asBool())
        return 0;
    const int count = header[u"PocetPartner"_s].asInt();
    // Slots are added without gaps: a count of 2 offers slot 3. An enquiry with fewer than two
    // partners is not side by side and offers none.
    return count >= 2 && count < RequestToEnquiry::maxSlots ? count + 1 : 0;
}

bool EnquiryPartners::addPartner(int slot)
{
    core::data::TableDataset &header = m_dm.fftPoptH;
    if (slot != addableSlot())
        return false;
    if (header[u"CisPozad"_s].isNull() || header[u"CisPozad"_s].asLargeInt() <= 0) {
        m_prompt.warning(tr("Dopyt bez čísla požiadavky!"));
        return false;
    }
    if (!m_prompt.confirm(tr("Naozaj pridať?")))
        return false;
    // Pending header edits are stored before the scope opens, so they do not belong to the
    // transaction that adds the slot. Declining the question above leaves them pending.
    if (header.isEditing())
        header.post();
    const qint64 request = header[u"CisPozad"_s].asLargeInt();
    core::db::Connection &connection = m_dm.context().connection;
    core::db::SaveScope scope(connection, core::data::rereadCursors({&header, &m_dm.fftPoptR}));
    // The request's materials are checked before the first row is added.
    requireKnownMaterials(connection, u"PozadR"_s, u"CisPozad"_s, request);
    RequestToEnquiry(m_dm).addRows(request, slot - 1, slot);
    header.edit();
    header[u"PocetPartner"_s] = slot;
    // Slot 3 gets 999999 - 2 = 999997, a code no other slot's placeholder uses, so its rows stay
    // apart from theirs.
    header[slotField(u"Partner"_s, slot)] = firstPlaceholder - (slot - 1);
    header[slotField(u"NazevPartner"_s, slot)] = u"Partner"_s + QString::number(slot);
    header.post();
    scope.commit();
    return true;
}

} // namespace purchasing::requests
