/*
 * Brings the totals of MatCis into line with the store rows of SkladStav and the document rows of
 * SklDokR, and returns a log of what changed in the catalogue. run() reads the tables into a Pass,
 * works the sums out in memory and only then writes the changed rows, all within one SaveScope.
 * Rows find each other through the folded key of codeKey, not the code as spelled. With
 * m_rebuildStoreRows set, each store row is first rebuilt from its documents, and the sums use the
 * rebuilt figures. The run starts from the catalogue, so stock without a catalogue row is passed
 * over; missingMaterials() reports it.
 */
#include "stock/closing/CatalogueSums.h"

#include "stock/closing/BatchWrite.h"
#include "stock/closing/CodeKey.h"
#include "stock/closing/NumberText.h"
#include "stock/closing/StockRows.h"
#include "stock/closing/StoreRowRebuild.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"

#include <QHash>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;
using core::services::Money;
using core::services::roundQuantity;

namespace stock::closing {

namespace {

// Both sides are rounded first, so a binary residue, as between 0.1 + 0.2 and 0.3, does not count
// as a difference.
bool differsAtFourPlaces(double a, double b)
{
    return roundQuantity(a) != roundQuantity(b);
}

// The difference is rounded, not the two values: 100.4 against 100 counts as equal, 100.5 against
// 100 does not, since a half rounds away from zero.
bool differsInWholeUnits(double a, double b)
{
    return std::round(a - b) != 0;
}

bool differsInWholeUnits(Money a, Money b)
{
    return differsInWholeUnits(a.toDouble(), b.toDouble());
}

// The quantity must not be zero; takeSums calls this only for a quantity above zero.
Money averagePrice(Money value, double quantity)
{
    return Money::fromDouble(value.toDouble() / quantity);
}

// Codes folded as the keys compare them; the few store codes and a run of
// one material's rows are folded once.
class KeyCache
{
public:
    // The reference points into the hash and may not outlive a later insertion, so callers copy
    // the key at once.
    const QString &store(const QString &code)
    {
        auto found = m_stores.find(code);
        if (found == m_stores.end())
            found = m_stores.insert(code, codeKey(code));
        return *found;
    }
    // Remembers one code only, which pays when rows come sorted by material. In any other order
    // the key is still right, only folded more often. The next call with another code overwrites
    // the returned string.
    const QString &material(const QString &code)
    {
        if (code != m_lastCode) {
            m_lastCode = code;
            m_lastKey = codeKey(code);
        }
        return m_lastKey;
    }

private:
    QHash<QString, QString> m_stores;
    QString m_lastCode, m_lastKey;
};

// Codes that fold to the same key share one vector. The order of the query fixes the order of the
// stores in it, and so the order in which sumStores takes them.
QHash<QString, std::vector<RunningStoreRow>> readStoreRows(const core::db::Connection &connection)
{
    QHash<QString, std::vector<RunningStoreRow>> stores;
    KeyCache keys;
    const auto rows = connection.select(
        u"SELECT %1, KodMat, CisSklad, Mnozstvi, Cena, PocStav, PocStavKc, Prijem, PrijemKc, "
        u"Vydej, VydejKc, PrevodVyd, PrevodPrij, PrijemBezPrevodekKc, VydejBezPrevodekKc "
        u"FROM SkladStav ORDER BY %2, %3"_s.arg(
            rowId, core::schema::keyColumn(u"SkladStav"_s, u"byKodMat"_s, 0),
            core::schema::keyColumn(u"SkladStav"_s, u"byKodMat"_s, 1)));
    while (rows->next()) {
        RunningStoreRow row;
        row.id = rows->value(0).toLongLong();
        row.material = rows->value(1).toString();
        row.store = rows->value(2).toString();
        row.storeKey = keys.store(row.store);
        row.mnozstvi = rows->value(3).toDouble();
        row.cena = Money::fromSqlValue(rows->value(4));
        row.pocStav = rows->value(5).toDouble();
        row.pocStavKc = Money::fromSqlValue(rows->value(6));
        row.prijem = rows->value(7).toDouble();
        row.prijemKc = Money::fromSqlValue(rows->value(8));
        row.vydej = rows->value(9).toDouble();
        row.vydejKc = Money::fromSqlValue(rows->value(10));
        row.prevodVyd = rows->value(11).toDouble();
        row.prevodPrij = rows->value(12).toDouble();
        // These two stay QVariant so that storedDiffers can tell a NULL from a stored zero.
        row.prijemBezPrevodekKc = rows->value(13);
        row.vydejBezPrevodekKc = rows->value(14);
        stores[keys.material(row.material)].push_back(std::move(row));
    }
    return stores;
}

// The document rows per material: receipts and issues, and, where the store
// rows are rebuilt, transfers too with the stock before and after each row,
// in document order.
QHash<QString, std::vector<MovementRow>> readMovements(const core::db::Connection &connection,
                                                       bool withTransfers)
{
    QHash<QString, std::vector<MovementRow>> movements;
    KeyCache keys;
    // The short query puts NULL in place of SklKam and Prevod, so columns 0 to 9 mean the same in
    // both. It needs no ORDER BY because plain sums do not depend on the order of the rows.
    const auto rows = connection.select(
        withTransfers
            ? u"SELECT %1, KodPol, Sklad, SklKam, Zn, Prijem, Vydej, Prevod, FakCena, CenaMJ, "
              u"StavPred, StavPo, StavPredKam FROM SklDokR WHERE Zn IN ('P', 'V', 'M') "
              u"ORDER BY CDokl, %1"_s.arg(rowId)
            : u"SELECT %1, KodPol, Sklad, NULL, Zn, Prijem, Vydej, NULL, FakCena, CenaMJ "
              u"FROM SklDokR WHERE Zn IN ('P', 'V')"_s.arg(rowId));
    while (rows->next()) {
        MovementRow row;
        row.id = rows->value(0).toLongLong();
        row.store = rows->value(2).toString();
        row.target = rows->value(3).toString();
        row.storeKey = keys.store(row.store);
        // A row without a target gets an empty key rather than a folded one.
        row.targetKey = row.target.isEmpty() ? QString() : keys.store(row.target);
        row.zn = rows->value(4).toString();
        row.prijem = rows->value(5).toDouble();
        row.vydej = rows->value(6).toDouble();
        row.prevod = rows->value(7).toDouble();
        row.fakCena = Money::fromSqlValue(rows->value(8));
        row.cenaMJ = Money::fromSqlValue(rows->value(9));
        // Columns 10 to 12 exist only in the query with transfers.
        if (withTransfers) {
            row.stavPred = rows->value(10).toDouble();
            row.stavPo = rows->value(11).toDouble();
            row.stavPredKam = rows->value(12).toDouble();
        }
        movements[keys.material(rows->value(1).toString())].push_back(std::move(row));
    }
    return movements;
}

QVariant storedMoney(Money value)
{
    return value.toSqlValue();
}

// A NULL differs from every amount, zero included, so a value never filled in is written even when
// the sum is zero.
bool storedDiffers(const QVariant &stored, Money value)
{
    return stored.isNull() || Money::fromSqlValue(stored) != value;
}

} // namespace

// Built by position in readRows and sumMaterial, so the order of the fields must not change
// without changing both: the three quantities come before the three amounts.
struct CatalogueSums::CatalogueRow
{
    qint64 id = 0;
    QString material;
    double mnozstvi = 0, prijem = 0, vydej = 0;
    Money cena, prijemKc, vydejKc;
};

// What the store rows of one material add up to.
struct CatalogueSums::MaterialSums
{
    // Receipts and issues exclude transfers between stores. The quantities are left unrounded
    // here; takeSums rounds the totals once.
    double quantity = 0, receipts = 0, issues = 0;
    Money receiptValue, issueValue, stockValue;
};

// What a sum reads, its log and the rows it writes.
struct CatalogueSums::Pass
{
    QHash<QString, std::vector<RunningStoreRow>> stores;
    QHash<QString, std::vector<MovementRow>> movements;
    std::vector<CatalogueRow> catalogue;
    QStringList log;
    // Each entry starts with the row id, followed by values in the column order of the method that
    // writes the list.
    QList<QVariantList> rebuiltStores, summedStores, movementUpdates, catalogueUpdates;
};

CatalogueSums::CatalogueSums(core::db::Connection &connection, const ClosingProgress &progress)
    : m_connection(connection)
    , m_progress(progress)
{
}

// Only reads. A material missing from the catalogue gives one line for each of its store rows.
QStringList CatalogueSums::missingMaterials() const
{
    QStringList lines;
    const auto rows = m_connection.select(
        u"SELECT s.KodMat, s.CisSklad, s.Mnozstvi, s.Umisteni FROM SkladStav s WHERE NOT EXISTS "
        u"(SELECT 1 FROM MatCis m WHERE %1 = s.KodMat) ORDER BY %2, %3"_s.arg(
            core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s),
            core::schema::keyColumn(u"SkladStav"_s, u"byKodMat"_s, 0, u"s"_s),
            core::schema::keyColumn(u"SkladStav"_s, u"byKodMat"_s, 1, u"s"_s)));
    while (rows->next())
        lines << tr("Položka ") + rows->value(0).toString() + tr(" na místním skladu ")
                + rows->value(1).toString() + tr(" se stavem ")
                + numberText(rows->value(2).toDouble()) + tr(" na umístění ")
                + rows->value(3).toString() + tr(" nemá větu v hlavním číselníku. Doplňte!");
    return lines;
}

