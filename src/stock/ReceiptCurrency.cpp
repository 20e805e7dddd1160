/*
 * Rewrites the prices of a receipt's lines from the currency amounts beside them, using the one
 * rate in the head, within one save scope.
 */
#include "stock/ReceiptCurrency.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

bool convertReceiptLines(core::modules::TDMsklad &stock, bool toEuro)
{
    core::data::TableDataset &head = stock.fftSklDokH;
    core::data::TableDataset &lines = stock.fftSklDokR;
    if (lines.isEditing())
        lines.post();
    const double rate = head.isEmpty() ? 0 : head[u"Kurz"_s].asFloat();
    // Nothing has been converted yet when this returns false; a pending line edit, though, is
    // already posted.
    if (rate <= 0 || lines.isEmpty())
        return false;
    // At a rate of 25, a foreign price of 10 becomes 250, or 0.40 with toEuro.
    const auto converted = [rate, toEuro](const Money &foreign) {
        return toEuro ? Money::fromDouble(foreign.toDouble() / rate)
                      : Money::product(rate, foreign);
    };
    const core::data::ViewHold hold{&lines};
    core::db::SaveScope scope(lines.connection());
    for (lines.first(); !lines.eof(); lines.next()) {
        lines.edit();
        lines[u"CenaNakup"_s].setValue(converted(lines[u"CenaNakupCM"_s].asMoney()));
        lines[u"FakCena"_s].setValue(converted(lines[u"FakCenaCM"_s].asMoney()));
        lines.post();
    }
    // Reached once the loop has posted the last line; an exception there skips the commit.
    scope.commit();
    return true;
}

} // namespace stock
