/*
 * Walks the lines of a receipt and writes to each its share of the head's customs and other costs,
 * together with the unit price that results. The invoice total is checked before any line is
 * touched, since every share is divided by it. The walk runs in one save scope, committed only
 * after the last line.
 */
#include "stock/CostSplit.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

CostSplit::CostSplit(core::modules::TDMsklad &stock, core::Prompt &prompt)
    : m_stock(stock)
    , m_prompt(prompt)
{
}

bool CostSplit::run()
{
    core::data::TableDataset &head = m_stock.fftSklDokH;
    core::data::TableDataset &lines = m_stock.fftSklDokR;
    if (head.isEmpty() || head[u"OpisCenaF"_s].isNull())
        return false;
    const double invoice = head[u"OpisCenaF"_s].asMoney().toDouble();
    if (invoice <= 0) {
        m_prompt.warning(tr("Náklady nelze rozpočítat: opis fakturované ceny musí být větší "
                            "než nula."));
        return false;
    }
    // A line still being edited is posted first, so the walk starts with its entered values in
    // place.
    if (lines.isEditing())
        lines.post();
    const double customs = head[u"CloNakl"_s].asMoney().toDouble();
    const double other = head[u"OstNakl"_s].asMoney().toDouble();
    const core::data::ViewHold hold{&lines};
    core::db::SaveScope scope(lines.connection());
    for (lines.first(); !lines.eof(); lines.next()) {
        const double received = lines[u"Prijem"_s].asFloat();
        const Money purchase = lines[u"CenaNakup"_s].asMoney();
        const double base = Money::product(received, purchase).toDouble();
        // With an invoice of 1000, customs of 100 and a line of 10 pieces at 20, the base is 200
        // and the share 20; without other costs the unit price goes from 20 to 22.
        const Money customsShare = Money::fromDouble(base / invoice * customs);
        const Money otherShare = Money::fromDouble(base / invoice * other);
        Money price = purchase;
        // Without a received quantity there is nothing to divide by, so the price stays the
        // purchase price.
        if (received > 0)
            price += Money::fromDouble(customsShare.toDouble() / received)
                + Money::fromDouble(otherShare.toDouble() / received);
        lines.edit();
        lines[u"CloNakl"_s].setValue(customsShare);
        lines[u"OstNakl"_s].setValue(otherShare);
        lines[u"FakCena"_s].setValue(price);
        lines.post();
    }
    scope.commit();
    return true;
}

} // namespace stock