void CatalogueSums::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

QStringList CatalogueSums::run()
{
    // Opened before the reads, so that reading and writing share one scope. An exception in a step
    // leaves it without reaching commit().
    core::db::SaveScope scope(m_connection);
    Pass pass;
    enter(ReadRows);
    readRows(pass);

    enter(SumMaterials);
    int steps = 0;
    ClosingRun progress(m_progress, steps, 1);
    progress.beginLabelled(QString(), int(pass.catalogue.size()));
    // By reference, because sumMaterial changes the row in place and builds the update from the
    // changed values.
    for (CatalogueRow &material : pass.catalogue) {
        progress.row();
        sumMaterial(pass, material);
    }
    progress.full();

    enter(StoreRows);
    writeStoreRows(pass);
    enter(DocumentRows);
    writeDocumentRows(pass);
    enter(CatalogueRows);
    writeCatalogueRows(pass);
    enter(Commit);
    scope.commit();
    return pass.log;
}

void CatalogueSums::readRows(Pass &pass) const
{
    pass.stores = readStoreRows(m_connection);
    // Transfers and the stock before and after each row are read only when a rebuild is going to
    // use them.
    pass.movements = readMovements(m_connection, m_rebuildStoreRows);
    const auto rows = m_connection.select(
        u"SELECT %1, KodMat, Mnozstvi, Cena, Prijem, PrijemKc, Vydej, VydejKc FROM MatCis "
        u"ORDER BY %2"_s.arg(rowId, core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0)));
    while (rows->next())
        pass.catalogue.push_back({rows->value(0).toLongLong(), rows->value(1).toString(),
                                  rows->value(2).toDouble(), rows->value(4).toDouble(),
                                  rows->value(6).toDouble(), Money::fromSqlValue(rows->value(3)),
                                  Money::fromSqlValue(rows->value(5)),
                                  Money::fromSqlValue(rows->value(7))});
}

