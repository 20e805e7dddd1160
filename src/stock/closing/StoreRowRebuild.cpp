/*
 * Recomputes a store row from its document rows and goes on only when the quantity disagrees. The
 * documents are summed first, then each differing field is logged and replaced, then the price is
 * derived from the corrected fields, and last the stock before and after is chained through the
 * documents. The caller's rows are changed in place, with flags telling which of them to store.
 */
#include "stock/closing/StoreRowRebuild.h"

#include "stock/closing/NumberText.h"

#include "core/services/StockQuantity.h"

using namespace Qt::StringLiterals;
using core::services::Money;
using core::services::roundQuantity;

namespace stock::closing {

namespace {

// Both sides are rounded as quantities first, so noise from adding doubles does not count as a
// difference.
bool differs(double a, double b)
{
    return roundQuantity(a) != roundQuantity(b);
}

} // namespace

bool StoreRowRebuild::rebuild(RunningStoreRow &store, const std::vector<MovementRow *> &rows,
                              QStringList &log)
{
    // For a transfer, true means that it leaves this store; false means that this store is its
    // target.
    const auto outOfStore = [&store](const MovementRow &row) {
        return row.storeKey == store.storeKey;
    };
    double receipts = 0, issues = 0, transfersOut = 0, transfersIn = 0;
    Money receiptValue, issueValue;
    for (const MovementRow *row : rows) {
        if (row->zn == u"P"_s && outOfStore(*row)) {
            receipts += row->prijem;
            receiptValue += Money::product(row->prijem, row->fakCena);
        } else if (row->zn == u"V"_s && outOfStore(*row)) {
            issues += row->vydej;
            issueValue += Money::product(row->vydej, row->cenaMJ);
        } else if (row->zn == u"M"_s) {
            // A transfer counts twice: in the receipts or issues and in its own total. A receipt
            // of 10, an issue of 3 and a transfer out of 2 give issues of 5, transfersOut of 2 and
            // a quantity of 5.
            const Money value = Money::product(row->prevod, row->cenaMJ);
            if (outOfStore(*row)) {
                issues += row->prevod;
                issueValue += value;
                transfersOut += row->prevod;
            } else {
                receipts += row->prevod;
                receiptValue += value;
                transfersIn += row->prevod;
            }
        }
    }
    const double quantity = roundQuantity(receipts - issues);
    if (!differs(store.mnozstvi, quantity))
        return false;

    const QString item = tr("U položky ") + store.material + u" ["_s + store.store + u']';
    const QString source = tr(" dle SklDokR");
    const auto line = [&](const QString &label, const QString &before, const QString &after) {
        log << item + label + before + tr(" na : ") + after + source;
    };
    log << QString(67, u'=');
    line(tr(" změněno množství z : "), numberText(store.mnozstvi), numberText(quantity));
    store.mnozstvi = quantity;
    // Logs and writes only a real difference, so a field that already agrees adds no line. The old
    // value must be logged before it is overwritten.
    const auto setQuantity = [&](double &field, double value, const QString &label) {
        if (!differs(field, value))
            return;
        line(label, numberText(field), numberText(value));
        field = roundQuantity(value);
    };
    const auto setMoney = [&](Money &field, Money value, const QString &label) {
        if (field == value)
            return;
        line(label, numberText(field.toDouble()), numberText(value.toDouble()));
        field = value;
    };
    setQuantity(store.prijem, receipts, tr(" změna Prijem z : "));
    setMoney(store.prijemKc, receiptValue, tr(" změna PrijemKc z : "));
    setQuantity(store.vydej, issues, tr(" změna Vydej z : "));
    setMoney(store.vydejKc, issueValue, tr(" změna VydejKc z : "));
    setQuantity(store.prevodVyd, transfersOut, tr(" změna PrevodV z : "));
    setQuantity(store.prevodPrij, transfersIn, tr(" změna PrevodP z : "));

    // The average over the opening when only its value is left, else over the
    // movements; no movement left to divide by keeps the price.
    const bool openingValueOnly = store.pocStavKc > Money() && store.pocStav <= 0;
    // The fields used here were corrected just above, so this must stay behind them. With an
    // opening of 0 pieces worth 100, and 10 pieces received for 200 with no issues, the price is
    // 300 / 10 = 30; without the opening value it would be 20.
    const Money value = openingValueOnly ? store.pocStavKc + store.prijemKc - store.vydejKc
                                         : store.prijemKc - store.vydejKc;
    const double divisor = roundQuantity(
        openingValueOnly ? store.pocStav + store.prijem - store.vydej : store.prijem - store.vydej);
    if (divisor != 0)
        setMoney(store.cena, Money::fromDouble(value.toDouble() / divisor), tr(" změna Cena z : "));
    store.rebuilt = true;

    // The stock before and after each row, chained from the first row's.
    if (rows.empty())
        return true;
    // The chain trusts the first row's stored stock, so the rows must come in document order. An
    // incoming transfer holds this store's stock in stavPredKam, other rows in stavPred.
    const MovementRow &first = *rows.front();
    const bool firstIn = first.zn == u"M"_s && !outOfStore(first);
    double running = firstIn ? first.stavPredKam : first.stavPred;
    for (MovementRow *row : rows) {
        const bool out = outOfStore(*row);
        if (row->zn == u"M"_s && !out) {
            // An incoming transfer only moves the running stock on; its own stavPred and stavPo
            // are left alone, as they describe the source store.
            running = roundQuantity(running + row->prevod);
            continue;
        }
        double moved = 0;
        if (row->zn == u"P"_s)
            moved = row->prijem;
        else if (row->zn == u"V"_s)
            moved = -row->vydej;
        else if (row->zn == u"M"_s)
            moved = -row->prevod;
        else
            continue;
        // With 10 running and an issue of 3, the row gets 10 before and 7 after, and the next row
        // starts from 7. Only rows whose stored figures differ are marked as changed.
        const double after = roundQuantity(running + moved);
        if (differs(row->stavPred, running) || differs(row->stavPo, after)) {
            row->stavPred = running;
            row->stavPo = after;
            row->changed = true;
        }
        running = after;
    }
    return true;
}

} // namespace stock::closing