void CatalogueSums::sumMaterial(Pass &pass, CatalogueRow &material) const
{
    const QString key = codeKey(material.material);
    const auto storesOf = pass.stores.find(key);
    // Stays null for a material without documents; its stores are still summed, with receipt and
    // issue values of zero.
    std::vector<MovementRow> *moves = nullptr;
    if (const auto found = pass.movements.find(key); found != pass.movements.end())
        moves = &found.value();
    bool changed = false;
    if (storesOf == pass.stores.end() || storesOf->empty()) {
        // Without store rows the catalogue is reset only if it still shows a quantity or price
        // above zero; otherwise it is neither logged nor written.
        if (material.mnozstvi > 0 || material.cena > Money()) {
            pass.log << tr("U položky ") + material.material + tr(" změněno množství z : ")
                    + numberText(material.mnozstvi)
                    + tr(" na 0 z důvodu nenalezení položky v místních skladech");
            // Keeps the id and the code and clears the three quantities and three amounts.
            material = {material.id, material.material, 0, 0, 0, {}, {}, {}};
            changed = true;
        }
    } else {
        // sumStores has to finish first: a rebuild inside it can change the store rows whose
        // totals are compared here.
        changed = takeSums(material, sumStores(pass, *storesOf, moves), pass.log);
    }
    if (changed)
        pass.catalogueUpdates.append({material.id, material.mnozstvi, material.cena.toSqlValue(),
                                      material.prijem, material.prijemKc.toSqlValue(),
                                      material.vydej, material.vydejKc.toSqlValue()});
    // Done after all stores had their turn, because a transfer can go through the rebuild of two
    // stores. Collecting it there could put the same id twice into one batched update.
    if (moves)
        for (const MovementRow &row : *moves)
            if (row.changed)
                pass.movementUpdates.append({row.id, row.stavPred, row.stavPo});
}

CatalogueSums::MaterialSums CatalogueSums::sumStores(Pass &pass,
                                                     std::vector<RunningStoreRow> &stores,
                                                     std::vector<MovementRow> *moves) const
{
    MaterialSums sums;
    for (RunningStoreRow &store : stores) {
        const QString &here = store.storeKey;
        if (m_rebuildStoreRows) {
            // Holds pointers into *moves, which stays valid because nothing is added to that
            // vector here. A transfer is listed both for the store it leaves and for the one it
            // enters, an issue or receipt only for its own.
            std::vector<MovementRow *> ofStore;
            if (moves)
                for (MovementRow &row : *moves)
                    if (row.storeKey == here || (row.zn == u"M"_s && row.targetKey == here))
                        ofStore.push_back(&row);
            // Must precede the sums below, which read the store's figures.
            StoreRowRebuild::rebuild(store, ofStore, pass.log);
        }
        sums.quantity += store.mnozstvi;
        // Transfers are taken out, or stock moved between stores would count as received and
        // issued. If one store receives 10 and passes 4 on, the stores show receipts of 10 and 4
        // and one transfer out of 4; the material gets 10 + (4 - 4) = 10 received and 4 - 4 = 0
        // issued.
        sums.receipts += store.prijem - store.prevodPrij;
        sums.issues += store.vydej - store.prevodVyd;
        Money receiptValue, issueValue;
        if (moves)
            for (const MovementRow &row : *moves) {
                // Only the row's own store counts, not its target, and a transfer matches neither
                // branch below, so both values are free of transfers.
                if (row.storeKey != here)
                    continue;
                if (row.zn == u"P"_s)
                    receiptValue += Money::product(row.prijem, row.fakCena);
                else if (row.zn == u"V"_s)
                    issueValue += Money::product(row.vydej, row.cenaMJ);
            }
        // Rows whose two values already agree are not marked and cause no write.
        if (storedDiffers(store.prijemBezPrevodekKc, receiptValue)
            || storedDiffers(store.vydejBezPrevodekKc, issueValue)) {
            store.prijemBezPrevodekKc = storedMoney(receiptValue);
            store.vydejBezPrevodekKc = storedMoney(issueValue);
            store.summed = true;
        }
        sums.receiptValue += receiptValue;
        sums.issueValue += issueValue;
        // Weights each store's price by its quantity: 10 at 5.00 and 30 at 7.00 add up to 260.00,
        // which takeSums divides by 40 to get 6.50.
        sums.stockValue += Money::product(store.mnozstvi, store.cena);
        // A row only summed writes its two values, a rebuilt one all.
        if (store.rebuilt)
            pass.rebuiltStores.append({store.id, store.mnozstvi, store.cena.toSqlValue(),
                                       store.prijem, store.prijemKc.toSqlValue(), store.vydej,
                                       store.vydejKc.toSqlValue(), store.prevodVyd,
                                       store.prevodPrij, store.prijemBezPrevodekKc,
                                       store.vydejBezPrevodekKc});
        else if (store.summed)
            pass.summedStores.append(
                {store.id, store.prijemBezPrevodekKc, store.vydejBezPrevodekKc});
    }
    return sums;
}

// Compares in three stages, each seeing what the one before it set: the quantity, then a missing
// price, then receipts and issues. The result tells whether the row must be written. After either
// of the first two stages the receipts and issues already match, so the third acts only when
// neither did.
bool CatalogueSums::takeSums(CatalogueRow &material, const MaterialSums &sums, QStringList &log)
{
    const QString item = tr("U položky ") + material.material;
    const double quantity = roundQuantity(sums.quantity);
    const double receipts = roundQuantity(sums.receipts);
    const double issues = roundQuantity(sums.issues);
    // Guards the divisions: stock at or below zero has no average price.
    const bool priced = quantity > 0;
    bool changed = false;
    // A different quantity replaces all the totals, however small their own differences. The price
    // follows only if the stock has a value above zero; otherwise the old price stays.
    if (differsAtFourPlaces(material.mnozstvi, quantity)) {
        log << item + tr(" změněno množství z : ") + numberText(material.mnozstvi) + tr(" na : ")
                + numberText(quantity) + tr(" dle stavu v SkladStav");
        material.mnozstvi = quantity;
        material.prijem = receipts;
        material.vydej = issues;
        material.prijemKc = sums.receiptValue;
        material.vydejKc = sums.issueValue;
        if (sums.stockValue > Money() && priced)
            material.cena = averagePrice(sums.stockValue, quantity);
        changed = true;
    }
    const Money average = priced ? averagePrice(sums.stockValue, quantity) : Money();
    // Fills in a price only where it is zero. A price that merely deviates from the average is not
    // corrected at this stage. Since the average is zero without stock, getting in here implies a
    // quantity above zero.
    if (material.cena != average && material.cena == Money()) {
        material.prijem = receipts;
        material.vydej = issues;
        material.prijemKc = sums.receiptValue;
        material.vydejKc = sums.issueValue;
        if (priced)
            material.cena = average;
        log << item + tr(" změna ceny z 0  na : ") + numberText(material.cena.toDouble());
        changed = true;
    }
    // Tolerates less than half a unit: receipts of 12.3 against 12 pass, 12.6 against 12 do not.
    if (differsInWholeUnits(material.prijem, receipts)
        || differsInWholeUnits(material.vydej, issues)
        || differsInWholeUnits(material.prijemKc, sums.receiptValue)
        || differsInWholeUnits(material.vydejKc, sums.issueValue)) {
        // Each figure is replaced only if it differs by itself, so a small deviation in the others
        // remains as stored.
        if (differsInWholeUnits(material.prijem, receipts))
            material.prijem = receipts;
        if (differsInWholeUnits(material.vydej, issues))
            material.vydej = issues;
        if (differsInWholeUnits(material.prijemKc, sums.receiptValue))
            material.prijemKc = sums.receiptValue;
        if (differsInWholeUnits(material.vydejKc, sums.issueValue))
            material.vydejKc = sums.issueValue;
        // Here the average replaces a price other than zero too, which the stage before leaves
        // alone.
        if (priced)
            material.cena = average;
        log << item + tr(" změna údajů o příjmu a výdeji");
        changed = true;
    }
    return changed;
}

// A store row is in one of the two lists, never both, as sumStores chooses between them. Neither
// list can carry a NULL in the two values without transfers, since storedDiffers has had those
// replaced.
void CatalogueSums::writeStoreRows(const Pass &pass)
{
    updateByKey(m_connection, u"SkladStav"_s, rowId,
                {{u"Mnozstvi"_s, BatchType::Real},
                 {u"Cena"_s, BatchType::Integer},
                 {u"Prijem"_s, BatchType::Real},
                 {u"PrijemKc"_s, BatchType::Integer},
                 {u"Vydej"_s, BatchType::Real},
                 {u"VydejKc"_s, BatchType::Integer},
                 {u"PrevodVyd"_s, BatchType::Real},
                 {u"PrevodPrij"_s, BatchType::Real},
                 {u"PrijemBezPrevodekKc"_s, BatchType::Integer},
                 {u"VydejBezPrevodekKc"_s, BatchType::Integer}},
                pass.rebuiltStores);
    updateByKey(m_connection, u"SkladStav"_s, rowId,
                {{u"PrijemBezPrevodekKc"_s, BatchType::Integer},
                 {u"VydejBezPrevodekKc"_s, BatchType::Integer}},
                pass.summedStores);
}

// StavPred and StavPo are read only in a pass with transfers, so a row must not be marked as
// changed in any other pass; the update would overwrite the stored stock with values never read.
// With nothing marked, updateByKey returns without a statement.
void CatalogueSums::writeDocumentRows(const Pass &pass)
{
    updateByKey(m_connection, u"SklDokR"_s, rowId,
                {{u"StavPred"_s, BatchType::Real}, {u"StavPo"_s, BatchType::Real}},
                pass.movementUpdates);
}

// The columns follow the order in which sumMaterial appends the values; the amounts are bound as
// integers, in the form toSqlValue() gives them.
void CatalogueSums::writeCatalogueRows(const Pass &pass)
{
    updateByKey(m_connection, u"MatCis"_s, rowId,
                {{u"Mnozstvi"_s, BatchType::Real},
                 {u"Cena"_s, BatchType::Integer},
                 {u"Prijem"_s, BatchType::Real},
                 {u"PrijemKc"_s, BatchType::Integer},
                 {u"Vydej"_s, BatchType::Real},
                 {u"VydejKc"_s, BatchType::Integer}},
                pass.catalogueUpdates);
}

} // namespace stock::closing
